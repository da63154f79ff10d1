// The camp's character pages as a player meets them, with the player's buttons only: a new game, the camp from the
// hub (status views, an item equipped, the items page, a skill level learned), a save, the title and a load that
// gives the same equipment, counts and skills back; then the camp on floor 1, where an equipment change refills HP
// only and skill learning is refused.
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "system/system.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "town/town.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Plays one long game through the camp's character pages and compares what the member holds before
// a save and after the load. CampRoad turns the moves between pages into calls on the shared
// Replay, each returning false as soon as a press or a wait fails, so that the test can stop there
// with the replay's failure text. Its moves look at the menu's live cursors instead of counting
// presses, so they work from wherever the last page left them. Open must come first, and
// BackToMain between two entries. Keep copies the compared values, once before quitting and once
// after loading.
class CampRoad {
public:
    // Holds references only, so the replay and the harness behind it must outlive this object.
    explicit CampRoad(Replay& replay) : replay(replay), game(replay.harness().game()), menu(*game.Menu) {}

    /// From the hub's menu (menu button) or the idle dungeon (cancel) until the camp's main page takes input.
    bool Open(int button)
    {
        // Both conditions are needed: the scene code tells that the camp has taken over, and the
        // main state that it has finished entering and reads buttons.
        return replay.Press(button)
            && replay.StepUntil(
                200,
                [&] { return game.System->SceneCode == CSystem::kSceneMenu && menu.MainState == CMenu::kMainActive; },
                "the camp's main page");
    }
    /// Moves the main page's cursor to `entry` and decides.
    bool OpenEntry(int entry)
    {
        // The column comes first because right wraps within a row, so comparing the remainders by
        // four finds it from either row. Down then swaps rows: from entry 1 to entry 5, the column
        // already fits and one press down is enough.
        return replay.PressUntil(
                   DX_PAD_RIGHT, 40, [&] { return menu.MainCursor % 4 == entry % 4; }, "the column")
            && replay.PressUntil(
                DX_PAD_DOWN, 10, [&] { return menu.MainCursor == entry; }, "the row")
            && replay.Press(DX_PAD_DECIDE);
    }
    /// Cancel until the main page stands again.
    bool BackToMain()
    {
        // Stops as soon as the main page shows, since one more cancel there would leave the camp.
        return replay.PressUntil(
            DX_PAD_CANCEL, 40, [&] { return menu.MenuPage == CMenu::kPageMain; }, "the main page");
    }
    /// In an equipment list, the cursor onto item `id` of the list's own pages.
    bool Hover(int id)
    {
        // A page shows 20 ids in ten rows of two columns, and ids start at 1. Id 23 gives row 1,
        // column 1, page 1.
        const int row = (id - 1) % 20 / 2, column = (id - 1) % 2 + 1, page = (id - 1) / 20;
        // The row is settled first because right keeps it while running through both columns and
        // on to the next page. Page and column are then tested together, as the same column turns
        // up on every page.
        return replay.PressUntil(
                   DX_PAD_DOWN, 40, [&] { return menu.EquipRow == row; }, "the row")
            && replay.PressUntil(
                DX_PAD_RIGHT, 80, [&] { return menu.EquipListPage == page && menu.EquipColumn == column; }, "the item");
    }

private:
    Replay& replay;
    Game& game;
    CMenu& menu;
};

struct Kept {
    std::vector<int> equipment, counts, levels;
    int points;
};

// Copies the values out, so the set taken before the save stays as it was when the load overwrites
// the live character and the item tables.
Kept Keep(const CCharacter& c, int item)
{
    Kept k;
    k.equipment.assign(std::begin(c.EquipSlots), std::end(c.EquipSlots));
    k.counts = { EquipNum[item], EquipObtained[item] };
    for (const SkillSlot& slot : c.SkillSlots)
        k.levels.push_back(slot.Level);
    k.points = c.SkillPoints;
    return k;
}

TEST(CampRoadTest, CharacterPagesChangeAGameThatASaveKeeps)
{
    GameHarness harness(HarnessData::Generated, 20261213);
    Replay replay(harness, "camp-road");
    Game& game = harness.game();
    CMenu& menu = *game.Menu;
    CParty& party = *game.Party;
    CampRoad camp(replay);

    constexpr road::OptionPress kEffectsOff[] = { { 2, DX_PAD_RIGHT, 1 } };
    ASSERT_TRUE(road::ChangeTitleOptions(replay, kEffectsOff)) << replay.Failure();
    ASSERT_TRUE(road::StartNewGame(replay)) << replay.Failure();
    ASSERT_TRUE(road::ReachHubMenu(replay)) << replay.Failure();
    const int member = party.FormationSlots[0];
    // This reference is used again after the load, so it relies on a load refilling the same
    // character object and not replacing it.
    CCharacter& c = *party.Characters[member];
    int item = 0;
    // Looks for the first id of the main list's two pages that can be put on: obtained, with a
    // copy in the bag, and not already worn in slot 0. The obtained mark matters because the list
    // refuses an item without it.
    for (int id = 1; id <= 40 && item == 0; ++id)
        if (EquipObtained[id] != 0 && EquipNum[id] > 0 && c.EquipSlots[0] != id)
            item = id;
    if (item == 0) {
        item = 3;
        GainItem(item); // what a first battle's drop would give
    }
    // Read after a possible gain, so that the count checked after equipping is exactly one lower.
    const int owned = EquipNum[item];

    ASSERT_TRUE(camp.Open(DX_PAD_MENU)) << replay.Failure();
    ASSERT_TRUE(camp.OpenEntry(0)) << replay.Failure();
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE));
    // The first decide chose the member. Each further one turns to the next view, and the third
    // comes back to the main one.
    for (int view : { CMenu::kStatusSkills, CMenu::kStatusOther, CMenu::kStatusMain }) {
        ASSERT_TRUE(replay.Press(DX_PAD_DECIDE));
        EXPECT_EQ(menu.StatusState, view);
    }
    ASSERT_TRUE(camp.BackToMain()) << replay.Failure();

    ASSERT_TRUE(camp.OpenEntry(1)) << replay.Failure();
    // The first decide takes the member and the second takes slot 0, which opens the main list.
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_DECIDE));
    ASSERT_EQ(menu.EquipState, CMenu::kEquipMainList);
    ASSERT_TRUE(camp.Hover(item)) << replay.Failure();
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE));
    EXPECT_EQ(c.EquipSlots[0], item);
    EXPECT_EQ(EquipNum[item], owned - 1);
    ASSERT_TRUE(camp.BackToMain()) << replay.Failure();

    ASSERT_TRUE(camp.OpenEntry(2)) << replay.Failure();
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_RIGHT));
    EXPECT_EQ(menu.ItemState, CMenu::kItemBrowsing);
    ASSERT_TRUE(camp.BackToMain()) << replay.Failure();

    ASSERT_TRUE(camp.OpenEntry(5)) << replay.Failure();
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE));
    ASSERT_EQ(menu.SkillPageState, CMenu::kSkillList);
    int learnable = 0;
    // Ends at 18 when no row is learnable. The assertion below must stay ahead of the reads that
    // follow, which use this index.
    while (learnable < 18 && menu.SkillList[learnable].SkillMark != CMenu::kMarkLearnable)
        ++learnable;
    ASSERT_LT(learnable, 18) << "a new game's member can learn a level";
    const int skill = menu.SkillList[learnable].SkillId;
    // Level and points are noted before the press, because learning changes both: the level goes
    // up by one and the points fall by this skill's cost.
    const int level = menu.SkillList[learnable].Level;
    const int points = c.SkillPoints;
    ASSERT_TRUE(replay.PressUntil(
        DX_PAD_DOWN, 40, [&] { return menu.SkillRow == learnable; }, "the skill"));
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE));
    EXPECT_EQ(party.SkillLevel(member, skill), level + 1);
    EXPECT_EQ(c.SkillPoints, points - SkillCost[skill]);
    ASSERT_TRUE(camp.BackToMain()) << replay.Failure();
    ASSERT_TRUE(replay.PressUntil(
        DX_PAD_CANCEL, 200,
        [&] { return game.Town->HubState == CTown::kHubMenu && game.System->SceneCode == CSystem::kSceneTown; },
        "the hub"))
        << replay.Failure();

    ASSERT_TRUE(road::SaveToSlot(replay, 1)) << replay.Failure();
    const Kept saved = Keep(c, item);
    ASSERT_TRUE(road::QuitToTitle(replay)) << replay.Failure();
    ASSERT_TRUE(road::LoadFromTitle(replay, 1)) << replay.Failure();
    const Kept loaded = Keep(c, item);
    EXPECT_EQ(loaded.equipment, saved.equipment);
    EXPECT_EQ(loaded.counts, saved.counts);
    EXPECT_EQ(loaded.levels, saved.levels);
    EXPECT_EQ(loaded.points, saved.points);

    ASSERT_TRUE(road::EnterFirstFloor(replay)) << replay.Failure();
    ASSERT_TRUE(camp.Open(DX_PAD_CANCEL)) << replay.Failure();
    // Worn down to 1 so that a refill would show in any of the three values.
    c.Hp = c.Mp = c.Tp = 1;
    ASSERT_TRUE(camp.OpenEntry(1)) << replay.Failure();
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE) && replay.Press(DX_PAD_DECIDE));
    // The list opens on row -1, the remove row above the first items, so a single decide takes the
    // equipment off.
    ASSERT_EQ(menu.EquipRow, -1);
    ASSERT_TRUE(replay.Press(DX_PAD_DECIDE)); // the remove row
    EXPECT_EQ(c.EquipSlots[0], 0);
    EXPECT_EQ(c.Hp, c.StatFinal[0]);
    EXPECT_EQ(c.Mp, 1);
    EXPECT_EQ(c.Tp, 1);
    ASSERT_TRUE(camp.BackToMain()) << replay.Failure();
    platform::ClearSoundLog();
    ASSERT_TRUE(camp.OpenEntry(5)) << replay.Failure();
    EXPECT_EQ(menu.SkillPageState, CMenu::kRefused);
    // Lets ten frames pass before the cancel, the time for which the escape page's refusal also
    // ignores buttons.
    ASSERT_TRUE(replay.Step(10));
    ASSERT_TRUE(camp.BackToMain()) << replay.Failure();
}

} // namespace
