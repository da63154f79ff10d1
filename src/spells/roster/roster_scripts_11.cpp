// The scripts of roster character 11, each over a tumbling spark burst: 550 (a blade and spinning discs), 551 (a
// swinging comet over a fog band), 552 (a ring, dust, rising sparks and pillars of light) and 553 (scythes).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/blade_sweep.h"
#include "spells/shapes/collapsing_core.h"
#include "spells/shapes/script_kit.h"
#include "system/float24.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kSteepBladeLine = 1.98967506;
// The blade's row uses the same angle that places its starting point in 550, so the two must
// change together.
constexpr SlashSweepRow kBlade{ kSteepBladeLine, 3.2, 10000, 0, 3 };
// Start and Play both take this style, and 550 and 553 share it, so a change here alters both
// blasts.
constexpr spark::Style kBlast{ 2600, 3000, 5, 50, 120, 300, 200, 12 };

/// Two spinning discs on the target that slow to a stop: drawn from the class's first frame on.
void Discs(CSpell& s, int f, int first, int picture, bool flat)
{
    // The rotation adds up in AnimWork between frames, so a script must set this slot to 0 before
    // its first visible disc; 550 and 553 do so at frame 1.
    int& spin = s.AnimWork[kScalar];
    const int tx = s.TargetX(), ty = s.TargetY() - 30;
    if (f < first)
        return;
    // One blend setting covers all the draws below. It starts at 320 and reaches 0 after 64
    // frames, just after the discs stop.
    Blend(DX_BLEND_ADD, 320 - 5 * (f - first));
    const CSystem& system = *s.system;
    Draw(system, tx, ty, 2.0, Tenths(spin), s.pictures[picture]);
    if (flat)
        Draw(system, tx, ty, 2.0, Tenths(spin), s.pictures[picture]);
    Draw(system, tx, ty, 2.5, Tenths(-spin), s.pictures[picture]);
    if (flat)
        DrawXY(system, tx, ty, 3.2, 3.2 / 3, Tenths(-spin), s.pictures[picture]);
    const int end = first + 60;
    // The step falls roughly with the square of the frames left: 60 left gives 30 * 60 / 6 = 300
    // tenths, or 30 degrees, while 3 left gives 0. The halving rounds down first.
    if (f < end)
        spin += ((end - f) / 2 * (end - f)) / 6;
}

} // namespace

// The blade's position is kept in two AnimWork slots beside the disc spin. It starts 800 pixels
// back along its line from a point 30 above the target. Frame 10 brings the burst, discs and
// shake, and frame 18 the spark blast.
void CSpell_00550::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    int& bladeX = AnimWork[kScalar + 1];
    int& bladeY = AnimWork[kScalar + 2];
    if (f == 1) {
        AnimWork[kScalar] = 0;
        const ScreenPoint b = Along(100 * tx, 100 * ty - 3000, kSteepBladeLine, -80000);
        bladeX = b.x;
        bladeY = b.y;
    }
    if (f == 10)
        tumble::Burst(AnimWork, 50, 100 * tx, 100 * ty);
    // The strength rises from 6 at frame 10 to 24 at frame 46, and the fade starts from the same
    // 24 at frame 60, ending at frame 72.
    tumble::Play(AnimWork, *system, pictures[5], f < 60 ? CSystem::Min((f - 10) / 2 + 6, 24) : 144 - 2 * f);

    const Pool blast(AnimWork, 200, 499, kClearOnSpawn);
    if (f == 18) {
        blast.Spawn(80, [&](int* p) {
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty + 30 - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kBlast);
        });
    }
    spark::Play(blast, *system, pictures[5], kBlast);
    if (f >= 10 && f <= 49) {
        Repeated(4, [&] { AddDraw(*system, tx, ty - 40, 0.4 + 0.005 * f, 0, pictures[4], 320 - 6 * f); });
    }
    SlashSweep(*system, AnimWork, pictures, f, tx, ty - 30, bladeX, bladeY, kBlade);
    Discs(*this, f, 10, 7, false);
    system->ShakeAmplitude = f >= 10 && f <= 34 ? 2 * (35 - f) : 0;
}

void CSpell_00551::DrawFrame(int f)
{
    const int ty = TargetY();
    if (f == 0)
        tumble::Burst(AnimWork, 40, 40000, 60000);
    tumble::Play(AnimWork, *system, pictures[3], f < 70 ? CSystem::Min(f / 8 + 16, 48) : 165 - 2 * f);
    // This blend applies to the fog band drawn next, which fades out at frame 85.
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
    // The trail is played before the comet emits into it, so new particles show from the next
    // frame and the comet is drawn over the older ones.
    head_trail::Play(trail, *system, pictures[1], 120, 0);
    comet.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[1], 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        // The swing flag holds the turning direction. The heading climbs to 30, falls in six steps
        // to -30 and climbs back, a cycle of 12 frames, so the comet weaves as it crosses from the
        // left.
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

void CSpell_00552::DrawFrame(int f)
{
    if (f == 0)
        tumble::Burst(AnimWork, 50, 100 * TargetX(), 100 * TargetY());
    // This script only starts the burst; the drawing is left to the shared routine, which gets two
    // AnimWork slots for its own values.
    PlayCollapsingCore(*system, AnimWork, pictures, f, AnimWork[kScalar], AnimWork[kScalar + 1]);
}

// Scythes sweep in one by one on multiples of 3 up to frame 21. Frame 40 is the impact, on which
// the burst, great scythe, slashes, sparks, discs and flash all start, so moving it means changing
// each of these tests.
void CSpell_00553::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    if (f == 1)
        AnimWork[kScalar] = 0;
    if (f == 40)
        tumble::Burst(AnimWork, 50, 100 * tx, 100 * ty);
    tumble::Play(AnimWork, *system, pictures[4], f < 90 ? CSystem::Min((f - 40) / 2 + 6, 24) : 204 - 2 * f);

    if (f <= 21 && f % 3 == 0) {
        if (int* p = blade_sweep::Heads(AnimWork).Spawn())
            blade_sweep::StartSweeping(p, 40000, 30000, f);
    }
    if (f == 40) {
        // The great scythe goes into the same pool as the sweeping ones, so the single Play call
        // below drives both kinds.
        if (int* p = blade_sweep::Heads(AnimWork).Spawn())
            blade_sweep::StartGreat(p, tx, ty);
    }
    blade_sweep::Play(AnimWork, *system, pictures, 1);

    const Pool slashes(AnimWork, 1000, 1199);
    const Pool blast(AnimWork, 1200, 1499, kClearOnSpawn);
    splinter::PlayFan(slashes, *system, pictures[2], 100 * tx, 100 * ty - 3000, f == 40);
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
