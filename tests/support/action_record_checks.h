// Checks shared by the value tables of the action families: the scalars and shape a class's record takes and the
// effect entries it writes, with what the loaded caster kit adds to them.
#pragma once

#include "spells/action/spell.h"
#include "support/caster_fixture.h"

#include <gtest/gtest.h>
#include <map>

/// Short names for the columns of the value tables.
namespace value_shorthand {
inline constexpr Caster B = Caster::Bare, K = Caster::Loaded, E = Caster::Enemy;
inline constexpr int kFire = kElementFire, kCold = kElementCold, kWind = kElementWind, kNature = kElementNature,
                     kMystic = kElementMystic, kSpirit = kElementSpirit, kNether = kElementNether,
                     kPhys = kElementPhysical, kNone = kElementNone;
} // namespace value_shorthand

/// The levels a value row's four powers are typed at.
inline constexpr int kPowerLevels[] = { 0, 1, 2, 5 };

/// One effect entry a value table expects of a class built at a level by a caster.
struct EffectCase {
    int number;
    int level;
    Caster caster;
    int entry, amount, duration, chance;
};

/// The target kind, the one element and the caster coefficients a value row types for a class.
struct ActionShape {
    int target, element;
    int atk, mag, def, mnd, defRatio, mindRatio;
};

inline void ExpectShape(const CSpell& s, const ActionShape& want)
{
    EXPECT_EQ(s.TargetKind, want.target);
    for (int e = 0; e < kElementCount; ++e)
        EXPECT_EQ(s.elements[e], e == want.element ? 1 : 0) << "element " << e;
    EXPECT_EQ(s.attackCoef, want.atk);
    EXPECT_EQ(s.magicCoef, want.mag);
    EXPECT_EQ(s.defenceCoef, want.def);
    EXPECT_EQ(s.mindCoef, want.mnd);
    EXPECT_EQ(s.defenceRatio, want.defRatio);
    EXPECT_EQ(s.mindRatio, want.mindRatio);
}

/// The scalars a value row types for one build of a class.
struct ActionScalars {
    int cost;
    ActionShape shape;
    int power, accuracy, gauge;
};

/// Checks the scalars, the damage range (130 / 80 where the loaded kit's skill 206 widens it, else 110 / 90) and the
/// name, which comes from the skill texts.
inline void ExpectScalars(const CSpell& s, const ActionScalars& want, bool widenedRange)
{
    EXPECT_EQ(s.mpCost, want.cost);
    ExpectShape(s, want.shape);
    EXPECT_EQ(s.power, want.power);
    EXPECT_EQ(s.accuracy, want.accuracy);
    EXPECT_EQ(s.gaugeAfter, want.gauge);
    EXPECT_EQ(s.randomMax, widenedRange ? 130 : 110);
    EXPECT_EQ(s.randomMin, widenedRange ? 80 : 90);
    EXPECT_STRNE(s.name.c_str(), "") << "named from the skill texts";
}

/// What the loaded kit writes into an action whose caster coefficients add up to more than 0: skills 140-146 give
/// every ailment 5,000 at 25 %, items 19, 21 and 24 a further 6,600 at 8 % (paralysis, shock, instant death) and
/// item 23 5,000 at 20 % (silence); skills 147-151 lower ATK to SPD by 12 at 66 %; every such entry lasts 100.
inline const std::map<int, SpellEffect>& LoadedKitBonus()
{
    static const std::map<int, SpellEffect> bonus = {
        { 0, { 5000, 100, 25 } },
        { 1, { 11600, 100, 33 } },
        { 2, { 5000, 100, 25 } },
        { 3, { 11600, 100, 33 } },
        { 4, { 5000, 100, 25 } },
        { 5, { 10000, 100, 45 } },
        { 6, { 11600, 100, 33 } },
        { 10, { -12, 100, 66 } },
        { 11, { -12, 100, 66 } },
        { 12, { -12, 100, 66 } },
        { 13, { -12, 100, 66 } },
        { 14, { -12, 100, 66 } },
    };
    return bonus;
}

/// The entries the caster's kit writes before the action's own rows: the loaded kit's bonuses where the action's
/// coefficients add up to more than 0, else none.
inline std::map<int, SpellEffect> KitBonus(Caster caster, const ActionShape& shape)
{
    if (caster == Caster::Loaded && shape.atk + shape.mag + shape.def + shape.mnd > 0)
        return LoadedKitBonus();
    return {};
}

/// Every effect entry as the map gives it; an entry the map leaves out must be empty.
inline void ExpectEffectEntries(const CSpell& s, const std::map<int, SpellEffect>& expected)
{
    for (int entry = 0; entry < kSpellEffectCount; ++entry) {
        const auto it = expected.find(entry);
        const SpellEffect want = it != expected.end() ? it->second : SpellEffect{};
        const SpellEffect& got = s.effects[entry];
        EXPECT_EQ(got.amount, want.amount) << "entry " << entry;
        EXPECT_EQ(got.duration, want.duration) << "entry " << entry;
        EXPECT_EQ(got.chance, want.chance) << "entry " << entry;
    }
}
