// Floor 18's story: the voice of the abyss shows itself on the stairs before dawn and sends its three guardians out
// of a white light, and the last rift of the post-game. Lines and rows only; the white-out is drawn in
// floor18_story.cpp.
#pragma once

#include "events/story/floor17_story_rows.h"

// clang-format off

inline constexpr TalkLine kEvent1810Lines[] = {
    // step speaker slot portrait text
    {  10,   2, 11,   2, "アルト、階段の上……！@何か、光ってるよ。" },
    {  20,   1, 10,   1, "三つの影……番人か？" },
    {  30,   1,  0, 108, "っ……！@この気配、第十二階層の……！" },
    {  40, 108, -1,   0, "……また会ったな、登る者ども。@夜明けは来ぬ。この階段で、お前たちは終わる。" },
    {  50,  44,  9,  44, "深淵の声……！@姿だけ映して、高みの見物というわけ？" },
    {  60,   1, -1,   0, "お前の思い通りにはさせない。" },
    {  70, 108, -1,   0, "ならば見せよ。@我が三位の守護者を、越えられるか。" },
    {  80,   2, -1,   0, "きゃっ……！@ま、眩しい……！" },
    {  90,   1, -1,   0, "リゼ、目を離すな！@光の中から、何か来る！" },
    { 100,  42,  9,  42, "三体同時か。@やれやれ、歓迎が手厚いね。" },
    { 110,   1, -1,   0, "全員で当たるぞ！" },
    { 130,   2, 11,   2, "はぁ……はぁ……。@三体とも、倒せた……？" },
    { 150,   1, 10,   1, "ああ。あの光も消えた。" },
    { 160,  42,  0,  42, "あいつ、姿を見せるだけで@こっちの力を測っていたのさ。" },
    { 170,  44,  1,  44, "ええ。天の門で、@わたしたちを待ち構えるつもりよ。" },
    { 180,  42, -1,   0, "ご丁寧なことだね。@……でも、これで分かった。" },
    { 190,   2, -1,   0, "何が分かったの？" },
    { 200,  44, -1,   0, "あの声は、わたしたちを恐れてる。@そうでなければ、わざわざ姿は見せないわ。" },
    { 210,   1, -1,   0, "……なら、なおさら止まれないな。" },
    { 220,   2, -1,   0, "うん！@夜明け前の階段、登りきっちゃおう！" },
    { 230,   1, -1,   0, "この先は空の果てだ。@気を引き締めていこう。" },
    { 240,   2, -1,   0, "まかせて！" },
    { 250,  42, -1,   0, "やれやれ、元気だね。@……ま、その元気に助けられてるんだけどさ。" },
    { 260,   1, -1,   0, "行こう。" },
};
/// The white light the guardians come out of: it grows over one step, then stays until the battle.
inline constexpr int kEvent1810WhiteStep = 80;
inline constexpr int kEvent1810WhiteUntil = 120;
inline constexpr int kEvent1810WhitePerFrame = 5;
inline constexpr LateMessage kEvent1810Late[] = { { 10, 20 }, { 30, 100 }, { 80, 60 } };
inline constexpr StoryPicture kEvent1810Loads[] = { { .slot = 8, .figure = 108 }, { .slot = 9, .large = false, .figure = 108 } };
inline constexpr StoryRows kEvent1810Rows{ .loads = kEvent1810Loads };
inline constexpr CEvent::EventEnemy kEvent1810Enemies[] = { { 13, 9180, 1 }, { 15, 9181, 1 }, { 16, 9182, 1 } };
inline constexpr BattleRow kEvent1810Battles[] = { { 120, 210, kEvent1810Enemies } };
inline constexpr int kEvent1810Records[] = { 9180 };
inline constexpr AfterBattleRow kEvent1810AfterBattles[] = { { .step = 130, .records = kEvent1810Records } };
inline constexpr Store kEvent1810Done[] = { { StoreKind::Flag, 1810, 2 } };
inline constexpr Ending kEvent1810Endings[] = { { .step = 270, .stores = kEvent1810Done } };
inline constexpr EventScript kEvent1810Script{ .lines = kEvent1810Lines, .pictures = kAlertAndJoinPictures,
    .lateMessages = kEvent1810Late, .stage = EventStage::DungeonVeil, .battles = kEvent1810Battles,
    .afterBattles = kEvent1810AfterBattles, .endings = kEvent1810Endings };

// The last rift: a white-winged thing smelling of the lord's dark; closing it undoes the distorted space.
inline constexpr TalkLine kEvent1811Lines[] = {
    // step speaker slot portrait text
    {   10,  44,   0,  44, "これが、最後の裂け目……。" },
    {   20,   1,  10,   1, "光が漏れている。@今までの裂け目とは、違うな。" },
    {   30,  44,  -1,   0, "白い翼……天使？@いいえ、あれも裂け目の向こうのものよ。" },
    {   40,   1,  -1,   0, "見た目に惑わされるな、ということか。" },
    {   50,  44,  -1,   0, "ええ。あの光、@終焉の主の闇と、同じ匂いがするわ。" },
    {   60,   1,  -1,   0, "……これで最後だ。@塞いで、終わりにしよう。" },
    {   70,   2,  11,   2, "うん！@回廊の歪みも、これで消えるよね！" },
    {   80,   1,  -1,   0, "行くぞ！" },
    {  100,   1,  10,   1, "……終わった。" },
    {  110,  44,   0,  44, "最後の裂け目が、閉じたわ。" },
    {  120,  44,  -1,   0, "星屑の回廊の歪みも、@もう消えているはずよ。" },
    {  130,   2,  11,   2, "やったー！@これで、大樹はほんとに元通りだね！" },
    {  140,   1,  -1,   0, "ああ。@……長い旅だったな。" },
    {  150,  44,  -1,   0, "ふふ。あなたたちとの旅、@悪くなかったわ。" },
    {  160,   1,  -1,   0, "こちらこそだ。@さあ、町へ帰ろう。" },
};
inline constexpr CEvent::EventEnemy kEvent1811Enemies[] = { { 13, 9343, 1 } };
inline constexpr BattleRow kEvent1811Battles[] = { { 90, kRiftMusic, kEvent1811Enemies } };
inline constexpr int kEvent1811Records[] = { 9343 };
inline constexpr AfterBattleRow kEvent1811AfterBattles[] = {
    { .step = 100, .records = kEvent1811Records, .recordValue = kRiftRecord } };
inline constexpr Store kEvent1811Done[] = { { StoreKind::Flag, 1811, 2 }, { StoreKind::Flag, 1611, 2 } };
inline constexpr Ending kEvent1811Endings[] = { { .step = 170, .stores = kEvent1811Done } };
inline constexpr EventScript kEvent1811Script{ .lines = kEvent1811Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .battles = kEvent1811Battles,
    .afterBattles = kEvent1811AfterBattles, .endings = kEvent1811Endings };

// clang-format on
