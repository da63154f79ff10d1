// The scripts of roster characters 37 to 39: 680-684 (flying blades, closing knives, thinning crosses, turning
// numeral rings, a growing seal over the caster), 685-688 (an elliptic ring of light, turning wheels and arms, a
// narrowing ice column over rippling rings, circling orbs and rising bubbles, a rippling column, emitters and blades)
// and 690-693 (the column over closing rings).
#include "battle/battle.h"
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/roster/roster_classes_33_48.h"
#include "spells/shapes/script_kit.h"
#include "system/screen.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by CSpell_00681 and CSpell_00682. It holds 15 from frame 5 to 59 and then loses one a
// frame, 75 - 60 = 15 down to 1 at frame 74, so the two parts meet without a jump. Outside these
// frames it returns 0, which switches the shake off.
int KnifeShake(int f)
{
    return f >= 5 && f <= 59 ? 15 : f >= 60 && f <= 74 ? 75 - f : 0;
}

/// The puffs of 688 and 691, { age, x, y (the centre), distance, bearing (degrees), width, height (thousandths) }:
/// flung outward while they widen and flatten, freed once flat.
void StepPuff(int* p)
{
    // These positions must match the enums of both callers, which call ints 3 and 4 kRadius and
    // kAngle. Ints 7 to 9 are left alone, and CSpell_00691 keeps a picture number in int 7.
    enum : int { kAge, kX, kY, kDistance, kBearing, kWidth, kHeight };
    ++p[kAge];
    p[kDistance] = Decay(p[kDistance], 107, 100);
    p[kWidth] = Decay(p[kWidth], 110, 100);
    p[kHeight] = p[kHeight] * 100 / 110;
    // The height alone decides how long a puff lives. Starting from 400 it goes 363, 330, 300 and
    // so on, and reaches 5 after 39 steps.
    if (p[kHeight] <= 5)
        p[kAge] = 0;
}

} // namespace

void CSpell_00680::DrawFrame(int f)
{
    // Blades: { age, x, y, heading (tenths), speed, turn, -, width, length (hundredths) }.
    enum : int { kAge, kX, kY, kHeading, kSpeed, kTurn, kUnused, kWidth, kLength };
    const Pool blades(AnimWork, 0, 99);
    if (f <= 50) {
        blades.Spawn(2, [&](int* p) {
            p[kX] = 40000;
            p[kY] = 28000;
            p[kHeading] = dx_get_rand(3600);
            p[kSpeed] = dx_get_rand(2400) + 2400;
            p[kTurn] = dx_get_rand(48) - 24;
            // A turn of 0 would let a blade fly dead straight, so it is replaced by 1, a tenth of
            // a degree a frame.
            if (p[kTurn] == 0)
                p[kTurn] = 1;
            p[kWidth] = 100;
            p[kLength] = 200;
        });
    }
    blades.ForEachLive([&](int* p) {
        const int x = p[kX] / 100, y = p[kY] / 100;
        // The length is the vertical scale of the picture, while heading 0 points right, so a
        // quarter turn is added to lay the blade along its path.
        const double angle = Tenths(p[kHeading] + 900);
        // Each blade is built from three layers at the same place: a half strength alpha body, the
        // same picture added on top, and a second picture at a fifth of the width as a bright
        // core. The alpha layer has to come first, or it would cover the light.
        Blend(DX_BLEND_ALPHA, 128);
        DrawXYShaken(*system, x, y, p[kWidth] / 100.0, p[kLength] / 100.0, angle, pictures[0]);
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, x, y, p[kWidth] / 100.0, p[kLength] / 100.0, angle, pictures[0]);
        Blend(DX_BLEND_ADD, 100);
        DrawXYShaken(*system, x, y, p[kWidth] / 500.0, p[kLength] / 100.0, angle, pictures[1]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        p[kHeading] += p[kTurn];
        p[kSpeed] = Decay(p[kSpeed], 106, 100);
        p[kLength] = Decay(p[kLength], 111, 100);
    });
    if (f >= 30 && f <= 41)
        WhiteFlash(96 - 8 * (f - 30));
    system->ShakeAmplitude = f >= 30 && f <= 79 ? (80 - f) / 4 : 0;
}

void CSpell_00681::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // Knives: { age, x, y (the target), distance, bearing (tenths), width, length (hundredths) }.
    enum : int { kAge, kX, kY, kDistance, kBearing, kWidth, kLength };
    const Pool knives(AnimWork, 0, 99);
    if (f <= 50) {
        knives.Spawn(2, [&](int* p) {
            p[kX] = 100 * tx;
            p[kY] = 100 * ty;
            p[kDistance] = 50000;
            p[kBearing] = dx_get_rand(3600);
            p[kWidth] = 128;
            p[kLength] = 256;
        });
    }
    knives.ForEachLive([&](int* p) {
        // x and y stay at the target, and the visible position is worked out from distance and
        // bearing on each frame. The knife travels against its bearing, so its picture needs 270
        // degrees where a blade flying along its heading needs 90.
        const ScreenPoint at = Polar(p[kX], p[kY], p[kBearing], kRadiansPerTenth, p[kDistance]);
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, at.x / 100, at.y / 100, p[kWidth] / 100.0, p[kLength] / 100.0, Tenths(p[kBearing] + 2700),
            pictures[0]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        // The distance is not stopped at 0. From 50000 it is 2000 after ten steps and -2800 after
        // eleven, and a negative distance places the knife on the far side, so it flies through
        // the target and on.
        p[kDistance] -= 4800;
        p[kWidth] = p[kWidth] * 100 / 105;
        p[kLength] = Decay(p[kLength], 108, 100);
    });
    if (f >= 40 && f <= 51)
        WhiteFlash(96 - 8 * (f - 40));
    system->ShakeAmplitude = KnifeShake(f);
}

void CSpell_00682::DrawFrame(int f)
{
    // Crosses: { age, x, y (the centre), radius, bearing (degrees), -, size, length }.
    enum : int { kAge, kX, kY, kRadius, kBearing, kUnused, kSize, kLength };
    const Pool crosses(AnimWork, 1200, 1499);
    if (f <= 59) {
        if (int* p = crosses.Spawn()) {
            p[kX] = 40000;
            p[kY] = 28000;
            p[kRadius] = dx_get_rand(32000) + 6000;
            p[kBearing] = dx_get_rand(359);
            p[kSize] = dx_get_rand(320) + 60;
            p[kLength] = 400;
        }
    }
    crosses.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kX], p[kY], p[kBearing], kRadiansPerDegree, p[kRadius]);
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(
            *system, at.x / 100, at.y / 100, p[kSize] / 100.0, p[kLength] / 100.0, Deg(p[kBearing]), pictures[0]);
        // The second picture gets the two scales swapped and a quarter turn added, so both long
        // sides fall on the same line, at right angles to the bearing.
        DrawXYShaken(
            *system, at.x / 100, at.y / 100, p[kLength] / 100.0, p[kSize] / 100.0, Deg(p[kBearing] + 90), pictures[1]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        // Only the thickness shrinks, by a sixth a frame, while the length stays at 400. The
        // smallest start value, 60, reaches 0 after 17 steps. Crosses are not freed here, but at
        // one a frame for 60 frames they fit the 300 slots.
        p[kSize] = p[kSize] * 100 / 120;
    });
    if (f >= 40 && f <= 51)
        WhiteFlash(96 - 8 * (f - 40));
    system->ShakeAmplitude = KnifeShake(f);
}

void CSpell_00683::DrawFrame(int f)
{
    // From frame 90 on only the flash is drawn, falling from 200 to 0 at frame 100. The return
    // also stops the numerals, whose records stay in AnimWork as they were.
    if (f >= 90) {
        WhiteFlash(200 - 20 * (f - 90));
        return;
    }
    AddDraw(*system, 400, 280, 0.24 + 0.012 * f, Deg(6 * f), pictures[12], 6 * f);
    // Numerals: { age, x, y (the centre), radius, angle (tenths), scale, picture, strength, turn }.
    enum : int { kAge, kX, kY, kRadius, kAngle, kScale, kPicture, kStrength, kTurn };
    // A ring is a block of 12 slots starting at first, filled during frames from to to. sign sets
    // the direction in which its places are laid out, and turn the direction in which it rotates,
    // 1 for clockwise.
    struct Ring {
        int first, from, to, radius, sign, scale, turn;
    };
    constexpr Ring kRings[] = { { 0, 0, 40, 12000, 1, 100, 1 }, { 12, 10, 49, 18000, -1, 140, 2 },
        { 24, 20, 59, 24000, 1, 200, 1 }, { 36, 30, 69, 30000, -1, 280, 2 } };
    if (f % 3 == 0) {
        for (const Ring& r : kRings) {
            if (f < r.from || f > r.to)
                continue;
            // Every third frame fills one more slot of each ring that is open. A ring has 13 or 14
            // such frames for its 12 slots, and since numerals are not freed, the surplus attempts
            // get a null pointer and are skipped.
            if (int* p = Pool(AnimWork, r.first, r.first + 11).Spawn()) {
                const int j = int((p - AnimWork) / 10);
                p[kX] = 40000;
                p[kY] = 28000;
                p[kRadius] = r.radius;
                // The slot number gives the place: 30 degrees a slot, with -90 degrees putting the
                // first at the top. For slot 1 a sign of 1 gives -60 degrees, one step clockwise
                // from the top; a sign of -1 in slot 13 gives -480, the same as -120, one step the
                // other way. Using j without subtracting first is harmless only because first is a
                // multiple of 12, a whole number of turns.
                p[kAngle] = r.sign * 300 * j - 900;
                p[kScale] = r.scale;
                p[kPicture] = j - r.first;
                p[kStrength] = 1;
                p[kTurn] = r.turn;
            }
        }
    }
    // One pool over records 0 to 99 steps all four rings at once, since their blocks end at record
    // 47. A further ring must stay below 100 to be drawn.
    Pool(AnimWork, 0, 99).ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kX], p[kY], p[kAngle], kRadiansPerTenth, p[kRadius]);
        AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 100.0, 0, pictures[p[kPicture]], p[kStrength]);
        ++p[kAge];
        p[kStrength] += 15;
        // The age serves as the speed in tenths of a degree, so a numeral starts almost still and
        // turns 3 degrees a frame at age 30. Those placed earlier are always faster than later
        // ones in the same ring.
        p[kAngle] += p[kTurn] == 1 ? p[kAge] : -p[kAge];
    });
    if (f >= 60)
        WhiteFlash(4 * f - 240);
}

void CSpell_00684::DrawFrame(int f)
{
    // The position comes from the acting slot in battle, not from the target as in the
    // neighbouring scripts.
    SealOverCaster(*system, pictures[0], f, SlotX(battle->actorSlot), SlotY(battle->actorSlot));
}

void CSpell_00685::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    swirl::RisingSparks(Pool(AnimWork, 500, 999, kClearOnSpawn), *system, pictures[2], f <= 29, tx, ty, 160, 160);
    // Ring: { age, x, y (the target), radius, angle (degrees), size, length, strength }.
    enum : int { kAge, kX, kY, kRadius, kAngle, kSize, kLength, kStrength };
    const Pool ring(AnimWork, 100, 499);
    if (f <= 29) {
        if (int* p = ring.Spawn()) {
            p[kX] = 100 * tx;
            p[kY] = 100 * ty;
            // The radius follows the frame and the angle follows the slot, 18 slots to a turn.
            // Together they lay the lights along a widening spiral, from 100 pixels at frame 0 to
            // 201.5 at frame 29.
            p[kRadius] = 350 * f + 10000;
            p[kAngle] = 20 * ring.Number(p);
            p[kSize] = 60;
            p[kLength] = 600;
            p[kStrength] = 300;
        }
    }
    ring.ForEachLive([&](int* p) {
        // The divisor 3 flattens the circle into an ellipse, and the light below is drawn with the
        // same ratio, size / 100 across and size / 300 down, so that both seem to lie on the
        // ground.
        const ScreenPoint at = PolarFlat(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
        Blend(DX_BLEND_ADD, p[kStrength]);
        Repeated(3,
            [&] { DrawXYShaken(*system, at.x / 100, at.y / 100, p[kSize] / 100.0, p[kSize] / 300.0, 0, pictures[0]); });
        DrawXYShaken(*system, at.x / 100, at.y / 100, 2.0, p[kLength] / 100.0, -kQuarterTurn, pictures[1]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        p[kLength] = p[kLength] * 100 / 106;
        p[kStrength] -= 10;
    });
    system->ShakeAmplitude = f <= 39 ? (40 - f) / 2 : 0;
}

void CSpell_00686::DrawFrame(int f)
{
    // Four wheels share this strength. Each pair turns against itself, 4 degrees a frame one way
    // and 3 the other; one pair keeps its size while the second grows by 0.04 a frame.
    const int c = f < 60 ? 18 * f : 255 - 25 * (f - 60);
    AddDraw(*system, 400, 280, 1.0, Deg(4 * f), pictures[2], c);
    AddDraw(*system, 400, 280, 1.0, Deg(-3 * f), pictures[3], c);
    AddDraw(*system, 400, 280, 1.2 + 0.04 * f, Deg(4 * f), pictures[2], c);
    AddDraw(*system, 400, 280, 1.2 + 0.04 * f, Deg(-3 * f), pictures[3], c);
    // Arms: { age, x, y, speed, angle (tenths), width, length (hundredths), picture }.
    enum : int { kAge, kX, kY, kSpeed, kAngle, kWidth, kLength, kPicture };
    const Pool arms(AnimWork, 0, 399);
    if (f <= 50) {
        for (int i = 0; i < 2; ++i) {
            if (int* p = arms.Spawn()) {
                p[kX] = 40000;
                p[kY] = 28000;
                // The starting angle moves by 7.2 degrees a frame, so 50 frames make a full turn.
                // The second arm runs the opposite way from an offset of -200 degrees and uses the
                // other picture.
                p[kAngle] = i == 0 ? 72 * f : -72 * f - 2000;
                p[kPicture] = i;
                p[kSpeed] = 600;
                p[kWidth] = 80;
                p[kLength] = 100;
            }
        }
    }
    arms.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ALPHA, 255);
        DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kWidth] / 100.0, p[kLength] / 100.0, Tenths(p[kAngle] + 900),
            pictures[p[kPicture]]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        p[kSpeed] = Decay(p[kSpeed], 112, 100);
        p[kLength] = Decay(p[kLength], 106, 100);
        MoveAlong(p[kX], p[kY], p[kAngle], kRadiansPerTenth, p[kSpeed]);
    });
    // Sparks with a picture of their own: swirl records with the picture in int 8.
    const Pool sparks(AnimWork, 500, 999, kClearOnSpawn);
    if (f <= 29) {
        sparks.Spawn(5, [&](int* p) {
            const int x = (600 - dx_get_rand(400)) * 100;
            const int y = (480 - dx_get_rand(400)) * 100;
            swirl::Start(p, x, y, swirl::kSparkRule);
            // The picture number, 4 or 5, is stored in the angle field, which these sparks do not
            // need because they are drawn unrotated. It must be written after swirl::Start, and
            // swirl::Step must leave the field alone under this rule, or the index into pictures
            // goes wrong.
            p[swirl::kAngle] = 4 + dx_get_rand(1);
        });
    }
    sparks.ForEachLive([&](int* p) {
        AddDraw(*system, p[swirl::kX] / 100, p[swirl::kY] / 100, p[swirl::kScale] / 1000.0, 0,
            pictures[p[swirl::kAngle]], p[swirl::kStrength]);
        swirl::Step(p, swirl::kSparkRule);
    });
}

void CSpell_00687::DrawFrame(int f)
{
    // Six kinds of record share AnimWork here: orbs in 0 to 99, ripples in 100 to 199, the trail
    // in 200 to 999, bubbles in 1000 to 1199 and sparks from 1500, with the column's width in a
    // single int at record 9990. Units differ between them, from whole pixels for ripples to
    // hundredths for orbs and thousandths for bubbles, so positions cannot be copied across
    // unscaled.
    const int tx = TargetX(), ty = TargetY();
    const Pool sparks(AnimWork, 1500, 1999, kClearOnSpawn);
    if (f <= 39) {
        sparks.Spawn(5, [&](int* p) {
            const int x = (tx + 200 - dx_get_rand(400)) * 100;
            const int y = (ty + 120 - dx_get_rand(400)) * 100;
            swirl::Start(p, x, y, swirl::kSparkRule);
        });
    }
    swirl::Play(sparks, *system, pictures[4], swirl::kSparkRule);
    Blend(DX_BLEND_NONE, 255);

    // The width is carried from frame to frame because each value is derived from the last. Frame
    // 0 sets it to 4000, a scale of 4.0, and it then loses 8 parts in 108 a frame until the lower
    // bound of 80 holds it, after about fifty frames.
    int& width = AnimWork[10 * 9990];
    if (f == 0)
        width = 4000;
    Blend(DX_BLEND_ADD, 20 * f);
    DrawXYShaken(*system, tx, 300, width / 1000.0, 2.0, 0, pictures[5]);
    Blend(DX_BLEND_NONE, 255);
    width = std::max(width * 100 / 108, 80);

    Blend(DX_BLEND_ADD, std::min(2 * f, 128));
    DrawXYShaken(*system, tx, ty - 40, 1.2 + 0.02 * f, 1.2 + 0.02 * f, 0, pictures[6]);
    Blend(DX_BLEND_NONE, 255);

    // Ripples, in whole pixels: { age, x, y, size (thousandths), rate (per mille), phase, timer, picture, strength }.
    enum : int { kAge, kX, kY, kSize, kRate, kPhase, kTimer, kPicture, kStrength };
    const Pool ripples(AnimWork, 100, 199);
    if (f <= 50) {
        if (int* p = ripples.Spawn()) {
            p[kX] = tx;
            p[kY] = ty;
            p[kSize] = dx_get_rand(80) + 160;
            p[kRate] = dx_get_rand(24) + 24;
            p[kPhase] = 1;
            p[kTimer] = dx_get_rand(20) + 10;
            p[kPicture] = dx_get_rand(3);
            p[kStrength] = dx_get_rand(160) + 200;
        }
    }
    ripples.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXY(*system, p[kX], p[kY], p[kSize] / 1000.0, p[kSize] / 3000.0, 0, pictures[p[kPicture]]);
        ++p[kAge];
        // Phase 1 enlarges the ripple by its rate and phase 0 undoes that by the inverse factor;
        // the next line adds 1.2 percent in both. With size 200 and rate 24, a growing step gives
        // 204 and then 206, a shrinking one 195 and then 197. Growing phases last 10 to 30 frames
        // and shrinking ones 5 to 15, so the ripple pulses but widens overall.
        p[kSize] = p[kPhase] == 1 ? (p[kRate] + 1000) * p[kSize] / 1000 : p[kSize] * 1000 / (p[kRate] + 1000);
        p[kSize] = p[kSize] * 1012 / 1000;
        if (--p[kTimer] == 0) {
            p[kPhase] = 1 - p[kPhase];
            p[kTimer] = p[kPhase] == 0 ? dx_get_rand(10) + 5 : dx_get_rand(20) + 10;
        }
        p[kStrength] -= 6;
    });
    Blend(DX_BLEND_NONE, 255);

    // Orbs: { age, x, y (the centre), radius, angle (tenths), scale (hundredths), turn sign }.
    enum : int { kRadius = 3, kAngle, kScale, kSign };
    const Pool orbs(AnimWork, 0, 99);
    const Pool trail(AnimWork, 200, 999);
    // The eight orbs are made once, four at 90 pixels and four at 200, a quarter turn apart. The
    // sign makes the two rings circle in opposite directions.
    if (f == 0) {
        for (int i = 0; i < 8; ++i) {
            if (int* p = orbs.Spawn()) {
                p[kX] = 100 * tx;
                p[kY] = 100 * (ty - 50);
                p[kRadius] = i < 4 ? 9000 : 20000;
                p[kSign] = i < 4 ? 0 : 1;
                p[kAngle] = 900 * (i % 4);
                p[kScale] = 66;
            }
        }
    }
    orbs.ForEachLive([&](int* p) {
        const ScreenPoint at = PolarFlat(p[kX], p[kY], p[kAngle], kRadiansPerTenth, p[kRadius], 3);
        Blend(DX_BLEND_ADD, f < 80 ? 8 * f : 240 - 12 * (f - 80));
        Draw(*system, at.x / 100, at.y / 100, p[kScale] / 100.0, 0, pictures[4]);
        DrawXYShaken(*system, at.x / 100, at.y / 100, 0.5, 2.0, 0, pictures[5]);
        ++p[kAge];
        p[kRadius] += 120;
        // The turn depends on the spell's frame, so all orbs speed up together: 0.4 degrees a
        // frame at the start, and the limit of 7 degrees from frame 33 on.
        const int turn = std::min(2 * f + 4, 70);
        p[kAngle] += p[kSign] == 0 ? turn : -turn;
        // An orb's age is 2 after its first step, so on even frames up to 78 each of the eight
        // orbs leaves a trail record. That makes at most 320 for 800 slots.
        if (p[kAge] % 2 == 0 && f < 80) {
            if (int* q = trail.Spawn()) {
                q[swirl::kX] = at.x;
                q[swirl::kY] = at.y;
                // The trail fills swirl records by hand because speed and scale grow with the
                // frame. At frame 0 the speed lies between 1200 and 4800, at frame 60 between 1680
                // and 6720. Start from at, the point where the orb was just drawn, since its
                // radius and angle have already moved on.
                q[swirl::kSpeed] = dx_get_rand(24 * f + 3600) + 8 * f + 1200;
                q[swirl::kHeading] = dx_get_rand(3599);
                q[swirl::kSpin] = 32 - dx_get_rand(64);
                q[swirl::kScale] = f + dx_get_rand(6 * f + 120) + 40;
                q[swirl::kStrength] = dx_get_rand(120) + 200;
            }
        }
    });
    Blend(DX_BLEND_NONE, 255);
    trail.ForEachLive([&](int* p) {
        swirl::Draw(*system, p, pictures[7]);
        swirl::Drift(p, swirl::kSparkRule);
        // The fade is applied here, apart from swirl::Drift, so that it can rise from 10 to 15 a
        // frame once the orbs stop leaving a trail at frame 80.
        p[swirl::kStrength] -= f < 80 ? 10 : 15;
    });
    Blend(DX_BLEND_NONE, 255);

    // Bubbles, in thousandths: { age, x, y, direction (tenths), speed, scale, -, rotation (tenths), tilt, strength }.
    enum : int { kDirection = 3, kSpeed, kBubbleScale, kRotation = 7, kTilt, kBubbleStrength };
    const Pool bubbles(AnimWork, 1000, 1199);
    if (f < 70) {
        if (int* p = bubbles.Spawn()) {
            p[kX] = (tx + dx_get_rand(140) - 70) * 1000;
            p[kY] = (ty + dx_get_rand(200) - 140) * 1000;
            // 240 to 300 degrees is a cone of 30 degrees to both sides of straight up.
            p[kDirection] = dx_get_rand(600) + 2400;
            p[kSpeed] = dx_get_rand(2400) + 2400;
            p[kBubbleScale] = dx_get_rand(1500) + 1000;
            p[kRotation] = dx_get_rand(3599);
            p[kTilt] = dx_get_rand(400) - 200;
            p[kBubbleStrength] = dx_get_rand(200) + 255;
        }
    }
    bubbles.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 1000, p[kY] / 1000, p[kBubbleScale] / 1000.0, Tenths(p[kRotation]), pictures[8],
            p[kBubbleStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDirection], kRadiansPerTenth, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 100 / 104;
        p[kBubbleScale] = p[kBubbleScale] * 100 / 110;
        p[kRotation] = p[kTilt];
        p[kBubbleStrength] -= 5;
    });
    Blend(DX_BLEND_NONE, 255);

    if (f >= 70 && f <= 84)
        WhiteFlash(120 - 8 * (f - 70));
    // The shake builds up to 17 at frame 69, then drops to 6 at frame 70, where the flash sets in,
    // and dies away to 0.
    system->ShakeAmplitude = f <= 69 ? f / 4 : f <= 94 ? (95 - f) / 4 : 0;
}

void CSpell_00688::DrawFrame(int f)
{
    AddDraw(*system, 400, 280, 0.1 * f, 0, pictures[1], f < 40 ? 12 * f : 255 - 6 * (f - 40));
    if (f >= 30)
        AddDraw(*system, 400, 280, 0.8 + 0.04 * (f - 30), Deg(5 * f), pictures[2], 345 - 3 * f);
    // Emitters: { age, x, y (the centre), radius, angle (tenths) }; puffs: { age, x, y, distance, bearing
    // (degrees), width, height (thousandths) }.
    enum : int { kAge, kX, kY, kRadius, kAngle, kWidth, kHeight };
    // Emitters are moved but not drawn; they only mark where puffs begin. Both pools lie above the
    // blades' range of 0 to 99.
    const Pool emitters(AnimWork, 1000, 1099), puffs(AnimWork, 1100, 1999);
    if (f == 0) {
        for (const int angle : { -900, 900 }) {
            if (int* p = emitters.Spawn()) {
                p[kX] = 40000;
                p[kY] = 28000;
                p[kRadius] = 15000;
                p[kAngle] = angle;
            }
        }
    }
    emitters.ForEachLive([&](int* p) {
        // The position is taken before the emitter moves, so puffs start at the place that belongs
        // to this frame. The two emitters begin above and below the centre and spiral outward at 9
        // degrees a frame; by frame 10 the first is at angle 0, 175 pixels to the right.
        const ScreenPoint at = Polar(p[kX], p[kY], p[kAngle], kRadiansPerTenth, p[kRadius]);
        ++p[kAge];
        p[kRadius] += 250;
        p[kAngle] += 90;
        // The age is 2 on frame 0, so puffs come out on frames 0 to 45, two from each emitter.
        // That is 184 in all, for 900 slots.
        if (p[kAge] < 48) {
            puffs.Spawn(2, [&](int* q) {
                q[kX] = at.x;
                q[kY] = at.y;
                q[kRadius] = 4000;
                q[kAngle] = dx_get_rand(359);
                q[kWidth] = 8 * f + 800;
                q[kHeight] = 4 * f + 400;
            });
        }
    });
    puffs.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kRadius]);
        Blend(DX_BLEND_ADD, 160);
        DrawXYShaken(
            *system, at.x / 100, at.y / 100, p[kWidth] / 1000.0, p[kHeight] / 1000.0, Deg(p[kAngle]), pictures[1]);
        Blend(DX_BLEND_NONE, 255);
        StepPuff(p);
    });
    // Blades: { age, x, y, heading (tenths), speed, turn, -, width, length, strength }.
    enum : int { kHeading = 3, kSpeed, kTurn, kUnused, kBWidth, kLength, kStrength };
    const Pool blades(AnimWork, 0, 99);
    if (f <= 50) {
        blades.Spawn(2, [&](int* p) {
            p[kX] = 40000;
            p[kY] = 28000;
            p[kHeading] = dx_get_rand(3600);
            p[kSpeed] = 1200;
            p[kTurn] = dx_get_rand(48) - 24;
            p[kBWidth] = 66;
            p[kLength] = 660;
            p[kStrength] = 64;
        });
    }
    blades.ForEachLive([&](int* p) {
        // Until frame 30 a blade shows at a third of its strength, 21 instead of 64. The jump to
        // the full value falls on the frame of the white flash.
        Blend(DX_BLEND_ADD, f < 30 ? p[kStrength] / 3 : p[kStrength]);
        DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kBWidth] / 100.0, p[kLength] / 100.0,
            Tenths(p[kHeading] + 900), pictures[0]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        p[kHeading] += p[kTurn];
        p[kSpeed] = Decay(p[kSpeed], 106, 100);
        p[kLength] = Decay(p[kLength], 106, 100);
        // This test uses the blade's own age, not the spell's frame. Once it is reached, 64 less 8
        // a frame leaves nothing after eight steps, so blades disappear in the order they were
        // thrown.
        if (p[kAge] >= 30)
            p[kStrength] -= 8;
    });
    if (f >= 30 && f <= 41)
        WhiteFlash(96 - 8 * (f - 30));
    system->ShakeAmplitude = f >= 30 && f <= 79 ? (80 - f) / 4 : 0;
}

void CSpell_00690::DrawFrame(int f)
{
    system->ShakeAmplitude = ColumnRings(*system, AnimWork, pictures, f, TargetX(), TargetY());
}

void CSpell_00691::DrawFrame(int f)
{
    // The shake must be cleared before this return. The normal path ends with f / 4, which is 19
    // at frame 79, and that value would otherwise stay in system.
    if (f >= 80) {
        WhiteFlash(120 - 12 * (f - 80));
        system->ShakeAmplitude = 0;
        return;
    }
    const int tx = TargetX(), ty = TargetY();
    swirl::RisingSparks(Pool(AnimWork, 1000, 1499, kClearOnSpawn), *system, pictures[20], f <= 59, tx, ty, 160, 160);
    // Orbs: { age, x, y (the centre), radius, angle (tenths), scale (thousandths), picture }; puffs: { age, x, y,
    // distance, bearing (degrees), width, height (thousandths), picture }.
    enum : int { kAge, kX, kY, kRadius, kAngle, kScale, kPicture };
    // Puffs share ints 0 to 4 with the orbs but give 5 and 6 other meanings, so an orb's picture
    // is in int 6 and a puff's in int 7. StepPuff relies on this layout.
    enum : int { kWidth = 5, kHeight, kPuffPicture };
    const Pool orbs(AnimWork, 0, 99), puffs(AnimWork, 100, 999);
    if (f == 0) {
        for (int i = 0; i < 4; ++i) {
            if (int* p = orbs.Spawn()) {
                p[kX] = 100 * tx;
                p[kY] = 100 * (ty - 40);
                p[kRadius] = 9000;
                // The four orbs start at the top, right, bottom and left of the target, then
                // circle by 2.2 degrees a frame while they move outward and grow.
                p[kAngle] = 900 * i - 900;
                p[kScale] = 500;
                p[kPicture] = i;
            }
        }
    }
    orbs.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kX], p[kY], p[kAngle], kRadiansPerTenth, p[kRadius]);
        AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, 0, pictures[p[kPicture]], 255);
        ++p[kAge];
        p[kRadius] += 150;
        p[kAngle] += 22;
        p[kScale] += 12;
        if (p[kAge] < 100) {
            if (int* q = puffs.Spawn()) {
                q[kX] = at.x;
                q[kY] = at.y;
                q[kRadius] = 4000;
                q[kAngle] = dx_get_rand(359);
                q[kWidth] = 8 * f + 300;
                q[kHeight] = 4 * f + 150;
                // Orb i uses picture i, and its puffs use picture i + 10, so both index ranges
                // have to be filled.
                q[kPuffPicture] = p[kPicture] + 10;
            }
        }
    });
    puffs.ForEachLive([&](int* q) {
        const ScreenPoint at = Polar(q[kX], q[kY], q[kAngle], kRadiansPerDegree, q[kRadius]);
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(*system, at.x / 100, at.y / 100, q[kWidth] / 1000.0, q[kHeight] / 1000.0, Deg(q[kAngle]),
            pictures[q[kPuffPicture]]);
        Blend(DX_BLEND_NONE, 255);
        StepPuff(q);
    });
    if (f >= 50)
        WhiteFlash(8 * (f - 50));
    system->ShakeAmplitude = f / 4;
}

void CSpell_00693::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // The eight flags and the count share one block of ten ints. No line here sets them to 0, so
    // the script depends on AnimWork being cleared before it starts.
    int* launched = AnimWork + kScalar; // one flag per direction
    int& launches = AnimWork[kScalar + 9];
    // The darkening comes before the other draws so that they appear on top of it. At frame 60 it
    // gives way to a full picture that fades from 480 to 0 at frame 100.
    if (f <= 59)
        BlendScreen(DX_BLEND_ALPHA, 12 * f, dx_get_color(0, 0, 0));
    if (f >= 60) {
        Blend(DX_BLEND_ALPHA, 480 - 12 * (f - 60));
        system->DrawRotated(400, 300, 1.32, 0, pictures[8], 1, 0, 0);
    }
    // Heads: { age, x, y, thickness (thousandths), thinning, heading (degrees), speed }.
    enum : int { kAge, kX, kY, kThickness, kThinning, kHeading, kSpeed };
    const Pool heads(AnimWork, 0, 19), smoke(AnimWork, 50, 499), puffs(AnimWork, 1000, 1199);
    const Pool sparks(AnimWork, 500, 999), burst(AnimWork, 1200, 1499, kClearOnSpawn);
    constexpr splinter::Style kSmoke{ 60, 500, 2, 10, 300, 1200, 20, 30, 120, 45, 320, 160 };
    constexpr splinter::Style kPuffs{ 60, 600, 2, 10, 300, 1600, 20, 30, 180, 0, 560, 320 };
    constexpr spark::Style kSparks{ 500, 2500, 5, 50, 110 };
    constexpr spark::Style kBurst{ 2000, 1200, 5, 50, 110, 300, 300, 10 };
    // Launches come on every fourth frame, from 0 to 28 for all eight directions. The test on
    // launches is also what lets the loop below end: with all flags set it would search for ever.
    if (f < 60 && f % 4 == 0 && launches < 8) {
        int t = dx_get_rand(7);
        // Directions already used are drawn again until a free one turns up, so the eight strikes
        // come in random order without repeats. This needs the inclusive bound of 7 to reach the
        // last flag.
        while (launched[t])
            t = dx_get_rand(7);
        launched[t] = 1;
        ++launches;
        const double px = std::cos(Deg(45 * t)) * 20000 + 100 * tx;
        const double py = std::sin(Deg(45 * t)) * 20000 + 100 * ty - 4000;
        if (int* p = heads.Spawn()) {
            const int h = dx_get_rand(359);
            // px and py lie 200 pixels from a point 40 above the target. The head starts 1000
            // pixels behind that place along a random heading and covers 200 a frame, so it gets
            // there after five moves and flies on. Smoke and sparks are set at the place itself in
            // the launch frame.
            p[kX] = int(px - std::cos(Deg(h)) * 100000);
            p[kY] = int(py - std::sin(Deg(h)) * 100000);
            p[kThickness] = 2400;
            p[kThinning] = -30;
            p[kHeading] = h;
            p[kSpeed] = 20000;
        }
        smoke.Spawn(30, [&](int* p) { splinter::Start(p, int(px), int(py), kSmoke); });
        sparks.Spawn(32, [&](int* p) {
            const int x = int(px + 3000) - dx_get_rand(6000);
            const int y = int(py + 3000) - dx_get_rand(6000);
            spark::Start(p, x, y, kSparks);
        });
    }
    heads.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 255);
        Repeated(2, [&] {
            DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, 2.0, p[kThickness] / 1000.0, Deg(p[kHeading]), pictures[0]);
        });
        ++p[kAge];
        const ScreenPoint next = Along(p[kX], p[kY], Deg(p[kHeading]), p[kSpeed]);
        p[kX] = next.x;
        p[kY] = next.y;
        p[kThickness] += p[kThinning];
    });
    spark::Play(sparks, *system, pictures[4], kSparks);
    // Both smoke pools are drawn and stepped alike; they differ in range and in the fade handed to
    // splinter::Step.
    const auto playSmoke = [&](const Pool& pool, int fade) {
        pool.ForEachLive([&](int* p) {
            Blend(DX_BLEND_ADD, p[splinter::kStrength]);
            splinter::Draw(*system, p, pictures[1], 100);
            splinter::Step(p, fade);
        });
    };
    playSmoke(smoke, 14);
    // Frame 60 is the finale, after the last possible launch: one large set of puffs and sparks, a
    // flash from 160 down to 20, and a new shake that starts at 30 after ten still frames.
    if (f == 60)
        puffs.Spawn(60, [&](int* p) { splinter::Start(p, 100 * tx, 100 * ty - 4000, kPuffs); });
    playSmoke(puffs, 20);
    if (f == 60) {
        burst.Spawn(100, [&](int* p) {
            const int x = 100 * tx + 3000 - dx_get_rand(6000);
            const int y = 100 * ty + 3000 - dx_get_rand(6000);
            spark::Start(p, x, y, kBurst);
        });
    }
    spark::Play(burst, *system, pictures[4], kBurst);
    if (f >= 60 && f <= 67)
        WhiteFlash(160 - 20 * (f - 60));
    system->ShakeAmplitude = f <= 29 ? 20 : f <= 49 ? 50 - f : f <= 59 ? 0 : f <= 89 ? 90 - f : 0;
}

void CSpell_00692::DrawFrame(int f)
{
    const int ty = TargetY();
    AddDraw(*system, 400, 540, 2.4, kHalfTurn, pictures[6], f < 90 ? 4 * f : 255 - 8 * (f - 90));
    const Pool mist(AnimWork, 2000, 2499);
    if (f < 80) {
        mist.Spawn(5, [&](int* p) {
            const int x = dx_get_rand(800) * 1000;
            rising_mote::Start(p, x, dx_get_rand(600) * 1000, { 400, 2400, 400, 1000 });
        });
    }
    rising_mote::Play(mist, *system, pictures[7], { 102 });
    // Drops: { state (1 falling, 2 splashed), x, y, heading (degrees), speed, width, height, spawn y, splash size,
    // splash strength }; droplets: { age, x, y, x speed, y speed, scale, -, strength }.
    enum : int { kState, kX, kY, kHeading, kSpeed, kWidth, kHeight, kSpawnY, kSplash, kSplashStrength };
    enum : int { kSpeedX = 3, kSpeedY, kScale, kUnused, kStrength };
    const Pool drops(AnimWork, 500, 999), droplets(AnimWork, 1000, 1999), rain(AnimWork, 0, 499);
    if (f < 90) {
        // The comparisons count as 0 or 1, so the rain of drops thickens from two a frame to five
        // at frame 75. That totals 290 drops for 500 slots, which matters because drops are not
        // freed here, even after their splash has faded.
        drops.Spawn(2 + (f >= 30) + (f >= 55) + (f >= 75), [&](int* p) {
            // The strip in which drops appear widens evenly around x = 400, from 370 to 430 pixels
            // at frame 0 to 103 to 697 at frame 89.
            p[kX] = (370 - 3 * f + dx_get_rand(6 * f + 60)) * 100;
            p[kY] = (ty + dx_get_rand(120) - 660) * 100;
            p[kHeading] = dx_get_rand(4) + 88;
            p[kSpeed] = 40 * f + 1000;
            p[kWidth] = f >= 50 ? 2 * f - 25 : f + 25;
            // Drops grow faster from frame 50 on, without a step at the change. At frame 80 the
            // width is 135 and the height 40 + 7 + 20 = 67.
            p[kHeight] = f / 2 + 7 + (f >= 50 ? (2 * f - 100) / 3 : 0);
            p[kSpawnY] = p[kY];
            p[kSplash] = 10 * f + 120;
            p[kSplashStrength] = 2 * f + 100;
            // Four drops in five get a splash strength of 0, so only about one in five shows a
            // ring, though all of them throw up droplets.
            if (dx_get_rand(4) != 0)
                p[kSplashStrength] = 0;
        });
    }
    drops.ForEachLive([&](int* p) {
        // Int 0 is both the live mark and the state: a new record holds 1, and setting it to 2
        // keeps the slot in use while changing what is drawn.
        if (p[kState] == 1) {
            Blend(DX_BLEND_ADD, 255);
            DrawXYShaken(*system, p[kX] / 100, p[kY] / 100, p[kWidth] / 100.0, p[kHeight] / 100.0, Deg(p[kHeading]),
                pictures[1]);
            MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
            p[kSpeed] = Decay(p[kSpeed], 106, 100);
            // A drop lands after falling 600 pixels, less half a pixel for each frame of the
            // spell. At frame 80 the fall is 560, so later drops hit higher up. The ring is first
            // drawn on the following frame, the droplets still on this one, as their loop runs
            // afterwards.
            if (p[kY] >= p[kSpawnY] - 50 * f + 60000) {
                p[kState] = 2;
                droplets.Spawn(5, [&](int* d) {
                    d[kX] = p[kX];
                    d[kY] = p[kY];
                    d[kSpeedX] = 12 * f + 300 - dx_get_rand(24 * f + 600);
                    d[kSpeedY] = -(dx_get_rand(12 * f + 300) + 300);
                    d[kScale] = dx_get_rand(2 * f) + 10;
                    d[kStrength] = dx_get_rand(80) + 160;
                });
            }
        } else {
            Blend(DX_BLEND_ADD, p[kSplashStrength] * 2 / 3);
            DrawXY(*system, p[kX] / 100, p[kY] / 100, p[kSplash] / 360.0, p[kSplash] / 1080.0, 0, pictures[2]);
            p[kSplash] += 5;
            p[kSplashStrength] -= 10;
        }
    });
    droplets.ForEachLive([&](int* d) {
        AddDraw(*system, d[kX] / 100, d[kY] / 100, d[kScale] / 100.0, 0, pictures[3], d[kStrength] / 3);
        ++d[kState];
        d[kX] += d[kSpeedX];
        d[kY] += d[kSpeedY];
        d[kSpeedX] = d[kSpeedX] * 100 / 105;
        // The constant 50 acts as gravity: the upward start speed is used up and the droplet falls
        // back, while the sideways speed fades. Its strength frees it after 33 to 49 steps, which
        // returns slots for later splashes.
        d[kSpeedY] += 50;
        d[kStrength] -= 5;
        if (d[kStrength] < 0)
            d[kState] = 0;
    });
    if (f < 80) {
        rain.Spawn(12, [&](int* p) {
            p[kX] = dx_get_rand(900) * 100;
            p[kY] = -20000;
            // 95 to 105 degrees is slightly left of straight down, and the start range of 900
            // pixels reaches past the right side to make up for that drift.
            p[kHeading] = dx_get_rand(10) + 95;
            p[kSpeed] = 8000;
            p[kWidth] = dx_get_rand(66) + 33;
            p[kHeight] = 10;
        });
    }
    rain.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 128);
        DrawXYShaken(
            *system, p[kX] / 100, p[kY] / 100, p[kWidth] / 100.0, p[kHeight] / 100.0, Deg(p[kHeading]), pictures[0]);
        ++p[kState];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, 8000);
        // From y = -200 a streak passes 800 on its 13th step, so 12 a frame keep about 156 of the
        // 500 slots in use.
        if (p[kY] >= 80000)
            p[kState] = 0;
    });
    // The slow rise and the fast one join: 29 at frame 79, then 8 * 80 - 610 = 30 at frame 80, up
    // to 182 at frame 99.
    if (f >= 50 && f <= 79)
        WhiteFlash(f - 50);
    else if (f >= 80 && f <= 99)
        WhiteFlash(8 * f - 610);
    system->ShakeAmplitude = f >= 30 && f <= 105 ? (f - 30) / 4 : f >= 106 && f <= 115 ? 2 * (116 - f) : 0;
}
