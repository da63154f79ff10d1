/*
 * Loads pictures that each claim 187.5 MB decoded until a 512 MB limit is reached, and checks what
 * gives way to the next load. Room comes only from files without handles, the least recently
 * loaded first. When that is not enough, the load returns -1 and stderr names the files that hold
 * the room. Each test deletes its handles at the end, because pictures of other tests count toward
 * the same limit.
 */
#include "platform/dx.h"
#include "support/raster_fixture.h"
#include "support/test_pictures.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using PictureBudget = RasterTest;

TEST_F(PictureBudget, APictureThatWouldPassTheBudgetIsRefusedByNameUntilAnotherGoes)
{
    // 8192 x 6000 pixels take 187.5 MB decoded: two fit in 512 MB beside the small pictures of other tests, three do
    // not.
    const std::string first = WriteClaimedSizePicture("huge-first", 8192, 6000);
    const std::string second = WriteClaimedSizePicture("huge-second", 8192, 6000);
    const std::string third = WriteClaimedSizePicture("huge-third", 8192, 6000);
    const int firstHandle = LoadFromTestFolder(first);
    const int secondHandle = LoadFromTestFolder(second);
    ASSERT_GT(firstHandle, 0);
    ASSERT_GT(secondHandle, 0);
    int width = 0;
    dx_get_image_size(secondHandle, &width, nullptr);
    EXPECT_EQ(width, 8192);
    const int firstAgain = LoadFromTestFolder(first);
    EXPECT_GT(firstAgain, 0) << "a file loaded again shares its pixels and takes nothing more";

    testing::internal::CaptureStderr();
    // Three such files would need 562.5 MB, and both loaded ones have handles, so nothing can be
    // let go.
    EXPECT_EQ(LoadFromTestFolder(third), -1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("huge-third.png"), std::string::npos) << message;
    EXPECT_NE(message.find("512 MB"), std::string::npos) << message;
    // The message drops the half: 187.5 MB reads as 187 MB.
    for (const char* holder : { "huge-first.png (8192 x 6000, 187 MB)", "huge-second.png (8192 x 6000, 187 MB)" })
        EXPECT_NE(message.find(holder), std::string::npos) << "the pictures that take the room are named: " << message;
    const int firstLoadedThrice = LoadFromTestFolder(first);
    EXPECT_GT(firstLoadedThrice, 0) << "making room let go of no file that still has handles";
    dx_delete_image(firstLoadedThrice);

    // The thrice-loaded handle is gone already, so after this one firstAgain alone still holds the
    // first file's pixels.
    dx_delete_image(firstHandle);
    EXPECT_EQ(LoadFromTestFolder(third), -1) << "the first file still has a handle";
    dx_delete_image(firstAgain);
    const int thirdHandle = LoadFromTestFolder(third);
    EXPECT_GT(thirdHandle, 0) << "a file without handles gives its share back";
    dx_delete_image(secondHandle);
    dx_delete_image(thirdHandle);
}

TEST_F(PictureBudget, TheLeastRecentlyLoadedFileWithoutHandlesMakesRoomFirstAndOnlyAsMuchAsNeeded)
{
    const std::string older = WriteClaimedSizePicture("huge-older", 8192, 6000);
    const std::string kept = WriteTestPicture("kept-small", platform::Surface{ 1, 1, { 0xFF336699u } });
    const std::string held = WriteClaimedSizePicture("huge-held", 8192, 6000);
    const std::string newer = WriteClaimedSizePicture("huge-newer", 8192, 6000);
    // Deleting the handle at once leaves the file kept with no user, which makes it the first
    // candidate to give room.
    dx_delete_image(LoadFromTestFolder(older));
    const int small = LoadFromTestFolder(kept);
    dx_draw_image(0, 0, small, 1);
    dx_delete_image(small);
    const int heldHandle = LoadFromTestFolder(held);
    ASSERT_GT(heldHandle, 0);
    // With the file on disk spoiled, the right colour below can only come from the pixels kept
    // since the first draw.
    SpoilKeepingStamp(kept);

    // 375 MB and a pixel kept or held: the newer file needs one huge file's room.
    const int newerHandle = LoadFromTestFolder(newer);
    ASSERT_GT(newerHandle, 0);
    const int keptAgain = LoadFromTestFolder(kept);
    dx_clear_screen();
    dx_draw_image(0, 0, keptAgain, 1);
    EXPECT_EQ(Pixel(0, 0), 0xFF336699u) << "the small picture, loaded after the older file, stayed kept";
    for (const int handle : { heldHandle, newerHandle, keptAgain })
        dx_delete_image(handle);
}

} // namespace
