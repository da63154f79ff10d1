// The enemy skills' crossing spark streams (20075, 20084): two streams sweep the target's row in opposite
// directions over a slow fall of faint motes.
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/spell_animation.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/family_row.h"
#include "spells/shapes/stream_sparks.h"
#include "system/system.h"

namespace {

using namespace late_skill_rows;

constexpr double kHundredthDegree = 0.0001745329;

/// A mote falls along a heading in hundredths of a degree that wanders by its turn; never freed: ints { age, x, y
/// (hundredths), heading, speed, scale (thousandths), strength, strength step, turn }.
namespace falling_mote {
    enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kStrength, kStrengthStep, kTurn };
}

struct CrossingRow {
    int number;
    int rightEdge; ///< where the right-moving stream's band ends at frame 0
    int leftTurnRange; ///< the left-moving stream turns by up to half this, in tenths of a degree
    bool looks; ///< each spark draws a look: 0 additive at half strength, 1 and 2 alpha-blended
    double sparkScaleDivisor;
    int moteScaleRange, moteScaleBase;
    double moteScaleDivisor;
};
// clang-format off
constexpr CrossingRow kCrossingRows[] = {
    // number edge turn looks  spark   mote scale  mote
    { 20075, 500, 64, false, 1000.0, 40, 10, 1000.0 },
    { 20084, 228, 32, true,  3000.0, 24,  6,  500.0 },
};
// clang-format on

} // namespace

void CLateEnemySkill::DrawCrossingStreams(int frame)
{
    const CrossingRow& row = FamilyRow(kCrossingRows, number);
    const int ty = TargetY();
    const Pool sparks(AnimWork, 0, 499);
    if (frame <= 19) {
        const auto start = [&](int edge, int turnRange) {
            return [&, edge, turnRange](int* p) {
                const int x = (edge - dx_get_rand(200)) * 100;
                stream::Start(p, x, (ty + 100 - dx_get_rand(200)) * 100, { 400, 50, 800, 400, turnRange });
                if (row.looks)
                    p[stream::kAngle] = dx_get_rand(2);
            };
        };
        sparks.Spawn(3, start(row.rightEdge + 20 * frame, 64));
        sparks.Spawn(3, start(500 - 20 * frame, row.leftTurnRange));
    }
    sparks.ForEachLive([&](int* p) {
        using namespace stream;
        if (!row.looks)
            Blend(DX_BLEND_ADD, p[kStrength]);
        else if (p[kAngle] == 0)
            Blend(DX_BLEND_ADD, p[kStrength] / 2);
        else
            Blend(DX_BLEND_ALPHA, p[kStrength]);
        Draw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / row.sparkScaleDivisor, 0, pictures[0]);
        Blend(DX_BLEND_NONE, 255);
        Step(p);
    });

    using namespace falling_mote;
    const Pool motes(AnimWork, 500, 999);
    if (frame <= 40) {
        motes.Spawn(5, [&](int* p) {
            p[kX] = dx_get_rand(800) * 100;
            p[kY] = dx_get_rand(300) * 100;
            p[kHeading] = dx_get_rand(1200) + 8400;
            p[kSpeed] = dx_get_rand(500) + 300;
            p[kScale] = dx_get_rand(row.moteScaleRange) + row.moteScaleBase;
            p[kStrength] = 200;
            p[kStrengthStep] = -3 - dx_get_rand(3);
            p[kTurn] = 60 - dx_get_rand(120);
        });
    }
    motes.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / row.moteScaleDivisor, 0, pictures[0], p[kStrength]);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kHundredthDegree, p[kSpeed]);
        p[kStrength] += p[kStrengthStep];
        p[kHeading] += p[kTurn];
    });
}
