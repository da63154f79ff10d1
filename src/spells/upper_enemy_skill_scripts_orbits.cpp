// The enemy skills' orbits: tinted lights circling spinning discs and coming to rest, under rising motes, a climbing
// halo and a great light from below.
#include "platform/dx.h"
#include "spells/roster_script_kit.h"
#include "spells/upper_enemy_skills.h"
#include "system/system.h"

#include <algorithm>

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
    enum : int { kAge, kX, kY, kRadius, kBearing, kUnread, kSize };
    const Pool lights(AnimWork, 0, 99);
    if (frame <= 12 && frame % 4 == 0) {
        if (int* p = lights.Spawn()) {
            p[kX] = 40000;
            p[kY] = ty * 100;
            p[kRadius] = 22000;
            p[kBearing] = 90 * lights.Number(p);
            p[kUnread] = 0;
            p[kSize] = 75;
        }
    }
    if (frame <= 99) {
        lights.ForEachLive([&](int* p) {
            const ScreenPoint at = PolarFlat(p[kX], p[kY], p[kBearing], kDegree, p[kRadius], 3);
            dx_set_draw_bright(255, 180, 0);
            Blend(DX_BLEND_ADD, frame < 80 ? 200 : 200 - 7 * (frame - 80));
            DrawXY(*system, at.x / 100, at.y / 100, p[kSize] / 100.0, p[kSize] / 300.0, p[kAge] * kDegree * 4,
                pictures[2]);
            DrawXY(*system, at.x / 100, at.y / 100, p[kSize] / 30.0, p[kSize] / 90.0, 0, pictures[3]);
            Blend(DX_BLEND_NONE, 255);
            dx_set_draw_bright(255, 255, 255);
            ++p[kAge];
            // It slows by a falling step and stops 245 degrees on; at that moment it leaves a follow-up in the mote
            // range with its point in hundredths where the motes read thousandths, and no size or strength: it shows
            // nothing.
            if (p[kAge] < 30) {
                p[kBearing] += (30 - p[kAge]) * (30 - p[kAge]) / 30;
            } else if (p[kAge] == 30) {
                if (int* q = motes.Spawn()) {
                    std::fill(q + 1, q + 10, 0);
                    q[rising_mote::kX] = at.x;
                    q[rising_mote::kY] = at.y - 12000;
                }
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
