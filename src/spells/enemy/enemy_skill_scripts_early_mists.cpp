// The scripts of enemy skills 20006, 20007 and 20026 to 20028 and of the mist, heal and sting series.
#include "platform/dx.h"
#include "spells/enemy/enemy_skill_classes_early.h"
#include "spells/enemy/enemy_skill_kit.h"
#include "spells/shapes/script_kit.h"
#include "system/screen.h"
#include "system/system.h"

namespace {

// The sting skills share this style and the next; in DrawFrame they differ by their needle scale
// and pictures, so an edit here changes the whole series.
constexpr splinter::Style kStingSplinters{ 160, 320, 3, 15, 600, 400, 24, 24, 180, 0, 400, 36 };
constexpr debris::Style kStingSparks{ 1600, 800, 1600, 1000, 20, 10, 200, 250, 32, 12 };
constexpr rising_mote::Style kHealMotes{ 102 };

/// Thirty bars on a ring about (400, 280), each tilted against its orbit: ints { age, x, y (hundredths), radius,
/// orbit angle, tilt (degrees) }.
enum : int { kBarAge, kBarX, kBarY, kBarRadius, kBarOrbit, kBarTilt };

// Fills a pool with thirty bars 12 degrees apart, the last at 348, which closes the circle evenly.
// Call it once per ring, since a second call would add thirty more; a full pool ends it early with
// part of a ring.
void StartRing(const Pool& ring, int tilt)
{
    for (int i = 0; i < 30; ++i) {
        int* p = ring.Spawn();
        if (!p)
            return;
        p[kBarX] = 40000;
        p[kBarY] = 28000;
        p[kBarRadius] = 5000;
        p[kBarOrbit] = 12 * i;
        p[kBarTilt] = tilt;
    }
}

// Draws each bar and then advances its orbit by whatever turn returns. The callback runs once per
// bar, so it has to give the same step throughout a frame or the bars lose their even spacing.
template <class Turn> void PlayRing(const Pool& ring, const CSystem& system, int picture, Turn&& turn)
{
    ring.ForEachLive([&](int* p) {
        // The stored x and y are the centre of the ring and stay fixed; only the orbit angle
        // changes, so no rounding error builds up in the positions.
        const ScreenPoint at = Polar(p[kBarX], p[kBarY], p[kBarOrbit], kRadiansPerDegree, p[kBarRadius]);
        // Strength follows age, so the ring fades in and passes 240 at an age of 25.
        Blend(DX_BLEND_ADD, 10 * p[kBarAge]);
        // Adding the tilt to the orbit angle keeps each bar at a constant angle to its radius as
        // it goes round: at orbit 90 with a tilt of -90 it is drawn unturned.
        DrawXYShaken(system, at.x / 100, at.y / 100, 1.5, 0.2, Deg(p[kBarOrbit] + p[kBarTilt]), picture);
        Blend(DX_BLEND_NONE, 0);
        ++p[kBarAge];
        p[kBarOrbit] += turn();
    });
}

} // namespace

// Two rings turn against each other under a violet wash, then a white flash takes over. The rings
// must be started on frame 1 before they are first played; past frame 49 they are simply no longer
// played, so their bars neither move nor show.
void CSpell_20006::DrawFrame(int f)
{
    const Pool counterClockwise(AnimWork, 550, 599), clockwise(AnimWork, 500, 549);
    if (f == 1)
        StartRing(counterClockwise, -90);
    if (f >= 1 && f <= 49)
        PlayRing(counterClockwise, *system, pictures[1], [] { return -2; });
    if (f == 1)
        StartRing(clockwise, 90);
    // Integer division slows this ring in steps: 4 degrees a frame up to frame 10, then 3, 2 and
    // 1, and from frame 41 it stands still. The other ring keeps a constant -2.
    if (f >= 1 && f <= 49)
        PlayRing(clockwise, *system, pictures[0], [f] { return (50 - f) / 10; });
    if (f <= 49) {
        BlendScreen(DX_BLEND_ADD, 2 * f, dx_get_color(150, 0, 255));
        Blend(DX_BLEND_NONE, 0);
    }
    // The flash builds to 228 on frame 49, restarts at 100 on frame 50 as the rings and wash
    // vanish, and then runs down by 5 a frame.
    if (f >= 30 && f <= 49)
        WhiteFlash(12 * (f - 30));
    else if (f >= 50 && f <= 69)
        WhiteFlash(100 - 5 * (f - 50));
}

// No particles or shake here: the kit's flash is the whole script, and it works from the frame
// number alone.
void CSpell_20007::DrawFrame(int f)
{
    SummonFlash(f);
}

// Each puff is drawn as two layers, a wide additive one and a narrower alpha one at half strength.
// The style sets how many are spawned, their sizes and how bright the outer layer is, so the
// series needs no separate scripts.
void CMistSkill::DrawFrame(int f)
{
    const Pool puffs(AnimWork, 0, 99);
    if (f <= 29)
        puffs.Spawn(style.puffsPerFrame, [&](int* p) { puff::Start(p, TargetY(), style.sizeBase, style.sizeRange); });
    puffs.ForEachLive([&](int* p) {
        const int x = p[puff::kX] / 100, y = p[puff::kY] / 100, a = p[puff::kStrength];
        const double angle = Deg(p[puff::kAngle]);
        // A size of 90 gives an outer scale of 1.0 and an inner one of about 0.64. Multiplying
        // before dividing keeps the two thirds accurate: 100 gives 66, whereas 2 / 3 on its own
        // would be 0 in integers.
        AddDraw(*system, x, y, p[puff::kSize] / 90.0, angle, pictures[0], style.outerTwoThirds ? a * 2 / 3 : a);
        AlphaDraw(*system, x, y, p[puff::kSize] / 140.0, angle, pictures[1], a / 2);
        Blend(DX_BLEND_NONE, 0);
        puff::Step(p);
    });
}

// Rings open from (400, 280), one a frame, while the shake runs down.
void CSpell_20026::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kScale, kGrowth, kStrength4, kAngle, kPicture };
    const Pool rings(AnimWork, 0, 99);
    if (f <= 23) {
        if (int* p = rings.Spawn()) {
            p[kX] = 400;
            p[kY] = 280;
            p[kScale] = 100;
            p[kGrowth] = 70 + dx_get_rand(120);
            // Strength is kept at four times its drawn value. Between 300 and 460 draws as 75 to
            // 115, and the loss of 16 a frame is 4 as drawn, so a ring fades in 19 to 29 frames.
            p[kStrength4] = 300 + dx_get_rand(160);
            p[kAngle] = dx_get_rand(359);
            p[kPicture] = dx_get_rand(1);
        }
    }
    rings.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX], p[kY], p[kScale] / 1000.0, Deg(p[kAngle]), pictures[p[kPicture]], p[kStrength4] / 4);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        p[kScale] += p[kGrowth];
        p[kStrength4] -= 16;
    });
    system->ShakeAmplitude = f <= 49 ? (50 - f) / 3 : 0;
}

// A line of glows marches from left to right, each throwing its own burst of sparks, over a band
// that stretches as it fades.
void CSpell_20027::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kScale, kGrowth, kStrength };
    // Sparks share the first three ints with the glows and use the rest for other things; their
    // speeds, like the positions, are in hundredths of a pixel.
    enum : int { kVX = 3, kVY, kSparkScale, kSparkStrength };
    const int ty = TargetY();

    // The band alone stays put while the screen shakes.
    Blend(DX_BLEND_ADD, 200 - 4 * f);
    system->DrawScaledRotated(400, ty, 1.0, 1.0 + 0.02 * f, 0, pictures[3], 0);

    const Pool glows(AnimWork, 0, 99), sparks(AnimWork, 100, 999);
    if (f <= 24) {
        if (int* g = glows.Spawn()) {
            // The spawn point moves 40 pixels a frame: x lies between -20 and 100 on frame 0 and
            // between 940 and 1060 on frame 24.
            g[kX] = (100 + 40 * f - dx_get_rand(120)) * 100;
            g[kY] = (ty + 80 - dx_get_rand(160)) * 100;
            g[kScale] = 33 + dx_get_rand(33);
            g[kGrowth] = 10 + dx_get_rand(10);
            g[kStrength] = 128 + dx_get_rand(128);
            // Nested under the glow, so no sparks appear without one. They scatter up to 20 pixels
            // around it, and 25 bursts of 24 make 600, within the 900 slots.
            sparks.Spawn(24, [&](int* p) {
                p[kX] = g[kX] + 2000 - dx_get_rand(4000);
                p[kY] = g[kY] + 2000 - dx_get_rand(4000);
                p[kVX] = 400 - dx_get_rand(800);
                p[kVY] = 400 - dx_get_rand(800);
                p[kSparkScale] = 10 + dx_get_rand(25);
                p[kSparkStrength] = 128 + dx_get_rand(128);
            });
        }
    }
    glows.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 100.0, 0, pictures[0], p[kStrength]);
        ++p[kAge];
        p[kScale] += p[kGrowth];
        p[kStrength] -= 12;
    });
    sparks.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kSparkScale] / 100.0, 0, pictures[1], p[kSparkStrength]);
        ++p[kAge];
        p[kX] += p[kVX];
        p[kY] += p[kVY];
        p[kSparkStrength] -= 7;
    });
    // The slope joins the plateau without a jump, since 35 - 15 is again 20; at frame 29 it is 6,
    // and then it stops.
    system->ShakeAmplitude = f <= 14 ? 20 : f <= 29 ? 35 - f : 0;
}

// One head crosses the screen and sheds sparks and rings as it goes. The heads are stepped before
// the other two pools are played, so what is shed in a frame is also drawn in that frame.
void CSpell_20028::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kSpeed, kScale };
    enum : int { kDir = 3, kSparkSpeed, kSparkScale };
    enum : int { kRingScale = 3 };
    const Pool heads(AnimWork, 0, 99), sparks(AnimWork, 100, 499), rings(AnimWork, 500, 599);

    if (f == 10) {
        if (int* p = heads.Spawn()) {
            // Starting 100 pixels left of the screen at 32 pixels a frame, the head needs about 28
            // frames to pass x = 800.
            p[kX] = -10000;
            p[kY] = TargetY() * 100;
            p[kSpeed] = 3200;
            p[kScale] = 1800;
        }
    }
    heads.ForEachLive([&](int* h) {
        Blend(DX_BLEND_ADD, 255);
        Draw(*system, h[kX] / 100, h[kY] / 100, h[kScale] / 1000.0, 0, pictures[0]);
        Draw(*system, h[kX] / 100, h[kY] / 100, h[kScale] / 1000.0, 0, pictures[1]);
        Blend(DX_BLEND_NONE, 0);
        ++h[kAge];
        h[kX] += h[kSpeed];
        h[kScale] = h[kScale] * 95 / 100;
        // Sparks and rings leave from where the head has just moved to; their ranges shrink as the frames pass.
        if (h[kAge] < 30) {
            // Both values also serve as random ranges and so must stay positive. The size would
            // turn negative at frame 63, but the age limit ends the shedding well before that.
            const int speed = 480 - 4 * f, size = 250 - 4 * f;
            sparks.Spawn(4, [&](int* p) {
                p[kX] = h[kX] + 5000 - dx_get_rand(10000);
                p[kY] = h[kY] + 5000 - dx_get_rand(10000);
                p[kDir] = dx_get_rand(359);
                p[kSparkSpeed] = speed + dx_get_rand(speed);
                p[kSparkScale] = size + dx_get_rand(size);
            });
        }
        if (h[kAge] % 3 == 0) {
            if (int* p = rings.Spawn()) {
                p[kX] = h[kX] + 8000 - dx_get_rand(16000);
                p[kY] = h[kY] + 8000 - dx_get_rand(16000);
                p[kRingScale] = 1280 - 20 * f;
            }
        }
    });
    sparks.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, 255);
        Draw(*system, p[kX] / 100, p[kY] / 100, p[kSparkScale] / 1000.0, 0, pictures[0]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kDir], kRadiansPerDegree, p[kSparkSpeed]);
        p[kSparkSpeed] = p[kSparkSpeed] * 96 / 100;
        p[kSparkScale] = p[kSparkScale] * 94 / 100;
        // Cuts off the tail of the decay once a spark is drawn at less than 0.012 of its size,
        // freeing the slot for a new one.
        if (p[kSparkScale] < 12)
            p[kAge] = 0;
    });
    rings.ForEachLive([&](int* p) {
        // Nothing but the age changes in a ring: size and strength are both computed from it. At
        // age 10 the scale has gained 0.4 and the strength is 160; at age 20 the strength is 0.
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kRingScale] / 1000.0 + 0.04 * p[kAge], 0, pictures[2],
            320 - 16 * p[kAge]);
        Blend(DX_BLEND_NONE, 0);
        ++p[kAge];
    });
    system->ShakeAmplitude = f >= 12 && f <= 41 ? 10 : 0;
}

void CHealSkill::DrawFrame(int f)
{
    const Pool motes(AnimWork, 0, 199);
    if (f <= 39) {
        if (int* p = motes.Spawn()) {
            // rising_mote is given thousandths of a pixel here, not the hundredths common in the
            // other scripts. Motes start within 70 pixels to either side of the target and from
            // 140 above to 60 below it.
            const int x = (TargetX() + dx_get_rand(140) - 70) * 1000;
            const int y = (TargetY() + dx_get_rand(200) - 140) * 1000;
            rising_mote::Start(p, x, y);
        }
    }
    rising_mote::Play(motes, *system, pictures[0], kHealMotes);
    Blend(DX_BLEND_NONE, 0);
}

// The helpers are handed the frame number and called every frame, apart from the ring, which is
// held back until frame 20. The flash comes last so that it covers the other layers.
void CStingSkill::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    FallingNeedle(*system, tx, ty, f, style.needleScale, pictures[0], pictures[1]);
    if (f >= 20)
        ImpactRing(*system, tx, ty, f, pictures[2]);
    // Slots 100 to 199 keep the rays apart from the sparks, which occupy 0 to 99.
    ImpactRays(Pool(AnimWork, 100, 199), *system, tx, ty, f, pictures[3], kStingSplinters);
    // The sparks take every slot of their range outright and rise ever faster.
    debris::Play(Pool(AnimWork, 0, 99), *system, tx, ty, f, pictures[4], kStingSparks);
    ImpactFlash(*system, f);
}
