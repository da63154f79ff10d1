// The skill learning page, open only in the town: choose a formation member, browse its skills in an 18-row window
// and spend its skill points to raise one level at a time. In the dungeon it shows its refusal.
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "system/system.h"
#include "tables/class_skill.h"

#include <algorithm>

namespace {

/// The first pick-timer value at which the arrows act: none in the page's first 6 frames, 3 frames apart after.
constexpr int kPickReady = 7;
constexpr int kLearnIdle = 100;

} // namespace

void CMenu::UpdateSkills()
{
    if (SkillPageState == kSkillChoice)
        UpdateSkillChoice();
    else if (SkillPageState == kSkillList)
        UpdateSkillList();
    else if (SkillPageState == kRefused)
        UpdateRefusal(SkillPageState);
}

void CMenu::UpdateSkillChoice()
{
    CSystem& s = *system;
    ++SkillPickTimer;
    if (SkillPickTimer >= kPickReady && MoveSlotCursor(SkillChar)) {
        SkillPickTimer = kPickMoveTimer;
    } else if (s.GetInput(CSystem::kInputDecide)) {
        const int r = MemberAt(SkillChar);
        if (r == 0) {
            s.PlaySe(s.SeSelect);
            return;
        }
        SkillPageState = kSkillList;
        SkillRow = 0;
        SkillTop = 0;
        SkillCount = CountSkills(r);
        BuildSkillList(r);
        s.PlaySe(s.SeDecide);
    } else if (s.GetInput(CSystem::kInputCancel)) {
        MenuPage = kPageMain;
        SkillPageState = kSkillChoice;
        SkillChar = 0;
        SkillRow = 0;
        s.PlaySe(s.SeCancel);
    }
}

void CMenu::UpdateSkillList()
{
    CSystem& s = *system;
    ++SkillLearnTimer;
    ++SkillListTimer;
    const int lastTop = std::max(0, SkillCount - kSkillRows);
    if (s.GetInput(CSystem::kInputUp)) {
        if (SkillRow >= 1) {
            --SkillRow;
        } else if (SkillTop >= 1) {
            --SkillTop;
        } else {
            SkillRow = kSkillRows - 1;
            SkillTop = lastTop;
        }
        s.PlaySe(s.SeSelect);
    } else if (s.GetInput(CSystem::kInputDown)) {
        if (SkillRow < kSkillRows - 1) {
            ++SkillRow;
        } else if (SkillTop + SkillRow < SkillCount - 1) {
            ++SkillTop;
        } else {
            SkillRow = 0;
            SkillTop = 0;
        }
        s.PlaySe(s.SeSelect);
    } else if (s.GetInput(CSystem::kInputRight)) {
        SwitchSkillChar(1);
    } else if (s.GetInput(CSystem::kInputLeft)) {
        SwitchSkillChar(-1);
    } else if (s.GetInput(CSystem::kInputDecide)) {
        LearnSkill();
    } else if (s.GetInput(CSystem::kInputCancel)) {
        SkillRow = 0;
        SkillTop = 0;
        SkillLearnTimer = kLearnIdle;
        SkillLearnRow = 0;
        SkillListTimer = 0;
        SetState(SkillPageState, kSkillChoice, s.SeCancel);
    }
}

void CMenu::SwitchSkillChar(int step)
{
    // The next occupied slot in that direction; a lone member finds itself again.
    int slot = SkillChar;
    for (int k = 0; k < kFormationSlots; ++k) {
        slot = (slot + step + kFormationSlots) % kFormationSlots;
        if (MemberAt(slot) != 0)
            break;
    }
    SkillChar = slot;
    const int r = MemberAt(slot);
    SkillCount = CountSkills(r);
    BuildSkillList(r);
    // A shorter list pulls the window back so that it stays full; the cursor row stays where it was.
    if (SkillTop >= SkillCount - (kSkillRows - 1))
        SkillTop = std::max(0, SkillCount - kSkillRows);
    system->PlaySe(system->SeSelect);
}

void CMenu::LearnSkill()
{
    CSystem& s = *system;
    const int index = SkillTop + SkillRow;
    const int r = MemberAt(SkillChar);
    if (index < 0 || index >= kSkillListSize || r == 0 || SkillList[index].SkillMark != kMarkLearnable) {
        s.PlaySe(s.SeError);
        return;
    }
    CCharacter& c = *party->Characters[r];
    const int id = SkillList[index].SkillId;
    c.SkillPoints -= SkillCost[id];
    for (SkillSlot& slot : c.SkillSlots) {
        if (slot.Id == id) {
            ++slot.Level;
            break;
        }
    }
    c.RecalcStats(1);
    BuildSkillList(r);
    // The flash is the feedback: learning plays no sound.
    SkillLearnTimer = 0;
    SkillLearnRow = SkillRow;
}
