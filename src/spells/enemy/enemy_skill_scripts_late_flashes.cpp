// The enemy skills' flashes and veils, glowing sparks and rising motes, spark streams and the target rings and
// bursts.
#include "battle/battle.h"
#include "platform/dx.h"
#include "spells/action/kernels.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/enemy/enemy_skill_rules_late.h"
#include "spells/shapes/curse_circle.h"
#include "spells/shapes/drifting_incense.h"
#include "spells/shapes/family_row.h"
#include "spells/shapes/script_kit.h"
#include "spells/shapes/stream_sparks.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/asset_names.h"

namespace {

using namespace late_skill_rows;

/// A ring spark: position in hundredths, heading and turn in tenths of a degree, size in hundredths of the picture's
/// scale.
namespace ring_spark {
    // Speed shares the position's unit, since MoveAlong adds it straight to x and y: a speed of 80
    // is 0.8 pixels a frame.
    enum : int { kAge, kX, kY, kHeading, kSpeed, kSize, kTurn };
}

/// A burst spark: position in hundredths, heading and drawing angle in degrees, size in hundredths.
namespace burst_spark {
    // The drawing angle is separate from the heading, so a spark keeps its random tilt whichever
    // way it flies.
    enum : int { kAge, kX, kY, kHeading, kSpeed, kSize, kAngle, kStrength };
}

struct TargetRingRow {
    int number;
    bool fadesAfter60; ///< the ring fades from frame 60 on
    // Both rows run down to a scale of 0 at frame 80: 1.2 / 0.015 and 2.4 / 0.03.
    double coreScale, coreShrink; ///< the core's scale at frame 0 and its loss a frame
    int sparksPerFrame;
    // A positive yAbove moves the band down the screen. 20091 gets 30 pixels above to 30 below the
    // target, while 20108 gets 60 pixels above down to the target itself.
    int yRange, yAbove; ///< sparks start at y + yAbove - random(yRange)
    int sizeRange;
    bool upward; ///< sparks start near straight up and curl over; else any heading and either turn
};
// clang-format off
constexpr TargetRingRow kTargetRingRows[] = {
    { 20091, false, 1.2, 0.015, 1, 60, 30, 20, true  },
    { 20108, true,  2.4, 0.03,  2, 60,  0, 36, false },
};
// clang-format on

/// The incense of the glowing sparks: the small alpha picture first, then the large additive one.
struct GlowRow {
    int number;
    // The pair goes unchanged into the alpha picture's settings in DrawGlowingSparks, at the place
    // where the additive picture has a fixed 1, 1.
    int alphaTimes, alphaPer;
};
constexpr GlowRow kGlowRows[] = { { 20068, 1, 2 }, { 20069, 1, 2 }, { 20070, 4, 5 } };

} // namespace

// Looks up the skill's number in the script table and hands the frame to one drawing routine. Each
// routine works from the frame number and the records kept in AnimWork, so the frames have to come
// in order from 0 for the spawns and movements to build up.
void CLateEnemySkill::DrawFrame(int frame)
{
    const LateScriptRow* row = FindRow(kLateScriptRows, number);
    // A number without a row draws nothing.
    if (!row)
        return;
    switch (row->script) {
    // The white climbs by 5 a frame to 300 at frame 60, then falls twice as fast and reaches 0 at
    // frame 90.
    case LateScript::LongFlash: WhiteFlash(frame < 60 ? 5 * frame : 900 - 10 * frame); break;
    case LateScript::ShortFlash: SummonFlash(frame); break;
    case LateScript::GrowingPicture: DrawGrowingPicture(frame); break;
    case LateScript::GlowingSparks: DrawGlowingSparks(frame); break;
    case LateScript::RisingMotes: DrawRisingMotes(frame); break;
    case LateScript::SparkStream: DrawSparkStream(frame); break;
    case LateScript::WaveStream: DrawWaveStream(frame); break;
    case LateScript::BeamSweep: DrawBeamSweep(frame); break;
    case LateScript::SplitScreen: DrawSplitScreen(frame); break;
    case LateScript::TargetRing: DrawTargetRing(frame); break;
    case LateScript::TargetBurst: DrawTargetBurst(frame); break;
    case LateScript::RisingRings: MoteRings(*system, AnimWork, pictures, frame, TargetX(), TargetY(), { 0, 1 }); break;
    case LateScript::OrbStrike: DrawOrbStrike(frame); break;
    case LateScript::FangStrike: DrawFangStrike(frame); break;
    case LateScript::WaveSweep: DrawWaveSweep(frame); break;
    case LateScript::Drops: DrawDrops(frame); break;
    case LateScript::CrossingStreams: DrawCrossingStreams(frame); break;
    case LateScript::ShockStrike: DrawShockStrike(frame); break;
    case LateScript::CollapsingGlow: DrawCollapsingGlow(frame); break;
    case LateScript::PouringRings: DrawPouringRings(frame); break;
    case LateScript::ConvergingOrbs: DrawConvergingOrbs(frame); break;
    case LateScript::CollapsingStar: DrawCollapsingStar(frame); break;
    case LateScript::GatheringCharge: DrawGatheringCharge(frame); break;
    case LateScript::RingColumn: DrawRingColumn(frame); break;
    case LateScript::OrbitingOrbs: DrawOrbitingOrbs(frame); break;
    case LateScript::WeavingHeads: DrawWeavingHeads(frame); break;
    case LateScript::OrbitingMotes: DrawOrbitingMotes(frame); break;
    case LateScript::Volley: DrawVolley(frame); break;
    case LateScript::ImpactStreak: DrawImpactStreak(frame); break;
    case LateScript::LoneBloom: DrawLoneBloom(frame); break;
    case LateScript::BladeBloom: DrawBladeBloom(frame); break;
    case LateScript::TremblingCircle: DrawTremblingCircle(frame); break;
    case LateScript::ScreenSlashes: DrawScreenSlashes(frame); break;
    case LateScript::RisingGlints: DrawRisingGlints(frame); break;
    case LateScript::DarkStreaks: DrawDarkStreaks(frame); break;
    case LateScript::FallingBolts: DrawFallingBolts(frame); break;
    case LateScript::Curse: PlayCurseCircle(*system, AnimWork, pictures, frame, TargetY(), { false, 2, 600.0 }); break;
    case LateScript::TargetCurse: DrawTargetCurse(frame); break;
    case LateScript::Bloom:
    case LateScript::RadialBloom: DrawBloom(frame); break;
    case LateScript::Glimmer: DrawGlimmer(frame); break;
    case LateScript::ConvergingRings: DrawConvergingRings(frame); break;
    case LateScript::SpiralRings: DrawSpiralRings(frame); break;
    case LateScript::Embers: DrawEmbers(frame); break;
    case LateScript::FallingColumn: DrawFallingColumn(frame); break;
    case LateScript::TintedRings: DrawTintedRings(frame); break;
    case LateScript::EmberPillars: DrawEmberPillars(frame); break;
    case LateScript::SpinningCore: DrawSpinningCore(frame); break;
    case LateScript::CollapsingCore: DrawCollapsingCore(frame); break;
    case LateScript::SwellingRings: DrawSwellingRings(frame); break;
    case LateScript::GrowingRays: DrawGrowingRays(frame); break;
    case LateScript::SweepingBlades: DrawSweepingBlades(frame); break;
    case LateScript::GreatBlade: DrawGreatBlade(frame); break;
    case LateScript::Lance: DrawLance(frame); break;
    case LateScript::FallingStrike: DrawFallingStrike(frame); break;
    case LateScript::FallingShards: DrawFallingShards(frame); break;
    case LateScript::Blasts: DrawBlasts(frame); break;
    case LateScript::OrbitingLights: DrawOrbitingLights(frame); break;
    case LateScript::Gathering: DrawGathering(frame); break;
    }
}

void CSpell_20123::DrawFrame(int frame)
{
    // The equality makes the change of picture happen on the hit frame alone, ahead of that
    // frame's drawing.
    if (frame == HitFrame)
        ChangeCasterPicture(*battle, EnemyPicturePath(9202, 1, 2));
    CLateEnemySkill::DrawFrame(frame);
}

// The picture swells over the caster by a tenth of its size a frame at a steady strength of 150,
// so it is the white, not a fade, that covers it.
void CLateEnemySkill::DrawGrowingPicture(int frame)
{
    const int caster = battle->actorSlot;
    AlphaDraw(*system, SlotX(caster), SlotY(caster), 0.1 * frame, 0, pictures[0], 150);
    // The flash starts at 48 on frame 8, climbs to 282 at frame 47, steps down to 160 on the next
    // frame and is used up after frame 61.
    if (frame >= 8)
        WhiteFlash(frame <= 47 ? 6 * frame : 736 - 12 * frame);
}

void CLateEnemySkill::DrawGlowingSparks(int frame)
{
    const GlowRow& row = FamilyRow(kGlowRows, number);
    PlayIncense(*system, AnimWork, frame, TargetY(), { 140, DX_BLEND_ALPHA, row.alphaTimes, row.alphaPer }, pictures[1],
        { 90, DX_BLEND_ADD, 1, 1 }, pictures[0]);
}

// The row decides where motes are born, how many, how fast and how large; after frame 39 no more
// are added and the living ones play out.
void CLateEnemySkill::DrawRisingMotes(int frame)
{
    using namespace rising_mote;
    const MoteRow& row = FamilyRow(kMoteRows, number);
    const Pool motes(AnimWork, 0, 199);
    if (frame < 40) {
        motes.Spawn(row.perFrame, [&](int* p) {
            if (row.onTarget) {
                // Positions are in thousandths of a pixel. On the target, motes start up to 70
                // pixels to either side and from 140 above to 60 below.
                p[kX] = (TargetX() + dx_get_rand(140) - 70) * 1000;
                p[kY] = (TargetY() + dx_get_rand(200) - 140) * 1000;
            } else {
                // Otherwise they start anywhere across 800 pixels, in the row's own band of
                // heights.
                p[kX] = dx_get_rand(800) * 1000;
                p[kY] = (dx_get_rand(row.yRange) + row.yBase) * 1000;
            }
            p[kHeading] = dx_get_rand(600) + 2400;
            p[kSpeed] = dx_get_rand(row.speedRange) + row.speedBase;
            p[kScale] = dx_get_rand(row.scaleRange) + row.scaleBase;
            // Both ranges cover a full turn, in whole degrees or in tenths. The same flag goes to
            // Play below, and the two must agree or the motes would be turned by the wrong unit.
            p[kAngle] = dx_get_rand(row.degrees ? 359 : 3599);
            p[kTilt] = dx_get_rand(400) - 200;
            p[kStrength] = dx_get_rand(200) + 255;
        });
    }
    Play(motes, *system, pictures[0], { 102, row.degrees });
    if (row.flash)
        WhiteFlash(frame <= 34 ? 8 * frame : 580 - 8 * frame);
}

void CLateEnemySkill::DrawSparkStream(int frame)
{
    // At most 4 sparks in each of 40 frames makes 160, well within the 500 records.
    const Pool sparks(AnimWork, 0, 499);
    if (frame <= 39) {
        const int ty = TargetY();
        sparks.Spawn(4, [&](int* p) {
            // The birth band is 200 pixels wide and its middle moves right by 40 pixels a frame:
            // at frame 10 sparks start between x 300 and 500.
            const int x = (40 * frame + 100 - dx_get_rand(200)) * 100;
            stream::Start(p, x, (ty + 80 - dx_get_rand(160)) * 100, { 400, 50 });
        });
    }
    stream::Play(sparks, *system, pictures[0], false);
}

// Layers a huge glow, a wave picture under each spark and then the sparks themselves. The sparks
// follow the same moving band as DrawSparkStream, three times as dense.
void CLateEnemySkill::DrawWaveStream(int frame)
{
    const int ty = TargetY();
    // The glow sits 300 pixels left of the screen and grows by 1.5 of its size a frame, so its
    // edge sweeps in from the left. Its strength rises to 348 at frame 29, restarts at 255 and is
    // used up after frame 51.
    AddDraw(
        *system, -300, ty - 40, frame * 5.0 * 0.3, 0, pictures[0], frame <= 29 ? 12 * frame : 255 - 12 * (frame - 30));
    Blend(DX_BLEND_NONE, 255);
    const Pool sparks(AnimWork, 0, 499);
    if (frame <= 39) {
        // 12 sparks in each of 40 frames makes 480 of the 500 records, so a higher rate or a
        // longer run needs a larger pool.
        sparks.Spawn(12, [&](int* p) {
            const int x = (40 * frame + 100 - dx_get_rand(200)) * 100;
            stream::Start(p, x, (ty + 80 - dx_get_rand(160)) * 100, { 400, 50 });
        });
    }
    // The wave's picture lies under every spark, drawn before the stream moves on.
    sparks.ForEachLive([&](const int* p) {
        using namespace stream;
        // This pass changes no record. Joined with the next pass, a later spark's wave picture
        // would cover the sparks drawn before it.
        AlphaDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, 0, pictures[0], p[kStrength]);
    });
    Blend(DX_BLEND_NONE, 255);
    stream::Play(sparks, *system, pictures[1], false);
}

// A wide beam thins out while a flare runs along it and sheds sparks.
void CLateEnemySkill::DrawBeamSweep(int frame)
{
    const int ty = TargetY();
    Blend(DX_BLEND_ADD, 400 - 6 * frame);
    DrawXYShaken(*system, 400, ty - 40, 2.0, 6.0 - 0.1 * frame, 0, pictures[0]);
    // The flare covers 70 pixels a frame and passes x 800 at frame 12, fading at the beam's own
    // rate.
    AddDraw(*system, 70 * frame, ty - 40, 0.66, 0, pictures[1], 400 - 6 * frame);
    Blend(DX_BLEND_NONE, 255);
    const Pool sparks(AnimWork, 0, 499);
    if (frame <= 19) {
        sparks.Spawn(8, [&](int* p) {
            // Sparks are born within 40 pixels of the flare's x, and the 4000 hundredths lift them
            // 40 pixels onto the beam's line.
            stream::Start(p, (70 * frame + 40 - dx_get_rand(80)) * 100, ty * 100 - 4000, { 700, 40 });
            // Set after Start, so this random angle is the one that stays. The two streams that
            // turn their sparks this way pass true to Play, the two that don't pass false.
            p[stream::kAngle] = dx_get_rand(359);
        });
    }
    stream::Play(sparks, *system, pictures[2], true);
    if (frame <= 19)
        WhiteFlash(100 - 5 * frame);
    // The amplitude belongs to the whole system, so 0 is written after the shake ends; it runs
    // from 15 down to 0 in whole steps of two frames.
    system->ShakeAmplitude = frame <= 29 ? (30 - frame) / 2 : 0;
}

void CLateEnemySkill::DrawSplitScreen(int frame)
{
    // The screen as drawn so far in this frame: the battle scene under this frame's veil.
    if (frame == 10) {
        // Taken once, at frame 10, and redrawn from then on. The cut at y 500 must match the
        // heights of the two screens made in CSpell_20103::Animate.
        dx_capture_screen(0, 0, kScreenWidth, 500, pictures[0], 1);
        dx_capture_screen(0, 500, kScreenWidth, kScreenHeight, pictures[1], 1);
    }
    if (frame >= 10) {
        // The black behind the halves lasts until frame 40 and the halves until frame 35, so the
        // black outlives them by 5 frames.
        BlendScreen(DX_BLEND_ALPHA, 400 - 10 * frame, dx_get_color(0, 0, 0));
        Blend(DX_BLEND_ALPHA, 350 - 10 * frame);
        // The halves slide apart by 4 pixels a frame each way, and at frame 10 they already stand
        // 28 pixels off to the left and to the right.
        system->DrawImage(12 - 4 * frame, 0, pictures[0], 1, 0);
        system->DrawImage(4 * frame - 12, 500, pictures[1], 1, 0);
        // The slash closes to a line between frames 14 and 15 and opens again mirrored.
        Blend(DX_BLEND_ADD, 460 - 6 * frame);
        DrawXYShaken(*system, 400, 500, 2.0, 4.0 - 0.92 * (frame - 10), 0, pictures[2]);
        // The flare runs along the cut at 120 pixels a frame, from the left edge at frame 10 to x
        // 840 at frame 17.
        AddDraw(*system, 120 * (frame - 10), 500, 0.66, 0, pictures[3], 460 - 6 * frame);
        Blend(DX_BLEND_NONE, 255);
    }
    const Pool sparks(AnimWork, 0, 499);
    if (frame >= 10 && frame <= 29) {
        sparks.Spawn(8, [&](int* p) {
            // The sparks' band moves at 90 pixels a frame and so drops behind the flare: at frame
            // 15 the flare is at 600 and sparks start between 410 and 490.
            stream::Start(p, (90 * (frame - 10) + 40 - dx_get_rand(80)) * 100, 50000, { 400, 50 });
            p[stream::kAngle] = dx_get_rand(359);
        });
    }
    stream::Play(sparks, *system, pictures[4], true);
    if (frame >= 10 && frame <= 29)
        WhiteFlash(140 - 7 * (frame - 10));
}

// Makes the capture screens before the base class runs the frame, since DrawSplitScreen captures
// into them.
int CSpell_20103::Animate(int frame)
{
    // The two screens take picture slots 0 and 1 ahead of the loaded pictures; the release frees them like pictures.
    if (frame == 0 && pictures[0] == 0) {
        pictures[0] = dx_make_screen(kScreenWidth, 500, 0);
        pictures[1] = dx_make_screen(kScreenWidth, 100, 0);
    }
    return CLateEnemySkill::Animate(frame);
}

// A flattened ring turns below the target while a core shrinks above it, and sparks leave the
// target on curved paths.
void CLateEnemySkill::DrawTargetRing(int frame)
{
    using namespace ring_spark;
    const TargetRingRow& row = FamilyRow(kTargetRingRows, number);
    const int tx = TargetX(), ty = TargetY();
    // The fading row steps from 354 to 255 at frame 60 and is used up after frame 70; the other
    // row goes on rising by 6 a frame.
    Blend(DX_BLEND_ADD, row.fadesAfter60 && frame >= 60 ? 255 - 25 * (frame - 60) : 6 * frame);
    DrawXY(*system, tx, ty + 30, 0.6, 0.2, 3 * frame * kDegree, pictures[0]);
    AddDraw(*system, tx, ty - 30, row.coreScale - row.coreShrink * frame, 0, pictures[1], 12 * frame);
    Blend(DX_BLEND_NONE, 255);
    const Pool sparks(AnimWork, 0, 99);
    if (frame <= 30) {
        sparks.Spawn(row.sparksPerFrame, [&](int* p) {
            p[kX] = (tx + 30 - dx_get_rand(60)) * 100;
            p[kY] = (ty + row.yAbove - dx_get_rand(row.yRange)) * 100;
            p[kSpeed] = dx_get_rand(120) + 80;
            p[kSize] = dx_get_rand(row.sizeRange) + 10;
            if (!row.upward) {
                p[kHeading] = dx_get_rand(3600);
                // The turn lies between -20 and 20 tenths of a degree a frame, so a spark that
                // draws 0 flies straight.
                p[kTurn] = 20 - dx_get_rand(40);
            } else if (dx_get_rand(1) == 0) {
                // Headings from 2700 to 2940 lean right of straight up, and the negative turn
                // carries them back over the top to the left: 2800 with a turn of -10 points
                // straight up after 10 frames. The other branch is the mirror image.
                p[kHeading] = dx_get_rand(240) + 2700;
                p[kTurn] = -5 - dx_get_rand(10);
            } else {
                p[kHeading] = 2700 - dx_get_rand(240);
                p[kTurn] = dx_get_rand(10) + 5;
            }
        });
    }
    sparks.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kSize] / 100.0, 0, pictures[1], 255);
        Blend(DX_BLEND_NONE, 255);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kTenthDegree, p[kSpeed]);
        p[kHeading] += p[kTurn];
        // Speed grows by a little over a tenth a frame in whole numbers, 80 to 91 to 103, so
        // sparks start slowly and then shoot away.
        p[kSpeed] = (p[kSpeed] + 3) * 110 / 100;
    });
}

// The flare closes in and brightens for 20 frames, then bursts at frame 20, where the sparks, the
// white and the shake all start together.
void CLateEnemySkill::DrawTargetBurst(int frame)
{
    using namespace burst_spark;
    const int tx = TargetX(), ty = TargetY();
    if (frame <= 19) {
        // The scale falls from 6.2 to 0.5 by frame 19 while the strength rises to 190.
        AddDraw(*system, tx, ty, 6.2 - 0.3 * frame, 0, pictures[1], 10 * frame);
    } else {
        // The same picture jumps back to a scale of 5 and fades by frame 42; the second picture,
        // drawn over it, lasts about 10 frames longer.
        AddDraw(*system, tx, ty, 5.0 + 0.03 * (frame - 20), 0, pictures[1], 128 - 6 * (frame - 20));
        AddDraw(*system, tx, ty, 1.8 + 0.04 * (frame - 20), 0, pictures[0], 255 - (8 * frame - 160));
    }
    Blend(DX_BLEND_NONE, 255);
    const Pool sparks(AnimWork, 0, 99);
    // All 30 sparks are born in this single frame, so a script that skipped frame 20 would show
    // none.
    if (frame == 20) {
        sparks.Spawn(30, [&](int* p) {
            p[kX] = (tx + 20 - dx_get_rand(40)) * 100;
            p[kY] = (ty + 20 - dx_get_rand(40)) * 100;
            p[kHeading] = dx_get_rand(359);
            p[kSpeed] = dx_get_rand(2000) + 640;
            p[kSize] = dx_get_rand(25) + 5;
            p[kAngle] = dx_get_rand(359);
            p[kStrength] = dx_get_rand(200) + 300;
        });
    }
    sparks.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kSize] / 100.0, p[kAngle] * kDegree, pictures[2], p[kStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kDegree, p[kSpeed]);
        // Drag is applied after the move, so the first step is at full speed: 1160 becomes 1000
        // and then 862.
        p[kSpeed] = p[kSpeed] * 100 / 116;
        // Starting strengths of 300 to 500 give the sparks about 20 to 34 frames of light.
        p[kStrength] -= 15;
    });
    if (frame >= 20 && frame <= 29)
        WhiteFlash(80 - (8 * frame - 160));
    // The shake falls from 10 at the burst to 0 at frame 39, and later frames keep writing 0.
    system->ShakeAmplitude = frame >= 20 && frame <= 39 ? (40 - frame) / 2 : 0;
}
