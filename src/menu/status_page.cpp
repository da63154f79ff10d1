// The status page: choose a formation slot, then page through three views of its record (main status, skills,
// other information) and the explanation picture over the main view. It only reads the party. Also the skill list
// the status and skill learning pages share.
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/system.h"
#include "tables/class_skill.h"

#include <algorithm>

namespace {

constexpr int kScrollStep = 6;

// A boost (1-12) and its high boost (25-36) are learnable only with the aptitude they share.
int AptitudeIndex(int id)
{
    if (id >= 1 && id <= 12)
        return id - 1;
    if (id >= 25 && id <= 36)
        return id - 25;
    return -1;
}

bool Held(int padBit)
{
    return (dx_get_pad_state(DX_INPUT_KEY_PAD1) & padBit) != 0;
}

} // namespace

int CMenu::CountSkills(int r) const
{
    const CCharacter& c = Record(r);
    return static_cast<int>(
        std::count_if(std::begin(c.SkillSlots), std::end(c.SkillSlots), [](const SkillSlot& s) { return s.Id != 0; }));
}

void CMenu::BuildSkillList(int r)
{
    std::fill(std::begin(SkillList), std::end(SkillList), SkillListEntry{});
    const CCharacter& c = Record(r);
    int next = 0;
    for (const SkillSlot& slot : c.SkillSlots) {
        if (slot.Id == 0)
            continue;
        SkillListEntry& e = SkillList[next++];
        e.SkillId = slot.Id;
        e.Level = slot.Level;
        const int aptitude = AptitudeIndex(slot.Id);
        const bool known = slot.Id > 0 && slot.Id < kSkillIds;
        const int maxLevel = known ? SkillMaxLevel[slot.Id] : 0;
        const int cost = known ? SkillCost[slot.Id] : 0;
        if (aptitude >= 0 && c.Aptitudes[aptitude] == 0)
            e.SkillMark = kMarkNoAptitude;
        else if (slot.Level >= maxLevel)
            e.SkillMark = kMarkMastered;
        else if (c.SkillPoints < cost)
            e.SkillMark = kMarkTooFewPoints;
        else
            e.SkillMark = kMarkLearnable;
    }
}

void CMenu::UpdateStatus()
{
    ++StatusTimer;
    if (StatusState == kStatusChoice)
        UpdateStatusChoice();
    else if (StatusState >= kStatusMain && StatusState <= kStatusOther)
        UpdateStatusView();
    else if (StatusState >= kStatusExplanation)
        UpdateStatusExplanation();
}

void CMenu::ShowStatusSlot(int slot)
{
    StatusSlot = slot;
    StatusTimer = 0;
    const int r = MemberAt(slot);
    SkillCount = CountSkills(r);
    BuildSkillList(r);
}

void CMenu::UpdateStatusChoice()
{
    CSystem& s = *system;
    ++StatusPickTimer;
    if (MoveSlotCursor(StatusSlot)) {
        StatusPickTimer = kPickMoveTimer;
    } else if (s.GetInput(CSystem::kInputDecide)) {
        // Unlike the equipment page, an empty slot is not an error here: the choice just stays.
        if (MemberAt(StatusSlot) == 0) {
            s.PlaySe(s.SeSelect);
            return;
        }
        StatusState = kStatusMain;
        ShowStatusSlot(StatusSlot);
        s.PlaySe(s.SeDecide);
    } else if (s.GetInput(CSystem::kInputCancel)) {
        StatusSlot = 0;
        StatusTimer = 0;
        StatusPickTimer = 0;
        SetState(MenuPage, kPageMain, s.SeCancel);
    }
}

void CMenu::UpdateStatusView()
{
    CSystem& s = *system;
    if (s.GetInput(CSystem::kInputRight)) {
        ShowStatusSlot(StatusSlot == kFormationSlots - 1 ? 0 : StatusSlot + 1);
        s.PlaySe(s.SeSelect);
    } else if (s.GetInput(CSystem::kInputLeft)) {
        ShowStatusSlot(StatusSlot == 0 ? kFormationSlots - 1 : StatusSlot - 1);
        s.PlaySe(s.SeSelect);
    } else if (s.GetInput(CSystem::kInputDecide)) {
        // The views cycle without restarting StatusTimer, so the portrait does not slide in again.
        SetState(StatusState, (StatusState + 1) % 3, s.SeSelect);
    } else if (s.GetInput(CSystem::kInputCancel)) {
        StatusTimer = 0;
        SetState(StatusState, kStatusChoice, s.SeSelect);
    } else if (s.GetInput(CSystem::kInputMap) && StatusState == kStatusMain) {
        StatusScroll = 0;
        int width = 0, height = 0;
        dx_get_image_size(Status_LExplain0, &width, &height);
        StatusScrollMax = std::max(0, height - kScreenHeight);
        SetState(StatusState, kStatusExplanation, s.SeSelect);
    }
}

void CMenu::UpdateStatusExplanation()
{
    CSystem& s = *system;
    if (Held(DX_PAD_UP)) {
        StatusScroll = std::max(0, StatusScroll - kScrollStep);
    } else if (Held(DX_PAD_DOWN)) {
        StatusScroll = std::min(StatusScrollMax, StatusScroll + kScrollStep);
    } else if (s.GetInput(CSystem::kInputDecide) || s.GetInput(CSystem::kInputCancel)
        || s.GetInput(CSystem::kInputMap)) {
        StatusState -= kStatusExplanation;
        StatusScroll = 0;
        StatusScrollMax = 0;
        s.PlaySe(s.SeCancel);
    }
}
