// Watches every enemy the skills' rules bring in, and stands in for the enemy classes that have not been built yet:
// the battle's factory runs first, and a slot it leaves empty gets a plain unit carrying the number, shaped by the
// test (the maximum HP or turn-logic counts its constructor would give).
#pragma once

#include "battle/battle.h"
#include "spells/enemy/enemy_skill_rules_late.h"

#include <functional>
#include <memory>
#include <vector>

class SummonRecorder {
public:
    struct Entry {
        int slot;
        int number;
        int variant;
        bool operator==(const Entry&) const = default;
    };

    explicit SummonRecorder(std::function<void(CUnit&)> shape = {})
    {
        SetSummonMaker([this, shape](CBattle& battle, int slot, int number, int variant) {
            log.push_back({ slot, number, variant });
            battle.CreateEnemy(slot, number, variant);
            if (battle.units[slot])
                return;
            auto unit = std::make_unique<CUnit>();
            unit->Battle = &battle;
            unit->Side = 1;
            unit->Id = number;
            unit->Slot = slot;
            unit->Stats[kStatMaxHp] = unit->Hp = 1000;
            if (shape)
                shape(*unit);
            battle.units[slot] = std::move(unit);
        });
    }
    ~SummonRecorder() { SetSummonMaker({}); }
    SummonRecorder(const SummonRecorder&) = delete;
    SummonRecorder& operator=(const SummonRecorder&) = delete;

    std::vector<Entry> log;
};
