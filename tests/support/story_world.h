// A story event played as the frame loop plays it, on the smallest dungeon world: set the flags, items, counters and
// joins it reads, start it on its cell, let decide be pressed for the player, and see what it showed, which battles
// it started (ended in victory or defeat through the battle's own paths) and what it stored.
#pragma once

#include "dungeon/dungeon_world.h"
#include "events/core/event_script.h"
#include "party/character.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

class StoryWorld {
public:
    /// A message as the window first showed it.
    struct Shown {
        int step;
        int speaker;
        std::string text;
        bool operator==(const Shown&) const = default;
    };
    /// A battle as the event handed it over: music, type, the enemy numbers of slots 12-16 and the formation.
    struct Started {
        int step;
        int music;
        int type;
        std::array<int, 5> enemies;
        std::array<int, 12> formation;
    };
    enum class Outcome { Victory, DefeatRetry, DefeatToTown };

    /// A world on `gameFolder`'s pictures and sounds, or on none.
    explicit StoryWorld(std::string gameFolder = {}) : world(std::move(gameFolder))
    {
        std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
        std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
        for (int member = 1; member < kRosterSize; ++member) {
            world.party->JoinedFlag[member] = 0;
            if (world.party->Characters[member])
                world.party->Characters[member]->BattlePoints = 0;
        }
        world.Member(0, 1);
        world.Member(1, 2);
    }

    int& Flag(int n) { return world.eventList->EventFlag[n]; }
    void Join(int member) { world.party->JoinedFlag[member] = 1; }
    void Battles(int member, int count) { world.party->Characters[member]->BattlePoints = count; }
    static void Items(int item, int count)
    {
        EquipNum[item] = count;
        EquipObtained[item] = count > 0 ? 1 : EquipObtained[item];
    }

    /// Starts event `number` on a cell as the dungeon starts a marker (step, decide or arrival alike).
    CEvent& Start(int number, int x = 10, int y = 10, int param = 0)
    {
        world.Stand(x, y, 0);
        world.system->SceneCode = CSystem::kSceneEvent;
        world.eventList->StartEvent(number, x, y, param);
        result = 0;
        return *world.eventList->RunningEvent;
    }

    /// One frame of the frame loop with these pad bits held; the event's result when it ended on it, else 0.
    int Frame(int padBits = 0)
    {
        platform::HeadlessSetPad(padBits);
        world.system->UpdateClocks();
        world.system->UpdateInput();
        if (world.system->SceneCode == CSystem::kSceneBattle) {
            Fight();
            return 0;
        }
        if (world.system->SceneCode != CSystem::kSceneEvent || !world.eventList->RunningEvent)
            return 0;
        CEvent& running = *world.eventList->RunningEvent;
        const int step = running.Step;
        const int frameResult = running.Run();
        if (frameResult == 0) {
            if (running.MessageVisible == 1 && running.RevealFrame == 0)
                shown.push_back({ running.Step, running.SpeakerId, running.MessageText });
            if (world.system->SceneCode == CSystem::kSceneBattle)
                RecordBattle(step);
            return 0;
        }
        world.eventList->RunningEvent.reset();
        world.system->SceneCode = frameResult == -1 ? CSystem::kSceneTown : CSystem::kSceneDungeon;
        result = frameResult;
        return frameResult;
    }

    /// Plays until the event ends, decide pressed on every other frame; its result (0 if it did not end).
    int Play(int maxFrames = 20000)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (const int frameResult = Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0); frameResult != 0)
                return frameResult;
            if (world.system->SceneCode == CSystem::kSceneTown)
                return result;
        }
        return 0;
    }

    CEvent* Running() { return world.eventList->RunningEvent.get(); }

    DungeonWorld world;
    /// How the next battles end.
    Outcome outcome = Outcome::Victory;
    std::vector<Shown> shown;
    std::vector<Started> battles;
    int result = 0;

private:
    void RecordBattle(int step)
    {
        const CBattle& battle = *world.battle;
        Started started{ step, battle.battleBgm, battle.battleType, {}, {} };
        std::copy_n(battle.retrySnapshot + 12, 5, started.enemies.begin());
        std::copy_n(battle.retrySnapshot, 12, started.formation.begin());
        battles.push_back(started);
    }

    /// Ends the battle through its own victory or defeat steps, pressing decide through their pages.
    void Fight()
    {
        CBattle& battle = *world.battle;
        if (battle.state != CBattle::kStateVictory && battle.state != CBattle::kStateDefeat) {
            battle.state = outcome == Outcome::Victory ? CBattle::kStateVictory : CBattle::kStateDefeat;
            battle.retryCursor = outcome == Outcome::DefeatRetry ? 0 : 1;
            world.system->SceneFrame = 1;
        }
        for (int i = 0; i < 2000 && world.system->SceneCode == CSystem::kSceneBattle; ++i) {
            platform::HeadlessSetPad(i % 2 == 0 ? DX_PAD_DECIDE : 0);
            world.system->UpdateClocks();
            world.system->UpdateInput();
            battle.Frame();
            if (outcome == Outcome::DefeatRetry && battle.state != CBattle::kStateDefeat)
                return; // the retry has begun: the battle starts again from its snapshots
        }
    }
};
