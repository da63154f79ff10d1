// The scripts of enemy skills 20058 to 20062 and 20134 and of the flare storms.
#include "platform/dx.h"
#include "spells/action/particles.h"
#include "spells/enemy/enemy_skill_classes_early.h"
#include "spells/enemy/enemy_skill_kit.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

namespace {

// The flare storms pass this one style to centre_swirl::Play unchanged each frame, so a change
// here alters the swirl of the whole series.
constexpr centre_swirl::Style kFlares{ 38, 32, 3, 2 };
/// Some headings are kept in hundredths of a degree.
constexpr double kRadiansPerHundredth = 0.0001745329;

/// Additive at its strength, a swirl mote at size / divisor, upright.
void DrawMote(const CSystem& system, const int* p, int picture, double divisor)
{
    // Positions are hundredths held in ints, so dividing by 100 drops the fraction; the divisor is
    // a double, so the scale keeps its own: a stored 500 over 3000 draws at about 0.17.
    AddDraw(
        system, p[swirl::kX] / 100, p[swirl::kY] / 100, p[swirl::kScale] / divisor, 0, picture, p[swirl::kStrength]);
}

/// Rays stand around the target at their own angle and narrow by 100 / 120 a frame: ints { age, x, y (hundredths,
/// the target), radius, angle (degrees), -, x scale, y scale (hundredths) }.
enum : int { kRayAge, kRayX, kRayY, kRayRadius, kRayAngle, kRayUnused, kRayWidth, kRayHeight };

// Places one ray and leaves just its width and height to the caller's callback, which runs last
// and is skipped when the pool has no free slot.
template <class Scales> void SpawnRay(const Pool& rays, int tx, int ty, Scales&& scales)
{
    if (int* p = rays.Spawn()) {
        p[kRayX] = tx * 100;
        p[kRayY] = ty * 100;
        // Between 120 and 360 pixels from the target, in hundredths like the centre, so Polar can
        // add the two directly.
        p[kRayRadius] = 12000 + dx_get_rand(24000);
        p[kRayAngle] = dx_get_rand(359);
        scales(p);
    }
}

// Draws each live ray and then ages and narrows it, so a new ray is seen once at its full width.
// It must run every frame, even after spawning has stopped, for the rays to go on narrowing.
void PlayRays(const Pool& rays, const CSystem& system, int picture)
{
    rays.ForEachLive([&](int* p) {
        // The stored centre never moves; the ray's place is worked out afresh from angle and
        // radius, and the picture is turned by the same angle so that it lines up with its radius.
        const ScreenPoint at = Polar(p[kRayX], p[kRayY], p[kRayAngle], kRadiansPerDegree, p[kRayRadius]);
        Blend(DX_BLEND_ADD, 255);
        DrawXYShaken(
            system, at.x / 100, at.y / 100, p[kRayWidth] / 100.0, p[kRayHeight] / 100.0, Deg(p[kRayAngle]), picture);
        ++p[kRayAge];
        // Integer division makes the width really reach zero: 40 goes to 33, 27, 22 and so on, and
        // a width of 1 becomes 0.
        p[kRayWidth] = p[kRayWidth] * 100 / 120;
    });
}

} // namespace

// Two independent layers share AnimWork by slot range: swirling streams in the lower half, falling
// motes in the upper. Each layer spawns for its opening frames, then plays on until its motes are
// spent.
void CSpell_20058::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kHeading, kSpeed, kScale, kStrength, kFade, kDrift };
    const int ty = TargetY();
    const Pool streams(AnimWork, 0, 499, kClearOnSpawn);
    if (f <= 19) {
        // The two streams sweep toward each other; their centres meet near frame 7.
        streams.Spawn(3, [&](int* p) {
            // With the random part averaging 100, this stream is centred on 128 + 20 * f and the
            // other on 400 - 20 * f, which are equal at f = 6.8.
            const int x = 228 + 20 * f - dx_get_rand(200), y = ty + 100 - dx_get_rand(200);
            storm_mote::Start(p, x * 100, y * 100, 32, 64, 50, 400);
        });
        streams.Spawn(3, [&](int* p) {
            const int x = 500 - 20 * f - dx_get_rand(200), y = ty + 100 - dx_get_rand(200);
            storm_mote::Start(p, x * 100, y * 100, 16, 32, 50, 400);
        });
    }
    streams.ForEachLive([&](int* p) {
        DrawMote(*system, p, pictures[0], 3000);
        swirl::Step(p, kSwirlMotes);
    });

    const Pool falling(AnimWork, 500, 999);
    if (f <= 40) {
        falling.Spawn(5, [&](int* p) {
            p[kX] = dx_get_rand(800) * 100;
            p[kY] = dx_get_rand(300) * 100;
            // Headings run from 84.00 to 96.00 degrees, within six degrees of straight along the y
            // axis.
            p[kHeading] = 8400 + dx_get_rand(1200);
            p[kSpeed] = 300 + dx_get_rand(500);
            p[kScale] = 6 + dx_get_rand(24);
            p[kStrength] = 200;
            // From a strength of 200, a fade of 3 to 6 a frame takes between about 34 and 67
            // frames to reach zero.
            p[kFade] = -3 - dx_get_rand(3);
            // Up to 0.6 degrees of turn a frame either way, which bends the paths slightly.
            p[kDrift] = 60 - dx_get_rand(120);
        });
    }
    falling.ForEachLive([&](int* p) {
        AddDraw(*system, p[kX] / 100, p[kY] / 100, p[kScale] / 1000.0, 0, pictures[0], p[kStrength]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerHundredth, p[kSpeed]);
        p[kStrength] += p[kFade];
        p[kHeading] += p[kDrift];
    });
    // A blend mode stays in force until it is changed, so it is put back before whatever is drawn
    // next.
    Blend(DX_BLEND_NONE, 0);
}

// A picture swells from nothing over a backdrop while wind motes are blown across the screen. The
// motes are swirl records stepped by hand here instead of by swirl::Step, because the wind has to
// be added to each move.
void CSpell_20059::DrawFrame(int f)
{
    // The wind takes the last two ints of a ten-int record, behind the swirl fields this loop also
    // uses.
    enum : int { kDriftX = 8, kDriftY };
    // The scale is the frame number itself, and the strength drops below zero from frame 22.
    AddDraw(*system, 400, 300, f, 0, pictures[0], 255 - 12 * f);
    AddDraw(*system, -400, 300, 8 + 0.2 * f, 0, pictures[2], 300 - 6 * f);

    const Pool motes(AnimWork, 0, 499, kClearOnSpawn);
    if (f <= 29) {
        motes.Spawn(12, [&](int* p) {
            const int x = dx_get_rand(800) * 100, y = dx_get_rand(600) * 100;
            storm_mote::Start(p, x, y, 32, 64, 50, 400);
            p[kDriftX] = 20 + dx_get_rand(100);
            p[kDriftY] = 10 + dx_get_rand(50);
        });
    }
    // The wind motes never lose strength: they are blown right and down ever faster until the end.
    motes.ForEachLive([&](int* p) {
        using namespace swirl;
        DrawMote(*system, p, pictures[1], 1000);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        p[kSpeed] = p[kSpeed] * 100 / 110;
        p[kHeading] += p[kSpin];
        p[kScale] = p[kScale] * 100 / 104;
        // The push is multiplied by age, so the distance grows with its square: a drift of 20 adds
        // 2 pixels in the step at age 10 and 4 pixels at age 20.
        p[kX] += p[kDriftX] * p[kAge];
        p[kY] += p[kDriftY] * p[kAge];
        if (p[kStrength] < 0)
            p[kAge] = 0;
    });

    if (f <= 19)
        WhiteFlash(120 - 6 * f);
    // Integer division steps the amplitude down from 10 and already gives 0 at frame 37. The
    // explicit 0 afterwards keeps the screen still for the rest of the script.
    system->ShakeAmplitude = f <= 39 ? (40 - f) / 4 : 0;
}

// One ray is tried on each of the first thirty frames, and PlayRays runs on unconditionally so
// that the last ones can finish narrowing.
void CSpell_20060::DrawFrame(int f)
{
    const Pool rays(AnimWork, 1200, 1499);
    if (f <= 29) {
        SpawnRay(rays, TargetX(), TargetY(), [](int* p) {
            // The width varies from 0.4 to 4.4 while the height is fixed at 4.0, so these rays
            // differ in thickness but not in length.
            p[kRayWidth] = 40 + dx_get_rand(400);
            p[kRayHeight] = 400;
        });
    }
    PlayRays(rays, *system, pictures[0]);
    Blend(DX_BLEND_NONE, 0);
}

// Half as many rays as a spawn on every frame would give, with varied lengths, lie beneath a
// spreading swirl; drawing the rays first keeps the swarm on top.
void CSpell_20061::DrawFrame(int f)
{
    const Pool rays(AnimWork, 1200, 1499);
    if (f % 2 == 0 && f <= 28) {
        SpawnRay(rays, TargetX(), TargetY(), [](int* p) {
            p[kRayWidth] = 40 + dx_get_rand(120);
            p[kRayHeight] = 300 + dx_get_rand(600);
        });
    }
    PlayRays(rays, *system, pictures[0]);

    // The swarm grows out of the single point (400, 280) as a square that widens each frame.
    const Pool swarm(AnimWork, 0, 499, kClearOnSpawn);
    if (f <= 39) {
        swarm.Spawn(3, [&](int* p) {
            // Subtracting a random part of twice the offset centres the square: x spans 350 to 450
            // at frame 10 and 205 to 595 at frame 39.
            const int x = 400 + 5 * f - dx_get_rand(10 * f), y = 280 + 5 * f - dx_get_rand(10 * f);
            swirl::Start(p, x * 100, y * 100, kSwirlMotes);
        });
    }
    swirl::Play(swarm, *system, pictures[0], kSwirlMotes);
    Blend(DX_BLEND_NONE, 0);
}

// A picture shrinks onto (400, 280) for ten frames; at frame 10 the swarm, the flash and the shake
// all start from that moment.
void CSpell_20062::DrawFrame(int f)
{
    if (f <= 9)
        AddDraw(*system, 400, 280, 15.4 - 1.5 * f, 0, pictures[2], 255);

    const Pool swarm(AnimWork, 100, 499, kClearOnSpawn);
    if (f >= 10 && f <= 39) {
        // Counting from the burst makes the first square a single point; at frame 39 its half side
        // is 18 * 29 = 522 pixels, which reaches past the screen's edges.
        const int k = f - 10;
        swarm.Spawn(5, [&](int* p) {
            const int x = 400 + 18 * k - dx_get_rand(36 * k), y = 280 + 18 * k - dx_get_rand(36 * k);
            // The last two arguments follow f and not k, so they start at 200 and 300 on frame 10
            // and end at 635 and 1025 on frame 39.
            storm_mote::Start(p, x * 100, y * 100, 32, 64, 50 + 15 * f, 25 * f + 50);
        });
    }
    swarm.ForEachLive([&](int* p) {
        const int x = p[swirl::kX] / 100, y = p[swirl::kY] / 100, strength = p[swirl::kStrength];
        const double scale = p[swirl::kScale] / 1000.0;
        // The half-strength alpha layer goes down first to cover some of the background; the
        // additive layer then brightens the same spot. Both use values read before Step changes
        // the record.
        AlphaDraw(*system, x, y, scale, 0, pictures[1], strength / 2);
        AddDraw(*system, x, y, scale, 0, pictures[1], strength);
        swirl::Step(p, kSwirlMotes);
    });

    if (f >= 10 && f <= 24)
        WhiteFlash(100 - 6 * (f - 10));
    system->ShakeAmplitude = f >= 10 && f <= 49 ? (50 - f) / 2 : 0;
}

// Three layers with separate slot ranges make up the storm: rings that swell about the centre, the
// kit's swirl, and embers flying outwards. The drawing order puts the embers on top.
void CFlareStormSkill::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kScale, kGrowth, kAngle, kSpin, kStrength };
    // Embers reuse the ints from 3 onwards under other names, so a record may be read only with
    // the names of its own pool. Ring positions are whole pixels, ember positions hundredths.
    enum : int { kHeading = 3, kSpeed, kEmberScale, kEmberGrowth, kEmberAngle, kEmberStrength, kTurn };

    // Every layer is drawn by the kit itself: the storm stays put while the battle screen shakes.
    const Pool rings(AnimWork, 2000, 2099);
    if (f % 2 == 0 && f <= 38) {
        if (int* p = rings.Spawn()) {
            p[kX] = 400;
            p[kY] = 300;
            p[kScale] = 1;
            p[kGrowth] = dx_get_rand(15) + 30;
            p[kAngle] = dx_get_rand(359);
            p[kSpin] = 0;
            // Losing 8 a frame, a strength of 80 to 120 lasts 10 to 15 frames.
            p[kStrength] = dx_get_rand(40) + 80;
        }
    }
    rings.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kStrength]);
        KitDraw(p[kX], p[kY], p[kScale] / 100.0, Deg(p[kAngle]), pictures[4]);
        ++p[kAge];
        p[kScale] += p[kGrowth];
        p[kAngle] += p[kSpin];
        p[kStrength] -= 8;
    });
    centre_swirl::Play(Pool(AnimWork, 0, 99), pictures, f, kFlares);

    const Pool embers(AnimWork, 1000, 1999);
    if (f <= 34) {
        // Twenty a frame over 35 frames is 700 embers, which the thousand slots hold even if none
        // ends early.
        embers.Spawn(20, [&](int* p) {
            p[kX] = (460 - dx_get_rand(120)) * 100;
            p[kY] = (360 - dx_get_rand(120)) * 100;
            p[kHeading] = dx_get_rand(359);
            p[kSpeed] = dx_get_rand(1200) + 400;
            p[kEmberScale] = 6;
            p[kEmberGrowth] = dx_get_rand(12) + 2;
            p[kEmberAngle] = dx_get_rand(359);
            // This strength is never changed later, so an ember stays as bright or as faint as it
            // was drawn at birth.
            p[kEmberStrength] = dx_get_rand(255);
            p[kTurn] = 4 - dx_get_rand(8);
        });
    }
    embers.ForEachLive([&](int* p) {
        Blend(DX_BLEND_ADD, p[kEmberStrength]);
        KitDraw(p[kX] / 100, p[kY] / 100, p[kEmberScale] / 1000.0, Deg(p[kEmberAngle]), pictures[1]);
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerDegree, p[kSpeed]);
        p[kEmberScale] += p[kEmberGrowth];
        p[kEmberAngle] += 4;
        p[kHeading] += p[kTurn];
        // The embers speed up as they fly.
        p[kSpeed] = p[kSpeed] * 100 / 94;
    });
    Blend(DX_BLEND_NONE, 0);
    // The shake climbs by one a frame to 20, then loses one every third frame because of the
    // integer division; it is 6 at frame 64 and is cut to 0 after that.
    system->ShakeAmplitude = f <= 19 ? f : f <= 64 ? 20 - (f - 20) / 3 : 0;
}

// Frame 25 is the strike: a growing picture above the screen gives way to one at its foot, and the
// beams and motes are spawned in that single frame. Nothing is spawned later, so the rest is
// decay.
void CSpell_20134::DrawFrame(int f)
{
    enum : int { kAge, kX, kY, kWidth, kWidthStep, kAngle, kStrength, kFade };

    if (f <= 24)
        AddDraw(*system, 320, -20, f + 10, 0, pictures[0], 255);
    else
        AddDraw(*system, 320, 600, 60, 0, pictures[0], 360 - 5 * (f - 25));

    const Pool beams(AnimWork, 0, 99);
    if (f == 25) {
        for (int i = 0; i < 32; ++i) {
            int* p = beams.Spawn();
            if (!p)
                break;
            // Beams stand 26 pixels apart with up to 80 of jitter, so neighbours overlap; the
            // last, i = 31, falls between 766 and 846.
            p[kX] = 26 * i - 40 + dx_get_rand(80);
            p[kY] = 390 + dx_get_rand(160);
            p[kWidth] = dx_get_rand(250) + 250;
            p[kWidthStep] = -5 - dx_get_rand(10);
            p[kAngle] = dx_get_rand(10) - 5;
            p[kStrength] = dx_get_rand(150) + 250;
            p[kFade] = -5 - dx_get_rand(5);
        }
    }
    beams.ForEachLive([&](int* p) {
        // Every beam starts on frame 25, so the size of the foot can be taken from the frame
        // number instead of being stored in each record.
        const int g = f - 25, foot = p[kY] + 18;
        Blend(DX_BLEND_ADD, p[kStrength]);
        DrawXYShaken(*system, p[kX], p[kY], p[kWidth] / 1000.0, 2.0, Deg(p[kAngle]), pictures[1]);
        Blend(DX_BLEND_ADD, p[kStrength] / 2);
        // Drawing the same picture twice additively brightens it beyond what one pass at this
        // strength gives.
        Repeated(2, [&] { DrawXYShaken(*system, p[kX], foot, 0.9 + 0.03 * g, 0.3 + 0.01 * g, 0, pictures[2]); });
        DrawXYShaken(*system, p[kX], foot, 0.5 + 0.03 * g, 0.5 + 0.03 * g, 0, pictures[3]);
        ++p[kAge];
        p[kWidth] += p[kWidthStep];
        p[kStrength] += p[kFade];
        // Width and strength shrink at separate random rates, and whichever runs out first retires
        // the beam; this also keeps a negative width from being drawn.
        if (p[kWidth] <= 0 || p[kStrength] <= 0)
            p[kAge] = 0;
    });

    // A mote needs eleven ints: double records, laid out clear of the beams.
    const Pool motes(AnimWork, 100, 999, 20);
    if (f == 25) {
        motes.Spawn(600, [&](int* p) {
            const int x = dx_get_rand(800) * 100;
            const int y = (560 - dx_get_rand(160)) * 100;
            glint::Start(p, x, y, 100);
        });
    }
    motes.ForEachLive([&](int* p) {
        const int x = p[glint::kX] / 100, y = p[glint::kY] / 100;
        const double scale = p[glint::kScale] / 100.0, angle = Deg(p[glint::kAngle]);
        Repeated(2, [&] { AddDraw(*system, x, y, scale, angle, pictures[4], p[glint::kStrength]); });
        glint::Step(p);
    });

    if (f <= 24)
        WhiteFlash(3 * f);
    else if (f <= 39)
        WhiteFlash(225 - 15 * (f - 25));
    // The shake opens at 25 with the strike and has come down to 6 at frame 44, when it is cut to
    // 0.
    system->ShakeAmplitude = f >= 25 && f <= 44 ? 50 - f : 0;
}
