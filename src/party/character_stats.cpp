/*
 * Rebuilds a character's derived numbers from its persistent fields. RebuildStats resets the stat
 * vectors and loads the fixed sheet, then gathers boosts, skill passives, equipment, spent points,
 * style and set bonus into them. Only then do the level formulas turn StatBase into StatFinal,
 * after which the percentages and flat amounts are applied. A contribution to StatBase,
 * StatPercent or StatFlat must therefore come before the formulas, or it has no effect on the
 * result. Skill ids are rewritten on the way while learned levels stay in their slots.
 */
#include "party/character.h"
#include "party/character_sheet_rows.h"
#include "party/party.h"
#include "party/style_rows.h"
#include "system/float24.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "tables/item_rows.h"

#include <algorithm>

namespace {

// Stat slots that the level formulas feed from StatBase, in the order of the six-entry style and bonus rows.
constexpr int kLeveledSlots[6] = { 0, 3, 4, 5, 6, 7 };

// SkillSlots is divided by position: SetAptitudes owns 0-19, personal skills start at 20, spells
// at 30, and style skills run from 40 to the end.
constexpr int kFirstPersonalSlot = 20;
constexpr int kFirstSpellSlot = 30;
constexpr int kFirstStyleSlot = 40;
constexpr int kDoubleEquipmentSkill = 257;
// The set check in RebuildStats compares whole ranges, and ranges of different length are never
// equal.
static_assert(std::size(item_table::kSetBonus.pieces) == kEquipSlots);

const CharacterSheetRow* SheetRow(int n)
{
    return n >= 1 && n <= 48 ? &kCharacterSheet[n - 1] : nullptr;
}

const StyleRow* StyleOf(int s)
{
    const int i = s - kFirstStyleWithRow;
    return i >= 0 && i < static_cast<int>(std::size(kStyleRows)) ? &kStyleRows[i] : nullptr;
}

// base / 10 x (level + addend), every step rounded to 24 bits, then truncated.
std::int64_t LevelFormula(std::int64_t base, int level, double addend)
{
    return (Float24(base) / 10.0 * (Float24(level) + addend)).Trunc();
}

// The low 32 bits of value plus addend, wrapping, read as a signed 32-bit number.
std::int32_t Wrap32Sum(std::int64_t value, std::uint32_t addend)
{
    // Unsigned addition wraps by definition where a signed one would overflow: 2147483647 plus 4
    // becomes -2147483645.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + addend);
}

} // namespace

void CCharacter::LoadBaseData(int n)
{
    std::fill(std::begin(StatFinal), std::end(StatFinal), 0);
    std::fill(std::begin(StatBase), std::end(StatBase), 0);
    std::fill(std::begin(StatPercent), std::end(StatPercent), 100);
    std::fill(std::begin(StatFlat), std::end(StatFlat), 0);
    const CharacterSheetRow* row = SheetRow(n);
    // Without a sheet row the vectors stay at their reset values, and the skill slots are left
    // untouched.
    if (row == nullptr) {
        return;
    }
    ExpPercent = row->expPercent;
    CostPercent = row->costPercent;
    StatFinal[1] = row->mp;
    StatFinal[2] = row->tp;
    StatFinal[8] = row->evasion;
    StatFinal[9] = row->accuracy;
    HpRegen = row->hpRegen;
    MpRegen = row->mpRegen;
    MpGrowthDivisor = row->mpDivisor;
    const int leveled[6] = { row->hp, row->attack, row->defence, row->magic, row->mind, row->speed };
    for (int i = 0; i < 6; ++i) {
        StatBase[kLeveledSlots[i]] = leveled[i];
    }
    // Affinities and resistances go straight into StatFinal because the level formulas write only
    // slots 0 and 3-7.
    std::copy(std::begin(row->affinities), std::end(row->affinities), StatFinal + 10);
    std::copy(std::begin(row->resistances), std::end(row->resistances), StatFinal + 19);

    // Only the ids are cleared. A learned level belongs to the slot position, so it survives as
    // long as the same skill returns to the same slot.
    for (SkillSlot& slot : SkillSlots) {
        slot.Id = 0;
    }
    SetAptitudes(Number);
    SetStyleSkills(StyleId);
    for (int k = 0; k < 7 && row->personalSkills[k] != 0; ++k) {
        SkillSlots[kFirstPersonalSlot + k].Id = row->personalSkills[k];
    }
    // Each roster number has a block of five spell ids: the second spell of number 3 is 500 + 10 +
    // 1 = 511. Spells start at level 1, and a higher learned level is kept.
    for (int k = 0; k < row->spells; ++k) {
        SkillSlot& slot = SkillSlots[kFirstSpellSlot + k];
        slot.Id = 500 + 5 * (n - 1) + k;
        slot.Level = std::max(slot.Level, 1);
    }
}

void CCharacter::SetAptitudes(int n)
{
    std::fill(std::begin(Aptitudes), std::end(Aptitudes), 0);
    for (int k = 0; k < 20; ++k) {
        SkillSlots[k].Id = 0;
    }
    if (n >= 1 && n <= 48) {
        for (int k : kAptitudeRows[n - 1]) {
            if (k >= 0) {
                Aptitudes[k] = 1;
            }
        }
    }
    // Aptitudes was wiped above, so those gained from items have to be granted again on every
    // rebuild.
    for (int k = 0; k < kAptitudes; ++k) {
        if (AptitudeItemUses[k] > 0) {
            Aptitudes[k] = 1;
        }
    }
    // Roster number 3 holds the high boosts in place of the common ones.
    const int firstBoost = n == 3 ? 25 : 1;
    for (int k = 0; k < 12; ++k) {
        SkillSlots[k].Id = firstBoost + k;
    }
    // Everyone has these two aptitudes, whatever the tables say. Slots 12-17 stay empty.
    Aptitudes[18] = 1;
    Aptitudes[19] = 1;
    SkillSlots[18].Id = 120;
    SkillSlots[19].Id = 121;
}

void CCharacter::SetStyleSkills(int s)
{
    for (int k = kFirstStyleSlot; k < kSkillSlots; ++k) {
        SkillSlots[k].Id = 0;
    }
    if (const StyleRow* style = StyleOf(s)) {
        for (int k = 0; k < kStyleSkillMax && style->skills[k] != 0; ++k) {
            SkillSlots[kFirstStyleSlot + k].Id = style->skills[k];
        }
    }
}

void CCharacter::ApplyMpGrowth(std::int64_t base)
{
    if (MpGrowthDivisor <= 0) {
        return;
    }
    // Integer division, so growth comes in steps: with 30 MP, level 25 and divisor 4 the gain is
    // 6, giving 36 under a cap of 60. RebuildStats adds the MP boost afterwards, so the boost may
    // exceed the cap.
    StatFinal[1] += Level / MpGrowthDivisor;
    StatFinal[1] = std::min(StatFinal[1], base * 200 / 100);
}

void CCharacter::ApplyStyleModifiers(int s)
{
    const StyleRow* style = StyleOf(s);
    if (style == nullptr) {
        return;
    }
    for (int i = 0; i < 6; ++i) {
        StatBase[kLeveledSlots[i]] += style->base[i];
    }
    for (const StyleFlat& flat : style->flats) {
        // An amount of 0 marks an unused entry; first and last are both inclusive.
        for (int k = flat.first; flat.amount != 0 && k <= flat.last; ++k) {
            StatFlat[k] += flat.amount;
        }
    }
}

void CCharacter::RecalcStats(int full)
{
    RebuildStats(Number, false, full);
}

void CCharacter::RebuildStats(int effectsRoster, bool preview, int full)
{
    const int n = effectsRoster;
    LoadBaseData(Number);
    // Makes a difference only for a record without a sheet row, where LoadBaseData returns before
    // setting the style skills.
    SetStyleSkills(StyleId);
    ApplyMpGrowth(StatFinal[1]);

    // Boosts: HP and attack to speed scale with the level; MP and TP do not.
    if (Boosts[0] >= 1) {
        StatBase[0] += 2 * Boosts[0];
    }
    if (Boosts[1] >= 1) {
        StatFinal[1] += Boosts[1];
    }
    if (Boosts[2] >= 1) {
        StatFinal[2] += Boosts[2];
    }
    // Boosts 3-7 line up with stat slots 3-7. A boost of 10 adds 20 to the base, which is worth 20
    // / 10 * (6 + 4) = 20 points of attack at level 6, before percentages.
    for (int i = 0; i < 5; ++i) {
        if (Boosts[3 + i] >= 1) {
            StatBase[3 + i] += 2 * Boosts[3 + i];
        }
    }

    if (party != nullptr && party->classSkill != nullptr) {
        for (const SkillSlot& slot : SkillSlots) {
            if (slot.Id != 0) {
                party->classSkill->ApplyPassive(n, slot.Id, slot.Level);
            }
        }
    }
    if (party != nullptr && party->equipList != nullptr) {
        for (int id : EquipSlots) {
            // The range check also guards the EquipLevel lookup below.
            if (id <= 0 || id >= kItemIds) {
                continue;
            }
            party->equipList->ApplyEquipment(n, id, EquipLevel[id]);
            // With this skill each worn piece is applied a second time at the same level.
            if (party->SkillLevel(n, kDoubleEquipmentSkill) >= 1) {
                party->equipList->ApplyEquipment(n, id, EquipLevel[id]);
            }
        }
    }

    // A stat point is worth 2 percent and a bonus allocation 3: five points and two allocations
    // raise 100 to 116.
    StatPercent[0] += 2 * StatPoints[0] + 3 * BonusAlloc[0];
    for (int i = 1; i <= 5; ++i) {
        StatPercent[2 + i] += 2 * StatPoints[i] + 3 * BonusAlloc[i];
    }
    // The last eight kinds raise slots 10-17 by 1 percent a point; affinity slot 18 has no
    // counter.
    for (int i = 6; i < kStatPointKinds; ++i) {
        StatPercent[4 + i] += StatPoints[i];
    }
    ApplyStyleModifiers(StyleId);

    // The pieces must match slot by slot, so a partial set earns nothing.
    if (std::ranges::equal(EquipSlots, item_table::kSetBonus.pieces)) {
        using item_table::BonusKind;
        for (const item_table::ItemBonus& bonus : item_table::kSetBonus.bonuses) {
            if (bonus.kind == BonusKind::None) {
                continue;
            }
            std::int64_t* vector = bonus.kind == BonusKind::Base ? StatBase
                : bonus.kind == BonusKind::Percent               ? StatPercent
                                                                 : StatFlat;
            for (int k = bonus.first; k <= bonus.last; ++k) {
                vector[k] += bonus.value;
            }
        }
    }

    const int level = Level;
    if (preview) {
        // The preview keeps each level formula's result in 32 bits, as the facilities always showed it.
        StatFinal[0] = Wrap32Sum(LevelFormula(StatBase[0], level, 6.0), 10);
        for (int k = 3; k <= 6; ++k) {
            StatFinal[k] = Wrap32Sum(LevelFormula(StatBase[k], level, 4.0), 4);
        }
        StatFinal[7] = std::int32_t((Float24(StatBase[7]) / 10.0 * (Float24(level) + 10.0) / 32.0).Trunc());
    } else {
        // A base of 90 at level 10 gives 90 / 10 * (10 + 6) = 144, plus 10 makes 154 before
        // percentages.
        StatFinal[0] = LevelFormula(StatBase[0], level, 6.0) + 10;
        for (int k = 3; k <= 6; ++k) {
            StatFinal[k] = LevelFormula(StatBase[k], level, 4.0) + 4;
        }
        StatFinal[7] = (Float24(StatBase[7]) / 10.0 * (Float24(level) + 10.0) / 32.0).Trunc();
    }

    // Large products lose their low bits here, which is part of the result.
    for (int k = 0; k < kStatSlots; ++k) {
        StatFinal[k] = (Float24(StatFinal[k]) * Float24(StatPercent[k]) / 100.0).Trunc();
        StatFinal[k] += StatFlat[k];
    }
    // Added after the percentages so that they do not scale it: a speed base of 80 at level 22
    // gives 8 * 32 / 32 = 8, and 108 in the end if nothing else modifies it.
    StatFinal[7] += 100;

    if (preview) {
        Hp = StatFinal[0];
        Mp = StatFinal[1];
        Tp = StatFinal[2];
        return;
    }
    for (int k : { 1, 2, 9, 8 }) {
        if (StatFinal[k] <= 0) {
            StatFinal[k] = 1;
        }
    }
    HpRegen = std::max(HpRegen, 1);
    MpRegen = std::max(MpRegen, 0);

    // Follows the floors so that the caps use the corrected maxima. If maximum MP falls from 50 to
    // 40, Mp is cut to 40; if it rises to 60, Mp stays at 50 unless full is 1.
    Hp = StatFinal[0];
    Mp = std::min(Mp, StatFinal[1]);
    Tp = std::min(Tp, StatFinal[2]);
    if (full == 1) {
        Mp = StatFinal[1];
        Tp = StatFinal[2];
    }
}
