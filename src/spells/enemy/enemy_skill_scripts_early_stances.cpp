// The scripts of enemy skills 20032 to 20035 and 20039 and of the stances, the burst strikes and the tremors.
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/enemy/enemy_skill_classes_early.h"
#include "spells/enemy/enemy_skill_kit.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

constexpr splinter::Style kSlashStreaks{ 60, 180, 2, 10, 200, 800, 20, 30, 359, 0, 400, 200 };
// The same style has to go to both spark::Start and spark::Play, and likewise for the burst sparks
// below; changing it in one call alone would mix two styles in one shard.
constexpr spark::Style kSlashShards{ 2000, 4000, 5, 30, 120, 300, 200, 15 };
constexpr spark::Style kBurstSparks{ 640, 2000, 5, 25, 116, 300, 200, 15 };
/// The doubling widths and heights stop here, far past the screen's edges, so no product leaves 64 bits.
constexpr std::int64_t kDoublingCap = 10'000'000;

/// A scale that grows by itself x 100 / 94 a frame (roughly doubling), held in 64 bits and capped.
int Doubled(int scale)
{
    // Growing by 100 / 94 of itself is the same as multiplying by 194 / 94, about 2.06, so 60
    // becomes roughly 124. The cap lies far below the largest int, so the cast back loses nothing.
    return int(Grow(scale, 194, 94, kDoublingCap));
}

} // namespace

// A chain of three pools: an unseen leader drops glows along its curve, and each glow releases one
// streak. Playing them in that order lets a glow show in the frame it is dropped and a streak in
// the frame it is released.
void CSpell_20032::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kHeading, kSpeed, kTurn, kFlag };
    // Glows and streaks give other meanings to the ints from 3 onwards; read each record only with
    // the names of its own pool.
    enum : int { kScale = 3, kAngle, kStreakDir };
    enum : int { kDir = 3, kStreakSpeed, kScaleX, kScaleY, kPicture };
    const Pool leaders(AnimWork, 0, 99), glows(AnimWork, 100, 499), streaks(AnimWork, 500, 999);

    if (f == 0) {
        if (int* p = leaders.Spawn()) {
            p[kX] = 10000;
            p[kY] = 2000;
            // Leader angles are tenths of a degree: it sets out at 30.0 and turns by -0.6 a frame,
            // covering 10 pixels each time.
            p[kHeading] = 300;
            p[kSpeed] = 1000;
            p[kTurn] = -6;
            p[kFlag] = 1;
        }
    }
    // The leader is never drawn: it only sheds one glow a frame, aimed across its course.
    leaders.ForEachLive([&](int* l) {
        ++l[kAge];
        MoveAlong(l[kX], l[kY], l[kHeading], kRadiansPerTenth, l[kSpeed]);
        l[kHeading] += l[kTurn];
        if (int* p = glows.Spawn()) {
            p[kX] = l[kX] + 4800 - dx_get_rand(9600);
            p[kY] = l[kY] + 4800 - dx_get_rand(9600);
            p[kScale] = 150 + dx_get_rand(150);
            p[kAngle] = dx_get_rand(359);
            // Converts tenths to whole degrees and adds a right angle, so a heading of 294 gives
            // 29 + 90 = 119. The glow carries this only to hand it on to its streak.
            p[kStreakDir] = l[kHeading] / 10 + 90;
        }
    });
    glows.ForEachLive([&](int* g) {
        Blend(DX_BLEND_ADD, 255);
        Draw(*system, g[kX] / 100, g[kY] / 100, g[kScale] / 100.0, Deg(g[kAngle]), pictures[0]);
        Draw(*system, g[kX] / 100, g[kY] / 100, g[kScale] / 80.0, Deg(g[kAngle] - 60), pictures[0]);
        Blend(DX_BLEND_NONE, 0);
        ++g[kAge];
        // The extra 1 guarantees that even small scales keep falling: 150 becomes 142 and then
        // 141.
        g[kScale] = g[kScale] * 95 / 100 - 1;
        // Retired glows leave at once, so that a finished one cannot go on to release a streak.
        if (g[kScale] < 3) {
            g[kAge] = 0;
            return;
        }
        // Testing for one exact age gives each glow a single streak, not one on every later frame.
        if (g[kAge] != 2)
            return;
        if (int* p = streaks.Spawn()) {
            p[kX] = g[kX];
            p[kY] = g[kY];
            p[kDir] = g[kStreakDir] + dx_get_rand(12) - 6;
            p[kStreakSpeed] = 600;
            p[kScaleX] = 200;
            p[kScaleY] = 400;
            // Picks one of pictures 1 to 5; picture 0 belongs to the glows.
            p[kPicture] = 1 + dx_get_rand(4);
        }
    });
    streaks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kScaleX] / 1000.0, p[kScaleY] / 1000.0, Deg(p[kDir]),
            pictures[p[kPicture]]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kStreakSpeed]);
        p[kStreakSpeed] = p[kStreakSpeed] * 108 / 110;
        p[kScaleY] = Decay(p[kScaleY], 120, 110);
    });
}

// Four discs appear ten frames apart, and each in turn jolts the screen. Flash and shake are
// running totals that the discs add to and the end of the script wears down, so the discs must be
// played before that.
void CSpell_20033::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kSize };
    enum : int { kDir = 3, kSpeed, kRise, kScale, kStrength };
    const Pool discs(AnimWork, 0, 99), sparks(AnimWork, 500, 999);
    // The flash level has to survive from frame to frame, so it lives in AnimWork too, at an index
    // far beyond the records of both pools. Being a reference, it takes the changes below
    // directly.
    int& flash = AnimWork[99990];

    if (f % 10 == 0 && f <= 30) {
        if (int* p = discs.Spawn()) {
            // The slot number sets the place in the row: slots 0 to 3 give x = 100, 286, 472 and
            // 658.
            p[kX] = (100 + 186 * discs.Number(p)) * 100;
            p[kY] = 52000;
            p[kSize] = 100;
        }
    }
    discs.ForEachLive([&](int* d) {
        const int a = d[kAge];
        const int x = d[kX] / 100, y = d[kY] / 100;
        const double size = d[kSize];
        // Strength passes 255 at age 11, holds there or above up to age 40, and then loses 25 a
        // frame, dropping below zero at age 51.
        Blend(DX_BLEND_ADD, a < 40 ? 25 * a : 255 - 25 * (a - 40));
        DrawXYShaken(*system, x, y, size / 90, size / 270, 0, pictures[2]);
        DrawXYShaken(*system, x, y, size / 90, size / 270, 0, pictures[1]);
        // The alpha layer is drawn a little smaller than the two additive ones, 1.0 against 1.11,
        // so that they remain visible around its rim. Heights are a third of the widths, which
        // lays the disc flat.
        Blend(DX_BLEND_ALPHA, a < 40 ? 18 * a : 255 - 25 * (a - 40));
        DrawXYShaken(*system, x, y, size / 100, size / 300, 0, pictures[0]);
        if (a >= 20) {
            // This ring exists from the knock onwards and spreads as it fades, reaching zero at
            // age 40.
            Blend(DX_BLEND_ADD, 400 - 20 * (a - 20));
            DrawXYShaken(*system, x, y, 2.4 + 0.04 * (a - 20), (2 + 0.1 * (a - 20)) / 3, 0, pictures[3]);
        }
        Blend(DX_BLEND_NONE, 0);
        ++d[kAge];
        // Each disc at its full size knocks the screen and whitens it; before that it throws sparks.
        if (d[kAge] == 20) {
            system->ShakeAmplitude += 10;
            flash += 100;
        } else if (d[kAge] < 20) {
            sparks.Spawn(3, [&](int* p) {
                p[kX] = d[kX] + 3000 - dx_get_rand(6000);
                p[kY] = d[kY] + 1000 - dx_get_rand(2000);
                p[kDir] = dx_get_rand(359);
                p[kSpeed] = 200 + dx_get_rand(200);
                // An upward push of up to 24 pixels a frame, kept apart from the heading so that
                // it can die away faster than the sideways speed.
                p[kRise] = -dx_get_rand(2400);
                p[kScale] = 1 + dx_get_rand(3);
                p[kStrength] = 200 + dx_get_rand(200);
            });
        }
    });
    sparks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        Repeated(2, [&] { Draw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[1]); });
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kSpeed]);
        p[kY] += p[kRise];
        p[kSpeed] = p[kSpeed] * 100 / 104;
        p[kRise] = p[kRise] * 100 / 112;
        p[kStrength] -= 6;
    });
    // Shown before it is lowered, so a fresh knock appears at its full value. Steps of 10 from
    // multiples of 100 land exactly on zero.
    WhiteFlash(flash);
    if (flash > 0)
        flash -= 10;
    // Never set outright: the knocks add to whatever amplitude is left, which runs down by one a frame.
    if (system->ShakeAmplitude > 0)
        system->ShakeAmplitude -= 1;
}

// Light gathers at a point 40 pixels above the target until frame 34, and from frame 35 it bursts
// into shards and embers with a flash and a shake.
void CSpell_20034::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kRadius, kAngle, kEmberScale, kEmberStrength, kEmberFade };
    enum : int { kShardWidth = 3, kShardAngle, kShardSpin, kShardStrength, kShardFade };
    const int tx = TargetX(), ty = TargetY(), py = ty - 40;

    if (f >= 15 && f <= 34) {
        const int k = f - 15;
        AddDraw(*system, tx, py, 1.5 + 0.08 * k, 0, pictures[2], 12 * k);
        // While the first picture swells, this one closes in from a scale of 20 to 1 as its
        // strength rises from 0 to 114.
        AddDraw(*system, tx, py, 20 - k, 0, pictures[0], 6 * k);
        Blend(DX_BLEND_NONE, 0);
    }
    // The burst's second layer has no picture of its own: nothing is drawn there.
    if (f >= 35)
        AddDraw(*system, tx, py, 4 + 0.04 * (f - 35), 0, pictures[0], 300 - 10 * (f - 35));
    Blend(DX_BLEND_NONE, 0);

    const Pool motes(AnimWork, 0, 99);
    // Motes are added up to the frame before the burst. The 4000 hundredths taken off are the same
    // 40 pixels as in py, so they gather on the point where the light is drawn.
    if (f <= 34)
        motes.Spawn(2, [&](int* p) { converging_mote::Start(p, tx * 100, ty * 100 - 4000, 2, 8); });
    converging_mote::Play(motes, *system, pictures[2]);
    Blend(DX_BLEND_NONE, 0);

    const Pool shards(AnimWork, 1500, 1599);
    if (f == 35) {
        shards.Spawn(48, [&](int* p) {
            // Shards are held in whole pixels, the embers below in hundredths; the draw calls of
            // each match.
            p[kX] = tx;
            p[kY] = py;
            p[kShardWidth] = 50 + dx_get_rand(200);
            // Angles and spin are tenths of a degree here, hence Tenths and not Deg when drawing;
            // the spin is at most 0.8 degrees a frame.
            p[kShardAngle] = dx_get_rand(3599);
            p[kShardSpin] = 8 - dx_get_rand(16);
            p[kShardStrength] = 500;
            // From 500, a loss of 12 to 18 a frame takes 28 to 42 frames.
            p[kShardFade] = -(12 + dx_get_rand(6));
        });
    }
    shards.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kShardStrength]);
        DrawXYShaken(*system, p[kX], p[kY], p[kShardWidth] / 100.0, 2.0, Tenths(p[kShardAngle]), pictures[1]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        p[kShardWidth] = p[kShardWidth] * 100 / 104;
        p[kShardAngle] += p[kShardSpin];
        p[kShardStrength] += p[kShardFade];
    });

    const Pool embers(AnimWork, 200, 499);
    if (f >= 35 && f <= 49) {
        // The size is also a random range and stays positive throughout the window, from 40 at
        // frame 35 down to 12 at frame 49.
        const int g = f - 35, size = 110 - 2 * f;
        embers.Spawn(12, [&](int* p) {
            p[kX] = tx * 100;
            p[kY] = ty * 100;
            // Both the inner edge and the depth of the ring grow: embers appear 0 to 80 pixels out
            // at first and 280 to 640 out on the last spawning frame. An ember's radius is not
            // changed afterwards, so the spread comes from where new ones appear.
            p[kRadius] = 2000 * g + dx_get_rand(2000 * g + 8000);
            p[kAngle] = dx_get_rand(359);
            p[kEmberScale] = size + dx_get_rand(size);
            p[kEmberStrength] = 200 + dx_get_rand(120);
            p[kEmberFade] = 6 + dx_get_rand(3);
        });
    }
    embers.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kRadius]);
        Blend(DX_BLEND_ADD, p[kEmberStrength]);
        Draw(*system, at.x / 100, at.y / 100, p[kEmberScale] / 100.0, 0, pictures[3]);
        Draw(*system, at.x / 100, at.y / 100, p[kEmberScale] / 150.0, 0, pictures[4]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        p[kEmberScale] += 1;
        p[kEmberStrength] -= p[kEmberFade];
    });

    if (f >= 35 && f <= 54)
        WhiteFlash(120 - 6 * (f - 35));
    // Runs from 8 down in integer steps, one every four frames, and is 0 from frame 67.
    system->ShakeAmplitude = f >= 35 && f <= 69 ? (70 - f) / 4 : 0;
}

// Four drops fall one after another; at age 24 each flattens into a splat and throws eight
// splashes. Drops are played first, so the new splashes are drawn in the same frame.
void CSpell_20035::DrawFrame(int f)
{
    using namespace drifter;
    const int tx = TargetX(), ty = TargetY();
    const Pool drops(AnimWork, 0, 99), splashes(AnimWork, 1000, 1499);

    if (f % 8 == 0 && f <= 24) {
        if (int* p = drops.Spawn()) {
            p[kX] = (tx + 40 - dx_get_rand(80)) * 100;
            p[kY] = (ty - 210 - dx_get_rand(60)) * 100;
            p[kSpeedX] = 0;
            p[kSpeedY] = 0;
            p[kScale] = 15 + dx_get_rand(15);
            p[kStrength] = 0;
        }
    }
    // Falling drops and splashes are the kit's own draws and stay put while the screen shakes; only a splat
    // moves with it.
    drops.ForEachLive([&](int* d) {
        const int x = d[kX] / 100, y = d[kY] / 100;
        Blend(DX_BLEND_ADD, d[kStrength]);
        if (d[kAge] < 24)
            KitDraw(x, y, d[kScale] / 100.0, 0, pictures[0]);
        else
            DrawXYShaken(*system, x, y, d[kScale] / 33.0, d[kScale] / 100.0, 0, pictures[0]);
        ++d[kAge];
        if (d[kAge] < 24) {
            d[kX] += d[kSpeedX];
            d[kY] += d[kSpeedY];
        }
        // Speed grows by one pixel a frame, so the fall accelerates. It keeps growing after
        // landing without effect, since the moves above stop at age 24.
        d[kSpeedY] += 100;
        // Fading hangs on the script's frame and not on the drop's age, so from frame 70 the
        // splats all fade together, whenever they landed.
        d[kStrength] += f < 70 ? 15 : -50;
        if (d[kAge] != 24)
            return;
        splashes.Spawn(8, [&](int* p) {
            p[kX] = d[kX];
            p[kY] = d[kY];
            p[kSpeedX] = 300 - dx_get_rand(600);
            p[kSpeedY] = -dx_get_rand(200);
            p[kScale] = 20 + dx_get_rand(20);
            p[kScaleStep] = 0;
            p[kStrength] = dx_get_rand(40);
            p[kAngle] = dx_get_rand(359);
            // An even choice between two kinds, which differ in the draw below: kind 0 shows at
            // full strength, kind 1 at two thirds.
            p[kKind] = dx_get_rand(1) == 1 ? 0 : 1;
        });
    });
    splashes.ForEachLive([&](int* p) {
        drifter::Draw(p, pictures[1], p[kKind] == 0 ? p[kStrength] : p[kStrength] * 2 / 3);
        Move(p);
        // Speed along y falls by 16 each frame, so splashes drift upwards ever faster instead of
        // dropping back.
        p[kSpeedY] -= 16;
        p[kStrength] += p[kAge] < 20 ? 3 : -3;
    });
}

// Twenty frames of charging, then a release made of up to three fading layers. The script keeps no
// particles, so each frame depends only on f, the target and the style.
void CStanceSkill::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY() - 40;
    if (f <= 19)
        AddDraw(*system, tx, ty, 1 + 0.02 * f, 0, pictures[1], 16 * f);
    if (f >= 20) {
        const int g = f - 20;
        if (style.afterglow)
            AddDraw(*system, tx, ty, 0.66 + 0.01 * f, 0, pictures[1], 225 - 7 * g);
        // The core holds one size and starts far above 255, reaching that value 13 frames after
        // the release and zero after 30.
        AddDraw(*system, tx, ty, style.coreScale, 0, pictures[0], 450 - 15 * g);
        // Widens as it fades and is gone 20 frames after the release, before the core.
        AddDraw(*system, tx, ty, 1.6 + 0.05 * g, 0, pictures[2], 320 - 16 * g);
    }
    if (f >= 20 && f <= 34)
        WhiteFlash(90 - 6 * (f - 20));
}

// A low band of light charges for twenty frames and then springs open; six slashes cross the row
// while thin bands shoot out from the left. The four pools have separate slot ranges and can be
// played in any order without disturbing one another.
void CSpell_20039::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kStep, kWidth, kHeight, kStrength };
    enum : int { kRingScale = 3, kRingStrength };
    const int ty = TargetY();

    Blend(DX_BLEND_ADD, f <= 19 ? 25 * f : 800 - 28 * (f - 20));
    // The height creeps up to 0.38 by frame 19 and leaps to 3.4 on frame 20, which marks the
    // release.
    DrawXYShaken(*system, 400, ty - 40, 2.0, f <= 19 ? 0.02 * f : 3 + 0.02 * f, 0, pictures[0]);

    const Pool bands(AnimWork, 0, 99), streaks(AnimWork, 100, 499), rings(AnimWork, 500, 599);
    const Pool shards(AnimWork, 600, 999, kClearOnSpawn);
    if (f >= 20 && f <= 25) {
        // The slash points sweep the row from left to right, one a frame.
        const int x = 170 + 120 * (f - 20) - dx_get_rand(100);
        const int y = ty - dx_get_rand(80);
        streaks.Spawn(30, [&](int* p) { splinter::Start(p, x, y, kSlashStreaks); });
        if (int* p = rings.Spawn()) {
            p[kX] = x;
            p[kY] = y;
            p[kRingScale] = 100;
            p[kRingStrength] = 200;
        }
        // Sparks work in hundredths, while the streaks and the ring take whole pixels, hence the
        // factor on this call alone.
        shards.Spawn(12, [&](int* p) { spark::Start(p, x * 100, y * 100, kSlashShards); });
    }
    streaks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        splinter::Draw(*system, p, pictures[2]);
        splinter::Step(p, 14);
    });
    rings.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX], p[kY], p[kRingScale] / 100.0, 0, pictures[3], p[kRingStrength]);
        ++p[kAge];
        p[kRingStrength] -= 7;
    });
    spark::Play(shards, *system, pictures[4], kSlashShards);

    if (f >= 20 && f <= 24) {
        bands.Spawn(2, [&](int* p) {
            // Bands begin 100 pixels left of the screen and never move sideways; it is their
            // growing width that carries them across.
            p[kX] = -10000;
            p[kY] = (ty + 120 - dx_get_rand(320)) * 100;
            p[kStep] = 0;
            p[kWidth] = 120 + dx_get_rand(360);
            p[kHeight] = 60 + dx_get_rand(80);
            p[kStrength] = 40 + dx_get_rand(100);
        });
    }
    bands.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, 0, pictures[1]);
        ++p[kAge];
        p[kY] += p[kStep];
        // A width of 120 reaches the cap after about sixteen frames, and some bands live longer
        // than that, so uncapped growth would overflow an int.
        p[kWidth] = Doubled(p[kWidth]);
        p[kHeight] -= 4;
        // The height alone sets the lifetime: at 4 a frame, a band of 60 lasts 16 steps and one of
        // 140 lasts 36. Ending below zero keeps a negative height from being drawn.
        if (p[kHeight] < 0)
            p[kAge] = 0;
    });

    if (f >= 20 && f <= 39)
        WhiteFlash(120 - 6 * (f - 20));
    system->ShakeAmplitude = f >= 20 && f <= 39 ? 40 - f : 0;
}

// The picture closes in on the target for twenty frames, from a scale of 6.2 to 0.5, and on frame
// 20 it is replaced by two widening layers, a spray of sparks, a flash and a shake.
void CBurstStrikeSkill::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    if (f <= 19)
        AddDraw(*system, tx, ty, 6.2 - 0.3 * f, 0, pictures[1], 10 * f);
    if (f >= 20) {
        AddDraw(*system, tx, ty, 5 + 0.03 * (f - 20), 0, pictures[1], 128 - 6 * (f - 20));
        AddDraw(*system, tx, ty, 1.8 + 0.04 * (f - 20), 0, pictures[0], 255 - 8 * (f - 20));
    }
    const Pool sparks(AnimWork, 0, 99, kClearOnSpawn);
    if (f == 20) {
        // Thirty sparks in one go, from within 20 pixels of the target on each axis.
        sparks.Spawn(30, [&](int* p) {
            const int x = (tx + 20 - dx_get_rand(40)) * 100;
            const int y = (ty + 20 - dx_get_rand(40)) * 100;
            spark::Start(p, x, y, kBurstSparks);
        });
    }
    spark::Play(sparks, *system, pictures[2], kBurstSparks);
    if (f >= 20 && f <= 29)
        WhiteFlash(80 - 8 * (f - 20));
    // From 10 down to 0 in integer halves, so each amplitude lasts two frames.
    system->ShakeAmplitude = f >= 20 && f <= 39 ? (40 - f) / 2 : 0;
}

// Columns appear on every second frame up to 50, at random places across the screen, each thinning
// while its height explodes. The shake stays level for fifty frames and does not depend on them.
void CTremorSkill::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kStep, kWidth, kHeight, kStrength, kDrift };
    const Pool columns(AnimWork, 0, 299);
    if (f % 2 == 0 && f <= 50) {
        if (int* p = columns.Spawn()) {
            p[kX] = dx_get_rand(800) * 100;
            p[kY] = 30000;
            p[kStep] = 0;
            p[kWidth] = 60 + dx_get_rand(80);
            // Already ten times the picture's height when drawn; Doubled then stretches it up to
            // its cap.
            p[kHeight] = 10000;
            p[kStrength] = 100 + dx_get_rand(300);
            // The drift is added to y, not x, so a column slides up or down by at most 1.6 pixels
            // a frame.
            p[kDrift] = 160 - dx_get_rand(320);
        }
    }
    columns.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, 0, pictures[0]);
        ++p[kAge];
        p[kY] += p[kStep];
        p[kWidth] -= 4;
        p[kStrength] -= 10;
        p[kHeight] = Doubled(p[kHeight]);
        p[kY] += p[kDrift];
        // Width decides when a column ends: at 4 a frame, 60 to 140 gives 16 to 36 steps, and the
        // test comes before a negative width could be drawn.
        if (p[kWidth] < 0)
            p[kAge] = 0;
    });
    system->ShakeAmplitude = f <= 49 ? 10 : 0;
}
