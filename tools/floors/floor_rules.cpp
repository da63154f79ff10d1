/*
 * Turns the text of rule files into FloorRule rows. ReadFloorRules picks and sorts the files and
 * hands each one's whole text to ParseFloorRules, which cuts it into lines and passes the rows to
 * ParseRow. A row is split at '|', and its fields go to ParseTargets and ParseState. A helper that
 * refuses a word leaves a message in `fault`, which ParseFloorRules puts behind the file and line.
 * The first fault ends the read, while rows parsed before it stay in `rules`.
 */
#include "floors/floor_rules.h"

#include "dungeon/event_list.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr int kFields = 5;
// The fault text in ParseRow spells this number out, so the two change together; the same goes for
// kLastFlagValue and the text in ParseState.
constexpr int kLastFloor = 21;
constexpr int kMapSize = 128;
constexpr int kLastFlagValue = 3;
/// A rules file is a few hundred rows at most; anything far larger is not one.
constexpr std::uintmax_t kMaxRulesBytes = 1 << 20;

// Keeps empty parts, so n separators give n + 1 parts: "a||b" gives "a", "" and "b", and an empty
// text gives one empty part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Tabs and carriage returns are trimmed only at a word's ends, so a tab between two words does not
// part them. A lone "-" is dropped, which lets a row mark a field as empty.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::string_view word : Split(text, ' ')) {
        while (!word.empty() && (word.front() == '\t' || word.front() == '\r'))
            word.remove_prefix(1);
        while (!word.empty() && (word.back() == '\t' || word.back() == '\r'))
            word.remove_suffix(1);
        if (!word.empty() && word != "-")
            words.push_back(word);
    }
    return words;
}

/// A whole decimal number within [low, high].
bool Number(std::string_view text, int low, int high, int& value)
{
    // The end test refuses trailing characters, as in "12x". A number outside the range has
    // already been written to `value`, so callers must not use it after a false.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value >= low && value <= high;
}

// "(12,40)" becomes a cell with x 12 and y 40, and "U3" the up stairs of code 3. The target is
// assigned as a whole, so whatever it held before is lost.
bool ParseTarget(std::string_view word, RuleTarget& target)
{
    using Kind = RuleTarget::Kind;
    if (word == "all") {
        target = { Kind::Everything };
        return true;
    }
    if (word == "arrivals") {
        target = { Kind::Arrivals };
        return true;
    }
    // Five characters is the shortest cell, "(1,2)". A space after the comma breaks a cell, since
    // Words has already cut the field there.
    if (word.size() >= 5 && word.front() == '(' && word.back() == ')') {
        const std::vector<std::string_view> xy = Split(word.substr(1, word.size() - 2), ',');
        target = { Kind::Cell };
        return xy.size() == 2 && Number(xy[0], 0, kMapSize - 1, target.x) && Number(xy[1], 0, kMapSize - 1, target.y);
    }
    const std::pair<char, Kind> prefixes[]
        = { { 'U', Kind::StairsUp }, { 'D', Kind::StairsDown }, { 'W', Kind::Waypoint }, { 'E', Kind::Event } };
    for (const auto& [letter, kind] : prefixes) {
        if (word.size() > 1 && word.front() == letter) {
            target = { kind };
            return Number(word.substr(1), 0, CEventList::kFlagCount - 1, target.code);
        }
    }
    return false;
}

bool ParseTargets(std::string_view field, std::vector<RuleTarget>& targets, std::string& fault)
{
    for (const std::string_view word : Words(field)) {
        RuleTarget target{};
        if (!ParseTarget(word, target)) {
            fault = "'" + std::string(word) + "' is no cell, marker, \"all\" or \"arrivals\"";
            return false;
        }
        // Set only after ParseTarget, whose whole assignment would clear it.
        target.word = word;
        targets.push_back(target);
    }
    return true;
}

// Flags keep the row's order and any repeats, while repeated rock codes fall together in the set.
bool ParseState(std::string_view field, FloorRule& rule, std::string& fault)
{
    for (const std::string_view word : Words(field)) {
        if (word == "switches") {
            rule.switches = true;
            continue;
        }
        if (word.starts_with("rock:")) {
            int code = 0;
            if (!Number(word.substr(5), 0, CEventList::kFlagCount - 1, code)) {
                fault = "'" + std::string(word) + "' names no rock gate code";
                return false;
            }
            rule.openRocks.insert(code);
            continue;
        }
        const size_t equals = word.find('=');
        int flag = 0;
        int value = 0;
        // The test for a missing '=' must come first: npos + 1 wraps to 0, so a bare "2" would
        // otherwise read as flag 2 with value 2.
        if (equals == std::string_view::npos || !Number(word.substr(0, equals), 0, CEventList::kFlagCount - 1, flag)
            || !Number(word.substr(equals + 1), 0, kLastFlagValue, value)) {
            fault = "'" + std::string(word) + "' is no flag=value (value 0 to 3), rock:CODE or \"switches\"";
            return false;
        }
        rule.flags.push_back({ flag, value });
    }
    return true;
}

bool ParseRow(std::string_view line, FloorRule& rule, std::string& fault)
{
    const std::vector<std::string_view> fields = Split(line, '|');
    // Exactly four '|' are needed; one more at the end of the line makes a sixth, empty field and
    // the row is refused.
    if (fields.size() != kFields) {
        fault = "a row has five fields parted by '|': floor, entries, state, must reach, must not reach";
        return false;
    }
    const std::vector<std::string_view> floor = Words(fields[0]);
    if (floor.size() != 1 || !Number(floor[0], 1, kLastFloor, rule.floor)) {
        fault = "the first field must be a floor from 1 to 21";
        return false;
    }
    if (!ParseTargets(fields[1], rule.entries, fault) || !ParseState(fields[2], rule, fault)
        || !ParseTargets(fields[3], rule.mustReach, fault) || !ParseTargets(fields[4], rule.mustNotReach, fault))
        return false;
    // Only the entries are required; either of the reach fields may be empty.
    if (rule.entries.empty()) {
        fault = "a row needs at least one entry";
        return false;
    }
    const auto misplaced = [](const std::vector<RuleTarget>& targets, RuleTarget::Kind kind) {
        return std::ranges::any_of(targets, [&](const RuleTarget& t) { return t.kind == kind; });
    };
    if (misplaced(rule.entries, RuleTarget::Kind::Everything)
        || misplaced(rule.mustNotReach, RuleTarget::Kind::Everything)
        || misplaced(rule.mustReach, RuleTarget::Kind::Arrivals)
        || misplaced(rule.mustNotReach, RuleTarget::Kind::Arrivals)) {
        fault = "\"all\" names only what must be reached, \"arrivals\" only entries";
        return false;
    }
    return true;
}

} // namespace

bool ParseFloorRules(std::string_view text, std::string_view file, std::vector<FloorRule>& rules, std::string& error)
{
    int lineNumber = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Counted before blank lines and remarks are skipped, so the number in `where` matches the
        // line in the file.
        ++lineNumber;
        const std::string where = std::string(file) + ":" + std::to_string(lineNumber);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A remark needs its '#' in the first column; after leading blanks the line is parsed as a
        // row.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#')
            continue;
        FloorRule rule;
        rule.where = where;
        std::string fault;
        if (!ParseRow(line, rule, fault)) {
            error = where + ": " + fault;
            return false;
        }
        rules.push_back(std::move(rule));
    }
    return true;
}

bool ReadFloorRules(const std::string& folder, std::vector<FloorRule>& rules, std::string& error)
{
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with("rules-") && name.ends_with(".txt"))
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes the order of the rows and which fault is met
    // first. The order is textual, so "rules-10" comes before "rules-4".
    std::ranges::sort(files);
    for (const std::filesystem::path& path : files) {
        if (std::filesystem::file_size(path, failure) > kMaxRulesBytes || failure) {
            error = path.string() + ": too large for a rules file";
            return false;
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (!ParseFloorRules(bytes.str(), path.filename().string(), rules, error))
            return false;
    }
    return true;
}
