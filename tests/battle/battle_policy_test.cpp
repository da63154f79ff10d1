// The headless player's table played in whole battles: every command goes through the menu, so what the battle
// serves is what the policy chose.
#include "battle/battle.h"
#include "party/character.h"
#include "support/battle_game_test.h"
#include "support/battle_policy.h"
#include "support/param_name.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

class BattlePolicyTest : public BattleGameTest {
protected:
    BattlePolicyTest() : BattleGameTest(3) {}

    /// A member that outlasts and outpaces the first floor's enemies, with MP for a few spells.
    CCharacter& StrongMember(int slot, int roster, std::vector<int> spells = {})
    {
        CCharacter& record = PlainMember(slot, roster);
        record.StatFinal[kStatMaxHp] = 100'000;
        record.StatFinal[kStatMaxMp] = 100;
        record.StatFinal[kStatAttack] = 2'000;
        record.StatFinal[kStatMagic] = 1'000;
        record.StatFinal[kStatSpeed] = 300;
        record.StatFinal[kStatAccuracy] = 1'000;
        record.Hp = record.StatFinal[kStatMaxHp];
        record.Mp = record.StatFinal[kStatMaxMp];
        record.Level = 30;
        int skillSlot = 30;
        for (const int spell : spells)
            record.SkillSlots[skillSlot++] = { spell, 1 };
        return record;
    }

    /// The front leader whose spells outdo its blows (magic 5,000 against attack 500): the attack spell 505 does the
    /// most damage, so only a change rule casts another.
    CCharacter& Caster(std::vector<int> spells)
    {
        CCharacter& caster = StrongMember(0, 1, std::move(spells));
        caster.StatFinal[kStatMagic] = 5'000;
        caster.StatFinal[kStatAttack] = 500;
        return caster;
    }

    /// A member of the given HP and attack, standing at `hpPercent` of its HP.
    CCharacter& Hitter(int slot, int roster, std::int64_t maxHp, std::int64_t attack, int hpPercent = 100)
    {
        CCharacter& member = StrongMember(slot, roster);
        member.StatFinal[kStatMaxHp] = maxHp;
        member.Hp = maxHp * hpPercent / 100;
        member.StatFinal[kStatAttack] = attack;
        return member;
    }

    /// Plays the battle by the policy until it is won or lost, logging every party action served.
    bool Fight(BattlePolicy& policy)
    {
        return PlayByPolicy(
            harness, policy, kFightFrameLimit, [&] { return Won() || Lost(); }, [&] { RecordFrontAction(); });
    }

    /// Logs a front member's action once, on the frame it starts to be served.
    void RecordFrontAction()
    {
        const bool acting = battle.state == CBattle::kStateAction;
        if (acting && !wasActing && battle.actorSlot < kFrontSlots && battle.currentSpell)
            served.push_back({ battle.currentSpell->number, battle.actorSlot, battle.targetSlot, 0 });
        wasActing = acting;
    }

    bool Won() const { return battle.state == CBattle::kStateVictory; }
    bool Lost() const { return battle.state == CBattle::kStateDefeat; }

    std::vector<BattleAction> served;
    bool wasActing = false;
};

TEST_F(BattlePolicyTest, AStrongPartyBeatsAnEasyEnemyAttackingTheWeakestFirstAndAWeakOneLoses)
{
    StrongMember(0, 1);
    StartBattle(kBattleRandom);
    battle.CreateEnemy(12, 101, 1);
    battle.CreateEnemy(16, 101, 1);
    battle.units[16]->Hp = 1; // the weakest stands in the back row, away from where the cursor opens
    BattlePolicy policy(battle);
    ASSERT_TRUE(Fight(policy));
    EXPECT_TRUE(Won());
    ASSERT_GE(served.size(), 2u);
    EXPECT_EQ(served[0].target, 16);
    EXPECT_EQ(served[1].target, 12) << "the next turn aims at what still stands";

    CCharacter& weak = PlainMember(0, 1);
    weak.StatFinal[kStatMaxHp] = 1;
    weak.StatFinal[kStatSpeed] = 1;
    weak.Hp = 1;
    StartBattle(kBattleRandom);
    battle.CreateEnemy(13, 101, 1);
    BattlePolicy weakPolicy(battle);
    ASSERT_TRUE(Fight(weakPolicy));
    EXPECT_TRUE(Lost());
}

TEST_F(BattlePolicyTest, TheStrongestAffordableSpellIsCastAndAMemberBelowTheThresholdIsHealedFirst)
{
    // 505 comes first in the list, 500 hits harder; 633 heals one ally.
    CCharacter& caster = StrongMember(0, 1, { 505, 500, 633 });
    CCharacter& hurt = StrongMember(1, 2);
    hurt.StatFinal[kStatSpeed] = 1;
    hurt.Hp = 30'000;
    const auto fightSturdyEnemy = [&] {
        served.clear();
        StartBattle(kBattleEventRetry);
        battle.CreateEnemy(13, 101, 1);
        battle.units[13]->Stats[kStatMaxHp] = battle.units[13]->Hp = 50'000;
        BattlePolicy policy(battle);
        EXPECT_TRUE(Fight(policy));
        EXPECT_TRUE(Won());
        std::vector<BattleAction> byCaster;
        std::ranges::copy_if(served, std::back_inserter(byCaster), [](const BattleAction& a) { return a.actor == 0; });
        return byCaster;
    };

    std::vector<BattleAction> byCaster = fightSturdyEnemy();
    ASSERT_FALSE(byCaster.empty());
    EXPECT_EQ(byCaster[0].number, 633) << "the member at 30 % is healed before anything else";
    EXPECT_EQ(byCaster[0].target, 1);
    const auto firstOther = std::ranges::find_if(byCaster, [](const BattleAction& a) { return a.number != 633; });
    ASSERT_NE(firstOther, byCaster.end());
    EXPECT_EQ(firstOther->number, 500) << "then the strongest spell";
    EXPECT_EQ(firstOther->target, 13);

    caster.Mp = 0;
    byCaster = fightSturdyEnemy();
    ASSERT_FALSE(byCaster.empty());
    EXPECT_EQ(byCaster[0].number, 10000) << "without MP for a spell the member attacks";
}

TEST_F(BattlePolicyTest, AReserveMemberIsBroughtIntoAnEmptyFrontSlotAndActsThere)
{
    // Front slots 1 to 3 stand empty, as after three members fell; member 2 waits in the second reserve slot.
    StrongMember(0, 1);
    StrongMember(5, 2);
    StartBattle(kBattleEventRetry);
    battle.CreateEnemy(13, 101, 1);
    battle.units[13]->Stats[kStatMaxHp] = battle.units[13]->Hp = 50'000;
    int frontSlotOfMember2 = -1;
    BattlePolicy policy(battle);
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return frontSlotOfMember2 >= 0 || Won() || Lost(); },
        [&] {
            const bool acting = battle.state == CBattle::kStateAction;
            if (acting && !wasActing && battle.actorSlot < kFrontSlots && battle.units[battle.actorSlot]->Id == 2)
                frontSlotOfMember2 = battle.actorSlot;
            wasActing = acting;
        }));
    EXPECT_EQ(frontSlotOfMember2, 1) << "member 2 acted from the first empty front slot";
    EXPECT_EQ(party.FormationSlots[1], 2);
}

TEST_F(BattlePolicyTest, TheEnemyFocusedIsTheOneWhoseFallTakesTheMostHarmOffTheParty)
{
    StrongMember(0, 1);
    StartBattle(kBattleEventRetry);
    battle.CreateEnemy(12, 101, 1);
    battle.CreateEnemy(16, 101, 1);
    // The one with less HP barely scratches the party; the other hits as hard as the party does.
    battle.units[12]->Stats[kStatMaxHp] = battle.units[12]->Hp = 4'000;
    battle.units[12]->Stats[kStatAttack] = 10;
    battle.units[16]->Stats[kStatMaxHp] = battle.units[16]->Hp = 5'000;
    battle.units[16]->Stats[kStatAttack] = 5'000;
    BattlePolicy policy(battle, { { PolicyMove::Focus }, { PolicyMove::Attack } });
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return !served.empty() || Lost(); }, [&] { RecordFrontAction(); }));
    ASSERT_FALSE(served.empty());
    EXPECT_EQ(served[0].target, 16);
}

/// One plain attacker meets two enemies: the one with less HP shrugs its attack off, the other does not.
struct FinishCase {
    const char* name;
    PolicyTable table;
    int expectedTarget;
};

class FinishTest : public BattlePolicyTest, public testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTest, TheEnemyAimedAtIsTheOneTheAttackBringsDownSoonest)
{
    StrongMember(0, 1);
    StartBattle(kBattleEventRetry);
    battle.CreateEnemy(12, 101, 1);
    battle.CreateEnemy(16, 101, 1);
    battle.units[12]->Stats[kStatMaxHp] = battle.units[12]->Hp = 4'000;
    battle.units[12]->Stats[kStatDefence] = battle.units[12]->Stats[kStatMind] = 32'000;
    battle.units[16]->Stats[kStatMaxHp] = battle.units[16]->Hp = 5'000;
    BattlePolicy policy(battle, GetParam().table);
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return !served.empty() || Lost(); }, [&] { RecordFrontAction(); }));
    ASSERT_FALSE(served.empty());
    EXPECT_EQ(served[0].target, GetParam().expectedTarget);
}

const FinishCase kFinishCases[] = {
    { "TheSoonestDownUnderFinish", { { PolicyMove::Finish }, { PolicyMove::Attack } }, 16 },
    { "TheLeastHpWithoutIt", { { PolicyMove::Attack } }, 12 },
    { "TheSoonestDownOnTheRoad", RoadPolicy(), 16 },
};

INSTANTIATE_TEST_SUITE_P(Policy, FinishTest, testing::ValuesIn(kFinishCases), ParamName());

/// Floor 18's trio: 9311 and 9312 strike the party with their own HP once they stand alone, 9310 does not. The
/// companion that does not strike is the one nearest its fall. The lord's guards: 9361 and 9362 place 9360 again in
/// its slot as soon as it falls, and 9360, though it strikes once alone and is nearest its fall, is left for last.
struct LastStandEnemy {
    int slot;
    int number;
    int64_t hp;
};

struct LastStandCase {
    const char* name;
    PolicyTable table;
    std::vector<LastStandEnemy> enemies;
    int expectedTarget;
};

class LastStandTest : public BattlePolicyTest, public testing::WithParamInterface<LastStandCase> {};

TEST_P(LastStandTest, TheEnemiesThatStrikeOnceAloneFallWhileAnotherStands)
{
    CCharacter& member = StrongMember(0, 1);
    member.StatFinal[kStatMaxHp] = member.Hp = 10'000'000;
    StartBattle(kBattleEventRetry);
    for (const LastStandEnemy& e : GetParam().enemies) {
        battle.CreateEnemy(e.slot, e.number, 1);
        CUnit& enemy = *battle.units[e.slot];
        enemy.Stats[kStatMaxHp] = enemy.Hp = e.hp;
        enemy.Stats[kStatDefence] = enemy.Stats[kStatMind] = 0;
    }
    BattlePolicy policy(battle, GetParam().table);
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return !served.empty() || Lost(); }, [&] { RecordFrontAction(); }));
    ASSERT_FALSE(served.empty());
    EXPECT_EQ(served[0].target, GetParam().expectedTarget);
}

const std::vector<LastStandEnemy> kTrio = { { 13, 9310, 3'000 }, { 15, 9311, 6'000 }, { 16, 9312, 5'000 } };
const std::vector<LastStandEnemy> kGuards = { { 13, 9360, 3'000 }, { 15, 9361, 6'000 }, { 16, 9362, 5'000 } };

const LastStandCase kLastStandCases[] = {
    { "TheNearerStrikerOnTheRoad", RoadPolicy(), kTrio, 16 },
    { "TheNearestWithoutTheSwitch", { { PolicyMove::Finish }, { PolicyMove::Attack } }, kTrio, 13 },
    { "TheGuardsBeforeTheOneTheyBringBack", RoadPolicy(), kGuards, 16 },
    { "OneGuardIsEnoughToBringItBack", RoadPolicy(), { { 13, 9360, 3'000 }, { 15, 9361, 6'000 } }, 15 },
    { "TheBroughtBackWithoutTheSwitch", { { PolicyMove::Finish }, { PolicyMove::Attack } }, kGuards, 13 },
};

INSTANTIATE_TEST_SUITE_P(Policy, LastStandTest, testing::ValuesIn(kLastStandCases), ParamName());

/// A healer beside a member at 90 % of a small HP, facing an enemy whose plain attack the case makes strong enough
/// to bring that member down in one hit, or not, or from its full HP as well.
struct RescueCase {
    const char* name;
    int battleType;
    int enemyAttack;
    int expectedSpell;
    bool road = false; ///< the road's whole table instead of the rescue alone
};

class RescueTest : public BattlePolicyTest, public testing::WithParamInterface<RescueCase> {};

TEST_P(RescueTest, AMemberOneHitFromFallingIsHealedWhateverItsShareOfHp)
{
    StrongMember(0, 1, { 547 });
    CCharacter& frail = StrongMember(1, 2);
    frail.StatFinal[kStatMaxHp] = 10'000;
    frail.StatFinal[kStatSpeed] = 1;
    frail.Hp = 9'000;
    StartBattle(GetParam().battleType);
    battle.CreateEnemy(13, 101, 1);
    battle.units[13]->Stats[kStatMaxHp] = battle.units[13]->Hp = 50'000;
    battle.units[13]->Stats[kStatAttack] = GetParam().enemyAttack;
    battle.units[13]->Stats[kStatSpeed] = 1;
    BattlePolicy policy(
        battle, GetParam().road ? RoadPolicy() : PolicyTable{ { PolicyMove::Rescue }, { PolicyMove::Attack } });
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return !served.empty() || Lost(); }, [&] { RecordFrontAction(); }));
    ASSERT_FALSE(served.empty());
    EXPECT_EQ(served[0].actor, 0);
    EXPECT_EQ(served[0].number, GetParam().expectedSpell);
    if (GetParam().expectedSpell == 547) {
        EXPECT_EQ(served[0].target, 1);
    }
}

const RescueCase kRescueCases[] = {
    { "WithinOneHit", kBattleRandom, 9'550, 547 }, // a plain hit of 9,500 against 9,000 HP of 10,000
    { "OutOfReach", kBattleRandom, 10, 10000 },
    { "PastSaving", kBattleRandom, 200'000, 10000 }, // more than its whole HP: a heal would be a turn lost
    { "PastSavingInAStoryBattle", kBattleEventRetry, 200'000, 547 },
    { "WithinOneHitOnTheRoad", kBattleRandom, 9'550, 547, true },
};

INSTANTIATE_TEST_SUITE_P(Policy, RescueTest, testing::ValuesIn(kRescueCases), ParamName());

/// Two hurt front members beside the healer; the case says which of them carries the skill that thins defences out
/// by a tenth, and whether the first is poisoned instead.
struct CareCase {
    const char* name;
    int firstPercent; ///< member in slot 1
    int secondPercent; ///< member in slot 2
    int tenthDefenceHolder; ///< the slot carrying the skill; -1: none
    bool firstPoisoned;
    int expectedSpell; ///< the healer's first action
    int expectedTarget;
};

class CareTest : public BattlePolicyTest, public testing::WithParamInterface<CareCase> {};

TEST_P(CareTest, TheMemberWhoseLossHurtsMostIsTendedFirst)
{
    const CareCase& c = GetParam();
    // 547 heals one ally; 510 heals a little and clears poison.
    StrongMember(0, 1, { 547, 510 });
    const int percents[] = { c.firstPercent, c.secondPercent };
    for (int slot : { 1, 2 }) {
        CCharacter& member = StrongMember(slot, slot + 1);
        member.StatFinal[kStatSpeed] = 1;
        member.Hp = member.StatFinal[kStatMaxHp] * percents[slot - 1] / 100;
        if (slot == c.tenthDefenceHolder)
            member.SkillSlots[40] = { 261, 1 };
    }
    StartBattle(kBattleEventRetry);
    battle.CreateEnemy(13, 101, 1);
    battle.units[13]->Stats[kStatMaxHp] = battle.units[13]->Hp = 50'000;
    battle.units[13]->Stats[kStatSpeed] = 1;
    if (c.firstPoisoned)
        battle.units[1]->EffectTable[kEffectPoison].value = 1'000;
    BattlePolicy policy(battle,
        { { PolicyMove::GuardThinner }, { PolicyMove::Heal, 50 }, { PolicyMove::Cure, 75 }, { PolicyMove::Attack } });
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return !served.empty() || Lost(); },
        [&] {
            const bool acting = battle.state == CBattle::kStateAction;
            if (acting && !wasActing && battle.actorSlot == 0 && battle.currentSpell)
                served.push_back({ battle.currentSpell->number, 0, battle.targetSlot, 0 });
            wasActing = acting;
        }));
    ASSERT_FALSE(served.empty());
    EXPECT_EQ(served[0].number, c.expectedSpell);
    if (c.expectedTarget >= 0) {
        EXPECT_EQ(served[0].target, c.expectedTarget);
    }
}

// clang-format off
const CareCase kCareCases[] = {
    // name                        first second holder poisoned  spell  target
    { "TheLowestIsHealed",           40,    45,    -1,  false,     547,     1 },
    { "TheTenthDefenceHolderFirst",  40,    45,     2,  false,     547,     2 },
    { "PoisonThatHurtsIsCured",      70,   100,    -1,   true,     510,     1 },
    { "PoisonOnAHaleMemberWaits",    95,   100,    -1,   true,   10000,    -1 },
    { "HurtButNotPoisoned",          60,   100,    -1,  false,   10000,    -1 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Policy, CareTest, testing::ValuesIn(kCareCases), ParamName());

/// A stat change spell beside an attack spell, in a fight the case makes long or short: the change is cast, and
/// never while it is still in force on every unit it is meant for.
struct ChangeCase {
    const char* name;
    std::vector<int> spells;
    int change; ///< the spell that changes stats
    int entry; ///< the `EffectTable` entry it changes
    bool onEnemy; ///< lowers the enemy's stat, else raises the party's
    int enemyHp;
    bool cast;
};

class StatChangeTest : public BattlePolicyTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(StatChangeTest, AStatChangeIsCastInALongFightOnlyWhileItIsNotInForce)
{
    const ChangeCase& c = GetParam();
    CCharacter& caster = Caster(c.spells);
    caster.StatFinal[kStatMaxMp] = caster.Mp = 1'000;
    StartBattle(kBattleEventRetry);
    battle.CreateEnemy(13, 101, 1);
    battle.units[13]->Stats[kStatMaxHp] = battle.units[13]->Hp = c.enemyHp;
    int casts = 0;
    int castInForce = 0;
    // The battle lands an action's changes as it serves it: what stood before is read on the frame before.
    int before = 0;
    BattlePolicy policy(battle,
        { { PolicyMove::Buff }, { PolicyMove::Debuff }, { PolicyMove::StrongestSpell }, { PolicyMove::Attack } });
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return Won() || Lost(); },
        [&] {
            const bool acting = battle.state == CBattle::kStateAction;
            if (acting && !wasActing && battle.actorSlot == 0 && battle.currentSpell
                && battle.currentSpell->number == c.change) {
                ++casts;
                castInForce += (c.onEnemy ? before < 0 : before > 0) ? 1 : 0;
            }
            wasActing = acting;
            if (!acting && battle.units[c.onEnemy ? 13 : 0])
                before = battle.units[c.onEnemy ? 13 : 0]->EffectTable[c.entry].value;
        }));
    EXPECT_TRUE(Won());
    EXPECT_EQ(casts >= 1, c.cast) << casts << " casts";
    EXPECT_EQ(castInForce, 0);
}

// clang-format off
const ChangeCase kChangeCases[] = {
    // name                 spells        change  entry                     on enemy  enemy HP  cast
    { "PartyRaisedLong",    { 505, 517 }, 517,    kEffectAttackChange,      false,    300'000,  true },
    { "PartyRaisedShort",   { 505, 517 }, 517,    kEffectAttackChange,      false,      2'000,  false },
    { "EnemyLoweredLong",   { 505, 560 }, 560,    kEffectAttackChange + 1,  true,     300'000,  true },
    { "EnemyLoweredShort",  { 505, 560 }, 560,    kEffectAttackChange + 1,  true,       2'000,  false },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Policy, StatChangeTest, testing::ValuesIn(kChangeCases), ParamName());

/// A caster of attack 2,000 and magic 1,000, with the passives the case gives, against one sturdy enemy whose
/// defence, mind and physical affinity the case sets. Of the spells, 520 (attack x 1.5 against half the defence,
/// power 150, physical) has the greater raw power, 505 (magic x 1.6 against half the mind, power 120, mystic) the
/// lesser; the plain attack is attack x 1 against half the defence.
struct SpellChoiceCase {
    const char* name;
    std::vector<int> spells;
    std::vector<SkillSlot> passives;
    int defence;
    int mind;
    int physicalAffinity;
    int expected; ///< the first action the caster is served
};

class SpellChoiceTest : public BattlePolicyTest, public testing::WithParamInterface<SpellChoiceCase> {};

TEST_P(SpellChoiceTest, TheSpellChosenIsTheOneThatHurtsThisEnemyMost)
{
    const SpellChoiceCase& c = GetParam();
    CCharacter& caster = StrongMember(0, 1, c.spells);
    std::ranges::copy(c.passives, caster.SkillSlots + 40);
    StartBattle(kBattleEventRetry);
    battle.CreateEnemy(13, 101, 1);
    CUnit& enemy = *battle.units[13];
    enemy.Stats[kStatMaxHp] = enemy.Hp = 50'000;
    enemy.Stats[kStatDefence] = c.defence;
    enemy.Stats[kStatMind] = c.mind;
    std::fill_n(enemy.Stats + kStatAffinity, kElementCount, 100);
    enemy.Stats[kStatAffinity + kElementPhysical] = c.physicalAffinity;
    const auto logCaster = [&] {
        const bool acting = battle.state == CBattle::kStateAction;
        if (acting && !wasActing && battle.actorSlot == 0 && battle.currentSpell)
            served.push_back({ battle.currentSpell->number, 0, battle.targetSlot, 0 });
        wasActing = acting;
    };
    BattlePolicy policy(battle);
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return !served.empty(); }, logCaster));
    EXPECT_EQ(served[0].number, c.expected);
    EXPECT_EQ(served[0].target, 13);
}

// clang-format off
const SpellChoiceCase kSpellChoiceCases[] = {
    // name                 spells        passives     defence mind  physical  expected
    { "PlainEnemy",         { 505, 520 }, {},                0,    0,  100,      520 },
    { "HighDefence",        { 505, 520 }, {},            5'000,    0,  100,      505 },
    { "ResistsPhysical",    { 505, 520 }, {},                0,    0,  400,      505 },
    { "MindBluntsTheSpell", { 505 },      {},                0, 4'000, 100,    10000 },
    // The plain attack's own passive: 2,800 against a fifth of the defence, 2,300 over the spell's 1,920.
    { "PlainAttackPassesTheDefence", { 505, 520 }, { { 294, 2 } }, 5'000, 0, 100, 10000 },
    // A floor of 40 % of the offence: 1,200 from 520 where the defence leaves it 1 and 505 only 120.
    { "FloorUnderTheDefence", { 505, 520 }, { { 225, 2 } }, 8'000, 3'000, 100, 520 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Policy, SpellChoiceTest, testing::ValuesIn(kSpellChoiceCases), ParamName());

/// A caster of attack 2,000 and magic 1,000 with the spell the case gives (505, magic against half the mind, for 2
/// MP; 507, on all opponents, for 27) and the MP, the regeneration and the enemy's defence the case gives: the plain
/// attack against that defence, the spell now, or the concentrate that gathers the spell's MP first. Where the case
/// drains it, the caster never keeps more than 1 MP, as against an enemy that takes back what is gathered: one
/// concentrate shows that gathering 26 MP more does not pay.
struct GatherCase {
    const char* name;
    int spell;
    int mp;
    int regen; ///< MP regeneration: a concentrate gathers twice this
    int defence;
    bool drained;
    std::vector<int> expected; ///< the caster's first actions
};

class GatherTest : public BattlePolicyTest, public testing::WithParamInterface<GatherCase> {};

TEST_P(GatherTest, MpIsGatheredOnlyWhenTheSpellItAffordsOutdoesTheTurnsItCosts)
{
    const GatherCase& c = GetParam();
    CCharacter& caster = StrongMember(0, 1, { c.spell });
    caster.Mp = c.mp;
    caster.MpRegen = c.regen;
    StartBattle(kBattleEventRetry);
    battle.CreateEnemy(13, 101, 1);
    CUnit& enemy = *battle.units[13];
    enemy.Stats[kStatMaxHp] = enemy.Hp = 500'000;
    enemy.Stats[kStatDefence] = c.defence;
    enemy.Stats[kStatMind] = 0;
    enemy.Stats[kStatSpeed] = 1;
    BattlePolicy policy(
        battle, { { PolicyMove::Concentrate }, { PolicyMove::StrongestSpell }, { PolicyMove::Attack } });
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return served.size() >= c.expected.size() || Lost(); },
        [&] {
            RecordFrontAction();
            if (CUnit& unit = *battle.units[0]; c.drained && battle.state != CBattle::kStateAction)
                unit.Mp = std::min<int64_t>(unit.Mp, 1);
        }));
    std::vector<int> numbers;
    std::ranges::transform(served, std::back_inserter(numbers), &BattleAction::number);
    EXPECT_EQ(numbers, c.expected);
}

// clang-format off
const GatherCase kGatherCases[] = {
    // name                          spell  MP   regen  defence  drained  first actions
    { "OutOfReachIsGathered",          505,   0,    50,  30'000,  false,   { 10060, 505 } },
    { "NothingToGather",               505,   0,     0,  30'000,  false,   { 10000 } },
    { "TheAttackDoesMore",             505,   0,    50,       0,  false,   { 10000 } },
    { "AffordableIsCast",              505, 100,    50,  30'000,  false,   { 505 } },
    { "ADrainedGatherIsNotRepeated",   507,   0,    50,   2'000,  true,    { 10060, 10000, 10000 } },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Policy, GatherTest, testing::ValuesIn(kGatherCases), ParamName());

/// A caster of magic 5,000 whose spell 505 takes more off the enemy than its plain attack (by magic), in a battle of
/// the case's kind, against an enemy the plain attacks bring down in three rounds or one that outlasts them, with the
/// MP the case gives of 100; the table keeps half the MP through a short random battle.
struct SpareCase {
    const char* name;
    int battleType;
    int enemyHp;
    int mp;
    int expected; ///< the caster's first action
};

class SpareTest : public BattlePolicyTest, public testing::WithParamInterface<SpareCase> {};

TEST_P(SpareTest, AShortRandomBattleLeavesTheMpKeptForTheStory)
{
    const SpareCase& c = GetParam();
    CCharacter& caster = StrongMember(0, 1, { 505 });
    caster.StatFinal[kStatMagic] = 5'000;
    caster.Mp = c.mp;
    StartBattle(c.battleType);
    battle.CreateEnemy(13, 101, 1);
    CUnit& enemy = *battle.units[13];
    enemy.Stats[kStatMaxHp] = enemy.Hp = c.enemyHp;
    enemy.Stats[kStatDefence] = enemy.Stats[kStatMind] = 0;
    enemy.Stats[kStatSpeed] = 1;
    BattlePolicy policy(
        battle, { { PolicyMove::SpareMp, 50 }, { PolicyMove::StrongestSpell }, { PolicyMove::Attack } });
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return !served.empty() || Lost(); }, [&] { RecordFrontAction(); }));
    ASSERT_FALSE(served.empty());
    EXPECT_EQ(served[0].number, c.expected);
}

// clang-format off
const SpareCase kSpareCases[] = {
    // name                    battle type         enemy HP  MP   first action
    { "ShortRandomKeepsHalf",  kBattleRandom,       12'000,  50,  10001 },
    { "ShortRandomAboveHalf",  kBattleRandom,       12'000, 100,    505 },
    { "LongRandomSpends",      kBattleRandom,      500'000,  50,    505 },
    { "StoryBattleSpends",     kBattleEventRetry,   12'000,  50,    505 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Policy, SpareTest, testing::ValuesIn(kSpareCases), ParamName());

/// A level-30 member meets one sturdy enemy of the case's level and defence and mind in a battle of the case's kind.
struct FleeCase {
    const char* name;
    int battleType;
    int enemyLevel;
    int guard; ///< the enemy's defence and mind; 0 leaves its own
    bool hitterBeside; ///< a second front member whose attack passes that guard
    bool fled;
    int memberPercent = 100; ///< the member's HP at the start, in percent of its maximum
    int enemyPercent = 100; ///< the enemy's
    bool reserve = false; ///< a hale reserve member with twice the member's HP stands behind it
};

class FleeTest : public BattlePolicyTest, public testing::WithParamInterface<FleeCase> {};

TEST_P(FleeTest, OnlyARandomBattleThatOutclassesShrugsOffOrIsBeatingThePartyIsFled)
{
    const FleeCase& c = GetParam();
    CCharacter& member = StrongMember(0, 1);
    member.Hp = member.StatFinal[kStatMaxHp] * c.memberPercent / 100;
    if (c.hitterBeside)
        StrongMember(1, 2).StatFinal[kStatAttack] = 200'000;
    if (c.reserve) {
        CCharacter& reserve = StrongMember(kFrontSlots, 3);
        reserve.StatFinal[kStatMaxHp] = reserve.Hp = 2 * member.StatFinal[kStatMaxHp];
    }
    StartBattle(c.battleType);
    battle.CreateEnemy(13, 101, 1);
    battle.units[13]->Stats[kStatMaxHp] = 50'000;
    battle.units[13]->Hp = 50'000 * c.enemyPercent / 100;
    battle.units[13]->Level = c.enemyLevel;
    if (c.guard > 0)
        battle.units[13]->Stats[kStatDefence] = battle.units[13]->Stats[kStatMind] = c.guard;
    const int escapes = party.Escapes;
    BattlePolicy policy(battle, RoadPolicy());
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit,
        [&] {
            return system.SceneCode != CSystem::kSceneBattle
                || (!served.empty() && battle.state == CBattle::kStateAfterAction);
        },
        [&] { RecordFrontAction(); }));
    ASSERT_FALSE(served.empty());
    EXPECT_EQ(served[0].number, c.fled ? 10070 : 10000);
    EXPECT_EQ(party.Escapes - escapes, c.fled ? 1 : 0);
    EXPECT_EQ(system.SceneCode == CSystem::kSceneBattle, !c.fled) << "the escape ends the battle";
}

// clang-format off
const FleeCase kFleeCases[] = {
    // name                      battle type         enemy level  guard   hitter beside  fled   member%  enemy%
    { "FarAboveInARandomBattle", kBattleRandom,      50,              0,  false,         true },
    { "JustBelowTheMargin",      kBattleRandom,      49,              0,  false,         false },
    { "FarAboveInAStoryBattle",  kBattleEventRetry,  90,              0,  false,         false },
    { "ShrugsOffTheAttack",      kBattleRandom,      30,         32'000,  false,         true },
    { "TheAttackJustPasses",     kBattleRandom,      30,          1'900,  false,         false },
    { "ShrugsOffInAStoryBattle", kBattleEventRetry,  30,         32'000,  false,         false },
    { "AnotherMemberHurtsIt",    kBattleRandom,      30,         32'000,  true,          false },
    { "LosingARandomBattle",     kBattleRandom,      30,              0,  false,         true,  40, 100 },
    { "LosingWithAHaleReserve",  kBattleRandom,      30,              0,  false,         true,  40, 100, true },
    { "HurtButWinning",          kBattleRandom,      30,              0,  false,         false, 40,  30 },
    { "HaleAgainstAHaleEnemy",   kBattleRandom,      30,              0,  false,         false, 60, 100 },
    { "LosingAStoryBattle",      kBattleEventRetry,  30,              0,  false,         false, 40, 100 },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Policy, FleeTest, testing::ValuesIn(kFleeCases), ParamName());

} // namespace

/// A front row whose plain attacks take 3,200 a blow off the enemy, and a reserve member who hits 36 times as hard.
/// Against an enemy that heals half its HP every other turn, the blows never bring it lower than it stood: the fight
/// stalls, and the reserve member is brought in and ends it. Against an enemy that does not heal,
/// the front row's blows bring it down slowly, and the reserve member stays where it is.
struct StallCase {
    const char* name;
    int enemy;
    int64_t hp;
    bool relieved;
};

class StallTest : public BattlePolicyTest, public testing::WithParamInterface<StallCase> {};

TEST_P(StallTest, AFightThatStallsBringsInTheReserveThatHurtsAndOneThatProgressesDoesNot)
{
    const StallCase& c = GetParam();
    for (int slot = 0; slot < kFrontSlots; ++slot)
        Hitter(slot, slot == 0 ? 1 : 2 + slot, 5'000'000, 4'000).StatFinal[kStatMagic] = 0;
    Hitter(4, 2, 5'000'000, 60'000);
    StartBattle(kBattleEventRetry);
    battle.CreateEnemy(13, c.enemy, 1);
    CUnit& enemy = *battle.units[13];
    enemy.Stats[kStatMaxHp] = enemy.Hp = c.hp;
    enemy.Stats[kStatDefence] = 4'800;
    enemy.Stats[kStatAffinity + kElementPhysical] = 50;
    int blowsBeforeRelief = -1;
    BattlePolicy policy(battle, RoadPolicy());
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, 4 * kFightFrameLimit, [&] { return Won() || Lost(); },
        [&] {
            RecordFrontAction();
            if (blowsBeforeRelief < 0 && battle.IsInFront(2))
                blowsBeforeRelief = int(served.size());
        }));
    EXPECT_TRUE(Won());
    EXPECT_EQ(blowsBeforeRelief >= 0, c.relieved);
    if (c.relieved) {
        EXPECT_GE(blowsBeforeRelief, 2 * kFrontSlots) << "the fight is seen to stall before anyone is relieved";
    }
}

// clang-format off
const StallCase kStallCases[] = {
    // name            enemy  HP        relieved
    { "Regenerating",    195, 442'000,  true },
    { "Progressing",     101,  60'000,  false },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Policy, StallTest, testing::ValuesIn(kStallCases), ParamName());

/// The caster of the stat change cases on the road, in a story battle against an enemy of 442,000 HP that heals half
/// of it every other turn or one that does not heal: the road raises the party's attack only once the fight stalls,
/// never in a long fight that goes its way, but at once against an enemy whose defence and mind turn every plain
/// attack.
struct StalledChangeCase {
    const char* name;
    int enemy;
    bool guarded; ///< the enemy's defence and mind of 1,000,000,000 leave the caster's plain attack 1 HP
    bool cast;
};

class StalledChangeTest : public BattlePolicyTest, public testing::WithParamInterface<StalledChangeCase> {};

TEST_P(StalledChangeTest, OnTheRoadAStatChangeWaitsForAStallOrAGuardNoBlowPasses)
{
    const StalledChangeCase& c = GetParam();
    CCharacter& caster = Caster({ 505, 517 });
    caster.StatFinal[kStatMaxHp] = caster.Hp = 5'000'000;
    caster.StatFinal[kStatMaxMp] = caster.Mp = 1'000;
    StartBattle(kBattleEventRetry);
    battle.CreateEnemy(13, c.enemy, 1);
    battle.units[13]->Stats[kStatMaxHp] = battle.units[13]->Hp = 442'000;
    if (c.guarded)
        battle.units[13]->Stats[kStatDefence] = battle.units[13]->Stats[kStatMind] = 1'000'000'000;
    int actionsBeforeChange = -1;
    BattlePolicy policy(battle, RoadPolicy());
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, 4 * kFightFrameLimit, [&] { return actionsBeforeChange >= 0 || Won() || Lost(); },
        [&] {
            RecordFrontAction();
            if (!served.empty() && served.back().number == 517 && actionsBeforeChange < 0)
                actionsBeforeChange = int(served.size()) - 1;
        }));
    EXPECT_EQ(actionsBeforeChange >= 0, c.cast);
    if (c.guarded) {
        EXPECT_EQ(actionsBeforeChange, 0) << "raised before the first blow";
    } else if (c.cast) {
        EXPECT_GE(actionsBeforeChange, 2 * kFrontSlots) << "the fight is seen to stall first";
    } else {
        EXPECT_TRUE(Won());
    }
}

// clang-format off
const StalledChangeCase kStalledChangeCases[] = {
    // name            enemy  guarded  cast
    { "Regenerating",    195, false,   true },
    { "Progressing",     101, false,   false },
    { "Guarded",         101, true,    true },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Policy, StalledChangeTest, testing::ValuesIn(kStalledChangeCases), ParamName());

/// A worn member against a reserve member: the share of its HP the actor stands at, the reserve member's share and
/// its attack against the actor's 4,000.
struct RestCase {
    const char* name;
    int actorPercent;
    int reservePercent;
    int64_t reserveAttack;
    bool steppedBack;
};

class RestTest : public BattlePolicyTest, public testing::WithParamInterface<RestCase> {};

TEST_P(RestTest, AWornMemberStepsBackForAFresherReserveMemberWhoStillHurts)
{
    const RestCase& c = GetParam();
    Hitter(0, 1, 1'000'000, 4'000, c.actorPercent);
    Hitter(4, 2, 1'000'000, c.reserveAttack, c.reservePercent);
    StartBattle(kBattleEventRetry);
    battle.CreateEnemy(13, 101, 1);
    battle.units[13]->Stats[kStatMaxHp] = battle.units[13]->Hp = 5'000'000;
    BattlePolicy policy(battle, { { PolicyMove::Rest, 60 }, { PolicyMove::Attack } });
    // The actor's first command is served either as its blow or as the swap that brings member 2 in.
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, kFightFrameLimit, [&] { return !served.empty() || battle.IsInFront(2) || Won() || Lost(); },
        [&] { RecordFrontAction(); }));
    EXPECT_EQ(battle.IsInFront(2) != 0, c.steppedBack);
    EXPECT_EQ(served.empty(), c.steppedBack);
}

// clang-format off
const RestCase kRestCases[] = {
    // name                 actor %  reserve %  reserve attack  stepped back
    { "WornForFresh",          40,      100,        4'000,         true },
    { "WornForASlighterHitter", 40,     100,        3'000,         true },
    { "NotWornYet",            70,      100,        4'000,         false },
    { "ReserveNoFresher",      40,       30,        4'000,         false },
    { "ReserveBarelyHurts",    40,      100,        1'000,         false },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Policy, RestTest, testing::ValuesIn(kRestCases), ParamName());

/// Raised at once against a guard no blow passes, the party keeps its raise up for the rest of the story battle:
/// the guard gives way to one the caster hurts, an enemy's action strips the raise, and the caster raises again at
/// its next turn, where the road would wait for a stall.
TEST_F(BattlePolicyTest, ARaiseCastInAStoryBattleIsKeptUpOnceTheGuardIsGone)
{
    CCharacter& caster = Caster({ 505, 517 });
    caster.StatFinal[kStatMaxHp] = caster.Hp = 5'000'000;
    caster.StatFinal[kStatMaxMp] = caster.Mp = 1'000;
    StartBattle(kBattleEventRetry);
    battle.CreateEnemy(13, 101, 1);
    CUnit& enemy = *battle.units[13];
    enemy.Stats[kStatMaxHp] = enemy.Hp = 442'000;
    const int64_t defence = enemy.Stats[kStatDefence];
    const int64_t mind = enemy.Stats[kStatMind];
    enemy.Stats[kStatDefence] = enemy.Stats[kStatMind] = 1'000'000'000;
    std::vector<size_t> raises;
    BattlePolicy policy(battle, RoadPolicy());
    ASSERT_TRUE(PlayByPolicy(
        harness, policy, 4 * kFightFrameLimit, [&] { return raises.size() == 2 || Won() || Lost(); },
        [&] {
            const size_t before = served.size();
            RecordFrontAction();
            if (served.size() == before || served.back().number != 517)
                return;
            raises.push_back(served.size() - 1);
            // The guard gives way and the raise is stripped as the first one lands.
            enemy.Stats[kStatDefence] = defence;
            enemy.Stats[kStatMind] = mind;
            battle.units[0]->EffectTable[kEffectAttackChange] = {};
        }));
    ASSERT_EQ(raises.size(), 2u) << "the raise was not kept up";
    EXPECT_EQ(raises[0], 0u);
    EXPECT_EQ(raises[1], 1u) << "raised again at the caster's next turn";
}
