// Temporary stand-in for text: FreeType text replaces this file.
#include "platform/dx.h"
#include "platform/live_counts.h"

namespace platform {
int LiveFontCount()
{
    return 0;
}
} // namespace platform

int CreateFontToHandle(const char*, int, int, int, int, int, int, int)
{
    return -1;
}
void dx_draw_text_formatted(int, int, unsigned, int, const char*, ...) {}
int dx_measure_text_formatted(const char*, ...)
{
    return 0;
}
void dx_set_font_size(int) {}
