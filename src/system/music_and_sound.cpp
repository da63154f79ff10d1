/*
 * Switches the background music and plays sound effects. PlayBgm keeps one track at a time in
 * BgmHandle and its code in CurrentBgm, so asking for the current track again lets it run on
 * instead of restarting it.
 */
#include "platform/dx.h"
#include "system/system.h"
#include "tables/asset_names.h"

#include <string>

namespace {
constexpr int kLoopStartCode = 251;
constexpr int kLoopStartMs = 80347;
// The defeat jingle plays once and leaves silence.
constexpr int kPlayOnceCode = 290;
} // namespace

void CSystem::PlayBgm(int bgmCode)
{
    if (bgmCode == CurrentBgm)
        return;
    dx_stop_sound(BgmHandle);
    dx_delete_sound(BgmHandle, 0);
    CurrentBgm = bgmCode;
    const std::string path = BgmPath(bgmCode);
    // A code without a path still becomes CurrentBgm, with -1 as its handle.
    BgmHandle = path.empty() ? -1 : dx_load_sound(path.c_str(), 3, -1);
    if (bgmCode == kLoopStartCode)
        dx_set_sound_loop_start(kLoopStartMs, BgmHandle);
    dx_set_sound_volume(BgmVolume, BgmHandle);
    dx_play_sound(BgmHandle, bgmCode == kPlayOnceCode ? DX_PLAY_ONCE : DX_PLAY_LOOP, 1);
}

void CSystem::PlaySe(int sound) const
{
    dx_set_sound_volume(SeVolume, sound);
    dx_play_sound(sound, DX_PLAY_ONCE, 1);
}
