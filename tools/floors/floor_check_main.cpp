// floor-check LAYOUT_FOLDER [--route]: checks every floor that has a layout in the folder against the floor rules
// and the folder's rule rows, then solves the story over the drawn floors; prints each finding as
// "floorNN.txt: Lk: message" (the story's as "story: L5: message") and the route's summary (every step with
// --route); exit 1 when there is any finding. A floor with rule rows but no layout yet is named, not failed.
// floor-check LAYOUT_FOLDER FLOOR...: checks only the floors named, without the story.
// floor-check LAYOUT_FOLDER --render N OUT.png: as the whole folder's check, and writes a picture of floor N with
// the route's steps on it.
// floor-check --scaffold N: prints a layout of floor N with only the cells the rows fix, to start a drawing from.
// floor-check LAYOUT_FOLDER --write-route FILE: solves the story over the folder's floors and writes the route file
// (as the build does once), whatever the route finds; exit 1 only when it cannot be written.
// With --route-file FILE the whole folder's check judges the route of that file instead of solving again.
#include "dungeon/event_list.h"
#include "floors/floor_checker.h"
#include "floors/floor_render.h"
#include "floors/story_route_file.h"
#include "floors/story_solver.h"
#include "party/party.h"
#include "platform/decode/png_io.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {
constexpr int kLastFloor = 21;

/// The route's cells on the floor, each with the cells shut and the hops and passages placed on the way to it: the
/// story's flags as the route has set them by then (rock gates taken as open, since the route passes one only once it
/// opens).
void RouteOnFloor(const StoryRoute& route, const FloorModel& model, std::vector<Cell>& cells, std::vector<Grid>& shut,
    std::vector<PlacedLinks>& placed)
{
    CParty party;
    CEventList events;
    events.party = &party;
    events.ArmNewGameFlags();
    std::set<int> rocks;
    for (const Marker& marker : model.markers) {
        if (marker.row->number == map_object::kRockGate)
            rocks.insert(marker.row->param);
    }
    for (const StoryStep& step : route.steps) {
        if (step.floor == model.input.floor && step.kind != StoryStep::Kind::FirstArrival) {
            cells.push_back(step.kind == StoryStep::Kind::Mechanism ? step.stand : step.at);
            shut.push_back(model.Shut({ events, rocks }));
            placed.push_back(model.Placed(events));
        }
        for (const auto& [flag, value] : step.writes)
            events.EventFlag[flag] = value;
    }
}
/// Solves the story over the folder's drawn floors and writes the route to `path` by way of a file beside it, so
/// that a build stopped half-way leaves no half a route.
int WriteRoute(const std::string& folder, const std::string& path)
{
    std::vector<FloorLayout> layouts(kLastFloor + 1);
    StoryInput story;
    for (int floor = 1; floor <= kLastFloor; ++floor) {
        bool found = false;
        std::string error;
        if (!ReadFloorLayout(folder, floor, layouts[floor], found, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        if (found)
            story.layouts[floor] = &layouts[floor];
    }
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << WriteStoryRoute(SolveStory(story));
        if (!out.flush()) {
            std::fprintf(stderr, "%s: cannot be written\n", part.c_str());
            return 1;
        }
    }
    std::error_code failure;
    std::filesystem::rename(part, path, failure);
    if (failure) {
        std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--scaffold") {
        std::fputs(ScaffoldLayout(std::atoi(argv[2])).c_str(), stdout);
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr,
            "usage: floor-check LAYOUT_FOLDER [--route] [--route-file FILE] [--render FLOOR OUT.png] | floor-check "
            "LAYOUT_FOLDER FLOOR... | floor-check LAYOUT_FOLDER --write-route FILE | floor-check --scaffold FLOOR\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (argc == 4 && std::string(argv[2]) == "--write-route")
        return WriteRoute(folder, argv[3]);
    bool everyStep = false;
    std::string routeFile;
    int renderFloor = 0;
    std::string renderPath;
    std::vector<int> floors;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--route") {
            everyStep = true;
        } else if (word == "--route-file" && i + 1 < argc) {
            routeFile = argv[++i];
        } else if (word == "--render" && i + 2 < argc) {
            renderFloor = std::atoi(argv[i + 1]);
            renderPath = argv[i + 2];
            i += 2;
        } else {
            floors.push_back(std::atoi(argv[i]));
        }
    }
    const bool wholeFolder = floors.empty();
    if (wholeFolder) {
        for (int floor = 1; floor <= kLastFloor; ++floor)
            floors.push_back(floor);
    }
    int findings = 0;
    int checked = 0;
    std::vector<FloorRule> rules;
    std::string rulesError;
    if (!ReadFloorRules(folder, rules, rulesError)) {
        std::printf("%s\n", rulesError.c_str());
        ++findings;
    }
    std::vector<FloorLayout> layouts(kLastFloor + 1);
    StoryInput story;
    for (const int floor : floors) {
        if (floor < 1 || floor > kLastFloor) {
            std::printf("no floor %d\n", floor);
            ++findings;
            continue;
        }
        bool found = false;
        std::string error;
        if (!ReadFloorLayout(folder, floor, layouts[floor], found, error)) {
            std::printf("%s\n", error.c_str());
            ++findings;
            continue;
        }
        if (!found) {
            const auto ruled = std::ranges::count(rules, floor, &FloorRule::floor);
            if (ruled > 0)
                std::printf(
                    "%s: not built yet, %d rule row(s) wait for it\n", FloorLayoutName(floor).c_str(), int(ruled));
            continue;
        }
        ++checked;
        story.layouts[floor] = &layouts[floor];
        for (const FloorFinding& finding :
            CheckFloor({ floor, layouts[floor], kPlacementRows, kFloorAnchors, rules })) {
            std::printf("%s: %s%s: %s\n", FloorLayoutName(floor).c_str(), finding.check.c_str(),
                finding.note ? " (note)" : "", finding.message.c_str());
            findings += finding.note ? 0 : 1;
        }
    }
    if (wholeFolder) {
        StoryRoute route;
        std::string routeError;
        if (routeFile.empty()) {
            route = SolveStory(story);
        } else if (!ReadStoryRoute(routeFile, route, routeError)) {
            std::printf("%s\n", routeError.c_str());
            ++findings;
        }
        std::fputs(DescribeRoute(route, everyStep).c_str(), stdout);
        for (const FloorFinding& finding : JudgeStory(route)) {
            std::printf("story: %s: %s\n", finding.check.c_str(), finding.message.c_str());
            ++findings;
        }
        if (renderFloor >= 1 && renderFloor <= kLastFloor && story.layouts[renderFloor]) {
            const FloorCheckInput input{ renderFloor, layouts[renderFloor], kPlacementRows, kFloorAnchors, rules };
            const FloorModel model(input);
            std::vector<Cell> cells;
            std::vector<Grid> shut;
            std::vector<PlacedLinks> placed;
            RouteOnFloor(route, model, cells, shut, placed);
            if (!platform::WritePng(renderPath, RenderFloor(model, cells, shut, placed))) {
                std::printf("%s: cannot be written\n", renderPath.c_str());
                ++findings;
            }
        } else if (renderFloor != 0) {
            std::printf("floor %d has no layout to render\n", renderFloor);
            ++findings;
        }
    }
    std::printf("%d floor(s) checked, %d finding(s)\n", checked, findings);
    return findings == 0 ? 0 : 1;
}
