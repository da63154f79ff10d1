// The Ogg Vorbis reader of the sound source on any file.
#include "sound_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PlaySoundFile("music.ogg", data, size);
    return 0;
}
