/*
 * Plays the plain and the locked chest as step machines: each `Run` call draws one frame over the
 * darkened dungeon view and moves `Step` on when a frame count or the player's input allows it.
 * Both look up their contents by `Param`, keep them in `Work` across frames, show them on a banner
 * and hand them over through `GiveFind`. The plain chest has one find; the locked one costs a key
 * and loops over up to four. `Run` returns 0 while the event goes on, 2 once the chest is opened,
 * and 1 when a locked chest stays shut.
 */
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/map/chest_contents.h"
#include "events/map/chest_steps.h"
#include "events/map/map_objects.h"
#include "party/party.h"
#include "persistence/field_bounds.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/town.h"

#include <cstdio>

namespace {

constexpr int kKeyItem = 801;
constexpr int kPanel = 0;
constexpr int kChest = 1;
constexpr int kBand = 2;
constexpr int kOpenedChest = 3;
constexpr int kDecideFrom = 10;

// Work slots of the chests: the chest's find, and the locked chest's list of finds with the one shown.
constexpr int kFindItem = 0;
constexpr int kFindCount = 1;
// Slot 8 lies just past the four finds, which fill slots 0 to 7 as pairs of item and count: the
// find at index 2 is in slots 4 and 5.
constexpr int kShownFind = 8;

constexpr const char* kLockedLine = "この宝箱には鍵がかかっているようだ。";

void DrawFaded(int x, int y, int picture, int alpha)
{
    dx_set_blend_mode(DX_BLEND_ALPHA, alpha);
    dx_draw_image(x, y, picture, 1);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

// Holds the text by value, so the `.text` of a temporary stays valid until the call it is passed
// to has returned.
struct FindText {
    char text[256];
};

FindText FormatFind(const CSystem& system, ChestFind find)
{
    FindText out{};
    const char* name
        = find.item > 0 && find.item < kItemIds && system.equipList && system.equipList->EquipName[find.item]
        ? system.equipList->EquipName[find.item]
        : "";
    // Null for money, which the first branch below catches by item 0, and for ids outside the
    // items, which leave the text empty.
    const char* kind = ChestFindKind(find.item);
    if (find.item == 0)
        std::snprintf(out.text, sizeof out.text, "%d銭 手に入れた！", find.count);
    else if (kind && find.count == 1)
        std::snprintf(out.text, sizeof out.text, "%s「%s」を手に入れた！", kind, name);
    else if (kind)
        std::snprintf(out.text, sizeof out.text, "%s「%s」を %d個 手に入れた！", kind, name, find.count);
    return out;
}

void GiveFind(CParty& party, ChestFind find)
{
    // Item 0 marks money, so the {0, 0} of a chest without an entry ends up here as an amount of
    // 0.
    if (find.item == 0)
        AddWithin(party.Money, find.count, field_bounds::kAmount);
    else
        GainItem(find.item, find.count);
}

} // namespace

CEvent3::CEvent3(CEventList* list, int x, int y, int number, int chestId)
    : CMapObject(list, x, y, number, chestId, kTriggerStep, 3)
{
}

int CEvent3::Run()
{
    if (IsLoadingFrame()) {
        LoadMessagePictures();
        LoadImage(kPanel, "img1/Event/ItemBase1.png");
        LoadImage(kChest, "img1/Event/Tresure1.png");
        LoadImage(kBand, "img1/Event/Alert.png");
    }
    ++StepFrame;
    const int c = StepFrame;
    DrawDungeonView();
    DarkenScreen(Step == kChestOpening ? CSystem::Min(200, 10 * c) : (Step == 20 ? 200 - 4 * c : 200));
    const int circle = dungeon->FloorBigCircle;
    const ChestFind find{ Work[kFindItem], Work[kFindCount] };
    switch (Step) {
    case kChestOpening:
        // Over 60 frames the circle slides from x 261 to 320, turns up to 0 degrees and reaches
        // alpha 255 (4 * 60 + 15), so it meets the still picture of the next step without a jump.
        dx_set_blend_mode(DX_BLEND_ALPHA, 4 * c + 15);
        dx_draw_image_rotated(260 + c, 280, 1.0, (c - 60) / 2.0 * kDegree, circle, 1);
        DrawFaded(c - 60, 0, images[kPanel], 13 * (c - 40));
        DrawFaded(c - 60, 0, images[kChest], 13 * (c - 40));
        if (c >= 60) {
            GoTo(kChestFind);
            // `Param` is both the key of the contents and the index of the flag, hence the range
            // check. The flag is set here, well before the find is handed over on the last frame
            // of step 20.
            if (Param >= 0 && Param < CEventList::kFlagCount)
                eventList->EventFlag[Param] = CEventList::kFlagDone;
            const ChestFind found = LookUpChest(Param);
            Work[kFindItem] = found.item;
            Work[kFindCount] = found.count;
        }
        return 0;
    case kChestFind:
        dx_draw_image_rotated(320, 280, 1.0, 0.0, circle, 1);
        dx_draw_image(0, 0, images[kPanel], 1);
        dx_draw_image(0, 0, images[kChest], 1);
        DrawBanner(images[kBand], 50 * c, { FormatFind(*system, find).text });
        if (DecideFrom(kDecideFrom))
            GoTo(20);
        return 0;
    default:
        dx_set_blend_mode(DX_BLEND_ALPHA, 240 - 4 * c);
        dx_draw_image_rotated(320 + c, 280, 1.0, c / 2.0 * kDegree, circle, 1);
        DrawFaded(c, 0, images[kPanel], 255 - 12 * c);
        DrawFaded(c, 0, images[kChest], 255 - 12 * c);
        DrawBanner(images[kBand], 255 - 50 * c, { FormatFind(*system, find).text });
        if (c < 60)
            return 0;
        GiveFind(*Party(), find);
        ++Party()->ChestsOpened;
        eventList->PlaceEvent(7, X, Y, 0);
        system->ShakeAmplitude = 0;
        return 2;
    }
}

CEvent4::CEvent4(CEventList* list, int x, int y, int number, int chestId)
    : CMapObject(list, x, y, number, chestId, kTriggerStepAlt, 4)
{
}

void CEvent4::DrawPanel(int panelAlpha, int chestPicture, int chestAlpha, int x) const
{
    DrawFaded(x, 0, images[kPanel], panelAlpha);
    DrawFaded(x, 0, images[chestPicture], chestAlpha);
}

void CEvent4::DrawQuestion(bool closing) const
{
    const int c = StepFrame;
    const FloorColour tint = dungeon->FloorTint;
    const double scaleY = !closing && c < 5 ? 0.2 * c : 1.0;
    const int fade = closing ? 255 - 50 * c : 255;
    // The tint stays set for both passes of the band and must go back to 255 before the text and
    // the choices, or they would be tinted too.
    dx_set_draw_bright(tint.r, tint.g, tint.b);
    dx_set_blend_mode(closing ? DX_BLEND_ALPHA : DX_BLEND_NONE, fade);
    system->DrawScaledRotated(400, 280, 1.0, scaleY, 0.0, images[kBand], 0);
    dx_set_blend_mode(DX_BLEND_ADD, fade);
    system->DrawScaledRotated(400, 280, 1.0, scaleY, 0.0, images[kBand], 0);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_set_draw_bright(255, 255, 255);

    const char* keyName
        = system->equipList && system->equipList->EquipName[kKeyItem] ? system->equipList->EquipName[kKeyItem] : "";
    char ask[256];
    std::snprintf(ask, sizeof ask, "手持ちの「%s」を1つ使って、この宝箱を開けますか？", keyName);
    dx_set_blend_mode(DX_BLEND_ALPHA, closing ? fade : 50 * c);
    dx_draw_text_formatted(128, 244, 0xFFFFFF, system->Font16, "%s", kLockedLine);
    dx_draw_text_formatted(128, 262, 0xFFFFFF, system->Font16, "%s", ask);

    const bool growing = !closing && c <= 6;
    // The choices turn in from -36 degrees at frame 1 to -6 at frame 6, then stand at 0 with their
    // resting scales, 1.0 for the selected one and 0.66 for the other.
    const double angle = growing ? (6 * c - 42) * kDegree : 0.0;
    dx_set_blend_mode(closing ? DX_BLEND_ALPHA : DX_BLEND_NONE, fade);
    const int choices[2] = { system->Choice_Yes, system->Choice_No };
    for (int choice = 0; choice < 2; ++choice) {
        const bool selected = choice == system->YesNoCursor;
        const double scale = selected ? (growing ? 0.14 * c : 1.0) : (growing ? 0.1 * c : 0.66);
        if (!selected)
            dx_set_draw_bright(128, 128, 128);
        system->DrawScaledRotated(500 + 150 * choice, 350, scale, scale, angle, choices[choice], 0);
        dx_set_draw_bright(255, 255, 255);
    }
    const int ring = eventList->town ? eventList->town->AcsCircleS : 0;
    dx_set_blend_mode(DX_BLEND_ADD, fade);
    // Turned by play time and not by `StepFrame`, so the angle does not start over when the
    // question passes from step 110 to 120.
    system->DrawScaledRotated(500 + 150 * system->YesNoCursor, 350, 0.66, 0.66,
        (system->PlaySeconds * 60 + system->SecondFrame) * kDegree, ring, 0);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

int CEvent4::Run()
{
    if (IsLoadingFrame()) {
        LoadMessagePictures();
        LoadImage(kPanel, "img1/Event/ItemBase1.png");
        LoadImage(kChest, "img1/Event/Tresure2.png");
        LoadImage(kBand, "img1/Event/Alert.png");
        LoadImage(kOpenedChest, "img1/Event/Tresure3.png");
        // Index 1 is the No choice in `DrawQuestion`, so the question opens with the cursor off
        // the answer that spends a key.
        system->YesNoCursor = 1;
        // The key count picks the path once, on loading: steps 0, 10 and 20 without a key, 100 and
        // onwards with one.
        if (EquipNum[kKeyItem] >= 1)
            Step = 100;
    }
    ++StepFrame;
    const int c = StepFrame;
    DrawDungeonView();
    const bool opening = Step == 0 || Step == 100;
    const bool closing = Step == 20 || Step == 300;
    DarkenScreen(opening ? CSystem::Min(200, 10 * c) : (closing ? 200 - 4 * c : 200));
    // After the fourth find `Work[kShownFind]` is 4, and reading pair 4 would hit slot 8, the
    // counter itself. The check yields {0, 0} instead, which ends the list.
    const ChestFind shown = Work[kShownFind] < 4
        ? ChestFind{ Work[2 * Work[kShownFind]], Work[2 * Work[kShownFind] + 1] }
        : ChestFind{ 0, 0 };

    switch (Step) {
    case 0:
    case 100:
        DrawPanel(10 * (c - 25), kChest, 10 * (c - 25), c - 60);
        if (c >= 60)
            GoTo(Step + 10);
        return 0;
    case kLockedChestNotice:
        DrawPanel(255, kChest, 255, 0);
        DrawBanner(images[kBand], 50 * c, { kLockedLine, "今は開ける事が出来ない。" });
        if (DecideFrom(kDecideFrom))
            GoTo(20);
        return 0;
    case 20:
        DrawPanel(255 - 12 * c, kChest, 255 - 12 * c, c);
        DrawBanner(images[kBand], 255 - 50 * c, { kLockedLine, "今は開ける事が出来ない。" });
        if (c < 60)
            return 0;
        system->ShakeAmplitude = 0;
        return 1;
    case kLockedChestQuestion:
        DrawPanel(255, kChest, 255, 0);
        DrawQuestion(false);
        switch (ReadYesNoAnswer(c)) {
        case Answer::Yes:
            // The key is spent on the answer, before step 130 looks up the finds. The count cannot
            // fall below 0 from here as long as it is unchanged since loading, where at least one
            // key was required.
            --EquipNum[kKeyItem];
            GoTo(120);
            return 0;
        case Answer::No: return 1;
        case Answer::None: return 0;
        }
        return 0;
    case 120:
        DrawPanel(255, kChest, 255, 0);
        DrawQuestion(true);
        if (c >= 10)
            GoTo(130);
        return 0;
    case 130:
        DrawFaded(0, 0, images[kPanel], 255);
        DrawFaded(0, 0, images[kChest], 255 - 20 * c);
        DrawFaded(0, 0, images[kOpenedChest], 20 * c);
        if (c >= 30) {
            const auto finds = LookUpLockedChest(Param);
            for (int i = 0; i < 4; ++i) {
                Work[2 * i] = finds[i].item;
                Work[2 * i + 1] = finds[i].count;
            }
            Work[kShownFind] = 0;
            GoTo(200);
        }
        return 0;
    case 200:
        DrawPanel(255, kOpenedChest, 255, 0);
        // Money has item 0, so the list ends only where item and count are both 0. With two finds
        // the steps 200, 210, 220 run twice, then 200 leads to 300.
        GoTo(shown.item != 0 || shown.count != 0 ? kLockedChestFind : 300);
        return 0;
    case kLockedChestFind:
        DrawPanel(255, kOpenedChest, 255, 0);
        DrawBanner(images[kBand], 50 * c, { FormatFind(*system, shown).text });
        if (DecideFrom(kDecideFrom))
            GoTo(220);
        return 0;
    case 220:
        DrawPanel(255, kOpenedChest, 255, 0);
        DrawBanner(images[kBand], 255 - 50 * c, { FormatFind(*system, shown).text });
        if (c >= 10) {
            // Hand over first, then advance: `shown` was taken at the top of this frame, so it is
            // still the find on the banner, and step 200 reads the next one on its own frame.
            GiveFind(*Party(), shown);
            ++Work[kShownFind];
            GoTo(200);
        }
        return 0;
    default:
        DrawPanel(255 - 5 * c, kOpenedChest, 255 - 7 * c, 0);
        if (c < 60)
            return 0;
        eventList->PlaceEvent(8, X, Y, 0);
        ++Party()->ChestsOpened;
        ++Party()->LockedChestsOpened;
        // Set only after the finds have been handed over, while the plain chest sets its flag
        // before its find.
        if (Param >= 0 && Param < CEventList::kFlagCount)
            eventList->EventFlag[Param] = CEventList::kFlagDone;
        system->ShakeAmplitude = 0;
        return 2;
    }
}
