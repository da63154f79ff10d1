// Battle units: the record every participant of a battle shares, and the unit of a party member.
#pragma once

#include <cstdint>
#include <string>

class CBattle;
class CCharacter;

/// `StatSlot` of a battle unit: the 27 of a character record, then one stat-down resistance per stat.
inline constexpr int kUnitStatCount = 33;
inline constexpr int kRaceCount = 13;
inline constexpr int kDropEntries = 8;
inline constexpr int kAiWorkSize = 100;
inline constexpr int kEffectCount = 200;

/// Indices into `StatSlot`.
inline constexpr int kStatMaxHp = 0;
inline constexpr int kStatMaxMp = 1;
inline constexpr int kStatMaxTp = 2;
inline constexpr int kStatAttack = 3;
inline constexpr int kStatDefence = 4;
inline constexpr int kStatMagic = 5;
inline constexpr int kStatMind = 6;
inline constexpr int kStatSpeed = 7;
inline constexpr int kStatEvasion = 8;
inline constexpr int kStatAccuracy = 9;
/// Element affinities 10 + `Element`, ailment resistances 19 + ailment, stat-down resistances 16 + entry 10..16.
inline constexpr int kStatAffinity = 10;
inline constexpr int kStatAilmentResist = 19;
inline constexpr int kStatDownResist = 26;

/// `EffectTable` entries with a fixed meaning (the rest are named where they are used).
inline constexpr int kEffectPoison = 0;
inline constexpr int kEffectParalysis = 1;
inline constexpr int kEffectHeaviness = 2;
inline constexpr int kEffectShock = 3;
inline constexpr int kEffectFear = 4;
inline constexpr int kEffectSilence = 5;
inline constexpr int kEffectInstantDeath = 6;
/// Stat changes in percent: attack, defence, magic, mind, speed, accuracy, evasion.
inline constexpr int kEffectAttackChange = 10;
inline constexpr int kEffectAccuracyChange = 15;
inline constexpr int kEffectEvasionChange = 16;
inline constexpr int kEffectMorale = 20;
inline constexpr int kEffectOverheat = 21;
inline constexpr int kEffectBoost = 22;
inline constexpr int kEffectElementGuard = 23;
inline constexpr int kEffectManaCharge = 40;
inline constexpr int kEffectFirstPassive = 100;

struct EffectEntry {
    int value = 0;
    int extra = 0;
};

struct DropEntry {
    int item = 0; ///< item id, 0 = free
    int rate = 0; ///< per 10,000 at a drop bonus of 100 %
};

/// One participant of a battle in one `BattleSlot`. Enemy classes derive from it, add no fields and override Think.
class CUnit {
public:
    CUnit() = default;
    virtual ~CUnit();
    CUnit(const CUnit&) = delete;
    CUnit& operator=(const CUnit&) = delete;

    /// An enemy queues exactly one action per call through CBattle::PushAction; a party unit does nothing.
    virtual void Think() {}

    /// `TargetMode` of PickTarget.
    static constexpr int kPickFrontTowardFirst = 0;
    static constexpr int kPickFrontEvenly = 1;
    static constexpr int kPickFrontTowardLast = 2;
    static constexpr int kPickForemost = 3;
    static constexpr int kPickEnemySide = 10;

    /// A slot drawn by the weighted lottery of the mode (one draw, none for kPickForemost); -1, without a draw, when
    /// no slot qualifies. A member with the decoy skill counts as its row says.
    int PickTarget(int mode) const;
    /// Stores the pair in the first free `DropTable` entry; a ninth entry is dropped.
    void AddDropEntry(int item, int rate);

    CBattle* Battle = nullptr;
    int Side = 0; ///< 0 party, 1 enemy
    int Id = 0; ///< roster number 1-48 or `EnemyNumber`; never 0 for a live unit
    int Slot = 0; ///< the slot it was created in; CBattle::SwapSlots leaves it stale
    int Level = 0;
    int BossFlag = 0;
    std::string Name;
    int HpRegen = 0;
    int MpRegen = 0;
    int64_t Hp = 0;
    int64_t Mp = 0;
    int64_t Tp = 0;
    int64_t Stats[kUnitStatCount] = {};
    int RaceFlags[kRaceCount] = {};
    DropEntry DropTable[kDropEntries] = {};
    int AiWork[kAiWorkSize] = {};
    EffectEntry EffectTable[kEffectCount] = {};
    int Picture = 0; ///< freed by the destructor when not 0
    int ShadowScale = 0;
    int ExpReward = 0;
    int MoneyReward = 0;
};

/// The unit of a party member, copied from its character record when the battle builds the party.
class CFriend final : public CUnit {
public:
    CFriend(const CCharacter& record, CBattle* battle, int slot);
};
