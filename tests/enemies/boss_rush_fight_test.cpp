// Both boss rushes played from their sign-post through every stage of the one battle to the prize: the strong
// formation fights each stage's real enemies, whose last one to fall brings in the next, until the final stage's
// victory hands the party back to the event.
#include "battle/battle.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "support/boss_fight.h"
#include "support/param_name.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/screen_labels.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Stage = std::array<int, 5>; ///< the enemy numbers of slots 12 to 16 as the stage comes in

struct RushCase {
    std::string name;
    int event;
    int firstType;
    std::vector<Stage> stages;
    int64_t finalExp; ///< what the final stage's knock-out pools
};

Stage OnlyBoss(int number)
{
    return { 0, number, 0, 0, 0 };
}

const RushCase kRushes[] = {
    { "TheFirstRush", 2020, 100,
        { OnlyBoss(9001), OnlyBoss(9032), OnlyBoss(9040), OnlyBoss(9050), OnlyBoss(9060), OnlyBoss(9075),
            OnlyBoss(9140), OnlyBoss(9150), OnlyBoss(9160), { 0, 9180, 0, 9181, 9182 }, OnlyBoss(9200),
            OnlyBoss(9201) },
        160'000 },
    { "TheStrongRush", 2021, 200,
        { OnlyBoss(9301), OnlyBoss(9302), OnlyBoss(9303), OnlyBoss(9304), OnlyBoss(9305), OnlyBoss(9306),
            OnlyBoss(9307), OnlyBoss(9308), OnlyBoss(9309), { 0, 9310, 0, 9311, 9312 }, OnlyBoss(9313),
            OnlyBoss(9314) },
        500'000 },
};

class BossRushFight : public BossFightTest, public testing::WithParamInterface<RushCase> {
protected:
    static constexpr int kPrize = 316;
    static constexpr int kPressLimit = 5000;
    static constexpr int kStageSkill = 20172;
    static constexpr int kLastStageSkill = 20173;

    /// Presses decide for the player until `done` holds.
    bool PressUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < kPressLimit; ++i) {
            if (done())
                return true;
            harness.Press(DX_PAD_DECIDE);
        }
        return false;
    }

    /// Notes, after every frame, the enemies a new stage brings in and the enemy whose own action starts playing;
    /// the stage skills the battle queues for a stage's last enemy as it falls are not its turn.
    void Observe()
    {
        if (battle.battleType != lastType) {
            lastType = battle.battleType;
            seen.push_back(Standing());
        }
        const bool playing = battle.state == CBattle::kStateAction;
        const bool enemy = battle.actorSlot >= kFirstEnemySlot && battle.actorSlot < kSlotCount;
        const CUnit* actor = enemy ? battle.units[battle.actorSlot].get() : nullptr;
        const int number = battle.currentSpell ? battle.currentSpell->number : 0;
        if (playing && !wasPlaying && actor && number != kStageSkill && number != kLastStageSkill)
            acted[battle.battleType].insert(actor->Id);
        wasPlaying = playing;
    }

    /// Whether every enemy the current stage brought in has had its own action served.
    bool StageHasActed() const
    {
        const auto& done = acted.contains(lastType) ? acted.at(lastType) : std::set<int>{};
        return std::ranges::all_of(seen.back(), [&](int number) { return number == 0 || done.contains(number); });
    }

    /// Plays the battle as a player who holds the party's blows (concentrating) until every enemy of the stage has
    /// acted, then attacks the first enemy, until the battle is won or lost. Striking at once would fell most bosses
    /// unheard: a new stage's boss starts from gauge 0, and the slowest (9060, speed 90) needs 112 steps to its turn,
    /// while the members, whose gauges fill together, strike again 50 steps after their plain attack (gauge 7,000,
    /// speed 60).
    bool FightStageByStage()
    {
        for (int frame = 0; frame < kFightFrameLimit; ++frame) {
            if (Won() || Lost())
                return true;
            const bool command = battle.state == CBattle::kStateCommand;
            const int wanted = StageHasActed() ? labels::kAttack : labels::kConcentrate;
            if (command && battle.commandState == CBattle::kMenuMain && battle.commandCursor != wanted)
                harness.Press(DX_PAD_DOWN);
            else if (command)
                harness.Press(DX_PAD_DECIDE);
            else
                harness.Step();
            for (RecordingStandIn& watcher : watchers)
                watcher.Watch();
            Observe();
        }
        return false;
    }

    Stage Standing() const
    {
        Stage ids{};
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
            ids[slot - kFirstEnemySlot] = battle.units[slot] ? battle.units[slot]->Id : 0;
        return ids;
    }

    std::vector<Stage> seen; ///< the enemies of each stage as it came in
    int lastType = -1;
    std::map<int, std::set<int>> acted; ///< by stage (`battleType`), the enemies whose own action was served
    bool wasPlaying = false;
};

TEST_P(BossRushFight, EveryStageComesInWithItsRealEnemiesAndTheVictoryGivesThePrize)
{
    const RushCase& rush = GetParam();
    SeatStrongParty();
    EquipNum[kPrize] = 0;
    system.SceneCode = CSystem::kSceneEvent;
    events.StartEvent(rush.event, 10, 10, 0);
    ASSERT_TRUE(PressUntil([&] { return system.SceneCode == CSystem::kSceneBattle; }));
    ASSERT_EQ(battle.battleType, rush.firstType);
    WatchEnemySlots();
    Observe();

    ASSERT_TRUE(FightStageByStage()) << "stage " << lastType - rush.firstType + 1 << " never ended"
                                     << (StageHasActed() ? "" : ": one of its enemies never acted");
    ASSERT_TRUE(Won());
    EXPECT_EQ(seen, rush.stages);
    EXPECT_EQ(lastType, rush.firstType + int(rush.stages.size()) - 1);
    EXPECT_EQ(battle.expPool, rush.finalExp) << "only the final stage's knock-out pays";
    for (size_t stage = 0; stage < rush.stages.size(); ++stage) {
        for (const int number : rush.stages[stage]) {
            if (number == 0)
                continue;
            EXPECT_TRUE(acted[rush.firstType + int(stage)].contains(number))
                << "enemy " << number << " of stage " << stage + 1 << " never acted";
            EXPECT_EQ(party.DefeatCount[number], 0) << "a rush keeps no record of " << number;
        }
    }
    ExpectNoActionReplaced();

    ASSERT_TRUE(PressUntil([&] { return system.SceneCode == CSystem::kSceneEvent; }));
    ASSERT_TRUE(PressUntil([&] { return events.RunningEvent == nullptr; }));
    EXPECT_EQ(EquipNum[kPrize], 1);
    EXPECT_EQ(events.EventFlag[rush.event], 2);
}

INSTANTIATE_TEST_SUITE_P(Boss, BossRushFight, testing::ValuesIn(kRushes), ParamName());

} // namespace
