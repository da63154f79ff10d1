/*
 * Holds four independent particle kinds, each a record of ints that Start fills with random values
 * and later passes advance. Flecks leave the loop and the blend mode to the caller, through
 * separate Draw and Step calls. The other kinds have a Play that walks the pool, drawing each live
 * record before stepping it. Positions stay in hundredths of a pixel, so slow movement is not
 * lost, and are divided by 100 only for drawing.
 */
#include "spells/shapes/strike_shapes.h"

#include "platform/dx.h"
#include "spells/action/spell_animation.h"

namespace fleck {

void Start(int* p, int x, int y, const Style& style)
{
    p[kX] = x;
    p[kY] = y;
    p[kHeading] = dx_get_rand(359);
    p[kSpeed] = dx_get_rand(style.speedRange) + style.speedBase;
    p[kScale] = dx_get_rand(style.scaleRange) + style.scaleBase;
    p[kAngle] = dx_get_rand(359);
    p[kStrength] = dx_get_rand(style.strengthRange) + style.strengthBase;
}

void Draw(const CSystem& system, const int* p, int picture)
{
    ::Draw(system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kAngle] * kDegree, picture);
}

// Moves at the old speed before slowing it. style.slowDown must not be 0, and only a value above
// 100 slows the fleck: 110 takes a speed of 500 to 454.
void Step(int* p, const Style& style)
{
    ++p[kAge];
    MoveAlong(p[kX], p[kY], p[kHeading], kDegree, p[kSpeed]);
    p[kSpeed] = p[kSpeed] * 100 / style.slowDown;
    p[kStrength] -= style.fade;
}

} // namespace fleck

namespace swirl_spark {

void Start(int* p, int x, int y, int scaleBase, const Style& style)
{
    p[kX] = x;
    p[kY] = y;
    p[kHeading] = dx_get_rand(359);
    p[kSpeed] = dx_get_rand(style.speedRange) + style.speedBase;
    // A negative range skips the random call altogether, while a range of 0 still makes one, which
    // matters to the sequence of later draws.
    p[kScale] = style.scaleRange < 0 ? scaleBase : dx_get_rand(style.scaleRange) + scaleBase;
    p[kScaleStep] = dx_get_rand(style.stepRange) + style.stepBase;
    p[kAngle] = dx_get_rand(359);
    p[kStrength] = dx_get_rand(style.strengthRange) + style.strengthBase;
    p[kTurn] = 4 - dx_get_rand(8);
}

void Play(const Pool& pool, int picture, const Style& style)
{
    pool.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        // Repeating the same additive draw adds its light again, so style.draws raises brightness
        // without changing size.
        for (int i = 0; i < style.draws; ++i)
            KitDraw(p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, p[kAngle] * kDegree, picture);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kDegree, p[kSpeed]);
        p[kScale] += p[kScaleStep];
        p[kStrength] -= style.fade;
        p[kHeading] += p[kTurn];
        p[kSpeed] = p[kSpeed] * 100 / style.slowDown;
        // Strength 0 survives the test: with a strength of 10 and a fade of 5, the spark is freed
        // after its third pass, at -5.
        if (style.freedWhenDark && p[kStrength] < 0)
            p[kAge] = 0;
    });
}

} // namespace swirl_spark

namespace slash {

// Without style.sprite the four sprite fields are not written, so Play needs the same style to
// avoid drawing from them.
void Start(int* p, int x, int y, const Style& style)
{
    p[kX] = x;
    p[kY] = y;
    if (style.sprite) {
        p[kSpriteScale] = dx_get_rand(33) + 33;
        p[kSpriteGrowth] = dx_get_rand(1) + 1;
        p[kSpriteAngle] = dx_get_rand(359);
        p[kSpriteSpin] = dx_get_rand(2) + 1;
    }
    p[kWidth] = dx_get_rand(style.widthRange) + style.widthBase;
    p[kWidthStep] = dx_get_rand(style.widthStepRange) + style.widthStepBase;
    p[kHeight] = dx_get_rand(style.heightRange) + style.heightBase;
    p[kHeightStep] = -dx_get_rand(style.shrinkRange) - style.shrinkBase;
    p[kAngle] = dx_get_rand(359);
}

void Play(const Pool& pool, const CSystem& system, int slashPicture, int spritePicture, const Style& style)
{
    pool.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100;
        if (style.sprite) {
            // Brightness comes from age, not from a stored strength: 250 at age 5, 10 at age 13,
            // negative from age 14.
            Blend(DX_BLEND_ADD, 400 - 30 * p[kAge]);
            Draw(system, x, y, p[kSpriteScale] / 100.0, p[kSpriteAngle] * kDegree, spritePicture);
            // The second copy is a third larger and at one and a half times the angle, so the two
            // turn at different rates.
            Draw(system, x, y, p[kSpriteScale] / 75.0, p[kSpriteAngle] * kDegree * 1.5, spritePicture);
        }
        Blend(DX_BLEND_ADD, 255);
        // Only the drawing stops below 0; the record goes on stepping. A height of 0 still passes.
        if (p[kHeight] >= 0) {
            Repeated(2, [&] {
                DrawXYShaken(system, x, y, p[kWidth] / 100.0, p[kHeight] / 100.0, p[kAngle] * kDegree, slashPicture);
            });
        }
        ++p[kAge];
        p[kSpriteScale] += p[kSpriteGrowth];
        p[kSpriteAngle] += p[kSpriteSpin];
        p[kWidth] += p[kWidthStep];
        p[kHeight] += p[kHeightStep];
    });
}

} // namespace slash

namespace curse_spark {

void Start(int* p, int x, int y, int drift)
{
    p[kX] = x;
    p[kY] = y;
    // A drift of 100 gives steps from -100 to 100, spreading the sparks evenly to both sides.
    p[kStepX] = drift - dx_get_rand(2 * drift);
    p[kStepY] = -dx_get_rand(200);
    p[kScale] = dx_get_rand(20) + 20;
    p[kScaleStep] = 0;
    p[kStrength] = dx_get_rand(40);
    p[kAngle] = dx_get_rand(359);
    p[kKind] = dx_get_rand(1) == 1 ? 0 : 1;
}

void Play(const Pool& pool, int picture, int brighten)
{
    pool.ForEachLive([&](int* p) {
        // Kind 1 is drawn at two thirds, so a strength of 90 shows as 60; the stored strength is
        // unaffected.
        Blend(DX_BLEND_ADD, p[kKind] == 0 ? p[kStrength] : 2 * p[kStrength] / 3);
        KitDraw(p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kAngle] * kDegree, picture);
        ++p[kAge];
        p[kX] += p[kStepX];
        p[kY] += p[kStepY];
        p[kScale] += p[kScaleStep];
        p[kStepY] -= 16;
        p[kStrength] += p[kAge] < 20 ? brighten : -brighten;
    });
}

} // namespace curse_spark
