// The scripts of roster character 23: 610 (slashes closing on the target, then a blast), 611 (blades closing in
// and shooting through), 612 (spikes raining onto the row) and 613 (three burning wheels crossing the field).
#include "platform/dx.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/blast_layers.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

/// The shake of 612 and 613: a steady tremor, a lull, then the blow.
int FallingShake(int f)
{
    // The values are 10 through frame 29, then 10 down to 1 by frame 39, then a leap to 40 at
    // frame 40 that falls by 2 a frame. Both callers start their white flash on frame 40 too, so
    // the numbers have to move together.
    return f <= 29 ? 10 : f <= 39 ? 40 - f : f <= 59 ? 2 * (60 - f) : 0;
}

/// Sparks of the spark rule whose heading is nudged by a second draw (611).
void SpawnNudgedSpark(int* p, int x, int y)
{
    using namespace swirl;
    p[kX] = x;
    p[kY] = y;
    p[kSpeed] = 1200 + dx_get_rand(3600);
    p[kHeading] = dx_get_rand(3599);
    // The nudge is up to 8 degrees either way, in tenths. The heading may end up between -80 and
    // 3679, which does no harm to an angle, as it wraps.
    p[kHeading] += 80 - dx_get_rand(160);
    p[kSpin] = 32 - dx_get_rand(64);
    p[kScale] = 50 + dx_get_rand(400);
    p[kStrength] = 200 + dx_get_rand(120);
}

} // namespace

void CSpell_00610::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    const Pool rings(AnimWork, 0, 99);
    if (f <= 18 && f % 3 == 0) {
        if (int* p = rings.Spawn()) {
            const int x = (tx + 120 - dx_get_rand(240)) * 100;
            growing_ring::Start(p, x, (ty + 90 - dx_get_rand(240)) * 100);
        }
    }
    growing_ring::Play(rings, *system, pictures[1]);

    const Pool slashes(AnimWork, 100, 199);
    if (f <= 24) {
        if (int* p = slashes.Spawn())
            closing_spark::Start(p, tx * 100, ty * 100);
    }
    // Play stops after frame 34, so the slashes vanish on the frame the shards burst out, whatever
    // age they have reached.
    if (f <= 34)
        closing_spark::Play(slashes, *system, pictures[3], f);

    // Shards: { age, x, y, heading (degrees), speed, scale (hundredths), angle (degrees), strength }.
    enum : int { kAge, kX, kY, kHeading, kSpeed, kShScale, kAngle, kShStrength };
    const Pool shards(AnimWork, 1000, 1099);
    if (f == 35) {
        shards.Spawn(50, [&](int* p) {
            p[kX] = (tx + 30 - dx_get_rand(60)) * 100;
            p[kY] = (ty + 30 - dx_get_rand(60)) * 100;
            p[kHeading] = dx_get_rand(359);
            p[kSpeed] = 2000 + dx_get_rand(4000);
            p[kShScale] = 5 + dx_get_rand(50);
            p[kAngle] = dx_get_rand(359);
            p[kShStrength] = 300 + dx_get_rand(200);
        });
    }
    shards.ForEachLive([&](int* p) {
        const double scale = p[kShScale] / 100.0;
        // Two pictures share the strength, half each, and add up on the screen; a starting value
        // of 300 to 500 thus gives 150 to 250 per picture.
        AddDraw(*system, p[kX] / 100, p[kY] / 100, scale, Deg(p[kAngle]), pictures[4], p[kShStrength] / 2);
        AddDraw(*system, p[kX] / 100, p[kY] / 100, scale, Deg(p[kAngle]), pictures[2], p[kShStrength] / 2);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        // The speed loses a sixth each frame, 3000 to 2500 to 2083, so a shard flies out fast and
        // comes nearly to rest about six times its first step away.
        p[kSpeed] = p[kSpeed] * 100 / 120;
        // At 15 a frame the strength is used up after 20 to 34 frames.
        p[kShStrength] -= 15;
    });
    GatheringGlow(*system, tx, ty - 40, f, pictures[2], pictures[1]);
    if (f >= 35) {
        // Counting from the blast lets both fades start at their full value: the growing glow
        // reaches 0 at frame 65 and the fixed picture at frame 67.
        const int g = f - 35;
        AddDraw(*system, tx, ty - 40, 3.2 + 0.04 * g, 0, pictures[1], 300 - 10 * g);
        AddDraw(*system, tx, ty - 40, 1.05, 0, pictures[0], 320 - 10 * g);
    }
    // Frames 25 to 34 are still, so the blow at frame 35 stands out; it starts at 30 and falls to
    // 1 at frame 54.
    system->ShakeAmplitude = f <= 24 ? 4 : f <= 34 ? 0 : f <= 54 ? (165 - 3 * f) / 2 : 0;
}

void CSpell_00611::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // Blades: { age, centre x, centre y, radius, angle (degrees), closing speed, size }.
    enum : int { kAge, kCx, kCy, kRadius, kAngle, kSpeed, kSize };
    const Pool blades(AnimWork, 0, 99);
    // The position is derived from centre, angle and radius at each use and is not stored, so both
    // passes over the blades agree as long as the radius does not change between them.
    const auto point = [](const int* p) { return Polar(p[kCx], p[kCy], p[kAngle], kRadiansPerDegree, p[kRadius]); };
    // The glow of the blades goes down in a pass of its own, before the two pictures at the
    // centre, and the blades themselves follow after those pictures. A blade born in this frame
    // comes after this pass and gets its glow from the next frame on.
    blades.ForEachLive([&](int* p) {
        const ScreenPoint at = point(p);
        AddDraw(*system, at.x / 100, at.y / 100, p[kSize] / 90.0, Deg(p[kAngle]), pictures[3], 255);
    });
    // The strength climbs to 735 at frame 49, starts again from 380 at frame 50 and falls by 15 a
    // frame, going below 0 at frame 76.
    const int s = f < 50 ? 15 * f : 1130 - 15 * f;
    AddDraw(*system, tx, ty - 40, 2, 0, pictures[0], s);
    AlphaDraw(*system, tx, ty - 40, 1.2, 0, pictures[1], s);
    if (f <= 30) {
        if (int* p = blades.Spawn()) {
            p[kCx] = tx * 100;
            p[kCy] = ty * 100 - 4000;
            p[kRadius] = 40000 + dx_get_rand(40000);
            p[kAngle] = dx_get_rand(359);
            p[kSpeed] = 6000 + dx_get_rand(6000);
            p[kSize] = 25 + dx_get_rand(33);
        }
    }
    blades.ForEachLive([&](int* p) {
        const ScreenPoint at = point(p);
        AlphaDraw(*system, at.x / 100, at.y / 100, p[kSize] / 100.0, Deg(p[kAngle]), pictures[2], 255);
        ++p[kAge];
        // Before the hit the blades rest once they reach the centre; after it they shoot through.
        if (f >= 50 || p[kRadius] > 0)
            p[kRadius] -= p[kSpeed];
    });
    const Pool sparks(AnimWork, 100, 999);
    if (f <= 29) {
        if (int* p = sparks.Spawn()) {
            const int x = (tx + 100 - dx_get_rand(200)) * 100;
            const int y = (ty + 60 - dx_get_rand(200)) * 100;
            SpawnNudgedSpark(p, x, y);
        }
    }
    spark_rule::Play(sparks, *system, pictures[4], 1000, DX_BLEND_ADD, -5);
    if (f <= 49)
        AddDraw(*system, tx, ty - 40, 1 + 0.05 * f, 0, pictures[0], 5 * f);
    if (f >= 51)
        AddDraw(*system, tx, ty - 40, 3.6 + 0.04 * (f - 50), 0, pictures[5], 1200 - 16 * f);
    if (f >= 50 && f <= 59)
        WhiteFlash(720 - 12 * f);
    // After ten still frames the blow starts at 30 on frame 50, together with the flash, and falls
    // by 2 a frame.
    system->ShakeAmplitude = f <= 29 ? 10 : f <= 39 ? 40 - f : f <= 49 ? 0 : f <= 64 ? 2 * (65 - f) : 0;
}

void CSpell_00612::DrawFrame(int f)
{
    const int ty = TargetY();
    // Spikes: { age, anchor x, anchor y, height, angle (degrees), fall speed, size, stuck, fade, strength }.
    enum : int { kAge, kX, kY, kHeight, kAngle, kFall, kSize, kStuck, kFade, kStrength };
    const Pool spikes(AnimWork, 0, 299);
    const auto point = [](const int* p) { return Polar(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kHeight]); };
    spikes.ForEachLive([&](int* p) {
        // The glow on the ground is drawn in a first pass, so that it lies beneath the spikes of
        // the second pass and not over a neighbour drawn earlier.
        if (p[kStuck] == 1) {
            const ScreenPoint at = point(p);
            AddXYF(*system, at.x / 100, at.y / 100, 0.4, 0.4 / 3, 0, pictures[5], p[kStrength] / 2);
        }
    });
    if (f <= 45) {
        spikes.Spawn(3, [&](int* p) {
            p[kX] = (60 + dx_get_rand(680)) * 100;
            p[kY] = (ty + 70 - dx_get_rand(140)) * 100;
            p[kHeight] = 60000;
            // The spike hangs 600 pixels from its anchor at 260 to 280 degrees, near enough
            // straight up, and slides down that line as the height shrinks.
            p[kAngle] = 280 - dx_get_rand(20);
            p[kFall] = 6000 + dx_get_rand(6000);
            p[kSize] = 15 + dx_get_rand(40);
            p[kStuck] = 0;
            p[kFade] = 6 + dx_get_rand(6);
            p[kStrength] = 360;
        });
    }
    spikes.ForEachLive([&](int* p) {
        const double angle = Deg(p[kAngle]);
        if (p[kStuck] == 0) {
            const ScreenPoint at = point(p);
            AddDraw(*system, at.x / 100, at.y / 100, p[kSize] / 75.0, angle, pictures[3], 255);
            AlphaDraw(*system, at.x / 100, at.y / 100, p[kSize] / 100.0, angle, pictures[1], 255);
            p[kHeight] -= p[kFall];
            // The height is checked well before 0 and then snapped to it, so a fast spike can't
            // pass its anchor. At 6000 a frame it lands after 8 steps, at 12000 after 4.
            if (p[kHeight] <= 15000) {
                p[kHeight] = 0;
                p[kStuck] = 1;
            }
        }
        // This is a test of its own and not an else: a spike that has just landed also gets its
        // stuck pictures in the same frame, so there is no frame without it.
        if (p[kStuck] == 1) {
            const ScreenPoint at = point(p);
            AddDraw(*system, at.x / 100, at.y / 100, p[kSize] / 75.0, angle, pictures[4], p[kStrength]);
            AlphaDraw(*system, at.x / 100, at.y / 100, p[kSize] / 100.0, angle, pictures[2], p[kStrength]);
            // DrawXY is given no strength, so the blend mode has to be set right before it;
            // otherwise it would use whatever the previous draw left.
            Blend(DX_BLEND_ALPHA, p[kStrength]);
            DrawXY(*system, at.x / 100, at.y / 100, 0.25, 0.25 / 3, 0, pictures[0]);
            // A fade of 6 to 12 uses up the 360 in 30 to 60 frames, counted from the landing and
            // not from the birth.
            p[kStrength] -= p[kFade];
        }
    });
    const Pool sparks(AnimWork, 300, 1999);
    if (f <= 49) {
        sparks.Spawn(4, [&](int* p) {
            const int x = (60 + dx_get_rand(680)) * 100;
            const int y = (ty + 60 - dx_get_rand(200)) * 100;
            spark_rule::Spawn(p, x, y, 200, 120);
        });
    }
    spark_rule::Play(sparks, *system, pictures[6], 1000, DX_BLEND_ADD, -5);
    if (f <= 49)
        AddXY(*system, 400, ty - 40, 1 + 0.08 * f, (1 + 0.08 * f) / 2, 0, pictures[5], 3 * f);
    if (f >= 40 && f <= 49)
        WhiteFlash(600 - 12 * f);
    system->ShakeAmplitude = FallingShake(f);
}

void CSpell_00613::DrawFrame(int f)
{
    // Wheels: { age, x, y, speed, heading (tenths), turn, size, growth }.
    enum : int { kAge, kX, kY, kSpeed, kHeading, kTurn, kSize, kGrowth };
    // The four ranges must stay apart, because wheels write into the other three pools while their
    // own is being walked.
    const Pool wheels(AnimWork, 0, 99), embers(AnimWork, 100, 499), flames(AnimWork, 500, 999),
        smokes(AnimWork, 1000, 1499);
    const auto wheel = [&](int x, int y, int speed, int heading, int turn) {
        if (int* p = wheels.Spawn()) {
            p[kX] = x * 100;
            p[kY] = y * 100;
            p[kSpeed] = speed;
            p[kHeading] = heading;
            p[kTurn] = turn;
            p[kSize] = 70;
            p[kGrowth] = 2;
        }
    };
    if (f == 0)
        wheel(-100, 200, 4800, 200, -12);
    if (f == 9)
        wheel(1000, 160, 6000, 1900, -24);
    if (f == 24)
        wheel(300, 800, 4800, 3200, -52);

    // Flames and smokes: { age, x, y, heading (degrees), speed, scale, strength }; embers add angle, spin and
    // their strength last.
    enum : int { kDir = 3, kPSpeed, kScale, kStrength };
    // Slot 6 holds the angle of an ember but the strength of a puff, so embers need their own name
    // for strength, in slot 8.
    enum : int { kAngle = 6, kSpin, kEStrength };
    const auto puff = [](const Pool& pool, int x, int y, int speedRange, int scaleBase, int scaleRange) {
        if (int* p = pool.Spawn()) {
            p[kX] = x + 8000 - dx_get_rand(16000);
            p[kY] = y + 8000 - dx_get_rand(16000);
            p[kDir] = dx_get_rand(359);
            p[kPSpeed] = 400 + dx_get_rand(speedRange);
            p[kScale] = scaleBase + dx_get_rand(scaleRange);
            p[kStrength] = 250 + dx_get_rand(200);
        }
    };
    wheels.ForEachLive([&](int* p) {
        const double angle = Deg(3 * p[kAge]), size = p[kSize] / 100.0;
        const int x = p[kX] / 100, y = p[kY] / 100;
        // The same flattened picture is laid twice, 12 pixels apart, which gives the wheel some
        // thickness; the third picture stands upright at the lower spot.
        AddXYF(*system, x, y, size, size / 3, angle, pictures[0], 255);
        AddXYF(*system, x, y + 12, size, size / 3, angle, pictures[0], 255);
        AddXYF(*system, x, y + 12, size, size, angle, pictures[2], 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        p[kHeading] += p[kTurn];
        p[kSize] += p[kGrowth];
        // The wheel has already moved when its particles are scattered, up to 80 pixels either way
        // around the place where it will next be drawn.
        for (int i = 0; i < 4; ++i) {
            if (int* e = embers.Spawn()) {
                e[kX] = p[kX] + 8000 - dx_get_rand(16000);
                e[kY] = p[kY] + 8000 - dx_get_rand(16000);
                e[kDir] = dx_get_rand(359);
                e[kPSpeed] = 400 + dx_get_rand(3600);
                e[kScale] = 60 + dx_get_rand(480);
                e[kAngle] = dx_get_rand(3599);
                e[kSpin] = 32 + dx_get_rand(32);
                e[kEStrength] = 250 + dx_get_rand(200);
            }
        }
        for (int i = 0; i < 4; ++i)
            puff(flames, p[kX], p[kY], 3600, 200, 400);
        for (int i = 0; i < 2; ++i)
            puff(smokes, p[kX], p[kY], 800, 400, 800);
    });
    const auto playPuffs = [&](const Pool& pool, int picture, int shrink) {
        pool.ForEachLive([&](int* p) {
            // The strength serves as the angle too: as it drops by 6 a frame, the puff turns by
            // 0.6 degrees, and its random start value gives it a random tilt.
            AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, Tenths(p[kStrength]), pictures[picture],
                p[kStrength]);
            ++p[kAge];
            MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kPSpeed]);
            p[kPSpeed] = p[kPSpeed] * 100 / 115;
            p[kScale] = p[kScale] * 100 / shrink;
            p[kStrength] -= 6;
            // With 250 to 450 to begin with, a puff lives 42 to 76 frames before its record is
            // freed.
            if (p[kStrength] < 0)
                p[kAge] = 0;
        });
    };
    playPuffs(flames, 3, 105);
    // Smoke is played after the flames and loses about a hundredth of its size a frame against
    // their twentieth, so it stays large while they dwindle.
    playPuffs(smokes, 4, 101);
    embers.ForEachLive([&](int* p) {
        Repeated(2, [&] {
            AddDraw(
                *system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, Tenths(p[kAngle]), pictures[1], p[kEStrength]);
        });
        const int age = ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kPSpeed]);
        p[kPSpeed] = p[kPSpeed] * 100 / 115;
        // An ember swells by less and less, by 4 percent at age 10 and 1 percent at age 13, and
        // then keeps its size.
        if (age < 14)
            p[kScale] = (114 - age) * p[kScale] / 100;
        p[kAngle] -= p[kSpin];
        // The spin runs down by 4 a frame. If it hits 0 exactly, as from 32, the ember stops
        // turning; otherwise it dips below 0, is set to 7 and goes on through 7, 3, -1, which
        // leaves a small, slow turn.
        if (p[kSpin] > 0)
            p[kSpin] -= 4;
        else if (p[kSpin] < 0)
            p[kSpin] = 7;
        p[kEStrength] -= 8;
        // A loss of 8 a frame gives an ember 32 to 57 frames.
        if (p[kEStrength] < 0)
            p[kAge] = 0;
    });
    if (f >= 40 && f <= 49)
        WhiteFlash(600 - 12 * f);
    system->ShakeAmplitude = FallingShake(f);
}
