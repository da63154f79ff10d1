// The scripts of roster character 1: 500 (a spirit lance gathering on the target), 501 (a turning glyph and
// falling comets), 502 (a healing emblem over two cyan circles) and 503 (a ground sigil with rising stars).
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Draws four spell animations, one frame per call, from the frame number f and from state kept in
// AnimWork between calls. Each script sets its scalars at frame 1 if it has any, then spawns
// particles into pools, which are fixed ranges of AnimWork, and draws and advances them in the
// same pass. Because drawing also moves the state on, a script has to be called once per frame and
// in order. Positions are mostly held in hundredths of a pixel and divided when drawn. The pools
// reach index 2999, so the scalars at kScalar must lie outside that range.
constexpr spark::Style kLanceBurst{ 2000, 4000, 5, 50, 120 };

} // namespace

void CSpell_00500::DrawFrame(int f)
{
    // A reference into AnimWork, not a local, so the value lives on to the next frame.
    int& orbScale = AnimWork[kScalar];
    int& orbAngle = AnimWork[kScalar + 1];
    if (f == 1) {
        orbScale = 3000;
        orbAngle = 0;
    }
    // Read anew on each frame, so the orb follows a target that moves, while particles keep the
    // centre they were spawned with.
    const int tx = TargetX(), ty = TargetY();

    enum : int { kAge, kCx, kCy, kRadius, kAngle, kScale, kShrink, kStrength, kFlash, kFade };
    const Pool gathering(AnimWork, 0, 99);
    if (f < 25) {
        // Spawn gives null when the pool is full, and the particle is then skipped.
        if (int* p = gathering.Spawn()) {
            p[kCx] = tx * 100;
            p[kCy] = ty * 100;
            // Starts 200 to 400 pixels out, as dx_get_rand includes its upper bound.
            p[kRadius] = 20000 + dx_get_rand(20000);
            p[kAngle] = dx_get_rand(359);
            p[kScale] = 300 + dx_get_rand(400);
            p[kShrink] = 2 + dx_get_rand(4);
            p[kStrength] = 1;
            p[kFlash] = 120 + dx_get_rand(60);
            p[kFade] = 4 + dx_get_rand(2);
        }
    }
    gathering.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kCx], p[kCy], p[kAngle], kRadiansPerDegree, p[kRadius]);
        ++p[kAge];
        if (f < 30) {
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, 0, pictures[7], p[kStrength]);
            // Shrinks by a ratio, so the pull inward is fast at first and then eases. With a
            // shrink of 6, a radius of 40000 becomes 37735.
            p[kRadius] = p[kRadius] * 100 / (100 + p[kShrink]);
            p[kScale] = p[kScale] * 100 / (100 + p[kShrink]);
            p[kStrength] += 6;
            // The last gathering frame replaces the slowly built strength with 120 to 180, so the
            // particles flare at frame 30 and then fade by 4 to 6 a frame.
            if (f == 29)
                p[kStrength] = p[kFlash];
        } else {
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 500.0, 0, pictures[7], p[kStrength]);
            p[kStrength] -= p[kFade];
        }
    });

    const double angle = Tenths(orbAngle);
    if (f < 30) {
        AddDraw(*system, tx, ty - 30, orbScale / 1000.0, angle, pictures[0], 9 * f);
        AddDraw(*system, tx, ty - 30, orbScale / 500.0, angle, pictures[6], 4 * f + 30);
        // The step grows with f: over frames 1 to 29 the scale falls from 3000 to 390 and the
        // angle climbs to 3915, where it stays for the later frames.
        orbScale -= 6 * f;
        orbAngle += 9 * f;
    } else {
        // The strength starts at 500, drops under 255 at frame 40 and reaches 0 at frame 50, so
        // the orb holds before it fades.
        AddDraw(*system, tx, ty - 30, 1.0, angle, pictures[0], 500 - 25 * (f - 30));
        AddDraw(*system, tx, ty - 30, 1.5, angle, pictures[5], 200 - 10 * (f - 30));
        AddDraw(*system, tx, ty - 30, 4.5 + 0.045 * (f - 30), 0, pictures[4], 495 - 8 * f);
    }

    const Pool burst(AnimWork, 1000, 1099, kClearOnSpawn);
    if (f == 30) {
        // All 80 sparks start in one frame, within 30 pixels of the target on both axes; the pool
        // holds 100.
        burst.Spawn(80, [&](int* p) {
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty + 30 - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kLanceBurst);
        });
    }
    spark::Play(burst, *system, pictures[1], kLanceBurst);
    if (f >= 30 && f <= 39)
        WhiteFlash(100 - 10 * (f - 30));
    // The amplitude belongs to the shared system object, so it is written on every frame: 12 at
    // frame 30, 2 at frame 49, and 0 otherwise to end the shaking.
    system->ShakeAmplitude = f >= 30 && f <= 49 ? (50 - f) / 2 + 2 : 0;
}

void CSpell_00501::DrawFrame(int f)
{
    int& red = AnimWork[kScalar];
    int& green = AnimWork[kScalar + 1];
    int& blue = AnimWork[kScalar + 2];
    int& phase = AnimWork[kScalar + 3];
    // Degrees, and it only falls. The first step is about 64 and the steps shrink from there. The
    // guard f < 60 keeps the base of pow positive, since a negative base with exponent 1.4 gives
    // NaN.
    int& glyph = AnimWork[kScalar + 4];
    int& ring = AnimWork[kScalar + 5];
    if (f == 1) {
        red = 255;
        green = blue = phase = glyph = 0;
        ring = 60;
    }
    constexpr int cx = 400, cy = 280;

    if (f < 70) {
        // The tint applies to every later draw, so it must go back to white once the glyph is
        // done.
        dx_set_draw_bright(red, green, blue);
        AddDraw(*system, cx, cy, 2.4, Deg(glyph), pictures[0], CSystem::Min(200, 1000 - 20 * f));
        AlphaDraw(*system, cx, cy, 1.2, Deg(-glyph), pictures[1], CSystem::Min(255, 1400 - 20 * f));
        AddDraw(*system, cx, cy, 1.2, Deg(-glyph), pictures[1], CSystem::Min(128, 700 - 10 * f));
        dx_set_draw_bright(255, 255, 255);
        if (phase == 0) {
            red -= 10;
            green += 10;
            // Red runs out after 26 frames (255 - 260 = -5), just as green passes 255, so both are
            // clamped and the fade to blue begins.
            if (red < 0) {
                red = 0;
                green = 255;
                phase = 1;
            }
        } else {
            green -= 10;
            blue += 10;
            // After frame 52 this is true on each frame, which holds the tint at pure blue.
            if (green < 0) {
                green = 0;
                blue = 255;
            }
        }
        // The glyph winds up fast and slows to a stop at frame 60.
        if (f < 60)
            glyph = int(glyph - std::pow((60 - f) / 3.0, 1.4));
    }
    // The ring waits at 60 until frame 25, so it opens at scale 0.6 with strength 40 and grows by
    // 28 percent a frame.
    if (f >= 25) {
        AddDraw(*system, cx, cy, ring / 100.0, 0, pictures[3], 8 * f - 160);
        // Past the screen a hundred times over, the ring stops growing rather than overflowing.
        ring = int(Grow(ring, 128, 100, 1'000'000));
    }

    // Orbiters: ints { age, centre x, centre y, radius, angle, strength, scale, picture, turn }; trails: { age, x,
    // y, scale, strength, picture }.
    enum : int { kAge, kCx, kCy, kRadius, kAngle, kStrength, kScale, kPicture, kTurn };
    enum : int { kTx = 1, kTy, kTScale, kTStrength, kTPicture };
    const Pool orbiters(AnimWork, 0, 99);
    const Pool trails(AnimWork, 100, 999);
    // Takes the pool as a parameter because orbiters and comets leave the same kind of trail in
    // separate ranges.
    const auto trail = [&](const Pool& pool, ScreenPoint at, int scale, int picture) {
        if (int* t = pool.Spawn()) {
            t[kTx] = at.x;
            t[kTy] = at.y;
            t[kTScale] = scale;
            t[kTStrength] = 255;
            t[kTPicture] = picture;
        }
    };
    const auto drawTrails = [&](const Pool& pool) {
        pool.ForEachLive([&](int* t) {
            AddDraw(
                *system, t[kTx] / 100, t[kTy] / 100, t[kTScale] / 100.0, 0, pictures[t[kTPicture] + 3], t[kTStrength]);
            ++t[kAge];
            t[kTStrength] -= 25;
            // Age 0 frees the slot. From 255 in steps of 25, a trail is drawn 11 times, the last
            // time at strength 5.
            if (t[kTStrength] < 0)
                t[kAge] = 0;
        });
    };
    // Frames 3, 6 and so on to 24 give eight orbiters. At 45 degrees per slot they close the
    // circle, and j / 3 gives them pictures 10 to 12.
    if (f < 25 && f % 3 == 0) {
        if (int* p = orbiters.Spawn()) {
            const int j = orbiters.Number(p);
            p[kCx] = cx * 100;
            p[kCy] = cy * 100;
            p[kRadius] = 12800;
            p[kAngle] = 45 * j;
            p[kStrength] = 50;
            p[kScale] = 40;
            p[kPicture] = 10 + j / 3;
            p[kTurn] = dx_get_rand(10) - 5;
        }
    }
    // Drawn before the orbiters so that the trails lie behind them; a trail left in this frame
    // first shows in the next.
    drawTrails(trails);
    orbiters.ForEachLive([&](int* p) {
        const int i = orbiters.Number(p);
        const ScreenPoint at = Polar(p[kCx], p[kCy], p[kAngle], kRadiansPerDegree, p[kRadius]);
        AlphaDraw(*system, at.x / 100, at.y / 100, p[kScale] / 100.0, 0, pictures[p[kPicture]], p[kStrength]);
        AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 100.0, 0, pictures[p[kPicture]], p[kStrength]);
        ++p[kAge];
        p[kStrength] += 25;
        // Orbiters are released one after another, two frames apart: slot 0 at frame 25, slot 7 at
        // frame 39. This works because they are not freed, so a slot number stays with its
        // orbiter.
        if (f >= 2 * i + 25) {
            // Held once far off the screen, so the point stays an int.
            p[kRadius] = int(Grow(p[kRadius], 120, 100, 100'000'000));
            p[kAngle] += p[kTurn];
            p[kScale] = std::min(p[kScale] * 130 / 100, 3000);
        }
        // The floor of 40 matches the resting orbiter's size; two thirds of 40 would be 26.
        trail(trails, at, CSystem::Max(p[kScale] * 2 / 3, 40), p[kPicture]);
    });

    AddDraw(*system, cx, cy, 1.25, Deg(25 * f), pictures[2], 400 - 24 * f);

    // Comets: ints { age, anchor x, anchor y, radius, angle, scale, radius step, turn, scale step, picture }.
    enum : int { kAx = 1, kAy, kCRadius, kCAngle, kCScale, kCStep, kCTurn, kCScaleStep, kCPicture };
    const Pool comets(AnimWork, 1000, 1099);
    const Pool cometTrails(AnimWork, 1100, 1999);
    // Impacts: ints { age, x, y, size, angle, strength, picture }; debris: { age, x, y, x speed, y speed, strength,
    // scale, angle, picture }.
    enum : int { kIx = 1, kIy, kISize, kIAngle, kIStrength, kIPicture };
    enum : int { kDx = 1, kDy, kDvx, kDvy, kDStrength, kDScale, kDAngle, kDPicture };
    const Pool impacts(AnimWork, 2000, 2099);
    const Pool debris(AnimWork, 2100, 2999);
    // Seven comets, at frames 48, 52 and so on to 72.
    if (f >= 48 && f <= 72 && f % 4 == 0) {
        if (int* p = comets.Spawn()) {
            const int j = comets.Number(p);
            p[kAx] = 4000 + 100 * dx_get_rand(720);
            p[kAy] = 20000 + 100 * dx_get_rand(210);
            p[kCRadius] = 90000;
            p[kCAngle] = 210;
            p[kCScale] = 270;
            p[kCStep] = -4500;
            p[kCTurn] = dx_get_rand(3) + 1;
            p[kCScaleStep] = -12;
            // Number counts from the start of AnimWork, hence the minus 1000. Slots 1000 and 1001
            // get picture 10, slots 1004 and 1005 picture 12.
            p[kCPicture] = 10 + (j - 1000) / 2;
            // Half the comets come in from the other side. 330 degrees with the turn negated is
            // the mirror image of 210 degrees.
            if (dx_get_rand(1) == 1) {
                p[kCAngle] = 330;
                p[kCTurn] = -p[kCTurn];
            }
        }
    }
    impacts.ForEachLive([&](int* p) {
        const int x = p[kIx] / 100, y = p[kIy] / 100, size = p[kISize], age = p[kAge];
        const double angle = Deg(p[kIAngle]);
        // One Blend call serves the three draws below it, as the mode stays set until it is
        // changed.
        Blend(DX_BLEND_ADD, p[kIStrength]);
        DrawXY(*system, x, y, size / 100.0, size / 200.0, angle, pictures[1]);
        DrawXY(*system, x, y, size / 25.0, size / 50.0, angle, pictures[p[kIPicture]]);
        DrawXY(*system, x, y, size / 20.0 + 0.1 * age, size / 60.0 + 0.033 * age, angle, pictures[p[kIPicture] + 3]);
        ++p[kAge];
        p[kIStrength] -= 6;
    });
    drawTrails(cometTrails);
    comets.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kAx], p[kAy], p[kCAngle], kRadiansPerDegree, p[kCRadius]);
        AlphaDraw(*system, at.x / 100, at.y / 100, p[kCScale] / 100.0, 0, pictures[p[kCPicture]], 255);
        AddDraw(*system, at.x / 100, at.y / 100, p[kCScale] / 100.0, 0, pictures[p[kCPicture]], 255);
        ++p[kAge];
        p[kCRadius] += p[kCStep];
        p[kCAngle] += p[kCTurn];
        p[kCScale] += p[kCScaleStep];
        trail(cometTrails, at, p[kCScale], p[kCPicture]);
        // From 90000 in steps of 4500 the radius is exactly 0 on the 21st draw, so the comet is
        // seen on its anchor before it is freed, and the impact lands on that same point.
        if (p[kCRadius] >= 0)
            return;
        p[kAge] = 0;
        if (int* i = impacts.Spawn()) {
            i[kIx] = at.x;
            i[kIy] = at.y;
            i[kISize] = dx_get_rand(33) + 66;
            i[kIAngle] = dx_get_rand(359);
            i[kIStrength] = 200;
            // Already moved on by 3, and the impact loop adds 3 again for its outer glow: comet
            // picture 10 uses 13 and 16 here. Debris keeps the comet's own number and adds 3 when
            // drawn.
            i[kIPicture] = p[kCPicture] + 3;
        }
        debris.Spawn(24, [&](int* d) {
            d[kDx] = at.x + 100 * (60 - dx_get_rand(120));
            d[kDy] = at.y + 100 * (40 - dx_get_rand(80));
            d[kDvx] = 300 - dx_get_rand(600);
            d[kDvy] = -dx_get_rand(1400) - 400;
            d[kDStrength] = dx_get_rand(128) + 128;
            d[kDScale] = dx_get_rand(14) + 2;
            d[kDAngle] = dx_get_rand(359);
            d[kDPicture] = p[kCPicture];
        });
    });
    debris.ForEachLive([&](int* d) {
        Blend(DX_BLEND_ADD, d[kDStrength]);
        KitDraw(d[kDx] / 100, d[kDy] / 100, d[kDScale] / 100.0, Deg(d[kDAngle]), pictures[d[kDPicture] + 3]);
        ++d[kAge];
        d[kDx] += d[kDvx];
        d[kDy] += d[kDvy];
        d[kDStrength] -= 4;
        // The upward speed decays towards 0 and does not turn, so debris rises and hangs instead
        // of falling back.
        d[kDvy] = d[kDvy] * 100 / 108;
    });

    // Fades from 150 to 10 over the frames in which the orbiters are released.
    if (f >= 25 && f <= 39)
        WhiteFlash(400 - 10 * f);
    // The two parts join without a jump: 24 up to frame 91, then 24 at frame 92 down to 1 at frame
    // 115.
    system->ShakeAmplitude = f >= 72 && f <= 91 ? 24 : f >= 92 && f <= 115 ? 116 - f : 0;
}

void CSpell_00502::DrawFrame(int f)
{
    int& spin = AnimWork[kScalar];
    int& phase = AnimWork[kScalar + 1];
    int& offset = AnimWork[kScalar + 2];
    if (f == 1) {
        spin = 1000;
        phase = 0;
        offset = -50000;
    }
    constexpr int bx = 400, by = 500;
    if (f >= 30 && f <= 119) {
        dx_set_draw_bright(0, 255, 255);
        Blend(DX_BLEND_ALPHA, 255);
        const double s6 = 2.4 + 0.024 * (f - 30), s5 = 1.6 + 0.016 * (f - 30);
        // The height is 0.33 of the width, which lays the circle flat on the ground; the two
        // circles turn in opposite directions.
        DrawXY(*system, bx, by, s6, 0.33 * s6, Deg(-9 * f), pictures[6]);
        DrawXY(*system, bx, by, s5, 0.33 * s5, Deg(15 * f), pictures[5]);
        dx_set_draw_bright(255, 255, 255);
        const int t = 3 * f - 90;
        AddDraw(*system, bx, by, 1.25, 0, pictures[0], 10 * f);
        AddDraw(*system, 400, 405, 1.25, 0, pictures[4], 200 - t);
        AddDraw(*system, bx, by, 0.6, 0, pictures[0], 10 * f);
        AddDraw(*system, 400, 455, 0.6, 0, pictures[4], 200 - t);
        // Drawn twice because additive blending sums the passes, making the burst brighter than
        // one draw can.
        Repeated(2, [&] { AddDraw(*system, bx, by, 0.1 + 0.02 * (f - 30), 0, pictures[0], 620 - 10 * f); });
    }
    if (f < 120) {
        Blend(DX_BLEND_ADD, 6 * f);
        DrawXY(*system, 400, offset / 1000 + 470, 0.6 * spin / 1000, 0.6, 0, pictures[1]);
        // In thousandths of a pixel. The emblem sinks quickly, from -50000 to -8920 by frame 78,
        // then barely moves around frame 80. The square grows again after that, and min stops the
        // emblem at its resting height.
        if (offset < 0)
            offset = std::min(offset + ((80 - f) / 2) * ((80 - f) / 2), 0);
        const int u = ((f + 12) / 2) * ((f + 12) / 2) / 5;
        if (phase == 0) {
            spin -= u;
            // Swings between 1000 and -1000 and carries the overshoot back: -1100 becomes -900. As
            // the spin scales the width, a negative value mirrors the picture and the emblem seems
            // to turn about its upright axis.
            if (spin < -1000) {
                spin = -spin - 2000;
                phase = 1;
            }
        } else {
            spin += u;
            if (spin > 1000) {
                spin = 2000 - spin;
                phase = 0;
            }
        }
    }
    // Gets the offset just updated and the same base height of 470, so the sparks keep to the
    // emblem.
    EmblemSparks(Pool(AnimWork, 0, 499), *system, f, 120, offset, 470, pictures[2]);

    // Risers: ints { age, centre x, centre y, angle, radius, turn, scale (thousandths) }.
    enum : int { kAge, kCx, kCy, kAngle, kRadius, kTurn, kScale };
    const Pool risers(AnimWork, 500, 999);
    // Three risers on each even frame from 30 to 118 make 135, well within the pool's 500 slots.
    if (f % 2 == 0 && f >= 30 && f <= 119) {
        risers.Spawn(3, [&](int* p) {
            p[kCx] = 40000;
            p[kCy] = 47000;
            p[kAngle] = dx_get_rand(359);
            p[kRadius] = dx_get_rand(18000) + 3000;
            p[kTurn] = dx_get_rand(4) + 2;
            p[kScale] = dx_get_rand(450) + 150;
        });
    }
    risers.ForEachLive([&](int* p) {
        const ScreenPoint at = PolarFlat(p[kCx], p[kCy], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
        AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, Deg(8 * p[kAge]), pictures[2],
            CSystem::Min(255, 10 * p[kAge]));
        ++p[kAge];
        // The centre climbs 2 pixels a frame while the radius widens by 2 percent, which turns the
        // orbit into an opening spiral.
        p[kCy] -= 200;
        p[kAngle] += p[kTurn];
        p[kRadius] = p[kRadius] * 102 / 100;
        p[kScale] = p[kScale] * 103 / 100;
    });

    // The first flash falls from 200 to 10. The second climbs from 0 to 190 at frame 119, the last
    // frame on which emblem and circles are drawn, and so covers their going.
    if (f >= 30 && f <= 49)
        WhiteFlash(500 - 10 * f);
    else if (f >= 100 && f <= 119)
        WhiteFlash(10 * f - 1000);
    else if (f >= 120 && f <= 129)
        WhiteFlash(9680 - 80 * f);
}

void CSpell_00503::DrawFrame(int f)
{
    const int ty = TargetY();
    const double a = Deg(3 * f);
    if (f < 100) {
        // Both formulas meet at 200 on frame 80, so the fade starts without a jump; the same holds
        // for the 600 and 760 formulas below.
        const int ground = f <= 79 ? CSystem::Min(10 * f, 200) : 680 - 6 * f;
        Blend(DX_BLEND_ADD, ground);
        DrawXY(*system, 400, ty, 1.7, 1.7 / 3, a, pictures[0]);
        DrawXY(*system, 400, ty - 25, 1.9, 1.9 / 3, -a, pictures[0]);
        Blend(DX_BLEND_ALPHA, f <= 79 ? CSystem::Min(10 * f, 200) : 600 - 5 * f);
        dx_set_draw_bright(255, 96, 0);
        DrawXY(*system, 400, ty, 2.5, 2.5 / 3, a, pictures[1]);
        dx_set_draw_bright(255, 255, 255);
    }

    // Orbiters: ints { age, centre x, centre y, radius, angle, size }.
    enum : int { kAge, kCx, kCy, kRadius, kAngle, kSize };
    const Pool orbiters(AnimWork, 0, 99);
    if (f <= 12 && f % 4 == 0) {
        if (int* p = orbiters.Spawn()) {
            p[kCx] = 40000;
            p[kCy] = ty * 100;
            p[kRadius] = 22000;
            // Spread by slot number: slots 0, 1 and 2 start at 0, 90 and 180 degrees.
            p[kAngle] = 90 * orbiters.Number(p);
            p[kSize] = 75;
        }
    }
    if (f < 100) {
        orbiters.ForEachLive([&](int* p) {
            dx_set_draw_bright(255, 180, 0);
            Blend(DX_BLEND_ADD, f <= 79 ? 200 : 760 - 7 * f);
            const ScreenPoint at = PolarFlat(p[kCx], p[kCy], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
            DrawXY(*system, at.x / 100, at.y / 100, p[kSize] / 100.0, p[kSize] / 300.0, Deg(4 * p[kAge]), pictures[2]);
            DrawXY(*system, at.x / 100, at.y / 100, p[kSize] / 30.0, p[kSize] / 90.0, 0, pictures[3]);
            dx_set_draw_bright(255, 255, 255);
            ++p[kAge];
            // The turn is 28 degrees at age 1 and, by integer division, 0 from age 25. Without the
            // limit the square would grow again past age 30 and restart the spin.
            if (p[kAge] < 30)
                p[kAngle] += (30 - p[kAge]) * (30 - p[kAge]) / 30;
        });
    }

    const Pool stars(AnimWork, 100, 499);
    if (f >= 40 && f <= 99) {
        stars.Spawn(2, [&](int* p) {
            // Motes take thousandths of a pixel, not the hundredths used by the orbiters above.
            const int x = dx_get_rand(800) * 1000;
            const int y = (ty + dx_get_rand(200) - 100) * 1000;
            rising_mote::Start(p, x, y);
        });
    }
    rising_mote::Play(stars, *system, pictures[7], { 104 });

    // The emblem climbs one pixel a frame, and the strengths start from 0 at frame 40, so nothing
    // pops in.
    if (f >= 40 && f <= 99) {
        AlphaDraw(*system, 400, ty - f - 60, 0.6, a, pictures[4], 5 * f - 200);
        AlphaDraw(*system, 400, ty - f - 60, 1.0, 0, pictures[5], 5 * f - 200);
        AddDraw(*system, 400, 800, 3 + 0.12 * (f - 40), 0, pictures[6], 12 * f - 480);
    }
    // Rises to 140 by frame 99 and jumps to 300 at frame 100, just as the ground sigil, orbiters
    // and emblem stop being drawn, then fades to 15 at frame 119.
    if (f >= 85 && f <= 99)
        WhiteFlash(10 * f - 850);
    else if (f >= 100 && f <= 119)
        WhiteFlash(1800 - 15 * f);
}
