// Floor 2's story: the arrival, カザミ's tutorial on the roaming monsters and his join, フィオ woken in the flower
// shrine, ティナ's test, カトレア and the mask she mends from the watch and the necklace, the first shrine find,
// ピピ's second pack, シオン's count, the steel sentry and a rest among the stones. Lines and rows only; the drawings
// of their own are in floor02_story.cpp.
#pragma once

#include "events/story/story_event.h"

// clang-format off

inline constexpr TalkLine kEvent200Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "着いたー！ここが第二階層？@なんだか、じめじめしてるね……。" },
    {  20,  4,  0,  4, "湿り石の坑道……。@足元が滑りやすいので、気をつけましょう。" },
    {  30,  3,  1,  3, "昔、誰かが石を掘っていた跡だ。@坑道の奥には、妙な物が眠っていることもある。" },
    {  40,  6, 10,  6, "この階には、うろつく魔物がいる。@姿を見せたまま、こちらを追ってくる。" },
    {  50,  1, 11,  1, "姿を見せたまま……？@見えているなら、避けて通れそうだな。" },
    {  60,  6, -1,  0, "油断するな。@奴らは足が速い。" },
    {  70,  4, -1,  0, "カザミさんも、この階を見回ると@おっしゃっていましたね。" },
    {  80,  1, -1,  0, "ああ。どこかで会えるかもしれない。" },
    {  90,  2, 10,  2, "よーし、第二階層も張り切っていこう！" },
};
// The stores of a completed event set the flag bearing its own number to 2, the same value
// kEvent220Done looks for in flag 413. A 1 goes to the flags of other events, so the two values
// must not be mixed up.
inline constexpr Store kEvent200Done[] = { { StoreKind::Flag, 200, 2 } };
// An ending sits on a step of its own, past the last line of its branch: the lines here stop at 90
// and the ending is 100. A line added at the end needs the ending moved behind it.
inline constexpr Ending kEvent200Endings[] = { { .step = 100, .stores = kEvent200Done } };
inline constexpr EventScript kEvent200Script{ .lines = kEvent200Lines, .stage = EventStage::DungeonVeil,
    .endings = kEvent200Endings };

// カザミ shows the party the monsters that roam in sight, then keeps the promise of the map and joins.
inline constexpr TalkLine kEvent210Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "あっ、カザミさんだ！" },
    {  20,  6, 10,  6, "……カザミか。@お前がこんなところで足を止めるとは、珍しいな。" },
    {  30,  9,  0,  9, "セナ殿、皆々様。よいところに来られた。@この階で、厄介な魔物が群れておるのでござる。" },
    {  40,  6, -1,  0, "厄介な魔物？" },
    {  50,  2, -1,  0, "それって、前に言ってた『困りごと』？" },
    {  60,  4, 10,  4, "私たちで、お力になれるでしょうか。" },
    {  70,  1, 11,  1, "約束したからな。@詳しく聞かせてくれ。" },
    {  80,  4, -1,  0, "これまでの魔物は、戦いになるまで@姿が見えませんでしたよね。" },
    {  90,  1, -1,  0, "ああ。気配だけが近づいてきて、@気づいた時には囲まれていた。" },
    { 100,  4, -1,  0, "この階には、姿を見せたまま@歩き回る魔物がいるそうです。" },
    { 110,  1, -1,  0, "見えている魔物か……。@どこにいるんだ？" },
    { 120,  4, -1,  0, "……少し、周りをよく見てみましょう。" },
    { 140,  6, -1,  0, "……あそこだ。@坑道の奥を、堂々と歩いている。" },
    { 160,  2, -1,  0, "ほんとだ！@地図の上にも、動いてる印があるよ！" },
    { 170,  4, -1,  0, "姿の見えている魔物は、こちらを見つけると@追いかけてくるようですね。" },
    { 190,  4, 10,  4, "見えている魔物は、ぶつからなければ@戦わずに済みます。" },
    { 200,  4, -1,  0, "ただ、強い魔物も多いので、@倒すなら準備を整えてからにしましょう。" },
    { 210,  2, 11,  2, "逃げるも戦うも、あたしたち次第ってことだね！" },
    { 220,  4, -1,  0, "ええ。倒せば、良い品を落とすことも@あるそうですよ。" },
    { 230,  4, -1,  0, "よく見て動けば、怖い相手ではありません。" },
    { 240,  1, 10,  1, "分かった。動きをよく見ていこう。" },
    { 250,  2, -1,  0, "それで、カザミさんの困りごとは？" },
    { 260,  9,  0,  9, "拙者一人では、あの群れを抑えきれぬ。@皆々様の一行に、加えてはもらえぬでござろうか。" },
    { 270,  1, -1,  0, "もちろんだ。約束だからな。" },
    { 280,  4, 11,  4, "カザミさんがいてくだされば、心強いです。" },
    { 290,  6, 10,  6, "お前の術は当てにしている。@足を引っ張るなよ。" },
    { 300,  4, -1,  0, "ふふ、セナさんなりの歓迎ですね。" },
    { 310,  2, 11,  2, "忍者が仲間になるなんて、すごーい！" },
    { 340,  1, 10,  1, "よろしくな、カザミ。@この階の魔物、一緒に片付けよう。" },
};
// Order matters in a picture list. Both joining events keep their own picture first and the two
// join pictures at indices 1 and 2, so an extra picture belongs at the end.
inline constexpr const char* kEvent210Pictures[] = {
    "img1/Event/EventGraph06.png", "img1/Event/Join1.png", "img1/Event/Join2.png" };
// The last number depends on the kind: frames for a Wait, but the joining member for the two
// banner rows, where 9 is the same number the Join store uses. The first wait gives the veil time
// to lift (20 frames of 90) and the third gives it time to return (40 frames of 60).
inline constexpr TalkStep kEvent210Steps[] = {
    { 130, TalkStepKind::Wait, 90 },
    { 150, TalkStepKind::Wait, 120 },
    { 180, TalkStepKind::Wait, 60 },
    { 320, TalkStepKind::JoinBanner, 9 },
    { 330, TalkStepKind::JoinBannerExit, 9 },
};
inline constexpr PortraitCue kEvent210Cues[] = { { 130, 1, kEverySlot, 0 } };
// Cues and scenes reach the event through this StoryRows object, which is a template argument of
// its class, while steps, late messages and endings go through the EventScript. A table named in
// neither has no effect.
inline constexpr StoryRows kEvent210Rows{ .cues = kEvent210Cues };
// Besides closing the event, this sets flag 43 and takes member 9 into the party. The banner at
// steps 320 and 330 comes earlier, so the member joins only when the ending at 350 is reached.
inline constexpr Store kEvent210Done[] = {
    { StoreKind::Flag, 210, 2 }, { StoreKind::Flag, 43, 1 }, { StoreKind::Join, 9 } };
// CEvent210::BeginFrame reads the step of entry 0 to lift the veil a second time, from 200 down to
// 0 in 20 frames. Keep this ending first if another is ever added.
inline constexpr Ending kEvent210Endings[] = { { .step = 350, .stores = kEvent210Done } };
inline constexpr EventScript kEvent210Script{ .lines = kEvent210Lines, .pictures = kEvent210Pictures,
    .steps = kEvent210Steps, .stage = EventStage::DungeonVeil, .endings = kEvent210Endings };
/// The tutorial's own title line while the party looks at the roaming monsters.
inline constexpr const char* kEvent210Title = "湿り石の坑道　～徘徊する魔物～";
inline constexpr int kEvent210VeilLifts = 130;
// The veil rises by 5 a frame here, half the speed at which it lifts: frame 20 gives 100 and frame
// 40 gives the full 200. The mark below uses the same constant, so its fade moves along with the
// veil if the step is renumbered.
inline constexpr int kEvent210VeilReturns = 180;
/// The marker picture over the mini-map's corner: it blinks, stands, and fades as the veil returns.
inline constexpr TutorialMark kEvent210Mark{ 584, 90, 150, kEvent210VeilReturns, 6 };

// The withered flower shrine: three shining ores would wake it.
inline constexpr TalkLine kEvent211Lines[] = {
    // step speaker slot portrait text
    {  10,  3, 11,  3, "……待て。@この先に、古い祠がある。" },
    {  20,  1, 10,  1, "祠？こんな坑道の奥にか？" },
    {  30,  3, -1,  0, "坑夫たちが祀ったものだろう。@……見ろ。" },
    {  50,  2, 11,  2, "小さな祠……。@お花が、みんな枯れちゃってる。" },
    {  60,  3, 10,  3, "花の巫女の祠だ。@昔、坑道の無事を祈って建てられたと聞く。" },
    {  70,  1, 10,  1, "祭壇に、窪みが三つ空いているな。" },
    {  80,  2, -1,  0, "何かをはめ込むのかな？" },
    {  90,  1, -1,  0, "窪みの形からすると……石、か？" },
    { 100,  2, -1,  0, "あ、この窪み、うっすら光ってる。@坑道で拾う光る石と、同じ色だよ！" },
    { 110,  3, 10,  3, "輝く鉄鉱石か。@坑道の魔物がよく落とすものだ。" },
    { 120,  2, -1,  0, "じゃあ、三つ集めてはめてみようよ！" },
    { 130,  3, -1,  0, "……祠を直せば、何かが起こるかもしれん。" },
    { 140,  3, -1,  0, "だが、無駄足になっても文句は言うなよ。" },
};
inline constexpr const char* kShrinePicture[] = { "img1/Event/EventGraph07.png" };
// A pause without a line, placed between 30 and 50, during which the shrine picture makes its
// entrance. The scene's entranceStep has to name this same step.
inline constexpr TalkStep kEvent211Steps[] = { { 40, TalkStepKind::Wait, 90 } };
// Shared by events 211 and 218. Its leading 0 fits both because EventGraph07.png is the first
// entry of kShrinePicture and of kShrineAndJoinPictures; reordering either list would show another
// picture.
inline constexpr SlidingPicture kShrine[] = { { 0, 120, 336, true } };
// The picture enters in the pause at 40, stays through the last line at 140 and closes on 150,
// which is also the ending's step. The closing value starts at 255 and loses 14 a frame: 3 is left
// on frame 18 and it is below zero on frame 19.
inline constexpr PictureScene kEvent211Scenes[] = { { .entranceStep = 40, .lastStep = 140, .closingStep = 150,
    .pictures = kShrine, .slide = 60, .fadeIn = 5, .closeStart = 255, .closePerFrame = -14, .closeAdditive = true } };
inline constexpr StoryRows kEvent211Rows{ .scenes = kEvent211Scenes };
// Sets flag 218 to 1 as well, for the event in which the ores are handed over at this same shrine.
inline constexpr Store kEvent211Done[] = { { StoreKind::Flag, 211, 2 }, { StoreKind::Flag, 218, 1 } };
inline constexpr Ending kEvent211Endings[] = { { .step = 150, .stores = kEvent211Done } };
inline constexpr EventScript kEvent211Script{ .lines = kEvent211Lines, .pictures = kShrinePicture,
    .steps = kEvent211Steps, .stage = EventStage::DungeonVeil, .endings = kEvent211Endings };

// With three shining ores the shrine wakes フィオ, who joins.
inline constexpr int kShiningOre = 561;
// Used both by the jump that tests the ore count and by the store that takes the ores away.
// Sharing the number means the subtraction cannot ask for more than the test has found: with 5
// ores the event runs and leaves 2.
inline constexpr int kOresAsked = 3;
inline constexpr TalkLine kEvent218Lines[] = {
    // step speaker slot portrait text
    {  20,  2, 11,  2, "花の巫女の祠だ……。@輝く鉄鉱石、まだ三つ揃ってないね。" },
    {  30,  3, 10,  3, "坑道の魔物を倒していれば、いずれ集まる。" },
    {  40,  2, -1,  0, "よーし、もうちょっと頑張ろう！" },
    {  50,  3, -1,  0, "……焦るな。祠は逃げん。" },
    { 110,  1, 10,  1, "輝く鉄鉱石、三つ揃ったぞ。" },
    { 120,  2, 11,  2, "さっそく、窪みにはめてみよう！" },
    { 130,  3, 10,  3, "……一つずつ、丁寧にな。" },
    { 140,  3, -1,  0, "これで、三つ目だ。" },
    { 150,  2, -1,  0, "わっ……！@祠が、光り始めたよ！" },
    { 170, 10, -1,  0, "……ふわぁ。@よく、眠りました……。" },
    { 180,  1, 10,  1, "き、君は……？" },
    { 190,  2, -1,  0, "祠の中から、女の子が出てきた……！" },
    { 200,  3, 10,  3, "花の巫女、か……。" },
    { 210, 10, -1,  0, "はい。わたし、フィオ・ラグナと申します。@この祠で、ずっと眠っていたんです。" },
    { 220,  2, -1,  0, "ずっとって、どのくらい？" },
    { 230, 10, -1,  0, "さあ……。@お花たちが枯れてしまうくらい、でしょうか。" },
    { 240,  1, 10,  1, "祠の力が尽きて、目覚められなかったのか。" },
    { 250,  2, -1,  0, "輝く鉄鉱石で、力が戻ったんだね！" },
    { 260, 10, -1,  0, "ええ。あなたたちが起こしてくださったのね。@ありがとうございます。" },
    { 270, 10, -1,  0, "ほら、見てください。@お花たちが、喜んでいるみたいですね。" },
    { 280, 10, -1,  0, "でも、この坑道の花はもうこれだけ……。@上の階の花たちは、どうしているのかしら。" },
    { 290,  2, -1,  0, "あたしたち、大樹のてっぺんを目指してるんだ。@一緒に見に行かない？" },
    { 300, 10, -1,  0, "まあ……。@わたしも、ついていってよろしいのですか？" },
    { 310,  1, -1,  0, "ああ。花の巫女がいてくれるなら心強い。" },
    { 320, 10, -1,  0, "では、お言葉に甘えますね。@アルトくん、リゼちゃん、よろしくお願いします。" },
    { 330,  3, 11,  3, "……また、にぎやかになりそうだ。@だが、戦いの場数は踏んでもらうぞ。" },
    { 340,  3, -1,  0, "眠っていた分、体がなまっているはずだ。" },
    { 350, 10, -1,  0, "はい。わたし、たくさん戦って@たくさん覚えますね。" },
    { 360,  1, -1,  0, "よし、行こう。" },
};
inline constexpr const char* kShrineAndJoinPictures[] = {
    "img1/Event/EventGraph07.png", "img1/Event/Join1.png", "img1/Event/Join2.png" };
// The first two waits open the two branches, one at 10 and one at 100. The third, 200 frames at
// step 160, carries the flashes and the glow; shortening it would cut the glow off early, since
// the glow begins only at frame 140 and has reached alpha 240 at frame 200.
inline constexpr TalkStep kEvent218Steps[] = {
    { 10, TalkStepKind::Wait, 90 },
    { 100, TalkStepKind::Wait, 90 },
    { 160, TalkStepKind::Wait, 200 },
    { 370, TalkStepKind::JoinBanner, 10 },
    { 380, TalkStepKind::JoinBannerExit, 10 },
};
// Step 0 splits the event. With three or more ores it goes to 100 and the awakening; with two it
// takes the plain row to 10, the reminder that ends at 60. The conditional row is listed before
// the plain one, which has no condition and would match in either case.
inline constexpr Jump kEvent218Jumps[] = {
    { 0, 100, { Measure::ItemCount, kShiningOre, Compare::AtLeast, kOresAsked } }, { 0, 10 } };
// One scene for each branch, because the two never run in the same visit. The second keeps the
// picture up through step 160, so the flashes and the glow fall on the shrine, and it is gone when
// the white clears at 170.
inline constexpr PictureScene kEvent218Scenes[] = {
    { .entranceStep = 10, .lastStep = 50, .closingStep = 0, .pictures = kShrine, .slide = 60, .fadeIn = 5 },
    { .entranceStep = 100, .lastStep = 160, .closingStep = 0, .pictures = kShrine, .slide = 60, .fadeIn = 5 },
};
// フィオ stands as the white clears, and speaks once it has.
inline constexpr PortraitCue kEvent218Cues[] = { { 170, 1, 0, 10 } };
// Holds the line at 170 until frame 210. The white below needs 150 frames to clear, which leaves
// 60 frames with the portrait in plain view before she speaks.
inline constexpr LateMessage kEvent218Late[] = { { 170, 210 } };
// Takes over from the glow of step 160. The strength starts at 300 and drops by 2 a frame, so the
// screen stays fully white until it passes 255 around frame 23, then clears to 0 at frame 150 (300
// - 2 * 150).
inline constexpr LayerRow kEvent218WhiteClears[] = { { 170, 150, { { { 0, 300, -2 }, {} } }, true, kStoryWhite } };
inline constexpr StoryRows kEvent218Rows{ .cues = kEvent218Cues, .scenes = kEvent218Scenes };
/// The shrine's three short flashes, 40 frames apart, then the glow rising from frame 140 of its step.
inline constexpr int kEvent218FlashStep = 160;
// Runs only for the ending at 390. The ores are paid here and not when the branch is chosen, so
// the count tested at step 0 still stands while the scene plays.
inline constexpr Store kEvent218Done[] = { { StoreKind::Flag, 218, 2 },
    { StoreKind::ItemSubtract, kShiningOre, kOresAsked }, { StoreKind::Join, 10 } };
// The ending at 60 has no stores: the player leaves with the ores untouched and flag 218 as it
// was, and can come back with more. It also keeps the reminder from running on into step 100.
inline constexpr Ending kEvent218Endings[] = { { .step = 60 }, { .step = 390, .stores = kEvent218Done } };
inline constexpr EventScript kEvent218Script{ .lines = kEvent218Lines, .pictures = kShrineAndJoinPictures,
    .steps = kEvent218Steps, .lateMessages = kEvent218Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent218Jumps, .endings = kEvent218Endings, .layers = kEvent218WhiteClears };

// ティナ tests her new spell against the party (9003).
inline constexpr TalkLine kEvent212Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "誰かいる……。@本を読んでいるのか？" },
    {  20, 16,  0, 16, "あっ、冒険者の方ですね！@ちょうどよかったです！" },
    {  30, 16, -1,  0, "ティナ・メルローズです！@町の書庫で、魔法の研究をしているんです！" },
    {  40,  2, 11,  2, "こんな坑道の奥で研究？" },
    {  50, 16, -1,  0, "文献によれば、この坑道の石には@魔力を強める力があるんです！" },
    {  60, 16, -1,  0, "それで、ここで新しい術式を@試しているところなんです！" },
    {  70,  1, -1,  0, "新しい術式か。うまくいってるのか？" },
    {  80, 16, -1,  0, "理論は完璧なんです！@でも、実戦で試したことがなくて……。" },
    {  90, 16, -1,  0, "そこで、お願いがあるんです！" },
    { 100,  2, -1,  0, "……なんだか、嫌な予感がする。" },
    { 110, 16, -1,  0, "わたしと、手合わせしてください！@本物の冒険者が相手なら、確かな記録が取れるんです！" },
    { 120,  1, -1,  0, "そういうことなら、受けて立とう。" },
    { 130, 16, -1,  0, "ありがとうございます！@手加減は、なしでお願いしますね！" },
    { 140, 16, -1,  0, "では、いきます……！@術式、展開です！" },
    { 150,  2, -1,  0, "わわっ、本気だー！" },
    { 170, 16,  0, 16, "はぁ、はぁ……。@負けちゃいました……。" },
    { 180, 16, -1,  0, "でも、すごく貴重な記録が取れました！@術式の欠点も、よく分かりましたし！" },
    { 190,  2, 11,  2, "負けたのに、うれしそうだね……。" },
    { 200,  1, 10,  1, "研究熱心なんだな。" },
    { 210, 16, -1,  0, "はい！文献と実戦は、やっぱり違うんです！@次は、もっと上の階で試してみたいです！" },
    { 220,  2, -1,  0, "上の階に行くなら、また会えるかもね！" },
    { 230, 16, -1,  0, "はい！その時はよろしくお願いします！@……あ、そうだ。" },
    { 240,  1, -1,  0, "どうした？" },
    { 250,  2, -1,  0, "なになに？" },
    { 260, 16, -1,  0, "この奥に、仮面を探している貴族の方がいました。@何か知っているかもしれません！" },
};
inline constexpr CEvent::EventEnemy kEvent212Enemies[] = { { 13, 9003, 1 } };
// The fight has step 160 to itself, between the challenge at 150 and the defeated lines from 170.
// A line must not be given that step.
inline constexpr BattleRow kEvent212Battles[] = { { 160, 220, kEvent212Enemies } };
inline constexpr int kEvent212Records[] = { 9003 };
// Step 170 is the first one after the fight. The recorded id has to match the enemy in
// kEvent212Enemies, 9003.
inline constexpr AfterBattleRow kEvent212AfterBattles[] = { { .step = 170, .records = kEvent212Records } };
// Flag 213 is set to 1 here because the last line of this talk points the party to the noblewoman
// of event 213.
inline constexpr Store kEvent212Done[] = { { StoreKind::Flag, 212, 2 }, { StoreKind::Flag, 213, 1 } };
inline constexpr Ending kEvent212Endings[] = { { .step = 270, .stores = kEvent212Done } };
inline constexpr StoryRows kEvent212Rows{ .loads = kJoinLoads };
inline constexpr EventScript kEvent212Script{ .lines = kEvent212Lines,
    .stage = EventStage::DungeonVeil, .battles = kEvent212Battles, .afterBattles = kEvent212AfterBattles,
    .endings = kEvent212Endings };

// カトレア looks for a broken mask; its silver and its stone became a watch and a necklace.
inline constexpr TalkLine kEvent213Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……誰か、いるのか？" },
    {  20,  2, 11,  2, "うわぁ、きれいな服……。@こんな坑道に、お姫様？" },
    {  30, 30,  0, 30, "あら、お姫様だなんて。@見る目がありますわね、あなた。" },
    {  40, 30, -1,  0, "わたくしはカトレア・ローゼン。@由緒あるローゼン家の者ですわ。" },
    {  50,  1, -1,  0, "ティナが言っていた、仮面を探している人か。" },
    {  60,  2, -1,  0, "仮面なんて探して、どうするの？" },
    {  70, 30, -1,  0, "かつて大樹に消えた、ある家の仮面。@わたくしは、それを探しておりますの。" },
    {  80, 30, -1,  0, "今は割れて、形を変えて、@行方も知れないのですけれど。" },
    {  90,  2, -1,  0, "形を変えて……？" },
    { 100,  1, -1,  0, "見つけて、どうするつもりなんだ？" },
    { 110, 30, -1,  0, "直して、持ち主に返すのですわ。@この程度の細工、わたくしには造作もありません。" },
    { 120, 30, -1,  0, "ただ、直すには材料が要りますの。@銀の懐中時計と、祈りの首飾り。" },
    { 130,  2, -1,  0, "時計と首飾り？@仮面を直すのに？" },
    { 140, 30, -1,  0, "仮面の銀と石は、その二つに作り替えられて@散り散りになったと聞いていますわ。" },
    { 150,  1, -1,  0, "見つけたら、ここに持ってくればいいのか？" },
    { 160, 30, -1,  0, "話が早くて助かりますわ。@上の書庫には、仮面の持ち主を知る者も……。" },
    { 170, 30, -1,  0, "……いえ、今は言わずにおきましょう。@では、ごきげんよう。" },
    { 190,  2, -1,  0, "……行っちゃった。@なんだか、すごい人だったね。" },
    { 200,  1, -1,  0, "銀の懐中時計と、祈りの首飾りか。@覚えておこう。" },
};
inline constexpr TalkStep kEvent213Steps[] = { { 180, TalkStepKind::Wait, 60 } };
inline constexpr PortraitCue kEvent213Cues[] = { { 180, 1, 0, 0 } };
inline constexpr StoryRows kEvent213Rows{ .cues = kEvent213Cues };
// One meeting touches three further flags. Flag 220 belongs to the return visit with the watch and
// the necklace, the two things she has just asked for; 313 and 315 are set to 1 alongside it.
inline constexpr Store kEvent213Done[] = { { StoreKind::Flag, 213, 2 }, { StoreKind::Flag, 220, 1 },
    { StoreKind::Flag, 313, 1 }, { StoreKind::Flag, 315, 1 } };
inline constexpr Ending kEvent213Endings[] = { { .step = 210, .stores = kEvent213Done } };
inline constexpr EventScript kEvent213Script{ .lines = kEvent213Lines, .steps = kEvent213Steps,
    .stage = EventStage::DungeonVeil, .endings = kEvent213Endings };

// カトレア mends the mask from the watch and the necklace; without both she only says what she needs.
inline constexpr TalkLine kEvent220Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "カトレア、また来たよ。" },
    {  20, 30,  0, 30, "あら、あなたたち。@銀の懐中時計と祈りの首飾り、見つかりまして？" },
    {  30, 30, -1,  0, "二つ揃わなければ、仮面は直せませんわ。@揃ったら、またいらっしゃい。" },
    {  40,  2, -1,  0, "時計と首飾り、どこにあるんだろうね……。" },
    {  50,  1, -1,  0, "大樹の上の方を、探してみるしかないな。" },
    { 200, 30,  0, 30, "まあ……！@その時計と首飾り、間違いありませんわ。" },
    { 210,  2, 11,  2, "炎の魔女が持ってた時計と、@氷の魔女のところでもらった首飾りだよ！" },
    { 220, 30, -1,  0, "よく集めてくださいましたわね。@さっそく、始めましょう。" },
    { 230,  1, 10,  1, "ここで直すのか？" },
    { 240, 30, -1,  0, "ええ。道具なら、いつも持ち歩いていますの。" },
    { 250,  2, -1,  0, "わくわく……。" },
    { 260, 30, -1,  0, "少し時間がかかりますわ。@そこで大人しく待っていてくださいな。" },
    { 270, 30, -1,  0, "……時計の銀を溶かして、仮面の縁に。@首飾りの石は、額に。" },
    { 280,  1, -1,  0, "手際がいいな……。" },
    { 290, 30, -1,  0, "当然ですわ。@わたくしを誰だと思っていらして？" },
    { 300, 30, -1,  0, "ただ……割れ目までは、@元に戻せませんでしたけれど。" },
    { 310, 30, -1,  0, "この割れ目は、持ち主が背負ってきたもの。@わたくしが消すものではありませんわ。" },
    { 320,  2, -1,  0, "……うん。" },
    { 350,  1, 10,  1, "……できたのか？" },
    { 360, 30,  0, 30, "ええ。お受け取りなさい。" },
    { 380,  1, -1,  0, "これが……オルガの仮面か。" },
    { 390, 30, -1,  0, "持ち主に、届けてあげなさいな。@それが、この仮面の本当の修繕ですわ。" },
    { 400,  2, 11,  2, "うん！オルガさん、きっと喜ぶよ！" },
    { 410,  1, -1,  0, "……行ってしまったな。@礼も言えなかった。" },
    { 420,  2, -1,  0, "また、どこかで会えるよ。きっと！" },
};
// An index into EquipNum, as CEvent220::NextStep uses it, and also the item number in the stores
// below. The same holds for the necklace.
inline constexpr int kSilverWatch = 824;
inline constexpr int kPrayerNecklace = 825;
inline constexpr int kCrackedMask = 826;
/// Both pieces are needed; the body reads them together at the end of the opening wait.
inline constexpr int kBothForTheMask[] = { kSilverWatch, kPrayerNecklace };
// The first line of the exchange branch. CEvent220::NextStep jumps here from step 0 when both
// items are held, so it must remain equal to the step of that line in kEvent220Lines.
inline constexpr int kEvent220Exchange = 200;
inline constexpr Jump kEvent220Jumps[] = { { 0, 10 } };
// Each delay gives a portrait change time to be seen. At 40 and 410 カトレア is removed on frame 1,
// and the line follows after 60 or 80 frames; at 40 the next speaker's portrait arrives on frame
// 60, together with her words.
inline constexpr LateMessage kEvent220Late[] = { { 40, 60 }, { 50, 60 }, { 410, 80 } };
// The work is done in the dark: the screen goes black, the window and the portraits go, and it clears again.
inline constexpr OverlayRow kEvent220Dark[] = {
    { 330, 60, 0, 5, false, kStoryBlack }, { 340, 120, 600, -5, false, kStoryBlack } };
inline constexpr PortraitCue kEvent220Cues[] = { { 40, 1, 0, 0 }, { 40, 60, 11, 2 }, { 330, 60, kEverySlot, 0 },
    { 330, 60, kHideWindow, 0 }, { 410, 1, 0, 0 } };
// Shows the mask between the line that hands it over and the one that names its owner. The item
// itself is granted later, by the stores of the ending at 430.
inline constexpr ScaledItemBanner kEvent220Banner[] = { { 370, kCrackedMask } };
inline constexpr StoryRows kEvent220Rows{ .cues = kEvent220Cues, .banners = kEvent220Banner };
// Both pieces are set to zero, not reduced by one, so spare copies go too; the mask is set to 1,
// so the result does not depend on an earlier count. Flag 513 is written only if flag 413 is
// already 2; otherwise this ending leaves it alone.
inline constexpr Store kEvent220Done[] = { { StoreKind::Flag, 220, 2 }, { StoreKind::ItemZero, kSilverWatch },
    { StoreKind::ItemZero, kPrayerNecklace }, { StoreKind::ItemSet, kCrackedMask, 1 },
    { StoreKind::Flag, 513, 1, { Measure::Flag, 413, Compare::Equal, 2 } } };
inline constexpr Ending kEvent220Endings[] = { { .step = 60 }, { .step = 430, .stores = kEvent220Done } };
inline constexpr EventScript kEvent220Script{ .lines = kEvent220Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent220Late, .stage = EventStage::DungeonVeil, .jumps = kEvent220Jumps,
    .endings = kEvent220Endings, .overlays = kEvent220Dark };

// The first of the lost shrine's three finds: a maiden's bell in a crack of the rock.
inline constexpr TalkLine kEvent214Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "あれ？@岩の隙間で、何か光ってる。" },
    {  20,  3, 10,  3, "……触るな。罠かもしれん。" },
    {  30,  2, -1,  0, "大丈夫だって。ほら、ただの鈴だよ！" },
    {  40,  3, -1,  0, "……言わんこっちゃない。@まあ、何もなかったからいいが。" },
    {  50,  1,  1,  1, "古い鈴だな。@紐の飾りも、ずいぶん凝っている。" },
    {  60,  2, -1,  0, "振ると、いい音がするよ。@ちりーん、って。" },
    {  70,  3, -1,  0, "巫女の鈴だな。@どこかの社で使われていた物だろう。" },
    {  80,  2, -1,  0, "こんな坑道に、どうして落ちてたんだろう？" },
    {  90,  2, -1,  0, "誰かの落とし物かなぁ。" },
    { 100,  1, -1,  0, "持ち主が探しているかもしれない。@大事に持っていこう。" },
    { 110,  3, -1,  0, "大樹では、こういう物がよく見つかる。@登った者たちが残していった物だ。" },
    { 120,  2, -1,  0, "じゃあ、いつか持ち主に@返してあげられるといいね。" },
};
// Item 821 appears here and again in kEvent214Done. The two have to agree, or the banner would
// announce something other than what is given.
inline constexpr ScaledItemBanner kEvent214Banner[] = { { 130, 821 } };
inline constexpr StoryRows kEvent214Rows{ .banners = kEvent214Banner };
// This event's own flag is listed before the row that depends on kAllShrineFindsDone. Keep that
// order: a condition that counts this find has to see it as finished. Flag 510 is not written
// while the condition fails.
inline constexpr Store kEvent214Done[] = { { StoreKind::Flag, 214, 2 }, { StoreKind::Flag, 510, 1, kAllShrineFindsDone },
    { StoreKind::ItemSet, 821, 1 } };
inline constexpr Ending kEvent214Endings[] = { { .step = 140, .stores = kEvent214Done } };
inline constexpr EventScript kEvent214Script{ .lines = kEvent214Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent214Endings };

// ピピ again, with a bigger pack on her heels.
inline constexpr TalkLine kEvent215Lines[] = {
    // step speaker slot portrait text
    {  10,  4, 11,  4, "あら……？@向こうから、誰か走ってきます。" },
    {  20,  1, 10,  1, "この足音……まさか。" },
    {  30,  4, -1,  0, "後ろに、魔物をたくさん連れていますね……。" },
    {  40, 12, -1,  0, "あー！この前の人たちだー！" },
    {  50,  1, -1,  0, "やっぱりお前か！" },
    {  60,  2, 11,  2, "ちょっと！この前はよくも@魔物を押し付けてくれたね！" },
    {  70, 12, -1,  0, "えへへ、あの時はありがとね！@今日もよろしくー！" },
    {  80,  2, -1,  0, "よろしくじゃなーい！" },
    {  90, 12, -1,  0, "ピピの逃げ足には、誰も追いつけないもんね！@ばいばーい！" },
    { 100,  2, -1,  0, "あーっ、また逃げたー！！" },
    { 110,  1, -1,  0, "文句は後だ。来るぞ！" },
    { 120,  4, 11,  4, "皆さん、構えてください！" },
    { 140,  2, 11,  2, "もう……！@二回もだよ、二回も！" },
    { 150,  4, 10,  4, "でも、あの子……@逃げる時、少しだけ振り返っていましたね。" },
    { 160,  1,  1,  1, "……俺たちが無事か、確かめていたのか？" },
    { 170,  2, -1,  0, "そんなわけないよ！@……たぶん。" },
    { 180,  4, -1,  0, "次に会ったら、@ゆっくりお話ししてみたいですね。" },
};
// Holds back the outcry at step 100 for 60 frames after ピピ has run past at step 90.
inline constexpr LateMessage kEvent215Late[] = { { 100, 60 } };
inline constexpr LineThreshold kEvent215Thresholds[] = { { 90, 60 } };
inline constexpr CEvent::EventEnemy kEvent215Enemies[] = {
    { 12, 110, 1 }, { 13, 106, 2 }, { 14, 110, 1 }, { 15, 103, 2 }, { 16, 103, 2 } };
// Step 130 has no line and belongs to the fight; the talk picks up again at 140, the step named in
// kEvent215AfterBattles.
inline constexpr BattleRow kEvent215Battles[] = { { 130, 210, kEvent215Enemies } };
inline constexpr AfterBattleRow kEvent215AfterBattles[] = { { .step = 140, .window = AfterBattleWindow::Blank } };
// Puts the picture of roster number 12, the speaker number of ピピ, into slot 1. CEvent215 draws
// images[1] directly in both of its hooks, so the slot here and the index there must change
// together.
inline constexpr StoryPicture kEvent215Loads[] = { { .slot = 1, .roster = 12 } };
inline constexpr StoryRows kEvent215Rows{ .loads = kEvent215Loads };
/// ピピ's picture sweeps twice: a slow copy under the window and a fast one over it.
inline constexpr int kEvent215SweepStep = 90;
// Pixels per frame, added to kEvent215SweepStart. On frame 20 the slow copy is at x = -400 while
// the fast one is already at 160; the slow one reaches 0 only on frame 40.
inline constexpr int kEvent215SlowSweep = 20;
inline constexpr int kEvent215FastSweep = 48;
inline constexpr int kEvent215SweepStart = -800;
// Flag 311 is set to 1 next to the event's own, whatever happened in the talk, since this list
// belongs to the only ending.
inline constexpr Store kEvent215Done[] = { { StoreKind::Flag, 215, 2 }, { StoreKind::Flag, 311, 1 } };
inline constexpr Ending kEvent215Endings[] = { { .step = 190, .stores = kEvent215Done } };
inline constexpr EventScript kEvent215Script{ .lines = kEvent215Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent215Late, .thresholds = kEvent215Thresholds, .stage = EventStage::DungeonVeil,
    .battles = kEvent215Battles, .afterBattles = kEvent215AfterBattles, .endings = kEvent215Endings };

// シオン's count: thirty kinds, on the hot sands of floor 4.
inline constexpr TalkLine kEvent216Lines[] = {
    // step speaker slot portrait text
    {  10,  5, 11,  5, "おう、あそこにいるのは@弓の兄ちゃんじゃねえか。" },
    {  20,  1, 10,  1, "シオン！@また会ったな。" },
    {  30, 18,  0, 18, "やあ。第二階層まで来たんだね。@ここでも数えてるよ、ちゃんと。" },
    {  40, 18, -1,  0, "今、十二種。@この階だけで、新しいのが五種もいた。" },
    {  50,  5, -1,  0, "種類なんざ数えてどうすんだ。@全部まとめて砕きゃいいだろうが！" },
    {  60,  1, -1,  0, "シオンは、この大樹の魔物を@全部見てみたいんだそうだ。" },
    {  70, 18, -1,  0, "砕く前に、よく見てほしいんだけどね。@同じ魔物でも、階が違えば動きが変わるんだ。" },
    {  80, 18, -1,  0, "三十種。そこまで数えたら、@僕の中で何かが分かる気がするんだ。" },
    {  90,  2, 11,  2, "三十種かぁ……。@それって、多いの？" },
    { 100, 18, -1,  0, "熱い砂の階あたりまで行けば、届くと思う。@……君たちも、そこまで来るかな？" },
    { 110,  2, -1,  0, "もちろん！@もっと上まで行くんだから！" },
    { 120, 18, -1,  0, "それなら、そこで待ってるよ。@三十種、一緒に数えられたらいいね。" },
    { 130,  2, -1,  0, "……行っちゃった。@相変わらず、不思議な人だね。" },
    { 140,  1, -1,  0, "第四階層か。@また会う約束が増えたな。" },
};
inline constexpr LateMessage kEvent216Late[] = { { 130, 60 } };
// シオン leaves slot 0 on the first frame of step 130, and the late message above waits until frame
// 60. Without the cue he would still be standing there while the others say he has gone.
inline constexpr PortraitCue kEvent216Cues[] = { { 130, 1, 0, 0 } };
inline constexpr StoryRows kEvent216Rows{ .cues = kEvent216Cues };
// Sets flag 410 to 1 for the meeting promised on the fourth floor.
inline constexpr Store kEvent216Done[] = { { StoreKind::Flag, 216, 2 }, { StoreKind::Flag, 410, 1 } };
inline constexpr Ending kEvent216Endings[] = { { .step = 150, .stores = kEvent216Done } };
inline constexpr EventScript kEvent216Script{ .lines = kEvent216Lines, .lateMessages = kEvent216Late,
    .stage = EventStage::DungeonVeil, .endings = kEvent216Endings };

// The steel sentry (9004), still keeping the galleries for whoever set it there.
inline constexpr TalkLine kEvent217Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……何だ、あの音は。" },
    {  20,  2, 11,  2, "ガシャン、ガシャンって……@何か、近づいてくるよ！" },
    {  40,  4, 11,  4, "鋼の……兵士？@人の形をしていますが、生き物ではありませんね。" },
    {  50,  1, -1,  0, "誰かが、ここに置いていったのか……？" },
    {  60,  4, -1,  0, "坑道を守るための番兵、でしょうか。@今も、言いつけを守り続けているのかも。" },
    {  70,  2, 11,  2, "こっちを見てる……！@通してくれそうにないよ！" },
    {  80,  1, -1,  0, "やるしかないか。" },
    {  90,  4, 11,  4, "硬そうな相手です。@魔法の方が効くかもしれません。" },
    { 100,  1, -1,  0, "分かった。みんな、行くぞ！" },
    { 110,  4, -1,  0, "気をつけて……！" },
    { 130,  4, 10,  4, "……止まりました。@もう、動かないみたいです。" },
    { 140,  2, 11,  2, "誰が作ったんだろう、こんなの。" },
    { 141,  1,  0,  1, "分からない。@でも、これ一体だけとは限らないな。" },
    { 150,  2, -1,  0, "ええー……。@上の階にも、もっと強いのがいたりして。" },
    { 160,  2, -1,  0, "……なんてね！@考えるのやめとこ！" },
};
inline constexpr const char* kEvent217Pictures[] = { "img1/Event/EventGraph08.png" };
inline constexpr TalkStep kEvent217Steps[] = { { 30, TalkStepKind::Wait, 90 } };
inline constexpr SlidingPicture kSentry[] = { { 0, 120, 290, true } };
inline constexpr PictureScene kEvent217Scenes[] = {
    { .entranceStep = 30, .lastStep = 120, .closingStep = 0, .pictures = kSentry, .slide = 60, .fadeIn = 5 } };
inline constexpr StoryRows kEvent217Rows{ .scenes = kEvent217Scenes };
inline constexpr CEvent::EventEnemy kEvent217Enemies[] = { { 13, 9004, 1 } };
inline constexpr BattleRow kEvent217Battles[] = { { 120, 210, kEvent217Enemies } };
// The same id as in kEvent217Enemies. If the enemy is exchanged, this record has to follow,
// because nothing ties the two tables together.
inline constexpr int kEvent217Records[] = { 9004 };
// Joins the two things the other fights use singly: it records the enemy, as event 212 does, and
// resumes with a blank window, as event 215 does. Its step is the first line after the battle at
// 120.
inline constexpr AfterBattleRow kEvent217AfterBattles[] = {
    { .step = 130, .records = kEvent217Records, .window = AfterBattleWindow::Blank } };
// Flag 412 is set to 1 together with the closing of this event; winning the fight alone does not
// write it, since the stores wait for the ending at 170.
inline constexpr Store kEvent217Done[] = { { StoreKind::Flag, 217, 2 }, { StoreKind::Flag, 412, 1 } };
inline constexpr Ending kEvent217Endings[] = { { .step = 170, .stores = kEvent217Done } };
inline constexpr EventScript kEvent217Script{ .lines = kEvent217Lines, .pictures = kEvent217Pictures,
    .steps = kEvent217Steps, .stage = EventStage::DungeonVeil, .battles = kEvent217Battles,
    .afterBattles = kEvent217AfterBattles, .endings = kEvent217Endings };

// A rest among the stones: the pair's village, and ボルド's silence about his own.
inline constexpr TalkLine kEvent219Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ねえアルト、ちょっと休憩しない？" },
    {  20,  1, 10,  1, "そうだな。少し座ろうか。" },
    {  30,  2, -1,  0, "村を出てから、@もうずいぶん経った気がするね。" },
    {  40,  2, -1,  0, "ねえ、あっちの岩、@村の裏山の岩に似てない？" },
    {  50,  1, -1,  0, "……言われてみれば、似てるな。@よく二人で登って、怒られたっけ。" },
    {  60,  2, -1,  0, "アルトが落ちて、泣いてたよね！" },
    {  70,  4, -1,  0, "ふふ、お二人は昔から一緒なんですね。" },
    {  80,  2, -1,  0, "うん！小さい頃から、ずーっと一緒！" },
    {  90,  3,  1,  3, "……幼なじみ、というやつか。" },
    { 100,  3, -1,  0, "故郷があるのはいいことだ。@帰る場所があれば、人は無茶をしない。" },
    { 110,  2, -1,  0, "ボルドさんは？@故郷、どこなの？" },
    { 120,  1, -1,  0, "リゼ、あんまり詮索するなよ。" },
    { 130,  2, -1,  0, "えー、いいじゃん。" },
    { 140,  2, -1,  0, "……あ、ごめん。@言いたくないなら、いいんだよ。" },
    { 150,  4, -1,  0, "ボルドさんにも、いつか話したくなる時が@来ると思いますよ。" },
    { 160,  2, -1,  0, "うん。その時まで待ってる！" },
    { 170,  1, -1,  0, "さあ、休憩は終わりだ。@行こう、みんな。" },
    { 180,  2, -1,  0, "はーい！" },
};
// Both delays cover リゼ's run. She changes sides on frame 1 of steps 50 and 70, and the reply comes
// 60 frames later, once the move has been seen.
inline constexpr LateMessage kEvent219Late[] = { { 50, 60 }, { 70, 60 } };
// リゼ runs to the rock on the left and back again.
inline constexpr PortraitCue kEvent219Cues[] = {
    { 50, 1, 11, 0 }, { 50, 1, 0, 2 }, { 70, 1, 0, 0 }, { 70, 1, 11, 2 }, { 70, 60, 0, 4 } };
// In the cues above, each move empties the old slot before filling the new one, so portrait 2 is
// never in two places. At step 70 slot 0 is left empty until frame 60, when portrait 4 takes it
// just as that speaker's line appears; the line has slot -1 and would not place her itself.
inline constexpr StoryRows kEvent219Rows{ .cues = kEvent219Cues };
inline constexpr Store kEvent219Done[] = { { StoreKind::Flag, 219, 2 } };
// The rest has a single way out and changes nothing but its own flag: no item, no member and no
// other event's flag.
inline constexpr Ending kEvent219Endings[] = { { .step = 190, .stores = kEvent219Done } };
inline constexpr EventScript kEvent219Script{ .lines = kEvent219Lines, .lateMessages = kEvent219Late,
    .stage = EventStage::DungeonVeil, .endings = kEvent219Endings };

// clang-format on
