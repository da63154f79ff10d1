/*
 * Holds the scripts of the temperature puzzle and the one part written as code, the warp circles.
 * Switches and reset are plain data: overlay rows flash the screen and carry the stores that
 * change the switch flags. A circle compares the floor's temperature with its pair's window in
 * step 0, then either fades the party over to the partner circle or shows a notice with the
 * window's bounds.
 */
#include "events/map/temperature.h"

#include "dungeon/dungeon.h"
#include "platform/dx.h"
#include "system/screen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

constexpr LateMessage kCrystalFirstLine[] = { { 10, 20 } };
constexpr Store kCrystalDone[] = { { StoreKind::Flag, 1315, 2 } };
constexpr Ending kCrystalEnding[] = { { 50, kCrystalDone } };

// The flag comes from the event's own parameter, so one script serves each switch.
constexpr Store kToggleOwnSwitch[] = { { StoreKind::ToggleFlag, kOwnParam } };
// With these numbers the first flash climbs by 3 over 40 frames towards 120, and the second falls
// by 12 over 20 frames from 255 to about 15.
constexpr OverlayRow kSwitchFlashes[] = {
    { .step = 10, .frames = 40, .start = 0, .perFrame = 3, .stores = kToggleOwnSwitch, .temperature = true },
    { .step = 20, .frames = 20, .start = 255, .perFrame = -12, .result = 1 },
};

// Built from kTemperatureSwitchFlags at compile time, so a flag added to that list is reset as
// well.
constexpr auto kAllSwitchesOff = [] {
    std::array<Store, std::size(kTemperatureSwitchFlags)> stores{};
    for (size_t i = 0; i < stores.size(); ++i)
        stores[i] = { StoreKind::Flag, kTemperatureSwitchFlags[i], 0 };
    return stores;
}();
// Unlike the switch's second flash, this one gives no result, as the banner in steps 30 and 40
// still follows.
constexpr OverlayRow kTemperatureResetFlashes[] = {
    { .step = 10, .frames = 40, .start = 0, .perFrame = 3, .stores = kAllSwitchesOff, .temperature = true },
    { .step = 20, .frames = 20, .start = 255, .perFrame = -12 },
};
constexpr TalkStep kTemperatureResetBanner[] = {
    { 30, TalkStepKind::TextBanner, 0, { kTemperatureResetText } },
    { 40, TalkStepKind::TextBannerExit, 0, { kTemperatureResetText } },
};
constexpr Jump kTemperatureResetJumps[] = { { 40, kEndsEvent } };

} // namespace

// The header's extern declarations give these scripts external linkage; without that include,
// constexpr would keep them local to this source.
constexpr EventScript kCrystalScript{ .lines = kCrystalLines,
    .pictures = kAlertPicture,
    .lateMessages = kCrystalFirstLine,
    .stage = EventStage::DungeonVeil,
    .endings = kCrystalEnding };

constexpr EventScript kTemperatureSwitchScript{
    .pictures = kAlertPicture, .stage = EventStage::DungeonNoVeil, .openingWait = 1, .overlays = kSwitchFlashes
};

constexpr EventScript kTemperatureResetScript{ .pictures = kAlertPicture,
    .steps = kTemperatureResetBanner,
    .stage = EventStage::DungeonNoVeil,
    .openingWait = 1,
    .jumps = kTemperatureResetJumps,
    .overlays = kTemperatureResetFlashes };

constexpr EventScript kCircleScript{ .pictures = kAlertPicture, .stage = EventStage::DungeonNoVeil };

// A pair covers firstId and firstId + 1: id 1302 finds the row of 1301 and sets first to false.
// Without a match, first keeps the caller's value.
const CirclePair* FindCirclePair(int id, bool& first)
{
    for (const CirclePair& pair : kCirclePairs) {
        if (id == pair.firstId || id == pair.firstId + 1) {
            first = id == pair.firstId;
            return &pair;
        }
    }
    return nullptr;
}

std::string CircleWindowText(const CirclePair& pair)
{
    char text[160];
    // Bounds are in tenths, so 672 is split into 67 and 2 and shown as 67.2.
    std::snprintf(text, sizeof text, kCircleWindowFormat, pair.low / 10, pair.low % 10, pair.high / 10, pair.high % 10);
    return text;
}

std::optional<int> CEvent1317::OwnStep()
{
    bool first = true;
    const CirclePair* pair = FindCirclePair(Param, first);
    const int c = StepFrame;
    const auto box = [](int alpha) { DarkenScreen(alpha); };
    const std::string text = pair ? CircleWindowText(*pair) : std::string();
    switch (Step) {
    case 0: {
        // A circle without a row sends nowhere: it only shows an empty notice.
        const int t = dungeon->FloorTemperature;
        // Both bounds count: at 870 circle 1301 works, at 869 it shows the notice. Step 10 is
        // entered with a pair alone, so the code there can use it without a null test.
        GoTo(pair && t >= pair->low && t <= pair->high ? 10 : 200);
        return 0;
    }
    case 10:
        box(5 * c);
        if (c == kFadeFrames) {
            GoTo(20);
            // The party goes to the partner's cell: from 1301 to 22, 41, and from 1302 back to 22,
            // 39.
            dungeon->PosX = first ? pair->secondX : pair->firstX;
            dungeon->PosY = first ? pair->secondY : pair->firstY;
            dungeon->MarkExplored(dungeon->PosX, dungeon->PosY);
        }
        return 0;
    case 20: box(300 - 5 * c); return c >= kFadeFrames ? 1 : 0;
    case 200:
        if (ItemBanner(images[0], text.c_str()))
            GoTo(210);
        return 0;
    case 210: return ItemBannerExit(images[0], text.c_str(), 20, 50) ? 1 : 0;
    default: return 1;
    }
}
