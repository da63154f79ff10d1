// The story's claims held to what the game reads: every line that names where an item comes from against the enemies'
// drops, the shop's goods, the chests' contents and what the events hand over, and every line that names a member's
// weapon or art against the member's own spells and the roles the story bible gives them; every line that names a
// floor against where what it speaks of stands, every count of what an event asks for against what the event
// takes, and every item a line names against what the game holds of it there (an event that hands it over, takes it
// or tests for it, a gate, a chest, the workshop). The lines are read from every scripted event the factory makes;
// which item, member or place a claim is about comes from story_claim_rows.h.
#include "dungeon/dungeon_world.h"
#include "dungeon/event_factory.h"
#include "dungeon/floor_count.h"
#include "dungeon/floor_rows.h"
#include "dungeon/placement_rows.h"
#include "events/core/event_script.h"
#include "events/map/chest_rows.h"
#include "events/map/gate_rows.h"
#include "events/story/five_stones.h"
#include "events/story/story_event.h"
#include "party/roster_names.h"
#include "spells/roster/roster_spell.h"
#include "story_claim_rows.h"
#include "story_reading.h"
#include "support/item_sources.h"
#include "support/param_name.h"
#include "tables/asset_names.h"
#include "tables/equip_list.h"
#include "town/recipe_rows.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace story_claims {

using namespace item_sources;

// ---- the words of a line ------------------------------------------------------------------------------------------

const CEquipList& Items()
{
    static const CEquipList items;
    return items;
}

struct Named {
    std::size_t at;
    std::size_t size;
    int item;
};

/// The items a text names by the item table's names; a name inside a longer one (精霊の首飾り in 精霊の首飾り・改) is
/// the longer one's.
std::vector<Named> FindNamedItems(std::string_view text)
{
    std::vector<Named> found;
    for (int id = 1; id < kItemIds; ++id) {
        const char* name = Items().EquipName[id];
        if (name == nullptr || std::string_view(name).empty() || std::string_view(name) == " ")
            continue;
        for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1))
            found.push_back({ at, std::string_view(name).size(), id });
    }
    std::erase_if(found, [&](const Named& n) {
        return std::ranges::any_of(
            found, [&](const Named& m) { return m.size > n.size && m.at <= n.at && n.at + n.size <= m.at + m.size; });
    });
    return found;
}

/// `FindNamedItems`, once for each text: the planted claims read the whole story again each time.
const std::vector<Named>& NamedItems(const std::string& text)
{
    static std::map<std::string, std::vector<Named>> seen;
    const auto it = seen.find(text);
    return it != seen.end() ? it->second : seen.emplace(text, FindNamedItems(text)).first->second;
}

/// The text with every item name blanked, so that the words of a name (癒しの葉) make no claim of their own.
std::string WithoutItemNames(std::string text)
{
    const std::vector<Named> named = NamedItems(text);
    for (const Named& n : named)
        text.replace(n.at, n.size, n.size, ' ');
    return text;
}

/// Blanks `word` wherever it stands in `text`, calling `found` once for each.
template <class Found> void Blank(std::string& text, std::string_view word, Found&& found)
{
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
        found();
        text.replace(at, word.size(), word.size(), ' ');
    }
}

/// Finds each word of `words` in order, blanking what it found, so that a longer word listed first (売ってない,
/// 魔剣) keeps a shorter one inside it (売って, 剣) from being found again. The words of `unclaimed` are blanked
/// first: they hold a word that makes no claim there (落とし物, 魔法珠).
template <class Word, class Add>
void FindWords(std::string text, std::span<const std::string_view> unclaimed, std::span<const Word> words, Add&& add)
{
    for (const std::string_view word : unclaimed)
        Blank(text, word, [] {});
    for (const Word& word : words)
        Blank(text, word.word, [&] { add(word); });
}

struct SourceWord {
    std::string_view word;
    Source source;
    bool holds;
};

// A lost thing is no drop.
constexpr std::string_view kNotSources[] = { "落とし物" };

// Denials first: 「売ってない」 holds 「売って」.
constexpr SourceWord kSourceWords[] = {
    { "落とさない", Drop, false },
    { "落とさぬ", Drop, false },
    { "売ってない", Shop, false },
    { "売っていない", Shop, false },
    { "買えない", Shop, false },
    { "落とす", Drop, true },
    { "落とし", Drop, true },
    { "ドロップ", Drop, true },
    { "お店", Shop, true },
    { "店で", Shop, true },
    { "売って", Shop, true },
    { "売られ", Shop, true },
    { "買え", Shop, true },
    { "買って", Shop, true },
    { "買う", Shop, true },
    { "宝箱", Chest, true },
    { "お礼に", Reward, true },
    { "褒美", Reward, true },
    { "報酬", Reward, true },
};

std::set<std::pair<Source, bool>> SaidSources(const std::string& text)
{
    std::set<std::pair<Source, bool>> said;
    FindWords<SourceWord>(WithoutItemNames(text), kNotSources, kSourceWords, [&](const SourceWord& w) {
        said.insert({ w.source, w.holds });
    });
    return said;
}

// ---- the floors a line names --------------------------------------------------------------------------------------

struct NamedFloor {
    std::string word;
    int floor; ///< -1 where a floor named from the line's own has none to count from
};

/// The floors a line names: by number (3階, 三階, 第十九階層), or from the floor its event stands on (この階, 次の階,
/// 前の階). A floor without a number (上の階, 熱い砂の階) names none, nor does 階段.
std::vector<NamedFloor> NamedFloors(std::string_view text, int here)
{
    constexpr std::string_view kFloor = "階";
    constexpr std::pair<std::string_view, int> kFromHere[] = { { "この", 0 }, { "次の", 1 }, { "前の", -1 } };
    std::vector<NamedFloor> named;
    for (std::size_t at = text.find(kFloor); at != std::string_view::npos; at = text.find(kFloor, at + 1)) {
        if (text.substr(at + kFloor.size()).starts_with("段"))
            continue;
        const std::string_view before = text.substr(0, at);
        const std::string_view tail = text.substr(at).starts_with("階層") ? "階層" : kFloor;
        if (const auto [value, size] = NumberEnding(before); size != 0) {
            const std::size_t from = before.substr(0, at - size).ends_with("第") ? at - size - 3 : at - size;
            named.push_back({ std::string(text.substr(from, at - from)) + std::string(tail), value });
            continue;
        }
        for (const auto& [word, step] : kFromHere)
            if (before.ends_with(word))
                named.push_back({ std::string(word) + std::string(kFloor), here == 0 ? -1 : here + step });
    }
    return named;
}

struct ArtWord {
    std::string_view word;
    Art art;
};

// The orbs, the floor's circles and a fee for craft are things, not anyone's art.
constexpr std::string_view kNotArts[] = { "魔法珠", "魔法陣", "技術" };

// 魔剣 first: the blade of a magic swordsman casts.
constexpr ArtWord kArtWords[] = {
    { "魔剣", MagicBlade },
    { "弓", Bow },
    { "矢", Bow },
    { "槍", Spear },
    { "剣", Blade },
    { "刀", Blade },
    { "刃", Blade },
    { "斬", Blade },
    { "扇", Fan },
    { "術", Magic },
    { "魔法", Magic },
    { "癒", Healing },
};

std::set<Art> SaidArts(const std::string& text)
{
    std::set<Art> said;
    FindWords<ArtWord>(WithoutItemNames(text), kNotArts, kArtWords, [&](const ArtWord& w) { said.insert(w.art); });
    return said;
}

// ---- the members: their spells and the story bible -----------------------------------------------------------------

constexpr int kFirstSpell = 500;
constexpr int kSpellsEach = 5;

std::vector<ActionRow> SpellsOf(int member)
{
    std::vector<ActionRow> spells;
    for (int k = 0; k < kSpellsEach; ++k) {
        const int number = kFirstSpell + kSpellsEach * (member - 1) + k;
        if (const ActionRow* row = FindRow(RosterTables(number).rows, number))
            spells.push_back(*row);
    }
    return spells;
}

bool OnAllies(const ActionRow& row)
{
    return row.targetKind == kTargetOneAlly || row.targetKind == kTargetOwnRow || row.targetKind == kTargetOwnRowToo
        || row.targetKind == kTargetOwnSide;
}

/// Whether the member's spells bear an art out: a weapon needs a strike the attack drives, a magic swordsman's
/// blade a spell the magic drives, magic a spell the magic drives or one cast on allies, healing a spell that gives
/// HP back to allies or the caster.
bool SpellsShow(int member, Art art, bool castsThroughTheBlade)
{
    const std::vector<ActionRow> spells = SpellsOf(member);
    const auto any = [&](auto&& holds) { return std::ranges::any_of(spells, holds); };
    const auto strikes = [](const ActionRow& r) { return r.attackCoef > 0; };
    const auto casts = [](const ActionRow& r) { return r.magicCoef > 0; };
    switch (art) {
    case Bow:
    case Spear: return any(strikes);
    case Blade: return any(strikes) || (castsThroughTheBlade && any(casts));
    case MagicBlade: return any(casts);
    case Fan:
    case Magic: return any([&](const ActionRow& r) { return casts(r) || OnAllies(r); });
    case Healing:
        return any([](const ActionRow& r) {
            return (OnAllies(r) || r.targetKind == kTargetSelf) && (r.attackCoef < 0 || r.magicCoef < 0);
        });
    }
    return false;
}

/// The story bible's words for each art, matched as whole words in a member's role and voice rows.
struct BibleWords {
    Art art;
    std::vector<std::string_view> words;
};

const std::vector<BibleWords>& TheBibleWords()
{
    static const std::vector<BibleWords> words{
        { Bow, { "archer", "bow" } },
        { Spear, { "spear" } },
        { Blade, { "sword", "swordsman", "swordswoman", "swordmaster", "samurai", "knight", "blade" } },
        { MagicBlade, { "magic swordsman", "magic swordswoman" } },
        { Fan, { "fan" } },
        { Magic, { "magic", "spell", "spells", "caster", "mage", "magician", "illusionist", "arts", "grimoire" } },
        { Healing, { "heal", "heals", "healer", "healing" } },
    };
    return words;
}

constexpr Art kWeapons[] = { Bow, Spear, Blade, Fan };

bool HasWholeWord(std::string_view text, std::string_view word)
{
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
        const std::size_t end = at + word.size();
        const bool after = end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
        if (before && after)
            return true;
    }
    return false;
}

bool BibleSays(std::string_view text, Art art)
{
    if (art == Healing && text.find("no healing") != std::string_view::npos)
        return false;
    const auto& words = std::ranges::find(TheBibleWords(), art, &BibleWords::art)->words;
    return std::ranges::any_of(words, [&](std::string_view w) { return HasWholeWord(text, w); });
}

std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    std::getline(in, cell, '|');
    while (std::getline(in, cell, '|')) {
        const auto first = cell.find_first_not_of(' ');
        const auto last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? std::string{} : cell.substr(first, last - first + 1));
    }
    return cells;
}

/// Each member's rows of docs/story.md, lower case: the role and what makes it so from the roles table, the
/// register from the voices table.
const std::map<int, std::string>& TheBible()
{
    static const std::map<int, std::string> bible = [] {
        std::map<int, std::string> out;
        const char* root = std::getenv("VORLAINE_SOURCE_DIR");
        if (root == nullptr)
            return out;
        std::ifstream file(std::string(root) + "/docs/story.md");
        std::string section;
        for (std::string row; std::getline(file, row);) {
            if (row.starts_with("## "))
                section = row;
            if (!row.starts_with("| ") || (section != "## Roles in battle" && section != "## Voices"))
                continue;
            const std::vector<std::string> cells = Cells(row);
            const int member = std::atoi(cells[0].c_str());
            if (member < 1 || member > kRosterCharacters)
                continue;
            const std::string said = section == "## Voices" ? cells.at(4) : cells.at(2) + " " + cells.at(3);
            for (const char c : said)
                out[member] += char(std::tolower(static_cast<unsigned char>(c)));
            out[member] += " ";
        }
        return out;
    }();
    return bible;
}

/// Why the member's spells or the bible do not bear the art out; empty when they do.
std::string ArtFault(int member, Art art)
{
    const std::string& bible = TheBible().at(member);
    std::string fault;
    if (!SpellsShow(member, art, BibleSays(bible, MagicBlade)))
        fault += "no spell of theirs shows it";
    const bool weapon = std::ranges::find(kWeapons, art) != std::end(kWeapons);
    const bool namesAWeapon = std::ranges::any_of(kWeapons, [&](Art w) { return BibleSays(bible, w); });
    const bool bibleAgrees = weapon ? !namesAWeapon || BibleSays(bible, art) : BibleSays(bible, art);
    if (!bibleAgrees)
        fault += std::string(fault.empty() ? "" : "; ") + "the story bible's roles give them none";
    return fault;
}

// ---- the check ----------------------------------------------------------------------------------------------------

constexpr std::string_view kSourceNames[] = { "a drop", "the shop", "a chest", "a reward" };
constexpr std::string_view kArtNames[]
    = { "a bow", "a spear", "a blade", "a magic blade", "a fan", "magic", "healing" };

constexpr std::string_view kReachNames[] = { "event", "the gates of flag", "locked chest", "wanderer" };

/// Whether the event names `item` in this line or one before it.
bool NamedSoFar(std::span<const StoryLine> lines, const StoryLine& line, int item)
{
    return std::ranges::any_of(lines, [&](const StoryLine& l) {
        return l.event == line.event && l.step <= line.step
            && std::ranges::any_of(NamedItems(l.text), [&](const Named& n) { return n.item == item; });
    });
}

std::vector<std::string> SourceFaults(std::span<const StoryLine> lines, std::span<const SourceClaim> claims)
{
    std::vector<std::string> faults;
    for (const StoryLine& line : lines) {
        const auto said = SaidSources(line.text);
        if (said.empty())
            continue;
        const auto rowsOf = [&](auto&& also) {
            return std::ranges::any_of(
                claims, [&](const SourceClaim& c) { return c.event == line.event && c.step == line.step && also(c); });
        };
        if (!rowsOf([](const SourceClaim&) { return true; }))
            faults.push_back(Where(line) + "names where something comes from, and no row says what");
        for (const Named& n : NamedItems(line.text))
            if (!rowsOf([&](const SourceClaim& c) { return c.item == n.item; }))
                faults.push_back(
                    Where(line) + "names item " + std::to_string(n.item) + " beside a source, and no row holds it");
    }
    for (const SourceClaim& claim : claims) {
        const StoryLine* line = ClaimedLine(lines, claim, faults);
        if (!line)
            continue;
        const std::string name(kSourceNames[int(claim.source)]);
        if (!SaidSources(line->text).contains({ claim.source, claim.holds }))
            faults.push_back(Where(*line) + "its row says it " + (claim.holds ? "names " : "denies ") + name
                + ", and its words do not");
        if (claim.item == 0)
            continue;
        if (!NamedSoFar(lines, *line, claim.item))
            faults.push_back(Where(*line) + "item " + std::to_string(claim.item) + " is not named by then");
        const bool onAFloor = claim.source == Source::Drop || claim.source == Source::Chest;
        if (!onAFloor && claim.floor != 0)
            faults.push_back(Where(*line) + name + " has no floor");
        if (onAFloor)
            for (const NamedFloor& named : NamedFloors(line->text, PlacedOn(line->event)))
                if (named.floor != claim.floor)
                    faults.push_back(Where(*line) + "「" + named.word + "」 is floor " + std::to_string(named.floor)
                        + ", and its row says " + std::to_string(claim.floor));
        if (ComesFrom(claim.item, claim.source, claim.floor) != claim.holds)
            faults.push_back(Where(*line) + "item " + std::to_string(claim.item) + " " + Items().EquipName[claim.item]
                + (claim.holds ? " does not come from " : " does come from ") + name
                + (claim.floor != 0 ? " on floor " + std::to_string(claim.floor) : std::string{}));
    }
    return faults;
}

std::vector<std::string> ArtFaults(std::span<const StoryLine> lines, std::span<const ArtClaim> claims)
{
    std::vector<std::string> faults;
    for (const StoryLine& line : lines)
        for (const Art art : SaidArts(line.text))
            if (!std::ranges::any_of(claims,
                    [&](const ArtClaim& c) { return c.event == line.event && c.step == line.step && c.art == art; }))
                faults.push_back(Where(line) + "names " + std::string(kArtNames[int(art)]) + " (speaker "
                    + std::to_string(line.speaker) + "), and no row says whose");
    for (const ArtClaim& claim : claims) {
        const StoryLine* line = ClaimedLine(lines, claim, faults);
        if (!line)
            continue;
        const std::string name(kArtNames[int(claim.art)]);
        if (!SaidArts(line->text).contains(claim.art))
            faults.push_back(Where(*line) + "its row says it names " + name + ", and its words do not");
        if (claim.member == 0)
            continue;
        if (const std::string fault = ArtFault(claim.member, claim.art); !fault.empty())
            faults.push_back(Where(*line) + "gives " + kRosterNames[claim.member].fullName + " ("
                + std::to_string(claim.member) + ") " + name + ": " + fault);
    }
    return faults;
}

/// A line that names a floor by its name (the floor table's: 「陽炎の祭壇」) and gives it a number (第五階層, この階,
/// 次の階), or speaks of it as here (「ここが…」, 「この空の果て」), holds to the floor that name is.
std::vector<std::string> FloorNameFaults(std::span<const StoryLine> lines)
{
    constexpr std::string_view kHereWords[] = { "ここが", "ここが、", "ここは", "この" };
    std::vector<std::string> faults;
    for (const StoryLine& line : lines) {
        const int here = PlacedOn(line.event);
        for (int floor = 1; floor <= kFloorCount; ++floor) {
            const std::string name = FloorName(floor);
            const std::size_t at = line.text.find(name);
            if (at == std::string::npos)
                continue;
            const std::string floorName = "「" + name + "」 (floor " + std::to_string(floor) + ")";
            for (const NamedFloor& named : NamedFloors(line.text, here))
                if (named.floor > 0 && named.floor != floor)
                    faults.push_back(Where(line) + "calls " + floorName + " 「" + named.word + "」, floor "
                        + std::to_string(named.floor));
            const std::string_view before = std::string_view(line.text).substr(0, at);
            const bool spokenOfAsHere
                = std::ranges::any_of(kHereWords, [&](auto word) { return before.ends_with(word); });
            if (spokenOfAsHere && here != 0 && here != floor)
                faults.push_back(Where(line) + "speaks of " + floorName + " as here, on floor " + std::to_string(here));
        }
    }
    return faults;
}

/// The floors a line names by their number (第四階層, 六階) or by their name (陽炎の祭壇). The floors it names from its
/// own (この階, 次の階) hold by how they are counted and are left out.
std::set<int> FloorsNamed(const std::string& text)
{
    std::set<int> floors;
    for (const NamedFloor& named : NamedFloors(text, 0))
        if (named.floor > 0)
            floors.insert(named.floor);
    for (int floor = 1; floor <= kFloorCount; ++floor)
        if (text.find(FloorName(floor)) != std::string::npos)
            floors.insert(floor);
    return floors;
}

/// The floors what a place row speaks of is on: an event's marker, the rock gates an event's flag opens, a locked
/// chest, or a wandering enemy's walks.
std::set<int> FloorsOf(int number, Reach reach)
{
    constexpr int kGateMarker = 13;
    constexpr int kLockedChestMarker = 4;
    std::set<int> floors;
    switch (reach) {
    case Placed: floors.insert(PlacedOn(number)); break;
    case Opens:
        for (const GateRow& gate : kGates)
            if (gate.test == GateTest::FlagsDone && std::ranges::find(gate.ids, number) != gate.ids.end())
                floors.insert(PlacedOn(kGateMarker, gate.code));
        break;
    case LockedChest: floors.insert(PlacedOn(kLockedChestMarker, number)); break;
    case Wanders:
        for (const WandererRow& row : kWandererRows)
            if (row.enemyNumber == number)
                floors.insert(row.floor);
        break;
    }
    floors.erase(0);
    return floors;
}

/// A line that names a floor speaks of what is there: a promise to meet, a place seen, where a thing was lost. The
/// floors it names are the floors of the events its row gives, no more and no fewer.
std::vector<std::string> PlaceFaults(std::span<const StoryLine> lines, std::span<const PlaceClaim> claims)
{
    std::vector<std::string> faults;
    for (const StoryLine& line : lines) {
        const std::set<int> named = FloorsNamed(line.text);
        if (!named.empty() && !std::ranges::any_of(claims, [&](const PlaceClaim& c) {
                return c.event == line.event && c.step == line.step;
            }))
            faults.push_back(Where(line) + "names floors " + Braced(named) + ", and no row says what is there");
    }
    for (const PlaceClaim& claim : claims) {
        const StoryLine* line = ClaimedLine(lines, claim, faults);
        if (!line)
            continue;
        std::set<int> there;
        for (const int event : claim.there) {
            if (event == 0)
                continue;
            const std::set<int> floors = FloorsOf(event, claim.reach);
            there.insert(floors.begin(), floors.end());
            if (floors.empty())
                faults.push_back(Where(*line) + std::string(kReachNames[int(claim.reach)]) + " " + std::to_string(event)
                    + " is on no floor");
        }
        if (const std::set<int> named = FloorsNamed(line->text); named != there)
            faults.push_back(
                Where(*line) + "names floors " + Braced(named) + ", and what it speaks of is on " + Braced(there));
    }
    return faults;
}

/// A line that counts what an event asks for counts what the event takes when it ends.
std::vector<std::string> CountFaults(std::span<const StoryLine> lines, std::span<const CountClaim> claims)
{
    std::vector<std::string> faults;
    for (const CountClaim& claim : claims) {
        const StoryLine* line = ClaimedLine(lines, claim, faults);
        if (!line)
            continue;
        const EventScript* taker = ScriptOf(claim.taker);
        const int taken = taker ? TakenBy(*taker, claim.item) : 0;
        const std::string what = claim.item == 0 ? "items" : "of item " + std::to_string(claim.item);
        if (taken == 0)
            faults.push_back(Where(*line) + "event " + std::to_string(claim.taker) + " takes no " + what);
        // A line that names no item counts what its event names: the hollows are for the ore named after them.
        const auto names = [&](const StoryLine& l) {
            return std::ranges::any_of(NamedItems(l.text), [&](const Named& n) { return n.item == claim.item; });
        };
        const bool named = NamedItems(line->text).empty()
            ? std::ranges::any_of(lines, [&](const StoryLine& l) { return l.event == line->event && names(l); })
            : names(*line);
        if (claim.item != 0 && !named)
            faults.push_back(Where(*line) + "item " + std::to_string(claim.item) + " is not what it names");
        const std::vector<int> counts = CountsNamed(line->text);
        if (counts.empty())
            faults.push_back(Where(*line) + "its row says it counts " + what + ", and its words do not");
        for (const int count : counts)
            if (taken != 0 && count != taken)
                faults.push_back(Where(*line) + "counts " + std::to_string(count) + " " + what + ", and event "
                    + std::to_string(claim.taker) + " takes " + std::to_string(taken));
    }
    return faults;
}

/// The items of a set the story gathers: the stones the stone events hand over, the tablets gate 1301 asks for.
std::set<int> ItemsOf(Gathered set)
{
    constexpr int kTabletGate = 1301;
    std::set<int> items;
    if (set == Stones)
        for (const StoneRow& row : kStoneRows)
            std::ranges::copy(HandedOverBy(row.event), std::inserter(items, items.end()));
    if (set == Tablets)
        for (const GateRow& gate : kGates)
            if (gate.code == kTabletGate)
                items.insert(gate.ids.begin(), gate.ids.end());
    items.erase(0);
    return items;
}

constexpr std::string_view kGatheredNames[] = { "stones", "tablets" };

/// A line that counts a set counts all of its items, and names no ordinal: the player meets the events that hand the
/// pieces over in any order. A line of an event that hands a piece over counts nothing without a row.
std::vector<std::string> LeftFaults(std::span<const StoryLine> lines, std::span<const LeftClaim> claims)
{
    std::set<int> events;
    for (const StoryLine& line : lines)
        events.insert(line.event);
    std::vector<std::string> faults;
    for (const Gathered set : { Stones, Tablets }) {
        const std::string name(kGatheredNames[int(set)]);
        const std::set<int> items = ItemsOf(set);
        std::map<int, int> giving;
        for (const int event : events)
            if (const auto n = std::ranges::count_if(HandedOverBy(event), [&](int i) { return items.contains(i); }))
                giving[event] = int(n);
        for (const StoryLine& line : lines) {
            if (!giving.contains(line.event))
                continue;
            // 「また一つ」 is the one the event hands over, whichever it is.
            std::string text = line.text;
            bool oneMore = false;
            Blank(text, "また一つ", [&] { oneMore = true; });
            const int handed = giving.at(line.event);
            if (oneMore && handed != 1)
                faults.push_back(Where(line) + "says one more of the " + name + ", and event "
                    + std::to_string(line.event) + " hands over " + std::to_string(handed));
            const bool counts = !CountsNamed(text).empty() || !OrdinalsNamed(text).empty();
            if (counts && !std::ranges::any_of(claims, [&](const LeftClaim& c) {
                    return c.event == line.event && c.step == line.step;
                }))
                faults.push_back(
                    Where(line) + "counts in an event that hands over one of the " + name + ", and no row says what");
        }
    }
    for (const LeftClaim& claim : claims) {
        const StoryLine* line = ClaimedLine(lines, claim, faults);
        if (!line)
            continue;
        const std::string name(kGatheredNames[int(claim.set)]);
        const std::size_t all = ItemsOf(claim.set).size();
        const std::vector<int> counts = CountsNamed(line->text);
        if (counts.empty())
            faults.push_back(Where(*line) + "its row says it counts the " + name + ", and its words do not");
        for (const int count : counts)
            if (std::size_t(count) != all)
                faults.push_back(Where(*line) + "counts " + std::to_string(count) + " " + name + ", and the set has "
                    + std::to_string(all) + ", met in any order");
        for (const int ordinal : OrdinalsNamed(line->text))
            faults.push_back(Where(*line) + "names the " + std::to_string(ordinal) + " of the " + name
                + ", and the player meets them in any order");
    }
    return faults;
}

/// How many roots are quieted when a line plays: on a step the witch counts, one more than the line's version; on a
/// step the event's jump reaches only while the count is fixed (none yet, or all), that count; -1 on any other.
int QuietedWhen(const SpreadClaim& claim)
{
    if (claim.event == 718 && std::ranges::find(kEvent718CountedSteps, claim.step) != std::end(kEvent718CountedSteps))
        return claim.variant + 1;
    const int all = int(std::size(kFrozenRoots));
    int quieted = -1;
    for (const Jump& jump : ScriptOf(claim.event)->jumps) {
        const Condition& c = jump.when;
        if (jump.to != claim.step || c.measure != Measure::DoneFlags || !std::ranges::equal(c.ids, kFrozenRoots))
            continue;
        if (c.compare == Compare::Below && c.value == 1)
            quieted = 0;
        if (c.compare == Compare::AtLeast && c.value == all)
            quieted = all;
        if (c.compare == Compare::Equal)
            quieted = c.value;
    }
    return quieted;
}

/// A line that counts the frozen roots counts, in its order, all of them, the ones on its own floor and the ones on
/// the floor above, as the placement rows stand them, and the ones quieted and still frozen when it plays.
std::vector<std::string> SpreadFaults(std::span<const StoryLine> lines, std::span<const SpreadClaim> claims)
{
    std::vector<std::string> faults;
    for (const SpreadClaim& claim : claims) {
        const StoryLine* line = ClaimedLine(lines, claim, faults);
        if (!line)
            continue;
        const int here = PlacedOn(claim.event);
        const auto on = [](int floor) {
            return int(std::ranges::count_if(kFrozenRoots, [&](int root) { return PlacedOn(root) == floor; }));
        };
        const int all = int(std::size(kFrozenRoots));
        const int quieted = QuietedWhen(claim);
        const bool counted = std::ranges::any_of(claim.parts, [](Part p) { return p == Quieted || p == Frozen; });
        if (counted && quieted < 0) {
            faults.push_back(Where(*line) + "counts the roots quieted, and nothing fixes how many are when it plays");
            continue;
        }
        std::vector<int> there;
        for (const Part part : claim.parts) {
            switch (part) {
            case None: break;
            case All: there.push_back(all); break;
            case Here: there.push_back(on(here)); break;
            case Above: there.push_back(on(here + 1)); break;
            case Quieted: there.push_back(quieted); break;
            case Frozen: there.push_back(all - quieted); break;
            case One: there.push_back(1); break;
            }
        }
        // 「一つも」 (not one) counts none of them, and 「半分」 half of all the roots.
        std::string text = line->text;
        bool notOne = false;
        Blank(text, "一つも", [&] { notOne = true; });
        std::vector<int> counts = CountsNamed(text);
        if (notOne)
            counts.push_back(0);
        if (text.find("半分") != std::string::npos)
            counts.push_back(all / 2);
        if (counts != there)
            faults.push_back(Where(*line) + "counts " + Braced(counts) + " roots, and the placement rows stand "
                + Braced(there) + " (floor " + std::to_string(here) + " and the one above, " + std::to_string(quieted)
                + " quieted)");
    }
    return faults;
}

/// A line that names an amount the rules fix names those amounts and no other.
std::vector<std::string> AmountFaults(std::span<const StoryLine> lines, std::span<const AmountClaim> claims)
{
    std::vector<std::string> faults;
    for (const AmountClaim& claim : claims) {
        const StoryLine* line = ClaimedLine(lines, claim, faults);
        if (!line)
            continue;
        const auto sameLine = [&](const AmountClaim& c) { return c.event == claim.event && c.step == claim.step; };
        // A line with several rows is told once, by its first.
        if (&*std::ranges::find_if(claims, sameLine) != &claim)
            continue;
        std::set<std::int64_t> rules;
        for (const AmountClaim& c : claims)
            if (sameLine(c))
                rules.insert(c.amount);
        const std::set<std::int64_t> named = NumbersNamed(line->text);
        if (named != rules)
            faults.push_back(Where(*line) + "names " + Braced(named) + ", and the rules fix " + Braced(rules));
    }
    return faults;
}

/// A line that speaks of mending something (直す) and names items speaks of what one of the story's exchanges uses
/// up: 「直すには…銀の懐中時計と、祈りの首飾り」 holds while one ending takes both.
std::vector<std::string> RepairFaults(std::span<const StoryLine> lines)
{
    std::vector<std::string> faults;
    for (const StoryLine& line : lines) {
        // 出直す is setting out again, not mending.
        if (line.text.find("直") == std::string::npos || line.text.find("出直") != std::string::npos)
            continue;
        std::set<int> named;
        for (const Named& n : NamedItems(line.text))
            named.insert(n.item);
        if (named.empty())
            continue;
        const bool usedTogether = std::ranges::any_of(
            TheStory().usedUp, [&](const std::set<int>& used) { return std::ranges::includes(used, named); });
        if (!usedTogether) {
            std::string items;
            for (const int item : named)
                items += " " + std::to_string(item);
            faults.push_back(Where(line) + "names items no ending uses up together to mend anything:" + items);
        }
    }
    return faults;
}

// ---- the items a line names ----------------------------------------------------------------------------------------

/// Calls `each` with every condition the event's rows test: its jumps, its battles, its stores and the versions of
/// its lines.
template <class Each> void EachCondition(int event, Each&& each)
{
    const CScriptedEvent* scripted = EventOf(event);
    if (!scripted)
        return;
    const EventScript& script = scripted->Rows();
    for (const Jump& jump : script.jumps) {
        each(jump.when);
        std::ranges::for_each(jump.alsoWhen, each);
    }
    for (const BattleRow& battle : script.battles)
        each(battle.when);
    EachEndingStore(script, [&](const Store& store) { each(store.when); });
    if (const auto* story = dynamic_cast<const CStoryEvent*>(scripted))
        for (const LineVersionRow& version : story->Extras().versions)
            each(version.when);
}

/// Whether the event's branches test the bag for `item`.
bool TestsBagFor(int event, int item)
{
    bool asks = false;
    EachCondition(event, [&](const Condition& c) {
        asks |= (c.measure == Measure::ItemCount || c.measure == Measure::Obtained) && c.id == item;
    });
    return asks;
}

/// Whether the event takes `item` from the bag: when it ends, or as a material it shows handed over.
bool TakesFromBag(int event, int item)
{
    const EventScript* script = ScriptOf(event);
    if (!script)
        return false;
    bool zeroed = false;
    EachEndingStore(*script, [&](const Store& s) { zeroed |= s.kind == StoreKind::ItemZero && s.id == item; });
    return zeroed || TakenBy(*script, item) > 0 || std::ranges::any_of(script->steps, [&](const TalkStep& step) {
        return step.kind == TalkStepKind::HandOverNotice && step.value == item;
    });
}

/// Whether rock gate `code` opens for those who hold `item`.
bool GateAsksFor(int code, int item)
{
    return std::ranges::any_of(kGates, [&](const GateRow& gate) {
        return gate.code == code && (gate.test == GateTest::Obtained || gate.test == GateTest::Owned)
            && std::ranges::find(gate.ids, item) != gate.ids.end();
    });
}

/// Whether chest `chest`, plain or locked, holds `item`.
bool ChestHolds(int chest, int item)
{
    return std::ranges::any_of(kChestContents, [&](const ChestRow& row) {
        return row.chestId == chest && row.find.item == item;
    }) || std::ranges::any_of(kLockedChestContents, [&](const LockedChestRow& row) {
        return row.chestId == chest
            && std::ranges::any_of(row.finds, [&](const ChestFind& f) { return f.item == item; });
    });
}

/// Whether a workshop recipe makes `item` or uses it.
bool InARecipe(int item)
{
    return std::ranges::any_of(shop::kRecipes, [&](const shop::RecipeRow& row) {
        return row.result == item
            || std::ranges::any_of(row.materials, [&](const RecipePair& p) { return p.material == item; });
    });
}

constexpr std::string_view kBehindNames[] = { "event {} hands over", "event {} takes", "event {} asks for",
    "gate {} asks for", "chest {} holds", "the repair takes", "a recipe makes or uses", "" };

/// Why what the row says is behind its item is not: empty when the game bears it out.
std::string BehindFault(const ItemClaim& claim)
{
    bool holds = true;
    switch (claim.behind) {
    case Gives: holds = HandedOverBy(claim.by).contains(claim.item); break;
    case UsesUp: holds = TakesFromBag(claim.by, claim.item); break;
    case Checks: holds = TestsBagFor(claim.by, claim.item); break;
    case Unlocks: holds = GateAsksFor(claim.by, claim.item); break;
    case InBox: holds = claim.by == 0 ? ComesFrom(claim.item, Source::Chest) : ChestHolds(claim.by, claim.item); break;
    case Repair: holds = std::ranges::find(kRepairMaterials, claim.item) != std::end(kRepairMaterials); break;
    case Workshop: holds = InARecipe(claim.item); break;
    case Passing: break;
    }
    if (holds)
        return {};
    if (claim.behind == InBox && claim.by == 0)
        return "no chest holds it";
    std::string said(kBehindNames[int(claim.behind)]);
    if (const std::size_t at = said.find("{}"); at != std::string::npos)
        said.replace(at, 2, std::to_string(claim.by));
    return "it is not what " + said;
}

/// Every item a line names has a row that says what the game holds of it (a source's or a count's row holds it
/// too), and every row names an item its line names and holds to what the game has behind it: a name swapped for
/// another's leaves one of them without its row.
std::vector<std::string> ItemFaults(
    std::span<const StoryLine> lines, std::span<const ItemClaim> claims, std::span<const SourceClaim> sources)
{
    std::vector<std::string> faults;
    const auto named = [](const StoryLine& line, int item) {
        return std::ranges::any_of(NamedItems(line.text), [&](const Named& n) { return n.item == item; });
    };
    // Which of the lines of its step a line is: 0 for the first, 1 for the version played in its place, and so on.
    std::map<std::pair<int, int>, int> seen;
    for (const StoryLine& line : lines) {
        const int variant = seen[{ line.event, line.step }]++;
        const auto at = [&](const auto& c) { return c.event == line.event && c.step == line.step; };
        for (const Named& n : NamedItems(line.text)) {
            const bool held = std::ranges::any_of(claims, [&](const ItemClaim& c) {
                return at(c) && c.variant == variant && c.item == n.item;
            }) || (variant == 0 && (std::ranges::any_of(sources, [&](const SourceClaim& c) {
                return at(c) && c.item == n.item;
            }) || std::ranges::any_of(kCountClaims, [&](const CountClaim& c) { return at(c) && c.item == n.item; })));
            if (!held)
                faults.push_back(Where(line) + "names item " + std::to_string(n.item) + " " + Items().EquipName[n.item]
                    + ", and no row says what the game holds of it");
        }
    }
    for (const ItemClaim& claim : claims) {
        const StoryLine* line = ClaimedLine(lines, claim, faults);
        if (!line)
            continue;
        const std::string item = "item " + std::to_string(claim.item) + " " + Items().EquipName[claim.item];
        if (!named(*line, claim.item))
            faults.push_back(Where(*line) + "its row says it names " + item + ", and its words do not");
        if (const std::string fault = BehindFault(claim); !fault.empty())
            faults.push_back(Where(*line) + item + ": " + fault);
    }
    return faults;
}

TEST(StoryClaimsTest, EverySourceALineNamesIsWhereTheGameHasTheItem)
{
    const std::vector<std::string> faults = SourceFaults(TheStory().lines, kSourceClaims);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(StoryClaimsTest, EveryFloorALineNamesByItsNameIsThatFloor)
{
    const std::vector<std::string> faults = FloorNameFaults(TheStory().lines);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(StoryClaimsTest, EveryFloorALineNamesIsWhereWhatItSpeaksOfIs)
{
    const std::vector<std::string> faults = PlaceFaults(TheStory().lines, kPlaceClaims);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(StoryClaimsTest, EveryCountOfWhatAnEventAsksForIsWhatItTakes)
{
    const std::vector<std::string> faults = CountFaults(TheStory().lines, kCountClaims);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(StoryClaimsTest, EveryCountOfWhatIsLeftToGatherIsWhatNoEventHasHandedOver)
{
    const std::vector<std::string> faults = LeftFaults(TheStory().lines, kLeftClaims);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(StoryClaimsTest, EveryCountOfTheFrozenRootsIsWhereTheyStand)
{
    const std::vector<std::string> faults = SpreadFaults(TheStory().lines, kSpreadClaims);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(StoryClaimsTest, EveryAmountALineNamesIsTheOneTheRulesFix)
{
    const std::vector<std::string> faults = AmountFaults(TheStory().lines, kAmountClaims);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(StoryClaimsTest, EveryItemALineNamesIsOneTheGameHoldsThere)
{
    const std::vector<std::string> faults = ItemFaults(TheStory().lines, kItemClaims, kSourceClaims);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(StoryClaimsTest, EveryMendALineSpeaksOfUsesUpTheItemsItNames)
{
    const std::vector<std::string> faults = RepairFaults(TheStory().lines);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(StoryClaimsTest, EveryWeaponOrArtALineGivesAMemberIsTheirs)
{
    ASSERT_EQ(TheBible().size(), std::size_t(kRosterCharacters)) << "the story bible is read (VORLAINE_SOURCE_DIR)";
    const std::vector<std::string> faults = ArtFaults(TheStory().lines, kArtClaims);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(StoryClaimsTest, ARowLeftBehindByALineTakenOutFailsTheCheck)
{
    std::vector<StoryLine> lines = TheStory().lines;
    const auto taken
        = [](int event, int step) { return [=](const StoryLine& l) { return l.event == event && l.step == step; }; };
    ASSERT_EQ(std::erase_if(lines, taken(314, 120)), 1u);
    ASSERT_EQ(std::erase_if(lines, taken(314, 90)), 1u);
    const auto names = [](const std::vector<std::string>& faults, std::string_view fault) {
        return std::ranges::find(faults, fault) != faults.end();
    };
    const std::vector<std::string> sources = SourceFaults(lines, kSourceClaims);
    EXPECT_TRUE(names(sources, "event 314 step 120: a row for a line the story lacks")) << Listed(sources);
    const std::vector<std::string> arts = ArtFaults(lines, kArtClaims);
    EXPECT_TRUE(names(arts, "event 314 step 90: a row for a line the story lacks")) << Listed(arts);
}

TEST(StoryClaimsTest, AnItemOnlyAnAchievementGivesIsAReward)
{
    constexpr int kBreastplate = 296; // the cell of 200 enemies defeated
    ASSERT_FALSE(TheStory().handedOver.contains(kBreastplate));
    std::vector<StoryLine> lines = TheStory().lines;
    const auto line = std::ranges::find_if(lines, [](const StoryLine& l) { return l.event == 314 && l.step == 120; });
    ASSERT_NE(line, lines.end());
    line->text = "朝霧の胸当てなら、@魔物をたくさん倒したご褒美にもらえるって！";
    std::vector<SourceClaim> sources(std::begin(kSourceClaims), std::end(kSourceClaims));
    std::erase_if(sources, [](const SourceClaim& c) { return c.event == 314 && c.step == 120; });
    sources.push_back({ 314, 120, kBreastplate, Reward });
    std::vector<std::string> faults = SourceFaults(lines, sources);
    std::erase_if(faults, [](const std::string& f) { return !f.starts_with("event 314 step 120 "); });
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// ---- false claims planted one at a time ---------------------------------------------------------------------------

/// A line written anew, with the row its writer gives it in place of the line's own rows (none: the rows stay as
/// they are, as when only the words change), and what the check must say of it.
struct Planted {
    const char* name;
    int event;
    int step;
    const char* text;
    std::optional<SourceClaim> source;
    std::optional<ArtClaim> art;
    const char* fault;
    std::optional<ItemClaim> item = {};
    /// Which line of its step is written anew.
    int variant = 0;
};

void PrintTo(const Planted& p, std::ostream* os)
{
    *os << p.name;
}

class StoryClaimsPlanted : public testing::TestWithParam<Planted> {};

TEST_P(StoryClaimsPlanted, FailTheCheck)
{
    const Planted& p = GetParam();
    ASSERT_EQ(TheBible().size(), std::size_t(kRosterCharacters)) << "the story bible is read (VORLAINE_SOURCE_DIR)";
    std::vector<StoryLine> lines = TheStory().lines;
    StoryLine* line = LineAt(lines, p.event, p.step, p.variant);
    ASSERT_NE(line, nullptr);
    line->text = p.text;
    std::vector<SourceClaim> sources(std::begin(kSourceClaims), std::end(kSourceClaims));
    std::vector<ArtClaim> arts(std::begin(kArtClaims), std::end(kArtClaims));
    const auto here = [&](const auto& row) { return row.event == p.event && row.step == p.step; };
    if (p.source) {
        std::erase_if(sources, here);
        sources.push_back(*p.source);
    }
    if (p.art) {
        std::erase_if(arts, here);
        arts.push_back(*p.art);
    }
    std::vector<ItemClaim> items(std::begin(kItemClaims), std::end(kItemClaims));
    if (p.item) {
        std::erase_if(items, here);
        items.push_back(*p.item);
    }
    std::vector<std::string> faults = SourceFaults(lines, sources);
    std::ranges::copy(ItemFaults(lines, items, sources), std::back_inserter(faults));
    std::ranges::copy(ArtFaults(lines, arts), std::back_inserter(faults));
    std::ranges::copy(FloorNameFaults(lines), std::back_inserter(faults));
    std::ranges::copy(RepairFaults(lines), std::back_inserter(faults));
    std::ranges::copy(PlaceFaults(lines, kPlaceClaims), std::back_inserter(faults));
    std::ranges::copy(CountFaults(lines, kCountClaims), std::back_inserter(faults));
    std::ranges::copy(LeftFaults(lines, kLeftClaims), std::back_inserter(faults));
    std::ranges::copy(AmountFaults(lines, kAmountClaims), std::back_inserter(faults));
    std::ranges::copy(SpreadFaults(lines, kSpreadClaims), std::back_inserter(faults));
    EXPECT_TRUE(ToldOf(faults, p.event, p.step, p.fault)) << "planted: " << p.text << "\nfaults:\n" << Listed(faults);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OneAtATime, StoryClaimsPlanted, testing::Values(
    Planted{ "ADrop", 314, 120, "魔物が落とすこともあるんだよね？@探してみる！", SourceClaim{ 314, 120, 28, Drop }, {},
        "does not come from a drop" },
    Planted{ "TheShop", 124, 140, "輝く鉄鉱石なら、町のお店で買えますよ。", SourceClaim{ 124, 140, 561, Shop }, {},
        "does not come from the shop" },
    Planted{ "AChestOnThisFloor", 314, 120, "精霊の首飾りなら、@この階の宝箱に眠ってるって！",
        SourceClaim{ 314, 120, 28, Chest, 3 }, {}, "does not come from a chest on floor 3" },
    Planted{ "ThisFloorLeftOpen", 314, 120, "精霊の首飾りなら、@この階の宝箱に眠ってるって！",
        SourceClaim{ 314, 120, 28, Chest }, {}, "「この階」 is floor 3, and its row says 0" },
    Planted{ "ADropOnAFloorInKanji", 314, 120, "精霊の首飾りなら、@三階の魔物が落とすって！",
        SourceClaim{ 314, 120, 28, Drop }, {}, "「三階」 is floor 3, and its row says 0" },
    Planted{ "AChestOnTheNextFloor", 314, 120, "精霊の首飾りなら、@次の階の宝箱に眠ってるって！",
        SourceClaim{ 314, 120, 28, Chest, 3 }, {}, "「次の階」 is floor 4, and its row says 3" },
    Planted{ "ADropOnTheFloorBefore", 314, 120, "精霊の首飾りなら、@前の階の魔物が落とすって！",
        SourceClaim{ 314, 120, 28, Drop, 3 }, {}, "「前の階」 is floor 2, and its row says 3" },
    Planted{ "AChestOnAFloorInDigits", 314, 120, "精霊の首飾りなら、@5階の宝箱に眠ってるって！",
        SourceClaim{ 314, 120, 28, Chest }, {}, "「5階」 is floor 5, and its row says 0" },
    Planted{ "ADropOnAFloorOfTheTower", 314, 120, "精霊の首飾りなら、@第十九階層の魔物が落とすって！",
        SourceClaim{ 314, 120, 28, Drop }, {}, "「第十九階層」 is floor 19, and its row says 0" },
    Planted{ "AReward", 314, 120, "精霊の首飾りなら、@魔女を倒したお礼にもらえるって！", SourceClaim{ 314, 120, 28, Reward },
        {}, "does not come from a reward" },
    Planted{ "ADenial", 314, 120, "精霊の首飾りは、@町のお店じゃ売ってないんだって。",
        SourceClaim{ .event = 314, .step = 120, .item = 28, .source = Shop, .holds = false }, {},
        "does come from the shop" },
    Planted{ "ADropInWordsOnly", 616, 30, "魔物が落とすこともあるんだよね？", {}, {},
        "its row says it names the shop, and its words do not" },
    Planted{ "AFloorNameWithAnotherNumber", 1011, 270, "陽炎の祭壇、第六階層で別れてから、@一人でここまで来たんだ……。",
        {}, {}, "calls 「陽炎の祭壇」 (floor 5) 「第六階層」, floor 6" },
    Planted{ "AFloorNameSpokenOfAsHere", 1011, 270, "ここが陽炎の祭壇……。@一人でここまで来たんだ……。", {}, {},
        "speaks of 「陽炎の祭壇」 (floor 5) as here, on floor 10" },
    Planted{ "AMendOfOtherItems", 213, 120, "ただ、直すには材料が要りますの。@銀の懐中時計と、星の砂。", {}, {},
        "names items no ending uses up together to mend anything: 820 824" },
    Planted{ "AnArchersBow", 417, 10, "……動くな。@矢は、もうつがえてある。", {}, ArtClaim{ 417, 10, Bow, 33 },
        "gives ハルカ・シノノメ (33) a bow: no spell of theirs shows it; the story bible's roles give them none" },
    Planted{ "ABowInWordsOnly", 417, 10, "……動くな。@矢は、もうつがえてある。", {}, {},
        "names a bow (speaker 0), and no row says whose" },
    Planted{ "AnIllusionistsSword", 814, 280, "霞の剣、見切れるものなら見切ってみよ。", {}, ArtClaim{ 814, 280, Blade, 43 },
        "gives オボロ (43) a blade: no spell of theirs shows it" },
    Planted{ "AHealerWithNoHealing", 100, 150, "怪我をしたら、@私がすぐに癒してみせます。", {}, ArtClaim{ 100, 150, Healing, 4 },
        "healing: no spell of theirs shows it; the story bible's roles give them none" },
    Planted{ "APromiseOnAnotherFloor", 117, 230, "第五階層で待ってる、かぁ……。@約束しちゃったね。", {}, {},
        "names floors {5}, and what it speaks of is on {4}" },
    Planted{ "APlaceRememberedWrongly", 1011, 60, "ああ。終わりの座で別れた、あの騎士だ。", {}, {},
        "names floors {21}, and what it speaks of is on {5}" },
    Planted{ "AFloorInWordsOnly", 810, 160, "三つか。@第九階層だな。", {}, {}, "names floors {9}, and no row says what is there" },
    Planted{ "AnOrbNamingAnotherFloor", 1416, 30, "魔力の流れが変わったよ。@第十五階層のどこかで、封印が緩んだのかも。", {},
        {}, "names floors {15}, and what it speaks of is on {14}" },
    Planted{ "AWandererOnAnotherFloor", 43, 160, "三階をうろついてる魔物かぁ。@見つけられるかなぁ。", {}, {},
        "names floors {3}, and what it speaks of is on {2}" },
    Planted{ "ALockedChestOnAnotherFloor", 711, 240, "凍てつく鐘楼、第九階層だね。", {}, {},
        "names floors {8, 9}, and what it speaks of is on {8}" },
    Planted{ "ALeafTooMany", 124, 80, "風を戻す儀式には、@癒しの葉が四枚いるんですけど……。", {}, {},
        "counts 4 of item 13, and event 127 takes 3" },
    Planted{ "AnotherItemCounted", 124, 80, "風を戻す儀式には、@輝く獣の骨が三枚いるんですけど……。", {}, {},
        "item 13 is not what it names" },
    Planted{ "ACrystalShort", 812, 120, "ああ。@心の結晶、二つ集めてきた。", {}, {}, "counts 2 of item 219, and event 812 takes 3" },
    Planted{ "ThreeThingsForTwo", 220, 30, "三つ揃わなければ、仮面は直せませんわ。@揃ったら、またいらっしゃい。", {}, {},
        "counts 3 items, and event 220 takes 2" },
    Planted{ "ACountLeftOut", 812, 150, "確かにお預かりしました。", {}, {}, "its row says it counts of item 219" },
    Planted{ "AStoneMiscounted", 50, 160,
        "そうなのです！@三つ全部集めたら、ここに持ってきてほしいのです。@よろしく頼むのですよ。", {}, {},
        "counts 3 stones, and the set has 5, met in any order" },
    Planted{ "AStoneCountedOnASharedFloor", 615, 120, "残りは、第七階層の二つだな。", {}, {},
        "counts in an event that hands over one of the stones, and no row says what" },
    Planted{ "AStoneNumbered", 717, 120, "五つ目、取り戻したよ！@これで全部だね！", {}, {},
        "counts in an event that hands over one of the stones, and no row says what" },
    Planted{ "TheLostStonesMiscounted", 50, 80, "ほとんどは戻ってきたのですが、@四つだけ、帰ってこないのです。", {}, {},
        "counts 4 stones, and the set has 5, met in any order" },
    Planted{ "TheTabletsLeftCounted", 1111, 320, "あと三つ、どこかにあるんだね。", {}, {},
        "counts in an event that hands over one of the tablets, and no row says what" },
    Planted{ "AHollowTooFew", 1311, 20, "三つの、くぼみがあるよ。", {}, {}, "counts 3 tablets, and the set has 4" },
    Planted{ "AStoneCountLeftOut", 50, 160,
        "そうなのです！@全部集めたら、ここに持ってきてほしいのです。@よろしく頼むのですよ。", {}, {},
        "its row says it counts the stones" },
    Planted{ "ARootMovedUpstairs", 712, 230, "魔女の力は、凍った四つの根から来ているの。@この階に一つ、上の鐘楼に三つ。", {}, {},
        "counts {4, 1, 3} roots, and the placement rows stand {4, 2, 2}" },
    Planted{ "ARootTooMany", 718, 1000, "イサナさん！@五つとも、鎮めてきたよ！", {}, {}, "counts {5} roots" },
    Planted{ "TheSecondVersionMiscounted", 718, 550, "三つ鎮めたから……@ちょうど半分だね！", {}, {},
        "counts {3, 2} roots, and the placement rows stand {2, 2}", {}, 1 },
    Planted{ "NotOneMiscounted", 718, 10, "凍った根は、まだ二つも鎮まっていないわ。", {}, {},
        "counts {2} roots, and the placement rows stand {0}" },
    Planted{ "HalfTooSoon", 718, 560, "半分……。@妹の声が、少し揺らいで聞こえるわ。", {}, {},
        "counts {2} roots, and the placement rows stand {1}", {}, 0 },
    Planted{ "AFeeTheWorkshopDoesNotTake", 40, 80, "それと、手間賃にお金を１５０いただくよ。", {}, {},
        "names {150}, and the rules fix {120}" },
    Planted{ "AReserveTooLarge", 47, 60, "前に出て戦うのは四人だが、@その後ろに十人まで控えとして@ついて来られる。", {}, {},
        "names {4, 10}, and the rules fix {4, 8}" },
    Planted{ "AnotherItemHandedOver", 321, 210, "精霊の首飾り・改だ。受け取ってくれ。", {}, {},
        "names item 29 精霊の首飾り・改, and no row says what the game holds of it" },
    Planted{ "AnItemsRowLeftBehind", 321, 210, "精霊の首飾り・改だ。受け取ってくれ。", {}, {},
        "its row says it names item 28 精霊の首飾り, and its words do not" },
    Planted{ "AnItemTheEventDoesNotTake", 321, 210, "精霊の首飾りだ。受け取ってくれ。", {}, {},
        "item 28 精霊の首飾り: it is not what event 320 takes", ItemClaim{ 321, 210, 28, UsesUp, 320 } },
    Planted{ "AnItemTheEventDoesNotGive", 416, 50, "書庫の記録には、社の巫女は@黒い羽根の飾りを身につけていたとあった。",
        {}, {}, "item 823 黒い羽根: it is not what event 510 hands over", ItemClaim{ 416, 50, 823, Gives, 510 } },
    Planted{ "AnItemTheEventDoesNotTest", 810, 210, "心の結晶なら、@前に拾ったことがあるよ！", {}, {},
        "item 219 心の結晶: it is not what event 1314 asks for", ItemClaim{ 810, 210, 219, Checks, 1314 } },
    Planted{ "ATabletTheGateDoesNotAskFor", 1310, 10, "アルトさん、この石碑……@東の石版と、同じ文字が刻まれています。",
        {}, {}, "item 846 東の石版: it is not what gate 1300 asks for", ItemClaim{ 1310, 10, 846, Unlocks, 1300 } },
    Planted{ "AMaterialTheRepairDoesNotTake", 41, 200, "ああ、輝く鉄鉱石と輝く木材、それに金だ。@これで頼む。", {}, {},
        "item 566 輝く木材: it is not what the repair takes", ItemClaim{ 41, 200, 566, Repair } },
    Planted{ "ACompanyTooSmall", 131, 180, "少なくとも十人ほどいれば、@安心して背中を預けられるでしょう。", {}, {},
        "names {10}, and the rules fix {12}" }),
    ParamName());
// clang-format on

} // namespace story_claims
