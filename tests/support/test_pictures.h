// Pictures for raster tests: written as PNG files into a temporary game folder and loaded through dx_load_image.
#pragma once

#include "platform/raster/frame/raster_contract.h"

#include <cstdint>
#include <string>

/// A temporary folder of this test program, made on first use.
const std::string& TestPictureFolder();
/// Writes the surface as img/<name>.png in the test folder and returns its path relative to that folder.
std::string WriteTestPicture(const std::string& name, const platform::Surface& picture);
/// Writes img/<name>.png in the test folder as a valid PNG of one pixel whose header claims width x height: only the
/// header is read when a picture is loaded or looked over, so the file stays small while its decoded size is not.
/// Returns its path relative to the test folder.
std::string WriteClaimedSizePicture(const std::string& name, uint32_t width, uint32_t height);
/// Writes and loads the surface; the handle of the loaded picture (or -1).
int LoadTestPicture(const platform::Surface& picture);
/// Makes the test folder the game folder while it lives.
class TestFolderScope {
public:
    TestFolderScope();
    ~TestFolderScope();
    TestFolderScope(const TestFolderScope&) = delete;
    TestFolderScope& operator=(const TestFolderScope&) = delete;

private:
    std::string previous;
};

/// Loads a game-relative path with the test folder as the game folder.
int LoadFromTestFolder(const std::string& relativePath);
/// Fills the compressed pixels of a picture in the test folder with noise and puts its modification time back, so
/// the file looks unchanged: a load that decodes it again draws nothing, a load that takes kept pixels draws them.
void SpoilKeepingStamp(const std::string& relativePath);
