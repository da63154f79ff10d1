#pragma once

#include "party/character.h"

#include <cstdint>
#include <memory>

class CSystem;
class CTown;
class CMenu;
class CClassSkill;
class CEquipList;

inline constexpr int kRosterSize = 100;
inline constexpr int kPreviewSlot = 99;
inline constexpr int kFormationSlots = 12;
inline constexpr int kFrontRowSlots = 4;
inline constexpr int kAchievementCells = 200;
inline constexpr int kEnemyNumbers = 10000;
inline constexpr int kEpithets = 200;

/// The saved party state: the 100 character records, who has joined, the formation, achievements, defeat counts,
/// the party totals and the play statistics. Every field is public and read or written directly by the scenes.
class CParty {
public:
    CParty();

    /// -1 not joined; 1 in the front row (formation slots 0-3); 2 in the reserve (4-11); 0 joined but not placed.
    int FormationStatus(int n) const;
    /// The learned level of skill `id` in the first slot holding it at level 1 or more; 0 if none or not joined.
    int SkillLevel(int n, int id) const;
    /// The highest SkillLevel of `id` among the members in the formation.
    int BestSkillLevelAll(int id) const;
    /// 1 if roster number n has joined and wears `item` in one of its four equipment slots.
    int HasEquipped(int n, int item) const;
    /// The sum of the 14 status-up step counts of roster number n.
    int BonusSum(int n) const;
    /// 1 if roster number n has joined and its experience covers the next level.
    int CanLevelUp(int n) const;
    /// The number of joined roster numbers 0-48 (the preview record never counts).
    int JoinedCount() const;
    /// The sum of the formation's levels divided by the smaller of JoinedCount and 12.
    int AverageLevel() const;
    /// The highest level in the formation, 0 when it is empty.
    int MaxLevel() const;

    /// The experience that levelling from `level` to level + 1 costs at `percent` of the normal curve.
    static std::int64_t ExpForLevel(int level, int percent);
    /// The sum of ExpForLevel over `count` consecutive levels from `first`; 0 when count is 0 or less.
    static std::int64_t ExpForLevels(int first, int count, int percent);
    /// The money for the next status-up step of stat k (0-13) after n steps bought; 0 for any other k.
    static std::int32_t StatusUpCost(int k, int n, int percent);
    /// The status-up cost that saves of version 12 or lower were charged; used only to refund them on load.
    static std::int32_t LegacyStatusUpCost(int k, int n, int percent);

    CSystem* system = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CClassSkill* classSkill = nullptr;
    CEquipList* equipList = nullptr;

    std::unique_ptr<CCharacter> Characters[kRosterSize];
    std::int32_t JoinedFlag[kRosterSize] = {};
    std::int32_t AchievementState[kAchievementCells] = {};
    std::int32_t AchievementNew[kAchievementCells] = {};
    std::int32_t DefeatCount[kEnemyNumbers] = {};
    std::int32_t RosterListCount = 0;
    std::int32_t FormationSlots[kFormationSlots] = {};
    std::int32_t EntryFormation[kFormationSlots] = {};
    std::int32_t RosterList[kRosterSize] = {};
    std::int32_t RosterListLast = 0;
    std::int32_t DeepestFloor = 0;
    std::int32_t HardMode = 0;
    std::int64_t TotalExp = 0;
    std::int64_t BattleMoneyTotal = 0;
    const char* Epithet[kEpithets] = {};
    std::int64_t Money = 0;
    std::int32_t BattlesWon = 0;
    std::int32_t Wipes = 0;
    std::int64_t StatusUpsBought = 0;
    std::int32_t ItemsCrafted = 0;
    std::int32_t StatReserve = 0;
    std::int32_t ChestsOpened = 0;
    std::int32_t LockedChestsOpened = 0;
    std::int32_t Escapes = 0;
    std::int32_t Dives = 0;
    std::int32_t DropsReceived = 0;
    std::int32_t WanderersDefeated = 0;
    std::int64_t StepsWalked = 0;
    std::int64_t ShopSpent = 0;
    std::int64_t SalesEarned = 0;
    std::int64_t BestDiveExp = 0;
    std::int64_t BestDiveMoney = 0;
    std::int32_t BestDiveDrops = 0;
    std::int32_t BestDiveVictories = 0;
    std::int32_t BestDiveEscapes = 0;

    // Panel pictures; -1 until loaded.
    int CharaBase0 = -1;
    int CharaBase1 = -1;
    int CharaBase2 = -1;
    int CharaBase3 = -1;
    int SelectCharaBase = -1;
    int PartyBase = -1;
    int HPBar0 = -1;
    int HPBar1 = -1;
    int HPBar2 = -1;
    int MPBar0 = -1;
    int MPBar1 = -1;
    int MPBar2 = -1;
    int TPBar = -1;
    int HPMPBase = -1;
    int HPMPTP = -1;
    int RemoveEquipBar = -1;
    int PanelBase[10] = { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 };
    int PBaseHalf = -1;
    int PBaseHalfSel = -1;
    int PBaseHalfJoin = -1;
    int MiniEXP = -1;
    int MiniLv = -1;
    int MiniBonus = -1;
    int LevelUPOK = -1;
    int Gold = -1;
    int SellPrice = -1;
    int PlayTime = -1;
    int EquipBase = -1;
    int StatusBase = -1;
    int ResistBase = -1;
    int StatusIcon = -1;
    int ResistIcon = -1;
    int StatusLV = -1;
    int MiniUp = -1;
    int MiniDown = -1;

    /// Reloads the portraits of the formation's characters.
    void RefreshPortraits();

private:
    void LoadPictures();
    bool Joined(int n) const { return n >= 0 && n < kRosterSize && JoinedFlag[n] == 1; }
};
