/*
 * Checks the conditions that open the rock gates, and plays the gate and the floor drop as running
 * events. Most conditions are tested without frames, by calling GateOpens and GateMessage on a
 * party and event flags set up by hand. Each parameterised case first brings the state just short
 * of its condition, then adds what is missing, so a gate that opens too early fails as surely as
 * one that stays shut.
 */
#include "events/map/rock_gate_conditions.h"
#include "map_object_world.h"
#include "support/param_name.h"
#include "tables/equip_list.h"

#include <functional>

namespace {

class RockGateTest : public MapObjectTest {
protected:
    // EquipNum and EquipObtained are globals that outlive the fixture, so what an earlier test
    // stored could otherwise help to open a gate.
    void SetUp() override
    {
        std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
        std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
        std::fill(std::begin(party.JoinedFlag), std::end(party.JoinedFlag), 0);
        std::fill(std::begin(party.AchievementState), std::end(party.AchievementState), 0);
    }
    bool Opens(int code) const { return GateOpens(code, *world.eventList, *world.party); }
    // The world belongs to the base class and is therefore built before this reference binds to
    // its party.
    CParty& party = *world.party;
};

// Code 500 needs 10000 money. With 9999 the gate goes through steps 10 and 20 and returns 1; with
// 10000 it ends in step 100 and returns 2.
TEST_F(RockGateTest, StaysShutAfterItsInscriptionUntilTheConditionHolds)
{
    world.party->Money = 9999;
    Start(13, 36, 77, 500);
    // The step changes to 10 before frame 20 is reached, which ends this call early.
    RunUntilFrame(20);
    EXPECT_EQ(event().Step, 10);
    RunUntilFrame(1);
    EXPECT_EQ(
        event().MessageText, "大きな岩が通路を塞いでいる。@岩には「一万銭を携えし者に道は開かれん」@と刻んである。");
    RunUntilFrame(8);
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(event().Step, 20);
    RunUntilFrame(9);
    EXPECT_EQ(Frame(), 1);

    world.party->Money = 10000;
    Start(13, 36, 77, 500);
    EXPECT_EQ(RunPressingDecide(100), 2);
    EXPECT_EQ(event().Step, 100);
    EXPECT_EQ(event().StepFrame, 50);
}

// Code 2100 changes its message once flag 825 is 2. The unknown code 4242 falls back to the same
// puzzled text and never counts as open.
TEST_F(RockGateTest, ASwitchGateShowsItsNoticeOnlyWhileItsSwitchIsDone)
{
    EXPECT_STREQ(
        GateMessage(2100, *world.eventList, party), "大きな岩が通路を塞いでいる。@この封印はどう解くのだろうか……？");
    Flag(825) = 2;
    EXPECT_STREQ(
        GateMessage(2100, *world.eventList, party), "下の階層で作動させたスイッチに反応し、道が開けるようだ。");
    EXPECT_STREQ(
        GateMessage(4242, *world.eventList, party), "大きな岩が通路を塞いでいる。@この封印はどう解くのだろうか……？");
    EXPECT_FALSE(Opens(4242));
}

struct GateCase {
    const char* name;
    int code;
    std::function<void(CParty&, CEventList&)> almost;
    std::function<void(CParty&, CEventList&)> enough;
};

class GateConditionTest : public RockGateTest, public testing::WithParamInterface<GateCase> {};

// The second setup runs on top of the first, not on a fresh world, so it often adds just the last
// missing piece.
TEST_P(GateConditionTest, OpensExactlyAtItsThreshold)
{
    GetParam().almost(party, *world.eventList);
    EXPECT_FALSE(Opens(GetParam().code));
    GetParam().enough(party, *world.eventList);
    EXPECT_TRUE(Opens(GetParam().code));
}

// Fills the states from index 199 downwards, alternating 2 and 3, so both values have to count.
// Going from 23 to 24 writes the same entries again and adds index 176.
void Achieve(CParty& p, int count)
{
    for (int i = 0; i < count; ++i)
        p.AchievementState[199 - i] = 2 + i % 2;
}

// Marks the first `count` flags with 2 and 3 in turn, so both have to count as beaten: for 4 they
// become 2, 3, 2, 3. The count must not exceed the 12 entries of the table.
void ShadowBosses(CEventList& e, int count)
{
    constexpr int kFlags[] = { 134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022, 2023 };
    for (int i = 0; i < count; ++i)
        e.EventFlag[kFlags[i]] = 2 + i % 2;
}

// Both ends are included: 4 to 48 joins 45 members, and adding member 3 makes the 46 that open
// code 2004.
void Join(CParty& p, int first, int last)
{
    for (int member = first; member <= last; ++member)
        p.JoinedFlag[member] = 1;
}

// The flag cases differ in the value they need: endingFlag opens at 1, while unplacedSwitch stays
// shut at 1 and opens at 2. For hiddenBosses three flags at 2 are too few, and the fourth counts
// with a 3.
INSTANTIATE_TEST_SUITE_P(Codes, GateConditionTest,
    testing::Values(GateCase{ "battles", 400, [](CParty& p, CEventList&) { p.BattlesWon = 299; },
                        [](CParty& p, CEventList&) { p.BattlesWon = 300; } },
        GateCase{ "money64", 2001, [](CParty& p, CEventList&) { p.Money = 239999; },
            [](CParty& p, CEventList&) { p.Money = 5'000'000'000; } },
        GateCase{ "materials", 600,
            [](CParty&, CEventList&) {
                // Items 565 to 599 make 35 that count; item 500 then brings the 36th.
                for (int item = 565; item <= 600; ++item) // 600 lies outside the range
                    EquipObtained[item] = 1;
            },
            [](CParty&, CEventList&) { EquipObtained[500] = 1; } },
        GateCase{ "subEquipment", 2017,
            [](CParty&, CEventList&) {
                // This sets 116 entries, and the gate stays shut until entry 200 is added.
                for (int item = 285; item <= 400; ++item)
                    EquipObtained[item] = 1;
            },
            [](CParty&, CEventList&) { EquipObtained[200] = 1; } },
        GateCase{ "achievements", 700, [](CParty& p, CEventList&) { Achieve(p, 23); },
            [](CParty& p, CEventList&) { Achieve(p, 24); } },
        GateCase{ "twoMembers", 1204, [](CParty& p, CEventList&) { p.JoinedFlag[38] = 1; },
            [](CParty& p, CEventList&) { p.JoinedFlag[39] = 1; } },
        GateCase{ "scrolls", 1301,
            [](CParty&, CEventList&) {
                // Scroll 849 has been obtained but is not held, which is not enough: the condition
                // looks at the number held.
                EquipNum[846] = EquipNum[847] = EquipNum[848] = 1;
                EquipObtained[849] = 1;
            },
            [](CParty&, CEventList&) { EquipNum[849] = 1; } },
        GateCase{ "crafts", 1500, [](CParty& p, CEventList&) { p.ItemsCrafted = 87; },
            [](CParty& p, CEventList&) { p.ItemsCrafted = 88; } },
        GateCase{ "companions", 2004, [](CParty& p, CEventList&) { Join(p, 4, 48); },
            [](CParty& p, CEventList&) { Join(p, 3, 3); } },
        GateCase{ "allCompanions", 2010, [](CParty& p, CEventList&) { Join(p, 1, 47); },
            [](CParty& p, CEventList&) { Join(p, 48, 48); } },
        GateCase{ "shadowBosses", 2008, [](CParty&, CEventList& e) { ShadowBosses(e, 3); },
            [](CParty&, CEventList& e) { ShadowBosses(e, 4); } },
        GateCase{ "hiddenBosses", 2018,
            [](CParty&, CEventList& e) { e.EventFlag[933] = e.EventFlag[1127] = e.EventFlag[1415] = 2; },
            [](CParty&, CEventList& e) { e.EventFlag[1615] = 3; } },
        GateCase{
            "endingFlag", 2003, [](CParty&, CEventList&) {}, [](CParty&, CEventList& e) { e.EventFlag[2014] = 1; } },
        GateCase{ "unplacedSwitch", 2014, [](CParty&, CEventList& e) { e.EventFlag[1352] = 1; },
            [](CParty&, CEventList& e) { e.EventFlag[1352] = 2; } }),
    ParamName());

// With parameter 0 the party keeps its cell and facing and the floor number drops from 15 to 14,
// on frame 60.
TEST_F(RockGateTest, AFloorDropLandsOneFloorLowerOnTheSameCellOrTheFixedOne)
{
    dungeon.Floor = 15;
    dungeon.PosX = 33;
    dungeon.PosY = 44;
    dungeon.Facing = CDungeon::kRight;
    Start(14, 33, 44, 0);
    RunUntilFrame(59);
    EXPECT_EQ(dungeon.Floor, 15);
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(dungeon.Floor, 14);
    EXPECT_EQ(dungeon.PosX, 33);
    EXPECT_EQ(dungeon.PosY, 44);
    EXPECT_EQ(dungeon.Facing, CDungeon::kRight);
    EXPECT_EQ(dungeon.DungeonState, CDungeon::kStateIntro);

    // The party still stands at 33,44 and the marker at 67,66, so landing on 60,65 can come only
    // from code 1701.
    dungeon.Floor = 17;
    Start(14, 67, 66, 1701);
    EXPECT_EQ(RunToEnd(60), 1);
    EXPECT_EQ(dungeon.Floor, 16);
    EXPECT_EQ(dungeon.PosX, 60);
    EXPECT_EQ(dungeon.PosY, 65);
}

} // namespace
