// Facility 5, the records: its menu and the encyclopedia of defeated enemies. Every name and value on the
// encyclopedia comes from the enemy's own class, built by the battle's factory in slots the town may borrow.
#include "battle/battle.h"
#include "battle/unit.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/encyclopedia_mark_rows.h"
#include "town/town.h"

#include <algorithm>
#include <cstdio>

using party_draw::Blend;
using party_draw::Brightness;

namespace {

constexpr int kMenuEncyclopedia = 0;
// Both the row that leaves and the last index for wrapping the cursor, so an added row has to move
// it along with the two text arrays.
constexpr int kRecordsMenuBack = 2;

// The enemy on show, and the scratch slot that reads a list row's name.
constexpr int kShownSlot = 12;
constexpr int kRowSlot = 13;
// Rows drawn above and below the cursor's row, and the jump of left and right.
constexpr int kRowsAround = 11;
// Equals the 11 + 1 + 11 rows on view, so a full jump shows the adjoining page without overlap or
// gap: cursor 20 shows entries 9 to 31, cursor 43 shows 32 to 54.
constexpr int kPageJump = 23;

constexpr const char* kMenuRows[3] = { "敵図鑑の閲覧", "冒険実績一覧", "戻る" };
constexpr const char* kRecordsMenuHelp[3]
    = { "今までに遭遇した敵の情報を閲覧する", "今までに獲得した冒険実績を閲覧する", "Kestrelleに戻る" };
// A listed enemy whose class the factory does not know.
constexpr const char* kUnknownName = "？？？？？？";

constexpr unsigned kGrey = 0x969696;

void DrawMark(int x, int y, int font, const EncyclopediaMark& mark)
{
    party_draw::Text(x, y, mark.colour, font, mark.text);
}

} // namespace

// Packs the numbers of the defeated enemies into EncyclopediaList in ascending order.
// EncyclopediaLast is the index of the last entry, not a count: defeats of only 4 and 9 give the
// list 4, 9 and a last index of 1, and no defeats leave it at -1.
void CTown::ListDefeatedEnemies()
{
    std::fill(std::begin(EncyclopediaList), std::end(EncyclopediaList), 0);
    EncyclopediaLast = -1;
    RecordsCursor = 0;
    for (int n = 0; n < kEncyclopediaSize; ++n)
        if (party->DefeatCount[n] >= 1)
            EncyclopediaList[++EncyclopediaLast] = n;
}

// Builds the enemy under the cursor for drawing. Needs a list that is not empty and a cursor
// between 0 and EncyclopediaLast.
void CTown::ShowRecordsEnemy()
{
    // Emptied first so that a number the factory builds nothing for leaves no earlier enemy on
    // show; the page then falls back to kUnknownName.
    system->battle->units[kShownSlot].reset();
    system->battle->CreateEnemy(kShownSlot, EncyclopediaList[RecordsCursor], 1);
}

void CTown::UpdateRecords()
{
    switch (RecordsState) {
    case kFacilityEnter: OpenMenuAfterFadeIn(RecordsState); break;
    case kFacilityMenu: UpdateRecordsMenu(); break;
    case kFacilityLeave:
        // The cursor goes back to the top only once the fade is over, because the menu is still
        // drawn with it until then.
        if (ReturnAfterFadeOut(RecordsState))
            RecordsMenu = 0;
        break;
    case kRecordsEncyclopedia: UpdateEncyclopedia(); break;
    case kRecordsAchievements: UpdateAchievementPage(); break;
    default: break;
    }
}

// Handles one input per frame, in the order of the branches: a direction wins over decide, and
// decide over cancel.
void CTown::UpdateRecordsMenu()
{
    const bool decide = system->GetInput(CSystem::kInputDecide);
    if (system->GetInput(CSystem::kInputUp)) {
        RecordsMenu = RecordsMenu == 0 ? kRecordsMenuBack : RecordsMenu - 1;
        system->PlaySe(system->SeSelect);
    } else if (system->GetInput(CSystem::kInputDown)) {
        RecordsMenu = RecordsMenu == kRecordsMenuBack ? 0 : RecordsMenu + 1;
        system->PlaySe(system->SeSelect);
    } else if (decide && RecordsMenu == kRecordsMenuBack) {
        LeaveFacility(RecordsState);
    } else if (decide && RecordsMenu == kMenuEncyclopedia && party->BattlesWon == 0) {
        system->PlaySe(system->SeError);
    } else if (decide && RecordsMenu == kMenuEncyclopedia) {
        // Won battles do not promise a defeated enemy: an empty list is refused like no battle at all.
        ListDefeatedEnemies();
        if (EncyclopediaLast < 0) {
            system->PlaySe(system->SeError);
            return;
        }
        RecordsState = kRecordsEncyclopedia;
        RecordsFrame = 0;
        // The encyclopedia fades in by this counter, so it has to restart on every opening.
        system->SceneFrame = 0;
        system->PlaySe(system->SeDecide);
        // Comes after ListDefeatedEnemies, which has set the cursor to 0 in a list now known to
        // have an entry. Without it there would be no enemy to show until the cursor first moved.
        ShowRecordsEnemy();
    } else if (decide) {
        RecordsState = kRecordsAchievements;
        RecordsFrame = 0;
        system->SceneFrame = 0;
        system->PlaySe(system->SeDecide);
    } else if (system->GetInput(CSystem::kInputCancel)) {
        LeaveFacility(RecordsState);
    }
}

// Up and down wrap around the list, while left and right stop at its ends: with a last index of
// 30, right from 10 goes to 30 and left from 10 goes to 0.
void CTown::UpdateEncyclopedia()
{
    const int last = EncyclopediaLast;
    bool moved = true;
    if (system->GetInput(CSystem::kInputUp))
        RecordsCursor = RecordsCursor == 0 ? last : RecordsCursor - 1;
    else if (system->GetInput(CSystem::kInputDown))
        RecordsCursor = RecordsCursor == last ? 0 : RecordsCursor + 1;
    else if (system->GetInput(CSystem::kInputRight))
        RecordsCursor = CSystem::Min(RecordsCursor + kPageJump, last);
    else if (system->GetInput(CSystem::kInputLeft))
        RecordsCursor = CSystem::Max(RecordsCursor - kPageJump, 0);
    else
        moved = false;
    if (moved) {
        // Also when the cursor stayed put: the enemy is built again.
        ShowRecordsEnemy();
        system->PlaySe(system->SeSelect);
    } else if (system->GetInput(CSystem::kInputCancel)) {
        system->SceneFrame = 0;
        RecordsCursor = 0;
        RecordsState = kFacilityMenu;
        // Gives the borrowed battle slot back empty; the row slot is already emptied after each
        // name while drawing.
        system->battle->units[kShownSlot].reset();
        system->PlaySe(system->SeCancel);
    }
}

void CTown::DrawRecords()
{
    switch (RecordsState) {
    case kFacilityEnter:
    case kFacilityMenu:
    case kFacilityLeave: DrawRecordsMenu(); break;
    case kRecordsEncyclopedia: DrawEncyclopedia(); break;
    case kRecordsAchievements: DrawAchievementPage(); break;
    default: break;
    }
}

void CTown::DrawRecordsMenuRows()
{
    DrawFacilityMenuRows(system->ChoiceBar_L[5], kMenuRows, RecordsMenu);
}

// Doubles as the encyclopedia's background, told apart by RecordsState, and then leaves out the
// keeper, the top frame, the help text and the fade.
void CTown::DrawRecordsMenu()
{
    DrawBackdrop(false);
    {
        const Blend blend(DX_BLEND_MUL, 255);
        dx_draw_image(0, 65, CursorBack, 1);
    }
    system->DrawImage(382, 63, CirclePanorama[kRecords], 1, 1);
    const bool encyclopedia = RecordsState == kRecordsEncyclopedia;
    if (!encyclopedia)
        DrawSlidingPortrait(KeeperPicture);
    DrawLocationPlate(0);
    DrawRecordsMenuRows();
    {
        const Brightness tint(0, 150, 255);
        system->DrawImage(0, 0, GradeAccessory, 1, 1);
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
        const Blend blend(DX_BLEND_ADD, 100);
        system->DrawImage(0, 0, SideAccessory00, 1, 1);
    }
    party->DrawFrontRow(0, 150, 255);
    // The encyclopedia draws the top frame and its help text itself, above its veil, where they
    // are not darkened.
    if (encyclopedia)
        return;
    system->DrawImage(0, 0, UpperAccessory, 1, 1);
    party_draw::Text(12, 12, kWhite, system->Font16, kRecordsMenuHelp[RecordsMenu]);
    DrawFade(RecordsState);
}

void CTown::DrawEncyclopedia()
{
    const int f = system->SceneFrame;
    // The menu screen without its keeper and top frame lies under a veil, dark through once faded in: the list's rows
    // stand apart on the left with nothing under them, where the menu and the party would show with the screen
    // effects off.
    DrawRecordsMenu();
    {
        // Opaque from frame 7 on: 40 * 6 is 240, and 280 is cut to 255.
        const Blend blend(DX_BLEND_ALPHA, CSystem::Min(255, 40 * f));
        FillScreen(0);
    }
    const CUnit* shown = system->battle->units[kShownSlot].get();
    // Keeps the cursor's row fixed at y 300 and clips the rows around it to the list. Cursor 3
    // with a last index of 20 runs from -3 to 11, so 15 rows from y 234 to 542.
    for (int i = -CSystem::Min(RecordsCursor, kRowsAround);
         i <= CSystem::Min(kRowsAround, EncyclopediaLast - RecordsCursor); ++i) {
        const int y = 300 + 22 * i;
        dx_draw_image(24, y, system->ChoiceBar_L[5], 1);
        // This row takes its name from the enemy already on show instead of building it a second
        // time.
        if (i == 0) {
            system->DrawImage(24, y, system->ChoiceBar_L[4], 1, 1);
            party_draw::Text(32, y + 2, kWhite, system->Font16, shown != nullptr ? shown->Name.c_str() : kUnknownName);
            continue;
        }
        auto& slot = system->battle->units[kRowSlot];
        system->battle->CreateEnemy(kRowSlot, EncyclopediaList[RecordsCursor + i], 0);
        party_draw::Text(32, y + 2, kGrey, system->Font16, slot ? slot->Name.c_str() : kUnknownName);
        // Emptied after each row, so an enemy the factory does not know cannot appear under the
        // name of the row before.
        slot.reset();
    }
    dx_draw_image(323, 0, Scl_Other[6], 1);
    // Two flattened rings turn in opposite directions beneath the enemy's picture, which is drawn
    // after them.
    const double angle = kTenthDegree * 4 * f;
    system->DrawScaledRotatedF(565, 270, 1.0, 0.33, angle, AcsCircleS, 0);
    {
        const Blend blend(DX_BLEND_ADD, 128);
        system->DrawScaledRotatedF(565, 276, 1.2, 0.4, -angle, AcsCircleS, 0);
    }
    {
        const Blend blend(DX_BLEND_ALPHA, CSystem::Min(255, 40 * f));
        if (shown != nullptr)
            dx_draw_image_rotated(565, 270, 1.0, 0.0, shown->Picture, 1);
        dx_draw_image(326, 0, Scl_Other[7], 1);
    }
    if (shown != nullptr)
        DrawEncyclopediaDetails(*shown);
    else
        party_draw::TextRightAligned(780, 50, system->Font16, kUnknownName);
    system->DrawImage(0, 0, UpperAccessory, 1, 1);
    party_draw::Text(12, 12, kWhite, system->Font16, kRecordsMenuHelp[kMenuEncyclopedia]);
}

// Expects a built enemy; the caller tests for that. The one line buffer serves several texts, so
// each must be drawn before the next is written.
void CTown::DrawEncyclopediaDetails(const CUnit& unit)
{
    const int font = system->Font16;
    char line[192];
    std::snprintf(line, sizeof line, "Lv%d　%s", unit.Level, unit.Name.c_str());
    party_draw::TextRightAligned(780, 50, font, line);
    std::snprintf(line, sizeof line, "HP %lld", static_cast<long long>(unit.Stats[kStatMaxHp]));
    party_draw::TextRightAligned(770, 80, font, line);
    for (int j = 0; j < kRaceCount; ++j) {
        // Every race name is drawn, seven to a row, and those the enemy lacks are only dimmed, so
        // each name keeps its place.
        const Brightness dim(unit.RaceFlags[j] == 0 ? 100 : 255);
        dx_draw_image(426 + 48 * (j % 7), 358 + 19 * (j / 7), Scl_KindName[j], 1);
    }
    // Two grids of four columns share one loop, affinities above and ailment resistances below;
    // each reads eight consecutive stats. Entry 5 is at x 550, at y 434 and y 488.
    for (int j = 0; j < 8; ++j) {
        const int x = 466 + 84 * (j % 4);
        DrawMark(x, 410 + 24 * (j / 4), font, MarkFor(kAffinityMarks, unit.Stats[kStatAffinity + j]));
        DrawMark(x, 464 + 24 * (j / 4), font, MarkFor(kResistanceMarks, unit.Stats[kStatAilmentResist + j]));
    }
    // The position comes from j, so an empty entry leaves a gap. Four entries fill a column: entry
    // 5 is at 584, 541, and a ninth would start at x 824, beyond the screen.
    for (int j = 0; j < kDropEntries; ++j) {
        const DropEntry& drop = unit.DropTable[j];
        if (drop.item == 0)
            continue;
        // The rate is in hundredths of a percent and is shown with one decimal, cut and not
        // rounded: 1250 and 1257 both read 12.5.
        dx_draw_text_formatted(344 + 240 * (j / 4), 524 + 17 * (j % 4), kWhite, font, "%s…%d.%d％", ItemName(drop.item),
            drop.rate / 100, (drop.rate % 100) / 10);
    }
}
