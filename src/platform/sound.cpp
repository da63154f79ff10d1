// Sound handles: loading, and the game's commands passed on to the device's sound output.
#include "platform/device.h"
#include "platform/dx.h"
#include "platform/live_counts.h"
#include "platform/sound_clip.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unordered_map>

namespace platform {
namespace {
    std::unordered_map<int, std::unique_ptr<SoundClip>> clips;
    int nextHandle = 1;

    SoundClip* Find(int handle)
    {
        const auto it = clips.find(handle);
        return it == clips.end() ? nullptr : it->second.get();
    }
} // namespace

int LiveSoundCount()
{
    return int(clips.size());
}

} // namespace platform

// Loads always decode up front (or, for music, keep the file in memory); the data type changes nothing.
void dx_set_sound_data_type(int) {}

int dx_load_sound(const char* path, int, int)
{
    if (!path)
        return -1;
    const std::string resolved = platform::ResolvePath(path);
    // Looked at directly: a std::filesystem query builds a path of its own, and a battle looks for a sound or two
    // that the game folder may not hold on every action.
    struct stat found {};
    if (stat(resolved.c_str(), &found) != 0 || !S_ISREG(found.st_mode))
        platform::ReportMissingFile(path);
    std::string error;
    auto source = platform::LoadSoundSource(resolved, error);
    if (!source) {
        std::fprintf(stderr, "vorlaine2: sound %s: %s\n", path, error.c_str());
        return -1;
    }
    auto clip = std::make_unique<platform::SoundClip>();
    clip->handle = platform::nextHandle++;
    clip->path = path;
    clip->source = std::move(source);
    const int handle = clip->handle;
    platform::clips.emplace(handle, std::move(clip));
    return handle;
}

void dx_play_sound(int handle, int type, int)
{
    if (platform::SoundClip* clip = platform::Find(handle))
        platform::CurrentDevice().Sound().Play(*clip, type == DX_PLAY_LOOP);
}

void dx_stop_sound(int handle)
{
    if (platform::SoundClip* clip = platform::Find(handle))
        platform::CurrentDevice().Sound().Stop(*clip);
}

void dx_set_sound_volume(int volume, int handle)
{
    platform::SoundClip* clip = platform::Find(handle);
    if (!clip)
        return;
    clip->volume = std::clamp(volume, 0, 255);
    const float level = float(clip->volume) / 255.0f;
    clip->gain = level * level;
    platform::CurrentDevice().Sound().VolumeChanged(*clip);
}

void dx_set_sound_loop_start(int milliseconds, int handle)
{
    platform::SoundClip* clip = platform::Find(handle);
    if (!clip)
        return;
    clip->loopStartMs = std::max(milliseconds, 0);
    platform::CurrentDevice().Sound().LoopStartChanged(*clip);
}

void dx_delete_sound(int handle, int)
{
    const auto it = platform::clips.find(handle);
    if (it == platform::clips.end())
        return;
    std::unique_ptr<platform::SoundClip> clip = std::move(it->second);
    platform::clips.erase(it);
    platform::CurrentDevice().Sound().Release(std::move(clip));
}
