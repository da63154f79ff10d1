/*
 * Draws blended pictures and runs small particle families stored as int records. Spawning fills a
 * record with random starting values; a Play pass draws the live records as they stand, then ages,
 * moves and fades them. One pass is one frame of motion, so a script spawns at chosen frames but
 * plays on each frame. Units differ by family: columns and sparks use hundredths of a pixel,
 * swells whole pixels, motes thousandths.
 */
#include "spells/roster_17_32_kit.h"

#include "platform/dx.h"
#include "spells/spell_animation.h"
#include "system/system.h"

void AddXY(const CSystem& system, int x, int y, double scaleX, double scaleY, double angle, int picture, int strength)
{
    Blend(DX_BLEND_ADD, strength);
    DrawXYShaken(system, x, y, scaleX, scaleY, angle, picture);
}

void AddXYF(const CSystem& system, int x, int y, double scaleX, double scaleY, double angle, int picture, int strength)
{
    Blend(DX_BLEND_ADD, strength);
    DrawXY(system, x, y, scaleX, scaleY, angle, picture);
}

namespace column {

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
    pool.ForEachLive([&](int* p) {
        AddXY(system, p[kX] / 100, p[kY] / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, 0, picture, p[kStrength]);
        ++p[kAge];
        p[kY] += p[kFall];
        // A steady loss ends the column: a width of 100 falls below 0 on the 26th pass.
        p[kWidth] -= 4;
        // The height never doubles, so it stays far inside an int over a column's short life.
        p[kHeight] += p[kWidth] * 100 / 94;
        if (p[kWidth] < 0)
            p[kAge] = 0;
    });
}

} // namespace column

namespace swell {

void Spawn(const Pool& pool, int x, int y, int sizeBase, int sizeRange, int rateBase, int rateRange)
{
    if (int* p = pool.Spawn()) {
        p[kX] = x;
        p[kY] = y;
        p[kSize] = sizeBase + dx_get_rand(sizeRange);
        p[kRate] = rateBase + dx_get_rand(rateRange);
        p[kPhase] = 1;
        p[kTimer] = 10 + dx_get_rand(20);
        // Picks one of four pictures, so the array given to Play needs at least four entries.
        p[kPicture] = dx_get_rand(3);
        p[kStrength] = 200 + dx_get_rand(160);
    }
}

void Play(const Pool& pool, const CSystem& system, const int* pictures, int fade)
{
    pool.ForEachLive([&](int* p) {
        AddXYF(system, p[kX], p[kY], p[kSize] / 1000.0, p[kSize] / 3000.0, 0, pictures[p[kPicture]], p[kStrength]);
        ++p[kAge];
        p[kSize] = p[kPhase] == 1 ? Decay(p[kSize], 1000 + p[kRate], 1000) : Decay(p[kSize], 1000, 1000 + p[kRate]);
        p[kSize] = Decay(p[kSize], 1012, 1000);
        // The timer counts down the current phase, then flips it: phase 1 lasts 10 to 30 frames,
        // phase 0 lasts 5 to 15.
        if (--p[kTimer] <= 0) {
            p[kPhase] = 1 - p[kPhase];
            p[kTimer] = p[kPhase] == 0 ? 5 + dx_get_rand(10) : 10 + dx_get_rand(20);
        }
        p[kStrength] -= fade;
    });
}

} // namespace swell

namespace spark_rule {

// Leaves the age alone, so the record must come from a pool's Spawn. A negative strengthRange
// skips the random draw and gives exactly strengthBase.
void Spawn(int* p, int x, int y, int strengthBase, int strengthRange)
{
    using namespace swirl;
    p[kX] = x;
    p[kY] = y;
    p[kSpeed] = 1200 + dx_get_rand(3600);
    p[kHeading] = dx_get_rand(3599);
    p[kSpin] = 32 - dx_get_rand(64);
    p[kScale] = 50 + dx_get_rand(400);
    p[kStrength] = strengthBase + (strengthRange >= 0 ? dx_get_rand(strengthRange) : 0);
}

void Step(int* p, int strengthStep)
{
    using namespace swirl;
    ++p[kAge];
    MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
    p[kSpeed] = p[kScale] * 100 / 105;
    p[kHeading] += p[kSpin];
    p[kScale] = p[kScale] * 100 / 105;
    p[kStrength] += strengthStep;
}

// The strength step is added, so a caller passes a negative one to fade. The divisor sets the
// scale's unit: with 1000, a scale of 400 draws at 0.4.
void Play(const Pool& pool, const CSystem& system, int picture, int divisor, int mode, int strengthStep)
{
    pool.ForEachLive([&](int* p) {
        Blend(mode, p[swirl::kStrength]);
        Draw(system, p[swirl::kX] / 100, p[swirl::kY] / 100, double(p[swirl::kScale]) / divisor, 0, picture);
        Step(p, strengthStep);
    });
}

} // namespace spark_rule

// Takes whole pixels and scatters the mote up to 70 to either side, 140 above and 60 below,
// heading within 30 degrees of straight up.
void SpawnMote(const Pool& pool, int x, int y, int scaleBase, int scaleRange)
{
    using namespace rising_mote;
    if (int* p = pool.Spawn()) {
        p[kX] = (x + dx_get_rand(140) - 70) * 1000;
        p[kY] = (y + dx_get_rand(200) - 140) * 1000;
        p[kHeading] = 2400 + dx_get_rand(600);
        p[kSpeed] = 2400 + dx_get_rand(2400);
        p[kScale] = scaleBase + dx_get_rand(scaleRange);
        p[kAngle] = dx_get_rand(3599);
        p[kTilt] = dx_get_rand(400) - 200;
        p[kStrength] = 255 + dx_get_rand(200);
    }
}
