/*
 * Draws and advances the effects that several enemy-skill scripts share, each driven by the
 * script's frame number or by one particle's slot of ints. Nothing is kept here between calls:
 * particles live in the caller's pools, and the shake amplitude is written to the system. The
 * impact is timed on frame 20, so a script that skips that call gets no rays or debris. Pieces
 * drawn here are drawn first and advanced afterwards, so a new one shows its start values once.
 */
#include "spells/enemy/enemy_skill_kit.h"

#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/action/spell_animation.h"
#include "system/system.h"

void ImpactRing(const CSystem& system, int tx, int ty, int frame, int picture)
{
    const double s = 3.2 + 0.025 * (frame - 20);
    // The strength runs from 255 at frame 20 to 3 at frame 56 and is negative from 57, so the
    // caller picks the frames.
    Blend(DX_BLEND_ADD, 395 - 7 * frame);
    Repeated(2, [&] { DrawXYShaken(system, tx, ty, s, s / 3, 0, picture); });
    Blend(DX_BLEND_NONE, 0);
}

void ImpactRays(
    const Pool& rays, const CSystem& system, int tx, int ty, int frame, int picture, const splinter::Style& style)
{
    if (frame == 20)
        rays.Spawn(40, [&](int* p) { splinter::Start(p, tx, ty, style); });
    rays.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        splinter::Draw(system, p, picture);
        splinter::Step(p, 14);
    });
}

void ImpactFlash(CSystem& system, int frame)
{
    if (frame >= 20 && frame <= 29)
        WhiteFlash(240 - 8 * frame);
    // Written on every call, so a call after frame 39 is needed to end the shake. Integer halving
    // gives 12 at frame 20 and 3 at frame 39.
    system.ShakeAmplitude = frame >= 20 && frame <= 39 ? (45 - frame) / 2 : 0;
}

void FallingNeedle(const CSystem& system, int tx, int ty, int frame, double needleScale, int needle, int streak)
{
    constexpr double kQuarterTurn = 1.5707961;
    if (frame < 7 || frame > 16)
        return;
    const int k = frame - 7;
    Blend(DX_BLEND_ADD, 300 - 30 * k);
    // Two additive copies double the needle's brightness.
    Repeated(2, [&] { Draw(system, tx, ty + 10 * k - 300, needleScale, kQuarterTurn, needle); });
    // The streak starts 120 pixels higher but overtakes the needle between k = 4 and k = 5, ending
    // 105 above the target.
    Draw(system, tx, ty + 35 * k - 420, 0.5, kQuarterTurn, streak);
}

namespace debris {

void Play(const Pool& range, const CSystem& system, int tx, int ty, int frame, int picture, const Style& style)
{
    if (frame == 20) {
        range.FillAll([&](int* p) {
            p[kX] = tx * 100;
            p[kY] = ty * 100;
            p[kSpeedX] = dx_get_rand(style.speedXRange) - style.speedXOffset;
            p[kSpeedY] = dx_get_rand(style.speedYRange) - style.speedYOffset;
            p[kScale] = dx_get_rand(style.scaleRange) + style.scaleBase;
            p[kStrength] = dx_get_rand(style.strengthRange) + style.strengthBase;
        });
    }
    range.ForEachLive([&](int* p) {
        AddDraw(system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, picture, p[kStrength]);
        ++p[kAge];
        p[kX] += p[kSpeedX];
        // The move uses the speed from before this frame's lift: a y speed of 300 with lift 20
        // moves 3.00 pixels, then 2.80.
        p[kY] += p[kSpeedY];
        p[kSpeedY] -= style.lift;
        p[kStrength] -= style.fade;
    });
}

} // namespace debris

namespace puff {

void Start(int* p, int y, int sizeBase, int sizeRange)
{
    p[kX] = (dx_get_rand(750) + 50) * 100;
    p[kY] = (y + 100 - dx_get_rand(200)) * 100;
    p[kSpeed] = dx_get_rand(400) + 400;
    p[kHeading] = dx_get_rand(359);
    p[kSize] = dx_get_rand(sizeRange) + sizeBase;
    p[kStrength] = 0;
    p[kStep] = dx_get_rand(2) + 4;
    p[kPhase] = 0;
    p[kAngle] = dx_get_rand(359);
}

void Step(int* p)
{
    ++p[kAge];
    MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
    // Multiplying first keeps the integer division from giving 0: 400 becomes 380, then 361, then
    // 342.
    p[kSpeed] = p[kSpeed] * 95 / 100;
    // A step of 5 brightens for 18 frames to 90, then fades by 2, since the halving truncates.
    p[kStrength] += p[kPhase] == 0 ? p[kStep] : -(p[kStep] / 2);
    if (p[kPhase] == 0 && p[kStrength] >= 90)
        p[kPhase] = 1;
}

} // namespace puff

namespace storm_mote {

void Start(int* p, int x, int y, int turnBase, int turnRange, int sizeBase, int sizeRange)
{
    p[swirl::kX] = x;
    p[swirl::kY] = y;
    p[swirl::kSpeed] = dx_get_rand(800) + 400;
    p[swirl::kHeading] = dx_get_rand(3599);
    // A turnRange of twice turnBase lets motes turn either way.
    p[swirl::kSpin] = turnBase - dx_get_rand(turnRange);
    p[swirl::kScale] = sizeBase + dx_get_rand(sizeRange);
    p[swirl::kStrength] = dx_get_rand(120) + 200;
}

} // namespace storm_mote

namespace centre_swirl {

void Play(const Pool& pool, const int* pictures, int frame, const Style& style)
{
    enum : int { kAge, kX, kY, kScale, kGrowth, kAngle, kSpin, kStrength, kPicture };
    if (frame % 2 == 0 && frame <= style.lastFrame) {
        if (int* p = pool.Spawn()) {
            p[kX] = 400;
            p[kY] = 300;
            p[kScale] = 1;
            p[kGrowth] = dx_get_rand(20) + 30;
            p[kAngle] = dx_get_rand(359);
            p[kSpin] = 4 - dx_get_rand(8);
            p[kStrength] = dx_get_rand(style.strengthRange);
            p[kPicture] = dx_get_rand(1) + style.firstPicture;
        }
    }
    pool.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        KitDraw(p[kX], p[kY], p[kScale] / 100.0, p[kAngle] * kRadiansPerDegree, pictures[p[kPicture]]);
        ++p[kAge];
        p[kScale] += p[kGrowth];
        p[kAngle] += p[kSpin];
        p[kStrength] += style.brighten;
    });
}

} // namespace centre_swirl
