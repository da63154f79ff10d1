// The scripts of roster character 24: 615 (a charge that condenses and blasts, with rays, beams and fading
// sparks), 616 (a condensing glow and a burning core) and 617 (a pillar between two gates, with streams), and of
// roster character 25: 620 (motes turning out of the target while orbs close in on the middle).
#include "platform/dx.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

// In whole pixels; the ray and spark records multiply it by 100 so slow motion keeps its
// fractions, and the draws divide by 100 again.
constexpr int kPixelMiddleX = 400, kPixelMiddleY = 280;

/// Rays flying out from the middle: { age, x, y, radius, direction (degrees), scale, speed }; the speed divisor is
/// the layer's own.
void SpawnRay(const Pool& pool, int scaleBase, int scaleRange, int speedBase, int speedRange)
{
    // When Spawn hands back null, this ray is simply left out.
    if (int* p = pool.Spawn()) {
        p[1] = kPixelMiddleX * 100;
        p[2] = kPixelMiddleY * 100;
        p[3] = 0;
        p[4] = dx_get_rand(359);
        p[5] = scaleBase + dx_get_rand(scaleRange);
        p[6] = speedBase + dx_get_rand(speedRange);
    }
}

// Draws each live ray before stepping it, so a new ray first shows at the middle with radius 0.
// Integer division damps the speed: 1600 with divisor 108 becomes 1481, then 1371, and the ray
// coasts a little under 216 pixels in all. The divisor must stay above 100 or the rays no longer
// slow down.
void PlayRays(const Pool& pool, const CSystem& system, int picture, int divisor)
{
    pool.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[1], p[2], p[4], kRadiansPerDegree, p[3]);
        AddDraw(system, at.x / 100, at.y / 100, p[5] / 1000.0, 0, picture, 255);
        ++p[0];
        p[3] += p[6];
        p[5] = p[5] * 100 / 105;
        p[6] = p[6] * 100 / divisor;
    });
}

} // namespace

// Each layer follows from f or from records stepped once per call, so frames must come in order,
// one call each. The three pools share AnimWork and must not overlap: sparks 0-499, beams 500-599,
// rays 600-999.
void CSpell_00615::DrawFrame(int f)
{
    const Pool rays(AnimWork, 600, 999);
    if (f >= 40 && f <= 78 && f % 2 == 0)
        SpawnRay(rays, 1600, 2400, 1600, 1600);
    PlayRays(rays, *system, pictures[2], 108);
    if (f <= 39)
        AddDraw(*system, kPixelMiddleX, kPixelMiddleY, 0.66 + 0.01 * f, 0, pictures[2], 15 * f);
    // Condenses the glow onto the middle: the scale falls from 24 to 1.2 while the strength climbs
    // from 0 to 380, ending just before the blast at frame 40.
    if (f >= 20 && f <= 39)
        AddDraw(*system, kPixelMiddleX, kPixelMiddleY, 24 - 1.2 * (f - 20), 0, pictures[3], 20 * f - 400);
    // The blast layers grow but fade at different times. pictures[3] starts at 600 and reaches 0
    // at frame 100; pictures[4] holds 160 and pictures[5] holds 255 until frame 95, then both run
    // out around frame 110.
    if (f >= 40) {
        AddDraw(*system, kPixelMiddleX, kPixelMiddleY, 8 + 0.04 * (f - 40), 0, pictures[3], 1000 - 10 * f);
        AddDraw(*system, kPixelMiddleX, kPixelMiddleY, 0.66 * (f - 40), 0, pictures[4], f < 95 ? 160 : 1100 - 10 * f);
        AddDraw(*system, kPixelMiddleX, kPixelMiddleY, 0.3 + 0.04 * (f - 40), 0, pictures[5],
            f < 95 ? 255 : 255 - 16 * (f - 95));
    }

    const Pool sparks(AnimWork, 0, 499, kClearOnSpawn);
    // The spawn square widens with f: at frame 0 the sparks all start on the middle, at frame 39
    // up to 195 pixels to either side.
    if (f <= 39) {
        sparks.Spawn(3, [&](int* p) {
            const int x = (kPixelMiddleX + 5 * f - dx_get_rand(10 * f)) * 100;
            const int y = (kPixelMiddleY + 5 * f - dx_get_rand(10 * f)) * 100;
            SpawnFading(p, x, y, 400, 800, 50, 400);
        });
    } else if (f <= 84) {
        sparks.Spawn(6, [&](int* p) {
            const int x = (kPixelMiddleX + 8 * f - dx_get_rand(16 * f)) * 100;
            const int y = (kPixelMiddleY + 8 * f - dx_get_rand(16 * f)) * 100;
            SpawnFading(p, x, y, 0, -1, 10 * f - 200, 10 * f - 200);
        });
    }
    // Runs outside the spawn branches, so sparks still alive after frame 84 play to their end.
    swirl::Play(sparks, *system, pictures[0], kGust);

    const Pool beams(AnimWork, 500, 599);
    if (f <= 29)
        ray::Spawn(beams, 50, 200);
    if (f >= 41 && f <= 87) {
        for (int i = 0; i < 3; ++i)
            ray::Spawn(beams, 50, 320);
    }
    ray::Play(beams, *system, pictures[1], kPixelMiddleX, kPixelMiddleY);
    if (f >= 40 && f <= 59)
        WhiteFlash(540 - 9 * f);
    // Set on every frame, so the shake drops from 35 at the blast back to 0 by itself.
    system->ShakeAmplitude = f >= 40 && f <= 109 ? (110 - f) / 2 : 0;
}

// Runs the same condense and burst as 615, 20 frames earlier: the glow closes through frame 19 and
// everything else breaks out at frame 20.
void CSpell_00616::DrawFrame(int f)
{
    if (f <= 19)
        AddDraw(*system, kPixelMiddleX, kPixelMiddleY, 24 - 1.2 * f, 0, pictures[2], 20 * f);
    if (f >= 20 && f <= 99)
        AddDraw(*system, kPixelMiddleX, kPixelMiddleY, 8 + 0.04 * (f - 20), 0, pictures[2], 800 - 10 * f);
    // The core jumps at the burst, from scale 3.12 and strength 380 at frame 19 to 5.4 and 600 at
    // frame 20, then fades to 0 at frame 95.
    if (f <= 19)
        AddDraw(*system, kPixelMiddleX, kPixelMiddleY, 1.6 + 0.08 * f, 0, pictures[3], 20 * f);
    else
        AddDraw(*system, kPixelMiddleX, kPixelMiddleY, 5 + 0.02 * f, 0, pictures[3], 760 - 8 * f);

    const Pool rays(AnimWork, 0, 99);
    if (f >= 20 && f <= 68 && f % 2 == 0)
        SpawnRay(rays, 1600, 1600, 3200, 3200);
    // The rays start at twice the speed of 615's but brake harder, so a ray at 3200 still stops
    // within about 245 pixels.
    PlayRays(rays, *system, pictures[0], 115);

    const Pool sparks(AnimWork, 100, 499, kClearOnSpawn);
    if (f >= 20 && f <= 69) {
        sparks.Spawn(5, [&](int* p) {
            const int x = (kPixelMiddleX + 8 * f - dx_get_rand(16 * f)) * 100;
            const int y = (kPixelMiddleY + 8 * f - dx_get_rand(16 * f)) * 100;
            SpawnFading(p, x, y, 400, 800, 14 * f + 50, 14 * f + 50);
        });
    }
    // Replaces swirl::Play because each spark is drawn twice, alpha blended at half strength and
    // then added at full strength. Step must come once, after both draws, or the two layers would
    // separate.
    sparks.ForEachLive([&](int* p) {
        using namespace swirl;
        const double scale = p[kScale] / 1000.0;
        AlphaDraw(*system, p[kX] / 100, p[kY] / 100, scale, 0, pictures[1], p[kStrength] / 2);
        AddDraw(*system, p[kX] / 100, p[kY] / 100, scale, 0, pictures[1], p[kStrength]);
        Step(p, kGust);
    });
    if (f >= 20 && f <= 39)
        WhiteFlash(240 - 6 * f);
    system->ShakeAmplitude = f >= 20 && f <= 59 ? (60 - f) / 3 : 0;
}

void CSpell_00617::DrawFrame(int f)
{
    // Hands back the layer's own strength until frame 99, then one shared fade for all layers,
    // from 255 at frame 100 to 5 at frame 110.
    const auto fading = [f](int strength) { return f >= 100 ? 2755 - 25 * f : strength; };
    AddXY(*system, 400, 300, 2, 0.05 + 0.02 * f, 0, pictures[3], fading(10 * f));
    // Scale and strength both cross 0 at frame 20, which is where this inner layer starts to show.
    AddXY(*system, 400, 300, 2, 0.01 * f - 0.2, 0, pictures[4], fading(10 * f - 200));
    const double gate = 3.6 + 0.02 * f;
    for (const int y : { 700, -100 }) {
        AddDraw(*system, 400, y, gate, 0, pictures[0], fading(25 * f));
        AddDraw(*system, 400, y, gate, 0, pictures[1], fading(25 * f));
    }

    // Streams: { age, x, y (whole pixels), width (thousandths), length (hundredths), angle (tenths), spin, life }.
    enum : int { kAge, kX, kY, kWidth, kLength, kAngle, kSpin, kLife };
    // Four streams a frame alternate between the gates, even i from the top one and odd i from the
    // bottom one. Life drops by 10 from 500, so a stream is retired after 50 draws by setting its
    // age to 0.
    const Pool streams(AnimWork, 0, 499);
    if (f <= 69) {
        for (int i = 0; i < 4; ++i) {
            if (int* p = streams.Spawn()) {
                p[kX] = 400;
                p[kY] = i % 2 == 0 ? -100 : 700;
                p[kWidth] = 330 + dx_get_rand(500);
                p[kLength] = 250 + dx_get_rand(500);
                p[kAngle] = dx_get_rand(3599);
                p[kSpin] = 16 - dx_get_rand(32);
                p[kLife] = 500;
            }
        }
    }
    // Streams are neither drawn nor stepped from frame 100 on, so those still alive vanish right
    // after the flash peaks at 234 on frame 99.
    if (f <= 99) {
        streams.ForEachLive([&](int* p) {
            AddXY(*system, p[kX], p[kY], p[kWidth] / 1000.0, p[kLength] / 100.0, Tenths(p[kAngle]), pictures[2], 255);
            ++p[kAge];
            p[kLength] = p[kLength] * 100 / 103;
            p[kAngle] += p[kSpin];
            p[kLife] -= 10;
            if (p[kLife] < 1)
                p[kAge] = 0;
        });
    }
    if (f >= 60 && f <= 99)
        WhiteFlash(6 * f - 360);
    if (f >= 100)
        WhiteFlash(720 - 6 * f);
    system->ShakeAmplitude = f <= 99 ? f / 4 : 0;
}

void CSpell_00620::DrawFrame(int f)
{
    const int tx = TargetX(), ty = TargetY();
    // Motes on every second record: { age, x, y, speed, heading (degrees), -, angle (degrees), spin, -, picture }.
    enum : int { kAge, kX, kY, kSpeed, kHeading, kAngle = 6, kSpin, kPicture = 9 };
    const Pool motes(AnimWork, 1000, 1998, 10, 2);
    // The whole burst is spawned on this single frame; skipping frame 1 would leave the spell
    // without motes.
    if (f == 1) {
        motes.Spawn(100, [&](int* p) {
            p[kX] = tx * 100;
            p[kY] = ty * 100;
            p[kSpeed] = 240 + dx_get_rand(2400);
            p[kHeading] = dx_get_rand(359);
            p[kAngle] = dx_get_rand(359);
            p[kSpin] = 1 + dx_get_rand(2);
            if (dx_get_rand(1) == 0)
                p[kSpin] = -p[kSpin];
            p[kPicture] = 2;
        });
    }
    // The strength climbs by 1 every 3 frames, from 1 at frame 15 to the cap of 20 at frame 72.
    // The fade begins at 20 on frame 90, so there is no jump, and reaches 0 at frame 100.
    motes.ForEachLive([&](int* p) {
        // The scale is the turning angle itself, so a mote turned below 0 is drawn mirrored.
        AddDraw(*system, p[kX] / 100, p[kY] / 100, Deg(p[kAngle]), Deg(p[kAngle]), pictures[p[kPicture]],
            f < 90 ? CSystem::Min((f - 12) / 3, 20) : 200 - 2 * f);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kAngle] += p[kSpin];
    });
    if (f >= 40 && f <= 49)
        AddDraw(*system, 400, 280, 10 - (f - 40), 0, pictures[2], 128);

    // Orbs: { age, centre x, centre y, radius, direction (degrees), radial speed, scale, strength, fade }.
    enum : int { kCxi = 1, kCyi, kRadius, kDir, kRadial, kScale, kStrength, kFade };
    const Pool orbs(AnimWork, 0, 99);
    if (f <= 40 && f % 4 == 0) {
        orbs.Spawn(2, [&](int* p) {
            p[kCxi] = 40000;
            p[kCyi] = 28000;
            p[kRadius] = 40000 + dx_get_rand(24000);
            p[kDir] = dx_get_rand(359);
            // The slowdown limits the total travel to about 8.1 times the first speed. The fastest
            // orb, at 4800, covers about 391 pixels, just short of the smallest starting radius of
            // 400, so no orb crosses the middle. Check this sum before changing either range or
            // the divisor.
            p[kRadial] = -2400 - dx_get_rand(2400);
            p[kScale] = 1200 + dx_get_rand(800);
            // Later orbs start weaker by exactly what earlier ones have lost, so all orbs have
            // strength 500 - 12 * f on any frame before 50.
            p[kStrength] = 500 - 12 * f;
            p[kFade] = 5 + dx_get_rand(3);
        });
    }
    orbs.ForEachLive([&](int* p) {
        const ScreenPoint at = Polar(p[kCxi], p[kCyi], p[kDir], kRadiansPerDegree, p[kRadius]);
        if (f < 50) {
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 1000.0, 0, pictures[0], p[kStrength]);
            p[kRadius] += p[kRadial];
            p[kRadial] = p[kRadial] * 100 / 114;
            // Shrinking stops once the scale is below 250, which keeps it at 235 or more for the
            // second phase.
            if (p[kScale] > 249)
                p[kScale] = p[kScale] * 100 / 106;
            p[kStrength] -= 12;
        } else {
            // From frame 50 the orbs stand still and swell to four times their scale, since the
            // divisor is 250 instead of 1000. Fade rates of 5 to 8 put them out after 38 to 60
            // frames.
            AddDraw(*system, at.x / 100, at.y / 100, p[kScale] / 250.0, 0, pictures[1], 300 - (f - 50) * p[kFade]);
        }
        ++p[kAge];
    });
    system->ShakeAmplitude = f >= 50 && f <= 79 ? 80 - f : 0;
}
