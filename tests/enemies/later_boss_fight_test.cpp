// Every boss of floors 7 to 20, every helper, re-fight and hidden boss fought to victory by a strong formation and to
// defeat by a weak one, in the slots its events use, in the battle's real states, every action it queues a real one.
#include "battle/battle.h"
#include "platform/dx.h"
#include "support/boss_fight.h"
#include "support/param_name.h"
#include "tables/screen_labels.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kNatureStrikeOnAll = 596;

struct Fight {
    std::string name;
    std::vector<std::pair<int, int>> enemies; ///< { slot, number }, the first one watched
    int rowSpell = 0; ///< a spell on every opponent that the strong formation casts instead of its plain attack
};

Fight Alone(int number)
{
    return { "Enemy" + std::to_string(number), { { 13, number } } };
}

std::vector<Fight> AllFights()
{
    std::vector<Fight> fights;
    for (int number : { 9076, 9077, 9078, 9079, 9080, 9081, 9090, 9094, 9120, 9121, 9122, 9123, 9124 })
        fights.push_back(Alone(number));
    fights.push_back({ "Enemy9091BesideItsBoss", { { 12, 9091 }, { 13, 9090 } } });
    fights.push_back({ "Pair9100And9101", { { 12, 9100 }, { 14, 9101 } } });
    fights.push_back({ "Pair9101And9100", { { 14, 9101 }, { 12, 9100 } } });
    for (int number : { 9130, 9140, 9141, 9150, 9151, 9160, 9200, 9201, 9202 })
        fights.push_back(Alone(number));
    fights.push_back({ "Trio9180", { { 13, 9180 }, { 15, 9181 }, { 16, 9182 } } });
    fights.push_back({ "Trio9181", { { 15, 9181 }, { 13, 9180 }, { 16, 9182 } } });
    fights.push_back({ "Trio9182", { { 16, 9182 }, { 13, 9180 }, { 15, 9181 } } });
    for (int number : { 9301, 9302, 9303, 9304, 9305, 9306, 9307, 9308, 9309, 9313, 9314 })
        fights.push_back(Alone(number));
    fights.push_back({ "Trio9310", { { 13, 9310 }, { 15, 9311 }, { 16, 9312 } } });
    fights.push_back({ "Trio9311", { { 15, 9311 }, { 13, 9310 }, { 16, 9312 } } });
    fights.push_back({ "Trio9312", { { 16, 9312 }, { 13, 9310 }, { 15, 9311 } } });
    for (int number : { 9341, 9342, 9343, 9352, 9353, 9354 })
        fights.push_back(Alone(number));
    // 9351's first call fills the row with copies, and any copy's turn fills again every slot that stands empty, so
    // a row felled one copy at a time never falls; meanwhile 8 turns in 100 bring a member to 1 HP without a
    // roll, and the next blow fells it. The row falls to a nature strike on every opponent (its weak spot, affinity
    // 70), which fells all five in one action.
    fights.push_back({ "Enemy9351WithItsCopies",
        { { 13, 9351 }, { 12, 9351 }, { 14, 9351 }, { 15, 9351 }, { 16, 9351 } }, kNatureStrikeOnAll });
    const std::pair<int, int> crystals[] = { { 12, 9355 }, { 15, 9356 }, { 16, 9357 }, { 14, 9358 } };
    for (const auto& [slot, number] : crystals)
        fights.push_back({ "Crystal" + std::to_string(number), { { slot, number }, { 13, 9354 } } });
    fights.push_back(Alone(9359));
    fights.push_back({ "Final9360", { { 13, 9360 }, { 15, 9361 }, { 16, 9362 } } });
    fights.push_back({ "Final9361", { { 15, 9361 }, { 13, 9360 }, { 16, 9362 } } });
    fights.push_back({ "Final9362", { { 16, 9362 }, { 13, 9360 }, { 15, 9361 } } });
    return fights;
}

class EveryLaterBossFight : public BossFightTest, public testing::WithParamInterface<Fight> {
protected:
    void StartFight() { Start(GetParam().enemies, kBattleEventRetry); }

    /// Every front member carries the fight's row spell as its only one, with the MP for every turn.
    void GiveTheRowSpell()
    {
        for (int roster = 1; roster <= 4; ++roster) {
            CCharacter& record = *party.Characters[roster];
            record.SkillSlots[30] = { GetParam().rowSpell, 1 };
            record.StatFinal[kStatMaxMp] = record.Mp = 1'000;
        }
    }

    /// Plays the battle as a player casting the first spell of the list on the first enemy at every command, every
    /// enemy slot watched, until the battle is won or lost (true) or the bound runs out.
    bool FightWithTheSpell()
    {
        for (int frame = 0; frame < kFightFrameLimit; ++frame) {
            if (Won() || Lost())
                return true;
            const bool mainMenu = battle.state == CBattle::kStateCommand && battle.commandState == CBattle::kMenuMain;
            if (mainMenu && battle.commandCursor != labels::kSpell)
                harness.Press(DX_PAD_DOWN);
            else if (battle.state == CBattle::kStateCommand)
                harness.Press(DX_PAD_DECIDE);
            else
                harness.Step();
            for (RecordingStandIn& watcher : watchers)
                watcher.Watch();
        }
        return false;
    }
};

TEST_P(EveryLaterBossFight, FallsToTheStrongFormationAfterActing)
{
    SeatStrongParty();
    if (GetParam().rowSpell != 0)
        GiveTheRowSpell();
    StartFight();
    ASSERT_TRUE(GetParam().rowSpell != 0 ? FightWithTheSpell() : FightUntil([&] { return Won() || Lost(); }));
    EXPECT_TRUE(Won());
    EXPECT_FALSE(standIn->Log().empty()) << "the enemy never had a turn";
    ExpectNoActionReplaced();
}

TEST_P(EveryLaterBossFight, DefeatsTheWeakFormation)
{
    SeatWeakParty();
    StartFight();
    ASSERT_TRUE(FightUntil([&] { return Won() || Lost(); }));
    EXPECT_TRUE(Lost());
    ExpectNoActionReplaced();
}

using FinalBattleFight = BossFightTest;

TEST_F(FinalBattleFight, TheUnbeatableFoeGivesWayOnItsOwnTurnAndTheBodyAndArmsFightToTheEnd)
{
    SeatStrongParty();
    Start(9359, kBattleEventRetry);
    ASSERT_TRUE(FightUntil([&] { return Won() || Lost(); }));
    EXPECT_TRUE(Won());
    const std::vector<RecordingStandIn::Entry>& body = watchers[13 - kFirstEnemySlot].Log();
    ASSERT_GE(body.size(), 2u) << "the body acts after the foe gave way";
    EXPECT_EQ(body[0].action.number, 20126);
    EXPECT_EQ(body[0].action.target, 13);
    for (size_t i = 1; i < body.size(); ++i)
        EXPECT_NE(body[i].action.number, 20126) << "the foe never takes a second turn";
    for (const int arm : { 15, 16 })
        EXPECT_FALSE(watchers[arm - kFirstEnemySlot].Log().empty()) << "the arm in slot " << arm << " acts";
    EXPECT_EQ(battle.expPool, 0) << "none of the final battle's units yields EXP";
    ExpectNoActionReplaced();
}

INSTANTIATE_TEST_SUITE_P(Boss, EveryLaterBossFight, testing::ValuesIn(AllFights()), ParamName());

} // namespace
