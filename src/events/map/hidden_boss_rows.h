// The lines the four hidden bosses share: the pair sense something far stronger than the floor's monsters, fight
// it, and feel the dungeon change; then the notice of the seal of floor 21.
#pragma once

#include "events/core/event_script.h"

inline constexpr const char* kHiddenSense = "……待て、リゼ。@この先から、ただならぬ気配がする。";
inline constexpr const char* kHiddenFeel = "うん……あたしも感じる。@今までの魔物とは、全然違うよ……。";
inline constexpr const char* kHiddenLurks = "大樹の奥に、こんな奴が潜んでいたのか。";
inline constexpr const char* kHiddenTurnBack = "ど、どうする？　引き返す？";
inline constexpr const char* kHiddenGo = "……いや。ここまで来たんだ。@行くぞ、みんな！";
inline constexpr const char* kHiddenWon = "はぁ、はぁ……。@な、なんとか勝てたぁ……。";
inline constexpr const char* kHiddenChanged = "ああ……とんでもない相手だった。@だが、何かが変わった気がする。";
inline constexpr const char* kHiddenOpened = "うん。大樹のどこかで、@何かが開いたような……。";

inline constexpr const char* kHiddenNoticeFirst = "強大な敵を倒したことで、大樹の奥に変化が生じた。";
inline constexpr const char* kHiddenNoticeSecond = "２１Ｆに施されている封印が解けました！";

// clang-format off
/// Before the battle, in every hidden boss event.
inline constexpr TalkLine kHiddenBossLines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, kHiddenSense },
    {  20,  2, 11,  2, kHiddenFeel },
    {  30,  1, -1,  0, kHiddenLurks },
    {  40,  2, -1,  0, kHiddenTurnBack },
    {  50,  1, -1,  0, kHiddenGo },
    // After it: the first line on the step after the battle.
    {  70,  2, 11,  2, kHiddenWon },
    {  80,  1, 10,  1, kHiddenChanged },
    {  90,  2, -1,  0, kHiddenOpened },
};

/// Floor 9's hidden boss hands over its item first, so its lines after the battle come later.
inline constexpr TalkLine kHiddenBoss933Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, kHiddenSense },
    {  20,  2, 11,  2, kHiddenFeel },
    {  30,  1, -1,  0, kHiddenLurks },
    {  40,  2, -1,  0, kHiddenTurnBack },
    {  50,  1, -1,  0, kHiddenGo },
    { 100,  2, 11,  2, kHiddenWon },
    { 110,  1, 10,  1, kHiddenChanged },
    { 120,  2, -1,  0, kHiddenOpened },
};
// clang-format on
