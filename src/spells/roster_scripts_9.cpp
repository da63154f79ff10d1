// The scripts of roster character 11, each over a tumbling spark burst: 550 (a blade and spinning discs), 551 (a
// swinging comet over a fog band), 552 (a ring, dust, rising sparks and pillars of light) and 553 (scythes).
#include "platform/dx.h"
#include "spells/layers.h"
#include "spells/particles.h"
#include "spells/roster_script_kit.h"
#include "spells/roster_spells.h"
#include "system/float24.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kBladeLine = 1.98967506;
constexpr SlashSweepRow kBlade{ kBladeLine, 3.2, 10000, 0, 3 };
constexpr spark::Style kBlast{ 2600, 3000, 5, 50, 120, 300, 200, 12 };
constexpr splinter::Style kLongSlashes{ 60, 600, 2, 10, 300, 1600, 20, 30, 180, 0, 560, 320 };

/// A point on the flat ellipse around (400, 360): the angle is drawn first, then the radius.
template <class Radius> ScreenPoint OnEllipse(Radius&& radius)
{
    const double a = Deg(dx_get_rand(359));
    const int d = radius();
    // Everything is in hundredths of a pixel, and the vertical part is a third of the horizontal.
    // At 90 degrees a radius of 6000 lands about 20 pixels below the centre.
    return { int((Float24(std::cos(a)) * d + 40000).Trunc()), int((Float24(std::sin(a)) * d / 3 + 36000).Trunc()) };
}

/// Two spinning discs on the target that slow to a stop: drawn from the class's first frame on.
void Discs(CSpell& s, int f, int first, int picture, bool flat)
{
    // The angle, in tenths of a degree, is kept in AnimWork[kScalar] between frames. The calling
    // class has to zero it before its first disc frame; 550 and 553 do so at frame 1.
    int& spin = s.AnimWork[kScalar];
    const int tx = s.TargetX(), ty = s.TargetY() - 30;
    if (f < first)
        return;
    Blend(DX_BLEND_ADD, 320 - 5 * (f - first));
    const CSystem& system = *s.system;
    Draw(system, tx, ty, 2.0, Tenths(spin), s.pictures[picture]);
    if (flat)
        Draw(system, tx, ty, 2.0, Tenths(spin), s.pictures[picture]);
    Draw(system, tx, ty, 2.5, Tenths(-spin), s.pictures[picture]);
    if (flat)
        DrawXY(system, tx, ty, 3.2, 3.2 / 3, Tenths(-spin), s.pictures[picture]);
    const int end = first + 60;
    // The step falls with the square of the frames left: 300 tenths (30 degrees) with 60 left, 75
    // with 30 left, and 0 for the last three through whole-number division.
    if (f < end)
        spin += ((end - f) / 2 * (end - f)) / 6;
}

} // namespace

// Uses three scalars from kScalar on: the discs' angle and the blade's x and y, all set at frame
// 1. The tumbling sparks and the discs start at frame 10, the blast at frame 18.
void CSpell_00550::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    int& bladeX = AnimWork[kScalar + 1];
    int& bladeY = AnimWork[kScalar + 2];
    if (f == 1) {
        AnimWork[kScalar] = 0;
        // The blade starts 800 pixels back along its line from a point 30 above the target, the
        // same ty - 30 that SlashSweep is given.
        const ScreenPoint b = Along(100 * tx, 100 * ty - 3000, kBladeLine, -80000);
        bladeX = b.x;
        bladeY = b.y;
    }
    if (f == 10)
        tumble::Burst(AnimWork, 50, 100 * tx, 100 * ty);
    // The two formulas meet: 6 at frame 10, 24 from frame 46, still 24 at frame 60, then down by 2
    // a frame to 0 at frame 72.
    tumble::Play(AnimWork, *system, pictures[5], f < 60 ? CSystem::Min((f - 10) / 2 + 6, 24) : 144 - 2 * f);

    const ParticleRange blast(AnimWork, 200, 499);
    if (f == 18) {
        blast.Spawn(80, [&](int* p) {
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty + 30 - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kBlast);
        });
    }
    spark::Play(blast, *system, pictures[5], kBlast);
    if (f >= 10 && f <= 49) {
        for (int i = 0; i < 4; ++i)
            AddDraw(*system, tx, ty - 40, 0.4 + 0.005 * f, 0, pictures[4], 320 - 6 * f);
    }
    SlashSweep(*system, AnimWork, pictures, f, tx, ty - 30, bladeX, bladeY, kBlade);
    Discs(*this, f, 10, 7, false);
    system->ShakeAmplitude = f >= 10 && f <= 34 ? 2 * (35 - f) : 0;
}

// A single comet enters from 200 pixels left of the screen at 40 pixels a frame and weaves as it
// goes, shedding trail records. The fog band behind it loses 3 of strength a frame and is gone by
// frame 85.
void CSpell_00551::DrawFrame(int f)
{
    const int ty = TargetY();
    if (f == 0)
        tumble::Burst(AnimWork, 40, 40000, 60000);
    tumble::Play(AnimWork, *system, pictures[3], f < 70 ? CSystem::Min(f / 8 + 16, 48) : 165 - 2 * f);
    Blend(DX_BLEND_ADD, 255 - 3 * f);
    system->DrawImage(0, ty - 50, pictures[2], 1, 0);

    // The comet: { age, x, y, speed, heading, swing, scale }.
    enum : int { kAge, kX, kY, kSpeed, kHeading, kSwing, kScale };
    const Pool comet(AnimWork, 0, 99), trail(AnimWork, 100, 999);
    if (f == 1) {
        int* p = comet.Spawn();
        p[kX] = -20000;
        p[kY] = 100 * ty - 3000;
        p[kSpeed] = 4000;
        p[kHeading] = 0;
        p[kSwing] = 0;
        p[kScale] = 100;
    }
    // Played before the comet's own pass, so the trail lies under the comet and what is emitted
    // below first shows in the next frame.
    head_trail::Play(trail, *system, pictures[1], 120, 0);
    comet.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[1], 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        // kSwing is the turning direction. The heading runs 0, 10, 20, 30, then down to -30 and up
        // again, a full swing of 12 frames.
        if (p[kSwing] == 0) {
            p[kHeading] += 10;
            if (p[kHeading] >= 30)
                p[kSwing] = 1;
        } else {
            p[kHeading] -= 10;
            if (p[kHeading] <= -30)
                p[kSwing] = 0;
        }
        head_trail::Emit(trail, 24, p[kX], p[kY], 400, 2000, p[kSpeed], p[kHeading]);
    });
    if (f <= 12)
        WhiteFlash(90 - 7 * f);
    system->ShakeAmplitude = f <= 49 ? (50 - f) / 3 : 0;
}

// Dust spreads first (frames 0 to 14), the beam opens from frame 26, and sparks and pillars follow
// from frame 28. All of it is drawn and moved inside the frame 120 limit; after that just the
// closing flash remains.
void CSpell_00552::DrawFrame(int f)
{
    int& ring = AnimWork[kScalar];
    int& ringStep = AnimWork[kScalar + 1];
    if (f == 1) {
        ring = 1000;
        ringStep = 30;
    }
    if (f < 120) {
        if (f == 0)
            tumble::Burst(AnimWork, 50, 100 * TargetX(), 100 * TargetY());
        tumble::Play(AnimWork, *system, pictures[5], CSystem::Min(f / 7, 24));

        Blend(DX_BLEND_ADD, 15 * f);
        DrawXY(*system, 400, 360, ring / 1000.0, ring / 3000.0, Deg(6 * f), pictures[0]);
        ringStep = ringStep * 100 / 97;
        ring -= ringStep;
        if (f >= 26) {
            Blend(DX_BLEND_ADD, 20 * (f - 26));
            for (int i = 0; i < 2; ++i)
                DrawXYShaken(*system, 400, 200, 0.003 * (f - 26), 1.2, 0, pictures[1]);
        }
        if (f <= 19) {
            Blend(DX_BLEND_ADD, 300 - 10 * f);
            DrawXY(*system, 400, 360, f + 1, (f + 1) / 3.0, 0, pictures[2]);
        }

        // Dust: { age, x, y, scale, alpha, step }; sparks and pillars: { age, x, y, rise, x scale, y scale, alpha }.
        enum : int { kAge, kX, kY, kScale, kAlpha, kStep };
        // Continues from 3, so sparks and pillars share kAge, kX and kY with the dust, while their
        // other fields have a layout of their own.
        enum : int { kRise = 3, kSx, kSy, kSAlpha };
        const Pool dust(AnimWork, 0, 199), sparks(AnimWork, 200, 999), pillars(AnimWork, 1000, 1499);
        if (f <= 14) {
            dust.Spawn(10, [&](int* p) {
                // The radius is 80 to 120 percent of 50 pixels per frame elapsed: 0 at frame 0,
                // 560 to 840 pixels at frame 14, so the dust forms a ring running outwards.
                const ScreenPoint at = OnEllipse([&] { return (dx_get_rand(40) + 80) * 5000 * f / 100; });
                p[kX] = at.x;
                p[kY] = at.y;
                p[kScale] = dx_get_rand(25) + 5;
                p[kAlpha] = 200 - dx_get_rand(150);
                p[kStep] = -15;
            });
        }
        dust.ForEachLive([&](int* p) {
            Blend(DX_BLEND_ADD, p[kAlpha]);
            for (int i = 0; i < 3; ++i)
                DrawXY(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kScale] / 300.0, 0, pictures[3]);
            ++p[kAge];
            p[kAlpha] += p[kStep];
        });
        if (f >= 28) {
            // Two sparks a frame at first, three from frame 58, four from 88 and five from 118.
            sparks.Spawn((f - 28) / 30 + 2, [&](int* p) {
                const ScreenPoint at = OnEllipse([&] { return (dx_get_rand(40) + 80) * 250 * (f - 28) / 100; });
                p[kX] = at.x;
                p[kY] = at.y - 3000;
                const int v = -150 - 5 * (f - 28) - dx_get_rand(10 * (f - 28) + 300);
                // Speed is 60 to 140 percent of v, and negative means up. At frame 38 v lies
                // between -200 and -600, so later sparks tend to climb faster.
                p[kRise] = (dx_get_rand(80) + 60) * v / 100;
                p[kSx] = dx_get_rand(50) + 20;
                p[kSy] = dx_get_rand(360) + 120;
                p[kSAlpha] = dx_get_rand(150) + 100;
            });
        }
        sparks.ForEachLive([&](int* p) {
            Blend(DX_BLEND_ADD, p[kSAlpha]);
            DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kSx] / 1000.0, p[kSy] / 1000.0, 0, pictures[4]);
            ++p[kAge];
            p[kY] += p[kRise];
            // Width sets the lifetime: 20 is gone after 11 passes, 70 after 36, while the height
            // grows by about 6 percent a frame.
            p[kSx] -= 2;
            p[kSy] = p[kSy] * 100 / 94;
            if (p[kSx] < 0)
                p[kAge] = 0;
        });
        if (f >= 28 && f % 2 == 0) {
            pillars.Spawn((f - 28) / 40 + 1, [&](int* p) {
                // Takes just the x of the ellipse point; the pillars all stand at y 900, below the
                // screen, and reach up into it as they grow.
                p[kX] = OnEllipse([&] { return (dx_get_rand(40) + 80) * 500 * (f - 28) / 100; }).x;
                p[kY] = 90000;
                p[kSx] = dx_get_rand(80) + 60;
                p[kSy] = dx_get_rand(360) + 120;
                p[kSAlpha] = dx_get_rand(150) + 100;
            });
        }
        pillars.ForEachLive([&](int* p) {
            Blend(DX_BLEND_ADD, p[kSAlpha]);
            DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kSx] / 1000.0, p[kSy] / 1000.0, 0, pictures[4]);
            ++p[kAge];
            p[kSx] -= 4;
            // A little more than doubling each frame: held once the pillar reaches far over the screen, so its
            // scale stays an int once multiplied by the picture's size.
            const std::int64_t sy = p[kSy];
            p[kSy] = int(std::min<std::int64_t>(sy + sy * 100 / 94, 10'000'000));
            if (p[kSx] < 0)
                p[kAge] = 0;
        });
    }
    // Peaks at 190 on frame 119, the last frame of the scene above, then fades from 100 over the
    // ten frames after it.
    if (f >= 100 && f <= 119)
        WhiteFlash(10 * (f - 100));
    else if (f >= 120 && f <= 129)
        WhiteFlash(100 - 10 * (f - 120));
    system->ShakeAmplitude = f >= 30 && f <= 119 ? (f - 30) / 8 : 0;
}

// Eight scythes cross the field from frames 0 to 21, and one great scythe comes down at frame 40
// with the burst, slashes, blast and discs. What is seen of a scythe is the row of copies its head
// leaves behind.
void CSpell_00553::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    if (f == 1)
        AnimWork[kScalar] = 0;
    if (f == 40)
        tumble::Burst(AnimWork, 50, 100 * tx, 100 * ty);
    tumble::Play(AnimWork, *system, pictures[4], f < 90 ? CSystem::Min((f - 40) / 2 + 6, 24) : 204 - 2 * f);

    // Heads (never drawn) and their copies: { age, x, y, heading, angle (tenths), speed, scale, turn, alpha }.
    enum : int { kAge, kX, kY, kHeading, kAngle, kSpeed, kScale, kTurn, kAlpha };
    const Pool heads(AnimWork, 0, 99), copies(AnimWork, 100, 999);
    if (f <= 21 && f % 3 == 0) {
        if (int* p = heads.Spawn()) {
            const int a = dx_get_rand(3599);
            // The head starts 500 pixels from the centre on the side opposite to a, then flies 24
            // degrees off a, so it sweeps past the centre.
            const ScreenPoint at = Along(40000, 30000, Tenths(a + 1800), 50000);
            p[kX] = at.x;
            p[kY] = at.y;
            p[kHeading] = a + 240;
            p[kSpeed] = (dx_get_rand(150) + 100) * (200 * f + 4000) / 100;
            p[kAngle] = p[kHeading] + 20;
            // Scale and turn both follow the speed, so a faster scythe is larger and turns harder,
            // and all bend along much the same curve. A speed of 4000 gives scale 0.57 and a turn
            // of -2.2 degrees a step.
            p[kScale] = p[kSpeed] / 70;
            p[kTurn] = -p[kSpeed] / 180;
            p[kAlpha] = 2 * f + 100;
        }
    }
    if (f == 40) {
        if (int* p = heads.Spawn()) {
            // 4.1887896 is 240 degrees. With the 220 pixels added, the start is 80 left of the
            // target and about 520 above it, heading straight down.
            const ScreenPoint at = Along(100 * tx, 100 * ty, 4.1887896, 60000);
            p[kX] = at.x + 22000;
            p[kY] = at.y;
            p[kHeading] = 900;
            p[kSpeed] = 8000;
            p[kAngle] = 920;
            p[kScale] = 266;
            p[kTurn] = -44;
            p[kAlpha] = 255;
        }
    }
    heads.ForEachLive([&](int* p) {
        // Two full moves a frame, each leaving a copy, so the trail is twice as dense as one move
        // would make it.
        for (int step = 0; step < 2; ++step) {
            MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
            p[kHeading] += p[kTurn];
            p[kAngle] += p[kTurn];
            // Copies the eight fields after the age, kX to kAlpha; the copy's age stays as Spawn
            // set it. A field added to the enum needs this range widened.
            if (int* c = copies.Spawn())
                std::copy(p + 1, p + 9, c + 1);
        }
        ++p[kAge];
        if (p[kX] < -10000 || p[kX] >= 100000 || p[kY] < -10000 || p[kY] >= 80000)
            p[kAge] = 0;
    });
    // All dark layers are drawn before the glowing ones, so no copy darkens another's glow. Ageing
    // is left to the second pass, which lets both draw the same state.
    copies.ForEachLive([&](int* c) {
        for (int i = 0; i < 2; ++i)
            AlphaDraw(*system, c[kX] / 100, c[kY] / 100, c[kScale] / 100.0, Tenths(c[kAngle]), pictures[1], c[kAlpha]);
    });
    copies.ForEachLive([&](int* c) {
        AddDraw(*system, c[kX] / 100, c[kY] / 100, c[kScale] / 100.0, Tenths(c[kAngle]), pictures[0], c[kAlpha] / 2);
        ++c[kAge];
        // The extra 2 keeps the fade from stalling at low values: 100 becomes 92 - 2 = 90, and a
        // copy is dropped below 10.
        c[kAlpha] = c[kAlpha] * 100 / 108 - 2;
        if (c[kAlpha] < 10)
            c[kAge] = 0;
    });

    const Pool slashes(AnimWork, 1000, 1199);
    const ParticleRange blast(AnimWork, 1200, 1499);
    if (f == 40) {
        slashes.Spawn(60, [&](int* p) { splinter::Start(p, 100 * tx, 100 * ty - 3000, kLongSlashes); });
        if (int* p = slashes.Spawn())
            splinter::StartGreat(p, 100 * tx, 100 * ty - 3000);
    }
    slashes.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        splinter::Draw(*system, p, pictures[2], 100);
        splinter::Step(p, 20);
    });
    if (f == 40) {
        blast.Spawn(80, [&](int* p) {
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kBlast);
        });
    }
    spark::Play(blast, *system, pictures[4], kBlast);
    Discs(*this, f, 40, 3, true);
    if (f >= 40 && f <= 59)
        WhiteFlash(480 - 8 * f);
    // Frames 37 to 39 continue the formula of 25 to 36 below 0 (-1, -1, -2); the frame clock takes a negative
    // amplitude as it is.
    system->ShakeAmplitude = f <= 24 ? 5 : f <= 39 ? 5 - (f - 25) / 2 : f <= 69 && f >= 40 ? 70 - f : 0;
}
