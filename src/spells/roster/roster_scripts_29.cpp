// The scripts of roster character 29: one glowing core rises from the screen's middle and bursts into crossed
// flares and rays (a row per spell); 640 adds a star and spiralling orbs, 641 two comets trailing frost, 642 gusts
// and their trails, 643 two rings before the core and 644 rings around the target first.
#include "platform/dx.h"
#include "spells/roster/roster_classes_17_32.h"
#include "spells/shapes/script_kit.h"
#include "system/system.h"

#include <array>

namespace {

/// The per-spell values of the core: flare and body strengths base + step x g (g = frame - 30), body scales, the
/// ray pool and its later spawns, the flash and the shake.
struct CoreRow {
    int vBase, vStep, hBase, hStep;
    double s0;
    int bBase, bStep;
    double s1Base, s1Step;
    int rayFirst, rayLast, laterLast, laterCount;
    int flashBase, flashStep;
    int shakeBase, shakeDivisor, shakeLast;
};

constexpr CoreRow kFireCore{ 500, -6, 500, -6, 1.0, 500, -10, 1.0, 0.15, 500, 599, 87, 3, 336, -8, 90, 3, 89 };
constexpr CoreRow kFrostCore{ 250, -3, 500, -10, 0.6, 160, -4, 0.6, 0.1, 0, 99, 79, 2, 336, -8, 80, 4, 79 };
constexpr CoreRow kGaleCore{ 150, -3, 500, -6, 0.6, 250, -5, 0.6, 0.1, 0, 99, 79, 3, 336, -8, 80, 4, 79 };
constexpr CoreRow kMysticCore{ 250, -3, 500, -10, 0.6, 160, -4, 0.6, 0.1, 0, 99, 79, 2, 420, -10, 80, 2, 79 };

constexpr TrailBurstRow kFrostTrail{ 100, 109, false, { 0, 0 }, 110, { 12, 11 }, 14, { 15, 16 }, { 16, 13 }, 1, 4,
    20000, 10000 };

/// The core's height lives in the last int of the work area.
class RisingCore {
public:
    RisingCore(CSpell& spell, int frame, const CoreRow& row)
        : s(spell),
          f(frame),
          g(frame - 30),
          row(row),
          height(spell.AnimWork[99999])
    {
        if (f == 0)
            height = 30000;
    }

    int Y() const { return height / 100; }

    void Flares() const
    {
        if (f < 30)
            return;
        AddXY(*s.system, 400, Y(), 0.66 * g + 0.1, 2.0, 1.5707961, s.pictures[3], row.vBase + row.vStep * g);
        AddXY(*s.system, 400, Y(), 2.0, 0.1 * g + 0.1, 0, s.pictures[4], row.hBase + row.hStep * g);
    }

    void Bodies() const
    {
        if (f < 30) {
            AddDraw(*s.system, 400, Y(), 1.0, 0, s.pictures[1], 14 * f);
            AddDraw(*s.system, 400, Y(), row.s0, 0, s.pictures[0], 14 * f);
            height -= (30 - f) * (30 - f);
        } else {
            const int strength = row.bBase + row.bStep * g;
            AddDraw(*s.system, 400, Y(), 1 + 0.15 * g, 0, s.pictures[1], strength);
            AddDraw(*s.system, 400, Y(), row.s1Base + row.s1Step * g, 0, s.pictures[0], strength);
        }
    }

    void Rays() const
    {
        const Pool rays(s.AnimWork, row.rayFirst, row.rayLast);
        if (f < 30)
            ray::Spawn(rays, 50, 200);
        if (f >= 41 && f <= row.laterLast) {
            for (int i = 0; i < row.laterCount; ++i)
                ray::Spawn(rays, 50, 320);
        }
        ray::Play(rays, *s.system, s.pictures[2], 400, Y());
    }

    void Finish() const
    {
        if (f >= 30 && f <= 41)
            WhiteFlash(row.flashBase + row.flashStep * f);
        s.system->ShakeAmplitude = f >= 30 && f <= row.shakeLast ? (row.shakeBase - f) / row.shakeDivisor : 0;
    }

    /// All of the core in its usual order.
    void Play() const
    {
        Flares();
        Bodies();
        Rays();
    }

private:
    CSpell& s;
    int f, g;
    const CoreRow& row;
    int& height;
};

} // namespace

void CSpell_00640::DrawFrame(int f)
{
    const RisingCore core(*this, f, kFireCore);
    int& star = AnimWork[99998];
    if (f == 0)
        star = 500;
    core.Flares();
    if (f >= 30) {
        // The star grows in whole steps: its scale is an integer division.
        AddDraw(*system, 400, core.Y(), star / 1000, 0, pictures[7], 255);
        star = star * 112 / 100;
    }
    core.Bodies();
    core.Rays();

    const Pool orbiters(AnimWork, 0, 99);
    const Pool trails(AnimWork, 600, 1999, kClearOnSpawn);
    if (f >= 30 && f <= 59 && f % 3 == 0)
        spiral_orb::Spawn(orbiters, 40000, AnimWork[99999], 106);
    PlayEmbers(trails, *system, pictures[6], 1000);
    spiral_orb::Play(orbiters, trails, *system, pictures[5], f);
    core.Finish();
}

void CSpell_00641::DrawFrame(int f)
{
    const RisingCore core(*this, f, kFrostCore);
    core.Play();
    if (f == 30) {
        const Pool comets(AnimWork, 100, 109);
        for (const auto [x, y, heading] : { std::array{ -12000, 45000, 0 }, { 96000, 30000, 1800 } }) {
            if (int* p = comets.Spawn()) {
                p[1] = x;
                p[2] = y;
                p[3] = 4800;
                p[4] = heading;
                p[5] = 0;
            }
        }
    }
    TrailBurst(AnimWork, *system, pictures, kFrostTrail);
    core.Finish();
}

void CSpell_00642::DrawFrame(int f)
{
    const RisingCore core(*this, f, kGaleCore);
    core.Play();

    // Gusts, unseen: { age, x, y, speed, heading (tenths), turn, size }; trails in whole pixels: { age, x, y, size,
    // angle (tenths), spin }.
    enum : int { kAge, kX, kY, kSpeed, kHeading, kTurn, kSize };
    const Pool gusts(AnimWork, 100, 199), trails(AnimWork, 200, 499);
    if (f >= 30 && f <= 45 && f % 5 == 0) {
        if (int* p = gusts.Spawn()) {
            p[kX] = dx_get_rand(800) * 100;
            p[kY] = 80000;
            p[kSpeed] = 2600;
            p[kHeading] = dx_get_rand(200) + 2600;
            p[kTurn] = dx_get_rand(48) - 24;
            p[kSize] = 450;
        }
    }
    gusts.ForEachLive([&](int* p) {
        ++p[kAge];
        MoveAlong(p[kX], p[kY], p[kHeading], kRadiansPerTenth, p[kSpeed]);
        p[kHeading] += p[kTurn];
        p[kSize] = Decay(p[kSize], 104, 100);
        if (p[kY] < -10000 || p[kX] < -20000 || p[kX] > 100000)
            p[kAge] = 0;
        // A gust freed this frame still leaves its last two trails.
        for (const int dy : { 0, 8 }) {
            if (int* t = trails.Spawn()) {
                t[1] = p[kX] / 100;
                t[2] = p[kY] / 100 + dy;
                t[3] = p[kSize];
                t[4] = dx_get_rand(3600);
                t[5] = dx_get_rand(36) + 36;
            }
        }
    });
    trails.ForEachLive([&](int* t) {
        AddXYF(*system, t[1], t[2], t[3] / 1000.0, t[3] / 3000.0, Tenths(t[4]), pictures[5], 320 - 8 * t[0]);
        ++t[0];
        t[4] += t[5];
        if (t[0] == 40)
            t[0] = 0;
    });
    core.Finish();
}

void CSpell_00643::DrawFrame(int f)
{
    const RisingCore core(*this, f, kGaleCore);
    if (f >= 30) {
        const int g = f - 30;
        const double outer = 1 + 0.06 * g, inner = 0.8 + 0.04 * g;
        AddXYF(*system, 400, core.Y() + f, outer, outer / 3, Deg(3 * f), pictures[5], 350 - 5 * g);
        AddXYF(*system, 400, core.Y() + f / 2, inner, inner / 3, Deg(-2 * f), pictures[5], 370 - 4 * f);
    }
    core.Play();
    core.Finish();
}

void CSpell_00644::DrawFrame(int f)
{
    const RisingCore core(*this, f, kMysticCore);
    // Rings: { age, centre x, centre y, radius, angle (degrees), size, height, strength }, each 20 degrees further
    // round a flattened ellipse by its record.
    enum : int { kAge, kCx, kCy, kRadius, kAngle, kSize, kHeight, kStrength };
    const Pool rings(AnimWork, 100, 499);
    if (f >= 30 && f <= 59) {
        if (int* p = rings.Spawn()) {
            p[kCx] = TargetX() * 100;
            p[kCy] = TargetY() * 100;
            p[kRadius] = 10000 + 500 * (f - 30);
            p[kAngle] = 20 * rings.Number(p);
            p[kSize] = 60;
            p[kHeight] = 600;
            p[kStrength] = 300;
        }
    }
    rings.ForEachLive([&](int* p) {
        const ScreenPoint at = PolarFlat(p[kCx], p[kCy], p[kAngle], kRadiansPerDegree, p[kRadius], 3);
        AddXY(*system, at.x / 100, at.y / 100, p[kSize] / 100.0, p[kSize] / 300.0, 0, pictures[16], p[kStrength]);
        AddXY(*system, at.x / 100, at.y / 100, 2.0, p[kHeight] / 100.0, -1.5707961, pictures[17], p[kStrength]);
        ++p[kAge];
        p[kHeight] = p[kHeight] * 100 / 106;
        p[kStrength] -= 10;
    });
    core.Play();
    core.Finish();
}
