// The rasteriser against pixman on the same work, and the whole per-frame screen-effect pass.
#include "app/game.h"
#include "platform/dx.h"
#include "platform/picture_store.h"
#include "platform/raster/frame/raster_contract.h"
#include "platform/raster/kernels/image_samplers.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <numbers>
#include <pixman.h>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kSprite = 256;

// A soft disc of colour: opaque in the middle, fading out to fully transparent corners, as sprites are.
platform::Surface SpritePixels()
{
    platform::Surface sprite{ kSprite, kSprite, std::vector<uint32_t>(size_t(kSprite) * kSprite) };
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            const double r = std::hypot(x - 127.5, y - 127.5);
            const int alpha = r < 100 ? 255 : r < 128 ? int((128 - r) * 255 / 28) : 0;
            sprite.pixels[size_t(y * kSprite + x)]
                = uint32_t(alpha) << 24 | uint32_t(x) << 16 | uint32_t(y) << 8 | 0x60;
        }
    return sprite;
}

platform::Surface ScenePixels(int width, int height)
{
    platform::Surface scene{ width, height, std::vector<uint32_t>(size_t(width) * size_t(height)) };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            scene.pixels[size_t(y * width + x)]
                = 0xFF000000u | uint32_t(x * 7 % 256) << 16 | uint32_t(y * 3 % 256) << 8 | uint32_t((x ^ y) & 255);
    return scene;
}

int AddSurface(platform::Surface surface, bool screen)
{
    const int w = surface.width, h = surface.height;
    return platform::AddPicture(std::make_shared<platform::Surface>(std::move(surface)), 0, 0, w, h, screen);
}

int Sprite()
{
    static const int handle = AddSurface(SpritePixels(), false);
    return handle;
}

void ResetState(int mode, bool bilinear)
{
    dx_set_blend_mode(mode, 255);
    dx_set_draw_bright(255, 255, 255);
    dx_set_texture_filter(bilinear ? 1 : 0);
    platform::BackBuffer() = ScenePixels(kWidth, kHeight);
}

void Report(benchmark::State& state, int64_t pixels)
{
    state.SetItemsProcessed(state.iterations() * pixels);
    state.SetBytesProcessed(state.iterations() * pixels * 4);
}

// pixman works on premultiplied pixels: the same sprite and scene, converted once.
struct PixmanScene {
    std::vector<uint32_t> spriteBits;
    std::vector<uint32_t> sceneBits;
    pixman_image_t* sprite;
    pixman_image_t* scene;

    PixmanScene()
    {
        const platform::Surface straight = SpritePixels();
        for (const uint32_t p : straight.pixels) {
            const uint32_t a = p >> 24;
            auto mul = [&](int shift) { return ((p >> shift & 255) * a + 127) / 255 << shift; };
            spriteBits.push_back(a << 24 | mul(16) | mul(8) | mul(0));
        }
        sceneBits = ScenePixels(kWidth, kHeight).pixels;
        sprite = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSprite, kSprite, spriteBits.data(), kSprite * 4);
        scene = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, sceneBits.data(), kWidth * 4);
    }
    ~PixmanScene()
    {
        pixman_image_unref(sprite);
        pixman_image_unref(scene);
    }
};

void BM_AlphaBlit256(benchmark::State& state)
{
    ResetState(DX_BLEND_ALPHA, false);
    const int sprite = Sprite();
    for (auto _ : state) {
        dx_draw_image(272, 172, sprite, 1);
        benchmark::ClobberMemory();
    }
    Report(state, kSprite * kSprite);
}
BENCHMARK(BM_AlphaBlit256);

void BM_AlphaBlit256_Pixman(benchmark::State& state)
{
    PixmanScene p;
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, p.sprite, nullptr, p.scene, 0, 0, 0, 0, 272, 172, kSprite, kSprite);
        benchmark::ClobberMemory();
    }
    Report(state, kSprite * kSprite);
}
BENCHMARK(BM_AlphaBlit256_Pixman);

void BM_AdditiveBlit256(benchmark::State& state)
{
    ResetState(DX_BLEND_ADD, false);
    const int sprite = Sprite();
    for (auto _ : state) {
        dx_draw_image(272, 172, sprite, 1);
        benchmark::ClobberMemory();
    }
    Report(state, kSprite * kSprite);
}
BENCHMARK(BM_AdditiveBlit256);

void BM_AdditiveBlit256_Pixman(benchmark::State& state)
{
    PixmanScene p;
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_ADD, p.sprite, nullptr, p.scene, 0, 0, 0, 0, 272, 172, kSprite, kSprite);
        benchmark::ClobberMemory();
    }
    Report(state, kSprite * kSprite);
}
BENCHMARK(BM_AdditiveBlit256_Pixman);

// Sprites facing the other way: the mirror flag at scale 1 with the filter on.
// The sprite's x for a frame: a pixel apart from one frame to the next, so that every turned or mirrored draw samples
// its picture (a large draw again in the same place blends the samples its picture keeps).
int SpriteX(int64_t frame)
{
    return 400 + int(frame % 2);
}

void BM_MirroredBlit256(benchmark::State& state)
{
    ResetState(DX_BLEND_ALPHA, true);
    const int sprite = Sprite();
    int64_t frame = 0;
    for (auto _ : state) {
        dx_draw_image_rotated(SpriteX(frame++), 300, 1.0, 0.0, sprite, 1, 1);
        benchmark::ClobberMemory();
    }
    Report(state, kSprite * kSprite);
}
BENCHMARK(BM_MirroredBlit256);

constexpr double kAngle = 37.0 * std::numbers::pi / 180.0;
constexpr double kScale = 1.5;
// The screen pixels the turned sprite covers.
constexpr int64_t kRotatedPixels = int64_t(kSprite * kSprite * kScale * kScale);

void BM_RotateScaleBilinear256(benchmark::State& state)
{
    ResetState(DX_BLEND_ALPHA, true);
    const int sprite = Sprite();
    int64_t frame = 0;
    for (auto _ : state) {
        dx_draw_image_rotated(SpriteX(frame++), 300, kScale, kAngle, sprite, 1);
        benchmark::ClobberMemory();
    }
    Report(state, kRotatedPixels);
}
BENCHMARK(BM_RotateScaleBilinear256);

void BM_RotateScaleBilinear256_Pixman(benchmark::State& state)
{
    PixmanScene p;
    // Destination to source: about the screen point (400, 300), turn back and shrink onto the sprite's centre.
    pixman_transform_t transform;
    pixman_transform_init_identity(&transform);
    pixman_transform_translate(&transform, nullptr, pixman_double_to_fixed(-400), pixman_double_to_fixed(-300));
    pixman_transform_rotate(
        &transform, nullptr, pixman_double_to_fixed(std::cos(-kAngle)), pixman_double_to_fixed(std::sin(-kAngle)));
    pixman_transform_scale(&transform, nullptr, pixman_double_to_fixed(1 / kScale), pixman_double_to_fixed(1 / kScale));
    pixman_transform_translate(&transform, nullptr, pixman_int_to_fixed(128), pixman_int_to_fixed(128));
    pixman_image_set_transform(p.sprite, &transform);
    pixman_image_set_filter(p.sprite, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    const int extent = int(std::ceil(kSprite * kScale * (std::cos(kAngle) + std::sin(kAngle))));
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, p.sprite, nullptr, p.scene, 400 - extent / 2, 300 - extent / 2, 0, 0,
            400 - extent / 2, 300 - extent / 2, extent, extent);
        benchmark::ClobberMemory();
    }
    Report(state, kRotatedPixels);
}
BENCHMARK(BM_RotateScaleBilinear256_Pixman);

// The filtered sampler of grown turned draws alone (the footprint sampler where the processor has AVX2): rows of 64
// pixels across a picture of 96 x 80 texels grown 1000 / step times and turned by the angle in degrees, as actions
// that grow their pictures four to eight times sample them. Under callgrind, instructions over items are a pixel's.
void BM_GrownTurnedSamples(benchmark::State& state)
{
    constexpr int kRun = 64, kRows = 32;
    const int handle = AddSurface(ScenePixels(96, 80), false);
    const platform::PictureView& view = *platform::FindPicture(handle);
    const double step = double(state.range(0)) / 1000, angle = double(state.range(1)) * std::numbers::pi / 180;
    constexpr double kUnit = double(int64_t(1) << platform::kTexelShift);
    const int64_t du = std::llround(step * std::cos(angle) * kUnit), dv = std::llround(step * std::sin(angle) * kUnit);
    const platform::SampleFn sample = platform::FilteredSampler(view, du, dv);
    std::vector<uint32_t> samples(kRun + platform::kSamplesPastRun);
    for (auto _ : state)
        for (int row = 0; row < kRows; ++row) {
            // Each row a pixel on from the last, as a turned draw's rows are.
            const int64_t u = int64_t(48 * kUnit) - kRun / 2 * du - row * dv;
            const int64_t v = int64_t(40 * kUnit) - kRun / 2 * dv + row * du;
            sample(view, u, v, du, dv, kRun, samples.data());
            benchmark::DoNotOptimize(samples.data());
        }
    dx_delete_image(handle);
    Report(state, int64_t(kRun) * kRows);
}
BENCHMARK(BM_GrownTurnedSamples)->ArgsProduct({ { 125, 200, 250, 500 }, { 10, 45, 80 } });
// The same rows shrunk, which the pairs sampler samples.
BENCHMARK(BM_GrownTurnedSamples)->Name("BM_ShrunkTurnedSamples")->ArgsProduct({ { 1250, 1500 }, { 10, 45 } });

// A turned, flattened ring of 400 x 400 as the battle's backdrop draws its circles: thin rings and spokes on a
// picture that is mostly fully transparent.
platform::Surface RingPixels()
{
    constexpr int kSide = 400;
    platform::Surface ring{ kSide, kSide, std::vector<uint32_t>(size_t(kSide) * kSide) };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double r = std::hypot(x - 199.5, y - 199.5);
            const double turn = std::atan2(y - 199.5, x - 199.5) * 12 / std::numbers::pi;
            const bool onRing = std::fabs(r - 190) < 4 || std::fabs(r - 160) < 2 || std::fabs(r - 120) < 3;
            const bool onSpoke = r > 118 && r < 190 && std::fabs(turn - std::round(turn)) * r < 1.5;
            if (onRing || onSpoke)
                ring.pixels[size_t(y * kSide + x)] = 0xC0000000u | uint32_t(x / 2) << 16 | 0xA000u | uint32_t(y / 2);
        }
    return ring;
}

// The corners of a 400 x 400 picture turned by `angle`, then stretched to 1.4 x 0.56 about (400, 358), as the
// battle's backdrop draws its circles; the angle moves a little every frame there, as it does here from one
// iteration to the next.
void DrawTurnedRing(int picture, double angle)
{
    int px[4], py[4];
    const double cx[4] = { -200, 200, 200, -200 }, cy[4] = { -200, -200, 200, 200 };
    for (int i = 0; i < 4; ++i) {
        px[i] = int(400 + 1.4 * (cx[i] * std::cos(angle) - cy[i] * std::sin(angle)));
        py[i] = int(358 + 0.56 * (cx[i] * std::sin(angle) + cy[i] * std::cos(angle)));
    }
    dx_draw_image_quad(px[0], py[0], px[1], py[1], px[2], py[2], px[3], py[3], picture, 1);
}

double RingAngle(int64_t frame)
{
    return 0.3 + double(frame % 64) * 0.0035;
}

void BM_TurnedRingLayer400(benchmark::State& state)
{
    ResetState(DX_BLEND_ALPHA, true);
    dx_set_blend_mode(DX_BLEND_ALPHA, 192);
    static const int ring = AddSurface(RingPixels(), false);
    int64_t frame = 0;
    for (auto _ : state) {
        DrawTurnedRing(ring, RingAngle(frame++));
        benchmark::ClobberMemory();
    }
    Report(state, int64_t(400 * 400 * 1.4 * 0.56));
}
BENCHMARK(BM_TurnedRingLayer400);

// One group of the battle backdrop's circles: a body, two ring layers and the body again, added, all turned and
// stretched alike, as each of its three groups is drawn every frame.
void BM_BackdropCircleGroup(benchmark::State& state)
{
    ResetState(DX_BLEND_ALPHA, true);
    static const int body = AddSurface(RingPixels(), false);
    static const int ring = AddSurface(RingPixels(), false);
    static const int outerRing = AddSurface(RingPixels(), false);
    int64_t frame = 0;
    for (auto _ : state) {
        const double angle = RingAngle(frame++);
        const std::pair<int, int> layers[]
            = { { DX_BLEND_ALPHA, 255 }, { DX_BLEND_ALPHA, 192 }, { DX_BLEND_ALPHA, 192 }, { DX_BLEND_ADD, 180 } };
        const int pictures[] = { body, ring, outerRing, body };
        for (int k = 0; k < 4; ++k) {
            dx_set_blend_mode(layers[k].first, layers[k].second);
            DrawTurnedRing(pictures[k], angle);
        }
        benchmark::ClobberMemory();
    }
    Report(state, int64_t(4 * 400 * 400 * 1.4 * 0.56));
}
BENCHMARK(BM_BackdropCircleGroup);

// A shower of small motes as a battle action draws them: a hundred, each a soft orb added and a star burst
// alpha-blended over it, both from 192 x 192 pictures shrunk to 0.07 to 0.78, turned every which way.
platform::Surface MotePixels(bool star)
{
    constexpr int kSide = 192;
    platform::Surface mote{ kSide, kSide, std::vector<uint32_t>(size_t(kSide) * kSide) };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double r = std::hypot(x - 95.5, y - 95.5);
            const double turn = std::atan2(y - 95.5, x - 95.5) * 4 / std::numbers::pi;
            const bool onSpoke = r < 91 && std::fabs(turn - std::round(turn)) * r < 3;
            const double reach = star ? 58 : 96;
            int alpha = r < reach ? int(255 * (1 - r / reach)) : 0;
            if (star && onSpoke)
                alpha = std::max(alpha, 200);
            mote.pixels[size_t(y * kSide + x)] = uint32_t(alpha) << 24 | 0x80FF80u;
        }
    return mote;
}

void BM_IncenseMotes(benchmark::State& state)
{
    ResetState(DX_BLEND_ALPHA, true);
    static const int orb = AddSurface(MotePixels(false), false);
    static const int star = AddSurface(MotePixels(true), false);
    constexpr int kMotes = 100;
    double pixels = 0;
    for (int i = 0; i < kMotes; ++i) {
        const double size = 10 + (i * 37) % 61;
        pixels += 192.0 * 192.0 * (size * size / (90.0 * 90.0) + size * size / (140.0 * 140.0));
    }
    for (auto _ : state) {
        for (int i = 0; i < kMotes; ++i) {
            const int x = 50 + (i * 173) % 700, y = 150 + (i * 71) % 300;
            const double size = 10 + (i * 37) % 61;
            const double angle = (i * 67 % 360) * std::numbers::pi / 180;
            dx_set_blend_mode(DX_BLEND_ADD, 2 * (20 + i % 70) / 3);
            dx_draw_image_rotated(x, y, size / 90, angle, orb, 1);
            dx_set_blend_mode(DX_BLEND_ALPHA, (20 + i % 70) / 2);
            dx_draw_image_rotated(x, y, size / 140, angle, star, 1);
        }
        benchmark::DoNotOptimize(platform::BackBuffer().pixels.data());
        benchmark::ClobberMemory();
    }
    Report(state, int64_t(pixels));
}
BENCHMARK(BM_IncenseMotes)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

// A small soft shard of 48 x 48, a bright core fading out to a clear ground, as the ice actions draw by the hundred.
platform::Surface ShardPixels()
{
    constexpr int kSide = 48;
    platform::Surface shard{ kSide, kSide, std::vector<uint32_t>(size_t(kSide) * kSide) };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double r = std::hypot(x - 23.5, (y - 23.5) * 1.4);
            const int alpha = r < 4 ? 255 : r < 21 ? int((21 - r) * 255 / 17) : 0;
            shard.pixels[size_t(y * kSide + x)] = uint32_t(alpha) << 24 | 0xA0D8FFu;
        }
    return shard;
}

// Four hundred shards turned and grown by their angle in radians (0.2 to 6.2 times their size), added at the faint
// strengths (6 and 24) of a drifting ice cloud: the heaviest frames of the heaviest actions.
void BM_TumblingShards(benchmark::State& state)
{
    ResetState(DX_BLEND_ADD, true);
    static const int shard = AddSurface(ShardPixels(), false);
    constexpr int kShards = 400;
    double pixels = 0;
    for (int i = 0; i < kShards; ++i) {
        const double angle = 0.2 + (i * 37 % 100) * 0.06;
        pixels += 48.0 * 48.0 * angle * angle;
    }
    for (auto _ : state) {
        for (int i = 0; i < kShards; ++i) {
            const double angle = 0.2 + (i * 37 % 100) * 0.06;
            dx_set_blend_mode(DX_BLEND_ADD, i % 2 == 0 ? 6 : 24);
            dx_draw_image_rotated((i * 173) % 800, (i * 71) % 600, angle, angle, shard, 1);
        }
        benchmark::DoNotOptimize(platform::BackBuffer().pixels.data());
        benchmark::ClobberMemory();
    }
    Report(state, int64_t(pixels));
}
BENCHMARK(BM_TumblingShards)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

// Forty soft orbs of 192 x 192 turned and grown by their angle in radians (1 to 6 times their size), each in a place
// of its own near the middle, added at strengths 16 to 48: the first frame of the bursts of glowing sparks some
// actions open with, each draw large enough to have kept its samples for a draw in the same place that never comes.
// Each round loads the picture anew, as each cast of an action does.
void BM_ScatteredLargeGlows(benchmark::State& state)
{
    ResetState(DX_BLEND_ADD, true);
    const platform::Surface orbPixels = MotePixels(false);
    constexpr int kGlows = 40;
    double pixels = 0;
    for (int i = 0; i < kGlows; ++i) {
        const double angle = 1.0 + (i * 37 % 40) * 0.125;
        pixels += std::min(192.0 * 192.0 * angle * angle, double(kWidth) * kHeight);
    }
    for (auto _ : state) {
        const int orb = AddSurface(orbPixels, false);
        for (int i = 0; i < kGlows; ++i) {
            const double angle = 1.0 + (i * 37 % 40) * 0.125;
            dx_set_blend_mode(DX_BLEND_ADD, 16 + i % 33);
            dx_draw_image_rotated(300 + (i * 53) % 200, 200 + (i * 29) % 200, angle, angle, orb, 1);
        }
        dx_delete_image(orb);
        benchmark::DoNotOptimize(platform::BackBuffer().pixels.data());
        benchmark::ClobberMemory();
    }
    Report(state, int64_t(pixels));
}
BENCHMARK(BM_ScatteredLargeGlows)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

int Screen(int width, int height)
{
    return AddSurface(ScenePixels(width, height), true);
}

// The plain copy of a whole screen: the reference the effect pass is given against.
void BM_ScreenCopy800x600(benchmark::State& state)
{
    ResetState(DX_BLEND_NONE, false);
    const int screen = Screen(kWidth, kHeight);
    for (auto _ : state) {
        dx_draw_image(0, 0, screen, 0);
        benchmark::ClobberMemory();
    }
    dx_delete_image(screen);
    Report(state, kWidth * kHeight);
}
BENCHMARK(BM_ScreenCopy800x600);

void BM_GaussBlur800x600(benchmark::State& state)
{
    const int screen = Screen(kWidth, kHeight);
    for (auto _ : state) {
        dx_filter_image(screen, screen, DX_FILTER_GAUSS, 8, 400);
        benchmark::ClobberMemory();
    }
    dx_delete_image(screen);
    Report(state, kWidth * kHeight);
}
BENCHMARK(BM_GaussBlur800x600);

// pixman's Gaussian kernel has sigma 0.707 per unit of scale: 5.657 gives sigma 4 px, over 29 x 29 taps.
void BM_GaussBlur800x600_Pixman(benchmark::State& state)
{
    PixmanScene p;
    std::vector<uint32_t> out(size_t(kWidth) * kHeight);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, out.data(), kWidth * 4);
    int count = 0;
    pixman_fixed_t* params = pixman_filter_create_separable_convolution(&count, pixman_double_to_fixed(5.657),
        pixman_double_to_fixed(5.657), PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_GAUSSIAN,
        PIXMAN_KERNEL_GAUSSIAN, 0, 0);
    pixman_image_set_filter(p.scene, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
    pixman_image_set_repeat(p.scene, PIXMAN_REPEAT_PAD);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, p.scene, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    free(params);
    pixman_image_unref(dst);
    Report(state, kWidth * kHeight);
}
BENCHMARK(BM_GaussBlur800x600_Pixman)->Unit(benchmark::kMillisecond);

// The two levels of the effect pass: linear with a raised black point, and gamma 0.32 over the bright parts.
void BM_Levels800x600(benchmark::State& state)
{
    const int screen = Screen(kWidth, kHeight);
    const int out = Screen(kWidth, kHeight);
    const int inBlack = int(state.range(0)), gamma = int(state.range(1));
    for (auto _ : state) {
        dx_filter_image(screen, out, DX_FILTER_LEVELS, inBlack, 255, gamma, 0, 255);
        benchmark::ClobberMemory();
    }
    dx_delete_image(screen);
    dx_delete_image(out);
    Report(state, kWidth * kHeight);
}
BENCHMARK(BM_Levels800x600)->Args({ 48, 100 })->Args({ 150, 32 });

void BM_DownScale800x600(benchmark::State& state)
{
    const int screen = Screen(kWidth, kHeight);
    const int half = Screen(kWidth / 2, kHeight / 2);
    for (auto _ : state) {
        dx_filter_image(screen, half, DX_FILTER_DOWN_SCALE, 2);
        benchmark::ClobberMemory();
    }
    dx_delete_image(screen);
    dx_delete_image(half);
    Report(state, kWidth * kHeight);
}
BENCHMARK(BM_DownScale800x600);

// A bilinear sample at the middle of every 2 x 2 block is that block's mean: the same work as a divisor of 2.
void BM_DownScale800x600_Pixman(benchmark::State& state)
{
    PixmanScene p;
    std::vector<uint32_t> out(size_t(kWidth / 2) * (kHeight / 2));
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth / 2, kHeight / 2, out.data(), kWidth * 2);
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_int_to_fixed(2), pixman_int_to_fixed(2));
    pixman_image_set_transform(p.scene, &transform);
    pixman_image_set_filter(p.scene, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, p.scene, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth / 2, kHeight / 2);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(dst);
    Report(state, kWidth * kHeight);
}
BENCHMARK(BM_DownScale800x600_Pixman);

// Every frame with screen effects on: the game's own pass (blur of the whole picture, then three glow layers) with
// the options' default strengths, outside the dungeon; CPU time is the whole process's.
void BM_ScreenEffectPass(benchmark::State& state)
{
    ResetState(DX_BLEND_NONE, true);
    const EffectScreens screens = MakeEffectScreens();
    const platform::Surface scene = platform::BackBuffer();
    for (auto _ : state) {
        state.PauseTiming();
        platform::BackBuffer().pixels = scene.pixels;
        state.ResumeTiming();
        ApplyScreenEffects(48, 80, 10, screens);
        benchmark::ClobberMemory();
    }
    for (const int screen : { screens.effect, screens.glowS, screens.glowM, screens.glowL })
        dx_delete_image(screen);
    Report(state, kWidth * kHeight);
}
BENCHMARK(BM_ScreenEffectPass)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
