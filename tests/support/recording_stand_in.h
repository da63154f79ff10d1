// Watches one enemy slot of a battle played in the frame loop: logs every action the enemy's turn logic queues and
// stands in for an action the spell factory cannot build, so that a fight whose action lost its class still plays
// to its end and names the number instead of stalling on an enemy that thinks again every frame.
#pragma once

#include "battle/battle.h"

#include <map>
#include <vector>

class RecordingStandIn {
public:
    struct Entry {
        int turn; ///< the enemy's turn counter after the call that queued it
        BattleAction action; ///< as queued
        bool replaced; ///< the spell factory could not build it: it was served as the plain attack
    };

    RecordingStandIn(CBattle& battle, int slot) : battle(battle), slot(slot) {}

    /// Call after every frame. When the enemy in the slot has thought since the last call, logs the action that call
    /// queued and replaces a number the spell factory cannot build by 10000 at the same target and level.
    void Watch();

    const std::vector<Entry>& Log() const { return log; }
    /// The numbers served as the plain attack, each once, in the order first seen.
    std::vector<int> Replaced() const;

private:
    bool Buildable(const BattleAction& action);

    CBattle& battle;
    int slot;
    const CUnit* unit = nullptr;
    int turns = 0;
    std::vector<Entry> log;
    std::map<int, bool> buildable;
};
