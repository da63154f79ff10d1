// The five stones the library keeper lost on floors 5 to 7: one script shape for all of them, a row per stone,
// and each stone's own lines in its floor's rows. The stone's picture slides in, stays over the portraits and the
// window through the hand-off, the stone's crystal is fought, and the stone is kept once.
#pragma once

#include "events/story/story_event.h"

#include <span>

/// One stone: its event, its picture, the crystal that guards it, the stone item and the steps of its script.
struct StoneRow {
    int event;
    const char* picture;
    int enemy;
    int stone;
    int pictureStep;
    int handOff;
    int banner;
    int closing;
};

// clang-format off
inline constexpr StoneRow kStoneRows[] = {
    // event picture                          enemy stone picture hand-off banner closing
    {  516, "img1/Event/EventGraph09.png", 9070,  841,  30, 100, 210, 230 },
    {  614, "img1/Event/EventGraph10.png", 9071,  842,  20,  60,  80, 130 },
    {  615, "img1/Event/EventGraph11.png", 9072,  843,  40,  80, 130, 150 },
    {  716, "img1/Event/EventGraph12.png", 9073,  844,  50,  90, 140, 160 },
    {  717, "img1/Event/EventGraph13.png", 9074,  845,  40, 100, 140, 160 },
};
// clang-format on

constexpr const StoneRow& StoneRowOf(int event)
{
    for (const StoneRow& row : kStoneRows) {
        if (row.event == event)
            return row;
    }
    throw "no stone row for this event";
}

inline constexpr std::span<const LateMessage> kNoLateMessages{};

/// The script of one stone, built from its row, its lines and the lines that wait for their portrait.
template <int Event, const auto& Lines, const std::span<const LateMessage>& Late = kNoLateMessages>
struct FiveStoneScript {
    static constexpr StoneRow Row = StoneRowOf(Event);
    static constexpr int kPictureFrames = 80;
    static constexpr int kPictureSlot = 3;
    static constexpr CEvent::EventEnemy enemies[] = { { 13, Row.enemy, 1 } };
    static constexpr BattleRow battles[] = { { Row.handOff, 210, enemies } };
    static constexpr int records[] = { Row.enemy };
    static constexpr AfterBattleRow afterBattles[] = { { .step = Row.handOff + 10, .records = records } };
    static constexpr TalkStep steps[] = { { Row.pictureStep, TalkStepKind::Wait, kPictureFrames },
        { Row.banner, TalkStepKind::ItemBanner, Row.stone },
        { Row.banner + 10, TalkStepKind::ItemBannerExit, Row.stone } };
    static constexpr Store done[] = { { StoreKind::ItemSetIfZero, Row.stone }, { StoreKind::Flag, Row.event, 2 } };
    static constexpr Ending endings[] = { { .step = Row.closing, .stores = done } };
    static constexpr StoryPicture loads[] = { { .slot = kPictureSlot, .path = Row.picture } };
    static constexpr SlidingPicture stonePicture[] = { { kPictureSlot, -20, 130, false } };
    static constexpr PictureScene scenes[]
        = { { .entranceStep = Row.pictureStep, .lastStep = Row.handOff, .closingStep = 0, .pictures = stonePicture } };
    static constexpr StoryRows rows{ .loads = loads, .scenes = scenes };
    static constexpr EventScript script{ .lines = Lines,
        .pictures = kAlertPicture,
        .steps = steps,
        .lateMessages = Late,
        .stage = EventStage::DungeonVeil,
        .battles = battles,
        .afterBattles = afterBattles,
        .endings = endings };
};
