// One member against one enemy, for the damage rules: a plain physical blow between two sides of attack 1,000 and
// defence 400, forecast in a fresh battle after a setup.
#pragma once

#include "battle/battle.h"
#include "support/battle_fixture.h"

#include <cstdint>
#include <functional>

namespace duel {

/// A plain physical blow: attack coefficient 100, half the defence counted, power 100.
inline DamageTerms Blow()
{
    DamageTerms terms;
    terms.attackCoef = 100;
    terms.defenceRatio = 50;
    terms.power = 100;
    terms.elements[kElementPhysical] = 1;
    return terms;
}

/// Roster 1 in front slot 0 and roster 2 in front slot 1 against one enemy in slot 12; the blow's sides have attack
/// 1,000 and defence 400.
struct Duel {
    Duel()
    {
        world.Member(0, 1);
        world.Member(1, 2);
        world.Enemy(12);
        for (int slot : { 0, 12 }) {
            world.Unit(slot).Stats[kStatAttack] = 1000;
            world.Unit(slot).Stats[kStatDefence] = 400;
        }
    }
    /// The member's blow on the enemy, or the enemy's on the member.
    int64_t Forecast(bool memberAttacks, const DamageTerms& terms = Blow()) const
    {
        return memberAttacks ? b.ForecastDamage(terms, 0, 12) : b.ForecastDamage(terms, 12, 0);
    }
    BattleWorld world;
    CBattle& b = *world.battle;
};

/// The damage of a blow in a fresh duel after `setup`.
inline int64_t DuelDamage(
    bool memberAttacks, const std::function<void(Duel&)>& setup, const DamageTerms& terms = Blow())
{
    Duel duel;
    setup(duel);
    return duel.Forecast(memberAttacks, terms);
}

} // namespace duel
