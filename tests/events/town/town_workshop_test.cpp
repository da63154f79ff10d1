// The workshop chain played to its end: the repair with its branch and its exact hand-over, the machine part, the
// keeper joining, and the timing of the first message and the banners.
#include "dungeon/event_factory.h"
#include "events/town/town_workshop_rows.h"
#include "town_chain_world.h"
#include "town_talk_world.h"

#include <cmath>

namespace {

// Plays talks 40 to 45 and checks what they show, take and give. The talk tests start a talk
// directly, feed it frames through the fixture's helpers and then compare recorded messages and
// steps, stock, flags or music. Stock lives in the global EquipNum and EquipObtained arrays, which
// SetUp zeroes, so a test fills them before it starts the talk. Another test only builds talks 40
// to 52 through CreateEvent, one probes the drawn screen, and the last lets the real shop choose
// the talks from flags and stock.
constexpr int kWorkshopKeeper = 13;

class WorkshopTalkTest : public TownTalkTest {};

struct RequestCase {
    const char* name;
    int materialA;
    int materialB;
    std::int64_t money;
    int answerStep;
};

TEST_F(WorkshopTalkTest, TheRequestBranchesOnWhatThePartyHoldsAndTakesNothing)
{
    // Step 130 answers a party holding one of each material and 120 money, step 140 a party short
    // of anything. Three of item 561 do not make up for a missing 567, and 119 money fails by one.
    const RequestCase cases[] = {
        { "EverythingAtHand", 1, 1, 120, 130 },
        { "NoIronOre", 0, 2, 500, 140 },
        { "NoHardwood", 3, 0, 500, 140 },
        { "OneShort", 1, 1, 119, 140 },
        { "BeyondThirtyTwoBits", 1, 1, 5'000'000'000, 130 },
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one recording; uncleared, the second would compare two talks' messages
        // with one talk's rows. The flags are set back below because each run leaves them at 2 and
        // 1.
        shown.clear();
        steps.clear();
        EquipNum[561] = c.materialA;
        EquipNum[567] = c.materialB;
        party().Money = c.money;
        Flag(40) = 1;
        Flag(41) = 0;
        StartTalk(40);
        ASSERT_EQ(PlayToEnd(), -1);
        // Leaving out only the branch not taken checks both halves: the right answer is shown and
        // the other is not.
        EXPECT_EQ(shown, Expected(kTalk40Lines, { c.answerStep == 130 ? 140 : 130 }));
        EXPECT_EQ(EquipNum[561], c.materialA);
        EXPECT_EQ(EquipNum[567], c.materialB);
        EXPECT_EQ(party().Money, c.money);
        EXPECT_EQ(Flag(40), 2);
        EXPECT_EQ(Flag(41), 1);
        EXPECT_EQ(dungeon.FloorTint.r, 0);
        EXPECT_EQ(dungeon.FloorTint.g, 255);
        EXPECT_EQ(dungeon.FloorTint.b, 200);
    }
}

TEST_F(WorkshopTalkTest, TheRepairTakesExactlyThePriceAtItsEndAndGivesTheRepairedItem)
{
    EquipNum[561] = 1;
    EquipNum[567] = 1;
    // Three copies tell a cleared stock from a single one taken: 818 ends at 0, whereas the
    // materials go down by one each.
    EquipNum[818] = 3;
    party().Money = 120;
    Flag(41) = 1;
    StartTalk(41);
    AdvanceTo(270);
    // The banner shows the item; nothing has changed hands yet.
    EXPECT_EQ(EquipNum[819], 0);
    EXPECT_EQ(EquipNum[561], 1);
    EXPECT_EQ(party().Money, 120);
    ASSERT_EQ(PlayToEnd(), -1);
    EXPECT_EQ(EquipNum[561], 0);
    EXPECT_EQ(EquipNum[567], 0);
    EXPECT_EQ(party().Money, 0);
    EXPECT_EQ(EquipNum[819], 1);
    EXPECT_EQ(EquipObtained[819], 1);
    EXPECT_EQ(EquipNum[818], 0);
    EXPECT_EQ(Flag(41), 2);
    EXPECT_EQ(shown, Expected(kTalk41Lines));
    EXPECT_TRUE(Visited(220) && Visited(260) && Visited(280));
}

TEST_F(WorkshopTalkTest, TheRepairNeverTakesBelowZero)
{
    // Item 561 stays at the 0 SetUp gave it, as talk 41 is started without the request before it.
    // Each part of the price is taken on its own: 567 goes from 2 to 1, and 50 money, less than
    // the price of 120, is left whole. Item 819 is given all the same.
    EquipNum[567] = 2;
    party().Money = 50;
    StartTalk(41);
    ASSERT_EQ(PlayToEnd(), -1);
    EXPECT_EQ(EquipNum[561], 0);
    EXPECT_EQ(EquipNum[567], 1);
    EXPECT_EQ(party().Money, 50);
    EXPECT_EQ(EquipNum[819], 1);
}

TEST_F(WorkshopTalkTest, TheTimeSkipHidesTheWindowAndPortraitsWhileTheScreenIsBlack)
{
    StartTalk(41);
    AdvanceTo(220);
    ASSERT_EQ(event().MessageVisible, 1);
    // This stops after frame 59 with the window still up, so the single TalkFrame below is frame
    // 60, which hides it and empties the portraits.
    TapUntil(60);
    EXPECT_EQ(event().MessageVisible, 1);
    ASSERT_EQ(TalkFrame(), 0);
    EXPECT_EQ(event().MessageVisible, 0);
    for (const PortraitSlot& slot : event().Portraits)
        EXPECT_EQ(slot.CurrentId, 0);
    // Decide does not cut the skip short: it ends on its 160th frame.
    TapUntil(160);
    ASSERT_EQ(TalkFrame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(event().Step, 230);
}

TEST_F(WorkshopTalkTest, MaterialAndMachineTalksArmTheNextLink)
{
    StartTalk(42);
    ASSERT_EQ(PlayToEnd(), -1);
    EXPECT_EQ(Flag(42), 2);
    EXPECT_EQ(shown, Expected(kTalk42Lines));

    shown.clear();
    StartTalk(43);
    ASSERT_EQ(PlayToEnd(), -1);
    EXPECT_EQ(Flag(43), 2);
    EXPECT_EQ(Flag(44), 1);
    EXPECT_EQ(shown, Expected(kTalk43Lines));
}

TEST_F(WorkshopTalkTest, TheMachinePartIsTakenOnceWhenTheTalkEnds)
{
    // With two copies held, one taken (2 to 1) can be told from the whole stock cleared.
    EquipNum[517] = 2;
    Flag(44) = 1;
    StartTalk(44);
    AdvanceTo(40);
    EXPECT_EQ(EquipNum[517], 2);
    ASSERT_EQ(PlayToEnd(), -1);
    EXPECT_EQ(EquipNum[517], 1);
    EXPECT_EQ(Flag(44), 2);
    EXPECT_EQ(Flag(45), 1);
    EXPECT_EQ(shown, Expected(kTalk44Lines));
}

TEST_F(WorkshopTalkTest, TheFirstMessageComesAtFrameTwentyAndTakesDecideFromTwentyEight)
{
    StartTalk(42);
    AdvanceTo(10);
    TapUntil(20);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(event().Portraits[10].CurrentId, 1);
    ASSERT_EQ(TalkFrame(), 0);
    ASSERT_EQ(shown.size(), 1u);
    // The taps on frames 21, 23 and 25 must leave the step at 10, and frame 27 runs with the pad
    // released so that the press on frame 28 counts as a new one.
    TapUntil(28);
    ASSERT_EQ(TalkFrame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(event().Step, 20);
}

struct JoinCase {
    const char* name;
    int joinedBefore;
};

TEST_F(WorkshopTalkTest, TheKeeperJoinsOnlyOnceWithThePartysExperience)
{
    for (const JoinCase& c : { JoinCase{ "NotYetJoined", 0 }, JoinCase{ "AlreadyJoined", 1 } }) {
        SCOPED_TRACE(c.name);
        CCharacter& keeper = *party().Characters[kWorkshopKeeper];
        party().JoinedFlag[kWorkshopKeeper] = c.joinedBefore;
        // Too large for 32 bits, where it would wrap to 1,705,032,704. A keeper who joins now gets
        // the full sum and 3 skill points; one who had joined keeps 17 and 9.
        party().TotalExp = 6'000'000'000;
        keeper.Exp = 17;
        keeper.SkillPoints = 9;
        keeper.Level = 4;
        Flag(45) = 1;
        StartTalk(45);
        AdvanceTo(230);
        // The banner waits for 120 frames whatever is pressed.
        TapUntil(120);
        ASSERT_EQ(TalkFrame(DX_PAD_DECIDE), 0);
        EXPECT_EQ(event().Step, 240);
        // AdvanceTo returns once the step number is 250, before that step has run a frame, so the
        // TalkFrame below is its first.
        AdvanceTo(250);
        ASSERT_EQ(TalkFrame(), 0);
        EXPECT_EQ(Flag(45), 2); // done on the end step's first frame
        EXPECT_EQ(party().JoinedFlag[kWorkshopKeeper], 1);
        ASSERT_EQ(PlayToEnd(), -1);
        EXPECT_EQ(keeper.Exp, c.joinedBefore ? 17 : 6'000'000'000);
        EXPECT_EQ(keeper.SkillPoints, c.joinedBefore ? 9 : 3);
        EXPECT_EQ(keeper.Level, 4);
    }
}

TEST_F(WorkshopTalkTest, WorkshopTalksLeaveTheTownMusicAlone)
{
    world.system->PlayBgm(7);
    StartTalk(43);
    ASSERT_EQ(PlayToEnd(), -1);
    EXPECT_EQ(world.system->CurrentBgm, 7);
}

TEST(TownTalkFactoryTest, EveryWorkshopLibraryAndLodgingsTalkIsMadeWithItsConstants)
{
    DungeonWorld world;
    for (int number = 40; number <= 52; ++number) {
        SCOPED_TRACE(number);
        // The 99 passed here must not turn up in the talk: Param and ClassConstant are both
        // expected to be 0.
        const auto talk = CreateEvent(world.eventList.get(), number, 0, 0, 99);
        ASSERT_NE(talk, nullptr);
        EXPECT_EQ(talk->EventNumber, number);
        EXPECT_EQ(talk->Param, 0);
        EXPECT_EQ(talk->ClassConstant, 0);
        EXPECT_EQ(talk->TriggerMode, CEvent::kTriggerStep);
        EXPECT_EQ(talk->SymbolKind, number <= 41 ? 5 : 0);
    }
}

class WorkshopScreenTest : public TownTalkScreenTest {};

TEST_F(WorkshopScreenTest, TheRepairedItemStaysAtRestUnderTheBannerAndTheLaterLines)
{
    Start(41);
    PlayTo(250, 10);
    // Step 250 comes before the item appears, so this rectangle above the band serves as the
    // baseline. Each PlayTo carries the same talk on from where the last one stopped, which is why
    // the steps must be asked for in rising order.
    const double withoutItem = Brightness(160, 180, 400, 230);
    PlayTo(270, 12);
    Save("screen-town-talk-repair.png");
    EXPECT_GT(Brightness(0, 240, 600, 330), 60); // the band with the banner text
    PlayTo(290, 10);
    EXPECT_GT(std::abs(Brightness(160, 180, 400, 230) - withoutItem), 10); // the item above the band
}

class WorkshopChainTest : public TownChainTest {
protected:
    /// The shop's menu left with cancel, until the hub's menu is back.
    bool LeaveShop()
    {
        // Cancel is pressed only once ShopState is 1, and a wait that runs out makes the whole
        // chain false without trying the rest.
        return harness.StepUntil(60, [&] { return town.ShopState == 1; }) && harness.Press(DX_PAD_CANCEL)
            && harness.StepUntil(200, [&] { return town.HubState == CTown::kHubMenu; });
    }
};

TEST_F(WorkshopChainTest, TheShopPlaysTheChainInOrderAndOffersCraftingFromTheNextVisit)
{
    constexpr int kShopRow = 3;
    StartNewGame();
    SkipFacilityIntros(harness);
    // Clears the stock range that holds 517, 561 and 567, so that only the counts set below decide
    // which talks the shop plays.
    std::fill(std::begin(EquipNum) + 500, std::begin(EquipNum) + 600, 0);
    flags[40] = 1;
    flags[43] = 1; // armed early, but the materials talk comes first
    EquipNum[561] = 1;
    EquipNum[567] = 1;
    party.Money = 120;
    ASSERT_TRUE(OpenFacility(kShopRow));
    // The request finds everything at hand, so the repair follows at once; it uses up the only materials, and
    // with none left the materials talk and everything after it wait.
    EXPECT_EQ(PlayTalks(), (std::vector<int>{ 40, 41 }));
    EXPECT_EQ(EquipNum[819], 1);
    EXPECT_EQ(flags[43], 1);

    ASSERT_TRUE(LeaveShop());
    // One copy does two jobs: it is the stock that lets talk 42 start, and the part that talk 44
    // takes, which brings it back to 0.
    EquipNum[517] = 1;
    ASSERT_TRUE(OpenFacility(kShopRow));
    EXPECT_EQ(PlayTalks(), (std::vector<int>{ 42, 43, 44 }));
    EXPECT_EQ(EquipNum[517], 0);
    EXPECT_EQ(flags[45], 1);
    // Talk 44 is done by now, yet crafting stays off for the rest of this visit; it is offered
    // when the shop is opened again.
    EXPECT_EQ(town.CraftingOffered, 0);
    ASSERT_TRUE(LeaveShop());
    ASSERT_TRUE(OpenFacility(kShopRow));
    EXPECT_EQ(town.CraftingOffered, 1);
}

} // namespace
