// The achievement engine: conditions over the saved game, unlocking with the reveal of neighbours, the reward
// queue.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/achievement_rows.h"
#include "town/town.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace {

// Reduces counters, stocks and event flags to one number per achievement and compares that number
// with the threshold in the cell's row. Yes-or-no conditions come out as 0 or 1, so the same
// comparison serves them too. CheckAchievements walks the cells; when told to apply, it has
// UnlockAchievement mark the cell and reveal its neighbours, and then puts the row's rewards in
// RewardQueue. Rewards are only queued here, not granted, so stocks and money stay as they were
// during the pass.
constexpr int kFirstRoster = 1;
constexpr int kLastRoster = 48;

// Both ends are included, hence the end pointer at last + 1. Only entries equal to 1 count, so the
// result is the number of different items and not the number of copies.
int ObtainedBetween(int first, int last)
{
    return int(std::count(EquipObtained + first, EquipObtained + last + 1, 1));
}

// Counts the enemy numbers defeated at least once; beating one enemy ten times still adds only 1.
int DefeatedBetween(const CParty& party, int first, int last)
{
    return int(std::count_if(party.DefeatCount + first, party.DefeatCount + last + 1, [](int n) { return n >= 1; }));
}

// A flag counts as done from 2 upwards. With a single number the result is 0 or 1, with several it
// says how many are done.
int FlagsDone(const CEventList& events, std::initializer_list<int> numbers)
{
    return int(std::count_if(numbers.begin(), numbers.end(), [&](int n) { return events.EventFlag[n] >= 2; }));
}

// The largest value over roster characters 1-48 (only those who joined when `joinedOnly`); 0 when none counts.
int64_t LargestOverRoster(const CParty& party, bool joinedOnly, const std::function<int64_t(const CCharacter&)>& value)
{
    // Starting at 0 also means that a negative value is never returned.
    int64_t best = 0;
    for (int n = kFirstRoster; n <= kLastRoster; ++n) {
        const CCharacter* c = party.Characters[n].get();
        // A roster slot may be empty, so the pointer is tested before the character is read.
        if (c != nullptr && (!joinedOnly || party.Joined(n)))
            best = std::max(best, value(*c));
    }
    return best;
}

int CountOverRoster(const CParty& party, const std::function<bool(const CCharacter&)>& holds)
{
    int count = 0;
    for (int n = kFirstRoster; n <= kLastRoster; ++n)
        if (party.Characters[n] && holds(*party.Characters[n]))
            ++count;
    return count;
}

// Finds the highest count held of any single item in 1-40, 201-300 and 501-580. Item numbers
// outside these ranges, such as 802, do not take part.
int LargestStock()
{
    int best = 0;
    for (auto [first, last] : { std::pair{ 1, 40 }, std::pair{ 201, 300 }, std::pair{ 501, 580 } })
        best = std::max(best, *std::max_element(EquipNum + first, EquipNum + last + 1));
    return best;
}

bool AllTwelveMarks(const CDungeon& dungeon)
{
    constexpr int kIds[] = { 20, 30, 40, 50, 60, 70, 80, 100, 101, 150, 160, 170 };
    return std::all_of(std::begin(kIds), std::end(kIds), [&](int id) { return dungeon.DefeatMarks[id] > 0; });
}

// Gives the current value of one measure as a 64-bit number. It reads the game state and changes
// nothing, so it can be called as often as needed.
int64_t MeasureValue(AchievementMeasure measure, const CTown& town)
{
    const CParty& p = *town.party;
    const CEventList& events = *town.eventList;
    switch (measure) {
    case AchievementMeasure::BattlesWon: return p.BattlesWon;
    case AchievementMeasure::Escapes: return p.Escapes;
    case AchievementMeasure::Wipes: return p.Wipes;
    case AchievementMeasure::PlaySeconds: return town.system->PlaySeconds;
    case AchievementMeasure::ObtainedMain: return ObtainedBetween(1, 40);
    case AchievementMeasure::LargestStock: return LargestStock();
    case AchievementMeasure::Money: return p.Money;
    case AchievementMeasure::BestDiveWins: return p.BestDiveVictories;
    case AchievementMeasure::BestDiveEscapes: return p.BestDiveEscapes;
    case AchievementMeasure::Dives: return p.Dives;
    case AchievementMeasure::StatusUps: return p.StatusUpsBought;
    case AchievementMeasure::Obtained802: return EquipObtained[802] == 1;
    case AchievementMeasure::SubclassesAndStones:
        // Adds the characters with a non-zero StyleId to the held copies of item 802: three such
        // characters and two copies give 5.
        return CountOverRoster(p, [](const CCharacter& c) { return c.StyleId != 0; }) + int64_t(EquipNum[802]);
    case AchievementMeasure::WandererWins: return p.WanderersDefeated;
    case AchievementMeasure::DefeatedMapEnemies: return DefeatedBetween(p, 8000, 8999);
    case AchievementMeasure::AllTwelveMarks: return AllTwelveMarks(*town.dungeon);
    case AchievementMeasure::DefeatedEnemies: return DefeatedBetween(p, 0, kEnemyNumbers - 1);
    case AchievementMeasure::Joined: return p.JoinedCount();
    case AchievementMeasure::HighestJoinedLevel:
        return LargestOverRoster(p, true, [](const CCharacter& c) { return c.Level; });
    // The count must be 3, so all of 28, 29 and 30 have to have been obtained; the comparison
    // turns that into 0 or 1.
    case AchievementMeasure::Obtained28To30: return ObtainedBetween(28, 30) == 3;
    case AchievementMeasure::ObtainedMaterials: return ObtainedBetween(501, 580);
    case AchievementMeasure::ObtainedSub: return ObtainedBetween(201, 300);
    case AchievementMeasure::BestDiveExp: return p.BestDiveExp;
    case AchievementMeasure::LargestBonusSum:
        // Unlike the level, MP and TP measures, this one also counts characters who have not
        // joined, as does the battle point measure below.
        return LargestOverRoster(p, false, [&](const CCharacter& c) { return int64_t(p.BonusSum(c.Number)); });
    case AchievementMeasure::Drops: return p.DropsReceived;
    case AchievementMeasure::LargestJoinedMp:
        return LargestOverRoster(p, true, [](const CCharacter& c) { return c.StatFinal[1]; });
    case AchievementMeasure::LargestJoinedTp:
        return LargestOverRoster(p, true, [](const CCharacter& c) { return c.StatFinal[2]; });
    case AchievementMeasure::MoneySpent: return p.ShopSpent;
    case AchievementMeasure::SalesIncome: return p.SalesEarned;
    case AchievementMeasure::Steps: return p.StepsWalked;
    case AchievementMeasure::Chests: return p.ChestsOpened;
    case AchievementMeasure::LockedChests: return p.LockedChestsOpened;
    case AchievementMeasure::Crafts: return p.ItemsCrafted;
    case AchievementMeasure::BestDiveDrops: return p.BestDiveDrops;
    case AchievementMeasure::LargestBattlePoints:
        return LargestOverRoster(p, false, [](const CCharacter& c) { return c.BattlePoints; });
    case AchievementMeasure::BestDiveMoney: return p.BestDiveMoney;
    case AchievementMeasure::VeteranCount:
        return CountOverRoster(p, [](const CCharacter& c) { return c.BattlePoints >= 1000; });
    case AchievementMeasure::Flag2014: return FlagsDone(events, { 2014 });
    case AchievementMeasure::Flag2020: return FlagsDone(events, { 2020 });
    case AchievementMeasure::Flag2021: return FlagsDone(events, { 2021 });
    // The result is 0 to 3, so the row's threshold decides how many of these events must be done.
    case AchievementMeasure::RiftBosses: return FlagsDone(events, { 1610, 1710, 1811 });
    case AchievementMeasure::RefightBosses:
        return FlagsDone(events, { 134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022, 2023 });
    case AchievementMeasure::HiddenBosses: return FlagsDone(events, { 933, 1127, 1415, 1615 });
    case AchievementMeasure::Flag2015: return FlagsDone(events, { 2015 });
    case AchievementMeasure::Collection:
        // All three parts must hold at once. The ranges are wider than those of the single
        // measures above, for example 1-100 here against 1-40 for ObtainedMain.
        return ObtainedBetween(1, 100) >= 40 && ObtainedBetween(201, 400) >= 120 && ObtainedBetween(501, 600) >= 80;
    }
    // Reached only by a measure value with no case of its own; it then counts as 0.
    return 0;
}

} // namespace

// Returns 1 when at least one locked cell meets its condition, and 0 otherwise. With `apply` below
// 1 it only answers that question and changes nothing, so the same call can ask first and unlock
// later.
int CTown::CheckAchievements(int apply)
{
    int result = 0;
    for (int cell = 0; cell < kAchievementCells; ++cell) {
        const AchievementRow& row = kAchievementRows[cell];
        // Cells already at state 2 are passed over, which keeps their rewards from being queued
        // again on a later check.
        if (party->AchievementState[cell] >= 2 || MeasureValue(row.measure, *this) < row.threshold)
            continue;
        if (apply >= 1) {
            // Unlocking inside the loop does not affect later cells: a reveal only lifts a state
            // from 0 to 1, and no measure reads the achievement states.
            UnlockAchievement(cell);
            for (int code : row.rewards)
                if (code != 0)
                    QueueReward(code);
        }
        result = 1;
    }
    return result;
}

// Sets the lasting state, the new mark that the cursor clears on the records page, and the flash
// that the hub notice draws.
void CTown::UnlockAchievement(int cell)
{
    party->AchievementState[cell] = 2;
    party->AchievementNew[cell] = 1;
    UnlockFlash[cell] = 1;
    const auto reveal = [&](int neighbour) {
        // Only a hidden cell is lifted, so a neighbour that is already unlocked does not fall back
        // to 1.
        if (party->AchievementState[neighbour] == 0)
            party->AchievementState[neighbour] = 1;
    };
    // The four tests stop at the grid's edges, unlike the page's cursor, which wraps. Cell 0
    // reveals only the cells below and to its right.
    if (cell >= kGridColumns)
        reveal(cell - kGridColumns);
    if (cell / kGridColumns < kGridRows - 1)
        reveal(cell + kGridColumns);
    if (cell % kGridColumns != kGridColumns - 1)
        reveal(cell + 1);
    if (cell % kGridColumns != 0)
        reveal(cell - 1);
}

// Puts the code in the first slot holding 0. Zero marks a free slot, so it cannot itself be
// queued; when no slot is free the queue stays as it is.
void CTown::QueueReward(int code)
{
    int* free = std::find(std::begin(RewardQueue), std::end(RewardQueue), 0);
    if (free != std::end(RewardQueue))
        *free = code;
}
