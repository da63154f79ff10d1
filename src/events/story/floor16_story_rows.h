// Floor 16's story: the arrival in the corridor of stardust, the underworld queen that holds the third seal (in the
// scene of floor 15's thunder god without its last word before the battle), the distorted space, ミント who joins,
// and the first rift of the post-game. Lines and rows only.
#pragma once

#include "events/story/floor15_story_rows.h"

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
// 240 is the step after the last line at 230. A line added to the end of the scene must push this
// number on, or it would share its step with the ending.
inline constexpr Ending kEvent1600Endings[] = { { .step = 240, .stores = kEvent1600Done } };
// A pure talk with no battle, banner or jump rows: the steps run from 10 to the ending, and flag
// 1600 is all it stores.
inline constexpr EventScript kEvent1600Script{ .lines = kEvent1600Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .endings = kEvent1600Endings };

// The same banner steps as in kEvent1510Steps, because both scenes play kSealLordLines; just the
// item differs, 852 here and 851 there.
inline constexpr TalkStep kEvent1613Steps[] = {
    { 130, TalkStepKind::ItemBanner, 852 }, { 140, TalkStepKind::ItemBannerExit, 852 } };
// Leads from step 60 straight to the battle at 80, so the shared line at 70 is not spoken here.
// This is how one table of lines serves two scenes of different length; without the row the
// queen's scene would play that line too.
inline constexpr Jump kEvent1613Jumps[] = { { 60, 80 } };
inline constexpr CEvent::EventEnemy kEvent1613Enemies[] = { { 13, 9160, 1 } };
// Step 80 is both the target of the jump above and the battle's own step; the two numbers must
// stay equal, or the jump would land beside the battle.
inline constexpr BattleRow kEvent1613Battles[] = { { 80, 210, kEvent1613Enemies } };
inline constexpr int kEvent1613Records[] = { 9160 };
// Picks the scene up at step 90, the first shared line after the battle, and records 9160, the
// number of the enemy fought.
inline constexpr AfterBattleRow kEvent1613AfterBattles[] = { { .step = 90, .records = kEvent1613Records } };
// Item 852 must match the banner rows in kEvent1613Steps, and 1613 is this event's own flag, set
// to 2 as the other finished scenes set theirs.
inline constexpr Store kEvent1613Done[] = { { StoreKind::ItemSetIfZero, 852 }, { StoreKind::Flag, 1613, 2 } };
inline constexpr Ending kEvent1613Endings[] = { { .step = 170, .stores = kEvent1613Done } };
// Built field for field like kEvent1510Script, with .jumps added. Changes to the flow of one seal
// scene usually belong in the other as well.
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
// The ending has no stores, so reaching step 110 leaves the event's flag as it was and the scene
// can be played again. Flag 1611 is set to 2 by kEvent1811Done, when the last rift is closed.
// Storing it here would end the distorted space after one visit.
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
// Shared by the battles of all three rifts, 1610, 1710 and 1811, so a change here is heard in each
// of them.
inline constexpr int kRiftMusic = 230;
inline constexpr CEvent::EventEnemy kEvent1610Enemies[] = { { 13, 9341, 1 } };
// Step 140 is the gap between the last call at 130 and the first line after the fight at 150.
inline constexpr BattleRow kEvent1610Battles[] = { { 140, kRiftMusic, kEvent1610Enemies } };
inline constexpr int kEvent1610Records[] = { 9341 };
// Unlike the seal battles, which leave .recordValue at its default, the rift battles give it
// explicitly. The row resumes the talk at step 150 and records enemy 9341.
inline constexpr AfterBattleRow kEvent1610AfterBattles[] = {
    { .step = 150, .records = kEvent1610Records, .recordValue = kRiftRecord } };
// First link of the rift chain: an ending sets its own flag to 2 and the next event's to 1. 1610
// leads to 1710, 1710 to 1811, and 1811 ends the chain by setting 1611, the distorted space, to 2.
// Dropping the second store here would leave 1710 without its 1.
inline constexpr Store kEvent1610Done[] = { { StoreKind::Flag, 1610, 2 }, { StoreKind::Flag, 1710, 1 } };
// One step past the last line at 260, so the whole talk after the battle is over before the next
// rift's flag is set.
inline constexpr Ending kEvent1610Endings[] = { { .step = 270, .stores = kEvent1610Done } };
inline constexpr EventScript kEvent1610Script{ .lines = kEvent1610Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .battles = kEvent1610Battles,
    .afterBattles = kEvent1610AfterBattles, .endings = kEvent1610Endings };

// ミント comes out of the dark as the stardust sleeps, tells of a talking book in the sunken garden, and joins.
inline constexpr TalkLine kEvent1612Lines[] = {
    // step speaker slot portrait text
    {   10,  44,  11,  44, "……待って。@誰かの足音がするわ。" },
    {   20,   2,  10,   2, "え、どこどこ？" },
    {   30,  44,  -1,   0, "星屑の向こう……@足取りが、ずいぶん軽いわね。" },
    {   40,   1,   9,   1, "魔物じゃないのか？" },
    {   50,  44,  -1,   0, "魔物なら、もっと殺気があるはずよ。" },
    {   60,   2,  -1,   0, "じゃあ、迷子の人かな？" },
    {   70,   1,  -1,   0, "こんな高い階で、迷子か……。" },
    {   80,   2,  -1,   0, "あっ、星の光が……消えていく！？" },
    {   90,   1,  -1,   0, "みんな、離れるな！" },
    {  100,  44,  -1,   0, "落ち着いて。@星屑の明かりが、ひととき眠るだけよ。" },
    {  110,  47,  -1,   0, "あれっ、真っ暗……。@あ、明るくなった！@……わっ、人がいっぱい！" },
    {  120,   1,  10,   1, "君は……？" },
    {  130,   2,  11,   2, "女の子……？@どうして、こんな所に一人で？" },
    {  140,  47,  -1,   0, "わたし、ミント！@四つ葉を探して、旅をしてるんだよ！" },
    {  150,   2,  -1,   0, "四つ葉……って、クローバーの？" },
    {  160,   4,   9,   4, "こんな危ない所まで、お一人でですか？" },
    {  170,   1,  -1,   0, "魔物に襲われなかったのか？" },
    {  180,  47,  -1,   0, "うん、平気だったよ！@わたし、すっごく運がいいんだ！" },
    {  190,   2,  -1,   0, "運だけで、ここまで来られるものなの……？" },
    {  200,   4,  -1,   0, "ふふ、不思議な方ですね。" },
    {  210,   1,  -1,   0, "それで、四つ葉は見つかったのか？" },
    {  220,   4,  -1,   0, "星屑の中に、草が生えるのでしょうか。" },
    {  230,  47,  -1,   0, "それがね、生えてるんだよ！@今日はね、四つ葉が三つも見つかったんだよ！" },
    {  240,  47,  -1,   0, "大樹の上の方ほど、@珍しい四つ葉が生えてるの！" },
    {  250,   1,  -1,   0, "……本当みたいだな。" },
    {  260,   2,  -1,   0, "すごーい！@見せて見せて！" },
    {  270,  47,  -1,   0, "いいよ！@ほら、星の光で、きらきらしてるでしょ？" },
    {  280,  47,  -1,   0, "あ、でもね……。@一つだけ、怖いことがあったんだ。" },
    {  290,   4,  -1,   0, "怖いこと、ですか？" },
    {  300,  44,   9,  44, "話してみて。@力になれるかもしれないわ。" },
    {  310,  47,  -1,   0, "闇に沈む庭園っていう階でね、@四つ葉を探してたら……本がしゃべったの！" },
    {  320,  44,  -1,   0, "本が……しゃべった？" },
    {  330,  47,  -1,   0, "うん！@『余を読み解ける者は、おらぬか』って！" },
    {  340,  44,  -1,   0, "……生きた魔導書ね。@古い書物には、意思が宿ることがあるわ。" },
    {  350,  44,  -1,   0, "その本、どこにあったの？" },
    {  360,  44,  -1,   0, "……いえ、それより。@あなた、その本から逃げてきたのね？" },
    {  370,  47,  -1,   0, "うん……。@だって、暗い所で本がしゃべるんだもん！" },
    {  380,  47,  -1,   0, "でも、なんだか寂しそうな声だったなぁ。" },
    {  390,   1,  -1,   0, "寂しそう、か。" },
    {  400,   2,  -1,   0, "もしかして、誰かに読んでほしいのかも！" },
    {  410,  44,  -1,   0, "ありうるわね。@魔導書は、読まれてこそのものだもの。" },
    {  420,  44,  -1,   0, "第十一階層……闇に沈む庭園。@一度、確かめに行く価値はありそうよ。" },
    {  430,  47,  -1,   0, "ほんと！？@じゃあ、わたしも一緒に行く！" },
    {  440,  47,  -1,   0, "一人だと怖いけど、@みんなと一緒なら平気だもん！" },
    {  450,  44,  -1,   0, "……ずいぶん気軽に言うのね。" },
    {  460,   1,  -1,   0, "一緒に来るのは構わないが、危ないぞ。" },
    {  470,  44,  -1,   0, "それに、この先にはもっと強い魔物がいるわ。" },
    {  480,   2,  -1,   0, "でも、ミントは運がいいんでしょ？" },
    {  490,   1,  -1,   0, "……リゼ。" },
    {  500,  47,  -1,   0, "そうだよ！@わたしがいれば、みんなの運も上がるよ！" },
    {  510,  47,  -1,   0, "四つ葉、一人に一つずつあげるね！" },
    {  520,   2,  -1,   0, "わぁ、ありがとう！" },
    {  530,  47,  -1,   0, "アルトくんにも、はい！" },
    {  540,   1,  -1,   0, "……ああ。ありがとう。" },
    {  550,  47,  -1,   0, "えへへ。@これで、みんなもう仲間だね！" },
    {  560,  44,  -1,   0, "……ふふ。@なんだか、毒気を抜かれたわ。" },
    {  570,   1,  -1,   0, "分かった。よろしくな、ミント。" },
    {  580,   2,  -1,   0, "よろしくね、ミント！" },
    {  590,   1,  -1,   0, "第十一階層の魔導書も、@いずれ確かめに行こう。" },
    {  600,   2,  -1,   0, "うん！@読んでくれる人を、待ってるんだもんね！" },
    {  610,  47,  -1,   0, "みんな、よろしくね！@今日はいい日になりそう！" },
};
/// The stardust goes dark for a moment: black from frame 51 to 69, gone at 120; ミント is there when it clears.
inline constexpr LayerRow kEvent1612Layers[] = {
    { .step = 110, .until = 100000, .segments = { { { 0, 0, 5 }, { 60, 300, -5 } } }, .additive = false, .colour = kStoryBlack } };
// All three cues belong to step 110 and are timed against the layer above. At frame 60, while the
// screen is fully black, the portraits are cleared and the window hidden, so nobody sees them
// vanish. At frame 150, thirty frames after the black has gone, figure 47 appears in slot 0. The
// line at 110 has slot -1 and brings no portrait of its own, so ミント's comes from here.
inline constexpr PortraitCue kEvent1612Cues[] = { { 110, 60, kEverySlot, 0 }, { 110, 60, kHideWindow, 0 }, { 110, 150, 0, 47 } };
// The cues are not part of the EventScript; they reach the scene as the third template argument of
// CEvent1612. The layer goes the other way, through .layers of the script.
inline constexpr StoryRows kEvent1612Rows{ .cues = kEvent1612Cues };
// Three steps hold their text back, so the scene needs its own list instead of
// kFirstMessageAfterPortrait. At step 110 the text waits for frame 210: the black is gone by 120
// and the portrait comes at 150, which leaves sixty frames to see ミント before she speaks. Moving
// the cue or the layer means moving this number too.
inline constexpr LateMessage kEvent1612Late[] = { { 10, 20 }, { 80, 60 }, { 110, 210 } };
// 47 is ミント's speaker number and the number joined in kEvent1612Done. The steps follow her last
// line at 610.
inline constexpr TalkStep kEvent1612Steps[] = {
    { 620, TalkStepKind::JoinBanner, 47 }, { 630, TalkStepKind::JoinBannerExit, 47 } };
// Flag 1612 is finished with 2, while 1113 gets 1, the value the rift chain gives an event that
// comes next. ミント joins in the same list, so the three changes happen together at the ending.
inline constexpr Store kEvent1612Done[] = { { StoreKind::Flag, 1612, 2 }, { StoreKind::Flag, 1113, 1 }, { StoreKind::Join, 47 } };
// Comes after the banner's exit at 630, so ミント is not yet joined while the banner shows.
inline constexpr Ending kEvent1612Endings[] = { { .step = 640, .stores = kEvent1612Done } };
// Step 110 is named in the lines, the layers, the late messages and the cues. Renumbering it in
// one table alone would pull the blackout, the portrait and the text apart.
inline constexpr EventScript kEvent1612Script{ .lines = kEvent1612Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1612Steps, .lateMessages = kEvent1612Late, .stage = EventStage::DungeonVeil,
    .endings = kEvent1612Endings, .layers = kEvent1612Layers };

// clang-format on
