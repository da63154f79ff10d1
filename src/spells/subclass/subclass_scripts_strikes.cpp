// The eight sub-class strikes: each a design of its own, built from target layers, a few particle emitters, a white
// flash and a shake.
#include "platform/dx.h"
#include "spells/action/layers.h"
#include "spells/action/particles.h"
#include "spells/subclass/subclass_classes.h"
#include "system/float24.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

/// The blade of 1321 falls along this heading (110 degrees), drawn turned by 290 degrees.
constexpr double kBladeHeading = 1.9198619;
constexpr double kBladeTurn = 5.0614541;
/// 1321 keeps its blade position in the last two ints of the work area, outside every particle range.
constexpr int kBladeX = 99998;
constexpr int kBladeY = 99999;

constexpr swirl::Style kBurstSwirl{ 1200, 3600, true, false, false };
constexpr swirl::Style kDriftingSpark{ 400, 800, false, false, false };
constexpr swirl::Style kTrailSpark{ 400, 800, false, false, true };
constexpr spark::Style kSlashSpark{ 2000, 4000, 5, 30, 120 };
constexpr spark::Style kShard{ 500, 2500, 5, 50, 110 };

/// A picture drawn on the target, centred 40 pixels above its slot, additive.
void Layer(const CSpell& s, int strength, int picture, double scale, double angle = 0)
{
    AddRotated(*s.system, s.TargetX(), s.TargetY() - 40, scale, angle, s.pictures[picture], strength);
}

/// Additive at strength, the system's scaled draw (a turned rectangle), shaken.
void AddScaled(const CSpell& s, int x, int y, double scaleX, double scaleY, double angle, int picture, int strength)
{
    dx_set_blend_mode(DX_BLEND_ADD, strength);
    s.system->DrawScaledRotated(x, y, scaleX, scaleY, angle, s.pictures[picture], 1);
}

/// The white flash and the shake that end a strike.
void FinishStrike(CSpell& s, int frame)
{
    const StrikeFinishRow& row = FamilyRow(kStrikeFinishRows, s.number);
    if (frame >= row.flashFirst && frame <= row.flashLast)
        WhiteFlash(row.flashBase - row.flashStep * frame);
    if (row.shakes) {
        const bool inside = frame >= row.shakeFirst && frame <= row.shakeLast;
        s.system->ShakeAmplitude = inside ? (row.shakeBase - frame) * row.shakeTimes / row.shakePer : 0;
    }
}

namespace streak {
    enum : int { kAge, kX, kY, kScaleX, kStepX, kScaleY, kStepY, kAngle, kStrength };

    /// Spawns the class's streaks at (x, y) in pixels.
    void Spawn(CSpell& s, int x, int y)
    {
        const StreakRow& row = FamilyRow(kStreakRows, s.number);
        const Pool range(s.AnimWork, row.firstSlot, row.lastSlot, kClearOnSpawn);
        range.Spawn(row.count, [&](int* p) {
            p[kX] = x;
            p[kY] = y;
            p[kScaleX] = row.xScaleBase + dx_get_rand(row.xScaleRange);
            p[kStepX] = 2 + dx_get_rand(10);
            p[kScaleY] = row.yScaleBase + dx_get_rand(row.yScaleRange);
            p[kStepY] = -(row.yStepBase + dx_get_rand(row.yStepRange));
            p[kAngle] = dx_get_rand(row.angleRange) - row.angleOffset;
            p[kStrength] = 400 + dx_get_rand(200);
        });
    }

    void DrawAndStep(CSpell& s)
    {
        const StreakRow& row = FamilyRow(kStreakRows, s.number);
        Pool(s.AnimWork, row.firstSlot, row.lastSlot, kClearOnSpawn).ForEachLive([&](int* p) {
            AddScaled(s, p[kX], p[kY], p[kScaleX] / 1000.0, p[kScaleY] / 1000.0, p[kAngle] * kRadiansPerDegree,
                row.picture, p[kStrength]);
            ++p[kAge];
            p[kScaleX] += p[kStepX];
            p[kScaleY] += p[kStepY];
            p[kStrength] -= 14;
            if (p[kScaleY] < 0 || p[kStrength] < 0)
                p[kAge] = 0;
        });
    }
} // namespace streak

/// The burst of 1300 and 1310: ten swirls a frame from frame 30 to 34 that leap out of the target once.
void Burst(CSpell& s, int frame, int picture)
{
    const Pool range(s.AnimWork, 500, 999, kClearOnSpawn);
    if (frame >= 30 && frame <= 34) {
        range.Spawn(10, [&](int* p) {
            const int x = (s.TargetX() + 100 - dx_get_rand(200)) * 100;
            const int y = (s.TargetY() + 60 - dx_get_rand(200)) * 100;
            swirl::Start(p, x, y, kBurstSwirl);
        });
    }
    swirl::Play(range, *s.system, s.pictures[picture], kBurstSwirl);
}

/// trunc(cos(angle) x length + base) and its sine counterpart, angle in radians.
int Project(double cosOrSin, int length, int base)
{
    return int((Float24(cosOrSin) * length + base).Trunc());
}

} // namespace

void CSpell_01300::DrawFrame(int frame)
{
    if (frame <= 29) {
        Layer(*this, 7 * frame, 1, 0.5 + 0.03 * frame);
        Layer(*this, 7 * frame, 1, 0.5 + 0.03 * frame);
        // A large picture shrinking onto the target; its strength climbs above 0 only from frame 16.
        Layer(*this, 15 * frame - 225, 0, 5.4 - 0.16 * frame);
    } else {
        Layer(*this, 510 - 7 * frame, 1, 2.0);
        Layer(*this, 880 - 16 * frame, 2, 1.6 + 0.04 * (frame - 30));
    }
    Burst(*this, frame, 3);
    FinishStrike(*this, frame);
}

void CSpell_01301::DrawFrame(int frame)
{
    if (frame <= 19) {
        Layer(*this, 16 * frame, 1, 1 + 0.02 * frame);
    } else {
        Layer(*this, 365 - 7 * frame, 1, 0.66 + 0.01 * frame);
        Layer(*this, 750 - 15 * frame, 0, 1.0);
        Layer(*this, 640 - 16 * frame, 2, 1.6 + 0.05 * (frame - 20));
    }
    FinishStrike(*this, frame);
}

void CSpell_01310::DrawFrame(int frame)
{
    if (frame <= 29) {
        Layer(*this, 8 * frame, 1, 0.5 + 0.03 * frame);
        Layer(*this, 200, 2, 24 - 0.8 * frame); // a huge picture closing in
    } else {
        Layer(*this, 560 - 8 * frame, 1, 2 + 0.01 * (frame - 30));
        Layer(*this, 880 - 16 * frame, 2, 2.4 + 0.04 * (frame - 30));
    }
    const Pool motes(AnimWork, 0, 99);
    if (frame < 25)
        motes.Spawn(2, [&](int* p) { converging_mote::Start(p, TargetX() * 100, (TargetY() - 40) * 100, 3, 12); });
    converging_mote::Play(motes, *system, pictures[0]);
    if (frame == 30)
        streak::Spawn(*this, TargetX(), TargetY() - 40);
    streak::DrawAndStep(*this);
    Burst(*this, frame, 0);
    FinishStrike(*this, frame);
}

void CSpell_01311::DrawFrame(int frame)
{
    if (frame <= 29) {
        for (int i = 0; i < 2; ++i)
            Layer(*this, 11 * frame, 1, 0.5 + 0.03 * frame);
    } else {
        const int t = frame - 30;
        for (int i = 0; i < 2; ++i)
            Layer(*this, 560 - 8 * frame, 1, 2 + 0.01 * t);
        for (int i = 0; i < 2; ++i)
            Layer(*this, 560 - 8 * frame, 2, 1 + 0.01 * t);
        // These two turn by whole radians a frame, not degrees.
        Layer(*this, 800 - 16 * frame, 3, 1 + 0.005 * t, 3.0 * frame);
        Layer(*this, 680 - 12 * frame, 3, 0.6 + 0.003 * t, -2.0 * frame);
    }
    const Pool sparks(AnimWork, 0, 499, kClearOnSpawn);
    if (frame < 40) {
        // The cloud widens frame by frame.
        sparks.Spawn(10, [&](int* p) {
            const int x = (TargetX() + 15 * frame - dx_get_rand(30 * frame)) * 100;
            const int y = (TargetY() - 40 + 15 * frame - dx_get_rand(30 * frame)) * 100;
            swirl::Start(p, x, y, kDriftingSpark);
        });
    }
    swirl::Play(sparks, *system, pictures[0], kDriftingSpark);
    FinishStrike(*this, frame);
}

namespace {
namespace glow {
    enum : int { kAge, kX, kY, kScale, kStrength };
}
/// The sweep's x scale roughly doubles every frame and leaves 32 bits long before the sweep dies, so it is held in
/// two ints; the draw is capped far beyond the width of the screen.
namespace sweep {
    enum : int { kAge, kX, kY, kSpeedY, kScaleXLow, kScaleXHigh, kScaleY, kStrength };
    constexpr int64_t kDrawnScaleCap
        = 1000000; // thousandths: 1,000 times the picture, already far wider than the screen

    int64_t ScaleX(const int* p)
    {
        return int64_t(uint64_t(uint32_t(p[kScaleXLow])) | (uint64_t(uint32_t(p[kScaleXHigh])) << 32));
    }
    void SetScaleX(int* p, int64_t scale)
    {
        p[kScaleXLow] = int(uint32_t(uint64_t(scale)));
        p[kScaleXHigh] = int(uint32_t(uint64_t(scale) >> 32));
    }
} // namespace sweep
} // namespace

void CSpell_01320::DrawFrame(int frame)
{
    const int ty = TargetY();
    if (frame <= 19)
        AddScaled(*this, 400, ty - 40, 2.0, 0.02 * frame, 0, 0, 25 * frame);
    else
        AddScaled(*this, 400, ty - 40, 2.0, 0.02 * frame + 3, 0, 0, 1360 - 28 * frame);

    const Pool glows(AnimWork, 500, 599, kClearOnSpawn);
    const Pool sparks(AnimWork, 600, 999, kClearOnSpawn);
    if (frame >= 20 && frame <= 25) {
        // The slash point runs along the target's row from about x 120 to about 720.
        const int sx = 120 * frame - 2230 - dx_get_rand(100);
        const int sy = ty - dx_get_rand(80);
        streak::Spawn(*this, sx, sy);
        if (int* p = glows.Spawn()) {
            p[glow::kX] = sx;
            p[glow::kY] = sy;
            p[glow::kScale] = 100;
            p[glow::kStrength] = 200;
        }
        sparks.Spawn(12, [&](int* p) { spark::Start(p, sx * 100, sy * 100, kSlashSpark); });
    }
    streak::DrawAndStep(*this);
    glows.ForEachLive([&](int* p) {
        AddRotated(*system, p[glow::kX], p[glow::kY], 1.0, 0, pictures[3], p[glow::kStrength]);
        ++p[glow::kAge];
        p[glow::kStrength] -= 7;
    });
    spark::Play(sparks, *system, pictures[4], kSlashSpark);

    using namespace sweep;
    const Pool sweeps(AnimWork, 0, 99, kClearOnSpawn);
    if (frame >= 20 && frame <= 24) {
        sweeps.Spawn(2, [&](int* p) {
            p[kX] = -10000;
            p[kY] = (ty + 120 - dx_get_rand(320)) * 100;
            SetScaleX(p, 120 + dx_get_rand(360));
            p[kScaleY] = 60 + dx_get_rand(80);
            p[kStrength] = 40 + dx_get_rand(100);
        });
    }
    sweeps.ForEachLive([&](int* p) {
        // Centred 100 pixels left of the screen: only the growing right part shows.
        const double scaleX = double(std::min(ScaleX(p), kDrawnScaleCap)) / 1000.0;
        AddScaled(*this, p[kX] / 100, p[kY] / 100, scaleX, p[kScaleY] / 1000.0, 0, 1, p[kStrength]);
        ++p[kAge];
        p[kY] += p[kSpeedY];
        const int64_t grown = ScaleX(p) + ScaleX(p) * 100 / 94;
        SetScaleX(p, std::min(grown, INT64_MAX / 200));
        p[kScaleY] -= 4;
        if (p[kScaleY] < 0)
            p[kAge] = 0;
    });
    FinishStrike(*this, frame);
}

void CSpell_01321::DrawFrame(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    const double headingX = std::cos(kBladeHeading), headingY = std::sin(kBladeHeading);
    if (frame == 1) {
        // 800 pixels back from the target point along the blade's heading.
        AnimWork[kBladeX] = int((Float24(tx * 100) - Float24(headingX) * 80000).Trunc());
        AnimWork[kBladeY] = int((Float24(ty * 100 - 4000) - Float24(headingY) * 80000).Trunc());
    }

    const Pool shards(AnimWork, 200, 499, kClearOnSpawn);
    if (frame == 18) {
        shards.Spawn(80, [&](int* p) {
            const int x = (tx + 30 - dx_get_rand(60)) * 100;
            const int y = (ty + 30 - dx_get_rand(60)) * 100;
            spark::Start(p, x, y, kShard);
        });
    }
    shards.ForEachLive([&](int* p) {
        using namespace spark;
        dx_set_blend_mode(DX_BLEND_ALPHA, p[kStrength] / 2);
        system->DrawRotated(
            p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, p[kAngle] * kRadiansPerDegree, pictures[5], 1, 0, 1);
        spark::Draw(*system, p, pictures[4]);
        spark::Step(p, kShard);
    });

    if (frame >= 10) {
        Layer(*this, 305 - 5 * frame, 6, 3.2 + 0.015 * (frame - 10));
        if (frame <= 49) {
            for (int i = 0; i < 4; ++i)
                Layer(*this, 320 - 6 * frame, 4, 0.4 + 0.005 * frame);
        }
    }
    if (frame == 14)
        streak::Spawn(*this, tx, ty - 40);
    streak::DrawAndStep(*this);

    if (frame >= 10 && frame <= 29) {
        // 80 pixels a frame toward the target, which the blade reaches at the hit frame.
        AddScaled(*this, AnimWork[kBladeX] / 100, AnimWork[kBladeY] / 100, 1.6, 2.4 - 0.03 * frame, kBladeTurn, 3, 255);
        AnimWork[kBladeX] = Project(headingX, 8000, AnimWork[kBladeX]);
        AnimWork[kBladeY] = Project(headingY, 8000, AnimWork[kBladeY]);
    }
    FinishStrike(*this, frame);
}

void CSpell_01330::DrawFrame(int frame)
{
    const int ty = TargetY();
    // A wave crossing the target's row from the left edge.
    AddScaled(*this, 400, ty - 40, 2.0, 6 - 0.1 * frame, 0, 0, 400 - 6 * frame);
    AddRotated(*system, 70 * frame, ty - 40, 0.66, 0, pictures[1], 400 - 6 * frame);

    const Pool trail(AnimWork, 0, 499, kClearOnSpawn);
    if (frame < 20) {
        trail.Spawn(8, [&](int* p) {
            const int x = (70 * frame + 40 - dx_get_rand(80)) * 100;
            swirl::Start(p, x, (ty - 40) * 100, kTrailSpark);
        });
    }
    swirl::Play(trail, *system, pictures[2], kTrailSpark);
    FinishStrike(*this, frame);
}

namespace {
namespace ring {
    enum : int { kAge, kX, kY, kSize, kAngle };
}
} // namespace

void CSpell_01331::DrawFrame(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    const bool erupted = frame >= 30;
    const double gather = 1.2 + 0.03 * frame;
    AddScaled(*this, tx, ty - 40, gather, gather, 0, 2, erupted ? 600 - 12 * frame : 12 * frame);
    AddScaled(*this, tx, ty, 2.0, 0.4 + 0.04 * frame, -90 * kRadiansPerDegree, 4,
        erupted ? 300 - 4 * frame : std::min(180, 9 * frame));
    if (erupted) {
        const double e = 3.2 + 0.025 * (frame - 30);
        for (int i = 0; i < 2; ++i)
            AddScaled(*this, tx, ty, e, e / 3, 0, 5, 465 - 7 * frame);
        // The pillar over the whole screen height.
        AddScaled(*this, tx, 300, 2.0, 8 - 0.12 * (frame - 30), 90 * kRadiansPerDegree, 7, 720 - 8 * frame);
    }
    if (frame == 30)
        streak::Spawn(*this, tx, ty - 40);
    streak::DrawAndStep(*this);

    {
        using namespace drifter;
        const Pool sparks(AnimWork, 200, 299, kClearOnSpawn);
        if (frame == 30) {
            sparks.Spawn(40, [&](int* p) {
                p[kX] = (tx + 60 - dx_get_rand(120)) * 100;
                p[kY] = (ty + 40 - dx_get_rand(80)) * 100;
                p[kSpeedX] = 400 - dx_get_rand(800);
                p[kSpeedY] = -(400 + dx_get_rand(1400));
                p[kStrength] = 200 + dx_get_rand(200);
                p[kScale] = 2 + dx_get_rand(14);
                p[kAngle] = dx_get_rand(359);
            });
        }
        sparks.ForEachLive([&](int* p) {
            drifter::Draw(p, pictures[3], p[kStrength]);
            drifter::Move(p);
            p[kStrength] -= 8;
            p[kSpeedX] = p[kSpeedX] * 100 / 103;
            p[kSpeedY] = p[kSpeedY] * 100 / 108;
        });
    }

    swirl::RisingSparks(Pool(AnimWork, 500, 999, kClearOnSpawn), *system, pictures[3], frame < 30, tx, ty, 160, 160);

    {
        using namespace ring;
        const Pool rings(AnimWork, 0, 99, kClearOnSpawn);
        if (frame <= 16 && frame % 3 == 0) {
            if (int* p = rings.Spawn()) {
                // Slots fill in order, so the rings stack upward and start larger.
                const int j = rings.Number(p);
                p[kX] = tx;
                p[kY] = ty - 30 * j;
                p[kSize] = 240 * j;
                p[kAngle] = dx_get_rand(359);
            }
        }
        rings.ForEachLive([&](int* p) {
            dx_set_blend_mode(DX_BLEND_ADD, 300 - 9 * p[kAge]);
            system->DrawScaledRotatedF(
                p[kX], p[kY], p[kSize] / 1000.0, p[kSize] / 3000.0, p[kAngle] * kRadiansPerDegree, pictures[0], 0);
            ++p[kAge];
            p[kSize] += 40;
            p[kAngle] += 11;
        });
    }
    FinishStrike(*this, frame);
}
