// The enemy skills that strike from above or burst around the target: the falling strike with its spinning plates,
// the falling shards under a narrowing beam, and the string of blasts.
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/script_kit.h"
#include "spells/shapes/stretched_rings.h"
#include "system/system.h"

namespace {

/// The falling point of the strike, in whole pixels, lives past the records; so does the shard beam's width.
enum : int { kHeadX = 99992, kHeadY = 99993, kBeamWidth = 99999 };

/// A spinning shape flattened to a third of its height on the screen: ints { age, x, y (whole pixels), size
/// (percent), size step, angle (degrees), spin, strength, fade }.
namespace flat_quad {
    enum : int { kAge, kX, kY, kSize, kSizeStep, kAngle, kSpin, kStrength, kFade };

    /// Around (tx, ty): draws x, y, size, angle, spin and its sign, strength, in that order.
    void Start(int* p, int tx, int ty)
    {
        p[kX] = tx + dx_get_rand(80) - 40;
        p[kY] = ty + dx_get_rand(80) - 40;
        p[kSize] = dx_get_rand(120) + 120;
        p[kSizeStep] = 0;
        p[kAngle] = dx_get_rand(359);
        p[kSpin] = dx_get_rand(12) + 12;
        if (dx_get_rand(1) == 1)
            p[kSpin] = -p[kSpin];
        p[kStrength] = dx_get_rand(400) + 400;
        p[kFade] = -40;
    }

    /// The base rectangle (400 by 360 pixels, whatever the picture's size) turned, then stretched along the screen's
    /// axes by size / 100 and size / 300, then moved, in single precision; additive at its strength.
    void Draw(const int* p, int picture)
    {
        DxMatrix m = dx_matrix_multiply(dx_matrix_identity(), dx_matrix_rotate_z(float(p[kAngle] * kDegree)));
        m = dx_matrix_multiply(m, dx_matrix_scale(float(p[kSize] / 100.0), float(p[kSize] / 300.0), 1.0f));
        m = dx_matrix_multiply(m, dx_matrix_translate(float(p[kX]), float(p[kY]), 0.0f));
        constexpr DxVector kCorners[4] = { { -200, -180, 0 }, { 200, -180, 0 }, { 200, 180, 0 }, { -200, 180, 0 } };
        int x[4], y[4];
        for (int i = 0; i < 4; ++i) {
            const DxVector v = dx_vector_transform(kCorners[i], m);
            x[i] = int(v.x);
            y[i] = int(v.y);
        }
        Blend(DX_BLEND_ADD, p[kStrength]);
        dx_draw_image_quad(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], picture, 1);
    }

    void Play(const Pool& pool, int picture)
    {
        pool.ForEachLive([&](int* p) {
            Draw(p, picture);
            ++p[kAge];
            p[kSize] += p[kSizeStep];
            p[kAngle] += p[kSpin];
            p[kStrength] += p[kFade];
        });
    }
} // namespace flat_quad

/// The sparks the falling point sheds: ints { age, x, y (hundredths), heading (degrees), speed, scale (thousandths),
/// growth, angle (degrees), strength, spin }.
namespace strike_spark {
    enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kGrowth, kAngle, kStrength, kSpin };
}

} // namespace

void CLateEnemySkill::DrawFallingStrike(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    int& headX = AnimWork[kHeadX];
    int& headY = AnimWork[kHeadY];
    if (frame == 0) {
        headX = tx;
        headY = -100;
    }
    if (frame >= 36)
        DrawStrikeColumn(frame);
    DrawStrikeParticles();
    if (frame <= 35)
        AddDraw(*system, tx, ty, 3 + 0.1 * frame, 0, pictures[2], 12 * frame);
    DrawGatheringRings(frame);
    const Pool plates(AnimWork, 100, 199), flakes(AnimWork, 0, 99);
    if (frame >= 36 && frame <= 48 && frame % 2 == 0)
        plates.Spawn(2, [&](int* p) { flat_quad::Start(p, tx, ty); });
    flat_quad::Play(plates, pictures[3]);
    if (frame >= 36 && frame <= 40)
        flakes.Spawn(2, [&](int* p) { flat_quad::Start(p, tx, ty); });
    flat_quad::Play(flakes, pictures[1]);
    if (frame >= 36 && frame <= 55)
        WhiteFlash(150 - 8 * (frame - 36));
    system->ShakeAmplitude = frame >= 36 && frame <= 50 ? 56 - frame : 0;
}

void CLateEnemySkill::DrawStrikeColumn(int frame)
{
    const int tx = TargetX();
    const int c = frame - 36;
    Blend(DX_BLEND_ADD, 200 - 3 * c);
    Repeated(2, [&] { Draw(*system, tx, 240, 1 + 0.04 * c, kQuarterTurn, pictures[5]); });
    Blend(DX_BLEND_ADD, 500 - 10 * c);
    Repeated(
        2, [&] { system->DrawScaledRotated(tx, 240, 1.0, 4 - 0.08 * (frame - 41), kQuarterTurn, pictures[4], 0); });
    // The falling point's own picture slot is never loaded, and its strength is below 0 from frame 25 on: these
    // draws show nothing.
    Blend(DX_BLEND_ADD, 500 - 30 * (frame - 8));
    Repeated(3, [&] { Draw(*system, AnimWork[kHeadX], AnimWork[kHeadY], 0.75, kQuarterTurn, pictures[6]); });
    const int x = AnimWork[kHeadX], y = AnimWork[kHeadY] += 100;
    Pool(AnimWork, 3000, 3999).Spawn(10, [&](int* p) {
        using namespace strike_spark;
        p[kX] = (x + dx_get_rand(60) - 30) * 100;
        p[kY] = (y + dx_get_rand(60) - 30) * 100;
        p[kHeading] = dx_get_rand(359);
        p[kSpeed] = dx_get_rand(1000) + 1000;
        p[kScale] = dx_get_rand(12) + 6;
        p[kGrowth] = dx_get_rand(2) + 1;
        p[kAngle] = dx_get_rand(359);
        p[kStrength] = dx_get_rand(50) + 250;
        p[kSpin] = 4 - dx_get_rand(8);
    });
    Pool(AnimWork, 2000, 2999).Spawn(10, [&](int* p) {
        p[drifter::kX] = (x + dx_get_rand(60) - 30) * 100;
        p[drifter::kY] = (y + dx_get_rand(60) - 30) * 100;
        p[drifter::kSpeedX] = dx_get_rand(600) - 300;
        p[drifter::kSpeedY] = 100 - dx_get_rand(400);
        p[drifter::kScale] = dx_get_rand(30) + 10;
        p[drifter::kScaleStep] = dx_get_rand(1);
        p[drifter::kStrength] = dx_get_rand(128) + 128;
        p[drifter::kAngle] = dx_get_rand(359);
        // Every mote is of the additive kind; the alpha kind and its loaded picture are never used.
        p[drifter::kKind] = 1;
    });
}

void CLateEnemySkill::DrawStrikeParticles()
{
    Pool(AnimWork, 2000, 2999).ForEachLive([&](int* p) {
        drifter::Draw(p, pictures[9], p[drifter::kStrength] * 2 / 3);
        drifter::Move(p);
        p[drifter::kStrength] -= 8;
    });
    Pool(AnimWork, 3000, 3999).ForEachLive([&](int* p) {
        using namespace strike_spark;
        Blend(DX_BLEND_ADD, p[kStrength]);
        Repeated(2, [&] { KitDraw(p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, Deg(p[kAngle]), pictures[7]); });
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kScale] += p[kGrowth];
        p[kStrength] -= 10;
        p[kAngle] += p[kSpin];
        p[kSpeed] = p[kSpeed] * 100 / 113;
    });
}

void CLateEnemySkill::DrawGatheringRings(int frame)
{
    using namespace stretched_ring;
    const Pool rings(AnimWork, 1000, 1199);
    if (frame <= 28 && frame % 2 == 0)
        rings.Spawn(2, [&](int* p) { StartClosing(p, TargetX(), TargetY()); });
    rings.ForEachLive([&](int* p) {
        Draw(*system, p, pictures[0], frame < 30 ? p[kStrength] * frame / 60 : p[kStrength]);
        Step(p);
        if (p[kSize] < 0)
            p[kAge] = 0;
    });
}

void CLateEnemySkill::DrawFallingShards(int frame)
{
    enum : int { kAge, kX, kY, kSpeedX, kSpeedY, kScale, kStrength, kAngle };
    int& beamWidth = AnimWork[kBeamWidth];
    if (frame == 1)
        beamWidth = 2000;
    const int tx = TargetX(), ty = TargetY();
    const Pool shards(AnimWork, 0, 99);
    if (frame <= 39) {
        // The band the shards are born in climbs 5 pixels a frame above the target.
        shards.Spawn(2, [&](int* p) {
            p[kX] = (tx + dx_get_rand(100) - 50) * 100;
            p[kY] = (ty - dx_get_rand(40) - 5 * frame) * 100;
            p[kSpeedX] = 40 - dx_get_rand(80);
            p[kSpeedY] = dx_get_rand(400);
            p[kScale] = 33 + dx_get_rand(66);
            p[kStrength] = 255;
            p[kAngle] = dx_get_rand(359);
        });
    }
    shards.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), pictures[0], p[kStrength]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        p[kX] += p[kSpeedX];
        p[kY] += p[kSpeedY];
        p[kSpeedY] += 8;
        p[kStrength] -= 10;
        // Each spins 1 to 4 degrees a frame by its record's number.
        p[kAngle] += 1 + shards.Number(p) % 4;
    });
    Blend(DX_BLEND_ADD, 20 * frame);
    DrawXYShaken(*system, tx, 200, beamWidth / 1000.0, 1.0, 0, pictures[1]);
    Blend(DX_BLEND_NONE, 0);
    beamWidth = beamWidth * 100 / 110;
}

void CLateEnemySkill::DrawBlasts(int frame)
{
    enum : int { kAge, kX, kY };
    const Pool blasts(AnimWork, 0, 19, 3);
    if (frame <= 32 && frame % 6 == 0) {
        // Records are taken by frame / 8, not by blast: the blasts of frames 6 and 30 restart those of 0 and 24.
        int* p = blasts.Record(frame / 8);
        p[kAge] = 1;
        p[kX] = TargetX() + 80 - dx_get_rand(160);
        p[kY] = TargetY() + 80 - dx_get_rand(160);
    }
    blasts.ForEachLive([&](int* p) {
        const int c = p[kAge];
        if (c > 23)
            return;
        // The flare shrinks through nothing at age 8 and grows back turned.
        Blend(DX_BLEND_ADD, 240 - 8 * c);
        Draw(*system, p[kX], p[kY], 0.8 - 0.1 * c, 0, pictures[0]);
        Draw(*system, p[kX], p[kY], 0.4 - 0.05 * c, 3.14, pictures[0]);
        if (c <= 7) {
            AddDraw(*system, p[kX], p[kY], 5 - 0.7 * c, 0, pictures[2], 20 * c);
        } else {
            Blend(DX_BLEND_ADD, 255 - 20 * (c - 8));
            Draw(*system, p[kX], p[kY], (c - 8) * 1.0 + 0.4, 0, pictures[1]);
            Draw(*system, p[kX], p[kY], (c - 8) * 5 + 1, 0, pictures[1]);
            AddDraw(*system, p[kX], p[kY], (c - 8) * 0.6 + 1, 0, pictures[4], 120 - 8 * (c - 8));
        }
        ++p[kAge];
    });
    system->ShakeAmplitude = frame >= 8 && frame <= 44 ? 10 : 0;
}
