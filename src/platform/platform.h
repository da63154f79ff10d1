// What the entry function and the tests control of the platform, beyond the kit's own operations: the backend,
// the game folder, the random generator, and the headless backend's input, pixels, sound log and handle counts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class Backend { Sdl, Headless };

/// Chosen once, before dx_init. The default is Headless, so a test that forgets cannot open a window.
void SelectBackend(Backend backend);

/// The folder every game path is relative to (holds img1/, bgm1/, data/, save/).
void SetGameFolder(const std::string& folder);
const std::string& GameFolder();
/// GameFolder() joined with a game-relative path.
std::string ResolvePath(const char* relativePath);

/// Reseeds the shared generator.
void SeedRandom(uint32_t seed);
/// When set, dx_get_rand(n) returns hook(n) instead of drawing; pass nullptr to go back to the generator.
void SetRandomHook(std::function<int(int n)> hook);

// Headless backend only (no effect on the window backend).

/// Pad bits and keys held from now on, until changed.
void HeadlessSetPad(int padBits);
void HeadlessSetKey(int key, bool held);
/// Milliseconds the virtual clock advances per flip (default 16, with one extra every third frame).
uint64_t HeadlessFrameCount();
/// 0xAARRGGBB pixels of the 800 x 600 back buffer, row by row.
const uint32_t* BackBufferPixels();
uint32_t BackBufferPixel(int x, int y);
bool SaveBackBufferPng(const std::string& path);
/// True once the window has been asked to close (headless: after HeadlessRequestClose).
void HeadlessRequestClose();

struct SoundEvent {
    enum class Kind { Play, Stop, Volume, LoopStart, Delete } kind;
    std::string path;
    int handle;
    int value; // play type, volume or loop start
};
const std::vector<SoundEvent>& SoundLog();
void ClearSoundLog();

enum class HandleKind { Picture, Screen, Font, Sound };
int LiveHandles(HandleKind kind);

} // namespace platform
