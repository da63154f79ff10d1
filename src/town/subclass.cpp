// Subclass learning: the subclasses on offer for a character without one, the skills each teaches, and the
// learning itself, which takes one item 802 unless item 806 is owned and makes no sound.
#include "party/party.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/status_up.h"
#include "town/subclass_rows.h"
#include "town/town.h"

#include <algorithm>

// Packs the non-zero skill ids of a subclass to the front of SubclassSkills and keeps the index of
// the last one. Ids 5, 0, 7 would become 5, 7 with a last index of 1.
void CTown::ListSubclassSkills(int styleId)
{
    std::fill(std::begin(SubclassSkills), std::end(SubclassSkills), 0);
    // With no row or no skills this stays -1, so the row count taken as last + 1 is 0.
    SubclassSkillsLast = -1;
    const SubclassRow* row = SubclassRowOf(styleId);
    if (row == nullptr)
        return;
    for (int id : row->skills)
        if (id != 0)
            SubclassSkills[++SubclassSkillsLast] = id;
}

void StatusUpFacility::OpenSubclassList(int n)
{
    // A subclass is changed only through a reset.
    if (Chara(n).StyleId != 0) {
        t.Play(Se::Error);
        return;
    }
    t.StatusUpRoster = n;
    std::fill(std::begin(t.SubclassChoices), std::end(t.SubclassChoices), 0);
    int count = 0;
    // An offer depends on the item having ever been obtained, not on owning it now, so using the
    // item up does not withdraw the subclass. A row with offeredBy 0 needs no item.
    for (const SubclassRow& row : kSubclassRows)
        if (row.offeredBy == 0 || EquipObtained[row.offeredBy] >= 1)
            t.SubclassChoices[count++] = row.styleId;
    // An index, not a count: UpdateSubclassList adds 1 to get the number of rows.
    t.SubclassChoicesLast = count - 1;
    // The stat list uses this cursor too, so it has to start over here to stay within the choices.
    t.StatusUpCursor = 0;
    // The page draws this portrait; a character outside the formation has none loaded yet.
    party.LoadPortrait(n);
    t.GoTo(t.StatusUpState, kSubclassList, Se::Decide);
}

void StatusUpFacility::UpdateSubclassList()
{
    ++t.StatusUpFrames;
    if (t.StepMenuCursor(t.StatusUpCursor, t.SubclassChoicesLast + 1))
        return;
    if (system.GetInput(CSystem::kInputMap)) {
        t.SubclassSkillCursor = 0;
        t.ListSubclassSkills(t.SubclassChoices[t.StatusUpCursor]);
        t.GoTo(t.StatusUpState, kSubclassSkills, Se::Decide);
    } else if (system.GetInput(CSystem::kInputDecide)) {
        // Checked before the question opens, so LearnSubclass can take one without the count
        // falling below zero.
        if (EquipNum[kSubclassItem] == 0) {
            t.GoTo(t.StatusUpState, kSubclassMissing, Se::Error);
        } else {
            // Starts on No, so pressing decide twice by accident learns nothing.
            system.YesNoCursor = 1;
            t.GoTo(t.StatusUpState, kSubclassConfirm, Se::Decide);
        }
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.StatusUpCursor = 0;
        t.StatusUpFrames = 0;
        t.GoTo(t.StatusUpState, kSubclassCharacters, Se::Cancel);
    }
}

void StatusUpFacility::UpdateSubclassSkills()
{
    if (t.StepMenuCursor(t.SubclassSkillCursor, t.SubclassSkillsLast + 1))
        return;
    if (system.GetInput(CSystem::kInputCancel) || system.GetInput(CSystem::kInputMap)
        || system.GetInput(CSystem::kInputDecide)) {
        t.SubclassSkillCursor = 0;
        t.GoTo(t.StatusUpState, kSubclassList, Se::Cancel);
    }
}

void StatusUpFacility::UpdateSubclassConfirm()
{
    if (t.StepYesNo(system.YesNoCursor, Se::None))
        return;
    const bool decide = system.GetInput(CSystem::kInputDecide);
    if (decide && system.YesNoCursor == 0) {
        LearnSubclass();
        // Back to the characters rather than the subclasses, since this one now has a subclass and
        // OpenSubclassList would refuse it.
        t.GoTo(t.StatusUpState, kSubclassCharacters, Se::None);
    } else if (decide || system.GetInput(CSystem::kInputCancel)) {
        t.GoTo(t.StatusUpState, kSubclassList, Se::Cancel);
    }
}

void StatusUpFacility::LearnSubclass()
{
    // Item 806 itself is not used up.
    if (EquipNum[kFreeLearningItem] == 0)
        --EquipNum[kSubclassItem];
    CCharacter& c = Chara(t.StatusUpRoster);
    // The cursor still marks the row picked in the list, because the question moves only
    // YesNoCursor. The id must be set before RecalcStats, which works from it.
    c.StyleId = t.SubclassChoices[t.StatusUpCursor];
    // Fills the subclass's skill slots.
    c.RecalcStats(1);
}
