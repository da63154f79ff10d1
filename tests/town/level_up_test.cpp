// The level-up facility on a generated game: its menu, the individual level-up with its allocation, the bonus
// allocation's take-back and cancel, the all level-up, the level down, the unify and the special items.
#include "facility_world.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/claim_text.h"
#include "support/table_text.h"
#include "tables/equip_list.h"
#include "town/level_up.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

// Drives the level-up facility through its state field with single presses and compares the state,
// cursor, sound and character data that each leaves. A test opens the facility, chooses a menu
// row, points at a roster entry and then presses on, with EXP set to the exact cost or one less to
// find the limits. All steps work on the fixture's one town, party and system, so table cases set
// the state and cursors they start from again. The drawing tests set a page's state by hand, call
// its drawing directly and compare back buffer pixels with some picture handles blanked.
class LevelUpTest : public FacilityWorldTest {
protected:
    void OpenLevelUp() { ASSERT_NO_FATAL_FAILURE(Open(CTown::kLevelUp, town.LevelUpState)); }
    /// From the menu: the row's page.
    void Choose(int row)
    {
        // The row is written directly, so this does not depend on cursor movement, but the menu
        // must be open: on another page the same decide would act there.
        town.LevelUpMenu = row;
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    }
    /// On a roster list: the cursor onto the entry of roster number n (all on the first seven rows here).
    void Point(int n)
    {
        town.ListTopRow = 0;
        // The cursor counts from 0 and a member who has not joined still takes a place, so roster
        // number 4 is at cursor 3 despite the gap at 3.
        town.ListCursor = n - 1;
    }
    // The cost starts from the member's level at the time of the call, so it must be taken before
    // a test changes that level.
    int64_t Cost(int n, int levels) { return CParty::ExpForLevels(Chara(n).Level, levels, Chara(n).ExpPercent); }
};

// The level page writes the level as it stands, three arrows and the level it becomes; the allocation page flanks
// the chosen row's points with two arrows, before the points' change ("+42"). Whatever a number's length, no arrow
// lies on its digits, nor within a few pixels of the change's words, which it would run into. Each page is drawn
// four times in one frame: whole, without the arrows, without the number's digits either and without words either;
// what the first two differ in is arrows, the second and third digits, the third and fourth words.
TEST_F(LevelUpTest, ArrowsBesideTheLevelAndTheChosenPointsLeaveTheirDigitsUncovered)
{
    ASSERT_NO_FATAL_FAILURE(OpenLevelUp());
    platform::HeadlessSetDrawing(true);
    struct Area {
        int left, top, right, bottom;
    };
    // No frame is stepped between two calls, so animations stand still and two results differ just
    // by the handles blanked between them. The pixels come row by row, which the index arithmetic
    // below relies on.
    const auto page = [&](const Area& a) {
        // Clearing to black first keeps an arrow or digit of the previous drawing from staying in
        // the picture.
        dx_draw_box(0, 0, 800, 600, 0, 1);
        town.DrawLevelUp();
        std::vector<uint32_t> pixels;
        for (int y = a.top; y < a.bottom; ++y)
            for (int x = a.left; x < a.right; ++x)
                pixels.push_back(platform::BackBufferPixel(x, y));
        return pixels;
    };
    struct Case {
        int state;
        // Points into the system's own handles, so blanking through it changes what the page
        // draws.
        int* strip; // the digits the number is written in
        Area area;
        bool levelChanges; // the number is the level (else the chosen row's points)
    };
    // The old level's digits and the arrows after them, left of the new level's "Lv" at x 222; the chosen first
    // row's points, written up to x 335, with its change from x 350.
    const Case cases[] = {
        { LevelUpFacility::kChooseLevels, system.NumberL, { 60, 110, 220, 170 }, true },
        { LevelUpFacility::kAllocate, system.NumberS, { 240, 212, 400, 240 }, false },
    };
    constexpr int kWordGap = 3;
    town.SelectedRoster = 1;
    town.LevelCount = 1;
    town.BonusCursor = 0;
    system.SceneFrame = 30;
    const int triangle = system.Triangle;
    for (const Case& c : cases) {
        town.LevelUpState = c.state;
        // The handles are copied before they are blanked and put back after the four drawings.
        // Without that the next value would be drawn without digits, and no covered digit could be
        // found.
        const std::vector<int> digits(c.strip, c.strip + CSystem::kDigitCells);
        // Values of one, two, three and four digits, as the arrows have to make room for the
        // number's width.
        for (const int value : { 5, 42, 125, 4321 }) {
            SCOPED_TRACE(testing::Message() << "state " << c.state << " value " << value);
            // On the allocation page the level stays at 10, so that the points are the one number
            // that varies.
            Chara(1).Level = c.levelChanges ? value : 10;
            Chara(kPreviewSlot).BonusAlloc[0] = value;
            const std::vector<uint32_t> whole = page(c.area);
            system.Triangle = -1;
            const std::vector<uint32_t> noArrows = page(c.area);
            std::fill(c.strip, c.strip + CSystem::kDigitCells, -1);
            const std::vector<uint32_t> bare = page(c.area);
            const int font = system.Font16;
            system.Font16 = -1;
            const std::vector<uint32_t> wordless = page(c.area);
            system.Font16 = font;
            system.Triangle = triangle;
            std::copy(digits.begin(), digits.end(), c.strip);
            const int width = c.area.right - c.area.left;
            const auto word = [&](size_t i) { return bare[i] != wordless[i]; };
            int arrows = 0, covered = 0, crowded = 0;
            for (size_t i = 0; i < whole.size(); ++i) {
                // The digits are found on the pages without arrows, so a digit pixel hidden
                // beneath an arrow still counts as a digit and the overlap shows.
                const bool arrow = whole[i] != noArrows[i], digit = noArrows[i] != bare[i];
                arrows += arrow;
                covered += arrow && digit;
                const int x = int(i) % width;
                // The bounds on x keep the search within one pixel row. Both areas are 160 wide:
                // from x 159, one step right would otherwise read x 0 of the next row.
                for (int dx = -kWordGap; arrow && dx <= kWordGap; ++dx)
                    crowded += x + dx >= 0 && x + dx < width && word(size_t(int(i) + dx));
            }
            // If no arrow were drawn at all, the two counts below would be 0 for the wrong reason.
            EXPECT_GT(arrows, 0);
            EXPECT_EQ(covered, 0);
            EXPECT_EQ(crowded, 0);
        }
    }
}

// The banner over the level page: its band and letters, centred on y 300, leave the EXP block above them whole,
// both its rows down to the second number's foot at y 262. The page is drawn with and without the banner's
// pictures; the EXP rows must come out the same.
TEST_F(LevelUpTest, TheLevelUpBannerLeavesBothExpRowsWhole)
{
    ASSERT_NO_FATAL_FAILURE(OpenLevelUp());
    platform::HeadlessSetDrawing(true);
    town.SelectedRoster = 1;
    // WorkLevel holds the level from before the level-up while the banner is up; here no level was
    // bought, so it equals the present one.
    town.WorkLevel = Chara(1).Level;
    town.LevelUpState = LevelUpFacility::kBanner;
    const auto expRows = [&] {
        dx_draw_box(0, 0, 800, 600, 0, 1);
        town.DrawLevelUp();
        std::vector<uint32_t> pixels;
        // Rows 200 to 263 over the full width, one row past the foot of the second number.
        for (int y = 200; y < 264; ++y)
            for (int x = 0; x < 800; ++x)
                pixels.push_back(platform::BackBufferPixel(x, y));
        return pixels;
    };
    for (const int frame : { 7, 30, 59 }) {
        SCOPED_TRACE(testing::Message() << "banner frame " << frame);
        system.SceneFrame = frame;
        const std::vector<uint32_t> withBanner = expRows();
        // The handles from index 10 on are the banner's pictures. They are kept aside and
        // restored, so that the next frame number is drawn with the banner again.
        std::vector<int> kept(std::begin(town.Shrine_Lv) + 10, std::end(town.Shrine_Lv));
        std::fill(std::begin(town.Shrine_Lv) + 10, std::end(town.Shrine_Lv), -1);
        const std::vector<uint32_t> without = expRows();
        std::copy(kept.begin(), kept.end(), std::begin(town.Shrine_Lv) + 10);
        ASSERT_EQ(withBanner.size(), without.size());
        int touched = 0;
        for (size_t i = 0; i < withBanner.size(); ++i)
            touched += withBanner[i] != without[i];
        EXPECT_EQ(touched, 0) << "pixels of the EXP rows the banner draws over";
    }
}

// On the level-up list a member who can level up has a lit card and the others dimmed ones; the cursor draws its
// card again additively. The cursor's card must differ from a lit card in more than brightness, or a dimmed card
// under the cursor reads as one that can level up: the cards' top rims, away from the faces and words, are compared
// by their share of red, green and blue.
TEST_F(LevelUpTest, TheCursorsCardReadsApartFromACardThatCanLevelUp)
{
    ASSERT_NO_FATAL_FAILURE(OpenLevelUp());
    platform::HeadlessSetDrawing(true);
    // This makes member 2 the one who can level: its card in the right column is lit, while member
    // 1's under the cursor is a dimmed one.
    Chara(2).Exp = Cost(2, 1);
    Choose(0);
    ASSERT_EQ(town.LevelUpState, LevelUpFacility::kChooseLevelUp);
    Point(1);
    dx_draw_box(0, 0, 800, 600, 0, 1);
    town.DrawLevelUp();
    struct Shares {
        double r, g, b;
    };
    // The rim along the top of the entry at (x, y), from x + 20 to x + 150.
    const auto rim = [](int x, int y) {
        double r = 0, g = 0, b = 0;
        // Three rows of 130 pixels are summed, so a single odd pixel hardly moves the shares.
        for (int py = y; py < y + 3; ++py)
            for (int px = x + 20; px < x + 150; ++px) {
                const uint32_t p = platform::BackBufferPixel(px, py);
                r += p >> 16 & 255;
                g += p >> 8 & 255;
                b += p & 255;
            }
        // The lower bound of 1 avoids a division by zero on a fully black rim, whose shares then
        // come out as 0.
        const double sum = std::max(1.0, r + g + b);
        // Dividing by the sum takes brightness out: (200, 100, 100) and (100, 50, 50) both give
        // 0.5, 0.25 and 0.25.
        return Shares{ r / sum, g / sum, b / sum };
    };
    const Shares cursor = rim(60, 110), lit = rim(400, 110);
    // The distance is 0 for the same hue and at most 2. Shares of 0.5, 0.25, 0.25 against 0.35,
    // 0.325, 0.325 are 0.15 + 0.075 + 0.075 = 0.3 apart, which would pass.
    const double apart = std::abs(cursor.r - lit.r) + std::abs(cursor.g - lit.g) + std::abs(cursor.b - lit.b);
    EXPECT_GT(apart, 0.2);
}

TEST_F(LevelUpTest, ALevelIsAffordableWithItsExactCostButNeverWhenItCostsNothing)
{
    CCharacter& scratch = Chara(kPreviewSlot);
    // At 0 percent a level costs 0, which 0 EXP would cover, so comparing EXP with the cost is not
    // enough. The preview slot serves as scratch, so no party member is changed.
    scratch.ExpPercent = 0;
    scratch.Exp = 0;
    EXPECT_FALSE(AffordsLevel(scratch)) << "the all level-up would loop on it for ever";
    Chara(1).Exp = CParty::ExpForLevel(Chara(1).Level, Chara(1).ExpPercent);
    EXPECT_TRUE(AffordsLevel(Chara(1)));
    --Chara(1).Exp;
    EXPECT_FALSE(AffordsLevel(Chara(1)));
}

// Runs each case from a freshly set menu, since the case before may have left on another page.
// Rows 0 to 5 open states 10 to 60 in steps of ten, and row 6 leaves through state 2 with the
// cancel sound, just as the cancel button does. Row 1 alone needs a member who can level.
TEST_F(LevelUpTest, MenuRowsLeadToTheirPagesAndWrap)
{
    struct Case {
        int row, pad;
        bool someoneCanLevel;
        int state, sound, rowAfter;
    };
    const Case cases[] = {
        { 0, DX_PAD_UP, false, 1, kSelect, 6 },
        { 6, DX_PAD_DOWN, false, 1, kSelect, 0 },
        { 0, DX_PAD_DECIDE, false, 10, kDecide, 0 },
        { 1, DX_PAD_DECIDE, false, 1, kError, 1 },
        { 1, DX_PAD_DECIDE, true, 20, kDecide, 1 },
        { 2, DX_PAD_DECIDE, false, 30, kDecide, 2 },
        { 3, DX_PAD_DECIDE, false, 40, kDecide, 3 },
        { 4, DX_PAD_DECIDE, false, 50, kDecide, 4 },
        { 5, DX_PAD_DECIDE, false, 60, kDecide, 5 },
        { 6, DX_PAD_DECIDE, false, 2, kCancel, 6 },
        { 3, DX_PAD_CANCEL, false, 2, kCancel, 3 },
    };
    OpenLevelUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " pad " << c.pad);
        town.LevelUpState = 1;
        town.LevelUpMenu = c.row;
        // Member 5 has joined but stands outside the formation, so the row must look at the joined
        // members and not just at the formation.
        Chara(5).Exp = c.someoneCanLevel ? Cost(5, 1) : 0;
        EXPECT_EQ(Sound(c.pad), Handle(c.sound));
        EXPECT_EQ(town.LevelUpState, c.state);
        EXPECT_EQ(town.LevelUpMenu, c.rowAfter);
    }
}

TEST_F(LevelUpTest, PagesBackOutToWhereTheyCameFrom)
{
    struct Case {
        int state, pad;
        int next, sound;
        // Whether the frame counter runs on from 40 or starts again on the new page.
        bool frameKept;
    };
    // Cancel and decide both skip the banner and are silent there. The refusal, state 49, lies
    // over the target page and gives way to it without restarting the counter. On the level-down
    // result, state 52, cancel confirms and so sounds like decide.
    const Case cases[] = {
        { 10, DX_PAD_CANCEL, 1, kCancel, false },
        { 11, DX_PAD_CANCEL, 10, kCancel, false },
        { 12, DX_PAD_CANCEL, 13, kNone, false },
        { 12, DX_PAD_DECIDE, 13, kNone, false },
        { 30, DX_PAD_CANCEL, 1, kCancel, false },
        { 49, DX_PAD_DECIDE, 41, kNone, true },
        { 50, DX_PAD_CANCEL, 1, kCancel, false },
        { 51, DX_PAD_CANCEL, 50, kCancel, false },
        { 52, DX_PAD_CANCEL, 50, kDecide, false },
        { 60, DX_PAD_CANCEL, 1, kCancel, false },
        { 60, DX_PAD_DECIDE, 61, kDecide, false },
    };
    OpenLevelUp();
    town.SelectedRoster = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " pad " << c.pad);
        town.LevelUpState = c.state;
        town.LevelCount = 1;
        town.ListCursor = 3;
        system.SceneFrame = 40;
        EXPECT_EQ(Sound(c.pad), Handle(c.sound));
        EXPECT_EQ(town.LevelUpState, c.next);
        // One press moves the counter past 40 if it was kept, while a restarted one is far below.
        EXPECT_EQ(system.SceneFrame > 40, c.frameKept);
        // The unify page, state 60, also cancels to the menu but has no roster list, so the cursor
        // check leaves it out.
        if ((c.state == 10 || c.state == 30 || c.state == 50) && c.next == 1) {
            EXPECT_EQ(town.ListCursor, 0) << "a list's cursor resets on the way back to the menu";
        }
    }
}

// Follows one member through list, levels, banner and allocation. The preview slot shows the
// outcome while the count is chosen, and the member itself changes on the decide that starts the
// banner.
TEST_F(LevelUpTest, IndividualLevelUpSpendsExactlyItsExpThenAllocates)
{
    OpenLevelUp();
    Choose(0);
    CCharacter& c = Chara(2);
    const int level = c.Level, skill = c.SkillPoints, bonus = c.BonusPoints;
    // One EXP short of three levels, so two can be bought and the third is refused.
    c.Exp = Cost(2, 3) - 1;
    Point(2);
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT)); // over the gap of roster number 3
    Point(3);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError)) << "a gap in the list";
    Point(2);
    ASSERT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    ASSERT_EQ(town.LevelUpState, 11);
    EXPECT_EQ(Chara(kPreviewSlot).Level, level + 1);
    EXPECT_EQ(Sound(DX_PAD_RIGHT), Handle(kSelect));
    EXPECT_EQ(Sound(DX_PAD_RIGHT), Handle(kNone)) << "one EXP short of the third level";
    EXPECT_EQ(town.LevelCount, 2);
    EXPECT_EQ(Chara(kPreviewSlot).Level, level + 2);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone)) << "the level-up itself is silent";
    ASSERT_EQ(town.LevelUpState, 12);
    EXPECT_EQ(c.Level, level + 2);
    // What is left is the third level's cost less one. With costs of 10, 20 and 30 the member
    // would start with 59, spend 30 and keep 29.
    EXPECT_EQ(c.Exp, CParty::ExpForLevel(level + 2, c.ExpPercent) - 1);
    EXPECT_EQ(c.SkillPoints, skill + 2);
    EXPECT_EQ(c.BonusPoints, bonus + 2);
    // The old level is remembered for the banner and cleared again when the allocation is
    // finished.
    EXPECT_EQ(town.WorkLevel, level);

    ASSERT_TRUE(harness.StepUntil(75, [&] { return town.LevelUpState == 13; })) << "the banner ends by itself";
    EXPECT_EQ(Sound(DX_PAD_CANCEL), Handle(kNone));
    EXPECT_EQ(town.LevelUpState, 13) << "left only through the finish row";
    EXPECT_EQ(Sound(DX_PAD_RIGHT), Handle(kDecide));
    EXPECT_EQ(c.BonusPoints, bonus + 1);
    // Up from the first row wraps to row 6, the finish row.
    EXPECT_EQ(Sound(DX_PAD_UP), Handle(kSelect));
    EXPECT_EQ(town.BonusCursor, 6);
    // The unspent points went down with the press on the row, but the member's own allocation is
    // still the old one: it is written when the finish row is confirmed.
    const int stored = c.BonusAlloc[0];
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    EXPECT_EQ(town.LevelUpState, 10);
    EXPECT_EQ(c.BonusAlloc[0], stored + 1);
    EXPECT_EQ(town.LevelCount, 0);
    EXPECT_EQ(town.WorkLevel, 0);
}

TEST_F(LevelUpTest, ACharacterWithExactlyTheExpLevelsToNothingAndOneLessIsRefused)
{
    OpenLevelUp();
    Choose(0);
    CCharacter& c = Chara(1);
    c.Exp = Cost(1, 1) - 1;
    Point(1);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError));
    ++c.Exp;
    ASSERT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    // The count starts at 1, so decide without a press on Right buys a single level.
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(c.Exp, 0);
}

// Takes three levels off and buys them back, to show that the refund and the price are the same
// sum and that no points are gained or lost on the way.
TEST_F(LevelUpTest, LevelsDownAndUpAgainRestoreEverything)
{
    CCharacter& c = Chara(4);
    c.Level = 10;
    c.Exp = 123;
    c.SkillPoints = 4;
    c.BonusPoints = 2;
    c.BonusAlloc[2] = 5;
    // The level and allocation were written directly, so the stats have to be worked out again
    // from them.
    c.RecalcStats(1);
    OpenLevelUp();
    Choose(4);
    Point(4);
    ASSERT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    ASSERT_EQ(town.LevelUpState, 51);
    // The count starts at 1, so two presses make it 3 and the level goes from 10 to 7.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
    ASSERT_EQ(town.LevelUpState, 52);
    EXPECT_EQ(c.Level, 7);
    // The refund is the price of levels 7 to 10, added to the 123 EXP the member already had.
    EXPECT_EQ(c.Exp, 123 + CParty::ExpForLevels(7, 3, c.ExpPercent));
    EXPECT_EQ(c.SkillPoints, 1);
    // Each level takes back one skill and one bonus point: 4 - 3 = 1 and 2 - 3 = -1. Points
    // already allocated stay where they are, so the debt shows in the unspent ones.
    EXPECT_EQ(c.BonusPoints, -1) << "the points may go negative";
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    EXPECT_EQ(town.LevelUpState, 50);

    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    Choose(0);
    Point(4);
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    // The first two presses bring the count from 1 to 3; the third has no effect, as the 123 EXP
    // do not pay for an eleventh level.
    for (int i = 0; i < 3; ++i)
        harness.Press(DX_PAD_RIGHT);
    EXPECT_EQ(town.LevelCount, 3) << "the refund pays for exactly the three levels";
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(c.Level, 10);
    EXPECT_EQ(c.Exp, 123);
    EXPECT_EQ(c.SkillPoints, 4);
    EXPECT_EQ(c.BonusPoints, 2);
    EXPECT_EQ(c.BonusAlloc[2], 5);
}

// From level 3 at most two levels can go, since one must remain. The count stops at 2 without a
// sound, whereas choosing a level 1 member from the list gives the error sound.
TEST_F(LevelUpTest, LevelDownStopsAtLevelOneAndRefusesALevelOneCharacter)
{
    Chara(5).Level = 3;
    OpenLevelUp();
    Choose(4);
    Point(1);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError));
    Point(5);
    ASSERT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    EXPECT_EQ(Sound(DX_PAD_RIGHT), Handle(kSelect));
    EXPECT_EQ(Sound(DX_PAD_RIGHT), Handle(kNone));
    EXPECT_EQ(town.LevelCount, 2);
    EXPECT_EQ(Sound(DX_PAD_CANCEL), Handle(kCancel));
    EXPECT_EQ(town.LevelUpState, 50);
    EXPECT_EQ(Chara(5).Level, 3);
}

// Moves points both ways before cancelling, so that the cancel has to undo a net gain and not just
// a spending.
TEST_F(LevelUpTest, AllocationCancelGivesBackExactlyWhatMovedIncludingStoredPoints)
{
    CCharacter& c = Chara(5);
    c.BonusPoints = 2;
    c.BonusAlloc[1] = 3;
    OpenLevelUp();
    Choose(2);
    Point(5);
    ASSERT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    ASSERT_EQ(town.LevelUpState, 31);
    EXPECT_EQ(Sound(DX_PAD_RIGHT), Handle(kDecide));
    EXPECT_EQ(Sound(DX_PAD_RIGHT), Handle(kDecide));
    EXPECT_EQ(Sound(DX_PAD_RIGHT), Handle(kNone)) << "no points left";
    ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Sound(DX_PAD_LEFT), Handle(kCancel));
    EXPECT_EQ(Sound(DX_PAD_LEFT), Handle(kNone)) << "nothing stored left to take back";
    EXPECT_EQ(c.BonusPoints, 3);
    // On this page WorkLevel is the net number of points spent: 2 given to the first row less 3
    // taken from the second is -1. Cancel adds it to the unspent points, 3 - 1 = 2, and so
    // restores the start.
    EXPECT_EQ(town.WorkLevel, -1);
    EXPECT_EQ(Sound(DX_PAD_CANCEL), Handle(kCancel));
    EXPECT_EQ(town.LevelUpState, 30);
    EXPECT_EQ(c.BonusPoints, 2);
    EXPECT_EQ(c.BonusAlloc[0], 0);
    EXPECT_EQ(c.BonusAlloc[1], 3);

    // The list cursor is still on member 5, and the reopened page starts on its first row again:
    // Right feeds that row and Up wraps to the finish row.
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_TRUE(harness.Press(DX_PAD_RIGHT));
    ASSERT_TRUE(harness.Press(DX_PAD_UP));
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(town.LevelUpState, 30);
    EXPECT_EQ(c.BonusAlloc[0], 1) << "the finish row keeps the allocation";
    EXPECT_EQ(c.BonusPoints, 1);
}

TEST_F(LevelUpTest, AllLevelUpLevelsEachJoinedCharacterOnItsOwnExp)
{
    // Two levels and one EXP over, so a remainder must survive. Member 5 stands outside the
    // formation and is levelled all the same, and member 2 has no EXP and must stay as it is.
    Chara(1).Exp = Cost(1, 2) + 1;
    Chara(5).Exp = Cost(5, 1);
    const int level2 = Chara(2).Level;
    OpenLevelUp();
    Choose(1);
    ASSERT_EQ(town.LevelUpState, 20);
    // The levelling is done by the page as its frames run, so the results are read after a few of
    // them.
    harness.StepFrames(5);
    // The work fields change meaning from page to page: here this one is 1 after levels were
    // gained, while on the unify page it is the highest target.
    EXPECT_EQ(town.WorkLimit, 1);
    EXPECT_EQ(town.LevelsGained[1], 2);
    EXPECT_EQ(town.LevelsGained[5], 1);
    EXPECT_EQ(town.LevelsGained[2], 0);
    EXPECT_EQ(Chara(1).Exp, 1);
    EXPECT_EQ(Chara(2).Level, level2);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone)) << "the result stands for 100 frames";
    ASSERT_TRUE(harness.StepUntil(100, [&] { return system.SceneFrame >= 100; }));
    EXPECT_EQ(Sound(DX_PAD_CANCEL), Handle(kCancel));
    EXPECT_EQ(town.LevelUpState, 1);
}

// Covers the ways a member can meet the target: member 1 comes down to it, member 2 runs out of
// EXP below it, and member 4 climbs to it with EXP to spare.
TEST_F(LevelUpTest, UnifyBringsTheFormationToTheTargetAsFarAsEachOnesExpGoes)
{
    Chara(1).Level = 10;
    Chara(2).Level = 3;
    Chara(2).Exp = CParty::ExpForLevels(3, 4, Chara(2).ExpPercent); // reaches 7
    Chara(4).Level = 2;
    Chara(4).Exp = CParty::ExpForLevels(2, 20, Chara(4).ExpPercent); // reaches 22
    Chara(5).Level = 1; // not in the formation
    OpenLevelUp();
    Choose(5);
    ASSERT_EQ(town.LevelUpState, 60);
    // The target starts at member 1's level, 10. The limit is the furthest that any of the three
    // can reach on its EXP: 10, 7 and 22.
    EXPECT_EQ(town.WorkLevel, 10);
    EXPECT_EQ(town.WorkLimit, 22);
    // Twelve steps from 10 reach the limit of 22, and the fourteen steps back below end at 8.
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(Sound(DX_PAD_RIGHT), Handle(kSelect));
    EXPECT_EQ(Sound(DX_PAD_RIGHT), Handle(kError));
    EXPECT_EQ(town.WorkLevel, 22);
    for (int i = 0; i < 14; ++i)
        ASSERT_TRUE(harness.Press(DX_PAD_LEFT));
    ASSERT_EQ(town.WorkLevel, 8);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    // The levels change while the message page runs, so two frames pass before they are read.
    harness.StepFrames(2);
    EXPECT_EQ(Chara(1).Level, 8);
    // Going down from 10 to 8 refunds the price of those two levels.
    EXPECT_EQ(Chara(1).Exp, CParty::ExpForLevels(8, 2, Chara(1).ExpPercent));
    EXPECT_EQ(Chara(2).Level, 7);
    EXPECT_EQ(Chara(2).Exp, 0);
    EXPECT_EQ(Chara(4).Level, 8);
    // The EXP was enough for twenty levels from level 2; six are spent to reach 8 and the price of
    // the other fourteen is left.
    EXPECT_EQ(Chara(4).Exp, CParty::ExpForLevels(8, 14, Chara(4).ExpPercent));
    EXPECT_EQ(Chara(5).Level, 1);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone)) << "the message stands for 20 frames";
    ASSERT_TRUE(harness.StepUntil(30, [&] { return system.SceneFrame >= 20; }));
    EXPECT_EQ(Sound(DX_PAD_CANCEL), Handle(kDecide));
    EXPECT_EQ(town.LevelUpState, 1);

    // With all three at level 1 and without EXP, the lowest and highest targets are both 1, so
    // either direction is refused.
    for (int n : { 1, 2, 4 }) {
        Chara(n).Level = 1;
        Chara(n).Exp = 0;
    }
    Choose(5);
    EXPECT_EQ(Sound(DX_PAD_LEFT), Handle(kError)) << "never below level 1";
    EXPECT_EQ(Sound(DX_PAD_RIGHT), Handle(kError));
    EXPECT_EQ(town.WorkLevel, 1);
}

TEST_F(LevelUpTest, ItemAndTargetCursorsWrapAndSwitchPages)
{
    struct Case {
        int page, cursor, pad;
        int pageAfter, cursorAfter;
    };
    // The item cursor counts from 1 to 20 in two columns, odd numbers on the left, so up and down
    // move by 2 and wrap within the column. Right from the right column turns to the next page on
    // the same row, and left from the left column turns back: page 0, cursor 2 and page 1, cursor
    // 1 are neighbours.
    const Case itemCases[] = {
        { 0, 1, DX_PAD_UP, 0, 19 },
        { 0, 2, DX_PAD_UP, 0, 20 },
        { 0, 19, DX_PAD_DOWN, 0, 1 },
        { 0, 5, DX_PAD_UP, 0, 3 },
        { 0, 1, DX_PAD_RIGHT, 0, 2 },
        { 0, 2, DX_PAD_RIGHT, 1, 1 },
        { 1, 1, DX_PAD_LEFT, 0, 2 },
        { 1, 4, DX_PAD_LEFT, 1, 3 },
    };
    OpenLevelUp();
    Choose(3);
    for (const Case& c : itemCases) {
        SCOPED_TRACE(testing::Message() << "item " << c.page << "/" << c.cursor << " pad " << c.pad);
        town.ItemPage = c.page;
        town.ItemCursor = c.cursor;
        EXPECT_EQ(Sound(c.pad), Handle(kSelect));
        EXPECT_EQ(town.ItemPage, c.pageAfter);
        EXPECT_EQ(town.ItemCursor, c.cursorAfter);
    }
    // The twelve slots lie in rows of four, with 4 to 7 above 0 to 3 and 8 to 11 below them: up
    // from 0 gives 4 and down from 2 gives 10. Left and right wrap within their row, so 7 goes to
    // 4 and 8 to 11.
    const Case targetCases[] = {
        { 0, 0, DX_PAD_UP, 0, 4 },
        { 0, 9, DX_PAD_UP, 0, 1 },
        { 0, 2, DX_PAD_DOWN, 0, 10 },
        { 0, 5, DX_PAD_DOWN, 0, 1 },
        { 0, 7, DX_PAD_RIGHT, 0, 4 },
        { 0, 8, DX_PAD_LEFT, 0, 11 },
        { 0, 5, DX_PAD_LEFT, 0, 4 },
    };
    town.ItemPage = 0;
    town.ItemCursor = 8;
    // The target page opens for an item that is owned, so one is provided.
    EquipNum[808] = 1;
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    ASSERT_EQ(town.LevelUpState, 41);
    for (const Case& c : targetCases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.cursor << " pad " << c.pad);
        town.TargetCursor = c.cursor;
        // Three frames bring the counter above the 2 allowed below, so a low value after the press
        // proves that it was restarted.
        harness.StepFrames(3);
        EXPECT_EQ(Sound(c.pad), Handle(kSelect));
        EXPECT_EQ(town.TargetCursor, c.cursorAfter);
        EXPECT_LE(system.SceneFrame, 2) << "the marker shrinks onto the new slot again";
    }
    EXPECT_EQ(Sound(DX_PAD_CANCEL), Handle(kCancel));
    EXPECT_EQ(town.TargetCursor, 0);
    EXPECT_EQ(town.ItemCursor, 8) << "the item cursor stays until the item page is cancelled";
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    EXPECT_EQ(town.ItemCursor, 1);
}

// Three limits are tried in turn: items the page refuses outright, the ten boosts a member can
// take, and the number of items owned.
TEST_F(LevelUpTest, SpecialItemsKeepTheirLimits)
{
    EquipNum[801] = 5;
    EquipNum[808] = 3;
    EquipNum[809] = 12;
    EquipNum[810] = 0;
    Chara(1).Boosts[0] = 8;
    const int64_t hp = Chara(1).StatFinal[0];
    const int skill = Chara(1).SkillPoints;
    std::vector<int> pointsBefore;
    for (int n = 1; n <= 5; ++n)
        pointsBefore.push_back(Chara(n).SkillPoints);
    OpenLevelUp();
    Choose(3);
    struct Refused {
        int page, cursor;
    };
    // An item's number is 800 + 20 * page + cursor, so these are 801, 810 and 821. Item 801 is
    // refused although five are owned, and 810 is refused with none.
    for (const Refused& r : { Refused{ 0, 1 }, Refused{ 0, 10 }, Refused{ 1, 1 } }) {
        town.ItemPage = r.page;
        town.ItemCursor = r.cursor;
        EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError)) << "item " << 800 + 20 * r.page + r.cursor;
        EXPECT_EQ(town.LevelUpState, 40);
    }

    town.ItemPage = 0;
    town.ItemCursor = 9;
    ASSERT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    // Two uses take the boosts from 8 to the limit of 10 and the stock from 12 to 10. The refused
    // third use takes no item.
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
    EXPECT_EQ(Chara(1).Boosts[0], 10);
    EXPECT_GT(Chara(1).StatFinal[0], hp);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError)) << "the eleventh boost";
    EXPECT_EQ(town.LevelUpState, 49);
    EXPECT_EQ(EquipNum[809], 10);
    EXPECT_EQ(Sound(DX_PAD_CANCEL), Handle(kNone));
    EXPECT_EQ(town.LevelUpState, 41);
    town.TargetCursor = 3; // an empty slot
    // An empty slot is passed over in silence and takes no item, unlike a member at the limit, who
    // brings up the refusal page.
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
    EXPECT_EQ(EquipNum[809], 10);
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));

    town.ItemCursor = 8;
    // Cancelling the target page put its cursor back on slot 0, so this item goes to member 1
    // again.
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    // Four presses with three items: the last finds none left, adds nothing and leaves the target
    // page open.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    EXPECT_EQ(Chara(1).SkillPoints, skill + 3) << "no limit but the items owned";
    EXPECT_EQ(Chara(1).SkillItemUses, 3);
    EXPECT_EQ(EquipNum[808], 0);
    EXPECT_EQ(town.LevelUpState, 41);
    // The seed's text gives what one seed did, and to how many characters.
    int raised = 0;
    for (int n = 1; n <= 5; ++n)
        raised += Chara(n).SkillPoints != pointsBefore[n - 1] ? 1 : 0;
    // The expected words are built from what the uses did: the number of members whose points
    // changed, and the gain per use, here 3 / 3 = 1. A change to the item's effect therefore fails
    // here until its text agrees.
    const std::string seed = table_text::ItemLines(CEquipList(), 808);
    EXPECT_TRUE(claim_text::Says(seed,
        "キャラクター" + claim_text::KanjiNumber(raised) + "人のスキルポイントを"
            + std::to_string((Chara(1).SkillPoints - skill) / Chara(1).SkillItemUses) + "増やす"))
        << seed;
}

TEST_F(LevelUpTest, AnAptitudeItemWorksOnceOnACharacterWithoutTheAptitude)
{
    // An aptitude none of the first characters has by its own table.
    int k = 0;
    // Both members are checked because the item is used on each of them. The test of k comes
    // first, so the tables are not read past their twelve entries.
    while (k < 12 && (Chara(1).Aptitudes[k] != 0 || Chara(2).Aptitudes[k] != 0))
        ++k;
    ASSERT_LT(k, 12);
    const int item = 827 + k;
    EquipNum[item] = 5;
    OpenLevelUp();
    Choose(3);
    town.ItemPage = 1;
    // The second page starts after item 820: aptitude 0 is item 827 at cursor 7, and aptitude 11
    // is item 838 at cursor 18.
    town.ItemCursor = item - 820;
    ASSERT_EQ(Sound(DX_PAD_DECIDE), Handle(kDecide));
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
    EXPECT_EQ(Chara(1).Aptitudes[k], 1);
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kError));
    EXPECT_EQ(town.LevelUpState, 49);
    // Closing the refusal leads back to the target page, where slot 1 holds member 2.
    ASSERT_TRUE(harness.Press(DX_PAD_DECIDE));
    town.TargetCursor = 1;
    EXPECT_EQ(Sound(DX_PAD_DECIDE), Handle(kNone));
    EXPECT_EQ(Chara(2).Aptitudes[k], 1);
    // Two of the five are gone, one for each member, as the refused use took none.
    EXPECT_EQ(EquipNum[item], 3);
}

TEST_F(LevelUpTest, LeavingRefreshesThePortraitsAndResetsTheMenu)
{
    OpenLevelUp();
    Choose(0);
    // The cursor is moved off the first entry, or the reset on cancel could not be seen.
    town.ListCursor = 3;
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    EXPECT_EQ(town.ListCursor, 0);
    EXPECT_EQ(town.LevelUpMenu, 0) << "decide on row 0";
    // The cursor left away from the first row, so that only the reset on leaving brings it back.
    for (int row = 0; row < 4; ++row)
        ASSERT_TRUE(harness.Press(DX_PAD_DOWN));
    ASSERT_EQ(town.LevelUpMenu, 4);
    // The portrait is released by hand, so a handle after leaving proves that the way out loaded
    // it again.
    party.FreePortrait(1);
    ASSERT_TRUE(harness.Press(DX_PAD_CANCEL));
    // Leaving takes some frames before the hub stands, so the resets are checked once it does.
    ASSERT_TRUE(harness.StepUntil(40, [&] { return town.TownFacility == CTown::kHub; }));
    EXPECT_EQ(town.LevelUpState, 0);
    EXPECT_EQ(town.LevelUpMenu, 0);
    EXPECT_NE(Chara(1).PortraitPicture, 0);
}

} // namespace
