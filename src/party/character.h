#pragma once

#include <cstdint>
#include <string>

class CParty;

/// One entry of a character's skill list: a skill id (0 = empty) and the level the player has learned.
struct SkillSlot {
    std::int32_t Id = 0;
    std::int32_t Level = 0;
};

/// Number of entries of the four stat vectors, indexed by stat slot: 0-2 maximum HP, MP and TP; 3-7 attack,
/// defence, magic, mind, speed; 8 evasion; 9 accuracy; 10-18 the element affinities (fire, cold, wind, nature,
/// mystic, spirit, nether, physical, none); 19-25 the ailment resistances (poison, paralysis, heaviness, shock, fear,
/// silence, instant death); 26 the stat-down resistance.
inline constexpr int kStatSlots = 27;
inline constexpr int kSkillSlots = 60;
inline constexpr int kStatPointKinds = 14;
inline constexpr int kBonusAllocKinds = 6;
inline constexpr int kAptitudes = 20;
inline constexpr int kBoostKinds = 8;
inline constexpr int kEquipSlots = 4;

/// The record of one roster character. Only the persistent fields (level, experience, points, styles, skill levels,
/// item counters, equipment) carry state of their own; everything else is rebuilt by RecalcStats.
class CCharacter {
public:
    /// Builds the record of roster number `number` and writes its names and face pictures.
    CCharacter(int number, CParty* party);

    /// Writes the names of roster number n (1-48) and loads its two face pictures, releasing any held before.
    void SetIdentity(int n);

    /// Rebuilds every derived value from the persistent fields. Hp is always set to the maximum; Mp and Tp are
    /// refilled only when `full` is 1, otherwise just capped.
    void RecalcStats(int full);
    /// The stat rebuild shared by RecalcStats and the party's preview. `effectsRoster` is the roster number whose
    /// record passives and equipment write into; `preview` keeps the level formulas in 32 bits, leaves out the
    /// floors and fills HP, MP and TP.
    void RebuildStats(int effectsRoster, bool preview, int full);
    /// Resets the four stat vectors and writes the fixed sheet of roster number n with the skill ids of slots 0-34.
    void LoadBaseData(int n);
    /// Writes Aptitudes and the skill ids of slots 0-19 for roster number n.
    void SetAptitudes(int n);
    /// Writes the skill ids of slots 40-59 for style s (100-113; any other value clears them).
    void SetStyleSkills(int s);
    /// Adds the level-dependent MP growth to StatFinal[1], capped at twice `base`.
    void ApplyMpGrowth(std::int64_t base);
    /// Adds the fixed modifiers of style s to StatBase and StatFlat.
    void ApplyStyleModifiers(int s);
    /// The level of the first slot holding skill `id` at level 1 or more; 0 when none does.
    int SkillLevel(int id) const;

    CParty* party = nullptr;
    std::string FullName;
    std::string ShortName;
    std::int32_t Number = 0;
    std::int32_t Level = 1;
    std::int64_t Exp = 0;
    std::int32_t ExpPercent = 0;
    std::int32_t CostPercent = 0;
    std::int32_t HpRegen = 0;
    std::int32_t MpRegen = 0;
    std::int32_t MpGrowthDivisor = 0;
    std::int64_t Hp = 0;
    std::int64_t Mp = 0;
    std::int64_t Tp = 0;
    std::int64_t StatFinal[kStatSlots] = {};
    std::int64_t StatBase[kStatSlots] = {};
    std::int64_t StatPercent[kStatSlots] = {};
    std::int64_t StatFlat[kStatSlots] = {};
    std::int32_t StatPoints[kStatPointKinds] = {};
    std::int32_t BonusAlloc[kBonusAllocKinds] = {};
    std::int32_t StyleId = 0;
    SkillSlot SkillSlots[kSkillSlots] = {};
    std::int32_t Aptitudes[kAptitudes] = {};
    std::int32_t AptitudeItemUses[kAptitudes] = {};
    std::int32_t SkillPoints = 3;
    std::int32_t BonusPoints = 0;
    std::int32_t Boosts[kBoostKinds] = {};
    std::int32_t SkillItemUses = 0;
    std::int32_t BattlePoints = 0;
    std::int32_t EquipSlots[kEquipSlots] = {};
    int PortraitPicture = 0;
    int FacePicture = 0;
    int MiniFacePicture = 0;
};
