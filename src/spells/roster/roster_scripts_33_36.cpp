// The scripts of roster characters 33 to 36: 660-663 (wind rays, a swirl over the screen, rising blessings),
// 665-669 (falling strikes, puffs and drops, a rising aura, a column over closing rings), 670-674 (comets, a
// converging burst, a volley of lances, the twin rally) and 675-676 (three converging bolts, rising streaks).
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_33_48.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <algorithm>

namespace {

// Rally gets the same kinds of arguments from CSpell_00673 and CSpell_00674 except for this row,
// so a difference between the two in code has to be made here; a change inside Rally reaches both.
constexpr RallyRow kRally673{ { 255, 96, 0 }, { 255, 100, 100 } };
constexpr RallyRow kRally674{ { 0, 100, 200 }, { 0, 150, 255 } };
// CSpell_00665 and CSpell_00666 both run FallingStrike and differ in code by their row alone. Each
// number in the second row is larger than its counterpart in the first, and the closing flag is
// set in the second only.
constexpr FallingStrikeRow kStrike665{ 2.4, 0.05, 2.0, 0.04, 600, 2000, 72, false };
constexpr FallingStrikeRow kStrike666{ 4.0, 0.09, 3.0, 0.06, 1000, 3000, 128, true };
constexpr VolleyRow kRowVolley{ 5000, 0, 35, 5, false, 6, 8, 4, 60, 30, 5, 7 };

} // namespace

// One call draws frame f and moves the records it finds in AnimWork one step on, so frames have to
// arrive in order and once each. The glows are plain formulas in f and carry no state, while rays
// and sparks live on in AnimWork between calls. Rays hold records 0 to 99 and sparks 500 to 999;
// overlapping ranges would make one kind overwrite the other.
void CSpell_00660::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // The picture shrinks by 1.5 a frame, from 30 to 1.5 at frame 19. Frame 20 would give a scale
    // of 0, which is why the draw stops there.
    if (f <= 19)
        AddDraw(*system, tx, ty - 280, 30 - 1.5 * f, 0, pictures[4], 255);
    AddDraw(*system, tx, ty - 280, f < 10 ? 0.06 * f : 0.6, 0, pictures[2], f < 50 ? 25 * f : 255 - 12 * (f - 50));
    // The three lower glows do not fade in: the value is 0 up to frame 19 and 25 * 20 = 500 at
    // frame 20, the frame on which the rays, the sparks, the flash and the shake begin too.
    const int glow = f < 20 ? 0 : f < 60 ? 25 * f : 255 - 20 * (f - 60);
    const ScreenPoint glows[] = { { tx + 150, ty - 20 }, { tx - 150, ty - 20 }, { tx, ty + 20 } };
    for (const ScreenPoint& g : glows)
        AddDraw(*system, g.x, g.y, 0.6, 0, pictures[2], glow);
    // Rays: { age, x, y (pixels), width, angle (degrees), strength, picture, length }.
    enum : int { kAge, kX, kY, kWidth, kAngle, kStrength, kPicture, kLength };
    const Pool rays(AnimWork, 0, 99);
    // Two rays on each of 21 frames make 42 records. Nothing here frees a ray, so a longer window
    // or a higher count has to stay within the 100 slots.
    if (f >= 20 && f <= 40) {
        rays.Spawn(2, [&](int* p) {
            const int h = dx_get_rand(2);
            p[kX] = tx;
            p[kY] = ty - 280;
            p[kWidth] = dx_get_rand(10) + 50;
            // The bound of dx_get_rand is inclusive, so h is 0, 1 or 2 and the angles fall into
            // three fans: 116 to 124, 86 to 94 and 56 to 64 degrees. Their middles, 120, 90 and
            // 60, are the directions from the ray origin to the three glows; the right one lies
            // 150 across and 260 down, which is 60 degrees. Moving a glow means changing these
            // angles as well.
            p[kAngle] = 124 - 30 * h - dx_get_rand(8);
            p[kStrength] = dx_get_rand(200) + 255;
            p[kPicture] = dx_get_rand(1);
            p[kLength] = dx_get_rand(160) + 20;
        });
    }
    rays.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(
            *system, p[kX], p[kY], p[kWidth] / 100.0, p[kLength] / 100.0, Deg(p[kAngle]), pictures[p[kPicture]]);
        ++p[kAge];
        p[kStrength] -= 20;
    });
    constexpr swirl::Style kSparks{ 1200, 12000, true, false, false };
    const Pool sparks(AnimWork, 500, 999, kClearOnSpawn);
    if (f >= 20 && f <= 49) {
        for (const ScreenPoint& g : glows)
            sparks.Spawn(3, [&](int* p) { swirl::Start(p, g.x * 100, g.y * 100, kSparks); });
    }
    swirl::Play(sparks, *system, pictures[2], kSparks);
    if (f >= 20 && f <= 31)
        WhiteFlash(120 - 10 * (f - 20));
    // The amplitude is written on every frame, including the zero, because it lives in system and
    // would otherwise keep its last value after the shaking ends.
    system->ShakeAmplitude = f >= 20 && f <= 59 ? (60 - f) / 2 : 0;
}

void CSpell_00661::DrawFrame(int f)
{
    const int core = f < 60 ? 25 * f : 255 - 10 * (f - 60);
    AddDraw(*system, 400, -100, 3.6 + 0.02 * f, 0, pictures[2], core);
    AddDraw(*system, 400, -100, 3.6 + 0.02 * f, 0, pictures[3], core);
    // Swirl: { age, x, y (pixels), width (thousandths), height (hundredths), angle, turn (tenths), life }.
    enum : int { kAge, kX, kY, kWidth, kHeight, kAngle, kTurn, kLife };
    const Pool swirl(AnimWork, 100, 499);
    // 50 frames of two records give 100 in all, and each lives 50 frames (500 less 10 a frame), so
    // the 400 slots cannot run out.
    if (f < 50) {
        swirl.Spawn(2, [&](int* p) {
            p[kX] = 400;
            p[kY] = -100;
            p[kWidth] = dx_get_rand(500) + 330;
            p[kHeight] = dx_get_rand(500) + 250;
            p[kAngle] = dx_get_rand(3599);
            p[kTurn] = 16 - dx_get_rand(32);
            p[kLife] = 500;
        });
    }
    swirl.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, p[kX], p[kY], p[kWidth] / 1000.0, p[kHeight] / 100.0, Tenths(p[kAngle]), pictures[4]);
        ++p[kAge];
        // The integer division takes 3 parts in 103 off the height each frame, so a strip shortens
        // quickly at first and then ever more slowly. The turn is fixed at spawn between -1.6 and
        // 1.6 degrees a frame, so neighbouring strips slide across each other.
        p[kHeight] = p[kHeight] * 100 / 103;
        p[kAngle] += p[kTurn];
        p[kLife] -= 10;
        if (p[kLife] <= 0)
            p[kAge] = 0;
    });
    // Rays: { age, x, y (pixels), size, angle (degrees), strength, picture }.
    enum : int { kSize = 3, kRAngle, kStrength, kPicture };
    // Ray records reuse kAge, kX and kY of the swirl enum, so their own names must start at int 3.
    // They sit in records 0 to 99, below the swirl's range, and one ray a frame for 51 frames fits
    // without any being freed.
    const Pool rays(AnimWork, 0, 99);
    if (f <= 50) {
        if (int* p = rays.Spawn()) {
            p[kX] = dx_get_rand(200) + 300;
            p[kY] = -200;
            p[kSize] = dx_get_rand(150) + 150;
            p[kRAngle] = dx_get_rand(120) + 60;
            p[kStrength] = dx_get_rand(200) + 255;
            p[kPicture] = dx_get_rand(1);
        }
    }
    rays.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, p[kX], p[kY], p[kSize] / 100.0, p[kSize] / 250.0, Deg(p[kRAngle]), pictures[p[kPicture]]);
        ++p[kAge];
        p[kStrength] -= 20;
    });
    // The two slopes join without a jump: 15 up to frame 39, 55 - 40 = 15 at frame 40, then one
    // less each frame down to 1 at frame 54.
    system->ShakeAmplitude = f <= 39 ? 15 : f <= 54 ? 55 - f : 0;
}

void CSpell_00662::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    HangingSparkles(Pool(AnimWork, 100, 199), f, tx, ty, pictures, 3);
    MoteRings(*system, AnimWork, pictures, f, tx, ty, { 0, 1 });
}

void CSpell_00663::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    Blend(DX_BLEND_ADD, f < 50 ? 10 * f : 240 - 12 * (f - 50));
    // The two pictures turn at 4 and 3 degrees a frame, so the larger one falls one degree further
    // behind the smaller with each frame.
    DrawXY(*system, tx, ty, 0.3, 0.1, Deg(4 * f), pictures[0]);
    DrawXY(*system, tx, ty - 20, 0.45, 0.15, Deg(3 * f), pictures[0]);
    // As written for the glow: it drops from full to nothing at frame 60.
    Blend(DX_BLEND_ADD, f < 60 ? 10 * f : 240 - 24 * (f - 50));
    Repeated(2, [&] { DrawXY(*system, tx, ty, 0.45, 0.15, 0, pictures[2]); });
    HangingSparkles(Pool(AnimWork, 1100, 1199), f, tx, ty, pictures, 5);
    const Pool pillars(AnimWork, 100, 199);
    // A pillar starts on every fourth frame from 0 to 40, which makes 11, each within 100 pixels
    // of the target on either side.
    if (f <= 40 && f % 4 == 0) {
        if (int* p = pillars.Spawn())
            pillar::Start(p, tx + 100 - dx_get_rand(200));
    }
    pillar::Play(pillars, *system, pictures[3]);
    // Streaks: { age, x, y (pixels), width, height (thousandths), angle (tenths), strength }.
    enum : int { kAge, kX, kY, kWidth, kHeight, kAngle, kStrength };
    const Pool streaks(AnimWork, 0, 99);
    if (f >= 5 && f <= 40) {
        if (int* p = streaks.Spawn()) {
            p[kX] = tx;
            p[kY] = ty;
            p[kHeight] = dx_get_rand(600) + 100;
            p[kWidth] = dx_get_rand(800) + 200;
            // The angle runs from -54 to -126 degrees, a fan of 36 degrees to both sides of
            // straight up, since y grows downward on the screen.
            p[kAngle] = -540 - dx_get_rand(720);
            p[kStrength] = 320;
        }
    }
    streaks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, p[kX], p[kY], p[kWidth] / 1000.0, p[kHeight] / 1000.0, Tenths(p[kAngle]), pictures[1]);
        ++p[kAge];
        p[kWidth] = p[kWidth] * 100 / 110;
        p[kStrength] -= 10;
    });
    StackedRings(*system, pictures[4], f, tx, ty, 30, 0.9, 0.3);
    // Integer division turns the ramp into steps of three frames: 12 at frame 0, 11 from frame 1
    // to 3, and 0 from frame 33 on.
    system->ShakeAmplitude = f <= 35 ? (36 - f) / 3 : 0;
}

void CSpell_00665::DrawFrame(int f)
{
    FallingStrike(*system, AnimWork, pictures, f, TargetX(), TargetY(), kStrike665);
}

void CSpell_00666::DrawFrame(int f)
{
    FallingStrike(*system, AnimWork, pictures, f, TargetX(), TargetY(), kStrike666);
}

void CSpell_00667::DrawFrame(int f)
{
    const int ty = TargetY();
    // Puffs: { age, x, y, speed, heading (tenths), turn, scale (3,000ths), strength, blend }.
    enum : int { kAge, kX, kY, kSpeed, kHeading, kTurn, kScale, kStrength, kAlpha };
    const Pool puffs(AnimWork, 0, 499);
    if (f <= 19) {
        for (const bool groupA : { true, false }) {
            puffs.Spawn(3, [&](int* p) {
                // Group A starts between 28 and 228 pixels and sweeps right by 20 a frame; group B
                // starts between 300 and 500 and sweeps left at the same rate. The two bands pass
                // through each other within the 20 frames. Positions are stored in hundredths of a
                // pixel, hence the factor of 100.
                p[kX] = (groupA ? 20 * f + 228 - dx_get_rand(200) : 500 - 20 * f - dx_get_rand(200)) * 100;
                p[kY] = (ty + 60 - dx_get_rand(200)) * 100;
                p[kSpeed] = dx_get_rand(800) + 400;
                p[kHeading] = dx_get_rand(3599);
                p[kTurn] = groupA ? 32 - dx_get_rand(64) : 16 - dx_get_rand(32);
                p[kScale] = dx_get_rand(400) + 50;
                p[kStrength] = dx_get_rand(120) + 200;
                // The value is 0, 1 or 2 and only 0 selects additive blending, so about one puff
                // in three glows, at half strength, and the others are alpha blended.
                p[kAlpha] = dx_get_rand(2);
            });
        }
    }
    puffs.ForEachLive([&](int* p) {
        if (p[kAlpha] == 0)
            Blend(DX_BLEND_ADD, p[kStrength] / 2);
        else
            Blend(DX_BLEND_ALPHA, p[kStrength]);
        Draw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 3000.0, 0, pictures[0]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 100 / 110;
        p[kHeading] += p[kTurn];
        p[kScale] = p[kScale] * 100 / 105;
        p[kStrength] -= 5;
        // A puff is freed by its strength, not its age: 200 lasts 41 steps and 320 lasts 65. Six
        // puffs a frame for 20 frames come to 120, well inside the 500 slots.
        if (p[kStrength] < 0)
            p[kAge] = 0;
    });
    // Drops: { age, x, y, heading (hundredths of a degree), speed, scale (500ths), strength, fade, turn }.
    enum : int { kDHeading = 3, kDSpeed, kDScale, kDStrength, kFade, kDTurn };
    const Pool drops(AnimWork, 500, 999);
    if (f <= 40) {
        drops.Spawn(5, [&](int* p) {
            p[kX] = dx_get_rand(800) * 100;
            p[kY] = dx_get_rand(300) * 100;
            // Headings lie between 84 and 96 degrees, close to straight down, and are kept in
            // hundredths of a degree so that a turn of at most 0.6 degrees a frame still fits an
            // integer. This is why MoveAlong below gets its own radian factor instead of
            // kRadiansPerTenth.
            p[kDHeading] = dx_get_rand(1200) + 8400;
            p[kDSpeed] = dx_get_rand(500) + 300;
            p[kDScale] = dx_get_rand(24) + 6;
            p[kDStrength] = 200;
            p[kFade] = -3 - dx_get_rand(3);
            p[kDTurn] = 60 - dx_get_rand(120);
        });
    }
    drops.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kDScale] / 500.0, 0, pictures[0], p[kDStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDHeading], 0.0001745329, p[kDSpeed]);
        p[kDStrength] += p[kFade];
        p[kDHeading] += p[kDTurn];
    });
}

void CSpell_00668::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // The glow rises 4 pixels a frame while it grows, and its strength reaches 0 at frame 40.
    AddDraw(*system, tx, ty - 40 - 4 * f, 0.6 + 0.08 * f, 0, pictures[2], 320 - 8 * f);
    MoteRings(*system, AnimWork, pictures, f, tx, ty, { 0, 1 });
}

void CSpell_00669::DrawFrame(int f)
{
    // ColumnRings draws the frame and also returns the shake for it, so the call must be made even
    // on frames that should not shake.
    system->ShakeAmplitude = ColumnRings(*system, AnimWork, pictures, f, TargetX(), TargetY());
}

void CSpell_00670::DrawFrame(int f)
{
    system->ShakeAmplitude = Comets(*system, AnimWork, pictures, f, { false });
}

void CSpell_00671::DrawFrame(int f)
{
    // Frame 30 splits the spell into a charge and a burst. Until then two glows grow, the second
    // at exactly twice the scale of the first. From then on six beams, 30 degrees apart over half
    // a turn, fade from 400 to 0 at frame 80, when their height is still 2.0, so they vanish by
    // strength and not by thinness.
    if (f >= 30) {
        for (int i = 0; i < 6; ++i) {
            Blend(DX_BLEND_ADD, 640 - 8 * f);
            DrawXYShaken(*system, 400, 280, 4.0, 5.0 - 0.06 * (f - 30), Deg(30 * i), pictures[3]);
        }
        AddDraw(*system, 400, 280, 1 + (f - 30), 0, pictures[4], 560 - 8 * f);
        AddDraw(*system, 400, 280, 5.0 + 0.06 * (f - 30), 0, pictures[4], 560 - 8 * f);
    } else {
        AddDraw(*system, 400, 280, 0.5 + 0.04 * f, 0, pictures[1], 10 * f);
        AddDraw(*system, 400, 280, 1 + 0.08 * f, 0, pictures[1], 10 * f);
    }
    // Motes: { age, x, y (the centre), radius, angle (degrees), scale (300ths), pull, strength, life, turn }.
    enum : int { kAge, kX, kY, kRadius, kAngle, kScale, kPull, kStrength, kLife, kTurn };
    const Pool motes(AnimWork, 0, 99);
    if (f < 25) {
        motes.Spawn(2, [&](int* p) {
            p[kX] = 40000;
            p[kY] = 24000;
            p[kRadius] = dx_get_rand(20000) + 20000;
            p[kAngle] = dx_get_rand(359);
            p[kScale] = dx_get_rand(400) + 100;
            p[kPull] = dx_get_rand(8) + 2;
            p[kStrength] = 280;
            p[kLife] = dx_get_rand(25) + 10;
            p[kTurn] = dx_get_rand(359);
        });
    }
    motes.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kRadius]);
        AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 300.0, Deg(p[kTurn]), pictures[0], p[kStrength]);
        ++p[kAge];
        // A mote closes in by a fixed share each frame, so it is fast far out and slow near the
        // centre. With a pull of 10 a radius of 40000 becomes 36363 and then 33057. The scale
        // shrinks by the same factor, which keeps size and distance in proportion.
        p[kRadius] = p[kRadius] * 100 / (p[kPull] + 100);
        p[kScale] = p[kScale] * 100 / (p[kPull] + 100);
        p[kStrength] -= 10;
        if (p[kAge] >= p[kLife])
            p[kAge] = 0;
    });
    constexpr swirl::Style kSparks{ 1200, 3600, true, false, true };
    const Pool sparks(AnimWork, 500, 999, kClearOnSpawn);
    if (f >= 30 && f <= 39) {
        sparks.Spawn(10, [&](int* p) {
            const int x = (600 - dx_get_rand(400)) * 100;
            const int y = (480 - dx_get_rand(400)) * 100;
            swirl::Start(p, x, y, kSparks);
        });
    }
    // The sparks are drawn by hand here because each gets its own angle and a scale divisor of
    // 600; movement is left to swirl::Step. Start and Step must be given the same style.
    sparks.ForEachLive([&](int* p) {
        AddDraw(*system, p[swirl::kX] / 100, p[swirl::kY] / 100, p[swirl::kScale] / 600.0, Deg(p[swirl::kAngle]),
            pictures[0], p[swirl::kStrength]);
        swirl::Step(p, kSparks);
    });
    if (f >= 30 && f <= 44)
        WhiteFlash(360 - 8 * f);
    system->ShakeAmplitude = f >= 30 && f <= 54 ? 55 - f : 0;
}

void CSpell_00672::DrawFrame(int f)
{
    Volley(*system, AnimWork, pictures, f, TargetX(), TargetY(), kRowVolley);
    // The shake schedule is written out here and not taken from Volley, so a change to the
    // volley's timing has to be carried over by hand. The five windows of six frames follow each
    // other without overlap, each falling from 16 to 6, and the last burst goes from 12 at frame
    // 46 to 1 at frame 57.
    int shake = 0;
    if (f >= 10 && f <= 15)
        shake = 32 - 2 * f;
    for (const int k : { 16, 22, 28, 34, 40 }) {
        if (f >= k && f <= k + 5)
            shake = 16 - 2 * (f - k);
    }
    if (f >= 46 && f <= 57)
        shake = 58 - f;
    system->ShakeAmplitude = shake;
}

void CSpell_00673::DrawFrame(int f)
{
    Rally(*system, AnimWork, pictures, f, TargetY(), kRally673);
}

void CSpell_00674::DrawFrame(int f)
{
    Rally(*system, AnimWork, pictures, f, TargetY(), kRally674);
}

void CSpell_00675::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // The bolts' state sits in two records far above the spark range, three ints in each, indexed
    // by bolt. It is set on frame 1 and carried from call to call.
    int* angle = AnimWork + 10 * 9998;
    int* distance = AnimWork + 10 * 9999;
    if (f == 1) {
        const int angles[] = { 45, 135, 90 }, distances[] = { -80000, -80000, -100000 };
        std::copy(std::begin(angles), std::end(angles), angle);
        std::copy(std::begin(distances), std::end(distances), distance);
    }
    // Sparks: spark records, never freed.
    constexpr spark::Style kSparks{ 1200, 4800, 5, 50, 120 };
    const Pool sparks(AnimWork, 1000, 1099, kClearOnSpawn);
    if (f == 40) {
        sparks.Spawn(80, [&](int* p) {
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty - 10 - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kSparks);
        });
    }
    spark::Play(sparks, *system, pictures[4], kSparks);
    AddDraw(*system, tx, ty - 40, 1.0, Deg(6 * f), pictures[2], f < 78 ? 4 * f : 255 - 25 * (f - 78));
    if (f >= 40)
        AddDraw(*system, tx, ty - 40, 6 + 0.05 * (f - 40), 0, pictures[3], 400 - 20 * (f - 40));
    // A distance is measured along the bolt's angle from a point 40 pixels above the target, and a
    // negative one lies behind it. At 45 degrees and -80000 the first bolt starts about 566 pixels
    // left and 566 up; the second mirrors it on the right, and the third starts 1000 pixels
    // straight above.
    const auto at = [&](int i) { return Along(100 * tx, 100 * ty - 4000, Deg(angle[i]), distance[i]); };
    const int boltStrength = f < 78 ? 255 : 255 - 25 * (f - 78);
    for (int i = 0; i < 3; ++i) {
        const ScreenPoint p = at(i);
        AddDraw(*system, p.x / 100, p.y / 100, i == 2 ? 0.75 : 0.5, Deg(angle[i]), pictures[0], boltStrength);
        const int trailFrom = i == 0 ? 10 : 20;
        if (i < 2 && f >= trailFrom && f <= trailFrom + 19) {
            Blend(DX_BLEND_ADD, 255);
            DrawXYShaken(*system, p.x / 100, p.y / 100, 2.0, 1 - 0.05 * (f - trailFrom), Deg(angle[i]), pictures[1]);
        }
        // The third bolt's impact repeats the angles of the first two: a vertical trail drawn
        // twice for brightness, and two thinner ones at 135 and 45 degrees. The window ends at
        // frame 79, one frame before the heights reach 0.
        if (i == 2 && f >= 40 && f <= 79) {
            Blend(DX_BLEND_ADD, 255);
            Repeated(2,
                [&] { DrawXYShaken(*system, p.x / 100, p.y / 100, 2.0, 2 - 0.05 * (f - 40), Deg(90), pictures[1]); });
            DrawXYShaken(*system, p.x / 100, p.y / 100, 2.0, 1 - 0.025 * (f - 40), Deg(135), pictures[1]);
            DrawXYShaken(*system, p.x / 100, p.y / 100, 2.0, 1 - 0.025 * (f - 40), Deg(45), pictures[1]);
        }
        Blend(DX_BLEND_NONE, 255);
    }
    // Bolts move after they are drawn, so a step shows on the next frame. Each gets ten steps that
    // cancel its start distance exactly, for example 10 * 10000 for the third during frames 30 to
    // 39. It is therefore first drawn on the aim point at frame 40, when the sparks, the flash and
    // the second shake start. Changing a step, a window or a start distance alone makes a bolt
    // stop short or overshoot.
    if (f <= 10)
        distance[0] += 8000;
    if (f >= 10 && f <= 19)
        distance[1] += 8000;
    if (f >= 30 && f <= 39)
        distance[2] += 10000;
    if (f >= 10 && f <= 19)
        WhiteFlash(80 - 10 * (f - 10));
    if (f >= 20 && f <= 29)
        WhiteFlash(80 - 10 * (f - 20));
    if (f >= 40 && f <= 54)
        WhiteFlash(110 - 7 * (f - 40));
    system->ShakeAmplitude = f >= 10 && f <= 29 ? 2 * (30 - f) : f >= 40 && f <= 59 ? 3 * (60 - f) / 2 : 0;
}

void CSpell_00676::DrawFrame(int f)
{
    // The third setting, a quarter turn, is what this call adds to the { 0, 1 } that CSpell_00662
    // and CSpell_00668 pass.
    MoteRings(*system, AnimWork, pictures, f, TargetX(), TargetY(), { 0, 1, kQuarterTurn });
}
