#include "persistence/slot_repairs.h"

#include "dungeon/event_list.h"
#include "party/party.h"
#include "persistence/field_bounds.h"
#include "persistence/slot_paths.h"
#include "persistence/untraced_loop.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/town.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

// Older saves never bought this many steps of one stat; beyond it the old price list would overflow.
constexpr int kMaxRepricedSteps = 10000;
constexpr int kFirstStyle = 100;
constexpr int kLastStyle = 115;

int InRange(int value, int low, int high, int otherwise)
{
    return value >= low && value <= high ? value : otherwise;
}

// A roster number out of range, or one that already stands in an earlier slot, leaves its slot empty: one character
// in two slots would act twice in a battle and be counted twice by everything that walks the formation.
void RepairRosterNumbers(int (&slots)[kFormationSlots])
{
    for (int i = 0; i < kFormationSlots; ++i) {
        const int n = InRange(slots[i], 0, kSavedRosterCount, 0);
        slots[i] = std::find(slots, slots + i, n) == slots + i ? n : 0;
    }
}

// A formation seats only characters who have joined.
void DropUnjoinedMembers(const CParty& party, int (&slots)[kFormationSlots])
{
    for (int& n : slots)
        n = n != 0 && party.Joined(n) ? n : 0;
}

// Only the front row fights: a formation whose front row came out empty while members wait in reserve would walk into
// battles nobody can fight. The first reserve members, in slot order, step into the front row.
void FillEmptyFrontRow(int (&slots)[kFormationSlots])
{
    const auto front = std::span(slots).first(kFrontRowSlots);
    if (std::any_of(front.begin(), front.end(), [](int n) { return n != 0; }))
        return;
    int to = 0;
    for (int from = kFrontRowSlots; from < kFormationSlots && to < kFrontRowSlots; ++from) {
        if (slots[from] != 0)
            std::swap(slots[to++], slots[from]);
    }
}

// Each joined character at most once, and somebody in the front row while anybody is seated.
void RepairFormation(const CParty& party, int (&slots)[kFormationSlots])
{
    RepairRosterNumbers(slots);
    DropUnjoinedMembers(party, slots);
    FillEmptyFrontRow(slots);
}

// A formation with nobody left in it (every byte of its file out of range) would walk a party of no one into a battle
// lost before it starts. The first joined characters, in roster order, take the front row, as the party change
// facility would seat them; a file in which nobody has joined gets the four who start every game.
void SeatAnEmptyFormation(CParty& party)
{
    int(&slots)[kFormationSlots] = party.FormationSlots;
    if (std::any_of(std::begin(slots), std::end(slots), [](int n) { return n != 0; }))
        return;
    int to = 0;
    for (int n = 1; n <= kSavedRosterCount && to < kFrontRowSlots; ++n) {
        if (party.Joined(n))
            slots[to++] = n;
    }
    if (to != 0)
        return;
    for (int n = 1; n <= kFrontRowSlots; ++n) {
        party.JoinedFlag[n] = 1;
        slots[n - 1] = n;
    }
}

// clang-format off
struct DefeatRecordRow { int flag; int enemy; int value; };
constexpr DefeatRecordRow kDefeatRecords[] = {
    // flag  enemy  value
    {   44,  8001,  1 },
    {  312,  8002,  1 },
    {  120,  9001,  3 },
    {  111,  9002,  5 },
    {  212,  9003,  8 },
    {  217,  9004,  8 },
    {  317,  9032, 11 },
    {  319,  9030, 32 },
    {  320,  9031, 12 },
};

struct FlagItemRow { int flag; int item; };
constexpr FlagItemRow kLostKeyItems[] = { { 516, 841 }, { 614, 842 }, { 615, 843 } };

struct FlagEnemyRow { int flag; int enemy; };
constexpr FlagEnemyRow kHelperEntries[] = { { 718, 9079 }, { 721, 9077 }, { 721, 9078 }, { 924, 9091 } };

struct BossItemsRow { int enemy; int items[4]; };
constexpr BossItemsRow kBossItems[] = {
    { 9141, { 24, 262, 288 } },
    { 9150, { 280, 276, 509, 573 } },
    { 9180, { 290, 8, 505 } },
};

// A flag repair: when the source (an event flag or a defeat count) is at least `atLeast` and the target flag lies
// within [low, high], the target becomes `value`. The rift chain's flags load as they were saved: the member who
// joins on floor 16, before the ending arms the chain, says nothing of how far the chain has come.
enum class Source { Flag, Defeats };
struct FlagRepairRow { Source source; int index; int atLeast; int target; int low; int high; int value; };
constexpr FlagRepairRow kFlagRepairs[] = {
    // source           index  at least  target   low      high  value
    { Source::Flag,     2020,  2,        1420,    0,       0,    1 },
    { Source::Defeats,  9307,  1,        1420,    0,       1,    2 },
    { Source::Flag,       53,  1,        1415,    0,       0,    1 },
    { Source::Defeats,  9353,  1,        1415,    0,       1,    2 },
    { Source::Flag,       53,  1,        1416,    0,       0,    1 },
    { Source::Flag,       53,  1,        1417,    0,       0,    1 },
};
// clang-format on

struct Loaded {
    CParty& party;
    CEventList& events;
    CTown& town;
    int64_t saveVersion;

    CCharacter& Character(int n) { return *party.Characters[n]; }
    int& Flag(int n) { return events.EventFlag[n]; }
};

// A defeat count of each of the ten thousand enemy numbers: its comparisons are the bound's, not a turn a file could
// steer, and traced one by one they were a tenth of a load in the fuzz build.
UNTRACED_LOOP void RepairDefeatCounts(std::span<int> counts)
{
    for (int& count : counts)
        count = InRange(count, 0, 9999, 0);
}

void RepairRanges(Loaded& s)
{
    // The item counts were brought into their bound as they were read.
    RepairDefeatCounts(s.party.DefeatCount);
}

void FillDefeatRecords(Loaded& s)
{
    for (const DefeatRecordRow& row : kDefeatRecords) {
        if (s.Flag(row.flag) >= 2 && s.party.DefeatCount[row.enemy] <= 0)
            s.party.DefeatCount[row.enemy] = row.value;
    }
}

void CountOldStatusUps(Loaded& s)
{
    if (s.saveVersion > 1)
        return;
    int64_t steps = 0;
    for (int n = 1; n <= 19; ++n) {
        for (const int points : s.Character(n).StatPoints)
            steps += points >= 1 ? points : 0;
    }
    s.party.StatusUpsBought = steps;
}

void RestoreLostKeyItems(Loaded& s)
{
    if (s.party.Joined(29))
        return;
    for (const FlagItemRow& row : kLostKeyItems) {
        if (s.Flag(row.flag) >= 2 && EquipNum[row.item] == 0) {
            EquipObtained[row.item] = 1;
            EquipNum[row.item] = 1;
        }
    }
}

void FillHelperEntries(Loaded& s)
{
    for (const FlagEnemyRow& row : kHelperEntries) {
        if (s.Flag(row.flag) >= 2 && s.party.DefeatCount[row.enemy] == 0)
            s.party.DefeatCount[row.enemy] = 1;
    }
}

void ResetUnfinishedFlag(Loaded& s)
{
    if (s.Flag(1612) < 2 && s.Flag(1113) >= 1)
        s.Flag(1113) = 0;
}

void GrantAchievementItem(Loaded& s)
{
    if (s.saveVersion > 11 || s.party.AchievementState[65] < 2)
        return;
    EquipObtained[811] = 1;
    EquipNum[811] += 2;
}

void GrantBossItems(Loaded& s)
{
    if (s.saveVersion > 10)
        return;
    for (const BossItemsRow& row : kBossItems) {
        if (s.party.DefeatCount[row.enemy] < 1)
            continue;
        for (const int item : row.items) {
            if (item == 0)
                continue;
            EquipObtained[item] = 1;
            EquipNum[item] += 1;
        }
    }
}

// Steps bought under the old price list are refunded at those prices (the first step's price is not part of the
// refund) and bought back at today's prices; what the refund cannot buy is lost.
void RepriceStatusUps(Loaded& s)
{
    if (s.saveVersion > 12)
        return;
    for (int n = 0; n < 60; ++n) {
        if (!s.party.Joined(n))
            continue;
        CCharacter& c = s.Character(n);
        c.RecalcStats(1);
        for (int k = 0; k <= 5; ++k) {
            if (c.StatPoints[k] < 1 || c.StatPoints[k] > kMaxRepricedSteps)
                continue;
            int64_t refund = 0;
            for (int step = c.StatPoints[k] - 1; step >= 1; --step)
                refund += CParty::LegacyStatusUpCost(k, step, c.CostPercent);
            c.StatPoints[k] = 0;
            for (int64_t cost = CParty::StatusUpCost(k, 0, c.CostPercent); refund >= cost && cost > 0;
                 cost = CParty::StatusUpCost(k, c.StatPoints[k], c.CostPercent)) {
                refund -= cost;
                ++c.StatPoints[k];
            }
        }
    }
}

void RaiseTotalExp(Loaded& s)
{
    if (s.saveVersion > 15)
        return;
    int best = 1;
    int level = 0;
    for (int n = 1; n <= kSavedRosterCount; ++n) {
        if (s.party.Joined(n) && s.Character(n).Level > level) {
            level = s.Character(n).Level;
            best = n;
        }
    }
    if (level < 900)
        return;
    CCharacter& c = s.Character(best);
    // Nothing else in a load computes the character's experience curve.
    c.RecalcStats(1);
    const int64_t total = CParty::ExpForLevels(1, level, c.ExpPercent) + c.Exp;
    const int64_t old = s.party.TotalExp;
    if (total >= 2100000000 && total > old + (old / 10) * 3)
        s.party.TotalExp = field_bounds::kAmount.Clamp(total);
}

void ResetLastJoiner(Loaded& s)
{
    if (s.saveVersion > 14 || !s.party.Joined(48))
        return;
    CCharacter& c = s.Character(48);
    c.BonusPoints = 0;
    for (int& points : c.BonusAlloc)
        points = 0;
    c.SkillPoints = 3;
    for (SkillSlot& slot : c.SkillSlots)
        slot.Level = 0;
    c.Level = 1;
    c.Exp = s.party.TotalExp;
}

void ArmAddedContent(Loaded& s)
{
    if (s.Flag(53) == 0)
        s.events.ArmAddedContentFlags();
}

void RepairFlags(Loaded& s)
{
    for (const FlagRepairRow& row : kFlagRepairs) {
        const int source = row.source == Source::Flag ? s.Flag(row.index) : s.party.DefeatCount[row.index];
        int& target = s.Flag(row.target);
        if (source >= row.atLeast && target >= row.low && target <= row.high)
            target = row.value;
    }
}

} // namespace

void RepairLoadedIndices(CSystem& system)
{
    CParty& party = *system.party;
    RepairFormation(party, party.FormationSlots);
    SeatAnEmptyFormation(party);
    // A favourite becomes the formation when it is recalled, so it loads as whole as the formation, after the joined
    // flags are final. One left with nobody in it stays empty: the party facility refuses to recall it.
    for (auto& favourite : system.town->FavouriteSlots)
        RepairFormation(party, favourite);
    for (int n = 1; n <= kSavedRosterCount; ++n) {
        CCharacter& c = *party.Characters[n];
        if (c.StyleId != 0)
            c.StyleId = InRange(c.StyleId, kFirstStyle, kLastStyle, 0);
        for (int& item : c.EquipSlots)
            item = InRange(item, 0, kItemIds - 1, 0);
    }
}

void RepairLoadedSlot(CSystem& system, int64_t saveVersion)
{
    Loaded s{ *system.party, *system.eventList, *system.town, saveVersion };
    RepairRanges(s);
    FillDefeatRecords(s);
    CountOldStatusUps(s);
    RestoreLostKeyItems(s);
    FillHelperEntries(s);
    ResetUnfinishedFlag(s);
    GrantAchievementItem(s);
    GrantBossItems(s);
    RepriceStatusUps(s);
    RaiseTotalExp(s);
    ResetLastJoiner(s);
    ArmAddedContent(s);
    RepairFlags(s);
}
