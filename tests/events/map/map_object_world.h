// A dungeon world for running one map object as the running event, frame by frame, with scripted buttons.
#pragma once

#include "dungeon/dungeon_world.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

class MapObjectTest : public testing::Test {
protected:
    /// Starts event `number` on a cell of the current floor as the dungeon starts a marker.
    CEvent& Start(int number, int x, int y, int param)
    {
        world.system->SceneCode = CSystem::kSceneEvent;
        world.eventList->StartEvent(number, x, y, param);
        EXPECT_NE(world.eventList->RunningEvent, nullptr);
        return *world.eventList->RunningEvent;
    }
    /// One frame of the running event with these pad bits held; returns its result.
    int Frame(int padBits = 0)
    {
        platform::HeadlessSetPad(padBits);
        world.system->UpdateClocks();
        world.system->UpdateInput();
        return world.eventList->RunningEvent->Run();
    }
    /// Frames with nothing held until the step counter reaches `frame` or the step changes; the results must be 0.
    void RunUntilFrame(int frame)
    {
        const int step = event().Step;
        while (event().StepFrame < frame && event().Step == step)
            ASSERT_EQ(Frame(), 0) << "step " << event().Step;
    }
    /// Frames until the event returns a result, at most `maxFrames`, pressing decide on every other frame.
    int RunPressingDecide(int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (const int result = Frame(i % 2 == 0 ? DX_PAD_DECIDE : 0); result != 0)
                return result;
        }
        return 0;
    }
    /// Frames with nothing held until a result, at most `maxFrames`.
    int RunToEnd(int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (const int result = Frame(); result != 0)
                return result;
        }
        return 0;
    }
    CEvent& event() { return *world.eventList->RunningEvent; }
    int& Flag(int n) { return world.eventList->EventFlag[n]; }

    DungeonWorld world;
    CDungeon& dungeon = *world.dungeon;
};
