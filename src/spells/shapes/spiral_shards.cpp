/*
 * Seeds shards at a random distance from a centre and carries them toward it. Start fills a record
 * once; Play draws it, then steps it, deriving the position afresh from centre, direction and
 * radius.
 */
#include "spells/shapes/spiral_shards.h"

#include "platform/dx.h"
#include "spells/action/spell_animation.h"
#include "system/screen.h"

namespace spiral_shard {

void Start(int* p, int x, int y)
{
    p[kCentreX] = x;
    p[kCentreY] = y;
    p[kRadius] = dx_get_rand(20000) + 30000;
    p[kRadialSpeed] = -dx_get_rand(1500) - 2000;
    p[kDirection] = dx_get_rand(359);
    p[kScale] = dx_get_rand(15) + 20;
    p[kScaleStep] = -1;
    p[kSpin] = dx_get_rand(359);
    p[kSpinStep] = dx_get_rand(8) + 8;
}

void Play(const Pool& pool, const CSystem& system, int picture, int glowPicture, bool freedWhenShrunk)
{
    pool.ForEachLive([&](int* p) {
        // The offset is cut to whole hundredths before the centre is added; past the centre a shard shows on the far
        // side.
        int x = p[kCentreX], y = p[kCentreY];
        MoveAlong(x, y, p[kDirection], kDegree, p[kRadius]);
        Blend(DX_BLEND_ADD, 255);
        Draw(system, x / 100, y / 100, p[kScale] / 100.0, p[kSpin] * kDegree, picture);
        Draw(system, x / 100, y / 100, p[kScale] / 32.0, p[kSpin] * kDegree, glowPicture);
        ++p[kAge];
        p[kRadius] += p[kRadialSpeed];
        // Integer division truncates toward zero, so -2000 becomes -1851 and the speed finally
        // settles at 0.
        p[kRadialSpeed] = p[kRadialSpeed] * 100 / 108;
        p[kScale] += p[kScaleStep];
        p[kSpin] += p[kSpinStep];
        // Starting scales of 20 to 35 lose 1 a pass, so this first holds after 21 to 36 passes. It
        // must follow the age increment, which would turn the 0 back into 1.
        if (freedWhenShrunk && p[kScale] < 0)
            p[kAge] = 0;
    });
}

} // namespace spiral_shard
