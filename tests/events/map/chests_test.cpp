/*
 * Plays the events of plain chests (number 3) and locked ones (number 4) frame by frame, then
 * checks the contents tables against the floor placements. A chest's id is the event's parameter
 * and also the index of its flag, which becomes 2 once it is opened; finds go into the global item
 * tables or the party's money. A result of 2 means the chest was opened and 1 that it stayed
 * closed. Frame counts are exact, so a change in an opening's timing shows up here.
 */
#include "dungeon/placement_rows.h"
#include "events/map/chest_contents.h"
#include "map_object_world.h"
#include "support/claim_text.h"
#include "support/table_text.h"
#include "tables/equip_list.h"

#include <gmock/gmock.h>
#include <set>

namespace {

class ChestTest : public MapObjectTest {
protected:
    // The item tables are globals that outlive a test, so finds from one test would otherwise be
    // counted in the next.
    void SetUp() override
    {
        std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
        std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
        world.party->Money = 0;
    }
    /// The cell on which the floor placement puts chest `chestId` (closed or opened).
    static std::pair<int, int> ChestCell(int floor, int chestId)
    {
        for (const PlacementRow& row : CEventList::FloorRows(floor)) {
            if ((row.number == 3 || row.number == 4) && row.param == chestId)
                return { row.x, row.y };
        }
        // ADD_FAILURE does not stop the test; it goes on with the cell 0, 0.
        ADD_FAILURE() << "chest " << chestId << " is not placed";
        return {};
    }
    // Gives the event number of the first marker on the cell, or 0 when there is none; empty
    // marker slots are skipped.
    int NumberAt(int x, int y) const
    {
        for (const auto& marker : world.eventList->Markers) {
            if (marker && marker->X == x && marker->Y == y)
                return marker->EventNumber;
        }
        return 0;
    }
};

TEST_F(ChestTest, AChestGivesItsFindOnceAndStaysOpenAfterAReload)
{
    // Read from the placement, because the reload at the end must find the same chest on the same
    // cell.
    const auto [x, y] = ChestCell(8, 874);
    dungeon.Floor = 8;
    world.eventList->PlaceFloorEvents(8);
    EXPECT_EQ(NumberAt(x, y), 3);
    Start(3, x, y, 874);
    RunUntilFrame(59);
    EXPECT_EQ(Flag(874), 0);
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(Flag(874), 2); // set when the lid opens, before the find is given
    RunUntilFrame(9);
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(event().Step, 20);
    EXPECT_EQ(world.party->Money, 0);
    // Set to a non-zero value so that the final check proves the ending clears the shake.
    world.system->ShakeAmplitude = 4;
    RunUntilFrame(59);
    EXPECT_EQ(Frame(), 2);
    EXPECT_EQ(world.party->Money, 11222);
    EXPECT_EQ(world.party->ChestsOpened, 1);
    EXPECT_EQ(world.system->ShakeAmplitude, 0);
    world.eventList->PlaceFloorEvents(8);
    // With the flag at 2, the reload puts event 7 on the cell instead of 3.
    EXPECT_EQ(NumberAt(x, y), 7);
}

TEST_F(ChestTest, ItemFindsAddTheirCountAndMarkTheItemObtained)
{
    Start(3, 1, 1, 893); // five of item 571
    EXPECT_EQ(RunPressingDecide(300), 2);
    EXPECT_EQ(EquipNum[571], 5);
    EXPECT_EQ(EquipObtained[571], 1);
    EquipNum[808] = 998;
    Start(3, 1, 1, 877);
    EXPECT_EQ(RunPressingDecide(300), 2);
    EXPECT_EQ(EquipNum[808], 999); // the bag's limit
}

TEST_F(ChestTest, ALockedChestWithoutAKeyRefusesAndStaysClosed)
{
    Start(4, 5, 5, 186);
    EXPECT_EQ(RunPressingDecide(300), 1);
    EXPECT_EQ(event().Step, 20);
    EXPECT_EQ(Flag(186), 0);
    EXPECT_EQ(world.party->ChestsOpened, 0);
}

TEST_F(ChestTest, ALockedChestAsksStartingOnNoAndKeepsTheKeyOnNo)
{
    EquipNum[801] = 1;
    Start(4, 5, 5, 186);
    EXPECT_EQ(Frame(), 0); // the loading frame finds a key: the opening with a key
    EXPECT_EQ(event().Step, 100);
    RunUntilFrame(60);
    EXPECT_EQ(event().Step, 110);
    // The cursor value 1 is No, so pressing decide at once keeps the key.
    EXPECT_EQ(world.system->YesNoCursor, 1);
    RunUntilFrame(9);
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 1);
    EXPECT_EQ(EquipNum[801], 1);
    EXPECT_EQ(Flag(186), 0);
}

TEST_F(ChestTest, ALockedChestSpendsOneKeyAndShowsEachFindInTurn)
{
    EquipNum[801] = 2;
    Start(4, 5, 5, 186);
    EXPECT_EQ(Frame(), 0); // the loading frame finds a key: the opening with a key
    EXPECT_EQ(event().Step, 100);
    // Plays out step 100. The next call counts the frames of step 110, since StepFrame starts
    // again with each step.
    RunUntilFrame(60);
    RunUntilFrame(9);
    EXPECT_EQ(Frame(DX_PAD_RIGHT), 0);
    EXPECT_EQ(world.system->YesNoCursor, 0);
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 0);
    // The key is gone as soon as Yes is chosen, before the first find is shown.
    EXPECT_EQ(EquipNum[801], 1);
    const int spent = 2 - EquipNum[801];
    int banners = 0;
    int result = 0;
    // The limit of 1000 frames makes an event that never ends fail the checks below instead of
    // hanging.
    for (int frame = 0; frame < 1000 && result == 0; ++frame) {
        // Read before the frame runs, because Frame may change Step; one move from 210 to 220
        // counts as one banner.
        const bool onBanner = event().Step == 210;
        result = Frame(frame % 2 ? DX_PAD_DECIDE : 0);
        banners += onBanner && event().Step == 220 ? 1 : 0;
    }
    EXPECT_EQ(result, 2);
    EXPECT_EQ(banners, 4);
    for (int item : { 207, 211, 215, 219 })
        EXPECT_EQ(EquipNum[item], 1) << item;
    EXPECT_EQ(Flag(186), 2);
    EXPECT_EQ(world.party->ChestsOpened, 1);
    EXPECT_EQ(world.party->LockedChestsOpened, 1);
    // The key's text: a key lasts as many openings as one chest spends keys. Last: a list zeroes the bag.
    const std::string key = table_text::ItemLines(CEquipList(), 801);
    EXPECT_TRUE(claim_text::Says(key, claim_text::KanjiNumber(spent) + "度使うとなくなる")) << key;
}

TEST(ChestContentsTest, EveryPlacedChestHasContentsAndTheTotalsMatch)
{
    // Sets, so an id placed more than once counts once.
    std::set<int> chests;
    std::set<int> locked;
    for (int floor = 1; floor <= 21; ++floor) {
        for (const PlacementRow& row : CEventList::FloorRows(floor)) {
            if (row.number == 3)
                chests.insert(row.param);
            if (row.number == 4)
                locked.insert(row.param);
        }
    }
    EXPECT_EQ(chests.size(), 456u);
    EXPECT_EQ(locked.size(), 19u);
    std::set<int> listed;
    int kinds[5] = {};
    int keys = 0;
    int money = 0;
    int several = 0;
    for (const ChestRow& row : kChestContents) {
        listed.insert(row.chestId);
        const int item = row.find.item;
        // Item 0 is money; the other groups end at 200, 500 and 800, with the rest in the last.
        // Item 571, for example, falls in group 3.
        kinds[item == 0 ? 0 : (item <= 200 ? 1 : (item <= 500 ? 2 : (item <= 800 ? 3 : 4)))] += 1;
        keys += item == 801 ? 1 : 0;
        money += item == 0 ? row.find.count : 0;
        // Money rows are left out because their count is the amount, not a number of items.
        several += item != 0 && row.find.count > 1 ? 1 : 0;
    }
    EXPECT_EQ(listed, chests);
    // The groups add up to 456 rows, the same as the number of distinct chests, so no chest is
    // listed twice.
    EXPECT_THAT(kinds, testing::ElementsAre(35, 58, 211, 48, 104));
    EXPECT_EQ(keys, 11);
    EXPECT_EQ(money, 194623);
    EXPECT_EQ(several, 39);
    std::set<int> lockedListed;
    for (const LockedChestRow& row : kLockedChestContents)
        lockedListed.insert(row.chestId);
    EXPECT_EQ(lockedListed, locked);
    EXPECT_EQ(LookUpChest(1165).count, 7999);
    EXPECT_EQ(LookUpChest(186).count, 0); // a locked chest's id is no chest
    EXPECT_EQ(LookUpLockedChest(1885)[1].count, 5);
}

} // namespace
