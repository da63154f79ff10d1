#include "support/main_road.h"

#include "battle/battle.h"
#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/map/passage_rows.h"
#include "events/map/rock_gate_conditions.h"
#include "events/map/temperature_rows.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/system.h"
#include "tables/screen_labels.h"
#include "title/title.h"
#include "town/town.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>

namespace road {
namespace {

    constexpr int kDungeonEntryRow = 5;
    constexpr int kSaveLoadRow = 6;
    constexpr int kSaveDone = 12;
    constexpr int kCampEscape = 3;
    constexpr int kCampOptions = 7;
    constexpr int kOptionsTitleRow = 7;
    constexpr int kTitleNewGame = 0;
    constexpr int kTitleLoad = 1;
    constexpr int kTitleOptions = 2;
    constexpr int kHubSettleFrames = 30;
    constexpr int kUpStairs = 1;
    constexpr int kDownStairs = 2;
    constexpr int kCommandAttack = 0;
    constexpr int kCommandConcentrate = 3;
    /// Turns the party gives without any enemy lowering its HP before a leg takes the battle for one it cannot end
    /// its way: three rounds of a full front row.
    constexpr int kCalmTurns = 12;

    /// The HP of the whole party in the battle: it falls whenever an enemy hurts anyone.
    std::int64_t PartyHp(const CBattle& battle)
    {
        std::int64_t hp = 0;
        for (int slot = 0; slot < kPartySlots; ++slot)
            hp += battle.units[slot] ? battle.units[slot]->Hp : 0;
        return hp;
    }

    CTown& Town(Replay& r)
    {
        return *r.harness().game().Town;
    }

    // The live markers of the floor by cell, each cell's in slot order, listed once for a search: asking the event
    // list cell by cell scanned its thousand slots for each of the map's cells.
    class LiveMarkers {
    public:
        explicit LiveMarkers(const CEventList& list)
        {
            std::vector<std::pair<int, const CEvent*>> listed;
            for (const auto& marker : list.Markers)
                if (marker && CDungeon::InMap(marker->X, marker->Y) && list.IsLive(marker->EventNumber))
                    listed.emplace_back(Cell(marker->X, marker->Y), marker.get());
            std::ranges::stable_sort(listed, {}, &std::pair<int, const CEvent*>::first);
            for (const auto& [cell, marker] : listed) {
                cells_.push_back(cell);
                markers_.push_back(marker);
            }
        }

        std::span<const CEvent* const> On(int x, int y) const
        {
            if (!CDungeon::InMap(x, y))
                return {};
            const auto [first, last] = std::equal_range(cells_.begin(), cells_.end(), Cell(x, y));
            return { markers_.data() + (first - cells_.begin()), size_t(last - first) };
        }

    private:
        static int Cell(int x, int y) { return x * CDungeon::kMapSize + y; }

        std::vector<int> cells_;
        std::vector<const CEvent*> markers_;
    };

    using MarkersOnCell = std::span<const CEvent* const>;

    // Whether a marker that starts or blocks stands on the cell: routes go round such cells.
    bool MarkerOn(MarkersOnCell markers)
    {
        return std::ranges::any_of(
            markers, [](const CEvent* marker) { return marker->TriggerMode != CEvent::kTriggerNone; });
    }

    constexpr int kFloorDrop = 14;

    // Whether stairs or a floor drop stand on the cell: a walk that crosses markers still goes round them, as they
    // lead off the floor.
    bool WayOffOn(MarkersOnCell markers)
    {
        return std::ranges::any_of(markers, [](const CEvent* marker) {
            return marker->EventNumber == kUpStairs || marker->EventNumber == kDownStairs
                || marker->EventNumber == kFloorDrop;
        });
    }

    constexpr int kRockGate = 13;

    // Whether a marker on the cell blocks the way and stays so when used: any but a rock gate whose condition holds,
    // which opens (a switch's gate, or a story marker, whose use would play its event out of turn).
    bool StaysShut(Replay& r, MarkersOnCell markers)
    {
        const CEventList& list = r.Events();
        const CParty& party = *r.harness().game().Party;
        return std::ranges::any_of(markers, [&](const CEvent* marker) {
            return marker->TriggerMode == CEvent::kTriggerBlock
                && !(marker->EventNumber == kRockGate && GateOpens(marker->Param, list, party));
        });
    }

    constexpr int kPassageEnd = 6;
    constexpr int kWarpTile = 12;

    // Where the end of a found passage or a warp tile with this code sends the party that steps on it.
    std::optional<std::pair<int, int>> Landing(int number, int code)
    {
        if (number == kWarpTile) {
            const auto tile = std::ranges::find(kWarpTiles, code, &WarpTileRow::code);
            if (tile != std::end(kWarpTiles))
                return std::pair{ tile->toX, tile->toY };
        }
        if (number == kPassageEnd) {
            for (const PassageRow& row : kPassages) {
                for (const PassageEnd& end : { row.a, row.b }) {
                    if (end.code == code)
                        return std::pair{ end.toX, end.toY };
                }
            }
        }
        return std::nullopt;
    }

    constexpr int kWarpCircle = 1317;

    // Where the warp circle of this id sends the party while the floor's temperature lies inside its pair's window;
    // outside it the circle only shows its window and leaves the party where it stands.
    std::optional<std::pair<int, int>> CircleLanding(int id, int temperature)
    {
        const auto pair = std::ranges::find_if(
            kCirclePairs, [&](const CirclePair& p) { return id == p.firstId || id == p.firstId + 1; });
        if (pair == std::end(kCirclePairs) || temperature < pair->low || temperature > pair->high)
            return std::nullopt;
        return id == pair->firstId ? std::pair{ pair->secondX, pair->secondY }
                                   : std::pair{ pair->firstX, pair->firstY };
    }

    // Where a marker on the cell that moves the party sends it as it steps on.
    std::optional<std::pair<int, int>> WarpLanding(Replay& r, MarkersOnCell markers)
    {
        for (const CEvent* marker : markers) {
            const auto landing = marker->EventNumber == kWarpCircle
                ? CircleLanding(marker->Param, r.Dungeon().FloorTemperature)
                : Landing(marker->EventNumber, marker->Param);
            if (landing)
                return landing;
        }
        return std::nullopt;
    }

    constexpr int kSecretPassage = 5;

    // Where a secret passage on the cell takes the party that steps on it: a walk that crosses markers finds it and
    // goes through, as a player who knows the wall would.
    std::optional<std::pair<int, int>> PassageLanding(MarkersOnCell markers)
    {
        for (const CEvent* marker : markers) {
            if (marker->EventNumber != kSecretPassage)
                continue;
            const auto row
                = std::ranges::find(kPassages, marker->Param, [](const PassageRow& p) { return p.secret.code; });
            if (row != std::end(kPassages))
                return std::pair{ row->secret.toX, row->secret.toY };
        }
        return std::nullopt;
    }

    constexpr int kUnreached = -2;
    constexpr int kStart = -1;

    // A shortest route from where the party stands to (x, y): for each cell (x times the map's size plus y) the cell
    // it is entered from, `kStart` at the start, `kUnreached` off the route's reach. Warp tiles on the way and the
    // ends of found passages are taken: the step onto one leads on from its landing, which is entered from it. Only
    // with `overMarkers` does the route cross the other markers, and then none that leads off the floor or blocks
    // and stays shut; a secret passage among them leads on from where it takes the party.
    std::vector<int> ShortestRoute(Replay& r, int x, int y, bool overMarkers)
    {
        const CDungeon& d = r.Dungeon();
        constexpr int n = CDungeon::kMapSize;
        std::vector<int> from(n * n, kUnreached);
        std::deque<std::pair<int, int>> open;
        const LiveMarkers live(r.Events());
        from[d.PosX * n + d.PosY] = kStart;
        open.emplace_back(d.PosX, d.PosY);
        while (!open.empty()) {
            const auto [cx, cy] = open.front();
            open.pop_front();
            if (cx == x && cy == y)
                break;
            for (const Direction& dir : kDirections) {
                const int nx = cx + dir.dx;
                const int ny = cy + dir.dy;
                if (!CDungeon::InMap(nx, ny) || from[nx * n + ny] != kUnreached
                    || (d.NeighbourMask(cx, cy, 0) & dir.facing) == 0)
                    continue;
                const bool target = nx == x && ny == y;
                const MarkersOnCell markers = live.On(nx, ny);
                auto landing = target ? std::nullopt : WarpLanding(r, markers);
                if (!landing && overMarkers && !target)
                    landing = PassageLanding(markers);
                if (landing) {
                    from[nx * n + ny] = cx * n + cy;
                    if (from[landing->first * n + landing->second] == kUnreached) {
                        from[landing->first * n + landing->second] = nx * n + ny;
                        open.push_back(*landing);
                    }
                    continue;
                }
                const bool inTheWay = overMarkers ? WayOffOn(markers) || StaysShut(r, markers) : MarkerOn(markers);
                if (inTheWay && !target)
                    continue;
                from[nx * n + ny] = cx * n + cy;
                open.emplace_back(nx, ny);
            }
        }
        return from;
    }

    // The pad button of the first step of a shortest route to (x, y) that crosses no marker, or 0 when there is
    // none.
    int FirstStep(Replay& r, int x, int y)
    {
        const CDungeon& d = r.Dungeon();
        const auto route = WalkRoute(r, x, y);
        if (route.empty())
            return 0;
        const auto next = route.front();
        const auto step = std::ranges::find_if(kDirections,
            [&](const Direction& dir) { return d.PosX + dir.dx == next.first && d.PosY + dir.dy == next.second; });
        return step == kDirections.end() ? 0 : step->pad;
    }

    // The live markers on a shortest route to (x, y) that may cross markers, the last first, when no route goes
    // round them; none when one does or when no route exists at all. Warp tiles and their landings are ways, not
    // markers in the way.
    std::vector<std::pair<int, int>> MarkersInTheWay(Replay& r, int x, int y)
    {
        if (FirstStep(r, x, y) != 0)
            return {};
        constexpr int n = CDungeon::kMapSize;
        const std::vector<int> from = ShortestRoute(r, x, y, true);
        if (from[x * n + y] == kUnreached)
            return {};
        const LiveMarkers live(r.Events());
        std::vector<std::pair<int, int>> markers;
        for (int cell = from[x * n + y]; cell >= 0 && from[cell] != kStart; cell = from[cell]) {
            const int px = cell / n;
            const int py = cell % n;
            const bool landed = from[cell] >= 0 && WarpLanding(r, live.On(from[cell] / n, from[cell] % n)).has_value();
            if (MarkerOn(live.On(px, py)) && !landed && !WarpLanding(r, live.On(px, py)))
                markers.emplace_back(px, py);
        }
        return markers;
    }

    std::optional<std::pair<int, int>> FirstMarkerInTheWay(Replay& r, int x, int y)
    {
        const auto markers = MarkersInTheWay(r, x, y);
        return markers.empty() ? std::nullopt : std::optional(markers.back());
    }

    bool ClickThroughEvent(Replay& r)
    {
        return r.PressUntil(
            DX_PAD_DECIDE, kTalkFrames, [&] { return r.Sys().SceneCode != CSystem::kSceneEvent; }, "the event to end");
    }

    // Plays out what a marker stepped onto on the way started (its event, and a battle the event brings) until the
    // party stands idle again.
    bool PlayOutCrossed(Replay& r, Fighter fight)
    {
        for (int guard = 0; guard < kTalkFrames; ++guard) {
            const int scene = r.Sys().SceneCode;
            if (DungeonIdle(r))
                return true;
            if (scene != CSystem::kSceneDungeon && scene != CSystem::kSceneEvent && scene != CSystem::kSceneBattle)
                return r.Fail("a marker on the way led off the floor");
            if (scene == CSystem::kSceneBattle      ? !fight(r)
                    : scene == CSystem::kSceneEvent ? !ClickThroughEvent(r)
                                                    : !r.Step())
                return false;
        }
        return r.Fail("what a marker on the way started never ended");
    }

    // Skips the floor's intro, clicks through the arrival talk it starts, and waits until the party stands idle.
    bool SettleOnFloor(Replay& r)
    {
        if (!r.StepUntil(
                600, [&] { return r.Sys().SceneCode == CSystem::kSceneDungeon && r.Sys().SceneFrame >= 1; },
                "the dungeon scene"))
            return false;
        if (r.Dungeon().DungeonState == CDungeon::kStateIntro && !r.Press(DX_PAD_DECIDE))
            return false;
        if (!r.StepUntil(
                300, [&] { return DungeonIdle(r) || r.Sys().SceneCode == CSystem::kSceneEvent; },
                "the party idle on the floor"))
            return false;
        if (r.Sys().SceneCode == CSystem::kSceneEvent && !ClickThroughEvent(r))
            return false;
        return r.StepUntil(
            300, [&] { return DungeonIdle(r); }, "the party idle on the floor");
    }

    // One step of a walk through a menu: `pad` pressed again and again until `reached` holds.
    struct MenuPress {
        int pad;
        std::function<bool()> reached;
        const char* what;
        int maxFrames = 20;
    };

    bool PressThrough(Replay& r, std::initializer_list<MenuPress> presses)
    {
        for (const MenuPress& press : presses) {
            if (!r.PressUntil(press.pad, press.maxFrames, press.reached, press.what))
                return false;
        }
        return true;
    }

    // Cancel on the floor or in the hub opens the camp menu.
    bool OpenCampMenu(Replay& r)
    {
        const CMenu& menu = *r.harness().game().Menu;
        return r.Press(DX_PAD_CANCEL)
            && r.StepUntil(
                100, [&] { return r.Sys().SceneCode == CSystem::kSceneMenu && menu.MainState == CMenu::kMainActive; },
                "the camp menu");
    }

} // namespace

BattleEnd Fight(Replay& r, int command)
{
    const CBattle& battle = *r.harness().game().Battle;
    r.Hold(0);
    int chosen = command;
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    int calm = 0;
    for (int guard = 0; guard < 20000; ++guard) {
        const int scene = r.Sys().SceneCode;
        if (scene == CSystem::kSceneTown)
            return BattleEnd::Lost;
        if (DungeonIdle(r))
            return chosen == labels::kEscape ? BattleEnd::Fled : BattleEnd::Won;
        const bool choosing
            = scene == CSystem::kSceneBattle && battle.state == CBattle::kStateCommand && battle.commandState == 0;
        if (choosing && battle.commandCursor == chosen) {
            // A turn given: a party no enemy has hurt for a while cannot lose this battle as the leg wants, and a
            // player who sees it leaves it: flees where the battle allows, else fights it out.
            const std::int64_t hp = PartyHp(battle);
            calm = hp < lowest ? 0 : calm + 1;
            lowest = std::min(lowest, hp);
            if (calm == kCalmTurns && chosen != kCommandAttack) {
                chosen = battle.battleType == kBattleRandom ? labels::kEscape : kCommandAttack;
                std::printf("stalemate: after %d turns unhurt at %lld HP, the party %s\n", calm,
                    static_cast<long long>(hp), chosen == labels::kEscape ? "flees" : "fights it out");
                continue;
            }
        }
        bool ok;
        if (choosing && battle.commandCursor != chosen)
            ok = r.Press(DX_PAD_DOWN);
        else if (scene == CSystem::kSceneBattle || scene == CSystem::kSceneEvent)
            ok = r.Press(DX_PAD_DECIDE);
        else
            ok = r.Step();
        if (!ok)
            return BattleEnd::Stuck;
    }
    r.Fail("the battle did not end");
    return BattleEnd::Stuck;
}

std::vector<std::pair<int, int>> WalkRoute(Replay& r, int x, int y, bool overMarkers)
{
    constexpr int n = CDungeon::kMapSize;
    const std::vector<int> from = ShortestRoute(r, x, y, overMarkers);
    std::vector<std::pair<int, int>> route;
    for (int cell = x * n + y; from[cell] >= 0; cell = from[cell])
        route.emplace_back(cell / n, cell % n);
    std::ranges::reverse(route);
    return route;
}

bool InHubMenu(Replay& r)
{
    return r.Sys().SceneCode == CSystem::kSceneTown && Town(r).TownFacility == CTown::kHub
        && Town(r).HubState == CTown::kHubMenu;
}

bool DungeonIdle(Replay& r)
{
    return r.Sys().SceneCode == CSystem::kSceneDungeon && r.Dungeon().DungeonState == CDungeon::kStateIdle;
}

bool ReachTitleMenu(Replay& r)
{
    const CTitle& title = *r.harness().game().Title;
    if (title.TitleState == CTitle::kStateIntro
        && !r.PressUntil(
            DX_PAD_DECIDE, 600, [&] { return title.TitleState != CTitle::kStateIntro; }, "the intro skipped"))
        return false;
    return r.StepUntil(
        200,
        [&] {
            return r.Sys().SceneCode == CSystem::kSceneTitle && title.TitleState == CTitle::kStateMenu
                && r.Sys().SceneFrame >= 60;
        },
        "the title menu");
}

bool EditTitleOptions(Replay& r, std::span<const OptionPress> changes)
{
    const CTitle& title = *r.harness().game().Title;
    if (!ReachTitleMenu(r)
        || !PressThrough(r,
            { { DX_PAD_DOWN, [&] { return title.TitleCursor == kTitleOptions; }, "the options entry" },
                { DX_PAD_DECIDE, [&] { return title.TitleState == CTitle::kStateOptions; }, "the options page" } }))
        return false;
    for (const OptionPress& change : changes) {
        if (!r.PressUntil(
                DX_PAD_DOWN, 20, [&] { return title.TitleRow == change.row; }, "the option's row"))
            return false;
        for (int i = 0; i < change.presses; ++i) {
            if (!r.Press(change.pad))
                return false;
        }
    }
    return true;
}

bool ChangeTitleOptions(Replay& r, std::span<const OptionPress> changes)
{
    const CTitle& title = *r.harness().game().Title;
    return EditTitleOptions(r, changes)
        && r.PressUntil(
            DX_PAD_CANCEL, 20, [&] { return title.TitleState == CTitle::kStateMenu; }, "the title menu")
        && ReachTitleMenu(r);
}

bool StartNewGame(Replay& r)
{
    const CTitle& title = *r.harness().game().Title;
    return ReachTitleMenu(r)
        && PressThrough(r,
            { { DX_PAD_UP, [&] { return title.TitleCursor == kTitleNewGame; }, "the new game entry" },
                { DX_PAD_DECIDE, [&] { return title.TitleState == CTitle::kStateNewGame; }, "the new game chosen" } })
        && r.StepUntil(
            400, [&] { return r.Sys().SceneCode != CSystem::kSceneTitle; }, "the new game to begin");
}

bool ReachHubMenu(Replay& r, int maxFrames)
{
    int settled = 0;
    while (settled < kHubSettleFrames) {
        if (--maxFrames < 0)
            return r.Fail("timed out waiting for the hub menu");
        // Talks, and the list of rewards an achievement brings, wait for decide.
        if (r.Sys().SceneCode == CSystem::kSceneEvent
            || (r.Sys().SceneCode == CSystem::kSceneTown && Town(r).TownFacility == CTown::kHub
                && Town(r).HubState == CTown::kHubRewardList)) {
            settled = 0;
            if (!r.Press(DX_PAD_DECIDE))
                return false;
            continue;
        }
        settled = InHubMenu(r) ? settled + 1 : 0;
        if (!r.Step())
            return false;
    }
    return true;
}

bool EnterFacility(Replay& r, int row, const int& state)
{
    CTown& town = Town(r);
    const bool reached = r.PressUntil(
                             DX_PAD_DOWN, 60, [&] { return town.HubCursor == row; }, "the hub row")
        && r.Press(DX_PAD_DECIDE)
        && r.StepUntil(
            60, [&] { return town.TownFacility == row + 1; }, "the facility");
    // The facility reads no buttons while it fades in, so a decide meant for a talk that has just ended is lost.
    return reached
        && r.PressUntil(
            DX_PAD_DECIDE, kTalkFrames,
            [&] { return r.Sys().SceneCode == CSystem::kSceneTown && state == CTown::kFacilityMenu; },
            "the facility's menu after its talks");
}

bool EnterFirstFloor(Replay& r)
{
    return WarpToPoint(r, kFirstFloorPoint);
}

bool WarpToPoint(Replay& r, int code)
{
    CTown& town = Town(r);
    if (!r.PressUntil(
            DX_PAD_DOWN, 30, [&] { return town.HubCursor == kDungeonEntryRow; }, "the dungeon entry row")
        || !r.Press(DX_PAD_DECIDE)
        || !r.StepUntil(
            100, [&] { return town.TownFacility == CTown::kDungeonEntry && town.EntryState == 1; }, "the warp list")
        || !r.PressUntil(
            DX_PAD_DOWN, 400, [&] { return town.WarpList[town.WarpCursor + town.WarpScroll] == code; },
            "the warp point " + std::to_string(code))
        || !r.Press(DX_PAD_DECIDE))
        return false;
    return SettleOnFloor(r) || r.Fail("no floor at the warp point " + std::to_string(code));
}

bool CanWalkTo(Replay& r, int x, int y)
{
    const CDungeon& d = r.Dungeon();
    return (d.PosX == x && d.PosY == y) || FirstStep(r, x, y) != 0;
}

bool CanWalkOnto(Replay& r, int x, int y)
{
    return CanWalkTo(r, x, y) || FirstMarkerInTheWay(r, x, y).has_value();
}

bool OnlyGatesInTheWay(Replay& r, int x, int y)
{
    const auto markers = MarkersInTheWay(r, x, y);
    const CEventList& list = r.Events();
    return !markers.empty() && std::ranges::all_of(markers, [&](const auto& cell) {
        return std::ranges::any_of(list.Markers, [&](const auto& marker) {
            return marker && marker->X == cell.first && marker->Y == cell.second && marker->EventNumber == kRockGate
                && list.IsLive(kRockGate);
        });
    });
}

int DeepSteps(const CDungeon& d, std::span<const std::pair<int, int>> cells)
{
    return int(
        std::ranges::count_if(cells, [&](const auto& cell) { return IsDeepZone(d.Floor, cell.first, cell.second); }));
}

bool OutlastsTheGauge(const CDungeon& d, int deepSteps)
{
    constexpr int kBattlesAbove = 400;
    // The game's step rule: each level of a gauge skill in the formation (226 and 342 12 points, 1122 10) cuts the
    // share of the floor's rate a step adds, to no less than a quarter, and the deep zone keeps 55 % of that.
    constexpr std::pair<int, int> kGaugeCuts[] = { { 226, 12 }, { 1122, 10 }, { 342, 12 } };
    constexpr int kLeastShare = 25;
    constexpr int kDeepCut = 45;
    int share = 100;
    if (d.party) {
        for (const auto& [skill, cut] : kGaugeCuts)
            share -= cut * d.party->BestSkillLevelAll(skill);
    }
    share = std::max(share, kLeastShare);
    share -= share * kDeepCut / 100;
    const int n = d.EncounterRate * share / 100;
    return 2 * d.EncounterGauge + deepSteps * (n + 2) > 2 * kBattlesAbove;
}

bool WalkTo(Replay& r, int x, int y, Fighter fight)
{
    CDungeon& d = r.Dungeon();
    // The deep zones' enemies beat the party before its first command: a player about to walk into one empties the
    // gauge first with a battle outside it. A gauge no higher than a couple of plain steps fill is left as it is, so
    // the walk back from that battle's cell does not start another.
    const auto emptyFirst = [&] {
        if (d.EncounterRate <= 0 || d.EncounterGauge <= 2 * (d.EncounterRate + 1)
            || IsDeepZone(d.Floor, d.PosX, d.PosY))
            return false;
        const auto route = WalkRoute(r, x, y);
        return !route.empty() && IsDeepZone(d.Floor, route.front().first, route.front().second)
            && OutlastsTheGauge(d, DeepSteps(d, route));
    };
    for (int guard = 0; guard < 5000; ++guard) {
        const int scene = r.Sys().SceneCode;
        if (scene == CSystem::kSceneBattle) {
            if (!fight(r))
                return false;
        } else if (scene == CSystem::kSceneEvent) {
            r.Hold(0);
            if (d.PosX == x && d.PosY == y)
                return true;
            if (!ClickThroughEvent(r))
                return false;
        } else if (scene != CSystem::kSceneDungeon) {
            r.Hold(0);
            return r.Fail("left the dungeon while walking");
        } else if (d.DungeonState == CDungeon::kStateTpLoss) {
            // A member left for want of TP: the notice waits for decide.
            r.Hold(0);
            if (!r.Press(DX_PAD_DECIDE))
                return false;
        } else if (d.DungeonState != CDungeon::kStateIdle) {
            if (d.DungeonState != CDungeon::kStateWalking)
                r.Hold(0);
            if (!r.Step())
                return false;
        } else if (d.PosX == x && d.PosY == y) {
            r.Hold(0);
            return true;
        } else if (emptyFirst()) {
            r.Hold(0);
            if (!StartRandomBattle(r))
                return false;
        } else {
            const int pad = FirstStep(r, x, y);
            if (pad == 0)
                return r.Fail("no route to (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            r.Hold(pad);
            const int fromX = d.PosX;
            const int fromY = d.PosY;
            if (!r.StepUntil(
                    40,
                    [&] {
                        return d.PosX != fromX || d.PosY != fromY || r.Sys().SceneCode != CSystem::kSceneDungeon
                            || (d.DungeonState != CDungeon::kStateIdle && d.DungeonState != CDungeon::kStateWalking);
                    },
                    "a step"))
                return false;
        }
    }
    return r.Fail("too many steps on the way");
}

bool WalkOnto(Replay& r, int x, int y, Fighter fight)
{
    return ClearTheWay(r, x, y, fight) && WalkTo(r, x, y, fight);
}

bool ClearTheWay(Replay& r, int x, int y, Fighter fight)
{
    for (int marker = 0; marker < 20; ++marker) {
        const auto inTheWay = FirstMarkerInTheWay(r, x, y);
        if (!inTheWay)
            return true;
        const auto [mx, my] = *inTheWay;
        const bool blocks = r.Dungeon().IsBlockedByMarker(mx, my) != 0;
        if (blocks ? !UseBlocking(r, mx, my, fight) || !ClickThroughEvent(r)
                   : !WalkTo(r, mx, my, fight) || !PlayOutCrossed(r, fight))
            return false;
        if (blocks && r.Dungeon().IsBlockedByMarker(mx, my) != 0)
            return r.Fail("the gate at (" + std::to_string(mx) + ", " + std::to_string(my) + ") stays shut");
    }
    return r.Fail("too many markers in the way");
}

std::optional<std::pair<int, int>> FreeNeighbour(Replay& r, int x, int y)
{
    for (const Direction& d : kDirections) {
        const int nx = x + d.dx;
        const int ny = y + d.dy;
        if (CDungeon::InMap(nx, ny) && r.Dungeon().IsBlockedByMarker(nx, ny) == 0 && CanWalkTo(r, nx, ny))
            return std::pair{ nx, ny };
    }
    return std::nullopt;
}

bool StepOnto(Replay& r, int x, int y, const std::function<bool()>& started, Fighter fight)
{
    const std::string cell = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (started())
            return true;
        if (r.Dungeon().PosX == x && r.Dungeon().PosY == y) {
            const auto aside = FreeNeighbour(r, x, y);
            if (!aside || !WalkTo(r, aside->first, aside->second, fight))
                return r.Fail("nowhere to step off " + cell);
        }
        if (!WalkTo(r, x, y, fight))
            return false;
    }
    return started() || r.Fail("the event at " + cell + " never started");
}

bool UseFacing(Replay& r, int x, int y, int standX, int standY, Fighter fight)
{
    const auto facing = std::ranges::find_if(
        kDirections, [&](const Direction& d) { return standX + d.dx == x && standY + d.dy == y; });
    if (facing == kDirections.end())
        return r.Fail("(" + std::to_string(standX) + ", " + std::to_string(standY) + ") is no neighbour of ("
            + std::to_string(x) + ", " + std::to_string(y) + ")");
    // The last step of the walk can start a random battle a few frames after the party stands still: it is fought
    // and the use tried again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!WalkTo(r, standX, standY, fight) || !r.Press(facing->pad) || !r.Press(DX_PAD_DECIDE)
            || !r.StepUntil(
                60,
                [&] { return r.Sys().SceneCode == CSystem::kSceneEvent || r.Sys().SceneCode == CSystem::kSceneBattle; },
                "the event it faces"))
            return false;
        if (r.Sys().SceneCode == CSystem::kSceneEvent)
            return true;
        if (!fight(r))
            return false;
    }
    return r.Fail("battles kept starting before the use of (" + std::to_string(x) + ", " + std::to_string(y) + ")");
}

bool UseBlocking(Replay& r, int x, int y, Fighter fight)
{
    const auto stand = FreeNeighbour(r, x, y);
    if (!stand)
        return r.Fail("nowhere to stand before (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    return UseFacing(r, x, y, stand->first, stand->second, fight);
}

bool StartRandomBattle(Replay& r)
{
    CDungeon& d = r.Dungeon();
    if (!DungeonIdle(r))
        return r.Fail("not idle on a floor");
    r.Hold(ReplayKey(DX_KEY_M));
    if (!r.Step())
        return false;
    r.Hold(0);
    // The idle frame rolls for a battle before it reads the key: the step that brought the party here may have
    // started one already, which serves as well.
    if (d.DungeonState == CDungeon::kStateRandomBattle)
        return r.StepUntil(
            200, [&] { return r.Sys().SceneCode == CSystem::kSceneBattle; }, "the random battle");
    if (d.EncounterGauge < 2000)
        return r.Fail("key M did not fill the gauge");
    // The battle meets the enemies of the cell stepped to: a party outside the deep zone steps to a neighbour
    // outside it where it has one.
    const bool deep = IsDeepZone(d.Floor, d.PosX, d.PosY);
    const auto free = [&](const Direction& dir) {
        return (d.NeighbourMask(d.PosX, d.PosY, 0) & dir.facing) != 0
            && !MarkerOn(LiveMarkers(r.Events()).On(d.PosX + dir.dx, d.PosY + dir.dy));
    };
    auto way = std::ranges::find_if(kDirections, [&](const Direction& dir) {
        return free(dir) && IsDeepZone(d.Floor, d.PosX + dir.dx, d.PosY + dir.dy) == deep;
    });
    if (way == kDirections.end())
        way = std::ranges::find_if(kDirections, free);
    if (way == kDirections.end())
        return r.Fail("no free neighbour cell to step to");
    const int nx = d.PosX + way->dx;
    const int ny = d.PosY + way->dy;
    r.Hold(way->pad);
    const bool moved = r.StepUntil(
        40, [&] { return d.PosX == nx && d.PosY == ny; }, "the step");
    r.Hold(0);
    return moved
        && r.StepUntil(
            200, [&] { return r.Sys().SceneCode == CSystem::kSceneBattle; }, "the random battle");
}

bool WinBattle(Replay& r)
{
    return Fight(r, kCommandAttack) == BattleEnd::Won || r.Fail("the battle was lost");
}

bool FallInBattle(Replay& r, int maxBattles)
{
    for (int battle = 0; battle < maxBattles; ++battle) {
        if (!StartRandomBattle(r))
            return false;
        switch (Fight(r, kCommandConcentrate)) {
        case BattleEnd::Lost: return ReachHubMenu(r);
        case BattleEnd::Won:
        case BattleEnd::Fled: break;
        case BattleEnd::Stuck: return false;
        }
    }
    return r.Fail("the party still stands after " + std::to_string(maxBattles) + " battles");
}

bool ClimbStairs(Replay& r)
{
    const CEventList& list = r.Events();
    const CEvent* stairs = nullptr;
    for (const auto& marker : list.Markers) {
        if (marker && marker->EventNumber == kUpStairs && list.IsLive(kUpStairs)) {
            stairs = marker.get();
            break;
        }
    }
    if (!stairs)
        return r.Fail("no up stairs on this floor");
    return TakeStairs(r, stairs->X, stairs->Y);
}

bool TakeStairs(Replay& r, int x, int y, Fighter fight)
{
    const CEventList& list = r.Events();
    const int floor = r.Dungeon().Floor;
    const auto asking = [&] {
        const CEvent* event = list.RunningEvent.get();
        return r.Sys().SceneCode == CSystem::kSceneEvent && event
            && (event->EventNumber == kUpStairs || event->EventNumber == kDownStairs);
    };
    if (!WalkOnto(r, x, y, fight) || !StepOnto(r, x, y, asking, fight))
        return false;
    // The question starts on Yes.
    return r.PressUntil(
               DX_PAD_DECIDE, 200, [&] { return r.Dungeon().Floor != floor; }, "the next floor")
        && SettleOnFloor(r);
}

bool EscapeToTown(Replay& r)
{
    const CMenu& menu = *r.harness().game().Menu;
    const CSystem& s = r.Sys();
    return OpenCampMenu(r)
        && PressThrough(r,
            { { DX_PAD_LEFT, [&] { return menu.MainCursor == kCampEscape; }, "the escape entry" },
                { DX_PAD_DECIDE, [&] { return menu.MenuPage == CMenu::kPageEscape; }, "the escape page" },
                { DX_PAD_LEFT, [&] { return s.YesNoCursor == 0; }, "Yes" },
                { DX_PAD_DECIDE, [&] { return menu.EscapeState == CMenu::kActing; }, "the escape" } })
        && r.StepUntil(
            200, [&] { return s.SceneCode == CSystem::kSceneTown; }, "the town")
        && ReachHubMenu(r);
}

bool SaveToSlot(Replay& r, int slot)
{
    CTown& town = Town(r);
    const CSystem& s = r.Sys();
    return r.PressUntil(
               DX_PAD_DOWN, 30, [&] { return town.HubCursor == kSaveLoadRow; }, "the save row")
        && r.Press(DX_PAD_DECIDE)
        && r.StepUntil(
            100, [&] { return town.TownFacility == CTown::kSaveLoad; }, "the save and load facility")
        // The first visit opens with the archivist's talk.
        && r.Step(2) && (r.Sys().SceneCode != CSystem::kSceneEvent || ClickThroughEvent(r))
        && r.StepUntil(
            100, [&] { return town.SaveLoadState == 1; }, "the save menu")
        && PressThrough(r,
            { { DX_PAD_DECIDE, [&] { return town.SaveLoadState == 10; }, "the save slots" },
                { DX_PAD_RIGHT, [&] { return town.SlotCursor == slot; }, "the slot" },
                { DX_PAD_DECIDE, [&] { return town.SaveLoadState != 10; }, "the save question" },
                { DX_PAD_LEFT, [&] { return s.YesNoCursor == 0; }, "Yes" },
                // The slot may hold a game already: the save is done only when the page says so.
                { DX_PAD_DECIDE, [&] { return town.SaveLoadState == kSaveDone; }, "the slot saved" },
                { DX_PAD_CANCEL, [&] { return town.TownFacility == CTown::kHub; }, "the hub", 400 } })
        && (town.SaveResult.commit == SlotCommit::Done || r.Fail("the save failed")) && ReachHubMenu(r);
}

bool QuitToTitle(Replay& r)
{
    const CMenu& menu = *r.harness().game().Menu;
    const CSystem& s = r.Sys();
    return OpenCampMenu(r)
        && PressThrough(r,
            { { DX_PAD_DOWN, [&] { return menu.MainCursor >= 4; }, "the lower row" },
                { DX_PAD_LEFT, [&] { return menu.MainCursor == kCampOptions; }, "the options entry" },
                { DX_PAD_DECIDE, [&] { return menu.MenuPage == CMenu::kPageOptions; }, "the options" },
                { DX_PAD_UP, [&] { return menu.OptionCursor == kOptionsTitleRow; }, "the title row" },
                { DX_PAD_DECIDE, [&] { return menu.OptionState == CMenu::kOptionQuestion; }, "the question" },
                { DX_PAD_LEFT, [&] { return s.YesNoCursor == 0; }, "Yes" },
                { DX_PAD_DECIDE, [&] { return menu.OptionState == CMenu::kOptionReturning; }, "the return" } })
        && r.StepUntil(
            300, [&] { return s.SceneCode == CSystem::kSceneTitle; }, "the title")
        && ReachTitleMenu(r);
}

bool LoadFromTitle(Replay& r, int slot)
{
    const CTitle& title = *r.harness().game().Title;
    const CSystem& s = r.Sys();
    return ReachTitleMenu(r)
        && PressThrough(r,
            { { DX_PAD_DOWN, [&] { return title.TitleCursor == kTitleLoad; }, "the load entry" },
                { DX_PAD_DECIDE, [&] { return title.TitleState == CTitle::kStateLoadList; }, "the load list" },
                { DX_PAD_RIGHT, [&] { return title.TitleRow == slot; }, "the slot" },
                { DX_PAD_DECIDE, [&] { return title.TitleState == CTitle::kStateLoadConfirm; }, "the load question" },
                { DX_PAD_LEFT, [&] { return s.YesNoCursor == 0; }, "Yes" },
                { DX_PAD_DECIDE, [&] { return title.TitleState == CTitle::kStateLoading; }, "the loading" } })
        && r.StepUntil(
            300, [&] { return s.SceneCode == CSystem::kSceneTown; }, "the town")
        && ReachHubMenu(r);
}

} // namespace road
