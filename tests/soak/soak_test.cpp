// Random button presses through every scene the game reaches, with the game's invariants checked after every
// frame. The long run (`make soak`, VORLAINE_SOAK_FRAMES frames) presses at random from the title on; the short one
// of every test run first plays the main road to the first floor with the screen effects off (a random walk from
// the title needs thousands of frames to find the dungeon), then presses at random.
#include "battle/battle.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "persistence/field_bounds.h"
#include "persistence/slot_world.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/main_road.h"
#include "support/replay.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "title/title.h"
#include "town/town.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>

namespace {

constexpr int kShortRunFrames = 4000;
constexpr int kOverHealSkill = 297;
constexpr int kTitleQuitEntry = 3;

// The frames of the long run, or 0 for the short one.
int LongRunFrames()
{
    const char* text = std::getenv("VORLAINE_SOAK_FRAMES");
    return text ? std::max(std::atoi(text), 0) : 0;
}

// The seed of the random presses: VORLAINE_SOAK_SEED when set, so that a run can be played again; else a fixed one
// for the short run of every test run and a fresh one for each long run.
uint32_t SoakSeed(bool longRun)
{
    if (const char* text = std::getenv("VORLAINE_SOAK_SEED"))
        return uint32_t(std::strtoul(text, nullptr, 10));
    return longRun ? std::random_device{}() : 2026;
}

// One button (or key) and how long it is held, drawn with weights that depend on the scene, so that a run keeps
// moving on (decide in talks and menus, long walks in the dungeon) instead of idling on one page.
struct Choice {
    int buttons;
    int weight;
    int minHold;
    int maxHold;
};

// clang-format off
constexpr Choice kMenuChoices[] = {
    { DX_PAD_DECIDE, 30, 1, 2 }, { DX_PAD_CANCEL, 8, 1, 2 }, { DX_PAD_UP, 12, 1, 3 }, { DX_PAD_DOWN, 20, 1, 3 },
    { DX_PAD_LEFT, 8, 1, 3 }, { DX_PAD_RIGHT, 8, 1, 3 }, { DX_PAD_MENU, 4, 1, 2 }, { 0, 10, 1, 40 },
};
constexpr Choice kDungeonChoices[] = {
    { DX_PAD_UP, 15, 10, 80 }, { DX_PAD_DOWN, 15, 10, 80 }, { DX_PAD_LEFT, 15, 10, 80 }, { DX_PAD_RIGHT, 15, 10, 80 },
    { DX_PAD_DECIDE, 8, 1, 2 }, { DX_PAD_CANCEL, 3, 1, 2 }, { DX_PAD_MENU, 2, 1, 2 },
    { ReplayKey(DX_KEY_M), 4, 1, 2 }, { 0, 4, 1, 20 },
};
constexpr Choice kBattleChoices[] = {
    { DX_PAD_DECIDE, 50, 1, 2 }, { DX_PAD_CANCEL, 8, 1, 2 }, { DX_PAD_UP, 8, 1, 2 }, { DX_PAD_DOWN, 8, 1, 2 },
    { DX_PAD_LEFT, 6, 1, 2 }, { DX_PAD_RIGHT, 6, 1, 2 }, { ReplayKey(DX_KEY_1), 2, 1, 5 },
    { ReplayKey(DX_KEY_Q), 2, 1, 5 }, { 0, 10, 1, 30 },
};
constexpr Choice kEventChoices[] = {
    { DX_PAD_DECIDE, 60, 1, 2 }, { DX_PAD_CANCEL, 5, 1, 2 }, { DX_PAD_LEFT, 5, 1, 2 }, { DX_PAD_RIGHT, 5, 1, 2 },
    { 0, 10, 1, 10 },
};
// clang-format on

class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed) : rng(seed) {}

    // The buttons to hold next and for how many frames, followed by a release of a frame or two.
    std::pair<int, int> Next(const Game& game)
    {
        std::span<const Choice> choices = kMenuChoices;
        switch (game.System->SceneCode) {
        case CSystem::kSceneDungeon: choices = kDungeonChoices; break;
        case CSystem::kSceneBattle: choices = kBattleChoices; break;
        case CSystem::kSceneEvent: choices = kEventChoices; break;
        default: break;
        }
        int total = 0;
        for (const Choice& c : choices)
            total += c.weight;
        int pick = std::uniform_int_distribution<int>(0, total - 1)(rng);
        const Choice* chosen = &choices.front();
        for (const Choice& c : choices) {
            if (pick < c.weight) {
                chosen = &c;
                break;
            }
            pick -= c.weight;
        }
        int buttons = chosen->buttons;
        // Quitting ends the run; the title's own tests cover it.
        const CTitle& title = *game.Title;
        if (game.System->SceneCode == CSystem::kSceneTitle && title.TitleState == CTitle::kStateMenu
            && title.TitleCursor == kTitleQuitEntry && (buttons & DX_PAD_DECIDE))
            buttons = DX_PAD_UP;
        return { buttons, std::uniform_int_distribution<int>(chosen->minHold, chosen->maxHold)(rng) };
    }

private:
    std::mt19937 rng;
};

bool AnyOverHealer(const CBattle& battle)
{
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (battle.units[slot] && battle.SkillLevel(slot, kOverHealSkill) > 0)
            return true;
    }
    return false;
}

// The saved values the game computes with stay where a save can carry them and the game can add to them.
std::string CheckSavedBounds(const Game& game)
{
    using namespace field_bounds;
    const CParty& party = *game.Party;
    auto outside = [](int64_t value, FieldBound bound) { return value < bound.low || value > bound.high; };
    if (outside(party.Money, kAmount) || outside(party.TotalExp, kAmount))
        return "money " + std::to_string(party.Money) + " or total EXP " + std::to_string(party.TotalExp)
            + " outside their bound";
    if (outside(game.System->PlaySeconds, kPlaySeconds))
        return "play seconds " + std::to_string(game.System->PlaySeconds) + " outside their bound";
    for (int n = 1; n <= 48; ++n) {
        const CCharacter& c = *party.Characters[n];
        if (outside(c.Exp, kAmount) || outside(c.Level, kLevel))
            return "character " + std::to_string(n) + " has EXP " + std::to_string(c.Exp) + " at level "
                + std::to_string(c.Level);
    }
    for (int id = 0; id < 1000; ++id) {
        if (outside(EquipNum[id], kItemCount))
            return "item " + std::to_string(id) + " counts " + std::to_string(EquipNum[id]);
    }
    for (int flag = 0; flag < CEventList::kFlagCount; ++flag) {
        // A flag is one byte in a save.
        if (game.EventList->EventFlag[flag] < 0 || game.EventList->EventFlag[flag] > 255)
            return "event flag " + std::to_string(flag) + " is " + std::to_string(game.EventList->EventFlag[flag]);
    }
    return {};
}

// Empty while the frame's state is sound, else what is wrong.
std::string CheckInvariants(Game& game)
{
    const int scene = game.System->SceneCode;
    if (scene < CSystem::kSceneTitle || scene > CSystem::kSceneMenu)
        return "scene code " + std::to_string(scene) + " is not a scene";
    if (scene == CSystem::kSceneBattle) {
        const CBattle& battle = *game.Battle;
        const bool overHeal = AnyOverHealer(battle);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const CUnit* unit = battle.units[slot].get();
            if (!unit)
                continue;
            if (unit->Hp < 0 || (!overHeal && unit->Hp > unit->Stats[kStatMaxHp]))
                return "battle slot " + std::to_string(slot) + " has HP " + std::to_string(unit->Hp) + " of "
                    + std::to_string(unit->Stats[kStatMaxHp]);
        }
    }
    for (const int member : game.Party->FormationSlots) {
        if (member <= 0 || member >= kRosterSize || !game.Party->Characters[member])
            continue;
        const CCharacter& c = *game.Party->Characters[member];
        if (c.Hp < 0 || c.Hp > c.StatFinal[kStatMaxHp])
            return "member " + std::to_string(member) + " has HP " + std::to_string(c.Hp) + " of "
                + std::to_string(c.StatFinal[kStatMaxHp]);
    }
    return CheckSavedBounds(game);
}

// Live handles (pictures, screens, fonts and sounds) seen at states that should match: the same state with the same
// members must hold the same handles, however the run got there.
class HandleWatch {
public:
    // Empty while the counts match the first ones seen at the same state, else the mismatch.
    std::string Sample(const Game& game)
    {
        const std::string key = StateKey(game);
        if (key.empty()) {
            last.clear();
            return {};
        }
        if (key == last)
            return {};
        last = key;
        const Counts now = Live();
        const auto [seen, first] = counts.try_emplace(key, now);
        ++visits[key];
        if (seen->second != now)
            return "live handles at " + key + ": " + Text(now) + ", first seen " + Text(seen->second);
        return {};
    }
    void Print() const
    {
        for (const auto& [key, live] : counts)
            std::printf("  %-48s %s, %d visits\n", key.c_str(), Text(live).c_str(), visits.at(key));
    }

private:
    // The hub's idle menu and the title's idle menu, keyed by the floor whose pictures are loaded (none before the
    // first dive) and the members whose portraits are loaded.
    static std::string StateKey(const Game& game)
    {
        const CSystem& s = *game.System;
        std::string state;
        if (s.SceneCode == CSystem::kSceneTown && game.Town->TownFacility == CTown::kHub
            && game.Town->HubState == CTown::kHubMenu && s.SceneFrame >= 30)
            state = "hub menu";
        else if (s.SceneCode == CSystem::kSceneTitle && game.Title->TitleState == CTitle::kStateMenu
            && s.SceneFrame >= 60)
            state = "title menu";
        else
            return {};
        std::set<int> members(std::begin(game.Party->FormationSlots), std::end(game.Party->FormationSlots));
        members.erase(0);
        state += game.Dungeon->FloorTitle > 0 ? ", floor " + std::to_string(game.Dungeon->Floor) : ", no floor";
        state += ", members";
        for (const int m : members)
            state += " " + std::to_string(m);
        return state;
    }

    using Counts = std::array<int, 4>;
    static Counts Live()
    {
        using platform::HandleKind;
        return { platform::LiveHandles(HandleKind::Picture), platform::LiveHandles(HandleKind::Screen),
            platform::LiveHandles(HandleKind::Font), platform::LiveHandles(HandleKind::Sound) };
    }
    static std::string Text(const Counts& live)
    {
        return std::to_string(live[0]) + " pictures, " + std::to_string(live[1]) + " screens, "
            + std::to_string(live[2]) + " fonts, " + std::to_string(live[3]) + " sounds";
    }

    std::map<std::string, Counts> counts;
    std::map<std::string, int> visits;
    std::string last;
};

// At the hub's idle menu now and then: the game saved and loaded twice must stand as it stood after the first load
// (the first load may still repair what the game left); empty while it does, else what changed.
constexpr int kRoundTripFrames = 3000;
constexpr int kRoundTripSlot = 5;

std::string SaveAndLoadTwice(CSystem& system)
{
    if (!system.SaveSlot(kRoundTripSlot) || !system.LoadSlot(kRoundTripSlot))
        return "the first save and load failed";
    const SavedState first = CaptureSavedState(system);
    if (!system.SaveSlot(kRoundTripSlot) || !system.LoadSlot(kRoundTripSlot))
        return "the second save and load failed";
    return CaptureSavedState(system) == first ? std::string() : "a save and load changed the game";
}

bool AtHubMenu(const Game& game)
{
    return game.System->SceneCode == CSystem::kSceneTown && game.Town->TownFacility == CTown::kHub
        && game.Town->HubState == CTown::kHubMenu && game.System->SceneFrame >= 30;
}

TEST(SoakTest, RandomPressesKeepEveryInvariantOnEveryFrame)
{
    const int longRun = LongRunFrames();
    GameHarness harness(HarnessData::Generated, 7);
    Replay replay(harness, "soak");
    Game& game = harness.game();
    HandleWatch handles;
    std::array<int, CSystem::kSceneMenu + 1> framesInScene{};
    replay.SetFrameCheck([&] {
        std::string broken = CheckInvariants(game);
        if (broken.empty())
            broken = handles.Sample(game);
        if (broken.empty())
            ++framesInScene[game.System->SceneCode];
        return broken;
    });

    int roundTrips = 0;
    if (longRun == 0) {
        constexpr road::OptionPress kEffectsOff[] = { { 2, DX_PAD_RIGHT, 1 } };
        ASSERT_TRUE(
            road::ChangeTitleOptions(replay, kEffectsOff) && road::StartNewGame(replay) && road::ReachHubMenu(replay))
            << replay.Failure();
        ++roundTrips;
        ASSERT_EQ(SaveAndLoadTwice(*game.System), "");
        ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    }
    const int frames = harness.Frames() + (longRun > 0 ? longRun : kShortRunFrames);
    const uint32_t seed = SoakSeed(longRun > 0);
    std::printf("soak seed %u (VORLAINE_SOAK_SEED=%u plays this run again)\n", seed, seed);
    RandomPlayer player(seed);
    int lastRoundTrip = harness.Frames();
    while (harness.Frames() < frames && replay.Failure().empty()) {
        const auto [buttons, hold] = player.Next(game);
        replay.Hold(buttons);
        replay.Step(hold);
        replay.Hold(0);
        replay.Step(1 + hold % 2);
        if (AtHubMenu(game) && harness.Frames() - lastRoundTrip >= kRoundTripFrames) {
            lastRoundTrip = harness.Frames();
            ++roundTrips;
            ASSERT_EQ(SaveAndLoadTwice(*game.System), "") << "at frame " << harness.Frames() << ", seed " << seed;
        }
    }
    EXPECT_EQ(replay.Failure(), "") << "seed " << seed;

    std::printf("%d frames: title %d, town %d, dungeon %d, battle %d, event %d, camp menu %d; %d saves and loads\n",
        harness.Frames(), framesInScene[0], framesInScene[1], framesInScene[2], framesInScene[3], framesInScene[4],
        framesInScene[5], roundTrips);
    handles.Print();
}

} // namespace
