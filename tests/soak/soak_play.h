// What the soak runs share: random presses weighted by scene, and the game's invariants checked after every frame.
#pragma once

#include "battle/battle.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "persistence/field_bounds.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/replay.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "title/title.h"
#include "town/town.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <span>
#include <string>

namespace soak {

/// One button (or key) and how long it is held, drawn with weights that depend on the scene, so that a run keeps
/// moving on (decide in talks and menus, long walks in the dungeon) instead of idling on one page.
struct Choice {
    int buttons;
    int weight;
    int minHold;
    int maxHold;
};

// clang-format off
inline constexpr Choice kMenuChoices[] = {
    { DX_PAD_DECIDE, 30, 1, 2 }, { DX_PAD_CANCEL, 8, 1, 2 }, { DX_PAD_UP, 12, 1, 3 }, { DX_PAD_DOWN, 20, 1, 3 },
    { DX_PAD_LEFT, 8, 1, 3 }, { DX_PAD_RIGHT, 8, 1, 3 }, { DX_PAD_MENU, 4, 1, 2 }, { 0, 10, 1, 40 },
};
inline constexpr Choice kDungeonChoices[] = {
    { DX_PAD_UP, 15, 10, 80 }, { DX_PAD_DOWN, 15, 10, 80 }, { DX_PAD_LEFT, 15, 10, 80 }, { DX_PAD_RIGHT, 15, 10, 80 },
    { DX_PAD_DECIDE, 8, 1, 2 }, { DX_PAD_CANCEL, 3, 1, 2 }, { DX_PAD_MENU, 2, 1, 2 },
    { ReplayKey(DX_KEY_M), 4, 1, 2 }, { 0, 4, 1, 20 },
};
inline constexpr Choice kBattleChoices[] = {
    { DX_PAD_DECIDE, 50, 1, 2 }, { DX_PAD_CANCEL, 8, 1, 2 }, { DX_PAD_UP, 8, 1, 2 }, { DX_PAD_DOWN, 8, 1, 2 },
    { DX_PAD_LEFT, 6, 1, 2 }, { DX_PAD_RIGHT, 6, 1, 2 }, { ReplayKey(DX_KEY_1), 2, 1, 5 },
    { ReplayKey(DX_KEY_Q), 2, 1, 5 }, { 0, 10, 1, 30 },
};
inline constexpr Choice kEventChoices[] = {
    { DX_PAD_DECIDE, 60, 1, 2 }, { DX_PAD_CANCEL, 5, 1, 2 }, { DX_PAD_LEFT, 5, 1, 2 }, { DX_PAD_RIGHT, 5, 1, 2 },
    { 0, 10, 1, 10 },
};
// clang-format on

inline constexpr int kTitleQuitEntry = 3;

class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed) : rng(seed) {}

    /// The buttons to hold next and for how many frames, followed by a release of a frame or two.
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

    /// Presses held and released as `Next` draws them, for at least `frames` frames; false once the run failed.
    bool Play(Replay& replay, int frames)
    {
        const int end = replay.harness().Frames() + frames;
        while (replay.harness().Frames() < end) {
            const auto [buttons, hold] = Next(replay.harness().game());
            replay.Hold(buttons);
            const bool held = replay.Step(hold);
            replay.Hold(0);
            if (!held || !replay.Step(1 + hold % 2))
                return false;
        }
        return true;
    }

    std::mt19937& Random() { return rng; }

private:
    std::mt19937 rng;
};

inline constexpr int kOverHealSkill = 297;

inline bool AnyOverHealer(const CBattle& battle)
{
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (battle.units[slot] && battle.SkillLevel(slot, kOverHealSkill) > 0)
            return true;
    }
    return false;
}

/// The saved values the game computes with stay where a save can carry them and the game can add to them.
inline std::string CheckSavedBounds(const Game& game)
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

/// Empty while `value` lies in [0, high], else what is wrong, naming the value `what`.
inline std::string OutsidePool(const std::string& what, int64_t value, int64_t high)
{
    if (value >= 0 && value <= high)
        return {};
    return what + " " + std::to_string(value) + " of " + std::to_string(high);
}

/// HP, MP and TP of the battle's units within their maxima (HP may pass it while a member can heal beyond it).
inline std::string CheckBattlePools(const CBattle& battle)
{
    const bool overHeal = AnyOverHealer(battle);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (!unit)
            continue;
        const std::string name = "battle slot " + std::to_string(slot) + " has ";
        std::string broken = overHeal ? OutsidePool(name + "HP", unit->Hp, INT64_MAX)
                                      : OutsidePool(name + "HP", unit->Hp, unit->Stats[kStatMaxHp]);
        if (broken.empty())
            broken = OutsidePool(name + "MP", unit->Mp, unit->Stats[kStatMaxMp]);
        if (broken.empty())
            broken = OutsidePool(name + "TP", unit->Tp, unit->Stats[kStatMaxTp]);
        if (!broken.empty())
            return broken;
    }
    return {};
}

/// The formation holds members that exist, each once, and their HP, MP and TP lie within their maxima.
inline std::string CheckFormation(const CParty& party)
{
    std::set<int> seen;
    for (const int member : party.FormationSlots) {
        if (member == 0)
            continue;
        if (member < 0 || member >= kRosterSize || !party.Characters[member])
            return "the formation holds " + std::to_string(member);
        if (!seen.insert(member).second)
            return "the formation holds member " + std::to_string(member) + " twice";
        const CCharacter& c = *party.Characters[member];
        const std::string name = "member " + std::to_string(member) + " has ";
        for (const auto& broken : { OutsidePool(name + "HP", c.Hp, c.StatFinal[kStatMaxHp]),
                 OutsidePool(name + "MP", c.Mp, c.StatFinal[kStatMaxMp]),
                 OutsidePool(name + "TP", c.Tp, c.StatFinal[kStatMaxTp]) }) {
            if (!broken.empty())
                return broken;
        }
    }
    return {};
}

/// The scene code names a scene, and the scene has what it runs on: an event in the event scene, party units in a
/// battle, a floor and a cell in the dungeon, a page in the camp menu, a facility in the town.
inline std::string CheckScene(const Game& game)
{
    const int scene = game.System->SceneCode;
    switch (scene) {
    case CSystem::kSceneTitle: return {};
    case CSystem::kSceneTown:
        return game.Town->TownFacility >= CTown::kHub && game.Town->TownFacility <= CTown::kSaveLoad
            ? std::string()
            : "town facility " + std::to_string(game.Town->TownFacility);
    case CSystem::kSceneDungeon: {
        const CDungeon& d = *game.Dungeon;
        return d.Floor >= 1 && d.Floor <= 21 && CDungeon::InMap(d.PosX, d.PosY) ? std::string()
                                                                                : "floor " + std::to_string(d.Floor)
                + " at (" + std::to_string(d.PosX) + ", " + std::to_string(d.PosY) + ")";
    }
    case CSystem::kSceneBattle: return CheckBattlePools(*game.Battle);
    case CSystem::kSceneEvent: return game.EventList->RunningEvent ? std::string() : "the event scene without an event";
    case CSystem::kSceneMenu:
        return game.Menu->MenuPage >= CMenu::kPageMain && game.Menu->MenuPage <= CMenu::kPageOptions
            ? std::string()
            : "camp menu page " + std::to_string(game.Menu->MenuPage);
    default: return "scene code " + std::to_string(scene) + " is not a scene";
    }
}

/// Empty while the frame's state is sound, else what is wrong.
inline std::string CheckInvariants(const Game& game)
{
    std::string broken = CheckScene(game);
    if (broken.empty())
        broken = CheckFormation(*game.Party);
    return broken.empty() ? CheckSavedBounds(game) : broken;
}

/// Live handles (pictures, screens, fonts and sounds) seen at states that should match: the same state with the
/// same members must hold the same handles, however the run got there.
class HandleWatch {
public:
    /// Empty while the counts match the first ones seen at the same state, else the mismatch.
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

/// Frames run in each scene, counted by the frame check of `Watch`.
using SceneFrames = std::array<int, CSystem::kSceneMenu + 1>;

/// Sets the replay's frame check to the invariants and the handle watch; each frame that passes them is counted under
/// its scene and shown to `observe`.
inline void Watch(
    Replay& replay, HandleWatch& handles, SceneFrames& framesInScene, std::function<void(const Game&)> observe = {})
{
    const Game& game = replay.harness().game();
    replay.SetFrameCheck([&game, &handles, &framesInScene, observe = std::move(observe)] {
        std::string broken = CheckInvariants(game);
        if (broken.empty())
            broken = handles.Sample(game);
        if (!broken.empty())
            return broken;
        ++framesInScene[game.System->SceneCode];
        if (observe)
            observe(game);
        return broken;
    });
}

/// The frames of the long run (`make soak`), or 0 for the short one of every test run.
inline int LongRunFrames()
{
    const char* text = std::getenv("VORLAINE_SOAK_FRAMES");
    return text ? std::max(std::atoi(text), 0) : 0;
}

/// Whether the run draws every frame (VORLAINE_SOAK_DRAWING=1): the drawing code then runs on whatever state the
/// presses reach, at a few times the cost of a frame.
inline bool SoakDrawing()
{
    const char* text = std::getenv("VORLAINE_SOAK_DRAWING");
    return text != nullptr && std::atoi(text) != 0;
}

/// The seed of the random presses: VORLAINE_SOAK_SEED when set, so that a run can be played again; else `fixed` for
/// the short run of every test run and a fresh one for each long run.
inline uint32_t SoakSeed(bool longRun, uint32_t fixed)
{
    if (const char* text = std::getenv("VORLAINE_SOAK_SEED"))
        return uint32_t(std::strtoul(text, nullptr, 10));
    return longRun ? std::random_device{}() : fixed;
}

inline void PrintScenes(int frames, const SceneFrames& framesInScene)
{
    std::printf("%d frames: title %d, town %d, dungeon %d, battle %d, event %d, camp menu %d\n", frames,
        framesInScene[0], framesInScene[1], framesInScene[2], framesInScene[3], framesInScene[4], framesInScene[5]);
}

} // namespace soak
