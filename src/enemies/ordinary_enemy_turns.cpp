// The turn routines that do more than pick a band: scripted turns, counters and changes to the enemy's own stats.
#include "battle/battle.h"
#include "enemies/ordinary_enemies.h"
#include "platform/dx.h"

#include <algorithm>

namespace {

constexpr int kPhase = 20;
constexpr int kConcentrate = 10060;

} // namespace

void CEnemy_00102::Think()
{
    // The one enemy that never rolls: its single band covers every roll.
    QueueBand(TurnSet::Usual, 0);
}

void CEnemy_00201::Think()
{
    constexpr int kRaisedEvasion = 128;
    constexpr int kPlainEvasion = 10;
    const TurnSet rule = RuleOf(CountTurn());
    QueueBand(rule, dx_get_rand(99));
    // The new evasion holds from now, before the queued action runs.
    Stats[kStatEvasion] = rule == TurnSet::Odd ? kRaisedEvasion : kPlainEvasion;
}

void CEnemy_00291::Think()
{
    constexpr int kAloneAction = 20062;
    constexpr int kCompanyAction = 20079;
    CountTurn();
    dx_get_rand(99);
    const int enemies = static_cast<int>(std::count_if(std::begin(Battle->units) + kFirstEnemySlot,
        std::end(Battle->units), [](const auto& unit) { return unit != nullptr; }));
    if (enemies == 1)
        Queue(kAloneAction, kPickFrontTowardFirst);
    else
        Queue(kCompanyAction, kItself);
}

void CEnemy_00302::Think()
{
    constexpr int kBarrage = 20050;
    constexpr int kFinale = 20054;
    constexpr int kLastBarragePhase = 7;
    constexpr int64_t kHalfPercent = 50;
    CountTurn();
    const int roll = dx_get_rand(99);
    int& phase = AiWork[kPhase];
    if (phase >= 1 && phase <= kLastBarragePhase) {
        Queue(kBarrage, kPickFrontTowardFirst);
        ++phase;
        return;
    }
    if (phase > kLastBarragePhase) {
        Queue(kFinale, kPickFrontTowardFirst);
        phase = 0;
        return;
    }
    // The mark never clears, so the script runs at most once a battle, whatever the HP does afterwards.
    if (AiWork[kScriptFlag] == 0 && Hp < Stats[kStatMaxHp] * kHalfPercent / 100) {
        Queue(kConcentrate, kItself);
        AiWork[kScriptFlag] = 1;
        phase = 1;
        return;
    }
    QueueBand(TurnSet::Usual, roll);
}

void CEnemy_00303::Think()
{
    const int turn = CountTurn();
    const int roll = dx_get_rand(99);
    QueueBand(turn == 1 || turn == 5 ? TurnSet::First : TurnSet::Usual, roll);
}

void CEnemy_00304::Think()
{
    constexpr int64_t kShed = 5000;
    constexpr int64_t kFloor = 5000;
    const TurnSet rule = RuleOf(CountTurn());
    QueueBand(rule, dx_get_rand(99));
    if (rule == TurnSet::Odd)
        for (int stat : { kStatDefence, kStatMind })
            Stats[stat] = std::max(Stats[stat] - kShed, kFloor);
}

void CEnemy_00306::Think()
{
    constexpr int kRelease = 20134;
    const int turn = CountTurn();
    dx_get_rand(99);
    if (turn % 3 == 0)
        Queue(kRelease, kPickFrontTowardFirst);
    else
        Queue(kConcentrate, kItself);
}
