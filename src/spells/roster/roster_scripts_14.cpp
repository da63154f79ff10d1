// The scripts of roster character 14: 565 (a rising orb whose ending follows the gamble), and the flame ring that
// 566, 567 and 568 share with their own layers (a strike, seeds that burst, a rising spiral).
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_01_16.h"
#include "spells/shapes/script_kit.h"
#include "system/float24.h"
#include "system/screen.h"
#include "system/system.h"

#include <cmath>

namespace {

constexpr spark::Style kWonShards{ 2600, 5200, 8, 120, 115, 300, 200, 12 };
constexpr spark::Style kLostShards{ 2000, 4000, 5, 50, 120, 300, 200, 15 };
/// Shards drawn alpha-blended that fly off fast.
constexpr spark::Style kFastShards{ 6000, 10000, 3, 50, 180, 500, 300, 15 };
constexpr spark::Style kSeedShards{ 2000, 4000, 5, 50, 120, 300, 200, 15 };
constexpr splinter::Style kStrikeBursts{ 60, 500, 2, 10, 300, 1200, 20, 30, 120, 45, 400, 200 };
constexpr splinter::Style kWideBursts{ 1200, 600, 10, 5, 1000, 500, 20, 15, 359, 0, 600, 300 };

/// Eight flames that appear clockwise round an ellipse about (cx, cy), each throwing up embers until frame 85:
/// flames { age, x, y } in records 0-99, embers { age, x, y, rise, scale, life } in 100-999.
void FlameRing(CSpell& s, int f, int cx, int cy)
{
    const CSystem& system = *s.system;
    enum : int { kAge, kX, kY, kRise, kScale, kLife };
    const Pool flames(s.AnimWork, 0, 99), embers(s.AnimWork, 100, 999);
    // Frames 0 to 28 give eight flames, and eight steps of 45 degrees close the ellipse. The angle
    // comes from the record's number, so each flame needs a record of its own. cx and cy are in
    // pixels, the stored places in hundredths. Callers must keep their own records from 1000 up.
    if (f <= 30 && f % 4 == 0) {
        if (int* p = flames.Spawn()) {
            const double a = Deg(45 * flames.Number(p) - 90);
            p[kX] = int((Float24(std::cos(a)) * 18000 + cx * 100).Trunc());
            p[kY] = int((Float24(std::sin(a)) * 6000 + cy * 100).Trunc());
        }
    }
    flames.ForEachLive([&](int* p) {
        AddDraw(system, p[kX] / 100, p[kY] / 100, 0.15, 0, s.pictures[1], 255);
        ++p[kAge];
        // From frame 85 the flames still burn but throw up no more embers, and those already in
        // the air live out their time in the loop below.
        if (f >= 85)
            return;
        if (int* e = embers.Spawn()) {
            e[kX] = p[kX] - dx_get_rand(3200) + 1600;
            e[kY] = p[kY] - dx_get_rand(6000) + 2000;
            e[kRise] = dx_get_rand(240) - 240;
            e[kScale] = dx_get_rand(70) + 30;
            // Embers jump to double size at frame 40, since 280 - 80 = 200 percent, and the boost
            // eases to 112 percent by frame 84.
            if (f >= 40)
                e[kScale] = e[kScale] * (280 - 2 * f) / 100;
            e[kLife] = dx_get_rand(100) + 100;
        }
    });
    embers.ForEachLive([&](int* e) {
        AddDraw(system, e[kX] / 100, e[kY] / 100, e[kScale] / 1000.0, 0, s.pictures[1], 255);
        ++e[kAge];
        e[kY] += e[kRise];
        e[kRise] = e[kRise] * 100 / 105;
        e[kScale] = e[kScale] * 100 / 110;
        // A life of 100 to 200 drops below 0 after 11 to 21 steps. With at most eight new embers a
        // frame, some 170 are alive at once, far below the 900 records.
        e[kLife] -= 10;
        if (e[kLife] < 0)
            e[kAge] = 0;
    });
}

/// The flat ring on the ground and, from a frame on, its widening copy.
void GroundRing(const CSystem& system, int picture, int x, int y, int angleDegrees, int strength)
{
    Blend(DX_BLEND_ADD, strength);
    DrawXY(system, x, y, 1.0, 0.33, Deg(angleDegrees), picture);
}
void WideningRing(const CSystem& system, int picture, int x, int y, int angleDegrees, int strength, double s)
{
    Blend(DX_BLEND_ADD, strength);
    DrawXY(system, x, y, s, s / 3, Deg(angleDegrees), picture);
}

/// Alpha-blended shards that fly off fast.
void PlayAlphaShards(const Pool& range, const CSystem& system, int picture)
{
    // The step uses kFastShards, so the shards in this pool must also have been started with that
    // style.
    range.ForEachLive([&](int* p) {
        AlphaDraw(system, p[spark::kX] / 100, p[spark::kY] / 100, p[spark::kScale] / 100.0, Deg(p[spark::kAngle]),
            picture, p[spark::kStrength]);
        spark::Step(p, kFastShards);
    });
}

// The unit is what the stored places are divided by: 1 for bursts started in pixels, 100 for
// hundredths. It has to match the values given to splinter::Start.
void PlayBursts(const Pool& pool, const CSystem& system, int picture, int unit)
{
    pool.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        splinter::Draw(system, p, picture, unit);
        splinter::Step(p, 14);
    });
}

} // namespace

// Up to frame 50 the script is the same for both endings: the orb rises and draws in sparks. From
// frame 51 one of two branches adds its own layers, and the orb and rings go on fading beneath
// them.
void CSpell_00565::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // The rings build up by 12 a frame, then switch at frame 60 to 735 - 480 = 255 and fade by 8 a
    // frame, to 7 at frame 91. The two turn opposite ways.
    Blend(DX_BLEND_ADD, f < 60 ? 12 * f : 735 - 8 * f);
    DrawXY(*system, tx, ty, 0.4, 0.4 / 3, Deg(-6 * f), pictures[0]);
    DrawXY(*system, tx, ty, 0.6, 0.6 / 3, Deg(4 * f), pictures[0]);

    // The orb: { age, x, y, direction, speed, scale, alpha }; sparks: { age, anchor x, anchor y, distance,
    // direction, scale, damping, alpha }.
    enum : int { kAge, kX, kY, kDir, kSpeed, kScale, kAlpha };
    enum : int { kDistance = 3, kSDir, kSScale, kDamping, kSAlpha };
    const Pool orb(AnimWork, 0, 99), sparks(AnimWork, 100, 999);
    if (f == 0) {
        int* p = orb.Spawn();
        p[kX] = 100 * tx;
        p[kY] = 100 * ty;
        p[kDir] = -90;
        p[kSpeed] = 1200;
        p[kScale] = 50;
        p[kAlpha] = 0;
    }
    orb.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, f < 60 ? p[kAlpha] : 735 - 8 * p[kAge]);
        Draw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[1]);
        Draw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0 + 0.02 * f, 0, pictures[4]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kSpeed]);
        // The slowing speed fixes how high the orb gets: 1200, 1090, 990 and so on add up to about
        // 12900 by frame 51, or 129 pixels. The endings are placed at ty - 130 to meet it, so a
        // change to the speed or this ratio must be carried over there.
        p[kSpeed] = p[kSpeed] * 100 / 110;
        p[kAlpha] += 10;
        // Ages 8 to 23 give 16 rounds of three sparks. Each keeps the orb's place at that moment
        // as its anchor and does not follow the orb afterwards.
        if (p[kAge] < 8 || p[kAge] > 23)
            return;
        sparks.Spawn(3, [&](int* s) {
            s[kX] = p[kX];
            s[kY] = p[kY];
            s[kDistance] = dx_get_rand(20000) + 20000;
            s[kSDir] = dx_get_rand(359);
            s[kSScale] = dx_get_rand(400) + 300;
            s[kDamping] = dx_get_rand(4) + 2;
            s[kSAlpha] = 1;
        });
    });
    // From frame 50 the sparks are neither drawn nor aged, which clears them away just before the
    // ending.
    if (f < 50) {
        sparks.ForEachLive([&](int* s) {
            const ScreenPoint at = Polar(s[kX], s[kY], s[kSDir], kRadiansPerDegree, s[kDistance]);
            AddDraw(*system, at.x / 100, at.y / 100, s[kSScale] / 1000.0, 0, pictures[1], s[kSAlpha]);
            ++s[kAge];
            // Distance and scale shrink by the same 2 to 6 percent, so a spark gets smaller as it
            // is drawn in to its anchor.
            s[kDistance] = s[kDistance] * 100 / (100 + s[kDamping]);
            s[kSScale] = s[kSScale] * 100 / (100 + s[kDamping]);
            s[kSAlpha] += 15;
        });
    }
    // This flash climbs from 0 to 116 ahead of the ending. The one at the end of the method starts
    // at 228 on frame 51 and falls to 12 at frame 69.
    if (f >= 20 && f <= 49)
        WhiteFlash(4 * f - 80);

    // The shake is cleared before the early return, so a value left from before cannot last
    // through the rise.
    system->ShakeAmplitude = 0;
    if (f < 51)
        return;
    // A 1 here picks the won ending and any other value the lost one. It is read again each frame
    // and must not change once the ending has begun: both branches use the records from 1000 up,
    // but with different contents.
    const bool won = AnimWork[99999] == 1;
    if (won) {
        const Pool shafts(AnimWork, 1000, 1199);
        const Pool shards(AnimWork, 1200, 1499, kClearOnSpawn);
        if (f == 51) {
            shafts.Spawn(60, [&](int* p) { splinter::Start(p, 100 * tx, 100 * (ty - 130), splinter::kShafts); });
            if (int* p = shafts.Spawn())
                splinter::StartGreat(p, 100 * tx, 100 * (ty - 130));
            shards.Spawn(80, [&](int* p) {
                const int x = (tx - dx_get_rand(60) + 30) * 100;
                const int y = (ty - dx_get_rand(60) - 100) * 100;
                spark::Start(p, x, y, kWonShards);
            });
        }
        shafts.ForEachLive([&](int* p) {
            Blend(DX_BLEND_ADD, p[splinter::kStrength]);
            splinter::Draw(*system, p, pictures[5], 100);
            splinter::Step(p, 20);
        });
        spark::Play(shards, *system, pictures[3], kWonShards);
        // The angle lives in AnimWork because it has to last from frame to frame. It is in tenths
        // of a degree, and the three layers below use it forwards, backwards and doubled.
        int& spin = AnimWork[99997];
        Blend(DX_BLEND_ADD, 575 - 5 * f);
        // Drawing the same picture twice with additive blending doubles the light it adds.
        Repeated(2, [&] { Draw(*system, tx, ty - 130, 2.0, Tenths(spin), pictures[6]); });
        Draw(*system, tx, ty - 130, 2.5, Tenths(-spin), pictures[6]);
        DrawXY(*system, tx, ty - 30, 3.2, 3.2 / 3, Tenths(-2 * spin), pictures[6]);
        // The turn eases out with roughly the square of the frames left: 24 * 49 / 6 = 196, or
        // 19.6 degrees, at frame 51, then 1 tenth at frame 96 and 0 from frame 97.
        if (f < 100)
            spin += ((100 - f) / 2 * (100 - f)) / 6;
        system->ShakeAmplitude = f <= 79 ? 80 - f : 0;
    } else {
        // The strength falls from 247 at frame 51 to 7 at frame 81 while the picture keeps
        // growing.
        AddDraw(*system, tx, ty - 130, 3 + 0.04 * (f - 50), 0, pictures[2], 655 - 8 * f);
        const Pool shards(AnimWork, 1000, 1099, kClearOnSpawn);
        if (f == 51) {
            shards.Spawn(80, [&](int* p) {
                const int x = (tx - dx_get_rand(60) + 30) * 100;
                const int y = (ty - dx_get_rand(60) - 100) * 100;
                spark::Start(p, x, y, kLostShards);
            });
        }
        spark::Play(shards, *system, pictures[3], kLostShards);
        system->ShakeAmplitude = f <= 69 ? 70 - f : 0;
    }
    if (f <= 69)
        WhiteFlash(840 - 12 * f);
}

void CSpell_00566::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // The black layer comes first, so it dims what was drawn before this script and leaves the
    // script's own layers bright. It builds to 70 by frame 35, jumps to 300 with the strike at
    // frame 40 and is back at 0 by frame 100.
    BlendScreen(DX_BLEND_ALPHA, f < 40 ? CSystem::Min(2 * f, 70) : 300 - 5 * (f - 40), dx_get_color(0, 0, 0));
    GroundRing(*system, pictures[0], tx, ty, 2 * f, f < 90 ? 12 * f : 255 - 25 * (f - 90));
    if (f >= 40)
        WideningRing(*system, pictures[0], tx, ty, 2 * f, 255 - 6 * (f - 40), 1.6 + 0.012 * (f - 40));
    FlameRing(*this, f, tx, ty - 10);

    const Pool bursts(AnimWork, 1000, 1099);
    const Pool shards(AnimWork, 1100, 1199, kClearOnSpawn);
    if (f == 40) {
        // These bursts are started in plain pixels and so are played with a unit of 1, while the
        // shards below are started in hundredths.
        bursts.Spawn(30, [&](int* p) { splinter::Start(p, tx, ty - 50, kStrikeBursts); });
        bursts.Spawn(3, [&](int* p) {
            const int x = tx - dx_get_rand(240) + 120;
            const int y = ty - dx_get_rand(240) + 70;
            splinter::Start(p, x, y, kWideBursts);
        });
    }
    PlayBursts(bursts, *system, pictures[2], 1);
    if (f == 40) {
        shards.Spawn(50, [&](int* p) {
            const int x = (tx - dx_get_rand(60) + 30) * 100;
            const int y = (ty - dx_get_rand(60) - 20) * 100;
            spark::Start(p, x, y, kFastShards);
        });
    }
    PlayAlphaShards(shards, *system, pictures[3]);
    // The flash falls from 160 to 6 and the shake from 30 to 2 over the same 15 frames.
    if (f >= 40 && f <= 54)
        WhiteFlash(600 - 11 * f);
    system->ShakeAmplitude = f >= 40 && f <= 54 ? 2 * (55 - f) : 0;
}

void CSpell_00567::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    GroundRing(*system, pictures[0], tx, ty, 2 * f, 12 * f);
    // The copy starts at 255 on frame 10 and loses 6 a frame, leaving 3 at frame 52, while it
    // widens from 1.6.
    if (f >= 10)
        WideningRing(*system, pictures[0], tx, ty, 2 * f, 255 - (6 * f - 60), 1.6 + 0.012 * (f - 10));
    FlameRing(*this, f, tx, ty - 10);

    // Seeds: { age, x, y, colour }; bursts and shards carry their seed's colour in their last int.
    enum : int { kAge, kX, kY, kColour };
    constexpr int kBurstColour = 9, kShardColour = 8;
    const Pool seeds(AnimWork, 1000, 1099), bursts(AnimWork, 1100, 1999);
    const Pool shards(AnimWork, 2000, 2999, kClearOnSpawn);
    if (f < 50 && f % 4 == 0) {
        if (int* p = seeds.Spawn()) {
            p[kX] = (tx + 2 * f + 80 - dx_get_rand(4 * f + 160)) * 100;
            p[kY] = (ty + 2 * f + 50 - dx_get_rand(4 * f + 160)) * 100;
            // Neighbouring records get different colours, so the thirteen seeds alternate between
            // 0 and 1.
            p[kColour] = seeds.Number(p) % 2;
        }
    }
    seeds.ForEachLive([&](int* p) {
        // A seed is not drawn; it is a timer with a place. The age is raised before the test, so
        // it bursts once, when it reaches 10.
        if (++p[kAge] != 10)
            return;
        // The style is built on the spot because its first two values grow with the frame: 33 and
        // 348 for a burst at frame 8. It is needed just for the start, as the later steps do not
        // take a style.
        const splinter::Style style{ f + 25, 6 * f + 300, 2, 10, 300, 1200, 60, 30, 359, 0, 400, 200 };
        bursts.Spawn(30, [&](int* b) {
            splinter::Start(b, p[kX], p[kY], style);
            // The colour is written after Start has filled in the record, into an int set apart
            // for it.
            b[kBurstColour] = p[kColour];
        });
        shards.Spawn(12, [&](int* s) {
            spark::Start(s, p[kX], p[kY], kSeedShards);
            s[kShardColour] = p[kColour];
        });
    });
    shards.ForEachLive([&](int* s) {
        // Colour 0 gives picture 11 and colour 1 picture 21. The bursts below use 10 and 20 in the
        // same way, so a seed's shards and bursts match.
        spark::Draw(*system, s, pictures[11 + 10 * s[kShardColour]]);
        spark::Step(s, kSeedShards);
    });
    bursts.ForEachLive([&](int* b) {
        Blend(DX_BLEND_ADD, b[splinter::kStrength]);
        splinter::Draw(*system, b, pictures[10 + 10 * b[kBurstColour]], 100);
        splinter::Step(b, 14);
    });
    if (f >= 10 && f <= 29)
        WhiteFlash(128 - (6 * f - 60));
    // The shake holds 10 from frame 10 to 59 and then dies away by 1 a frame.
    system->ShakeAmplitude = f >= 10 && f <= 59 ? 10 : f >= 60 && f <= 69 ? 70 - f : 0;
}

void CSpell_00568::DrawFrame(int f)
{
    // This script works at fixed places round x = 400 and does not ask for the target. The motes,
    // shards and flame ring use the same middle, so they have to be moved together.
    GroundRing(*system, pictures[0], 400, 400, 2 * f, f < 100 ? 12 * f : 255 - 25 * (f - 100));
    if (f >= 55)
        WideningRing(*system, pictures[0], 400, 400, 2 * f, 585 - 6 * f, 2.2 + 0.012 * (f - 55));
    FlameRing(*this, f, 400, 360);

    // Spiral motes: { age, centre x, centre y, angle, radius, spin, scale }.
    enum : int { kAge, kCx, kCy, kAngle, kRadius, kSpin, kScale };
    const Pool motes(AnimWork, 1000, 1099);
    // One mote a frame gives 51, which fits the 100 records. They start 30 to 210 pixels from the
    // axis.
    if (f <= 50) {
        if (int* p = motes.Spawn()) {
            p[kCx] = 40000;
            p[kCy] = 42000;
            p[kAngle] = dx_get_rand(359);
            p[kRadius] = dx_get_rand(18000) + 3000;
            p[kSpin] = dx_get_rand(4) + 2;
            p[kScale] = dx_get_rand(200) + 100;
        }
    }
    motes.ForEachLive([&](int* p) {
        const ScreenPoint at = PolarFlat(p[kCx], p[kCy], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
        const double turn = Deg(8 * p[kAge]);
        // A mote fades in by 10 a frame of age and holds 190 from age 19.
        const int strength = CSystem::Min(190, 10 * p[kAge]);
        // At frame 55 all motes change at once, whatever their age, from additive light to a solid
        // picture. Dividing by 660 instead of 1000 also makes them about half as large again. From
        // frame 100 they share one fade, from 200 to 0 in ten frames.
        if (f < 55)
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, turn, pictures[2], strength);
        else
            AlphaDraw(*system, at.x / 100, at.y / 100, p[kScale] / 660.0, turn, pictures[3],
                f < 100 ? strength : 200 - 20 * (f - 100));
        ++p[kAge];
        // The centre itself climbs 2 pixels a frame, which together with the turn and the widening
        // radius makes the spiral.
        p[kCy] -= 200;
        p[kAngle] += p[kSpin];
        p[kRadius] = p[kRadius] * 102 / 100;
        // The least starting scale of 100 matters: 100 * 101 / 100 gives 101, but 99 would be cut
        // back to 99 and stop growing.
        p[kScale] = p[kScale] * 101 / 100;
    });
    const Pool shards(AnimWork, 1100, 1199, kClearOnSpawn);
    if (f == 55)
        shards.Spawn(50, [&](int* p) { spark::Start(p, 40000, 32000, kFastShards); });
    PlayAlphaShards(shards, *system, pictures[4]);
    // The red flash falls from 200 to 10 and the shake from 20 to 1 over the same 20 frames,
    // starting with the shards.
    if (f >= 55 && f <= 74)
        BlendScreen(DX_BLEND_ADD, 750 - 10 * f, dx_get_color(255, 0, 0));
    system->ShakeAmplitude = f >= 55 && f <= 74 ? 75 - f : 0;
}
