// Enemy skills 20000 to 20062 and 20131 to 20134: one thin class per number over the rows of
// enemy_skill_rows_early.h.
//
// The series that share a script derive from one base each, whose DrawFrame reads the member's row; the others
// carry their own script (enemy_skill_scripts_*.cpp). The hit rules and computed values live in
// enemy_skill_classes_early.cpp.
#pragma once

#include "spells/enemy/enemy_skill.h"
#include "spells/enemy/enemy_skill_rows_early.h"

// A forward declaration is enough, since the constructors here only pass the pointer on. Code that
// reads the battle, such as the OnHit bodies, includes battle/battle.h.
class CBattle;

/// The family base of this range: builds from kEnemySkillTables.
class CEarlyEnemySkill : public CEnemySkill {
protected:
    // The number selects both the skill's rows and its display name, so a new number needs an
    // entry in kEnemySkillNames too; a missing one trips the assertion in CEnemySkill. A class
    // that overrides Hook passes ActionBuild::Deferred and calls Construct itself.
    CEarlyEnemySkill(int number, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CEnemySkill(kEnemySkillTables, enemy_skill_rows::kEnemySkillNames, number, level, battle, build)
    {
    }
};

/// The arrow series: a streak aims at the target and a projectile flies through it along -70 degrees.
class CArrowSkill : public CEarlyEnemySkill {
protected:
    // The number comes from the style row, so the row and the skill built from it cannot disagree.
    // Inside the initialisers, style means the parameter, which is why style.number can be read
    // before the member of the same name is bound.
    CArrowSkill(const ArrowStyle& style, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CEarlyEnemySkill(style.number, level, battle, build),
          style(style)
    {
    }
    // Being final, this script cannot be replaced by a single arrow; what sets one arrow apart has
    // to come from its rows.
    void DrawFrame(int frame) final;

private:
    // Refers to the row without copying it, so the row must outlive the skill. It is bound only
    // after the CEarlyEnemySkill constructor returns, so nothing that runs during an
    // ActionBuild::Now build may read it.
    const ArrowStyle& style;
};

/// The storm series: a swirl grows in the middle of the screen while shards spiral out around the target.
class CStormSkill : public CEarlyEnemySkill {
protected:
    // Takes a bare number where CArrowSkill takes a style row: the storms keep no style of their
    // own, and the number is what tells them apart.
    CStormSkill(int number, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CEarlyEnemySkill(number, level, battle, build)
    {
    }
    // One script for 20005 and the odd numbers from 20011 to 20025; a change here shows in all
    // nine storms.
    void DrawFrame(int frame) final;
};

/// The mist series: puffs appear across the screen at the target's height, drift, brighten and fade.
class CMistSkill : public CEarlyEnemySkill {
protected:
    // Like the arrows, a mist gets its number from its style row, so the key given to RequiredRow
    // in the derived class decides the whole skill.
    CMistSkill(const MistStyle& style, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CEarlyEnemySkill(style.number, level, battle, build),
          style(style)
    {
    }
    // Plays for 20008, 20031, 20036 and 20041, so anything meant for one of them belongs in its
    // rows.
    void DrawFrame(int frame) final;

private:
    // Bound after the base is built, and must stay valid for as long as frames are drawn.
    const MistStyle& style;
};

/// The heal series: sparkles rise around the target.
class CHealSkill : public CEarlyEnemySkill {
protected:
    // The build argument matters here: 20029 passes ActionBuild::Deferred because it overrides
    // Hook, while 20045 and 20056 keep the default.
    CHealSkill(int number, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CEarlyEnemySkill(number, level, battle, build)
    {
    }
    // Covers the picture alone. The three heals reach their amounts in different ways: 20029
    // through its power, 20045 and 20056 through OnHit.
    void DrawFrame(int frame) final;
};

/// A glow shrinks onto the target and bursts there (20040, 20042, and 20009 with its lighter veil).
class CBurstStrikeSkill : public CEarlyEnemySkill {
protected:
    // The number is the one thing the three members pass on differently, so the lighter veil of
    // 20009 has to follow from it.
    CBurstStrikeSkill(int number, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CEarlyEnemySkill(number, level, battle, build)
    {
    }
    void DrawFrame(int frame) final;
};

/// The stings: a needle falls onto the target, then a ring, splinters and rising sparks.
class CStingSkill : public CEarlyEnemySkill {
protected:
    // Reads style.number from the parameter, since the member is not yet bound when the base
    // constructor is called.
    CStingSkill(const StingStyle& style, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CEarlyEnemySkill(style.number, level, battle, build),
          style(style)
    {
    }
    void DrawFrame(int frame) final;

private:
    // Must outlive the skill, as the row is not copied.
    const StingStyle& style;
};

/// The stances: a glow swells over the caster, then a flare and a widening ring.
class CStanceSkill : public CEarlyEnemySkill {
protected:
    // Passes the row's number to the base first and binds the row second; the order is fixed by
    // the language, base before members, whatever order the initialisers are written in.
    CStanceSkill(const StanceStyle& style, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CEarlyEnemySkill(style.number, level, battle, build),
          style(style)
    {
    }
    // Shared by 20037 and 20038, which differ here only in the StanceStyle row they hand over.
    void DrawFrame(int frame) final;

private:
    // Holds no copy, so a temporary StanceStyle passed to the constructor would leave this
    // reference dangling.
    const StanceStyle& style;
};

/// The tremors: columns of dust shoot up across the screen while it shakes.
class CTremorSkill : public CEarlyEnemySkill {
protected:
    // Used by 20043 and, far from it in number, 20131; check both when changing this base.
    CTremorSkill(int number, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CEarlyEnemySkill(number, level, battle, build)
    {
    }
    void DrawFrame(int frame) final;
};

/// The strikes of the eight-strike combo: rings and closing sparks, then a shard burst.
class CComboStrikeSkill : public CEarlyEnemySkill {
protected:
    // Serves 20050 and 20054. The numbers between them are separate classes with scripts of their
    // own.
    CComboStrikeSkill(int number, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CEarlyEnemySkill(number, level, battle, build)
    {
    }
    void DrawFrame(int frame) final;
};

/// The flare storms: rings and flares swell from the screen's centre among accelerating embers.
class CFlareStormSkill : public CEarlyEnemySkill {
protected:
    // Serves the neighbours 20132 and 20133, which add nothing but their number.
    CFlareStormSkill(int number, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CEarlyEnemySkill(number, level, battle, build)
    {
    }
    void DrawFrame(int frame) final;
};

// A skill outside the series: it derives straight from the family base and supplies its own
// DrawFrame. With no OnHit or Hook of its own, it keeps the inherited behaviour at the hit and
// during the build.
class CSpell_20000 final : public CEarlyEnemySkill {
public:
    // The unnamed first argument is ignored, here and in the other numbered classes, which pass
    // their own fixed number. Giving a different number to this constructor therefore still builds
    // 20000.
    CSpell_20000(int, int level, CBattle* battle) : CEarlyEnemySkill(20000, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20001 final : public CEarlyEnemySkill {
public:
    CSpell_20001(int, int level, CBattle* battle) : CEarlyEnemySkill(20001, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20002 final : public CEarlyEnemySkill {
public:
    CSpell_20002(int, int level, CBattle* battle) : CEarlyEnemySkill(20002, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20003 final : public CEarlyEnemySkill {
public:
    CSpell_20003(int, int level, CBattle* battle) : CEarlyEnemySkill(20003, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20004 final : public CArrowSkill {
public:
    // The literal is a lookup key: it finds the row in kArrowStyles, and the row's own number then
    // goes to the base. The table must therefore hold a row for 20004.
    CSpell_20004(int, int level, CBattle* battle)
        : CArrowSkill(RequiredRow(enemy_skill_rows::kArrowStyles, 20004), level, battle)
    {
    }
};
// Needs no style lookup, so its number goes straight to the base. The series picks up again at
// 20011.
class CSpell_20005 final : public CStormSkill {
public:
    CSpell_20005(int, int level, CBattle* battle) : CStormSkill(20005, level, battle) {}
};
/// Fills the gauge of every enemy present.
class CSpell_20006 final : public CEarlyEnemySkill {
public:
    CSpell_20006(int, int level, CBattle* battle) : CEarlyEnemySkill(20006, level, battle) {}
    // Hands the battle, kEnemyGaugeFill and the level to hit_rules::SetGauges; the amount to fill
    // is data, not code in this class.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// Calls minions into the empty enemy slots.
class CSpell_20007 final : public CEarlyEnemySkill {
public:
    CSpell_20007(int, int level, CBattle* battle) : CEarlyEnemySkill(20007, level, battle) {}
    // The summons are looked up in kSummons under 20007, so that row's key must stay in step with
    // this class's number.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20008 final : public CMistSkill {
public:
    // The row found here supplies both the look and the number of the skill, so the key must match
    // the class name.
    CSpell_20008(int, int level, CBattle* battle)
        : CMistSkill(RequiredRow(enemy_skill_rows::kMistStyles, 20008), level, battle)
    {
    }
};
// Sits apart from 20040 and 20042 in number but plays their script.
class CSpell_20009 final : public CBurstStrikeSkill {
public:
    CSpell_20009(int, int level, CBattle* battle) : CBurstStrikeSkill(20009, level, battle) {}
};
// From 20010 to 20025 the two series alternate: even numbers are arrows, odd numbers are storms. A
// number added to or moved within this run needs the right base, and an arrow also needs its row
// in kArrowStyles.
class CSpell_20010 final : public CArrowSkill {
public:
    CSpell_20010(int, int level, CBattle* battle)
        : CArrowSkill(RequiredRow(enemy_skill_rows::kArrowStyles, 20010), level, battle)
    {
    }
};
class CSpell_20011 final : public CStormSkill {
public:
    CSpell_20011(int, int level, CBattle* battle) : CStormSkill(20011, level, battle) {}
};
class CSpell_20012 final : public CArrowSkill {
public:
    CSpell_20012(int, int level, CBattle* battle)
        : CArrowSkill(RequiredRow(enemy_skill_rows::kArrowStyles, 20012), level, battle)
    {
    }
};
class CSpell_20013 final : public CStormSkill {
public:
    CSpell_20013(int, int level, CBattle* battle) : CStormSkill(20013, level, battle) {}
};
class CSpell_20014 final : public CArrowSkill {
public:
    CSpell_20014(int, int level, CBattle* battle)
        : CArrowSkill(RequiredRow(enemy_skill_rows::kArrowStyles, 20014), level, battle)
    {
    }
};
class CSpell_20015 final : public CStormSkill {
public:
    CSpell_20015(int, int level, CBattle* battle) : CStormSkill(20015, level, battle) {}
};
class CSpell_20016 final : public CArrowSkill {
public:
    CSpell_20016(int, int level, CBattle* battle)
        : CArrowSkill(RequiredRow(enemy_skill_rows::kArrowStyles, 20016), level, battle)
    {
    }
};
class CSpell_20017 final : public CStormSkill {
public:
    CSpell_20017(int, int level, CBattle* battle) : CStormSkill(20017, level, battle) {}
};
class CSpell_20018 final : public CArrowSkill {
public:
    CSpell_20018(int, int level, CBattle* battle)
        : CArrowSkill(RequiredRow(enemy_skill_rows::kArrowStyles, 20018), level, battle)
    {
    }
};
class CSpell_20019 final : public CStormSkill {
public:
    CSpell_20019(int, int level, CBattle* battle) : CStormSkill(20019, level, battle) {}
};
class CSpell_20020 final : public CArrowSkill {
public:
    CSpell_20020(int, int level, CBattle* battle)
        : CArrowSkill(RequiredRow(enemy_skill_rows::kArrowStyles, 20020), level, battle)
    {
    }
};
class CSpell_20021 final : public CStormSkill {
public:
    CSpell_20021(int, int level, CBattle* battle) : CStormSkill(20021, level, battle) {}
};
class CSpell_20022 final : public CArrowSkill {
public:
    CSpell_20022(int, int level, CBattle* battle)
        : CArrowSkill(RequiredRow(enemy_skill_rows::kArrowStyles, 20022), level, battle)
    {
    }
};
class CSpell_20023 final : public CStormSkill {
public:
    CSpell_20023(int, int level, CBattle* battle) : CStormSkill(20023, level, battle) {}
};
class CSpell_20024 final : public CArrowSkill {
public:
    CSpell_20024(int, int level, CBattle* battle)
        : CArrowSkill(RequiredRow(enemy_skill_rows::kArrowStyles, 20024), level, battle)
    {
    }
};
class CSpell_20025 final : public CStormSkill {
public:
    CSpell_20025(int, int level, CBattle* battle) : CStormSkill(20025, level, battle) {}
};
// The alternating run of arrows and storms ends at 20025. This class and the next two each bring
// their own script and leave the hit to the inherited rules.
class CSpell_20026 final : public CEarlyEnemySkill {
public:
    CSpell_20026(int, int level, CBattle* battle) : CEarlyEnemySkill(20026, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20027 final : public CEarlyEnemySkill {
public:
    CSpell_20027(int, int level, CBattle* battle) : CEarlyEnemySkill(20027, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20028 final : public CEarlyEnemySkill {
public:
    CSpell_20028(int, int level, CBattle* battle) : CEarlyEnemySkill(20028, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// The power is the record's times the level, not the usual step.
class CSpell_20029 final : public CHealSkill {
public:
    // Deferred keeps the base constructors from building the skill. While they run, a virtual call
    // cannot reach a derived class's Hook, so the power rule below would be skipped.
    CSpell_20029(int, int level, CBattle* battle) : CHealSkill(20029, level, battle, ActionBuild::Deferred)
    {
        // By now the bases are complete and the object is a CSpell_20029, so the build calls this
        // class's Hook. Leaving this call out would leave the skill unbuilt.
        Construct();
    }

protected:
    // Unlike 20045 and 20056, this heal has no OnHit. Its rule changes power during the build, and
    // only from kMendingPower.fromLevel upward; below that level the usual power stands.
    void Hook(ActionStep step) override;
};
// Shares its script with 20044; the row in kStingStyles, found by number, separates the two.
class CSpell_20030 final : public CStingSkill {
public:
    CSpell_20030(int, int level, CBattle* battle)
        : CStingSkill(RequiredRow(enemy_skill_rows::kStingStyles, 20030), level, battle)
    {
    }
};
class CSpell_20031 final : public CMistSkill {
public:
    CSpell_20031(int, int level, CBattle* battle)
        : CMistSkill(RequiredRow(enemy_skill_rows::kMistStyles, 20031), level, battle)
    {
    }
};
class CSpell_20032 final : public CEarlyEnemySkill {
public:
    CSpell_20032(int, int level, CBattle* battle) : CEarlyEnemySkill(20032, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20033 final : public CEarlyEnemySkill {
public:
    CSpell_20033(int, int level, CBattle* battle) : CEarlyEnemySkill(20033, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Hands the caster's HP to every hit front member as damage and leaves it 1 HP.
class CSpell_20034 final : public CEarlyEnemySkill {
public:
    CSpell_20034(int, int level, CBattle* battle) : CEarlyEnemySkill(20034, level, battle) {}
    // Does nothing when the actor's slot is empty. The damage is not split: a caster with 900 HP
    // that hits three front slots sets 900 on each of them. Its own HP changes last, so the amount
    // is still the full one.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20035 final : public CEarlyEnemySkill {
public:
    CSpell_20035(int, int level, CBattle* battle) : CEarlyEnemySkill(20035, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20036 final : public CMistSkill {
public:
    CSpell_20036(int, int level, CBattle* battle)
        : CMistSkill(RequiredRow(enemy_skill_rows::kMistStyles, 20036), level, battle)
    {
    }
};
// This stance and the next have no OnHit here, so whatever they do at the hit comes from the
// inherited rules and the rows of their number.
class CSpell_20037 final : public CStanceSkill {
public:
    CSpell_20037(int, int level, CBattle* battle)
        : CStanceSkill(RequiredRow(enemy_skill_rows::kStanceStyles, 20037), level, battle)
    {
    }
};
class CSpell_20038 final : public CStanceSkill {
public:
    CSpell_20038(int, int level, CBattle* battle)
        : CStanceSkill(RequiredRow(enemy_skill_rows::kStanceStyles, 20038), level, battle)
    {
    }
};
class CSpell_20039 final : public CEarlyEnemySkill {
public:
    CSpell_20039(int, int level, CBattle* battle) : CEarlyEnemySkill(20039, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20040 final : public CBurstStrikeSkill {
public:
    CSpell_20040(int, int level, CBattle* battle) : CBurstStrikeSkill(20040, level, battle) {}
};
class CSpell_20041 final : public CMistSkill {
public:
    CSpell_20041(int, int level, CBattle* battle)
        : CMistSkill(RequiredRow(enemy_skill_rows::kMistStyles, 20041), level, battle)
    {
    }
};
// Same base as 20040; 20041 between them is a mist, so neighbouring numbers do not imply a shared
// script.
class CSpell_20042 final : public CBurstStrikeSkill {
public:
    CSpell_20042(int, int level, CBattle* battle) : CBurstStrikeSkill(20042, level, battle) {}
};
class CSpell_20043 final : public CTremorSkill {
public:
    CSpell_20043(int, int level, CBattle* battle) : CTremorSkill(20043, level, battle) {}
};
class CSpell_20044 final : public CStingSkill {
public:
    CSpell_20044(int, int level, CBattle* battle)
        : CStingSkill(RequiredRow(enemy_skill_rows::kStingStyles, 20044), level, battle)
    {
    }
};
/// Heals the caster by level percent of its maximum HP.
class CSpell_20045 final : public CHealSkill {
public:
    CSpell_20045(int, int level, CBattle* battle) : CHealSkill(20045, level, battle) {}
    // Reads its own row of kLevelHeals, apart from the one for 20056, so the two heals can be
    // tuned separately although they call the same HealLevelShare.
    void OnHit() override;
};
/// Drains: the caster heals by the damage the bite deals.
class CSpell_20046 final : public CEarlyEnemySkill {
public:
    CSpell_20046(int, int level, CBattle* battle) : CEarlyEnemySkill(20046, level, battle) {}
    // Passes the kDrains row for 20046 to enemy_rules::Drain; the level is not passed, so it plays
    // no direct part in this call.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// Regains HP for a knock-out seen at the hit.
class CSpell_20047 final : public CEarlyEnemySkill {
public:
    CSpell_20047(int, int level, CBattle* battle) : CEarlyEnemySkill(20047, level, battle) {}
    // Works from kSwallowRegain, a single setting and not a table searched by number. Like the
    // drain above, the call takes no level.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20048 final : public CEarlyEnemySkill {
public:
    CSpell_20048(int, int level, CBattle* battle) : CEarlyEnemySkill(20048, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20049 final : public CEarlyEnemySkill {
public:
    CSpell_20049(int, int level, CBattle* battle) : CEarlyEnemySkill(20049, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20050 final : public CComboStrikeSkill {
public:
    CSpell_20050(int, int level, CBattle* battle) : CComboStrikeSkill(20050, level, battle) {}
};
class CSpell_20051 final : public CEarlyEnemySkill {
public:
    CSpell_20051(int, int level, CBattle* battle) : CEarlyEnemySkill(20051, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Turns the caster's stat-change penalties into bonuses twice as large.
class CSpell_20052 final : public CEarlyEnemySkill {
public:
    CSpell_20052(int, int level, CBattle* battle) : CEarlyEnemySkill(20052, level, battle) {}
    // Goes through hit_rules::Ease with kDownReversal and the level. By the rule above, a penalty
    // of 10 turns into a bonus of 20.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20053 final : public CEarlyEnemySkill {
public:
    CSpell_20053(int, int level, CBattle* battle) : CEarlyEnemySkill(20053, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20054 final : public CComboStrikeSkill {
public:
    CSpell_20054(int, int level, CBattle* battle) : CComboStrikeSkill(20054, level, battle) {}
};
/// Draws its five stat-down rows at random.
class CSpell_20055 final : public CEarlyEnemySkill {
public:
    // Deferred for the same reason as 20029: the class overrides Hook, and that override is out of
    // reach until the base constructors have finished.
    CSpell_20055(int, int level, CBattle* battle) : CEarlyEnemySkill(20055, level, battle, ActionBuild::Deferred)
    {
        // Runs the build, and with it the random draw, so the stat-down rows are settled when the
        // skill is created and not at the hit. Two skills built at the same level can differ.
        Construct();
    }

protected:
    // Acts in the Rows step, where DrawLowerings writes into effects; 20029 uses the same hook for
    // the Power step.
    void Hook(ActionStep step) override;
    void DrawFrame(int frame) override;
};
/// Heals the caster by level percent of its maximum HP.
class CSpell_20056 final : public CHealSkill {
public:
    CSpell_20056(int, int level, CBattle* battle) : CHealSkill(20056, level, battle) {}
    // Calls the same rule as 20045 with the kLevelHeals row stored under 20056.
    void OnHit() override;
};
// From here to 20062 each class has a script of its own and no rule of its own at the hit.
class CSpell_20057 final : public CEarlyEnemySkill {
public:
    CSpell_20057(int, int level, CBattle* battle) : CEarlyEnemySkill(20057, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20058 final : public CEarlyEnemySkill {
public:
    CSpell_20058(int, int level, CBattle* battle) : CEarlyEnemySkill(20058, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20059 final : public CEarlyEnemySkill {
public:
    CSpell_20059(int, int level, CBattle* battle) : CEarlyEnemySkill(20059, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20060 final : public CEarlyEnemySkill {
public:
    CSpell_20060(int, int level, CBattle* battle) : CEarlyEnemySkill(20060, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20061 final : public CEarlyEnemySkill {
public:
    CSpell_20061(int, int level, CBattle* battle) : CEarlyEnemySkill(20061, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_20062 final : public CEarlyEnemySkill {
public:
    CSpell_20062(int, int level, CBattle* battle) : CEarlyEnemySkill(20062, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
// The numbers jump here from 20062 to 20131, because 20063 begins the range of CLateEnemySkill.
// These last four still build from the early tables, so their rows and names must be there.
class CSpell_20131 final : public CTremorSkill {
public:
    CSpell_20131(int, int level, CBattle* battle) : CTremorSkill(20131, level, battle) {}
};
class CSpell_20132 final : public CFlareStormSkill {
public:
    CSpell_20132(int, int level, CBattle* battle) : CFlareStormSkill(20132, level, battle) {}
};
class CSpell_20133 final : public CFlareStormSkill {
public:
    CSpell_20133(int, int level, CBattle* battle) : CFlareStormSkill(20133, level, battle) {}
};
// Not a flare storm despite following two of them: it overrides DrawFrame itself, directly under
// the family base.
class CSpell_20134 final : public CEarlyEnemySkill {
public:
    CSpell_20134(int, int level, CBattle* battle) : CEarlyEnemySkill(20134, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
