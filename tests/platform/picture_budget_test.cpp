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

uint32_t Crc32(const unsigned char* bytes, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::vector<unsigned char>& bytes, size_t at, uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + size_t(k)] = static_cast<unsigned char>(value >> (24 - 8 * k));
}

// A valid PNG file whose header claims width x height: only the header is read when a picture is loaded, so the file
// stays small while its decoded size is not.
std::string WriteClaimedSize(const std::string& name, uint32_t width, uint32_t height)
{
    const std::string relative = WriteTestPicture(name, platform::Surface{ 1, 1, { 0xFF000000u } });
    const std::string path = TestPictureFolder() + "/" + relative;
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    constexpr size_t kHeaderType = 12; // after the signature and the header's length
    PutBigEndian(bytes, kHeaderType + 4, width);
    PutBigEndian(bytes, kHeaderType + 8, height);
    PutBigEndian(bytes, kHeaderType + 17, Crc32(bytes.data() + kHeaderType, 17));
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return relative;
}

TEST_F(PictureBudget, APictureThatWouldPassTheBudgetIsRefusedByNameUntilAnotherGoes)
{
    // 8192 x 6000 pixels take 187.5 MB decoded: two fit in 512 MB beside the small pictures of other tests, three do
    // not.
    const std::string first = WriteClaimedSize("huge-first", 8192, 6000);
    const std::string second = WriteClaimedSize("huge-second", 8192, 6000);
    const std::string third = WriteClaimedSize("huge-third", 8192, 6000);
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
    EXPECT_EQ(LoadFromTestFolder(third), -1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("huge-third.png"), std::string::npos) << message;
    EXPECT_NE(message.find("512 MB"), std::string::npos) << message;
    const int firstLoadedThrice = LoadFromTestFolder(first);
    EXPECT_GT(firstLoadedThrice, 0) << "making room let go of no file that still has handles";
    dx_delete_image(firstLoadedThrice);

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
    const std::string older = WriteClaimedSize("huge-older", 8192, 6000);
    const std::string kept = WriteTestPicture("kept-small", platform::Surface{ 1, 1, { 0xFF336699u } });
    const std::string held = WriteClaimedSize("huge-held", 8192, 6000);
    const std::string newer = WriteClaimedSize("huge-newer", 8192, 6000);
    dx_delete_image(LoadFromTestFolder(older));
    const int small = LoadFromTestFolder(kept);
    dx_draw_image(0, 0, small, 1);
    dx_delete_image(small);
    const int heldHandle = LoadFromTestFolder(held);
    ASSERT_GT(heldHandle, 0);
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
