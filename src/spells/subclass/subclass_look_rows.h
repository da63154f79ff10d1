// How the 26 sub-class actions look: the family each animation belongs to, what it loads, and the few numbers in
// which the members of a family differ.
#pragma once

#include "platform/dx.h"
#include "spells/action/spell_animation.h"
#include "spells/shapes/drifting_incense.h"
#include "spells/shapes/family_row.h"
#include "spells/subclass/subclass_rows.h"

#include <algorithm>

enum class SubclassFamily {
    BackdropOnly, ///< the darkened screen and the sound
    RisingGlow, ///< a glow on the target and motes rising from it
    TiltedSigil, ///< a tilted sigil closing in, then sparks and a flash
    CurseCircle, ///< a turning ring and seal on the target's row, rising motes and dust
    DriftingIncense, ///< motes fading in and out across the whole screen
    Strike, ///< a design of its own (the class draws it)
};

struct SubclassAnimationRow {
    int number;
    SubclassFamily family;
    SpellLook look;
};

/// Every sub-class backdrop has the same darkness.
inline constexpr int kSubclassDarkness = 160;

#define PIC(n) "img1/Spell/" #n ".png"
#define SE(n) "bgm1/SE/Spell/" #n ".wav"
// clang-format off
inline constexpr SubclassAnimationRow kSubclassAnimationRows[] = {
    // number family                          load  P0 ... P7                                                                      sound
    { 1300, SubclassFamily::Strike,          { kSubclassDarkness, 1, { { 0, PIC(235) }, { 1, PIC(030) }, { 2, PIC(062) }, { 3, PIC(083) } }, SE(01300) } },
    { 1301, SubclassFamily::Strike,          { kSubclassDarkness, 1, { { 0, PIC(235) }, { 1, PIC(060) }, { 2, PIC(062) } }, SE(20038) } },
    { 1310, SubclassFamily::Strike,          { kSubclassDarkness, 1, { { 0, PIC(053) }, { 1, PIC(009) }, { 2, PIC(005) }, { 3, PIC(073) } }, SE(01310) } },
    { 1311, SubclassFamily::Strike,          { kSubclassDarkness, 1, { { 0, PIC(228) }, { 1, PIC(146) }, { 2, PIC(229) }, { 3, PIC(145) } }, SE(01311) } },
    { 1320, SubclassFamily::Strike,          { kSubclassDarkness, 0, { { 0, PIC(236) }, { 1, PIC(057) }, { 2, PIC(055) }, { 3, PIC(060) }, { 4, PIC(182) } }, SE(20039) } },
    { 1321, SubclassFamily::Strike,          { kSubclassDarkness, 1, { { 0, PIC(049) }, { 3, PIC(178) }, { 4, PIC(133) }, { 5, PIC(020) }, { 6, PIC(046) } }, SE(01321) } },
    { 1330, SubclassFamily::Strike,          { kSubclassDarkness, 0, { { 0, PIC(239) }, { 1, PIC(052) }, { 2, PIC(185) } }, SE(20049) } },
    { 1331, SubclassFamily::Strike,          { kSubclassDarkness, 0, { { 0, PIC(217) }, { 2, PIC(060) }, { 3, PIC(012) }, { 4, PIC(195) }, { 5, PIC(106) }, { 6, PIC(055) }, { 7, PIC(236) } }, SE(01331) } },
    { 1340, SubclassFamily::RisingGlow,      { kSubclassDarkness, 0, { { 0, PIC(103) }, { 1, PIC(030) } }, SE(20045) } },
    { 1341, SubclassFamily::RisingGlow,      { kSubclassDarkness, 0, { { 0, PIC(102) }, { 1, PIC(146) } }, SE(20045) } },
    { 1350, SubclassFamily::TiltedSigil,     { kSubclassDarkness, 1, { { 0, PIC(002) }, { 1, PIC(133) }, { 2, PIC(043) } }, SE(01350) } },
    { 1351, SubclassFamily::TiltedSigil,     { kSubclassDarkness, 1, { { 0, PIC(061) }, { 1, PIC(030) }, { 2, PIC(033) } }, SE(01351) } },
    { 1360, SubclassFamily::CurseCircle,     { kSubclassDarkness, 0, { { 0, PIC(020) }, { 1, PIC(244) }, { 2, PIC(016) } }, SE(01360) } },
    { 1361, SubclassFamily::CurseCircle,     { kSubclassDarkness, 0, { { 0, PIC(245) }, { 1, PIC(244) }, { 2, PIC(159) } }, SE(01361) } },
    { 1362, SubclassFamily::CurseCircle,     { kSubclassDarkness, 0, { { 0, PIC(246) }, { 1, PIC(244) }, { 2, PIC(100) } }, SE(01362) } },
    // The incense motes draw P0 first and P1 second (see kIncenseRows).
    { 1370, SubclassFamily::DriftingIncense, { kSubclassDarkness, 1, { { 0, PIC(084) }, { 1, PIC(176) } }, SE(20031) } },
    { 1371, SubclassFamily::DriftingIncense, { kSubclassDarkness, 1, { { 0, PIC(009) }, { 1, PIC(020) } }, SE(20036) } },
    { 1372, SubclassFamily::DriftingIncense, { kSubclassDarkness, 1, { { 0, PIC(246) }, { 1, PIC(030) } }, SE(20031) } },
    { 1373, SubclassFamily::DriftingIncense, { kSubclassDarkness, 1, { { 0, PIC(247) }, { 1, PIC(025) } }, SE(20031) } },
    { 1380, SubclassFamily::BackdropOnly,    { kSubclassDarkness, 1, {},                                                             SE(01380) } },
    { 1381, SubclassFamily::BackdropOnly,    { kSubclassDarkness, 1, {},                                                             SE(01381) } },
    { 1390, SubclassFamily::BackdropOnly,    { kSubclassDarkness, 1, {},                                                             SE(01381) } },
    { 1391, SubclassFamily::BackdropOnly,    { kSubclassDarkness, 1, {},                                                             SE(01381) } },
    { 1392, SubclassFamily::BackdropOnly,    { kSubclassDarkness, 1, {},                                                             SE(01381) } },
    { 1420, SubclassFamily::BackdropOnly,    { kSubclassDarkness, 1, {},                                                             SE(01420) } },
    { 1421, SubclassFamily::BackdropOnly,    { kSubclassDarkness, 1, {},                                                             SE(01420) } },
};
// clang-format on
#undef PIC
#undef SE
static_assert(std::ranges::equal(kSubclassAnimationRows, kSubclassActionRows, {}, &SubclassAnimationRow::number,
                  &SubclassActionRow::number),
    "every sub-class action has its look, in the same order");

/// Rising glow: how often the glow is drawn over itself.
struct RisingGlowRow {
    int number;
    int glowDraws;
};
inline constexpr RisingGlowRow kRisingGlowRows[] = { { 1340, 2 }, { 1341, 1 } };

/// Tilted sigil: how often the second picture is drawn over itself.
struct TiltedSigilRow {
    int number;
    int innerDraws;
};
inline constexpr TiltedSigilRow kTiltedSigilRows[] = { { 1350, 1 }, { 1351, 2 } };

/// Curse circle: the seal is alpha-blended and drawn twice, or additive, once, with its own fade.
struct CurseCircleRow {
    int number;
    bool additiveSeal;
};
inline constexpr CurseCircleRow kCurseCircleRows[] = { { 1360, false }, { 1361, false }, { 1362, true } };

struct IncenseRow {
    int number;
    IncenseDraw first; ///< of P0
    IncenseDraw second; ///< of P1
};
// clang-format off
inline constexpr IncenseRow kIncenseRows[] = {
    // number  first: size blend          share    second: size blend         share
    { 1370, {  90, DX_BLEND_ADD,   2, 3 }, { 140, DX_BLEND_ALPHA, 1, 2 } },
    { 1371, {  90, DX_BLEND_ADD,   1, 1 }, { 140, DX_BLEND_ALPHA, 1, 2 } },
    { 1372, { 140, DX_BLEND_ALPHA, 1, 2 }, {  90, DX_BLEND_ADD,   1, 1 } },
    { 1373, { 140, DX_BLEND_ALPHA, 4, 5 }, {  90, DX_BLEND_ADD,   1, 1 } },
};
// clang-format on

/// How a strike ends: a white flash of base - step x f in its window, and a shake of (base - f) x times / per in
/// its window, 0 outside it (a strike without a shake never touches the amplitude).
struct StrikeFinishRow {
    int number;
    int flashFirst, flashLast, flashBase, flashStep;
    bool shakes;
    int shakeFirst, shakeLast, shakeBase, shakeTimes, shakePer;
};
// clang-format off
inline constexpr StrikeFinishRow kStrikeFinishRows[] = {
    // number  flash: window  base step   shake: window  base times per
    { 1300, 30, 44, 2520, 80, true,  30, 49, 50, 1, 2 }, // 120, 40, then nothing: a two-frame flash
    { 1301, 20, 34,  210,  6, false,  0,  0,  0, 0, 1 },
    { 1310, 30, 44, 2520, 80, true,  30, 49, 50, 1, 2 },
    { 1311, 30, 44, 2520, 80, true,  30, 49, 50, 1, 2 },
    { 1320, 20, 39,  240,  6, true,  20, 39, 40, 1, 1 },
    { 1321, 10, 25,  260, 10, true,  10, 34, 35, 2, 1 },
    { 1330,  0, 19,  100,  5, true,   0, 29, 30, 1, 2 },
    { 1331, 30, 44,  360,  8, true,  30, 49, 50, 1, 1 },
};
// clang-format on

/// A streak is a thin flare that widens and flattens until it vanishes. Its start values: x scale, y scale and the
/// (negative) y-scale step are base + random(range); its angle is random(angleRange) - angleOffset degrees.
struct StreakRow {
    int number;
    int firstSlot, lastSlot;
    int count; ///< spawned on each of the class's streak frames
    int xScaleBase, xScaleRange;
    int yScaleBase, yScaleRange;
    int yStepBase, yStepRange;
    int angleRange, angleOffset;
    int picture; ///< picture slot
};
// clang-format off
inline constexpr StreakRow kStreakRows[] = {
    // number slots      count  x scale    y scale     y step   angle     picture
    { 1310, 100, 199, 30,  60, 800,  400,  700, 30, 20, 120, 45, 3 },
    { 1320, 100, 499, 30,  60, 180,  200,  800, 20, 30, 359,  0, 2 },
    { 1321, 100, 199, 30,  60, 500,  300, 1200, 20, 30, 120, 45, 0 },
    { 1331, 100, 199, 40, 160, 320,  600,  400, 32, 32, 180,  0, 6 },
};
// clang-format on

/// True when every action of the family has a row in rows.
template <class Row, size_t N> consteval bool CoversFamily(const Row (&rows)[N], SubclassFamily family)
{
    for (const SubclassAnimationRow& action : kSubclassAnimationRows) {
        if (action.family == family && std::ranges::find(rows, action.number, &Row::number) == std::end(rows))
            return false;
    }
    return true;
}
static_assert(CoversFamily(kRisingGlowRows, SubclassFamily::RisingGlow));
static_assert(CoversFamily(kTiltedSigilRows, SubclassFamily::TiltedSigil));
static_assert(CoversFamily(kCurseCircleRows, SubclassFamily::CurseCircle));
static_assert(CoversFamily(kIncenseRows, SubclassFamily::DriftingIncense));
static_assert(CoversFamily(kStrikeFinishRows, SubclassFamily::Strike));
