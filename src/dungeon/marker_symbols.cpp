/*
 * Draws the animated symbols of dungeon events and wandering enemies, mostly as turning rings with
 * pictures or glows over them. DrawEventSymbol builds a SymbolPainter for the one call and chooses
 * its method by symbol number; the simple kinds take their looks from kPlainSymbols, the others
 * have code of their own. Every motion comes from the frame and second that the painter copies
 * when it is made, so nothing is remembered between calls. Brightness and blend mode stay set in
 * the drawing library, so a method that changes either puts it back before it returns.
 */
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_view.h"
#include "dungeon/event_list.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/town.h"

namespace {

// Slots of the symbol pictures.
enum SymbolSlot {
    // The values index CEventList::SymbolPictures, so renumbering one fetches another picture.
    // They are not the symbol numbers: symbol 3 shows slot 2.
    kStairsUp = 0,
    kStairsDown = 1,
    kChest = 2,
    kTalk = 3,
    kLockedChest = 4,
    kBlocked = 5,
    kBattle = 6,
    kPassage = 8,
    kEnemyRing = 9,
    kEnemyRingWide = 10,
    kEnemyGlow = 11,
    kMechanismBase = 12,
    kMechanismLight = 13,
    kMechanismTop = 14,
    kWaypointGlow = 15,
    kThicket = 16,
    kRockGate = 17,
    kHole = 18,
};

struct Colour {
    int r, g, b;
};

// Brightness of mechanism colour sets 0-3; sets 4 and above are white.
constexpr Colour kMechanismColours[4] = { { 128, 255, 0 }, { 0, 200, 255 }, { 255, 50, 50 }, { 255, 128, 0 } };

// Offsets of the bobbing pictures over the frames of a second, as frame ranges that start at the listed frame.
struct BobStep {
    int fromFrame;
    int offset;
};
// The frames must rise, because SymbolBob keeps the last step that fits. Negative offsets lift the
// picture.
constexpr BobStep kBob[] = { { 0, -1 }, { 3, -2 }, { 8, -3 }, { 15, -4 }, { 30, -3 }, { 35, -2 }, { 38, -1 }, { 41, 0 },
    { 44, 1 }, { 50, 0 } };

// Picture, ring size and brightness of symbols 1-10, 13 and 14; a picture of -1 marks a kind drawn elsewhere.
struct PlainSymbol {
    // A SymbolSlot, not a picture handle.
    int picture;
    bool largeRings;
    bool setsBrightness;
    // Used only when setsBrightness is true, and only for the rings; the picture is drawn in
    // white.
    Colour rings;
    bool bobs;
    int dx, dy; // picture offset when it stands still
};
// clang-format off
constexpr PlainSymbol kPlainSymbols[15] = {
    //  picture        large   bright  rings            bobs    dx   dy
    { -1,           false, false, {   0,   0,   0 }, false,  0,   0 }, // 0: nothing
    { kStairsUp,    true,  false, { 255, 255, 255 }, false,  0, -10 },
    { kStairsDown,  true,  false, { 255, 255, 255 }, false,  0, -10 },
    { kChest,       false, true,  {   0, 255, 160 }, true,   0,   0 },
    { kLockedChest, false, true,  {   0, 255, 160 }, true,   0,   0 },
    { kTalk,        false, true,  { 255,  50,  50 }, true,   0,   0 },
    { kBlocked,     true,  true,  {   0, 225, 255 }, false, -1, -30 },
    { kBattle,      false, true,  { 180,  40, 180 }, true,   0,   0 },
    { kPassage,     false, true,  { 150, 150, 150 }, true,   0,   0 },
    { kChest,       false, true,  {   0, 255, 160 }, true,   0,   0 }, // 9: opened chest, faint
    { kLockedChest, false, true,  {   0, 255, 160 }, true,   0,   0 }, // 10: opened locked chest, faint
    { -1,           false, false, {   0,   0,   0 }, false,  0,   0 }, // 11: waypoint
    { -1,           false, false, {   0,   0,   0 }, false,  0,   0 }, // 12: activated waypoint
    { kThicket,     false, true,  {   0, 255, 120 }, false,  0, -28 },
    { kRockGate,    true,  true,  { 220, 160,  80 }, false, -1, -30 },
};
// clang-format on

void Bright(const Colour& c)
{
    dx_set_draw_bright(c.r, c.g, c.b);
}
void White()
{
    dx_set_draw_bright(255, 255, 255);
}
void Blend(int mode, int param)
{
    dx_set_blend_mode(mode, param);
}

// One ring lying flat on the ground.
void Ring(const CSystem& system, int ring, int x, int y, double sx, double sy, double degrees)
{
    // Angles arrive in degrees and are converted here. A vertical scale of about 0.4 of the
    // horizontal one flattens the circle so that it seems to lie on the ground.
    system.DrawScaledRotatedF(x, y, sx, sy, degrees * kDegree, ring, 0);
}

class SymbolPainter {
public:
    // Dereferences the list's system, so the caller must have checked it. Without a town the ring
    // handle is 0.
    SymbolPainter(const CEventList& list, int x, int y)
        : list(list),
          system(*list.system),
          x(x),
          y(y),
          ring(list.town ? list.town->AcsCircleS : 0),
          F(system.SecondFrame),
          S(system.PlaySeconds)
    {
    }

    void Plain(int symbol, int param);
    void Waypoint();
    void ActivatedWaypoint();
    void Hole();
    void Mechanism(int symbol);
    void Wanderer(bool chasing);

private:
    int Picture(int slot) const { return list.SymbolPictures[slot]; }
    void Centred(int px, int py, int slot, double scale = 1.0, double angle = 0.0) const
    {
        dx_draw_image_rotated(px, py, scale, angle, Picture(slot), 1);
    }
    void Shaken(int px, int py, int slot, double scale = 1.0, double angle = 0.0) const
    {
        system.DrawRotated(px, py, scale, angle, Picture(slot), 1, 0, 1);
    }
    // A ring drawn at alpha, then again additive.
    void RingTwice(int px, int py, double sx, double sy, double degrees, int alpha, int additive) const
    {
        Blend(DX_BLEND_ALPHA, alpha);
        Ring(system, ring, px, py, sx, sy, degrees);
        // The blend mode is still additive on return, so callers set their own before the next
        // picture.
        Blend(DX_BLEND_ADD, additive);
        Ring(system, ring, px, py, sx, sy, degrees);
    }
    // These angles join up from second to second when F runs from 0 to 59. Here F 59 of an even
    // second gives 177 degrees and the next frame 180, a full turn in two seconds. LargeRingB
    // takes three seconds, RingC and RingD six, in opposite directions.
    double RingA() const { return 3 * F + 180 * (S % 2); }
    double LargeRingB() const { return -2 * F - 120 * (S % 3); }
    double SmallRingB() const { return -3 * F + 180 * (S % 2); }
    double RingC() const { return F + 60 * (S % 6); }
    double RingD() const { return -F - 60 * (S % 6); }

    const CEventList& list;
    const CSystem& system;
    int x, y;
    int ring;
    int F, S;
};

void SymbolPainter::Plain(int symbol, int param)
{
    // The index is not checked: only symbols with a picture in the table may come here, as
    // DrawEventSymbol ensures.
    const PlainSymbol& row = kPlainSymbols[symbol];
    // Opened chests keep the picture and colours of closed ones and differ only by the weaker
    // blend.
    const bool faint = symbol == 9 || symbol == 10;
    const int alpha = faint ? 90 : 255, additive = faint ? 30 : 100;
    if (row.setsBrightness)
        Bright(row.rings);
    if (row.largeRings) {
        RingTwice(x, y - 12, 0.28, 0.112, RingA(), alpha, additive);
        RingTwice(x, y - 12, 0.4, 0.16, LargeRingB(), alpha, additive);
    } else {
        RingTwice(x, y - 14, 0.22, 0.085, RingA(), alpha, additive);
        RingTwice(x, y - 11, 0.26, 0.1, SmallRingB(), alpha, additive);
    }
    // Back to white before the picture, so that only the rings are tinted.
    White();
    if (row.bobs) {
        const int d = SymbolBob(F);
        Blend(DX_BLEND_ALPHA, alpha);
        Centred(x - 2, y - 42 + d, row.picture);
        // Symbol 7 alone uses `param`: the number is drawn beside the picture, without blending,
        // and bobs with it.
        if (symbol == 7) {
            Blend(DX_BLEND_NONE, 0);
            system.DrawNumber(param, x + 15, y - 42 + d, 1, 0);
        }
    } else {
        Blend(DX_BLEND_ALPHA, 255);
        Centred(x + row.dx, y + row.dy, row.picture);
    }
    Blend(DX_BLEND_NONE, 0);
}

void SymbolPainter::Waypoint()
{
    // The cyan rings swell in even seconds and fade in odd ones: alpha climbs from 0 to 177, then
    // falls from 180 to 3.
    const bool even = S % 2 == 0;
    // A steady grey pair underneath keeps the rings visible while the cyan is near zero.
    Bright({ 64, 64, 64 });
    Blend(DX_BLEND_ALPHA, 200);
    Ring(system, ring, x, y - 12, 0.24, 0.1, RingC());
    Ring(system, ring, x, y - 12, 0.36, 0.15, RingD());
    Bright({ 0, 255, 255 });
    Blend(DX_BLEND_ALPHA, even ? 3 * F : 180 - 3 * F);
    Ring(system, ring, x, y - 12, 0.24, 0.1, RingC());
    Ring(system, ring, x, y - 12, 0.36, 0.15, RingD());
    Blend(DX_BLEND_ADD, even ? 2 * F : 120 - 2 * F);
    Ring(system, ring, x, y - 12, 0.24, 0.1, RingC());
    Ring(system, ring, x, y - 12, 0.36, 0.15, RingD());
    Blend(DX_BLEND_NONE, 0);
    White();
}

void SymbolPainter::ActivatedWaypoint()
{
    Blend(DX_BLEND_ALPHA, 180);
    // Drawn before the cyan is set, so the glow is not tinted by it.
    Shaken(x - 1, y - 12, kWaypointGlow, 0.24);
    Bright({ 0, 255, 255 });
    Ring(system, ring, x - 1, y - 15, 0.24, 0.1, RingC());
    Ring(system, ring, x - 1, y - 23, 0.36, 0.15, RingD());
    Blend(DX_BLEND_ADD, 120);
    Ring(system, ring, x - 1, y - 15, 0.24, 0.1, RingC());
    Ring(system, ring, x - 1, y - 23, 0.36, 0.15, RingD());
    Blend(DX_BLEND_NONE, 0);
    White();
}

void SymbolPainter::Hole()
{
    Centred(x, y - 11, kHole, 0.66);
    // Multiplying the same picture over itself deepens its dark parts.
    Blend(DX_BLEND_MUL, 255);
    Centred(x, y - 11, kHole, 0.66);
    Blend(DX_BLEND_NONE, 0);
}

void SymbolPainter::Mechanism(int symbol)
{
    // Symbols run in threes, one colour set to each three: 57 is 7 past 50, so role 1 of set 2.
    // From 62 on the set is 4 or more, which means white.
    const int role = (symbol - 50) % 3;
    const int set = (symbol - 50) / 3;
    const Colour colour = set < 4 ? kMechanismColours[set] : Colour{ 255, 255, 255 };
    const int baseY = y - 12;
    switch (role) {
    case 0: {
        Bright(colour);
        RingTwice(x, baseY, 0.4, 0.16, LargeRingB(), 255, 100);
        Blend(DX_BLEND_ALPHA, 255);
        Shaken(x, baseY, kMechanismBase);
        Bright(colour);
        Shaken(x, baseY, kMechanismLight);
        Blend(DX_BLEND_ADD, 128);
        Shaken(x, baseY, kMechanismLight);
        // A flare that restarts every second: it grows from scale 1 to 2.18 while its strength
        // falls from 180 to 3.
        Blend(DX_BLEND_ADD, 180 - 3 * F);
        Shaken(x, baseY, kMechanismLight, 1 + 0.02 * F);
        Blend(DX_BLEND_NONE, 0);
        // Integer division moves the top in steps of one pixel, up to -4 by frame 28 and back to 0
        // by frame 58. Frames 15 and 45 both give -2.
        const int e = F < 30 ? -(F / 7) : (F - 30) / 7 - 4;
        Shaken(x, y - 28 + e, kMechanismTop);
        // On floor 3, event flag 323 adds a bright, slightly smaller copy over the top. The
        // dungeon pointer may be null, so it is tested first.
        if (system.dungeon && system.dungeon->Floor == 3 && list.EventFlag[323] == 1) {
            Blend(DX_BLEND_ADD, 255);
            Shaken(x, y - 28 + e, kMechanismTop, 0.9);
        }
        break;
    }
    case 1:
        Bright(colour);
        RingTwice(x, baseY, 0.3, 0.12, LargeRingB(), 255, 100);
        Blend(DX_BLEND_ADD, 100);
        Shaken(x, y - 20, kMechanismLight);
        Blend(DX_BLEND_ADD, 128);
        Shaken(x, y - 20, kMechanismLight);
        // Each height is listed twice on purpose: the passes add up, so dropping a repeat would
        // dim the column of light.
        for (int py : { y - 28, y - 28, y - 36, y - 36 })
            Shaken(x, py, kMechanismLight);
        break;
    default:
        // The base comes before the colour is set, so only the light above it is tinted.
        Shaken(x, baseY, kMechanismBase);
        Bright(colour);
        Shaken(x, baseY, kMechanismLight);
        Blend(DX_BLEND_ADD, 128);
        Shaken(x, baseY, kMechanismLight);
        break;
    }
    // Shared by all three roles, so a case must leave by break and not by return.
    Blend(DX_BLEND_NONE, 0);
    White();
}

void SymbolPainter::Wanderer(bool chasing)
{
    const int px = x - 2, py = y - 42;
    const double a1 = (F + 60 * (S % 6)) * kDegree;
    // A slower turn than `a1`: 36 degrees a second, a full circle in ten seconds against six.
    // Drawing the rings at both signs of an angle makes them turn against each other.
    const double a2 = (0.6 * F + 36 * (S % 10)) * kDegree;
    if (chasing)
        Bright({ 255, 50, 255 });
    Blend(DX_BLEND_ALPHA, 100);
    Shaken(px, py, kEnemyGlow, 0.6);
    Shaken(px, py, kEnemyRing, 0.16, a1);
    Shaken(px, py, kEnemyRing, 0.16, -a1);
    Blend(DX_BLEND_ADD, 200);
    Shaken(px, py, kEnemyRing, 0.16, a1);
    Shaken(px, py, kEnemyRingWide, 0.24, a1);
    Blend(DX_BLEND_ADD, 100);
    Shaken(px, py, kEnemyRing, 0.2, -a1);
    Shaken(px, py, kEnemyRingWide, 0.2, -a1);
    Shaken(px, py, kEnemyRingWide, 0.24, -a2);
    Shaken(px, py, kEnemyRingWide, 0.24, a2);
    Blend(DX_BLEND_ADD, 200);
    Shaken(px, py, kEnemyGlow, 0.5);
    Blend(DX_BLEND_NONE, 0);
    if (chasing)
        White();
}
} // namespace

// Gives the offset of the last step whose frame has been reached: frame 16 passes 0, 3, 8 and 15
// and gives -4. A frame below 0 gets the first offset.
int SymbolBob(int frameInSecond)
{
    int offset = kBob[0].offset;
    for (const BobStep& step : kBob) {
        if (frameInSecond >= step.fromFrame)
            offset = step.offset;
    }
    return offset;
}

void CEventList::DrawEventSymbol(int symbol, int x, int y, int param) const
{
    // The painter's constructor dereferences `system`, so this must come first.
    if (!system)
        return;
    SymbolPainter painter(*this, x, y);
    // Numbers that match no branch, such as 0 or 16 to 49, draw nothing.
    if ((symbol >= 1 && symbol <= 10) || symbol == 13 || symbol == 14)
        painter.Plain(symbol, param);
    else if (symbol == 11)
        painter.Waypoint();
    else if (symbol == 12)
        painter.ActivatedWaypoint();
    else if (symbol == 15)
        painter.Hole();
    else if (symbol >= 50 && symbol <= 99)
        painter.Mechanism(symbol);
    else if (symbol == 100 || symbol == 101)
        painter.Wanderer(symbol == 101);
}
