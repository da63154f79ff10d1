// The camp menu's main page and its pages, opened in the town and on a floor, with few members and with twelve.
#include "gallery/gallery.h"
#include "menu/menu.h"
#include "party/party.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "tables/screen_labels.h"

#include <algorithm>
#include <vector>

namespace {

constexpr HelpShot kCampHelpShots[]
    = { { "camp-options-help", kEffectsRow }, { "camp-options-help-dungeon", kDungeonEffectsRow } };

// The views a camp page opens below its first one: each reached by one more key from the view before it, and shot
// once it has settled; a row without a name is a key on the way, one without a key a wait.
struct Deeper {
    int entry;
    const char* name;
    int pad;
    int settle = 30;
};
// Twelve boosts and the two experience skills come first in every skill list.
constexpr int kFirstPersonalSkillRow = 14;
// The formation's swap is shot as its two panels slide off, then swapped back, so that the legs after it meet the
// party as it was.
constexpr int kSlidingOff = 3;

constexpr Deeper kDeeper[] = {
    { 0, "member", DX_PAD_DECIDE },
    { 0, "member-explanation", DX_PAD_MENU },
    { 0, nullptr, DX_PAD_CANCEL },
    { 0, "member-skills", DX_PAD_DECIDE },
    { 0, "member-other", DX_PAD_DECIDE },
    { 1, "slots", DX_PAD_DECIDE },
    { 1, "list", DX_PAD_DECIDE },
    { 1, "list-piece", DX_PAD_DOWN },
    { 1, nullptr, DX_PAD_CANCEL },
    { 1, nullptr, DX_PAD_DOWN },
    { 1, "sub-list", DX_PAD_DECIDE },
    { 2, "list", DX_PAD_DECIDE },
    { 4, "pick", DX_PAD_DECIDE },
    { 4, nullptr, DX_PAD_RIGHT },
    { 4, "swapping", DX_PAD_DECIDE, kSlidingOff },
    { 4, nullptr, 0, 20 },
    { 4, nullptr, DX_PAD_DECIDE },
    { 4, nullptr, DX_PAD_LEFT },
    { 4, nullptr, DX_PAD_DECIDE },
    { 5, "list", DX_PAD_DECIDE },
    { 6, nullptr, DX_PAD_LEFT },
    { 6, "resting", DX_PAD_DECIDE, 15 },
    { 7, nullptr, DX_PAD_UP },
    { 7, "title-question", DX_PAD_DECIDE },
};

const char* const kCampPages[labels::kCampEntryCount]
    = { "status", "equipment", "items", "escape", "formation", "skills", "rest", "options" };

// A page opened where the camp does not offer it shows only its refusal, with nothing below it.
bool ShowsRefusal(const CMenu& menu)
{
    return menu.EscapeState == CMenu::kRefused || menu.SkillPageState == CMenu::kRefused
        || menu.RestState == CMenu::kRefused;
}

// Opens the camp menu where the party stands and says whether its main page came up.
bool OpenCamp(Gallery& g)
{
    const CMenu& menu = *g.GameState().Menu;
    g.Road().Press(DX_PAD_CANCEL);
    if (!g.StepUntil(
            100, [&] { return g.System().SceneCode == CSystem::kSceneMenu && menu.MainState == CMenu::kMainActive; },
            "the camp menu"))
        return false;
    g.Road().Step(20);
    return true;
}

void CloseCamp(Gallery& g)
{
    g.PressUntil(
        DX_PAD_CANCEL, 300, [&] { return g.System().SceneCode != CSystem::kSceneMenu; }, "out of the camp menu");
    g.Road().Step(30);
}

// Opens one entry of the camp's main page; true once its page stands.
bool OpenCampEntry(Gallery& g, int entry)
{
    const CMenu& menu = *g.GameState().Menu;
    // Four entries a row: down reaches the lower row, right walks along one.
    if ((entry >= 4) != (menu.MainCursor >= 4))
        g.Road().Press(DX_PAD_DOWN);
    if (!g.PressUntil(
            DX_PAD_RIGHT, 40, [&] { return menu.MainCursor == entry; }, "the camp entry"))
        return false;
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(30);
    return menu.MenuPage != CMenu::kPageMain;
}

// The pieces a party of twelve carries by then, so that the equipment and item lists show names and descriptions.
constexpr int kCarriedPieces[] = { 1, 2, 3, 4, 5, 6, 7, 8, 201, 202, 203, 204, 205, 206, 207, 208 };

// A visit made as a party of twelve: the next eight of the roster joined and placed behind the front row, and a few
// pieces of equipment in the bag; then the party and the bag put back as they were.
void WithFullParty(Gallery& g, const std::function<void()>& visit)
{
    CParty& party = *g.GameState().Party;
    const std::vector<int> joined(party.JoinedFlag, party.JoinedFlag + kRosterSize);
    const std::vector<int> slots(party.FormationSlots, party.FormationSlots + kFormationSlots);
    const std::vector<std::int32_t> carried(EquipNum, EquipNum + kItemIds);
    const std::vector<std::int32_t> obtained(EquipObtained, EquipObtained + kItemIds);
    for (const int id : kCarriedPieces) {
        EquipNum[id] = std::max(EquipNum[id], 1);
        EquipObtained[id] = std::max(EquipObtained[id], 1);
    }
    int next = 1;
    for (int slot = kFrontRowSlots; slot < kFormationSlots; ++slot) {
        while (next < kRosterSize && (party.JoinedFlag[next] == 1 || !party.Characters[next]))
            ++next;
        if (next >= kRosterSize)
            break;
        party.JoinedFlag[next] = 1;
        party.FormationSlots[slot] = next;
    }
    visit();
    std::copy(joined.begin(), joined.end(), party.JoinedFlag);
    std::copy(slots.begin(), slots.end(), party.FormationSlots);
    std::copy(carried.begin(), carried.end(), EquipNum);
    std::copy(obtained.begin(), obtained.end(), EquipObtained);
}

// One entry of the open camp's main page with the views below it, or its refusal; then back to the main page.
bool CampPage(Gallery& g, const std::string& prefix, int entry)
{
    const CMenu& menu = *g.GameState().Menu;
    // An entry that opens no page leaves the main page standing, its cursor on the entry.
    if (!OpenCampEntry(g, entry))
        return menu.MainCursor == entry;
    const std::string page = prefix + "-" + kCampPages[entry];
    if (ShowsRefusal(menu)) {
        g.Shot(page + "-refused");
    } else {
        g.Shot(page);
        for (const Deeper& deeper : kDeeper) {
            if (deeper.entry != entry)
                continue;
            if (deeper.pad != 0)
                g.Road().Press(deeper.pad);
            g.Road().Step(deeper.settle);
            if (deeper.name != nullptr)
                g.Shot(page + "-" + deeper.name);
        }
        // The skill list also shows the leader's first personal skill, below the boosts and the two common skills.
        if (entry == labels::kSkills) {
            for (int row = 0; row < kFirstPersonalSkillRow; ++row)
                g.Road().Press(DX_PAD_DOWN);
            g.Road().Step(20);
            g.Shot(page + "-list-personal");
        }
    }
    g.PressUntil(
        DX_PAD_CANCEL, 200, [&] { return menu.MenuPage == CMenu::kPageMain; }, "the main page");
    g.Road().Step(10);
    return true;
}

} // namespace

// The camp menu's main page and each of its eight pages with the views below them.
void CampPages(Gallery& g, const std::string& prefix)
{
    if (!OpenCamp(g))
        return;
    g.Shot(prefix + "-main");
    for (int entry = 0; entry < labels::kCampEntryCount; ++entry) {
        if (!CampPage(g, prefix, entry))
            return;
    }
    CloseCamp(g);
}

// The camp pages of a party of twelve on the floor, where the skill page is refused.
void CampPagesWithFullParty(Gallery& g)
{
    WithFullParty(g, [&] { CampPages(g, "camp-full"); });
}

// The skill page of a party of twelve, in the camp opened from the town as a player opens it. The party grows only
// once the camp is open: a hub that saw twelve members would first hold the talk about the grown party.
void SkillPagesWithFullParty(Gallery& g)
{
    if (!OpenCamp(g))
        return;
    bool shown = false;
    WithFullParty(g, [&] { shown = CampPage(g, "camp-full", labels::kSkills); });
    if (shown)
        CloseCamp(g);
}

// The camp opened from the town: the leader's skill view of the status page, then the options' long help lines.
void CampStatusSkillsAndHelp(Gallery& g)
{
    const CMenu& menu = *g.GameState().Menu;
    if (!OpenCamp(g))
        return;
    // The main page's header with the fourth member taken out of the formation for the shot, as the party
    // facility leaves a joined member out: the average is the three placed members'.
    int& fourth = g.GameState().Party->FormationSlots[3];
    const int kept = fourth;
    fourth = 0;
    g.Road().Step(5);
    g.Shot("camp-three-members");
    fourth = kept;
    g.Road().Step(2);
    if (OpenCampEntry(g, labels::kStatus)) {
        g.Road().Press(DX_PAD_DECIDE);
        g.Road().Press(DX_PAD_DECIDE);
        g.Road().Step(30);
        g.Shot("camp-status-skills");
        g.PressUntil(
            DX_PAD_CANCEL, 200, [&] { return menu.MenuPage == CMenu::kPageMain; }, "the main page");
    }
    if (OpenCampEntry(g, labels::kOptions)) {
        for (const HelpShot& shot : kCampHelpShots) {
            if (!g.PressUntil(
                    DX_PAD_DOWN, 20, [&] { return menu.OptionCursor == shot.row; }, shot.name))
                break;
            g.Road().Step(20);
            g.Shot(shot.name);
        }
        g.PressUntil(
            DX_PAD_CANCEL, 200, [&] { return menu.MenuPage == CMenu::kPageMain; }, "the main page");
    }
    CloseCamp(g);
}
