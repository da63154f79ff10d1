// The numbers the story's lines say, held to what the game keeps: the foes of a battle, who set out together, who
// joins and what is handed over, what the chests of a floor hold, which of the stones, relics or rifts an event's is
// and how many are left, the last piece an event sets down, the rock gates of a floor and their keepers, the frozen
// roots quieted and left, the kinds of enemies living on the floors, the floor a line counts up to; and every numeral
// any line writes is one a reader can read. Which line counts what comes from story_number_claim_rows.h.
#include "dungeon/event_list.h"
#include "dungeon/floor_count.h"
#include "dungeon/floor_rows.h"
#include "dungeon/placement_rows.h"
#include "events/map/chest_rows.h"
#include "events/map/gate_rows.h"
#include "events/map/mechanisms.h"
#include "events/story/floor16_story_rows.h"
#include "party/party.h"
#include "story_number_claim_rows.h"
#include "story_reading.h"
#include "support/item_sources.h"
#include "support/param_name.h"
#include "tables/asset_names.h"

#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace story_number_claims {

using item_sources::LivesOn;
using item_sources::PlacedOn;
using item_sources::StoryLine;
using item_sources::TheStory;
using story_claims::Braced;
using story_claims::ClaimedLine;
using story_claims::CountsNamed;
using story_claims::EventOf;
using story_claims::LineAt;
using story_claims::Listed;
using story_claims::NumberEnding;
using story_claims::OrdinalsNamed;
using story_claims::ScriptOf;
using story_claims::ToldOf;
using story_claims::Where;

// The counter words of lines that count people, foes, gates and their keepers, so 二人, 二つ and 三体
// are all read as counts. Checks on other things either leave the counter out of the call or, like
// the tally, pass their own.
constexpr std::string_view kPeopleCounters[] = { "人", "つ", "体" };

/// The markers numbered from here on are events of the story and the floors' mechanisms.
constexpr int kFirstStoryEvent = 100;

/// The fault of a line whose counts are not the ones the game has; none when they are.
std::vector<std::string> Mismatch(
    const StoryLine& line, const std::vector<int>& named, const std::vector<int>& held, std::string_view what)
{
    // The lists are compared whole, so order and length matter as well as the values. A claimed
    // line that names no number gives an empty list and fails against {2}, and so does a line that
    // adds a second count.
    if (named == held)
        return {};
    // The planted rows further down spell this wording out, braces included, so a change here has
    // to be made there too.
    return { Where(line) + "counts " + Braced(named) + " " + std::string(what) + ", and the game has " + Braced(held) };
}

/// The faults of every row of a kind: `read` gives those of one row's line, which the story must have.
template <class Claim, class Read>
std::vector<std::string> ClaimFaults(std::span<const StoryLine> lines, std::span<const Claim> claims, Read&& read)
{
    std::vector<std::string> faults;
    // A row's reader runs only when ClaimedLine finds the line, which is why the readers take a
    // reference and test for no null. The fault list goes along so that a missing line can be told
    // there.
    for (const Claim& claim : claims)
        if (const StoryLine* line = ClaimedLine(lines, claim, faults))
            std::ranges::move(read(claim, *line), std::back_inserter(faults));
    return faults;
}

// The line is held to each battle of its event separately, so an event with two battles of
// different sizes cannot satisfy one count.
std::vector<std::string> FoeFaults(std::span<const StoryLine> lines, std::span<const FoeClaim> claims)
{
    return ClaimFaults(lines, claims, [](const FoeClaim& claim, const StoryLine& line) {
        std::vector<std::string> faults;
        const EventScript* script = ScriptOf(claim.event);
        // Without this an event with no battle would pass unseen, because the loop below would
        // have nothing to compare.
        if (!script || script->battles.empty())
            faults.push_back(Where(line) + "its event fights no battle");
        if (script)
            for (const BattleRow& battle : script->battles)
                std::ranges::move(
                    Mismatch(line, CountsNamed(line.text, kPeopleCounters), { int(battle.enemies.size()) }, "foes"),
                    std::back_inserter(faults));
        return faults;
    });
}

/// The members a new game's formation holds.
int SetOut()
{
    // A newly made party stands for the start of the game; a slot holding 0 is empty, so the slots
    // that are not 0 are the members. Four come out, which is what the planted 五人 is told.
    const CParty party;
    return int(std::ranges::count_if(party.FormationSlots, [](int member) { return member != 0; }));
}

std::vector<std::string> SetOutFaults(std::span<const StoryLine> lines, std::span<const SetOutClaim> claims)
{
    return ClaimFaults(lines, claims, [](const SetOutClaim&, const StoryLine& line) {
        // The row only locates the line; the number held against it is the same for each row,
        // since it does not depend on the event.
        return Mismatch(line, CountsNamed(line.text, kPeopleCounters), { SetOut() }, "who set out");
    });
}

/// What an event gives: the members its endings join, or the items they hand over (a key item is one) and its gift.
int GivenBy(int event, Given given)
{
    const EventScript& script = *ScriptOf(event);
    // The script's gift counts as one item whenever it is set, and the stores of the endings are
    // added on top of it.
    int count = given == Items && script.gift != 0 ? 1 : 0;
    story_claims::EachEndingStore(script, [&](const Store& store) {
        if (given == Members && store.kind == StoreKind::Join)
            ++count;
        // These two stores carry the amount in their value, so one ItemAdd of 2 counts as two
        // items.
        if (given == Items && (store.kind == StoreKind::ItemSet || store.kind == StoreKind::ItemAdd))
            count += store.value;
        // This store counts as a single item whatever its value. Joins are also one per store, so
        // the two knights of event 1010 come from two Join stores.
        if (given == Items && store.kind == StoreKind::ItemSetIfZero)
            ++count;
    });
    return count;
}

std::vector<std::string> GivenFaults(std::span<const StoryLine> lines, std::span<const GivenClaim> claims)
{
    // Indexed by the value of Given, so the names must stay in the order of that enum.
    constexpr std::string_view kGivenNames[] = { "members joining", "items handed over" };
    return ClaimFaults(lines, claims, [&](const GivenClaim& claim, const StoryLine& line) {
        return Mismatch(line, CountsNamed(line.text, kPeopleCounters), { GivenBy(claim.event, claim.given) },
            kGivenNames[int(claim.given)]);
    });
}

std::vector<std::string> ChestFaults(std::span<const StoryLine> lines, std::span<const ChestClaim> claims)
{
    // Chests are placed under this one marker number and told apart by their id, so PlacedOn needs
    // both to find a chest's floor, while an event is found by its own number alone.
    constexpr int kChestMarker = 3;
    return ClaimFaults(lines, claims, [](const ChestClaim& claim, const StoryLine& line) {
        int held = 0;
        // The counts are summed over the chests that share the event's floor, so two chests with
        // one leaf each would make a line saying 二枚 true. The same item on another floor adds
        // nothing.
        for (const ChestRow& row : kChestContents)
            if (row.find.item == claim.item && PlacedOn(kChestMarker, row.chestId) == PlacedOn(claim.event))
                held += row.find.count;
        return Mismatch(line, CountsNamed(line.text), { held },
            "of item " + std::to_string(claim.item) + " in the chests of its floor");
    });
}

/// The events that bring the pieces, in the order the floors meet them: the events that hand over what the shrine
/// keeper or the magic swordsman takes back, the battles that play the rifts' music. (The stones are counted with
/// the tablets, where two stones share a floor.)
std::set<int> FindEventsOf(Pieces pieces)
{
    // Indexed by Pieces: the event that takes the relics back, the one that takes the proofs, and
    // 0 for the rifts, which nobody takes and which are recognised by their battle music instead.
    constexpr int kKeepers[] = { 510, 422, 0 };
    std::set<int> kept;
    if (const int keeper = kKeepers[int(pieces)]; keeper != 0)
        story_claims::EachEndingStore(*ScriptOf(keeper), [&](const Store& store) {
            // The items that the keeper's endings take away, in part or down to nothing, define
            // which items are pieces. The pieces therefore follow the keeper's script and need no
            // list of their own here.
            if (store.kind == StoreKind::ItemSubtract || store.kind == StoreKind::ItemZero)
                kept.insert(store.id);
        });
    // An ordered set does two jobs: an event with many lines is entered once, and the events stand
    // in ascending number, the order in which PieceFaults ranks them.
    std::set<int> events;
    for (const StoryLine& line : TheStory().lines) {
        const EventScript* script = ScriptOf(line.event);
        // One battle with the rift music is enough to make an event a rift. For the other kinds it
        // is enough that one of the items the event hands over is among those the keeper takes.
        const bool brings = pieces == Rifts
            ? std::ranges::any_of(script->battles, [](const BattleRow& b) { return b.music == kRiftMusic; })
            : std::ranges::any_of(story_claims::HandedOverBy(line.event), [&](int i) { return kept.contains(i); });
        if (brings)
            events.insert(line.event);
    }
    return events;
}

/// `FindEventsOf`, once for each kind of piece: the planted lines run every check again.
const std::set<int>& EventsOf(Pieces pieces)
{
    // The cache can outlive a single run because FindEventsOf reads the story itself and never the
    // lines handed to the checks, so a planted text cannot change the answer. References into a
    // std::map stay valid when later kinds are added.
    static std::map<Pieces, std::set<int>> found;
    const auto it = found.find(pieces);
    return it != found.end() ? it->second : found.emplace(pieces, FindEventsOf(pieces)).first->second;
}

std::vector<std::string> PieceFaults(std::span<const StoryLine> lines, std::span<const PieceClaim> claims)
{
    constexpr std::string_view kPiecesNames[] = { "relics", "proofs", "rifts" };
    // The events that bring a kind of piece are ranked by number, and the row's event is placed
    // among them. A line either names that rank or names what remains after it.
    return ClaimFaults(lines, claims, [&](const PieceClaim& claim, const StoryLine& line) {
        const std::string name(kPiecesNames[int(claim.pieces)]);
        const std::set<int>& events = EventsOf(claim.pieces);
        std::vector<std::string> faults;
        // The rank below comes out as a number even for an event that brings no piece, so a wrong
        // row has to be reported by itself.
        if (!events.contains(claim.event))
            faults.push_back(Where(line) + "its event brings none of the " + name);
        // The rank is the number of piece events up to and including this one. Event 511 comes out
        // first of the proofs, so a line there saying 二つ目 is told {2} against {1}.
        const int which = int(std::ranges::count_if(events, [&](int e) { return e <= claim.event; }));
        // 二つ目 is read as an ordinal and 残りは二つ as a count, so the reader of the text has to change
        // together with the number it is compared to.
        const std::vector<int> named = claim.reading == Which ? OrdinalsNamed(line.text) : CountsNamed(line.text);
        const int held = claim.reading == Which ? which : int(events.size()) - which;
        std::ranges::move(
            Mismatch(line, named, { held }, (claim.reading == Which ? "which of the " : "left of the ") + name),
            std::back_inserter(faults));
        return faults;
    });
}

/// Of the rock gates placed on the floor of `event`: the gates, the events that hand over what they wait for, or the
/// events of that floor whose ends they wait for (those besides `event` for `OtherOpeners`).
int GatesOf(int event, Gates counts)
{
    // Rock gates are placed under this one marker number, and the placement's param is the code
    // that picks the gate's row in kGates.
    constexpr int kGateMarker = 13;
    const int floor = PlacedOn(event);
    // This set holds item ids while openers holds event ids: what the ids of a gate mean depends
    // on its test.
    std::set<int> waited;
    std::set<int> openers;
    int gates = 0;
    for (const PlacementRow& row : kPlacementRows)
        if (row.floor == floor && row.number == kGateMarker)
            for (const GateRow& gate : kGates)
                if (gate.code == row.param) {
                    // Gates are counted per placement, so the same code placed twice on the floor
                    // makes two gates, whereas keepers and openers are sets and count each event
                    // once.
                    ++gates;
                    if (gate.test == GateTest::Obtained || gate.test == GateTest::Owned)
                        waited.insert(gate.ids.begin(), gate.ids.end());
                    // Only openers placed on the gate's own floor are kept, as the lines speak of
                    // what stands there. A flag set by an event on another floor is left out.
                    if (gate.test == GateTest::FlagsDone)
                        std::ranges::copy_if(gate.ids, std::inserter(openers, openers.end()),
                            [&](int id) { return id != 0 && PlacedOn(id) == floor; });
                }
    // A 0 among a gate's ids names nothing. The openers skip it while they are copied; here it is
    // dropped so that it cannot match an item.
    waited.erase(0);
    std::set<int> keepers;
    // Keepers are looked for through the whole story, not just on this floor. An event that hands
    // over two of the awaited items is still one keeper.
    for (const StoryLine& line : TheStory().lines)
        if (std::ranges::any_of(story_claims::HandedOverBy(line.event), [&](int i) { return waited.contains(i); }))
            keepers.insert(line.event);
    switch (counts) {
    case Gates::Gates: return gates;
    case Gates::Keepers: return int(keepers.size());
    case Gates::Openers: return int(openers.size());
    // count gives 1 or 0, so one is taken off only if the event is itself an opener. Event 1217 is
    // one of two, which leaves 1 for もう一つの天秤.
    case Gates::OtherOpeners: return int(openers.size() - openers.count(event));
    }
    return 0;
}

std::vector<std::string> GateFaults(std::span<const StoryLine> lines, std::span<const GateClaim> claims)
{
    // Indexed by the value of Gates, so the order of the names must follow that enum.
    constexpr std::string_view kGatesNames[] = { "rock gates on its floor", "keepers of its floor's gates",
        "events of its floor that open its gates", "other events of its floor that open its gates" };
    return ClaimFaults(lines, claims, [&](const GateClaim& claim, const StoryLine& line) {
        return Mismatch(line, CountsNamed(line.text, kPeopleCounters), { GatesOf(claim.event, claim.counts) },
            kGatesNames[int(claim.counts)]);
    });
}

std::vector<std::string> LastPieceFaults(std::span<const StoryLine> lines, std::span<const LastPieceClaim> claims)
{
    return ClaimFaults(lines, claims, [](const LastPieceClaim& claim, const StoryLine& line) {
        // The ordinal of the last piece equals the number of pieces taken: with three of item 561
        // taken, the last one set down is 三つ目, and a line saying 四つ目 is told {4} against {3}.
        return Mismatch(line, OrdinalsNamed(line.text), { story_claims::TakenBy(*ScriptOf(claim.event), claim.item) },
            "which of item " + std::to_string(claim.item) + " is set down last");
    });
}

std::vector<std::string> TallyFaults(std::span<const StoryLine> lines, std::span<const TallyClaim> claims)
{
    constexpr std::string_view kKinds[] = { "種" };
    return ClaimFaults(lines, claims, [&](const TallyClaim& claim, const StoryLine& line) {
        const int here = PlacedOn(claim.event);
        // The kinds met before this floor are gathered first, so that a kind living both below and
        // here is not taken for a new one.
        std::set<int> below;
        for (int floor = 1; floor < here; ++floor)
            std::ranges::copy(LivesOn(floor), std::inserter(below, below.end()));
        std::set<int> met = below;
        std::ranges::copy(LivesOn(here), std::inserter(met, met.end()));
        // The line must name the total first and the new kinds second. Floor 2 gives {12, 5},
        // which means that 7 kinds live on floor 1.
        return Mismatch(line, CountsNamed(line.text, kKinds), { int(met.size()), int(met.size() - below.size()) },
            "kinds of enemies living up to floor " + std::to_string(here) + " and new on it");
    });
}

std::vector<std::string> AboveFaults(std::span<const StoryLine> lines, std::span<const AboveClaim> claims)
{
    constexpr std::string_view kAbove = "つ上の";
    return ClaimFaults(lines, claims, [&](const AboveClaim& claim, const StoryLine& line) {
        // The number is looked for directly before つ上の and the floor word: in 二つ上の管路 the text cut
        // off at the match ends in 二, which reads as 2.
        const std::size_t at = line.text.find(std::string(kAbove) + claim.word);
        // When the phrase is not in the line the cut is empty, no numeral is read and size is 0,
        // which the test below turns into a fault.
        const auto [up, size] = NumberEnding(std::string_view(line.text).substr(0, at == std::string::npos ? 0 : at));
        const int floor = PlacedOn(claim.event) + up;
        std::vector<std::string> faults;
        // The order of these tests matters: FloorName is asked only once a numeral was read and
        // the floor is known not to lie beyond the last one.
        if (size == 0 || floor > kFloorCount
            || std::string_view(FloorName(floor)).find(claim.word) == std::string::npos)
            faults.push_back(Where(line) + "「" + claim.word + "」 is not the name of a floor it counts up to");
        return faults;
    });
}

/// The parts of each switch placed on a floor: the switch and the gate sets its flashes swap.
std::set<int> SwitchPartsOn(int floor)
{
    // An event is taken for a switch by its symbol, which must be that of one of the three gate
    // sets.
    constexpr int kSwitchSymbols[] = { kGreenSet.switchSymbol, kBlueSet.switchSymbol, kRedSet.switchSymbol };
    std::set<int> parts;
    for (const PlacementRow& row : kPlacementRows) {
        // Lower marker numbers, such as 3 for chests and 13 for rock gates, are shared by many
        // placements and are not looked up as events.
        const CScriptedEvent* event
            = row.floor == floor && row.number >= kFirstStoryEvent ? EventOf(row.number) : nullptr;
        if (!event || std::ranges::find(kSwitchSymbols, event->SymbolKind) == std::end(kSwitchSymbols))
            continue;
        // A set, because the endings may store the same gate set's flag more than once, for
        // example to open it in one and shut it in another; it is still one part.
        std::set<int> gateSets;
        story_claims::EachEndingStore(event->Rows(), [&](const Store& store) {
            if (store.kind == StoreKind::Flag)
                gateSets.insert(store.id);
        });
        // The 1 is the switch itself, so a switch that swaps two gate sets has three parts.
        // Switches that agree leave one number in the set; if they differ, several numbers remain
        // and a line with a single count fails.
        parts.insert(1 + int(gateSets.size()));
    }
    return parts;
}

std::vector<std::string> TrioFaults(std::span<const StoryLine> lines, std::span<const TrioClaim> claims)
{
    return ClaimFaults(lines, claims, [](const TrioClaim& claim, const StoryLine& line) {
        const std::set<int> parts = SwitchPartsOn(PlacedOn(claim.event));
        return Mismatch(line, CountsNamed(line.text), std::vector<int>(parts.begin(), parts.end()),
            "parts of each switch of its floor");
    });
}

/// The blocking markers of the floor above the event's whose flag its endings set done.
int FreedAbove(int event)
{
    // Flags are gathered by id, so a marker freed by more than one ending counts once.
    std::set<int> freed;
    story_claims::EachEndingStore(*ScriptOf(event), [&](const Store& store) {
        // The event's own flag is left out, and a value above kFlagDone counts as done too.
        const bool done = store.kind == StoreKind::Flag && store.id != event && store.value >= CEventList::kFlagDone;
        // The marker is looked up only for a done flag placed exactly one floor up; otherwise the
        // pointer is null and nothing is counted. An event there that does not block the way is
        // passed over as well.
        if (const CScriptedEvent* marker
            = done && PlacedOn(store.id) == PlacedOn(event) + 1 ? EventOf(store.id) : nullptr;
            marker && marker->TriggerMode == CEvent::kTriggerBlock)
            freed.insert(store.id);
    });
    return int(freed.size());
}

std::vector<std::string> FreedFaults(std::span<const StoryLine> lines, std::span<const FreedClaim> claims)
{
    return ClaimFaults(lines, claims, [](const FreedClaim& claim, const StoryLine& line) {
        return Mismatch(
            line, CountsNamed(line.text), { FreedAbove(claim.event) }, "ways freed on the floor above its own");
    });
}

/// The events placed on a floor whose branches wait for one of the floor's wanderers to fall.
int HuntersOn(int floor)
{
    std::set<int> wanderers;
    for (const WandererRow& row : kWandererRows)
        if (row.floor == floor)
            wanderers.insert(row.enemyNumber);
    // A branch counts only if it tests the defeat count of an enemy that wanders on this very
    // floor; a test on another enemy does not make a hunter.
    const auto waits
        = [&](const Condition& c) { return c.measure == Measure::DefeatCount && wanderers.contains(c.id); };
    std::set<int> hunters;
    for (const PlacementRow& row : kPlacementRows)
        if (const EventScript* script
            = row.floor == floor && row.number >= kFirstStoryEvent ? ScriptOf(row.number) : nullptr)
            for (const Jump& jump : script->jumps)
                if (waits(jump.when) || std::ranges::any_of(jump.alsoWhen, waits))
                    hunters.insert(row.number);
    return int(hunters.size());
}

std::vector<std::string> HunterFaults(std::span<const StoryLine> lines, std::span<const HunterClaim> claims)
{
    return ClaimFaults(lines, claims, [](const HunterClaim& claim, const StoryLine& line) {
        std::vector<std::string> faults;
        // The row's floor is checked on its own, and the count is compared all the same, so one
        // row can give two faults.
        if (claim.floor < PlacedOn(claim.event))
            faults.push_back(Where(line) + "floor " + std::to_string(claim.floor) + " is below its own");
        // Of the two hunters on floor 10, one has already been named when other is set, so 2 - 1 =
        // 1 is what もう一つの足音 must say.
        std::ranges::move(Mismatch(line, CountsNamed(line.text), { HuntersOn(claim.floor) - (claim.other ? 1 : 0) },
                              std::string(claim.other ? "others " : "") + "who wait for a wanderer of floor "
                                  + std::to_string(claim.floor) + " to fall"),
            std::back_inserter(faults));
        return faults;
    });
}

/// The events the event's endings arm that play the lines of event `like`.
int ArmedLike(int event, int like)
{
    // Events that play the same lines share one array, so they are recognised by its address. An
    // event with a copy of the same texts in another array would not count.
    const std::span<const TalkLine> family = ScriptOf(like)->lines;
    std::set<int> armed;
    story_claims::EachEndingStore(*ScriptOf(event), [&](const Store& store) {
        // The value must be exactly kFlagArmed, unlike the done test in FreedAbove, which also
        // takes higher values.
        const EventScript* script
            = store.kind == StoreKind::Flag && store.value == CEventList::kFlagArmed ? ScriptOf(store.id) : nullptr;
        if (script && script->lines.data() == family.data())
            armed.insert(store.id);
    });
    return int(armed.size());
}

std::vector<std::string> ArmedFaults(std::span<const StoryLine> lines, std::span<const ArmedClaim> claims)
{
    return ClaimFaults(lines, claims, [](const ArmedClaim& claim, const StoryLine& line) {
        return Mismatch(line, CountsNamed(line.text), { ArmedLike(claim.event, claim.like) },
            "events it arms that play the lines of event " + std::to_string(claim.like));
    });
}

std::vector<std::string> PartyFaults(std::span<const StoryLine> lines, std::span<const PartyClaim> claims)
{
    return ClaimFaults(lines, claims, [](const PartyClaim&, const StoryLine& line) {
        std::vector<std::string> faults;
        // Here a number is itself the fault and silence passes, the reverse of the other counting
        // checks. The range in the message runs from the members who set out to the size of the
        // formation.
        if (const std::vector<int> named = CountsNamed(line.text, kPeopleCounters); !named.empty())
            faults.push_back(Where(line) + "counts " + Braced(named)
                + " who walk in the party, and the formation holds " + "anything from " + std::to_string(SetOut())
                + " to " + std::to_string(kFormationSlots));
        return faults;
    });
}

/// Whether a text writes a numeral that breaks the way numerals are written, read once for each text: the planted
/// lines run every check again.
bool WritesAMalformedNumeral(const std::string& text)
{
    // The answer depends on the text alone, so it can be kept between runs. A planted run changes
    // one line, and the other texts are found here instead of being read again.
    static std::map<std::string, bool> seen;
    const auto it = seen.find(text);
    return it != seen.end()
        ? it->second
        : seen.emplace(text, story_claims::NumbersNamed(text).contains(story_claims::kMalformedNumeral)).first->second;
}

/// Every line whose numerals break the way numerals are written.
std::vector<std::string> MalformedFaults(std::span<const StoryLine> lines)
{
    std::vector<std::string> faults;
    // This check needs no rows: it goes over each line it is given, including those that count
    // nothing the game keeps.
    for (const StoryLine& line : lines)
        if (WritesAMalformedNumeral(line.text))
            faults.push_back(Where(line) + "writes a numeral no reader can read");
    return faults;
}

/// Every check on the lines as given, and what they say of them.
std::vector<std::string> Faults(std::span<const StoryLine> lines)
{
    std::vector<std::string> faults;
    // The elements of a braced list are const, so each is copied into kind, and the strings are
    // then moved out of that copy. A new kind of claim is checked only once its call is added to
    // this list.
    for (std::vector<std::string> kind :
        { FoeFaults(lines, kFoeClaims), SetOutFaults(lines, kSetOutClaims), GivenFaults(lines, kGivenClaims),
            ChestFaults(lines, kChestClaims), GateFaults(lines, kGateClaims), LastPieceFaults(lines, kLastPieceClaims),
            PieceFaults(lines, kPieceClaims), TallyFaults(lines, kTallyClaims), AboveFaults(lines, kAboveClaims),
            TrioFaults(lines, kTrioClaims), FreedFaults(lines, kFreedClaims), HunterFaults(lines, kHunterClaims),
            ArmedFaults(lines, kArmedClaims), PartyFaults(lines, kPartyClaims), MalformedFaults(lines) })
        std::ranges::move(kind, std::back_inserter(faults));
    return faults;
}

TEST(StoryNumberClaimsTest, EveryNumberALineCountsIsWhatTheGameKeeps)
{
    // The real lines must give no fault at all; the planted tests below show that the same checks
    // do speak up when a number is wrong.
    const std::vector<std::string> faults = Faults(TheStory().lines);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

/// A line written anew and what the check must say of it.
struct Planted {
    // Names the case in the test's output, so it must differ from the other planted names.
    const char* name;
    int event;
    int step;
    const char* text;
    // The wording expected for this event and step, with both the number the line says and the
    // number the game has where the check compares two.
    const char* fault;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Planted. Without it a failing case would be shown as raw bytes.
void PrintTo(const Planted& p, std::ostream* os)
{
    *os << p.name;
}

class StoryNumberClaimsPlanted : public testing::TestWithParam<Planted> {};

TEST_P(StoryNumberClaimsPlanted, FailTheCheck)
{
    const Planted& p = GetParam();
    // A copy, so that the planted text stays within this case and the story shared by the other
    // tests keeps its own.
    std::vector<StoryLine> lines = TheStory().lines;
    StoryLine* line = LineAt(lines, p.event, p.step);
    // ASSERT ends the case here when the row names a line the story lacks, before the pointer is
    // used.
    ASSERT_NE(line, nullptr);
    line->text = p.text;
    // The whole set of checks runs on the changed story, but only the fault expected at the
    // planted line is asked for; other faults do not fail the case and are listed if it fails.
    const std::vector<std::string> faults = Faults(lines);
    EXPECT_TRUE(ToldOf(faults, p.event, p.step, p.fault)) << "planted: " << p.text << "\nfaults:\n" << Listed(faults);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OneAtATime, StoryNumberClaimsPlanted, testing::Values(
    Planted{ "AFoeTooMany", 1010, 280, "三人まとめて、かかってこい。", "counts {3} foes, and the game has {2}" },
    Planted{ "ACreatureTooFew", 1810, 130, "はぁ……はぁ……。@二体とも、倒せた……？", "counts {2} foes, and the game has {3}" },
    Planted{ "ThePartyThatSetOut", 30, 720, "やったー！@これで五人そろったね！", "counts {5} who set out, and the game has {4}" },
    Planted{ "AJoinerTooFew", 1010, 410, "ああ。よろしく頼む、一人とも。", "counts {1} members joining, and the game has {2}" },
    Planted{ "AStoneTooMany", 1510, 110, "主の消えた跡に、@淡く光る石が二つ残されていた。",
        "counts {2} items handed over, and the game has {1}" },
    Planted{ "AChestHoldingMore", 124, 140, "癒しの葉なら、町のお店で買えますよ。@この階の宝箱にも、三枚眠っているそうです。",
        "counts {3} of item 13 in the chests of its floor, and the game has {1}" },
    Planted{ "TheWrongProof", 511, 190, "せやな。@あの人に、まず二つ目の証を。", "counts {2} which of the proofs, and the game has {1}" },
    Planted{ "AGateTooMany", 1900, 40, "見て、あの奥の道。@封じられた岩の門が、三つ並んでいるわ。",
        "counts {3} rock gates on its floor, and the game has {2}" },
    Planted{ "AKeeperTooFew", 1900, 60, "ええ。天の門へ続く、最後の道よ。@鍵は、門を守る一体の番人が持っているはず。",
        "counts {1} keepers of its floor's gates, and the game has {2}" },
    Planted{ "TheLastOreMiscounted", 218, 140, "これで、四つ目だ。", "counts {4} which of item 561 is set down last, and the game has {3}" },
    Planted{ "ARiftTooMany", 1710, 80, "残りは二つか。", "counts {2} left of the rifts, and the game has {1}" },
    Planted{ "ATallyTooHigh", 216, 40, "今、十四種。@この階だけで、新しいのが五種もいた。",
        "counts {14, 5} kinds of enemies living up to floor 2 and new on it, and the game has {12, 5}" },
    Planted{ "TheFloorTwoAbove", 1300, 150, "そうだね。@二つ上の管路の仕掛けも、この熱を動かしているよ。",
        "「管路」 is not the name of a floor it counts up to" },
    Planted{ "TheOtherScaleMiscounted", 1217, 10, "もう二つの天秤か。",
        "counts {2} other events of its floor that open its gates, and the game has {1}" },
    Planted{ "AScaleTooMany", 1217, 90, "三つの天秤、両方とも傾いたね。",
        "counts {3} events of its floor that open its gates, and the game has {2}" },
    Planted{ "ATrioOfFour", 1900, 90, "四つ組の仕掛けね。@組み合わせを間違えると、道が閉じるわ。",
        "counts {4} parts of each switch of its floor, and the game has {3}" },
    Planted{ "TwoThicketsFreed", 729, 50, "……上の茂みが、二つほどけたようだ。",
        "counts {2} ways freed on the floor above its own, and the game has {1}" },
    Planted{ "ASearcherTooMany", 812, 310, "もっと上の、歯車の広間。@三つの足音が、何かを探しています。",
        "counts {3} who wait for a wanderer of floor 10 to fall, and the game has {2}" },
    Planted{ "TheOtherFootstepsMiscounted", 1015, 30, "……重い足音。@鈴が聞かせてくれた、もう二つの足音です。",
        "counts {2} others who wait for a wanderer of floor 10 to fall, and the game has {1}" },
    Planted{ "AStakeTooMany", 914, 80, "四つだよ！@迷路中に、結界の杭が打ち込まれてく！",
        "counts {4} events it arms that play the lines of event 921, and the game has {3}" },
    Planted{ "TheWalkingPartyCounted", 313, 140, "うん。生きてる人を数えてたの。@四人……ちゃんと、生きてるね。",
        "counts {4} who walk in the party, and the formation holds anything from 4 to 12" },
    Planted{ "AKeyForTwoChests", 37, 160, "この鍵があれば、二つだけ開けられます。@どうぞ、お役立てください。",
        "counts {2} items handed over, and the game has {1}" },
    Planted{ "AMalformedFloor", 1612, 590, "第十一一階層の魔導書も、@いずれ確かめに行こう。", "writes a numeral no reader can read" }),
    ParamName());
// clang-format on

struct NumeralCase {
    const char* name;
    const char* text;
    // 0 together with a size of 0 means that the text ends in no numeral, as with 階層.
    int value;
    // The numeral's length in UTF-8 bytes, not characters: a kanji or a wide digit takes 3 and an
    // ASCII digit 1. In 第十一 only 十一 belongs to the numeral, hence 6, and a malformed numeral is
    // measured over its whole run.
    std::size_t size;
};

// clang-format off
constexpr NumeralCase kNumeralCases[] = {
    { "OneKanji",              "第三",     3,                                  3 },
    { "Ten",                   "十",       10,                                 3 },
    { "TenAndOne",             "第十一",   11,                                 6 },
    { "Tens",                  "三十",     30,                                 6 },
    { "TensAndOnes",           "二十一",   21,                                 9 },
    { "Digits",                "お金を150", 150,                              3 },
    { "WideDigits",            "１５０",   150,                                9 },
    { "NoNumeral",             "階層",     0,                                  0 },
    { "OnesTwice",             "十一一",   story_claims::kMalformedNumeral,    9 },
    { "TenTwice",              "十十",     story_claims::kMalformedNumeral,    6 },
    { "OneBeforeTen",          "一十",     story_claims::kMalformedNumeral,    6 },
    { "TwoTensDigits",         "二二十",   story_claims::kMalformedNumeral,    9 },
    { "KanjiDigitsInARow",     "二三",     story_claims::kMalformedNumeral,    6 },
    { "DigitsMixedWithKanji",  "1十",      story_claims::kMalformedNumeral,    4 },
    { "AsciiMixedWithWide",    "1５",      story_claims::kMalformedNumeral,    4 },
};
// clang-format on

TEST(StoryNumberClaimsTest, NumeralsAreReadOnlyWhenWrittenAsNumeralsAre)
{
    for (const NumeralCase& c : kNumeralCases) {
        // The cases share one test, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.name);
        // The numeral is read back from the end of the text, so what stands before it does not
        // matter: お金を150 gives 150 with a size of 3.
        const auto [value, size] = NumberEnding(c.text);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(size, c.size);
    }
}

} // namespace story_number_claims
