// The scripts of roster characters 47 and 48: 730-731 (a slowing wheel, embers and glows) and 735-738 (scattered
// cards, a collapsing seal, motes under rings, the warding arc).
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

// The wheel is drawn as 20 overlaid copies, the head and 19 earlier angles, which makes a fading
// smear. The angle list lives in AnimWork between frames, so frame 1 has to run before the rest.
void CSpell_00730::DrawFrame(int f)
{
    // The 20 ints just below kScalar hold the angles in degrees: entry 0 is the head, entry 19 the
    // oldest. Other uses of AnimWork must leave them alone.
    int* angles = AnimWork + kScalar - 20;
    // The copies start 6 degrees apart, down to -114 for the last, so the smear is there from the
    // first drawing.
    if (f == 1) {
        for (int i = 0; i < 20; ++i)
            angles[i] = -6 * i;
    }
    if (f >= 1 && f <= 99) {
        // The order counts twice: the faintest copy (strength 10) is drawn first and the head
        // (200) last, and each entry takes its neighbour's angle before that neighbour is
        // overwritten. Counting up would spread the head's angle over the whole list.
        for (int i = 19; i >= 0; --i) {
            Blend(DX_BLEND_ADD, 200 - 10 * i);
            // This wheel turns by 3.14 / 180 a degree, not by the usual factor.
            KitDraw(400, 300, 1.5, angles[i] * 0.017444444444444446, pictures[0]);
            // The head turns by (90 - f) / 10 in whole degrees: 8 at frame 1, 1 at frame 80, 0
            // from frame 81 on. The copies then close up on it, one more each frame.
            if (i >= 1)
                angles[i] = angles[i - 1];
            else
                angles[0] += (90 - f) / 10;
        }
    }
    const Pool sparkles(AnimWork, 0, 199);
    if (f <= 65) {
        sparkles.Spawn(2, [&](int* p) {
            const int x = dx_get_rand(800) * 1000;
            rising_mote::Start(p, x, dx_get_rand(600) * 1000, { 400, 2400, 400, 1000 });
        });
    }
    rising_mote::Play(sparkles, *system, pictures[1], { 102 });
}

void CSpell_00731::DrawFrame(int f)
{
    // Embers in whole pixels: { age, x, y, x step, y step, scale }; glows: { age, x, -, x step, scale }.
    enum : int { kAge, kX, kY, kStepX, kStepY, kScale };
    // Both pools use one enum, but a glow keeps its scale in kStepY and has no y of its own.
    // Changing the meaning of a field means checking both loops.
    const Pool embers(AnimWork, 0, 299), glows(AnimWork, 300, 399);
    if (f <= 49) {
        embers.Spawn(2, [&](int* p) {
            p[kX] = dx_get_rand(800);
            p[kY] = 700;
            p[kStepX] = 2 - dx_get_rand(4);
            p[kStepY] = -4 - dx_get_rand(6);
            p[kScale] = 20 + dx_get_rand(180);
        });
    }
    embers.ForEachLive([&](int* p) {
        // Strength comes from the age alone: 249 at age 1, and the last value above 0 is 3 at age
        // 42.
        Blend(DX_BLEND_ADD, 255 - 6 * p[kAge]);
        KitDraw(p[kX], p[kY], p[kScale] / 100.0, 0, pictures[0]);
        ++p[kAge];
        p[kX] += p[kStepX];
        p[kY] += p[kStepY];
    });
    if (f <= 59 && f % 3 == 0) {
        if (int* p = glows.Spawn()) {
            p[kX] = dx_get_rand(800);
            p[kStepX] = 4 - dx_get_rand(8);
            // The random step runs from -4 to 4; 0 is replaced by 1 so that no glow stands still.
            if (p[kStepX] == 0)
                p[kStepX] = 1;
            p[kStepY] = 100 + dx_get_rand(500);
        }
    }
    glows.ForEachLive([&](int* p) {
        // Fades in by 25 a frame to 225 at age 9, is 255 at age 10, then loses 6 a frame.
        Blend(DX_BLEND_ADD, p[kAge] < 10 ? 25 * p[kAge] : 255 - 6 * (p[kAge] - 10));
        KitDraw(p[kX], 240, p[kStepY] / 100.0, 0, pictures[1]);
        ++p[kAge];
        p[kX] += p[kStepX];
    });
}

void CSpell_00735::DrawFrame(int f)
{
    if (f >= 50 && f <= 89)
        AddDraw(*system, 400, 300, 2 + 0.8 * (f - 50), 0, pictures[3], 255);
    // Cards in whole pixels: { age, x, y, x scale, y scale, angle, face, strength }; shards: spark records.
    enum : int { kAge, kX, kY, kScaleX, kScaleY, kAngle, kFace, kStrength };
    constexpr spark::Style kShards{ 1200, 4800, 5, 50, 120 };
    const Pool cards(AnimWork, 0, 99);
    const Pool shards(AnimWork, 100, 599, kClearOnSpawn);
    // Three small deals and one of 12, so 21 cards in all; on other frames the count is 0.
    const int count = f == 10 || f == 25 || f == 30 ? 3 : f == 50 ? 12 : 0;
    cards.Spawn(count, [&](int* p) {
        const int range = f == 50 ? 80 : 40;
        p[kX] = dx_get_rand(800);
        p[kY] = dx_get_rand(600);
        p[kScaleX] = 80 + dx_get_rand(range);
        p[kScaleY] = 80 + dx_get_rand(range);
        p[kAngle] = dx_get_rand(360);
        p[kFace] = dx_get_rand(1);
        // At 15 less per frame, 540 lasts 36 frames and 400 lasts 27.
        p[kStrength] = f == 50 ? 540 : 400;
    });
    cards.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, p[kX], p[kY], p[kScaleX] / 100.0, p[kScaleY] / 100.0, Deg(p[kAngle]), pictures[p[kFace]]);
        p[kStrength] -= 15;
        ++p[kAge];
        // The age passes 2 once, so a card sheds its 12 shards a single time. They are played
        // further down, and so first appear in this same frame.
        if (p[kAge] == 2) {
            shards.Spawn(12, [&](int* s) {
                const int x = (p[kX] + 30 - dx_get_rand(60)) * 100;
                const int y = (p[kY] + 30 - dx_get_rand(60)) * 100;
                spark::Start(s, x, y, kShards);
            });
        }
    });
    shards.ForEachLive([&](int* s) {
        spark::Draw(*system, s, pictures[2]);
        spark::Step(s, kShards);
        // This end test is why the shards are looped over here: a shard whose strength falls below
        // 0 gives its slot back.
        if (s[spark::kStrength] < 0)
            s[spark::kAge] = 0;
    });
    // The windows of 25 and 30 overlap on frames 30 and 31, where two flashes are laid on each
    // other: 30 with 80, then 20 with 70.
    for (const int from : { 10, 25, 30 }) {
        if (f >= from && f <= from + (from == 25 ? 6 : 7))
            WhiteFlash(80 - 10 * (f - from));
    }
    if (f >= 50 && f <= 69)
        WhiteFlash(160 - 8 * (f - 50));
}

// Frame 30 divides the spell: until then the seal spins up and motes are drawn in; from then on
// the seal stands still, the shards burst and the motes fade where they are.
void CSpell_00736::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY(), cy = ty - 30;
    if (f <= 29) {
        AlphaDraw(*system, tx, cy, 1 + 0.01 * f, Deg(4 * f), pictures[9], 20 * f);
        AlphaDraw(*system, tx, cy, 0.8 + 0.008 * f, Deg(4 * f), pictures[10], 20 * f);
        AddDraw(*system, tx, cy, 1.2 + 0.01 * f, Deg(4 * f), pictures[8], 20 * f);
        AddDraw(*system, tx, cy, 1.8 + 0.01 * f, Deg(-3 * f), pictures[8], 20 * f);
    } else if (f <= 69) {
        AddDraw(*system, tx, cy, 1.8, 0, pictures[8], 255);
        AddDraw(*system, tx, cy, 2.8, 0, pictures[8], 255);
    }
    // Motes: { age, x, y (the target), radius, angle (degrees), scale, shrink, strength, late strength, fade }.
    enum : int { kAge, kX, kY, kRadius, kAngle, kScale, kShrink, kStrength, kLate, kFade };
    const Pool motes(AnimWork, 0, 99);
    if (f <= 24) {
        if (int* p = motes.Spawn()) {
            p[kX] = tx * 100;
            p[kY] = ty * 100;
            p[kRadius] = 20000 + dx_get_rand(20000);
            p[kAngle] = dx_get_rand(359);
            p[kScale] = 300 + dx_get_rand(400);
            p[kShrink] = 2 + dx_get_rand(4);
            p[kStrength] = 1;
            p[kLate] = 120 + dx_get_rand(60);
            p[kFade] = 4 + dx_get_rand(2);
        }
    }
    motes.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kX], p[kY], p[kAngle], kRadiansPerDegree, p[kRadius]);
        ++p[kAge];
        // The phase follows the spell's frame, not the mote's age, so all motes stop together.
        // Radius and scale shrink by the same factor: with a shrink of 4, a radius of 20000
        // becomes 19230.
        if (f <= 29) {
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, 0, pictures[7], p[kStrength]);
            p[kRadius] = p[kRadius] * 100 / (100 + p[kShrink]);
            p[kScale] = p[kScale] * 100 / (100 + p[kShrink]);
            p[kStrength] += 6;
            // Motes born at different frames have reached different strengths; on the last
            // gathering frame each takes its own late value of 120 to 180, from which the fade
            // starts.
            if (f == 29)
                p[kStrength] = p[kLate];
        } else {
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 500.0, 0, pictures[7], p[kStrength]);
            p[kStrength] -= p[kFade];
        }
    });
    if (f >= 30 && f <= 69)
        AddDraw(*system, tx, cy, 4.5 + 0.045 * (f - 30), 0, pictures[4], 495 - 8 * f);
    constexpr spark::Style kShards{ 2000, 4000, 5, 50, 120 };
    const Pool shards(AnimWork, 100, 199, kClearOnSpawn);
    if (f == 30) {
        shards.Spawn(80, [&](int* s) {
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty + 30 - dx_get_rand(60)) * 100;
            spark::Start(s, x, y, kShards);
        });
    }
    spark::Play(shards, *system, pictures[7], kShards);
    if (f >= 30 && f <= 39)
        WhiteFlash(100 - 10 * (f - 30));
    // 12 at frame 30, 2 at frame 49, then 0.
    system->ShakeAmplitude = f >= 30 && f <= 49 ? (50 - f) / 2 + 2 : 0;
}

void CSpell_00737::DrawFrame(int f)
{
    MoteRings(*system, AnimWork, pictures, f, TargetX(), TargetY(), { 0, 1 });
}

void CSpell_00738::DrawFrame(int f)
{
    const int ty = TargetY();
    // Reaches 632 at frame 79, restarts from 255 at frame 80 and is last above 0 at frame 95, with
    // 15.
    const int a = f <= 79 ? 8 * f : 255 - 16 * (f - 80);
    AddDraw(*system, 400, 800, 2 + 0.04 * f, kHalfTurn, pictures[5], a);
    const double glow = 2 + 0.02 * f;
    Blend(DX_BLEND_ADD, a);
    DrawXYShaken(*system, 400, ty, glow, glow / 3, kHalfTurn, pictures[6]);
    Blend(DX_BLEND_ADD, 255);
    DrawXY(*system, 400, ty, 0.9, 0.3, Deg(4 * f), pictures[7]);
    DrawXY(*system, 400, ty, 1.5, 0.5, Deg(3 * f), pictures[7]);
    // The blend mode persists between draws, so it is put back to plain after the rings.
    Blend(DX_BLEND_NONE, 255);
    // Sparkles: rising motes of a wider speed range, spread along the row.
    const Pool sparkles(AnimWork, 0, 399);
    if (f <= 49) {
        sparkles.Spawn(2, [&](int* p) {
            const int x = (100 + dx_get_rand(600)) * 1000;
            rising_mote::Start(p, x, (ty - 70 + dx_get_rand(80)) * 1000, { 1600, 5400 });
        });
    }
    rising_mote::Play(sparkles, *system, pictures[4], { 104 });
}
