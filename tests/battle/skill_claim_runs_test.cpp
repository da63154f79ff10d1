// Who a skill reaches and when, played: the effect lands on the member and at the moment its text names, and on no
// one else. Where a rule's number lives in the battle's code rather than in a row (the ailment a stance counts, the
// heat an attack leaves, the crest's MP, the doubled equipment), the run measures it and the text must give it.
#include "support/battle_fixture.h"
#include "support/battle_scene.h"
#include "support/caster_fixture.h"
#include "support/scripted_random.h"
#include "support/stat_world.h"
#include "support/table_text.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "tables/subclass_skill_rows.h"
#include "tables/turn_skill_rows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Named, as the battle's tests are built as one unit and share their anonymous namespace.
namespace skill_claim_runs {

using namespace passive_rule;

TEST(SkillClaimRuns, AManaChargeGivesItsBearerMpOnItsOwnTurnOnly)
{
    const auto turnMp = [](int charge, int turnSlot) {
        BattleWorld w;
        w.Member(0, 1).Mp = 50;
        w.Member(1, 2).Mp = 50;
        w.Enemy(12);
        w.Unit(1).EffectTable[kEffectManaCharge].value = charge;
        ScriptedRandom noDraws{};
        w.battle->BeginTurn(turnSlot);
        return w.Unit(1).Mp - 50;
    };
    EXPECT_EQ(turnMp(10000, 1), kManaChargeMp.mp);
    EXPECT_EQ(turnMp(0, 1), 0) << "no charge";
    EXPECT_EQ(turnMp(10000, 0), 0) << "another member's turn";
    const CClassSkill table;
    EXPECT_NE(table_text::SkillProse(table, kManaChargeMp.action)
                  .find("マナチャージ（しばらく手番ごとにMP＋" + std::to_string(kManaChargeMp.mp) + "）"),
        std::string::npos)
        << table_text::SkillProse(table, kManaChargeMp.action);
}

TEST(SkillClaimRuns, TheCompanionsHealTheHolderOnItsTurnForEachCompanionInFront)
{
    const auto companions = std::ranges::find(kCompanionRows, &kCompanions337, &CompanionRow::step)->rosters;
    const auto gained = [&](int beside, int turnSlot) {
        BattleWorld w;
        w.Member(0, 1).Hp = 500;
        w.Unit(0).Mp = 50;
        for (int k = 0; k < beside; ++k)
            w.Member(1 + k, companions[k]);
        if (beside == 0)
            w.Member(4, companions[0]);
        w.Enemy(12);
        w.Learn(1, kCompanions337.skill, 2);
        w.battle->RefreshAllPassives();
        ScriptedRandom noDraws{};
        w.battle->BeginTurn(turnSlot);
        return std::pair(w.Unit(0).Hp - 500, w.Unit(0).Mp - 50);
    };
    const auto heal
        = [](int points) { return std::pair<int64_t, int64_t>(1000 * kCompanionHealPercent * points / 100, points); };
    EXPECT_EQ(gained(1, 0), heal(2));
    EXPECT_EQ(gained(2, 0), heal(4));
    EXPECT_EQ(gained(0, 0), heal(0)) << "the companion waits in reserve";
    EXPECT_EQ(gained(1, 1), heal(0)) << "the companion's turn";
}

TEST(SkillClaimRuns, ThePaidPlainAttacksTakeTheirMpOnlyFromACasterWhoHasIt)
{
    for (const PlainAttackBoost& boost : { kSweepingAttack, kChargedAttack }) {
        const auto cost = [&](int mp, bool learned) {
            CasterWorld w;
            w.Unit(0).Mp = mp;
            if (learned)
                w.Learn(1, boost.skill, 1);
            return w.Cast(10000, 1).mpCost;
        };
        SCOPED_TRACE(boost.skill);
        EXPECT_EQ(cost(boost.mp, true), cost(boost.mp, false) + boost.mp);
        EXPECT_EQ(cost(boost.mp - 1, true), cost(boost.mp - 1, false)) << "too little MP to pay";
    }
}

/// The attack change of slots 0 and 1 after slot 0 acts and fells no foe, the skill held by roster `holder`.
std::pair<int, int> AfterAMiss(int holder)
{
    BattleScene scene;
    BattleWorld& w = scene.w;
    w.Member(0, 1);
    w.Member(1, 2);
    w.Enemy(12);
    w.Learn(holder, kMissedKill.skill, 1);
    w.battle->actorSlot = 0;
    w.battle->UpdateAfterAction();
    return { w.Unit(0).EffectTable[kEffectAttackChange].value, w.Unit(1).EffectTable[kEffectAttackChange].value };
}

TEST(SkillClaimRuns, OnlyTheHoldersOwnMissRaisesOnlyTheHolder)
{
    ASSERT_TRUE(kMissedKill.stats & kAttack);
    EXPECT_EQ(AfterAMiss(1), std::pair(kMissedKill.percent, 0)) << "the actor holds it";
    EXPECT_EQ(AfterAMiss(2), std::pair(0, 0)) << "a member beside the actor holds it";
}

/// The ailments (0-6) that, laid on the holder or, where `onFoe`, on a foe, set the skill's entry.
std::vector<int> AilmentsThatSet(int skill, int entry, bool onFoe)
{
    std::vector<int> setting;
    for (int ailment = 0; ailment <= 6; ++ailment) {
        BattleWorld w;
        w.Member(0, 1);
        w.Enemy(kFirstEnemySlot);
        w.Learn(1, skill, 1);
        w.Unit(onFoe ? kFirstEnemySlot : 0).EffectTable[ailment].value = 50;
        w.battle->RefreshAllPassives();
        if (w.Unit(0).EffectTable[entry].value != 0)
            setting.push_back(ailment);
    }
    return setting;
}

TEST(SkillClaimRuns, TheAilingSkillsReadTheAilmentTheirTextNamesOnWhomItNames)
{
    const CClassSkill table;
    // One a unit with the ailment, foe or friend: the text opens with that ailment.
    for (const StatStep& step : { kPoisonedCount, kSilencedCount }) {
        SCOPED_TRACE(step.skill);
        const std::vector<int> counted = AilmentsThatSet(step.skill, step.entry, true);
        ASSERT_EQ(counted.size(), 1u);
        EXPECT_EQ(AilmentsThatSet(step.skill, step.entry, false), counted) << "the holder counts as well";
        const std::string prose = table_text::SkillProse(table, step.skill);
        EXPECT_TRUE(prose.starts_with(table_text::kAilmentWords[counted[0]])) << prose;
        EXPECT_NE(prose.find("者（敵味方とも）一人につき"), std::string::npos) << prose;
    }
    // The holder's own ailments, all but one: the text names the one left out, and no foe's.
    const std::vector<int> ailing = AilmentsThatSet(kAilingStance.skill, kAilingStance.entry, false);
    EXPECT_TRUE(AilmentsThatSet(kAilingStance.skill, kAilingStance.entry, true).empty()) << "a foe's ailment";
    ASSERT_EQ(ailing.size(), 6u);
    int left = 0;
    while (std::ranges::count(ailing, left) != 0)
        ++left;
    const std::string prose = table_text::SkillProse(table, kAilingStance.skill);
    EXPECT_TRUE(prose.starts_with(std::string(table_text::kAilmentWords[left]) + "以外の状態異常にかかっている間"))
        << prose;
}

// The holder's HP below (SLv + 1) x 20 % of its maximum.
constexpr int kLastStandBase = 1;
constexpr int kLastStandStep = 20;

TEST(SkillClaimRuns, TheLastStandRisesBelowTheShareOfHpItsTextGives)
{
    const auto risen = [](int level, int64_t hp) {
        BattleWorld w;
        w.Member(0, 1).Hp = hp;
        w.Enemy(kFirstEnemySlot);
        w.Learn(1, kLastStand.skill, level);
        w.battle->RefreshAllPassives();
        return w.Unit(0).EffectTable[kLastStand.entry].value != 0;
    };
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const int64_t below = 1000 * (level + kLastStandBase) * kLastStandStep / 100;
        EXPECT_TRUE(risen(level, below - 1));
        EXPECT_FALSE(risen(level, below)) << "at the share, not below it";
    }
    const CClassSkill table;
    const std::string prose = table_text::SkillProse(table, kLastStand.skill);
    EXPECT_TRUE(prose.starts_with(
        "HPが最大の(SLv＋" + std::to_string(kLastStandBase) + ")×" + std::to_string(kLastStandStep) + "％を下回ると"))
        << prose;
}

// An attack and an action that is no attack (it reads neither attack nor magic).
constexpr int kAnAttack = 525;
constexpr int kNoAttack = 503;

TEST(SkillClaimRuns, TheHeatGrowsWithEachAttackAndRaisesTheSkillsMpByItsPoints)
{
    const auto heatAfter = [](int action) {
        BattleScene scene;
        BattleWorld& w = scene.w;
        w.Member(0, 1);
        w.Enemy(kFirstEnemySlot);
        w.Learn(1, kOverheat.skill, 1);
        w.battle->actorSlot = 0;
        w.battle->targetSlot = kFirstEnemySlot;
        w.battle->CreateSpell(action, 1, w.battle.get());
        w.battle->UpdateAfterAction();
        return w.Unit(0).EffectTable[kEffectOverheat].value;
    };
    const int gained = heatAfter(kAnAttack);
    EXPECT_EQ(heatAfter(kNoAttack), 0) << "no attack";
    const auto cost = [](int heat) {
        CasterWorld w(0, Kit::Bare, heat);
        return w.Cast(kAnAttack, 1).mpCost;
    };
    const int perPoint = cost(1) - cost(0);
    EXPECT_EQ(cost(3) - cost(0), 3 * perPoint);
    const CClassSkill table;
    const std::string prose = table_text::SkillProse(table, kOverheat.skill);
    for (const std::string claim : { "攻撃するたびに過熱が" + std::to_string(gained) + "たまり",
             "スキルの消費MP＋" + std::to_string(perPoint) + "。" })
        EXPECT_NE(prose.find(claim), std::string::npos) << claim << " in: " << prose;
}

// The guardian's crest: its effect line gives what a battle's end adds to its wearer's MP.
constexpr int kCrest = 265;

TEST(SkillClaimRuns, TheCrestGivesItsWearerTheMpItsLineGivesAtEachBattlesEnd)
{
    const auto mpAfter = [](bool worn, bool fled) {
        BattleWorld w;
        w.Member(0, 1).Mp = 7;
        w.Member(1, 2).Mp = 7;
        w.party->FormationSlots[0] = 1;
        w.party->FormationSlots[1] = 2;
        if (worn)
            w.Equip(1, kCrest);
        if (fled)
            w.battle->WriteBackPartyFled();
        else
            w.battle->WriteBackParty();
        return std::pair(w.Record(1).Mp - 7, w.Record(2).Mp - 7);
    };
    const int gained = mpAfter(true, false).first;
    EXPECT_EQ(mpAfter(true, false).second, 0) << "only the wearer";
    EXPECT_EQ(mpAfter(false, false).first, 0) << "not worn";
    EXPECT_EQ(mpAfter(true, true).first, gained) << "after a battle fled as well";
    const CEquipList items;
    const std::string line = items.EquipEffectText[kCrest];
    EXPECT_NE(line.find("戦闘後MP+" + std::to_string(gained)), std::string::npos) << line;
}

// The hawk-eye glasses raise accuracy by a flat amount; 257 counts every equipment piece's effect again.
constexpr int kGlasses = 9;
constexpr int kEquipmentAgain = 257;

TEST(SkillClaimRuns, TheDoubledEquipmentCountsEachPieceAsOftenAsItsTextSays)
{
    // The skill comes with its holder's sheet: the roster whose slots the sheet gives it.
    const auto accuracy = [](bool worn, bool held) {
        StatWorld world;
        for (int roster = 1; roster <= 48; ++roster) {
            CCharacter& c = world.Member(roster);
            std::ranges::fill(c.EquipSlots, 0);
            c.RecalcStats(1);
            const auto slot = std::ranges::find(c.SkillSlots, kEquipmentAgain, &SkillSlot::Id);
            if (slot == std::end(c.SkillSlots))
                continue;
            world.party.JoinedFlag[roster] = 1;
            std::ranges::fill(c.SkillSlots, SkillSlot{});
            slot->Level = held ? 1 : 0;
            if (worn)
                c.EquipSlots[0] = kGlasses;
            c.RecalcStats(1);
            return c.StatFinal[kStatAccuracy];
        }
        ADD_FAILURE() << "no sheet gives " << kEquipmentAgain;
        return int64_t{ 0 };
    };
    const int64_t once = accuracy(true, false) - accuracy(false, false);
    ASSERT_GT(once, 0);
    const int64_t held = accuracy(true, true) - accuracy(false, true);
    ASSERT_EQ(held % once, 0) << held << " against " << once;
    const CClassSkill table;
    const std::string prose = table_text::SkillProse(table, kEquipmentAgain);
    EXPECT_NE(prose.find("装備品の効果がすべて" + std::to_string(held / once) + "倍になる"), std::string::npos)
        << prose;
}

} // namespace skill_claim_runs
