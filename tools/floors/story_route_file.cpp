/*
 * Turns a solved story route into text, one record a line, and rebuilds the route from such text
 * under range checks. The writer puts out the route-wide records first, then each step followed by
 * the records that belong to it. The parser cuts the text into lines and reads each through a
 * cursor over its words; a step's further records go to the step read last, so their order after
 * it matters. One fault string per line is shared by the cursor, the record reader and the line
 * loop, and the first fault ends the parse and empties the route. Reading from disk only adds a
 * size limit and read checks before the same parser.
 */
#include "floors/story_route_file.h"

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "tables/equip_list.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

// Written by the writer and compared whole by the parser, so even a trailing space or carriage
// return on that line refuses the file.
constexpr std::string_view kFirstLine = "story-route 1";
/// Ten times the route of every floor with every first arrival's story.
constexpr std::uintmax_t kMaxRouteBytes = 8 << 20;
constexpr int kLastFloor = 21;
// This bound and the two below guard the casts from number to enum. An enumerator placed after the
// one named here would still be written, but refused on reading until the bound moves too.
constexpr int kLastKind = int(StoryStep::Kind::Drop);
constexpr int kLastMeasure = int(Measure::DoneFlags);
constexpr int kLastCompare = int(Compare::Below);
constexpr int kAnyInt = std::numeric_limits<int>::max();

void Append(std::string& line, int value)
{
    // The space goes before the number, so an empty list leaves a bare keyword and no line ends in
    // a stray space.
    line += ' ';
    line += std::to_string(value);
}

void WriteNumbers(std::string& text, const char* key, const std::set<int>& numbers)
{
    text += key;
    for (const int n : numbers)
        Append(text, n);
    text += '\n';
}

/// The highest id a condition on `measure` reads a table at.
int HighestId(Measure measure)
{
    // The parser uses this as the upper limit of a condition's id, so a measure that falls to the
    // default is accepted only with id 0.
    switch (measure) {
    case Measure::Flag: return CEventList::kFlagCount - 1;
    case Measure::ItemCount:
    case Measure::Obtained: return kItemIds - 1;
    case Measure::BattleCount:
    case Measure::Joined: return kRosterSize - 1;
    case Measure::DefeatCount: return kEnemyNumbers - 1;
    default: return 0;
    }
}

/// The words of one line, read as numbers in their ranges in turn.
class Words {
public:
    // Both the line's characters and the fault string must outlive this object: it holds a view of
    // the one and a reference to the other.
    Words(std::string_view line, std::string& fault) : rest(line), fault(fault) {}

    /// The next word, empty at the line's end.
    std::string_view Word()
    {
        const size_t start = rest.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            rest = {};
            return {};
        }
        rest.remove_prefix(start);
        const size_t end = std::min(rest.find(' '), rest.size());
        const std::string_view word = rest.substr(0, end);
        // The space after the word stays in the rest, which `Rest` counts on: after the keyword of
        // "assumed rock 7" the rest is " rock 7", and dropping one character gives the text as
        // written.
        rest.remove_prefix(end);
        return word;
    }
    bool AtEnd() const { return rest.find_first_not_of(' ') == std::string_view::npos; }
    /// The next word as a number from `low` to `high`; 0, with the fault noted, when it is not one.
    int Number(const char* what, int low, int high)
    {
        const std::string_view word = Word();
        int value = 0;
        const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The end check refuses a number with a tail, such as "12x", and the failure code catches
        // one too large for an int. A missing word fails here too, which is how an incomplete pair
        // is found.
        if (word.empty() || failure != std::errc() || end != word.data() + word.size() || value < low || value > high) {
            // Only the first fault is kept: the reads that follow on the same line may fail as
            // well and would hide the cause.
            if (fault.empty())
                fault = std::string(what) + " '" + std::string(word) + "' is no number from " + std::to_string(low)
                    + " to " + std::to_string(high);
            return 0;
        }
        return value;
    }
    std::string_view Rest() const { return rest.substr(std::min(rest.size(), size_t(1))); }

private:
    std::string_view rest;
    std::string& fault;
};

/// Reads one record into the route; a malformed one leaves its fault in `fault`.
void ParseLine(
    std::string_view keyword, Words& words, StoryRoute& route, std::shared_ptr<StoryState>& before, std::string& fault)
{
    // Repeated numbers merge in the set. The 0 a bad word leaves there does not last, since the
    // fault makes the caller clear the route.
    const auto numbers = [&](std::set<int>& into, int high) {
        while (!words.AtEnd() && fault.empty())
            into.insert(words.Number("a number", 0, high));
    };
    if (keyword == "ending") {
        route.endingReached = words.Number("the ending", 0, 1) == 1;
    } else if (keyword == "assumed") {
        route.assumed.insert(std::string(words.Rest()));
        // Leaves before the check for surplus words at the end, because `Rest` does not consume
        // the text and it would be taken for surplus.
        return;
    } else if (keyword == "reached" || keyword == "never" || keyword == "unfinished" || keyword == "unbuilt-events") {
        numbers(keyword == "reached"      ? route.reached
                : keyword == "never"      ? route.neverReached
                : keyword == "unfinished" ? route.unfinished
                                          : route.unbuiltEvents,
            CEventList::kFlagCount - 1);
    } else if (keyword == "unbuilt-floors" || keyword == "undrawn") {
        numbers(keyword == "undrawn" ? route.undrawnFloors : route.unbuiltFloors, kLastFloor);
    } else if (keyword == "step") {
        // Words are consumed in the order of the reads, and a braced list is evaluated left to
        // right, so the kind is read before the floor. Parentheses would not promise that.
        StoryStep step{ StoryStep::Kind(words.Number("the kind", 0, kLastKind)),
            words.Number("the floor", 0, kLastFloor), {}, 0 };
        step.at.x = words.Number("x", 0, CDungeon::kMapSize - 1);
        step.at.y = words.Number("y", 0, CDungeon::kMapSize - 1);
        step.number = words.Number("the number", 0, CEventList::kFlagCount - 1);
        step.stand.x = words.Number("x", 0, CDungeon::kMapSize - 1);
        step.stand.y = words.Number("y", 0, CDungeon::kMapSize - 1);
        step.ownCondition = words.Number("the own condition", 0, 1) == 1;
        step.item = words.Number("the item", 0, kItemIds - 1);
        step.count = words.Number("the count", 0, kAnyInt);
        route.steps.push_back(std::move(step));
        // Lets go of the previous step's earlier story, so that the next "before-" record makes a
        // new one for this step instead of writing into the old.
        before.reset();
    } else if (keyword != "writes" && keyword != "granted" && keyword != "way" && keyword != "before-flags"
        && keyword != "before-joined" && keyword != "before-items") {
        // A blank line ends here too, with an empty keyword, so the text may hold none.
        fault = "'" + std::string(keyword) + "' is no record of a route";
        return;
    } else if (route.steps.empty()) {
        // Without this check the branches below would take the last step of an empty list.
        fault = "'" + std::string(keyword) + "' before any step";
        return;
    } else if (keyword == "way") {
        StoryStep& step = route.steps.back();
        // Starts at 1 because 0 in a step means that no way is named, and the writer then leaves
        // the record out.
        step.wayPoint = words.Number("the warp point", 1, CEventList::kFlagCount - 1);
        while (!words.AtEnd() && fault.empty()) {
            const int floor = words.Number("the floor", 1, kLastFloor);
            const int x = words.Number("x", 0, CDungeon::kMapSize - 1);
            step.way.push_back({ floor, Cell{ x, words.Number("y", 0, CDungeon::kMapSize - 1) } });
        }
    } else if (keyword == "writes" || keyword == "granted") {
        StoryStep& step = route.steps.back();
        while (!words.AtEnd() && fault.empty()) {
            if (keyword == "writes") {
                // The flag gets its own statement so that it is read before its value. "writes 12
                // 1 15" fails on the empty word where the value of 15 should stand.
                const int flag = words.Number("the flag", 0, CEventList::kFlagCount - 1);
                step.writes.push_back({ flag, words.Number("the value", -kAnyInt, kAnyInt) });
            } else {
                Condition c;
                c.measure = Measure(words.Number("the measure", 0, kLastMeasure));
                // The measure has to be read first, as it sets the range of the id.
                c.id = words.Number("the id", 0, HighestId(c.measure));
                c.compare = Compare(words.Number("the comparison", 0, kLastCompare));
                c.value = words.Number("the value", -kAnyInt, kAnyInt);
                step.granted.push_back(c);
            }
        }
    } else {
        // Whichever "before-" record comes first makes the state and hands it to the step; the
        // others fill the same object. Flags start at 0 since the writer lists only the others:
        // "before-flags 5 1" sets flag 5 and leaves the rest 0.
        if (!before) {
            before = std::make_shared<StoryState>();
            before->flags.assign(CEventList::kFlagCount, 0);
            route.steps.back().before = before;
        }
        while (!words.AtEnd() && fault.empty()) {
            if (keyword == "before-flags") {
                const int flag = words.Number("the flag", 0, CEventList::kFlagCount - 1);
                // A malformed flag number comes back as 0, so the index stays inside the table
                // even when a fault was noted.
                before->flags[flag] = words.Number("the value", -kAnyInt, kAnyInt);
            } else if (keyword == "before-joined") {
                before->joined.push_back(words.Number("the member", 0, kRosterSize - 1));
            } else {
                const int item = words.Number("the item", 0, kItemIds - 1);
                before->items.push_back({ item, words.Number("the count", 0, kAnyInt) });
            }
        }
    }
    // Catches surplus on records of fixed length, such as "ending 1 0"; the list records read to
    // the line's end.
    if (fault.empty() && !words.AtEnd())
        fault = "more words than the record holds";
}

} // namespace

std::string WriteStoryRoute(const StoryRoute& route)
{
    std::string text(kFirstLine);
    text += "\nending " + std::to_string(route.endingReached ? 1 : 0) + "\n";
    // An assumption must hold no line break, or its remainder would be read as a record of its
    // own.
    for (const std::string& assumed : route.assumed)
        text += "assumed " + assumed + "\n";
    WriteNumbers(text, "reached", route.reached);
    WriteNumbers(text, "never", route.neverReached);
    WriteNumbers(text, "unfinished", route.unfinished);
    WriteNumbers(text, "unbuilt-floors", route.unbuiltFloors);
    WriteNumbers(text, "unbuilt-events", route.unbuiltEvents);
    WriteNumbers(text, "undrawn", route.undrawnFloors);
    for (const StoryStep& step : route.steps) {
        text += "step";
        // These ten numbers must keep the order in which `ParseLine` reads them.
        for (const int n : { int(step.kind), step.floor, step.at.x, step.at.y, step.number, step.stand.x, step.stand.y,
                 step.ownCondition ? 1 : 0, step.item, step.count })
            Append(text, n);
        text += "\nwrites";
        for (const auto& [flag, value] : step.writes) {
            Append(text, flag);
            Append(text, value);
        }
        text += "\ngranted";
        for (const Condition& c : step.granted) {
            for (const int n : { int(c.measure), c.id, int(c.compare), c.value })
                Append(text, n);
        }
        text += '\n';
        if (step.wayPoint != 0) {
            text += "way";
            Append(text, step.wayPoint);
            for (const auto& [floor, at] : step.way) {
                for (const int n : { floor, at.x, at.y })
                    Append(text, n);
            }
            text += '\n';
        }
        // A step with an earlier story gets all three records even when they are empty, so a state
        // with nothing in it still comes back as a state and not as null.
        if (!step.before)
            continue;
        text += "before-flags";
        for (int flag = 0; flag < int(step.before->flags.size()); ++flag) {
            if (step.before->flags[flag] != 0) {
                Append(text, flag);
                Append(text, step.before->flags[flag]);
            }
        }
        text += "\nbefore-joined";
        for (const int member : step.before->joined)
            Append(text, member);
        text += "\nbefore-items";
        for (const auto& [item, count] : step.before->items) {
            Append(text, item);
            Append(text, count);
        }
        text += '\n';
    }
    return text;
}

bool ParseStoryRoute(std::string_view text, std::string_view where, StoryRoute& route, std::string& error)
{
    route = {};
    std::shared_ptr<StoryState> before;
    int number = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // Skips the line break too, clamped for a last line without one: "ab" has its end at 2,
        // and 2 characters are removed, not 3. A final line break therefore adds no empty line.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        std::string fault;
        if (number == 1) {
            if (line != kFirstLine)
                fault = "the first line is not '" + std::string(kFirstLine) + "'";
        } else {
            Words words(line, fault);
            const std::string_view keyword = words.Word();
            ParseLine(keyword, words, route, before, fault);
        }
        if (!fault.empty()) {
            error = std::string(where) + ":" + std::to_string(number) + ": " + fault;
            // Drops what the earlier lines had filled in, so a caller never gets half a route.
            route = {};
            return false;
        }
    }
    if (number == 0) {
        error = std::string(where) + ": empty";
        return false;
    }
    return true;
}

bool ReadStoryRoute(const std::string& path, StoryRoute& route, std::string& error)
{
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    // Checked before loading, so an oversized file is not read into memory; one of exactly the
    // limit passes.
    if (failure || size > kMaxRouteBytes) {
        error = path + (failure ? ": cannot be read" : ": too large for a route file");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // A failed open is caught here, as it sets the stream's fail state without reaching the end.
    // An empty file goes on to the parser, which reports it.
    if (!in && !in.eof()) {
        error = path + ": cannot be read";
        return false;
    }
    // The temporary string lives until the call returns, which is enough: the route keeps copies
    // of its texts and no views.
    return ParseStoryRoute(bytes.str(), path, route, error);
}
