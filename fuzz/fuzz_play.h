// What the load targets do with what they read: the town's hub entry, which recomputes every character, then a
// battle on the first floor played to its end with decide pressed, as a player would fight it, and its rewards. The
// battle is against one enemy of the floor's encounters: it reaches the opening's skills, both sides' damage, the
// gauges, the knockouts, the drawing of every panel and the victory's or the defeat's rewards as a group does, in
// about 250 frames instead of 600. Most inputs step those frames without drawing them (BattleDrawing): a drawn frame
// costs 40 to 50 microseconds under the fuzzer's checks, more than half of it the drawing code, which an undrawn
// frame leaves out but for the action's own frames, and of those what only the picture reads (the strike's sparks).
#pragma once

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_rows.h"
#include "fuzz_world.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "town/town.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The hub's entry recomputes the records on its first frame.
inline constexpr int kHubFrames = 2;
// Far more than any battle of the first floor takes, won or lost: one that has not ended by then never will.
inline constexpr int kBattleFrameLimit = 30000;

/// Seeds the game's random generator from the input's bytes: each input meets an enemy and draws of its own, and a
/// run found failing plays the same again on its own, whatever the inputs before it drew. Returns the seed.
inline uint32_t SeedFromInput(const uint8_t* data, size_t size)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    platform::SeedRandom(hash);
    return hash;
}

/// Which battle frames an input draws. Drawing is more than half of a drawn frame's cost and gives the fuzzer no
/// feedback (coverage_ignore.txt), but the sanitizers must still see it run on what a damaged save holds: one input
/// in sixteen draws every fourth frame, three in sixteen every sixteenth, the rest none. A fourth of an action's
/// frames still reaches every screen and every stage of its animation, as the inputs' battles start their actions at
/// frames of their own; drawing every frame of one cost a twentieth of a slot run and reached no screen more. Chosen by
/// the input's seed, so that an input run alone draws what it drew in the fuzzer.
class BattleDrawing {
public:
    explicit BattleDrawing(uint32_t seed)
    {
        const uint32_t pick = (seed >> 24) % 16;
        every = pick == 0 ? 4 : pick <= 3 ? 16 : 0;
    }
    FrameDrawing At(int frame) const
    {
        return every != 0 && frame % every == 0 ? FrameDrawing::Drawn : FrameDrawing::Undrawn;
    }

private:
    int every = 0; // a frame drawn in so many; 0 draws none
};

/// Saves a new game in slot 1 without its explored-map copies, which are the floor-map target's: without them every
/// floor of the slot is unexplored and a load reads no map, only compares the empty ones with data/. False when the
/// save failed.
inline bool SaveNewGameWithoutMaps(CSystem& system)
{
    system.LoadSlot(0);
    if (!system.SaveSlot(1))
        return false;
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        char name[16];
        std::snprintf(name, sizeof name, "D%02d.txt", floor);
        Files().RemoveAll(FuzzPath("save/save1/") + name);
    }
    return true;
}

inline void PlayHubEntry(Game& game)
{
    game.System->SceneCode = CSystem::kSceneTown;
    game.Town->ReturnToHub();
    for (int frame = 0; frame < kHubFrames; ++frame)
        game.Frame();
}

/// One enemy of the first floor's random encounters, fought until the battle scene ends.
inline void PlayBattle(Game& game, BattleDrawing drawing)
{
    CSystem& system = *game.System;
    CParty& party = *game.Party;
    CBattle& battle = *game.Battle;
    game.Dungeon->Floor = 1;
    std::copy(std::begin(party.FormationSlots), std::end(party.FormationSlots), std::begin(party.EntryFormation));
    battle.Reset();
    battle.battleType = kBattleRandom;
    battle.CreateFriends();
    battle.FillEncounterPool(1, 64, 64);
    battle.PlaceRandomEnemies(1);
    system.SceneCode = CSystem::kSceneBattle;
    system.SceneFrame = 0;
    int frame = 0;
    for (; frame < kBattleFrameLimit && system.SceneCode == CSystem::kSceneBattle; ++frame) {
        platform::HeadlessSetPad(frame % 2 == 0 ? DX_PAD_DECIDE : 0);
        game.Frame(drawing.At(frame));
    }
    platform::HeadlessSetPad(0);
    if (system.SceneCode == CSystem::kSceneBattle) {
        std::fprintf(stderr, "the battle had not ended after %d frames\n", kBattleFrameLimit);
        std::abort();
    }
}
