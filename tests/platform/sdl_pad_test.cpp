// A game controller through SDL's own controller path, into the game: a virtual controller attached with
// SDL_JoystickAttachVirtual presses the buttons the README's controls table names, and pushes the stick and the d-pad,
// on the title, the camp menu and a battle's command menu; and a controller attached while playing is taken up.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "menu/menu.h"
#include "party/party.h"
#include "support/readme_controls.h"
#include "support/sdl_game.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr int kFullTilt = 32767;

// The controller's button the README gives for an action (its first alternative).
SDL_GameControllerButton ReadmeButton(const std::string& action)
{
    static const std::map<std::string, SDL_GameControllerButton> names = {
        { "A", SDL_CONTROLLER_BUTTON_A },
        { "B", SDL_CONTROLLER_BUTTON_B },
        { "X", SDL_CONTROLLER_BUTTON_X },
        { "Y", SDL_CONTROLLER_BUTTON_Y },
    };
    for (const ControlsRow& row : ReadmeControls()) {
        if (row.action != action || row.gamepad.empty())
            continue;
        const auto button = names.find(row.gamepad.front());
        if (button != names.end())
            return button->second;
    }
    ADD_FAILURE() << "the README's controls table names no controller button for " << action;
    return SDL_CONTROLLER_BUTTON_INVALID;
}

class SdlPadTest : public testing::Test {
protected:
    // Repeats the input until the game shows its effect: the game reads a press only once a screen is ready for it,
    // so a broken mapping fails by never getting there.
    bool Until(const std::function<void()>& input, const std::function<bool()>& done, int tries = 40)
    {
        for (int i = 0; i < tries && !done(); ++i)
            input();
        return done();
    }

    std::unique_ptr<SdlGame> sdl;
};

TEST_F(SdlPadTest, DrivesTheTitleTheCampMenuAndABattleCommand)
{
    sdl = std::make_unique<SdlGame>(SdlGame::Options{ .padAtStart = true });
    Game& game = sdl->game();
    CTitle& title = *game.Title;
    CSystem& system = sdl->system();
    const SDL_GameControllerButton decide = ReadmeButton("decide");
    const SDL_GameControllerButton cancel = ReadmeButton("cancel, go back");
    const SDL_GameControllerButton camp = ReadmeButton("camp menu (town and dungeon)");

    // The title: decide skips the intro, the stick and the d-pad move the cursor, decide starts a new game.
    ASSERT_TRUE(Until([&] { sdl->PressButton(decide); }, [&] { return title.TitleState == CTitle::kStateMenu; }));
    ASSERT_TRUE(Until([&] { sdl->PushStick(0, kFullTilt); }, [&] { return title.TitleCursor == 2; }));
    ASSERT_TRUE(
        Until([&] { sdl->PressButton(SDL_CONTROLLER_BUTTON_DPAD_UP); }, [&] { return title.TitleCursor == 0; }));
    ASSERT_TRUE(Until([&] { sdl->PressButton(decide); }, [&] { return title.TitleState != CTitle::kStateMenu; }));
    EXPECT_EQ(title.TitleState, CTitle::kStateNewGame);
    ASSERT_TRUE(sdl->StepUntil(300, [&] { return system.SceneCode == CSystem::kSceneTown; }));

    // The town's camp menu: opened by its button, its cursor moved by the stick, closed by cancel.
    game.EventList->EventFlag[30] = 2; // the opening talk, seen
    ASSERT_TRUE(sdl->StepUntil(300, [&] { return game.Town->HubState == CTown::kHubMenu; }));
    ASSERT_TRUE(Until([&] { sdl->PressButton(camp); }, [&] { return system.SceneCode == CSystem::kSceneMenu; }));
    const int before = game.Menu->MainCursor;
    ASSERT_TRUE(Until([&] { sdl->PushStick(kFullTilt, 0); }, [&] { return game.Menu->MainCursor != before; }));
    ASSERT_TRUE(Until([&] { sdl->PressButton(cancel); }, [&] { return system.SceneCode == CSystem::kSceneTown; }));

    // A battle against one enemy of floor 1: the stick moves the command cursor and back, decide twice attacks,
    // and the attack is served on the enemy.
    game.Dungeon->Floor = 1;
    game.Dungeon->LoadFloor(1);
    CParty& party = *game.Party;
    std::copy(std::begin(party.FormationSlots), std::end(party.FormationSlots), std::begin(party.EntryFormation));
    CBattle& battle = *game.Battle;
    battle.Reset();
    battle.CreateFriends();
    battle.CreateEnemy(kFirstEnemySlot, 101, 1);
    system.SceneFrame = 0;
    system.SceneCode = CSystem::kSceneBattle;
    const auto commanding = [&] { return battle.state == CBattle::kStateCommand && battle.commandState == 0; };
    ASSERT_TRUE(sdl->StepUntil(3000, commanding));
    ASSERT_TRUE(Until([&] { sdl->PushStick(0, kFullTilt); }, [&] { return battle.commandCursor == 1; }));
    ASSERT_TRUE(Until([&] { sdl->PushStick(0, -kFullTilt); }, [&] { return battle.commandCursor == 0; }));
    ASSERT_TRUE(Until([&] { sdl->PressButton(decide); }, [&] { return battle.commandState != 0; }));
    ASSERT_TRUE(Until([&] { sdl->PressButton(decide); }, [&] { return battle.state != CBattle::kStateCommand; }));
    EXPECT_TRUE(sdl->StepUntil(600, [&] { return battle.targetFlags[kFirstEnemySlot] != 0; }))
        << "the member's attack reaches the enemy";
}

TEST_F(SdlPadTest, AControllerAttachedWhilePlayingIsTakenUp)
{
    sdl = std::make_unique<SdlGame>(SdlGame::Options{});
    CTitle& title = *sdl->game().Title;
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(sdl->Step());
    ASSERT_EQ(title.TitleState, CTitle::kStateIntro);
    sdl->AttachPad();
    // The intro moves on by itself at its 180th frame: a press well before then must be the controller's.
    sdl->PressButton(ReadmeButton("decide"));
    EXPECT_TRUE(sdl->StepUntil(10, [&] { return title.TitleState == CTitle::kStateMenu; }));
}

} // namespace
