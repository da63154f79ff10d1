// How the eleven basic actions look: their backdrop, what they load and which of the shared scripts they play.
#pragma once

#include "spells/action/spell_animation.h"
#include "spells/basic/basic_rows.h"

#include <algorithm>

/// The drawing a basic action adds to the common frame.
enum class BasicScript {
    None,
    Strike, ///< a flare shrinking onto the target, then a burst of sparks; pictures: flare, glow, spark
    Gathering, ///< a glow gathering on the concentrating unit, then a white flash
    EscapeFade, ///< the screen fades to black
};

struct BasicAnimationRow {
    int number;
    BasicScript script;
    SpellLook look;
};

// clang-format off
inline constexpr BasicAnimationRow kBasicAnimationRows[] = {
    // number  script                   dark load  pictures                                                            sound
    { 10000, BasicScript::Strike,     { 100, 1, { { 0, "img1/Spell/005.png" }, { 1, "img1/Spell/009.png" }, { 2, "img1/Spell/053.png" } }, "bgm1/SE/Spell/10000.wav" } },
    { 10001, BasicScript::Strike,     { 100, 1, { { 0, "img1/Spell/062.png" }, { 1, "img1/Spell/060.png" }, { 2, "img1/Spell/057.png" } }, "bgm1/SE/Spell/10000.wav" } },
    { 10010, BasicScript::Strike,     { 100, 1, { { 0, "img1/Spell/005.png" }, { 1, "img1/Spell/009.png" }, { 2, "img1/Spell/053.png" } }, "bgm1/SE/Spell/10000.wav" } },
    { 10011, BasicScript::Strike,     { 100, 1, { { 0, "img1/Spell/062.png" }, { 1, "img1/Spell/060.png" }, { 2, "img1/Spell/057.png" } }, "bgm1/SE/Spell/10000.wav" } },
    { 10012, BasicScript::None,       { 100, 1, {},                                                                   nullptr } },
    { 10020, BasicScript::None,       { 128, 1, {},                                                                   nullptr } },
    { 10021, BasicScript::None,       { 128, 1, {},                                                                   nullptr } },
    { 10050, BasicScript::None,       {   0, 1, {},                                                                   nullptr } },
    { 10060, BasicScript::Gathering,  { 160, 1, { { 0, "img1/Spell/030.png" } }, "bgm1/SE/Spell/10060.wav" } },
    { 10070, BasicScript::EscapeFade, {   0, 1, {},                                                                   "bgm1/SE/Spell/10070.wav" } },
    { 10071, BasicScript::None,       {   0, 1, {},                                                                   "bgm1/SE/Spell/10070.wav" } },
};
// clang-format on
static_assert(
    std::ranges::equal(kBasicAnimationRows, kBasicActionRows, {}, &BasicAnimationRow::number, &BasicActionRow::number),
    "every basic action has its look, in the same order");
