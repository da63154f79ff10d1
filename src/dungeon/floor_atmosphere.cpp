/*
 * Draws the overlays, lights and particles laid over the dungeon scene, chosen by floor in bands
 * of three. The particles live in AtmosphereParticles, one array of integer records whose fields
 * are read differently from group to group; age 0 marks a free record. Groups drawn on the same
 * floor use separate ranges: 0 to 99 beside 100 to 199, or 0 to 199 beside 200 to 249. Drawing
 * also advances the particles, so their pace follows the calls of DrawAtmosphere. The particle
 * functions can leave additive blending set, and DrawAtmosphere resets it after them.
 */
#include "dungeon/dungeon.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"

#include <array>
#include <cmath>

namespace {
using Record = std::array<int, 20>;
using Records = std::array<Record, 1000>;

// Fields shared by every group.
enum { kAge = 0, kX = 1, kY = 2 };
// Motes of groups A, C and E.
enum { kSpeed = 3, kDirection = 4, kScale = 5, kAngle = 6, kSpin = 7, kStrength = 8, kPicture = 9 };
// Group B's glows.
enum { kGlowStrength = 3, kGlowRate = 4, kGlowPhase = 5, kGlowScale = 6, kGlowPicture = 7 };
// Group C's fade, after the mote fields.
enum { kPeak = 10, kPhase = 11 };
// Group D's drifting glows.
enum { kDriftScale = 3, kDriftStrength = 4, kDriftRate = 5, kDriftPhase = 6 };
// Group E's turn, after the mote fields.
enum { kTurn = 9 };

// The first free record of [first, last), or null.
Record* FreeRecord(Records& records, int first, int last)
{
    for (int i = first; i < last; ++i) {
        if (records[i][kAge] == 0)
            return &records[i];
    }
    return nullptr;
}

// The chance is drawn every frame, also when the group is full; the fields only when a record is free.
Record* Spawn(Records& records, int first, int last, int chance)
{
    // dx_get_rand(n) yields 0 to n inclusive, so a chance of 30 hits about once in 31 frames and a
    // chance of 1 about every second frame.
    const bool hit = dx_get_rand(chance) == 0;
    Record* record = FreeRecord(records, first, last);
    if (!hit || !record)
        return nullptr;
    *record = {};
    (*record)[kAge] = 1;
    // Fields the caller leaves unset are 0. The groups that fade in rely on this: their strength
    // starts at 0, and phase 0 means brightening.
    return record;
}

void Free(Record& r)
{
    r = {};
}

void DrawMote(const Record& r, int picture)
{
    // Stored values are scaled integers, which lets them change by fractions: x 40000 is pixel
    // 400, scale 25 is a quarter of full size, strength 1500 is blend 150 and angle 900 is 90
    // degrees.
    dx_set_blend_mode(DX_BLEND_ADD, r[kStrength] / 10);
    dx_draw_image_rotated(r[kX] / 100, r[kY] / 100, r[kScale] / 100.0, r[kAngle] * kTenthDegree, picture, 1);
}

void MoveByDegrees(Record& r)
{
    const double direction = r[kDirection] * kDegree;
    // Screen y grows downward, so 90 degrees falls and 270 rises. The step is cut toward zero:
    // speed 100 at 60 degrees adds 86 to y, not 86.6.
    r[kX] += int(r[kSpeed] * std::cos(direction));
    r[kY] += int(r[kSpeed] * std::sin(direction));
}

// A mote is drawn where it stands, then ages, moves along its direction and turns.
void DrawAndDrift(Record& r, int picture)
{
    DrawMote(r, picture);
    ++r[kAge];
    MoveByDegrees(r);
    r[kAngle] += r[kSpin];
}

void FallingMotes(Records& records, const CDungeon& dungeon)
{
    if (Record* r = Spawn(records, 0, 100, 30)) {
        Record& m = *r;
        m[kX] = (dx_get_rand(720) + 40) * 100;
        m[kY] = -10000;
        m[kSpeed] = dx_get_rand(60) + 60;
        m[kDirection] = dx_get_rand(60) + 60;
        m[kScale] = dx_get_rand(100) + 25;
        m[kAngle] = dx_get_rand(3599);
        m[kSpin] = dx_get_rand(20) + 10;
        m[kStrength] = dx_get_rand(2500) + 1500;
        m[kPicture] = dx_get_rand(1) + 1;
        if (dx_get_rand(1) == 0)
            m[kSpin] = -m[kSpin];
    }
    for (int i = 0; i < 100; ++i) {
        Record& m = records[i];
        if (m[kAge] == 0)
            continue;
        DrawAndDrift(m, dungeon.FloorPieces[m[kPicture]]);
        // The strength is also the lifetime. Starting values of 1500 to 4000 last 251 to 667
        // frames, and the mote is freed below 0 wherever it stands.
        m[kStrength] -= 6;
        if (m[kStrength] < 0)
            Free(m);
    }
}

void StillGlows(Records& records, const CDungeon& dungeon)
{
    if (Record* r = Spawn(records, 100, 200, 6)) {
        Record& g = *r;
        g[kX] = (dx_get_rand(1000) - 200) * 100;
        g[kY] = -5000;
        g[kGlowRate] = dx_get_rand(12) + 12;
        g[kGlowScale] = dx_get_rand(80) + 80;
        g[kGlowPicture] = dx_get_rand(2) + 3;
    }
    for (int i = 100; i < 200; ++i) {
        Record& g = records[i];
        if (g[kAge] == 0)
            continue;
        dx_set_blend_mode(DX_BLEND_ADD, g[kGlowStrength] / 10);
        dx_draw_image_rotated(
            g[kX] / 100, g[kY] / 100, g[kGlowScale] / 100.0, 0.0, dungeon.FloorPieces[g[kGlowPicture]], 1);
        ++g[kAge];
        // The glow stays in place, brightens to about 2400 and fades at the same rate. At rate 12
        // it gains for 200 frames, turns on the next and is freed on frame 401.
        if (g[kGlowStrength] >= 2400)
            g[kGlowPhase] = 1;
        g[kGlowStrength] += g[kGlowPhase] == 0 ? g[kGlowRate] : -g[kGlowRate];
        if (g[kGlowStrength] < 0)
            Free(g);
    }
}

void RisingMotes(Records& records, const CDungeon& dungeon)
{
    if (Record* r = Spawn(records, 0, 200, 10)) {
        Record& m = *r;
        m[kX] = (dx_get_rand(720) + 40) * 100;
        m[kY] = (700 - dx_get_rand(320)) * 100;
        m[kSpeed] = dx_get_rand(60) + 60;
        m[kDirection] = dx_get_rand(60) + 240;
        m[kScale] = dx_get_rand(8) + 4;
        if (dx_get_rand(11) == 0)
            m[kScale] = dx_get_rand(48) + 48;
        m[kAngle] = dx_get_rand(3599);
        m[kSpin] = dx_get_rand(4) + 4;
        m[kPicture] = 1;
        m[kPeak] = dx_get_rand(2000) + 2000;
        if (dx_get_rand(1) == 0)
            m[kSpin] = -m[kSpin];
    }
    for (int i = 0; i < 200; ++i) {
        Record& m = records[i];
        if (m[kAge] == 0)
            continue;
        DrawAndDrift(m, dungeon.FloorPieces[m[kPicture]]);
        // With a peak of 2000 the mote brightens for 250 frames and is freed on frame 501. The
        // phase tells a faint new mote from one that has faded.
        m[kStrength] += m[kPhase] == 0 ? 8 : -8;
        if (m[kPhase] == 0 && m[kStrength] >= m[kPeak])
            m[kPhase] = 1;
        else if (m[kPhase] == 1 && m[kStrength] < 0)
            Free(m);
    }
}

void DriftingGlows(Records& records, const CDungeon& dungeon, const CSystem& system)
{
    if (Record* r = Spawn(records, 200, 250, 30)) {
        Record& g = *r;
        g[kX] = dx_get_rand(80000);
        g[kY] = dx_get_rand(60000);
        g[kDriftScale] = dx_get_rand(40) + 60;
        g[kDriftRate] = dx_get_rand(1) + 2;
    }
    for (int i = 200; i < 250; ++i) {
        Record& g = records[i];
        if (g[kAge] == 0)
            continue;
        // Strength is halved here, not divided by ten, so the top of about 320 gives blend 160.
        dx_set_blend_mode(DX_BLEND_ADD, g[kDriftStrength] / 2);
        system.DrawRotated(g[kX] / 100, g[kY] / 100, g[kDriftScale] / 100.0, 0.0, dungeon.FloorPieces[3], 1, 0, 1);
        ++g[kAge];
        // These glows wander by their own strength and scale, read as a speed and a direction in degrees.
        const double direction = g[kDriftScale] * kDegree;
        // The glow speeds up as it brightens: at strength 320 it moves 3.2 pixels a frame. Scales
        // of 60 to 100, read as degrees, make that mostly downward.
        g[kX] += int(g[kDriftStrength] * std::cos(direction));
        g[kY] += int(g[kDriftStrength] * std::sin(direction));
        g[kDriftStrength] += g[kDriftPhase] == 0 ? g[kDriftRate] : -g[kDriftRate];
        if (g[kDriftPhase] == 0 && g[kDriftStrength] >= 320)
            g[kDriftPhase] = 1;
        else if (g[kDriftPhase] == 1 && g[kDriftStrength] <= 0)
            Free(g);
    }
}

void FastMotes(Records& records, const CDungeon& dungeon)
{
    if (Record* r = Spawn(records, 0, 200, 1)) {
        Record& m = *r;
        m[kX] = (dx_get_rand(720) + 40) * 100;
        m[kY] = 70000;
        m[kSpeed] = dx_get_rand(700) + 100;
        m[kDirection] = dx_get_rand(200) + 2600;
        m[kScale] = dx_get_rand(10) + 2;
        m[kAngle] = dx_get_rand(3599);
        m[kSpin] = dx_get_rand(20) + 10;
        m[kStrength] = dx_get_rand(2500) + 1500;
        // This is the field other motes use for their picture, so this group draws with the fixed
        // piece 2. The turn is -6 to 6 tenths of a degree a frame, 0 included.
        m[kTurn] = 6 - dx_get_rand(12);
    }
    for (int i = 0; i < 200; ++i) {
        Record& m = records[i];
        if (m[kAge] == 0)
            continue;
        DrawMote(m, dungeon.FloorPieces[2]);
        ++m[kAge];
        const double direction = m[kDirection] * kTenthDegree;
        m[kX] += int(m[kSpeed] * std::cos(direction));
        m[kY] += int(m[kSpeed] * std::sin(direction));
        // Integer division takes at least 1 off a positive speed each frame: 800 becomes 792, and
        // 50 becomes 49.
        m[kSpeed] = m[kSpeed] * 100 / 101;
        m[kDirection] += m[kTurn];
        m[kAngle] += m[kSpin];
        m[kStrength] -= 32;
        if (m[kStrength] < 0)
            Free(m);
    }
}

void Overlay(int mode, int strength, int picture)
{
    dx_set_blend_mode(mode, strength);
    dx_draw_image(0, 0, picture, 1);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

// Particles lag behind the ground, which scrolls toward the leader's back during a step.
void WalkDrift(Records& records, int facing)
{
    // Offsets are in hundredths of a pixel, so one call shifts a particle 2 pixels sideways and 1
    // up or down.
    int dx = 0, dy = 0;
    switch (facing) {
    case CDungeon::kUp: dx = -200, dy = 100; break;
    case CDungeon::kRight: dx = -200, dy = -100; break;
    case CDungeon::kDown: dx = 200, dy = -100; break;
    case CDungeon::kLeft: dx = 200, dy = 100; break;
    default: return;
    }
    for (Record& r : records) {
        if (r[kAge] != 0) {
            r[kX] += dx;
            r[kY] += dy;
        }
    }
}
} // namespace

void CDungeon::DrawAtmosphere()
{
    const bool effects = system->DungeonEffects == 0;
    Records& records = AtmosphereParticles;
    // Floors 1 to 3 give group 0, and 19 to 21 give 6, which has no case and draws nothing. Floor
    // 0 needs the explicit -1, because (0 - 1) / 3 truncates to 0 and would pick the first group.
    const int group = Floor >= 1 ? (Floor - 1) / 3 : -1;
    switch (group) {
    case 0:
        Overlay(DX_BLEND_ALPHA, 128, FloorPieces[0]);
        if (effects) {
            FallingMotes(records, *this);
            StillGlows(records, *this);
            dx_set_blend_mode(DX_BLEND_NONE, 0);
        }
        break;
    case 1:
        Overlay(DX_BLEND_ALPHA, 170, FloorPieces[0]);
        if (effects) {
            dx_set_blend_mode(DX_BLEND_ADD, 80);
            system->DrawScaledRotated(400, 202, 2.4, 0.7999999999999999, 0.0, FloorPieces[3], 1);
            dx_set_blend_mode(DX_BLEND_ADD, 150);
            dx_draw_image_rotated(400, -200, 6.0, 0.0, FloorPieces[2], 1);
            dx_set_blend_mode(DX_BLEND_NONE, 0);
            RisingMotes(records, *this);
            DriftingGlows(records, *this, *system);
            dx_set_blend_mode(DX_BLEND_NONE, 0);
            // The blur comes last so that the overlay, lights and particles are part of the
            // captured picture.
            BlurDrawnScene();
        }
        break;
    case 2:
    case 5: Overlay(DX_BLEND_ALPHA, 128, FloorPieces[0]); break;
    case 3:
        if (effects) {
            Overlay(DX_BLEND_ALPHA, 20, FloorPieces[0]);
            Overlay(DX_BLEND_ADD, 40, FloorPieces[0]);
        }
        break;
    case 4:
        Overlay(DX_BLEND_ALPHA, 128, FloorPieces[0]);
        if (effects) {
            Overlay(DX_BLEND_ADD, 255, FloorPieces[1]);
            FastMotes(records, *this);
            dx_set_blend_mode(DX_BLEND_NONE, 0);
        }
        // The temperature is kept in tenths, so 285 reads 28.5. It is shown with effects switched
        // off too.
        dx_draw_text_formatted(640, 194, dx_get_color(255, 255, 255), system->Font16, "階層温度　%d.%d℃",
            FloorTemperature / 10, FloorTemperature % 10);
        break;
    default: break;
    }
    // This runs after drawing, so the shift shows on the next frame. It also runs with effects
    // off, when the particles neither age nor draw.
    if (DungeonState == kStateWalking)
        WalkDrift(records, Facing);
}

void CDungeon::BlurDrawnScene()
{
    if (BlurScreen == 0)
        BlurScreen = dx_make_screen(kScreenWidth, kScreenHeight, 0);
    dx_capture_screen(0, 0, kScreenWidth, kScreenHeight, BlurScreen, 0);
    dx_filter_image(BlurScreen, BlurScreen, DX_FILTER_GAUSS, 8, 200);
    // At 225 of 255 the blurred copy covers about 88 percent, and the sharp scene shows through
    // for the rest.
    dx_set_blend_mode(DX_BLEND_ALPHA, 225);
    dx_draw_image(0, 0, BlurScreen, 0);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}
