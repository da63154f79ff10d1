// The action layer: one constructor sequence driven by a family's rows, and the common frame driven by its look row.
//
// Every character spell and enemy skill of the numbered families derives from CAction through its family base
// (CRosterSpell for roster 1-16, and so on). The family base passes its ActionTables; a thin class passes its
// number. A class whose values are computed overrides Hook and builds with ActionBuild::Deferred, then calls
// Construct() at the end of its own constructor, so that the hook reaches it:
//
//     CSpell_00593(int, int level, CBattle* battle) : CRosterSpell(593, level, battle, ActionBuild::Deferred)
//     {
//         Construct();
//     }
//     void Hook(ActionStep step) override; // e.g. draws its random rows at ActionStep::Rows
//
// Adding a class: see action_rows.h.
#pragma once

#include "spells/action/action_rows.h"
#include "spells/action/spell.h"

class CBattle;

/// The steps of the constructor sequence, in order; Hook(step) runs right after each.
enum class ActionStep {
    Cost, ///< MP cost from the caster's `OverheatLevel` or fixed
    Values, ///< `TargetKind`, element, coefficients, ratios, power, accuracy, gauge
    Power, ///< the level scaling of the power
    Bonuses, ///< `CSpell::ApplyCasterBonuses`, where the row asks for it
    Rows, ///< the party effect rows
    Enemy, ///< the enemy-caster values and rows (only for an enemy caster of a class with an enemy row)
    Done, ///< the rows written after the enemy values
};

/// Whether the base runs the sequence in its constructor or the class calls Construct() itself.
enum class ActionBuild { Now, Deferred };

class CAction : public CSpell {
public:
    /// The common frame with the class's look; DrawFrame is the class's script.
    int Animate(int frame) override;

    const ActionRow& Row() const { return row; }
    const ActionLookRow& Look() const { return look; }

protected:
    CAction(const ActionTables& tables, int number, int level, CBattle* battle, ActionBuild build = ActionBuild::Now);
    /// Runs the constructor sequence; called once, by the base or by a class with a hook.
    void Construct();
    /// A computed value of the class, set right after the named step.
    virtual void Hook(ActionStep) {}
    /// True when the caster stands in an enemy slot as the battle set it before the action was made.
    bool EnemyCaster() const;
    const SpellLook* AnimationLook() const override { return &look.look; }

private:
    void WriteRows(RowStage stage);

    const ActionTables& tables;
    const ActionRow& row;
    const ActionLookRow& look;
};
