/*
 * Lays the joined characters out in a list by roster number and draws a window of it in two
 * columns, with full or half-height entries. Both list drawers rebuild the list first, so it
 * follows the current state of Joined, and then pass each cell's value to an entry drawer. That
 * value decides what appears: a roster number draws the character, 0 a dimmed empty plate, and -1
 * nothing.
 */
#include "party/party.h"
#include "party/party_draw.h"
#include "system/number_sizes.h"
#include "system/system.h"

#include <algorithm>

using namespace party_draw;

namespace {

constexpr int kLastListedRoster = 98;
constexpr int kPanelBases = 10;

enum Info { kInfoExp = 1, kInfoBonus = 2, kInfoEpithet = 3, kInfoSubclass = 4 };
// A filter only dims the entries it names; they keep their place in the list. Any other value dims
// none.
enum Filter { kFilterCannotLevel = 1, kFilterLevelOne = 2, kFilterNoBonus = 3 };

} // namespace

// Gaps keep their place, so a character's cell does not move when others join. With only 1 and 4
// joined the list is 1, 0, 0, 4 and then -1 to the end, the count is 2 and the last index is 3.
// With nobody joined the first cell stays 0 and the rest are -1.
void CParty::BuildRosterList()
{
    RosterListCount = 0;
    RosterListLast = 0;
    std::fill(std::begin(RosterList), std::end(RosterList), 0);
    for (int m = 1; m <= kLastListedRoster; ++m) {
        if (Joined(m)) {
            RosterList[m - 1] = m;
            ++RosterListCount;
            RosterListLast = m - 1;
        }
    }
    std::fill(std::begin(RosterList) + (RosterListLast + 1), std::end(RosterList), -1);
}

void CParty::DrawRosterList(int x, int y, int first, int rows, int panel, int info, int filter)
{
    BuildRosterList();
    // The last cell first, so that upper entries overlap lower ones.
    for (int k = 2 * rows - 1; k >= 0; --k) {
        // The scroll position `first` counts rows of two cells. With first = 3, k = 5 shows index
        // 11 in the right column of the third row, at x + 340, y + 120. The check below skips
        // cells that scrolling puts outside the roster.
        const int index = k + 2 * first;
        if (index >= 0 && index < kRosterSize) {
            DrawRosterEntry(x + 340 * (k % 2), y + 60 * (k / 2), RosterList[index], panel, info, filter);
        }
    }
}

void CParty::DrawRosterListHalf(int x, int y, int first, int rows, int mark)
{
    BuildRosterList();
    for (int k = 2 * rows - 1; k >= 0; --k) {
        const int index = k + 2 * first;
        if (index >= 0 && index < kRosterSize) {
            DrawRosterEntryHalf(x + 384 * (k % 2), y + 33 * (k / 2), RosterList[index], mark);
        }
    }
}

void CParty::DrawRosterEntry(int x, int y, int n, int panel, int info, int filter)
{
    const int plate = panel >= 0 && panel < kPanelBases ? PanelBase[panel] : -1;
    // The range check further down lets 0 through, so the empty cell has to be handled before any
    // record is read.
    if (n == 0) {
        const Brightness dim(180);
        Picture(x, y, plate);
        return;
    }
    if (n < 0 || n >= kRosterSize) {
        return;
    }
    const CCharacter& c = *Characters[n];
    // The experience test is the reverse of the one in CanLevelUp, but does not ask whether the
    // character has joined.
    const bool dimmed = (filter == kFilterCannotLevel && c.Exp < ExpForLevel(c.Level, c.ExpPercent))
        || (filter == kFilterLevelOne && c.Level <= 1) || (filter == kFilterNoBonus && c.BonusPoints <= 0);
    {
        const Brightness dim(dimmed ? 100 : 255);
        Picture(x, y, plate);
    }
    int w = 0, h = 0;
    dx_get_image_size(c.FacePicture, &w, &h);
    // Anchors the face by its lower right corner at x + 320, y + 54, whatever its size: a picture
    // of 100 by 50 starts at x + 220, y + 4.
    Picture(x + 320 - w, y + 54 - h, c.FacePicture);
    Text(x + 10, y + 12, kWhite, system->Font16, c.FullName.c_str());
    if (info != kInfoEpithet) {
        Picture(x + 160, y + 32, MiniLv);
        system->DrawNumber(c.Level, x + 179, y + 26, kSizeM, kAlignFirst);
    }
    switch (info) {
    case kInfoExp:
        Picture(x + 16, y + 32, MiniEXP);
        system->DrawNumber(c.Exp, x + 58, y + 36, kSizeS, kAlignFirst);
        break;
    case kInfoBonus:
        Picture(x + 16, y + 32, MiniBonus);
        if (c.BonusPoints >= 0) {
            system->DrawNumber(c.BonusPoints, x + 78, y + 36, kSizeS, kAlignFirst);
        } else {
            // Points taken back by a level-down show as a minus sign before the magnitude.
            Text(x + 78, y + 36, kWhite, system->Font16, "-");
            // Widened before the negation, since the lowest 32-bit value has no positive
            // counterpart in 32 bits.
            system->DrawNumber(-static_cast<std::int64_t>(c.BonusPoints), x + 86, y + 36, kSizeS, kAlignFirst);
        }
        break;
    case kInfoEpithet:
        Text(x + 16, y + 36, dx_get_color(255, 175, 0), system->Font16, n < kEpithets ? Epithet[n] : nullptr);
        break;
    case kInfoSubclass:
        if (c.StyleId != 0) {
            // StyleId is used directly as an index into Epithet, so it has to be checked against
            // both ends of the array.
            const bool named = c.StyleId > 0 && c.StyleId < kEpithets;
            Text(x + 16, y + 36, dx_get_color(250, 120, 200), system->Font16, named ? Epithet[c.StyleId] : nullptr);
        } else {
            Text(x + 16, y + 36, dx_get_color(100, 100, 100), system->Font16, "サブクラス未修得");
        }
        break;
    default: break;
    }
}

void CParty::DrawRosterEntryHalf(int x, int y, int n, int mark)
{
    if (n == 0) {
        const Brightness dim(180);
        Picture(x, y, PBaseHalf);
        return;
    }
    if (n < 0 || n >= kRosterSize) {
        return;
    }
    const CCharacter& c = *Characters[n];
    Picture(x, y, PBaseHalf);
    Picture(x, y, c.MiniFacePicture);
    Text(x + 100, y + 12, kWhite, system->Font16, c.FullName.c_str());
    system->DrawNumber(c.Level, x + 340, y + 2, kSizeM, kAlignUnits);
    // The level is aligned on its units digit, so the icon moves 16 pixels left for each digit: x
    // + 324 for level 7, x + 308 for level 45.
    Picture(x + 340 - 16 * CSystem::CountDigits(c.Level), y + 8, MiniLv);
    const bool placed = std::find(std::begin(FormationSlots), std::end(FormationSlots), n) != std::end(FormationSlots);
    if (mark == 1 && placed) {
        Picture(x, y, PBaseHalfJoin);
    }
}
