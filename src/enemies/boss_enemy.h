// The map enemies and bosses: the unit filled from their rows (`BossFlag` 1) and one turn routine that walks the
// class's rule rows. How to add one: boss_rules.h.
#pragma once

#include "enemies/boss_rules.h"
#include "enemies/row_enemy.h"

class CBossEnemy : public CRowEnemy {
public:
    /// Draws r = random(99), takes the turn counter before counting this call, runs the class's upkeep and its rules.
    void Think() override;

protected:
    CBossEnemy(int number, CBattle* battle, int slot, int variant);

    /// Queues the first choice of the first rule whose tests hold and applies its changes.
    void RunRules(int r, int turn);

    // Hook points for the classes whose rules rows cannot say; the rows name them (boss_rules.h).
    virtual bool HookHolds(int code, int turn);
    virtual int HookSlot(int rule);
    virtual int HookLevel(int rule, int turn);
    virtual void HookChange(int code);
    virtual void HookUpkeep(int turn);

    /// How many of the battle slots in the bit set hold a unit.
    int CountTaken(int slots) const;

    /// The slot the last search test found, for choices aimed at kFoundSlot.
    int foundSlot = -1;

private:
    bool Holds(const RuleTest& test, int turn, int& r);
    void Apply(const RuleChange& change, int turn);
    void RunUpkeep(int turn);
};
