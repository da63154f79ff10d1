/*
 * Plays three shared effect scripts, one frame per call: new records spawn on their set frames,
 * then the live ones are drawn and stepped. Their state stays in the caller's pool or work area,
 * and the slash's in two caller variables, so it must survive between calls, and each frame should
 * be played once, in order. Positions are held in hundredths of a pixel and divided only when
 * drawn, which keeps slow drifts smooth.
 */
#include "spells/shapes/script_kit.h"

#include "platform/dx.h"
#include "spells/action/layers.h"
#include "system/system.h"

void EmblemSparks(
    const Pool& pool, const CSystem& system, int frame, int lastFrame, int offset, int height, int picture)
{
    enum : int { kAge, kX, kY, kSpeedX, kSpeedY, kScale, kStrength, kAngle };
    if (frame % 2 == 0 && frame < lastFrame) {
        // When no record is handed out, the spark is skipped along with its random draws.
        if (int* p = pool.Spawn()) {
            p[kX] = (380 + dx_get_rand(40)) * 100;
            // The offset counts thousandths of a pixel and loses its fraction here: 2,500 lowers
            // the spark by 2.
            p[kY] = (offset / 1000 - dx_get_rand(40) + height) * 100;
            p[kSpeedX] = 40 - dx_get_rand(80);
            p[kSpeedY] = -dx_get_rand(400);
            p[kScale] = dx_get_rand(66) + 33;
            p[kStrength] = 255;
            p[kAngle] = dx_get_rand(359);
        }
    }
    pool.ForEachLive([&](int* p) {
        AddDraw(system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, Deg(p[kAngle]), picture, p[kStrength]);
        ++p[kAge];
        p[kX] += p[kSpeedX];
        p[kY] += p[kSpeedY];
        p[kStrength] -= 10;
        // Record number 6 turns 6 % 4 + 1 = 3 degrees a frame; the + 1 keeps multiples of 4
        // turning.
        p[kAngle] += pool.Number(p) % 4 + 1;
    });
}

void MoteRings(
    const CSystem& system, int* work, const int* pictures, int frame, int tx, int ty, const MoteRingsRow& row)
{
    enum : int { kAge, kX, kY, kSpeedX, kSpeedY, kScaleX, kScaleY, kStrength, kStretch };
    // Three motes a frame over frames 0-29 make 90, which fit these records without any being
    // freed.
    const Pool motes(work, 0, 99);
    if (frame <= 29) {
        motes.Spawn(3, [&](int* p) {
            p[kX] = (tx + 50 - dx_get_rand(100)) * 100;
            p[kY] = (ty + 50 - dx_get_rand(100)) * 100;
            p[kSpeedX] = 0;
            p[kSpeedY] = -600 - dx_get_rand(600);
            p[kScaleX] = dx_get_rand(80) + 10;
            p[kScaleY] = dx_get_rand(8) + 2;
            p[kStrength] = dx_get_rand(128) + 128;
            p[kStretch] = dx_get_rand(3);
        });
    }
    motes.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXY(system, p[kX] / 100, p[kY] / 100, p[kScaleX] / 100.0, p[kScaleY] / 100.0, row.moteAngle,
            pictures[row.motePicture]);
        ++p[kAge];
        p[kX] += p[kSpeedX];
        p[kY] += p[kSpeedY];
        p[kStrength] -= 10;
        p[kScaleY] += p[kStretch] + 1;
    });
    for (int k = 1; k <= 4; ++k) {
        if (frame < 5 * k)
            continue;
        // Ring 1 starts at 0 on frame 5, climbs by 25 to 225 on frame 14, peaks at 255 on frame
        // 15, then loses 20 a frame down to 15 on frame 27.
        Blend(DX_BLEND_ADD, frame <= 5 * k + 9 ? 25 * frame - 125 * k : 455 + 100 * k - 20 * frame);
        DrawXY(system, tx, ty - 20 * k, 0.6, 0.2, Deg(18 * frame), pictures[row.ringPicture]);
    }
}

void SlashSweep(const CSystem& system, int* work, const int* pictures, int frame, int tx, int splinterY, int& slashX,
    int& slashY, const SlashSweepRow& row)
{
    static constexpr splinter::Style kSplinters{ 60, 500, 2, 10, 300, 1200, 20, 30, 120, 45, 400, 200 };
    const Pool splinters(work, 100, 199);
    if (frame == 14)
        splinters.Spawn(30, [&](int* p) { splinter::Start(p, tx, splinterY, kSplinters); });
    splinters.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[splinter::kStrength]);
        splinter::Draw(system, p, pictures[row.splinterPicture]);
        splinter::Step(p, 14);
    });
    if (frame >= 10 && frame <= 29) {
        // Set again because the splinters leave the blend at their own strength.
        Blend(DX_BLEND_ADD, 255);
        // The loss counts from frame 0, so at 0.03 a frame the slash is already 0.3 below its size
        // when it first shows on frame 10.
        DrawXYShaken(system, slashX / 100, slashY / 100, 1.6, row.size - row.shrink * frame, row.line,
            pictures[row.slashPicture]);
        // Moving after the draw lets frame 10 show the caller's starting point.
        const ScreenPoint next = Along(slashX, slashY, row.line, row.step);
        slashX = next.x;
        slashY = next.y;
    }
}
