#pragma once

#include "party/character.h"

#include <cstdint>
#include <memory>

class CSystem;
class CTown;
class CMenu;
class CClassSkill;
class CEquipList;
class LearnedSkills;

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
    /// Adds roster number n's skills to `skills` as SkillLevel reads them; nothing when n has not joined.
    void AddSkillsTo(LearnedSkills& skills, int n) const;
    /// The highest SkillLevel of `id` among the members in the formation.
    int BestSkillLevelAll(int id) const;
    /// 1 if roster number n has joined and wears `item` in one of its four equipment slots.
    int HasEquipped(int n, int item) const;
    /// The sum of the 14 status-up step counts of roster number n.
    int BonusSum(int n) const;
    /// 1 if roster number n has joined and its experience covers the next level.
    int CanLevelUp(int n) const;
    /// Whether roster number n has joined: its flag is 1. A flag holds 0 or 1 only, a loaded one too.
    bool Joined(int n) const { return n >= 0 && n < kRosterSize && JoinedFlag[n] == 1; }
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

    // Portraits and the preview record.

    /// Loads the large portrait of every formation member and frees those of all other roster numbers 0-48. Run
    /// after every event result and when the town is entered; portraits of 49-99 are never touched.
    void RefreshPortraits();
    /// Loads the large portrait of roster number n (1-48): CharaGraph/NN_L.png first, else the built-in one. Does
    /// nothing while PortraitPicture is not 0, also after a failed attempt (-1) until FreePortrait clears it.
    void LoadPortrait(int n);
    /// Frees the large portrait of roster number n (also a failed -1) and sets PortraitPicture to 0.
    void FreePortrait(int n);
    /// Copies every number of record s into record d; names, MpGrowthDivisor, Aptitudes and the three pictures stay
    /// as they were, so the preview record keeps the pictures of whoever was copied before.
    void CopyCharacter(int d, int s);
    /// Recomputes the preview record (99) after CopyCharacter and a change: its own Number and StyleId for the base
    /// data, roster number 99 for passives and equipment, no floors on the results, HP, MP and TP filled.
    void RecomputePreview();

    // Panels, bars and lists. Each sets and restores the blend mode and brightness it uses; only the roster lists
    // write state (RosterList, RosterListCount, RosterListLast).

    /// One character panel (176 x 104) at (x, y), backing tinted (r, g, b): face, short name, level, HP/MP/TP bars.
    /// Roster number 0 or a character not joined draws only a translucent empty plate.
    void DrawPanel(int x, int y, int n, int r, int g, int b);
    /// The strip at the bottom of the screen and the four front-row panels (y 494, x 10 + 182 i).
    void DrawFrontRow(int r, int g, int b);
    /// The strip and all twelve formation panels in three staggered rows (front row at the bottom).
    void DrawAllPanels(int r, int g, int b);
    /// A small panel (face, short name, level) at (x, y); only the plate for 0 or a character not joined.
    void DrawPanelSmall(int x, int y, int n);
    /// The twelve formation members as small panels, rows rising 56 px from (x, y).
    void DrawAllPanelsSmall(int x, int y);
    /// The four equipment lines of roster number n on large choice bars from (x, y), 22 px apart.
    void DrawEquipment(int n, int x, int y);
    /// HP max to evasion of roster number n with bars of choice-bar colour c (0 plain, 1-8 variants).
    void DrawStatusBlock(int n, int x, int y, int c);
    /// The eight element affinities and eight ailment resistances of roster number n.
    void DrawResistBlock(int n, int x, int y, int c);
    /// DrawStatusBlock of record a, each value coloured and arrowed against record b (higher blue-green with an up
    /// arrow, lower red with a down arrow); b is usually the source of the preview a = 99.
    void DrawStatusCompare(int a, int b, int x, int y, int c);
    /// DrawResistBlock of record a, each of the 16 values compared with record b.
    void DrawResistCompare(int a, int b, int x, int y, int c);
    /// Rebuilds RosterList: entry m - 1 holds m when roster number m (1-98) has joined, 0 when not, and -1 after the
    /// last joined one (RosterListLast). Each roster number keeps its fixed cell, so the lists show gaps.
    void BuildRosterList();
    /// Rebuilds RosterList (BuildRosterList) and draws `rows` rows of
    /// two entries from row `first`, 340 px across and 60 px down. info: 1 EXP, 2 bonus points, 3 epithet,
    /// 4 subclass; filter dims the plate: 1 cannot level up, 2 level 1, 3 no bonus points.
    void DrawRosterList(int x, int y, int first, int rows, int panel, int info, int filter);
    /// One roster entry (PanelBase[panel] plate, face, full name, level, the info line); 0 an empty dimmed plate,
    /// -1 nothing.
    void DrawRosterEntry(int x, int y, int n, int panel, int info, int filter);
    /// Rebuilds RosterList as DrawRosterList and draws half-width entries, 384 px across and 33 px down.
    void DrawRosterListHalf(int x, int y, int first, int rows, int mark);
    /// One half-width entry; mark 1 adds the formation mark to a character standing in the formation.
    void DrawRosterEntryHalf(int x, int y, int n, int mark);
    /// Inventory page `page` (ids 20 page + 1 to 20 page + 20, two columns) and its footer (page number, arrows).
    void DrawItemPage(int page, int x, int y);
    /// HP bar with "current/maximum" digits; a maximum of 0 or less draws an empty bar.
    void DrawHpBar(int x, int y, std::int64_t cur, std::int64_t max);
    /// MP bar, as DrawHpBar with the MP pictures and the digits one pixel lower.
    void DrawMpBar(int x, int y, std::int64_t cur, std::int64_t max);
    /// TP bar with the current value only.
    void DrawTpBar(int x, int y, std::int64_t cur, std::int64_t max);

private:
    void LoadPictures();
};
