#include "enemies/ordinary_enemy.h"

#include "battle/battle.h"
#include "platform/dx.h"
#include "tables/asset_names.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr int kFirstCountingEnemy = 144; // enemies below keep no turn counter
constexpr int kTurnCounter = 99;
constexpr int kScriptFlag = 10;
constexpr int kPrepareAction = 20038;
constexpr int kStrikeAction = 20039;

const EnemyStatSet* FindStatSet(int number, int variant)
{
    auto sets = std::ranges::equal_range(kEnemyStatSets, number, {}, &EnemyStatSet::number);
    auto found = std::ranges::find_if(
        sets, [variant](const EnemyStatSet& set) { return variant >= set.fromVariant && variant <= set.toVariant; });
    return found == sets.end() ? nullptr : &*found;
}

auto BandsOf(int number, TurnSet set)
{
    return std::ranges::equal_range(kTurnBands, std::pair{ number, set }, {}, [](const TurnBand& band) {
        return std::pair{ band.number, band.set };
    });
}

} // namespace

COrdinaryEnemy::COrdinaryEnemy(const EnemyTraits& traits, CBattle* battle, int slot, int variant)
{
    std::ranges::fill(EffectTable, EffectEntry{});
    Battle = battle;
    Side = 1;
    Id = traits.number;
    Slot = slot;
    Name = EnemyDisplayName(traits.number);
    HpRegen = 0;
    MpRegen = 0;
    BossFlag = 0;
    for (int race = 0; race < kRaceCount; ++race)
        if (traits.races & (1 << race))
            RaceFlags[race] = 1;

    // A variant that selects no set leaves level, HP, the stats and the rewards at 0.
    const EnemyStatSet* set = FindStatSet(traits.number, variant);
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
    std::ranges::copy(traits.affinities, Stats + kStatAffinity);
    std::ranges::copy(traits.resistances, Stats + kStatAilmentResist);
    if (!set || set->drops != 0)
        for (const EnemyDrop& drop : traits.drops)
            if (drop.item != 0)
                AddDropEntry(drop.item, drop.rate);
    // Variant 0 only shows the data (the encyclopedia makes many a frame): no picture.
    if (variant != 0)
        Picture = dx_load_image(EnemyPicturePath(traits.number, variant).c_str(), 0);
    ShadowScale = traits.shadowScale;
}

int COrdinaryEnemy::CountTurn()
{
    if (Id < kFirstCountingEnemy)
        return 0;
    return ++AiWork[kTurnCounter];
}

bool COrdinaryEnemy::HasSet(TurnSet set) const
{
    return !BandsOf(Id, set).empty();
}

TurnSet COrdinaryEnemy::RuleOf(int turn) const
{
    if (turn == 1 && HasSet(TurnSet::First))
        return TurnSet::First;
    if (turn % 2 == 1 && HasSet(TurnSet::Odd))
        return TurnSet::Odd;
    return TurnSet::Usual;
}

const TurnBand* COrdinaryEnemy::QueueBand(TurnSet set, int roll)
{
    for (const TurnBand& band : BandsOf(Id, set))
        if (roll < band.below) {
            Queue(band.action, band.target, band.level);
            return &band;
        }
    return nullptr;
}

void COrdinaryEnemy::Queue(int action, int target, int level)
{
    const int targetSlot = target == kItself ? Slot : PickTarget(target);
    if (targetSlot < 0)
        return;
    Battle->PushAction(action, Slot, targetSlot, level);
}

void COrdinaryEnemy::Think()
{
    const int turn = CountTurn();
    const int roll = dx_get_rand(99);
    QueueBand(RuleOf(turn), roll);
}

void CTwoTurnEnemy::Think()
{
    const int turn = CountTurn();
    const int roll = dx_get_rand(99);
    if (turn == 1) {
        const TurnBand* band = QueueBand(TurnSet::First, roll);
        if (band && band->action == kPrepareAction)
            AiWork[kScriptFlag] = 1;
        return;
    }
    if (AiWork[kScriptFlag] >= 1) {
        Queue(kStrikeAction, kPickFrontTowardFirst);
        AiWork[kScriptFlag] = 0;
        return;
    }
    QueueBand(TurnSet::Usual, roll);
}
