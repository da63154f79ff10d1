// The passive, unique and sub-class skill families run by their rules: each member in a small battle, at the number,
// chance, trigger and standing its row holds, so a rule that writes a number of its own or drops a condition fails.
#include "battle/battle_math.h"
#include "spells/basic/concentrate_skill_rows.h"
#include "spells/subclass/subclass_rows.h"
#include "support/battle_fixture.h"
#include "support/battle_scene.h"
#include "support/caster_fixture.h"
#include "support/duel.h"
#include "support/hit_step.h"
#include "support/scripted_random.h"
#include "tables/class_skill.h"
#include "tables/passive_rows.h"
#include "tables/reward_bonus_rows.h"
#include "tables/subclass_skill_rows.h"
#include "tables/turn_skill_rows.h"
#include "tables/unique_skill_rows.h"

#include <array>
#include <bit>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Named, as the battle's tests are built as one unit and share their anonymous namespace.
namespace skill_rule_runs {

using namespace passive_rule;
using namespace duel;

/// Each stat-change entry 10-16 of a mask raised by amount, the others left.
std::array<int, 7> Raised(StatMask stats, int amount)
{
    // Index 0 stands for entry 10 and index 6 for entry 16. With only the bit of entry 12 in the
    // mask and an amount of 30 the result is 0, 0, 30, 0, 0, 0, 0; with an amount of 0 it is all
    // zeros whatever the mask, which the cases use for "nothing changed".
    std::array<int, 7> changes{};
    for (int e = 10; e <= 16; ++e)
        changes[e - 10] = stats & EntryBit(e) ? amount : 0;
    return changes;
}

// Reads entries 10-16 in the same order as Raised, so a comparison of the two arrays also fails
// when an entry outside the expected mask has moved.
std::array<int, 7> ChangesOf(const CUnit& u)
{
    std::array<int, 7> changes{};
    for (int e = 10; e <= 16; ++e)
        changes[e - 10] = u.EffectTable[e].value;
    return changes;
}

// ---- the swap ----------------------------------------------------------------------------------------------------

/// A swap chosen in the command menu: roster 1 acts from `actorSlot` and trades places with roster 3 in slot 5;
/// roster 2 stands in the other front slot, roster 4 waits in slot 6. Everyone starts with MP 50.
class SwapRunsTest : public BattleScene, public testing::Test {
protected:
    static constexpr int kIncoming = 5;

    // Seats the four members, then sets the command menu by hand at its last choice and confirms
    // it with one press, so UpdateCommand runs the swap itself. A holder of 1-4 picks which roster
    // learns the skill. The ASSERT at the end leaves this helper alone; the calling loop still
    // goes on to its own checks.
    void Swap(int actorSlot, int skill, int level, int holder)
    {
        w.Member(actorSlot, 1);
        // The second front slot is whichever the actor does not hold: 1 for an actor in slot 0,
        // and 0 for an actor in slot 1.
        w.Member(actorSlot == 0 ? 1 : 0, 2);
        w.Member(kIncoming, 3);
        w.Member(6, 4);
        w.Enemy(12);
        // The formation is written beside the units, so both name the same roster in each of the
        // four slots before the swap starts.
        for (int slot : { 0, 1, kIncoming, 6 }) {
            w.Unit(slot).Mp = 50;
            w.party->FormationSlots[slot] = w.Unit(slot).Id;
        }
        w.Learn(holder, skill, level);
        b.state = CBattle::kStateCommand;
        b.actorSlot = actorSlot;
        b.commandState = CBattle::kMenuSwapSecond;
        b.commandSubCursor = actorSlot;
        b.commandTarget = kIncoming;
        harness.Hold(DX_PAD_DECIDE);
        system.UpdateInput();
        b.UpdateCommand();
        // The button goes up and the input is read once more, so the next call in the loop starts
        // from a released button and its Hold counts as a new press.
        harness.Hold(0);
        system.UpdateInput();
        ASSERT_EQ(b.commandState, CBattle::kMenuSwapRunning);
    }
};

TEST_F(SwapRunsTest, TheSwapSkillsActByTheirRowsForWhoeverTheRowsName)
{
    // The defaults are what a swap gives with no skill acting: the base gauges, MP 50 and no stat
    // change. A case whose outcome is {} therefore says that the skill, held by that roster, must
    // do nothing.
    struct Outcome {
        int actorGauge = kSwapOutGauge.base;
        int incomingGauge = kSwapInGauge.base;
        std::array<int, 4> mp{ 50, 50, 50, 50 }; ///< rosters 1-4
        int frontGuard = 0; ///< the defence and mind change of both front members
    };
    // Starts from the plain outcome and lets a case change just the field its skill moves; the
    // other fields stay at their defaults and are still checked.
    const auto with = [](auto&& change) {
        Outcome o;
        change(o);
        return o;
    };
    struct Case {
        std::string name;
        int skill;
        int level;
        int holder;
        int actorSlot;
        Outcome outcome;
    };
    // The MP skill pays both members who trade places, rosters 1 and 3, so this value stands in
    // their two places of the expected array while rosters 2 and 4 keep 50.
    const int swapMp = 50 + kSwapMp.mp;
    // Most skills appear twice, once with a holder and place that make them act and once without,
    // so a rule that looks at the wrong member fails in one of the two. The cases also rely on
    // Member seating a member without the skills of the case before: the second expects the base
    // gauge although roster 1 learned the same skill in the first.
    const Case cases[] = {
        { "the actor's own gauge", kSwapOutGauge.skill, 2, 1, 0,
            with([](Outcome& o) { o.actorGauge = kSwapOutGauge.base + 2 * kSwapOutGauge.perLevel; }) },
        { "the own gauge of another", kSwapOutGauge.skill, 2, 3, 0, {} },
        { "the incoming gauge by the actor's level", kSwapInGauge.skill, 2, 1, 0,
            with([](Outcome& o) { o.incomingGauge = kSwapInGauge.base + 2 * kSwapInGauge.perLevel; }) },
        { "the incoming gauge held by the incoming", kSwapInGauge.skill, 2, 3, 0, {} },
        { "the incoming member ready", kSwapInAct.skill, 1, 3, 0,
            with([](Outcome& o) { o.incomingGauge = kSwapInAct.gauge; }) },
        { "the actor ready", kSwapInAct.skill, 1, 1, 0, {} },
        { "MP held by a bystander in front", kSwapMp.skill, 1, 2, 0, with([&](Outcome& o) {
             o.mp = { swapMp, 50, swapMp, 50 };
         }) },
        { "MP held in reserve", kSwapMp.skill, 1, 4, 0, {} },
        { "the leader's guard", kLeaderSwapGuard.skill, 1, 1, 0,
            with([](Outcome& o) { o.frontGuard = PercentAt(kLeaderSwapGuard, 1); }) },
        { "the guard of a swap not from the lead", kLeaderSwapGuard.skill, 1, 1, 1, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << ": " << c.name);
        Swap(c.actorSlot, c.skill, c.level, c.holder);
        EXPECT_EQ(b.gauges[c.actorSlot], c.outcome.actorGauge);
        EXPECT_EQ(b.gauges[kIncoming], c.outcome.incomingGauge);
        // Maps roster minus 1 to the slot where Swap seated that roster. For an actor in slot 1 it
        // reads 1, 0, 5, 6, so roster 2 is looked up in slot 0.
        const int slotOf[] = { c.actorSlot, c.actorSlot == 0 ? 1 : 0, kIncoming, 6 };
        for (int roster = 1; roster <= 4; ++roster)
            EXPECT_EQ(w.Unit(slotOf[roster - 1]).Mp, c.outcome.mp[roster - 1]) << "roster " << roster;
        // The guard is owed to both front slots, not to the leader alone, and must be 0 on both in
        // each other case, the swap started from slot 1 included.
        for (int slot : { 0, 1 })
            EXPECT_EQ(ChangesOf(w.Unit(slot)), Raised(kLeaderSwapGuard.stats, c.outcome.frontGuard))
                << "front slot " << slot;
        // Units and gauges are cleared because the fixture's battle serves all the cases; a gauge
        // left from one swap would otherwise stand in the next one's result.
        for (auto& unit : b.units)
            unit.reset();
        std::fill(std::begin(b.gauges), std::end(b.gauges), 0);
    }
}

// ---- the guards against what lands ---------------------------------------------------------------------------------

/// A one-entry action of `amount` from `actor` onto `target`, its roll scripted to land at `chance` (one under it, and
/// the strength's draw after) or to miss (at it).
void InflictOne(BattleWorld& world, int actor, int target, int entry, int amount, int chance, bool lands)
{
    // The effect is put straight into a bare spell and the target flagged by hand, so nothing but
    // the entry under test is rolled for. The rng object is passed to no one: it has to be alive
    // while InflictEffects runs, which is why it is declared just before the call.
    CBattle& b = *world.battle;
    b.actorSlot = actor;
    b.currentSpell = std::make_unique<CSpell>();
    b.currentSpell->battle = &b;
    b.currentSpell->effects[entry] = { amount, 0, 100 };
    b.targetFlags[target] = 1;
    // Each pair is the upper end of a draw and the value it gives. A roll lands when it is below
    // the chance, so at chance 80 a roll of 79 lands and 80 misses. The strength draw follows a
    // landed roll only, and its middle value, 10 of 0-20, leaves the amount as it is. At chance
    // 100 the missing roll is 100, past the draw's own range, which the script can still hand out.
    ScriptedRandom rng = lands ? ScriptedRandom{ { 99, chance - 1 }, { 20, 10 } } : ScriptedRandom{ { 99, chance } };
    b.InflictEffects();
}

TEST(SkillRuleRuns, TheLoweringAndAilmentGuardsCutByTheirRowsFromTheFrontOnly)
{
    // An ailment of strength 100 or a lowering of -40, each at chance 100, on the front member in slot 0; the guard
    // of level 2 held in front (slot 1) or in reserve (slot 5).
    struct Case {
        const Ward* ward;
        int first;
        int last;
    };
    // The two guards against lowerings are tried on entries 10-16 and the one against ailments on
    // entries 0-6, each entry on its own, so a guard that leaves out one of its entries fails by
    // that entry's trace.
    for (const Case& c :
        { Case{ &kLoweringWard, 10, 16 }, Case{ &kLoweringBuffer, 10, 16 }, Case{ &kAilmentBuffer, 0, 6 } }) {
        const Ward& ward = *c.ward;
        for (int j = c.first; j <= c.last; ++j) {
            const int amount = j <= 6 ? 100 : -40;
            for (const int holderSlot : { 1, 5 }) {
                const bool guarded = holderSlot < kFrontSlots;
                // The guard's level is 2, so it takes twice its row's chance off the roll. With a
                // row chance of 10 a guarded roll has to be below 80, and one held in reserve
                // leaves it at 100.
                const int chance = guarded ? 100 - 2 * ward.chance : 100;
                // The amount is cut by twice the row's percent and the division rounds toward 0.
                // With a row amount of 10, a lowering of -40 lands as 80 * -40 / 100 = -32 and an
                // ailment of 100 as 80.
                const int landed = guarded ? (100 - 2 * ward.amount) * amount / 100 : amount;
                for (const bool lands : { true, false }) {
                    SCOPED_TRACE(testing::Message()
                        << ward.skill << " entry " << j << " held in slot " << holderSlot << (lands ? " lands" : ""));
                    BattleWorld world;
                    world.Member(0, 1);
                    world.Member(holderSlot, 2);
                    world.Learn(2, ward.skill, 2);
                    world.Enemy(12);
                    InflictOne(world, 12, 0, j, amount, chance, lands);
                    EXPECT_EQ(world.Unit(0).EffectTable[j].value, lands ? landed : 0);
                }
            }
        }
    }
}

// ---- the opening -------------------------------------------------------------------------------------------------

/// The battle's opening frame with roster 1 in `holderSlot` holding the skill and roster 2 in front slot 1.
class OpeningRunsTest : public BattleScene, public testing::Test {
protected:
    // Plays the opening frame once. It clears units and gauges first, so a test can call it again
    // and again on one battle. The holder must not be put in slot 1, which roster 2 takes.
    void Open(int holderSlot, int skill, int level, std::vector<std::pair<int, int>> draws)
    {
        for (auto& unit : b.units)
            unit.reset();
        std::fill(std::begin(b.gauges), std::end(b.gauges), 0);
        w.Member(holderSlot, 1);
        w.Member(1, 2);
        w.Enemy(12);
        w.Learn(1, skill, level);
        system.SceneFrame = 1;
        ScriptedRandom rng{ std::move(draws) };
        b.UpdateStart();
        // A scripted draw left over means that the rule did not roll as often as the row demands,
        // which the gauges alone might not show.
        EXPECT_TRUE(rng.Exhausted());
    }
};

TEST_F(OpeningRunsTest, TheOpeningRaisesGiveTheirRowsRaisePastTheCapAndTheOthersShareFromTheFront)
{
    for (const OpeningRaise& raise : kOpeningRaises) {
        for (const int holderSlot : { 0, 5 }) {
            SCOPED_TRACE(testing::Message() << raise.skill << " held in slot " << holderSlot);
            Open(holderSlot, raise.skill, 2, {});
            // Only some rows grow with the level. At level 2 a row of 10 percent gives 20 if it is
            // marked per level and 10 if it is not; the share for the others is never multiplied.
            const int own = raise.perLevel ? raise.percent * 2 : raise.percent;
            EXPECT_EQ(ChangesOf(w.Unit(holderSlot)), Raised(raise.stats, own));
            // Roster 2 in slot 1 gets the others' share from a holder in front and nothing from
            // one in reserve, while the holder gets its own raise in both places.
            EXPECT_EQ(ChangesOf(w.Unit(1)), Raised(raise.stats, holderSlot < kFrontSlots ? raise.othersPercent : 0));
        }
    }
    // Added to what stands, not capped at 100 as a raise in play is.
    for (auto& unit : b.units)
        unit.reset();
    w.Member(0, 1);
    w.Enemy(12);
    w.Learn(1, kOpeningRaises[0].skill, 2);
    // The expected sum further down takes twice the percent of the first row, so that row has to
    // be one that grows with the level.
    const StatMask stats = kOpeningRaises[0].stats;
    // The entries are set to 100 before the opening frame. That is why this part seats the members
    // itself: Open clears and seats them and plays the frame in one go, leaving no place to write
    // the 100s. With a first row of 10 percent its entries end at 120 and the others stay at 100.
    for (int e = 10; e <= 16; ++e)
        w.Unit(0).EffectTable[e].value = 100;
    system.SceneFrame = 1;
    b.UpdateStart();
    for (int e = 10; e <= 16; ++e)
        EXPECT_EQ(w.Unit(0).EffectTable[e].value, stats & EntryBit(e) ? 100 + 2 * kOpeningRaises[0].percent : 100);
}

TEST_F(OpeningRunsTest, TheOpeningGaugesComeAtTheirRowsChance)
{
    for (const StartChance& start : { kQuickStart, kDoubleGaugeStart }) {
        for (const int level : { 1, 2 }) {
            const int chance = start.perLevel ? start.chance * level : start.chance;
            for (const bool lands : { true, false }) {
                SCOPED_TRACE(testing::Message() << start.skill << " level " << level << (lands ? " lands" : ""));
                // One under the chance lands and the chance itself misses, so a rule that compares
                // with "at most" instead of "below" fails in the missing case. With 15 a level,
                // level 2 lands at 29 and misses at 30.
                Open(0, start.skill, level, { { 99, lands ? chance - 1 : chance } });
                EXPECT_EQ(b.gauges[0], lands ? start.gauge : 0);
                EXPECT_EQ(b.gauges[1], 0);
            }
        }
    }
    // The command start: each front member not yet ready, from a holder in front; nobody from one in reserve.
    for (const bool lands : { true, false }) {
        SCOPED_TRACE(lands ? "lands" : "misses");
        const int roll = lands ? kCommandStart.chance - 1 : kCommandStart.chance;
        // Two draws, one for each of the two front members: each rolls for itself. Both get the
        // same value here, so the gauges must agree.
        Open(0, kCommandStart.skill, 1, { { 99, roll }, { 99, roll } });
        EXPECT_EQ(b.gauges[0], lands ? kCommandStart.gauge : 0);
        EXPECT_EQ(b.gauges[1], lands ? kCommandStart.gauge : 0);
    }
    // From the reserve no roll is scripted, and the gauge of the front member must stay at 0.
    Open(5, kCommandStart.skill, 1, {});
    EXPECT_EQ(b.gauges[1], 0);
}

// ---- the damage chain's families -----------------------------------------------------------------------------------

/// A blow of element j alone.
DamageTerms BlowOf(int element)
{
    DamageTerms terms = Blow();
    // The physical element is cleared before the wanted one is set. In the other order a blow of
    // the physical element itself would end up with no element at all.
    terms.elements[kElementPhysical] = 0;
    terms.elements[element] = 1;
    return terms;
}

/// Roster 3 learns skill at level 2 in slot: 2 (front) or 5 (reserve).
std::function<void(Duel&)> HeldIn(int slot, int skill)
{
    // Slot and skill are captured by value, as the returned function runs after this call has
    // ended. The duel's world must not use the given slot for anyone else, since roster 3 is
    // seated there.
    return [=](Duel& d) {
        d.world.Member(slot, 3);
        d.world.Learn(3, skill, 2);
    };
}

TEST(SkillRuleRuns, TheElementPowersAndWardsChangeTheirElementsBlowsFromTheFront)
{
    struct Case {
        Family family;
        bool memberAttacks;
        int sign; ///< +1 more damage, -1 less
    };
    for (const Case& c : { Case{ kElementPower, true, 1 }, Case{ kElementWard, false, -1 } }) {
        for (int j = 0; j < c.family.count; ++j) {
            const int skill = c.family.first + j;
            // Each skill meets its own element and the next one, the last wrapping round to the
            // first. The second blow shows that the skill does not raise or ward off elements that
            // are not its own.
            for (const int other : { j, (j + 1) % c.family.count }) {
                for (const int holderSlot : { 2, 5 }) {
                    SCOPED_TRACE(testing::Message() << skill << " on element " << other << " from slot " << holderSlot);
                    // The plain damage is worked out for the same element and the same attacker,
                    // so the difference between the two duels is the skill alone.
                    const int64_t plain = DuelDamage(
                        c.memberAttacks, [](Duel&) {}, BlowOf(other));
                    const bool acts = other == j && holderSlot < kFrontSlots;
                    // The skill must both match the element and be held in front; in the other
                    // three combinations the damage has to equal the plain one exactly. With 20
                    // percent at level 2 and a plain 1,000, a power gives about 1,200 and a ward
                    // about 800.
                    EXPECT_EQ(DuelDamage(c.memberAttacks, HeldIn(holderSlot, skill), BlowOf(other)),
                        acts ? RaisedBy(plain, c.sign * PercentAt(c.family, 2)) : plain);
                }
            }
        }
    }
    // The ward of every element: the front takes less of any blow, from a holder in front only.
    for (const int holderSlot : { 2, 5 }) {
        SCOPED_TRACE(testing::Message() << kFrontWard.id << " from slot " << holderSlot);
        const int64_t plain = DuelDamage(false, [](Duel&) {});
        // This ward has no element of its own, so the default blow serves. Its percent is doubled
        // for level 2, and from slot 5 the damage must not move.
        EXPECT_EQ(DuelDamage(false, HeldIn(holderSlot, kFrontWard.id)),
            holderSlot < kFrontSlots ? LoweredBy(plain, kFrontWard.percent * 2) : plain);
    }
}

TEST(SkillRuleRuns, TheSlayersRaiseTheBlowOnTheirKindFromTheFront)
{
    for (int k = 0; k < kSlayer.count; ++k) {
        const int skill = kSlayer.first + k;
        for (const int kind : { k, (k + 1) % kSlayer.count }) {
            for (const int holderSlot : { 2, 5 }) {
                SCOPED_TRACE(testing::Message() << skill << " on kind " << kind << " from slot " << holderSlot);
                // The enemy's kind is set in the plain duel as well as in the one with the skill,
                // so anything the kind itself does to the damage is in both and cancels out.
                const auto ofKind = [kind](Duel& d) { d.world.Unit(12).RaceFlags[kind] = 1; };
                const int64_t plain = DuelDamage(true, ofKind);
                const bool acts = kind == k && holderSlot < kFrontSlots;
                // The enemy gets its kind first and the holder is added second; the raise is due
                // when the kind is the slayer's own and the holder stands in slot 2.
                EXPECT_EQ(DuelDamage(true,
                              [&](Duel& d) {
                                  ofKind(d);
                                  HeldIn(holderSlot, skill)(d);
                              }),
                    acts ? RaisedBy(plain, PercentAt(kSlayer, 2)) : plain);
            }
        }
    }
}

TEST(SkillRuleRuns, ThePiercesCountTheFoesResistanceAtTheirRowsShare)
{
    // An element resistance of 200 counts as 100 plus the row's share of the 100 past it.
    const auto resisting = [](int64_t affinity) {
        return [affinity](Duel& d) { d.world.Unit(12).Stats[kStatAffinity + kElementPhysical] = affinity; };
    };
    for (const Fraction& pierce : { kPierceElement, kDeepPierce }) {
        SCOPED_TRACE(pierce.skill);
        // Rather than work out a damage, this compares two duels: a foe at 200 against a pierce
        // must take the same as a foe at the already lessened resistance without one. A row of 1/2
        // makes the second foe's resistance 150.
        EXPECT_EQ(DuelDamage(true,
                      [&](Duel& d) {
                          resisting(200)(d);
                          d.world.Learn(1, pierce.skill, 1);
                      }),
            DuelDamage(true, resisting(100 + 100 * pierce.numerator / pierce.denominator)));
        // The share counts only where it leaves some of the resistance: below the first excess whose share is 1,
        // the resistance counts whole.
        const int first = (pierce.denominator + pierce.numerator - 1) / pierce.numerator;
        // The first excess with a share of 1 is the denominator over the numerator, rounded up.
        // For 1/2 it is 2: a resistance of 101 has a share of 0 and still counts as 101, while 102
        // counts as 101 by its share. For 2/3 it is 2 as well, since 2 * 2 / 3 gives 1.
        for (const int past : { first - 1, first }) {
            SCOPED_TRACE(testing::Message() << "affinity " << 100 + past);
            EXPECT_EQ(DuelDamage(true,
                          [&](Duel& d) {
                              resisting(100 + past)(d);
                              d.world.Learn(1, pierce.skill, 1);
                          }),
                DuelDamage(
                    true, resisting(100 + (past == first ? past * pierce.numerator / pierce.denominator : past))));
        }
    }
    // The actor's ailment pierce alike: a resistance below the first whose share is 1 counts whole.
    const int firstPierced = (kPierceAilment.denominator + kPierceAilment.numerator - 1) / kPierceAilment.numerator;
    // The same edge as above, seen through the ailment's chance and strength instead of the
    // damage. Both rolls are tried at each resistance, so the counted value is pinned from both
    // sides.
    for (const int resistance : { firstPierced - 1, firstPierced })
        for (const bool lands : { true, false }) {
            SCOPED_TRACE(testing::Message() << "ailment resistance " << resistance << (lands ? " lands" : ""));
            BattleWorld world;
            world.Member(0, 1);
            world.Learn(1, kPierceAilment.skill, 1);
            world.Enemy(12).Stats[kStatAilmentResist + 1] = resistance;
            const int counted = resistance == firstPierced
                ? resistance * kPierceAilment.numerator / kPierceAilment.denominator
                : resistance;
            // The chance falls by the counted resistance and the strength by half of it in
            // percent. The half is cut to a whole number first, so a counted resistance of 1 costs
            // one point of chance and no strength.
            InflictOne(world, 0, 12, 1, 5000, 100 - counted, lands);
            EXPECT_EQ(world.Unit(12).EffectTable[1].value, lands ? 5000 - (counted / 2) * 5000 / 100 : 0);
        }
    // An ailment or lowering resistance of 30 counts at the row's share: the actor's own, or the front's against
    // foes.
    struct Case {
        Fraction share;
        int holderSlot;
    };
    // The actor's own pierce is held by roster 1 itself. The other skill is held by roster 2,
    // beside the actor in slot 1 where it works, or in reserve slot 5 where the resistance of 30
    // counts whole.
    for (const Case& c : { Case{ kPierceAilment, 0 }, Case{ kWeakenResist, 1 }, Case{ kWeakenResist, 5 } }) {
        const int resistance = c.holderSlot < kFrontSlots ? 30 * c.share.numerator / c.share.denominator : 30;
        const int chance = 100 - resistance;
        for (const auto& [entry, amount] : { std::pair{ 1, 5000 }, std::pair{ 10, -40 } }) {
            // At a share of 1/2 the resistance of 30 counts as 15, its half is 7, and 5000 lands
            // as 5000 - 350 = 4650. For -40 the part taken off is 7 * -40 / 100, which rounds to
            // -2, so -38 lands. Unpierced, the two land as 4250 and -34.
            const int strength = amount - (resistance / 2) * amount / 100;
            for (const bool lands : { true, false }) {
                SCOPED_TRACE(testing::Message() << c.share.skill << " held in slot " << c.holderSlot << " on entry "
                                                << entry << (lands ? " lands" : ""));
                BattleWorld world;
                world.Member(0, 1);
                const int holder = c.holderSlot == 0 ? 1 : 2;
                // In slot 0 the holder is the actor, who is seated already; seating anyone there
                // again would replace the attacker.
                if (holder != 1)
                    world.Member(c.holderSlot, holder);
                world.Learn(holder, c.share.skill, 1);
                world.Enemy(12).Stats[entry <= 6 ? kStatAilmentResist + entry : kStatDownResist + entry - 10] = 30;
                InflictOne(world, 0, 12, entry, amount, chance, lands);
                EXPECT_EQ(world.Unit(12).EffectTable[entry].value, lands ? strength : 0);
            }
        }
    }
}

TEST(SkillRuleRuns, TheHealingSkillsActOnAHealByTheirRowsForWhomTheyName)
{
    // Roster 1 in slot 0 heals roster 2 in slot 1 (HP 500) by 100 before the skills; the random factor is 1,000.
    struct Case {
        int skill;
        int holder;
        int64_t pending;
        int guard; ///< the healed member's defence and mind change
    };
    // A heal is damage below 0, so a stronger heal is a smaller number: 20 percent more turns -100
    // into -120. Each skill is tried on the healer and on the healed, which tells apart the skills
    // of the giver from those of the receiver. The guard is held by the healer but lands on the
    // healed member.
    const Case cases[] = {
        { kHealingHand.skill, 1, -100 - 100 * PercentAt(kHealingHand, 2) / 100, 0 },
        { kHealingHand.skill, 2, -100, 0 },
        { kReceivedHeal.skill, 2, -100 - 100 * kReceivedHeal.percent * 2 / 100, 0 },
        { kReceivedHeal.skill, 1, -100, 0 },
        { kHealedGuard.skill, 1, -100, PercentAt(kHealedGuard, 2) },
        { kHealedGuard.skill, 2, -100, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " held by roster " << c.holder);
        BattleWorld world;
        world.Member(0, 1);
        world.Member(1, 2).Hp = 500;
        world.Enemy(12);
        world.Learn(c.holder, c.skill, 2);
        CBattle& b = *world.battle;
        b.actorSlot = 0;
        b.currentSpell = std::make_unique<CSpell>();
        b.currentSpell->battle = &b;
        b.currentSpell->magicCoef = -100;
        b.currentSpell->power = 100;
        b.targetFlags[1] = 1;
        // One draw decides the random factor. The middle of its range gives the neutral factor, so
        // the pending change is the heal and the skills alone.
        ScriptedRandom factor{ { 200, 100 } };
        b.ComputeDamage();
        EXPECT_EQ(b.pendingHp[1], c.pending);
        EXPECT_EQ(ChangesOf(world.Unit(1)), Raised(kHealedGuard.stats, c.guard));
    }
}

// ---- what an attack carries ----------------------------------------------------------------------------------------

TEST(SkillRuleRuns, TheRidersCarryTheirRowsEffectWithAttacksOnlyAtTheirChanceLessTheResistance)
{
    struct Member {
        const StrikeFamily* family;
        int k;
        int entry;
    };
    // Flattens both families into one list. The k-th ailment strike carries entry k, and the k-th
    // lowering strike the k-th entry counted from the attack change, so the loop below needs a
    // single path for both.
    std::vector<Member> members;
    for (int k = 0; k < kAilmentStrike.count; ++k)
        members.push_back({ &kAilmentStrike, k, k });
    for (int k = 0; k < kLoweringStrike.count; ++k)
        members.push_back({ &kLoweringStrike, k, kEffectAttackChange + k });
    for (const Member& m : members) {
        const int skill = m.family->first + m.k;
        const bool ailment = m.entry <= 6;
        const int resistStat = ailment ? kStatAilmentResist + m.entry : kStatDownResist + m.entry - 10;
        for (const int resistance : { 0, 10 }) {
            const int chance = m.family->chance - resistance;
            // A resistance of 10 takes 10 off the chance and half of it, 5 percent, off the
            // amount: 5000 lands as 4750 and -40 as -38. At resistance 0 both stay as the row has
            // them.
            const int amount = m.family->amount - (resistance / 2) * m.family->amount / 100;
            for (const bool lands : { true, false }) {
                SCOPED_TRACE(
                    testing::Message() << skill << " against resistance " << resistance << (lands ? " lands" : ""));
                BattleWorld world;
                world.Member(0, 1);
                world.Learn(1, skill, 1);
                world.Enemy(12).Stats[resistStat] = resistance;
                CBattle& b = *world.battle;
                b.actorSlot = 0;
                b.CreateSpell(10050, 1, &b);
                EXPECT_EQ(b.currentSpell->effects[m.entry].amount, 0) << "an action without an attack carries none";
                // The second action takes the place of the first as the current spell, so the
                // effect the attack carries is read from a spell made afresh, not added to the one
                // just checked.
                b.CreateSpell(10000, 1, &b);
                EXPECT_EQ(b.currentSpell->effects[m.entry].duration, 100);
                b.targetFlags[12] = 1;
                ScriptedRandom rng
                    = lands ? ScriptedRandom{ { 99, chance - 1 }, { 20, 10 } } : ScriptedRandom{ { 99, chance } };
                b.InflictEffects();
                EXPECT_EQ(world.Unit(12).EffectTable[m.entry].value, lands ? amount : 0);
            }
        }
    }
}

// ---- the turn's start ----------------------------------------------------------------------------------------------

/// A turn of the holder (roster 1 unless named) in `holderSlot` (HP 500, MP 50) beside roster 2 in front slot 1 and
/// roster 3 in reserve slot 6, against enemies in slots 12 and 13.
struct TurnWorld {
    // The setup runs last, after HP and MP are set, so a case can overwrite them or seat more
    // members. The holder must be neither roster 2 nor 3, and its slot neither 1 nor 6, as those
    // seats are filled here too.
    TurnWorld(int holderSlot, const std::function<void(BattleWorld&)>& setup, int holder = 1) : holder(holder)
    {
        for (const auto& [slot, roster] : { std::pair{ holderSlot, holder }, std::pair{ 1, 2 }, std::pair{ 6, 3 } }) {
            world.Member(slot, roster).Hp = 500;
            world.Unit(slot).Mp = 50;
        }
        world.Enemy(12);
        world.Enemy(13);
        setup(world);
    }
    // Teaches the skill after the setup and then plays one turn. The slot must be the one given to
    // the constructor. All scripted draws have to be used up, so a rule that skips its roll fails
    // even where the result would look right.
    void Turn(int holderSlot, int skill, int level, std::vector<std::pair<int, int>> draws)
    {
        world.Learn(holder, skill, level);
        ScriptedRandom rng{ std::move(draws) };
        world.battle->BeginTurn(holderSlot);
        EXPECT_TRUE(rng.Exhausted());
    }
    int holder;
    BattleWorld world;
};

TEST(SkillRuleRuns, TheTurnRaisesAndHexesActByTheirRows)
{
    // The rallies raise the whole front, the own raises the holder alone.
    struct Raise {
        Family family;
        bool front;
    };
    for (const Raise& r : { Raise{ kFrontRaise, true }, Raise{ kOwnRaise, false } }) {
        for (int k = 0; k < r.family.count; ++k) {
            const int skill = r.family.first + k;
            SCOPED_TRACE(skill);
            TurnWorld turn(0, [](BattleWorld&) {});
            turn.Turn(0, skill, 2, {});
            // The k-th skill of a family moves entry 10 + k alone, so the other six entries must
            // stay at 0.
            const auto raised = Raised(EntryBit(10 + k), PercentAt(r.family, 2));
            EXPECT_EQ(ChangesOf(turn.world.Unit(0)), raised);
            // Slot 1 tells the two families apart: a rally must reach it and the holder's own
            // raise must not. Slot 6 stays unchanged in both.
            EXPECT_EQ(ChangesOf(turn.world.Unit(1)), r.front ? raised : Raised(0, 0));
            EXPECT_EQ(ChangesOf(turn.world.Unit(6)), Raised(0, 0));
        }
    }
    // The hexes: each foe at the row's chance less its resistance, the amount shrunk by half the resistance.
    for (int k = 0; k < kFoeLowering.count; ++k) {
        const int skill = kFoeLowering.first + k;
        const int amount = kFoeLowering.percent * 2;
        // Half of the resistance of 30 is 15, so 15 percent of the amount is taken off for the foe
        // in slot 13.
        const int resisted = amount - (30 / 2) * amount / 100;
        for (const bool lands : { true, false }) {
            SCOPED_TRACE(testing::Message() << skill << (lands ? " lands" : " misses"));
            TurnWorld turn(0, [k](BattleWorld& w) { w.Unit(13).Stats[kStatDownResist + k] = 30; });
            const int miss = lands ? 0 : 1;
            // The foes are rolled for in slot order, and a landed roll is followed at once by its
            // strength draw, before the next foe's roll. With a chance of 60 the landing script is
            // 59, strength, 29, strength, and the missing one is just 60 and 30.
            std::vector<std::pair<int, int>> draws{ { 99, kFoeLoweringChance - 1 + miss } };
            if (lands)
                draws.push_back({ 20, 10 });
            draws.push_back({ 99, kFoeLoweringChance - 30 - 1 + miss });
            if (lands)
                draws.push_back({ 20, 10 });
            turn.Turn(0, skill, 2, std::move(draws));
            EXPECT_EQ(turn.world.Unit(12).EffectTable[10 + k].value, lands ? amount : 0);
            EXPECT_EQ(turn.world.Unit(13).EffectTable[10 + k].value, lands ? resisted : 0);
        }
    }
}

/// HP, MP and entries 0-16 of the holder, the front member in slot 1 and the reserve member in slot 6.
struct TurnLook {
    struct Unit {
        int64_t hp;
        int64_t mp;
        std::array<int, 17> entries;
        bool operator==(const Unit&) const = default;
    };
    std::array<Unit, 3> units; ///< holder, front member, reserve member

    // A friend inside the struct is enough for GoogleTest to find this by argument lookup, as Unit
    // is nested in it. A failed comparison then prints the numbers instead of raw bytes.
    friend void PrintTo(const Unit& u, std::ostream* os)
    {
        *os << "HP " << u.hp << ", MP " << u.mp << ", entries 0-16 " << testing::PrintToString(u.entries);
    }

    static TurnLook Of(BattleWorld& w, int holderSlot)
    {
        TurnLook look;
        // The order here is the order of units, which the cases rely on: 0 is the holder, 1 the
        // front member and 2 the reserve member.
        const int slots[] = { holderSlot, 1, 6 };
        for (int i = 0; i < 3; ++i) {
            CUnit& u = w.Unit(slots[i]);
            look.units[i] = { u.Hp, u.Mp, {} };
            for (int e = 0; e <= 16; ++e)
                look.units[i].entries[e] = u.EffectTable[e].value;
        }
        return look;
    }
};

TEST(SkillRuleRuns, TheTurnGainsFeedsAndFadesActByTheirRows)
{
    using Look = TurnLook;
    // A case states what the skill adds to a turn, not the full result. The expected function
    // receives the look of the same turn played without the skill, so the ordinary decay and
    // upkeep of a turn need not be worked out by hand.
    struct Case {
        std::string name;
        int skill;
        int holderSlot;
        std::function<void(BattleWorld&)> setup;
        std::vector<std::pair<int, int>> draws;
        /// The look after the turn, from the look after the same turn without the skill.
        std::function<Look(Look)> expected;
        // Stands last with a default, so a case names a holder only when it needs another roster
        // than 1.
        int holder = 1;
    };
    const auto none = [](BattleWorld&) {};
    const auto same = [](Look l) { return l; };
    // Changes the holder alone; the untouched looks of the other two units then demand that they
    // gained nothing. The HP amounts below are percents of a maximum of 1000, so 10 percent is
    // 100.
    const auto gain = [](int64_t hp, int64_t mp) {
        return [=](Look l) {
            l.units[0].hp += hp;
            l.units[0].mp += mp;
            return l;
        };
    };
    const auto raise = [](int entry, int amount) {
        return [=](Look l) {
            l.units[0].entries[entry] += amount;
            return l;
        };
    };
    const auto raiseStats = [](StatMask stats, int amount) {
        return [=](Look l) {
            for (int e = 10; e <= 16; ++e)
                if (stats & EntryBit(e))
                    l.units[0].entries[e] += amount;
            return l;
        };
    };
    std::vector<Case> cases;
    // The heals and raises of every turn, at level 2.
    for (const TurnHeal& heal : { kTurnRegen, kLevelledRegen, kStrongRegen })
        cases.push_back({ "healed", heal.skill, 0, none, {}, gain(1000 * PercentAt(heal, 2) / 100, 0) });
    for (const TurnRaise& raise : { kTurnSpeedUp, kTurnGrowth })
        cases.push_back({ "raised", raise.skill, 0, none, {}, raiseStats(raise.stats, PercentAt(raise, 2)) });
    // The mirror takes up the raises of its member in front that pass the holder's own, not its losses.
    const auto mirrored = [](int slot) {
        return [slot](BattleWorld& w) {
            w.Unit(0).EffectTable[10].value = 10;
            CUnit& model = w.Member(slot, kMirror.roster);
            model.EffectTable[10].value = 30;
            model.EffectTable[11].value = -10;
            model.EffectTable[12].value = 5;
        };
    };
    // The entries are replaced, not added to: the holder ends at 30, not 40. Entry 11 keeps
    // whatever the plain turn leaves there.
    cases.push_back({ "mirrored", kMirror.skill, 0, mirrored(2), {}, [](Look l) {
                         l.units[0].entries[10] = 30;
                         l.units[0].entries[12] = 5;
                         return l;
                     } });
    cases.push_back({ "mirrored from the reserve", kMirror.skill, 0, mirrored(7), {}, same });
    // The blessing: one gain, each as likely, at level 2.
    const int picks = 2 + std::popcount(kBlessing.stats);
    cases.push_back({ "blessed with HP", kBlessing.skill, 0, none, { { picks - 1, 0 } },
        gain(1000 * kBlessing.hpPercent * 2 / 100, 0) });
    cases.push_back({ "blessed with MP", kBlessing.skill, 0, none, { { picks - 1, 1 } }, gain(0, kBlessing.mp * 2) });
    // The number moves on only when a stat is in the mask, so the picks run without gaps from 2 in
    // the order of the entries, even if the mask skips some.
    int pick = 2;
    for (int e = 10; e <= 16; ++e)
        if (kBlessing.stats & EntryBit(e))
            cases.push_back({ "blessed with entry " + std::to_string(e), kBlessing.skill, 0, none,
                { { picks - 1, pick++ } }, raise(e, kBlessing.percent * 2) });
    // The balance: HP by the MP missing, MP by the HP missing.
    cases.push_back({ "balanced at half", kBalanceRegen.skill, 0, none, {},
        gain(1000 * ((100 - 50) / kBalanceRegen.hpDivisor + kBalanceRegen.hpBase) / 100,
            (100 - 50) / kBalanceRegen.mpDivisor + 1) });
    // Full HP leaves no room for a heal, and with no HP missing the MP part must be 0 as well: the
    // extra 1 of the formula is not paid then.
    cases.push_back(
        { "balanced at full HP", kBalanceRegen.skill, 0, [](BattleWorld& w) { w.Unit(0).Hp = 1000; }, {}, gain(0, 0) });
    // The trickle at 20 % a level.
    cases.push_back(
        { "a trickle", kMpTrickle.skill, 0, none, { { 99, kMpTrickle.chance * 2 - 1 } }, gain(0, kMpTrickle.mp) });
    cases.push_back({ "no trickle", kMpTrickle.skill, 0, none, { { 99, kMpTrickle.chance * 2 } }, same });
    // The feeds on the holder's own losses (after the turn's decay to 80 %) and ailments, from the front only.
    const auto everyone = [](auto&& act) {
        return [=](BattleWorld& w) {
            for (auto& unit : w.battle->units)
                if (unit && unit->Side == 0)
                    act(*unit);
        };
    };
    // The decay at the turn's start leaves 80 percent of these, -20 and -40, before the feed
    // counts them, which is where the sum of 60 below comes from.
    const auto lowered = everyone([](CUnit& u) {
        u.EffectTable[10].value = -25;
        u.EffectTable[11].value = -50;
    });
    const int64_t lost = 20 + 40;
    // Both divisions drop the remainder before the rest is worked out. With an HP step of 25 the
    // loss of 60 gives 2 percent, or 20 HP, and with an MP step of 25 it gives 2 + 1 = 3 MP.
    cases.push_back({ "fed on losses", kLossFeed.skill, 0, lowered, {},
        gain(1000 * (lost / kLossFeed.hpStep) / 100, lost / kLossFeed.mpStep + 1) });
    cases.push_back({ "fed on losses in reserve", kLossFeed.skill, 5, lowered, {}, same });
    // Each loss is divided on its own and then added. With a divisor of 3 that is 6 + 13 = 19,
    // where dividing the sum of 60 would give 20.
    const int64_t thirds = 20 / kThirdLossDivisor + 40 / kThirdLossDivisor;
    cases.push_back({ "fed on a third of the losses", kLossFeed.skill, 0, lowered, {},
        gain(1000 * (thirds / kLossFeed.hpStep) / 100, thirds / kLossFeed.mpStep + 1), kThirdLossRoster });
    // Unlike the losses, these count at the values set here: 9000 and 7000 make the 16000 that the
    // expected gain divides.
    const auto ailing = everyone([](CUnit& u) {
        u.EffectTable[0].value = 9000;
        u.EffectTable[3].value = 7000;
    });
    cases.push_back({ "fed on ailments", kAilmentFeed.skill, 0, ailing, {},
        gain(1000 * (16000 / kAilmentFeed.hpStep) / 100, 16000 / kAilmentFeed.mpStep + 1) });
    cases.push_back({ "fed on ailments in reserve", kAilmentFeed.skill, 5, ailing, {}, same });
    // The fades: every front member's losses, or ailments but death, shrink; the reserve's stay.

    // A fade shrinks the front's entries of its range that stand on their side of 0.
    const auto fadeFront = [](int first, int last, int side, Fraction fade) {
        return [=](Look l) {
            for (int i : { 0, 1 })
                for (int e = first; e <= last; ++e)
                    if (int& v = l.units[i].entries[e]; v * side > 0)
                        v = v * fade.numerator / fade.denominator;
            return l;
        };
    };
    // The raise of 40 in entry 12 is there to be left alone: the fade may shrink what is below 0
    // and nothing else in the range.
    cases.push_back({ "losses fade", kLossFade.skill, 0, everyone([](CUnit& u) {
                         u.EffectTable[10].value = -30;
                         u.EffectTable[16].value = -45;
                         u.EffectTable[12].value = 40;
                     }),
        {}, fadeFront(10, 16, -1, kLossFade) });
    // Entry 6 is set so that a fade reaching one entry too far is caught; the range given below
    // ends at 5. The odd 3333 makes the rounding show.
    cases.push_back({ "ailments fade", kAilmentFade.skill, 0, everyone([](CUnit& u) {
                         u.EffectTable[0].value = 5000;
                         u.EffectTable[5].value = 3333;
                         u.EffectTable[6].value = 100;
                     }),
        {}, fadeFront(0, 5, 1, kAilmentFade) });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << ": " << c.name);
        // Two worlds are built by the same setup and play the same turn, one without the skill and
        // one with it. Both must use the case's holder, or the looks would differ by more than the
        // skill.
        TurnWorld without(c.holderSlot, c.setup, c.holder);
        without.world.battle->BeginTurn(c.holderSlot);
        TurnWorld with(c.holderSlot, c.setup, c.holder);
        with.Turn(c.holderSlot, c.skill, 2, c.draws);
        const Look expected = c.expected(Look::Of(without.world, c.holderSlot));
        const Look got = Look::Of(with.world, c.holderSlot);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(got.units[i], expected.units[i]) << "unit " << i;
    }
}

// ---- the mana charge and the MP regeneration -----------------------------------------------------------------------

TEST(SkillRuleRuns, AManaChargeCastOnOneAllyGivesThatAllyItsRowsMpWhileTheChargeHoldsItsRowsThreshold)
{
    // Looks up the effect row of the action that the MP rule names. The check below ties it to the
    // mana charge, because its amount serves as the starting charge for the rest of the test.
    const ActionEffectRow& charge
        = *std::ranges::find(kSubclassEffectRows, kManaChargeMp.action, &ActionEffectRow::number);
    ASSERT_EQ(charge.entry, kEffectManaCharge);
    // Without the lasting changes, with them held in front (by the caster), and held in reserve, where they do not
    // count.
    for (const int lastingSlot : { -1, 0, 5 }) {
        SCOPED_TRACE(testing::Message() << "lasting changes held in slot " << lastingSlot);
        // The caster (roster 1) in slot 0 charges the ally in slot 1, beside a front member in slot 2 and a reserve
        // member in slot 5.
        CasterWorld w;
        w.Member(1, 2);
        w.Member(2, 3);
        w.Member(5, 4);
        // At -1 nobody learns the skill. Otherwise the learner is whoever sits in that slot: the
        // caster in slot 0 or roster 4 in reserve.
        if (lastingSlot >= 0)
            w.Learn(w.Unit(lastingSlot).Id, kLastingChanges.skill, 1);
        CBattle& b = *w.battle;
        b.targetSlot = 1;
        b.CreateSpell(kManaChargeMp.action, 1, &b);
        // The targets are marked by the spell's own target kind, not by hand, so the check after
        // it also shows that the charge goes to the chosen ally and to none of the other three
        // members.
        b.MarkTargets(b.currentSpell->TargetKind, b.targetSlot, b.actorSlot);
        b.InflictEffects();
        for (const int slot : { 0, 1, 2, 5 })
            EXPECT_EQ(w.Unit(slot).EffectTable[kEffectManaCharge].value, slot == 1 ? charge.amount : 0)
                << "the charge on slot " << slot;
        // Turn by turn the charge wears off by the row's share; MP comes to the charged ally at its own turns while
        // the charge stays at the threshold or above, and to no one else.
        const int percent = lastingSlot == 0 ? kLastingChanges.manaCharge : kLastingChanges.usual;
        // Follows the charge in whole numbers, cut after each turn as in the battle. At 80 percent
        // a charge of 100 runs 80, 64, 51, 40. The step comes before the round's turns, since the
        // MP is judged by what is left after that turn's wear.
        int left = charge.amount;
        for (int turn = 1; turn <= 10; ++turn) {
            left = left * percent / 100;
            for (const int turnSlot : { 0, 1, 2 }) {
                SCOPED_TRACE(testing::Message() << "turn " << turn << " of slot " << turnSlot);
                // All MP is put back to 50 before each single turn, so a gain can be laid to that
                // turn and no earlier one.
                for (const int slot : { 0, 1, 2, 5 })
                    w.Unit(slot).Mp = 50;
                ScriptedRandom noDraws{};
                b.BeginTurn(turnSlot);
                for (const int slot : { 0, 1, 2, 5 })
                    EXPECT_EQ(w.Unit(slot).Mp - 50,
                        slot == 1 && turnSlot == 1 && left >= kManaChargeMp.atLeast ? kManaChargeMp.mp : 0)
                        << "the MP of slot " << slot;
            }
        }
        // Ten turns must carry the charge below the threshold even when it wears off slowly;
        // otherwise the end of the MP gain would never have been seen.
        EXPECT_LT(left, kManaChargeMp.atLeast) << "the turns played outlast the charge";
    }
}

// ---- TP -----------------------------------------------------------------------------------------------------------

class SceneRunsTest : public BattleScene, public testing::Test {};

TEST_F(SceneRunsTest, TheMpRegenerationSkillRaisesTheReserveRefillAndTheConcentrateByItsRowButNotTheFrontsTurn)
{
    const PassiveRow& row = *std::ranges::find(kPassiveRows, concentrate::kMpRegenSkill, &PassiveRow::id);
    ASSERT_EQ(row.target, PassiveTarget::MpRegen);
    // Roster 32, who has the skill among its own, built from its record at MP 0 in `slot`, holding the skill at
    // `level` (not at 0), beside roster 2 in front.
    constexpr int kHolder = 32;
    CClassSkill skills;
    skills.party = w.party.get();
    w.party->classSkill = &skills;
    // Builds the holder in steps whose order matters: the first RecalcStats comes before the skill
    // is looked up in the record, the second makes the new level count, and only then is the unit
    // made again from the record, as the one Member made knew nothing of the level. The returned
    // reference lasts until the next call, which clears all units.
    const auto seat = [&](int slot, int level) -> CUnit& {
        for (auto& unit : b.units)
            unit.reset();
        w.Member(slot == 0 ? 1 : 0, 2);
        CCharacter& record = w.Record(kHolder);
        w.Member(slot, kHolder);
        record.RecalcStats(1);
        const auto held = std::ranges::find(record.SkillSlots, row.id, &SkillSlot::Id);
        // An EXPECT and not an ASSERT, because an ASSERT returns without a value and this function
        // has to return a unit.
        EXPECT_NE(held, std::end(record.SkillSlots));
        held->Level = level;
        record.RecalcStats(1);
        record.Mp = 0;
        b.units[slot] = std::make_unique<CFriend>(record, &b, slot);
        std::fill(std::begin(b.gauges), std::end(b.gauges), 0);
        return *b.units[slot];
    };
    // The MP of a reserve refill, of a turn in front and of a concentrate.
    const auto gains = [&](int level) {
        CUnit& reserve = seat(5, level);
        b.gauges[5] = kGaugeReady;
        b.UpdateTime();
        // The number is copied before the next seat call, which destroys the unit that reserve
        // refers to.
        const int64_t refill = reserve.Mp;
        CUnit& front = seat(0, level);
        b.BeginTurn(0);
        const int64_t turn = front.Mp;
        b.actorSlot = 0;
        b.CreateSpell(10060, 1, &b);
        // Concentrate hands out MP as a cost below 0, so the sign is turned to make all three
        // numbers gains.
        return std::array<int64_t, 3>{ refill, turn, -b.currentSpell->mpCost };
    };
    const auto plain = gains(0);
    ASSERT_GT(plain[0], 0) << "the member regenerates in reserve without the skill";
    ASSERT_EQ(plain[1], 0) << "a turn in front regenerates nothing";
    for (const int level : { 1, 3 }) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // Levels 1 and 3 tell the half step apart: it adds 1 / 2 = 0 at the first and 3 / 2 = 1 at
        // the second. A row of 2 a level with the half gives 2 and 7. The refill grows by this
        // once, the concentrate by it times the row's factor, and the turn in front by nothing.
        const int64_t more = row.perLevel * level + (row.half ? level / 2 : 0);
        EXPECT_EQ(
            gains(level), (std::array<int64_t, 3>{ plain[0] + more, 0, plain[2] + concentrate::kMpRegenTimes * more }));
    }
}

TEST_F(SceneRunsTest, TheBattlesTpCostsFollowTheirRows)
{
    // Roster 1 stands in front slot 0 at `hp`; roster 2 of front slot 1 fell (no unit); both start with TP 10.
    const auto seat = [&](int64_t hp) {
        for (auto& unit : b.units)
            unit.reset();
        w.Member(0, 1).Hp = hp;
        w.Member(1, 2);
        b.units[1].reset();
        w.Member(5, 3);
        for (int slot : { 0, 1, 5 })
            w.party->FormationSlots[slot] = slot == 0 ? 1 : slot == 1 ? 2 : 3;
    };
    for (const int level : { 0, 2 }) {
        for (const int64_t hp : { 1000, 100 }) {
            SCOPED_TRACE(testing::Message() << kTpThrift.skill << " level " << level << ", HP " << hp);
            seat(hp);
            for (int roster : { 1, 2 })
                if (level >= 1)
                    w.Learn(roster, kTpThrift.skill, level);
            b.WriteBackParty();
            const int band = b.HpBand(hp, 1000);
            // The skill lightens the cost by its level, but not below the row's floor. With a band
            // of 3, 1 off a level and a floor of 0, level 2 pays 1 and leaves TP 9; at level 0 the
            // band is paid in full.
            EXPECT_EQ(w.Record(1).Tp, 10 - std::max(band - kTpThrift.frontPerLevel * level, kTpThrift.frontFloor));
            // The fallen member pays a fixed loss instead of one by HP, so this must be the same
            // at both HP values of the outer loop.
            EXPECT_EQ(w.Record(2).Tp, 10 - (kTpThrift.fallenLoss - kTpThrift.fallenPerLevel * level));
            EXPECT_EQ(w.Record(3).Tp, 10) << "the reserve pays nothing";
        }
    }
    // After an escape, a holder anywhere in the formation lightens the front's cost.
    for (const bool held : { false, true }) {
        SCOPED_TRACE(held ? "escape with the skill" : "escape without the skill");
        seat(700);
        if (held)
            w.Learn(3, kEscapeThrift.skill, 1);
        b.WriteBackPartyFled();
        // The band is multiplied by a factor, the smaller one when roster 3 holds the skill in
        // reserve, and TP stops at 0 if the cost is above 10.
        EXPECT_EQ(w.Record(1).Tp,
            std::max<int64_t>(
                10 - (held ? kEscapeThrift.thriftFactor : kEscapeThrift.factor) * b.HpBand(700, 1000), 0));
    }
}

TEST(SkillRuleRuns, TheFallsTurnedBackSpendTheirRowsTp)
{
    // A fall turned back at the row's chance for its TP: roster 1 falls in front slot 0 with TP 10 or too little.
    for (const TpRescue& rescue : { kEndure, kRevive }) {
        for (const int level : { 1, 2 }) {
            // One TP short of the price is the nearest case in which the rescue must not be tried.
            // No roll is scripted for it, and TP, HP and gauge have to stay as they were.
            for (const int tp : { 10, rescue.tp - 1 }) {
                for (const bool lands : { true, false }) {
                    SCOPED_TRACE(testing::Message()
                        << rescue.skill << " level " << level << ", TP " << tp << (lands ? " lands" : " misses"));
                    BattleWorld world;
                    world.Member(0, 1).Hp = 0;
                    world.Unit(0).Tp = tp;
                    world.Member(1, 2);
                    world.Learn(1, rescue.skill, level);
                    CBattle& b = *world.battle;
                    b.knockedOut[0] = 1;
                    b.gauges[0] = 5000;
                    const bool pays = tp >= rescue.tp;
                    const int chance = rescue.chance * level;
                    ScriptedRandom rng
                        = pays ? ScriptedRandom{ { 99, lands ? chance - 1 : chance } } : ScriptedRandom{};
                    b.ReactToKnockout();
                    const bool rises = pays && lands;
                    EXPECT_EQ(b.knockedOut[0], rises ? 0 : 1);
                    // TP is spent when the rescue succeeds; a failed roll costs nothing, even
                    // though the member could have paid.
                    EXPECT_EQ(world.Unit(0).Tp, rises ? tp - rescue.tp : tp);
                    // A divisor of 0 marks the rescue that leaves the member at 1 HP; any other
                    // gives a share of the maximum, so 2 brings back 500. The same field decides
                    // the gauge below: it is emptied by the second kind and kept at 5000 by the
                    // first.
                    EXPECT_EQ(world.Unit(0).Hp, !rises ? 0 : rescue.hpDivisor == 0 ? 1 : 1000 / rescue.hpDivisor);
                    EXPECT_EQ(b.gauges[0], rises && rescue.hpDivisor != 0 ? 0 : 5000);
                }
            }
        }
    }
}

TEST(SkillRuleRuns, TheRetreatsFromTheFrontRefillByTheirRows)
{
    // Roster 1 leaves front slot 0 at HP 500 (or `hp`), MP 50 and TP 1 (or `tp`).
    struct Case {
        std::string name;
        int skill;
        int64_t hp;
        int64_t tp;
        int64_t hpAfter;
        int64_t mpAfter;
        int64_t tpAfter;
    };
    // The highest HP at which full healing is still bought: 300 of 1000 for a row of 30 percent.
    // The cases stand exactly on it and one point above it. TP is likewise set to exactly the
    // price, so the purchase leaves 0, and one less buys nothing.
    const int64_t share = 1000 * kRetreatFullHeal.atOrBelowPercent / 100;
    const int refill = PercentAt(kRetreatRefill, 2);
    const int64_t tp = kRetreatFullHeal.tp;
    const Case cases[] = {
        { "HP and MP refilled", kRetreatRefill.skill, 500, tp, 500 + 1000 * refill / 100, 50 + 100 * refill / 100, tp },
        { "MP refilled", kRetreatMp.skill, 500, tp, 500, 50 + 100 * PercentAt(kRetreatMp, 2) / 100, tp },
        { "full HP bought at the share", kRetreatFullHeal.skill, share, tp, 1000, 50, 0 },
        { "no full HP above the share", kRetreatFullHeal.skill, share + 1, tp, share + 1, 50, tp },
        { "no full HP without the TP", kRetreatFullHeal.skill, share, tp - 1, share, 50, tp - 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << ": " << c.name);
        BattleWorld world;
        CUnit& u = world.Member(0, 1);
        u.Hp = c.hp;
        u.Mp = 50;
        u.Tp = c.tp;
        world.Learn(1, c.skill, 2);
        world.battle->OnLeaveFront(0);
        EXPECT_EQ(u.Hp, c.hpAfter);
        EXPECT_EQ(u.Mp, c.mpAfter);
        EXPECT_EQ(u.Tp, c.tpAfter);
    }
}

// ---- an action's upkeep ------------------------------------------------------------------------------------------

class UpkeepRunsTest : public HitStepTest {
protected:
    /// The hit step of an action of `number` costing `mpCost`, by the member in slot 0 on the enemy in slot 12.
    void Spend(int number, int mpCost, std::vector<std::pair<int, int>> draws)
    {
        // The spell is made by hand so that its number and cost are exactly those given, with
        // nothing added at creation. The battle takes ownership of it through the move. Starting
        // at stage 0 makes UpdateExecute run the hit step from its beginning.
        auto spell = std::make_unique<CSpell>();
        spell->battle = &b;
        spell->number = number;
        spell->mpCost = mpCost;
        b.currentSpell = std::move(spell);
        b.actorSlot = 0;
        b.targetSlot = 12;
        b.animateResult = 1;
        b.hitStage = 0;
        ScriptedRandom rng{ std::move(draws) };
        b.UpdateExecute();
        // With an empty script this holds at once; with a draw given it proves that the rule did
        // roll for the cost.
        EXPECT_TRUE(rng.Exhausted());
    }
};

TEST_F(UpkeepRunsTest, TheActionUpkeepSkillsActByTheirRowsAfterTheirActionsOnly)
{
    // The actor in slot 0 after an action, with the skill at level 2 and without it.
    struct Look {
        int gauge;
        std::array<int, 7> changes;
    };
    // Plays one action from fresh units and an empty gauge; a skill of 0 means none is learned.
    // The result without a skill is the base for the expected one, so whatever the action itself
    // does to gauge and stats is in both.
    const auto act = [&](int number, int skill) {
        for (auto& unit : b.units)
            unit.reset();
        w.Member(0, 1).Mp = 50;
        w.Enemy(12);
        if (skill != 0)
            w.Learn(1, skill, 2);
        b.gauges[0] = 0;
        Hit(number, 0, 12);
        return Look{ b.gauges[0], ChangesOf(w.Unit(0)) };
    };
    struct Case {
        int skill;
        int number;
        std::function<Look(Look)> expected;
    };
    const auto unchanged = [](Look l) { return l; };
    std::vector<Case> cases;
    for (const TurnRaise& raise : kMomentum) {
        // The raise follows both attack actions tried here and not the concentrate. It is captured
        // by copy, as the function is kept in the list after the loop has moved on.
        cases.push_back({ raise.skill, 10000, [raise](Look l) {
                             for (int e = 10; e <= 16; ++e)
                                 l.changes[e - 10] += raise.stats & EntryBit(e) ? PercentAt(raise, 2) : 0;
                             return l;
                         } });
        // The new case is built as a complete copy before push_back can move the list's storage,
        // so reading the last element in the same call is sound.
        cases.push_back({ raise.skill, 10001, cases.back().expected });
        cases.push_back({ raise.skill, 10060, unchanged });
    }
    cases.push_back({ kConcentrateGauge.skill, 10060, [](Look l) {
                         l.gauge += kConcentrateGauge.perLevel * 2;
                         return l;
                     } });
    cases.push_back({ kConcentrateGauge.skill, 10000, unchanged });
    for (const int number : { 10000, 10060 })
        cases.push_back({ kFollowThrough.skill, number, [](Look l) {
                             // Fills a share of what is missing to a ready gauge, not of the whole
                             // gauge: at 1/4, a gauge that is already 20 percent full gains 20
                             // percent, and a ready one nothing.
                             l.gauge += (kGaugeReady - l.gauge) * kFollowThrough.numerator / kFollowThrough.denominator;
                             return l;
                         } });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " after " << c.number);
        const Look expected = c.expected(act(c.number, 0));
        const Look got = act(c.number, c.skill);
        EXPECT_EQ(got.gauge, expected.gauge);
        EXPECT_EQ(got.changes, expected.changes);
    }
}

TEST_F(SceneRunsTest, TheAfterActionSkillsActByTheirRows)
{
    // Roster 1 in slot 0 (HP 500, MP 50) has acted with a fire blow of MP 3 on the enemy in slot 12; 13 stands too.
    const auto after = [&](int skill, std::vector<std::pair<int, int>> draws, const std::function<void()>& setup) {
        for (auto& unit : b.units)
            unit.reset();
        std::fill(std::begin(b.queue), std::end(b.queue), BattleAction{});
        w.Member(0, 1).Hp = 500;
        w.Unit(0).Mp = 50;
        w.Enemy(12);
        w.Enemy(13);
        w.Learn(1, skill, 2);
        b.actorSlot = 0;
        b.targetSlot = 12;
        b.CreateSpell(10000, 1, &b);
        std::fill(std::begin(b.currentSpell->elements), std::end(b.currentSpell->elements), 0);
        b.currentSpell->elements[0] = 1;
        b.currentSpell->mpCost = 3;
        setup();
        ScriptedRandom rng{ std::move(draws) };
        b.UpdateAfterAction();
        EXPECT_TRUE(rng.Exhausted());
    };
    // The guard of the elements just used, at the holder's level; the damage chain takes its percent a level off.
    after(kElementGuard.skill, {}, [] {});
    // The entry holds the holder's level, 2, not a percent; the percent is worked out when a blow
    // arrives, as the duels below show.
    for (int e = 0; e < kElementCount; ++e)
        EXPECT_EQ(w.Unit(0).EffectTable[kEffectElementGuard + e].value, e == 0 ? 2 : 0) << "element " << e;
    for (const int element : { 0, 1 }) {
        SCOPED_TRACE(testing::Message() << "a blow of element " << element << " on a fire guard");
        DamageTerms blow = Blow();
        blow.elements[kElementPhysical] = 0;
        blow.elements[element] = 1;
        const int64_t plain = DuelDamage(
            false, [](Duel&) {}, blow);
        // The guard is written by hand at level 2, so this part tests the damage chain alone. It
        // guards against element 0, and the blow of element 1 must do its plain damage. With 10
        // percent a level the first is lowered by 20 percent.
        EXPECT_EQ(DuelDamage(
                      false, [](Duel& d) { d.world.Unit(0).EffectTable[kEffectElementGuard].value = 2; }, blow),
            element == 0 ? LoweredBy(plain, kElementGuard.percent * 2) : plain);
    }
    // The echo: the action again on its target, or on the first foe standing, its MP given back.
    const int echo = PercentAt(kEchoAction, 2);
    for (const bool targetFell : { false, true }) {
        for (const bool lands : { true, false }) {
            SCOPED_TRACE(testing::Message()
                << kEchoAction.skill << (targetFell ? " target fell" : "") << (lands ? " lands" : " misses"));
            // The same script serves whether or not the target still stands, as the roll does not
            // depend on it. To fell the foe takes both its HP at 0 and its flag in knockedOut.
            after(kEchoAction.skill, { { 99, lands ? echo - 1 : echo } }, [&] {
                if (targetFell) {
                    w.Unit(12).Hp = 0;
                    b.knockedOut[12] = 1;
                }
            });
            EXPECT_EQ(b.queue[0].number, lands ? 10000 : -1);
            EXPECT_EQ(b.queue[0].target, lands ? (targetFell ? 13 : 12) : -1);
            // The cost of 3 was never taken from the actor in this scene, so the MP given back
            // shows as 53, above the starting 50.
            EXPECT_EQ(w.Unit(0).Mp, lands ? 53 : 50);
        }
    }
    // The harvest: one surge for each foe felled by death with HP left, none for one felled by its HP.
    after(kDeathHarvest.skill, {}, [&] {
        b.knockedOut[12] = 1;
        w.Unit(13).Hp = 0;
        b.knockedOut[13] = 1;
    });
    EXPECT_EQ(w.Unit(0).Hp, 500 + 1000 * kDeathHarvest.hpPercent / 100);
    EXPECT_EQ(w.Unit(0).Mp, 50 + kDeathHarvest.mp);
    EXPECT_EQ(ChangesOf(w.Unit(0)), Raised(kDeathHarvest.stats, kDeathHarvest.percent));
}

TEST_F(SceneRunsTest, TheHoldersAilmentsWearOffFasterByTheRow)
{
    // Gives member and enemy the same paralysis, lets one step of time pass and returns how much
    // each has lost. The enemy serves as the control for the holder's faster recovery.
    const auto wornOff = [&](bool learned) {
        for (auto& unit : b.units)
            unit.reset();
        w.Member(0, 1).EffectTable[kEffectParalysis].value = 5000;
        w.Enemy(12).EffectTable[kEffectParalysis].value = 5000;
        if (learned)
            w.Learn(1, kAilmentRecovery.skill, 2);
        b.state = CBattle::kStateTime;
        std::fill(std::begin(b.gauges), std::end(b.gauges), 0);
        b.UpdateTime();
        return std::pair{ 5000 - w.Unit(0).EffectTable[kEffectParalysis].value,
            5000 - w.Unit(12).EffectTable[kEffectParalysis].value };
    };
    const auto [usual, foeUsual] = wornOff(false);
    // With nothing worn off, the extra share would be a percent of 0 and the comparison below
    // would hold without the skill doing anything.
    ASSERT_GT(usual, 0);
    const auto [faster, foe] = wornOff(true);
    // The extra is a percent of the usual wear. With 10 a level and a base of 20, level 2 adds 40
    // percent, so 100 becomes 140.
    EXPECT_EQ(faster, usual + (2 * kAilmentRecovery.perLevel + kAilmentRecovery.base) * usual / 100);
    EXPECT_EQ(foe, foeUsual) << "the holder's own ailments only";
}

TEST_F(UpkeepRunsTest, TheFreeCastsWaiveTheCostAtTheirRowsChanceExceptBesideTheEcho)
{
    for (const ScaledPercent& row : kFreeCasts) {
        for (const bool echo : { false, true }) {
            for (const bool lands : { true, false }) {
                SCOPED_TRACE(
                    testing::Message() << row.skill << (echo ? " beside the echo" : "") << (lands ? " lands" : ""));
                for (auto& unit : b.units)
                    unit.reset();
                w.Member(0, 1).Mp = 50;
                w.Enemy(12);
                w.Learn(1, row.skill, 1);
                if (echo)
                    w.Learn(1, kEchoAction.skill, 1);
                std::vector<std::pair<int, int>> draws;
                // Beside the echo the waiver is not even rolled for: no draw is scripted and the 3
                // MP are always paid.
                if (!echo)
                    draws.push_back({ 99, lands ? row.percent - 1 : row.percent });
                Spend(10000, 3, std::move(draws));
                EXPECT_EQ(w.Unit(0).Mp, !echo && lands ? 50 : 47);
            }
        }
    }
}

TEST_F(UpkeepRunsTest, TheBorrowerPaysItsRowsSurchargeLessItsLevelAndBorrowsOnlyTheFrontsSpells)
{
    const Surcharge& row = kBorrowedSurcharge;
    for (const int level : { 0, 2 }) {
        SCOPED_TRACE(testing::Message() << row.skill << " level " << level);
        for (auto& unit : b.units)
            unit.reset();
        // The roster comes from the row, since the surcharge belongs to one particular member. It
        // must be neither 2 nor 3, who stand in front and in reserve as the owners of the spells
        // to borrow.
        w.Member(0, row.roster).Mp = 50;
        w.Member(1, 2);
        w.Member(5, 3);
        w.Enemy(12);
        if (level >= 1)
            w.Learn(row.roster, row.skill, level);
        // A character spell of the member in front, one of the member in reserve, a sub-class action in front.
        w.Record(2).SkillSlots[30] = { 505, 1 };
        w.Record(2).SkillSlots[40] = { 1300, 1 };
        w.Record(3).SkillSlots[30] = { 510, 1 };
        b.actorSlot = 0;
        // Of the three skills placed above, 505 alone may be listed: 1300 is a sub-class action
        // and 510 belongs to the member in reserve. Without the borrowing skill the list must be
        // empty.
        b.BuildSpellList(row.roster);
        const std::vector<int> list(b.spellList, b.spellList + b.spellCount);
        EXPECT_EQ(list, level >= 1 ? std::vector<int>{ 505 } : std::vector<int>{});
        Spend(600, 3, {});
        // The surcharge applies even at level 0 and shrinks with the level. With 5 MP and 1 off a
        // level, level 2 pays 3 + 5 - 2 = 6 and leaves 44; level 0 pays 8 and leaves 42.
        EXPECT_EQ(w.Unit(0).Mp, 50 - 3 - (row.mp - row.perLevel * level));
    }
}

// ---- concentrate ---------------------------------------------------------------------------------------------------

/// What concentrate by roster 1 in slot 0 leaves: its MP cost (a gain below 0), its pending HP change, its TP, boost
/// and stat changes, the MP and changes of roster 2 beside it and the changes of roster 12.
struct ConcentrateLook {
    int64_t mpCost;
    int64_t pendingHp;
    int64_t tp;
    EffectEntry boost;
    std::array<int, 7> own;
    int64_t allyMp;
    std::array<int, 7> ally;
    std::array<int, 7> cheered;
    // Written out because the boost is compared by its value and extra alone. A field added to
    // this struct has to be added here and in PrintTo as well, or a difference in it passes
    // unseen.
    bool operator==(const ConcentrateLook& o) const
    {
        return mpCost == o.mpCost && pendingHp == o.pendingHp && tp == o.tp && boost.value == o.boost.value
            && boost.extra == o.boost.extra && own == o.own && allyMp == o.allyMp && ally == o.ally
            && cheered == o.cheered;
    }
    friend void PrintTo(const ConcentrateLook& l, std::ostream* os)
    {
        *os << "MP cost " << l.mpCost << ", pending HP " << l.pendingHp << ", TP " << l.tp << ", boost "
            << l.boost.value << "/" << l.boost.extra << ", own " << testing::PrintToString(l.own) << ", ally MP "
            << l.allyMp << ", ally " << testing::PrintToString(l.ally) << ", cheered "
            << testing::PrintToString(l.cheered);
    }
};

TEST(SkillRuleRuns, TheConcentrateSkillsActByTheirRowsOnTheirConditions)
{
    using namespace concentrate;
    // Roster 1 (HP 1000, MP 50, TP 10, regeneration 5 % HP and 10 MP) concentrates in slot 0 beside roster 2 (MP 50,
    // attack -20) in slot 1 and roster 12 in `cheeredSlot`.
    struct Stand {
        int64_t hp = 1000;
        int64_t mp = 50;
        int64_t tp = 10;
        int cheeredSlot = 2;
    };
    // Concentrates once in a new world and returns the outcome by value, as the world ends with
    // the call. Both regenerations are set so that the skills which multiply them or heal by them
    // have something to work on, and roster 2 gets a lowering for the skill that takes it over.
    const auto concentrate = [](const Stand& stand, int skill, int level) {
        BattleWorld world;
        CUnit& u = world.Member(0, 1);
        u.Hp = stand.hp;
        u.Mp = stand.mp;
        u.Tp = stand.tp;
        u.HpRegen = 5;
        u.MpRegen = 10;
        world.Member(1, 2).Mp = 50;
        world.Unit(1).EffectTable[10].value = -20;
        world.Member(stand.cheeredSlot, kCheeredMember);
        if (skill != 0)
            world.Learn(1, skill, level);
        CBattle& b = *world.battle;
        b.actorSlot = b.targetSlot = 0;
        b.CreateSpell(10060, 1, &b);
        b.currentSpell->OnHit();
        return ConcentrateLook{ b.currentSpell->mpCost, b.pendingHp[0], u.Tp, u.EffectTable[kEffectBoost], ChangesOf(u),
            world.Unit(1).Mp, ChangesOf(world.Unit(1)), ChangesOf(world.Unit(stand.cheeredSlot)) };
    };
    using Look = ConcentrateLook;
    struct Case {
        std::string name;
        int skill;
        int level;
        Stand stand;
        std::function<Look(Look)> expected;
    };
    const auto same = [](Look l) { return l; };
    // MP and HP stand exactly at the row's share of their maximum, 100 and 1000, the highest value
    // at which the refill is still bought. The cases with one point more must leave cost, HP and
    // TP alone.
    const Stand lowMp{ .mp = 100 * kMpRefill.atOrBelowPercent / 100 };
    const Stand lowHp{ .hp = 1000 * kHpRefill.atOrBelowPercent / 100 };
    // The part of roster 2's -20 that moves at level 2. With 25 a level it is -20 * 50 / 100 =
    // -10: the holder goes to -10 and roster 2 from -20 to -10, so the sum of both stays the same.
    const int lowering = -20 * kTakeOverLowering.perLevel * 2 / 100;
    // MP gains lower the cost and heals lower the pending HP, as both are negative when they give.
    // Multiplying the cost therefore raises the gain: -10 times 3 is -30. The expected functions
    // change the fields a skill touches, and the comparison of whole looks keeps it from touching
    // others.
    const Case cases[] = {
        { "MP bought with TP", kMpRefill.skill, 1, lowMp,
            [](Look l) {
                l.mpCost -= 100 * kMpRefill.percentOfMax / 100;
                l.tp -= kMpRefill.tpCost;
                return l;
            } },
        { "no MP above the share", kMpRefill.skill, 1, Stand{ .mp = lowMp.mp + 1 }, same },
        { "no MP without the TP", kMpRefill.skill, 1, Stand{ .mp = lowMp.mp, .tp = kMpRefill.tpCost - 1 }, same },
        { "HP bought with TP", kHpRefill.skill, 1, lowHp,
            [](Look l) {
                l.pendingHp -= 1000 * kHpRefill.percentOfMax / 100;
                l.tp -= kHpRefill.tpCost;
                return l;
            } },
        { "no HP above the share", kHpRefill.skill, 1, Stand{ .hp = lowHp.hp + 1 }, same },
        { "more MP", kMoreMp.skill, 2, {},
            [](Look l) {
                l.mpCost -= kMoreMp.perLevel * 2;
                return l;
            } },
        { "the regeneration's heal", kRegenHeal.skill, 1, {},
            [](Look l) {
                l.pendingHp -= 1000 * 5 * kRegenHeal.base / 100;
                return l;
            } },
        { "the MP multiplied", kMpMultiplier.skill, 2, {},
            [](Look l) {
                l.mpCost *= kMpMultiplier.base + kMpMultiplier.perLevel * 2;
                return l;
            } },
        { "the next hit boosted", kNextHitBoost.skill, 2, {},
            [](Look l) {
                l.boost = { kNextHitBoost.base + kNextHitBoost.perLevel * 2, 1 };
                return l;
            } },
        { "the front's losses taken over", kTakeOverLowering.skill, 2, {},
            [=](Look l) {
                l.own[0] += lowering;
                l.ally[0] -= lowering;
                return l;
            } },
        { "late MP", kLateMp.skill, 2, {},
            [](Look l) {
                l.mpCost -= kLateMp.perLevel * 2;
                return l;
            } },
        { "the front's MP", kFrontMp.skill, 1, {},
            [](Look l) {
                l.allyMp += kFrontMp.base;
                return l;
            } },
        { "the cheer in front", kCheer.skill, 1, {},
            [](Look l) {
                l.cheered = Raised(kEveryStat, kCheer.base);
                return l;
            } },
        { "no cheer to the reserve", kCheer.skill, 1, Stand{ .cheeredSlot = 5 }, same },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << ": " << c.name);
        // The base is the same stand without a skill, so a low HP or MP, or a cheered member in
        // reserve, is in both looks.
        EXPECT_EQ(concentrate(c.stand, c.skill, c.level), c.expected(concentrate(c.stand, 0, 0)));
    }
}

// ---- experience --------------------------------------------------------------------------------------------------

TEST_F(SceneRunsTest, TheOwnExperienceSkillsGiveTheLargerOfTheirRowsToMembersStillInTheFormation)
{
    dungeon.DiveWins = 0;
    // With a pool of 100, a bonus percent equals the points gained. The pool is set once for all
    // four rounds, so GrantExperience has to leave it as it is.
    b.expPool = 100;
    // Roster 1 in front, roster 2 in reserve, roster 3 fallen in this battle (joined, without a unit).
    for (const auto& [fought, formation] :
        { std::pair{ 1, 0 }, std::pair{ 0, 1 }, std::pair{ 2, 1 }, std::pair{ 1, 1 } }) {
        SCOPED_TRACE(testing::Message() << kFoughtExp.skill << " level " << fought << ", " << kFormationExp.skill
                                        << " level " << formation);
        for (auto& unit : b.units)
            unit.reset();
        w.Member(0, 1);
        w.Member(5, 2);
        w.Member(1, 3);
        // Takes away the unit but not the membership. Roster 3 learns the same skills as the
        // others and must still get the plain 100.
        b.units[1].reset();
        for (int roster : { 1, 2, 3 }) {
            w.Record(roster).Exp = 0;
            if (fought >= 1)
                w.Learn(roster, kFoughtExp.skill, fought);
            if (formation >= 1)
                w.Learn(roster, kFormationExp.skill, formation);
        }
        b.GrantExperience();
        // The last pair of levels, 1 and 1, is the one that tells the larger from the sum: with
        // rows of 10 and 15 percent the bonus is 15, not 25.
        const int bonus = std::max(kFoughtExp.percent * fought, kFormationExp.percent * formation);
        EXPECT_EQ(w.Record(1).Exp, 100 + bonus);
        EXPECT_EQ(w.Record(2).Exp, 100 + bonus);
        EXPECT_EQ(w.Record(3).Exp, 100);
    }
}

TEST_F(SceneRunsTest, TheVictoryMpComesToEachFrontMemberAtTheRowsChanceFromAHolderInTheFormation)
{
    // Rosters 1 and 2 in front (MP 50), roster 3 in reserve; roster 4 joined outside the formation.
    const int chance = PercentAt(kVictoryMp, 2);
    struct Case {
        std::string name;
        int holder;
        std::vector<std::pair<int, int>> draws;
        int64_t mp1;
        int64_t mp2;
    };
    // Each front member rolls for itself, roster 1 before roster 2, and gains 1 MP on a landed
    // roll. The first two cases let a different one of them win, which also fixes the order of the
    // rolls.
    const Case cases[] = {
        { "held in reserve", 3, { { 99, chance - 1 }, { 99, chance } }, 51, 50 },
        { "held in front", 1, { { 99, chance }, { 99, chance - 1 } }, 50, 51 },
        { "held outside the formation", 4, {}, 50, 50 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [slot, roster] : { std::pair{ 0, 1 }, std::pair{ 1, 2 }, std::pair{ 5, 3 } }) {
            w.Member(slot, roster).Mp = 50;
            w.party->FormationSlots[slot] = roster;
        }
        // Roster 4 joins but has neither a unit nor a place in the formation slots, so its skill
        // must cause no roll at all.
        w.Member(6, 4);
        b.units[6].reset();
        w.Learn(c.holder, kVictoryMp.skill, 2);
        // The victory is written, not won: the rule runs as a won battle is left, whatever won it.
        b.state = CBattle::kStateVictory;
        b.victoryStage = CBattle::kVictoryLeaving;
        system.SceneFrame = 60;
        ScriptedRandom rng{ c.draws };
        b.UpdateVictory();
        EXPECT_TRUE(rng.Exhausted());
        // Read from the records, not the units: the units start at MP 50, and leaving the victory
        // has to carry both that value and the gain over to the record.
        EXPECT_EQ(w.Record(1).Mp, c.mp1);
        EXPECT_EQ(w.Record(2).Mp, c.mp2);
    }
}

} // namespace skill_rule_runs
