// The scripts of enemy skills 20046 to 20049, 20051 to 20053, 20055 and 20057 and of the combo strikes.
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/enemy/enemy_skill_classes_early.h"
#include "spells/enemy/enemy_skill_kit.h"
#include "spells/shapes/blast_layers.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

constexpr swirl::Style kTurnedSwirlMotes{ 400, 800, false, false, true };
/// Motes that leap once, then drift while they brighten.
constexpr spark::Style kComboShards{ 2000, 4000, 5, 50, 120 };
constexpr spark::Style kBladeBurst{ 500, 2500, 5, 50, 110 };
/// The blade's line, 24 degrees below the horizontal.
constexpr double kBladeLine = 0.41887896;

} // namespace

// Frame 20 is the bite: the halves are timed to meet then, and the glow, motes, flash and shake
// all start on it. The centre is 40 pixels above the target's own point.
void CSpell_20046::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kHeading, kSpeed, kSpeedStep, kScale, kScaleStep, kStrength };
    const int tx = TargetX(), ty = TargetY(), cy = ty - 40;

    if (f >= 20)
        AddDraw(*system, tx, cy, 2.0, 0, pictures[2], 400 - 10 * (f - 20));
    const Pool motes(AnimWork, 100, 499, kClearOnSpawn);
    if (f == 20) {
        motes.Spawn(50, [&](int* p) {
            // Motes spawn on frame 20 alone, so 5 * f is 100 and the offset runs from -100 to 100
            // pixels.
            const int x = (tx + 5 * f - dx_get_rand(10 * f)) * 100;
            const int y = (cy + 5 * f - dx_get_rand(10 * f)) * 100;
            swirl::Start(p, x, y, kSwirlMotes);
        });
    }
    swirl::Play(motes, *system, pictures[1], kSwirlMotes);

    // Two halves recoil from the bite's centre, come back and snap shut across it at frame 20.
    const Pool halves(AnimWork, 0, 99);
    if (f == 0) {
        for (int k = 0; k < 2; ++k) {
            int* p = halves.Spawn();
            // The headings are 270 and 450, which is 90 once round the circle, so the halves move
            // on opposite vertical courses and one picture, turned by heading - 90, serves both.
            p[kHeading] = 270 + 180 * k;
            const ScreenPoint from = Along(tx * 100, cy * 100, Deg(p[kHeading]), -10000);
            p[kX] = from.x;
            p[kY] = from.y;
            // A negative speed moves a half backwards along its heading. Starting 100 pixels out
            // and gaining 5 pixels a frame each frame, it drifts out to about 280 pixels by frame
            // 8, then rushes back in.
            p[kSpeed] = -4000;
            p[kSpeedStep] = 500;
            p[kScale] = 60;
            p[kScaleStep] = 4;
            p[kStrength] = 0;
        }
    }
    halves.ForEachLive([&](int* p) {
        const double angle = Deg(p[kHeading] - 90);
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, angle, pictures[2], p[kStrength]);
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, angle, pictures[0], p[kStrength]);
        ++p[kAge];
        const ScreenPoint next = Along(p[kX], p[kY], Deg(p[kHeading]), p[kSpeed]);
        p[kX] = next.x;
        p[kY] = next.y;
        if (f <= 17)
            p[kScale] += p[kScaleStep];
        // The return speed has reached 50 pixels a frame by now; cutting it to a third keeps the
        // halves from shooting through each other. They are about 5 pixels short of the centre
        // after this frame's move and about 16 past it when drawn at frame 20.
        if (f == 18)
            p[kSpeed] /= 3;
        // Twenty steps of 12 bring the strength to 240 at frame 20; losing 5 a frame after that,
        // it reaches 0 at frame 68.
        if (f <= 19) {
            p[kStrength] += 12;
            p[kSpeed] += p[kSpeedStep];
        } else {
            p[kStrength] -= 5;
            p[kSpeed] = p[kSpeed] * 100 / 110;
        }
    });

    if (f >= 20 && f <= 34)
        WhiteFlash(280 - 8 * f);
    system->ShakeAmplitude = f >= 20 && f <= 39 ? 40 - f : 0;
}

void CSpell_20047::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY(), cy = ty - 40;
    // The core's scale, in thousandths, carries over from frame to frame in a cell beyond the
    // motes' 500 slots.
    int& core = AnimWork[99900];
    if (f == 0)
        core = 5500;
    AddDraw(*system, tx, cy, core / 1000.0, 0, pictures[0], 20 * f);
    // The divisor goes up by one every three frames, so the shrinking speeds up: about 1 percent
    // at frame 0, about 10 percent by frame 30.
    core = core * 100 / (f / 3 + 101);
    AddDraw(*system, tx, cy, 0.5 * f, 0, pictures[1], 320 - 10 * f);

    // The motes spread from a square about the target's own centre that widens by 15 pixels a side each frame.
    const Pool motes(AnimWork, 0, 499, kClearOnSpawn);
    if (f <= 39) {
        motes.Spawn(3, [&](int* p) {
            const int x = (tx + 15 * f - dx_get_rand(30 * f)) * 100;
            const int y = (ty + 15 * f - dx_get_rand(30 * f)) * 100;
            swirl::Start(p, x, y, kSwirlMotes);
        });
    }
    swirl::Play(motes, *system, pictures[0], kSwirlMotes);
}

// Two independent layers: splashes along the target's row, emitted through frame 29, and rain that
// is spawned on every frame for as long as the skill draws.
void CSpell_20048::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kHeading, kSpeed, kLength, kThickness };
    const Pool splashes(AnimWork, 500, 599);
    if (f <= 29)
        splashes.Spawn(4, [&](int* p) { puff::Start(p, TargetY(), 10, 60); });
    // The splashes are drawn by hand so that each gets two pictures: a wide additive one and, over
    // it, a smaller alpha one, both at half the stored strength. puff::Step then does the ageing.
    splashes.ForEachLive([&](int* p) {
        const int x = p[puff::kX] / 100, y = p[puff::kY] / 100, a = p[puff::kStrength] / 2;
        const double angle = Deg(p[puff::kAngle]);
        AddDraw(*system, x, y, p[puff::kSize] / 90.0, angle, pictures[2], a);
        AlphaDraw(*system, x, y, p[puff::kSize] / 140.0, angle, pictures[1], a);
        Blend(DX_BLEND_NONE, 0);
        puff::Step(p);
    });

    const Pool rain(AnimWork, 0, 499);
    rain.Spawn(12, [&](int* p) {
        p[kX] = dx_get_rand(900) * 100;
        p[kY] = -20000;
        // Headings of 95 to 105 degrees lean the fall to the left, by roughly 90 to 270 pixels on
        // the way down.
        p[kHeading] = dx_get_rand(10) + 95;
        p[kSpeed] = 8000;
        p[kLength] = dx_get_rand(66) + 33;
        p[kThickness] = 10;
    });
    rain.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 128);
        DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kLength] / 100.0, p[kThickness] / 100.0, Deg(p[kHeading]),
            pictures[0]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        // Setting the age to 0 gives the slot back. A drop starts 200 pixels above the top and
        // falls nearly 80 a frame, so it lasts 13 frames and about 156 are live at once. Without
        // this the twelve new drops a frame would use up the 500 slots.
        if (p[kY] >= 80000)
            p[kAge] = 0;
    });
    Blend(DX_BLEND_NONE, 0);
}

// Only the target's row matters here; its x is not used. The bright head crosses from the left
// edge at 70 pixels a frame.
void CSpell_20049::DrawFrame(int f)
{
    const int ty = TargetY() - 40;
    const int strength = 400 - 6 * f;
    Blend(DX_BLEND_ADD, strength);
    DrawXYShaken(*system, 400, ty, 2.0, 6 - 0.1 * f, 0, pictures[0]);
    AddDraw(*system, 70 * f, ty, 0.66, 0, pictures[1], strength);

    const Pool motes(AnimWork, 0, 499, kClearOnSpawn);
    if (f <= 19) {
        // The motes start within 40 pixels of the head's current x, so they form its wake; the 70
        // * f must stay equal to the head's.
        motes.Spawn(
            8, [&](int* p) { swirl::Start(p, (70 * f + 40 - dx_get_rand(80)) * 100, ty * 100, kTurnedSwirlMotes); });
    }
    swirl::Play(motes, *system, pictures[2], kTurnedSwirlMotes);

    if (f <= 19)
        WhiteFlash(100 - 5 * f);
    system->ShakeAmplitude = f <= 29 ? (30 - f) / 2 : 0;
}

// Build-up to frame 24, then the blow at frame 25, when the shards, the large glow and the strong
// shake start together.
void CComboStrikeSkill::DrawFrame(int f)
{
    // Rings and sparks share one range, and each pass walks every live slot of it whichever emitter filled it:
    // a ring is also turned by the spark pass and a spark ends when the ring pass finds its int 5 below 0. Slots are
    // taken by age only, so the ints an emitter leaves unset keep what the slot last held.
    const int tx = TargetX(), ty = TargetY();
    const Pool shared(AnimWork, 0, 99);

    // Seven rings, on frames 0, 3, 6 and so on to 18.
    if (f % 3 == 0 && f <= 18) {
        if (int* p = shared.Spawn()) {
            const int x = (tx + 120 - dx_get_rand(240)) * 100;
            // The heights run from 150 pixels above the target to 90 below, so the rings centre a
            // little above it.
            growing_ring::Start(p, x, (ty + 90 - dx_get_rand(240)) * 100);
        }
    }
    growing_ring::Play(shared, *system, pictures[1]);
    if (f <= 19) {
        if (int* p = shared.Spawn())
            closing_spark::Start(p, tx * 100, ty * 100);
    }
    // After frame 34 only the ring pass still walks the shared range.
    if (f <= 34)
        closing_spark::Play(shared, *system, pictures[3], f);

    const Pool shards(AnimWork, 1000, 1099, kClearOnSpawn);
    if (f == 25) {
        shards.Spawn(50, [&](int* p) {
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty + 30 - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kComboShards);
        });
    }
    // Drawn by hand because each shard is laid down in two pictures at half strength; the spark
    // kit only starts and steps it.
    shards.ForEachLive([&](int* p) {
        const int x = p[spark::kX] / 100, y = p[spark::kY] / 100, strength = p[spark::kStrength] / 2;
        const double angle = Deg(p[spark::kAngle]), scale = p[spark::kScale] / 100.0;
        AddDraw(*system, x, y, scale, angle, pictures[4], strength);
        AddDraw(*system, x, y, scale, angle, pictures[2], strength);
        spark::Step(p, kComboShards);
    });

    const int py = ty - 40;
    // The charge: one glow swells from 1.5 to 2.62 while a huge one closes in from scale 20 to 6,
    // both growing brighter from 0.
    if (f >= 10 && f <= 24) {
        const int k = f - 10;
        AddDraw(*system, tx, py, 1.5 + 0.08 * k, 0, pictures[2], 12 * k);
        AddDraw(*system, tx, py, 20 - k, 0, pictures[1], 6 * k);
    }
    if (f >= 25)
        AddDraw(*system, tx, py, 3.2 + 0.04 * (f - 25), 0, pictures[1], 300 - 10 * (f - 25));
    // A light tremor of 4 through frame 14, stillness until the blow, then 30 falling to 1 at
    // frame 44. Multiplying before halving keeps the half steps that integer division would
    // otherwise lose.
    system->ShakeAmplitude = f <= 14 ? 4 : f >= 25 && f <= 44 ? (45 - f) * 3 / 2 : 0;
}

void CSpell_20051::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kWidth, kAngle };
    const int tx = TargetX(), ty = TargetY();
    const double glow = 1.2 + 0.03 * f;
    Blend(DX_BLEND_ADD, f <= 29 ? 12 * f : 240 - 12 * (f - 30));
    DrawXYShaken(*system, tx, ty - 40, glow, glow, 0, pictures[2]);

    swirl::RisingSparks(Pool(AnimWork, 500, 999, kClearOnSpawn), *system, pictures[3], f <= 29, tx, ty, 160, 160);

    // A stack of flat turning discs, each higher and wider than the one before it.
    const Pool discs(AnimWork, 0, 99);
    if (f % 3 == 0 && f <= 15) {
        if (int* p = discs.Spawn()) {
            // The slot number is the disc's place in the stack, so the shape depends on the discs
            // filling slots in order. Slot 3 gives a disc 90 pixels up with width 720, drawn at
            // 0.72 by 0.24.
            const int s = discs.Number(p);
            p[kX] = tx;
            p[kY] = ty - 30 * s;
            p[kWidth] = 240 * s;
            p[kAngle] = dx_get_rand(359);
        }
    }
    discs.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 300 - 9 * p[kAge]);
        // Disc positions are whole pixels, unlike the hundredths used by moving particles, so they
        // are not divided here.
        DrawXY(*system, p[kX], p[kY], p[kWidth] / 1000.0, p[kWidth] / 3000.0, Deg(p[kAngle]), pictures[0]);
        ++p[kAge];
        p[kWidth] += 40;
        p[kAngle] += 11;
    });
}

// One turning picture drawn in two ways at the same place: an alpha copy that fades from the
// start, and additive copies on top that light up later and burn out.
void CSpell_20052::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY() - 40;
    const double scale = 0.7 + 0.012 * f, angle = Deg(5 * f);
    AlphaDraw(*system, tx, ty, scale, angle, pictures[0], 400 - 9 * f);
    // The value is negative through frame 8 and first positive at frame 9 with 8. From frame 40 it
    // drops by 18 a frame and is below 0 at frame 55.
    const int strength = f <= 39 ? 12 * f - 100 : 255 - 18 * (f - 40);
    Repeated(2, [&] { AddDraw(*system, tx, ty, scale, angle, pictures[0], strength); });
}

void CSpell_20053::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kHeading, kSpeed, kFall, kScale, kStrength };
    const int tx = TargetX(), ty = TargetY();
    AddDraw(*system, tx, ty - 120, 1.0, 0, pictures[0], f <= 59 ? 20 * f : 255 - 15 * (f - 60));

    const Pool sparks(AnimWork, 0, 99);
    if (f <= 40) {
        if (int* p = sparks.Spawn()) {
            p[kX] = (tx + 50 - dx_get_rand(100)) * 100;
            p[kY] = (ty - 70 - dx_get_rand(100)) * 100;
            p[kHeading] = dx_get_rand(359);
            p[kSpeed] = 400 + dx_get_rand(400);
            p[kFall] = 0;
            p[kScale] = 8 + dx_get_rand(32);
            p[kStrength] = 250 + dx_get_rand(125);
        }
    }
    sparks.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[0], p[kStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        // The fall is kept apart from the flung speed so that the drag below slows only the fling.
        // A spark first flies out in its own direction, then gravity takes over.
        p[kY] += p[kFall];
        p[kSpeed] = p[kSpeed] * 100 / 105;
        p[kFall] += 40;
        p[kStrength] -= 10;
    });
}

// A single unseen head drives the scene: it emits the trail, sparks and pillars, and the pillars
// in turn emit embers. The loops run in that order, so a new particle is drawn on the frame it is
// born.
void CSpell_20055::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kSpeed, kHeading, kTurn, kSize };
    // The five pools share ints 0 to 2 (age and position) and each gives the ints from 3 on its
    // own meaning, so a pointer must be read with the names of the pool it came from.
    enum : int { kTrailAngle = 3, kTrailSize, kTrailStrength };
    enum : int { kSparkHeading = 3, kSparkSpeed, kSparkScale = 6, kSparkStrength };
    enum : int { kPillarSize = 3, kPillarStrength };
    enum : int { kEmberSpeed = 3, kEmberHeading, kEmberScale, kEmberStrength };
    const Pool heads(AnimWork, 0, 99), trail(AnimWork, 100, 499), sparks(AnimWork, 500, 999);
    const Pool pillars(AnimWork, 1000, 1099), embers(AnimWork, 1100, 1499);

    // The head, the trail and the embers' second look draw from picture slots 0 to 3, which this skill never
    // loads: they are drawn with no picture and show nothing, as designed.
    if (f == 0) {
        if (int* p = heads.Spawn()) {
            p[kX] = -12000;
            p[kY] = (TargetY() - 60) * 100;
            p[kSpeed] = 2000;
            // In tenths of a degree: the head starts 12 degrees downward and turns up by 0.4 a
            // frame, so it is level after 30 frames and climbs from then on. At 20 pixels a frame
            // it sinks about 65 pixels before rising.
            p[kHeading] = 120;
            p[kTurn] = -4;
            p[kSize] = 56;
        }
    }
    heads.ForEachLive([&](int* h) {
        const int x = h[kX] / 100, y = h[kY] / 100;
        Blend(DX_BLEND_ADD, 255);
        DrawXY(*system, x, y, h[kSize] / 100.0, h[kSize] / 300.0, Deg(4 * h[kAge]), pictures[0]);
        DrawXY(*system, x, y, h[kSize] / 50.0, h[kSize] / 150.0, Deg(4 * h[kAge]), pictures[3]);
        ++h[kAge];
        MoveAlong(h[kX], h[kY], h[kHeading], kRadiansPerTenth, h[kSpeed]);
        h[kHeading] += h[kTurn];
        // The head has already moved and aged here, so what it emits starts around its next
        // position. The trail gets a piece on every second step, a pillar on every twelfth.
        if (h[kAge] % 2 == 0) {
            if (int* p = trail.Spawn()) {
                p[kX] = h[kX] + 4000 - dx_get_rand(8000);
                p[kY] = h[kY] + 4000 - dx_get_rand(8000);
                p[kTrailAngle] = dx_get_rand(359);
                p[kTrailSize] = 20 + dx_get_rand(30);
                p[kTrailStrength] = 200;
            }
        }
        sparks.Spawn(5, [&](int* p) {
            p[kX] = h[kX] + 3000 - dx_get_rand(6000);
            p[kY] = h[kY] + 3000 - dx_get_rand(6000);
            p[kSparkHeading] = dx_get_rand(359);
            p[kSparkSpeed] = 500 + dx_get_rand(2000);
            p[kSparkScale] = 1 + dx_get_rand(12);
            p[kSparkStrength] = 200 + dx_get_rand(200);
        });
        if (h[kAge] % 12 == 0) {
            if (int* p = pillars.Spawn()) {
                p[kX] = h[kX] + 4000 - dx_get_rand(8000);
                p[kY] = h[kY] + 4000 - dx_get_rand(8000);
                p[kPillarSize] = 66;
                p[kPillarStrength] = 360;
            }
        }
    });
    trail.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100, size = p[kTrailSize];
        const double angle = Deg(p[kTrailAngle]);
        Blend(DX_BLEND_ADD, p[kTrailStrength]);
        DrawXY(*system, x, y, size / 50.0, size / 150.0, angle, pictures[2]);
        Blend(DX_BLEND_ADD, p[kTrailStrength] / 2);
        DrawXY(*system, x, y, size / 100.0, size / 300.0, angle, pictures[1]);
        ++p[kAge];
        p[kTrailStrength] -= 5;
    });
    sparks.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kSparkScale] / 100.0, 0, pictures[4], p[kSparkStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kSparkHeading], kRadiansPerDegree, p[kSparkSpeed]);
        p[kSparkSpeed] = p[kSparkSpeed] * 100 / 110;
        p[kSparkStrength] -= 9;
    });
    pillars.ForEachLive([&](int* q) {
        Blend(DX_BLEND_ADD, q[kPillarStrength]);
        DrawXY(*system, q[kX] / 100, q[kY] / 100, q[kPillarSize] / 100.0, q[kPillarSize] / 300.0, 0, pictures[5]);
        ++q[kAge];
        q[kPillarSize] += 2;
        q[kPillarStrength] -= 20;
        // A pillar emits embers only while its age is below 10, though it is still drawn and fades
        // on. The limit also keeps the ember scale positive: (12 - 9) * 6 is 18 at the last
        // emission, and the factor would be 0 at age 12. The return ends this pillar's turn only.
        if (q[kAge] >= 10)
            return;
        if (int* p = embers.Spawn()) {
            p[kX] = q[kX];
            // Each later ember starts 1.2 pixels higher and is smaller, which tapers the column
            // upward.
            p[kY] = q[kY] - q[kAge] * 120;
            p[kEmberSpeed] = dx_get_rand(800);
            p[kEmberHeading] = dx_get_rand(359);
            p[kEmberScale] = (12 - q[kAge]) * 6;
            p[kEmberStrength] = 360;
        }
    });
    embers.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100;
        AddDraw(*system, x, y, p[kEmberScale] / 100.0, 0, pictures[5], p[kEmberStrength]);
        Draw(*system, x, y, p[kEmberScale] / 150.0, 0, pictures[3]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kEmberHeading], kRadiansPerDegree, p[kEmberSpeed]);
        p[kEmberSpeed] = p[kEmberSpeed] * 100 / 110;
        p[kEmberStrength] -= 10;
    });
    Blend(DX_BLEND_NONE, 0);
}

void CSpell_20057::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kWidth, kAngle, kSpin, kStrength, kFade };
    const int tx = TargetX(), ty = TargetY(), py = ty - 40;
    int& bladeX = AnimWork[99999];
    int& bladeY = AnimWork[99998];
    if (f == 1) {
        // The blade starts 800 pixels back along its line from the point 40 above the target and
        // is first drawn and moved at frame 10. At 120 pixels a frame it is 80 short of that point
        // at frame 16 and 40 past it at frame 17, the frame on which the slashes begin.
        const ScreenPoint back = Along(100 * tx, 100 * ty - 4000, kBladeLine, -80000);
        bladeX = back.x;
        bladeY = back.y;
    }

    // The burst of frame 18 flies and fades unseen: no picture is drawn for it.
    const Pool burst(AnimWork, 200, 499, kClearOnSpawn);
    if (f == 18) {
        burst.Spawn(80, [&](int* p) {
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty + 30 - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kBladeBurst);
        });
    }
    burst.ForEachLive([](int* p) { spark::Step(p, kBladeBurst); });

    if (f >= 10)
        AddDraw(*system, tx, py, 4.0 + 0.03 * (f - 10), 0, pictures[6], 255 - 5 * (f - 10));

    const Pool slashes(AnimWork, 500, 599);
    if (f >= 17 && f <= 23) {
        slashes.Spawn(3, [&](int* p) {
            // Whole pixels here, since a slash stays where it is; the angle and spin are in tenths
            // of a degree.
            p[kX] = tx;
            p[kY] = py;
            p[kWidth] = 50 + dx_get_rand(320);
            p[kAngle] = dx_get_rand(3599);
            p[kSpin] = 8 - dx_get_rand(16);
            p[kStrength] = 500;
            p[kFade] = -12 - dx_get_rand(6);
        });
    }
    slashes.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, p[kX], p[kY], p[kWidth] / 100.0, 2.0, Tenths(p[kAngle]), pictures[7]);
        ++p[kAge];
        p[kWidth] = p[kWidth] * 100 / 104;
        p[kAngle] += p[kSpin];
        p[kStrength] += p[kFade];
        // With a loss of 12 to 18 a frame from 500, a slash lives 28 to 42 frames, and its slot is
        // freed as soon as nothing is left to show.
        if (p[kStrength] <= 0)
            p[kAge] = 0;
    });

    if (f >= 10 && f <= 49) {
        Repeated(4, [&] { AddDraw(*system, tx, py, 0.4 + 0.005 * f, 0, pictures[4], 320 - 6 * f); });
    }
    if (f >= 10 && f <= 29) {
        Blend(DX_BLEND_ADD, 255);
        // The blade narrows from 2.1 to 1.53 across its twenty drawn frames.
        DrawXYShaken(*system, bladeX / 100, bladeY / 100, 1.6, 2.4 - 0.03 * f, kBladeLine, pictures[3]);
        const ScreenPoint next = Along(bladeX, bladeY, kBladeLine, 12000);
        bladeX = next.x;
        bladeY = next.y;
    }
    if (f >= 10 && f <= 25)
        WhiteFlash(160 - 10 * (f - 10));
    // Starts at 50 on frame 10, before the blade arrives, and falls by 2 a frame to 2 at frame 34.
    system->ShakeAmplitude = f >= 10 && f <= 34 ? (35 - f) * 2 : 0;
}
