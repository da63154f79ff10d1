// The rock gates: what opens each gate code and what its rock says.
#pragma once

#include <algorithm>
#include <array>

/// What a gate waits for. `amount` and `ids` are read as each test says.
enum class GateTest {
    Never,
    BattlesWon, ///< `BattlesWon` >= amount
    Money, ///< `Money` >= amount
    // Rows with this test name their members in `ids` and leave `amount` at 0, unlike
    // `Companions`, which counts members whoever they are.
    Joined, ///< every roster member in ids has joined
    MaterialKinds, ///< at least amount item ids 500-599 obtained
    SubEquipKinds, ///< at least amount item ids 200-399 obtained
    Achievements, ///< at least amount achievements unlocked
    // `amount` says how far a flag must have come. The ending of event 1610, for one, stores 2 in
    // its own flag and 1 in flag 1710; the latter passes a test for 1 but not for 2.
    FlagsDone, ///< every flag in ids >= amount
    Obtained, ///< every item in ids obtained
    // Asks for the item in hand, where `Obtained` asks only whether it was ever gained; gate 1301
    // uses this test for its four scrolls.
    Owned, ///< every item in ids held at least once
    Crafts, ///< `CraftCount` >= amount
    Companions, ///< at least amount of roster members 1-48 joined
    // Counts over `kShadowBossFlags`, so 12 is the highest amount that can be met.
    ShadowBosses, ///< at least amount of the twelve shadow bosses defeated
    HiddenBosses, ///< all four hidden bosses defeated
};

/// A switch gate shows its notice instead of the default while its condition holds; other gates show their
/// inscription.
struct GateRow {
    // Must ascend, as the assert below the table checks. The assert lets equal codes through, and
    // `lower_bound` would then stop at the first row and hide the second.
    int code;
    GateTest test;
    long long amount;
    // Places a row does not fill are 0: { 38, 39 } is stored as { 38, 39, 0, 0 }, so code reading
    // a row must not take 0 for an id.
    std::array<int, 4> ids;
    const char* text;
    // Set on the rows whose text speaks of a switch already pressed; that text would make no sense
    // while the gate is still waiting, so `kGateDefault` stands in until then.
    bool switchNotice;
};

// Event flags, one per boss. Adding a boss also touches the array size, the amount 12 of gate 2005
// and the number written out in `k2005`.
inline constexpr std::array<int, 12> kShadowBossFlags
    = { 134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022, 2023 };
// The same four flags that gates 2020 to 2023 test one by one, in this order; gate 2018 wants them
// all together.
inline constexpr std::array<int, 4> kHiddenBossFlags = { 933, 1127, 1415, 1615 };

inline constexpr const char* kGateDefault = "大きな岩が通路を塞いでいる。@この封印はどう解くのだろうか……？";

namespace gate_texts {
// These macros join adjacent string literals, so `sentence` must itself be a literal and not a
// pointer. The "@" breaks the line, which puts the whole inscription on the second one.
#define VORLAINE_GATE_ENGRAVED(sentence) "大きな岩が通路を塞いでいる。@岩には「" sentence "」と刻んである。"
// For longer sentences: a second "@" moves the closing words to a third line.
#define VORLAINE_GATE_ENGRAVED_LONG(sentence) "大きな岩が通路を塞いでいる。@岩には「" sentence "」@と刻んである。"
// Leaves out the leading 岩には, which gives the sentence more room on the second line.
#define VORLAINE_GATE_QUOTED(sentence) "大きな岩が通路を塞いでいる。@「" sentence "」と刻んである。"
// A number written in a sentence repeats the `amount` of the gate's row: 三百 is the 300 of gate
// 400. Change both together, since nothing checks one against the other.
inline constexpr const char* k400 = VORLAINE_GATE_ENGRAVED("三百の戦いを越えし者のみ通るべし");
inline constexpr const char* k500 = VORLAINE_GATE_ENGRAVED_LONG("一万銭を携えし者に道は開かれん");
inline constexpr const char* k501 = VORLAINE_GATE_ENGRAVED("花園の巫女を伴う者のみ通るべし");
inline constexpr const char* k600 = VORLAINE_GATE_ENGRAVED("三十六種の素材を知る者のみ通るべし");
inline constexpr const char* k700 = VORLAINE_GATE_ENGRAVED("二十四の功績を挙げし者に道は開かれん");
inline constexpr const char* k701 = VORLAINE_GATE_ENGRAVED("灰の魔剣士を伴う者のみ通るべし");
inline constexpr const char* k1000 = VORLAINE_GATE_ENGRAVED("放浪の侍を伴う者のみ通るべし");
// Gates 1200 and 1201 differ only in the flag they test, 1216 for the west and 1217 for the east.
inline constexpr const char* k1200 = VORLAINE_GATE_ENGRAVED("西の間の主を討ちし者のみ通るべし");
inline constexpr const char* k1201 = VORLAINE_GATE_ENGRAVED("東の間の主を討ちし者のみ通るべし");
inline constexpr const char* k1202 = VORLAINE_GATE_ENGRAVED("六十の功績を挙げし者に道は開かれん");
// Needs flags 1610, 1710 and 1811 all at 2. The ending of event 1610 leaves the first two at 2 and
// 1, so that battle alone does not open the gate.
inline constexpr const char* k1203 = VORLAINE_GATE_ENGRAVED("深き三層の主を討ちし者のみ通るべし");
inline constexpr const char* k1204 = VORLAINE_GATE_ENGRAVED("星屑の踊り子と砂漠の剣士を伴う者のみ通るべし");
// The five crests of `k1300`, `k1302`, `k1701`, `k1702` and `k1801` are the items 850 to 854, in
// that order.
inline constexpr const char* k1300 = VORLAINE_GATE_ENGRAVED("第一の紋章を持つ者のみ通るべし");
inline constexpr const char* k1301 = VORLAINE_GATE_ENGRAVED("四巻の秘伝書を携えし者のみ通るべし");
// Shared by gates 1302 and 1501, which both wait for item 851, the one event 1510 stores on its
// ending. A new wording shows at both.
inline constexpr const char* k1302 = VORLAINE_GATE_ENGRAVED("第二の紋章を持つ者のみ通るべし");
inline constexpr const char* k1303 = VORLAINE_GATE_ENGRAVED("七十二の功績を挙げし者に道は開かれん");
inline constexpr const char* k1500 = VORLAINE_GATE_ENGRAVED("八十八の品を鍛えし者のみ通るべし");
inline constexpr const char* k1502 = VORLAINE_GATE_ENGRAVED("霧海の魔術師を伴う者のみ通るべし");
inline constexpr const char* k1701 = VORLAINE_GATE_ENGRAVED("第三の紋章を持つ者のみ通るべし");
// Shared by gates 1702 and 1901, both waiting for item 853.
inline constexpr const char* k1702 = VORLAINE_GATE_ENGRAVED("第四の紋章を持つ者のみ通るべし");
inline constexpr const char* k1801 = VORLAINE_GATE_ENGRAVED("第五の紋章を持つ者のみ通るべし");
// 二十四万 is 24 times 10000, the 240000 of gate 2001.
inline constexpr const char* k2001 = VORLAINE_GATE_ENGRAVED_LONG("二十四万銭を携えし者に道は開かれん");
inline constexpr const char* k2002 = VORLAINE_GATE_ENGRAVED("八十八の功績を挙げし者に道は開かれん");
// Gate 2003 is the one `FlagsDone` row with amount 1, so flag 2014 need not reach 2 to open it.
// That flag is unrelated to the gate whose code is also 2014.
inline constexpr const char* k2003 = VORLAINE_GATE_ENGRAVED("終焉を見届けし者のみ通るべし");
inline constexpr const char* k2004 = VORLAINE_GATE_ENGRAVED("四十六の仲間を得し者のみ通るべし");
inline constexpr const char* k2005 = VORLAINE_GATE_ENGRAVED("十二の影をすべて討ちし者のみ通るべし");
// Gates 2006 to 2009 use the same count as gate 2005 at lower marks: 1, 2, 4 and 6 of the twelve,
// whichever bosses they are.
inline constexpr const char* k2006 = VORLAINE_GATE_ENGRAVED("一つの影を討ちし者のみ通るべし");
inline constexpr const char* k2007 = VORLAINE_GATE_ENGRAVED("二つの影を討ちし者のみ通るべし");
inline constexpr const char* k2008 = VORLAINE_GATE_ENGRAVED("四つの影を討ちし者のみ通るべし");
inline constexpr const char* k2009 = VORLAINE_GATE_ENGRAVED("六つの影を討ちし者のみ通るべし");
inline constexpr const char* k2010 = VORLAINE_GATE_ENGRAVED_LONG("四十八の仲間すべてを得し者に道は開かれん");
// 116 different ids out of the 200 from 200 to 399.
inline constexpr const char* k2017 = VORLAINE_GATE_QUOTED("百十六種の補助装備を知る者のみ通るべし");
inline constexpr const char* k2018 = VORLAINE_GATE_QUOTED("隠されし四つの主を討ちし者のみ通るべし");
inline constexpr const char* k2020 = VORLAINE_GATE_QUOTED("九層に隠されし主を討ちし者のみ通るべし");
inline constexpr const char* k2021 = VORLAINE_GATE_QUOTED("十一層に隠されし主を討ちし者のみ通るべし");
inline constexpr const char* k2022 = VORLAINE_GATE_QUOTED("十四層に隠されし主を討ちし者のみ通るべし");
inline constexpr const char* k2023 = VORLAINE_GATE_QUOTED("十六層に隠されし主を討ちし者のみ通るべし");
#undef VORLAINE_GATE_ENGRAVED
#undef VORLAINE_GATE_ENGRAVED_LONG
#undef VORLAINE_GATE_QUOTED
// Shared by gates 2011, 2012, 2013 and 2019, which wait for flags 1140, 1142, 1144 and 1130, so
// the wording must fit each of these switches.
inline constexpr const char* kFloor11 = "先ほど押した11階のスイッチに呼応し、道が開けるようだ。";
inline constexpr const char* kFloor13 = "先ほど押した13階のスイッチに呼応し、道が開けるようだ。";
inline constexpr const char* kFloor14 = "先ほど押した14階のスイッチに呼応し、道が開けるようだ。";
inline constexpr const char* kFloor14Inner = "先ほど押した14階奥のスイッチに呼応し、道が開けるようだ。";
inline constexpr const char* kLowerFloor = "下の階層で作動させたスイッチに反応し、道が開けるようだ。";
} // namespace gate_texts

// clang-format off
inline constexpr GateRow kGates[] = {
    // code  test                       amount   ids                       text                    switch
    {  400, GateTest::BattlesWon,          300, {},                        gate_texts::k400,       false },
    {  500, GateTest::Money,             10000, {},                        gate_texts::k500,       false },
    {  501, GateTest::Joined,                0, { 10 },                    gate_texts::k501,       false },
    {  600, GateTest::MaterialKinds,        36, {},                        gate_texts::k600,       false },
    {  700, GateTest::Achievements,         24, {},                        gate_texts::k700,       false },
    {  701, GateTest::Joined,                0, { 25 },                    gate_texts::k701,       false },
    { 1000, GateTest::Joined,                0, { 34 },                    gate_texts::k1000,      false },
    { 1200, GateTest::FlagsDone,             2, { 1216 },                  gate_texts::k1200,      false },
    { 1201, GateTest::FlagsDone,             2, { 1217 },                  gate_texts::k1201,      false },
    { 1202, GateTest::Achievements,         60, {},                        gate_texts::k1202,      false },
    { 1203, GateTest::FlagsDone,             2, { 1610, 1710, 1811 },      gate_texts::k1203,      false },
    { 1204, GateTest::Joined,                0, { 38, 39 },                gate_texts::k1204,      false },
    { 1300, GateTest::Obtained,              0, { 850 },                   gate_texts::k1300,      false },
    { 1301, GateTest::Owned,                 0, { 846, 847, 848, 849 },    gate_texts::k1301,      false },
    { 1302, GateTest::Obtained,              0, { 851 },                   gate_texts::k1302,      false },
    { 1303, GateTest::Achievements,         72, {},                        gate_texts::k1303,      false },
    { 1500, GateTest::Crafts,               88, {},                        gate_texts::k1500,      false },
    { 1501, GateTest::Obtained,              0, { 851 },                   gate_texts::k1302,      false },
    { 1502, GateTest::Joined,                0, { 42 },                    gate_texts::k1502,      false },
    { 1701, GateTest::Obtained,              0, { 852 },                   gate_texts::k1701,      false },
    { 1702, GateTest::Obtained,              0, { 853 },                   gate_texts::k1702,      false },
    { 1801, GateTest::Obtained,              0, { 854 },                   gate_texts::k1801,      false },
    { 1901, GateTest::Obtained,              0, { 853 },                   gate_texts::k1702,      false },
    { 2001, GateTest::Money,            240000, {},                        gate_texts::k2001,      false },
    { 2002, GateTest::Achievements,         88, {},                        gate_texts::k2002,      false },
    { 2003, GateTest::FlagsDone,             1, { 2014 },                  gate_texts::k2003,      false },
    { 2004, GateTest::Companions,           46, {},                        gate_texts::k2004,      false },
    { 2005, GateTest::ShadowBosses,         12, {},                        gate_texts::k2005,      false },
    { 2006, GateTest::ShadowBosses,          1, {},                        gate_texts::k2006,      false },
    { 2007, GateTest::ShadowBosses,          2, {},                        gate_texts::k2007,      false },
    { 2008, GateTest::ShadowBosses,          4, {},                        gate_texts::k2008,      false },
    { 2009, GateTest::ShadowBosses,          6, {},                        gate_texts::k2009,      false },
    { 2010, GateTest::Companions,           48, {},                        gate_texts::k2010,      false },
    { 2011, GateTest::FlagsDone,             2, { 1140 },                  gate_texts::kFloor11,   true  },
    { 2012, GateTest::FlagsDone,             2, { 1142 },                  gate_texts::kFloor11,   true  },
    { 2013, GateTest::FlagsDone,             2, { 1144 },                  gate_texts::kFloor11,   true  },
    { 2014, GateTest::FlagsDone,             2, { 1352 },                  gate_texts::kFloor13,   true  },
    { 2015, GateTest::FlagsDone,             2, { 1416 },                  gate_texts::kFloor14,   true  },
    { 2016, GateTest::FlagsDone,             2, { 1417 },                  gate_texts::kFloor14Inner, true },
    { 2017, GateTest::SubEquipKinds,       116, {},                        gate_texts::k2017,      false },
    { 2018, GateTest::HiddenBosses,          0, {},                        gate_texts::k2018,      false },
    { 2019, GateTest::FlagsDone,             2, { 1130 },                  gate_texts::kFloor11,   true  },
    { 2020, GateTest::FlagsDone,             2, { 933 },                   gate_texts::k2020,      false },
    { 2021, GateTest::FlagsDone,             2, { 1127 },                  gate_texts::k2021,      false },
    { 2022, GateTest::FlagsDone,             2, { 1415 },                  gate_texts::k2022,      false },
    { 2023, GateTest::FlagsDone,             2, { 1615 },                  gate_texts::k2023,      false },
    { 2100, GateTest::FlagsDone,             2, { 825 },                   gate_texts::kLowerFloor, true },
};
// clang-format on

static_assert(std::ranges::is_sorted(kGates, {}, &GateRow::code)); // lookups use lower_bound
