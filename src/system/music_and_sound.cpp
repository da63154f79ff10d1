#include "platform/dx.h"
#include "system/system.h"

#include <algorithm>

namespace {
struct BgmTrack {
    int code;
    const char* path;
};

// clang-format off
// Every BgmCode with its file. The name after the three-digit code is ours.
constexpr BgmTrack kBgmTracks[] = {
    {   1, "bgm1/bgm/001_title.ogg" },
    {  10, "bgm1/bgm/010_town.ogg" },
    { 100, "bgm1/bgm/100_dungeon1.ogg" },
    { 101, "bgm1/bgm/101_dungeon2.ogg" },
    { 102, "bgm1/bgm/102_dungeon3.ogg" },
    { 103, "bgm1/bgm/103_dungeon4.ogg" },
    { 104, "bgm1/bgm/104_dungeon5.ogg" },
    { 105, "bgm1/bgm/105_dungeon6.ogg" },
    { 106, "bgm1/bgm/106_dungeon7.ogg" },
    { 200, "bgm1/bgm/200_battle1.ogg" },
    { 201, "bgm1/bgm/201_battle2.ogg" },
    { 210, "bgm1/bgm/210_event1.ogg" },
    { 220, "bgm1/bgm/220_event2.ogg" },
    { 221, "bgm1/bgm/221_event3.ogg" },
    { 230, "bgm1/bgm/230_event4.ogg" },
    { 240, "bgm1/bgm/240_event5.ogg" },
    { 241, "bgm1/bgm/241_event6.ogg" },
    { 250, "bgm1/bgm/250_event7.ogg" },
    { 251, "bgm2/bgm/251_boss.ogg" },
    { 280, "bgm1/bgm/280_victory.ogg" },
    { 290, "bgm1/bgm/290_defeat.ogg" },
};
// clang-format on
static_assert(std::ranges::is_sorted(kBgmTracks, {}, &BgmTrack::code));

constexpr int kLoopStartCode = 251;
constexpr int kLoopStartMs = 80347;
// The defeat jingle plays once and leaves silence.
constexpr int kPlayOnceCode = 290;

const char* BgmPath(int code)
{
    const auto it = std::ranges::lower_bound(kBgmTracks, code, {}, &BgmTrack::code);
    return it != std::ranges::end(kBgmTracks) && it->code == code ? it->path : nullptr;
}
} // namespace

void CSystem::PlayBgm(int bgmCode)
{
    if (bgmCode == CurrentBgm)
        return;
    dx_stop_sound(BgmHandle);
    dx_delete_sound(BgmHandle, 0);
    CurrentBgm = bgmCode;
    const char* path = BgmPath(bgmCode);
    BgmHandle = path ? dx_load_sound(path, 3, -1) : -1;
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
