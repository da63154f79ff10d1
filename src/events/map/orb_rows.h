// The orbs' lines: the narration as an orb vanishes, the leading pair's words with the floor whose flow of magic
// changed, and the orb that no longer answers.
#pragma once

#include "events/core/event_script.h"

inline constexpr const char* kOrbVanishes = "まばゆい光とともに、魔法珠は跡形もなく消え去った。";
inline constexpr const char* kOrbWonder = "消えた……？@今の光は、いったい何だったんだ。";
inline constexpr const char* kOrbGoSee = "よし、変わった場所を確かめに行ってみよう。";

/// The line of roster 2 naming the floor that changed, one per floor an orb acts on.
inline constexpr const char* kOrbFloor9 = "……魔力の流れが変わったよ。@第九階層のどこかで、何かが動いたみたい。";
inline constexpr const char* kOrbFloor10 = "魔力が下へ流れていく……。@第十階層で、何かが変わったんだと思う。";
inline constexpr const char* kOrbFloor11 = "この階の魔力の流れが変わった……。@どこかで道が開いたのかも。";
inline constexpr const char* kOrbFloor13 = "この階の魔力が揺らいでる……。@第十三階層のどこかに、変化があったはずだよ。";
inline constexpr const char* kOrbFloor14 = "魔力の流れが変わったよ。@第十四階層のどこかで、封印が緩んだのかも。";

/// The orb's lines with the speaker-2 line of its floor.
template <const char* const& FloorLine> struct OrbLines {
    // clang-format off
    static constexpr TalkLine kLines[] = {
        // step speaker slot portrait text
        {  10, -1, -1,  0, kOrbVanishes },
        {  20,  1, 10,  1, kOrbWonder },
        {  30,  2, 11,  2, FloorLine },
        {  40,  1, -1,  0, kOrbGoSee },
    };
    // clang-format on
};

// clang-format off
inline constexpr TalkLine kInertOrbLines[] = {
    // step speaker slot portrait text
    {  10, -1, -1,  0, "魔法珠に触れてみたが、何も起こらなかった。" },
    {  20,  1, 10,  1, "……反応がないな。" },
    {  30,  2, 11,  2, "この珠、もう力が残ってないみたい。" },
    {  40,  1, -1,  0, "仕方ない、先へ進もう。" },
};
// clang-format on
