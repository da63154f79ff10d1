// What a scripted event tests and what it writes, as rows: the player applies them, and the floor checker's solver
// and the story tests read the same rows, so a store lives in one place only.
#pragma once

#include <span>

class CEventList;
class CParty;

/// What a condition reads.
enum class Measure {
    /// Always true: an unconditional row.
    Always,
    /// `EventFlag`[id].
    Flag,
    /// `EquipNum`[id].
    ItemCount,
    /// `EquipObtained`[id].
    Obtained,
    /// The `BattleCount` (battle points) of roster id.
    BattleCount,
    /// 1 when roster id has joined, else 0.
    Joined,
    /// How many roster members have joined.
    JoinedCount,
    /// How many kinds of enemy the party has beaten at least once.
    DefeatedKinds,
    /// `DefeatCount`[id], the boss record of enemy id.
    DefeatCount,
    /// Item drops received over the game.
    DropsCollected,
    /// Roaming map enemies beaten over the game.
    WandererVictories,
    /// How many of the flags in `ids` are 2 or more.
    DoneFlags,
};

enum class Compare { Equal, NotEqual, AtLeast, Below };

struct Condition {
    Measure measure = Measure::Always;
    int id = 0;
    Compare compare = Compare::AtLeast;
    int value = 0;
    std::span<const int> ids{};
};

/// What a store writes.
enum class StoreKind {
    /// `EventFlag`[id] := value.
    Flag,
    /// `EquipNum`[id] := value, marked obtained.
    ItemSet,
    /// `EquipNum`[id] += value (up to the bag's limit), marked obtained.
    ItemAdd,
    /// `EquipNum`[id] -= value, never below 0.
    ItemSubtract,
    /// `EquipNum`[id] := 0.
    ItemZero,
    /// A key item: `EquipNum`[id] := 1 when it is 0, marked obtained.
    ItemSetIfZero,
    /// Roster id joins (`JoinRoster`).
    Join,
    /// `DefeatCount`[id] := value, or the party's average level when value is `kAverageLevel`.
    BossRecord,
    /// `EventFlag`[id] := 1 when it is 0, else 0.
    ToggleFlag,
};

inline constexpr int kAverageLevel = -1;
/// The id of a store that names the running event's parameter (a switch whose flag is its parameter).
inline constexpr int kOwnParam = -1;

/// One store, made only while its condition holds.
struct Store {
    StoreKind kind;
    int id;
    int value = 0;
    Condition when{};
};

/// What the condition reads, now (its comparison aside).
int Measured(const Condition& condition, const CEventList& events, const CParty& party);
/// Whether the condition holds now.
bool Holds(const Condition& condition, const CEventList& events, const CParty& party);
/// Makes every store whose condition holds, in order.
void ApplyStores(std::span<const Store> stores, CEventList& events, CParty& party);
/// The join of a member: unless already joined, EXP := the party's total and three skill points.
void JoinRoster(CParty& party, int member);
