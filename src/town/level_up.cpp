// Facility 1: each character turns its own EXP into levels, one character or everybody at once; spends the bonus
// points levels bring; takes the special items that act on a character; gives levels back for their EXP; and the
// formation is brought to one level.
#include "town/level_up.h"

#include "party/party.h"
#include "persistence/field_bounds.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/growth_items.h"
#include "town/town.h"

#include <algorithm>

namespace {

constexpr int kListedRoster = 49; // roster numbers 0-48 are the party's characters
constexpr int kBannerFrames = 70;

// Both ends belong to the range, giving eight boosts; the distance from the first is the index
// into Boosts. The twelve aptitude items are numbered the same way.
bool IsBoost(int item)
{
    return item >= kFirstBoostItem && item <= kLastBoostItem;
}

bool IsAptitude(int item)
{
    return item >= kFirstAptitudeItem && item <= kLastAptitudeItem;
}

bool IsUsableItem(int item)
{
    return item == kSkillItem || IsBoost(item) || IsAptitude(item);
}

} // namespace

// The test behind every loop that gains levels. It fails at the highest level, and a cost of zero
// or less counts as not affordable, so such a loop cannot hand out levels for nothing.
bool AffordsLevel(const CCharacter& c)
{
    if (c.Level >= field_bounds::kLevel.high)
        return false;
    const std::int64_t cost = CParty::ExpForLevel(c.Level, c.ExpPercent);
    return cost > 0 && c.Exp >= cost;
}

// Buys one level; the caller has to check AffordsLevel first and call RecalcStats afterwards, as
// neither happens here.
void GainLevel(CCharacter& c)
{
    // Priced at the old level, so this must stay ahead of the increment.
    c.Exp -= CParty::ExpForLevel(c.Level, c.ExpPercent);
    ++c.Level;
    ++c.SkillPoints;
    ++c.BonusPoints;
}

// The exact reverse of GainLevel. The level drops first, so going from 10 to 9 refunds the cost at
// level 9, which is what the step up from 9 was charged. Callers must not use it on a character at
// level 1.
void LoseLevel(CCharacter& c)
{
    --c.Level;
    --c.SkillPoints;
    --c.BonusPoints;
    c.Exp += CParty::ExpForLevel(c.Level, c.ExpPercent);
}

void CTown::UpdateLevelUp()
{
    LevelUpFacility(*this).Update();
}

void CTown::DrawLevelUp()
{
    LevelUpFacility(*this).Draw();
}

// The object is built anew for each update and each draw, so anything that has to last between
// frames belongs in the town's fields, not here. Both the system and the party pointer must be
// set.
LevelUpFacility::LevelUpFacility(CTown& town) : t(town), system(*town.system), party(*town.party) {}

CCharacter& LevelUpFacility::Chara(int n) const
{
    return *party.Characters[n];
}

CCharacter& LevelUpFacility::Selected() const
{
    return Chara(t.SelectedRoster);
}

// A spare record that holds a copy of the selected character. Changes to it show on the page but
// do not reach the real character until a commit copies them.
CCharacter& LevelUpFacility::Preview() const
{
    return Chara(kPreviewSlot);
}

// The cursor runs from 1 to 20 and the page is 0 or 1, so the numbers go from 801 to 840. Page 0
// with cursor 8 is 808, the skill item; page 1 with cursor 7 is 827, the first aptitude.
int LevelUpFacility::Item() const
{
    return 800 + 20 * t.ItemPage + t.ItemCursor;
}

bool LevelUpFacility::NobodyCanLevel() const
{
    // The joined flag and the pointer are tested before Chara, which dereferences the record
    // without a check.
    for (int n = 0; n < kListedRoster; ++n)
        if (party.Joined(n) && party.Characters[n] && AffordsLevel(Chara(n)))
            return false;
    return true;
}

void LevelUpFacility::Update()
{
    switch (t.LevelUpState) {
    case CTown::kFacilityEnter: t.OpenMenuAfterFadeIn(t.LevelUpState); break;
    case kMenu: UpdateMenu(); break;
    case kLeave:
        // Once the fade is over, the menu starts at its first row for the next visit.
        if (t.ReturnAfterFadeOut(t.LevelUpState)) {
            t.LevelUpMenu = 0;
            party.RefreshPortraits();
        }
        break;
    case kChooseLevelUp:
    case kChooseAllocation:
    case kChooseLevelDown: UpdateList(); break;
    case kChooseLevels:
    case kChooseLevelsDown: UpdateLevelCount(); break;
    case kBanner:
        // The banner goes by itself after 70 frames, or sooner on a key.
        if (system.GetInput(CSystem::kInputDecide) || system.GetInput(CSystem::kInputCancel)
            || system.SceneFrame >= kBannerFrames)
            t.GoTo(t.LevelUpState, kAllocateAfterLevelUp, Se::None);
        break;
    case kAllocateAfterLevelUp:
    case kAllocate: UpdateAllocation(); break;
    case kAllLevelUp: UpdateAllLevelUp(); break;
    case kChooseItem: UpdateItemChoice(); break;
    case kChooseTarget: UpdateTarget(); break;
    case kItemRefused:
        // Keeps SceneFrame running, because a restart would make the marker shrink onto the slot
        // again.
        if (system.GetInput(CSystem::kInputDecide) || system.GetInput(CSystem::kInputCancel))
            t.GoTo(t.LevelUpState, kChooseTarget, Se::None, FrameRule::Keep);
        break;
    case kLevelDownDone:
        if (system.GetInput(CSystem::kInputDecide) || system.GetInput(CSystem::kInputCancel)) {
            t.LevelCount = 0;
            t.GoTo(t.LevelUpState, kChooseLevelDown, Se::Decide);
        }
        break;
    case kChooseUnify: UpdateUnifyChoice(); break;
    case kUnify:
        // GoTo has set the frame to 0, so frame 1 comes once per visit to this state and the
        // levels are changed a single time.
        if (system.SceneFrame == 1)
            Unify();
        if (system.SceneFrame >= 20
            && (system.GetInput(CSystem::kInputDecide) || system.GetInput(CSystem::kInputCancel)))
            t.GoTo(t.LevelUpState, kMenu, Se::Decide);
        break;
    default: break;
    }
}

void LevelUpFacility::UpdateMenu()
{
    int& state = t.LevelUpState;
    if (t.StepMenuCursor(t.LevelUpMenu, kMenuRows))
        return;
    // The last row of the menu does the same as cancel.
    if (system.GetInput(CSystem::kInputCancel)
        || (system.GetInput(CSystem::kInputDecide) && t.LevelUpMenu == kMenuRows - 1)) {
        t.LeaveFacility(state);
        return;
    }
    if (!system.GetInput(CSystem::kInputDecide))
        return;
    switch (t.LevelUpMenu) {
    case 0: t.GoTo(state, kChooseLevelUp, Se::Decide); break;
    case 1:
        if (NobodyCanLevel())
            t.Play(Se::Error);
        else
            t.GoTo(state, kAllLevelUp, Se::Decide);
        break;
    case 2: t.GoTo(state, kChooseAllocation, Se::Decide); break;
    case 3: t.GoTo(state, kChooseItem, Se::Decide); break;
    case 4: t.GoTo(state, kChooseLevelDown, Se::Decide); break;
    case 5:
        // Has to run before the page opens, as it sets both the starting level and the upper limit
        // of the choice.
        ComputeUnifyLimit();
        t.GoTo(state, kChooseUnify, Se::Decide);
        break;
    default: break;
    }
}

void LevelUpFacility::UpdateList()
{
    int& state = t.LevelUpState;
    if (t.StepRosterGrid(t.ListCursor, t.ListTopRow))
        return;
    if (system.GetInput(CSystem::kInputDecide)) {
        const int n = RosterGridEntry(party.RosterList, t.ListCursor, t.ListTopRow);
        // The test for gaps and the end of the list stands first, so Chara is not called with 0 or
        // -1. Raising needs the EXP for one level, and lowering needs a level above 1.
        const bool refused = n <= 0 || (state == kChooseLevelUp && !AffordsLevel(Chara(n)))
            || (state == kChooseLevelDown && Chara(n).Level <= 1);
        if (refused) {
            t.Play(Se::Error);
            return;
        }
        t.SelectedRoster = n;
        if (state == kChooseAllocation) {
            t.BonusCursor = 0;
            // On the allocation page WorkLevel counts the points spent since the page opened, so
            // that cancel can return them.
            t.WorkLevel = 0;
            PreviewAtLevel(Selected().Level);
        } else {
            t.LevelCount = 1;
            PreviewAtLevel(Selected().Level + (state == kChooseLevelUp ? 1 : -1));
        }
        party.LoadPortrait(n);
        // Relies on each of the three choosing states being followed directly in the enumeration
        // by the page it opens.
        t.GoTo(state, state + 1, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        // Only cancel resets the grid. After a character page the cursor is therefore still on the
        // same entry.
        t.ListTopRow = 0;
        t.ListCursor = 0;
        t.GoTo(state, kMenu, Se::Cancel);
    }
}

void LevelUpFacility::PreviewAtLevel(int level)
{
    // Copies the character afresh each time, so repeated calls do not build on an earlier preview,
    // and any trial allocation in it is discarded.
    party.CopyCharacter(kPreviewSlot, t.SelectedRoster);
    Preview().Level = level;
    party.RecomputePreview();
}

void LevelUpFacility::UpdateLevelCount()
{
    int& state = t.LevelUpState;
    const bool up = state == kChooseLevels;
    const CCharacter& c = Selected();
    const int sign = up ? 1 : -1;
    if (system.GetInput(CSystem::kInputRight)) {
        // Going up, the whole price of one more level must be covered by the EXP. Going down,
        // level 10 allows a count of at most 9, which ends at level 1.
        const bool allowed = up
            ? AffordsLevel(c) && CParty::ExpForLevels(c.Level, t.LevelCount + 1, c.ExpPercent) <= c.Exp
            : t.LevelCount + 1 < c.Level;
        if (allowed) {
            ++t.LevelCount;
            PreviewAtLevel(c.Level + sign * t.LevelCount);
            t.Play(Se::Select);
        }
    } else if (system.GetInput(CSystem::kInputLeft)) {
        // The count stays at 1 or more, so deciding changes at least one level.
        if (t.LevelCount >= 2) {
            --t.LevelCount;
            PreviewAtLevel(c.Level + sign * t.LevelCount);
            t.Play(Se::Select);
        }
    } else if (system.GetInput(CSystem::kInputDecide)) {
        // The transaction itself is silent; the banner or the message tells it.
        if (up)
            CommitLevelUp();
        else
            CommitLevelDown();
        t.GoTo(state, up ? kBanner : kLevelDownDone, Se::None);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.GoTo(state, up ? kChooseLevelUp : kChooseLevelDown, Se::Cancel);
    }
}

void LevelUpFacility::CommitLevelUp()
{
    CCharacter& c = Selected();
    const int n = t.LevelCount;
    // The price runs from the old level, so it is taken before Level changes.
    c.Exp -= CParty::ExpForLevels(c.Level, n, c.ExpPercent);
    // Here WorkLevel keeps the level from before the change instead of a number of points. That is
    // why the allocation page after a level-up leaves it alone.
    t.WorkLevel = c.Level;
    c.Level += n;
    c.RecalcStats(1);
    c.BonusPoints += n;
    c.SkillPoints += n;
    // The allocation that follows edits this copy, so it has to start from the new level and
    // points.
    party.CopyCharacter(kPreviewSlot, t.SelectedRoster);
}

void LevelUpFacility::CommitLevelDown()
{
    CCharacter& c = Selected();
    const int n = t.LevelCount;
    // Counts from the level that will be reached: 10 down by 3 refunds the three steps from level
    // 7, the same ones a rise would charge. Level must still hold the old value here.
    c.Exp += CParty::ExpForLevels(c.Level - n, n, c.ExpPercent);
    c.Level -= n;
    c.RecalcStats(1);
    c.BonusPoints -= n;
    c.SkillPoints -= n;
    party.CopyCharacter(kPreviewSlot, t.SelectedRoster);
    t.LevelCount = 0;
}

// Points move between two records: the free ones are taken from the real character at once, while
// the distribution is kept in the preview until the finish row is confirmed. Cancel therefore has
// to give the free points back, and it is not offered directly after a level-up.
void LevelUpFacility::UpdateAllocation()
{
    int& state = t.LevelUpState;
    const bool afterLevelUp = state == kAllocateAfterLevelUp;
    CCharacter& c = Selected();
    // Still valid below, since a cursor move returns first.
    const int row = t.BonusCursor;
    if (t.StepMenuCursor(t.BonusCursor, kFinishRow + 1))
        return;
    if (system.GetInput(CSystem::kInputRight)) {
        if (row < kFinishRow && c.BonusPoints >= 1) {
            ++Preview().BonusAlloc[row];
            --c.BonusPoints;
            if (!afterLevelUp)
                ++t.WorkLevel;
            party.RecomputePreview();
            t.Play(Se::Decide);
        }
    } else if (system.GetInput(CSystem::kInputLeft)) {
        // Points stored by earlier allocations can be taken back too.
        if (row < kFinishRow && Preview().BonusAlloc[row] >= 1) {
            --Preview().BonusAlloc[row];
            ++c.BonusPoints;
            if (!afterLevelUp)
                --t.WorkLevel;
            party.RecomputePreview();
            t.Play(Se::Cancel);
        }
    } else if (system.GetInput(CSystem::kInputDecide)) {
        if (row != kFinishRow)
            return;
        // The distribution reaches the real character here, and the stats follow from it.
        std::copy(std::begin(Preview().BonusAlloc), std::end(Preview().BonusAlloc), c.BonusAlloc);
        c.RecalcStats(1);
        t.BonusCursor = 0;
        if (afterLevelUp) {
            t.WorkLevel = 0;
            t.LevelCount = 0;
        }
        t.GoTo(state, afterLevelUp ? kChooseLevelUp : kChooseAllocation, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel) && !afterLevelUp) {
        // WorkLevel is a net count and may be negative. With 4 free points, spending 3 and taking
        // back 5 leaves 6 and a count of -2, so cancel ends at 4 again. The changed distribution
        // in the preview is simply not copied.
        c.BonusPoints += t.WorkLevel;
        t.BonusCursor = 0;
        t.GoTo(state, kChooseAllocation, Se::Cancel);
    }
}

void LevelUpFacility::UpdateAllLevelUp()
{
    if (system.SceneFrame == 1)
        AllLevelUp();
    // WorkLimit serves as a flag on this page: 0 when nobody gained a level, which lets keys
    // through after 10 frames, and 1 otherwise, which holds them for 100.
    if (system.SceneFrame < (t.WorkLimit == 0 ? 10 : 100))
        return;
    if (system.GetInput(CSystem::kInputDecide))
        t.GoTo(t.LevelUpState, kMenu, Se::Decide);
    else if (system.GetInput(CSystem::kInputCancel))
        t.GoTo(t.LevelUpState, kMenu, Se::Cancel);
}

void LevelUpFacility::AllLevelUp()
{
    t.WorkLimit = 0;
    std::fill(std::begin(t.LevelsGained), std::end(t.LevelsGained), 0);
    // The scratch record 99 is among them: the frame loop keeps its flag at 1.
    for (int n = 0; n < kRosterSize; ++n) {
        if (!party.Joined(n) || !party.Characters[n])
            continue;
        CCharacter& c = Chara(n);
        // Ends when the EXP runs out or the highest level is reached, because each pass pays a
        // cost above zero.
        while (AffordsLevel(c)) {
            GainLevel(c);
            ++t.LevelsGained[n];
            c.RecalcStats(1);
            t.WorkLimit = 1;
        }
    }
}

// The limit is the highest level that some member of the formation could reach with its own EXP,
// or the party's present maximum if that is higher. It does not promise that everyone gets there;
// Unify copes with those who fall short.
void LevelUpFacility::ComputeUnifyLimit()
{
    t.WorkLevel = party.MaxLevel();
    t.WorkLimit = t.WorkLevel;
    for (int n : party.FormationSlots) {
        if (n == 0)
            continue;
        // The levels are gained on the preview record, so the real members keep their EXP.
        party.CopyCharacter(kPreviewSlot, n);
        CCharacter& preview = Preview();
        while (AffordsLevel(preview))
            GainLevel(preview);
        t.WorkLimit = std::max(t.WorkLimit, preview.Level);
    }
}

void LevelUpFacility::UpdateUnifyChoice()
{
    int& state = t.LevelUpState;
    if (system.GetInput(CSystem::kInputRight)) {
        // Decided before the change, as the sound below depends on it too. The choice stays
        // between 1 and WorkLimit.
        const bool allowed = t.WorkLevel < t.WorkLimit;
        t.WorkLevel += allowed ? 1 : 0;
        t.Play(allowed ? Se::Select : Se::Error);
    } else if (system.GetInput(CSystem::kInputLeft)) {
        const bool allowed = t.WorkLevel >= 2;
        t.WorkLevel -= allowed ? 1 : 0;
        t.Play(allowed ? Se::Select : Se::Error);
    } else if (system.GetInput(CSystem::kInputDecide)) {
        t.GoTo(state, kUnify, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.GoTo(state, kMenu, Se::Cancel);
    }
}

void LevelUpFacility::Unify()
{
    for (int n : party.FormationSlots) {
        if (n == 0)
            continue;
        CCharacter& c = Chara(n);
        // A member moves in one direction only, one level at a time, and so cannot overshoot. With
        // a target of 20, a member at 23 gives back three levels for their EXP, and one at 17
        // climbs until it arrives or can no longer pay.
        while (c.Level != t.WorkLevel) {
            if (c.Level > t.WorkLevel) {
                LoseLevel(c);
            } else if (AffordsLevel(c)) {
                GainLevel(c);
            } else {
                break; // short of EXP: stays below the target
            }
        }
    }
    // The stats are recalculated once the levels are settled, since GainLevel and LoseLevel do not
    // touch them.
    for (int n : party.FormationSlots)
        if (n != 0)
            Chara(n).RecalcStats(1);
}

void LevelUpFacility::UpdateItemChoice()
{
    int& cursor = t.ItemCursor;
    // Odd numbers form the left column, even ones the right, in ten rows. The value is taken
    // before the cursor moves, because both the page turn and the step depend on it.
    const bool left = cursor % 2 == 1;
    bool moved = true;
    if (system.GetInput(CSystem::kInputUp)) {
        // Wraps inside the column: 1 goes to 19 and 2 to 20.
        cursor += cursor <= 2 ? 18 : -2;
    } else if (system.GetInput(CSystem::kInputDown)) {
        cursor += cursor >= 19 ? -18 : 2;
    } else if (system.GetInput(CSystem::kInputRight)) {
        // Leaving the right column turns the page and enters the left column of the same row, so
        // from 808 on page 0 the cursor goes to 827 on page 1.
        if (!left)
            t.ItemPage = 1 - t.ItemPage;
        cursor += left ? 1 : -1;
    } else if (system.GetInput(CSystem::kInputLeft)) {
        if (left)
            t.ItemPage = 1 - t.ItemPage;
        cursor += left ? 1 : -1;
    } else {
        moved = false;
    }
    if (moved) {
        t.Play(Se::Select);
    } else if (system.GetInput(CSystem::kInputDecide)) {
        if (IsUsableItem(Item()) && EquipNum[Item()] >= 1)
            t.GoTo(t.LevelUpState, kChooseTarget, Se::Decide);
        else
            t.Play(Se::Error);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.ItemCursor = 1;
        t.ItemPage = 0;
        t.TargetCursor = 0;
        t.GoTo(t.LevelUpState, kMenu, Se::Cancel);
    }
}

// A boost is refused after ten uses on the same stat, an aptitude item when that aptitude is
// already set. The skill item has no limit.
bool LevelUpFacility::ItemAllowed(const CCharacter& c, int item) const
{
    if (IsBoost(item))
        return c.Boosts[item - kFirstBoostItem] < kBoostLimit;
    if (IsAptitude(item))
        return c.Aptitudes[item - kFirstAptitudeItem] == 0;
    return true;
}

// Takes the item from the bag without checking, so the caller must have made sure of the stock and
// of ItemAllowed. Whatever is neither the skill item nor a boost is handled as an aptitude item,
// so other numbers must not get here.
void LevelUpFacility::UseItem(CCharacter& c, int item)
{
    --EquipNum[item];
    if (item == kSkillItem) {
        ++c.SkillPoints;
        ++c.SkillItemUses;
        return;
    }
    if (IsBoost(item))
        ++c.Boosts[item - kFirstBoostItem];
    else
        ++c.AptitudeItemUses[item - kFirstAptitudeItem];
    c.RecalcStats(1);
}

void LevelUpFacility::UpdateTarget()
{
    int& cursor = t.TargetCursor;
    const bool moved = t.StepFormationGrid(cursor);
    if (moved) {
        // The marker shrinks onto the new slot again.
        system.SceneFrame = 0;
    } else if (system.GetInput(CSystem::kInputDecide)) {
        const int n = party.FormationSlots[cursor];
        // An empty slot or an empty stock is passed over without a sound. The stock is tested on
        // each press because the page stays open after a use, and several items can be given in a
        // row.
        if (n == 0 || EquipNum[Item()] < 1)
            return;
        if (!ItemAllowed(Chara(n), Item())) {
            t.GoTo(t.LevelUpState, kItemRefused, Se::Error);
            return;
        }
        UseItem(Chara(n), Item());
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.TargetCursor = 0;
        t.GoTo(t.LevelUpState, kChooseItem, Se::Cancel);
    }
}
