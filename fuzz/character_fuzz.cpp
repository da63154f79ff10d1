// The character reader on any file, then a save of what it read.
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CSystem& system = FuzzWorld();
    WriteFuzzFile(FuzzPath("save/save1/C01.vqs"), data, size);
    system.LoadCharacter(1, 1);
    system.SaveCharacter(1, 1);
    return 0;
}
