// Floor 17's story: the second rift of the post-game, a giant rising in the observatory. Lines and rows only.
#pragma once

#include "events/story/floor16_story_rows.h"

// clang-format off

inline constexpr TalkLine kEvent1710Lines[] = {
    // step speaker slot portrait text
    {   10,  44,   0,  44, "ここよ。@天文の塔の床に、二つ目の裂け目。" },
    {   20,   1,  10,   1, "さっきのより、大きいな。" },
    {   30,   1,  -1,   0, "……中で、何かが立ち上がった。" },
    {   40,   2,  11,   2, "で、でっかい……！@巨人だよ、アルト！" },
    {   60,   1,  10,   1, "……倒れたか。" },
    {   70,  44,   0,  44, "裂け目が閉じていくわ。@これで二つ目ね。" },
    {   80,   1,  -1,   0, "残りは一つか。" },
    {   90,   2,  11,   2, "最後の裂け目は、どこにあるの？" },
    {  100,  44,  -1,   0, "気配は……夜明け前の階段からね。" },
    {  110,   1,  -1,   0, "三位の守護者がいた階だな。" },
    {  120,  44,  -1,   0, "ええ。@裂け目は、強い力が眠る場所に開くみたい。" },
    {  130,   1,  -1,   0, "なら、最後の一つは手強いだろうな。" },
    {  140,   2,  -1,   0, "だいじょうぶ！@あたしたち、ここまで来たんだもん！" },
    {  150,   1,  -1,   0, "そうだな。行こう。" },
    {  160,   2,  -1,   0, "うん！" },
};
// The second rift's enemy, 9342, between 9341 of event 1610 and 9343 of event 1811. The number is
// repeated in kEvent1710Records and must match it.
inline constexpr CEvent::EventEnemy kEvent1710Enemies[] = { { 13, 9342, 1 } };
// Step 50 is the gap between the sighting of the giant at 40 and its fall at 60.
inline constexpr BattleRow kEvent1710Battles[] = { { 50, kRiftMusic, kEvent1710Enemies } };
inline constexpr int kEvent1710Records[] = { 9342 };
// Resumes at step 60 with the rifts' fixed record value, as 1610 and 1811 do.
inline constexpr AfterBattleRow kEvent1710AfterBattles[] = {
    { .step = 60, .records = kEvent1710Records, .recordValue = kRiftRecord } };
// Middle link of the rift chain: 1710 was set to 1 by kEvent1610Done, is finished with 2 here, and
// passes the 1 on to 1811.
inline constexpr Store kEvent1710Done[] = { { StoreKind::Flag, 1710, 2 }, { StoreKind::Flag, 1811, 1 } };
// One step past the last line at 160; the last rift's flag is set here and not right after the
// battle.
inline constexpr Ending kEvent1710Endings[] = { { .step = 170, .stores = kEvent1710Done } };
inline constexpr EventScript kEvent1710Script{ .lines = kEvent1710Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .battles = kEvent1710Battles,
    .afterBattles = kEvent1710AfterBattles, .endings = kEvent1710Endings };

// clang-format on
