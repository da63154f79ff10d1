// The scripts of roster character 27: 630 (a spirit lance gathering on the target, as roster 1's, with rising
// sparks), 631 (a spinning flare with streaks), 632 (a column of rings over the caster) and 633 (rising bubbles).
#include "platform/dx.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

/// Brightening sparks around the target, drawn at scale / 100 (630, 632).
void RisingSparks(const Pool& pool, const CSystem& system, int picture, int f, int lastFrame, int tx, int ty,
    int spreadX, int upY, int spreadY)
{
    // Only spawning stops after lastFrame; Play below goes on so that the last sparks finish.
    // Heights run from ty + upY - spreadY to ty + upY, which for 630 means 200 above the target to
    // 120 below it.
    if (f <= lastFrame) {
        pool.Spawn(2, [&](int* p) {
            const int x = (tx + spreadX / 2 - dx_get_rand(spreadX)) * 100;
            const int y = (ty + upY - dx_get_rand(spreadY)) * 100;
            spark_rule::Spawn(p, x, y, 0, -1);
        });
    }
    spark_rule::Play(pool, system, picture, 100, DX_BLEND_ADD, 10);
}

} // namespace

void CSpell_00630::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // These two are references into AnimWork, so scale and angle carry over from one frame to the
    // next. Their slots must stay outside every pool range used here.
    int& scale = AnimWork[99998];
    int& angle = AnimWork[99999];
    if (f == 1)
        scale = 3000;
    RisingSparks(Pool(AnimWork, 1500, 1999), *system, pictures[8], f, 29, tx, ty, 320, 120, 320);

    // Motes: { age, centre x, centre y, radius, direction (degrees), scale, shrink, strength, hit strength, fade }.
    enum : int { kAge, kCx, kCy, kRadius, kDir, kScale, kShrink, kStrength, kHit, kFade };
    const Pool motes(AnimWork, 0, 99);
    // One mote a frame gathers until frame 24, each starting 200 to 400 pixels from the target.
    if (f <= 24) {
        if (int* p = motes.Spawn()) {
            p[kCx] = tx * 100;
            p[kCy] = ty * 100;
            p[kRadius] = dx_get_rand(20000) + 20000;
            p[kDir] = dx_get_rand(359);
            p[kScale] = dx_get_rand(400) + 300;
            p[kShrink] = dx_get_rand(4) + 2;
            p[kStrength] = 1;
            p[kHit] = dx_get_rand(60) + 120;
            p[kFade] = dx_get_rand(2) + 4;
        }
    }
    motes.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kCx], p[kCy], p[kDir], kRadiansPerDegree, p[kRadius]);
        ++p[kAge];
        if (f < 30) {
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, 0, pictures[7], p[kStrength]);
            // Dividing by 102 to 106 pulls radius and scale in by the same ratio, so a mote
            // shrinks as it nears the target.
            p[kRadius] = p[kRadius] * 100 / (p[kShrink] + 100);
            p[kScale] = p[kScale] * 100 / (p[kShrink] + 100);
            p[kStrength] += 6;
            // By now the strengths differ with age, 175 for a mote from frame 0 and 31 for one
            // from frame 24. The swap to the stored 120 to 180 brings them into one range for the
            // hit, when they hold still at double scale and fade.
            if (f == 29)
                p[kStrength] = p[kHit];
        } else {
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 500.0, 0, pictures[7], p[kStrength]);
            p[kStrength] -= p[kFade];
        }
    });

    if (f < 30) {
        AddDraw(*system, tx, ty - 30, scale / 1000.0, Tenths(angle), pictures[0], 9 * f);
        AddDraw(*system, tx, ty - 30, scale / 500.0, Tenths(angle), pictures[6], 4 * f + 30);
        // The step grows with f, so the lance closes in ever faster: from 3.0 on frame 1 to 0.564
        // on its last draw at frame 29. A longer gathering phase would need a larger start value,
        // as only 390 thousandths are left.
        scale -= 6 * f;
        angle += 9 * f;
    } else {
        // The angle is no longer changed, so the lance stays at the heading it had reached, a
        // little over one turn from its start.
        AddDraw(*system, tx, ty - 30, 1.0, Tenths(angle), pictures[0], 1250 - 25 * f);
        AddDraw(*system, tx, ty - 30, 1.5, Tenths(angle), pictures[5], 500 - 10 * f);
        AddDraw(*system, tx, ty - 30, 4.5 + 0.045 * (f - 30), 0, pictures[4], 495 - 8 * f);
    }

    const Pool splinters(AnimWork, 1000, 1099);
    if (f == 30)
        shards::Spawn(splinters, 80, tx, ty, 2000, 4000);
    shards::Play(splinters, *system, pictures[1]);
}

void CSpell_00631::DrawFrame(int f)
{
    // g is negative until frame 30 and is used for drawing only from then on.
    const int px = TargetX(), py = TargetY() - 40, g = f - 30;
    if (f < 30) {
        Repeated(2, [&] { AddDraw(*system, px, py, 0.5 + 0.03 * f, 0, pictures[1], 11 * f); });
    } else {
        // The strength carries on from 319 to 320 at the switch, while the scale jumps from 1.37
        // to 2.0.
        Repeated(2, [&] { AddDraw(*system, px, py, 2.0 + 0.01 * g, 0, pictures[1], 320 - 8 * g); });
        Repeated(2, [&] { AddDraw(*system, px, py, 1.0 + 0.01 * g, 0, pictures[2], 320 - 8 * g); });
        // These two turn by plain radians a frame.
        AddDraw(*system, px, py, 1 + 0.005 * g, 3.0 * f, pictures[3], 320 - 16 * g);
        // Runs against the layer above, 2 radians (about 115 degrees) back for every 3 forward,
        // and fades more slowly, to frame 56 instead of 50.
        AddDraw(*system, px, py, 0.6 + 0.003 * g, -2.0 * f, pictures[3], 320 - 12 * g);
    }
    const Pool streaks(AnimWork, 0, 499, kClearOnSpawn);
    // The spawn area grows by 15 pixels a frame to each side, from a single point at frame 0 to
    // 585 pixels at frame 39.
    if (f <= 39) {
        streaks.Spawn(10, [&](int* p) {
            const int x = (px + 15 * f - dx_get_rand(30 * f)) * 100;
            const int y = (py + 15 * f - dx_get_rand(30 * f)) * 100;
            SpawnGust(p, x, y, 50, 400);
        });
    }
    swirl::Play(streaks, *system, pictures[0], kGust);
    if (f >= 30 && f <= 44)
        WhiteFlash(120 - 80 * g);
    system->ShakeAmplitude = f >= 30 && f <= 49 ? (50 - f) / 2 : 0;
}

void CSpell_00632::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // Same glow as in 627, with the strength dropping from 348 to 240 at frame 30 and ending at
    // frame 50.
    AddXY(*system, tx, ty - 40, 1.2 + 0.03 * f, 1.2 + 0.03 * f, 0, pictures[2], f < 30 ? 12 * f : 600 - 12 * f);
    RisingSparks(Pool(AnimWork, 500, 999), *system, pictures[3], f, 29, tx, ty, 160, 40, 160);
    StackedShackles(Pool(AnimWork, 0, 99), *system, pictures[0], f, tx, ty, -30);
}

void CSpell_00633::DrawFrame(int f)
{
    const Pool bubbles(AnimWork, 0, 199);
    // Tries to add one bubble a frame at the target, 40 in all; Play keeps running afterwards so
    // they can finish rising.
    if (f <= 39)
        SpawnMote(bubbles, TargetX(), TargetY(), 1000, 1500);
    rising_mote::Play(bubbles, *system, pictures[0], { 102 });
}
