// The enemy skills' weaving heads (20107, 20116): flat rings on the target's row, heads that weave up the screen
// leaving spreading trails, a fountain of sparks and motes rising from the target.
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/action/spell_animation.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/family_row.h"
#include "spells/shapes/stream_sparks.h"
#include "spells/shapes/strike_shapes.h"
#include "system/system.h"

namespace {

using namespace late_skill_rows;

/// A head climbs along a heading in tenths of a degree that curls by its turn, speeding up: ints { age, x, y
/// (hundredths), heading, speed, scale (hundredths), turn }.
namespace weaving_head {
    enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kTurn };
}

struct WeavingRow {
    int number;
    bool motesFirst; ///< the rising motes right after the standing ring rather than last
    rising_mote::Style motes;
    int motePicture;
    double headDivisor, trailDivisor;
    int headPicture; ///< the heads and their trails
};
// clang-format off
constexpr WeavingRow kWeavingRows[] = {
    // number first  motes: slow, degrees, alpha, divisor  picture head   trail  picture
    { 20107, false, { 102, false, false, 1000.0 }, 3, 100.0, 1000.0, 3 },
    { 20116, true,  { 102, false, true,   500.0 }, 4,  66.0,  660.0, 1 },
};
// clang-format on

} // namespace

void CLateEnemySkill::DrawWeavingHeads(int frame)
{
    const WeavingRow& row = FamilyRow(kWeavingRows, number);
    const int tx = TargetX(), ty = TargetY();
    const double turn = 3 * frame * kDegree;
    const int u = frame <= 49 ? 8 * frame : 255 - 12 * (frame - 50);
    const double wide = 3 + 0.08 * frame, inner = 1.2 + 0.006 * frame;
    Blend(DX_BLEND_ALPHA, u);
    DrawXY(*system, 400, ty + 24, wide, wide / 3, turn, pictures[1]);
    Blend(DX_BLEND_NONE, 255);
    Blend(DX_BLEND_ADD, u);
    DrawXY(*system, 400, ty, inner, inner / 3, turn, pictures[2]);
    Blend(DX_BLEND_NONE, 255);
    Blend(DX_BLEND_ALPHA, frame <= 29 ? 12 * frame : 300 - 10 * (frame - 30));
    Repeated(2, [&] { DrawXY(*system, 400, ty - 60, 1.2, 1.2, turn, pictures[1]); });
    Blend(DX_BLEND_NONE, 255);

    const Pool motes(AnimWork, 0, 199);
    const auto playMotes = [&] {
        if (frame <= 39) {
            if (int* p = motes.Spawn()) {
                const int x = (tx + dx_get_rand(140) - 70) * 1000;
                rising_mote::Start(p, x, (ty + dx_get_rand(200) - 140) * 1000, { 2400, 2400, 300, 500 });
            }
        }
        rising_mote::Play(motes, *system, pictures[row.motePicture], row.motes);
    };
    if (row.motesFirst)
        playMotes();

    const Pool heads(AnimWork, 200, 299), trails(AnimWork, 300, 999);
    if (frame <= 30 && frame % 2 == 0) {
        using namespace weaving_head;
        if (int* p = heads.Spawn()) {
            p[kX] = dx_get_rand(800) * 100;
            p[kY] = 70000;
            p[kSpeed] = dx_get_rand(400) + 400;
            p[kScale] = dx_get_rand(40) + 20;
            if (dx_get_rand(1) == 0) {
                p[kHeading] = 2700 + dx_get_rand(240);
                p[kTurn] = -5 - dx_get_rand(10);
            } else {
                p[kHeading] = 2700 - dx_get_rand(240);
                p[kTurn] = 5 + dx_get_rand(10);
            }
        }
    }
    heads.ForEachLive([&](int* p) {
        using namespace weaving_head;
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / row.headDivisor, 0, pictures[row.headPicture], 255);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kTenthDegree, p[kSpeed]);
        p[kHeading] += p[kTurn];
        p[kSpeed] = (p[kSpeed] + 3) * 110 / 100;
        // A trail on the head's first update and every second one after; before frame 16 its scale may be negative.
        if (p[kAge] % 2 == 0) {
            if (int* t = trails.Spawn())
                stream::Start(t, p[kX], p[kY], { 200, 12 * (frame - 20) + 50 });
        }
    });
    trails.ForEachLive([&](int* p) {
        using namespace stream;
        const int x = p[kX] / 100, y = p[kY] / 100;
        AlphaDraw(*system, x, y, p[kScale] / row.trailDivisor, 0, pictures[row.headPicture], p[kStrength] / 3);
        AddDraw(*system, x, y, p[kScale] / row.trailDivisor, 0, pictures[row.headPicture], 2 * p[kStrength] / 3);
        Blend(DX_BLEND_NONE, 255);
        Step(p);
    });

    const Pool fountain(AnimWork, 1000, 1499);
    if (frame <= 29) {
        if (int* p = fountain.Spawn())
            curse_spark::Start(p, 40000, 100 * (ty - 50), 200);
    }
    curse_spark::Play(fountain, pictures[0], 2);

    if (!row.motesFirst)
        playMotes();
    system->ShakeAmplitude = frame <= 49 ? 10 : 0;
}
