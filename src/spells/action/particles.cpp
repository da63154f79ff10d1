/*
 * Three kinds of moving picture are kept as integer records, with positions in hundredths of a
 * pixel: sparks that slow along a fixed heading, swirls whose heading curves, and drifters with
 * constant x and y speeds. Drawing and stepping are separate calls, and the Play routines draw
 * first, so a record's start values are visible for one frame. Only the swirl step frees records,
 * and not for burst styles; the others stay live until their owner ends them.
 */
#include "spells/action/particles.h"

#include "platform/dx.h"
#include "spells/action/spell_animation.h"
#include "system/system.h"

namespace spark {

void Start(int* p, int x, int y, const Style& style)
{
    p[kX] = x;
    p[kY] = y;
    p[kHeading] = dx_get_rand(359);
    p[kSpeed] = style.speedBase + dx_get_rand(style.speedRange);
    p[kScale] = style.scaleBase + dx_get_rand(style.scaleRange);
    p[kAngle] = dx_get_rand(359);
    p[kStrength] = style.strengthBase + dx_get_rand(style.strengthRange);
}

void Draw(const CSystem& system, const int* p, int picture)
{
    AddRotated(
        system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kAngle] * kRadiansPerDegree, picture, p[kStrength]);
}

void Step(int* p, const Style& style)
{
    ++p[kAge];
    MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
    // With a slowDown of 110, a speed of 2400 becomes 2181; a value below 100 would speed the
    // spark up instead.
    p[kSpeed] = p[kSpeed] * 100 / style.slowDown;
    p[kStrength] -= style.fade;
}

void Play(const Pool& range, const CSystem& system, int picture, const Style& style)
{
    range.ForEachLive([&](int* p) {
        Draw(system, p, picture);
        Step(p, style);
    });
}

} // namespace spark

namespace swirl {

void Start(int* p, int x, int y, const Style& style)
{
    Start(p, x, y, style, 50, 400);
}

void Start(int* p, int x, int y, const Style& style, int scaleBase, int scaleRange)
{
    p[kX] = x;
    p[kY] = y;
    p[kSpeed] = style.speedBase + dx_get_rand(style.speedRange);
    p[kHeading] = dx_get_rand(3599);
    // In tenths of a degree, so the path bends by at most 3.2 degrees a frame to either side.
    p[kSpin] = 32 - dx_get_rand(64);
    p[kScale] = scaleBase + dx_get_rand(scaleRange);
    // A rising style makes no random call here, so the draws that follow differ between styles.
    p[kStrength] = style.rising ? 0 : 200 + dx_get_rand(120);
    // When the style is not turned, the angle keeps the record's earlier value, which Draw still
    // uses.
    if (style.turned)
        p[kAngle] = dx_get_rand(359);
}

void Draw(const CSystem& system, const int* p, int picture)
{
    AddRotated(
        system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, p[kAngle] * kRadiansPerDegree, picture, p[kStrength]);
}

void Drift(int* p, const Style& style)
{
    ++p[kAge];
    MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
    // A burst's speed is taken from the scale before this frame's shrink: after its first leap it drifts.
    p[kSpeed] = style.burst ? p[kScale] * 100 / 105 : p[kSpeed] * 100 / 110;
    p[kHeading] += p[kSpin];
    // Must stay after the speed is set: a burst at scale 420 gets speed 400 and then shrinks to
    // 400.
    p[kScale] = p[kScale] * 100 / 105;
}

void Step(int* p, const Style& style)
{
    Drift(p, style);
    p[kStrength] += style.rising ? 10 : -5;
    // Bursts keep their records below strength 0, so their owner must free them. Other fading
    // swirls that start at 200 go on the 41st step.
    if (!style.burst && p[kStrength] < 0)
        p[kAge] = 0;
}

void Play(const Pool& range, const CSystem& system, int picture, const Style& style)
{
    range.ForEachLive([&](int* p) {
        Draw(system, p, picture);
        Step(p, style);
    });
}

void RisingSparks(
    const Pool& sparks, const CSystem& system, int picture, bool spawning, int x, int y, int spreadX, int spreadY)
{
    if (spawning) {
        sparks.Spawn(2, [&](int* p) {
            // The centre and spreads are whole pixels, turned into hundredths here. A spreadX of
            // 80 reaches 40 pixels to each side.
            const int px = (x + spreadX / 2 - dx_get_rand(spreadX)) * 100;
            // A quarter rather than a half shifts the area upwards: a spreadY of 80 runs from 20
            // pixels below y to 60 above.
            const int py = (y + spreadY / 4 - dx_get_rand(spreadY)) * 100;
            Start(p, px, py, kSparkRule);
        });
    }
    Play(sparks, system, picture, kSparkRule);
}

} // namespace swirl

namespace drifter {

// Takes no system, so no screen shake is applied, and additive mode stays set afterwards.
void Draw(const int* p, int picture, int strength)
{
    dx_set_blend_mode(DX_BLEND_ADD, strength);
    dx_draw_image_rotated(p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kAngle] * kRadiansPerDegree, picture, 1);
}

// Neither slows nor frees the record, so it keeps moving and resizing at the same rate for as long
// as it is called.
void Move(int* p)
{
    ++p[kAge];
    p[kX] += p[kSpeedX];
    p[kY] += p[kSpeedY];
    p[kScale] += p[kScaleStep];
}

} // namespace drifter
