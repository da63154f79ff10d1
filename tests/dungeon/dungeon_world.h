// The smallest dungeon world: the headless platform and the managers the dungeon talks to, wired as the start-up
// wires them, a floor drawn from a few lines of text, markers placed by hand, and frames stepped as the frame loop
// steps them.
#pragma once

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/headless_platform.h"
#include "system/system.h"
#include "town/town.h"

#include <initializer_list>
#include <memory>
#include <string>

/// A marker of any number, trigger mode and symbol; counts its construction so that tests can see starts.
class TestEvent final : public CEvent {
public:
    TestEvent(CEventList* list, int x, int y, int number, int param, int triggerMode, int symbolKind = 5)
    {
        Place(list, x, y, number, param, triggerMode, symbolKind);
    }
};

class DungeonWorld {
public:
    explicit DungeonWorld(std::string gameFolder = {}) : platform(std::move(gameFolder))
    {
        system->party = party.get();
        system->town = town.get();
        system->dungeon = dungeon.get();
        system->battle = battle.get();
        system->battleReadAhead = battle.get();
        system->battleStart = battle.get();
        system->eventList = eventList.get();
        party->system = system.get();
        party->town = town.get();
        dungeon->system = system.get();
        dungeon->party = party.get();
        dungeon->town = town.get();
        dungeon->menu = menu.get();
        dungeon->battle = battle.get();
        dungeon->battleReadAhead = battle.get();
        dungeon->eventList = eventList.get();
        battle->system = system.get();
        battle->party = party.get();
        battle->dungeon = dungeon.get();
        eventList->system = system.get();
        eventList->party = party.get();
        eventList->town = town.get();
        eventList->dungeon = dungeon.get();
        system->SceneCode = CSystem::kSceneDungeon;
        std::fill(std::begin(party->FormationSlots), std::end(party->FormationSlots), 0);
    }

    /// Lines of the floor from y = 0 down; '#' is walkable, x = 0 is the first character.
    void Floor(std::initializer_list<const char*> lines)
    {
        dungeon->WalkableMap = {};
        int y = 0;
        for (const char* line : lines) {
            for (int x = 0; line[x] != '\0'; ++x)
                dungeon->WalkableMap[x][y] = line[x] == '#' ? 1 : 0;
            ++y;
        }
    }

    /// Puts the leader on a cell in a state, with SceneFrame 0 as the states leave it.
    void Stand(int x, int y, int facing, int state = CDungeon::kStateIdle)
    {
        dungeon->PosX = x;
        dungeon->PosY = y;
        dungeon->Facing = facing;
        dungeon->DungeonState = state;
        system->SceneFrame = 0;
    }

    /// A marker in a given slot; its flag is armed unless told otherwise.
    TestEvent& Marker(int slot, int x, int y, int number, int triggerMode, int param = 0, int symbolKind = 5)
    {
        eventList->Markers[slot]
            = std::make_unique<TestEvent>(eventList.get(), x, y, number, param, triggerMode, symbolKind);
        return static_cast<TestEvent&>(*eventList->Markers[slot]);
    }

    /// A joined member with the given TP in a formation slot.
    CCharacter& Member(int slot, int roster, int tp = 10)
    {
        party->JoinedFlag[roster] = 1;
        party->FormationSlots[slot] = roster;
        CCharacter& record = *party->Characters[roster];
        record.Tp = tp;
        return record;
    }

    void Learn(int roster, int skill, int level)
    {
        for (SkillSlot& slot : party->Characters[roster]->SkillSlots) {
            if (slot.Id == 0) {
                slot = { skill, level };
                return;
            }
        }
    }

    /// One frame as the frame loop runs it while the scene is the dungeon: clocks, input with these pad bits held,
    /// then the dungeon's update.
    void Frame(int padBits = 0)
    {
        platform::HeadlessSetPad(padBits);
        system->UpdateClocks();
        system->UpdateInput();
        if (system->SceneCode == CSystem::kSceneDungeon)
            dungeon->Update();
    }
    void Frames(int count, int padBits = 0)
    {
        for (int i = 0; i < count; ++i)
            Frame(padBits);
    }

    CEventList& events() { return *eventList; }

    HeadlessPlatform platform;
    std::unique_ptr<CSystem> system = std::make_unique<CSystem>();
    std::unique_ptr<CParty> party = std::make_unique<CParty>();
    std::unique_ptr<CTown> town = std::make_unique<CTown>();
    std::unique_ptr<CMenu> menu = std::make_unique<CMenu>();
    std::unique_ptr<CBattle> battle = std::make_unique<CBattle>();
    std::unique_ptr<CEventList> eventList = std::make_unique<CEventList>();
    std::unique_ptr<CDungeon> dungeon = std::make_unique<CDungeon>();
};
