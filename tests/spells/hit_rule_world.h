// The small battle an action's rule runs in to be held to its rows: members of rosters 1, 2 and 3 in slots 0 and 1
// (the front) and 5 (the reserve), enemies in slots 12 and 13, every unit at 1,000 HP; the caster is the unit in slot
// 0 or the one in slot 12.
#pragma once

#include "spells/action/hit_rule_rows.h"
#include "support/caster_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

class HitRuleWorld : public CasterWorld {
public:
    static constexpr int kSlots[] = { 0, 1, 5, kFirstEnemySlot, kFirstEnemySlot + 1 };

    /// The action is aimed at `target`; its roll hit the slots of `hit` (flag 1) and missed those of `missed` (-1).
    HitRuleWorld(int caster, int target, std::vector<int> hit, const std::vector<int>& missed = {})
        : CasterWorld(caster),
          caster(caster),
          target(target),
          hit(std::move(hit))
    {
        Member(1, 2);
        Member(5, 3);
        Enemy(kFirstEnemySlot + 1);
        battle->targetSlot = target;
        for (const int slot : this->hit)
            battle->targetFlags[slot] = 1;
        for (const int slot : missed)
            battle->targetFlags[slot] = -1;
    }

    /// Builds the action at `level` and runs its rule at the hit.
    void Cast(int number, int level = 1)
    {
        battle->CreateSpell(number, level, battle.get());
        ASSERT_TRUE(battle->currentSpell) << number;
        battle->currentSpell->OnHit();
    }

    int& Entry(int slot, int entry) { return Unit(slot).EffectTable[entry].value; }

    /// Whether a rule of this reach reaches `slot`, read from the reach's meaning and the aim the world was given,
    /// not from the battle; only the units to be damaged are read from the pending changes the test wrote.
    bool Reaches(hit_rules::Reach reach, int slot) const
    {
        using hit_rules::Reach;
        const bool front = slot == 0 || slot == 1;
        const bool enemy = slot >= kFirstEnemySlot;
        switch (reach) {
        case Reach::Caster: return slot == caster;
        case Reach::Front: return front;
        case Reach::FrontOthers: return front && slot != caster;
        case Reach::Target: return slot == target;
        case Reach::HitUnits: return std::ranges::find(hit, slot) != hit.end();
        case Reach::FrontAndFoes: return front || enemy;
        case Reach::Foes: return enemy;
        case Reach::Damaged: return battle->pendingHp[slot] > 0;
        }
        return false;
    }

    const int caster;
    const int target;
    const std::vector<int> hit;
};
