// Temporary stand-in for the backends, text, sound and input: their real implementations replace this file.
#include "platform/dx.h"
#include "platform/platform.h"
#include "platform/raster_contract.h"

#include <cmath>
#include <random>

namespace platform {
namespace {
    std::mt19937 generator { 1 };
    std::function<int(int)> randomHook;
    std::string gameFolder = ".";
    std::vector<SoundEvent> soundLog;
    int padBits = 0;
    int nowMs = 1000;
} // namespace

void SelectBackend(Backend) { }
void SetGameFolder(const std::string& folder) { gameFolder = folder; }
const std::string& GameFolder() { return gameFolder; }
std::string ResolvePath(const char* relativePath) { return gameFolder + "/" + relativePath; }
void SeedRandom(uint32_t seed) { generator.seed(seed); }
void SetRandomHook(std::function<int(int)> hook) { randomHook = std::move(hook); }
void HeadlessSetPad(int bits) { padBits = bits; }
void HeadlessSetKey(int, bool) { }
uint64_t HeadlessFrameCount() { return 0; }
const uint32_t* BackBufferPixels() { return BackBuffer().pixels.data(); }
uint32_t BackBufferPixel(int x, int y) { return BackBuffer().pixels[size_t(y) * 800 + size_t(x)]; }
bool SaveBackBufferPng(const std::string&) { return false; }
void HeadlessRequestClose() { }
const std::vector<SoundEvent>& SoundLog() { return soundLog; }
void ClearSoundLog() { soundLog.clear(); }
int LiveHandles(HandleKind) { return 0; }
} // namespace platform

void dx_set_window_title(const char*) { }
void ChangeWindowMode(int) { }
void dx_set_screen_mode(int, int, int, int) { }
void dx_set_log_file_enabled(int) { }
int dx_init() { return 0; }
void dx_set_archive_key(const char*) { }
void dx_set_window_resizable(int, int) { }
void dx_end() { }
int dx_process_messages() { return 0; }
void dx_flip_screen() { platform::nowMs += 16; }
int dx_get_now_count() { return platform::nowMs; }
int CreateFontToHandle(const char*, int, int, int, int, int, int, int) { return -1; }
void dx_draw_text_formatted(int, int, unsigned, int, const char*, ...) { }
int dx_measure_text_formatted(const char*, ...) { return 0; }
void dx_set_font_size(int) { }
void dx_set_sound_data_type(int) { }
int dx_load_sound(const char*, int, int) { return -1; }
void dx_play_sound(int, int, int) { }
void dx_stop_sound(int) { }
void dx_set_sound_volume(int, int) { }
void dx_set_sound_loop_start(int, int) { }
void dx_delete_sound(int, int) { }
int dx_get_pad_state(int) { return platform::padBits; }
int dx_check_key(int) { return 0; }

int dx_get_rand(int n)
{
    if (platform::randomHook)
        return platform::randomHook(n);
    const int64_t product = int64_t(uint32_t(platform::generator())) * (int64_t(n) + 1);
    return int(product >> 32);
}

DxMatrix dx_matrix_identity()
{
    DxMatrix m {};
    for (int i = 0; i < 4; ++i)
        m.m[i][i] = 1.0f;
    return m;
}
DxMatrix dx_matrix_multiply(const DxMatrix& a, const DxMatrix& b)
{
    DxMatrix r {};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                r.m[i][j] += a.m[i][k] * b.m[k][j];
    return r;
}
DxMatrix dx_matrix_rotate_z(float angle)
{
    DxMatrix m = dx_matrix_identity();
    m.m[0][0] = std::cos(angle);
    m.m[0][1] = std::sin(angle);
    m.m[1][0] = -std::sin(angle);
    m.m[1][1] = std::cos(angle);
    return m;
}
DxMatrix dx_matrix_scale(float sx, float sy, float sz)
{
    DxMatrix m = dx_matrix_identity();
    m.m[0][0] = sx;
    m.m[1][1] = sy;
    m.m[2][2] = sz;
    return m;
}
DxMatrix dx_matrix_translate(float tx, float ty, float tz)
{
    DxMatrix m = dx_matrix_identity();
    m.m[3][0] = tx;
    m.m[3][1] = ty;
    m.m[3][2] = tz;
    return m;
}
DxVector dx_vector_transform(const DxVector& v, const DxMatrix& m)
{
    return { v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0],
        v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1],
        v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2] };
}
