// The enemy skills 20063 to 20173 but 20114 and 20131 to 20134 (those are early): one thin class per number over
// the rows of enemy_skill_rows_late.h.
//
// A class names its number. Its drawing is the script its row in kLateScriptRows names, played by the base's DrawFrame
// (enemy_skill_scripts_late_*.cpp); a script shared by several classes reads what tells them apart from a small row
// table (kMoteRows, kBloomRows). Its rule at the hit is its OnHit (enemy_skill_rules_late.cpp). A class with
// neither is all frame: the veil, its loads, its sounds and its hit.
#pragma once

#include "spells/enemy/enemy_skill.h"
#include "spells/enemy/enemy_skill_rows_late.h"

class CBattle;

/// The family base of the enemy skills 20063-20173: builds from kLateSkillTables and kLateSkillNames.
class CLateEnemySkill : public CEnemySkill {
protected:
    CLateEnemySkill(int number, int level, CBattle* battle)
        : CEnemySkill(kLateSkillTables, late_skill_rows::kLateSkillNames, number, level, battle)
    {
    }
    /// The script of the class's row in kLateScriptRows; nothing for a class without one.
    void DrawFrame(int frame) override;

private:
    // enemy_skill_scripts_late_flashes.cpp
    void DrawGrowingPicture(int frame);
    void DrawGlowingSparks(int frame);
    void DrawRisingMotes(int frame);
    void DrawSparkStream(int frame);
    void DrawWaveStream(int frame);
    void DrawBeamSweep(int frame);
    void DrawSplitScreen(int frame);
    void DrawTargetRing(int frame);
    void DrawTargetBurst(int frame);
    // enemy_skill_scripts_late_target_strikes.cpp
    void DrawOrbStrike(int frame);
    void DrawFangStrike(int frame);
    void DrawWaveSweep(int frame);
    void DrawDrops(int frame);
    // enemy_skill_scripts_late_streams.cpp
    void DrawCrossingStreams(int frame);
    // enemy_skill_scripts_late_shock_rings.cpp
    void DrawShockStrike(int frame);
    void DrawCollapsingGlow(int frame);
    void DrawPouringRings(int frame);
    // enemy_skill_scripts_late_orbs.cpp
    void DrawConvergingOrbs(int frame);
    // enemy_skill_scripts_late_converging.cpp
    void DrawCollapsingStar(int frame);
    void DrawGatheringCharge(int frame);
    void DrawRingColumn(int frame);
    void DrawOrbitingOrbs(int frame);
    // enemy_skill_scripts_late_weaving.cpp
    void DrawWeavingHeads(int frame);
    // enemy_skill_scripts_late_volleys.cpp
    void DrawOrbitingMotes(int frame);
    void DrawVolley(int frame);
    void DrawImpactStreak(int frame);
    // enemy_skill_scripts_late_centre_bursts.cpp
    void DrawLoneBloom(int frame);
    void DrawBladeBloom(int frame);
    void DrawTremblingCircle(int frame);
    // enemy_skill_scripts_late_lightning.cpp
    void DrawScreenSlashes(int frame);
    void DrawRisingGlints(int frame);
    void DrawDarkStreaks(int frame);
    void DrawFallingBolts(int frame);
    // enemy_skill_scripts_late_blooms.cpp
    void DrawTargetCurse(int frame);
    void DrawBloom(int frame);
    void DrawGlimmer(int frame);
    void DrawConvergingRings(int frame);
    void DrawSpiralRings(int frame);
    // enemy_skill_scripts_late_pillars.cpp
    void DrawEmbers(int frame);
    void DrawFallingColumn(int frame);
    void DrawTintedRings(int frame);
    void DrawEmberPillars(int frame);
    void DrawSpinningCore(int frame);
    // enemy_skill_scripts_late_cores.cpp
    void DrawCollapsingCore(int frame);
    void DrawSwellingRings(int frame);
    void DrawGrowingRays(int frame);
    // enemy_skill_scripts_late_blades.cpp
    void DrawSweepingBlades(int frame);
    void DrawGreatBlade(int frame);
    void DrawLance(int frame);
    // enemy_skill_scripts_late_falling_strikes.cpp
    void DrawFallingStrike(int frame);
    void DrawStrikeColumn(int frame);
    void DrawStrikeParticles();
    void DrawGatheringRings(int frame);
    void DrawFallingShards(int frame);
    void DrawBlasts(int frame);
    // enemy_skill_scripts_late_orbits.cpp
    void DrawOrbitingLights(int frame);
    void DrawGathering(int frame);
    void DrawGlidingMotes(int frame);
};

class CSpell_20063 final : public CLateEnemySkill {
public:
    CSpell_20063(int, int level, CBattle* battle) : CLateEnemySkill(20063, level, battle) {}
};
class CSpell_20064 final : public CLateEnemySkill {
public:
    CSpell_20064(int, int level, CBattle* battle) : CLateEnemySkill(20064, level, battle) {}
};
class CSpell_20065 final : public CLateEnemySkill {
public:
    CSpell_20065(int, int level, CBattle* battle) : CLateEnemySkill(20065, level, battle) {}
};
class CSpell_20066 final : public CLateEnemySkill {
public:
    CSpell_20066(int, int level, CBattle* battle) : CLateEnemySkill(20066, level, battle) {}
};
class CSpell_20067 final : public CLateEnemySkill {
public:
    CSpell_20067(int, int level, CBattle* battle) : CLateEnemySkill(20067, level, battle) {}
};
class CSpell_20068 final : public CLateEnemySkill {
public:
    CSpell_20068(int, int level, CBattle* battle) : CLateEnemySkill(20068, level, battle) {}
};
class CSpell_20069 final : public CLateEnemySkill {
public:
    CSpell_20069(int, int level, CBattle* battle) : CLateEnemySkill(20069, level, battle) {}
};
class CSpell_20070 final : public CLateEnemySkill {
public:
    CSpell_20070(int, int level, CBattle* battle) : CLateEnemySkill(20070, level, battle) {}
};
class CSpell_20071 final : public CLateEnemySkill {
public:
    CSpell_20071(int, int level, CBattle* battle) : CLateEnemySkill(20071, level, battle) {}
};
class CSpell_20072 final : public CLateEnemySkill {
public:
    CSpell_20072(int, int level, CBattle* battle) : CLateEnemySkill(20072, level, battle) {}
};
class CSpell_20073 final : public CLateEnemySkill {
public:
    CSpell_20073(int, int level, CBattle* battle) : CLateEnemySkill(20073, level, battle) {}
};
class CSpell_20074 final : public CLateEnemySkill {
public:
    CSpell_20074(int, int level, CBattle* battle) : CLateEnemySkill(20074, level, battle) {}
};
class CSpell_20075 final : public CLateEnemySkill {
public:
    CSpell_20075(int, int level, CBattle* battle) : CLateEnemySkill(20075, level, battle) {}
};
class CSpell_20076 final : public CLateEnemySkill {
public:
    CSpell_20076(int, int level, CBattle* battle) : CLateEnemySkill(20076, level, battle) {}
};
class CSpell_20077 final : public CLateEnemySkill {
public:
    CSpell_20077(int, int level, CBattle* battle) : CLateEnemySkill(20077, level, battle) {}
};
class CSpell_20078 final : public CLateEnemySkill {
public:
    CSpell_20078(int, int level, CBattle* battle) : CLateEnemySkill(20078, level, battle) {}
};
class CSpell_20079 final : public CLateEnemySkill {
public:
    CSpell_20079(int, int level, CBattle* battle) : CLateEnemySkill(20079, level, battle) {}
};
/// Turns the first enemy standing into the shapeshifter, whoever it is.
class CSpell_20080 final : public CLateEnemySkill {
public:
    CSpell_20080(int, int level, CBattle* battle) : CLateEnemySkill(20080, level, battle) {}
    void OnHit() override;
};
/// Empties the gauges of the occupied front slots.
class CSpell_20081 final : public CLateEnemySkill {
public:
    CSpell_20081(int, int level, CBattle* battle) : CLateEnemySkill(20081, level, battle) {}
    void OnHit() override;
};
class CSpell_20082 final : public CLateEnemySkill {
public:
    CSpell_20082(int, int level, CBattle* battle) : CLateEnemySkill(20082, level, battle) {}
};
class CSpell_20083 final : public CLateEnemySkill {
public:
    CSpell_20083(int, int level, CBattle* battle) : CLateEnemySkill(20083, level, battle) {}
};
class CSpell_20084 final : public CLateEnemySkill {
public:
    CSpell_20084(int, int level, CBattle* battle) : CLateEnemySkill(20084, level, battle) {}
};
class CSpell_20085 final : public CLateEnemySkill {
public:
    CSpell_20085(int, int level, CBattle* battle) : CLateEnemySkill(20085, level, battle) {}
};
class CSpell_20086 final : public CLateEnemySkill {
public:
    CSpell_20086(int, int level, CBattle* battle) : CLateEnemySkill(20086, level, battle) {}
};
/// Hides its caster behind the empty picture.
class CSpell_20087 final : public CLateEnemySkill {
public:
    CSpell_20087(int, int level, CBattle* battle) : CLateEnemySkill(20087, level, battle) {}
    void OnHit() override;
};
/// Shows the hidden caster again.
class CSpell_20088 final : public CLateEnemySkill {
public:
    CSpell_20088(int, int level, CBattle* battle) : CLateEnemySkill(20088, level, battle) {}
    void OnHit() override;
};
class CSpell_20089 final : public CLateEnemySkill {
public:
    CSpell_20089(int, int level, CBattle* battle) : CLateEnemySkill(20089, level, battle) {}
};
class CSpell_20090 final : public CLateEnemySkill {
public:
    CSpell_20090(int, int level, CBattle* battle) : CLateEnemySkill(20090, level, battle) {}
};
/// Halves a hit target's MP.
class CSpell_20091 final : public CLateEnemySkill {
public:
    CSpell_20091(int, int level, CBattle* battle) : CLateEnemySkill(20091, level, battle) {}
    void OnHit() override;
};
class CSpell_20092 final : public CLateEnemySkill {
public:
    CSpell_20092(int, int level, CBattle* battle) : CLateEnemySkill(20092, level, battle) {}
};
class CSpell_20093 final : public CLateEnemySkill {
public:
    CSpell_20093(int, int level, CBattle* battle) : CLateEnemySkill(20093, level, battle) {}
};
class CSpell_20094 final : public CLateEnemySkill {
public:
    CSpell_20094(int, int level, CBattle* battle) : CLateEnemySkill(20094, level, battle) {}
};
class CSpell_20095 final : public CLateEnemySkill {
public:
    CSpell_20095(int, int level, CBattle* battle) : CLateEnemySkill(20095, level, battle) {}
};
class CSpell_20096 final : public CLateEnemySkill {
public:
    CSpell_20096(int, int level, CBattle* battle) : CLateEnemySkill(20096, level, battle) {}
};
class CSpell_20097 final : public CLateEnemySkill {
public:
    CSpell_20097(int, int level, CBattle* battle) : CLateEnemySkill(20097, level, battle) {}
};
class CSpell_20098 final : public CLateEnemySkill {
public:
    CSpell_20098(int, int level, CBattle* battle) : CLateEnemySkill(20098, level, battle) {}
};
/// The caster heals the damage its target takes.
class CSpell_20099 final : public CLateEnemySkill {
public:
    CSpell_20099(int, int level, CBattle* battle) : CLateEnemySkill(20099, level, battle) {}
    void OnHit() override;
};
/// Places its spear on frame 1, before its loads.
class CSpell_20100 final : public CLateEnemySkill {
public:
    CSpell_20100(int, int level, CBattle* battle) : CLateEnemySkill(20100, level, battle) {}
    int Animate(int frame) override;
};
class CSpell_20101 final : public CLateEnemySkill {
public:
    CSpell_20101(int, int level, CBattle* battle) : CLateEnemySkill(20101, level, battle) {}
};
/// Leaves its target at 1 HP.
class CSpell_20102 final : public CLateEnemySkill {
public:
    CSpell_20102(int, int level, CBattle* battle) : CLateEnemySkill(20102, level, battle) {}
    void OnHit() override;
};
/// Cuts the screen in two: it captures the scene into two off-screen images of its own; halves the HP of every hit
/// front member.
class CSpell_20103 final : public CLateEnemySkill {
public:
    CSpell_20103(int, int level, CBattle* battle) : CLateEnemySkill(20103, level, battle) {}
    void OnHit() override;
    int Animate(int frame) override;
};
/// Every hit front member loses 2 MP.
class CSpell_20104 final : public CLateEnemySkill {
public:
    CSpell_20104(int, int level, CBattle* battle) : CLateEnemySkill(20104, level, battle) {}
    void OnHit() override;
};
class CSpell_20105 final : public CLateEnemySkill {
public:
    CSpell_20105(int, int level, CBattle* battle) : CLateEnemySkill(20105, level, battle) {}
};
/// Knocks out every frightened front member.
class CSpell_20106 final : public CLateEnemySkill {
public:
    CSpell_20106(int, int level, CBattle* battle) : CLateEnemySkill(20106, level, battle) {}
    void OnHit() override;
};
class CSpell_20107 final : public CLateEnemySkill {
public:
    CSpell_20107(int, int level, CBattle* battle) : CLateEnemySkill(20107, level, battle) {}
};
/// Empties a hit target's MP.
class CSpell_20108 final : public CLateEnemySkill {
public:
    CSpell_20108(int, int level, CBattle* battle) : CLateEnemySkill(20108, level, battle) {}
    void OnHit() override;
};
/// Every enemy acts at once; the caster keeps 1 HP.
class CSpell_20109 final : public CLateEnemySkill {
public:
    CSpell_20109(int, int level, CBattle* battle) : CLateEnemySkill(20109, level, battle) {}
    void OnHit() override;
};
class CSpell_20110 final : public CLateEnemySkill {
public:
    CSpell_20110(int, int level, CBattle* battle) : CLateEnemySkill(20110, level, battle) {}
};
class CSpell_20111 final : public CLateEnemySkill {
public:
    CSpell_20111(int, int level, CBattle* battle) : CLateEnemySkill(20111, level, battle) {}
};
/// Empties the MP of the whole party.
class CSpell_20112 final : public CLateEnemySkill {
public:
    CSpell_20112(int, int level, CBattle* battle) : CLateEnemySkill(20112, level, battle) {}
    void OnHit() override;
};
/// Leaves the whole party at 1 HP.
class CSpell_20113 final : public CLateEnemySkill {
public:
    CSpell_20113(int, int level, CBattle* battle) : CLateEnemySkill(20113, level, battle) {}
    void OnHit() override;
};
class CSpell_20115 final : public CLateEnemySkill {
public:
    CSpell_20115(int, int level, CBattle* battle) : CLateEnemySkill(20115, level, battle) {}
};
class CSpell_20116 final : public CLateEnemySkill {
public:
    CSpell_20116(int, int level, CBattle* battle) : CLateEnemySkill(20116, level, battle) {}
};
/// The caster heals half its maximum HP.
class CSpell_20117 final : public CLateEnemySkill {
public:
    CSpell_20117(int, int level, CBattle* battle) : CLateEnemySkill(20117, level, battle) {}
    void OnHit() override;
};
/// Every enemy heals level % of its maximum HP.
class CSpell_20118 final : public CLateEnemySkill {
public:
    CSpell_20118(int, int level, CBattle* battle) : CLateEnemySkill(20118, level, battle) {}
    void OnHit() override;
};
/// Cures every enemy's ailments and stat drops.
class CSpell_20119 final : public CLateEnemySkill {
public:
    CSpell_20119(int, int level, CBattle* battle) : CLateEnemySkill(20119, level, battle) {}
    void OnHit() override;
};
/// Calls its master into slot 13.
class CSpell_20120 final : public CLateEnemySkill {
public:
    CSpell_20120(int, int level, CBattle* battle) : CLateEnemySkill(20120, level, battle) {}
    void OnHit() override;
};
/// Halves the target's MP and heals the caster by that many % of its maximum HP.
class CSpell_20121 final : public CLateEnemySkill {
public:
    CSpell_20121(int, int level, CBattle* battle) : CLateEnemySkill(20121, level, battle) {}
    void OnHit() override;
};
class CSpell_20122 final : public CLateEnemySkill {
public:
    CSpell_20122(int, int level, CBattle* battle) : CLateEnemySkill(20122, level, battle) {}
};
/// The caster heals half its maximum HP.
class CSpell_20123 final : public CLateEnemySkill {
public:
    CSpell_20123(int, int level, CBattle* battle) : CLateEnemySkill(20123, level, battle) {}
    void OnHit() override;

protected:
    /// Takes the second form on its hit frame, between the veil and the flash.
    void DrawFrame(int frame) override;
};
class CSpell_20124 final : public CLateEnemySkill {
public:
    CSpell_20124(int, int level, CBattle* battle) : CLateEnemySkill(20124, level, battle) {}
};
class CSpell_20125 final : public CLateEnemySkill {
public:
    CSpell_20125(int, int level, CBattle* battle) : CLateEnemySkill(20125, level, battle) {}
};
/// Steps into slot 13 in its true form and calls its two lights.
class CSpell_20126 final : public CLateEnemySkill {
public:
    CSpell_20126(int, int level, CBattle* battle) : CLateEnemySkill(20126, level, battle) {}
    void OnHit() override;
};
/// Every enemy heals ten times the damage the target takes.
class CSpell_20127 final : public CLateEnemySkill {
public:
    CSpell_20127(int, int level, CBattle* battle) : CLateEnemySkill(20127, level, battle) {}
    void OnHit() override;
};
/// Fills every empty enemy slot with its brood.
class CSpell_20128 final : public CLateEnemySkill {
public:
    CSpell_20128(int, int level, CBattle* battle) : CLateEnemySkill(20128, level, battle) {}
    void OnHit() override;
};
/// Fills every empty enemy slot with its pack, as strong as the level.
class CSpell_20129 final : public CLateEnemySkill {
public:
    CSpell_20129(int, int level, CBattle* battle) : CLateEnemySkill(20129, level, battle) {}
    void OnHit() override;
};
/// The caster gains what the party loses.
class CSpell_20130 final : public CLateEnemySkill {
public:
    CSpell_20130(int, int level, CBattle* battle) : CLateEnemySkill(20130, level, battle) {}
    void OnHit() override;
};
/// Fills every empty enemy slot with one twin or the other.
class CSpell_20135 final : public CLateEnemySkill {
public:
    CSpell_20135(int, int level, CBattle* battle) : CLateEnemySkill(20135, level, battle) {}
    void OnHit() override;
};
/// Halves an ally's HP for the caster's strength.
class CSpell_20136 final : public CLateEnemySkill {
public:
    CSpell_20136(int, int level, CBattle* battle) : CLateEnemySkill(20136, level, battle) {}
    void OnHit() override;
};
/// Paralyses the whole front.
class CSpell_20137 final : public CLateEnemySkill {
public:
    CSpell_20137(int, int level, CBattle* battle) : CLateEnemySkill(20137, level, battle) {}
    void OnHit() override;
};
class CSpell_20138 final : public CLateEnemySkill {
public:
    CSpell_20138(int, int level, CBattle* battle) : CLateEnemySkill(20138, level, battle) {}
};
class CSpell_20139 final : public CLateEnemySkill {
public:
    CSpell_20139(int, int level, CBattle* battle) : CLateEnemySkill(20139, level, battle) {}
};
class CSpell_20140 final : public CLateEnemySkill {
public:
    CSpell_20140(int, int level, CBattle* battle) : CLateEnemySkill(20140, level, battle) {}
};
class CSpell_20141 final : public CLateEnemySkill {
public:
    CSpell_20141(int, int level, CBattle* battle) : CLateEnemySkill(20141, level, battle) {}
};
/// Calls two helpers, chosen by the level.
class CSpell_20142 final : public CLateEnemySkill {
public:
    CSpell_20142(int, int level, CBattle* battle) : CLateEnemySkill(20142, level, battle) {}
    void OnHit() override;
};
class CSpell_20143 final : public CLateEnemySkill {
public:
    CSpell_20143(int, int level, CBattle* battle) : CLateEnemySkill(20143, level, battle) {}
};
/// The target ally heals level % of its maximum HP.
class CSpell_20144 final : public CLateEnemySkill {
public:
    CSpell_20144(int, int level, CBattle* battle) : CLateEnemySkill(20144, level, battle) {}
    void OnHit() override;
};
/// Takes the third form and calls its guards.
class CSpell_20145 final : public CLateEnemySkill {
public:
    CSpell_20145(int, int level, CBattle* battle) : CLateEnemySkill(20145, level, battle) {}
    void OnHit() override;
};
class CSpell_20146 final : public CLateEnemySkill {
public:
    CSpell_20146(int, int level, CBattle* battle) : CLateEnemySkill(20146, level, battle) {}
};
class CSpell_20147 final : public CLateEnemySkill {
public:
    CSpell_20147(int, int level, CBattle* battle) : CLateEnemySkill(20147, level, battle) {}
};
/// Every front member loses as much maximum HP as it takes damage.
class CSpell_20148 final : public CLateEnemySkill {
public:
    CSpell_20148(int, int level, CBattle* battle) : CLateEnemySkill(20148, level, battle) {}
    void OnHit() override;
};
/// Every front member loses as much maximum HP as it takes damage.
class CSpell_20149 final : public CLateEnemySkill {
public:
    CSpell_20149(int, int level, CBattle* battle) : CLateEnemySkill(20149, level, battle) {}
    void OnHit() override;
};
/// Every front member loses 2 maximum MP.
class CSpell_20150 final : public CLateEnemySkill {
public:
    CSpell_20150(int, int level, CBattle* battle) : CLateEnemySkill(20150, level, battle) {}
    void OnHit() override;
};
class CSpell_20151 final : public CLateEnemySkill {
public:
    CSpell_20151(int, int level, CBattle* battle) : CLateEnemySkill(20151, level, battle) {}
};
/// Empties the MP of the front.
class CSpell_20152 final : public CLateEnemySkill {
public:
    CSpell_20152(int, int level, CBattle* battle) : CLateEnemySkill(20152, level, battle) {}
    void OnHit() override;
};
/// Leaves the front at 1 HP.
class CSpell_20153 final : public CLateEnemySkill {
public:
    CSpell_20153(int, int level, CBattle* battle) : CLateEnemySkill(20153, level, battle) {}
    void OnHit() override;
};
/// Splits into every empty enemy slot, each copy weaker the more often its slot was filled.
class CSpell_20154 final : public CLateEnemySkill {
public:
    CSpell_20154(int, int level, CBattle* battle) : CLateEnemySkill(20154, level, battle) {}
    void OnHit() override;
};
class CSpell_20155 final : public CLateEnemySkill {
public:
    CSpell_20155(int, int level, CBattle* battle) : CLateEnemySkill(20155, level, battle) {}
};
class CSpell_20156 final : public CLateEnemySkill {
public:
    CSpell_20156(int, int level, CBattle* battle) : CLateEnemySkill(20156, level, battle) {}
};
/// Throws the party's formation into disorder.
class CSpell_20157 final : public CLateEnemySkill {
public:
    CSpell_20157(int, int level, CBattle* battle) : CLateEnemySkill(20157, level, battle) {}
    void OnHit() override;
};
class CSpell_20158 final : public CLateEnemySkill {
public:
    CSpell_20158(int, int level, CBattle* battle) : CLateEnemySkill(20158, level, battle) {}
};
/// Calls its four cores.
class CSpell_20159 final : public CLateEnemySkill {
public:
    CSpell_20159(int, int level, CBattle* battle) : CLateEnemySkill(20159, level, battle) {}
    void OnHit() override;
};
/// Resets the caster's stat changes.
class CSpell_20160 final : public CLateEnemySkill {
public:
    CSpell_20160(int, int level, CBattle* battle) : CLateEnemySkill(20160, level, battle) {}
    void OnHit() override;
};
/// Strips every raise of the front.
class CSpell_20161 final : public CLateEnemySkill {
public:
    CSpell_20161(int, int level, CBattle* battle) : CLateEnemySkill(20161, level, battle) {}
    void OnHit() override;
};
class CSpell_20162 final : public CLateEnemySkill {
public:
    CSpell_20162(int, int level, CBattle* battle) : CLateEnemySkill(20162, level, battle) {}
};
class CSpell_20163 final : public CLateEnemySkill {
public:
    CSpell_20163(int, int level, CBattle* battle) : CLateEnemySkill(20163, level, battle) {}
};
class CSpell_20164 final : public CLateEnemySkill {
public:
    CSpell_20164(int, int level, CBattle* battle) : CLateEnemySkill(20164, level, battle) {}
};
class CSpell_20165 final : public CLateEnemySkill {
public:
    CSpell_20165(int, int level, CBattle* battle) : CLateEnemySkill(20165, level, battle) {}
};
class CSpell_20166 final : public CLateEnemySkill {
public:
    CSpell_20166(int, int level, CBattle* battle) : CLateEnemySkill(20166, level, battle) {}
};
/// Throws the party's formation into disorder.
class CSpell_20167 final : public CLateEnemySkill {
public:
    CSpell_20167(int, int level, CBattle* battle) : CLateEnemySkill(20167, level, battle) {}
    void OnHit() override;
};
class CSpell_20168 final : public CLateEnemySkill {
public:
    CSpell_20168(int, int level, CBattle* battle) : CLateEnemySkill(20168, level, battle) {}
};
class CSpell_20169 final : public CLateEnemySkill {
public:
    CSpell_20169(int, int level, CBattle* battle) : CLateEnemySkill(20169, level, battle) {}
};
class CSpell_20170 final : public CLateEnemySkill {
public:
    CSpell_20170(int, int level, CBattle* battle) : CLateEnemySkill(20170, level, battle) {}
};
class CSpell_20171 final : public CLateEnemySkill {
public:
    CSpell_20171(int, int level, CBattle* battle) : CLateEnemySkill(20171, level, battle) {}
};
/// Brings in the next stage of the first boss rush.
class CSpell_20172 final : public CLateEnemySkill {
public:
    CSpell_20172(int, int level, CBattle* battle) : CLateEnemySkill(20172, level, battle) {}
    void OnHit() override;
};
/// Brings in the next stage of the strong boss rush.
class CSpell_20173 final : public CLateEnemySkill {
public:
    CSpell_20173(int, int level, CBattle* battle) : CLateEnemySkill(20173, level, battle) {}
    void OnHit() override;
};
