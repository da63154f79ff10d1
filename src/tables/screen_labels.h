// The words that some screens show only through a picture: the battle's command icons, the camp menu's grid and the
// game-over choice. The game's code indexes these entries by the same numbers, and the asset generator writes the
// stand-in pictures' labels from this table, so an entry's meaning and its picture cannot drift apart.
#pragma once

namespace labels {

/// The battle's main commands, in cursor order: the SelectIcon cells are cut in this order.
enum BattleCommand { kAttack, kSpell, kSwap, kConcentrate, kEscape, kBattleCommandCount };
inline constexpr const char* kBattleCommands[kBattleCommandCount] = { "攻撃", "スペル", "交代", "集中", "逃走" };

/// The camp menu's grid entries, in cursor order (four a row, two rows).
enum CampEntry { kStatus, kEquipment, kItems, kEscapeDungeon, kFormation, kSkills, kRest, kOptions, kCampEntryCount };
inline constexpr const char* kCampEntries[kCampEntryCount]
    = { "ステータス", "装備", "アイテム", "脱出", "隊列", "スキル", "休憩", "オプション" };

/// The two rows of the boss battle's retry choice, in `RetryCursor` order.
inline constexpr const char* kRetryChoices[2] = { "再戦する", "町へ戻る" };

} // namespace labels
