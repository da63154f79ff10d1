// Facility 1, the level-up facility: its update (level_up.cpp) and its pages (level_up_draw.cpp) over the town's
// level-up fields. Internal to the town.
#pragma once

#include <cstdint>

class CCharacter;
class CParty;
class CSystem;
class CTown;

/// True when the character's EXP pays for its next level. A level that costs nothing is never affordable: the
/// scratch record's percent is 0 until a character is copied into it, and the all level-up would never end on it.
bool AffordsLevel(const CCharacter& c);
/// One level gained: its EXP paid, a skill point and a bonus point.
void GainLevel(CCharacter& c);
/// One level removed: its EXP given back, a skill point and a bonus point taken (either may go negative).
void LoseLevel(CCharacter& c);

class LevelUpFacility {
public:
    /// `LevelUpState` values beside the states every facility shares.
    static constexpr int kMenu = 1;
    static constexpr int kLeave = 2;
    static constexpr int kChooseLevelUp = 10;
    static constexpr int kChooseLevels = 11;
    static constexpr int kBanner = 12;
    static constexpr int kAllocateAfterLevelUp = 13;
    static constexpr int kAllLevelUp = 20;
    static constexpr int kChooseAllocation = 30;
    static constexpr int kAllocate = 31;
    static constexpr int kChooseItem = 40;
    static constexpr int kChooseTarget = 41;
    static constexpr int kItemRefused = 49;
    static constexpr int kChooseLevelDown = 50;
    static constexpr int kChooseLevelsDown = 51;
    static constexpr int kLevelDownDone = 52;
    static constexpr int kChooseUnify = 60;
    static constexpr int kUnify = 61;

    static constexpr int kMenuRows = 7;
    static constexpr int kFinishRow = 6;

    explicit LevelUpFacility(CTown& town);

    void Update();
    void Draw();

private:
    CCharacter& Chara(int n) const;
    CCharacter& Selected() const;
    CCharacter& Preview() const;
    int Item() const;
    /// No roster character 0-48 can afford a level: the all level-up's row is grey and refused.
    bool NobodyCanLevel() const;

    void UpdateMenu();
    void UpdateList();
    void UpdateLevelCount();
    void UpdateAllocation();
    void UpdateAllLevelUp();
    void UpdateItemChoice();
    void UpdateTarget();
    void UpdateUnifyChoice();

    /// The preview record as the selected character at `level`.
    void PreviewAtLevel(int level);
    void CommitLevelUp();
    void CommitLevelDown();
    void AllLevelUp();
    void ComputeUnifyLimit();
    void Unify();
    /// True when the item may be used on the member: boosts below ten, aptitudes not yet held.
    bool ItemAllowed(const CCharacter& c, int item) const;
    void UseItem(CCharacter& c, int item);

    void DrawMenuPage(bool allLevelUpResult);
    void DrawListPage();
    void DrawLevelPage();
    void DrawBanner(int f);
    void DrawAllocationPage();
    void DrawAllResult();
    void DrawItemPage();
    void DrawTargetPage();
    void DrawFormationPanels(bool targets);
    void DrawLevelDownMessage();
    void DrawUnifyPage();
    void DrawNamePlate();
    void DrawLevelRow(int before, int after, bool arrows);
    void DrawPoints(int x, int y, std::int64_t value);

    CTown& t;
    CSystem& system;
    CParty& party;
};
