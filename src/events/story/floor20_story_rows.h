// Floor 20's story: the two gate keepers that shrink into the last seals, the lord's power felt from the final road,
// and the final confrontation with the epilogue in the town. Lines and rows only; the drawings of their own and the
// ending's bookkeeping are in floor20_story.cpp.
#pragma once

#include "events/story/story_event.h"

// clang-format off

/// The four pillars of light on the crown: all four done call the lord's full shadow to the last battle.
inline constexpr int kPillarEvents[] = { 2110, 2111, 2112, 2113 };
inline constexpr Condition kEveryPillarDone{ Measure::DoneFlags, 0, Compare::AtLeast, 4, kPillarEvents };

// The gate keepers of floor 20: one scene for both, each shrinking into its own seal.
inline constexpr TalkLine kGateKeeperLines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "アルト、あれ見て！@門の前に、とっても大きな影がいるよ。" },
    {  20,  1, 10,  1, "天の門の番人か……。@俺たちを通す気は、なさそうだな。" },
    {  30,  2, -1,  0, "すごい圧……。@ここまでの魔物とは、ぜんぜん違うね。" },
    {  40,  1, -1,  0, "第十九階層の岩の門は、@こいつらの封印で閉ざされているはずだ。" },
    {  50,  2, -1,  0, "じゃあ、ここを越えなきゃ@終焉の主のところには行けないんだね！" },
    {  60,  1, -1,  0, "ああ。行くぞ、リゼ！@みんな、構えろ！" },
    {  90,  2, 11,  2, "はぁ、はぁ……。@勝った……勝ったよ、アルト！" },
    { 100,  1, 10,  1, "待て、リゼ。@番人の様子がおかしい。" },
    { 110, -1, -1,  0, "倒れた番人の体が淡い光に包まれ、@見る間に小さく縮んでいく。@光が消えたあとには、掌ほどの石が一つ残された。" },
    { 120,  2, -1,  0, "これ……封印石だ！@番人そのものが、門の封印だったんだね。" },
    { 150,  1, -1,  0, "これで第十九階層の岩の門が開く。@終わりの道は、もうすぐそこだ。" },
    { 160,  2, -1,  0, "うん！@みんなで、てっぺんまで行こうね！" },
};

/// What makes one gate keeper: its number and the seal it becomes.
struct GateKeeperRow {
    int boss;
    int seal;
};
inline constexpr GateKeeperRow kGateKeeper2010{ 9200, 853 };
inline constexpr GateKeeperRow kGateKeeper2011{ 9201, 854 };

inline constexpr TalkStep kEvent2010Steps[] = {
    { 130, TalkStepKind::ItemBanner, kGateKeeper2010.seal }, { 140, TalkStepKind::ItemBannerExit, kGateKeeper2010.seal } };
inline constexpr CEvent::EventEnemy kEvent2010Enemies[] = { { 13, kGateKeeper2010.boss, 1 } };
inline constexpr BattleRow kEvent2010Battles[] = { { 80, 210, kEvent2010Enemies } };
inline constexpr int kEvent2010Records[] = { kGateKeeper2010.boss };
inline constexpr AfterBattleRow kEvent2010AfterBattles[] = { { .step = 90, .records = kEvent2010Records } };
inline constexpr Store kEvent2010Done[] = {
    { StoreKind::ItemSetIfZero, kGateKeeper2010.seal }, { StoreKind::Flag, 2010, 2 } };
inline constexpr Ending kEvent2010Endings[] = { { .step = 170, .stores = kEvent2010Done } };
inline constexpr EventScript kEvent2010Script{ .lines = kGateKeeperLines, .pictures = kAlertPicture,
    .steps = kEvent2010Steps, .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil,
    .battles = kEvent2010Battles, .afterBattles = kEvent2010AfterBattles, .endings = kEvent2010Endings };

inline constexpr TalkStep kEvent2011Steps[] = {
    { 130, TalkStepKind::ItemBanner, kGateKeeper2011.seal }, { 140, TalkStepKind::ItemBannerExit, kGateKeeper2011.seal } };
inline constexpr CEvent::EventEnemy kEvent2011Enemies[] = { { 13, kGateKeeper2011.boss, 1 } };
inline constexpr BattleRow kEvent2011Battles[] = { { 80, 210, kEvent2011Enemies } };
inline constexpr int kEvent2011Records[] = { kGateKeeper2011.boss };
inline constexpr AfterBattleRow kEvent2011AfterBattles[] = { { .step = 90, .records = kEvent2011Records } };
inline constexpr Store kEvent2011Done[] = {
    { StoreKind::ItemSetIfZero, kGateKeeper2011.seal }, { StoreKind::Flag, 2011, 2 } };
inline constexpr Ending kEvent2011Endings[] = { { .step = 170, .stores = kEvent2011Done } };
inline constexpr EventScript kEvent2011Script{ .lines = kGateKeeperLines, .pictures = kAlertPicture,
    .steps = kEvent2011Steps, .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil,
    .battles = kEvent2011Battles, .afterBattles = kEvent2011AfterBattles, .endings = kEvent2011Endings };

// The final road: the lord's power gathering beyond the hall.
inline constexpr TalkLine kEvent2012Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 11,  1, "……空気が変わった。@ここから先は、今までの大樹とは違う。" },
    {  20, 44,  0, 44, "感じるわ。@この先で、とても大きな力が渦を巻いてる。" },
    {  30, 42,  1, 42, "霧の海でも、こんな重さは知らないさ。@……あいつが、待ってるんだろう？" },
    {  40,  1, -1,  0, "終焉の主……。@俺たちを呼び続けた、深淵の声の主だ。" },
    {  50,  4, 10,  4, "登る人たちを喰らってきた、@あの声の持ち主ですね。" },
    {  60, 44, -1,  0, "力を溜めているのよ。@わたしたちが来るのを、待ちながら。" },
    {  70, 42, -1,  0, "ご丁寧に、正面で迎えてくれるってわけさ。@光栄だろう？" },
    {  80,  1, -1,  0, "逃げる気はない。@ここまで来たのは、あいつを倒すためだ。" },
    {  90,  2,  0,  2, "あたしも！@みんなで登ってきたんだもん、負けないよ！" },
    { 100,  4, -1,  0, "皆さんの力は、私の術が必ず支えます。@どうか、前だけを見てください。" },
    { 110, 42, -1,  0, "やれやれ。@君たちといると、怖がる暇もないさ。" },
    { 120,  4, -1,  0, "ふふ。@それでいいのだと思います。" },
    { 130,  2, -1,  0, "ねえ、アルト。@全部終わったら、Kestrelleに帰ろうね。" },
    { 140,  4, -1,  0, "町の皆さんが、@きっと待っていてくれますよ。" },
    { 150,  1, -1,  0, "ああ。@みんなで、生きて帰ろう。" },
    { 160,  2, -1,  0, "うん！@行こう、天の門へ！" },
};
inline constexpr Store kEvent2012Done[] = { { StoreKind::Flag, 2012, 2 } };
inline constexpr Ending kEvent2012Endings[] = { { .step = 170, .stores = kEvent2012Done } };
inline constexpr EventScript kEvent2012Script{ .lines = kEvent2012Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .endings = kEvent2012Endings };

// The final confrontation at the gate of heaven, the lord's fall, and the epilogue: the pair woken at the town's
// altar and found by the first two who joined them, then the mist magician and the silver swordswoman looking up
// at the open gate.
inline constexpr TalkLine kEvent2013Lines[] = {
    // step speaker slot portrait text
    {   10, 108,  0, 108, "……来たか、登る者ども。@よくぞ、ここまで我が糧を運んできた。" },
    {   20,   1, 10,   1, "終焉の主……！@お前が、深淵の声の正体か。" },
    {   30,   6, 11,   6, "……ようやく顔を見せたな。@長い階段だった。" },
    {   40, 108, -1,   0, "大樹は我が器。@登る者の力も、望みも、すべて我が糧となる。" },
    {   50, 108, -1,   0, "お前たちもまた、同じ道を辿る。@頂を夢見た者は、皆ここで終わった。" },
    {   60,   2, 11,   2, "終わらないよ！@あたしたちは、みんなで帰るんだから！" },
    {   70,  42,  9,  42, "霧の海まで届いていたよ、君の声は。@ずいぶん長く、人を喰らってきたんだろう？" },
    {   80,  44, 11,  44, "天の門を閉ざしてきたのも、あなたね。@わたしの剣で、それも終わりにするわ。" },
    {   90, 108, -1,   0, "門は開かぬ。@開くのは、我が口だけだ。" },
    {  100,  11, 10,  11, "ふん、大仰な口を利くのう。@儂はこの歳まで、口ばかりの輩を@何人も見てきたわ。" },
    {  110,   6,  9,   6, "言葉はいらない。@……構えろ、それだけだ。" },
    {  120, 108, -1,   0, "愚かな。@時を見張る娘よ、お前も共に喰らってやろう。" },
    {  130,  44, -1,   0, "ネネのこと？@あの子は、もうわたしたちの仲間よ。" },
    {  140, 108, -1,   0, "仲間、か。脆いものだ。@時の前では、すべて砂と化す。" },
    {  150,  40, 10,  40, "わたしは見てきたよ。@君に喰われた人たちの時を、ずっと。@でも、この子たちの時は、まだ終わらない。" },
    {  160,  38,  9,  38, "そうだよっ！@あたしたちの踊り、まだ途中なんだもん！" },
    {  170,  38, -1,   0, "ザインもほら、@何か言ってやってよっ！" },
    {  180,  39,  9,  39, "……砂漠でも、歯車の森でも、@そしてここでも、斬るものは同じだ。" },
    {  190,  39, -1,   0, "お前が何であろうと、@立ちはだかるなら斬るだけだろう。" },
    {  200,  10, 10,  10, "大樹のお花たちが、泣いているみたいですね。@……あなたに、ずっと吸われてきたのかしら。" },
    {  210, 108, -1,   0, "囀るがよい。@その声ごと、我が闇に沈めてやろう。" },
    {  220,  38,  9,  38, "べーっだ！@沈むのはそっちだよっ！" },
    {  230, 108, -1,   0, "来い、登る者ども。@終焉を、その身で知るがよい。" },
    {  240,   1, 10,   1, "行くぞ、みんな！@これが、最後の戦いだ！" },
    {  250,   2, 11,   2, "うん！@みんなで、生きて帰ろう！" },
    {  270, 108, -1,   0, "……馬鹿な。@我が、登る者どもに……。" },
    {  280, 108, -1,   0, "我は大樹の底より生まれ、@幾千の登る者を糧としてきた……。@それが、このような……。" },
    {  290,   1, 10,   1, "お前が喰らってきた人たちの分まで、@俺たちは登ってきたんだ。" },
    {  300,   2, 11,   2, "もう誰も、食べさせたりしないよ！" },
    {  310,  42,  9,  42, "見ろよ。@あいつの体、霧みたいに崩れていくさ。" },
    {  320,  44,  9,  44, "天の門が……光ってる。" },
    {  330,  44, -1,   0, "閉ざされていた門が、開こうとしているのよ。@あいつの力が、消えていくから。" },
    {  340,  44, -1,   0, "みんな、目を逸らさないで。@……最後まで、見届けましょう。" },
    {  350, 108, -1,   0, "……覚えておけ、登る者ども。@大樹がある限り、深淵もまた……。" },
    {  370,  -1, -1,   0, "……気がつくと、二人は町の祭壇の前に立っていた。" },
    {  380,  -1, -1,   0, "祭壇の向こうに、大樹がそびえている。@その梢を覆っていた黒い雲は、もうどこにもない。" },
    {  390,   1, 10,   1, "……ここは、Kestrelleの祭壇か。" },
    {  400,   2, 11,   2, "アルト……！@あたしたち、帰ってきたの？" },
    {  410,   1, -1,   0, "天の門が光って……@それから、何も覚えていない。" },
    {  420,   2, -1,   0, "あの光が、町まで運んでくれたのかなぁ。" },
    {  430,   1, -1,   0, "分からない。@だが、終焉の主の気配は、もうどこにもない。" },
    {  440,   1, -1,   0, "見ろ、リゼ。@大樹のてっぺんが、はっきり見える。" },
    {  450,   2, -1,   0, "ほんとだ……！@いつも雲に隠れてたのに。" },
    {  460,   1, -1,   0, "あの声が、ずっと覆い隠していたんだろうな。" },
    {  470,   2, -1,   0, "じゃあ、あたしたち……@本当に、やったんだね！" },
    {  480,  -1, -1,   0, "町のあちこちで、人々が空を見上げている。@晴れた空の下に大樹が姿を見せるのは、@誰も覚えていないほど久しぶりのことだった。" },
    {  490,   1, -1,   0, "村を出た日のこと、覚えてるか？" },
    {  500,   2, -1,   0, "もちろん！@目指すはダンジョンのてっぺんだ、って。" },
    {  510,   1, -1,   0, "本当に、てっぺんまで行っちまったな。" },
    {  520,   2, -1,   0, "えへへ。@あたしたち、すごいよね！" },
    {  530,   1, -1,   0, "俺たちだけの力じゃない。@みんながいたから、ここまで来られた。" },
    {  540,   2, -1,   0, "うん。@一人でも欠けてたら、きっと無理だったよ。" },
    {  550,   1, -1,   0, "……みんなは、無事だろうか。" },
    {  560,   2, -1,   0, "きっと大丈夫だよ！@だって、あのみんなだもん！" },
    {  570,   3, -1,   0, "……ふん。@相変わらず、騒がしい奴らだ。" },
    {  580,   2, -1,   0, "ボルド！@無事だったんだね！" },
    {  590,   1, -1,   0, "ボルド……！@みんなは？" },
    {  600,   3, -1,   0, "心配いらん。@皆、町のあちこちで目を覚ましている。" },
    {  610,   2, -1,   0, "よかったぁ……！" },
    {  620,   3, -1,   0, "宿の主人が腰を抜かしていたぞ。@空から人が降ってきた、とな。" },
    {  630,   1, -1,   0, "はは……。@それは、驚かせてしまったな。" },
    {  640,   3, -1,   0, "……アルト、リゼ。" },
    {  650,   3, -1,   0, "初めて会った日、俺はお前たちに@浮かれるなと言ったな。" },
    {  660,   3, -1,   0, "あれは、撤回しない。@だが……よくやった。" },
    {  670,   2, -1,   0, "ボルドが褒めてくれた！@アルト、今の聞いた！？" },
    {  680,   3, -1,   0, "……一度しか言わんぞ。" },
    {  690,   1, -1,   0, "ああ、ちゃんと聞いた。@ありがとう、ボルド。" },
    {  700,   3, -1,   0, "ふん。@礼なら、あいつにも言っておけ。" },
    {  710,   4,  0,   4, "アルトさん！リゼさん！@ああ……本当に、よかった……。" },
    {  720,   1, -1,   0, "ミレア！" },
    {  730,   4, -1,   0, "皆さんの傷、ここで全部診ますからね。@一人ずつ、順番にですよ。" },
    {  740,   3, -1,   0, "……やれやれ。@最初の日と、何も変わらんな。" },
    {  750,   4, -1,   0, "変わりましたよ。@あの日は四人でしたけれど、今は……。" },
    {  760,   1, -1,   0, "ああ。@今は、数えきれないくらいの仲間がいる。" },
    {  770,   4, -1,   0, "町の皆さんも、広場で待っています。@無事を祝う宴を開くそうですよ。" },
    {  780,   2, -1,   0, "宴！？@やったー！ごちそうだ！" },
    {  790,   3, -1,   0, "……まずは傷を治せ。@話はそれからだ。" },
    {  800,   2, -1,   0, "はーい……。" },
    {  810,   2, -1,   0, "でもさ、ミレア。@これから、どうなるのかなぁ。" },
    {  820,   4, -1,   0, "大樹のことですか？" },
    {  830,   3, -1,   0, "深淵の声は消えた。@だが、大樹そのものが消えたわけではない。" },
    {  840,   2, -1,   0, "まだ、知らない場所もあるのかなぁ。" },
    {  850,   1, -1,   0, "あるさ、きっと。@大樹は、それだけ大きいんだ。" },
    {  860,   1, -1,   0, "それに、封印が解けたところも@まだ見て回っていない。" },
    {  870,   2, -1,   0, "じゃあ、また登ろうよ！@今度は、みんなで、のんびりね！" },
    {  880,   1, -1,   0, "ああ。@それも悪くないな。" },
    {  890,   3, -1,   0, "……ふん。@当分、休めそうにないな。" },
    {  900,   4, -1,   0, "ふふっ。@その時は、私もお供しますね。" },
    {  910,   1, -1,   0, "さあ、みんなのところへ行こう。" },
    {  920,   4, -1,   0, "はい。@広場で、皆さんが待っていますよ。" },
    {  930,   1, -1,   0, "……ただいま、Kestrelle。" },
    {  950,  42, -1,   0, "……やれやれ。@宴の輪から抜けてきて正解だったさ。" },
    {  960,  44, 10,  44, "主役の一人が、何をしているのよ。" },
    {  970,  35,  1,  35, "私も同感だね。@騒がしいのは、どうにも苦手なのだよ。" },
    {  980,  44, -1,   0, "ルミナまで……。@まあ、いいわ。わたしも少し、風に当たりたかったの。" },
    {  990,  42, -1,   0, "見なよ、大樹のてっぺん。@天の門が、まだ光ってる。" },
    { 1000,  42, -1,   0, "あの門の向こうに何があるのか。@……結局、誰も知らないままさ。" },
    { 1010,  44, -1,   0, "知りたいの？" },
    { 1020,  42, -1,   0, "魔術師ってのは、@知らないものが一番気になるのさ。君もだろう？" },
    { 1030,   6,  0,   6, "……大樹の奥に、まだ歪みが残っている。@星屑の回廊で、それを感じた。" },
    { 1040,  35, -1,   0, "実に興味深い。@主が消えても、歪みだけが残るとは。" },
    { 1050,  42, -1,   0, "ほらね。@終わったと思ったら、もう次の謎さ。" },
    { 1060,  44, -1,   0, "……ふふ。@なら、また剣を磨いておかなくちゃね。" },
    { 1070,  44, -1,   0, "大樹は、まだわたしたちを待っているわ。" },
    { 1080,  42, -1,   0, "ああ。@次に登るときも、騒がしくいこうじゃないか。" },
};

/// The steps the final event draws in its own way: the last over the dungeon, the white from the lord's fall, the
/// first epilogue scene, the second, its fade to black and the black that follows.
inline constexpr int kEvent2013LastDungeonStep = 270;
inline constexpr int kEvent2013WhiteFrom = 270;
inline constexpr int kEvent2013WhiteOutStep = 360;
inline constexpr int kEvent2013AltarFrom = 370;
inline constexpr int kEvent2013EpilogueFrom = 950;
inline constexpr int kEvent2013FadeStep = 1070;
inline constexpr int kEvent2013BlackFrom = 1080;
/// The white-out turns to black from this frame on.
inline constexpr int kEvent2013WhiteOutDarkens = 128;
/// The epilogue's music, started as the town comes into view.
inline constexpr int kEvent2013EpilogueMusic = 1;
/// The pictures the script loads: the altar, the epilogue's view, and the lord's standing picture and face.
inline constexpr int kEvent2013AltarSlot = 3;
inline constexpr int kEvent2013EpilogueSlot = 4;
inline constexpr StoryPicture kEvent2013Loads[] = {
    { .slot = kEvent2013AltarSlot, .path = "img1/Town/BackGround1.png" },
    { .slot = kEvent2013EpilogueSlot, .path = "img1/Town/BackGround10.png" },
    { .slot = 8, .figure = 108 },
    { .slot = 9, .large = false, .figure = 108 },
};
inline constexpr PortraitCue kEvent2013Cues[] = {
    { 270, 120, 0, 108 },
    { 370, 1, kEverySlot, 0 }, { 370, 1, kHideWindow, 0 },
    { 570, 30, 1, 3 },
    { 950, 1, kEverySlot, 0 }, { 950, 1, kHideWindow, 0 }, { 950, 180, 11, 42 },
    { 1070, 1, kHideWindow, 0 },
};
inline constexpr StoryRows kEvent2013Rows{ .cues = kEvent2013Cues, .loads = kEvent2013Loads };
inline constexpr LateMessage kEvent2013Late[] = {
    { 10, 30 }, { 370, 360 }, { 390, 30 }, { 570, 90 }, { 710, 20 }, { 950, 200 }, { 1070, 360 } };
inline constexpr CEvent::EventEnemy kEvent2013Shadow[] = { { 13, 9359, 1 } };
inline constexpr CEvent::EventEnemy kEvent2013Lord[] = { { 13, 9202, 1 } };
inline constexpr BattleRow kEvent2013Battles[] = {
    { .step = 260, .music = 241, .enemies = kEvent2013Shadow, .when = kEveryPillarDone },
    { .step = 260, .music = 241, .enemies = kEvent2013Lord } };
// Either opponent is recorded as the lord: one name, one final opponent.
inline constexpr int kEvent2013Records[] = { 9202 };
inline constexpr AfterBattleRow kEvent2013AfterBattles[] = {
    { .step = 270, .records = kEvent2013Records, .silence = true, .resumeFrame = 140 } };
inline constexpr Store kEvent2013Cleared[] = {
    { StoreKind::Flag, 2014, 2 },
    { StoreKind::Flag, 1610, 1, { Measure::Flag, 1610, Compare::Below, 2 } },
};
/// After a clear with every pillar done: the crown's reward once, and the pillars standing again.
inline constexpr Store kEvent2013PillarsReturn[] = {
    { StoreKind::ItemAdd, 300, 1, { Measure::Flag, 2015, Compare::Below, 2 } },
    { StoreKind::Flag, 2015, 2 },
    { StoreKind::Flag, 2113, 1 }, { StoreKind::Flag, 2112, 1 }, { StoreKind::Flag, 2111, 1 }, { StoreKind::Flag, 2110, 1 },
};
inline constexpr LayerRow kEvent2013Layers[] = {
    { .step = 370, .until = 300, .segments = { { { 0, 300, -1 } } }, .additive = false, .colour = kStoryBlack },
    { .step = 950, .until = 160, .segments = { { { 0, 320, -2 } } }, .additive = false, .colour = kStoryBlack },
};
/// The white-out, the fade between the epilogue's scenes, and the last fade, on whose frame 300 the game is won.
inline constexpr OverlayRow kEvent2013Overlays[] = {
    { .step = kEvent2013WhiteOutStep, .frames = 400, .start = 0, .perFrame = 2, .colour = kStoryWhite },
    { .step = 940, .frames = 128, .start = 0, .perFrame = 2, .additive = false, .colour = kStoryBlack },
    { .step = 1090, .frames = 300, .start = 0, .perFrame = 1, .additive = false, .colour = kStoryBlack,
        .stores = kEvent2013Cleared, .result = -1 },
};
inline constexpr EventScript kEvent2013Script{ .lines = kEvent2013Lines, .lateMessages = kEvent2013Late,
    .stage = EventStage::DungeonVeil, .battles = kEvent2013Battles, .afterBattles = kEvent2013AfterBattles,
    .overlays = kEvent2013Overlays, .layers = kEvent2013Layers };

// clang-format on
