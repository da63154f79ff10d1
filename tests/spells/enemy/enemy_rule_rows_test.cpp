// Each kind of rule only enemy skills apply, run through the class of every member of its rows in one small battle,
// against the number its row gives: a class that writes its own number instead of reading its row fails here.
#include "spells/enemy/enemy_hit_rules.h"
#include "spells/enemy/enemy_skill_rows_early.h"
#include "spells/hit_rule_world.h"
#include "support/scripted_random.h"
#include "support/summon_recorder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <utility>
#include <vector>

// Named, as the folder's tests are built in batches that share their unnamed namespace.
namespace enemy_rule_rows_test {

using namespace enemy_rules;

constexpr int kTarget = 0;
constexpr int kMissed = 1;
constexpr int kReserve = 5;
constexpr int kCaster = 12;
constexpr auto& kSlots = HitRuleWorld::kSlots;

/// An enemy caster aiming at a front member, whom it hits or misses, and missing the second front member; every
/// unit at 100 MP of 100.
struct EnemyRuleWorld : HitRuleWorld {
    // A hit lists slot 0 as hit and slot 1 as missed. A miss leaves the hit list empty and puts
    // both slots in the missed one, so one flag is enough to run a rule both ways.
    explicit EnemyRuleWorld(bool targetHit = true)
        : HitRuleWorld(kCaster, kTarget, targetHit ? std::vector{ kTarget } : std::vector<int>{},
            targetHit ? std::vector{ kMissed } : std::vector{ kTarget, kMissed })
    {
        for (const int slot : kSlots)
            Unit(slot).Mp = Unit(slot).Stats[kStatMaxMp] = 100;
    }
};

// The expected MP is worked from the row itself, so retuning a row needs no change here. Slots
// outside the row's reach must keep their 91, which catches a class that cuts too widely.
TEST(EnemyRuleRows, EveryMpCutKeepsItsRowsShareOfItsReachsMp)
{
    for (const MpCut& cut : kMpHalvings)
        for (const bool hit : { true, false }) {
            SCOPED_TRACE(testing::Message() << cut.spell << (hit ? " hitting" : " missing"));
            EnemyRuleWorld w(hit);
            // 91 is odd, so the rounding shows: a keep of 1/2 gives 91 * 1 / 2 = 45 in integers.
            // The product has to come before the division, as 1 / 2 alone would be 0.
            for (const int slot : kSlots)
                w.Unit(slot).Mp = 91;
            w.Cast(cut.spell);
            for (const int slot : kSlots)
                EXPECT_EQ(
                    w.Unit(slot).Mp, w.Reaches(cut.reach, slot) ? 91 * cut.keep.numerator / cut.keep.denominator : 91)
                    << "slot " << slot;
        }
}

TEST(EnemyRuleRows, TheMpLossLowersItsReachsMpByItsRowToNoLessThanZero)
{
    const MpLoss& loss = kManaMistLoss;
    // The second amount is one short of the loss, so the plain difference is -1 and only the stop
    // at zero gives the expected 0.
    for (const int mp : { 50, loss.mp - 1 }) {
        SCOPED_TRACE(mp);
        EnemyRuleWorld w;
        for (const int slot : kSlots)
            w.Unit(slot).Mp = mp;
        w.Cast(loss.spell);
        for (const int slot : kSlots)
            EXPECT_EQ(w.Unit(slot).Mp, w.Reaches(loss.reach, slot) ? std::max(mp - loss.mp, 0) : mp) << "slot " << slot;
    }
}

TEST(EnemyRuleRows, TheMaxMpLossLowersItsReachsMaximumByItsRowAndTheMpAboveItToItOrZero)
{
    const MaxMpLoss& loss = kManaCollapseLoss;
    struct Case {
        int64_t maxMp, mp;
    };
    // MP below the new maximum, MP above it, and a maximum that falls below 0.
    for (const Case c : { Case{ 100, 50 }, Case{ 100, 100 }, Case{ loss.mp - 1, loss.mp - 1 } }) {
        SCOPED_TRACE(testing::Message() << "maximum " << c.maxMp << ", MP " << c.mp);
        EnemyRuleWorld w;
        for (const int slot : kSlots) {
            w.Unit(slot).Stats[kStatMaxMp] = c.maxMp;
            w.Unit(slot).Mp = c.mp;
        }
        w.Cast(loss.spell);
        // The maximum itself has no floor. In the third case it starts one below the loss and ends
        // at -1, and the test expects exactly that.
        const int64_t lowered = c.maxMp - loss.mp;
        for (const int slot : kSlots) {
            const bool reached = w.Reaches(loss.reach, slot);
            EXPECT_EQ(w.Unit(slot).Stats[kStatMaxMp], reached ? lowered : c.maxMp) << "slot " << slot;
            // The clamp covers the three cases in one expression: MP already below the lowered
            // maximum stays, MP above it drops to it, and a maximum of -1 leaves 0. Its upper
            // bound is the old MP, so the loss can never raise MP.
            EXPECT_EQ(w.Unit(slot).Mp, reached ? std::clamp<int64_t>(lowered, 0, c.mp) : c.mp) << "slot " << slot;
        }
    }
}

TEST(EnemyRuleRows, EveryDrainHealsItsReachItsRowsTimesTheTargetsDamageUndrawn)
{
    // The second damage of 0 checks that a hit that took nothing drains nothing: the slots in
    // reach then keep their planted number instead of being set to a heal of 0.
    for (const DamageDrain& drain : kDrains)
        for (const int64_t damage : { 120, 0 }) {
            SCOPED_TRACE(testing::Message() << drain.spell << " after " << damage << " damage");
            EnemyRuleWorld w;
            // The 7 tells writing from adding. A drain replaces the pending number, so with a row
            // of 2 times and 120 damage a reached slot reads -240 and not -233. Negative pending
            // HP is healing.
            for (const int slot : kSlots)
                w.battle->pendingHp[slot] = 7;
            w.battle->pendingHp[kTarget] = damage;
            w.Cast(drain.spell);
            for (const int slot : kSlots) {
                // The target's own number is the source of the drain, so it is checked apart,
                // after the loop.
                if (slot == kTarget)
                    continue;
                const bool healed = damage > 0 && w.Reaches(drain.reach, slot);
                EXPECT_EQ(w.battle->pendingHp[slot], healed ? -drain.times * damage : 7) << "slot " << slot;
                // Three outcomes share the flag: a healed slot is marked as undrawn, the missed
                // member keeps the -1 of its miss when no heal overwrites it, and any other slot
                // stays at 0.
                EXPECT_EQ(w.battle->targetFlags[slot],
                    healed                ? kUndrawnNumber
                        : slot == kMissed ? -1
                                          : 0)
                    << "slot " << slot;
            }
            EXPECT_EQ(w.battle->pendingHp[kTarget], damage) << "the target's damage stands";
        }
}

TEST(EnemyRuleRows, TheMpLeftHealHealsTheCasterItsRowsShareForEachMpTheHitTargetKeeps)
{
    const MpLeftHeal& heal = kMindEaterHeal;
    // The same spell has a row in the MP cuts, and that cut comes first. The heal counts the MP
    // left after it, so the expected number needs both rows.
    const MpCut& cut = RowOf(kMpHalvings, heal.spell);
    for (const bool hit : { true, false }) {
        SCOPED_TRACE(hit ? "hitting" : "missing");
        EnemyRuleWorld w(hit);
        w.Unit(kCaster).Stats[kStatMaxHp] = 2000;
        w.Unit(kTarget).Mp = 91;
        w.Cast(heal.spell);
        // On a miss the target still holds its 91 MP, yet the heal counts 0, so the rule must look
        // at the hit and not only at the MP. With a keep of 1/2 and 1 percent for each MP, a hit
        // leaves 45 and heals 2000 * 45 * 1 / 100 = 900.
        const int64_t left = hit ? 91 * cut.keep.numerator / cut.keep.denominator : 0;
        EXPECT_EQ(w.battle->pendingHp[kCaster], -2000 * left * heal.percentPerMp / 100);
        EXPECT_EQ(w.battle->targetFlags[kCaster], kDrawnNumber) << "drawn, a miss's heal as 0";
    }
}

TEST(EnemyRuleRows, EveryLevelShareHealHealsItsReachItsRowsPercentOfTheMaximumIn64Bits)
{
    // A maximum past 32 bits, so that a heal worked in int is cut.
    constexpr int64_t kMaxHp = int64_t{ 3 } << 40;
    for (const LevelShareHeal& heal : kLevelHeals)
        for (const int level : { 1, 7 }) {
            SCOPED_TRACE(testing::Message() << heal.spell << " at level " << level);
            EnemyRuleWorld w;
            for (const int slot : kSlots) {
                w.Unit(slot).Stats[kStatMaxHp] = kMaxHp;
                // Here the planted 7 must survive: this heal is added to the pending number,
                // giving 7 - healed, where a drain overwrites it.
                w.battle->pendingHp[slot] = 7;
            }
            w.Cast(heal.spell, level);
            // The percent is looked up by level, so levels 1 and 7 catch a class that uses one
            // fixed percent. The product is taken in 64 bits before the division by 100.
            const int64_t healed = kMaxHp * hit_rules::At(heal.percent, level) / 100;
            for (const int slot : kSlots)
                EXPECT_EQ(w.battle->pendingHp[slot], w.Reaches(heal.reach, slot) ? 7 - healed : 7) << "slot " << slot;
        }
}

TEST(EnemyRuleRows, EveryVitalSetWritesItsRowsValueOnItsReachOnly)
{
    for (const VitalSet& set : kVitalSets)
        for (const bool hit : { true, false }) {
            SCOPED_TRACE(testing::Message() << set.spell << (hit ? " hitting" : " missing"));
            EnemyRuleWorld w(hit);
            // HP and MP start at different values, so a row that sets one of them is also seen to
            // leave the other alone.
            for (const int slot : kSlots) {
                w.Unit(slot).Hp = 500;
                w.Unit(slot).Mp = 50;
            }
            w.Cast(set.spell);
            for (const int slot : kSlots) {
                // A row marked reserveToo also covers the reserve slot, which Reaches does not
                // report for it. This part does not depend on the hit, so it holds in the missing
                // run as well.
                const bool reached = w.Reaches(set.reach, slot) || (set.reserveToo && slot == kReserve);
                EXPECT_EQ(w.Unit(slot).Hp, reached && set.vital == Vital::Hp ? set.value : 500) << "slot " << slot;
                EXPECT_EQ(w.Unit(slot).Mp, reached && set.vital == Vital::Mp ? set.value : 50) << "slot " << slot;
            }
        }
}

TEST(EnemyRuleRows, EveryEntryClearTakesItsRowsEntriesOfItsSignOnItsReach)
{
    // Ailments, downs and raises inside and just outside the rows' ranges, each with an extra a whole reset clears.
    constexpr EffectEntry kStart[]
        = { { 5, 3 }, { -2, 3 }, { 9, 1 }, { -20, 4 }, { 30, 2 }, { -1, 1 }, { -7, 1 }, { 7, 1 }, { 8, 1 } };
    // These entries pair by index with the start values above, so a new entry needs a start value
    // at the same position. Some lie at the edge of a block or just past it, to show a range that
    // is one too long or too short.
    constexpr int kEntries[] = { kEffectPoison, kEffectShock, kEffectInstantDeath, kEffectAttackChange,
        kEffectAttackChange + 1, kEffectAttackChange + 4, kEffectAccuracyChange, 49, 50 };
    std::vector<int> spells;
    // A spell may own several rows. Each spell is collected once, because a single cast applies
    // all its rows and the expectation below has to combine them.
    for (const EntryClear& clear : kEntryClears)
        if (std::ranges::find(spells, clear.spell) == spells.end())
            spells.push_back(clear.spell);
    for (const int spell : spells) {
        SCOPED_TRACE(spell);
        EnemyRuleWorld w;
        for (const int slot : kSlots)
            for (std::size_t k = 0; k < std::size(kEntries); ++k)
                w.Unit(slot).EffectTable[kEntries[k]] = kStart[k];
        w.Cast(spell);
        for (const int slot : kSlots)
            for (std::size_t k = 0; k < std::size(kEntries); ++k) {
                EffectEntry want = kStart[k];
                // The rows are folded over one another as the cast would apply them. A later row
                // that clears only values keeps want.extra, so an extra already wiped by a whole
                // reset stays wiped.
                for (const EntryClear& c : kEntryClears) {
                    const int v = kStart[k].value;
                    // The sign is judged on the starting value and not on the running result, so
                    // an earlier row cannot hide the entry from a later one. Positive means 1 or
                    // more, and the remaining sign means below 0.
                    const bool taken = c.sign == Sign::Any || (c.sign == Sign::Positive ? v >= 1 : v < 0);
                    // The range includes both ends. For an entry of value 5 and extra 3, a value
                    // clear leaves 0 and 3, while a whole reset leaves a blank entry.
                    if (c.spell == spell && w.Reaches(c.reach, slot) && kEntries[k] >= c.first && kEntries[k] <= c.last
                        && taken)
                        want = c.whole ? EffectEntry{} : EffectEntry{ 0, want.extra };
                }
                const EffectEntry got = w.Unit(slot).EffectTable[kEntries[k]];
                EXPECT_EQ(got.value, want.value) << "slot " << slot << " entry " << kEntries[k];
                EXPECT_EQ(got.extra, want.extra) << "slot " << slot << " entry " << kEntries[k];
            }
    }
}

TEST(EnemyRuleRows, EveryMaxHpCutTakesTheDamageOffItsReachsMaximumToItsRowsFloor)
{
    for (const DamageMaxHpCut& cut : kMaxHpCuts) {
        SCOPED_TRACE(cut.spell);
        EnemyRuleWorld w;
        // A damage below the maximum, one past it, and none.
        const int64_t damage[] = { 300, 5000, 0 };
        int k = 0;
        // The three damages repeat along the slots, so one cast meets each kind of case without a
        // world for each.
        for (const int slot : kSlots)
            w.battle->pendingHp[slot] = damage[k++ % 3];
        w.Cast(cut.spell);
        for (const int slot : kSlots) {
            const int64_t d = w.battle->pendingHp[slot];
            // From a maximum of 1000, a damage of 300 leaves 700 unless the row's floor is higher,
            // 5000 would go negative and stops at the floor, and 0 leaves 1000 untouched.
            EXPECT_EQ(w.Unit(slot).Stats[kStatMaxHp],
                w.Reaches(cut.reach, slot) && d > 0 ? std::max<int64_t>(1000 - d, cut.floor) : 1000)
                << "slot " << slot;
        }
    }
}

TEST(EnemyRuleRows, TheFinishingRegainGivesItsReachItsRowsShareOfTheMaximumOnAKnockOutOnly)
{
    const FinishingRegain& regain = kSwallowRegain;
    // The battle clears the knock-out flags before the rule runs, so in a battle the regain never comes: the flag is
    // written here, at the hit, to show what the rule would give.
    for (const bool knockedOut : { true, false })
        for (const int64_t hp : { 500, 990 }) {
            SCOPED_TRACE(testing::Message() << (knockedOut ? "knocked out" : "standing") << ", HP " << hp);
            EnemyRuleWorld w;
            // 500 leaves room for the regain, while 990 is near enough to the maximum of 1000 to
            // test the cap. At 10 percent they would become 600 and 1000, not 600 and 1090.
            for (const int slot : kSlots)
                w.Unit(slot).Hp = hp;
            // The spell is created and hit by hand instead of through Cast, because the flag has
            // to be written between the two steps.
            w.battle->CreateSpell(regain.spell, 1, w.battle.get());
            w.battle->knockedOut[kTarget] = knockedOut;
            w.battle->currentSpell->OnHit();
            for (const int slot : kSlots)
                EXPECT_EQ(w.Unit(slot).Hp,
                    knockedOut && w.Reaches(regain.reach, slot)
                        ? std::min<int64_t>(hp + 1000 * regain.percent / 100, 1000)
                        : hp)
                    << "slot " << slot;
            // The regain is written to HP directly. Anything in pendingHp as well would give the
            // caster the same HP a second time.
            EXPECT_EQ(w.battle->pendingHp[kCaster], 0) << "straight into HP";
        }
}

TEST(EnemyRuleRows, EverySummonBringsItsRowsEnemyAndVariantIntoItsSlotsAndSetsTheirGauges)
{
    using Call = std::array<int, 3>; // slot, enemy, variant
    constexpr int kKept = 777;
    // The slots 14 to 16 stand empty; a drawn summon finds 0, 1 and 0 in turn.
    constexpr int kDraws[] = { 0, 1, 0 };
    for (const Summon& summon : kSummons)
        for (const int level : { 1, 2, 3 }) {
            SCOPED_TRACE(testing::Message() << summon.spell << " at level " << level);
            EnemyRuleWorld w;
            // Each gauge starts at a marker value, so a row that keeps the gauges can be told from
            // one that sets them, and a write to a slot that received nobody shows too.
            for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
                w.battle->gauges[slot] = kKept;
            std::vector<Call> want;
            // A lastLevel of 0 means no limit. Otherwise the summon works from level 1 to
            // lastLevel and brings nobody above it, so a row with lastLevel 2 comes at levels 1
            // and 2 but not at 3.
            const bool comes = summon.lastLevel == 0 || (level >= 1 && level <= summon.lastLevel);
            // Level 1 has its own variant field in the row, and the table by level is read from
            // level 2 on.
            const int variant = level == 1 ? summon.firstVariant : hit_rules::At(summon.variant, level);
            std::vector<std::pair<int, int>> draws;
            switch (summon.into) {
            case SummonInto::EmptySlots:
                for (int k = 0; k < 3; ++k) {
                    const bool drawn = summon.drawnEnemy != 0;
                    // Draws are scripted only for a summon that comes. A number left over in the
                    // script would fail the Exhausted check, which also proves that a refused
                    // summon draws nothing.
                    if (drawn && comes)
                        draws.push_back({ 1, kDraws[k] });
                    // A draw of 0 picks the row's drawnEnemy and a draw of 1 its usual enemy, so
                    // the three slots get drawn, usual, drawn. A row without a drawnEnemy puts its
                    // usual enemy in each of them.
                    want.push_back({ 14 + k, drawn && kDraws[k] == 0 ? summon.drawnEnemy : summon.enemy, variant });
                }
                break;
            // The caster's own slot is the first one standing in this world, so the newcomer is
            // expected there.
            case SummonInto::FirstStanding: want.push_back({ kCaster, summon.enemy, variant }); break;
            case SummonInto::Slot: want.push_back({ summon.slot, summon.enemy, variant }); break;
            }
            if (!comes)
                want.clear();
            // The recorder has to exist before the cast, or the summons would go unseen. The
            // scripted numbers live in the inner block only and are gone before the results are
            // compared.
            SummonRecorder made;
            {
                ScriptedRandom rng(draws);
                w.Cast(summon.spell, level);
                EXPECT_TRUE(rng.Exhausted());
            }
            // What the summon brought, apart from what the skill places by other rows after it.
            std::vector<Call> got;
            for (const SummonRecorder::Entry& e : made.log)
                if (e.number == summon.enemy || e.number == summon.drawnEnemy)
                    got.push_back({ e.slot, e.number, e.variant });
            EXPECT_EQ(got, want);
            for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
                const bool filled = std::ranges::any_of(want, [&](const Call& c) { return c[0] == slot; });
                // Only a slot that was filled takes the row's gauge, and only when the row sets
                // one; otherwise the marker must still be there.
                EXPECT_EQ(w.battle->gauges[slot], filled && summon.gauge != kGaugeKept ? summon.gauge : kKept)
                    << "slot " << slot;
            }
        }
}

TEST(EnemyRuleRows, TheSplitCutsEachCopyByItsRowForEveryGenerationOfItsSlotToItsLeastHp)
{
    const GenerationCut& cut = kSplitCut;
    const Summon& split = RowOf(kSummons, cut.spell);
    EnemyRuleWorld w;
    SummonRecorder made;
    // One copy is summoned directly to learn its undivided maximum HP, so the test needs no number
    // from the enemy's own data.
    SummonEnemy(*w.battle, 14, split.enemy, 1);
    const int64_t whole = w.Unit(14).Stats[kStatMaxHp];
    // Slot 14 is emptied again because the split fills empty slots; left standing, the sample
    // would take the first copy's place.
    w.battle->units[14].reset();
    // The caster's counts for slots 14 to 16 before the split raises them: a first copy, a third and one whose
    // cuts leave less than the least.
    int* counts = w.Unit(kCaster).AiWork + 20;
    counts[2] = 0;
    counts[3] = 2;
    counts[4] = 70;
    w.Cast(cut.spell);
    for (const int slot : { 14, 15, 16 }) {
        // The split raises each count before it cuts, so a count of 0 becomes generation 1, 2
        // becomes 3 and 70 becomes 71.
        const int generation = slot == 14 ? 1 : slot == 15 ? 3 : 71;
        // Generation 1 is not cut at all, as the power is one less than the generation. With a
        // divisor of 2 and 1000 HP, generation 3 gets 250. Generation 71 would divide by 2 to the
        // 70th, past 64 bits, which is why the power is worked in double before the least HP
        // applies.
        const int64_t want
            = std::max<int64_t>(cut.leastHp, int64_t(double(whole) / std::pow(double(cut.divisor), generation - 1)));
        EXPECT_EQ(w.Unit(slot).Stats[kStatMaxHp], want) << "slot " << slot;
        EXPECT_EQ(w.Unit(slot).Hp, want) << "slot " << slot;
    }
}

TEST(EnemyRuleRows, TheAilingKnockOutFellsTheMembersOfItsReachInItsRowsAilmentOnly)
{
    const AilingKnockout& knockout = kFearKnockout;
    for (const bool hit : { true, false }) {
        SCOPED_TRACE(hit ? "hitting" : "missing");
        EnemyRuleWorld w(hit);
        // The target at the least strength that counts, the other front member in every other ailment, the
        // reserve and the enemies in the row's.
        w.Entry(kTarget, knockout.ailment) = 1;
        // The row's own ailment is 0 here while the others stand at 50, so a rule that reacts to
        // just any ailment would fell this member and fail.
        for (int e = kEffectPoison; e <= kEffectInstantDeath; ++e)
            w.Entry(kMissed, e) = e == knockout.ailment ? 0 : 50;
        // These slots carry the right ailment at full effect, so only the row's reach can spare
        // them.
        for (const int slot : { kReserve, kCaster, kCaster + 1 })
            w.Entry(slot, knockout.ailment) = 50;
        w.Cast(knockout.spell);
        for (const int slot : kSlots)
            EXPECT_EQ(w.battle->knockedOut[slot],
                w.Reaches(knockout.reach, slot) && w.Entry(slot, knockout.ailment) >= 1 ? 1 : 0)
                << "slot " << slot;
        EXPECT_EQ(w.Unit(kTarget).Hp, 1000) << "felled, not wounded";
    }
}

TEST(EnemyRuleRows, TheGaugeFloorRaisesItsReachsGaugesBelowItsRowToIt)
{
    const GaugeFloor& floor = kEnemyGaugeFloor;
    EnemyRuleWorld w;
    // Below the floor, past it and at 0, on either side.
    const int start[] = { floor.gauge - 1, 0, floor.gauge + 2000, floor.gauge - 1, floor.gauge + 2000 };
    // The starts pair with kSlots by index, so start needs a value for each of its slots.
    for (std::size_t k = 0; k < std::size(kSlots); ++k)
        w.battle->gauges[kSlots[k]] = start[k];
    w.Cast(floor.spell);
    for (std::size_t k = 0; k < std::size(kSlots); ++k)
        EXPECT_EQ(
            w.battle->gauges[kSlots[k]], w.Reaches(floor.reach, kSlots[k]) ? std::max(start[k], floor.gauge) : start[k])
            << "slot " << kSlots[k];
}

TEST(EnemyRuleRows, ThePowerTimesTheLevelComesFromItsRowsLevelOn)
{
    const PowerTimesLevel& rule = kMendingPower;
    // The power is read from the skill's own row, so the test follows a change there. The row must
    // exist, as the pointer is used unchecked.
    const int recorded = FindRow(enemy_skill_rows::kEnemySkillRows, rule.spell)->power;
    for (const int level : { rule.fromLevel - 1, rule.fromLevel, 15 }) {
        SCOPED_TRACE(level);
        EnemyRuleWorld w;
        // No hit is needed: the power is settled while the spell is created. A recorded power of
        // 100 stays 100 one level below fromLevel and becomes 1500 at level 15.
        w.battle->CreateSpell(rule.spell, level, w.battle.get());
        ASSERT_TRUE(w.battle->currentSpell);
        EXPECT_EQ(w.battle->currentSpell->power, level >= rule.fromLevel ? recorded * level : recorded);
    }
}

TEST(EnemyRuleRows, EveryShuffleSwapsTheFrontFromItsRowsMembersOnAndDrawsNothingBelow)
{
    for (const PartyShuffle& shuffle : kShuffles)
        for (const int members : { shuffle.minMembers - 1, shuffle.minMembers }) {
            SCOPED_TRACE(testing::Message() << shuffle.spell << " with " << members << " members");
            // The members fill the party slots from 0 on; each front member draws the next member's slot, another
            // one holding a unit, so that every draw is taken.
            CasterWorld w(kCaster);
            for (int slot = 1; slot < members; ++slot)
                w.Member(slot, slot + 1);
            // The members by their roster numbers.
            const auto party = [&] {
                std::vector<int> ids;
                for (int slot = 0; slot < members; ++slot)
                    ids.push_back(w.Unit(slot).Id);
                return ids;
            };
            const std::vector<int> before = party();
            std::vector<int> swapped = before;
            std::vector<std::pair<int, int>> draws;
            // The swaps run one after another on the changed order, not on the first one. With
            // members A, B, C and three front slots the order goes B A C, then B C A, then A C B.
            // With fewer members than front slots only the filled slots draw.
            for (int k = 0; k < std::min(members, kFrontSlots); ++k) {
                draws.push_back({ kPartySlots - 1, (k + 1) % members });
                std::swap(swapped[k], swapped[(k + 1) % members]);
            }
            const bool moves = members >= shuffle.minMembers;
            ScriptedRandom rng(draws);
            w.battle->CreateSpell(shuffle.spell, 1, w.battle.get());
            w.battle->currentSpell->OnHit();
            // The script is filled in both cases, so the number of requests shows whether the rule
            // drew. Below the row's minimum it must ask for nothing, as a wasted draw would shift
            // the random numbers that follow.
            EXPECT_EQ(rng.Requests().size(), moves ? draws.size() : 0);
            EXPECT_EQ(party(), moves ? swapped : before);
        }
}

} // namespace enemy_rule_rows_test
