// What the numbers in the story's lines count, where the game keeps that count. The check
// (story_number_claims_test.cpp) reads the numbers from the lines; these rows say what each line counts. A number a
// line says as a figure of speech (一人で, 二人とも, 四つ葉, 二度と) counts nothing the game keeps and has no row.
#pragma once

#include <array>

namespace story_number_claims {

/// A line that counts the foes of its event's battle (二人まとめて, 三つの影, 三体とも).
struct FoeClaim {
    int event;
    int step;
};

/// A line that counts who set out together when the game began (これで四人そろったね).
struct SetOutClaim {
    int event;
    int step;
};

/// What an event's endings give that a line counts: the members who join, the items handed over.
enum class Given { Members, Items };

/// A line that counts what its event gives when it ends (よろしく頼む、二人とも; 石が一つ残された).
struct GivenClaim {
    int event;
    int step;
    Given given;
};

/// A line that counts what the chests of its floor hold of `item` (この階の宝箱にも、一枚).
struct ChestClaim {
    int event;
    int step;
    int item;
};

/// What a line counts of the rock gates of its floor: the gates, or the keepers of what they wait for (the events
/// that hand it over).
enum class Gates { Gates, Keepers };

/// A line that counts the rock gates of its floor or their keepers (岩の門が、二つ; 門を守る二体の番人).
struct GateClaim {
    int event;
    int step;
    Gates counts;
};

/// A line that says which piece its event sets down as it sets the last one (これで、三つ目だ): the count of `item` the
/// event takes.
struct LastPieceClaim {
    int event;
    int step;
    int item;
};

/// What the story finds one piece at a time, each piece by one event: the mist shrine's relics, the proofs the magic
/// swordsman is shown, the rifts of the corridors.
enum class Pieces { Relics, Proofs, Rifts };

/// How a line counts the pieces: which one its event's is (二つ目), or how many are left after it (残りは一つ).
enum class Reading { Which, Left };

struct PieceClaim {
    int event;
    int step;
    Pieces pieces;
    Reading reading;
};

/// A line that counts the kinds of enemies living on the floors from the first up to its own (今、十二種), and those
/// new on its own (新しいのが五種); the story's own battles are one-offs, not kinds that live there.
struct TallyClaim {
    int event;
    int step;
};

/// A line that names a floor as some floors above its own (一つ上の管路) by `word`, a word of that floor's name.
struct AboveClaim {
    int event;
    int step;
    const char* word;
};

using enum Given;
using enum Pieces;
using enum Reading;

// clang-format off
inline constexpr FoeClaim kFoeClaims[] = {
    // event step
    {  111,  70 },      // the spearwoman's trial: she alone
    { 1010,  40 },      // the two knights
    { 1010, 280 },
    { 1010, 320 },
    { 1810,  20 },      // the three guardians
    { 1810, 100 },
    { 1810, 130 },
};

inline constexpr SetOutClaim kSetOutClaims[] = {
    // event step
    {   30, 610 },
    {   30, 680 },
    {   30, 720 },
    { 2013, 750 },      // remembered at the end
};

inline constexpr GivenClaim kGivenClaims[] = {
    // event step given
    { 1010,  410, Members },    // the two knights join
    { 1310,  330, Items },      // a tablet each
    { 1410,  400, Items },
    { 1413,  100, Items },      // the seal stone out of the ice
    { 1510,  110, Items },      // the seal lords' stones
    { 1613,  110, Items },
    { 2010,  110, Items },      // the gatekeepers' seals
    { 2011,  110, Items },
};

inline constexpr ChestClaim kChestClaims[] = {
    // event step item
    {  124, 140,  13 },         // a healing leaf in a chest of floor 1
};

inline constexpr GateClaim kGateClaims[] = {
    // event step counts
    { 1900,  40, Gates::Gates },    // the sky's edge: two sealed gates, two gatekeepers
    { 1900,  60, Gates::Keepers },
};

inline constexpr LastPieceClaim kLastPieceClaims[] = {
    // event step item
    {  218, 140, 561 },         // the third shining ore in the shrine's hollows
};

inline constexpr PieceClaim kPieceClaims[] = {
    // event step pieces reading
    {  416,  40, Relics, Which },
    {  511, 190, Proofs, Which },
    { 1710,  10, Rifts,  Which },
    { 1710,  70, Rifts,  Which },
    { 1710,  80, Rifts,  Left },
    { 1710, 130, Rifts,  Left },
};

inline constexpr TallyClaim kTallyClaims[] = {
    // event step
    {  216,  40 },
};

inline constexpr AboveClaim kAboveClaims[] = {
    // event step word
    { 1300, 150, "管路" },
};
// clang-format on

} // namespace story_number_claims
