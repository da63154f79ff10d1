/*
 * Checks how an event's message is measured, cut and revealed, and how its portraits change. The
 * reveal and the width functions are tested directly on strings, both counting a full-width
 * character as two bytes although the text is held as UTF-8. The window and portrait tests drive
 * an event placed in a small world: a setter starts a reveal or a fade, and each draw call moves
 * it on by one frame. The expected counters therefore depend on the exact number of draws between
 * two setters.
 */
#include "dungeon/dungeon_world.h"
#include "events/core/cp932_width.h"
#include "events/core/message_reveal.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Gathers what the callback receives, indexed by line.
std::vector<std::string> Revealed(std::string_view message, int limit)
{
    std::vector<std::string> lines;
    RevealMessage(message, limit, [&](int line, std::string_view text) {
        lines.resize(line + 1);
        lines[line] = std::string(text);
    });
    return lines;
}

using Lines = std::vector<std::string>;

struct RevealCase {
    const char* message;
    int limit;
    Lines shown;
};

class RevealTest : public testing::TestWithParam<RevealCase> {};

TEST_P(RevealTest, ShowsTheCharactersUnderTheLimit)
{
    EXPECT_EQ(Revealed(GetParam().message, GetParam().limit), GetParam().shown);
}

// A character shows once its first byte lies below the limit. With limit 12, the four kana take
// bytes 0 to 7, the break takes byte 8, and the last two start at 9 and 11, so both show.
INSTANTIATE_TEST_SUITE_P(Limits, RevealTest,
    testing::Values(RevealCase{ "あいうえ@かき", 0, {} }, RevealCase{ "あいうえ@かき", 4, { "あい" } },
        // A limit on the "@" stops before it: the second line starts one frame later.
        RevealCase{ "あいうえ@かき", 8, { "あいうえ" } }, RevealCase{ "あいうえ@かき", 12, { "あいうえ", "かき" } },
        RevealCase{ "あいうえ@かき", 400, { "あいうえ", "かき" } },
        // Single-byte characters count one byte each.
        RevealCase{ "12/3@あ", 4, { "12/3" } }, RevealCase{ "12/3@あ", 7, { "12/3", "あ" } },
        // Characters whose Shift-JIS trail byte is the byte of "@" do not break the line.
        RevealCase{ "ァソ表", 6, { "ァソ表" } },
        // Empty lines between breaks are skipped without a draw but still counted.
        RevealCase{ "あ@@い", 8, { "あ", "", "い" } }));

TEST(Cp932WidthTest, CountsBytesAsShiftJisWould)
{
    EXPECT_EQ(cp932::TextWidth("Kestrelleから"), 9 + 4);
    EXPECT_EQ(cp932::TextWidth("ｱｲ"), 2); // half-width katakana
    EXPECT_EQ(cp932::TextWidth("「%s」"), 6);
    // These are the first two bytes of a three-byte UTF-8 character, and each counts as two: 2 + 2
    // = 4.
    EXPECT_EQ(cp932::TextWidth("\xE3\x81"), 4); // each byte of a cut sequence is one replacement character
    // The second kana would end at byte 4, past the limit of 3, so it is dropped whole, and the
    // "a" after it does not move up to fill the free byte.
    EXPECT_EQ(cp932::Truncate("ああa", 3), "あ");
    EXPECT_EQ(cp932::Truncate("ああa", 5), "ああa");
}

class ScriptEvent final : public CEvent {
public:
    explicit ScriptEvent(CEventList* list) { Place(list, 0, 0, 9000, 0, kTriggerStep, 5); }
};

class MessageWindowTest : public testing::Test {
protected:
    // Must stay above the event: members are built in order, and the event's constructor needs the
    // world's list.
    DungeonWorld world;
    ScriptEvent event{ world.eventList.get() };
};

TEST_F(MessageWindowTest, StartsEmptyAndRestartsTheRevealOnEveryMessage)
{
    EXPECT_TRUE(event.MessageText.empty());
    EXPECT_EQ(event.MessageVisible, 0);
    event.SetMessage("一行目@二行目", 3);
    for (int i = 0; i < 5; ++i)
        event.DrawMessageWindow(255, 255, 255);
    EXPECT_EQ(event.RevealFrame, 5);
    event.SetMessage("次", CEvent::kNarration);
    EXPECT_EQ(event.RevealFrame, 0);
    EXPECT_EQ(event.SpeakerId, CEvent::kNarration);
    EXPECT_EQ(event.MessageVisible, 1);
    EXPECT_EQ(event.MessageText, "次");
}

TEST_F(MessageWindowTest, CutsALongMessageOnACharacterBoundary)
{
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += "あ";
    event.SetMessage(text, 0);
    // 600 kana measure 1200 bytes. 499 are kept, which is 998 in width but 1497 in UTF-8 storage,
    // hence the factor of 3 below.
    EXPECT_EQ(cp932::TextWidth(event.MessageText), 998);
    EXPECT_EQ(event.MessageText.size(), 499u * 3);
}

TEST_F(MessageWindowTest, DrawsEverySpeakerKindWithoutTouchingBadSlots)
{
    for (int speaker : { -1, 0, 1, 48, 101, 104, 108, 226, 5000 }) {
        event.SetMessage("あ", speaker);
        event.DrawMessageWindow(100, 120, 140);
        // Each new message restarts the count, so one draw gives 1 for every speaker, even those
        // out of range.
        EXPECT_EQ(event.RevealFrame, 1) << speaker;
    }
}

using Slots = std::array<int, CEvent::kPortraitSlots>;

TEST_F(MessageWindowTest, SettingTheSameIdSlidesItInAgainOverItsOwnCopy)
{
    event.SetPortrait(0, 3);
    EXPECT_EQ(event.Portraits[0].CurrentId, 3);
    EXPECT_EQ(event.Portraits[0].PreviousId, 0);
    // Moves the fade off 0, so that the check below proves the second call restarted it.
    event.DrawPortraits();
    event.SetPortrait(0, 3);
    EXPECT_EQ(event.Portraits[0].PreviousId, 3);
    EXPECT_EQ(event.Portraits[0].Fade, 0);
    // A picture set while the older one still fades out replaces it at once.
    event.SetPortrait(0, 5);
    EXPECT_EQ(event.Portraits[0].PreviousId, 3);
    EXPECT_EQ(event.Portraits[0].CurrentId, 5);
    event.SetPortrait(12, 5); // no such slot
    event.SetPortrait(-1, 5);
}

TEST_F(MessageWindowTest, FadeDropsThePreviousPictureAfterTwentyFramesAndSkipsEmptySlots)
{
    event.SetPortrait(9, 2);
    // The second picture pushes the first into PreviousId, which gives the fade something to drop.
    event.SetPortrait(9, 104);
    for (int i = 0; i < 19; ++i)
        event.DrawPortraits();
    EXPECT_EQ(event.Portraits[9].PreviousId, 2);
    // The twentieth draw is the one that brings Fade to 20 and clears the old picture; after
    // nineteen it is still there.
    event.DrawPortraits();
    EXPECT_EQ(event.Portraits[9].PreviousId, 0);
    EXPECT_EQ(event.Portraits[9].Fade, 20);
    EXPECT_EQ(event.Portraits[0].Fade, 0); // empty slots keep their counter
}

TEST_F(MessageWindowTest, SetAllPortraitsTouchesOnlySlotsThatDiffer)
{
    event.SetPortrait(0, 1);
    event.SetPortrait(1, 2);
    event.SetPortrait(1, 0); // slot 1: picture 2 fading out
    // Brings the fade of both slots to 1, so a restarted slot (0) differs from an untouched one
    // (1).
    event.DrawPortraits();
    event.SetAllPortraits(Slots{});
    EXPECT_EQ(event.Portraits[0].CurrentId, 0);
    EXPECT_EQ(event.Portraits[0].PreviousId, 1);
    EXPECT_EQ(event.Portraits[0].Fade, 0);
    EXPECT_EQ(event.Portraits[1].PreviousId, 2); // already 0: its fade goes on
    EXPECT_EQ(event.Portraits[1].Fade, 1);
    Slots ids{};
    ids[10] = 7;
    event.SetAllPortraits(ids);
    EXPECT_EQ(event.Portraits[10].CurrentId, 7);
    EXPECT_EQ(event.Portraits[10].PreviousId, 0);
}

} // namespace
