// The enemy skills' orbits: tinted lights circling spinning discs and coming to rest, under rising motes, a climbing
// halo and a great light from below; and the gathering on the target, orbs spiralling and motes gliding in under
// layered glows and a ring of runes.
#include "platform/dx.h"
#include "spells/enemy/enemy_skill_classes_late.h"
#include "spells/shapes/converging_orbs.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <algorithm>
#include <cmath>

void CLateEnemySkill::DrawOrbitingLights(int frame)
{
    const int ty = TargetY();
    const Pool motes(AnimWork, 100, 499);
    if (frame <= 99) {
        const int rise = CSystem::Min(10 * frame, 200);
        Blend(DX_BLEND_ADD, frame < 80 ? rise : 200 - 6 * (frame - 80));
        DrawXY(*system, 400, ty, 1.7, 1.7 / 3, Deg(3 * frame), pictures[0]);
        DrawXY(*system, 400, ty - 25, 1.9, 1.9 / 3, Deg(-3 * frame), pictures[0]);
        Blend(DX_BLEND_NONE, 255);
        Blend(DX_BLEND_ALPHA, frame < 80 ? rise : 200 - 5 * (frame - 80));
        dx_set_draw_bright(255, 96, 0);
        DrawXY(*system, 400, ty, 2.5, 2.5 / 3, Deg(3 * frame), pictures[1]);
        dx_set_draw_bright(255, 255, 255);
        Blend(DX_BLEND_NONE, 255);
    }
    constexpr int kTint[3] = { 255, 180, 0 };
    OrbitingLights(*system, AnimWork, pictures, frame, ty, kTint);
    if (frame <= 99) {
        // A light coming to rest leaves a follow-up in the mote range with its point in hundredths where the motes
        // read thousandths, and no size or strength: it shows nothing.
        Pool(AnimWork, 0, 99).ForEachLive([&](const int* light) {
            if (light[orbiting_light::kAge] != orbiting_light::kRestAge)
                return;
            if (int* q = motes.Spawn()) {
                const ScreenPoint at = orbiting_light::At(light);
                std::fill(q + 1, q + 10, 0);
                q[rising_mote::kX] = at.x;
                q[rising_mote::kY] = at.y - 12000;
            }
        });
        if (frame >= 40) {
            motes.Spawn(2, [&](int* p) {
                const int x = dx_get_rand(800) * 1000;
                rising_mote::Start(p, x, (ty + dx_get_rand(200) - 100) * 1000);
            });
        }
        rising_mote::Play(motes, *system, pictures[7], { 104 });
    }
    if (frame >= 40 && frame <= 99) {
        Blend(DX_BLEND_ALPHA, 5 * (frame - 40));
        Draw(*system, 400, ty - 100 - (frame - 40), 0.6, Deg(3 * frame), pictures[4]);
        Draw(*system, 400, ty - 100 - (frame - 40), 1.0, 0, pictures[5]);
        Blend(DX_BLEND_NONE, 255);
        AddDraw(*system, 400, 800, 3 + 0.12 * (frame - 40), 0, pictures[6], 12 * (frame - 40));
        Blend(DX_BLEND_NONE, 255);
    }
    if (frame >= 85 && frame <= 99)
        WhiteFlash(10 * (frame - 85));
    else if (frame >= 100)
        WhiteFlash(300 - 15 * (frame - 100));
}

void CLateEnemySkill::DrawGathering(int frame)
{
    const int tx = TargetX(), ty = TargetY();
    converging_orb::Glows(*system, pictures, frame, tx, ty, 0.5, 0.01);
    converging_orb::Play(*system, AnimWork, pictures, frame, tx, ty, 35, false);
    Blend(DX_BLEND_ADD, 255);
    constexpr struct {
        double scale;
        int turn, offset; ///< degrees: turn x frame + offset
    } kRunes[] = { { 0.3, 2, 0 }, { 0.34, 1, 60 }, { 0.32, -2, -120 }, { 0.3, -3, 0 } };
    for (const auto& rune : kRunes)
        Draw(*system, tx, ty - 40, rune.scale + 0.005 * frame, Deg(rune.turn * frame + rune.offset), pictures[1]);
    AlphaDraw(*system, tx, ty - 40, 0.4 + 0.005 * frame, 0, pictures[5], 80);
    AddDraw(*system, tx, ty - 40, 0.4 + 0.005 * frame, 0, pictures[5], 10 * frame);
    DrawGlidingMotes(frame);
    AddDraw(*system, tx, ty - 40, 4 + 0.1 * frame, 0, pictures[2], 5 * frame);
    system->ShakeAmplitude = frame <= 39 ? frame / 2 : frame <= 58 ? 60 - frame : 0;
}

void CLateEnemySkill::DrawGlidingMotes(int frame)
{
    enum : int { kAge, kX, kY, kSpeed, kScale, kStrength, kHeading };
    const int tx = TargetX(), ty = TargetY();
    const Pool motes(AnimWork, 200, 299);
    if (frame <= 24) {
        motes.Spawn(3, [&](int* p) {
            p[kX] = (tx + dx_get_rand(600) - 300) * 100;
            p[kY] = (ty + dx_get_rand(400) - 240) * 100;
            p[kSpeed] = dx_get_rand(200) + 600;
            p[kScale] = dx_get_rand(45) + 5;
            p[kStrength] = dx_get_rand(100) + 100;
            // Aimed at the point above the target, with 3.14 for the half turn.
            p[kHeading] = int(std::atan2((ty - 40) * 100 - p[kY], tx * 100 - p[kX]) * 180 / 3.14);
        });
    }
    motes.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        KitDraw(p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[6]);
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        ++p[kAge];
        p[kSpeed] = p[kSpeed] * 100 / 105;
    });
}
