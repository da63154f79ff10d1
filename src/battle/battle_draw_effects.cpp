// A unit's effects on the battle screen: the icon row beside its panel or plate, the full list of the command menu,
// and the popups over the units an action changed.
#include "battle/battle.h"
#include "battle/battle_draw_kit.h"
#include "battle/effect_display.h"
#include "battle/effect_display_rows.h"
#include "system/system.h"
#include "tables/class_skill.h"
#include "tables/passive_rule_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

using battle_draw::Blend;
using battle_draw::Brightness;
using battle_draw::EnemyX;
using battle_draw::SecondFrame;
using namespace effect_display;

namespace {

// Turns the entries of a unit's EffectTable into an icon row, list rows and popups. The index of
// an entry selects the table its words come from, a value of 0 means the effect is absent, and for
// stat changes the sign picks the raised or the lowered form. Both list draws go through
// DrawListRow, which asks EffectListText for words and colour. The popups read appliedEffects
// instead, the change an action made, and word it through EffectPopupText.
constexpr int kLastIconEntry = 16;
constexpr int kIconStep = 14;
constexpr int kListX = 620;
constexpr int kListTextX = 644;
constexpr int kListRowStep = 22;
constexpr int kBottomUpFirstY = 432;
constexpr int kTopDownFirstY = 50;
constexpr int kPopupStep = 16;
// Both ends are inclusive: entries 23 to 31 map to kElementLetters[0] to [8], so that table needs
// nine letters.
constexpr int kFirstElementLevel = 23;
constexpr int kLastElementLevel = 31;

// Never returns null, because callers hand the result to %s and to std::string_view, and neither
// accepts a null pointer.
const char* SkillName(const CClassSkill* table, int skill)
{
    if (table == nullptr || skill < 0 || skill >= kSkillIds || table->SkillName[skill] == nullptr)
        return "";
    return table->SkillName[skill];
}

// Words of a name are parted by an ASCII or an ideographic space. A name of one word is kept whole.
constexpr std::string_view kSpaces[] = { " ", "\u3000" };

// The result is a view into the caller's characters, so it must not outlive them. The ASCII space
// is searched for through the whole name first; the ideographic one counts only when there is
// none.
std::string_view WithoutFirstWord(std::string_view name)
{
    for (const std::string_view space : kSpaces) {
        if (const size_t at = name.find(space); at != std::string_view::npos)
            return name.substr(at + space.size());
    }
    return name;
}

// Keeps the later of the two separators' last positions, so mixed spacing works. For "AB CD" the
// space is at 2, start becomes 3 and "CD" remains.
std::string_view LastWord(std::string_view name)
{
    size_t start = 0;
    for (const std::string_view space : kSpaces) {
        if (const size_t at = name.rfind(space); at != std::string_view::npos)
            start = std::max(start, at + space.size());
    }
    return name.substr(start);
}

std::string AsciiParentheses(std::string_view name)
{
    std::string out(name);
    for (const auto& [wide, ascii] : { std::pair{ std::string_view("（"), "(" }, { std::string_view("）"), ")" } }) {
        // The search resumes at the replaced position. Each pass removes one wide parenthesis and
        // puts in none, so the loop ends.
        for (size_t at = out.find(wide); at != std::string::npos; at = out.find(wide, at))
            out.replace(at, wide.size(), ascii);
    }
    return out;
}

// The caller must have checked that the slot holds a unit. The row's picture is drawn first so the
// text lies on it, and it appears even when the entry has no words.
void DrawListRow(const CBattle& battle, int slot, int entry, int y)
{
    battle.system->DrawImage(kListX, y, battle.buffMsg, 1, 1);
    char text[256];
    unsigned colour = kWhite;
    const int value = battle.units[slot]->EffectTable[entry].value;
    if (EffectListText(battle.system->classSkill, entry, value, text, sizeof text, colour))
        dx_draw_text_formatted(kListTextX, y + 2, colour, battle.system->Font16, "%s", text);
}

} // namespace

// Tests the entry against one range after another and writes the text of the first that matches.
// False means the entry has no list text: out is then untouched and colour is white. The entry
// must not be negative, and v should not be 0, since a stat change of 0 would be worded as
// lowered.
bool EffectListText(const CClassSkill* skills, int entry, int v, char* out, size_t size, unsigned& colour)
{
    colour = kWhite;
    if (entry < kAilmentCount) {
        const AilmentRow& row = kAilmentRows[entry];
        if (row.listFormat == nullptr)
            return false;
        colour = row.listColour;
        std::snprintf(out, size, row.listFormat, v);
        return true;
    }
    if (entry >= kFirstStatChange && entry < kFirstStatChange + kStatChangeCount) {
        const StatChangeRow& row = kStatChangeRows[entry - kFirstStatChange];
        colour = v > 0 ? kRaisedColour : kLoweredListColour;
        // v keeps its sign, so the lowered format receives a negative number, not a magnitude.
        std::snprintf(out, size, v > 0 ? row.raisedList : row.loweredList, v);
        return true;
    }
    if (entry == kEffectMorale || entry == kEffectOverheat) {
        std::snprintf(out, size, "%s Lv%d",
            SkillName(skills, entry == kEffectMorale ? passive_rule::kMorale.skill : passive_rule::kOverheat.skill), v);
        return true;
    }
    if (entry == kEffectBoost) {
        colour = v > 0 ? kRaisedColour : kLoweredListColour;
        // The full-width percent sign does not start a conversion, so it is not doubled as an
        // ASCII one would have to be.
        std::snprintf(out, size, "ブースト %d％", v);
        return true;
    }
    if (entry >= kFirstElementLevel && entry <= kLastElementLevel) {
        const std::string_view name = WithoutFirstWord(SkillName(skills, passive_rule::kElementGuard.skill));
        // A string_view need not end in a null character, so its length is passed through %.*s.
        std::snprintf(
            out, size, "%.*s・%s Lv%d", int(name.size()), name.data(), kElementLetters[entry - kFirstElementLevel], v);
        return true;
    }
    if (entry == kEffectManaCharge) {
        const std::string_view name = BareSkillName(kManaChargeAction);
        std::snprintf(out, size, "%.*s %d％", int(name.size()), name.data(), v);
        return true;
    }
    if (entry >= kFirstPassiveRow && entry < kFirstPassiveRow + int(std::size(kPassiveRows))) {
        const PassiveRow& row = kPassiveRows[entry - kFirstPassiveRow];
        const char* skill = SkillName(skills, row.skill);
        // Copied into a std::string because two of the forms yield a new or shortened name, and
        // c_str() below needs a terminated one.
        std::string name = row.form == NameForm::AsciiParentheses ? AsciiParentheses(skill)
            : row.form == NameForm::LastWord                      ? std::string(LastWord(skill))
                                                                  : std::string(skill);
        if (row.withLevel)
            std::snprintf(out, size, "%s Lv%d", name.c_str(), v);
        else
            std::snprintf(out, size, "%s", name.c_str());
        return true;
    }
    return false;
}

// Null means no popup for this entry. An applied value of 0 would count as a cure or a lowering,
// so the caller filters it out first.
const char* EffectPopupText(int entry, int applied, unsigned& colour)
{
    if (entry < kAilmentCount) {
        const AilmentRow& row = kAilmentRows[entry];
        colour = applied > 0 ? row.popupColour : kCuredColour;
        return applied > 0 ? row.popup : row.curedPopup;
    }
    if (entry >= kFirstStatChange && entry < kFirstStatChange + kStatChangeCount) {
        const StatChangeRow& row = kStatChangeRows[entry - kFirstStatChange];
        colour = applied > 0 ? kRaisedColour : kLoweredPopupColour;
        return applied > 0 ? row.raisedPopup : row.loweredPopup;
    }
    return nullptr;
}

void CBattle::DrawEffectIcons(int x, int y, int slot)
{
    if (!units[slot])
        return;
    // Party rows grow to the left and enemy rows to the right. Three icons of a party member at x
    // = 100 land on 100, 86 and 72.
    const int step = slot < kPartySlots ? -kIconStep : kIconStep;
    // Falls from 255 at frame 0 to 137 at frame 59, then starts again with the next second.
    const int fading = 255 - 2 * SecondFrame(*system);
    // Counts down, so the highest active entry sits at x itself. A skipped entry leaves x alone
    // and the row has no gaps.
    for (int entry = kLastIconEntry; entry >= 0; --entry) {
        const int v = units[slot]->EffectTable[entry].value;
        // Evasion has no cell in the icon strip, so it takes no place in the row.
        if (v == 0 || (entry >= kAilmentCount && entry < kFirstStatChange) || entry == kEffectEvasionChange)
            continue;
        if (entry < kAilmentCount || v < 0) {
            // An ailment's cell is its entry number, whatever the sign of its value; a lowered
            // stat is shifted to its own cells.
            const int cell = entry < kAilmentCount ? entry : entry + kLoweredCellOffset;
            const Brightness dimming(fading);
            system->DrawImage(x, y, buffIcons[cell], 1, 1);
        } else {
            const int cell = entry + kRaisedCellOffset;
            system->DrawImage(x, y, buffIcons[cell], 1, 1);
            // The guard starts after the plain draw, so the second copy is added on top of it,
            // from 0 at frame 0 to 236 at frame 59.
            const Blend glow(DX_BLEND_ADD, 4 * SecondFrame(*system));
            system->DrawImage(x, y, buffIcons[cell], 1, 1);
        }
        x += step;
    }
}

// Walks the entries backwards while moving up, so the lowest entry still ends on top. Three
// effects take y = 432, 410 and 388. Menus pass their cursors straight in, so a slot out of range
// or empty must draw nothing.
void CBattle::DrawEffectListBottomUp(int slot)
{
    if (slot < 0 || slot >= kSlotCount || !units[slot])
        return;
    int y = kBottomUpFirstY;
    for (int entry = kEffectCount - 1; entry >= 0; --entry) {
        if (units[slot]->EffectTable[entry].value == 0)
            continue;
        DrawListRow(*this, slot, entry, y);
        y -= kListRowStep;
    }
}

// Same reading order as the bottom-up list, but anchored at the top: rows at 50, 72, 94 and so on.
void CBattle::DrawEffectListTopDown(int slot)
{
    if (slot < 0 || slot >= kSlotCount || !units[slot])
        return;
    int y = kTopDownFirstY;
    for (int entry = 0; entry < kEffectCount; ++entry) {
        if (units[slot]->EffectTable[entry].value == 0)
            continue;
        DrawListRow(*this, slot, entry, y);
        y += kListRowStep;
    }
}

void CBattle::DrawEffectPopups()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Only a flag of exactly 1 counts; other non-zero flags get no popups.
        if (targetFlags[slot] != 1 || !units[slot])
            continue;
        int x = -100, y = -10; // a reserve member is off screen
        if (slot < kFrontSlots) {
            x = 182 * slot + 40;
            y = 490;
        } else if (slot >= kFirstEnemySlot) {
            x = EnemyX(slot);
            // Integer division sorts the enemies into rows: slots 12 to 14 start at 360, slots 15
            // and 16 at 240.
            y = 360 - 120 * ((slot - kFirstEnemySlot) / 3);
        }
        for (int entry = 0; entry < kEffectCount; ++entry) {
            const int applied = appliedEffects[slot][entry];
            unsigned colour = kWhite;
            const char* text = applied != 0 ? EffectPopupText(entry, applied, colour) : nullptr;
            if (text == nullptr)
                continue;
            dx_draw_text_formatted(x, y, colour, system->Font16, "%s", text);
            // Moves up only after a popup was drawn, so entries without text leave no gap: a front
            // member's first two sit at 490 and 474.
            y -= kPopupStep;
        }
    }
}
