// The rules of the enemy skills that bring enemies in (summons, the split, the boss-rush stages), shuffle the party
// and change their caster's picture.
#include "platform/dx.h"
#include "platform/platform.h"
#include "spells/enemy/enemy_skill_rules_late.h"
#include "support/hit_step.h"
#include "support/scripted_random.h"
#include "support/summon_recorder.h"
#include "tables/asset_names.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Entry = SummonRecorder::Entry;

// The skill rules are driven on the battle `b`, which the helper `w` fills with units. Tests call
// `Rule` for the rule by itself and `Hit` where the gauge handed out after acting is checked as
// well.
class LateSkillRuleTest : public HitStepTest {
protected:
    // The range is half open, so `Ids(12, 17)` reads slots 12 to 16. An empty slot gives 0 instead
    // of being skipped, which keeps each list position tied to its slot.
    std::vector<int> Ids(int first, int end) const
    {
        std::vector<int> ids;
        for (int slot = first; slot < end; ++slot)
            ids.push_back(b.units[slot] ? b.units[slot]->Id : 0);
        return ids;
    }
};

// `made` is compared with the recorder's log as a whole, so it fixes the order of the summons as
// well as their slots. An entry reads slot, enemy number, variant.
struct SummonCase {
    const char* name;
    int skill;
    int level;
    std::vector<int> occupied; ///< enemy slots holding a unit; the first is the caster
    std::vector<Entry> made;
    bool gaugesCleared; ///< the filled slots' gauges become 0
};

// The cores' order, 12, 15, 16, 14, is deliberate data and must not be sorted. An occupied slot
// drops its own entry without moving the others: with 12 and 16 taken, 9356 still goes to 15 and
// 9358 to 14. The brood at level 3 comes as variant 2, while the pack at level 4 comes as variant
// 4.
std::vector<SummonCase> SummonCases()
{
    return {
        { "MasterIntoAnEmptySlot13", 20120, 1, { 12 }, { { 13, 9360, 1 } }, false },
        { "MasterNotOverAnOccupiedSlot13", 20120, 1, { 12, 13 }, {}, false },
        { "HelpersAtLevel1OnlyWhereEmpty", 20142, 1, { 12, 15 }, { { 16, 9182, 1 } }, false },
        { "HelpersAtLevel2", 20142, 2, { 12 }, { { 15, 9311, 1 }, { 16, 9312, 1 } }, false },
        { "NoHelpersAtLevel3", 20142, 3, { 12 }, {}, false },
        { "CoresInTheirOrder", 20159, 1, { 13 }, { { 12, 9355, 1 }, { 15, 9356, 1 }, { 16, 9357, 1 }, { 14, 9358, 1 } },
            false },
        { "CoresSkipOccupiedSlots", 20159, 1, { 13, 12, 16 }, { { 15, 9356, 1 }, { 14, 9358, 1 } }, false },
        { "BroodVariant1AtLevel1", 20128, 1, { 12, 14 }, { { 13, 9079, 1 }, { 15, 9079, 1 }, { 16, 9079, 1 } }, true },
        { "BroodVariant2AtLevel3", 20128, 3, { 12, 13, 14, 15 }, { { 16, 9079, 2 } }, true },
        { "PackVariantIsTheLevel", 20129, 4, { 12, 13, 14 }, { { 15, 9091, 4 }, { 16, 9091, 4 } }, true },
        { "AFullSideTakesNoBrood", 20128, 1, { 12, 13, 14, 15, 16 }, {}, true },
    };
}

TEST_F(LateSkillRuleTest, SummonsFillTheirSlotsInOrderOnlyWhereEmpty)
{
    for (const SummonCase& c : SummonCases()) {
        SCOPED_TRACE(c.name);
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
            b.units[slot].reset();
            // A value that is neither 0 nor a normal start lets the later check tell a gauge that
            // was cleared from one that was left alone.
            b.gauges[slot] = 777;
        }
        for (const int slot : c.occupied)
            w.Enemy(slot);
        // The recorder is created after the occupants are placed and anew for each case, so its
        // log holds what this one rule brought in.
        SummonRecorder made;
        Rule(c.skill, c.occupied.front(), c.occupied.front(), c.level);
        EXPECT_EQ(made.log, c.made);
        for (const Entry& e : made.log) {
            // An assertion that stops the test is needed here, since the next line reads through
            // the pointer.
            ASSERT_TRUE(b.units[e.slot]);
            EXPECT_EQ(b.units[e.slot]->Id, e.number);
            EXPECT_EQ(b.gauges[e.slot], c.gaugesCleared ? 0 : 777);
        }
        for (const int slot : c.occupied)
            EXPECT_EQ(b.units[slot]->Id, 101) << "slot " << slot << " keeps its unit";
    }
}

// Slot 13 is overwritten although the caster 9359 stands in it, while slot 16 is filled because it
// is empty. `Hit` then writes the gauge after acting by slot, not by unit, so the new 9360 in slot
// 13 receives the caster's 4000. Slot 16 keeps the 300 it had before its guest arrived.
TEST_F(LateSkillRuleTest, TheTrueFormReplacesSlot13EvenItsCasterWhichThenTakesTheGaugeAfterActing)
{
    w.Member(0, 1);
    w.Enemy(13, 9359);
    w.Enemy(15);
    b.gauges[16] = 300;
    SummonRecorder made;
    Hit(20126, 13, 13);
    EXPECT_EQ(made.log, (std::vector<Entry>{ { 13, 9360, 1 }, { 16, 9362, 1 } }));
    EXPECT_EQ(Ids(12, 17), (std::vector<int>{ 0, 9360, 0, 101, 9362 }));
    EXPECT_EQ(b.gauges[13], 4000);
    EXPECT_EQ(b.gauges[16], 300);
}

// Slots 12 and 14 are taken, which leaves 13, 15 and 16 to fill. Each arrival starts with a gauge
// of 2500.
TEST_F(LateSkillRuleTest, TheTwinsDrawOneCoinPerEmptySlotJustBeforeEach)
{
    w.Enemy(12, 9076);
    w.Enemy(14);
    SummonRecorder made;
    {
        // Each pair is the upper bound asked for and the value returned. A 1 brings 9077 and a 0
        // brings 9078, so 1, 0, 1 gives 9077, 9078, 9077. A draw for the occupied slot 14 would
        // ask for a fourth pair, which the script does not hold.
        ScriptedRandom rng{ { 1, 1 }, { 1, 0 }, { 1, 1 } };
        Rule(20135, 12, 12);
        EXPECT_TRUE(rng.Exhausted());
    }
    EXPECT_EQ(made.log, (std::vector<Entry>{ { 13, 9077, 1 }, { 15, 9078, 1 }, { 16, 9077, 1 } }));
    for (const int slot : { 13, 15, 16 })
        EXPECT_EQ(b.gauges[slot], 2500);
}

// Each unit carries five counts, one per enemy slot, of how often that slot was filled in its
// line. The split raises the caster's count for a slot it fills and hands the counts on to the
// copies. A count of 1 gives full HP and a count of 2 gives half.
TEST_F(LateSkillRuleTest, TheSplitHalvesACopyEachTimeItsSlotIsFilledAgainInTheLine)
{
    // The recorder applies this to the units it makes, giving number 9351 the HP and the count
    // that the checks below start from.
    const auto shape = [](CUnit& u) {
        if (u.Id == 9351) {
            u.Stats[kStatMaxHp] = u.Hp = 1'540'000;
            u.AiWork[21] = 1; // the boss's constructor counts the slot it is made for
        }
    };
    SummonRecorder made(shape);
    SummonEnemy(b, 13, 9351, 1);
    // The wound shows that a copy is not made from the caster's current HP: the copies stand at
    // 1,540,000 while slot 13 stays at 5.
    b.units[13]->Hp = 5;
    const auto counts = [&](int slot) {
        // The counts lie in `AiWork[20]` to `AiWork[24]` for slots 12 to 16, so slot 13 uses index
        // 21, the one set in `shape`.
        const int* c = b.units[slot]->AiWork + 20;
        return std::vector<int>(c, c + 5);
    };

    Rule(20154, 13, 13);
    EXPECT_EQ(counts(13), (std::vector<int>{ 1, 1, 1, 1, 1 })) << "slot 13 was counted already";
    for (const int slot : { 12, 14, 15, 16 }) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(b.units[slot]->Id, 9351);
        EXPECT_EQ(b.units[slot]->Stats[kStatMaxHp], 1'540'000);
        EXPECT_EQ(b.units[slot]->Hp, 1'540'000);
        EXPECT_EQ(b.gauges[slot], 0);
        EXPECT_EQ(counts(slot), (std::vector<int>{ 1, 1, 1, 1, 1 }));
    }
    EXPECT_EQ(b.units[13]->Hp, 5) << "the caster keeps its wounds";

    // The log still holds the first arrivals and has to be emptied before it can show that a full
    // side brings in nobody.
    made.log.clear();
    Rule(20154, 13, 13);
    EXPECT_TRUE(made.log.empty());
    EXPECT_EQ(counts(13), (std::vector<int>{ 1, 1, 1, 1, 1 })) << "a full side counts nothing";

    // Slot 12 was filled once before, so refilling it raises the count in caster 15 from 1 to 2.
    // The new copy gets 1,540,000 / 2 = 770,000 and the same counts, while unit 13, which took no
    // part, still has 1 for that slot.
    b.units[12].reset();
    Rule(20154, 15, 15);
    EXPECT_EQ(counts(15), (std::vector<int>{ 2, 1, 1, 1, 1 }));
    EXPECT_EQ(counts(12), (std::vector<int>{ 2, 1, 1, 1, 1 }));
    EXPECT_EQ(b.units[12]->Stats[kStatMaxHp], 770'000);
    EXPECT_EQ(b.units[12]->Hp, 770'000);
    EXPECT_EQ(counts(13), (std::vector<int>{ 1, 1, 1, 1, 1 })) << "another unit's counts stay its own";
}

// Slots 13 to 16 stay full, so slot 12 is the one place to refill, and the same caster in 15
// carries the count through all thirty rounds.
TEST_F(LateSkillRuleTest, ASlotRefilledThirtyTimesNeverTakesACopyAtNoHp)
{
    SummonRecorder made([](CUnit& u) {
        if (u.Id == 9351)
            u.Stats[kStatMaxHp] = u.Hp = 1'540'000;
    });
    for (const int slot : { 13, 14, 15, 16 })
        SummonEnemy(b, slot, 9351, 1);
    for (int refill = 1; refill <= 30; ++refill) {
        SCOPED_TRACE(refill);
        b.units[12].reset();
        Rule(20154, 15, 15);
        ASSERT_TRUE(b.units[12]);
        // The first fill is not halved, hence the `- 1`. At refill 21 the divisor is 2^20 and 1.47
        // is cut to 1; at refill 22 it is 2^21 and 0.73 is cut to 0, where the floor of 1 takes
        // over.
        const int64_t halved = int64_t(1'540'000 / std::pow(2.0, refill - 1));
        EXPECT_EQ(b.units[12]->Stats[kStatMaxHp], std::max<int64_t>(halved, 1));
        EXPECT_EQ(b.units[12]->Hp, b.units[12]->Stats[kStatMaxHp]);
    }
}

// The target is the lowest occupied enemy slot, whoever casts. In the first round that is caster
// 13 itself, so the new unit 172 sits in the slot that gets 7500. In the second, slot 12 is
// changed and caster 15 keeps its unit and takes the gauge.
TEST_F(LateSkillRuleTest, TheShapeshiftTakesTheFirstStandingEnemyAndItsCasterGetsTheGaugeAfterActing)
{
    w.Member(0, 1);
    w.Enemy(13);
    w.Enemy(15);
    Hit(20080, 13, 13);
    ASSERT_TRUE(b.units[13]);
    EXPECT_EQ(b.units[13]->Id, 172);
    EXPECT_EQ(b.gauges[13], 7500);
    EXPECT_EQ(b.units[15]->Id, 101);

    w.Enemy(12);
    Hit(20080, 15, 15);
    EXPECT_EQ(Ids(12, 17), (std::vector<int>{ 172, 172, 0, 101, 0 })) << "slot 12 came first, the caster stays";
    EXPECT_EQ(b.gauges[15], 7500);
}

// Slot 14 is occupied and keeps its 101, so a guard, 305, appears in slot 12 alone. Slots 15 and
// 16 are left empty.
TEST_F(LateSkillRuleTest, TheThirdFormLoadsItsPictureThenCallsTwoGuards)
{
    std::vector<std::string> asked;
    // The paths asked for are collected through the missing-file observer, so the order of loading
    // can be checked without any picture on disk.
    platform::SetMissingFileObserver([&](const std::string& path) { asked.push_back(path); });
    w.Member(0, 1);
    CUnit& caster = w.Enemy(13, 9202);
    // A real screen stands in for the old picture, and `live` is counted with it included, so
    // freeing it shows up as one screen fewer.
    caster.Picture = dx_make_screen(8, 8, 0);
    const int live = platform::LiveHandles(platform::HandleKind::Screen);
    w.Enemy(14);
    Hit(20145, 13, 13);
    // The observer holds a reference to the local `asked`, so it must be removed before this
    // function returns.
    platform::SetMissingFileObserver(nullptr);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), EnemyPicturePath(9202, 1, 3)) << "the picture before the guards";
    EXPECT_NE(caster.Picture, 0);
    EXPECT_EQ(Ids(12, 17), (std::vector<int>{ 305, 9202, 101, 0, 0 }));
    EXPECT_EQ(platform::LiveHandles(platform::HandleKind::Screen), live - 1) << "the old picture was freed";
}

// A case frees the old picture whether or not a new one follows, so `loads` decides only what is
// asked for and whether the caster ends with a handle.
struct PictureCase {
    int skill;
    int casterId;
    const char* loads; ///< nullptr: the caster is left with no picture
};

TEST_F(LateSkillRuleTest, ThePictureChangesFreeTheOldPictureAndLoadTheNewOne)
{
    // These strings own the characters that the cases point to through `c_str()`, so they must
    // outlive the loop.
    const std::string empty = EmptyEnemyPicturePath(), normal = EnemyPicturePath(201, 1);
    const PictureCase cases[] = {
        { 20087, 201, empty.c_str() },
        { 20088, 201, normal.c_str() },
        { 20088, 101, nullptr },
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " by " << c.casterId);
        CUnit& caster = w.Enemy(12, c.casterId);
        caster.Picture = dx_make_screen(8, 8, 0);
        // Counting comes after the new caster has its picture, so setting up the case cannot
        // disturb the comparison.
        const int live = platform::LiveHandles(platform::HandleKind::Screen);
        std::vector<std::string> asked;
        platform::SetMissingFileObserver([&](const std::string& path) { asked.push_back(path); });
        Rule(c.skill, 12, 12);
        platform::SetMissingFileObserver(nullptr);
        EXPECT_EQ(asked, c.loads ? std::vector<std::string>{ c.loads } : std::vector<std::string>{});
        EXPECT_EQ(caster.Picture != 0, c.loads != nullptr);
        EXPECT_EQ(platform::LiveHandles(platform::HandleKind::Screen), live - 1) << "the old picture was freed";
    }
}

// Skill 20172 advances battle types 100 to 110 and skill 20173 types 200 to 210, each by one: at
// 107 the first brings 9160 into slot 13 and leaves type 108. For another type nobody comes and
// the type stays, yet the old side is still removed.
TEST_F(LateSkillRuleTest, EachStageSkillBringsInTheNextStageOfItsRushOnly)
{
    struct Stage {
        int type;
        std::vector<Entry> made;
    };
    const std::vector<Stage> first = { { 100, { { 13, 9032, 1 } } }, { 101, { { 13, 9040, 1 } } },
        { 102, { { 13, 9050, 1 } } }, { 103, { { 13, 9060, 1 } } }, { 104, { { 13, 9075, 1 } } },
        { 105, { { 13, 9140, 1 } } }, { 106, { { 13, 9150, 1 } } }, { 107, { { 13, 9160, 1 } } },
        { 108, { { 13, 9180, 1 }, { 15, 9181, 1 }, { 16, 9182, 1 } } }, { 109, { { 13, 9200, 1 } } },
        { 110, { { 13, 9201, 1 } } }, { 111, {} }, { 99, {} }, { 200, {} } };
    const std::vector<Stage> strong = { { 200, { { 13, 9302, 1 } } }, { 201, { { 13, 9303, 1 } } },
        { 202, { { 13, 9304, 1 } } }, { 203, { { 13, 9305, 1 } } }, { 204, { { 13, 9306, 1 } } },
        { 205, { { 13, 9307, 1 } } }, { 206, { { 13, 9308, 1 } } }, { 207, { { 13, 9309, 1 } } },
        { 208, { { 13, 9310, 1 }, { 15, 9311, 1 }, { 16, 9312, 1 } } }, { 209, { { 13, 9313, 1 } } },
        { 210, { { 13, 9314, 1 } } }, { 211, {} }, { 110, {} } };
    for (const auto& [skill, stages] : { std::pair{ 20172, first }, std::pair{ 20173, strong } }) {
        for (const Stage& stage : stages) {
            SCOPED_TRACE(testing::Message() << skill << " at type " << stage.type);
            // The reward makes the later zero in `expPool` meaningful: an enemy cleared away by a
            // stage change pays no experience.
            w.Enemy(12).ExpReward = 100;
            w.Enemy(16);
            b.battleType = stage.type;
            SummonRecorder made;
            // The caster stands in slot 16, which types 108 and 208 also fill, so its slot must be
            // emptied before the newcomers arrive.
            Rule(skill, 16, 16);
            EXPECT_EQ(made.log, stage.made);
            int standing = 0;
            for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
                standing += b.units[slot] != nullptr;
            EXPECT_EQ(standing, int(stage.made.size())) << "the old side is gone, caster included";
            EXPECT_EQ(b.battleType, stage.type + (stage.made.empty() ? 0 : 1));
            EXPECT_EQ(b.expPool, 0);
            for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
                b.units[slot].reset();
        }
    }
}

// The three units are those brought in by the step from type 108 to 109. While others stand, a
// fallen one is simply removed; the last is kept at 1 HP, because it has to act once more as the
// caster of 20172.
TEST_F(LateSkillRuleTest, TheLastOfThreeStageEnemiesToFallCarriesTheRushOnFromItsOwnSlot)
{
    w.Member(0, 1);
    SummonRecorder made;
    b.battleType = 109;
    SummonEnemy(b, 13, 9180, 1);
    SummonEnemy(b, 15, 9181, 1);
    SummonEnemy(b, 16, 9182, 1);
    b.gauges[13] = 1234;
    b.knockedOut[15] = 1;
    b.UpdateAfterAction();
    EXPECT_FALSE(b.units[15]) << "two others still stand";

    // Both fall in the same update. Slot 13 is handled first, while 16 still counts as standing,
    // so it is removed, and 16 is left as the last one.
    b.knockedOut[13] = b.knockedOut[16] = 1;
    b.UpdateAfterAction();
    EXPECT_FALSE(b.units[13]) << "the first in slot order still counted two";
    ASSERT_TRUE(b.units[16]);
    EXPECT_EQ(b.units[16]->Hp, 1);
    EXPECT_EQ(b.queue[0].number, 20172);
    EXPECT_EQ(b.queue[0].actor, 16);

    made.log.clear();
    Hit(20172, 16, 16);
    EXPECT_EQ(made.log, (std::vector<Entry>{ { 13, 9200, 1 } }));
    EXPECT_EQ(Ids(12, 17), (std::vector<int>{ 0, 9200, 0, 0, 0 }));
    EXPECT_EQ(b.battleType, 110);
    EXPECT_EQ(b.gauges[16], 0) << "the emptied caster's slot still takes the gauge after acting";
    // Bringing 9200 into slot 13 does not touch that slot's gauge, so it keeps the value set
    // before the fall.
    EXPECT_EQ(b.gauges[13], 1234);
}

TEST_F(LateSkillRuleTest, TheShuffleRedrawsUntilAnotherOccupiedSlotAndSwapsGaugesToo)
{
    for (const int skill : { 20157, 20167 }) {
        SCOPED_TRACE(skill);
        // The previous skill left the party in shuffled slots, so the whole field is emptied
        // before the second one.
        for (auto& unit : b.units)
            unit.reset();
        CUnit* a = &w.Member(0, 1);
        CUnit* m = &w.Member(1, 2);
        CUnit* c = &w.Member(4, 3);
        w.Enemy(12);
        b.gauges[0] = 100, b.gauges[1] = 200, b.gauges[4] = 400;
        {
            // k = 0: itself, an empty slot, then 4; k = 1: itself, then 0; slots 2 and 3 are empty.
            ScriptedRandom rng{ { 11, 0 }, { 11, 7 }, { 11, 4 }, { 11, 1 }, { 11, 0 } };
            // The swap for k = 0 exchanges slots 0 and 4, giving c, m, a with gauges 400, 200,
            // 100. The swap for k = 1 exchanges slots 1 and 0, giving m, c, a with 200, 400, 100.
            // Slot 4 takes no turn of its own, or the script would run short.
            Rule(skill, 12, 0);
            EXPECT_TRUE(rng.Exhausted());
        }
        EXPECT_EQ(b.units[0].get(), m);
        EXPECT_EQ(b.units[1].get(), c);
        EXPECT_EQ(b.units[4].get(), a);
        EXPECT_EQ(b.gauges[0], 200);
        EXPECT_EQ(b.gauges[1], 400);
        EXPECT_EQ(b.gauges[4], 100);
        EXPECT_EQ(a->Slot, 0) << "the units keep their own slot numbers";
    }
}

// Three members are shuffled in the test above; two are not. The empty request list shows that the
// rule gives up before its first draw, so random numbers drawn later in a battle are not shifted.
TEST_F(LateSkillRuleTest, APartyOfTwoIsNotShuffledAndDrawsNothing)
{
    CUnit* a = &w.Member(0, 1);
    w.Member(5, 2);
    w.Enemy(12);
    ScriptedRandom rng{};
    Rule(20157, 12, 0);
    EXPECT_TRUE(rng.Requests().empty());
    EXPECT_EQ(b.units[0].get(), a);
}

} // namespace
