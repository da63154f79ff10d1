// Facility 3: who stands in the twelve formation slots, taking everybody's equipment off in one step, and three
// favourite formations stored and recalled.
#include "town/party_change.h"

#include "party/party.h"
#include "system/system.h"
#include "tables/inventory.h"
#include "town/town.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int kPartyMenuBack = 4;
constexpr int kListedRecords = 99; // roster indices 0-98; 99 is the preview record

using Formation = std::array<int, kFormationSlots>;

bool FrontRowEmpty(const int* slots)
{
    return std::all_of(slots, slots + kFrontRowSlots, [](int n) { return n == 0; });
}

// A favourite as a recall seats it: a member who has left since gives up the seat and the others keep theirs, as the
// player stored them. Nothing when that leaves the front row empty (an empty party with it), which no battle could be
// fought with: the facility refuses the recall as it refuses leaving the slots that way.
std::optional<Formation> Recalled(const CParty& party, const int* favourite)
{
    Formation slots{};
    std::transform(
        favourite, favourite + kFormationSlots, slots.begin(), [&](int n) { return n > 0 && party.Joined(n) ? n : 0; });
    if (FrontRowEmpty(slots.data()))
        return std::nullopt;
    return slots;
}

} // namespace

void CTown::UpdatePartyChange()
{
    PartyFacility(*this).Update();
}

void CTown::DrawPartyChange()
{
    PartyFacility(*this).Draw();
}

PartyFacility::PartyFacility(CTown& town) : t(town), system(*town.system), party(*town.party) {}

void PartyFacility::Update()
{
    switch (t.PartyState) {
    case CTown::kFacilityEnter: t.OpenMenuAfterFadeIn(t.PartyState); break;
    case kMenu: UpdateMenu(); break;
    case kLeave:
        if (t.ReturnAfterFadeOut(t.PartyState))
            t.PartyMenu = 0;
        break;
    case kSlots: UpdateSlots(); break;
    case kPick: UpdatePick(); break;
    case kUnequip: UpdateUnequip(); break;
    case kRecall:
    case kStore: UpdateFavourites(); break;
    case kUnequipConfirm:
    case kRecallConfirm:
    case kStoreConfirm: UpdateConfirm(); break;
    default: break;
    }
}

void PartyFacility::UpdateMenu()
{
    if (t.StepMenuCursor(t.PartyMenu, kMenuRows))
        return;
    const bool decide = system.GetInput(CSystem::kInputDecide);
    if (system.GetInput(CSystem::kInputCancel) || (decide && t.PartyMenu == kPartyMenuBack)) {
        t.LeaveFacility(t.PartyState);
    } else if (decide) {
        t.PartyChoice = 0;
        if (t.PartyMenu >= 2)
            t.FavouriteZoom = 0;
        t.GoTo(t.PartyState, kSlots + 10 * t.PartyMenu, Se::Decide);
    }
}

void PartyFacility::UpdateSlots()
{
    int& cursor = t.FormationCursor;
    ++t.FormationZoom;
    const bool moved = t.StepFormationGrid(cursor);
    if (moved) {
        t.FormationZoom = 4;
    } else if (system.GetInput(CSystem::kInputDecide)) {
        t.GoTo(t.PartyState, kPick, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        if (FrontRowEmpty(party.FormationSlots)) {
            t.Play(Se::Error);
            return;
        }
        t.FormationCursor = 0;
        t.PickCursor = 0;
        t.PickTopRow = 0;
        t.FormationZoom = 0;
        t.GoTo(t.PartyState, kMenu, Se::Cancel);
    } else if (system.GetInput(CSystem::kInputMap) && party.FormationSlots[cursor] != 0) {
        party.FormationSlots[cursor] = 0;
        t.Play(Se::Decide);
    }
}

void PartyFacility::UpdatePick()
{
    if (t.StepRosterGrid(t.PickCursor, t.PickTopRow))
        return;
    if (system.GetInput(CSystem::kInputDecide)) {
        // Entry p stands for roster number p + 1, a gap included; a member must leave its slot before it moves.
        const int n = t.PickCursor + 2 * t.PickTopRow + 1;
        const bool placed = std::find(party.FormationSlots, party.FormationSlots + kFormationSlots, n)
            != party.FormationSlots + kFormationSlots;
        if (!party.Joined(n) || placed) {
            t.Play(Se::Error);
            return;
        }
        party.FormationSlots[t.FormationCursor] = n;
        t.GoTo(t.PartyState, kSlots, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.GoTo(t.PartyState, kSlots, Se::Cancel);
    }
}

void PartyFacility::UpdateUnequip()
{
    if (system.GetInput(CSystem::kInputUp) || system.GetInput(CSystem::kInputDown)) {
        t.PartyChoice = 1 - t.PartyChoice;
        t.Play(Se::Select);
    } else if (system.GetInput(CSystem::kInputDecide)) {
        t.PartyYesNo = 1;
        t.GoTo(t.PartyState, kUnequipConfirm, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.PartyChoice = 0;
        t.GoTo(t.PartyState, kMenu, Se::Cancel);
    }
}

void PartyFacility::UpdateFavourites()
{
    const bool recall = t.PartyState == kRecall;
    ++t.FavouriteZoom;
    if (system.GetInput(CSystem::kInputLeft)) {
        t.PartyChoice = t.PartyChoice == 0 ? kFavourites - 1 : t.PartyChoice - 1;
        t.Play(Se::Select);
    } else if (system.GetInput(CSystem::kInputRight)) {
        t.PartyChoice = t.PartyChoice == kFavourites - 1 ? 0 : t.PartyChoice + 1;
        t.Play(Se::Select);
    } else if (system.GetInput(CSystem::kInputDecide)) {
        if (recall && (t.FavouriteUsed[t.PartyChoice] == 0 || !Recalled(party, t.FavouriteSlots[t.PartyChoice]))) {
            t.Play(Se::Error);
            return;
        }
        t.PartyYesNo = 1;
        t.GoTo(t.PartyState, t.PartyState + 1, Se::Decide);
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.PartyChoice = 0;
        t.GoTo(t.PartyState, kMenu, Se::Cancel);
    }
}

void PartyFacility::UpdateConfirm()
{
    const int page = t.PartyState - 1;
    if (t.StepYesNo(t.PartyYesNo, Se::Select))
        return;
    const bool decide = system.GetInput(CSystem::kInputDecide);
    if (decide && t.PartyYesNo == 0) {
        int* favourite = t.FavouriteSlots[t.PartyChoice];
        switch (page) {
        case kUnequip:
            UnequipAll(t.PartyChoice);
            t.GoTo(t.PartyState, kMenu, Se::Decide);
            break;
        case kRecall:
            // The page refused a favourite that cannot be recalled, and nothing has changed since.
            if (const std::optional<Formation> recalled = Recalled(party, favourite))
                std::copy(recalled->begin(), recalled->end(), party.FormationSlots);
            t.GoTo(t.PartyState, kRecall, Se::Cancel);
            break;
        default:
            t.FavouriteUsed[t.PartyChoice] = 1;
            std::copy(party.FormationSlots, party.FormationSlots + kFormationSlots, favourite);
            t.GoTo(t.PartyState, kStore, Se::Decide);
            break;
        }
    } else if (decide || system.GetInput(CSystem::kInputCancel)) {
        t.GoTo(t.PartyState, page, Se::Cancel);
    }
}

void PartyFacility::UnequipAll(int choice)
{
    for (int n = 0; n < kListedRecords; ++n) {
        if (!party.Characters[n])
            continue;
        const bool taken = choice == 0 ? party.Joined(n) : party.FormationStatus(n) == 0;
        if (!taken)
            continue;
        CCharacter& c = *party.Characters[n];
        for (int& item : c.EquipSlots) {
            if (item == 0)
                continue;
            // The bag holds at most kMaxItemCount of an item; the loader would clamp a larger count anyway.
            GainItem(item);
            item = 0;
        }
        c.RecalcStats(1);
    }
}
