// Every line of the town talks fits the message window: no empty message or line, no line wider than the window's
// text area, no more lines than the window holds.
#include "events/town/town_home_rows.h"
#include "events/town/town_intro_rows.h"
#include "events/town/town_library_rows.h"
#include "events/town/town_opening_rows.h"
#include "events/town/town_workshop_rows.h"
#include "support/window_lines.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

// Lines are 20 pixels apart from y 466; a sixth would run into the speaker's name at y 570.
constexpr int kWindowLines = 5;

struct TalkRows {
    int number;
    std::span<const TalkLine> lines;
};

// Every talk's rows, in the order the town tests them.
const TalkRows kTownTalks[] = {
    { 30, kOpeningLines },
    { 46, kTalk46Lines },
    { 47, kTalk47Lines },
    { 48, kTalk48Lines },
    { 31, kTalk31Lines },
    { 32, kTalk32Lines },
    { 49, kTalk49Lines },
    { 33, kTalk33Lines },
    { 34, kTalk34Lines },
    { 35, kTalk35Lines },
    { 37, kTalk37Lines },
    { 40, kTalk40Lines },
    { 41, kTalk41Lines },
    { 42, kTalk42Lines },
    { 43, kTalk43Lines },
    { 44, kTalk44Lines },
    { 45, kTalk45Lines },
    { 50, kTalk50Lines },
    { 51, kTalk51Lines },
    { 52, kTalk52Lines },
};

TEST(TownTalkLinesTest, EveryMessageFitsTheWindow)
{
    for (const TalkRows& talk : kTownTalks) {
        for (const TalkLine& line : talk.lines) {
            SCOPED_TRACE(testing::Message() << "talk " << talk.number << " step " << line.step);
            ExpectMessageFits(line.text, kWindowLines);
        }
    }
}

} // namespace
