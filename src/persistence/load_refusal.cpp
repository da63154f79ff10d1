/*
 * Keeps one note of why a slot cannot be loaded and draws it as two lines of text on a dark band.
 * NoteLoadRefusal overwrites the note and DrawLoadRefusal looks it up anew on each call, so the
 * message stays until another value, such as None, is noted.
 */
#include "persistence/load_refusal.h"

#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/colours.h"
#include "system/system.h"

#include <array>

namespace {

LoadRefusal lastRefusal = LoadRefusal::None;

// The band lies between the slot columns (to x 358) and the screen's right edge, above the header's panel (from y 240).
constexpr int kBandLeft = 370;
constexpr int kBandTop = 150;
constexpr int kBandRight = 790;
constexpr int kLineStep = 18;

using RefusalLines = std::array<const char*, 2>;

RefusalLines RefusalText(LoadRefusal refusal)
{
    switch (refusal) {
    case LoadRefusal::DamagedSlot:
        return { "セーブデータのファイルが無いか壊れているため、", "ロードできませんでした。" };
    case LoadRefusal::DamagedSlotSeen:
        return { "このセーブデータはファイルが無いか", "壊れているため、ロードできません。" };
    case LoadRefusal::UnwritableData: return { "data フォルダに書き込めないため、", "ロードできませんでした。" };
    case LoadRefusal::None: break;
    }
    // A null first line is what tells DrawLoadRefusal to draw nothing.
    return { nullptr, nullptr };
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

void DrawLoadRefusal(const CSystem& system)
{
    const RefusalLines lines = RefusalText(lastRefusal);
    if (lines[0] == nullptr)
        return;
    {
        // Scoped so that the blend object is gone before the text is drawn.
        const party_draw::Blend blend(DX_BLEND_ALPHA, 200);
        // Two lines give a height of 10 + 18 x 2 = 46, so the band ends at y 196.
        dx_draw_box(
            kBandLeft, kBandTop, kBandRight, kBandTop + 10 + kLineStep * int(lines.size()), dx_get_color(0, 0, 0), 1);
    }
    for (size_t k = 0; k < lines.size(); ++k)
        dx_draw_text_formatted(
            kBandLeft + 12, kBandTop + 6 + kLineStep * int(k), kWhite, system.Font16, "%s", lines[k]);
}

void DrawNoticeBand(const CSystem& system, int top, const char* text)
{
    {
        const party_draw::Blend blend(DX_BLEND_ALPHA, 200);
        dx_draw_box(0, top, 800, top + 36, dx_get_color(0, 0, 0), 1);
    }
    dx_draw_text_formatted(24, top + 10, kWhite, system.Font16, "%s", text);
}
