// What the story's claims are about. The words that make a claim are found in the lines by the check
// (story_claims_test.cpp); these rows say which item, member or place the words speak of, as a line often names them
// only by 「それ」 or not at all. A line with such words and no row fails the check, and so does a row its line no
// longer bears out: a new line that names an item, its source, someone's weapon or a floor gets its row here.
#pragma once

#include "events/story/floor01_story_rows.h"
#include "events/story/floor07_story_rows.h"
#include "events/town/repair_terms.h"
#include "party/party.h"
#include "support/item_sources.h"

#include <array>
#include <cstdint>

namespace story_claims {

using item_sources::Source;

/// A line that names where an item comes from. Item 0 is a line that speaks of no one item (素材, 良い品, a lost
/// thing, a reward that is no item), held only to saying what its row says. Floor 0 is anywhere in the tower; a
/// drop or a chest may be held to one floor.
struct SourceClaim {
    int event;
    int step;
    int item;
    Source source;
    int floor = 0;
    /// False for a line that says the item does not come from there.
    bool holds = true;
};

/// The weapons and arts a line can give someone.
enum class Art { Bow, Spear, Blade, MagicBlade, Fan, Magic, Healing };

/// A line that names a weapon or an art, and whose it is: a roster number, or 0 when it is no roster member's own
/// (an enemy's, the controlled swordswoman's, a thing or a figure of speech).
struct ArtClaim {
    int event;
    int step;
    Art art;
    int member;
};

/// Where what a place row speaks of is: an event's marker, the rock gates an event's flag opens, a locked chest, a
/// wandering enemy.
enum class Reach { Placed, Opens, LockedChest, Wanders };

/// A line that names a floor by its number or its name, and what it speaks of there, by number (events, a chest,
/// the enemy that wanders): the one it promises to meet, the place it remembers, the floors a search spans.
struct PlaceClaim {
    int event;
    int step;
    std::array<int, 2> there;
    Reach reach = Reach::Placed;
};

/// A line that counts what an event asks for (癒しの葉が三枚, 二つ揃えば), and the event that takes it when it
/// ends: of `item`, or of item 0 the count of different items it takes.
struct CountClaim {
    int event;
    int step;
    int taker;
    int item;
};

/// What the story gathers one piece at a time: the keeper's lost stones, the tablets of the four hollows.
enum class Gathered { Stones, Tablets };

/// A line that counts all of a set (五つ全部, 四つのくぼみ). The player may meet the events that hand the pieces over
/// in any order (some stand in side rooms, two share a floor), so no line counts what is still out or names an ordinal.
struct LeftClaim {
    int event;
    int step;
    Gathered set;
};

/// Which of the events a spread row counts: all of them, the ones on the line's own floor (この階に), the ones on
/// the floor above (上の鐘楼に), the ones quieted and the ones still frozen when the line plays (「半分」 is read as
/// half of all of them, 「一つも」 as none); or a one that counts none of them (一つずつ).
enum class Part { None, All, Here, Above, Quieted, Frozen, One };

/// A line that counts the frozen roots the witch's power comes from, its counts in the order it says them. The
/// lines of a step the quieted roots pick are told apart by `variant`: the witch plays a counted step's n-th line
/// with n roots quieted; any other step counts the roots quieted only where her jump to it fixes how many.
struct SpreadClaim {
    int event;
    int step;
    std::array<Part, 3> parts;
    int variant = 0;
};

/// A line that names an amount the game's rules fix: a fee, how many fight or follow. A line that names several has
/// a row for each.
struct AmountClaim {
    int event;
    int step;
    std::int64_t amount;
};

/// What the game holds of an item a line names: an event that hands it over, one that takes it from the bag, one
/// whose branches test the bag for it, a rock gate that asks for it, a chest that holds it (any chest for `by` 0),
/// the workshop's repair that takes it, a recipe that makes or uses it; or nothing, for an item named only in
/// passing.
enum class Behind { Gives, UsesUp, Checks, Unlocks, InBox, Repair, Workshop, Passing };

/// A line that names an item by the item table's name, and what the game holds of it: `by` is the event, the gate
/// code or the chest (a recipe's result or material needs none). A line that names several has a row for each;
/// `variant` is the row of a step that has several lines (0 its first).
struct ItemClaim {
    int event;
    int step;
    int item;
    Behind behind;
    int by = 0;
    int variant = 0;
};

using enum Source;
using enum Art;
using enum Reach;
using enum Gathered;
using enum Part;
using enum Behind;

// clang-format off
inline constexpr SourceClaim kSourceClaims[] = {
    // event step item source floor
    {   32, 130,   0, Shop },       // ミュウ's fee
    {   34,  50,   0, Shop },       // the shop sells equipment
    {   35,  50,   0, Drop },       // the records keep what monsters drop
    {   37, 150,   0, Chest },      // locked chests in the tower
    {   37, 220,   0, Chest },
    {   43, 150, 517, Drop,  2 },   // the nectar: floor 2's wanderer
    {  100,  70,   0, Drop },       // materials
    {  124,  90,  13, Shop },
    {  124, 140,  13, Shop },
    {  124, 140,  13, Chest, 1 },
    {  210, 220,   0, Drop },       // good things
    {  211, 110, 561, Drop,  2 },   // the ore: the galleries' monsters
    {  300,  70,   0, Drop },
    {  312, 130,   0, Chest },      // ピピ's treasure hunt: a chest nobody opened
    {  312, 140,   0, Chest },
    {  314, 120,  28, Shop },
    {  420, 230,   0, Chest },
    {  514,  10,   0, Chest },
    {  514,  20,   0, Chest },
    {  514, 260,   0, Chest },
    {  616,  30,  29, Shop },
    {  711, 230,   0, Chest },
    {  711, 250,   0, Chest },
    { 1010, 400,   0, Reward },     // the view from the top
    { 1012, 260,   0, Reward },     // リリカ joins as thanks
    { 1013,  50,   0, Reward },
    { 1019, 330,   0, Drop },       // rust taken off
};

inline constexpr ArtClaim kArtClaims[] = {
    // event step art member
    {   30, 220, Magic,       4 },
    {   30, 700, Magic,       4 },
    {   32,  50, Magic,      29 },
    {   32, 100, Magic,      29 },
    {   46, 120, Magic,       2 },
    {   48, 100, Spear,       6 },
    {   49,  80, Blade,       0 },  // リゼ jokes
    {   50,  70, Magic,      29 },
    {   51, 160, Magic,      29 },
    {  100, 150, Magic,       4 },
    {  110,  70, Spear,       6 },
    {  110, 110, Spear,       6 },
    {  110, 200, Spear,       6 },
    {  111, 110, Spear,       6 },
    {  112, 370, Magic,       9 },
    {  115, 160, Blade,      19 },
    {  116, 250, Blade,      19 },
    {  119,  30, Bow,         7 },
    {  119,  70, Bow,         7 },
    {  119, 170, Bow,         7 },
    {  122,  60, Bow,        18 },
    {  210, 290, Magic,       9 },
    {  212,  30, Magic,      16 },
    {  212,  60, Magic,      16 },
    {  212,  70, Magic,      16 },
    {  212, 140, Magic,      16 },
    {  212, 180, Magic,      16 },
    {  216,  10, Bow,        18 },
    {  217,  90, Magic,       0 },  // magic against the sentry, anyone's
    {  300, 150, Magic,       4 },
    {  314,  90, Blade,      34 },
    {  314, 140, Blade,      34 },
    {  319,  40, MagicBlade, 44 },
    {  319, 120, Blade,       0 },  // an edge that does not cut the thicket
    {  321, 230, Blade,      34 },
    {  321, 240, Blade,      34 },
    {  321, 260, Blade,      34 },
    {  326,  30, Blade,       0 },
    {  326, 100, Magic,       9 },
    {  410,  70, Bow,        18 },
    {  411, 320, Bow,        18 },
    {  412, 230, Magic,       0 },  // the sentry's ward
    {  413, 120, Magic,      16 },
    {  413, 190, Blade,      17 },
    {  417,  10, Fan,        33 },
    {  417,  70, Fan,        33 },
    {  417,  80, Fan,        33 },
    {  417, 110, Blade,       0 },  // her master's sword, taken
    {  418,  80, MagicBlade, 25 },
    {  421,  20, Blade,      25 },
    {  421, 170, Blade,      25 },
    {  421, 350, Blade,      25 },
    {  422, 410, MagicBlade, 25 },
    {  422, 570, Blade,      25 },
    {  422, 580, Blade,      25 },
    {  422, 610, Blade,      25 },
    {  422, 650, MagicBlade, 25 },
    {  422, 670, Blade,      25 },
    {  422, 820, Blade,       0 },  // crossing blades, a figure of speech
    {  510, 310, Magic,      21 },
    {  510, 360, Magic,      21 },
    {  513, 190, Magic,      16 },
    {  513, 280, Magic,      16 },
    {  513, 400, Magic,      16 },
    {  513, 890, Blade,      17 },
    {  513, 940, Blade,      17 },
    {  515, 150, Blade,       0 },
    {  515, 180, Blade,       0 },  // the party's
    {  610,  40, Magic,      24 },
    {  610, 280, Blade,      25 },
    {  612,  20, Blade,      34 },
    {  613,  80, Blade,       0 },  // ハルカ's master's sword
    {  613, 120, Blade,       0 },
    {  616, 230, Blade,      34 },
    {  616, 240, Blade,      34 },
    {  721, 110, Blade,       0 },  // the silver saint's arms
    {  721, 150, Blade,       0 },
    {  722,  50, Magic,       0 },  // the forest's binding
    {  723,  40, Blade,       0 },
    {  723,  50, Blade,       0 },
    {  723,  70, Blade,       0 },
    {  723,  90, Blade,       0 },
    {  811, 210, Magic,       0 },  // a spell felt from above
    {  811, 220, Magic,       0 },
    {  814,  60, Magic,      43 },
    {  814, 120, Magic,      43 },
    {  814, 130, Magic,      43 },
    {  814, 280, Magic,      43 },
    {  814, 330, Magic,      43 },
    {  814, 410, Magic,      43 },
    {  815,  80, Blade,       0 },  // the controlled swordswoman's
    {  815, 150, Blade,       0 },
    {  815, 160, Blade,       0 },
    {  815, 190, Blade,       0 },
    {  815, 220, Blade,       0 },
    {  815, 270, Fan,        33 },
    {  815, 280, Blade,       0 },
    {  815, 300, Blade,      40 },
    {  815, 370, Fan,        33 },
    {  815, 370, Blade,       0 },
    {  815, 450, Blade,       0 },
    {  815, 490, Fan,        33 },
    {  815, 500, Fan,        33 },
    {  815, 540, Blade,       0 },
    {  815, 620, Fan,        33 },
    {  815, 640, Magic,      33 },
    {  815, 660, Blade,       0 },
    {  815, 810, Fan,        33 },
    {  816,  40, Blade,       0 },  // whether an edge cuts the frozen root
    {  817,  40, Blade,       0 },
    {  818,  40, Blade,      39 },
    {  818,  60, Blade,      39 },
    {  818, 120, Blade,      39 },
    {  818, 130, Blade,      39 },
    {  819,  20, Blade,       0 },
    {  910,  30, Blade,      34 },
    {  910,  40, Blade,      34 },
    {  911,  30, Blade,      34 },
    {  911,  40, Blade,      34 },
    {  911, 230, Blade,      34 },
    {  911, 240, Blade,      34 },
    {  911, 250, Blade,      34 },
    {  911, 320, Blade,      34 },
    {  911, 330, Blade,      34 },
    {  912, 140, Blade,      40 },
    {  912, 460, Blade,      40 },
    {  912, 480, Blade,      40 },
    {  913,  40, Blade,       0 },
    {  913, 110, Blade,      40 },
    {  913, 140, Blade,      40 },
    {  913, 690, Blade,      40 },
    {  914,  40, Magic,       0 },
    {  915, 150, Blade,      40 },
    { 1011,  40, Blade,      17 },
    { 1011, 240, Magic,      16 },
    { 1014,  20, Blade,      39 },
    { 1014,  90, Blade,      39 },
    { 1015, 130, Blade,      39 },
    { 1015, 170, Blade,      39 },
    { 1016,  10, Blade,      39 },
    { 1016,  30, Blade,      39 },
    { 1016, 280, Blade,      39 },
    { 1017,  10, Blade,      39 },
    { 1017,  60, Blade,      39 },
    { 1017, 190, Blade,      39 },
    { 1018, 180, Blade,      17 },
    { 1018, 230, Blade,      17 },
    { 1018, 700, Magic,      16 },
    { 1021, 110, Blade,      44 },
    { 1113, 140, Magic,      48 },
    { 1114,  20, Blade,       0 },  // a sound
    { 1212, 960, Blade,       0 },
    { 1213,  20, Blade,      39 },
    { 1214,  20, Blade,       0 },
    { 1214,  50, Blade,      39 },
    { 1214, 140, Blade,      39 },
    { 1214, 210, Blade,      39 },
    { 1214, 230, Blade,      39 },
    { 1214, 290, Blade,       0 },  // the controlled swordswoman's, seen in the belfry
    { 1214, 300, Blade,      39 },
    { 1214, 320, Blade,      39 },
    { 1300,  90, Magic,       0 },  // the floor's heat
    { 1310,  30, Magic,      21 },
    { 1310, 220, Magic,      21 },
    { 1312, 310, Magic,       9 },
    { 1312, 410, Magic,       9 },
    { 1411,  90, Magic,      42 },
    { 1411, 110, Magic,      42 },
    { 1412,  40, Magic,      42 },
    { 1412,  60, Magic,      42 },
    { 1412,  70, Magic,      42 },
    { 1511,  10, Blade,      44 },
    { 1511, 140, Blade,      44 },
    { 1511, 220, Blade,       0 },  // the party's
    { 1511, 280, Blade,      44 },
    { 1600, 200, Blade,      44 },
    { 1611,  90, Blade,      44 },
    { 2012, 100, Magic,       4 },
    { 2013,  80, Blade,      44 },
    { 2013, 180, Blade,      39 },
    { 2013, 190, Blade,      39 },
    { 2013,1020, Magic,      42 },
    { 2013,1060, Blade,      44 },
    { 2110,1200, Healing,     0 },  // resting before the fight
    { 2110,1230, Blade,      44 },
    { 2111,1200, Healing,     0 },
    { 2111,1230, Blade,      44 },
    { 2112,1200, Healing,     0 },
    { 2112,1230, Blade,      44 },
    { 2113,1200, Healing,     0 },
    { 2113,1230, Blade,      44 },
};
inline constexpr ItemClaim kItemClaims[] = {
    // event step item behind by
    {   40,  80,  561, Repair },          // what the repair takes
    {   40,  80,  567, Repair },
    {   40, 130,  561, Repair },
    {   40, 130,  567, Repair },
    {   40, 140,  561, Repair },
    {   40, 140,  567, Repair },
    {   41, 200,  561, Repair },
    {   41, 200,  567, Repair },
    {   42,  60,  561, Workshop },        // the materials the workshop learns to craft with
    {   42,  60,  567, Workshop },
    {   43, 110,  517, UsesUp,    44 },   // the crafting machine's part
    {   43, 120,  517, UsesUp,    44 },
    {   43, 140,  517, UsesUp,    44 },
    {   44,  10,  517, UsesUp,    44 },
    {   49,  30,  802, InBox },           // the stone found in the tower
    {  115,  90,  820, UsesUp,   116 },   // the star sand 116 trades for
    {  115, 140,  820, UsesUp,   116 },
    {  116,  10,  820, Checks,   116 },
    {  116, 110,  820, Checks,   116 },
    {  116, 160,  820, UsesUp,   116 },
    {  127,  10,   13, Checks,   127 },   // the wind rite's leaves
    {  213, 120,  824, UsesUp,   220 },   // the watch and the necklace that mend the mask
    {  213, 120,  825, UsesUp,   220 },
    {  213, 200,  824, UsesUp,   220 },
    {  213, 200,  825, UsesUp,   220 },
    {  214,  70,  821, Gives,    214 },   // the shrine maiden's bell
    {  218, 250,  561, UsesUp,   218 },   // the ore the shrine took
    {  220,  20,  824, UsesUp,   220 },
    {  220,  20,  825, UsesUp,   220 },
    {  314,  70,   28, UsesUp,   321 },   // the necklace the samurai seeks
    {  314,  80,   28, UsesUp,   321 },
    {  315,  90,  826, UsesUp,   316 },   // the broken mask
    {  316,  30,  824, UsesUp,   220 },
    {  316,  30,  825, UsesUp,   220 },
    {  317,  40,  824, Gives,    317 },
    {  317, 150,  825, Gives,    415 },   // the necklace the ice witch wears
    {  321,  10,   28, Checks,   321 },
    {  321, 210,   28, UsesUp,   321 },
    {  400, 130,  825, Gives,    415 },
    {  415,  30,  825, Gives,    415 },
    {  416,  50,  823, Gives,    416 },   // the black feather
    {  418, 150,  839, Gives,    511 },   // the lamp and the ring
    {  421, 180,  839, Gives,    511 },
    {  421, 180,  840, Gives,    610 },
    {  422, 430,  839, UsesUp,   422 },
    {  422, 430,  840, UsesUp,   422 },
    {  510,  80,  821, UsesUp,   510 },   // the shrine's relics
    {  510,  90,  823, UsesUp,   510 },
    {  612,  90,   29, UsesUp,   616 },   // the stronger necklace
    {  616,  10,   29, Checks,   616 },
    {  616, 210,   29, UsesUp,   616 },
    {  616, 270,   30, UsesUp,   911 },   // the great necklace he goes on to seek
    {  710,  21,  274, Passing },         // a figure in silver armour, no item
    {  810, 120,  219, UsesUp,   812 },   // the heart crystals for the bell's soul
    {  810, 130,  219, UsesUp,   812 },
    {  810, 210,  219, Checks,   810 },   // one found before
    {  810, 250,  219, UsesUp,   812 },
    {  910,  60,   30, UsesUp,   911 },
    {  910,  70,   30, UsesUp,   911 },
    {  911,  60,   30, UsesUp,   911 },
    {  911,  70,   30, UsesUp,   911 },
    {  911, 210,   30, UsesUp,   911 },
    { 1111, 270,  846, Gives,   1111 },   // the tablets of the gate of four hollows
    { 1300,  30,  519, Passing },         // the floor's great crystal, not the material
    { 1300,  50,  519, Passing },
    { 1300, 170,  519, Passing },
    { 1310,  10,  846, Unlocks, 1301 },
    { 1310, 200,  846, Unlocks, 1301 },
    { 1314,  60,  288, Checks,  1314 },   // the shield that would hold against the song
    { 1314, 340,  288, Checks,  1314 },
    { 1315,  10,  519, Passing },
    { 1315,  20,  519, Passing },
    { 1410, 360,  848, Gives,   1410 },
};

inline constexpr CountClaim kCountClaims[] = {
    // event step taker item
    {  124,  80,  127,  13 },   // the healing leaves the wind rite asks for
    {  124, 150,  127,  13 },
    {  127,  20,  127,  13 },
    {  127, 110,  127,  13 },
    {  211,  70,  218, 561 },   // the shining ore for the shrine's hollows
    {  211, 120,  218, 561 },
    {  218,  20,  218, 561 },
    {  218, 110,  218, 561 },
    {  213, 140,  220,   0 },   // the mask's silver and stone, remade into two things
    {  220,  30,  220,   0 },   // the watch and the necklace for the mask
    {  416, 100,  510,   0 },   // the mist shrine's relics
    {  421, 370,  422,   0 },   // the lamp and the ring
    {  421, 380,  422,   0 },
    {  422, 430,  422,   0 },
    {  422, 720,  422,   0 },
    {  510, 100,  510,   0 },   // the shrine's three relics
    {  510, 110,  510,   0 },
    {  510, 190,  510,   0 },
    {  510, 250,  510,   0 },
    {  510, 400,  510,   0 },
    {  810, 150,  812, 219 },   // the heart crystals for the bell's soul
    {  810, 160,  812, 219 },
    {  810, 330,  812, 219 },
    {  812,  20,  812, 219 },
    {  812, 120,  812, 219 },
    {  812, 150,  812, 219 },
};

inline constexpr LeftClaim kLeftClaims[] = {
    // event step set
    {   50,  80, Stones  },   // the keeper's lost stones
    {   50, 160, Stones  },
    {   51,  20, Stones  },   // all of them brought back
    {   51,  30, Stones  },
    { 1111, 290, Tablets },   // the four tablets of the furnace's gate
    { 1311,  20, Tablets },   // the gate's four hollows
    { 1311,  90, Tablets },
};

inline constexpr SpreadClaim kSpreadClaims[] = {
    // event step parts
    {  712, 230, { All, Here, Above } },
    {  712, 240, { All } },
    {  712, 270, { All } },
    {  712, 280, { All } },
    {  718,  10, { Quieted } },             // not one quieted yet
    {  718,  30, { Here, Above } },
    {  718, 550, { Quieted, Frozen }, 0 },  // the count the witch keeps
    {  718, 550, { Quieted, Quieted }, 1 }, // 「二つ」 and 「半分」 both
    {  718, 550, { Quieted, Frozen }, 2 },
    {  718, 560, { One }, 0 },              // one at a time
    {  718, 560, { Quieted }, 1 },          // 「半分」
    {  718, 560, { Frozen }, 2 },           // 「最後の一つ」: the one still frozen
    {  718, 1000, { All } },
    {  718, 1020, { All } },
};

inline constexpr AmountClaim kAmountClaims[] = {
    // event step amount
    {   40,  80, kRepairFee },                        // the workshop's fee
    {   47,  50, kFrontRowSlots },                    // who fights and who follows
    {  111,  50, kFrontRowSlots },                    // the trial fought by the front row
    {  111, 220, kFrontRowSlots },
    {   47,  60, kFrontRowSlots },
    {   47,  60, kFormationSlots - kFrontRowSlots },
    {  131, 180, kYuuriCompany },                     // the company ユウリ waits for
};

inline constexpr PlaceClaim kPlaceClaims[] = {
    // event step there
    {   43, 150, { 8001 }, Wanders },   // the nectar's wanderer
    {   43, 160, { 8001 }, Wanders },
    {   50, 140, {  516,  717 } },      // the library's stones, first and last
    {   50, 150, {  516,  717 } },
    {  100,  20, {  100 } },            // arrivals name their own floor
    {  117,  90, {  712 } },            // イサナ's promise in the ice
    {  117, 110, {  712 } },
    {  117, 170, {  419 } },            // the three met again
    {  117, 230, {  419 } },
    {  200,  10, {  200 } },
    {  200,  20, {  200 } },
    {  200,  90, {  200 } },
    {  216,  30, {  216 } },
    {  216, 140, {  410 } },            // the counter's next tally
    {  300,  20, {  100 } },            // floor 1's arrival, repeated word for word and armed by nothing
    {  313, 153, {  413 } },            // the flame knight's trial
    {  313, 160, {  413 } },
    {  315, 330, {  415 } },            // the ice witch with the necklace
    {  400,  20, {  400 } },
    {  412, 151, {  710 } },            // the voice calling セリカ
    {  412, 330, {  710 } },
    {  413, 220, {  513 } },            // the rest of the trial
    {  413, 270, {  513 } },
    {  418, 100, {  515 } },            // ソフィア's barrier
    {  418, 110, {  515 } },
    {  419,  80, {  712 } },
    {  419, 180, {  712 } },
    {  420, 230, {  514 } },            // the treasure hunt's box
    {  420, 240, {  514 } },
    {  421, 210, {  610 } },            // the rock king
    {  422, 230, {  610 } },
    {  511, 270, {  610 } },
    {  513,  10, {  413 } },
    {  514, 250, {  611 } },            // the next mark of the hunt
    {  516, 160, {  516,  717 } },
    {  520, 160, {  710 } },
    {  520, 240, {  710 } },
    {  611, 240, {  711 } },
    {  613, 220, {  613 } },
    {  613, 230, {  613 } },
    {  614,  40, {  614 } },
    {  615, 120, {  716,  717 } },      // as far as the stones strayed
    {  700,  30, {  700 } },
    {  711, 240, {  886 }, LockedChest },
    {  810,  20, {  520 } },            // where アイリス was met
    {  811, 230, {  914 } },            // the barrier's stakes
    {  812, 340, { 1012, 1015 } },      // the two footsteps
    {  815, 300, {  613 } },            // ネネ's first test
    {  819,  50, {  729 } },            // what frees the thicket above
    {  825,  30, {  825 }, Opens },     // the orbs name the floor whose gate they open
    {  913, 540, { 1212 } },            // ネネ's watch
    {  913, 770, { 1314 } },            // サクヤ and the singer
    { 1000,  40, { 1000 } },
    { 1011,  60, {  513 } },            // ラザン at the altar's flame
    { 1011, 270, {  513 } },
    { 1014, 130, { 1212 } },
    { 1017, 130, { 1214 } },            // ザイン's reckoning
    { 1018, 100, {  513 } },
    { 1018, 590, {  513 } },
    { 1020,  50, { 1110 } },
    { 1110,  20, { 1110 } },
    { 1110, 310, { 1110 } },
    { 1111, 290, { 1311 } },            // the gate of four hollows
    { 1112,  20, { 1000 } },            // the great hall's gears
    { 1113, 110, { 1612 } },            // ミント's clovers
    { 1140,  30, { 1140 }, Opens },
    { 1142,  30, { 1142 }, Opens },
    { 1144,  30, { 1144 }, Opens },
    { 1210,  10, { 1210 } },
    { 1212,  20, { 1212 } },
    { 1212, 851, { 1314 } },
    { 1300,  20, { 1300 } },
    { 1312, 370, {  816 } },            // the belfry's frozen roots
    { 1312, 380, {  816 } },
    { 1352,  30, { 1352 } },            // never shown: nothing arms this orb, and its gate stands on no floor
    { 1413, 120, { 1311 } },            // the rock gate the seal stone fits
    { 1413, 220, { 1311 } },
    { 1416,  30, { 1416 }, Opens },
    { 1417,  30, { 1417 }, Opens },
    { 1600,  10, { 1600 } },
    { 1610, 190, { 1710 } },            // the second rift
    { 1612, 310, { 1113 } },            // the talking grimoire
    { 1612, 420, { 1113 } },
    { 1612, 590, { 1113 } },
    { 1710,  10, { 1710 } },
    { 1710, 100, { 1810 } },            // the last rift
    { 1810,  30, { 1212 } },            // the shadow met before
    { 1810, 220, { 1810 } },
    { 1810, 230, { 1900 } },
    { 1811, 120, { 1610 } },
    { 1900,  10, { 1900 } },
    { 1900, 110, { 1900 } },
    { 2010,  40, { 1900 } },            // the rock gates of the sky's edge
    { 2010, 150, { 1900 } },
    { 2011,  40, { 1900 } },
    { 2011, 150, { 1900 } },
    { 2013,1030, { 1610 } },
    { 2110,  10, { 2110 } },
    { 2111,  10, { 2111 } },
    { 2112,  10, { 2112 } },
    { 2113,  10, { 2113 } },
};
// clang-format on

} // namespace story_claims
