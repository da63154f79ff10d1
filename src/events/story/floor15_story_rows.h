// Floor 15's story: the thunder god that holds the second seal (its scene is the one the underworld queen of floor
// 16 plays too, a line shorter), and エステル's test of the party. Lines and rows only.
#pragma once

#include "events/story/story_event.h"

// clang-format off

/// The lords of floors 15 and 16 that hold a seal: one scene for both.
inline constexpr TalkLine kSealLordLines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "アルト……この先、すごく強い気配がする。" },
    {  20,  1, 10,  1, "ああ。この階の主だな。" },
    {  30,  2, -1,  0, "封印石を守ってる、番人かな？" },
    {  40,  1, -1,  0, "氷河の竜と、同じ気配だ。@倒せば、また道が開くはずだ。" },
    {  50,  2, -1,  0, "よーし……。@怖いけど、やるしかないね！" },
    {  60,  1, -1,  0, "行くぞ！" },
    {  70,  2, -1,  0, "うん！" },
    {  90,  2, 11,  2, "やった……！@倒したよ、アルト！" },
    { 100,  1, 10,  1, "ああ。見ろ、何か落ちている。" },
    { 110, -1, -1,  0, "主の消えた跡に、@淡く光る石が一つ残されていた。" },
    { 120,  2, -1,  0, "また封印石だ！" },
    { 150,  1, -1,  0, "これで、閉ざされていた門がまた開く。" },
    { 160,  2, -1,  0, "てっぺんまで、あと少しだね！" },
};

// Steps 130 and 140 fill the gap kSealLordLines leaves between its lines at 120 and 150. 851 is
// also the item kEvent1510Done stores, so the banner and the gift must change together.
inline constexpr TalkStep kEvent1510Steps[] = {
    { 130, TalkStepKind::ItemBanner, 851 }, { 140, TalkStepKind::ItemBannerExit, 851 } };
inline constexpr CEvent::EventEnemy kEvent1510Enemies[] = { { 13, 9150, 1 } };
// The battle takes step 80, which the shared lines leave empty: 70 is the last line before it and
// 90 the first after. 210 is the music, in the place where the rift battles put kRiftMusic.
inline constexpr BattleRow kEvent1510Battles[] = { { 80, 210, kEvent1510Enemies } };
inline constexpr int kEvent1510Records[] = { 9150 };
// Step 90 is the first line after the battle at 80. Its record number 9150 is the enemy's own
// number in kEvent1510Enemies, so a new enemy needs both rows changed.
inline constexpr AfterBattleRow kEvent1510AfterBattles[] = { { .step = 90, .records = kEvent1510Records } };
// The item is stored with the ending at step 170, not at its banner on 130, in the same list that
// sets flag 1510 to 2.
inline constexpr Store kEvent1510Done[] = { { StoreKind::ItemSetIfZero, 851 }, { StoreKind::Flag, 1510, 2 } };
inline constexpr Ending kEvent1510Endings[] = { { .step = 170, .stores = kEvent1510Done } };
// kSealLordLines also drives kEvent1613Script, so moving a step in those lines means checking the
// battle, banner and ending steps of both scripts.
inline constexpr EventScript kEvent1510Script{ .lines = kSealLordLines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1510Steps, .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil,
    .battles = kEvent1510Battles, .afterBattles = kEvent1510AfterBattles, .endings = kEvent1510Endings };

// エステル waits with her sword: whoever goes with her to the gate must beat her first.
inline constexpr TalkLine kEvent1511Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "この気配……。@誰かが、剣を構えて待っている。" },
    {  20, 44,  0, 44, "遅かったわね。@待ちくたびれたわ。" },
    {  30,  2, 11,  2, "エステル！？@書庫の守護者と、一緒に戦ってくれた……！" },
    {  40, 42,  9, 42, "やあ、エステル。@相変わらず、待つのは苦手みたいだね。" },
    {  50, 44, -1,  0, "クラウ。あなた、@結局この人たちについていったのね。" },
    {  60, 42, -1,  0, "まあね。@この騒がしさが、案外気に入ってるのさ。" },
    {  70, 44, -1,  0, "ふうん……。" },
    {  80, 42, -1,  0, "君も来ればいい。@一人で天の門を目指すより、ずっと楽しいよ。" },
    {  90, 44, -1,  0, "楽しいかどうかは、どうでもいいの。@わたしが知りたいのは、強いかどうか。" },
    { 100, 42, -1,  0, "やれやれ。@そう言うと思ったよ。" },
    { 110, 44, -1,  0, "アルト、リゼ。@わたしと戦いなさい。" },
    { 120,  1, -1,  0, "……どうしても、か。" },
    { 130, 44, -1,  0, "わたしの師は、天の門の前で引き返したわ。@同じ道を辿るつもりはないの。" },
    { 140, 44, -1,  0, "だから、共に行く者は@この剣で確かめると決めているのよ。" },
    { 150,  2, -1,  0, "……分かった！@全力で行くからね！" },
    { 160, 44, -1,  0, "ええ、そうでなくては困るわ。" },
    { 170,  1, -1,  0, "行くぞ、エステル。" },
    { 180, 44, -1,  0, "わたしに勝てたら、@ついていってあげるわ。" },
    { 190,  1, -1,  0, "ああ。約束だ。" },
    { 210, 44,  0, 44, "……見事ね。@わたしの負けよ。" },
    { 220, 44, -1,  0, "あなたたちの剣には、@迷いがなかったわ。" },
    { 230,  2, 11,  2, "エステルも、すっごく強かったよ！" },
    { 240,  1, 10,  1, "約束どおり、一緒に来てくれるか？" },
    { 250, 42,  9, 42, "ほらね。@だから言っただろう？" },
    { 260, 44, -1,  0, "……うるさいわね。@約束は約束よ。" },
    { 270,  1, -1,  0, "心強いよ。よろしく、エステル。" },
    { 280, 44, -1,  0, "ええ。@天の門まで、わたしの剣を貸してあげるわ。" },
    { 290,  2, -1,  0, "やったー！@よろしくね、エステル！" },
    { 300, 44, -1,  0, "……ふふ。@よろしく、リゼ。" },
};
// 44 is エステル's speaker number in the lines above and the number kEvent1511Done joins. The banner
// follows her last line at 300.
inline constexpr TalkStep kEvent1511Steps[] = {
    { 310, TalkStepKind::JoinBanner, 44 }, { 320, TalkStepKind::JoinBannerExit, 44 } };
// The script below names no pictures; the scene's loads come through these rows, which CEvent1511
// passes as its second template argument.
inline constexpr StoryRows kEvent1511Rows{ .loads = kJoinLoads };
inline constexpr CEvent::EventEnemy kEvent1511Enemies[] = { { 13, 9151, 1 } };
// Step 200 is the gap between the promise at 190 and her surrender at 210, so neither line may
// move onto it.
inline constexpr BattleRow kEvent1511Battles[] = { { 200, 220, kEvent1511Enemies } };
inline constexpr int kEvent1511Records[] = { 9151 };
inline constexpr AfterBattleRow kEvent1511AfterBattles[] = { { .step = 210, .records = kEvent1511Records } };
// エステル joins in the same list that sets flag 1511 to 2, at step 330, once the banner steps 310 and
// 320 are past.
inline constexpr Store kEvent1511Done[] = { { StoreKind::Flag, 1511, 2 }, { StoreKind::Join, 44 } };
inline constexpr Ending kEvent1511Endings[] = { { .step = 330, .stores = kEvent1511Done } };
inline constexpr EventScript kEvent1511Script{ .lines = kEvent1511Lines, .steps = kEvent1511Steps,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .battles = kEvent1511Battles,
    .afterBattles = kEvent1511AfterBattles, .endings = kEvent1511Endings };

// clang-format on
