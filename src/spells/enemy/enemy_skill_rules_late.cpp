// The rules the late enemy skills (20063 to 20173 but 20131 to 20134) run at their hit: summons and splits, the
// boss-rush stages, the party shuffle, the caster's picture changes, and the rules on HP, MP, gauges and effect
// entries.
#include "spells/enemy/enemy_skill_rules_late.h"

#include "battle/battle.h"
#include "platform/dx.h"
#include "spells/action/hit_rules.h"
#include "spells/action/unit_in.h"
#include "spells/enemy/enemy_hit_rules.h"
#include "spells/enemy/enemy_rule_rows.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "tables/asset_names.h"

#include <algorithm>
#include <span>

namespace {

// Holds the one replaceable summon function. It is a function-local static, so it is built on
// first use and can be set before other globals exist. It is returned by reference because
// SetSummonMaker assigns through it.
SummonMaker& Maker()
{
    static SummonMaker maker;
    return maker;
}

// The slot is used as an index without a range check, so callers must pass a valid one.
bool Empty(const CBattle& battle, int slot)
{
    return !battle.units[slot];
}

/// One enemy, with its variant, that a skill places into a slot when that slot is empty; level 0 serves every level.
struct PlacementRow {
    int skill;
    int level;
    int slot;
    int enemy;
    int variant;
};

// clang-format off
// In the order the slots are tested: a slot filled by an earlier row counts as occupied for the next.
constexpr PlacementRow kPlacements[] = {
    // skill  level slot enemy variant
    { 20120, 0, 13, 9360, 1 },
    { 20126, 0, 15, 9361, 1 }, { 20126, 0, 16, 9362, 1 },
    { 20142, 1, 15, 9181, 1 }, { 20142, 1, 16, 9182, 1 },
    { 20142, 2, 15, 9311, 1 }, { 20142, 2, 16, 9312, 1 },
    { 20145, 0, 12,  305, 1 }, { 20145, 0, 14,  305, 1 },
    { 20159, 0, 12, 9355, 1 }, { 20159, 0, 15, 9356, 1 }, { 20159, 0, 16, 9357, 1 }, { 20159, 0, 14, 9358, 1 },
};

/// One stage of a boss rush: the enemies that come in at that `BattleType` (0 = none in that slot).
struct StageRow {
    int type;
    int boss; ///< slot 13
    int left = 0; ///< slot 15
    int right = 0; ///< slot 16
};
// The key is the `BattleType` at the moment of the hit, so the row for 100 brings 9032 and leaves
// the battle at 101. After row 110 the type is 111, which matches nothing: the next hit only
// empties the enemy side.
constexpr StageRow kFirstRush[] = {
    { 100, 9032 }, { 101, 9040 }, { 102, 9050 }, { 103, 9060 }, { 104, 9075 }, { 105, 9140 }, { 106, 9150 },
    { 107, 9160 }, { 108, 9180, 9181, 9182 }, { 109, 9200 }, { 110, 9201 },
};
constexpr StageRow kStrongRush[] = {
    { 200, 9302 }, { 201, 9303 }, { 202, 9304 }, { 203, 9305 }, { 204, 9306 }, { 205, 9307 }, { 206, 9308 },
    { 207, 9309 }, { 208, 9310, 9311, 9312 }, { 209, 9313 }, { 210, 9314 },
};
// clang-format on

/// `AiWork` entries 20-24: how often the splitting boss's line has filled enemy slot 12-16.
constexpr int kSplitCounts = 20;

// Rows are matched on both skill and level, and a skill or level without a row places nothing,
// silently. For example, 20142 at level 2 with slot 15 taken and slot 16 free brings only 9312.
void PlaceWhereEmpty(CBattle& battle, int skill, int level)
{
    for (const PlacementRow& row : kPlacements) {
        if (row.skill == skill && (row.level == 0 || row.level == level) && Empty(battle, row.slot))
            SummonEnemy(battle, row.slot, row.enemy, row.variant);
    }
}

void NextStage(CBattle& battle, std::span<const StageRow> stages)
{
    // The stage's enemies leave without rewards; the caster, the revived last enemy, goes with them.
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        battle.units[slot].reset();
    // The lookup comes after the clearing, so a type without a row still leaves the enemy side
    // empty. Pointers to enemy units taken before this call must not be used after it.
    const auto stage = std::ranges::find(stages, battle.battleType, &StageRow::type);
    if (stage == stages.end())
        return;
    SummonEnemy(battle, 13, stage->boss, 1);
    if (stage->left != 0)
        SummonEnemy(battle, 15, stage->left, 1);
    if (stage->right != 0)
        SummonEnemy(battle, 16, stage->right, 1);
    // Raised only once a row was found, and after the summons, which therefore still see the old
    // type. At 108 the slots 13, 15 and 16 get 9180, 9181 and 9182, then the type becomes 109 for
    // the next hit.
    battle.battleType += 1;
}

} // namespace

// An installed maker replaces CreateEnemy entirely; the two never both run for one summon. This
// function does not test whether the slot is taken, so callers must do that first.
void SummonEnemy(CBattle& battle, int slot, int enemyNumber, int variant)
{
    if (Maker())
        Maker()(battle, slot, enemyNumber, variant);
    else
        battle.CreateEnemy(slot, enemyNumber, variant);
}

void ChangeCasterPicture(CBattle& battle, const std::string& path)
{
    CUnit* caster = UnitIn(battle, battle.actorSlot);
    if (!caster)
        return;
    // The caster is treated as the owner of its image handle: the old one is freed here and
    // overwritten just below, so no deleted handle stays in the unit. 0 means no picture and must
    // not be passed to the delete.
    if (caster->Picture != 0)
        dx_delete_image(caster->Picture);
    caster->Picture = path.empty() ? 0 : dx_load_image(path.c_str());
}

// Takes over from any earlier maker. Passing an empty one sends SummonEnemy back to CreateEnemy.
void SetSummonMaker(SummonMaker maker)
{
    Maker() = std::move(maker);
}

// Summons

void CSpell_20080::OnHit()
{
    // The row is looked up by a literal number, so renumbering the skill means changing both this
    // line and its row in kSummons.
    enemy_rules::CallIn(*battle, enemy_rules::RowOf(enemy_rules::kSummons, 20080), level);
}

void CSpell_20120::OnHit()
{
    PlaceWhereEmpty(*battle, number, level);
}

// The placements run second and test the slots as CallIn left them, so a unit already in 15 or 16
// by then keeps 9361 or 9362 out.
void CSpell_20126::OnHit()
{
    enemy_rules::CallIn(*battle, enemy_rules::RowOf(enemy_rules::kSummons, 20126), level);
    PlaceWhereEmpty(*battle, number, level);
}

void CSpell_20128::OnHit()
{
    enemy_rules::CallIn(*battle, enemy_rules::RowOf(enemy_rules::kSummons, 20128), level);
}

void CSpell_20129::OnHit()
{
    enemy_rules::CallIn(*battle, enemy_rules::RowOf(enemy_rules::kSummons, 20129), level);
}

void CSpell_20135::OnHit()
{
    enemy_rules::CallIn(*battle, enemy_rules::RowOf(enemy_rules::kSummons, 20135), level);
}

// Level 1 brings 9181 and 9182, level 2 brings 9311 and 9312; these are the same pairs that flank
// the bosses of stages 108 and 208.
void CSpell_20142::OnHit()
{
    PlaceWhereEmpty(*battle, number, level);
}

// The picture changes even when slots 12 and 14 are both taken and no 305 comes in.
void CSpell_20145::OnHit()
{
    ChangeCasterPicture(*battle, EnemyPicturePath(9202, 1, 3));
    PlaceWhereEmpty(*battle, number, level);
}

void CSpell_20154::OnHit()
{
    CUnit* caster = UnitIn(*battle, battle->actorSlot);
    if (!caster)
        return;
    // Points into the caster's own AiWork, and the lambda below reads through it, so the caster
    // must stay alive until CallIn returns.
    int* counts = caster->AiWork + kSplitCounts;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        // Counted before CallIn, because a filled slot would no longer test as empty. If slot 14
        // is free and AiWork[22] is 1, it becomes 2, and the copy placed there is cut as
        // generation 2.
        if (Empty(*battle, slot))
            counts[slot - kFirstEnemySlot] += 1;
    }
    enemy_rules::CallIn(*battle, enemy_rules::RowOf(enemy_rules::kSummons, 20154), level, [&](int slot) {
        CUnit* copy = UnitIn(*battle, slot);
        if (!copy)
            return;
        enemy_rules::CutByGeneration(*copy, enemy_rules::kSplitCut, counts[slot - kFirstEnemySlot]);
        // The copy receives the counts of all the slots, not just its own, so a later split by the
        // copy carries on from them instead of restarting at zero.
        std::copy_n(counts, kSlotCount - kFirstEnemySlot, copy->AiWork + kSplitCounts);
    });
}

// Slots are tried in the order 12, 15, 16, 14, each on its own, so a single free slot still gets
// its enemy. Slot 13 is never filled here.
void CSpell_20159::OnHit()
{
    PlaceWhereEmpty(*battle, number, level);
}

// Boss-rush stages

void CSpell_20172::OnHit()
{
    NextStage(*battle, kFirstRush);
}

void CSpell_20173::OnHit()
{
    NextStage(*battle, kStrongRush);
}

// Party shuffles and picture changes

void CSpell_20157::OnHit()
{
    enemy_rules::Shuffle(*battle, enemy_rules::RowOf(enemy_rules::kShuffles, 20157));
}

void CSpell_20167::OnHit()
{
    enemy_rules::Shuffle(*battle, enemy_rules::RowOf(enemy_rules::kShuffles, 20167));
}

void CSpell_20087::OnHit()
{
    ChangeCasterPicture(*battle, EmptyEnemyPicturePath());
}

// Only a caster with Id 201 gets a picture loaded; any other has its image freed and its handle
// set to 0. The null test protects the Id read, and ChangeCasterPicture does nothing when there is
// no caster.
void CSpell_20088::OnHit()
{
    const CUnit* caster = UnitIn(*battle, battle->actorSlot);
    ChangeCasterPicture(*battle, caster && caster->Id == 201 ? EnemyPicturePath(201, 1) : std::string());
}

// Hit-point rules

void CSpell_20099::OnHit()
{
    enemy_rules::Drain(*battle, enemy_rules::RowOf(enemy_rules::kDrains, 20099));
}

void CSpell_20102::OnHit()
{
    enemy_rules::SetVital(*battle, enemy_rules::RowOf(enemy_rules::kVitalSets, 20102));
}

void CSpell_20103::OnHit()
{
    hit_rules::CutHp(*battle, enemy_rules::kFrontHalving);
}

void CSpell_20113::OnHit()
{
    enemy_rules::SetVital(*battle, enemy_rules::RowOf(enemy_rules::kVitalSets, 20113));
}

void CSpell_20153::OnHit()
{
    enemy_rules::SetVital(*battle, enemy_rules::RowOf(enemy_rules::kVitalSets, 20153));
}

void CSpell_20117::OnHit()
{
    hit_rules::HealMaxHp(*battle, enemy_rules::RowOf(enemy_rules::kHalfHeals, 20117));
}

void CSpell_20123::OnHit()
{
    hit_rules::HealMaxHp(*battle, enemy_rules::RowOf(enemy_rules::kHalfHeals, 20123));
}

void CSpell_20118::OnHit()
{
    enemy_rules::HealLevelShare(*battle, enemy_rules::RowOf(enemy_rules::kLevelHeals, 20118), level);
}

// The order matters: the heal runs after the cut, so the MP it works from is what the cut has
// left.
void CSpell_20121::OnHit()
{
    enemy_rules::CutMp(*battle, enemy_rules::RowOf(enemy_rules::kMpHalvings, 20121));
    enemy_rules::HealByMpLeft(*battle, enemy_rules::kMindEaterHeal);
}

void CSpell_20127::OnHit()
{
    enemy_rules::Drain(*battle, enemy_rules::RowOf(enemy_rules::kDrains, 20127));
}

// Only the raise is given the level; the HP cut is called with its fixed rule alone.
void CSpell_20136::OnHit()
{
    hit_rules::CutHp(*battle, enemy_rules::kSacrificeCut);
    hit_rules::Shift(*battle, enemy_rules::kSacrificeRaise, level);
}

void CSpell_20144::OnHit()
{
    enemy_rules::HealLevelShare(*battle, enemy_rules::RowOf(enemy_rules::kLevelHeals, 20144), level);
}

void CSpell_20148::OnHit()
{
    enemy_rules::CutMaxHpByDamage(*battle, enemy_rules::RowOf(enemy_rules::kMaxHpCuts, 20148));
}

void CSpell_20149::OnHit()
{
    enemy_rules::CutMaxHpByDamage(*battle, enemy_rules::RowOf(enemy_rules::kMaxHpCuts, 20149));
}

// Mana, gauge and status rules

void CSpell_20081::OnHit()
{
    hit_rules::SetGauges(*battle, enemy_rules::kFrontGaugeStop, level);
}

// Two independent rules in one hit: the gauge rule is a fixed constant, while the vital rule is
// found by skill number.
void CSpell_20109::OnHit()
{
    enemy_rules::RaiseGauges(*battle, enemy_rules::kEnemyGaugeFloor);
    enemy_rules::SetVital(*battle, enemy_rules::RowOf(enemy_rules::kVitalSets, 20109));
}

void CSpell_20091::OnHit()
{
    enemy_rules::CutMp(*battle, enemy_rules::RowOf(enemy_rules::kMpHalvings, 20091));
}

void CSpell_20108::OnHit()
{
    enemy_rules::SetVital(*battle, enemy_rules::RowOf(enemy_rules::kVitalSets, 20108));
}

void CSpell_20104::OnHit()
{
    enemy_rules::LoseMp(*battle, enemy_rules::kManaMistLoss);
}

void CSpell_20112::OnHit()
{
    enemy_rules::SetVital(*battle, enemy_rules::RowOf(enemy_rules::kVitalSets, 20112));
}

void CSpell_20152::OnHit()
{
    enemy_rules::SetVital(*battle, enemy_rules::RowOf(enemy_rules::kVitalSets, 20152));
}

void CSpell_20150::OnHit()
{
    enemy_rules::LoseMaxMp(*battle, enemy_rules::kManaCollapseLoss);
}

void CSpell_20106::OnHit()
{
    enemy_rules::KnockOutAiling(*battle, enemy_rules::kFearKnockout);
}

void CSpell_20137::OnHit()
{
    hit_rules::Inflict(*battle, enemy_rules::kFrontParalysis, level);
}

// The row is found by this skill's number, but only the spell number stored in it is passed on, so
// which entries are cleared is decided in kEntryClears.
void CSpell_20119::OnHit()
{
    enemy_rules::ClearEntries(*battle, enemy_rules::RowOf(enemy_rules::kEntryClears, 20119).spell);
}

void CSpell_20161::OnHit()
{
    enemy_rules::ClearEntries(*battle, enemy_rules::RowOf(enemy_rules::kEntryClears, 20161).spell);
}

void CSpell_20130::OnHit()
{
    hit_rules::Shift(*battle, enemy_rules::kUsurpRaise, level);
}

void CSpell_20160::OnHit()
{
    enemy_rules::ClearEntries(*battle, enemy_rules::RowOf(enemy_rules::kEntryClears, 20160).spell);
}
