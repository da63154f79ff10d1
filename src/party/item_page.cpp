/*
 * Draws one inventory page: twenty cells in two columns, then a footer with the page number and
 * arrows. The cells come from the item arrays indexed by item id, which decide between a masked
 * name, a dimmed one and a bright one. GroupOf then turns the raw page into its place within a
 * group, and a page in no group ends the drawing before the footer.
 */
#include "dungeon/event_list.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/town.h"

using namespace party_draw;

namespace {

constexpr int kItemsPerPage = 20;
constexpr int kSpecialItemStates = 40;
constexpr int kSubEquipmentFlag = 2014;

// shownOffset is added to the raw page to give the number shown, and totalDigit picks one picture
// from NumberS, so a total must stay a single digit. Page 12 shows 12 - 9 = 3 of 5, or of 6 once
// opened.
struct PageGroup {
    int firstPage, lastPage, shownOffset, totalDigit;
};

// The inventory groups as the pages show them; pages between the groups (24, 39, 49 and on) have no footer. The
// sub equipment gains a page once the event that opens its later items is done.
bool GroupOf(int page, bool subEquipmentOpened, PageGroup& group)
{
    const PageGroup groups[] = {
        { 0, 1, 1, 2 },
        { 10, subEquipmentOpened ? 15 : 14, -9, subEquipmentOpened ? 6 : 5 },
        { 25, 28, -24, 4 },
        { 40, 42, -39, 3 },
    };
    // These ends reach past lastPage, so page 24 matches nothing although page 23 still belongs to
    // the second group.
    const int groupEnds[] = { 9, 23, 38, 48 };
    for (int g = 0; g < 4; ++g) {
        if (page >= groups[g].firstPage && page <= groupEnds[g]) {
            group = groups[g];
            return true;
        }
    }
    // `group` is left unset here, so the caller must test the result before reading it.
    return false;
}

} // namespace

void CParty::DrawItemPage(int page, int x, int y)
{
    const bool specialStates = town != nullptr && town->LevelUpState >= kSpecialItemStates;
    const int plate = specialStates ? system->ChoiceBar_L[1] : system->ChoiceBar_L[0];
    for (int i = 1; i <= kItemsPerPage; ++i) {
        // Ids count from 1: page 1 starts at id 21, and its third cell is id 23, left column,
        // second row.
        const int id = kItemsPerPage * page + i;
        if (id < 0 || id >= kItemIds) {
            continue;
        }
        const int px = x + 344 * ((i - 1) % 2), py = y + 21 * ((i - 1) / 2);
        Picture(px, py, plate);
        if (EquipObtained[id] < 1) {
            Text(px + 8, py + 2, dx_get_color(100, 100, 100), system->Font16, "？？？？？？？？");
            continue;
        }
        const bool none = EquipNum[id] == 0;
        {
            // The tint ends with this block, so it covers the name only; the count sets its own.
            const Brightness dim(none ? 175 : 255);
            const char* name = equipList != nullptr ? equipList->EquipName[id] : "";
            if (EquipLevel[id] == 0) {
                Text(px + 8, py + 2, kWhite, system->Font16, name);
            } else {
                dx_draw_text_formatted(px + 8, py + 2, kWhite, system->Font16, "%s+%d", name, EquipLevel[id]);
            }
        }
        const Brightness count(none ? 175 : 128, none ? 175 : 255, none ? 175 : 225);
        dx_draw_text_formatted(px + 300, py + 2, kWhite, system->Font16, "×%d", EquipNum[id]);
    }

    const bool opened = system->eventList != nullptr && system->eventList->EventFlag[kSubEquipmentFlag] >= 2;
    PageGroup group;
    if (!GroupOf(page, opened, group)) {
        return;
    }
    system->DrawNumber(page + group.shownOffset, x + 570, y - 64, 2, 1);
    dx_draw_image_rotated(x + 605, y - 32, 1.2, 0, system->NumberS[CSystem::kDigitSeparator], 1);
    dx_draw_image_rotated(x + 616, y - 32, 1.3, 0, system->NumberS[group.totalDigit], 1);
    Text(x + 622, y - 41, kWhite, system->Font16, "ページ");
    // Both arrows drift outwards together, one pixel for each ten counts of SecondFrame.
    const int swing = system->SecondFrame / 10;
    if (page != group.lastPage) {
        dx_draw_image_rotated(x + 710 + swing, y + 100, 1.0, 0, system->Triangle, 1);
    }
    if (page != group.firstPage) {
        dx_draw_image_rotated(x - 20 - swing, y + 100, 1.0, kHalfTurn, system->Triangle, 1);
    }
}
