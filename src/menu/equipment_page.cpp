// The equipment page: choose a member, one of its four slots, then an item of that slot's kind from the bag (or the
// remove row) while the preview compares the member wearing the hovered item with the member as it is. Items move
// between the bag's counts and the member's slots; the member is recomputed at once.
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"

#include <algorithm>

namespace {

constexpr int kRemoveRow = -1;
constexpr int kLastEquipRow = 9;

} // namespace

void CMenu::UpdateEquipment()
{
    if (EquipState == kEquipMember)
        UpdateEquipMember();
    else if (EquipState == kEquipSlot)
        UpdateEquipSlot();
    else if (EquipState == kEquipMainList || EquipState == kEquipSubList)
        UpdateEquipList();
}

void CMenu::UpdateEquipMember()
{
    CSystem& s = *system;
    ++EquipPickTimer;
    if (MoveSlotCursor(EquipChar)) {
        EquipPickTimer = kPickMoveTimer;
    } else if (s.GetInput(CSystem::kInputDecide)) {
        if (MemberAt(EquipChar) == 0)
            s.PlaySe(s.SeError);
        else
            SetState(EquipState, kEquipSlot, s.SeDecide);
    } else if (s.GetInput(CSystem::kInputCancel)) {
        EquipState = kEquipMember;
        EquipChar = 0;
        EquipPickTimer = 0;
        SetState(MenuPage, kPageMain, s.SeCancel);
    }
}

void CMenu::UpdateEquipSlot()
{
    CSystem& s = *system;
    ++EquipSlotTimer;
    if (s.GetInput(CSystem::kInputUp)) {
        EquipSlotCursor = EquipSlotCursor == 0 ? kEquipSlots - 1 : EquipSlotCursor - 1;
        s.PlaySe(s.SeSelect);
    } else if (s.GetInput(CSystem::kInputDown)) {
        EquipSlotCursor = EquipSlotCursor == kEquipSlots - 1 ? 0 : EquipSlotCursor + 1;
        s.PlaySe(s.SeSelect);
    } else if (s.GetInput(CSystem::kInputRight) || s.GetInput(CSystem::kInputLeft)) {
        // Empty formation slots are stepped onto too; deciding there is refused.
        const bool right = s.GetInput(CSystem::kInputRight) != 0;
        EquipChar = right ? (EquipChar + 1) % kFormationSlots : (EquipChar + kFormationSlots - 1) % kFormationSlots;
        EquipSlotTimer = 0;
        s.PlaySe(s.SeSelect);
    } else if (s.GetInput(CSystem::kInputDecide)) {
        if (MemberAt(EquipChar) == 0) {
            s.PlaySe(s.SeError);
            return;
        }
        EquipListTimer = 0;
        EquipColumn = 1;
        EquipRow = kRemoveRow;
        const bool main = EquipSlotCursor == 0;
        EquipListPage = camp::kInventoryCategories[main ? 0 : 1].firstPage;
        SetState(EquipState, main ? kEquipMainList : kEquipSubList, s.SeDecide);
        EquipPreview();
    } else if (s.GetInput(CSystem::kInputCancel)) {
        EquipSlotCursor = 0;
        EquipSlotTimer = 0;
        SetState(EquipState, kEquipMember, s.SeCancel);
    }
}

void CMenu::UpdateEquipList()
{
    CSystem& s = *system;
    ++EquipListTimer;
    const bool main = EquipState == kEquipMainList;
    const camp::InventoryCategory& category = camp::kInventoryCategories[main ? 0 : 1];
    if (s.GetInput(CSystem::kInputUp)) {
        EquipRow = EquipRow == kRemoveRow ? kLastEquipRow : EquipRow - 1;
    } else if (s.GetInput(CSystem::kInputDown)) {
        EquipRow = EquipRow == kLastEquipRow ? kRemoveRow : EquipRow + 1;
    } else if (s.GetInput(CSystem::kInputRight) || s.GetInput(CSystem::kInputLeft)) {
        // The sub equipment's later page counts from the moment the game's ending is done.
        camp::StepListColumn(EquipColumn, EquipListPage, s.GetInput(CSystem::kInputRight) != 0, category.firstPage,
            camp::LastPage(category, *s.eventList));
    } else {
        if (s.GetInput(CSystem::kInputDecide))
            ChooseEquipment();
        else if (s.GetInput(CSystem::kInputCancel))
            SetState(EquipState, kEquipSlot, main ? s.SeCancel : s.SeSelect);
        return;
    }
    EquipPreview();
    s.PlaySe(s.SeSelect);
}

int CMenu::EquipListId() const
{
    return EquipListPage * 20 + 2 * EquipRow + EquipColumn;
}

void CMenu::EquipPreview()
{
    CParty& p = *party;
    const int r = MemberAt(EquipChar);
    // A fresh copy each time, so the preview is always the member with only the hovered slot changed.
    p.CopyCharacter(kPreviewSlot, r);
    const int id = EquipListId();
    const bool shown = EquipRow >= 0 && id > 0 && id < kItemIds && EquipObtained[id] != 0;
    p.Characters[kPreviewSlot]->EquipSlots[EquipSlotCursor] = shown ? id : 0;
    p.RecomputePreview();
}

void CMenu::ChooseEquipment()
{
    CSystem& s = *system;
    CCharacter& member = *party->Characters[MemberAt(EquipChar)];
    int& slot = member.EquipSlots[EquipSlotCursor];
    if (EquipRow == kRemoveRow) {
        if (slot == 0) {
            s.PlaySe(s.SeError);
            return;
        }
        EquipState = kEquipSlot;
        ReturnItem(slot);
        slot = 0;
        RecalcMember(member);
        s.PlaySe(s.SeDecide);
        return;
    }
    const int id = EquipListId();
    if (id <= 0 || id >= kItemIds || EquipObtained[id] == 0 || EquipNum[id] == 0) {
        s.PlaySe(s.SeError);
        return;
    }
    EquipState = kEquipSlot;
    // The worn item goes back first, so equipping the id already worn leaves its count as it was.
    if (slot != 0)
        ReturnItem(slot);
    slot = id;
    --EquipNum[id];
    RecalcMember(member);
    s.PlaySe(s.SeDecide);
}

void CMenu::ReturnItem(int id)
{
    if (id <= 0 || id >= kItemIds)
        return;
    // At the bag's ceiling the returned copy is lost, as with any other gain.
    EquipObtained[id] = 1;
    EquipNum[id] = std::min(EquipNum[id] + 1, kMaxItemCount);
}

void CMenu::RecalcMember(CCharacter& member)
{
    // Only the town refills MP and TP; HP is set to the new maximum everywhere.
    member.RecalcStats(OpenedFrom == kFromTown ? 1 : 0);
}
