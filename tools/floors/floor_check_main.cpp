// floor-check LAYOUT_FOLDER [FLOOR...]: checks every floor that has a layout in the folder (or the floors named)
// against the floor rules and the folder's rule rows, and prints each finding as "floorNN.txt: Lk: message"; exit 1
// when there is any. A floor with rule rows but no layout yet is named, not failed.
// floor-check --scaffold N: prints a layout of floor N with only the cells the rows fix, to start a drawing from.
#include "floors/floor_checker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr int kLastFloor = 21;
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--scaffold") {
        std::fputs(ScaffoldLayout(std::atoi(argv[2])).c_str(), stdout);
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: floor-check LAYOUT_FOLDER [FLOOR...] | floor-check --scaffold FLOOR\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<int> floors;
    for (int i = 2; i < argc; ++i)
        floors.push_back(std::atoi(argv[i]));
    if (floors.empty()) {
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
    for (const int floor : floors) {
        FloorLayout layout;
        bool found = false;
        std::string error;
        if (!ReadFloorLayout(folder, floor, layout, found, error)) {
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
        for (const FloorFinding& finding : CheckFloor({ floor, layout, kPlacementRows, kFloorAnchors, rules })) {
            std::printf("%s: %s: %s\n", FloorLayoutName(floor).c_str(), finding.check.c_str(), finding.message.c_str());
            ++findings;
        }
    }
    std::printf("%d floor(s) checked, %d finding(s)\n", checked, findings);
    return findings == 0 ? 0 : 1;
}
