/*
 * Finds the stat set for an enemy's number and variant and fills a unit from it. The caller looks
 * the set up first and passes the result, which may be null, to the constructor; the shared traits
 * are applied either way.
 */
#include "enemies/row_enemy.h"

#include "platform/dx.h"
#include "tables/asset_names.h"
#include "tables/sorted_rows.h"

#include <algorithm>
#include <ranges>
#include <string>

// Both ends of a range are inclusive, and where ranges overlap the earlier row wins. The result
// points into the caller's rows, so those must outlive it.
const EnemyStatSet* FindStatSet(std::span<const EnemyStatSet> sets, int number, int variant)
{
    const auto own = RowsWithKey(sets, number, &EnemyStatSet::number);
    auto found = std::ranges::find_if(
        own, [variant](const EnemyStatSet& set) { return variant >= set.fromVariant && variant <= set.toVariant; });
    return found == own.end() ? nullptr : &*found;
}

CRowEnemy::CRowEnemy(
    const EnemyTraits& traits, const EnemyStatSet* set, int bossFlag, CBattle* battle, int slot, int variant)
{
    std::ranges::fill(EffectTable, EffectEntry{});
    Battle = battle;
    Side = 1;
    Id = traits.number;
    Slot = slot;
    Name = EnemyDisplayName(traits.number);
    HpRegen = 0;
    MpRegen = 0;
    BossFlag = bossFlag;
    // `races` is a bit mask: a value of 5 (bits 0 and 2) sets `RaceFlags[0]` and `RaceFlags[2]`.
    for (int race = 0; race < kRaceCount; ++race)
        if (traits.races & (1 << race))
            RaceFlags[race] = 1;

    if (set) {
        Level = set->level;
        Stats[kStatMaxHp] = set->hp;
        Hp = set->hp;
        Stats[kStatAttack] = set->attack;
        Stats[kStatDefence] = set->defence;
        Stats[kStatMagic] = set->magic;
        Stats[kStatMind] = set->mind;
        Stats[kStatSpeed] = set->speed;
        Stats[kStatAccuracy] = set->accuracy;
        Stats[kStatEvasion] = set->evasion;
        ExpReward = set->exp;
        MoneyReward = set->money;
    }
    // These copies write as many entries as the trait arrays hold, with no bounds check, so the
    // arrays must fit their places in `Stats`.
    std::ranges::copy(traits.affinities, Stats + kStatAffinity);
    std::ranges::copy(traits.resistances, Stats + kStatAilmentResist);
    // A set can switch the shared drops off with `drops` 0; without a set they are still added.
    if (!set || set->drops != 0)
        for (const EnemyDrop& drop : traits.drops)
            if (drop.item != 0)
                AddDropEntry(drop.item, drop.rate);
    // Variant 0 only shows the data (the encyclopedia makes many a frame): no picture. A variant that names no
    // picture file (a branch without one) leaves the handle at 0 as well.
    if (variant != 0)
        if (const std::string path = EnemyPicturePath(traits.number, variant); !path.empty())
            Picture = dx_load_image(path.c_str(), 0);
    ShadowScale = traits.shadowScale;
}
