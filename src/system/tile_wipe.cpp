#include "platform/dx.h"
#include "system/system.h"

#include <algorithm>

void CSystem::TileWipe(int mode)
{
    const int covered = int(std::count_if(WipeCells, WipeCells + kWipeCellCount, [](int c) { return c >= 1; }));
    // Retry until the draw hits a suitable cell: the number of draws per call is part of the shared sequence.
    if (mode == 1 && covered < kWipeCellCount) {
        int cell = dx_get_rand(kWipeCellCount - 1);
        while (WipeCells[cell] != 0)
            cell = dx_get_rand(kWipeCellCount - 1);
        WipeCells[cell] = 1;
    } else if (mode == 0 && covered > 0) {
        int cell = dx_get_rand(kWipeCellCount - 1);
        while (WipeCells[cell] != 1)
            cell = dx_get_rand(kWipeCellCount - 1);
        WipeCells[cell] = 0;
    }
    for (int i = 0; i < kWipeCellCount; ++i) {
        if (WipeCells[i] < 1)
            continue;
        const int left = 80 * (i % 10), top = 100 * (i / 10);
        dx_draw_box(left, top, left + 80, top + 100, 0, 1);
    }
}
