/*
 * Checks the asset generator by its results: the files it leaves, the pixels in them and the
 * counters it reports. The GeneratedFolder and GeneratedPictures tests look into the folder named
 * by GeneratedGameFolder(), which they share, so none of them may change it. The Generator tests
 * instead give themselves a ScratchFolder, prepare or damage files there, and run GenerateAssets
 * on a short list. In those tests the order matters: the state is set up first, then the generator
 * runs, then the report and the bytes on disk are compared.
 */
#include "app/data_check.h"
#include "generator.h"
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "sound_synth.h"
#include "support/game_folder.h"
#include "support/headless_platform.h"
#include "tables/asset_names.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace {

namespace fs = std::filesystem;
using assets::AssetEntry;
using assets::AssetKind;

// A file that cannot be opened reads as an empty string, so a missing file shows up in the
// comparison or size check that follows, not here.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The caller must know that four bytes exist from `at`. The copy keeps the host's byte order and
// avoids an unaligned read.
uint32_t Le32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

// The play time of an Ogg Vorbis file: the granule position of its last page, in samples.
double OggSeconds(const std::string& bytes)
{
    // A page header has its 8-byte granule position at offset 6, so 14 bytes must follow the start
    // of the last page. Without them the result is 0, which fails the callers' minimum lengths. A
    // granule of 10 * kSampleRate gives 10.0 seconds.
    const size_t last = bytes.rfind("OggS");
    if (last == std::string::npos || last + 14 > bytes.size())
        return 0;
    uint64_t granule = 0;
    std::memcpy(&granule, bytes.data() + last + 6, 8);
    return double(granule) / assets::kSampleRate;
}

fs::path InFolder(const std::string& relative)
{
    // The relative path is taken as UTF-8, whatever the narrow encoding of the system.
    return fs::path(GeneratedGameFolder()) / fs::u8path(relative);
}

void ExpectSize(int handle, int width, int height)
{
    // Starting from -1 makes the comparison fail if the call leaves the sizes unset.
    int w = -1, h = -1;
    dx_get_image_size(handle, &w, &h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
}

// Loads the picture the way the game does: whole, and cut into its cells when the game cuts it.
void ExpectPictureLoads(const AssetEntry& e)
{
    const int whole = dx_load_image(e.path.c_str());
    // A fatal assertion in a helper returns from the helper alone, so the calling test still goes
    // on to its next entry.
    ASSERT_NE(whole, -1);
    ExpectSize(whole, e.width, e.height);
    dx_delete_image(whole);
    if (e.kind != AssetKind::CutPicture)
        return;
    // One handle for each cell: a sheet of 4 across and 2 down needs 8. The whole picture's size
    // was checked above, and here each cell must have the size the entry derives for it.
    std::vector<int> cells(size_t(e.across * e.down), -1);
    ASSERT_EQ(dx_load_image_cells(
                  e.path.c_str(), int(cells.size()), e.across, e.down, e.CellWidth(), e.CellHeight(), cells.data()),
        0);
    for (int cell : cells) {
        ExpectSize(cell, e.CellWidth(), e.CellHeight());
        dx_delete_image(cell);
    }
}

TEST(GeneratedFolder, HoldsEveryFileOfTheListInItsFormat)
{
    // Must outlive the loop, because the dx_ calls below load through it by the list's relative
    // paths.
    const HeadlessPlatform headless(GeneratedGameFolder());
    for (const AssetEntry& e : assets::AssetList()) {
        SCOPED_TRACE(e.path);
        const fs::path path = InFolder(e.path);
        ASSERT_TRUE(fs::exists(path));
        switch (e.kind) {
        case AssetKind::Picture:
        case AssetKind::CutPicture: ExpectPictureLoads(e); break;
        case AssetKind::Sound: {
            const int sound = dx_load_sound(e.path.c_str());
            EXPECT_NE(sound, -1);
            dx_delete_sound(sound);
            const std::string wav = ReadBytes(path);
            // The checks below read up to offset 44, and compare() throws when its start lies past
            // the end, so a short file has to stop the test here.
            ASSERT_GE(wav.size(), 44u);
            EXPECT_EQ(wav.compare(0, 4, "RIFF"), 0);
            EXPECT_EQ(wav.compare(8, 8, "WAVEfmt "), 0);
            // Offset 40 holds the length of the data after the 44-byte header: a file of 2044
            // bytes must say 2000.
            EXPECT_EQ(Le32(wav, 40), wav.size() - 44) << "the data chunk runs to the end";
            EXPECT_GT(Le32(wav, 40), 1000u);
            break;
        }
        case AssetKind::Music: {
            const int music = dx_load_sound(e.path.c_str());
            EXPECT_NE(music, -1);
            dx_delete_sound(music);
            const std::string ogg = ReadBytes(path);
            ASSERT_EQ(ogg.compare(0, 4, "OggS"), 0);
            EXPECT_GT(OggSeconds(ogg), 5.0);
            break;
        }
        }
    }
}

TEST(GeneratedFolder, TheLongTrackRunsPastItsLoopStart)
{
    // The track must last longer than 85.347 seconds, which leaves at least five seconds to play
    // after 80.347. A missing file counts as 0 seconds and fails.
    EXPECT_GT(OggSeconds(ReadBytes(InFolder("bgm2/bgm/251_boss.ogg"))), 80.347 + 5);
}

TEST(GeneratedFolder, HasTheFiveSaveSlots)
{
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(fs::is_directory(InFolder("save/save" + std::to_string(slot)))) << slot;
}

TEST(GeneratedFolder, ASecondRunWritesNothing)
{
    // The folder is already generated, so the whole list must come back as current. A file
    // replaced by hand would be counted as kept instead.
    const assets::GenerateReport report = assets::GenerateAssets(GeneratedGameFolder());
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.written, 0);
    EXPECT_EQ(report.current, int(assets::AssetList().size()));
    EXPECT_EQ(report.kept, 0);
}

TEST(GeneratedFolder, SystemSoundsDifferFromEachOther)
{
    // Equal contents collapse in the set, so two identical sounds would leave 3 entries instead of
    // 4.
    std::set<std::string> sounds;
    for (const char* name : { "Select", "Decide", "Cancel", "Error" })
        sounds.insert(ReadBytes(InFolder(std::string("bgm1/SE/System_") + name + ".wav")));
    EXPECT_EQ(sounds.size(), 4u);
}

// A fatal assertion cannot be used in a function that returns a value, so a failed read is
// recorded and the surface is returned anyway. Callers therefore check the width before they use
// the pixels.
platform::Surface ReadPicture(const std::string& relative)
{
    platform::Surface surface;
    std::string error;
    EXPECT_TRUE(platform::ReadPng(InFolder(relative).string(), surface, error)) << relative << ": " << error;
    return surface;
}

// The visible pixels of a cell: enough to tell a drawn glyph from a blank cell and one glyph from another.
std::string CellInk(const platform::Surface& s, int x0, int w)
{
    // Alpha is the top byte of a pixel: 129 counts as ink, 128 does not. Rows are joined without
    // separators, so two results compare fairly only for cells of the same width and height. The
    // columns from x0 to x0 + w must lie inside the picture.
    std::string ink;
    for (int y = 0; y < s.height; ++y)
        for (int x = x0; x < x0 + w; ++x)
            ink += (s.pixels[size_t(y) * size_t(s.width) + size_t(x)] >> 24) > 128 ? '#' : '.';
    return ink;
}

TEST(GeneratedPictures, DigitStripsShowThirteenDifferentGlyphs)
{
    for (const char* strip : { "img1/System/NumberL.png", "img1/System/NumberSS.png" }) {
        SCOPED_TRACE(strip);
        const platform::Surface s = ReadPicture(strip);
        ASSERT_GT(s.width, 0);
        // The strip is 13 equal cells side by side, so a width of 130 gives cells of 10 starting
        // at 0, 10, 20 and so on.
        const int w = s.width / 13;
        std::set<std::string> glyphs;
        for (int cell = 0; cell < 13; ++cell) {
            const std::string ink = CellInk(s, cell * w, w);
            EXPECT_NE(ink.find('#'), std::string::npos) << "cell " << cell << " is blank";
            glyphs.insert(ink);
        }
        EXPECT_EQ(glyphs.size(), 13u);
    }
}

TEST(GeneratedPictures, TheEmptyEnemyShowsNothingAndBackdropsAreOpaque)
{
    const platform::Surface empty = ReadPicture(EmptyEnemyPicturePath());
    // With no pixels the loop below would pass without checking anything.
    ASSERT_GT(empty.width, 0);
    for (uint32_t p : empty.pixels)
        ASSERT_EQ(p >> 24, 0u);
    const platform::Surface backdrop = ReadPicture("img1/Town/BackGround0.png");
    ASSERT_EQ(backdrop.width, 800);
    for (uint32_t p : backdrop.pixels)
        ASSERT_EQ(p >> 24, 255u);
}

// A temporary folder of its own for one test, removed with its contents when the test leaves
// scope, also after a fatal assertion.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "vorlaine-assets-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in the string itself. If it fails, path
        // stays empty.
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~ScratchFolder()
    {
        // The overload with an error code does not throw on a file system error, which matters
        // inside a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

TEST(Generator, KeepsFilesThatExistAndLeavesSavesAlone)
{
    ScratchFolder folder;
    // With an empty path the joins below would become relative and write into the working
    // directory.
    ASSERT_FALSE(folder.path.empty());
    // Three entries, one of which is put on disk by hand before the run: hence 2 written and 1
    // kept.
    const std::vector<AssetEntry> list = { *assets::FindAsset("img1/System/NumberS.png"),
        *assets::FindAsset("bgm1/SE/System_Select.wav"), *assets::FindAsset("bgm1/bgm/290_defeat.ogg") };
    fs::create_directories(folder.path / "img1/System");
    fs::create_directories(folder.path / "save/save2");
    std::ofstream(folder.path / "img1/System/NumberS.png") << "hand-made";
    std::ofstream(folder.path / "save/save2/SHD01.vqs") << "slot";

    const assets::GenerateReport report = assets::GenerateAssets(folder.path.string(), list, 2);

    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.written, 2);
    EXPECT_EQ(report.kept, 1);
    EXPECT_EQ(ReadBytes(folder.path / "img1/System/NumberS.png"), "hand-made");
    EXPECT_EQ(ReadBytes(folder.path / "save/save2/SHD01.vqs"), "slot");
    EXPECT_TRUE(fs::exists(folder.path / "bgm1/bgm/290_defeat.ogg"));
    // Only save2 existed before the run and the list names no save folder, so the generator makes
    // the other slots by itself.
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(fs::is_directory(folder.path / "save" / ("save" + std::to_string(slot))));
    // Nothing half-written is left behind.
    for (const auto& file : fs::recursive_directory_iterator(folder.path))
        EXPECT_EQ(file.path().string().find(".part"), std::string::npos) << file.path();
}

// A stand-in of an older art (here: an older label) is made again, unless someone has put their own file in its
// place since; a file the generator never made is never touched.
TEST(Generator, RefreshesItsOwnStaleStandInsOnly)
{
    ScratchFolder folder;
    // These are copies, so changing their labels below leaves the shared asset list as it was.
    AssetEntry ours = *assets::FindAsset("img1/Title/06.png");
    AssetEntry replaced = *assets::FindAsset("img1/Title/07.png");
    AssetEntry foreign = *assets::FindAsset("img1/Title/08.png");
    fs::create_directories(folder.path / "img1/Title");
    std::ofstream(folder.path / "img1/Title/08.png") << "never ours";
    // 08.png is left out of this first run, so the generator has no part in the file already lying
    // there.
    ASSERT_EQ(assets::GenerateAssets(folder.path.string(), std::vector{ ours, replaced }, 1).written, 2);
    const std::string before = ReadBytes(folder.path / "img1/Title/06.png");
    std::ofstream(folder.path / "img1/Title/07.png", std::ios::trunc) << "hand-made";

    // All three entries now ask for a different picture than before. What separates the outcomes
    // is the file on disk: 06 is still as generated and is refreshed, while 07 was overwritten
    // since and 08 was never generated, so both are kept.
    for (AssetEntry* e : { &ours, &replaced, &foreign })
        e->label = "新しい字";
    const assets::GenerateReport report
        = assets::GenerateAssets(folder.path.string(), std::vector{ ours, replaced, foreign }, 1);

    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.refreshed, 1);
    EXPECT_EQ(report.kept, 2);
    EXPECT_NE(ReadBytes(folder.path / "img1/Title/06.png"), before);
    EXPECT_EQ(ReadBytes(folder.path / "img1/Title/07.png"), "hand-made");
    EXPECT_EQ(ReadBytes(folder.path / "img1/Title/08.png"), "never ours");
    // Once current, a further run leaves it be.
    EXPECT_EQ(assets::GenerateAssets(folder.path.string(), std::vector{ ours }, 1).current, 1);
}

// Damage to a stand-in that keeps its size and first bytes is the disk's, and make-assets mends it; a file of
// another size or other first bytes is the player's and stays, so the start-up check's message has them deleted
// first. Each case follows the message and must leave a folder the game starts with.
TEST(Generator, MendsItsOwnDamagedFilesAndTheStartUpMessageSaysHowForTheRest)
{
    // The two flags are independent: overwritten samples go unnoticed by the start-up check, yet
    // the generator still mends them.
    struct Damage {
        const char* name;
        const char* path;
        void (*apply)(std::string& bytes);
        bool seenAtStartUp, mendedInPlace;
    };
    // A PNG ends with a 12-byte chunk of length, type and checksum, so size - 8 hits its type and
    // leaves the file's size alone. In the last case b[1] is the P of the PNG signature, which
    // changes the first bytes.
    const Damage damages[] = {
        { "a picture's end chunk overwritten", "img1/Title/06.png",
            [](std::string& b) { b.replace(b.size() - 8, 4, "XXXX"); }, true, true },
        { "a sound's samples overwritten", "bgm1/SE/System_Select.wav",
            [](std::string& b) { b.replace(b.size() / 2, 16, 16, '\x7f'); }, false, true },
        { "music cut short", "bgm1/bgm/290_defeat.ogg", [](std::string& b) { b.resize(b.size() / 2); }, true, false },
        { "a picture's header overwritten", "img1/Title/07.png", [](std::string& b) { b[1] = 'Q'; }, true, false },
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        ScratchFolder folder;
        const std::vector<AssetEntry> list = { *assets::FindAsset(damage.path) };
        ASSERT_EQ(assets::GenerateAssets(folder.path.string(), list, 1).written, 1);
        const fs::path file = folder.path / damage.path;
        // Kept for an exact comparison, so mending or making the file again must reproduce the
        // same bytes.
        const std::string generated = ReadBytes(file);
        std::string bytes = generated;
        damage.apply(bytes);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the check below reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        // Taken before the generator runs again, because the message further down is built from
        // this list.
        const std::vector<DataProblem> problems = FindDataProblems(folder.path.string(), list);
        EXPECT_EQ(problems.size(), damage.seenAtStartUp ? 1u : 0u);

        const assets::GenerateReport first = assets::GenerateAssets(folder.path.string(), list, 1);
        EXPECT_EQ(first.repaired, damage.mendedInPlace ? 1 : 0);
        EXPECT_EQ(ReadBytes(file), damage.mendedInPlace ? generated : bytes);
        // The generator has left the damaged file as it was. Following the message, the file is
        // deleted, and the next run then counts it as written, not repaired.
        if (!damage.mendedInPlace) {
            const std::string message = DataProblemMessage(folder.path.string(), problems);
            EXPECT_NE(message.find("Delete the damaged files, then run make-assets"), std::string::npos) << message;
            fs::remove(file);
            EXPECT_EQ(assets::GenerateAssets(folder.path.string(), list, 1).written, 1);
            EXPECT_EQ(ReadBytes(file), generated);
        }
        // Whichever way the case went, the folder must now pass the start-up check.
        EXPECT_TRUE(FindDataProblems(folder.path.string(), list).empty());
    }
}

TEST(Generator, ReportsAFolderItCannotWrite)
{
    ScratchFolder folder;
    // A plain file named img1 makes it impossible to create img1/System, whatever rights the test
    // runs with.
    std::ofstream(folder.path / "img1") << "a file where a folder should be";
    const std::vector<AssetEntry> list = { *assets::FindAsset("img1/System/NumberS.png") };
    const assets::GenerateReport report = assets::GenerateAssets(folder.path.string(), list, 1);
    EXPECT_EQ(report.written, 0);
    // Fatal, because the next line reads the first error.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("img1/System/NumberS.png"), std::string::npos);
}

} // namespace
