// The subclasses a character can learn at the status-up facility (style ids 100-113): the item whose first
// acquisition offers it, the skills it teaches in list order, and its description under the subclass list. The
// skills are checked below against the style skills a character's record receives, so the list shown and the skills
// learned cannot drift apart.
#pragma once

#include "party/style_rows.h"

#include <cstddef>

struct SubclassRow {
    int styleId;
    int offeredBy; ///< item id whose acquisition offers the subclass; 0 always offered
    int skills[kStyleSkillMax]; ///< 0 ends the list
    const char* lines[3]; ///< the description's first three lines; the fourth is always blank
    /// On the missing-item notice and the confirmation: lines 2 and 3 as one line, when they are shown joined.
    const char* joinedLine = nullptr;
};

// clang-format off
inline constexpr SubclassRow kSubclassRows[] = {
    // style  offered by  skills in list order
    //     description lines 1-3
    //     lines 2 and 3 joined, where the questions show them so
    { 100, 0, { 1000, 1001, 1002, 1003, 1004, 1300, 1301 },
        { "敵の攻撃を受け、味方の盾となる事に長けたサブクラス。", "敵攻撃の対象になる確率を増加させるスキルや、",
            "自身が受けるダメージを減少させるスキル等を持つ。" },
        "敵攻撃の対象になる確率を増加させるスキルや、自身が受けるダメージを減少させるスキル等を持つ。" },
    { 101, 0, { 1010, 1011, 1012, 1013, 1014, 1310, 1311 },
        { "己の肉体を駆使する事に長けたサブクラス。", "自動回復スキルや、行動値を有利に操作するスキル等を持つ。", "" } },
    { 102, 0, { 1020, 1021, 1022, 1023, 1024, 1025, 1320, 1321 },
        { "直接攻撃で敵を倒す事に長けたサブクラス。",
            "自身の攻撃を増加させるスキルや、与えるダメージを上昇させるスキル等を持つ。", "" } },
    { 103, 0, { 1030, 1031, 1032, 1023, 1024, 1025, 1330, 1331 },
        { "魔力攻撃で敵を倒す事に長けたサブクラス。",
            "自身の魔力を増加させるスキルや、与えるダメージを上昇させるスキル等を持つ。", "" } },
    { 104, 0, { 1040, 1041, 1042, 1043, 1044, 1340, 1341 },
        { "味方の回復行動が得意なサブクラス。", "味方を回復するスキルや、味方への回復量が増加するスキルなどを持つ。",
            "" } },
    { 105, 0, { 1050, 1051, 1052, 1053, 1350, 1351 },
        { "味方の強化行動が得意になるサブクラス。",
            "味方を強化するスキルや、味方への強化効果量が増加するスキルなどを持つ。", "" } },
    { 106, 0, { 1060, 1061, 1062, 1063, 1360, 1361, 1362 },
        { "敵への能力低下付与が得意になるサブクラス。",
            "敵へ与える能力低下効果を強めたり、味方が受ける能力低下効果を弱めるスキルなどを持つ。", "" } },
    { 107, 0, { 1070, 1071, 1072, 1073, 1370, 1371, 1372, 1373 },
        { "敵への状態異常付与が得意になるサブクラス。",
            "敵へ与える状態異常効果を強めたり、味方が受ける状態異常効果を弱めるスキルなどを持つ。", "" } },
    { 108, 855, { 1080, 1081, 1082, 1083, 1380, 1381 },
        { "MPの管理、回復が得意になるサブクラス。", "MP自動回復スキルや、味方にMPを譲渡するスキルなどを持つ。", "" } },
    { 109, 856, { 1090, 1091, 1092, 1390, 1391, 1392 },
        { "様々な特殊補助を使用するサブクラス。",
            "行動毎に味方の状態異常を軽減するスキルや、味方の能力上昇効果を増幅させるスキル、",
            "味方の能力低下状態を能力強化に置き換えるスキルなどを持つ。" } },
    { 110, 857, { 1100, 1101, 1102, 1103, 1104 },
        { "味方の強化に関係する様々な補助効果を使用するサブクラス。",
            "前衛キャラ全員の能力上昇効果の減衰を遅くするスキル、",
            "前衛キャラ全員の与ダメージや被ダメージにボーナスをかけるスキルなどを持つ。" } },
    { 111, 858, { 1110, 1111, 1112 },
        { "リスクを負う代わりに一撃の威力を強化するサブクラス。", "消費MPを上げる代わりにスペル威力を上昇させるスキルや、",
            "被ダメージを上げる代わりにスペル威力を上昇させるスキルを持つ。" } },
    { 112, 859, { 1120, 1121, 1122, 1123, 1420, 1421 },
        { "戦闘面以外での味方の補助を得意とするサブクラス。", "ダンジョン内でのエンカウント率を下げるスキルや、",
            "獲得経験値を上昇させるスキルなどを持つ。" } },
    { 113, 860, { 1130, 1131, 1132 },
        { "自身の能力を総合的に強化する事のみが目的のサブクラス。", "自分の全能力を上昇させるスキルや、",
            "自身の与ダメージや被ダメージにボーナスをかけるスキルを持つ。" } },
};
// clang-format on

inline constexpr int kFirstSubclass = 100;
inline constexpr int kLastSubclass = 113;

consteval bool SubclassesTeachTheirStyleSkills()
{
    if (std::size(kSubclassRows) != std::size(kStyleRows))
        return false;
    for (std::size_t i = 0; i < std::size(kSubclassRows); ++i) {
        const SubclassRow& row = kSubclassRows[i];
        if (row.styleId != kFirstStyleWithRow + int(i))
            return false;
        for (int k = 0; k < kStyleSkillMax; ++k)
            if (row.skills[k] != kStyleRows[i].skills[k])
                return false;
    }
    return true;
}
static_assert(SubclassesTeachTheirStyleSkills(), "a subclass lists other skills than its style puts in slots 40-59");

/// The row of subclass `styleId`, nullptr outside 100-113.
constexpr const SubclassRow* SubclassRowOf(int styleId)
{
    if (styleId < kFirstSubclass || styleId > kLastSubclass)
        return nullptr;
    return &kSubclassRows[styleId - kFirstSubclass];
}
