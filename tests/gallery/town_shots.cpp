// The town's hub, its notices and each facility's first pages as a new party meets them, the records' lists and
// crafting, each page in a game of its own; and the steps the played legs share in the town.
#include "dungeon/event_list.h"
#include "gallery/gallery.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/main_road.h"
#include "system/system.h"
#include "town/town.h"

#include <algorithm>
#include <vector>

bool InHub(Gallery& g)
{
    const CTown& town = *g.GameState().Town;
    return g.System().SceneCode == CSystem::kSceneTown && town.TownFacility == CTown::kHub
        && town.HubState == CTown::kHubMenu;
}

// Clicks through a talk that a screen opened, if any.
bool ClearTalks(Gallery& g)
{
    g.Road().Step(3);
    if (g.System().SceneCode != CSystem::kSceneEvent)
        return true;
    return g.PressUntil(
        DX_PAD_DECIDE, road::kTalkFrames, [&] { return g.System().SceneCode != CSystem::kSceneEvent; }, "a talk");
}

void StagedNotice(Gallery& g, int& state, int notice, const char* name, const std::function<bool()>& closed)
{
    state = notice;
    g.System().SceneFrame = 0;
    g.Road().Step(20);
    g.Shot(name);
    g.PressUntil(DX_PAD_DECIDE, 200, closed, name);
}

namespace {

// The hub's last row, whose chosen bar stands lowest, just over the party's faces; then the first facility's
// introduction, once its keeper has come in and the first line is written out (its talk armed again for the shot,
// as a new game arms it).
void HubVariants(Gallery& g)
{
    const CTown& town = *g.GameState().Town;
    if (!g.PressUntil(
            DX_PAD_DOWN, 40, [&] { return town.HubCursor == CTown::kSaveLoad - 1; }, "the save row"))
        return;
    g.Road().Step(30);
    g.Shot("town-hub-save-entry");
    constexpr int kLevelUpIntro = 31;
    g.GameState().EventList->EventFlag[kLevelUpIntro] = 1;
    if (g.PressUntil(
            DX_PAD_DOWN, 40, [&] { return town.HubCursor == CTown::kLevelUp - 1; }, "the level-up row")
        && g.Road().Press(DX_PAD_DECIDE)
        && g.StepUntil(
            200, [&] { return g.System().SceneCode == CSystem::kSceneEvent; }, "the first visit")) {
        g.Road().Step(200);
        g.Shot("town-first-visit");
    }
}

// The achievement page with its lower rows in all three states, the last of them tinted.
void AchievementStates(Gallery& g)
{
    CParty& party = *g.GameState().Party;
    constexpr int kFirst = 65;
    for (int k = kFirst; k < CTown::kAchievementCells; ++k)
        party.AchievementState[k] = k % 3;
    g.Road().Step(2);
    g.Shot("town-achievements-states");
}

// clang-format off
constexpr RoutedPage kTownPages[] = {
    // shot                            settle  more
    { "town-hub",                      30,     HubVariants },
    { "town-maps-notice" },
    { "town-achievement-notice",       90 },
    { "town-achievement-rewards" },
    { "town-level-up",                 60 },
    { "town-level-up-pick",            30 },
    { "town-status-up",                60 },
    { "town-status-up-pick",           30 },
    { "town-party",                    60 },
    { "town-party-slots",              30 },
    { "town-party-pick",               30 },
    { "town-shop",                     60 },
    { "town-shop-buy" },
    { "town-shop-sell" },
    { "town-crafting-window" },
    { "town-crafting",                 30 },
    { "town-crafting-confirm",         30 },
    { "town-crafting-materials" },
    { "town-records",                  60 },
    { "town-encyclopedia",             40 },
    { "town-achievements",             40,     AchievementStates },
    { "town-save-load",                60 },
    { "town-save-slots",               30 },
};
// clang-format on

} // namespace

void Facilities(Gallery& g)
{
    g.Routed(kTownPages);
}
