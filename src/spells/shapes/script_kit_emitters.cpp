/*
 * Spawns, draws and advances the particles of spell effects, and also runs a few longer strikes
 * built from them. A particle is a run of ints in a Pool over a shared work array: slot 0 is its
 * age, which is set to zero to end it, and positions are often hundredths of a pixel, divided only
 * when drawn. A caller spawns into a pool and then plays it once a frame; the play loops draw a
 * record before moving it, so a new one is seen at its starting point. A null from Spawn means
 * that particle is simply dropped. In MarkedStrike and TrailBurst, parent records spawn children
 * into further pools of the same array.
 */
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/spell_animation.h"
#include "spells/shapes/light_pillars.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Plays over frames 15 to 34, so g runs from 0 to 19. The ring grows from 1.5 to 3.02 while its
// strength climbs from 0 to 228; the haze closes in from 20 to 1 as its strength reaches 114. One
// frame more would bring the haze scale to zero.
void GatheringGlow(const CSystem& system, int x, int y, int frame, int ringPicture, int hazePicture)
{
    if (frame < 15 || frame > 34)
        return;
    const int g = frame - 15;
    AddDraw(system, x, y, 1.5 + 0.08 * g, 0, ringPicture, 12 * g);
    AddDraw(system, x, y, 20 - g, 0, hazePicture, 6 * g);
}

// Tests visibility at the shaken position, because that is where DrawXYShaken draws. The blend
// state is set even if the picture is then skipped, and it stays set on return.
void AddXY(const CSystem& system, int x, int y, double scaleX, double scaleY, double angle, int picture, int strength)
{
    Blend(DX_BLEND_ADD, strength);
    // Stretched before the turn: either stretch may lie along either axis.
    const double most = std::max(std::fabs(scaleX), std::fabs(scaleY));
    if (AddMayShow(x + system.ShakeX, y + system.ShakeY, most, most, picture))
        DrawXYShaken(system, x, y, scaleX, scaleY, angle, picture);
}

// Tests and draws at the same unshaken point, so pictures placed through here hold still while
// those of AddXY move with the screen shake.
void AddXYF(const CSystem& system, int x, int y, double scaleX, double scaleY, double angle, int picture, int strength)
{
    Blend(DX_BLEND_ADD, strength);
    if (AddMayShow(x, y, scaleX, scaleY, picture))
        DrawXY(system, x, y, scaleX, scaleY, angle, picture);
}

namespace column {

// The upper bound of dx_get_rand is inclusive, so a base of 200 and a range of 50 give widths from
// 200 to 250. x is stored as passed, with no conversion from pixels here.
void Spawn(const Pool& pool, int x, int widthBase, int widthRange, int strengthBase, int strengthRange)
{
    if (int* p = pool.Spawn()) {
        p[kX] = x;
        p[kY] = 30000;
        p[kFall] = 0;
        p[kWidth] = widthBase + dx_get_rand(widthRange);
        p[kHeight] = 10000;
        p[kStrength] = strengthBase + dx_get_rand(strengthRange);
    }
}

void Play(const Pool& pool, const CSystem& system, int picture)
{
    light_pillar::Play(pool, system, picture, light_pillar::kColumn);
}

} // namespace column

namespace swell {

// A swell starts in phase 1 with 10 to 30 frames on its timer. The picture index is drawn from 0
// to 3 inclusive, so the array later handed to Play needs four entries.
void Spawn(const Pool& pool, int x, int y, int sizeBase, int sizeRange, int rateBase, int rateRange)
{
    if (int* p = pool.Spawn()) {
        p[kX] = x;
        p[kY] = y;
        p[kSize] = sizeBase + dx_get_rand(sizeRange);
        p[kRate] = rateBase + dx_get_rand(rateRange);
        p[kPhase] = 1;
        p[kTimer] = 10 + dx_get_rand(20);
        p[kPicture] = dx_get_rand(3);
        p[kStrength] = 200 + dx_get_rand(160);
    }
}

void Play(const Pool& pool, const CSystem& system, const int* pictures, int fade)
{
    pool.ForEachLive([&](int* p) {
        // Size is in thousandths and the height is a third of the width: 3000 draws at 3.0 by 1.0.
        AddXYF(system, p[kX], p[kY], p[kSize] / 1000.0, p[kSize] / 3000.0, 0, pictures[p[kPicture]], p[kStrength]);
        ++p[kAge];
        // Both phases give Decay the same two numbers in opposite order, so one rate works both
        // ways. The next line then applies a further fixed step in either phase.
        p[kSize] = p[kPhase] == 1 ? Decay(p[kSize], 1000 + p[kRate], 1000) : Decay(p[kSize], 1000, 1000 + p[kRate]);
        p[kSize] = Decay(p[kSize], 1012, 1000);
        if (--p[kTimer] <= 0) {
            // The phase flips before the new timer is drawn, so the length belongs to the phase
            // being entered: 5 to 15 frames for phase 0, 10 to 30 for phase 1.
            p[kPhase] = 1 - p[kPhase];
            p[kTimer] = p[kPhase] == 0 ? 5 + dx_get_rand(10) : 10 + dx_get_rand(20);
        }
        p[kStrength] -= fade;
    });
}

} // namespace swell

namespace spark_rule {

void Spawn(int* p, int x, int y, int strengthBase, int strengthRange)
{
    swirl::Start(p, x, y, swirl::kSparkRule);
    // Written after swirl::Start so that this strength is the one that stays. A negative range
    // skips the random draw and gives exactly the base.
    p[swirl::kStrength] = strengthBase + (strengthRange >= 0 ? dx_get_rand(strengthRange) : 0);
}

void Step(int* p, int strengthStep)
{
    swirl::Drift(p, swirl::kSparkRule);
    p[swirl::kStrength] += strengthStep;
}

// The divisor sets the unit of the stored scale: 150 draws at 1.5 with a divisor of 100.
// strengthStep is added each frame, so a fade needs a negative value.
void Play(const Pool& pool, const CSystem& system, int picture, int divisor, int mode, int strengthStep)
{
    pool.ForEachLive([&](int* p) {
        Blend(mode, p[swirl::kStrength]);
        Draw(system, p[swirl::kX] / 100, p[swirl::kY] / 100, double(p[swirl::kScale]) / divisor, 0, picture);
        Step(p, strengthStep);
    });
}

} // namespace spark_rule

void SpawnMote(const Pool& pool, int x, int y, int scaleBase, int scaleRange)
{
    if (int* p = pool.Spawn()) {
        // px is computed before the call because C++ leaves the evaluation order of arguments
        // open, and the two random draws could otherwise swap. For x = 400 it lies between 330000
        // and 470000 thousandths; y falls between 140 pixels above and 60 below the given point.
        const int px = (x + dx_get_rand(140) - 70) * 1000;
        rising_mote::Start(p, px, (y + dx_get_rand(200) - 140) * 1000, { 2400, 2400, scaleBase, scaleRange });
    }
}

// Marks drive the whole strike: at age 1 a mark launches a streak, at burstAge it throws shards
// and sparks, and from age 10 it glows. No marks are spawned here, so the caller must place them
// in the slots from kMarkPool to 5099, with x and y in hundredths. The four slot ranges share one
// array and must stay apart.
void MarkedStrike(int* work, const CSystem& system, const int* pictures, const MarkedStrikeRow& row)
{
    enum : int { kAge, kX, kY };
    const Pool marks(work, kMarkPool, 5099), streaks(work, 5100, 5199), shards(work, 5200, 5999),
        sparks(work, 6000, 6999);
    marks.ForEachLive([&](int* p) {
        const int a = p[kAge];
        if (a >= 10) {
            AddDraw(system, p[kX] / 100, p[kY] / 100, 2.0, 0, pictures[6], row.glowBase - 10 * a);
            // This glow starts at scale 2.0 and strength 200 at age 10, widens by 0.1 a frame and
            // reaches zero strength at age 30.
            AddDraw(system, p[kX] / 100, p[kY] / 100, 0.1 * (a - 10) + 2.0, 0, pictures[8], 300 - 10 * a);
        }
        if (a == 1) {
            // Streaks: { age, x, y, distance, heading (degrees), distance step, size }.
            if (int* s = streaks.Spawn()) {
                s[kX] = p[kX];
                s[kY] = p[kY];
                // The streak starts 2000 pixels out along its heading. streakStep is added to this
                // distance each frame, so it must be negative for the streak to come in: at -20000
                // it reaches the mark after ten steps.
                s[3] = 200000;
                // A negative heading in the row asks for a random direction.
                s[4] = row.streakHeading >= 0 ? row.streakHeading : dx_get_rand(359);
                s[5] = row.streakStep;
                s[6] = row.streakSize;
            }
        }
        if (a == row.burstAge) {
            // Shards: { age, x, y, width, width step, height, height step, angle, strength } (thousandths).
            shards.Spawn(30, [&](int* s) {
                s[kX] = p[kX];
                s[kY] = p[kY];
                s[3] = dx_get_rand(row.shardWidthRange) + 50;
                s[4] = dx_get_rand(row.shardStepRange) + 2;
                s[5] = dx_get_rand(1200) + 300;
                s[6] = -60 - dx_get_rand(30);
                s[7] = dx_get_rand(359);
                s[8] = dx_get_rand(200) + 400;
            });
            // Sparks: { age, x, y, heading, speed, scale (hundredths), angle, strength }.
            sparks.Spawn(12, [&](int* s) {
                s[kX] = p[kX];
                s[kY] = p[kY];
                s[3] = dx_get_rand(359);
                s[4] = dx_get_rand(4000) + 2000;
                s[5] = dx_get_rand(30) + 5;
                s[6] = dx_get_rand(359);
                s[7] = dx_get_rand(200) + 300;
            });
        }
        ++p[kAge];
    });
    streaks.ForEachLive([&](int* s) {
        const ScreenPoint at = Polar(s[kX], s[kY], s[4], kRadiansPerDegree, s[3]);
        AddXY(system, at.x / 100, at.y / 100, s[6] / 60.0, s[6] / 30.0, Deg(s[4]), pictures[4], 255);
        ++s[kAge];
        s[3] += s[5];
    });
    sparks.ForEachLive([&](int* s) {
        AddDraw(system, s[kX] / 100, s[kY] / 100, s[5] / 100.0, Deg(s[6]), pictures[7], s[7]);
        ++s[kAge];
        MoveAlong(s[kX], s[kY], s[3], kRadiansPerDegree, s[4]);
        // Multiplying before dividing keeps the fraction from being lost early. A speed of 6000
        // becomes 5000 and then 4166, so a spark covers 60, 50 and about 41 pixels in its first
        // three moves.
        s[4] = s[4] * 100 / 120;
        s[7] -= 15;
    });
    shards.ForEachLive([&](int* s) {
        AddXY(system, s[kX] / 100, s[kY] / 100, s[3] / 1000.0, s[5] / 1000.0, Deg(s[7]), pictures[5], s[8]);
        ++s[kAge];
        s[3] += s[4];
        s[5] += s[6];
        s[8] -= 14;
        // Ends the shard before it could be drawn with a negative height. Even the tallest and
        // slowest, 1500 losing 60 a step, ends on step 26, while the weakest strength, 400 losing
        // 14, would last until step 29.
        if (s[5] < 0 || s[8] < 0)
            s[kAge] = 0;
    });
}

// Draws the speed from 400 to 1200. The record is written unchecked, so it must not be null.
void SpawnGust(int* p, int x, int y, int scaleBase, int scaleRange)
{
    SpawnFading(p, x, y, 400, 800, scaleBase, scaleRange);
}

void PlayEmbers(const Pool& range, const CSystem& system, int picture, int divisor)
{
    range.ForEachLive([&](int* p) {
        using namespace swirl;
        const double scale = double(p[kScale]) / divisor;
        // The strength is split into one third alpha and two thirds additive: 300 gives 100 and
        // 200. The alpha pass gives the ember some body, since added light alone cannot cover a
        // bright background.
        AlphaDraw(system, p[kX] / 100, p[kY] / 100, scale, 0, picture, p[kStrength] / 3);
        AddDraw(system, p[kX] / 100, p[kY] / 100, scale, 0, picture, 2 * p[kStrength] / 3);
        Step(p, kGust);
    });
}

namespace {

/// Cinders: { age, x, y, heading (degrees), speed, fall, scale (hundredths), strength }.
void SpawnCinder(
    const Pool& pool, int x, int y, int speedBase, int fallBase, int fallRange, int scaleBase, int scaleRange)
{
    if (int* p = pool.Spawn()) {
        p[1] = x + 3000 - dx_get_rand(6000);
        p[2] = y + 3000 - dx_get_rand(6000);
        p[3] = dx_get_rand(359);
        p[4] = speedBase + dx_get_rand(speedBase);
        // Screen y grows downward, so a negative value makes the cinder rise. A base of 0 and a
        // range of 2400 give 0 to 24 pixels upward in the first move.
        p[5] = fallBase - dx_get_rand(fallRange);
        p[6] = scaleBase + dx_get_rand(scaleRange);
        p[7] = 200 + dx_get_rand(200);
    }
}

} // namespace

// Expects heads placed by the caller, then moves them and lets them shed puffs, cinders and
// bursts. puffEvery and burstEvery are divisors and must not be zero, and the row's head slots
// must stay clear of the puff slots. Without drawHeads a head is not drawn but still moves and
// sheds.
void TrailBurst(int* work, const CSystem& system, const int* pictures, const TrailBurstRow& row)
{
    enum : int { kAge, kX, kY, kSpeed, kHeading, kTurn, kSize };
    const Pool heads(work, row.headFirst, row.headLast), puffs(work, row.puffFirst, 499), cinders(work, 500, 999),
        bursts(work, 1000, 1099), tongues(work, 1100, 1499);
    heads.ForEachLive([&](int* p) {
        if (row.drawHeads) {
            const double angle = Deg(4 * p[kAge]);
            AddXYF(system, p[kX] / 100, p[kY] / 100, p[kSize] / 100.0, p[kSize] / 300.0, angle,
                pictures[row.headPictures[0]], 255);
            AddXYF(system, p[kX] / 100, p[kY] / 100, p[kSize] / 50.0, p[kSize] / 150.0, angle,
                pictures[row.headPictures[1]], 255);
        }
        // The head ages and moves before it sheds, so its children appear around the new position,
        // not the one just drawn. Its heading is in tenths of a degree, unlike that of the cinders
        // and tongues.
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        p[kHeading] += p[kTurn];
        // Puffs: { age, x, y, angle (degrees), size, strength }.
        if (p[kAge] % row.puffEvery == 0) {
            if (int* s = puffs.Spawn()) {
                s[1] = p[kX] + 4000 - dx_get_rand(8000);
                s[2] = p[kY] + 4000 - dx_get_rand(8000);
                s[3] = dx_get_rand(359);
                s[4] = 20 + dx_get_rand(30);
                s[5] = 200;
            }
        }
        for (int i = 0; i < 3; ++i)
            SpawnCinder(cinders, p[kX], p[kY], 200, 0, 2400, 1, 3);
        // Bursts: { age, x, y, size, strength }.
        if (p[kAge] % row.burstEvery == 0) {
            if (int* s = bursts.Spawn()) {
                // Taking away up to twice the offset centres the scatter: 3000 gives -3000 to
                // 3000.
                s[1] = p[kX] + row.burstOffsetX - dx_get_rand(2 * row.burstOffsetX);
                s[2] = p[kY] + row.burstOffsetY - dx_get_rand(2 * row.burstOffsetY);
                s[3] = 66;
                s[4] = 360;
            }
        }
    });
    puffs.ForEachLive([&](int* s) {
        AddXYF(
            system, s[1] / 100, s[2] / 100, s[4] / 50.0, s[4] / 150.0, Deg(s[3]), pictures[row.puffPictures[0]], s[5]);
        AddXYF(system, s[1] / 100, s[2] / 100, s[4] / 100.0, s[4] / 300.0, Deg(s[3]), pictures[row.puffPictures[1]],
            s[5] / 2);
        ++s[kAge];
        s[5] -= 5;
    });
    cinders.ForEachLive([&](int* s) {
        Repeated(
            2, [&] { AddDraw(system, s[1] / 100, s[2] / 100, s[6] / 100.0, 0, pictures[row.cinderPicture], s[7]); });
        ++s[kAge];
        MoveAlong(s[1], s[2], s[3], kRadiansPerDegree, s[4]);
        s[2] += s[5];
        s[4] = s[4] * 100 / 104;
        s[5] = s[5] * 100 / 112;
        s[7] -= 6;
    });
    bursts.ForEachLive([&](int* s) {
        AddXYF(system, s[1] / 100, s[2] / 100, s[3] / 100.0, s[3] / 300.0, 0, pictures[row.burstPictures[0]], s[4]);
        AddXYF(system, s[1] / 100, s[2] / 100, s[3] / 50.0, s[3] / 50.0, 0, pictures[row.burstPictures[1]], s[4]);
        // The age after the increment places the tongues. At age 2 one starts about 48 pixels up
        // with size 64, at age 11 about 264 pixels up with size 19; going on to age 15 would make
        // the size negative.
        const int age = ++s[kAge];
        s[3] += 2;
        s[4] -= 20;
        // Tongues: { age, x, y, speed, heading (degrees), size, strength }; each rises higher and smaller.
        if (age < 12) {
            if (int* t = tongues.Spawn()) {
                t[1] = s[1] + 2000 - dx_get_rand(4000);
                t[2] = s[2] - 2400 * age + 2000 - dx_get_rand(4000);
                t[3] = dx_get_rand(400);
                t[4] = dx_get_rand(359);
                t[5] = 74 - 5 * age;
                t[6] = 360;
            }
        }
        // The cinder loop has already run by now, so these twenty are first drawn in the next
        // frame.
        if (age == 2) {
            for (int i = 0; i < 20; ++i)
                SpawnCinder(cinders, s[1], s[2], 100, -2000, 2400, 2, 5);
        }
    });
    tongues.ForEachLive([&](int* t) {
        AddDraw(system, t[1] / 100, t[2] / 100, t[5] / 100.0, 0, pictures[row.tonguePictures[0]], t[6]);
        AddDraw(system, t[1] / 100, t[2] / 100, t[5] / 150.0, 0, pictures[row.tonguePictures[1]], t[6]);
        ++t[kAge];
        MoveAlong(t[1], t[2], t[4], kRadiansPerDegree, t[3]);
        t[3] = t[3] * 100 / 115;
        t[6] -= 13;
    });
}

namespace ray {

// A ray stores no position; Play supplies the centre, so the whole fan can follow a moving point.
// The turn is between -8 and 8 tenths of a degree a frame.
void Spawn(const Pool& pool, int widthBase, int widthRange)
{
    if (int* p = pool.Spawn()) {
        p[3] = widthBase + dx_get_rand(widthRange);
        p[4] = dx_get_rand(3599);
        p[5] = 8 - dx_get_rand(16);
        p[6] = 500;
        p[7] = -12 - dx_get_rand(6);
    }
}

void Play(const Pool& pool, const CSystem& system, int picture, int x, int y)
{
    pool.ForEachLive([&](int* p) {
        AddXY(system, x, y, p[3] / 100.0, 2, Tenths(p[4]), picture, p[6]);
        ++p[0];
        p[3] = p[3] * 100 / 104;
        p[4] += p[5];
        p[6] += p[7];
        // Strength starts at 500 and loses 12 to 18 a frame, so a ray ends after 28 to 42 steps.
        if (p[6] < 1)
            p[0] = 0;
    });
}

} // namespace ray

// A negative speedRange or scaleRange means no random part, which gives the exact base. The age
// slot is left alone, so the record must already have been claimed from its pool.
void SpawnFading(int* p, int x, int y, int speedBase, int speedRange, int scaleBase, int scaleRange)
{
    using namespace swirl;
    p[kX] = x;
    p[kY] = y;
    p[kSpeed] = speedBase + (speedRange >= 0 ? dx_get_rand(speedRange) : 0);
    p[kHeading] = dx_get_rand(3599);
    p[kSpin] = 32 - dx_get_rand(64);
    p[kScale] = scaleBase + (scaleRange >= 0 ? dx_get_rand(scaleRange) : 0);
    p[kStrength] = 200 + dx_get_rand(120);
}

void StackedShackles(const Pool& pool, const CSystem& system, int picture, int frame, int x, int y0, int step)
{
    // Rings: { age, x, y (whole pixels), size (thousandths), angle (degrees) }.
    if (frame <= 15 && frame % 3 == 0) {
        if (int* p = pool.Spawn()) {
            p[1] = x;
            // The slot number sets the level, so with a step of 30 the ring in slot 2 sits 60
            // pixels below y0. A ring takes 37 steps to shrink away, longer than the spawning
            // window, so early rings do not give up their levels to later ones.
            p[2] = y0 + step * pool.Number(p);
            p[3] = 2400;
            p[4] = dx_get_rand(359);
        }
    }
    pool.ForEachLive([&](int* p) {
        AddXYF(system, p[1], p[2], p[3] / 1000.0, p[3] / 3000.0, Deg(p[4]), picture, 255);
        ++p[0];
        p[3] -= 66;
        p[4] += 8;
        if (p[3] < 1)
            p[0] = 0;
    });
}

namespace wide_slash {

void Spawn(const Pool& pool, int y, int strengthBase, int strengthRange)
{
    if (int* p = pool.Spawn()) {
        // The slash stays anchored 100 pixels left of the screen, and its growing width carries it
        // across.
        p[1] = -10000;
        p[2] = y * 100;
        p[4] = dx_get_rand(360) + 120;
        p[5] = dx_get_rand(80) + 60;
        p[6] = strengthBase + dx_get_rand(strengthRange);
    }
}

void Play(const Pool& pool, const CSystem& system, int picture)
{
    pool.ForEachLive([&](int* p) {
        AddXY(system, p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, picture, p[6]);
        ++p[0];
        // It roughly doubles a frame; held at a thousand times its picture, where it spans the screen anyway.
        const std::int64_t width = std::int64_t{ p[4] } + std::int64_t{ p[4] } * 100 / 94;
        // A height of 60 to 140 losing 4 a frame gives 16 to 36 steps of life. A width of 480
        // becomes 990 in one step and without the cap would leave the int range after about 22,
        // well within the life of a tall slash.
        p[4] = int(width > 1'000'000 ? 1'000'000 : width);
        p[5] -= 4;
        if (p[5] < 0)
            p[0] = 0;
    });
}

} // namespace wide_slash

// The two sizes share one work array, so their slots must stay apart. Small motes are played last
// and land over the large ones; after frame 39 nothing spawns and the living motes play out.
void TwinMotes(int* work, const CSystem& system, const int* pictures, int frame, int x, int y)
{
    const Pool large(work, 0, 199), small(work, 200, 399);
    if (frame <= 39)
        SpawnMote(large, x, y, 1000, 1500);
    rising_mote::Play(large, system, pictures[1], { 102 });
    if (frame <= 39)
        SpawnMote(small, x, y, 300, 500);
    rising_mote::Play(small, system, pictures[0], { 102 });
}

void SpawnBeams(
    const Pool& pool, int count, int x, int y, int widthBase, int widthRange, int picture, int choice, int spinRange)
{
    pool.Spawn(count, [&](int* p) {
        p[1] = x;
        p[2] = y;
        p[3] = widthBase + dx_get_rand(widthRange);
        p[4] = dx_get_rand(3599);
        // Half the range minus a random part centres the spin, but the halving is in integers: 16
        // gives -8 to 8, while 15 gives -8 to 7.
        p[5] = spinRange / 2 - dx_get_rand(spinRange);
        p[6] = 500;
        p[7] = -12 - dx_get_rand(6);
        // Stores an index, not a picture. A positive choice can reach picture + choice inclusive,
        // so the array given to PlayBeams must extend that far.
        p[8] = picture + (choice > 0 ? dx_get_rand(choice) : 0);
    });
}

void PlayBeams(const Pool& pool, const CSystem& system, const int* pictures)
{
    pool.ForEachLive([&](int* p) {
        AddXY(system, p[1], p[2], p[3] / 100.0, 2, Tenths(p[4]), pictures[p[8]], p[6]);
        ++p[0];
        p[3] = p[3] * 100 / 104;
        p[4] += p[5];
        p[6] += p[7];
    });
}

namespace shards {

void Spawn(const Pool& pool, int count, int x, int y, int speedBase, int speedRange)
{
    pool.Spawn(count, [&](int* p) {
        // The scatter of up to 30 pixels is applied before the conversion to hundredths, the unit
        // in which Play moves a shard.
        p[1] = (x + 30 - dx_get_rand(60)) * 100;
        p[2] = (y + 30 - dx_get_rand(60)) * 100;
        p[3] = dx_get_rand(359);
        p[4] = speedBase + dx_get_rand(speedRange);
        p[5] = 5 + dx_get_rand(50);
        p[6] = dx_get_rand(359);
        p[7] = 300 + dx_get_rand(200);
    });
}

void Play(const Pool& pool, const CSystem& system, int picture)
{
    pool.ForEachLive([&](int* p) {
        AddDraw(system, p[1] / 100, p[2] / 100, p[5] / 100.0, Deg(p[6]), picture, p[7]);
        ++p[0];
        MoveAlong(p[1], p[2], p[3], kRadiansPerDegree, p[4]);
        p[4] = p[4] * 100 / 120;
        p[7] -= 15;
    });
}

} // namespace shards

namespace spiral_orb {

void Spawn(const Pool& pool, int cx, int cy, int radiusGrowthBase)
{
    if (int* p = pool.Spawn()) {
        p[kCx] = cx;
        p[kCy] = cy;
        p[kRadius] = 4800;
        p[kAngle] = dx_get_rand(3600);
        p[kSize] = 250;
        p[kTurn] = dx_get_rand(24) + 24;
        // dx_get_rand(1) gives 0 or 1, a coin toss for the direction of the turn, which is 2.4 to
        // 4.8 degrees a frame.
        if (dx_get_rand(1) == 0)
            p[kTurn] = -p[kTurn];
        p[kSizeGrowth] = dx_get_rand(4) + 103;
        p[kRadiusGrowth] = dx_get_rand(5) + radiusGrowthBase;
    }
}

void Play(const Pool& pool, const Pool& embers, const CSystem& system, int picture, int frame)
{
    pool.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kCx], p[kCy], p[kAngle], kRadiansPerTenth, p[kRadius]);
        AlphaDraw(system, at.x / 100, at.y / 100, p[kSize] / 900.0, 0, picture, 128);
        AddDraw(system, at.x / 100, at.y / 100, p[kSize] / 1000.0, 0, picture, 255);
        ++p[kAge];
        p[kAngle] += p[kTurn];
        // Far beyond the screen the spiral stops widening, so its point stays an int.
        p[kRadius] = int(Grow(p[kRadius], p[kRadiusGrowth], 100, 1'000'000'000));
        p[kSize] = Decay(p[kSize], p[kSizeGrowth], 100);
        // The ember starts where the orb was just drawn, because the point was taken before the
        // angle and radius moved on. Its scale base grows by 12 a frame, from 50 at frame 20 to
        // 290 at frame 40, and is positive only from frame 16.
        if (int* e = embers.Spawn())
            SpawnGust(e, at.x, at.y, 12 * (frame - 20) + 50, 200);
    });
}

} // namespace spiral_orb
