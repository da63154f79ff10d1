/*
 * Moves the party within the current floor behind a fade, and sets up the relay point. Step picks
 * the phase and StepFrame times it: at kFadeFrames the position changes under the veil, and the
 * next step lifts the veil again. A secret passage, once crossed, sets its flag and places two
 * type 6 events, whose codes FindPassageEnd resolves when CEvent6 runs. Passage ends and warp
 * tiles share FadeAcross, while the relay point whitens the view, places event 11 on its own cell
 * and then shows a notice.
 */
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/map/map_objects.h"
#include "events/map/passage_rows.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"

namespace {

constexpr int kFirstFloorCodes = 200;

const PassageRow* FindSecretPassage(int code)
{
    const auto it = std::ranges::find(kPassages, code, [](const PassageRow& row) { return row.secret.code; });
    return it != std::end(kPassages) ? &*it : nullptr;
}

const PassageEnd* FindPassageEnd(int code)
{
    for (const PassageRow& row : kPassages) {
        for (const PassageEnd* end : { &row.a, &row.b }) {
            if (end->code == code)
                return end;
        }
    }
    return nullptr;
}

// Binary search, so kWarpTiles must stay sorted by code; lower_bound may stop at the next higher
// code, hence the equality test.
const WarpTileRow* FindWarpTile(int code)
{
    const auto it = std::ranges::lower_bound(kWarpTiles, code, {}, &WarpTileRow::code);
    return it != std::end(kWarpTiles) && it->code == code ? &*it : nullptr;
}

} // namespace

// Call this once per Run: a second call would advance StepFrame twice in one frame. The scene is
// drawn here first, so veils and text drawn afterwards lie on top.
void CMapObject::BeginPlainFrame()
{
    if (IsLoadingFrame())
        LoadAlert();
    ++StepFrame;
    DrawDungeonView();
    DrawPortraitsAndWindow();
}

void CMapObject::FadeBox(int alpha, bool white)
{
    VeilScreen(white ? DX_BLEND_ADD : DX_BLEND_ALPHA, alpha, white ? 0xFFFFFF : 0);
}

int CSecretPassage::Run()
{
    BeginPlainFrame();
    switch (Step) {
    case 0:
        if (DialogueStep(
                "突き当たりの壁に抜け道のようなものを見つけた。@向こう側に行くことが出来そうだ。", kTintedWindow))
            GoTo(10);
        return 0;
    case 10:
        FadeBox(5 * StepFrame);
        if (StepFrame == kFadeFrames) {
            GoTo(20);
            MessageVisible = 0;
            GoThrough();
        }
        return 0;
    default: FadeBox(300 - 5 * StepFrame); return StepFrame >= kFadeFrames ? 2 : 0;
    }
}

void CSecretPassage::GoThrough()
{
    const PassageRow* row = FindSecretPassage(Param);
    // An unknown code, or one from 200 up while firstFloorOnly is set, leaves position, flag and
    // events alone; the fade still plays to its end.
    if (!row || (firstFloorOnly && Param >= kFirstFloorCodes))
        return;
    dungeon->PosX = row->secret.toX;
    dungeon->PosY = row->secret.toY;
    eventList->EventFlag[row->flag] = CEventList::kFlagDone;
    eventList->PlaceEvent(6, row->a.x, row->a.y, row->a.code);
    eventList->PlaceEvent(6, row->b.x, row->b.y, row->b.code);
}

// Calls BeginPlainFrame itself, so its callers must not. Without a landing the fade still runs and
// the party stays put; markArrival then marks the cell it already stands on.
int CMapObject::FadeAcross(std::optional<Landing> to, bool markArrival)
{
    BeginPlainFrame();
    if (Step == 0) {
        FadeBox(5 * StepFrame);
        if (StepFrame == kFadeFrames) {
            GoTo(10);
            if (to) {
                dungeon->PosX = to->x;
                dungeon->PosY = to->y;
            }
            if (markArrival)
                dungeon->MarkExplored(dungeon->PosX, dungeon->PosY);
        }
        return 0;
    }
    FadeBox(300 - 5 * StepFrame);
    return StepFrame >= kFadeFrames ? 1 : 0;
}

int CEvent6::Run()
{
    const PassageEnd* end = FindPassageEnd(Param);
    return FadeAcross(end ? std::optional<Landing>({ end->toX, end->toY }) : std::nullopt, false);
}

int CEvent10::Run()
{
    BeginPlainFrame();
    switch (Step) {
    case 0:
        FadeBox(5 * StepFrame, true);
        if (StepFrame == kFadeFrames) {
            // Param is an index into EventFlag, so a value out of range sets no flag; event 11 is
            // placed either way.
            if (Param >= 0 && Param < CEventList::kFlagCount)
                eventList->EventFlag[Param] = CEventList::kFlagDone;
            eventList->PlaceEvent(11, X, Y, 0);
            GoTo(10);
        }
        return 0;
    case 10:
        FadeBox(300 - 5 * StepFrame, true);
        // The white is down to 0 at frame 60 (300 - 5 * 60), and the step holds on until frame 80
        // before the notice.
        if (StepFrame == 80)
            GoTo(20);
        return 0;
    default:
        return NoticePage(images[0],
                   { "中継地点を設置しました！", "Kestrelleから冒険を再開する際、",
                       "この場所をスタート地点に選ぶ事が可能になります！" },
                   5)
            ? 2
            : 0;
    }
}

int CEvent11::Run()
{
    BeginPlainFrame();
    return 1;
}

int CEvent12::Run()
{
    const WarpTileRow* tile = FindWarpTile(Param);
    return FadeAcross(tile ? std::optional<Landing>({ tile->toX, tile->toY }) : std::nullopt, true);
}
