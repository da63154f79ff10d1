// The common pattern of the ordinary enemies: the unit filled from the class's rows by variant (`BossFlag` 0), and
// the turn routine that counts turns, rolls once and queues the action of the band the roll falls in.
#pragma once

#include "enemies/row_enemy.h"

class COrdinaryEnemy : public CRowEnemy {
public:
    /// Counts the turn (from enemy 144 on), draws r = random(99) and queues the band of the turn's rule.
    void Think() override;

protected:
    COrdinaryEnemy(const EnemyTraits& traits, CBattle* battle, int slot, int variant);

    /// Adds 1 to the turn counter of the classes that keep one and answers it (0 for those that keep none).
    int CountTurn();
    /// The rule a plain routine follows on this turn: the first turn, an odd turn, or the usual bands.
    TurnSet RuleOf(int turn) const;
    /// Queues the band of set that roll falls in; answers it, or nullptr when no band holds the roll.
    const TurnBand* QueueBand(TurnSet set, int roll);
    /// Queues action at PickTarget(target), or at itself for kItself. A lottery that finds nobody queues nothing.
    void Queue(int action, int target, int level = 1);
    /// Whether this class has bands for set.
    bool HasSet(TurnSet set) const;

    /// The `AiWork` entry where a scripted class marks a step it has taken.
    static constexpr int kScriptFlag = 10;
};

/// The two-turn script: the first turn may prepare (20038 at itself); the turn after a preparation strikes
/// (20039 at PickTarget(0)) whatever the roll; every other turn uses the usual bands.
class CTwoTurnEnemy : public COrdinaryEnemy {
public:
    void Think() override;

protected:
    using COrdinaryEnemy::COrdinaryEnemy;
};
