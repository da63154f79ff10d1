// The town's conversations: the first row whose conditions hold starts its talk, at most one a frame.
#include "dungeon/event_list.h"
#include "events/town/repair_terms.h"
#include "party/party.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/town.h"

#include <algorithm>
#include <iterator>

namespace {

// Picks a conversation by walking a table in order and starting the first row whose event flag,
// facility and further condition all hold. Test judges one row, and RunConversationChain acts on
// the verdict by going on, starting the event or ending the walk. The order of the rows is
// therefore their priority, and it also decides which shop talks wait behind the material talk.
// The TownTalk functions answer questions about the same table without starting anything.
enum class FlagTest { Pending, Armed };
// StopChain differs from Next in that it ends the walk for this frame, so later rows are not even
// tested.
enum class Outcome { Next, Start, StopChain };

struct ConversationRow {
    // The number serves twice: as the index of the event flag to test and as the event to start.
    int number;
    FlagTest flag;
    int facility;
    // Runs only after the flag and the facility have matched. Rows without a condition of their
    // own point to Always, and TownTalkHasOwnCondition recognises them by that pointer, so a new
    // row of this kind must use it too.
    bool (*further)(const CTown& town);
};

bool Always(const CTown&)
{
    return true;
}

// The end pointer is exclusive, so this looks at items 500 to 599.
bool OwnsAnyMaterial()
{
    return std::any_of(EquipNum + 500, EquipNum + 600, [](int count) { return count >= 1; });
}

// clang-format off
constexpr ConversationRow kConversationRows[] = {
    // number  flag test         facility  further condition
    { 30, FlagTest::Pending, 0, Always },
    { 46, FlagTest::Pending, 0, [](const CTown& t) { return t.party->Dives >= 1; } },
    { 47, FlagTest::Pending, 0, [](const CTown& t) { return t.party->JoinedCount() >= 5; } },
    { 48, FlagTest::Pending, 0, [](const CTown& t) { return t.party->DeepestFloor >= 2; } },
    { 31, FlagTest::Armed,   1, Always },
    { 32, FlagTest::Armed,   2, Always },
    { 49, FlagTest::Pending, 2, [](const CTown&) { return EquipObtained[802] >= 1; } },
    { 33, FlagTest::Armed,   3, Always },
    { 34, FlagTest::Armed,   4, Always },
    { 35, FlagTest::Armed,   5, Always },
    { 37, FlagTest::Armed,   7, Always },
    { 40, FlagTest::Armed,   4, Always },
    { 41, FlagTest::Armed,   4, [](const CTown& t) { return HoldsWhatTheRepairTakes(t.party->Money); } },
    { 42, FlagTest::Pending, 4, [](const CTown&) { return OwnsAnyMaterial(); } },
    { 43, FlagTest::Armed,   4, Always },
    { 44, FlagTest::Armed,   4, [](const CTown&) { return EquipNum[517] >= 1; } },
    { 45, FlagTest::Armed,   4, [](const CTown& t) { return t.party->ItemsCrafted >= 10; } },
    { 50, FlagTest::Pending, 2, [](const CTown& t) { return t.party->AchievementState[25] >= 2; } },
    { 51, FlagTest::Pending, 2, [](const CTown& t) {
          const auto& flags = t.eventList->EventFlag;
          return flags[516] == 2 && flags[614] == 2 && flags[615] == 2 && flags[716] == 2 && flags[717] == 2; } },
    { 52, FlagTest::Pending, 0, [](const CTown& t) { return t.party->Wipes >= 12; } },
};
// clang-format on

// Until the workshop's material talk has run, nothing after it in the shop may start.
constexpr int kMaterialTalk = 42;

Outcome Test(const CTown& town, const ConversationRow& row)
{
    const int flag = town.eventList->EventFlag[row.number];
    // Pending holds for any value except 2, so a talk with flag 0 or 1 still qualifies. Armed
    // needs exactly 1: something must have set the flag first, and a finished talk at 2 no longer
    // matches.
    const bool flagHolds = row.flag == FlagTest::Pending ? flag != 2 : flag == 1;
    if (!flagHolds || town.TownFacility != row.facility)
        return Outcome::Next;
    if (row.further(town))
        return Outcome::Start;
    // This is reached only when flag and facility match but the further condition fails. With talk
    // 42 still pending in facility 4 and no material owned, talks 43, 44 and 45 are held back.
    return row.number == kMaterialTalk ? Outcome::StopChain : Outcome::Next;
}

} // namespace

int TownTalkFacility(int number)
{
    const auto row = std::ranges::find(kConversationRows, number, &ConversationRow::number);
    // A number that is not in the table gives -1, which no row uses as its facility.
    return row != std::end(kConversationRows) ? row->facility : -1;
}

bool TownTalkWaitsUntilDone(int number)
{
    const auto row = std::ranges::find(kConversationRows, number, &ConversationRow::number);
    return row != std::end(kConversationRows) && row->flag == FlagTest::Pending;
}

bool TownTalkHasOwnCondition(int number)
{
    const auto row = std::ranges::find(kConversationRows, number, &ConversationRow::number);
    return row != std::end(kConversationRows) && row->further != Always;
}

int TownTalkWaitsFor(int number)
{
    const auto material = std::ranges::find(kConversationRows, kMaterialTalk, &ConversationRow::number);
    const auto row = std::ranges::find(kConversationRows, number, &ConversationRow::number);
    // Compares positions in the table, not talk numbers. Talk 43 stands after 42 in the same
    // facility and gives 42; talk 40 stands before it and talk 50 belongs to facility 2, so both
    // give -1. An unknown number yields the end position, which also lies after the material talk
    // and needs its own test.
    return row > material && row != std::end(kConversationRows) && row->facility == material->facility ? kMaterialTalk
                                                                                                       : -1;
}

void CTown::RunConversationChain()
{
    for (const ConversationRow& row : kConversationRows) {
        const Outcome outcome = Test(*this, row);
        if (outcome == Outcome::StopChain)
            return;
        if (outcome == Outcome::Next)
            continue;
        // The event is created before the scene changes, because only RunningEvent tells whether
        // there is something to switch to.
        eventList->StartEvent(row.number, 0, 0, 0);
        // A talk whose event cannot be made yet is passed over: entering scene 4 without an event would send the
        // party into the dungeon.
        if (!eventList->RunningEvent)
            continue;
        // Town talks delete no marker when they end.
        system->CurrentMarker = -1;
        system->SceneCode = CSystem::kSceneEvent;
        // Leaving here keeps a second row from replacing the event just started.
        return;
    }
}
