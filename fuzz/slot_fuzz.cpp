// The slot loader on a saved new game whose one file the input replaces: the first byte picks the party file or
// character file, the rest is its content.
#include "fuzz_world.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::array<const char*, 11> kFiles = { "PCF01.vqs", "PAM01.vqs", "PAC01.vqs", "PKO01.vqs", "PPC01.vqs",
    "FOE01.vqs", "PEX01.vqs", "EVF01.vqs", "EEF01.vqs", "EEN01.vqs", "C01.vqs" };

std::string SlotFile(const char* name)
{
    return std::string("save/save1/") + name;
}

// The files of a new game saved at once, kept so that every input starts from the same slot.
const std::array<std::vector<uint8_t>, kFiles.size()>& PristineFiles()
{
    static const auto files = [] {
        CSystem& system = FuzzWorld();
        system.LoadSlot(0);
        system.SaveSlot(1);
        std::array<std::vector<uint8_t>, kFiles.size()> bytes;
        for (size_t i = 0; i < kFiles.size(); ++i) {
            std::ifstream in(platform::ResolvePath(SlotFile(kFiles[i]).c_str()), std::ios::binary);
            bytes[i].assign(std::istreambuf_iterator<char>(in), {});
        }
        return bytes;
    }();
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CSystem& system = FuzzWorld();
    const auto& pristine = PristineFiles();
    const size_t chosen = data[0] % kFiles.size();
    for (size_t i = 0; i < kFiles.size(); ++i) {
        if (i == chosen)
            WriteFuzzFile(SlotFile(kFiles[i]).c_str(), data + 1, size - 1);
        else
            WriteFuzzFile(SlotFile(kFiles[i]).c_str(), pristine[i].data(), pristine[i].size());
    }
    system.LoadSlot(1);
    system.LoadSlotHeader(1);
    return 0;
}
