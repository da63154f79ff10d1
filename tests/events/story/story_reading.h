// How the story's claim checks read a line and the events behind it: the numbers a line writes and counts, where
// a fault is told, and what an event's endings take and hand over.
#pragma once

#include "dungeon/dungeon_world.h"
#include "dungeon/event_factory.h"
#include "events/core/event_script.h"
#include "support/item_sources.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace story_claims {

using item_sources::StoryLine;

/// The value a numeral has when it breaks the way numerals are written (十一一, 二二, 1十): it matches no count, floor
/// or amount, so a line that writes one fails whatever claim reads it.
inline constexpr int kMalformedNumeral = -1;

/// The value of the digits or kanji numerals that end `before`, and their length in bytes; 0 for none. A run of
/// digits (ASCII or full-width, not both) is read by place; kanji are one digit, or 十 with a digit from 二 to 九
/// before it and one from 一 to 九 after it, each left out at will.
inline std::pair<int, std::size_t> NumberEnding(std::string_view before)
{
    constexpr std::string_view kKanji[] = { "〇", "一", "二", "三", "四", "五", "六", "七", "八", "九" };
    constexpr std::string_view kWide[] = { "０", "１", "２", "３", "４", "５", "６", "７", "８", "９" };
    constexpr std::string_view kTen = "十";
    enum class Kind { Ascii, Wide, Kanji, Ten };
    struct Symbol {
        Kind kind;
        int digit;
    };
    std::vector<Symbol> run; // read backwards
    std::size_t size = 0;
    for (;;) {
        const std::string_view rest = before.substr(0, before.size() - size);
        if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.back()))) {
            run.push_back({ Kind::Ascii, rest.back() - '0' });
            size += 1;
            continue;
        }
        std::optional<Symbol> found;
        for (int d = 0; d < 10; ++d) {
            if (rest.ends_with(kKanji[d]))
                found = Symbol{ Kind::Kanji, d };
            if (rest.ends_with(kWide[d]))
                found = Symbol{ Kind::Wide, d };
        }
        if (rest.ends_with(kTen))
            found = Symbol{ Kind::Ten, 10 };
        if (!found)
            break;
        run.push_back(*found);
        size += kTen.size();
    }
    if (run.empty())
        return { 0, 0 };
    std::ranges::reverse(run);
    const auto all
        = [&](Kind kind) { return std::ranges::all_of(run, [&](const Symbol& s) { return s.kind == kind; }); };
    if (all(Kind::Ascii) || all(Kind::Wide)) {
        int value = 0;
        for (const Symbol& s : run)
            value = value * 10 + s.digit;
        return { value, size };
    }
    if (run.size() == 1 && run[0].kind == Kind::Kanji)
        return { run[0].digit, size };
    const auto ten = std::ranges::find(run, Kind::Ten, &Symbol::kind);
    if (ten == run.end())
        return { kMalformedNumeral, size };
    const std::size_t tenAt = std::size_t(ten - run.begin());
    const std::size_t after = run.size() - tenAt - 1;
    const bool tensWell = tenAt == 0 || (tenAt == 1 && run[0].kind == Kind::Kanji && run[0].digit >= 2);
    const bool onesWell = after == 0 || (after == 1 && run.back().kind == Kind::Kanji && run.back().digit >= 1);
    if (!tensWell || !onesWell)
        return { kMalformedNumeral, size };
    return { (tenAt == 0 ? 1 : run[0].digit) * 10 + (after == 0 ? 0 : run.back().digit), size };
}

inline std::string Where(const StoryLine& line)
{
    return "event " + std::to_string(line.event) + " step " + std::to_string(line.step) + " 「" + line.text + "」: ";
}

/// The line a claim's row is about, the row's variant of its step where it has one; null, with the fault told, when
/// the story lacks it.
template <class Claim>
const StoryLine* ClaimedLine(std::span<const StoryLine> lines, const Claim& claim, std::vector<std::string>& faults)
{
    int variant = 0;
    if constexpr (requires { claim.variant; })
        variant = claim.variant;
    for (const StoryLine& line : lines)
        if (line.event == claim.event && line.step == claim.step && variant-- == 0)
            return &line;
    faults.push_back("event " + std::to_string(claim.event) + " step " + std::to_string(claim.step)
        + ": a row for a line the story lacks");
    return nullptr;
}

/// The `variant`-th line of the event's step, for a test to write anew; null when the story lacks it.
inline StoryLine* LineAt(std::vector<StoryLine>& lines, int event, int step, int variant = 0)
{
    for (StoryLine& line : lines)
        if (line.event == event && line.step == step && variant-- == 0)
            return &line;
    return nullptr;
}

/// Whether one of the faults is told of the event's step and says `fault`.
inline bool ToldOf(const std::vector<std::string>& faults, int event, int step, std::string_view fault)
{
    const std::string where = "event " + std::to_string(event) + " step " + std::to_string(step) + " ";
    return std::ranges::any_of(
        faults, [&](const std::string& f) { return f.starts_with(where) && f.find(fault) != std::string::npos; });
}

inline std::string Listed(const std::vector<std::string>& faults)
{
    std::string out;
    for (const std::string& fault : faults)
        out += fault + "\n";
    return out;
}

/// Numbers as 「{4, 8}」.
std::string Braced(const auto& numbers)
{
    std::string out;
    for (const auto number : numbers)
        out += (out.empty() ? "" : ", ") + std::to_string(number);
    return "{" + out + "}";
}

/// The counters of things; people are counted with 人 and creatures with 体.
inline constexpr std::string_view kThingCounters[] = { "枚", "つ", "個" };

/// The counts a line names with one of `counters` (三枚, 三つ, 二個); an ordinal (三つ目) counts nothing, nor does the
/// one of a count named before it (四つの石版の、一つ), while the last one (最後の一つ) and the two of a floor
/// (第七階層の二つ) still count.
inline std::vector<int> CountsNamed(std::string_view text, std::span<const std::string_view> counters = kThingCounters)
{
    std::vector<int> counts;
    for (const std::string_view counter : counters)
        for (std::size_t at = text.find(counter); at != std::string_view::npos; at = text.find(counter, at + 1))
            if (const auto [value, size] = NumberEnding(text.substr(0, at));
                size != 0 && !text.substr(at + counter.size()).starts_with("目")) {
                const std::string_view before = text.substr(0, at - size);
                const bool ofACount
                    = !before.ends_with("最後の") && (before.ends_with("の") || before.ends_with("の、"));
                if (value != 1 || !ofACount)
                    counts.push_back(value);
            }
    return counts;
}

inline const CScriptedEvent* EventOf(int number)
{
    static std::map<int, std::unique_ptr<CEvent>> made;
    static DungeonWorld world;
    auto it = made.find(number);
    if (it == made.end())
        it = made.emplace(number, CreateEvent(world.eventList.get(), number, 1, 1, 0)).first;
    return dynamic_cast<const CScriptedEvent*>(it->second.get());
}

inline const EventScript* ScriptOf(int number)
{
    const CScriptedEvent* event = EventOf(number);
    return event ? &event->Rows() : nullptr;
}

/// Calls `each` for every store the event's endings make, the ones after a battle and under a flash included.
template <class Each> void EachEndingStore(const EventScript& script, Each&& each)
{
    for (const Ending& ending : script.endings)
        for (const auto stores : { ending.stores, ending.firstFrameStores })
            std::ranges::for_each(stores, each);
    for (const AfterBattleRow& row : script.afterBattles)
        std::ranges::for_each(row.endStores, each);
    for (const OverlayRow& overlay : script.overlays)
        std::ranges::for_each(overlay.stores, each);
}

/// What an event takes from the bag when it ends: of `item`, the count it subtracts; of item 0, how many items it
/// takes. 0 when it takes none.
inline int TakenBy(const EventScript& script, int item)
{
    int taken = 0;
    std::set<int> items;
    EachEndingStore(script, [&](const Store& store) {
        if (store.kind == StoreKind::ItemSubtract || store.kind == StoreKind::ItemZero)
            items.insert(store.id);
        if (store.kind == StoreKind::ItemSubtract && store.id == item)
            taken = store.value;
    });
    return item == 0 ? int(items.size()) : taken;
}

/// The items an event puts in the bag: its gift and what its endings store.
inline std::set<int> HandedOverBy(int event)
{
    std::set<int> items;
    const EventScript* script = ScriptOf(event);
    if (!script)
        return items;
    if (script->gift != 0)
        items.insert(script->gift);
    EachEndingStore(*script, [&](const Store& store) {
        const bool adds = (store.kind == StoreKind::ItemSet || store.kind == StoreKind::ItemAdd) && store.value > 0;
        if (adds || store.kind == StoreKind::ItemSetIfZero)
            items.insert(store.id);
    });
    return items;
}

/// Every number a text writes in digits or kanji numerals.
inline std::set<std::int64_t> NumbersNamed(std::string_view text)
{
    std::set<std::int64_t> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t next = at + (lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
        const auto [value, size] = NumberEnding(text.substr(0, at));
        if (size != 0 && NumberEnding(text.substr(0, std::min(next, text.size()))).second == 0)
            numbers.insert(value);
        at = next;
    }
    if (const auto [value, size] = NumberEnding(text); size != 0)
        numbers.insert(value);
    return numbers;
}

/// The ordinals a line names (二つ目): how many of a set it says are in hand.
inline std::vector<int> OrdinalsNamed(std::string_view text)
{
    constexpr std::string_view kOrdinal = "つ目";
    std::vector<int> ordinals;
    for (std::size_t at = text.find(kOrdinal); at != std::string_view::npos; at = text.find(kOrdinal, at + 1))
        if (const auto [value, size] = NumberEnding(text.substr(0, at)); size != 0)
            ordinals.push_back(value);
    return ordinals;
}

} // namespace story_claims
