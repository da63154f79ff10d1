// The picture reader on any file.
#include "fuzz_world.h"
#include "platform/decode/png_io.h"

// Decodes each input through one reused file and ignores whether that succeeds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzFolder folder;
    static const std::string path = folder.path + "/picture.png";
    // Lands on disk, as no FuzzGame here installs the memory store.
    WriteFuzzFile(path, data, size);
    platform::Surface surface;
    std::string error;
    platform::ReadPng(path, surface, error);
    return 0;
}
