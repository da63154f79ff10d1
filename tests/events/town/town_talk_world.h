// A town talk run directly as the running event, frame by frame, with what it showed recorded.
#pragma once

#include "events/core/event_script.h"
#include "events/map/map_object_world.h"
#include "platform/decode/png_io.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct ShownMessage {
    int step;
    int speaker;
    std::string text;
    bool operator==(const ShownMessage&) const = default;
};

class TownTalkTest : public MapObjectTest {
protected:
    void SetUp() override
    {
        std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
        std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
        world.party->Money = 0;
    }
    CEvent& StartTalk(int number) { return Start(number, 0, 0, 0); }
    /// One frame; a message set on it is recorded.
    int TalkFrame(int padBits = 0)
    {
        const int result = Frame(padBits);
        if (result == 0 && event().MessageVisible == 1 && event().RevealFrame == 0)
            shown.push_back({ event().Step, event().SpeakerId, event().MessageText });
        if (result == 0 && (steps.empty() || steps.back() != event().Step))
            steps.push_back(event().Step);
        return result;
    }
    /// Frames with decide pressed on every other one until the talk ends; its result (0 if it never did).
    int PlayToEnd(int maxFrames = 6000)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (const int result = TalkFrame(i % 2 == 0 ? DX_PAD_DECIDE : 0); result != 0)
                return result;
        }
        return 0;
    }
    /// Frames with decide pressed on every other one until the talk reaches `step`.
    void AdvanceTo(int step, int maxFrames = 6000)
    {
        for (int i = 0; i < maxFrames && event().Step != step; ++i)
            ASSERT_EQ(TalkFrame(i % 2 == 0 ? DX_PAD_DECIDE : 0), 0);
        ASSERT_EQ(event().Step, step);
    }
    /// Frames of the current step up to `frame` - 1 with decide pressed on every other one but the last, so that a
    /// press on frame `frame` triggers; the step must not change meanwhile.
    void TapUntil(int frame)
    {
        const int step = event().Step;
        while (event().StepFrame < frame - 2) {
            ASSERT_EQ(TalkFrame(event().StepFrame % 2 == 0 ? DX_PAD_DECIDE : 0), 0);
            ASSERT_EQ(event().Step, step) << "frame " << event().StepFrame;
        }
        if (event().StepFrame < frame - 1) {
            ASSERT_EQ(TalkFrame(), 0);
        }
        ASSERT_EQ(event().Step, step);
    }
    /// The messages a talk's rows give, in step order, leaving out the steps named.
    static std::vector<ShownMessage> Expected(std::span<const TalkLine> lines, std::initializer_list<int> skipped = {})
    {
        std::vector<ShownMessage> expected;
        for (const TalkLine& line : lines) {
            if (std::find(skipped.begin(), skipped.end(), line.step) == skipped.end())
                expected.push_back({ line.step, line.speaker, line.text });
        }
        return expected;
    }
    bool Visited(int step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }
    CParty& party() { return *world.party; }

    std::vector<ShownMessage> shown;
    std::vector<int> steps;
};

/// A town talk drawn with the generated pictures and the message font, for screenshots and pixel probes.
class TownTalkScreenTest : public testing::Test {
protected:
    TownTalkScreenTest()
    {
        platform::HeadlessSetDrawing(true);
        world.system->Font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
        world.system->equipList = &items;
    }
    void Start(int number)
    {
        world.system->SceneCode = CSystem::kSceneEvent;
        world.eventList->StartEvent(number, 0, 0, 0);
    }
    /// Plays the talk, decide pressed on every other frame, up to frame `frame` of step `step`.
    void PlayTo(int step, int frame)
    {
        CEvent& talk = *world.eventList->RunningEvent;
        for (int i = 0; i < 6000 && !(talk.Step == step && talk.StepFrame == frame); ++i) {
            dx_set_draw_screen(DX_SCREEN_BACK);
            dx_clear_screen();
            platform::HeadlessSetPad(i % 2 == 0 && talk.Step != step ? DX_PAD_DECIDE : 0);
            world.system->UpdateClocks();
            world.system->UpdateInput();
            ASSERT_EQ(talk.Run(), 0);
        }
        ASSERT_EQ(talk.Step, step);
        ASSERT_EQ(talk.StepFrame, frame);
    }
    /// Saves the back buffer beside the tests for a person to look at.
    static void Save(const std::string& name)
    {
        const uint32_t* pixels = platform::BackBufferPixels();
        const platform::Surface shot{ 800, 600, std::vector<uint32_t>(pixels, pixels + 800 * 600) };
        EXPECT_TRUE(platform::WritePng(name, shot));
    }
    /// The mean brightness (0-255) of a rectangle of the back buffer.
    static double Brightness(int left, int top, int right, int bottom)
    {
        const uint32_t* pixels = platform::BackBufferPixels();
        double sum = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const uint32_t p = pixels[y * 800 + x];
                sum += ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) / 3.0;
            }
        }
        return sum / ((right - left) * (bottom - top));
    }

    DungeonWorld world{ GeneratedGameFolder() };
    CEquipList items;
};
