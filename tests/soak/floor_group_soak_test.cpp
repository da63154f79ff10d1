// The soak from saved games deep in the dungeon: a set-up places a party of twelve on each group of floors and saves
// it through the game's own save; each run loads its slot from the title and tours what a player meets there (dives
// with random battles, the town's facilities, the camp menu's pages), pressing at random in each, with the game's
// invariants checked after every frame. The four parties are the 48 members, so every member fights over the runs.
#include "events/core/script_stores.h"
#include "soak/soak_play.h"
#include "support/main_road.h"
#include "support/param_name.h"
#include "support/town_tour.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct FloorGroup {
    const char* name;
    int firstFloor;
    int lastFloor;
    int firstMember; // the party is this member and the eleven after it
    int level;
    uint32_t seed;
};

// clang-format off
constexpr FloorGroup kGroups[] = {
    // name            floors   members level  seed
    { "Floors1To3",     1,  3,   1,      8,  101 },
    { "Floors4To6",     4,  6,  13,     25,  102 },
    { "Floors7To12",    7, 12,  25,     50,  103 },
    { "Floors13To21",  13, 21,  37,     90,  104 },
};
// clang-format on

constexpr int kGroupSlot = 1;
constexpr int kLitWaypoint = 2;
constexpr int64_t kPurse = 50000000;
constexpr int kBattlesPerDive = 2;
constexpr int kDungeonFrames = 400;
constexpr int kPageFrames = 200;
constexpr int kBattleFrames = 20000;
constexpr int kReturnFrames = 30000;
// The frames of the long run are shared out among the groups.
constexpr int kGroupCount = int(std::size(kGroups));

// The random presses at a stop of a tour. A long run whose share is less than one tour's presses shortens every stop
// alike, so that a small VORLAINE_SOAK_FRAMES makes a short run here too; the battles are still fought to their end.
int StopFrames(int frames, int longRun)
{
    const int pages = int(std::size(road::kTouredFacilityRows) + std::size(road::kTownCampEntries));
    const int tour = kDungeonFrames + pages * kPageFrames;
    const int share = longRun / kGroupCount;
    if (longRun <= 0 || share >= tour)
        return frames;
    return std::max(1, int(int64_t(frames) * share / tour));
}

std::vector<int> GroupWaypoints(const FloorGroup& group)
{
    std::vector<int> codes;
    for (const WarpRow& row : kWarpRows) {
        if (row.code / 100 >= group.firstFloor && row.code / 100 <= group.lastFloor)
            codes.push_back(row.code);
    }
    return codes;
}

// Places the group's party where a player who got there would stand: a new game's start (its explored maps
// written), the twelve members joined at the group's level and in the formation, every waypoint down to the group's
// last floor lit, money for the shops, the facilities' first talks seen; then the game saves it to the slot.
void PlaceParty(GameHarness& harness, const FloorGroup& group)
{
    Game& game = harness.game();
    ASSERT_TRUE(game.System->LoadSlot(0));
    SkipFacilityIntros(harness);
    CParty& party = *game.Party;
    std::fill(std::begin(party.JoinedFlag), std::end(party.JoinedFlag), 0);
    for (int i = 0; i < kFormationSlots; ++i) {
        const int member = group.firstMember + i;
        JoinRoster(party, member);
        party.FormationSlots[i] = member;
        CCharacter& c = *party.Characters[member];
        c.Level = group.level;
        c.RecalcStats(1);
    }
    for (const WarpRow& row : kWarpRows) {
        if (row.code / 100 <= group.lastFloor)
            game.EventList->EventFlag[row.code] = kLitWaypoint;
    }
    party.DeepestFloor = group.lastFloor;
    party.Money = kPurse;
    ASSERT_TRUE(game.System->SaveSlot(kGroupSlot));
}

// Where the saves of the four groups were written, each in a save folder of its own; empty until they are.
fs::path writtenSaves;

// The groups' saves, written once for the test program.
const fs::path& GroupSaves()
{
    if (!writtenSaves.empty())
        return writtenSaves;
    char pattern[] = "/tmp/vorlaine-soak-saves-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot create a folder for the soak's saves");
    for (const FloorGroup& group : kGroups) {
        GameHarness harness(HarnessData::Generated, group.seed);
        PlaceParty(harness, group);
        fs::copy(fs::path(harness.folder()) / "save", fs::path(pattern) / group.name, fs::copy_options::recursive);
    }
    writtenSaves = pattern;
    return writtenSaves;
}

// Two suites tour from the saves: they go once both have run.
class RemoveGroupSaves : public testing::Environment {
public:
    void TearDown() override
    {
        std::error_code error;
        if (!writtenSaves.empty())
            fs::remove_all(writtenSaves, error);
    }
};
const testing::Environment* const kRemoveGroupSaves = testing::AddGlobalTestEnvironment(new RemoveGroupSaves);

void PrintTo(const FloorGroup& group, std::ostream* out)
{
    *out << group.name;
}

class FloorGroupSoakTest : public testing::TestWithParam<FloorGroup> {};

// Plays a battle out at random (mostly decide, so members mostly attack) until the battle scene is left. A story
// battle lost offers a rematch; the first time the presses choose, but a party that lost the rematch too goes home
// as a player would, instead of meeting a guardian far above its level again and again.
bool FightAtRandom(Replay& replay, soak::RandomPlayer& player)
{
    const CSystem& system = *replay.harness().game().System;
    const CBattle& battle = *replay.harness().game().Battle;
    int losses = 0;
    bool lost = false;
    for (int spent = 0; system.SceneCode == CSystem::kSceneBattle;) {
        if (spent > kBattleFrames)
            return replay.Fail("the battle did not end in " + std::to_string(kBattleFrames) + " frames after "
                + std::to_string(losses) + " losses");
        const bool losing = battle.state == CBattle::kStateDefeat;
        losses += losing && !lost;
        lost = losing;
        const int before = replay.harness().Frames();
        const bool homeward = losing && losses > 1 && battle.defeatStage != 0;
        if (!(homeward ? replay.Press(battle.retryCursor == 1 ? DX_PAD_DECIDE : DX_PAD_DOWN) : player.Play(replay, 1)))
            return false;
        spent += replay.harness().Frames() - before;
    }
    return true;
}

// One press or frame of the way home from a floor: the idle party opens the camp menu, which goes to its escape
// entry and answers Yes; the full map closes with cancel; walks and fades run on; the other states wait for decide.
// Taken a step at a time, so that a battle or a talk that comes in between is played and the way home taken again.
constexpr int kCampEscapeEntry = 3;

bool StepHomeFromFloor(Replay& replay)
{
    const Game& game = replay.harness().game();
    const CMenu& menu = *game.Menu;
    if (game.System->SceneCode == CSystem::kSceneMenu) {
        // Left and right stay in the menu's row of four; up and down change the row.
        if (menu.MenuPage == CMenu::kPageMain && menu.MainState == CMenu::kMainActive)
            return replay.Press(menu.MainCursor == kCampEscapeEntry ? DX_PAD_DECIDE
                    : menu.MainCursor > kCampEscapeEntry            ? DX_PAD_UP
                                                                    : DX_PAD_LEFT);
        if (menu.MenuPage == CMenu::kPageEscape && menu.EscapeState == CMenu::kAsking)
            return replay.Press(game.System->YesNoCursor == 0 ? DX_PAD_DECIDE : DX_PAD_LEFT);
        if (menu.MenuPage == CMenu::kPageMain || menu.MenuPage == CMenu::kPageEscape)
            return replay.Step();
        return replay.Press(DX_PAD_CANCEL);
    }
    switch (game.Dungeon->DungeonState) {
    case CDungeon::kStateIdle:
    case CDungeon::kStateFullMap: return replay.Press(DX_PAD_CANCEL);
    case CDungeon::kStateWalking: return replay.Step();
    default: return replay.Press(DX_PAD_DECIDE);
    }
}

// From wherever random presses left the game, back to the town's hub menu as a player gets there: talks and
// battles played on, pages and facilities cancelled, the dungeon left by the camp menu's escape, the group's save
// loaded again from the title.
bool ReturnToHub(Replay& replay, soak::RandomPlayer& player)
{
    const Game& game = replay.harness().game();
    const CSystem& system = *game.System;
    const int end = replay.harness().Frames() + kReturnFrames;
    while (!road::HubMenuSettled(replay)) {
        if (replay.harness().Frames() >= end)
            return replay.Fail("the hub menu was not reached again");
        bool ok = true;
        switch (system.SceneCode) {
        case CSystem::kSceneDungeon: ok = StepHomeFromFloor(replay); break;
        case CSystem::kSceneMenu:
            ok = game.Menu->OpenedFrom == CMenu::kFromDungeon ? StepHomeFromFloor(replay) : road::StepTowardHub(replay);
            break;
        case CSystem::kSceneBattle: ok = FightAtRandom(replay, player); break;
        case CSystem::kSceneTitle: ok = road::LoadFromTitle(replay, kGroupSlot); break;
        default: ok = road::StepTowardHub(replay); break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// A dive: the dungeon entry's warp to `code`, random battles fought at random, a random walk, back to the town.
bool Dive(Replay& replay, soak::RandomPlayer& player, int code, int longRun)
{
    if (!road::WarpToPoint(replay, code))
        return false;
    const CSystem& system = *replay.harness().game().System;
    for (int battle = 0; battle < kBattlesPerDive && road::DungeonIdle(replay); ++battle) {
        if (!road::StartRandomBattle(replay) || !FightAtRandom(replay, player))
            return false;
    }
    // A lost battle ends the dive in the town.
    if (system.SceneCode != CSystem::kSceneTown && !player.Play(replay, StopFrames(kDungeonFrames, longRun)))
        return false;
    return ReturnToHub(replay, player);
}

bool TourFacilities(Replay& replay, soak::RandomPlayer& player, int longRun)
{
    for (const int row : road::kTouredFacilityRows) {
        if (!road::VisitFacility(replay, row) || !player.Play(replay, StopFrames(kPageFrames, longRun))
            || !ReturnToHub(replay, player))
            return false;
    }
    return true;
}

bool TourCampPages(Replay& replay, soak::RandomPlayer& player, int longRun)
{
    for (const int entry : road::kTownCampEntries) {
        if (!road::OpenCampPage(replay, entry) || !player.Play(replay, StopFrames(kPageFrames, longRun))
            || !ReturnToHub(replay, player))
            return false;
    }
    return true;
}

// Tours from the group's save for `longRun` frames (one tour when 0) with the presses of `seed`.
void TourFromSave(const FloorGroup& group, uint32_t seed, int longRun)
{
    const fs::path& saves = GroupSaves();
    std::printf("soak seed %u (VORLAINE_SOAK_SEED=%u plays this run again)\n", seed, seed);

    GameHarness harness(HarnessData::Generated, seed);
    fs::copy(saves / group.name, fs::path(harness.folder()) / "save",
        fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Replay replay(harness, std::string("soak-") + group.name);
    soak::HandleWatch handles;
    soak::SceneFrames framesInScene{};
    std::set<int> fought;
    soak::Watch(replay, handles, framesInScene, [&](const Game& game) {
        if (game.System->SceneCode != CSystem::kSceneBattle)
            return;
        for (int slot = 0; slot < kPartySlots; ++slot) {
            if (const CUnit* unit = game.Battle->units[slot].get(); unit && unit->Side == 0)
                fought.insert(unit->Id);
        }
    });
    soak::RandomPlayer player(seed);
    ASSERT_TRUE(road::LoadFromTitle(replay, kGroupSlot)) << replay.Failure();
    ASSERT_EQ(harness.game().Party->DeepestFloor, group.lastFloor) << "the group's save was not loaded";

    const std::vector<int> waypoints = GroupWaypoints(group);
    ASSERT_FALSE(waypoints.empty());
    const int end = harness.Frames() + longRun / kGroupCount;
    int tours = 0;
    do {
        const int code = waypoints[size_t(tours) % waypoints.size()];
        ASSERT_TRUE(Dive(replay, player, code, longRun)) << replay.Failure() << " (seed " << seed << ")";
        ASSERT_TRUE(TourFacilities(replay, player, longRun)) << replay.Failure() << " (seed " << seed << ")";
        ASSERT_TRUE(TourCampPages(replay, player, longRun)) << replay.Failure() << " (seed " << seed << ")";
        ++tours;
    } while (harness.Frames() < end);

    for (int i = 0; i < kFormationSlots; ++i)
        EXPECT_TRUE(fought.contains(group.firstMember + i)) << "member " << group.firstMember + i << " never fought";
    soak::PrintScenes(harness.Frames(), framesInScene);
    std::printf("%d tours, %zu members fought\n", tours, fought.size());
    handles.Print();
}

TEST_P(FloorGroupSoakTest, ToursFromTheGroupsSaveWithEveryInvariantOnEveryFrame)
{
    const FloorGroup& group = GetParam();
    const int longRun = soak::LongRunFrames();
    TourFromSave(group, soak::SoakSeed(longRun > 0, group.seed), longRun);
}

INSTANTIATE_TEST_SUITE_P(Soak, FloorGroupSoakTest, testing::ValuesIn(kGroups), ParamName());

// Long runs that once failed, played again with their seed and length: a guardian far above the party met again and
// again (561179764), a facility tour that never got back to the hub (499704177).
struct PinnedRun {
    const char* name;
    int group;
    uint32_t seed;
};

void PrintTo(const PinnedRun& run, std::ostream* out)
{
    *out << run.name;
}

constexpr int kPinnedFrames = 100000;
constexpr PinnedRun kPinnedRuns[] = {
    { "GuardianAgainAndAgain", 0, 561179764 },
    { "StuckInAFacility", 0, 499704177 },
};

class PinnedGroupSoakTest : public testing::TestWithParam<PinnedRun> {};

TEST_P(PinnedGroupSoakTest, ToursFromTheGroupsSaveWithEveryInvariantOnEveryFrame)
{
    const PinnedRun& run = GetParam();
    TourFromSave(kGroups[run.group], run.seed, kPinnedFrames);
}

INSTANTIATE_TEST_SUITE_P(Soak, PinnedGroupSoakTest, testing::ValuesIn(kPinnedRuns), ParamName());

} // namespace
