// The camp menu inside the real start-up and frame loop, on the generated game folder: three members in the front
// row, the scene handed over as its openers hand it.
#pragma once

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/dungeon_entry.h"
#include "support/game_test.h"
#include "system/system.h"

class CampGameTest : public GameTest {
protected:
    CampGameTest()
    {
        system.ScreenEffects = 0; // not what these tests look at, and the slowest part of a frame
        for (int& slot : party.FormationSlots)
            slot = 0;
        for (int i = 0; i < 3; ++i) {
            party.FormationSlots[i] = kMembers[i];
            party.EntryFormation[i] = kMembers[i];
            party.Characters[kMembers[i]]->RecalcStats(1); // as the town's entry does for a loaded game
        }
    }

    /// The dungeon's first floor, idle, as the town's departure leaves it.
    void EnterDungeon()
    {
        EnterFirstFloorEntrance(harness);
        dungeon.EncounterRate = 0;
        ASSERT_TRUE(harness.StepUntil(300, [&] { return dungeon.DungeonState == CDungeon::kStateIdle; }));
    }

    /// The camp as its opener hands it over, run until its main page takes input.
    void OpenCamp(int openedFrom)
    {
        menu.OpenedFrom = openedFrom;
        system.SceneCode = CSystem::kSceneMenu;
        system.SceneFrame = 0;
        ASSERT_TRUE(harness.StepUntil(30, [&] { return menu.MainState == CMenu::kMainActive; }));
    }

    /// Moves the main page's cursor from entry 0 to `entry` and decides, as a player does.
    void OpenEntry(int entry)
    {
        ASSERT_EQ(menu.MainCursor, 0);
        for (int i = 0; i < entry % 4; ++i)
            harness.Press(DX_PAD_RIGHT);
        if (entry >= 4)
            harness.Press(DX_PAD_DOWN);
        ASSERT_EQ(menu.MainCursor, entry);
        harness.Press(DX_PAD_DECIDE);
    }

    CCharacter& Member(int i) { return *party.Characters[kMembers[i]]; }

    static constexpr int kMembers[3] = { 1, 2, 3 };
};
