// Facility 2, status-up: stat steps bought with money, the skill reset and the full character reset, and subclass
// learning. Its update (status_up.cpp, status_up_reset.cpp, subclass.cpp) and its pages (status_up_draw.cpp,
// status_up_reset_draw.cpp, subclass_draw.cpp) over the town's status-up fields. Internal to the town.
#pragma once

#include <cstdint>

class CCharacter;
class CParty;
class CSystem;
class CTown;

/// The subclass item: learning takes one, a reset of a character with a subclass gives one back.
inline constexpr int kSubclassItem = 802;
/// While owned, learning takes no subclass item.
inline constexpr int kFreeLearningItem = 806;
/// The reset book: while owned a reset may be a full reset, which takes one.
inline constexpr int kResetBook = 807;

/// Undoes the learned skill levels and the subclass of `c` and gives its skill points back; the subclass returns
/// as one item 802. Steps, allocations, boosts and aptitude items stay.
void SkillReset(CCharacter& c);
/// Undoes everything bought for `c`: the skill reset with only its level's points, the status-up steps refunded
/// into `party`'s money, the skill, boost and aptitude items given back, the bonus points returned; takes one
/// item 807.
void FullReset(CCharacter& c, CParty& party);

/// The entry `from` steps to on the stat list: the next (or previous) RosterList entry 0-47 that holds a joined
/// character, wrapping at the ends; `from` itself when no other does.
int NextListedCharacter(const std::int32_t* list, int from, bool forward);

class StatusUpFacility {
public:
    /// `StatusUpState` values beside the states every facility shares.
    static constexpr int kMenu = 1;
    static constexpr int kLeave = 2;
    static constexpr int kStatusUpList = 10;
    static constexpr int kStatList = 11;
    static constexpr int kResetList = 20;
    static constexpr int kResetPreview = 21;
    static constexpr int kResetConfirm = 22;
    static constexpr int kResetBookQuestion = 23;
    static constexpr int kSubclassCharacters = 30;
    static constexpr int kSubclassList = 31;
    static constexpr int kSubclassSkills = 32;
    static constexpr int kSubclassMissing = 33;
    static constexpr int kSubclassConfirm = 34;

    /// Stat row 14 leads back to the character list.
    static constexpr int kBackRow = 14;

    explicit StatusUpFacility(CTown& town);

    void Update();
    void Draw();

private:
    /// Status-up, skill reset, subclass learning while offered, back.
    int MenuRows() const;
    /// The RosterList entry under the grid cursor, and the roster number it holds (0 a gap).
    int GridIndex() const;
    int GridRoster() const;
    CCharacter& Chara(int n) const;

    void UpdateMenu();
    void UpdateCharacterList();
    void UpdateStatList();
    /// The preview as the character under the cursor with one more step on the cursor row, unless it is row 14.
    void PreviewNextStep();
    /// Moves the grid cursor onto RosterList entry e, scrolled as the lists would show it.
    void PlaceGridCursor(int e);
    void Buy();
    void OpenResetPreview(int n);
    void UpdateResetPreview();
    void UpdateResetConfirm();
    void UpdateResetBookQuestion();
    void OpenSubclassList(int n);
    void UpdateSubclassList();
    void UpdateSubclassSkills();
    void UpdateSubclassConfirm();
    void LearnSubclass();

    void DrawMenuPage();
    void DrawCharacterList();
    /// The side frame: SideAccessory00 tinted and lit, and UpperAccessory over it when asked.
    void DrawSideFrame(bool upper);
    /// A large portrait sliding in from the right over its first six frames `f`.
    void DrawPortraitSlide(int picture, int f);
    void DrawStatList();
    void DrawStatRow(const CCharacter& c, int r);
    void DrawPurchaseStamp();
    void DrawResetPreview();
    void DrawResetQuestion();
    void DrawSubclassPage();
    void DrawSubclassDescription(const char* name, const char* const* lines);
    void DrawSubclassSkills();
    void DrawSubclassQuestion();
    void DrawTitle(const char* title);

    CTown& t;
    CSystem& system;
    CParty& party;
};
