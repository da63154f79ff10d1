// Facility 2: its menu, the roster grid its three character lists share, and the stat list where steps are bought
// with money. A purchase goes straight into the saved game and makes no sound; the stamp on its row tells it.
#include "town/status_up.h"

#include "party/party.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/status_up_rows.h"
#include "town/town.h"

namespace {

constexpr int kStatRows = kStatPointKinds + 1;
/// Entries the stat list's left and right walk: the roster characters 1-48.
constexpr int kWalkedEntries = 48;
/// The last grid entry the cursor reaches without scrolling, and where the scrolled cursor rests.
constexpr int kUnscrolledEntries = 2 * kRosterGridCursorRows;
constexpr int kScrolledCursorRow = kUnscrolledEntries - 2;

} // namespace

int NextListedCharacter(const std::int32_t* list, int from, bool forward)
{
    int e = from;
    for (int k = 0; k < kWalkedEntries; ++k) {
        e = forward ? (e + 1) % kWalkedEntries : (e + kWalkedEntries - 1) % kWalkedEntries;
        if (list[e] >= 1)
            return e;
    }
    return from;
}

void CTown::UpdateStatusUp()
{
    StatusUpFacility(*this).Update();
}

void CTown::DrawStatusUp()
{
    StatusUpFacility(*this).Draw();
}

StatusUpFacility::StatusUpFacility(CTown& town) : t(town), system(*town.system), party(*town.party) {}

int StatusUpFacility::MenuRows() const
{
    return 3 + t.SubclassOffered;
}

int StatusUpFacility::GridIndex() const
{
    return t.StatusUpPos + 2 * t.StatusUpTopRow;
}

int StatusUpFacility::GridRoster() const
{
    return RosterGridEntry(party.RosterList, t.StatusUpPos, t.StatusUpTopRow);
}

CCharacter& StatusUpFacility::Chara(int n) const
{
    return *party.Characters[n];
}

void StatusUpFacility::Update()
{
    switch (t.StatusUpState) {
    case CTown::kFacilityEnter:
        // Decided on every visit: the entry appears once item 802 was ever obtained and stays after the last is used.
        if (system.SceneFrame == 1)
            t.SubclassOffered = EquipObtained[kSubclassItem] != 0 ? 1 : 0;
        t.OpenMenuAfterFadeIn(t.StatusUpState);
        break;
    case kMenu: UpdateMenu(); break;
    case kLeave:
        if (t.ReturnAfterFadeOut(t.StatusUpState))
            t.StatusUpMenu = 0;
        break;
    case kStatusUpList:
    case kResetList:
    case kSubclassCharacters: UpdateCharacterList(); break;
    case kStatList: UpdateStatList(); break;
    case kResetPreview: UpdateResetPreview(); break;
    case kResetConfirm: UpdateResetConfirm(); break;
    case kResetBookQuestion: UpdateResetBookQuestion(); break;
    case kSubclassList: UpdateSubclassList(); break;
    case kSubclassSkills: UpdateSubclassSkills(); break;
    case kSubclassMissing:
        if (system.SceneFrame >= 8
            && (system.GetInput(CSystem::kInputCancel) || system.GetInput(CSystem::kInputDecide)))
            t.GoTo(t.StatusUpState, kSubclassList, Se::None);
        break;
    case kSubclassConfirm: UpdateSubclassConfirm(); break;
    default: break;
    }
}

void StatusUpFacility::UpdateMenu()
{
    const int rows = MenuRows();
    if (t.StepMenuCursor(t.StatusUpMenu, rows))
        return;
    const bool decide = system.GetInput(CSystem::kInputDecide);
    if (system.GetInput(CSystem::kInputCancel) || (decide && t.StatusUpMenu == rows - 1)) {
        t.LeaveFacility(t.StatusUpState);
        return;
    }
    if (!decide)
        return;
    constexpr int kLists[3] = { kStatusUpList, kResetList, kSubclassCharacters };
    t.GoTo(t.StatusUpState, kLists[t.StatusUpMenu], Se::Decide);
}

void StatusUpFacility::UpdateCharacterList()
{
    if (t.StepRosterGrid(t.StatusUpPos, t.StatusUpTopRow))
        return;
    if (system.GetInput(CSystem::kInputDecide)) {
        const int n = GridRoster();
        if (n < 1) {
            t.Play(Se::Error);
            return;
        }
        switch (t.StatusUpState) {
        case kStatusUpList:
            t.StatusUpCursor = 0;
            t.StatusUpFrames = 100; // no stamp until something is bought
            party.LoadPortrait(n);
            party.CopyCharacter(kPreviewSlot, n);
            t.GoTo(t.StatusUpState, kStatList, Se::Decide);
            break;
        case kResetList: OpenResetPreview(n); break;
        default: OpenSubclassList(n); break;
        }
    } else if (system.GetInput(CSystem::kInputCancel)) {
        t.StatusUpPos = 0;
        t.StatusUpTopRow = 0;
        t.GoTo(t.StatusUpState, kMenu, Se::Cancel);
    }
}

void StatusUpFacility::PreviewNextStep()
{
    party.CopyCharacter(kPreviewSlot, GridRoster());
    if (t.StatusUpCursor < kBackRow)
        ++Chara(kPreviewSlot).StatPoints[t.StatusUpCursor];
    party.RecomputePreview();
}

void StatusUpFacility::PlaceGridCursor(int e)
{
    if (e < kUnscrolledEntries) {
        t.StatusUpPos = e;
        t.StatusUpTopRow = 0;
    } else {
        t.StatusUpPos = kScrolledCursorRow + e % 2;
        t.StatusUpTopRow = (e - e % 2 - kScrolledCursorRow) / 2;
    }
}

void StatusUpFacility::UpdateStatList()
{
    ++t.StatusUpFrames;
    int& cursor = t.StatusUpCursor;
    if (t.StepMenuCursor(cursor, kStatRows)) {
        PreviewNextStep();
        return;
    }
    const bool right = system.GetInput(CSystem::kInputRight);
    if (right || system.GetInput(CSystem::kInputLeft)) {
        // The row stays; the comparison shows the new character as it stands until the cursor moves.
        PlaceGridCursor(NextListedCharacter(party.RosterList, GridIndex(), right));
        const int n = GridRoster();
        party.CopyCharacter(kPreviewSlot, n);
        party.LoadPortrait(n);
        t.Play(Se::Select);
    } else if (system.GetInput(CSystem::kInputDecide)) {
        if (cursor == kBackRow) {
            cursor = 0;
            t.GoTo(t.StatusUpState, kStatusUpList, Se::Cancel);
        } else {
            Buy();
        }
    } else if (system.GetInput(CSystem::kInputCancel)) {
        cursor = 0;
        t.GoTo(t.StatusUpState, kStatusUpList, Se::Cancel);
    }
}

void StatusUpFacility::Buy()
{
    const int row = t.StatusUpCursor;
    const int n = GridRoster();
    CCharacter& c = Chara(n);
    const bool capped = c.StatPoints[row] >= kStatUpRows[row].cap;
    const bool hardCapped = party.HardMode >= 1 && c.StatPoints[row] >= c.Level * 6 / 5;
    const std::int64_t cost = CParty::StatusUpCost(row, c.StatPoints[row], c.CostPercent);
    if (capped || hardCapped || party.Money < cost) {
        t.Play(Se::Error);
        return;
    }
    t.StatusUpFrames = 0;
    ++party.StatusUpsBought;
    party.Money -= cost;
    ++c.StatPoints[row];
    c.RecalcStats(1);
    // The preview stays one step ahead, so the comparison keeps showing what the next step brings.
    PreviewNextStep();
}
