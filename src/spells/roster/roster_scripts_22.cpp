// The scripts of roster character 22: 605 (globes and sparks over a flat ring), 606 (a dark core throwing embers
// over columns) and 607 (two fireballs leaving puffs, cinders and flame bursts).
#include "platform/dx.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

// Plays three animations from the frame number and pools in AnimWork. 605 and 606 lay pictures
// straight from formulas in the frame number and add pooled globes, columns, sparks and embers,
// sharing one routine for the sparks. 607 just places two records, at frames 0 and 16, and leaves
// their play to TrailBurst under the row below. Pools advance one step per call, so a skipped or
// repeated frame would change what follows.
constexpr TrailBurstRow kFireballs{ 0, 99, true, { 0, 3 }, 100, { 2, 1 }, 4, { 5, 6 }, { 6, 3 }, 2, 12, 4000, 4000 };

/// The sparks drifting in from the right (605, 606): two a frame, alpha-blended.
void DriftingSparks(const Pool& pool, const CSystem& system, int picture, int f, int lastFrame, int top)
{
    // The last frame ends the spawning but not the play, so sparks already in the air finish their
    // course.
    if (f <= lastFrame) {
        pool.Spawn(2, [&](int* p) {
            // The spread is centred on 400 at each frame while it widens: 250 to 550 at frame 0,
            // 13 to 787 at frame 79.
            const int x = (550 + 3 * f - dx_get_rand(6 * f + 300)) * 100;
            const int y = (top + f - dx_get_rand(2 * f + 100)) * 100;
            spark_rule::Spawn(p, x, y, 200, 120);
        });
    }
    spark_rule::Play(pool, system, picture, 1000, DX_BLEND_ALPHA, -5);
}

} // namespace

void CSpell_00605::DrawFrame(int f)
{
    const double s = 1 + 0.04 * f;
    // The strength climbs past 255 and is brought back to exactly 255 at frame 80, from where it
    // falls by 25 a frame and is below 0 at frame 91.
    AddXYF(*system, 400, 310, s, s / 3, Deg(4 * f), pictures[4], f < 80 ? 15 * f : 255 - 25 * (f - 80));
    const Pool swells(AnimWork, 0, 99);
    if (f <= 45)
        swell::Spawn(swells, 400, 280, 400, 260, 40, 40);
    swell::Play(swells, *system, pictures, 8);
    DriftingSparks(Pool(AnimWork, 100, 999), *system, pictures[5], f, 44, 310);
}

void CSpell_00606::DrawFrame(int f)
{
    // From frame 100 the given strength is ignored and one common fade is used, 240 down to 0 at
    // frame 120, so the rings and the core go out together.
    const auto faded = [f](int strength) { return f <= 99 ? strength : 240 - 12 * (f - 100); };
    const double inner = 0.7 + 0.003 * f, outer = 0.9 + 0.006 * f;
    AddXYF(*system, 400, 250, inner, inner / 3, Deg(3 * f), pictures[0], faded(15 * f));
    AddXYF(*system, 400, 280, outer, outer / 3, Deg(-4 * f), pictures[0], faded(15 * f));
    // The alpha copy covers what lies behind the core, and the additive copy of the same picture
    // then lights it up, so their order matters.
    AlphaDraw(*system, 400, 160, 0.8 + 0.008 * f, 0, pictures[3], faded(25 * f));
    AddDraw(*system, 400, 160, 0.8 + 0.008 * f, 0, pictures[3], faded(25 * f));

    const Pool columns(AnimWork, 1000, 1199);
    if (f <= 60 && f % 2 == 0)
        column::Spawn(columns, (550 + 3 * f - dx_get_rand(6 * f + 300)) * 100, 60, 80, 50, 3 * f + 80);
    column::Play(columns, *system, pictures[2]);
    DriftingSparks(Pool(AnimWork, 500, 999), *system, pictures[2], f, 79, 290);

    // Embers: { age, x, y, heading (degrees), speed, fall, scale (hundredths), glow, shade }.
    enum : int { kAge, kX, kY, kHeading, kSpeed, kFall, kScale, kGlow, kShade };
    const Pool embers(AnimWork, 0, 499);
    if (f <= 80) {
        embers.Spawn(3, [&](int* p) {
            p[kX] = 40000;
            p[kY] = 16000;
            p[kHeading] = 140 + dx_get_rand(220);
            p[kSpeed] = 400 + dx_get_rand(f + 400);
            p[kFall] = 0;
            p[kScale] = 5 + dx_get_rand(f / 2 + 20);
            p[kGlow] = p[kShade] = 200 + dx_get_rand(3 * f + 100);
        });
    }
    embers.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100;
        const double scale = p[kScale] / 100.0;
        Repeated(2, [&] { AddDraw(*system, x, y, scale, 0, pictures[2], p[kGlow]); });
        // The shade is laid over the glow and fades faster. Both start equal: from 300 the shade
        // is gone after 30 frames and the glow after 50, so an ember begins dark and ends bright.
        Repeated(2, [&] { AlphaDraw(*system, x, y, scale, 0, pictures[4], p[kShade]); });
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kY] += p[kFall];
        // The fall is raised after it is used, so the first step has none and later ones add 40,
        // 80, 120: the embers arc over and drop.
        p[kFall] += 40;
        p[kGlow] -= 6;
        p[kShade] -= 10;
    });
    if (f <= 69) {
        AddDraw(*system, 400, 160, 1.2 + 0.02 * f, 0, pictures[5], 4 * f - 40);
        // This second layer rises above 0 from frame 51, against frame 11 for the one before, and
        // so strengthens the glow ahead of the flash.
        AddDraw(*system, 400, 160, 1.2 + 0.02 * f, 0, pictures[5], 4 * f - 200);
    }
    if (f >= 70 && f <= 89)
        WhiteFlash(720 - 8 * f);
    system->ShakeAmplitude = f <= 69 ? f / 4 : f <= 99 ? (100 - f) / 4 : 0;
}

void CSpell_00607::DrawFrame(int f)
{
    const int ty = TargetY();
    const auto fireball = [&](int x, int y, int speed, int heading, int turn) {
        if (int* p = Pool(AnimWork, 0, 99).Spawn()) {
            p[1] = x;
            p[2] = y;
            p[3] = speed;
            p[4] = heading;
            p[5] = turn;
            p[6] = 56;
        }
    };
    if (f == 0)
        fireball(-12000, (ty - 40) * 100, 2800, 120, -4);
    if (f == 16)
        fireball(-16000, (ty + 10) * 100, 2000, -170, 7);
    TrailBurst(AnimWork, *system, pictures, kFireballs);
    // The shake holds 12 through frame 59 and then loses 1 a frame, from 12 at frame 60 to 1 at
    // frame 71.
    system->ShakeAmplitude = f <= 59 ? 12 : f <= 71 ? 72 - f : 0;
}
