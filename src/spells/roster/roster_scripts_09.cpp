// The scripts of roster character 9, all of ice shards: 540 (orbs that burst into shards, flakes and sparkles),
// 541 (a blast of shards and rings), 542 (shards fading in and out, then drifting everywhere) and 543 (crystals
// closing on the caster).
#include "platform/dx.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <algorithm>

namespace {

/// A shard, a double record: { age, x, y (hundredths), speed, direction, scale, angle, spin, alpha, picture },
/// drawn with one of the six ice-shard pictures (slots 3 to 8) chosen at its emission.
namespace shard {
    // The values are offsets into a raw int record, so their order is the storage layout. Age 0
    // marks a freed record, which is why scripts end an item by writing 0 to kAge.
    enum : int { kAge, kX, kY, kSpeed, kDir, kScale, kAngle, kSpin, kAlpha, kPicture, kScaleStep, kLife };
}

/// A spin step of size base + random(range), negated when a further random(1) gives 0.
int SignedSpin(int base, int range)
{
    // The size is drawn before the sign, and a base above 0 rules out a spin of 0: base 4 with
    // range 12 gives 4 to 16 either way.
    const int size = dx_get_rand(range) + base;
    return dx_get_rand(1) == 0 ? -size : size;
}

int ShardPicture()
{
    return 3 + dx_get_rand(5);
}

void Move(int* p)
{
    using namespace shard;
    MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kSpeed]);
}

/// The spin slows by one on every frame in which the age is even.
void DecaySpin(int* p)
{
    using namespace shard;
    // The test for 0 matters because a stopped shard would otherwise take the +1 branch and start
    // to rock. At one step every two frames, a spin of 16 lasts about 32 frames.
    if (p[kAge] % 2 == 0 && p[kSpin] != 0)
        p[kSpin] += p[kSpin] > 0 ? -1 : 1;
}

/// A shard drawn with its scale and its rotation both its angle in radians, as the slow-drifting shards are.
void DrawTumbling(const CSystem& system, const int* pictures, const int* p, int strength)
{
    using namespace shard;
    // With the angle as scale, a shard at 90 degrees is drawn at about 1.57 and one at 180 at
    // about 3.14. A positive spin therefore makes it grow while it turns and a negative one
    // shrinks it.
    const double a = Deg(p[kAngle]);
    AddDraw(system, p[kX] / 100, p[kY] / 100, a, a, pictures[p[kPicture]], strength);
}

/// Shards that fly out fast, turning by turn degrees a frame, drawn at scale s / 100 and turned s degrees for their
/// scale value s, fading by 20 until they are freed.
void PlayFadingShards(const Pool& pool, const CSystem& system, const int* pictures, int turn)
{
    using namespace shard;
    // Each shard is drawn before it is updated, so it shows once at its starting place and
    // strength. From 255 it is drawn 13 times, at 255, 235 and so on down to 15; the next step
    // gives -5 and frees it.
    pool.ForEachLive([&](int* p) {
        AddDraw(system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kScale]), pictures[p[kPicture]], p[kAlpha]);
        ++p[kAge];
        Move(p);
        // Speed falls to five sixths a frame, so a shard covers about six times its starting speed
        // in all, most of it in the first few frames.
        p[kSpeed] = p[kSpeed] * 100 / 120;
        p[kDir] += turn;
        p[kAlpha] -= 20;
        if (p[kAlpha] < 0)
            p[kAge] = 0;
    });
}

/// Fills every record of the pool with a slow shard at (x, y): speed, direction, angle, spin and picture.
void FillDrifting(const Pool& pool, int x, int y)
{
    using namespace shard;
    // Scale and alpha are left unset because DrawTumbling takes the scale from the angle and the
    // strength from its caller. Speeds are 2.4 to 26.4 pixels a frame.
    pool.FillAll([&](int* p) {
        p[kX] = x;
        p[kY] = y;
        p[kSpeed] = dx_get_rand(2400) + 240;
        p[kDir] = dx_get_rand(359);
        p[kAngle] = dx_get_rand(359);
        p[kSpin] = SignedSpin(1, 2);
        p[kPicture] = ShardPicture();
    });
}

} // namespace

// The pools are set up again on every call, while their records live on in AnimWork between
// frames. An orb that reaches its lifetime feeds the burst, flakes, sparkles and rings pools.
// Those are played before the orbs, so whatever an orb releases is first drawn on the next frame.
void CSpell_00540::DrawFrame(int f)
{
    using namespace shard;
    const int tx = TargetX(), ty = TargetY();
    const Pool opening(AnimWork, 2000, 2499, 20), burst(AnimWork, 50, 249, 20);
    const Pool orbs(AnimWork, 0, 99), flakes(AnimWork, 500, 999), rings(AnimWork, 1000, 1099);
    const Pool sparkles(AnimWork, 2000, 2199);
    if (f == 1)
        FillDrifting(opening, tx * 100, ty * 100);
    opening.ForEachLive([&](int* p) {
        // The strength depends on the frame alone: it first rises above 0 at frame 27, where (27 -
        // 24) / 3 is 1, and would reach its cap of 40 at frame 144.
        DrawTumbling(*system, pictures, p, CSystem::Min((f - 24) / 3, 40));
        Move(p);
        p[kAngle] += p[kSpin];
    });

    // Orbs: { age, centre x, centre y, radius, angle, spin angle, scale, alpha, spin, lifetime }.
    enum : int { kCx = 1, kCy, kRadius, kOAngle, kSpinAngle, kOScale, kOAlpha, kOSpin, kLifetime };
    if (f <= 40 && f % 8 == 0) {
        if (int* p = orbs.Spawn()) {
            p[kCx] = (tx + 80 - dx_get_rand(160)) * 100;
            // The offset is lopsided: the centre lies between 110 pixels above the target and 50
            // below it, while x spreads evenly by 80 to either side.
            p[kCy] = (ty + 50 - dx_get_rand(160)) * 100;
            // The start is 480 to 1280 pixels out. The division by 1.13 each frame leaves about a
            // nineteenth of that after 24 steps, so even the farthest orb is then within about 70
            // pixels of its centre.
            p[kRadius] = dx_get_rand(80000) + 48000;
            p[kOAngle] = dx_get_rand(359);
            p[kSpinAngle] = dx_get_rand(359);
            p[kOScale] = dx_get_rand(500) + 160;
            p[kOAlpha] = 0;
            p[kOSpin] = SignedSpin(10, 5);
            p[kLifetime] = dx_get_rand(12) + 24;
        }
    }
    burst.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100;
        AddDraw(*system, x, y, p[kScale] / 100.0, Deg(p[kAngle]), pictures[p[kPicture]], p[kAlpha]);
        AddDraw(*system, x, y, p[kScale] / 300.0, Deg(p[kAngle]), pictures[9], p[kAlpha] * 2 / 3);
        ++p[kAge];
        Move(p);
        p[kSpeed] = p[kSpeed] * 100 / 120;
        p[kAngle] += p[kSpin];
        DecaySpin(p);
        p[kAlpha] -= 7;
    });
    flakes.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), pictures[1], p[kAlpha]);
        ++p[kAge];
        Move(p);
        p[kScale] += p[kScaleStep];
        p[kAlpha] -= 2;
    });
    sparkles.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), pictures[2], p[kAlpha]);
        ++p[kAge];
        Move(p);
        p[kSpeed] = p[kSpeed] * 100 / 110;
        p[kAlpha] -= 8;
    });
    rings.ForEachLive([&](int* p) {
        // Age drives both size and strength, so a ring needs only its position at emission. At age
        // 36 the scale has grown to 3.2 and the strength has run down to 0.
        AddDraw(*system, p[kX] / 100, p[kY] / 100, 1.4 + 0.05 * p[kAge], 0, pictures[9], 36 - p[kAge]);
        ++p[kAge];
    });
    orbs.ForEachLive([&](int* p) {
        // The angle stays fixed while the radius shrinks, so the orb runs straight at its centre.
        // The point is taken before the radius changes and is used again below, so the shards
        // start exactly where the orb was last drawn.
        const ScreenPoint at = Polar(p[kCx], p[kCy], p[kOAngle], kRadiansPerDegree, p[kRadius]);
        AlphaDraw(*system, at.x / 100, at.y / 100, p[kOScale] / 100.0, Deg(p[kSpinAngle]), pictures[0], p[kOAlpha] / 3);
        AddDraw(*system, at.x / 100, at.y / 100, p[kOScale] / 100.0, Deg(p[kSpinAngle]), pictures[0], p[kOAlpha]);
        ++p[kAge];
        p[kRadius] = p[kRadius] * 100 / 113;
        p[kSpinAngle] += p[kOSpin];
        p[kOScale] = p[kOScale] * 100 / 105;
        p[kOAlpha] += 20;
        // Orbs still within their lifetime leave here; everything below runs once per orb, on the
        // frame its age reaches the limit.
        if (p[kAge] < p[kLifetime])
            return;
        p[kAge] = 0;
        burst.Spawn(36, [&](int* s) {
            s[kX] = at.x;
            s[kY] = at.y;
            s[kSpeed] = dx_get_rand(5200) + 800;
            s[kDir] = dx_get_rand(359);
            s[kScale] = dx_get_rand(100) + 20;
            s[kAngle] = dx_get_rand(359);
            s[kSpin] = SignedSpin(4, 12);
            s[kAlpha] = 255;
            s[kPicture] = ShardPicture();
        });
        flakes.Spawn(6, [&](int* s) {
            s[kX] = at.x + 6000 - dx_get_rand(12000);
            s[kY] = at.y + 6000 - dx_get_rand(12000);
            s[kSpeed] = dx_get_rand(360) + 120;
            s[kDir] = dx_get_rand(359);
            s[kScale] = dx_get_rand(64) + 24;
            s[kScaleStep] = dx_get_rand(1);
            s[kAngle] = dx_get_rand(359);
            s[kAlpha] = dx_get_rand(30) + 30;
        });
        sparkles.Spawn(10, [&](int* s) {
            s[kX] = at.x + 3000 - dx_get_rand(6000);
            s[kY] = at.y + 3000 - dx_get_rand(6000);
            s[kDir] = dx_get_rand(359);
            s[kSpeed] = dx_get_rand(3500) + 500;
            s[kScale] = dx_get_rand(52) + 8;
            s[kAngle] = dx_get_rand(359);
            s[kAlpha] = dx_get_rand(100) + 150;
        });
        if (int* r = rings.Spawn()) {
            r[kX] = at.x;
            r[kY] = at.y;
        }
    });
    // Flash and shake follow the frame number, not the orbs, whose lifetimes are random. The flash
    // pulses six times, from 60 down to 6 every ten frames; the shake pulses five times, from 15
    // to 6, and ends ten frames earlier.
    if (f >= 30 && f <= 89)
        WhiteFlash(60 - 6 * (f % 10));
    system->ShakeAmplitude = f >= 30 && f <= 79 ? 15 - f % 10 : 0;
}

// The blast and its rings start from the fixed point (400, 280), while the ambient shards drift
// out from the target. New shards and rings are emitted before their pools are played, so they
// appear on the same frame.
void CSpell_00541::DrawFrame(int f)
{
    using namespace shard;
    constexpr int bx = 40000, by = 28000;
    const Pool main(AnimWork, 0, 499, 20), ambient(AnimWork, 500, 999, 20), rings(AnimWork, 2000, 2099);
    constexpr int kRingTurn = kAlpha; // rings carry no alpha of their own: their strength is their age
    if (f == 1)
        FillDrifting(ambient, TargetX() * 100, TargetY() * 100);
    ambient.ForEachLive([&](int* p) {
        DrawTumbling(*system, pictures, p, CSystem::Min((f - 12) / 3, 40));
        Move(p);
        p[kAngle] += p[kSpin];
    });
    if (f < 80) {
        main.Spawn(f / 3 + 5, [&](int* p) {
            p[kX] = bx;
            p[kY] = by;
            // Both the floor and the spread grow with the frame: at frame 0 the speed is 800 to
            // 6000, at frame 79 it is 1985 to 15085. The number emitted also rises, from 5 to 31 a
            // frame.
            p[kSpeed] = 15 * f + dx_get_rand(100 * f + 5200) + 800;
            p[kDir] = dx_get_rand(359);
            p[kScale] = dx_get_rand(120) + 10;
            p[kAlpha] = 255;
            p[kPicture] = ShardPicture();
        });
    }
    PlayFadingShards(main, *system, pictures, 6);
    if (f <= 49 && f % 7 == 0) {
        if (int* p = rings.Spawn()) {
            p[kX] = bx;
            p[kY] = by;
            p[kSpeed] = dx_get_rand(32) + 320;
            p[kDir] = dx_get_rand(359);
            p[kScale] = dx_get_rand(32) + 200;
            p[kAngle] = dx_get_rand(359);
            p[kSpin] = 10;
            p[kRingTurn] = dx_get_rand(3) + 2;
        }
    }
    rings.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100, strength = 5 * p[kAge];
        const double angle = Deg(p[kAngle]);
        AddDraw(*system, x, y, p[kScale] / 900.0, angle, pictures[1], strength);
        AlphaDraw(*system, x, y, p[kScale] / 1000.0, angle, pictures[0], strength);
        AddDraw(*system, x, y, p[kScale] / 1000.0, angle, pictures[0], strength);
        ++p[kAge];
        Move(p);
        // Up to age 40 the ring speeds up and grows by a ninth each frame while its path curves by
        // 2 to 5 degrees. After that it coasts straight on at a fixed size, with only its strength
        // still rising.
        if (p[kAge] < 40) {
            p[kSpeed] = p[kSpeed] * 100 / 90;
            p[kScale] = p[kScale] * 100 / 90;
            p[kDir] += p[kRingTurn];
            p[kAngle] += p[kSpin];
        }
    });
    if (f >= 80 && f <= 99)
        WhiteFlash(600 - 6 * f);
    // The shake builds to 15 at frame 79, drops to 2 at frame 80 as the white flash begins, and
    // climbs again to 9 at frame 87 before it is set to 0.
    system->ShakeAmplitude = f <= 79 ? f / 5 : f <= 87 ? f - 78 : 0;
}

// Two streams leave the same point until shortly before frame 55, when the drift pool is filled
// across the screen. The emit lambda serves both streams, which differ only in starting alpha; the
// fade-out player ignores the angle and spin it sets.
void CSpell_00542::DrawFrame(int f)
{
    using namespace shard;
    constexpr int bx = 40000, by = 28000;
    const int m = 100 * f + 5200;
    const Pool fadeOut(AnimWork, 0, 499, 20), fadeIn(AnimWork, 500, 1999, 20), drift(AnimWork, 2000, 2499, 20);
    const auto emit = [&](int* p, int alpha) {
        p[kX] = bx;
        p[kY] = by;
        p[kSpeed] = 15 * f + dx_get_rand(m) + 800;
        p[kDir] = dx_get_rand(359);
        p[kScale] = dx_get_rand(120) + 10;
        p[kAngle] = dx_get_rand(359);
        p[kSpin] = SignedSpin(4, 12);
        p[kAlpha] = alpha;
        p[kPicture] = ShardPicture();
    };
    if (f < 40)
        fadeIn.Spawn(f + 7, [&](int* p) { emit(p, 0); });
    // Nothing in this loop frees a shard, so this limit is what takes the stream off the screen.
    // It ends on the frame that fills the drift pool and starts the flash, which hides the switch.
    if (f < 55) {
        fadeIn.ForEachLive([&](int* p) {
            AddDraw(
                *system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), pictures[p[kPicture]], p[kAlpha]);
            // This second, faint copy has a fixed strength of 6, so a new shard already shows
            // while its own alpha is still 0.
            DrawTumbling(*system, pictures, p, 6);
            ++p[kAge];
            Move(p);
            p[kSpeed] = p[kSpeed] * 100 / 120;
            p[kDir] += 4;
            p[kAngle] += p[kSpin];
            DecaySpin(p);
            p[kAlpha] += 20;
        });
    }
    if (f < 50)
        fadeOut.Spawn(f / 4 + 5, [&](int* p) { emit(p, 255); });
    // A shard from the last emission, at frame 49, is drawn 13 times, so this stream runs on to
    // frame 61 under the flash.
    PlayFadingShards(fadeOut, *system, pictures, 6);
    if (f == 55) {
        drift.FillAll([&](int* p) {
            p[kX] = dx_get_rand(80000);
            p[kY] = dx_get_rand(60000);
            p[kSpeed] = dx_get_rand(2400) + 240;
            p[kDir] = dx_get_rand(359);
            p[kScale] = dx_get_rand(50) + 10;
            p[kAngle] = dx_get_rand(359);
            p[kSpin] = SignedSpin(1, 2);
            // At 6 a frame, a start of 200 lasts 34 draws and a start of 400 lasts 67, so the
            // field thins out gradually.
            p[kAlpha] = dx_get_rand(200) + 200;
            p[kPicture] = ShardPicture();
        });
    }
    drift.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100;
        const double scale = p[kScale] / 100.0, angle = Deg(p[kAngle]);
        AddDraw(*system, x, y, scale, angle, pictures[1], p[kAlpha] / 2);
        AddDraw(*system, x, y, scale, angle, pictures[0], p[kAlpha]);
        // The strength of 24 does not follow the alpha, so this copy stays steady until the record
        // is freed and then goes at once.
        DrawTumbling(*system, pictures, p, 24);
        ++p[kAge];
        Move(p);
        p[kAngle] += p[kSpin];
        p[kAlpha] -= 6;
        if (p[kAlpha] < 0)
            p[kAge] = 0;
    });
    if (f >= 55 && f <= 79)
        WhiteFlash(790 - 10 * f);
    // The shake opens at 25 with the flash and loses 1 every two frames, reaching 6 at frame 94
    // before it is cut to 0.
    system->ShakeAmplitude = f >= 55 && f <= 94 ? 25 - (f - 55) / 2 : 0;
}

void CSpell_00543::DrawFrame(int f)
{
    using namespace shard;
    const int tx = TargetX(), ty = TargetY();
    const Pool crystals(AnimWork, 0, 99);
    if (f <= 32 && f % 8 == 0) {
        if (int* p = crystals.Spawn()) {
            p[kAngle] = dx_get_rand(359);
            p[kScale] = dx_get_rand(100) + 100;
            p[kAlpha] = 0;
            p[kSpin] = SignedSpin(2, 4);
        }
    }
    // The crystals share the target as their centre and differ only in angle, size and spin. They
    // shrink by about a twentieth a frame while brightening by 10, which reads as closing in.
    crystals.ForEachLive([&](int* p) {
        AddDraw(*system, tx, ty, p[kScale] / 100.0, Deg(p[kAngle]), pictures[0], p[kAlpha]);
        ++p[kAge];
        p[kAngle] += p[kSpin];
        p[kScale] = p[kScale] * 100 / 105;
        p[kAlpha] += 10;
    });
    // From frame 58 two still copies take over. The first falls from 400 to 0 at frame 108; the
    // larger, slowly growing one falls from 200 and is spent by frame 87.
    if (f >= 58) {
        AddDraw(*system, tx, ty, 1.5, 0, pictures[0], 864 - 8 * f);
        AddDraw(*system, tx, ty, 2.2 + 0.012 * (f - 58), 0, pictures[0], 606 - 7 * f);
    }
    if (f >= 58 && f <= 77)
        WhiteFlash(614 - 8 * f);
}
