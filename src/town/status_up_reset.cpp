// The skill reset and the full character reset: a preview of the character afterwards, a confirmation, and while a
// reset book (item 807) is owned the question whether to spend it on a full reset. The reset itself makes no sound.
#include "party/party.h"
#include "persistence/field_bounds.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/growth_items.h"
#include "town/status_up.h"
#include "town/town.h"

#include <algorithm>

namespace {

constexpr int kAptitudeItemKinds = 12;
constexpr int kFirstStyleSlot = 40;
/// While item 806 is owned nobody needs more of item 802 than this.
constexpr int kSubclassItemKept = 12;

void GiveBack(int item, int count)
{
    // The items came from the bag, so they were obtained before; none to give leaves the marks alone.
    if (count > 0)
        GainItem(item, count);
}

void ClearSubclassSkillIds(CCharacter& c)
{
    for (int k = kFirstStyleSlot; k < kSkillSlots; ++k)
        c.SkillSlots[k].Id = 0;
}

void GiveBackSubclass(CCharacter& c)
{
    if (c.StyleId == 0)
        return;
    c.StyleId = 0;
    GiveBack(kSubclassItem, 1);
    if (EquipNum[kSubclassItem] > kSubclassItemKept && EquipNum[kFreeLearningItem] >= 1)
        EquipNum[kSubclassItem] = kSubclassItemKept;
}

} // namespace

void SkillReset(CCharacter& c)
{
    for (SkillSlot& slot : c.SkillSlots)
        slot.Level = 0;
    ClearSubclassSkillIds(c);
    c.SkillPoints = c.Level + c.SkillItemUses + 2;
    GiveBackSubclass(c);
    // Puts the base skill ids back where a loaded save expects them.
    c.RecalcStats(1);
}

void FullReset(CCharacter& c, CParty& party)
{
    GiveBack(kSkillItem, c.SkillItemUses);
    c.SkillItemUses = 0;
    for (int i = 0; i < kAptitudeItemKinds; ++i) {
        if (c.AptitudeItemUses[i] >= 1) {
            GiveBack(kFirstAptitudeItem + i, 1);
            c.AptitudeItemUses[i] = 0;
        }
    }
    // Every step back at the price it was bought for, read before the subclass goes and the record is rebuilt.
    for (int s = 0; s < kStatPointKinds; ++s) {
        for (; c.StatPoints[s] > 0; --c.StatPoints[s])
            AddWithin(party.Money, CParty::StatusUpCost(s, c.StatPoints[s] - 1, c.CostPercent), field_bounds::kAmount);
    }
    for (int i = 0; i < kBoostKinds; ++i) {
        GiveBack(kFirstBoostItem + i, c.Boosts[i]);
        c.Boosts[i] = 0;
    }
    for (SkillSlot& slot : c.SkillSlots)
        slot = {};
    c.SkillPoints = c.Level + 2;
    GiveBackSubclass(c);
    std::fill(std::begin(c.BonusAlloc), std::end(c.BonusAlloc), 0);
    c.BonusPoints = c.Level - 1;
    c.RecalcStats(1);
    --EquipNum[kResetBook];
}

void StatusUpFacility::OpenResetPreview(int n)
{
    t.StatusUpRoster = n;
    party.CopyCharacter(kPreviewSlot, n);
    CCharacter& preview = Chara(kPreviewSlot);
    for (SkillSlot& slot : preview.SkillSlots)
        slot.Level = 0;
    if (preview.StyleId != 0) {
        preview.StyleId = 0;
        ClearSubclassSkillIds(preview);
    }
    party.RecomputePreview();
    party.LoadPortrait(n);
    t.GoTo(t.StatusUpState, kResetPreview, Se::Decide);
}

void StatusUpFacility::UpdateResetPreview()
{
    if (system.GetInput(CSystem::kInputDecide)) {
        system.YesNoCursor = 1;
        t.GoTo(t.StatusUpState, kResetConfirm, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.GoTo(t.StatusUpState, kResetList, Se::Cancel);
    }
}

void StatusUpFacility::UpdateResetConfirm()
{
    if (t.StepYesNo(system.YesNoCursor, Se::None))
        return;
    const bool decide = system.GetInput(CSystem::kInputDecide);
    if (decide && system.YesNoCursor == 0) {
        if (EquipNum[kResetBook] == 0) {
            SkillReset(Chara(t.StatusUpRoster));
            t.GoTo(t.StatusUpState, kResetList, Se::None);
        } else {
            system.YesNoCursor = 1;
            t.GoTo(t.StatusUpState, kResetBookQuestion, Se::Decide);
        }
    } else if (decide || system.GetInput(CSystem::kInputCancel)) {
        t.GoTo(t.StatusUpState, kResetPreview, Se::Cancel, FrameRule::Keep);
    }
}

void StatusUpFacility::UpdateResetBookQuestion()
{
    if (t.StepYesNo(system.YesNoCursor, Se::None))
        return;
    CCharacter& c = Chara(t.StatusUpRoster);
    if (system.GetInput(CSystem::kInputDecide)) {
        // No still resets: it only keeps the book.
        if (system.YesNoCursor == 0)
            FullReset(c, party);
        else
            SkillReset(c);
        t.GoTo(t.StatusUpState, kResetList, Se::None);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        system.YesNoCursor = 1;
        t.GoTo(t.StatusUpState, kResetConfirm, Se::Cancel, FrameRule::Keep);
    }
}
