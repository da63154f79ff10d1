// The skills that answer a hit the holder takes: the counters with the basic action each answers with, and the
// gains a hit brings. The battle's reaction step computes with these rows and the skill texts are held to them.
#pragma once

#include "tables/passive_rule_rows.h"

namespace passive_rule {

/// The hits that call a counter: a direct attack (an attack coefficient), a magic attack (a magic coefficient),
/// either of them, or either of them and any action that carries instant death.
enum class Trigger { Direct, Magic, Attack, AttackOrDeath };

/// A counter: on a hit that meets `trigger`, at `chance` percent (times the level where `perLevel`), the holder
/// answers with the basic action `action`. Where `sureAction` is not 0 it comes instead, without a roll, while an
/// action carries instant death or a front member lies knocked out.
struct Counter {
    int skill;
    Trigger trigger;
    int chance;
    bool perLevel;
    int action;
    int sureAction;
};

// The battle answers in this order.
inline constexpr Counter kCounters[] = {
    { 282, Trigger::Direct, 34, true, 10010, 0 },
    { 293, Trigger::Magic, 34, true, 10011, 0 },
    { 251, Trigger::AttackOrDeath, 25, false, 10020, 10021 },
    { 223, Trigger::Attack, 35, true, 10012, 0 },
};

/// MP back when hit: `mp` at `chance` x level percent, rolled once more from `secondRollLevel` on.
struct HitMp {
    int skill;
    int chance;
    int mp;
    int secondRollLevel;
};
inline constexpr HitMp kHitMp{ 238, 66, 1, 2 };

/// A stat rising each time the holder is hit.
inline constexpr TurnRaise kHitRaises[] = { { 252, 5, true, kAttack }, { 254, 5, true, kDefence } };

} // namespace passive_rule
