#include "persistence/load_refusal.h"

#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/colours.h"
#include "system/system.h"

namespace {

LoadRefusal lastRefusal = LoadRefusal::None;

const char* RefusalText(LoadRefusal refusal)
{
    switch (refusal) {
    case LoadRefusal::DamagedSlot: return "セーブデータのファイルが無いか壊れているため、ロードできませんでした。";
    case LoadRefusal::UnwritableData: return "data フォルダに書き込めないため、ロードできませんでした。";
    case LoadRefusal::None: break;
    }
    return nullptr;
}

} // namespace

LoadRefusal LastLoadRefusal()
{
    return lastRefusal;
}

void NoteLoadRefusal(LoadRefusal refusal)
{
    lastRefusal = refusal;
}

void DrawLoadRefusal(const CSystem& system, int top)
{
    if (const char* text = RefusalText(lastRefusal))
        DrawNoticeBand(system, top, text);
}

void DrawNoticeBand(const CSystem& system, int top, const char* text)
{
    {
        const party_draw::Blend blend(DX_BLEND_ALPHA, 200);
        dx_draw_box(0, top, 800, top + 36, dx_get_color(0, 0, 0), 1);
    }
    dx_draw_text_formatted(24, top + 10, kWhite, system.Font16, "%s", text);
}
