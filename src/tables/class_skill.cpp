/*
 * Spreads the skill row tables into arrays indexed by skill id, so that a lookup needs no search,
 * and adds passive effects to character records. Costs and level limits land in globals, the texts
 * in the object. ApplyPassive only ever adds, so applying the same skill twice counts it twice.
 */
#include "tables/class_skill.h"

#include "party/party.h"
#include "tables/passive_rows.h"
#include "tables/skill_number_rows.h"
#include "tables/skill_text_rows.h"

#include <algorithm>

std::int32_t SkillCost[kSkillIds];
std::int32_t SkillMaxLevel[kSkillIds];

namespace {

constexpr int kFirstSubBoost = 13;
constexpr int kLastSubBoost = 24;

} // namespace

std::string_view BareSkillName(int id)
{
    const auto row = std::ranges::find(kSkillTextRows, id, &SkillTextRow::id);
    if (row == std::end(kSkillTextRows))
        return {};
    std::string_view name = row->name;
    constexpr std::string_view kOpen = "「";
    constexpr std::string_view kClose = "」";
    constexpr std::string_view kWideSpace = "　";
    // The padding goes first, since the closing bracket is only found at the very end of the name.
    while (name.ends_with(kWideSpace))
        name.remove_suffix(kWideSpace.size());
    if (name.starts_with(kOpen) && name.ends_with(kClose) && name.size() >= kOpen.size() + kClose.size()) {
        name.remove_prefix(kOpen.size());
        name.remove_suffix(kClose.size());
    }
    return name;
}

CClassSkill::CClassSkill()
{
    // An id without an entry has no texts: it reads as empty, never as null.
    for (auto* texts : { SkillName, SkillText1, SkillText2, SkillText3, SkillText4 }) {
        std::fill(texts, texts + kSkillIds, "");
    }
    for (const SkillTextRow& row : kSkillTextRows) {
        SkillName[row.id] = row.name;
        SkillText1[row.id] = row.lines[0];
        SkillText2[row.id] = row.lines[1];
        SkillText3[row.id] = row.lines[2];
        SkillText4[row.id] = row.lines[3];
    }
    for (const SkillNumberRow& row : kSkillNumberRows) {
        // One row covers a run of ids; where runs overlap, the later row wins.
        for (int id = row.first; id <= row.last; ++id) {
            SkillCost[id] = row.cost;
            SkillMaxLevel[id] = row.maxLevel;
        }
    }
}

void CClassSkill::ApplyPassive(int r, int id, int lv)
{
    if (r <= 0 || r >= kRosterSize || party == nullptr) {
        return;
    }
    CCharacter& c = *party->Characters[r];
    if (id >= kFirstSubBoost && id <= kLastSubBoost) {
        id -= 12;
    }
    // No stop at the first match: 1131 has two rows, for slot 0 and slots 3 to 7.
    for (const PassiveRow& row : kPassiveRows) {
        if (row.id != id) {
            continue;
        }
        // Sub boost 20 acts as 8: at level 5 it adds 1 x 5 + 5 / 2 = 7 to base slot 7.
        const std::int32_t amount = row.perLevel * lv + (row.half ? lv / 2 : 0);
        if (row.target == PassiveTarget::MpRegen) {
            c.MpRegen += amount;
            continue;
        }
        std::int64_t* vector = row.target == PassiveTarget::Base ? c.StatBase : c.StatFlat;
        for (int s = row.first; s <= row.last; ++s) {
            vector[s] += amount;
        }
    }
}
