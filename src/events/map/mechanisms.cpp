/*
 * Step tables for the gates, their markers, the floor 19 reset and the thicket. Jumps choose the
 * next step or end the event. Only the reset writes flags, row by row, so its reopening rows must
 * stay last.
 */
#include "events/map/mechanisms.h"

#include "events/map/mechanism_rows.h"

namespace {

constexpr Jump kGateJumps[] = { { 0, kEndsEvent } };

constexpr int kThicketMember = 9;
// The conditional row stands first: with member 9 joined, step 40 leads to 100, otherwise to 200,
// past the four lines between.
constexpr Jump kThicketJumps[] = {
    { 40, 100, { Measure::Joined, kThicketMember, Compare::Equal, 1 } },
    { 40, 200 },
};
constexpr Ending kThicketEnding[] = { { 210 } };

// Every gate of the three trios of floor 19 closes, then gate A of each opens.
constexpr Store kTrioReset[] = {
    { StoreKind::Flag, 1911, 1 },
    { StoreKind::Flag, 1912, 1 },
    { StoreKind::Flag, 1913, 1 },
    { StoreKind::Flag, 1914, 1 },
    { StoreKind::Flag, 1915, 1 },
    { StoreKind::Flag, 1916, 1 },
    { StoreKind::Flag, 1917, 1 },
    { StoreKind::Flag, 1918, 1 },
    { StoreKind::Flag, 1919, 1 },
    { StoreKind::Flag, 1920, 1 },
    { StoreKind::Flag, 1921, 1 },
    { StoreKind::Flag, 1922, 1 },
    { StoreKind::Flag, 1920, 0 },
    { StoreKind::Flag, 1916, 0 },
    { StoreKind::Flag, 1912, 0 },
};
// Alpha climbs by 3 for 40 frames to about 120, then starts again at 255 and drops by 12 for 20
// frames to about 15; the flags change between the two.
constexpr OverlayRow kTrioResetFlashes[] = {
    { 10, 40, 0, 3, true, kFlashWhite, kTrioReset },
    { 20, 20, 255, -12, true, kFlashWhite },
};
constexpr TalkStep kTrioResetBanner[] = {
    { 30, TalkStepKind::TextBanner, 0, { kTrioResetText } },
    { 40, TalkStepKind::TextBannerExit, 0, { kTrioResetText } },
};
// No ending row is needed, as the flags were stored during the flash.
constexpr Jump kTrioResetJumps[] = { { 40, kEndsEvent } };

} // namespace

constexpr EventScript kGateScript{
    .lines = kGateLines, .pictures = kAlertPicture, .stage = EventStage::DungeonNoVeil, .jumps = kGateJumps
};

constexpr EventScript kGateMarkerScript{
    .stage = EventStage::DungeonNoVeil, .openingWait = 1, .jumps = kGateJumps, .loadsMessagePictures = false
};

constexpr EventScript kTrioResetScript{ .pictures = kAlertPicture,
    .steps = kTrioResetBanner,
    .stage = EventStage::DungeonNoVeil,
    .openingWait = 1,
    .jumps = kTrioResetJumps,
    .overlays = kTrioResetFlashes };

constexpr EventScript kThicketScript{
    .lines = kThicketLines, .stage = EventStage::DungeonVeil, .jumps = kThicketJumps, .endings = kThicketEnding
};
