// The settings reader on any file, then a save over it.
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CSystem& system = FuzzWorld();
    WriteFuzzFile(FuzzPath("save/sys.vqs"), data, size);
    system.LoadSettings();
    system.SaveSettings();
    return 0;
}
