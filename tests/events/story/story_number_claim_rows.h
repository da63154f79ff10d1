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

/// What a line counts of the rock gates of its floor: the gates, the keepers of what they wait for (the events that
/// hand it over), the events of its floor whose ends open them, or those besides its own event.
enum class Gates { Gates, Keepers, Openers, OtherOpeners };

/// A line that counts the rock gates of its floor, their keepers or their openers (岩の門が、二つ; 門を守る二体の番人;
/// 二つの天秤, もう一つの天秤).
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

/// A line that counts the parts of each switch of its floor (三つ組の仕掛け): the switch and the gate sets it swaps.
struct TrioClaim {
    int event;
    int step;
};

/// A line that counts what its event frees on the floor above (上の茂みが、一つほどけた): the blocking markers placed
/// there whose flag its endings set done.
struct FreedClaim {
    int event;
    int step;
};

/// A line that counts who, on a floor not below its own, waits for one of that floor's wanderers to fall
/// (二つの足音が、 何かを探しています): the events placed there whose branches test a wanderer's defeat; with `other`,
/// those besides the one already named (もう一つの足音).
struct HunterClaim {
    int event;
    int step;
    int floor;
    bool other = false;
};

/// A line that counts the events its event arms that play the lines of event `like` (結界の杭が三つ).
struct ArmedClaim {
    int event;
    int step;
    int like;
};

/// A line that speaks of the party as it walks when its event plays (生きてる人を数えてた): the formation holds
/// anything from the members who set out to every slot, so no count of it is true and the row holds the line to
/// naming none.
struct PartyClaim {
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
    {   37,  160, Items },      // the key that opens one locked chest, which spends a key
    {   37,  190, Items },
};

inline constexpr ChestClaim kChestClaims[] = {
    // event step item
    {  124, 140,  13 },         // a healing leaf in a chest of floor 1
};

inline constexpr GateClaim kGateClaims[] = {
    // event step counts
    { 1900,  40, Gates::Gates },    // the sky's edge: two sealed gates, two gatekeepers
    { 1900,  60, Gates::Keepers },
    { 1217,  10, Gates::OtherOpeners },   // the scales whose guardians open floor 12's gates, met the first
    { 1217,  90, Gates::Openers },        // and both tipped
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

inline constexpr TrioClaim kTrioClaims[] = {
    // event step
    { 1900,  90 },      // the sky's edge's switches
};

inline constexpr FreedClaim kFreedClaims[] = {
    // event step
    {  729,  50 },      // the belfry thicket フィオ's flowers open
};

inline constexpr HunterClaim kHunterClaims[] = {
    // event step floor
    {  812, 310,  10 },         // the two footsteps the bell hears, each after a gear
    {  812, 330,  10, true },   // the one besides ザイン
    { 1015,  30,  10, true },   // the one besides リリカ, met first
};

inline constexpr ArmedClaim kArmedClaims[] = {
    // event step like
    {  914,  80, 921 }, // the barrier stakes
};

inline constexpr PartyClaim kPartyClaims[] = {
    // event step
    {  313, 140 },      // ヨミ counts the living
};

inline constexpr AboveClaim kAboveClaims[] = {
    // event step word
    { 1300, 150, "管路" },
};
// clang-format on

} // namespace story_number_claims
