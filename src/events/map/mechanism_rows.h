// The lines of the floor mechanisms: the sealed gates' message and the thicket of floor 3.
#pragma once

#include "events/core/event_script.h"

inline constexpr const char* kSealedGateText
    = "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。";
inline constexpr const char* kTrioResetText = "第19階層の魔法珠の状態が初期化された。";

// clang-format off
inline constexpr TalkLine kGateLines[] = {
    // step speaker slot portrait text
    {   0,  0, -1,  0, kSealedGateText },
};

/// The thicket: the leading pair and their companions find it cannot be cut; with roster 9 in the party they learn
/// that something on the floor keeps it alive.
inline constexpr TalkLine kThicketLines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "なんだ、この茂みは……。@枝が絡み合って、先に進めそうにないな。" },
    {  20,  4,  0,  4, "無理に通ろうとすると、@怪我をしてしまいそうですね……。" },
    {  30,  6, 11,  6, "刃を入れても、すぐに塞がる。@……ただの草木ではないな。" },
    {  40,  6, -1,  0, "何かの力に守られている。@その力を断たない限り、道は開けないだろう。" },
    { 100,  9,  1,  9, "拙者の術でも、これは抜けられぬでござる。@根の奥から、強い気配がするでござるよ。" },
    { 110,  6, -1,  0, "気配……。@この階のどこかに、茂みを支える主がいるということか。" },
    { 120,  4, -1,  0, "では、その主を見つけ出せば……。" },
    { 130,  9, -1,  0, "左様。主を討てば、@この茂みも力を失うはずでござる。" },
    { 200,  4, -1,  0, "今は先に進めそうにありませんね。@別の道を探してみましょう。" },
};
// clang-format on
