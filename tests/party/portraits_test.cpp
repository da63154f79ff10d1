/*
 * Checks how the party loads, keeps and frees the large portraits in PortraitPicture. LoadPortrait
 * tries the CharaGraph file first and the built-in picture second, and it stores the handle, or -1
 * when both fail. FreePortrait sets the field back to 0, the only state here from which a new load
 * is seen to start. RefreshPortraits applies both to roster numbers up to 48 according to the
 * formation. An observer collects the paths of missing files, which shows what was asked for and
 * in which order.
 */
#include "party/party.h"
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/headless_platform.h"
#include "tables/asset_names.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Portraits : public testing::Test {
protected:
    HeadlessPlatform platform;
    CParty party;
    std::vector<std::string> missing;

    Portraits()
    {
        // Runs after the party member is constructed, so files missed during its construction are
        // not reported to this observer.
        platform::SetMissingFileObserver([this](const std::string& path) { missing.push_back(path); });
    }
    // The observer captures this fixture, so it has to be removed before the missing list is
    // destroyed.
    ~Portraits() override { platform::SetMissingFileObserver(nullptr); }

    // Pictures of different widths tell which file a handle came from.
    void Place(const std::string& relativePath, int width)
    {
        const fs::path target = fs::path(platform.folder()) / relativePath;
        fs::create_directories(target.parent_path());
        ASSERT_TRUE(platform::WritePng(
            target.string(), platform::Surface{ width, 2, std::vector<uint32_t>(size_t(width * 2), 0xFF808080) }));
    }
    // Returns a reference, so that a test can also put a handle into the record.
    int& Portrait(int n) { return party.Characters[n]->PortraitPicture; }
    static int Width(int handle)
    {
        int w = 0, h = 0;
        dx_get_image_size(handle, &w, &h);
        return w;
    }
};

TEST_F(Portraits, CharaGraphFileWinsAndTheBuiltInPictureIsNeverAskedFor)
{
    Place(CharaGraphPath(5, CharaSize::Large), 2);
    Place(CharaPicturePath(5, CharaSize::Large), 3);
    missing.clear();
    party.LoadPortrait(5);
    EXPECT_EQ(Width(Portrait(5)), 2);
    EXPECT_TRUE(missing.empty());
}

TEST_F(Portraits, BuiltInPictureIsTheFallback)
{
    Place(CharaPicturePath(5, CharaSize::Large), 3);
    party.LoadPortrait(5);
    EXPECT_EQ(Width(Portrait(5)), 3);
}

TEST_F(Portraits, AFailedLoadIsNotRetriedUntilFreed)
{
    missing.clear();
    party.LoadPortrait(7);
    EXPECT_EQ(Portrait(7), -1);
    EXPECT_EQ(missing,
        (std::vector<std::string>{ CharaGraphPath(7, CharaSize::Large), CharaPicturePath(7, CharaSize::Large) }));

    missing.clear();
    party.LoadPortrait(7);
    // The stored -1 counts as already tried, so neither path is asked for again; otherwise a
    // portrait that does not exist would cost two lookups on every call.
    EXPECT_TRUE(missing.empty());

    party.FreePortrait(7);
    EXPECT_EQ(Portrait(7), 0);
    Place(CharaPicturePath(7, CharaSize::Large), 3);
    party.LoadPortrait(7);
    EXPECT_EQ(Width(Portrait(7)), 3);
}

TEST_F(Portraits, NumbersWithoutAPortraitLoadNothing)
{
    for (int n : { 0, 49, 99, 100, 150 }) {
        party.LoadPortrait(n);
        // Numbers from kRosterSize up have no record to read, so for them only the call itself is
        // exercised.
        if (n < kRosterSize) {
            EXPECT_EQ(Portrait(n), 0) << n;
        }
    }
}

TEST_F(Portraits, RefreshLoadsFormationMembersAndFreesEveryOtherUpTo48)
{
    for (int n : { 1, 2, 6, 30, 48 }) {
        Place(CharaPicturePath(n, CharaSize::Large), 3);
    }
    const int eventSpeaker = 30, outsider = 60;
    party.LoadPortrait(eventSpeaker);
    Portrait(outsider) = party.CharaBase0; // a handle the refresh must leave alone
    // Empty slots lie between the members, so the refresh must not stop at the first 0. Numbers 6
    // and 48 are placed without having joined: the formation alone decides.
    const int formation[kFormationSlots] = { 1, 0, 6, 2, 0, 0, 48, 0, 0, 0, 0, 0 };
    std::copy(std::begin(formation), std::end(formation), party.FormationSlots);

    party.RefreshPortraits();
    for (int n = 0; n <= 48; ++n) {
        const bool member = n == 1 || n == 2 || n == 6 || n == 48;
        // Number 30 was loaded above but is not placed, so its portrait must be gone.
        EXPECT_EQ(Portrait(n) > 0, member) << n;
    }
    EXPECT_EQ(Portrait(outsider), party.CharaBase0);
}

} // namespace
