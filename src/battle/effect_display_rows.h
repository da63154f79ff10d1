// How the battle screen shows each `EffectTable` entry: icon row, list row and popup texts and their colours.
#pragma once

#include "system/colours.h"

#include <iterator>

namespace effect_display {

inline constexpr unsigned Rgb(int r, int g, int b)
{
    return unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b);
}

inline constexpr unsigned kCuredColour = Rgb(255, 175, 175);
inline constexpr unsigned kRaisedColour = Rgb(175, 255, 255);
inline constexpr unsigned kLoweredListColour = Rgb(255, 128, 128);
inline constexpr unsigned kLoweredPopupColour = Rgb(255, 150, 150);

/// Entries 0-6; a null list format leaves the list row as its base alone.
struct AilmentRow {
    const char* listFormat;
    unsigned listColour;
    const char* popup;
    unsigned popupColour;
    const char* curedPopup;
};

// clang-format off
inline constexpr AilmentRow kAilmentRows[] = {
    // list row     colour                popup   colour                cured
    { "猛毒 %d", Rgb(200, 120, 200), "猛毒", Rgb(200, 120, 200), "猛毒回復" },
    { "麻痺 %d", Rgb(255, 255, 0),   "麻痺", Rgb(255, 255, 0),   "麻痺回復" },
    { "鈍重 %d", Rgb(175, 175, 175), "鈍重", Rgb(175, 175, 175), "鈍重回復" },
    { nullptr,   0,                  "衝撃", Rgb(255, 190, 120), "衝撃回復" },
    { "恐怖 %d", Rgb(100, 50, 255),  "恐怖", Rgb(100, 50, 255),  "恐怖回復" },
    { "沈黙 %d", kWhite,             "沈黙", Rgb(100, 50, 255),  "沈黙回復" },
    { nullptr,   0,                  "即死", Rgb(128, 0, 0),     "即死回復" },
};
// clang-format on

/// Entries 10-16: raised or lowered stats, in percent.
struct StatChangeRow {
    const char* raisedList;
    const char* loweredList;
    const char* raisedPopup;
    const char* loweredPopup;
};

// clang-format off
inline constexpr StatChangeRow kStatChangeRows[] = {
    { "攻撃上昇 %d％", "攻撃減少 %d％", "攻撃上昇", "攻撃低下" },
    { "防御上昇 %d％", "防御減少 %d％", "防御上昇", "防御低下" },
    { "魔力上昇 %d％", "魔力減少 %d％", "魔力上昇", "魔力低下" },
    { "精神上昇 %d％", "精神減少 %d％", "精神上昇", "精神低下" },
    { "敏捷上昇 %d％", "敏捷減少 %d％", "敏捷上昇", "敏捷低下" },
    { "命中上昇 %d％", "命中減少 %d％", "命中上昇", "命中低下" },
    { "回避上昇 %d％", "回避減少 %d％", "回避上昇", "回避低下" },
};
// clang-format on

inline constexpr int kFirstStatChange = 10;
inline constexpr int kAilmentCount = 7;
inline constexpr int kStatChangeCount = 7;
/// Icon strip cells of the stat entries 10-15: lowered at entry - 3, raised at entry + 3.
inline constexpr int kLoweredCellOffset = -3;
inline constexpr int kRaisedCellOffset = 3;

inline constexpr int kManaChargeAction = 1381;
inline constexpr const char* kElementLetters[] = { "炎", "冷", "風", "然", "魔", "霊", "冥", "物", "無" };

/// What part of the skill's name a passive row shows.
enum class NameForm { Whole, AsciiParentheses, LastWord };

/// Entries 100-130: the name of a skill, with " Lv%d" of the entry's value where `withLevel` says so.
struct PassiveRow {
    int skill;
    bool withLevel;
    NameForm form = NameForm::Whole;
};

// clang-format off
inline constexpr PassiveRow kPassiveRows[] = {
    // entry 100 onward
    { 204, false, NameForm::AsciiParentheses }, { 211, false, NameForm::AsciiParentheses },
    { 105, false, NameForm::LastWord },         { 218, false }, { 219, true },  { 222, true },  { 224, true },
    { 231, false }, { 232, false }, { 235, false }, { 241, false }, { 246, true },  { 250, false }, { 253, false },
    { 260, true },  { 264, false }, { 267, true },  { 272, false }, { 275, true },  { 283, true },  { 285, true },
    { 288, false }, { 289, true },  { 292, false }, { 300, false }, { 301, false }, { 303, false }, { 318, false },
    { 337, false }, { 338, false }, { 339, false },
};
// clang-format on
inline constexpr int kFirstPassiveRow = 100;
static_assert(std::size(kPassiveRows) == 31);

} // namespace effect_display
