// The fixture of the tests that run a whole harnessed game: the harness and the game's managers at hand by name.
#pragma once

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "support/screen_look.h"
#include "support/seated_party.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class GameTest : public testing::Test {
protected:
    explicit GameTest(HarnessData data = HarnessData::Generated, uint32_t seed = 1) : harness(data, seed) {}

    /// The title's new game chosen as a player does, up to the town's first frame.
    void EnterNewGame()
    {
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        ASSERT_TRUE(harness.StepUntil(100, [&] { return system.SceneFrame >= 59; }));
        for (int i = 0; i < 4 && harness.game().Title->TitleCursor != 0; ++i)
            ASSERT_TRUE(harness.Press(DX_PAD_UP));
        ASSERT_EQ(harness.game().Title->TitleCursor, 0);
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
        ASSERT_TRUE(harness.StepUntil(200, [&] { return system.SceneCode == CSystem::kSceneTown; }));
    }
    /// A new game with its opening talk marked seen, up to the hub's menu.
    void EnterHub()
    {
        ASSERT_NO_FATAL_FAILURE(EnterNewGame());
        events.EventFlag[30] = 2;
        ASSERT_TRUE(harness.StepUntil(200, [&] { return town.HubState == CTown::kHubMenu; }));
    }
    /// The battle screens' party: the first four roster members joined in the front row at level 1 on floor 1, their
    /// battle units built.
    void SeatFourOnFloorOne() { SeatFirstFour(harness.game(), 1); }
    /// Presses the buttons (GameHarness::Press) and gives the handles of the sounds that press played, in order.
    std::vector<int> PressPlayed(int padBits)
    {
        platform::ClearSoundLog();
        harness.Press(padBits);
        std::vector<int> played;
        for (const platform::SoundEvent& e : platform::SoundLog())
            if (e.kind == platform::SoundEvent::Kind::Play)
                played.push_back(e.handle);
        return played;
    }
    /// Steps `frames` frames for the page to settle, expects a lit, many-coloured screen (kept as `name`, see
    /// ExpectLitScreen), and keeps it once more with the screen effects on as "effects_" + `name`.
    void LookWithAndWithoutEffects(const std::string& name, int frames)
    {
        harness.StepFrames(frames);
        ExpectLitScreen(name.c_str(), 0.15, 40);
        const int effects = system.ScreenEffects;
        system.ScreenEffects = 1;
        harness.StepFrames(1);
        KeepScreenshot(("effects_" + name).c_str());
        system.ScreenEffects = effects;
    }
    /// Presses the buttons and says whether that press played the sound.
    bool PressPlays(int padBits, int sound) { return std::ranges::count(PressPlayed(padBits), sound) > 0; }

    GameHarness harness;
    CSystem& system = harness.system();
    CParty& party = *harness.game().Party;
    CTown& town = *harness.game().Town;
    CDungeon& dungeon = *harness.game().Dungeon;
    CBattle& battle = *harness.game().Battle;
    CMenu& menu = *harness.game().Menu;
    CEventList& events = *harness.game().EventList;
};
