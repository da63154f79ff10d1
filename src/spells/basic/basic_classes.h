// The eleven actions that belong to no character, enemy or style.
#pragma once

#include "spells/action/spell.h"
#include "spells/basic/basic_look_rows.h"
#include "spells/basic/basic_rows.h"

class CBattle;

/// Builds a basic action from its row; the classes below only name their row.
class CBasicAction : public CSpell {
public:
    int Animate(int frame) override;

protected:
    CBasicAction(int number, int level, CBattle* battle);
    void DrawFrame(int frame) override;
    const SpellLook* AnimationLook() const override { return &animation.look; }

private:
    void DrawStrike(int frame);
    void DrawGathering(int frame) const;

protected:
    const BasicActionRow& row;

private:
    const BasicAnimationRow& animation;
    int sparkStepsOwed = 0; ///< the strike's spark steps its unseen frames left for the next seen one
};

class CSpell_10000 final : public CBasicAction {
public:
    CSpell_10000(int, int level, CBattle* battle) : CBasicAction(10000, level, battle) {}
};
class CSpell_10001 final : public CBasicAction {
public:
    CSpell_10001(int, int level, CBattle* battle) : CBasicAction(10001, level, battle) {}
};
class CSpell_10010 final : public CBasicAction {
public:
    CSpell_10010(int, int level, CBattle* battle) : CBasicAction(10010, level, battle) {}
};
class CSpell_10011 final : public CBasicAction {
public:
    CSpell_10011(int, int level, CBattle* battle) : CBasicAction(10011, level, battle) {}
};
/// The poisoning follow-up: its poison and paralysis come on top of whatever the caster's bonuses added.
class CSpell_10012 final : public CBasicAction {
public:
    CSpell_10012(int, int level, CBattle* battle) : CBasicAction(10012, level, battle) {}
};
class CSpell_10020 final : public CBasicAction {
public:
    CSpell_10020(int, int level, CBattle* battle) : CBasicAction(10020, level, battle) {}
};
class CSpell_10021 final : public CBasicAction {
public:
    CSpell_10021(int, int level, CBattle* battle) : CBasicAction(10021, level, battle) {}
};
class CSpell_10050 final : public CBasicAction {
public:
    CSpell_10050(int, int level, CBattle* battle) : CBasicAction(10050, level, battle) {}
};
/// Concentrate: restores MP through its negative cost, and the caster's skills add to it; an enemy that
/// concentrates acts again sooner.
class CSpell_10060 final : public CBasicAction {
public:
    CSpell_10060(int, int level, CBattle* battle);
    void OnHit() override;
};
/// The party's escape: always succeeds, at frame 60 of its animation, before the action's own hit step.
class CSpell_10070 final : public CBasicAction {
public:
    CSpell_10070(int, int level, CBattle* battle) : CBasicAction(10070, level, battle) {}
    int Animate(int frame) override;
    void OnHit() override;
};
/// An enemy's escape: the caster leaves the battle like a defeated enemy, leaving nothing of worth behind.
class CSpell_10071 final : public CBasicAction {
public:
    CSpell_10071(int, int level, CBattle* battle) : CBasicAction(10071, level, battle) {}
    void OnHit() override;
};
