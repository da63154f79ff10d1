// Enemy skills 20000 to 20062 and 20131 to 20134: their values, effect lines, looks, display names and the member
// rows of the series that share one script.
#pragma once

#include "platform/dx.h"
#include "spells/action/action_rows.h"
#include "spells/enemy/enemy_skill.h"

#include <cstddef>

namespace enemy_skill_rows {
using namespace row_shorthand;
// Short target names keep each action row on one line. In this table the target goes with the
// accuracy column: rows aimed at the caster or an ally carry 10000 or more, while rows aimed at
// opponents stay between 0 and 30. Changing a row's target therefore usually means changing its
// accuracy too.
inline constexpr int kOne = kTargetOneOpponent, kRow = kTargetOpponentRow, kRowF = kTargetOpponentRowFalloff,
                     kAll = kTargetAllOpponents, kAlly = kTargetOneAlly, kSelf = kTargetSelf;
// The rows 20010 to 20025 walk the eight elements in the order declared here, two numbers to an
// element: the even number is the arrow at one opponent, the odd number after it the storm on all.
// Fire is 20010 and 20011, cold 20012 and 20013, and so on to physical at 20024 and 20025. The
// nature pair 20004 and 20005 stands outside that run.
inline constexpr int kFire = kElementFire, kCold = kElementCold, kWind = kElementWind, kNature = kElementNature,
                     kMystic = kElementMystic, kSpirit = kElementSpirit, kNether = kElementNether,
                     kPhys = kElementPhysical;

// clang-format off
inline constexpr ActionRow kEnemySkillRows[] = {
    // number cost   target element  atk  mag  def  mnd defR mndR power rule        accuracy  gauge step bonuses
    { 20000, kOH, 0, 0, kOne,  kNature,  110,   0,   0,   0, 50,  0, 100, kScaled,          10,  6000, 0, true },
    { 20001, kOH, 0, 0, kSelf, kNature, -100,-100,   0,   0,  0,  0, 200, kScaled,      100000,  7000, 0, true },
    { 20002, kOH, 0, 0, kOne,  kNature,  100,   0,   0,   0, 50,  0, 100, kScaled,           0,  5500, 0, true },
    { 20003, kOH, 0, 0, kSelf, kNature,    0,   0,   0,   0,  0,  0,   0, kScaled,      100000,  8000, 0, true },
    { 20004, kOH, 0, 0, kOne,  kNature,    0, 100,   0,   0,  0, 50, 120, kScaled,          20,  6000, 0, true },
    { 20005, kOH, 0, 0, kAll,  kNature,    0,  84,   0,   0,  0, 50, 100, kScaled,          20,  4800, 0, true },
    { 20006, kOH, 0, 0, kSelf, kSpirit,    0,   0,   0,   0,  0,  0,   0, kScaled,     1000000,  5000, 0, true },
    { 20007, kOH, 0, 0, kSelf, kSpirit,    0,   0,   0,   0,  0,  0,   0, kScaled,     1000000,    -1, 0, true },
    { 20008, kOH, 0, 0, kAll,  kCold,      0,  80,   0,   0,  0, 50, 100, kScaled,           0,  3600, 0, true },
    { 20009, kOH, 0, 0, kOne,  kWind,    100,   0,   0,   0, 50,  0, 100, kScaled,           0,  6000, 0, true },
    { 20010, kOH, 0, 0, kOne,  kFire,      0, 100,   0,   0,  0, 50, 110, kScaled,          20,  6000, 0, true },
    { 20011, kOH, 0, 0, kAll,  kFire,      0,  84,   0,   0,  0, 50, 100, kScaled,           0,  4800, 0, true },
    { 20012, kOH, 0, 0, kOne,  kCold,      0, 100,   0,   0,  0, 50, 100, kScaled,          20,  6000, 0, true },
    { 20013, kOH, 0, 0, kAll,  kCold,      0,  84,   0,   0,  0, 50, 100, kScaled,           0,  4800, 0, true },
    { 20014, kOH, 0, 0, kOne,  kWind,      0, 100,   0,   0,  0, 50, 100, kScaled,          20,  6000, 0, true },
    { 20015, kOH, 0, 0, kAll,  kWind,      0,  84,   0,   0,  0, 50, 100, kScaled,           0,  4800, 0, true },
    { 20016, kOH, 0, 0, kOne,  kNature,    0, 100,   0,   0,  0, 50, 110, kScaled,          20,  6000, 0, true },
    { 20017, kOH, 0, 0, kAll,  kNature,    0,  84,   0,   0,  0, 50, 100, kScaled,           0,  4800, 0, true },
    { 20018, kOH, 0, 0, kOne,  kMystic,    0, 100,   0,   0,  0, 50, 100, kScaled,          20,  6000, 0, true },
    { 20019, kOH, 0, 0, kAll,  kMystic,    0,  84,   0,   0,  0, 50, 100, kScaled,           0,  4800, 0, true },
    { 20020, kOH, 0, 0, kOne,  kSpirit,    0, 100,   0,   0,  0, 50, 100, kScaled,          20,  6000, 0, true },
    { 20021, kOH, 0, 0, kAll,  kSpirit,    0,  84,   0,   0,  0, 50, 100, kScaled,           0,  4800, 0, true },
    { 20022, kOH, 0, 0, kOne,  kNether,    0, 100,   0,   0,  0, 50, 100, kScaled,          20,  6000, 0, true },
    { 20023, kOH, 0, 0, kAll,  kNether,    0,  84,   0,   0,  0, 50, 100, kScaled,           0,  4800, 0, true },
    { 20024, kOH, 0, 0, kOne,  kPhys,      0, 100,   0,   0,  0, 50, 100, kScaled,          20,  6000, 0, true },
    { 20025, kOH, 0, 0, kAll,  kPhys,      0,  84,   0,   0,  0, 50, 100, kScaled,           0,  4800, 0, true },
    { 20026, kOH, 0, 0, kAll,  kWind,     60,   0,   0,   0,  0, 50, 100, kScaled,           0,  3200, 0, true },
    { 20027, kOH, 0, 0, kRow,  kPhys,    100,   0,   0,   0, 50,  0, 100, kScaled,           0,  3000, 0, true },
    { 20028, kOH, 0, 0, kRowF, kPhys,    100,   0,   0,   0, 50,  0, 100, kScaled,           0,  5400, 0, true },
    { 20029, kOH, 0, 0, kAlly, kNature,    0,   0, -50, -50,  0,  0, 100, PowerRule::Hook, 1000000,  6000, 0, true },
    { 20030, kOH, 0, 0, kOne,  kNature,  100,   0,   0,   0, 50,  0, 100, kScaled,           0,  6000, 0, true },
    { 20031, kOH, 0, 0, kAll,  kNature,    0,  60,   0,   0,  0, 50, 100, kScaled,           0,  3800, 0, true },
    { 20032, kOH, 0, 0, kAll,  kMystic,    0, 120,   0,   0,  0,  0, 148, kScaled,           0,  2400, 0, true },
    { 20033, kOH, 0, 0, kAll,  kNether,   50,   0,   0,   0, 50,  0, 100, kScaled,           0,  4000, 0, true },
    { 20034, kOH, 0, 0, kAll,  kFire,     10,   0,   0,   0,100,  0, 100, kScaled,           0,     0, 0, true },
    { 20035, kOH, 0, 0, kOne,  kNature,  100,   0,   0,   0, 25,  0, 100, kScaled,           0,  5000, 0, true },
    { 20036, kOH, 0, 0, kAll,  kWind,      0,  60,   0,   0,  0, 50, 100, kScaled,           0,  3800, 0, true },
    { 20037, kOH, 0, 0, kSelf, kPhys,      0,   0,   0,   0,  0,  0,   0, kScaled,       10000,  9000, 0, true },
    { 20038, kOH, 0, 0, kSelf, kPhys,      0,   0,   0,   0,  0,  0,   0, kScaled,    10000000,  2000, 0, true },
    { 20039, kOH, 0, 0, kRow,  kWind,    100,   0,   0,   0, 50,  0, 150, kScaled,          20,  3000, 0, true },
    { 20040, kOH, 0, 0, kOne,  kNature,  100,   0,   0,   0, 50,  0, 100, kScaled,           0,  6000, 0, true },
    { 20041, kOH, 0, 0, kAll,  kSpirit,    0,  40,   0,   0,  0, 50, 100, kScaled,           0,  3000, 0, true },
    { 20042, kOH, 0, 0, kOne,  kFire,    100,   0,   0,   0, 50,  0, 100, kScaled,           0,  6000, 0, true },
    { 20043, kOH, 0, 0, kAll,  kNature,   33,   0,   0,   0, 50,  0, 100, kScaled,           0,  3000, 0, true },
    { 20044, kOH, 0, 0, kOne,  kNature,  100,   0,   0,   0, 50,  0, 100, kScaled,           0,  5000, 0, true },
    { 20045, kOH, 0, 0, kSelf, kFire,      0,   0,   0,   0,  0,  0, 100, kScaled,       10000,    -1, 0, true },
    { 20046, kOH, 0, 0, kOne,  kCold,    110,   0,   0,   0, 50,  0, 124, kScaled,           0,  4800, 0, true },
    { 20047, kOH, 0, 0, kOne,  kNether,   70,   0,   0,   0,  0,  0, 100, kScaled,           0,  4000, 0, true },
    { 20048, kOH, 0, 0, kAll,  kNature,    0,  70,   0,   0,  0, 50, 150, kScaled,           0,  3600, 0, true },
    { 20049, kOH, 0, 0, kRowF, kNature,   66,   0,   0,   0, 50,  0, 166, kScaled,           0,  3600, 0, true },
    { 20050, kOH, 0, 0, kOne,  kCold,     80,   0,   0,   0, 50,  0, 100, kScaled,           0,    -1, 0, true },
    { 20051, kOH, 0, 0, kSelf, kSpirit,    0,   0,   0,   0,  0,  0,   0, kScaled,       10000,    -1, 0, true },
    { 20052, kOH, 0, 0, kSelf, kNether,    0,   0,   0,   0,  0,  0,   0, kScaled,       10000,    -1, 0, true },
    { 20053, kOH, 0, 0, kSelf, kPhys,      0,   0,   0,   0,  0,  0,   0, kScaled,       10000,    -1, 0, true },
    { 20054, kOH, 0, 0, kOne,  kCold,     80,   0,   0,   0, 50,  0, 100, kScaled,           0,  1000, 0, true },
    { 20055, kOH, 0, 0, kRow,  kSpirit,    0, 120,   0,   0,  0, 50, 120, kScaled,           0,  2500, 0, true },
    { 20056, kOH, 0, 0, kSelf, kSpirit,    0,   0,   0,   0,  0,  0, 100, kScaled,       10000,    -1, 0, true },
    { 20057, kOH, 0, 0, kOne,  kSpirit,   70,   0,   0,   0, 50,  0, 200, kScaled,          20,  5500, 0, true },
    { 20058, kOH, 0, 0, kAll,  kFire,      0,  80,   0,   0, 25, 25, 132, kScaled,           0,  4000, 0, true },
    { 20059, kOH, 0, 0, kAll,  kCold,      0,  60,   0,   0, 25, 25, 200, kScaled,           0,  4000, 0, true },
    { 20060, kOH, 0, 0, kAll,  kWind,      0,  66,   0,   0, 12, 12, 120, kScaled,           0,  4000, 0, true },
    { 20061, kOH, 0, 0, kAll,  kNature,    0, 120,   0,   0, 25, 25,  80, kScaled,           0,  4000, 0, true },
    { 20062, kOH, 0, 0, kAll,  kMystic,    0,  40,   0,   0,  0, 50, 400, kScaled,           0,  4000, 0, true },
    { 20131, kOH, 0, 0, kAll,  kNature,   60,   0,   0,   0, 50,  0, 100, kScaled,           0,  3000, 0, true },
    { 20132, kOH, 0, 0, kAll,  kFire,      0, 100,   0,   0,  0, 50, 128, kScaled,           0,  2500, 0, true },
    { 20133, kOH, 0, 0, kAll,  kCold,      0, 100,   0,   0,  0, 50, 128, kScaled,           0,  2500, 0, true },
    { 20134, kOH, 0, 0, kAll,  kSpirit,    0, 100,   0,   0,  0, 50, 200, kScaled,          30,  1000, 0, true },
};

// Written after the caster's bonuses. Amount = amount + per level x L, chance = chance + per level x L at level
// L: a line that grows by s a level from b at level 1 is written { b - s, s }.
inline constexpr ActionEffectRow kEnemySkillEffectRows[] = {
    // number entry minL  amount              chance           duration
    { 20000,  3, 0, kSet,    100,     0, kSet,    100, 0, 100 },
    { 20002,  0, 0, kAdd,  18000,     0, kAdd,    100, 0 },
    { 20003, 11, 0, kSet,    100,     0, kSet,  10000, 0 },
    { 20009,  1, 0, kAdd,   5000,     0, kAdd,     80, 0 },
    { 20026,  4, 0, kAdd,  20000,     0, kAdd,     70, 0 },
    { 20030,  0, 0, kAdd,  40000, 10000, kAdd,    100, 0 },
    { 20031,  0, 0, kAdd,   6000,  2000, kAdd,    100, 0 },
    { 20033,  1, 0, kAdd,   2500,     0, kAdd,     66, 0 },
    { 20035,  2, 0, kAdd,   5000,     0, kAdd,    100, 0 },
    { 20035, 11, 0, kAdd,    -50,     0, kAdd,    100, 0 },
    { 20035, 13, 0, kAdd,    -50,     0, kAdd,    100, 0 },
    { 20036,  1, 0, kAdd,   3600,   400, kAdd,     92, 8 },
    { 20037, 10, 0, kAdd,     12,     0, kAdd,  10000, 0 },
    { 20038, 11, 0, kAdd,    100,     0, kAdd,    100, 0 },
    { 20038, 13, 0, kAdd,    100,     0, kAdd,    100, 0 },
    { 20040,  0, 0, kAdd,   9000,  1000, kAdd,    100, 0 },
    { 20041,  5, 0, kAdd,   3200,   800, kAdd,    100, 0 },
    { 20042,  3, 0, kAdd,  10000,     0, kAdd,    100, 0 },
    { 20043, 14, 0, kAdd,    -33,     0, kAdd,    100, 0 },
    { 20043,  2, 0, kAdd,   6600,     0, kAdd,    100, 0 },
    { 20044,  1, 0, kAdd,  20000,  5000, kAdd,    100, 0 },
    { 20047,  6, 0, kAdd,   1000,     0, kAdd,     88, 0 },
    { 20048, 11, 0, kAdd,    -40,     0, kAdd,    100, 0 },
    { 20049,  3, 0, kSet,  10000,     0, kAdd,     80, 0 },
    { 20051,  2, 0, kSet,     -1,     0, kAdd,  10000, 0 },
    { 20051,  4, 0, kSet,     -1,     0, kAdd,  10000, 0 },
    { 20051,  5, 0, kSet,     -1,     0, kAdd,  10000, 0 },
    { 20051, 10, 0, kAdd,     33,     0, kAdd,  10000, 0 },
    { 20051, 11, 0, kAdd,     33,     0, kAdd,  10000, 0 },
    { 20051, 12, 0, kAdd,     33,     0, kAdd,  10000, 0 },
    { 20051, 13, 0, kAdd,     33,     0, kAdd,  10000, 0 },
    { 20051, 14, 0, kAdd,     33,     0, kAdd,  10000, 0 },
    { 20134,  3, 0, kSet,    100,     0, kAdd,    100, 0 },
};

// The # operator turns the argument into text exactly as it is spelled, so P(3, 005) gives slot 3
// and "img1/Spell/005.png" with its zeros kept. The argument never becomes a number, which is why
// 009 or 089 is allowed although neither is a valid octal literal. Write the file's digits in
// full: P(3, 5) would name "5.png".
#define P(slot, n) { slot, "img1/Spell/" #n ".png" }
// The same as P but for the img2 folder. The two mix freely within a row, since each entry carries
// its own slot: 20134 takes slots 0, 2 and 4 from img1 and slots 1 and 3 from img2.
#define Q(slot, n) { slot, "img2/Spell/" #n ".png" }
// The argument is the sound file's number, which need not be the skill's own: 20045 and 20056 both
// play 20029, 20054 plays 20050, and 20131 plays 20043. Leading zeros survive here as well, so
// SE(00525) names "00525.wav".
#define SE(n) "bgm1/SE/Spell/" #n ".wav"
// Sounds under bgm2, used by 20035 and by 20132 to 20134. 20132 and 20133 share one file, so
// replacing it changes both skills.
#define SE2(n) "bgm2/SE/Spell/" #n ".wav"
// Fills slots 0 to 4 from the position of the arguments, so their order is what tells the shared
// arrow script which picture plays which part. The numbers reach P still spelled as written:
// ARROW(177, 178, 089, 046, 016) puts "089.png" in slot 2. The expansion has no trailing comma and
// stands as the whole content of a picture list.
#define ARROW(a, b, c, d, e) P(0, a), P(1, b), P(2, c), P(3, d), P(4, e)
// The hit frame lies inside the length in every row, and for scripts built on the kit it has to
// fit the kit's fixed timing. The drop 20002, the arrows and the stings all hit at frame 26, six
// frames after the kit's impact at frame 20, so moving the hit alone would part the two. Slots may
// have gaps, and a script must not count on one its row leaves out: 20050 starts at slot 1 and
// 20027 has no slot 2. 20007 has no pictures at all.
inline constexpr ActionLookRow kEnemySkillLookRows[] = {
    // number frames hit  dark load  pictures                                                      sound
    { 20000,  80, 36, { 128, 1, { P(0, 107), P(1, 108), P(2, 109), P(3, 005) }, SE(20000) } },
    { 20001,  66, 25, { 128, 1, { P(0, 102), P(1, 110) }, SE(20001) } },
    { 20002,  64, 26, { 128, 1, { P(0, 118), P(1, 119), P(2, 114), P(3, 113), P(4, 075) }, SE(20002) } },
    { 20003,  50, 20, { 128, 1, { P(0, 034), P(1, 035) }, SE(20003) } },
    { 20004,  70, 26, { 128, 1, { ARROW(115, 116, 117, 015, 014) }, SE(20004) } },
    { 20005,  70, 30, { 140, 1, { P(0, 109), P(1, 120), P(2, 121) }, SE(20005) } },
    { 20006,  80, 50, { 128, 1, { P(0, 077), P(1, 076) }, SE(20006) } },
    { 20007,  80, 55, {   0, 0, {}, SE(20007) } },
    { 20008,  78, 34, { 160, 0, { P(0, 060), P(1, 176) }, SE(20008) } },
    { 20009,  60, 25, { 100, 1, { P(0, 005), P(1, 009), P(2, 053) }, SE(20009), 1, SE(10000) } },
    { 20010,  70, 26, { 128, 1, { ARROW(177, 178, 089, 046, 016) }, SE(20010) } },
    { 20011,  70, 30, { 140, 1, { P(0, 179), P(1, 180), P(2, 181) }, SE(20011) } },
    { 20012,  70, 26, { 128, 1, { ARROW(195, 059, 055, 106, 017) }, SE(20012) } },
    { 20013,  70, 30, { 140, 1, { P(0, 182), P(1, 183), P(2, 184) }, SE(20013) } },
    { 20014,  70, 26, { 128, 0, { ARROW(167, 142, 094, 005, 053) }, SE(20014) } },
    { 20015,  70, 30, { 140, 1, { P(0, 185), P(1, 181), P(2, 186) }, SE(20015) } },
    { 20016,  70, 26, { 128, 1, { ARROW(115, 116, 117, 015, 014) }, SE(20016) } },
    { 20017,  70, 30, { 140, 1, { P(0, 109), P(1, 120), P(2, 121) }, SE(20017) } },
    { 20018,  70, 26, { 128, 0, { ARROW(111, 112, 068, 071, 070) }, SE(20018) } },
    { 20019,  70, 30, { 140, 1, { P(0, 187), P(1, 188), P(2, 180) }, SE(20019) } },
    { 20020,  70, 26, { 128, 0, { ARROW(196, 197, 198, 019, 100) }, SE(20020) } },
    { 20021,  70, 30, { 140, 1, { P(0, 189), P(1, 121), P(2, 190) }, SE(20021) } },
    { 20022,  70, 26, { 128, 0, { ARROW(161, 112, 113, 114, 075) }, SE(20022) } },
    { 20023,  70, 30, { 140, 1, { P(0, 191), P(1, 192), P(2, 188) }, SE(20023) } },
    { 20024,  70, 26, { 128, 0, { ARROW(156, 199, 200, 019, 031) }, SE(20024) } },
    { 20025,  70, 30, { 140, 1, { P(0, 193), P(1, 194), P(2, 184) }, SE(20025) } },
    { 20026,  60, 30, { 140, 1, { P(0, 181), P(1, 186) }, SE(20026) } },
    { 20027,  60, 20, { 160, 0, { P(0, 005), P(1, 053), P(3, 167) }, SE(20027) } },
    { 20028,  66, 32, { 160, 0, { P(0, 053), P(1, 009), P(2, 005) }, SE(20028) } },
    { 20029,  70, 30, { 160, 0, { P(0, 033) }, SE(20029) } },
    { 20030,  64, 26, { 128, 1, { P(0, 118), P(1, 119), P(2, 114), P(3, 113), P(4, 075) }, SE(20030) } },
    { 20031,  78, 34, { 160, 1, { P(0, 084), P(1, 176) }, SE(20031) } },
    { 20032, 120, 60, { 160, 0, { P(0, 104), P(1, 168), P(2, 169), P(3, 170), P(4, 171), P(5, 172) }, SE(20032) } },
    { 20033,  80, 50, { 160, 0, { P(0, 026), P(1, 027), P(2, 025), P(3, 114) }, SE(20033) } },
    { 20034,  85, 40, { 160, 0, { P(0, 232), P(1, 214), P(2, 132), P(3, 207), P(4, 053) }, SE(20034) } },
    { 20035,  90, 50, { 160, 0, { P(0, 014), P(1, 021) }, SE2(20099) } },
    { 20036,  78, 34, { 160, 1, { P(0, 009), P(1, 020) }, SE(20036) } },
    { 20037,  60, 30, { 160, 1, { P(0, 041), P(1, 133), P(2, 046) }, SE(20037) } },
    { 20038,  60, 30, { 160, 1, { P(0, 235), P(1, 060), P(2, 062) }, SE(20038) } },
    { 20039,  64, 24, { 160, 0, { P(0, 236), P(1, 057), P(2, 055), P(3, 060), P(4, 182) }, SE(20039) } },
    { 20040,  60, 25, { 160, 1, { P(0, 114), P(1, 025), P(2, 075) }, SE(20040) } },
    { 20041,  78, 34, { 160, 1, { P(0, 237), P(1, 022) }, SE(20041) } },
    { 20042,  60, 25, { 160, 1, { P(0, 232), P(1, 207), P(2, 045) }, SE(20042) } },
    { 20043,  66, 36, { 160, 0, { P(0, 053) }, SE(20043) } },
    { 20044,  64, 26, { 128, 1, { P(0, 142), P(1, 119), P(2, 005), P(3, 073), P(4, 053) }, SE(20044) } },
    { 20045,  70, 30, { 160, 0, { P(0, 043) }, SE(20029) } },
    { 20046,  60, 24, { 160, 0, { P(0, 238), P(1, 017), P(2, 030) }, SE(20046) } },
    { 20047,  60, 30, { 160, 0, { P(0, 027), P(1, 114) }, SE(20047) } },
    { 20048,  60, 30, { 160, 0, { P(0, 080), P(1, 022), P(2, 039) }, SE(20048) } },
    { 20049,  58, 16, { 160, 0, { P(0, 240), P(1, 229), P(2, 189) }, SE(20049) } },
    { 20050,  65, 25, { 160, 0, { P(1, 062), P(2, 060), P(3, 057), P(4, 182) }, SE(20050) } },
    { 20051,  64, 18, { 160, 0, { P(0, 217), P(2, 060), P(3, 012) }, SE(20051) } },
    { 20052,  75, 30, { 160, 0, { P(0, 241) }, SE(20052) } },
    { 20053, 120, 60, { 160, 0, { P(0, 032) }, SE(20053) } },
    { 20054,  65, 25, { 160, 0, { P(1, 062), P(2, 060), P(3, 057), P(4, 182) }, SE(20050) } },
    { 20055, 120, 70, { 160, 0, { P(4, 053), P(5, 151), P(6, 206) }, SE(20055) } },
    { 20056,  70, 30, { 160, 0, { P(0, 043) }, SE(20029) } },
    { 20057,  60, 20, { 160, 1, { P(0, 055), P(1, 012), P(2, 058), P(3, 059), P(4, 060), P(5, 053), P(6, 062),
                                  P(7, 214) }, SE(00525) } },
    { 20058,  60, 30, { 160, 0, { P(0, 133) }, SE(20058) } },
    { 20059,  60, 30, { 160, 0, { P(0, 019), P(1, 012), P(2, 030) }, SE(20059) } },
    { 20060,  50, 25, { 160, 0, { P(0, 222) }, SE(20060) } },
    { 20061,  60, 30, { 160, 0, { P(0, 258) }, SE(20061) } },
    { 20062,  80, 50, { 160, 0, { P(1, 027), P(2, 114) }, SE(20062) } },
    { 20131,  66, 36, { 160, 0, { P(0, 053) }, SE(20043) } },
    { 20132,  70, 30, { 140, 1, { P(1, 053), P(2, 180), P(3, 186), Q(4, 320) }, SE2(20132) } },
    { 20133,  70, 30, { 140, 1, { P(1, 057), P(2, 184), P(3, 183), Q(4, 321) }, SE2(20132) } },
    { 20134,  90, 30, { 160, 0, { P(0, 240), Q(1, 322), P(2, 014), Q(3, 323), P(4, 102) }, SE2(20134) } },
};
#undef P
#undef Q
#undef SE
#undef SE2
#undef ARROW

// One entry for each action row, in the same order, read left to right and then down; the
// assertion after the tables holds the two lists together. A display name is not a key: 20004 and
// 20016 share one, as do 20005 and 20017, and 20050 and 20054. Look skills up by number.
inline constexpr SkillNameRow kEnemySkillNames[] = {
    { 20000, "跳ね種" },     { 20001, "自己再生" },   { 20002, "毒液落とし" }, { 20003, "硬化" },
    { 20004, "樹の矢" },     { 20005, "樹の嵐" },     { 20006, "号令" },       { 20007, "仲間を呼ぶ" },
    { 20008, "冷気の霧" },   { 20009, "痺れ打ち" },   { 20010, "炎の矢" },     { 20011, "炎の嵐" },
    { 20012, "氷の矢" },     { 20013, "氷の嵐" },     { 20014, "風の矢" },     { 20015, "風の嵐" },
    { 20016, "樹の矢" },     { 20017, "樹の嵐" },     { 20018, "魔の矢" },     { 20019, "魔の嵐" },
    { 20020, "聖の矢" },     { 20021, "聖の嵐" },     { 20022, "闇の矢" },     { 20023, "闇の嵐" },
    { 20024, "岩の矢" },     { 20025, "岩の嵐" },     { 20026, "咆哮" },       { 20027, "薙ぎ払い" },
    { 20028, "突進" },       { 20029, "癒しの光" },   { 20030, "毒針" },       { 20031, "毒の霧" },
    { 20032, "流星群" },     { 20033, "冥府の円陣" }, { 20034, "捨て身の炎" }, { 20035, "重い雫" },
    { 20036, "痺れの霧" },   { 20037, "力溜め" },     { 20038, "守りの構え" }, { 20039, "疾風斬り" },
    { 20040, "毒牙" },       { 20041, "沈黙の霧" },   { 20042, "火炎牙" },     { 20043, "地震" },
    { 20044, "麻痺針" },     { 20045, "再生の炎" },   { 20046, "凍える牙" },   { 20047, "丸呑み" },
    { 20048, "酸の雨" },     { 20049, "雷光一閃" },   { 20050, "八連撃" },     { 20051, "浄化" },
    { 20052, "反転の印" },   { 20053, "脱皮" },       { 20054, "八連撃" },     { 20055, "彗星" },
    { 20056, "蘇生の光" },   { 20057, "大剣" },       { 20058, "火の粉の渦" }, { 20059, "吹雪" },
    { 20060, "真空波" },     { 20061, "樹海の息吹" }, { 20062, "魔力の奔流" }, { 20131, "大地震" },
    { 20132, "爆炎" },       { 20133, "氷獄" },       { 20134, "天光の柱" },
};
// clang-format on

} // namespace enemy_skill_rows

// The initialisers go by position: action rows, looks, then effect lines, although the effect
// table is defined before the looks. The fourth table is left empty. The display names and the
// series styles are not part of this bundle, so they need the separate assertions below.
inline constexpr ActionTables kEnemySkillTables{ enemy_skill_rows::kEnemySkillRows,
    enemy_skill_rows::kEnemySkillLookRows, enemy_skill_rows::kEnemySkillEffectRows, {} };
// Checked while compiling, in each source file that includes this header, so a mismatch stops the
// build. A new skill needs its action row and its look row, each at its place in number order.
// Effect lines are optional and may repeat a number: 20001 has none and 20051 has eight. Within
// one number the entries need not ascend, as 20043 lists entry 14 before entry 2.
static_assert(TablesAgree(kEnemySkillTables), "every enemy skill has its look, every table sorted by number");
// Compares the two lists pair by pair through their number members, and their lengths as well.
// Leaving out the name of 20005 would pair its row with the name of 20006 and fail, and so would
// two names in swapped places. Only the numbers are compared, so the text itself is not checked.
static_assert(std::ranges::equal(kEnemySkillTables.rows, enemy_skill_rows::kEnemySkillNames, {}, &ActionRow::number,
                  &SkillNameRow::number),
    "every enemy skill has its display name");

/// The arrow series: one script; 20022 draws its aiming streak three times in alpha mode, the others once in add.
struct ArrowStyle {
    // The skill number, the same as in the action and look rows. Element, power and pictures come
    // from those rows; this struct holds only what the shared script varies.
    int number;
    // Repeated draws add up differently in the two modes. In add mode each draw adds the same
    // light again. In alpha mode each draw covers part of what is still showing through: at half
    // alpha, three draws cover 0.5, then 0.75, then 0.875 of the background.
    int streakDraws;
    // Add mode can only brighten what lies behind the streak, while alpha mode mixes toward the
    // picture's own colour and so can also darken it.
    int streakMode; ///< DX_BLEND_ADD or DX_BLEND_ALPHA
};

/// The mist series: one script; the members differ in puffs per frame, puff size and the outer glow's strength.
struct MistStyle {
    // The four members share their timing in the look rows, 78 frames with the hit at 34, but each
    // has its own element and pictures there.
    int number;
    // The rate decides how many puffs overlap, since a puff outlasts many births. Under puff::Step
    // a puff with step 4 needs 23 frames to brighten to 92 and 46 more to fall back to 0. Raising
    // the rate therefore asks for proportionally more room in the pool.
    int puffsPerFrame;
    // The same pair that puff::Start takes, base first. A base of 40 with range 40 gives sizes
    // from 40 up to 80, while 10 with 60 gives 10 up to 70: smaller on average and far more
    // varied.
    int sizeBase, sizeRange; ///< size base + random(range)
    // With a puff at alpha 90, true gives an outer glow of 60 and false one of 90.
    bool outerTwoThirds; ///< the outer glow at two thirds of the puff's alpha, else at the full alpha
};

/// The two stings: one script, a needle of the member's scale.
struct StingStyle {
    // Only 20030 and 20044 belong here. The drop 20002 loads the same five pictures as 20030 but
    // is not a member of this series.
    int number;
    // A factor on the picture's own size, where 1.0 leaves it unchanged. FallingNeedle applies
    // such a scale to the needle alone and draws its streak at a fixed 0.5, so this value does not
    // resize the streak.
    double needleScale;
};

/// The two stances: one script; 20038 swells a second glow and draws a larger flare core.
struct StanceStyle {
    // Both members target the caster and share the timing of 60 frames with the hit at 30.
    int number;
    // True adds the second, swelling glow; false leaves the first glow alone.
    bool afterglow;
    // A factor on the core picture's width and height alike, so 0.66 covers only about 0.44 of the
    // area that 1.0 does.
    double coreScale;
};

namespace enemy_skill_rows {
// clang-format off
inline constexpr ArrowStyle kArrowStyles[] = {
    { 20004, 1, DX_BLEND_ADD }, { 20010, 1, DX_BLEND_ADD }, { 20012, 1, DX_BLEND_ADD }, { 20014, 1, DX_BLEND_ADD },
    { 20016, 1, DX_BLEND_ADD }, { 20018, 1, DX_BLEND_ADD }, { 20020, 1, DX_BLEND_ADD }, { 20022, 3, DX_BLEND_ALPHA },
    { 20024, 1, DX_BLEND_ADD },
};
// 20031 and 20036 differ here only in the outer glow; what else sets them apart comes from their
// other rows. 20008 makes the fewest puffs but the largest on average, and 20041 the most. Keep
// the numbers ascending, as the assertion below requires.
inline constexpr MistStyle kMistStyles[] = {
    { 20008, 2, 40, 40, true }, { 20031, 4, 10, 60, true }, { 20036, 4, 10, 60, false }, { 20041, 5, 10, 60, true },
};
// The scales belong with each member's own needle picture, 118 for 20030 and 142 for 20044, so
// swapping a picture in the look rows may call for a new scale here.
inline constexpr StingStyle kStingStyles[] = { { 20030, 1.5 }, { 20044, 0.3 } };
// These values change only the look. What the stances do to the caster is set by their effect
// lines, one for 20037 and two for 20038.
inline constexpr StanceStyle kStanceStyles[] = { { 20037, false, 0.66 }, { 20038, true, 1.0 } };
// clang-format on
} // namespace enemy_skill_rows

// Keeps each style table in ascending number order, so a lookup may rely on it; a new member goes
// in at its place, not at the end. The test accepts equal neighbours and does not compare with the
// action rows, so whoever adds a member must see that its number is unique and belongs to a skill
// above.
static_assert(std::ranges::is_sorted(enemy_skill_rows::kArrowStyles, {}, &ArrowStyle::number)
    && std::ranges::is_sorted(enemy_skill_rows::kMistStyles, {}, &MistStyle::number)
    && std::ranges::is_sorted(enemy_skill_rows::kStingStyles, {}, &StingStyle::number)
    && std::ranges::is_sorted(enemy_skill_rows::kStanceStyles, {}, &StanceStyle::number));
