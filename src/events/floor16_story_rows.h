// Floor 16's story: the arrival in the corridor of stardust, the underworld queen that holds the third seal (in the
// scene of floor 15's thunder god without its last word before the battle), the distorted space, and the first
// rift of the post-game. Lines and rows only.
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

// The distorted space: the party finds the corridor itself twisted, and turns back.
inline constexpr TalkLine kEvent1611Lines[] = {
    // step speaker slot portrait text
    {   10,   1,  10,   1, "……ここだけ、景色が歪んで見える。" },
    {   20,  -1,  -1,   0, "回廊の一角で、星屑の光がねじれ、渦を巻いている。@手を伸ばすと、指先が遠のいていく。" },
    {   30,   2,  11,   2, "なにこれ……@近づいてるのに、近づけないよ！" },
    {   40,  44,   0,  44, "空間そのものが、ねじれているのよ。@無理に進めば、どこへ飛ばされるか分からないわ。" },
    {   50,   2,  -1,   0, "じゃあ、ここは通れないの？" },
    {   60,  44,  -1,   0, "今はね。@歪みの元を断たない限り、無理だと思うわ。" },
    {   70,   2,  -1,   0, "歪みの元……どこにあるんだろう。" },
    {   80,   1,  -1,   0, "分からない。@だが、いつか必ず確かめよう。" },
    {   90,  44,  -1,   0, "ええ。@その時は、わたしの剣も貸すわ。" },
    {  100,   1,  -1,   0, "ああ。今は引き返そう。" },
};
/// A marker that blocks its cell and plays on decide.
inline constexpr MarkerKind kDistortedSpaceMarker{ CEvent::kTriggerBlock, 5, 1 };
inline constexpr Ending kEvent1611Endings[] = { { .step = 110 } };
inline constexpr EventScript kEvent1611Script{ .lines = kEvent1611Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .endings = kEvent1611Endings };

// The first rift: a beast behind a black crack in the corridor's wall, after the lord's fall.
inline constexpr TalkLine kEvent1610Lines[] = {
    // step speaker slot portrait text
    {   10,   2,  11,   2, "アルト、見て！@壁に、黒い裂け目ができてる！" },
    {   20,   1,  10,   1, "前に来た時は、こんなものはなかったはずだ。" },
    {   30,   2,  -1,   0, "中から、何かがこっちを見てる……。" },
    {   40,   1,  -1,   0, "……獣の目だ。" },
    {   50,  44,   0,  44, "終焉の主が消えて、@大樹のあちこちが綻び始めているのね。" },
    {   60,   2,  -1,   0, "綻び？" },
    {   70,  44,  -1,   0, "あいつの力が、大樹を無理やり縫い留めていたの。@その糸が切れて、裂け目が開いたのよ。" },
    {   80,   2,  -1,   0, "じゃあ、あたしたちのせい……？" },
    {   90,  44,  -1,   0, "違うわ。いずれ必ず起きたことよ。@だからこそ、わたしたちが塞ぐの。" },
    {  100,   1,  -1,   0, "ああ。@放っておけば、町にまで届くかもしれない。" },
    {  110,   2,  -1,   0, "……うん。やろう！" },
    {  120,  44,  -1,   0, "来るわよ。@裂け目の向こうの獣が！" },
    {  130,   1,  -1,   0, "構えろ！" },
    {  150,   2,  11,   2, "はぁ、はぁ……。@裂け目が、小さくなっていくよ！" },
    {  160,   1,  10,   1, "獣を倒したからか。" },
    {  170,  44,   0,  44, "ええ。でも、まだ終わりじゃないわ。" },
    {  180,  44,  -1,   0, "この裂け目、どこかに繋がっている。@……上の階からも、同じ気配がするわ。" },
    {  190,   1,  -1,   0, "天文の塔か。" },
    {  200,  44,  -1,   0, "裂け目は一つじゃない。@全部塞がないと、回廊の歪みも消えないはずよ。" },
    {  210,   1,  -1,   0, "あの、近づけない歪みのことか。" },
    {  220,   1,  -1,   0, "なら、一つずつ塞いでいこう。" },
    {  230,  44,  -1,   0, "ええ。付き合うわ。" },
    {  240,   2,  -1,   0, "終わったと思ったのに、@まだまだ冒険は続くんだね！" },
    {  250,   1,  -1,   0, "嬉しそうだな、リゼ。" },
    {  260,   2,  -1,   0, "えへへ、ちょっとだけね！" },
};
/// The rift bosses' records: a fixed mark, not the party's level.
inline constexpr int kRiftRecord = 100;
inline constexpr int kRiftMusic = 230;
inline constexpr CEvent::EventEnemy kEvent1610Enemies[] = { { 13, 9341, 1 } };
inline constexpr BattleRow kEvent1610Battles[] = { { 140, kRiftMusic, kEvent1610Enemies } };
inline constexpr int kEvent1610Records[] = { 9341 };
inline constexpr AfterBattleRow kEvent1610AfterBattles[] = {
    { .step = 150, .records = kEvent1610Records, .recordValue = kRiftRecord } };
inline constexpr Store kEvent1610Done[] = { { StoreKind::Flag, 1610, 2 }, { StoreKind::Flag, 1710, 1 } };
inline constexpr Ending kEvent1610Endings[] = { { .step = 270, .stores = kEvent1610Done } };
inline constexpr EventScript kEvent1610Script{ .lines = kEvent1610Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .battles = kEvent1610Battles,
    .afterBattles = kEvent1610AfterBattles, .endings = kEvent1610Endings };

// clang-format on
