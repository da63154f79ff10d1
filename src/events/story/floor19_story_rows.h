// Floor 19's story: the arrival at the edge of the sky, where the last road waits behind the keepers' seals; and
// the message window's test scene, which nothing places.
#pragma once

#include "events/story/story_event.h"

// clang-format off

inline constexpr TalkLine kEvent1900Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 11,  1, "ここが第十九階層……空の果てか。" },
    {  20,  6, 10,  6, "……足元の下を、雲が流れている。@落ちれば、それまでだな。" },
    {  30,  4,  1,  4, "風が冷たいですね。@皆さん、足元に気をつけてください。" },
    {  40, 44,  0, 44, "見て、あの奥の道。@封じられた岩の門が、二つ並んでいるわ。" },
    {  50,  6, -1,  0, "……押しても開きそうにない。@あれも、封印石の門か。" },
    {  60, 44, -1,  0, "ええ。天の門へ続く、最後の道よ。@鍵は、門を守る二体の番人が持っているはず。" },
    {  70, 42, 10, 42, "番人がいるのは上の階さ。@この階の階段から、回り道で行けるだろう？" },
    {  80,  4, -1,  0, "あちこちに、@仕掛けのようなものも見えますね。" },
    {  90, 44, -1,  0, "三つ組の仕掛けね。@組み合わせを間違えると、道が閉じるわ。" },
    { 100,  2, 11,  2, "うわぁ、また仕掛け……。@でも、ここまで来たら解いてみせるよ！" },
    { 110, 44, -1,  0, "わたしの師は、この空の果てで@天の門を見たと言っていたわ。" },
    { 120,  2, -1,  0, "エステルの師匠も、ここまで来たの？" },
    { 130, 44, -1,  0, "ええ。でも、門の前で引き返したそうよ。@あの声に、呑まれかけて。" },
    { 140,  2, -1,  0, "深淵の声……。" },
    { 150, 42, -1,  0, "引き返せたなら、大したものさ。@たいていは、そのまま戻らない。" },
    { 160,  2, -1,  0, "あたしたちは、戻るよ。@ちゃんと勝って、みんなで。" },
    { 170, 44, -1,  0, "……ふふ。あなたたちとなら、@師の見られなかった景色も、見られそうね。" },
    { 180,  2, -1,  0, "うん！一緒に見よう！" },
    { 190,  1,  1,  1, "まずは、番人の封印石だ。@行こう、みんな。" },
    { 200,  2, -1,  0, "おー！" },
};
inline constexpr Store kEvent1900Done[] = { { StoreKind::Flag, 1900, 2 } };
inline constexpr Ending kEvent1900Endings[] = { { .step = 210, .stores = kEvent1900Done } };
inline constexpr EventScript kEvent1900Script{ .lines = kEvent1900Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .endings = kEvent1900Endings };

// The test scene's two texts: decide shows the short one, cancel the long one.
inline constexpr TalkLine kEvent10001Lines[] = {
    // step speaker slot portrait text
    { 10, 2, -1, 0, "メッセージの表示テストだよ！" },
    { 10, 1, -1, 0, "こちらは長い文のテストだ。@二行目も、三行目も、枠の中に収まっているか@確かめてくれ。" },
};
inline constexpr const char* kEvent10001Pictures[]
    = { "img1/Event/ItemBase1.png", "img1/Event/Tresure1.png", "img1/Event/Alert.png" };
inline constexpr EventScript kEvent10001Script{ .lines = kEvent10001Lines, .pictures = kEvent10001Pictures,
    .stage = EventStage::DungeonVeil };

// clang-format on
