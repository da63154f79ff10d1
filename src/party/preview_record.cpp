/*
 * Copies the progress, stats, skills and equipment of one character record into another, and has
 * the record in kPreviewSlot rebuild its stats. The two steps are separate calls: the copy takes
 * StatFinal over as it stands and recomputes nothing.
 */
#include "party/party.h"

#include <algorithm>

// Both indices are used unchecked and must lie within the roster. Names and pictures are not
// copied; a portrait handle held by two records would be deleted through one while the other still
// kept it. A new field that the copy needs has to be added here by hand.
void CParty::CopyCharacter(int d, int s)
{
    const CCharacter& from = *Characters[s];
    CCharacter& to = *Characters[d];
    to.Number = from.Number;
    to.Level = from.Level;
    to.Exp = from.Exp;
    to.ExpPercent = from.ExpPercent;
    to.CostPercent = from.CostPercent;
    to.HpRegen = from.HpRegen;
    to.MpRegen = from.MpRegen;
    to.Hp = from.Hp;
    to.Mp = from.Mp;
    to.Tp = from.Tp;
    std::copy(std::begin(from.StatFinal), std::end(from.StatFinal), to.StatFinal);
    std::copy(std::begin(from.StatBase), std::end(from.StatBase), to.StatBase);
    std::copy(std::begin(from.StatPercent), std::end(from.StatPercent), to.StatPercent);
    std::copy(std::begin(from.StatFlat), std::end(from.StatFlat), to.StatFlat);
    std::copy(std::begin(from.StatPoints), std::end(from.StatPoints), to.StatPoints);
    std::copy(std::begin(from.BonusAlloc), std::end(from.BonusAlloc), to.BonusAlloc);
    to.StyleId = from.StyleId;
    to.SkillPoints = from.SkillPoints;
    to.BonusPoints = from.BonusPoints;
    std::copy(std::begin(from.SkillSlots), std::end(from.SkillSlots), to.SkillSlots);
    std::copy(std::begin(from.AptitudeItemUses), std::end(from.AptitudeItemUses), to.AptitudeItemUses);
    std::copy(std::begin(from.Boosts), std::end(from.Boosts), to.Boosts);
    to.SkillItemUses = from.SkillItemUses;
    to.BattlePoints = from.BattlePoints;
    std::copy(std::begin(from.EquipSlots), std::end(from.EquipSlots), to.EquipSlots);
}

void CParty::RecomputePreview()
{
    Characters[kPreviewSlot]->RebuildStats(kPreviewSlot, true, 1);
}
