/*
 * Chooses and queues an enemy's action for one turn. A turn routine counts the turn, draws one
 * number from 0 to 99, picks a set of bands and queues the action of the first band whose bound
 * lies above the draw. The turn count and the script mark live in `AiWork`, so they carry over
 * from one call of `Think` to the next.
 */
#include "enemies/ordinary_enemy.h"

#include "battle/battle.h"
#include "enemies/boss_rules.h"
#include "platform/dx.h"
#include "tables/sorted_rows.h"

#include <algorithm>

namespace {

constexpr int kFirstCountingEnemy = 144; // enemies below keep no turn counter
constexpr int kPrepareAction = 20038;
constexpr int kStrikeAction = 20039;

auto BandsOf(int number, TurnSet set)
{
    return RowsWithKey(kTurnBands, std::pair{ number, set }, [](const TurnBand& band) {
        return std::pair{ band.number, band.set };
    });
}

} // namespace

COrdinaryEnemy::COrdinaryEnemy(const EnemyTraits& traits, CBattle* battle, int slot, int variant)
    : CRowEnemy(traits, FindStatSet(kEnemyStatSets, traits.number, variant), 0, battle, slot, variant)
{
}

int COrdinaryEnemy::CountTurn()
{
    if (Id < kFirstCountingEnemy)
        return 0;
    return ++AiWork[kTurnCounter];
}

bool COrdinaryEnemy::HasSet(TurnSet set) const
{
    return !BandsOf(Id, set).empty();
}

// First is tested before Odd because turn 1 is odd too. Enemies below 144 pass turn 0 here, which
// is even, so they get the usual bands.
TurnSet COrdinaryEnemy::RuleOf(int turn) const
{
    if (turn == 1 && HasSet(TurnSet::First))
        return TurnSet::First;
    if (turn % 2 == 1 && HasSet(TurnSet::Odd))
        return TurnSet::Odd;
    return TurnSet::Usual;
}

const TurnBand* COrdinaryEnemy::QueueBand(TurnSet set, int roll)
{
    // `below` is exclusive and the first match wins, so bounds must rise in row order: with 30 and
    // 100, roll 29 takes the first band and 30 the second.
    for (const TurnBand& band : BandsOf(Id, set))
        if (roll < band.below) {
            Queue(band.action, band.target, band.level);
            return &band;
        }
    return nullptr;
}

void COrdinaryEnemy::Queue(int action, int target, int level)
{
    const int targetSlot = target == kItself ? Slot : PickTarget(target);
    if (targetSlot < 0)
        return;
    Battle->PushAction(action, Slot, targetSlot, level);
}

void COrdinaryEnemy::Think()
{
    const int turn = CountTurn();
    const int roll = dx_get_rand(99);
    QueueBand(RuleOf(turn), roll);
}

// Needs an enemy number of 144 or more: below that the turn stays 0 and the opening branch is not
// reached.
void CTwoTurnEnemy::Think()
{
    const int turn = CountTurn();
    const int roll = dx_get_rand(99);
    if (turn == 1) {
        const TurnBand* band = QueueBand(TurnSet::First, roll);
        if (band && band->action == kPrepareAction)
            AiWork[kScriptFlag] = 1;
        return;
    }
    // A mark set on turn 1 makes turn 2 strike; clearing it sends turn 3 to the usual bands.
    if (AiWork[kScriptFlag] >= 1) {
        Queue(kStrikeAction, kPickFrontTowardFirst);
        AiWork[kScriptFlag] = 0;
        return;
    }
    QueueBand(TurnSet::Usual, roll);
}
