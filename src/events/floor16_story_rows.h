// Floor 16's story: the arrival in the corridor of stardust, and the underworld queen that holds the third seal, in
// the scene of floor 15's thunder god without its last word before the battle. Lines and rows only.
#pragma once

#include "events/floor15_story_rows.h"

// clang-format off

inline constexpr TalkLine kEvent1600Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "ここが第十六階層……星屑の回廊か。" },
    {  20,  2, 11,  2, "わぁ……！@床も壁も、きらきらしてる！" },
    {  30,  4,  1,  4, "まるで、夜空の中を歩いているみたいですね。" },
    {  40, 44,  0, 44, "見とれていると、足をすくわれるわよ。@この階には、黄泉の女王がいるんだから。" },
    {  50,  2, -1,  0, "黄泉の女王？" },
    {  60,  1, -1,  0, "次の封印石を持っているのは、そいつか。" },
    {  70,  4, -1,  0, "死者の国の女王……。@恐ろしい相手のようですね。" },
    {  80, 44, -1,  0, "ええ。でも、気をつけるのは女王だけじゃないわ。" },
    {  90,  1, -1,  0, "どういうことだ？" },
    { 100, 44, -1,  0, "この回廊のどこかで、空間が歪んでいるの。@踏み込めば、どこへ飛ばされるか分からない。" },
    { 110, 42,  1, 42, "僕も感じるよ。@霧とは違う、もっと深い揺らぎだ。" },
    { 120, 44, -1,  0, "近づかないことね。@今のわたしたちでは、あれには手が出せないわ。" },
    { 130,  2, -1,  0, "う、うん……。@気をつける。" },
    { 140, 44, -1,  0, "……別に、怖がらせるつもりはないのよ。" },
    { 150, 42, -1,  0, "ふふ。エステルなりに、@心配してるってことさ。" },
    { 160,  2, -1,  0, "えへへ、ありがと、エステル！" },
    { 170, 44, -1,  0, "べ、別に……。@先を急ぎましょう。" },
    { 180,  2, -1,  0, "はーい！" },
    { 190,  1, -1,  0, "まずは女王を探そう。@封印石が、天の門への道を開く。" },
    { 200, 44, -1,  0, "ええ。@わたしの剣も、そのためにあるわ。" },
    { 210, 42, -1,  0, "じゃ、星屑の散歩と洒落込もうか。" },
    { 220,  2, -1,  0, "うん、行こう！" },
    { 230, 42, -1,  0, "……歪みの方には、近づかないようにね。" },
};
inline constexpr Store kEvent1600Done[] = { { StoreKind::Flag, 1600, 2 } };
inline constexpr Ending kEvent1600Endings[] = { { .step = 240, .stores = kEvent1600Done } };
inline constexpr EventScript kEvent1600Script{ .lines = kEvent1600Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .endings = kEvent1600Endings };

inline constexpr TalkStep kEvent1613Steps[] = {
    { 130, TalkStepKind::ItemBanner, 852 }, { 140, TalkStepKind::ItemBannerExit, 852 } };
inline constexpr Jump kEvent1613Jumps[] = { { 60, 80 } };
inline constexpr CEvent::EventEnemy kEvent1613Enemies[] = { { 13, 9160, 1 } };
inline constexpr BattleRow kEvent1613Battles[] = { { 80, 210, kEvent1613Enemies } };
inline constexpr int kEvent1613Records[] = { 9160 };
inline constexpr AfterBattleRow kEvent1613AfterBattles[] = { { .step = 90, .records = kEvent1613Records } };
inline constexpr Store kEvent1613Done[] = { { StoreKind::ItemSetIfZero, 852 }, { StoreKind::Flag, 1613, 2 } };
inline constexpr Ending kEvent1613Endings[] = { { .step = 170, .stores = kEvent1613Done } };
inline constexpr EventScript kEvent1613Script{ .lines = kSealLordLines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1613Steps, .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil,
    .jumps = kEvent1613Jumps, .battles = kEvent1613Battles, .afterBattles = kEvent1613AfterBattles,
    .endings = kEvent1613Endings };

// clang-format on
