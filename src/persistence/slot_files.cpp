/*
 * Maps a slot's party files and header to the game's state, value by value. Each table lists runs
 * in file order, and a run gives a width, a count and the functions that fetch a value for a save
 * or store one on a load. Most runs are built from a pointer to member, whose manager is found
 * through the record's system. Party runs store into the live game, header runs into the town's
 * copy.
 */
#include "persistence/slot_files.h"

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

using Run = FieldRun<SlotRecord>;

// Has no body, so a field of a class without a specialization below cannot be linked. The record
// is const but the system it points to is not, so getters and setters share these.
template <class Manager> Manager& Owner(const SlotRecord& r);
template <> CParty& Owner<CParty>(const SlotRecord& r)
{
    return *r.system->party;
}
template <> CSystem& Owner<CSystem>(const SlotRecord& r)
{
    return *r.system;
}
template <> CTown& Owner<CTown>(const SlotRecord& r)
{
    return *r.system->town;
}
template <> CDungeon& Owner<CDungeon>(const SlotRecord& r)
{
    return *r.system->dungeon;
}
template <> CEventList& Owner<CEventList>(const SlotRecord& r)
{
    return *r.system->eventList;
}

// Takes the class out of a pointer to member, so `&CParty::Money` alone leads to the party. A
// field inherited from a base class would give the base, which has no `Owner`.
template <class T> struct MemberClass;
template <class T, class C> struct MemberClass<T C::*> {
    using type = C;
};

using namespace field_bounds;

// `Field` and `Bound` are template arguments, so the lambdas capture nothing. The bound is applied
// when a value is stored, not when it is fetched for a save.
template <auto Field, FieldBound Bound = kAsRead> constexpr Run Scalar(int width)
{
    using Manager = typename MemberClass<decltype(Field)>::type;
    return { width, 1, [](const SlotRecord& r, int) -> int64_t { return Owner<Manager>(r).*Field; },
        [](SlotRecord& r, int, int64_t value) { StoreInBounds(Owner<Manager>(r).*Field, value, Bound); } };
}

template <auto Field, FieldBound Bound = kAsRead> constexpr Run Array(int width, int count)
{
    using Manager = typename MemberClass<decltype(Field)>::type;
    return { width, count, [](const SlotRecord& r, int i) -> int64_t { return (Owner<Manager>(r).*Field)[i]; },
        [](SlotRecord& r, int i, int64_t value) { StoreInBounds((Owner<Manager>(r).*Field)[i], value, Bound); },
        [](SlotRecord& r, std::span<const int64_t> values) {
            // Stores a run's values together from element 0, under the same bound as the single
            // setter, so that both ways agree.
            StoreAllInBounds<Bound>(Owner<Manager>(r).*Field, 0, values);
        } };
}

// Without a getter or setter, these bytes take up room in the file but belong to no field.
constexpr Run Padding(int bytes)
{
    return { 1, bytes, nullptr, nullptr };
}

// clang-format off
const Run kJoined[] = { Array<&CParty::JoinedFlag, kJoinFlag>(1, kRosterSize) };
const Run kAchievements[] = { Array<&CParty::AchievementState>(1, kAchievementCells) };
const Run kAchievementNew[] = { Array<&CParty::AchievementNew>(1, kAchievementCells) };
const Run kDefeats[] = { Array<&CParty::DefeatCount>(2, kEnemyNumbers) };
const Run kFormation[] = { Array<&CParty::FormationSlots>(1, kFormationSlots) };
const Run kDefeatMarks[] = { Array<&CDungeon::DefeatMarks>(1, CDungeon::kDefeatMarkCount) };
const Run kEventFlags[] = { Array<&CEventList::EventFlag>(1, CEventList::kFlagCount) };
// Written out because `EquipObtained` is not a manager's member, which `Array` needs.
const Run kObtained[] = { { 1, kItemIds, [](const SlotRecord&, int i) -> int64_t { return EquipObtained[i]; },
    [](SlotRecord&, int i, int64_t value) { StoreInBounds(EquipObtained[i], value); },
    [](SlotRecord&, std::span<const int64_t> values) { StoreAllInBounds(EquipObtained, 0, values); } } };
// Ids from 1,000 up are never used by the game and keep what was read.
template <FieldBound Bound, int First> constexpr Run ItemCounts(int count)
{
    // The item id is the run's index plus `First`: with `First` 1000, index 5 is item 1005.
    return { 2, count, [](const SlotRecord&, int i) -> int64_t { return EquipNum[First + i]; },
        [](SlotRecord&, int i, int64_t value) { StoreInBounds(EquipNum[First + i], value, Bound); },
        [](SlotRecord&, std::span<const int64_t> values) { StoreAllInBounds<Bound>(EquipNum, First, values); } };
}
constexpr int kUsedItemIds = 1000;
// Two runs because the bounds differ. The first fills 2 x 1000 = 2000 bytes, so item 1000 starts
// at byte 2000 and each id stays at byte 2 x id.
const Run kItemCounts[] = { ItemCounts<kItemCount, 0>(kUsedItemIds), ItemCounts<kAsRead, kUsedItemIds>(kItemIds - kUsedItemIds) };

// Party totals and statistics, not in the party's field order.
const Run kTotals[] = {
    Scalar<&CParty::TotalExp, kAmount>(8),
    Scalar<&CParty::BattleMoneyTotal, kAmount>(8),
    Scalar<&CParty::Money, kAmount>(8),
    Scalar<&CParty::BattlesWon, kCounter>(8),
    Scalar<&CParty::Wipes, kCounter>(4),
    Scalar<&CSystem::PlaySeconds, kPlaySeconds>(4),
    Scalar<&CParty::ChestsOpened, kCounter>(4),
    Scalar<&CParty::ItemsCrafted, kCounter>(4),
    Scalar<&CParty::StatReserve, kCounter>(4),
    Scalar<&CParty::DeepestFloor>(1),
    Scalar<&CParty::LockedChestsOpened, kCounter>(4),
    Scalar<&CParty::Escapes, kCounter>(4),
    Scalar<&CParty::Dives, kCounter>(4),
    Scalar<&CParty::DropsReceived, kCounter>(4),
    Scalar<&CParty::WanderersDefeated, kCounter>(4),
    Scalar<&CParty::StepsWalked, kAmount>(8),
    Scalar<&CParty::ShopSpent, kAmount>(8),
    Scalar<&CParty::SalesEarned, kAmount>(8),
    Scalar<&CParty::BestDiveExp, kAmount>(8),
    Scalar<&CParty::BestDiveMoney, kAmount>(8),
    Scalar<&CParty::BestDiveDrops, kCounter>(4),
    { 1, 1, [](const SlotRecord&, int) -> int64_t { return kSaveVersion; },
        [](SlotRecord& r, int, int64_t value) { r.saveVersion = value; } },
    Scalar<&CParty::StatusUpsBought, kAmount>(8),
    Scalar<&CParty::BestDiveVictories, kCounter>(4),
    Scalar<&CParty::BestDiveEscapes, kCounter>(4),
    Scalar<&CParty::HardMode>(1),
    Array<&CTown::FavouriteUsed>(1, 3),
    { 1, 36, [](const SlotRecord& r, int i) -> int64_t { return r.system->town->FavouriteSlots[i / 12][i % 12]; },
        [](SlotRecord& r, int i, int64_t value) { StoreInBounds(r.system->town->FavouriteSlots[i / 12][i % 12], value); } },
    Padding(43),
};

// A load pairs these entries with its paths by index and refuses a file longer than its runs add
// up to, 217 bytes for PEX01.vqs. Shortening a table would therefore refuse saves already written
// at the old length.
const SlotFileLayout kPartyFiles[] = {
    { "PCF01.vqs", kJoined },
    { "PAM01.vqs", kAchievements },
    { "PAC01.vqs", kAchievementNew },
    { "PKO01.vqs", kDefeats },
    { "PPC01.vqs", kFormation },
    { "FOE01.vqs", kDefeatMarks },
    { "PEX01.vqs", kTotals },
    { "EVF01.vqs", kEventFlags },
    { "EEF01.vqs", kObtained },
    { "EEN01.vqs", kItemCounts },
};
// clang-format on

int JoinedCount(const CParty& party)
{
    int count = 0;
    for (int n = 0; n < 60; ++n)
        count += party.Joined(n) ? 1 : 0;
    return count;
}

int UnlockedAchievements(const CParty& party)
{
    int count = 0;
    // States 0 and 1 are still locked: 0, 1, 2 and 3 count as two.
    for (const int state : party.AchievementState)
        count += state >= 2 ? 1 : 0;
    return count;
}

// The getter is passed in because a header value is saved from one place and read into another;
// reading a header leaves the party and the play time as they were.
template <auto Field> constexpr Run Header(int width, int64_t (*get)(const SlotRecord&, int))
{
    return { width, 1, get,
        [](SlotRecord& r, int, int64_t value) { StoreInBounds(r.system->town->SlotHeader.*Field, value); } };
}

// The joined and unlocked counts are worked out at each write, so no stored total can fall behind.
// The used mark is a constant 1; without it, a slot with party files left in it counts as damaged.
const Run kHeader[] = {
    Header<&SlotHeaderRecord::used>(1, [](const SlotRecord&, int) -> int64_t { return 1; }),
    Header<&SlotHeaderRecord::playSeconds>(
        4, [](const SlotRecord& r, int) -> int64_t { return r.system->PlaySeconds; }),
    Header<&SlotHeaderRecord::deepestFloor>(
        1, [](const SlotRecord& r, int) -> int64_t { return r.system->party->DeepestFloor; }),
    Header<&SlotHeaderRecord::money>(8, [](const SlotRecord& r, int) -> int64_t { return r.system->party->Money; }),
    Header<&SlotHeaderRecord::battlesWon>(
        4, [](const SlotRecord& r, int) -> int64_t { return r.system->party->BattlesWon; }),
    Header<&SlotHeaderRecord::joinedCount>(
        1, [](const SlotRecord& r, int) -> int64_t { return JoinedCount(*r.system->party); }),
    Header<&SlotHeaderRecord::unlockedAchievements>(
        2, [](const SlotRecord& r, int) -> int64_t { return UnlockedAchievements(*r.system->party); }),
};

} // namespace

// The view is of constant arrays that last as long as the program, so a caller may keep it.
std::span<const SlotFileLayout> SlotPartyFiles()
{
    return kPartyFiles;
}
std::span<const FieldRun<SlotRecord>> SlotHeaderLayout()
{
    return kHeader;
}
