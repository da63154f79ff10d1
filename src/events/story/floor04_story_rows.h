// Floor 4's story: the hot sands, シオン's thirty kinds, the improved sentry and the voice behind it, ラザン's trial,
// the ice witch and the necklace, the third shrine find, ハルカ on the trail of a grey cloak, 紅葉 and グレン and the
// promise of the lamp and the ring, ピピ's treasure, and the three from floor 1 on their way to the ice. Lines and
// rows only; the drawings of their own are in floor04_story.cpp.
#pragma once

#include "events/story/story_event.h"

// clang-format off

// The arrival: セナ knows these sands, ゴウエン smells his wasteland, and the floor's rumours are named.
inline constexpr TalkLine kEvent400Lines[] = {
    // step speaker slot portrait text
    {  10,  6,  0,  6, "……熱いな。@足元の砂が、焼けている。" },
    {  20,  1,  1,  1, "ここが第四階層……熱砂の水脈か。" },
    {  30, 11, 10, 11, "ほう、懐かしい匂いじゃ。@儂の荒野を思い出すのう。" },
    {  40,  2, 11,  2, "暑いよー！@でも、どこかで水の音がするね。" },
    {  50,  6, -1,  0, "砂の下を、水が流れている。@音は足元から響いてくる。" },
    {  60,  6, -1,  0, "熱と水がせめぎ合う階だ。@油断すれば、どちらにも足をすくわれる。" },
    {  70,  2, -1,  0, "セナ、詳しいね！" },
    {  80,  1, -1,  0, "前にも、ここまで来たことがあるのか？" },
    {  90,  6, -1,  0, "一度だけだ。……それだけだ。" },
    { 100, 11, -1,  0, "砂の階では、水を甘く見るでないぞ。@流砂に呑まれた者を、儂は何人も見てきた。" },
    { 110,  6, -1,  0, "この階には、熱に抗う氷の魔女が棲むと聞く。" },
    { 120,  1, -1,  0, "氷の魔女……。@オルガの首飾りを持っている魔女だな。" },
    { 130,  2, -1,  0, "祈りの首飾り！@取り返して、仮面を直してもらわなきゃ！" },
    { 140,  6, -1,  0, "もう一つ、噂がある。@試練の炎に身を焼く騎士がいる、と。" },
    { 150,  1, -1,  0, "ヨミが言っていた、炎の騎士か。" },
    { 160,  2, -1,  0, "命まで燃やしそうって言ってたよね……。@急がなきゃ。" },
    { 170, 11, -1,  0, "炎に焼かれる騎士とはのう。@若い者は、無茶をするものじゃ。" },
    { 180,  2, -1,  0, "ゴウエンさんが言うと、@なんだか説得力あるね……。" },
    { 190, 11, -1,  0, "ふぉっふぉ。@儂も若い頃は、散々無茶をしたものじゃ。" },
    { 200,  6, -1,  0, "……行くぞ。@ここで立ち止まる理由はない。" },
    { 210, 11, -1,  0, "うむ。熱砂の先へ、参ろうかのう。" },
};
// A flag goes to 1 when an event is armed and to 2 when it is finished; conditions further down
// compare against that 2.
inline constexpr Store kEvent400Done[] = { { StoreKind::Flag, 400, 2 } };
// Step 220 follows the last line, 210, and has no line of its own. A line added at the end has to
// stay below it, or the ending has to move too.
inline constexpr Ending kEvent400Endings[] = { { .step = 220, .stores = kEvent400Done } };
// C++ accepts these named fields only in the order in which EventScript declares them, and the
// tables they name must be defined above.
inline constexpr EventScript kEvent400Script{ .lines = kEvent400Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent400Endings };

// シオン waits on the sands as he promised, and asks the party to count thirty kinds with him.
inline constexpr TalkLine kEvent410Lines[] = {
    // step speaker slot portrait text
    {  10, 18,  0, 18, "やあ。本当に来たんだね、熱い砂の階まで。" },
    {  20,  1, 10,  1, "シオン！@約束したからな。" },
    {  30,  2, 11,  2, "ここで待っててくれたんだ！" },
    {  40, 18, -1,  0, "うん。ここの魔物を数えながらね。@砂の中から出てくるのが、また面白いんだ。" },
    {  50, 18, -1,  0, "坑道で言ったこと、覚えてるかな。@三十種数えたら、何かが分かる気がするって。" },
    {  60,  2, -1,  0, "覚えてるよ！@それで、何か分かったの？" },
    {  61, 18, -1,  0, "まだだよ。@一人で数えられるのは、ここまでみたいだ。" },
    {  70, 18, -1,  0, "僕の弓じゃ、倒せない魔物がいる。@見るだけじゃ、数えたことにならないんだ。" },
    {  80, 18, -1,  0, "倒して、近くで見て、動きを覚える。@そうして初めて、一種と数えられる。" },
    {  90, 18, -1,  0, "それでね、考えたんだ。" },
    { 100, 18, -1,  0, "君たちが倒してきた魔物と、@僕が倒してきた魔物。合わせて数えられないかな。" },
    { 110,  2, -1,  0, "合わせて？" },
    { 120, 18, -1,  0, "君たちと一緒に戦えば、@もっと強い魔物も数えられる。" },
    { 130, 18, -1,  0, "だから、君たちの記録を見せてほしい。@何種倒してきたのか。" },
    { 140, 18, -1,  0, "三十種に届いていたら……@僕も、一緒に連れていってくれないかな。" },
    { 150,  1, -1,  0, "仲間になってくれるのか？" },
    { 160, 18, -1,  0, "数えるには、それが一番早そうだからね。" },
    { 170, 18, -1,  0, "……それに、君たちといると、@数える以外のことも面白そうだ。" },
    { 180,  2, -1,  0, "えへへ、なんか照れるね。@ミレア、記録ってどうなってるっけ？" },
    { 190,  1, -1,  0, "ミレアがつけてくれていたはずだ。" },
    { 200,  4,  1,  4, "ええと……まだ十種にも届いていません。@三十種には、ずっと遠いですね。" },
    { 201,  4,  1,  4, "十種は超えましたが……@三十種には、まだ半分ほどです。" },
    { 202,  4,  1,  4, "半分は超えました。@でも、三十種にはまだ少し足りません。" },
    { 203,  4,  1,  4, "あと少しです！@三十種まで、ほんの数種ですよ。" },
    { 204,  4,  1,  4, "数えてみたら……三十種、超えています！" },
    { 220, 18, -1,  0, "三十種……本当だ。@君たち、ちゃんと戦ってきたんだね。" },
    { 300, 18, -1,  0, "そっか、まだ届いてないんだね。@じゃあ、ここで待ってるよ。三十種、揃ったら来て。" },
    { 310,  1, -1,  0, "ああ。すぐに数えてみせるさ。" },
};
inline constexpr Condition kBelowTenKinds{ Measure::DefeatedKinds, 0, Compare::Below, 10 };
inline constexpr Condition kBelowSeventeenKinds{ Measure::DefeatedKinds, 0, Compare::Below, 17 };
inline constexpr Condition kBelowTwentyFiveKinds{ Measure::DefeatedKinds, 0, Compare::Below, 25 };
// Shared by two events: it picks 220 over 300 in event 410 and opens the joining scene in event
// 411. The spoken lines name thirty outright, so they depend on this number too.
inline constexpr Condition kThirtyKinds{ Measure::DefeatedKinds, 0, Compare::AtLeast, 30 };
inline constexpr Condition kBelowThirtyKinds{ Measure::DefeatedKinds, 0, Compare::Below, 30 };
// The count picks one of five band lines; every band line then goes to the one frame that picks the branch.
inline constexpr Jump kEvent410Jumps[] = {
    { 190, 200, kBelowTenKinds }, { 190, 201, kBelowSeventeenKinds }, { 190, 202, kBelowTwentyFiveKinds },
    { 190, 203, kBelowThirtyKinds }, { 190, 204 },
    { 200, 210 }, { 201, 210 }, { 202, 210 }, { 203, 210 }, { 204, 210 },
    { 210, 220, kThirtyKinds }, { 210, 300 } };
// Step 210 has no talk line; this row fills it, so the five band lines share one place from which
// the jumps to 220 or 300 are tested.
inline constexpr OverlayRow kEvent410Count[] = { { 210, 1, 0, 0, false, kStoryBlack } };
// Arms event 411 whichever branch was played. A party that already has thirty kinds does not gain
// シオン here: it passes 204, 210 and 220, ends at 230, and event 411 then takes it from step 0 to
// 200, where he joins.
inline constexpr Store kEvent410Done[] = { { StoreKind::Flag, 410, 2 }, { StoreKind::Flag, 411, 1 } };
// 230 closes the thirty-kinds branch before 300, the first line of the other branch, which closes
// at 320. Both write the same stores.
inline constexpr Ending kEvent410Endings[] = { { .step = 230, .stores = kEvent410Done },
    { .step = 320, .stores = kEvent410Done } };
/// The count is taken on the decide that ends the question.
inline constexpr WorkCount kEvent410Kinds[] = { { 190, { Measure::DefeatedKinds } } };
inline constexpr EventScript kEvent410Script{ .lines = kEvent410Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .jumps = kEvent410Jumps, .endings = kEvent410Endings,
    .overlays = kEvent410Count, .counts = kEvent410Kinds };

// シオン counts again each visit; at thirty he joins.
inline constexpr TalkLine kEvent411Lines[] = {
    // step speaker slot portrait text
    {  10, 18,  0, 18, "まだ三十種には届いてないみたいだね。@焦らなくていいよ。僕はここで数えてる。" },
    {  20,  1, 11,  1, "ああ。もう少し、戦ってくる。" },
    { 200,  1, 10,  1, "シオン、もう一度数えてみてくれ。" },
    { 210, 18,  0, 18, "……二十八、二十九……三十。@うん、三十種。確かに届いてる。" },
    { 220,  2, 11,  2, "やったー！" },
    { 230, 18, -1,  0, "三十種。数えてきたよ、ちゃんと。@君たちと、僕と。" },
    { 240, 18, -1,  0, "それで、分かったことがあるんだ。" },
    { 250, 18, -1,  0, "この大樹の魔物は、上に行くほど@何かに似てくる。誰かの形を真似るみたいに。" },
    { 260,  4, 10,  4, "誰かの形を……？" },
    { 270,  4, -1,  0, "魔物を生み出している何かが、@上にいるということでしょうか。" },
    { 280,  3, 10,  3, "……気に入らん話だ。" },
    { 290,  3, -1,  0, "だが、数えた者にしか言えん言葉だな。" },
    { 300, 18, -1,  0, "確かめるには、もっと上まで数えないとね。@百種、二百種……てっぺんまで。" },
    { 310, 18, -1,  0, "だから約束どおり、@一緒に連れていってほしい。" },
    { 320, 18, -1,  0, "弓の腕なら、数えた分だけ確かだよ。" },
    { 330,  2, -1,  0, "もちろんだよ！@大歓迎！" },
    { 340,  1, 10,  1, "ああ、よろしく頼む、シオン。" },
    { 350,  1, -1,  0, "一緒に、てっぺんまで数えよう。" },
    { 360,  2, -1,  0, "記録係がもう一人増えたね、ミレア！" },
    { 370, 18, -1,  0, "ふふ。記録係、か。@悪くないね。" },
    { 380, 18, -1,  0, "さあ、次の一種を探しに行こう。" },
};
// Step 0 comes before any line, so the scene is chosen before anyone speaks. A count of 30 starts
// at 200; 29 fails the first row, falls to the unconditional one and plays 10 and 20.
inline constexpr Jump kEvent411Jumps[] = { { 0, 200, kThirtyKinds }, { 0, 10 } };
inline constexpr WorkCount kEvent411Kinds[] = { { 0, { Measure::DefeatedKinds } } };
// The banner comes and goes between the last line, 380, and the ending at 410. 18 is the speaker
// number of シオン's lines and appears again in the Join store below; they must agree.
inline constexpr TalkStep kEvent411Steps[] = {
    { 390, TalkStepKind::JoinBanner, 18 }, { 400, TalkStepKind::JoinBannerExit, 18 } };
inline constexpr Store kEvent411Done[] = { { StoreKind::Flag, 411, 2 }, { StoreKind::Join, 18 } };
// Step 30 ends the short visit with no stores, so flag 411 keeps the 1 that event 410 gave it and
// シオン can be asked again. Only the long ending closes the event and adds him.
inline constexpr Ending kEvent411Endings[] = { { .step = 30 }, { .step = 410, .stores = kEvent411Done } };
inline constexpr EventScript kEvent411Script{ .lines = kEvent411Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent411Steps, .stage = EventStage::DungeonVeil, .jumps = kEvent411Jumps,
    .endings = kEvent411Endings, .counts = kEvent411Kinds };

// The improved sentry (9041) guards a sealed hollow; behind it a singer nobody can see, called upward by the ice.
inline constexpr TalkLine kEvent412Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ねえ、あれ……。@坑道で戦った、鋼の番兵に似てない？" },
    {  20,  2, -1,  0, "でも、前より大きいし……@なんか、ぴかぴかしてる。" },
    {  30,  1, 10,  1, "誰かが、作り直したのか……？" },
    {  40,  2, -1,  0, "こっちに気づいた！@……あれ？後ろに、何か扉みたいなのがある。" },
    {  50, 28, -1,  0, "……そこに、誰かいるのですか？" },
    {  60,  2, -1,  0, "えっ、声！？@扉の向こうから聞こえたよ！" },
    {  70,  1, -1,  0, "誰だ？閉じ込められているのか？" },
    {  80,  2, -1,  0, "大丈夫！？@今、助けるからね！" },
    {  90, 28, -1,  0, "私はセリカ。夜明けの歌を歌う者です。@この番兵に、ここへ閉じ込められました。" },
    { 100,  1, -1,  0, "番兵が、人を閉じ込める……？" },
    { 110, 28, -1,  0, "この子は、上へ登る者を止めるよう@言いつけられているのです。" },
    { 120,  2, -1,  0, "言いつけられてるって……誰に？" },
    { 130, 28, -1,  0, "分かりません。@ただ、上から声が聞こえるのです。" },
    { 140, 28, -1,  0, "氷の部屋から、私を呼ぶ声が。@歌ってほしい、と。" },
    { 150, 28, -1,  0, "その声に応えようとしたら、@この子が立ちはだかって……。" },
    { 151,  1, -1,  0, "氷の部屋……第七階層か。" },
    { 160,  2, -1,  0, "その声、なんだか怪しくない？@セリカさんを呼ぶなんて。" },
    { 170, 28, -1,  0, "……そうかもしれません。@それでも、呼ばれているのは確かなのです。" },
    { 180, 28, -1,  0, "森の匂いのする声でした。@雪の下で眠る、古い森の。" },
    { 190,  2, -1,  0, "とにかく、まずはそこから出ないとね！" },
    { 200, 28, -1,  0, "お願いします。@この子は、前にあなた方が倒した番兵より強い。" },
    { 210,  2, -1,  0, "前のを知ってるの！？" },
    { 220, 28, -1,  0, "扉越しに、番兵たちの話し声が@聞こえるのです。仲間がやられた、と。" },
    { 230, 28, -1,  0, "鋼の体に、魔法の守りも厚くしてあります。@……どうか、気をつけて。" },
    { 240,  2, -1,  0, "任せて！@あたしたち、前より強くなってるんだから！" },
    { 250, 28, -1,  0, "……ありがとう。@あなた方の声は、暖かいですね。" },
    { 260,  1, -1,  0, "行くぞ。番兵を止めて、扉を開ける！" },
    { 270,  3, 11,  3, "……構えろ。来るぞ。" },
    { 290,  2, 11,  2, "止まった……！@セリカさん、今開けるよ！" },
    { 300,  1, 10,  1, "……誰もいない。@扉の向こうは、空っぽだ。" },
    { 310,  2, -1,  0, "うそ……。@さっきまで、声が聞こえてたのに。" },
    { 320,  3,  1,  3, "床に霜が残っている。@……上へ続く、細い道だ。" },
    { 330,  1, -1,  0, "氷の部屋に呼ばれた、か……。@第七階層で、また会えるといいが。" },
};
inline constexpr const char* kEvent412Pictures[] = { "img1/Event/Alert.png", "img1/Event/EventGraph08.png" };
// Holds back the message of step 40, the step at which the sentry's picture makes its entrance, so
// the cry of being noticed follows the picture.
inline constexpr LateMessage kEvent412Late[] = { { 40, 100 } };
inline constexpr SlidingPicture kImprovedSentry[] = { { 1, -40, 132, false } };
inline constexpr PictureScene kEvent412Scenes[] = {
    { .entranceStep = 40, .lastStep = 280, .closingStep = 0, .pictures = kImprovedSentry } };
// Scenes are not part of the script: this bundle reaches the event as the second template argument
// of CStoryBattle in floor04_story.h, and has to be named there to take effect.
inline constexpr StoryRows kEvent412Rows{ .scenes = kEvent412Scenes };
// 9041 stands again in kEvent412Records below; both have to name the same foe, or the victory is
// recorded for another one.
inline constexpr CEvent::EventEnemy kEvent412Enemies[] = { { 13, 9041, 1 } };
inline constexpr BattleRow kEvent412Battles[] = { { 280, 210, kEvent412Enemies } };
inline constexpr int kEvent412Records[] = { 9041 };
// Picks the talk up at 290, the first line after the battle at 280, and ties the record to that
// step, so nothing is recorded before the fight.
inline constexpr AfterBattleRow kEvent412AfterBattles[] = { { .step = 290, .records = kEvent412Records } };
inline constexpr Store kEvent412Done[] = { { StoreKind::Flag, 412, 2 }, { StoreKind::Flag, 710, 1 } };
// Writes as the ending step begins, where this floor's talk events use stores. Event 413 does the
// same, while event 415 has written its results before its ending is reached.
inline constexpr Ending kEvent412Endings[] = { { .step = 340, .firstFrameStores = kEvent412Done } };
inline constexpr EventScript kEvent412Script{ .lines = kEvent412Lines, .pictures = kEvent412Pictures,
    .lateMessages = kEvent412Late, .stage = EventStage::DungeonVeil, .battles = kEvent412Battles,
    .afterBattles = kEvent412AfterBattles, .endings = kEvent412Endings };

// ラザン under his trial (9042): he must beat strong foes to master the altar's flame, and the flame takes him upward.
inline constexpr TalkLine kEvent413Lines[] = {
    // step speaker slot portrait text
    {  10,  4, 10,  4, "この熱……砂の熱とは違います。@炎の魔力が、渦を巻いているような。" },
    {  20, 17,  0, 17, "……止まれ。@それ以上近づけば、焼けるぞ。" },
    {  30,  1, 11,  1, "あんたが、炎の騎士か？" },
    {  40,  4, -1,  0, "ひどい熱です……！@その炎、あなたの体まで焼いています！" },
    {  50, 17, -1,  0, "承知の上だ。俺はラザン。@祭壇の炎を継ぐ試練の最中にある。" },
    {  60,  4, -1,  0, "試練……？" },
    {  70,  4, -1,  0, "ヨミさんが言っていました。@命まで燃やしそうな騎士がいる、と。" },
    {  80, 17, -1,  0, "あの案内人か。余計なことを。" },
    {  90, 17, -1,  0, "試練の掟は一つ。@強き者を打ち倒し、炎を己のものとすること。" },
    { 100, 17, -1,  0, "この階の魔物では、もう足りん。" },
    { 110,  4, -1,  0, "それで、私たちと戦うと……？" },
    { 120, 17, -1,  0, "そうだ。お前たちは強いと聞いた。@あの本の虫の魔術師にも、勝ったそうだな。" },
    { 130, 17, -1,  0, "ティナのことだ。@あいつは、俺の試練を無駄だと笑った。" },
    { 140,  4, -1,  0, "ティナさんと、お知り合いなのですか？" },
    { 150,  2, 10,  2, "無駄とか言われたら、怒るのも分かるけど……@体を壊したら、元も子もないよ！" },
    { 160,  1, -1,  0, "……分かった。相手になる。@ただし、倒れる前に炎を収めてくれ。" },
    { 180, 17,  0, 17, "……見事だ。@俺の炎が、届かなかった。" },
    { 190, 17, -1,  0, "だが、これで試練の半分は成った。@強き者と刃を交え、炎を知った。" },
    { 200,  4, 10,  4, "ラザンさん、もう休んでください。@その炎は、あなたには強すぎます。" },
    { 210, 17, -1,  0, "騎士に二言はない。@試練は、最後までやり遂げる。" },
    { 220, 17, -1,  0, "残りは、陽炎の祭壇で済ませる。@……く、炎が……！" },
    { 230,  2, 11,  2, "きゃっ……！@ま、眩しい……！" },
    { 240,  4, -1,  0, "炎が、弾けて……！" },
    { 250,  4, -1,  0, "……ラザンさんが、いません。@炎と一緒に、消えてしまいました。" },
    { 260,  1,  1,  1, "上だ。炎の筋が、天井の方へ続いてる。" },
    { 270,  2, -1,  0, "陽炎の祭壇って言ってたよね。@第五階層のことかな。" },
    { 280,  1, -1,  0, "ああ。試練の残りを、そこで済ませる気だ。" },
    { 290,  2, -1,  0, "ティナとの喧嘩も、@まだ終わってないみたいだったし。" },
    { 300,  4, -1,  0, "あの炎……。@次に会う時まで、もってくれればいいのですが。" },
    { 310,  1, -1,  0, "追いかけよう。@放っておいたら、本当に燃え尽きる。" },
    { 320,  2, -1,  0, "うん！@騎士の意地も、分からなくはないけどね。" },
    { 321,  2, -1,  0, "でも、体を焼いてまで守る意地なんて、@あたしは認めないんだから。" },
    { 330,  4, -1,  0, "ええ。必ず、止めましょう。" },
};
// Both delays fit the flare drawn by CEvent413::BeginFrame. At 230 red is at its full 160 from
// frame 20, so the text at 40 meets the full glow; at 250 red is down to 0 by frame 40, long
// before the text at 100.
inline constexpr LateMessage kEvent413Late[] = { { 230, 40 }, { 250, 100 } };
inline constexpr PortraitCue kEvent413Cues[] = { { 230, 1, 0, 0 } };
inline constexpr StoryRows kEvent413Rows{ .cues = kEvent413Cues };
/// The flare of ラザン's flame: red, then orange over it, between the portraits and the window.
inline constexpr int kEvent413FlareStep = 230;
// The flare covers 230 to 250 inclusive: 230 raises it, 250 lowers it, and a step between them,
// such as 240, holds the alphas at 160 and 255. A line added at 245 would be held in the same way.
inline constexpr int kEvent413FlareLastStep = 250;
inline constexpr CEvent::EventEnemy kEvent413Enemies[] = { { 13, 9042, 1 } };
inline constexpr BattleRow kEvent413Battles[] = { { 170, 220, kEvent413Enemies } };
inline constexpr int kEvent413Records[] = { 9042 };
// Resumes at 180, whose line names its slot and portrait afresh. A line with slot -1 there would
// rely on the portraits from before the fight.
inline constexpr AfterBattleRow kEvent413AfterBattles[] = { { .step = 180, .records = kEvent413Records } };
// ティナ's thread on floor 2 and ラザン's here: whichever closes last arms their quarrel on floor 5.
inline constexpr Store kEvent413Done[] = { { StoreKind::Flag, 413, 2 },
    { StoreKind::Flag, 513, 1, { Measure::Flag, 220, Compare::Equal, 2 } } };
// With flag 220 at 1 this ending writes flag 413 and leaves 513 alone, because that store carries
// a condition; with 220 at 2 it writes both.
inline constexpr Ending kEvent413Endings[] = { { .step = 340, .firstFrameStores = kEvent413Done } };
inline constexpr EventScript kEvent413Script{ .lines = kEvent413Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent413Late, .stage = EventStage::DungeonVeil, .battles = kEvent413Battles,
    .afterBattles = kEvent413AfterBattles, .endings = kEvent413Endings };

// The ice witch (9040) holds the necklace against the heat; with the watch already won, the pair is complete.
inline constexpr TalkLine kEvent415Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "さ、寒っ！？@熱砂の階なのに、ここだけ凍ってるよ！" },
    {  20,  3, 10,  3, "氷の魔女の棲み処だ。@熱に抗って、辺りを凍らせ続けている。" },
    {  30,  3, -1,  0, "首には……祈りの首飾りか。@オルガの話のとおりだな。" },
    {  40,  1,  1,  1, "あれがオルガの家の、仮面の石……。" },
    {  50,  4,  0,  4, "首飾りの力で、熱に耐えているのでしょうか。" },
    {  60,  2, -1,  0, "だとしても、返してもらうよ！@オルガさんのなんだから！" },
    {  70,  1, -1,  0, "行くぞ！凍らされるなよ！" },
    {  90,  3, 10,  3, "……氷が、溶けていく。" },
    { 120,  2, 11,  2, "首飾り、取り戻したよ！@オルガさん、喜ぶかな。" },
    { 130,  1,  0,  1, "ああ。仮面の半分が、これで揃った。" },
    { 200,  3, -1,  0, "炎の魔女の時計は、もう手元にある。" },
    { 210,  2, -1,  0, "ってことは……@時計と首飾り、両方揃ったんだ！" },
    { 220,  1, -1,  0, "カトレアのところへ持っていこう。@仮面を直してもらえるはずだ。" },
    { 230,  4,  1,  4, "坑道の、あの場所でしたね。" },
    { 240,  1, -1,  0, "オルガに仮面を返せる日も近いな。" },
};
inline constexpr TalkStep kEvent415Steps[] = {
    { 100, TalkStepKind::ItemBanner, 825 }, { 110, TalkStepKind::ItemBannerQuickExit, 825 } };
inline constexpr CEvent::EventEnemy kEvent415Enemies[] = { { 13, 9040, 1 } };
inline constexpr BattleRow kEvent415Battles[] = { { 80, 210, kEvent415Enemies } };
inline constexpr int kEvent415Records[] = { 9040 };
inline constexpr AfterBattleRow kEvent415AfterBattles[] = { { .step = 90, .records = kEvent415Records } };
// The witch is done and the necklace counted in one frame; the extra lines follow only once the watch is won.
inline constexpr Store kEvent415Won[] = { { StoreKind::Flag, 415, 2 }, { StoreKind::ItemAdd, 825, 1 } };
// Step 140 has no talk line and comes before the branches part, so the win is stored whether or
// not the extra lines play.
inline constexpr OverlayRow kEvent415Settles[] = { { 140, 1, 0, 0, false, kStoryBlack, kEvent415Won } };
inline constexpr Jump kEvent415Jumps[] = { { 140, 200, { Measure::Flag, 317, Compare::Equal, 2 } }, { 140, 400 } };
/// The step whose veil fades as if it closed, though the event goes on.
inline constexpr int kEvent415FadingStep = 200;
// Has no stores because step 140 has already written them; adding the necklace here as well would
// count it twice.
inline constexpr Ending kEvent415Endings[] = { { .step = 400 } };
// Step 200 is both the target of a jump and the step that CEvent415::BeginFrame draws differently,
// so renumbering that line also means changing the jump row and kEvent415FadingStep.
inline constexpr EventScript kEvent415Script{ .lines = kEvent415Lines, .pictures = kAlertPicture,
    .steps = kEvent415Steps, .stage = EventStage::DungeonVeil, .jumps = kEvent415Jumps,
    .battles = kEvent415Battles, .afterBattles = kEvent415AfterBattles, .endings = kEvent415Endings,
    .overlays = kEvent415Settles };

// The third find: a black feather with the bell's pattern, where the streams meet.
inline constexpr TalkLine kEvent416Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ねえ、水の中に何か沈んでる！" },
    {  20,  1, 10,  1, "……羽根か？@真っ黒な羽根だ。" },
    {  21,  2, -1,  0, "根元に、何か彫ってあるよ。@これって……。" },
    {  30,  3,  1,  3, "鈴と、鍵と同じ模様だな。" },
    {  40,  1, -1,  0, "霧の社のものか。@これで三つ目だ。" },
    {  50,  3, -1,  0, "書庫の記録には、社の巫女は@黒い羽根の飾りを身につけていたとあった。" },
    {  60,  1, -1,  0, "鈴と鍵と羽根……。@社を開くのに、全部要るのかもしれないな。" },
    {  70,  2, -1,  0, "きっと、持ち主の巫女さんが@探してるよね。" },
    {  80,  3, -1,  0, "水に流されて、ここまで来たのだろう。@……社は、もっと上だ。" },
    {  90,  1, -1,  0, "上の階で、巫女の一族に会えるかもしれない。" },
    { 100,  2, -1,  0, "三つ揃ったら、会いに来てくれたりして！" },
    { 110,  3, -1,  0, "……そう都合よくいくか。@だが、持っていく価値はある。" },
};
// A single row shows the find at step 120, between the last line and the ending at 130, where
// event 415 spells out a banner and its exit as two steps.
inline constexpr ScaledItemBanner kEvent416Banners[] = { { 120, 823 } };
inline constexpr StoryRows kEvent416Rows{ .banners = kEvent416Banners };
// Flag 510 is written only if kAllShrineFindsDone holds; this event's own flag and item 823 are
// stored regardless. ItemSet fixes the count at 1, so a repeat would not raise it.
inline constexpr Store kEvent416Done[] = { { StoreKind::Flag, 416, 2 },
    { StoreKind::Flag, 510, 1, kAllShrineFindsDone }, { StoreKind::ItemSet, 823, 1 } };
inline constexpr Ending kEvent416Endings[] = { { .step = 130, .stores = kEvent416Done } };
inline constexpr EventScript kEvent416Script{ .lines = kEvent416Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent416Endings };

// ハルカ, a wind-caster of the dawn, on the trail of a traveller in a grey cloak.
inline constexpr TalkLine kEvent417Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "……動くな。@風は、もうこの扇に集めてある。" },
    {  20,  2, 11,  2, "ひゃっ！？@だ、誰！？" },
    {  30,  1, 10,  1, "待ってくれ！@俺たちは、ただの冒険者だ！" },
    {  40, 33,  0, 33, "……そのようだな。@すまぬ、人違いであった。" },
    {  50,  2, -1,  0, "びっくりしたぁ……。" },
    {  60,  1, -1,  0, "人違い？@誰かを探しているのか？" },
    {  70, 33, -1,  0, "私はハルカ・シノノメ。@夜明けの扇を継ぐ者である。" },
    {  80,  2, -1,  0, "夜明けの扇？@かっこいい名前だね！" },
    {  90,  1, -1,  0, "ハルカ。誰を追っているんだ？" },
    { 100, 33, -1,  0, "灰色の外套をまとった旅人だ。@顔は、深い頭巾で見えぬ。" },
    { 110, 33, -1,  0, "私の里に現れ、師の形見の刀を@奪っていった。" },
    { 120,  2, -1,  0, "ひどい……！" },
    { 130, 33, -1,  0, "奪う時、その者はこう言った。@「時が来れば、返しに行く」と。" },
    { 140,  1, -1,  0, "返しに来る……？@妙な盗人だな。" },
    { 150, 33, -1,  0, "妙なのは、それだけではない。@あの者の足跡は、どこにも残らぬのだ。" },
    { 160,  2, -1,  0, "足跡が残らないって……@幽霊みたい。" },
    { 170, 33, -1,  0, "灰色の旅人を見かけたら、@気をつけられよ。……では、御免。" },
    { 180,  2, -1,  0, "……行っちゃった。@足、速いなぁ。" },
    { 190,  1, -1,  0, "灰色の外套の旅人、か……。" },
    { 200,  4,  0,  3, "時を待って返す盗人……。@どこか、奇妙なお話ですね。" },
};
// Pairs with the cue that empties slot 0 on frame 1 of the same step: ハルカ leaves first, and リゼ's
// remark that she has gone follows after a pause.
inline constexpr LateMessage kEvent417Late[] = { { 180, 100 } };
// Step 200 brings in two portraits, ボルド with the line itself and ミレア at frame 8 by the cue below.
// 16 lies beyond that 8, so check this value too if the cue moves.
inline constexpr LineThreshold kEvent417Thresholds[] = { { 200, 16 } };
// ボルド and ミレア step in one after the other.
inline constexpr PortraitCue kEvent417Cues[] = { { 180, 1, 0, 0 }, { 200, 8, 1, 4 } };
inline constexpr StoryRows kEvent417Rows{ .cues = kEvent417Cues };
inline constexpr Store kEvent417Done[] = { { StoreKind::Flag, 417, 2 } };
inline constexpr Ending kEvent417Endings[] = { { .step = 210, .stores = kEvent417Done } };
inline constexpr EventScript kEvent417Script{ .lines = kEvent417Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent417Late, .thresholds = kEvent417Thresholds, .stage = EventStage::DungeonVeil,
    .endings = kEvent417Endings };

// 紅葉 and the party that broke apart on the altar floor: グレン broods by the streams and will not face her.
inline constexpr TalkLine kEvent418Lines[] = {
    // step speaker slot portrait text
    {  10, 23,  0, 23, "あら、冒険者はん？@こんな暑いとこで、珍しいなぁ。" },
    {  20,  2, 11,  2, "わあ、綺麗な人……！@踊り子さん？" },
    {  30, 23, -1,  0, "うちは紅葉。@見てのとおり、旅の踊り子や。" },
    {  40,  1, 10,  1, "俺はアルト。こっちはリゼだ。@あんたも、大樹を登っているのか？" },
    {  50, 23, -1,  0, "登っとった、が正しいなぁ。@うち、仲間とはぐれてしもてん。" },
    {  60,  4,  1,  4, "はぐれて……？@何があったのですか？" },
    {  70,  1, -1,  0, "よかったら、聞かせてくれ。" },
    {  80, 23, -1,  0, "うちら、四人で登っとったんよ。@魔剣士のグレンに、マリル、ソフィア、うち。" },
    {  90,  2, -1,  0, "四人で……。" },
    { 100, 23, -1,  0, "陽炎の祭壇で、水妖の群れに襲われてな。@ソフィアが水の結界で、群れを閉じ込めたんや。" },
    { 110,  1, -1,  0, "陽炎の祭壇……第五階層か。" },
    { 120, 23, -1,  0, "せやけど、その結界で道が二つに割れて@マリルは上へ、うちらは下へ。" },
    { 130, 23, -1,  0, "うちの灯も、その時に@水妖の長に取られてしもた。" },
    { 140,  2, -1,  0, "灯って……？" },
    { 150, 23, -1,  0, "導きの灯。うちの一族の宝や。@あれがあったら、迷わへんのに。" },
    { 160, 23, -1,  0, "グレンはな、自分が仲間を守れへんかった@言うて、この階から動かへんのよ。" },
    { 170,  2, -1,  0, "そのグレンさんは、今どこにいるの？" },
    { 180,  4, -1,  0, "紅葉さんは、もうお会いになったのですか？" },
    { 190,  1, -1,  0, "一緒にいてやらないのか？" },
    { 200, 23, -1,  0, "この先の水辺に座り込んどる。@うちが行っても、顔も上げへん。" },
    { 210, 23, -1,  0, "……うちの顔見たら、@はぐれた時のこと思い出すんやろな。" },
    { 220,  2, -1,  0, "そんな……。@紅葉さんのせいじゃないのに。" },
    { 230, 23, -1,  0, "……せやから、あんたらに頼みたいんよ。@知らん顔の方が、話しやすいやろし。" },
    { 240,  4, -1,  0, "分かりました。@私たちが、お話をしてみます。" },
    { 250, 23, -1,  0, "おおきに。うちは先に祭壇へ上がって、@灯を取り返す手立てを探してみるわ。" },
    { 260,  1, -1,  0, "一人で大丈夫か？" },
    { 270, 23, -1,  0, "踊り子の足を、甘く見たらあかんよ。@グレンのこと、頼んだで。" },
};
// Arms event 421, whose opening line already names グレン as the one 紅葉 spoke of and so has to come
// after this talk.
inline constexpr Store kEvent418Done[] = { { StoreKind::Flag, 418, 2 }, { StoreKind::Flag, 421, 1 } };
inline constexpr Ending kEvent418Endings[] = { { .step = 280, .stores = kEvent418Done } };
// A straight run from 10 to 270 with no jumps or cues. Slots 0, 11, 10 and 1 are filled once each,
// and the lines with slot -1 leave those portraits standing.
inline constexpr EventScript kEvent418Script{ .lines = kEvent418Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent418Endings };

// The three from the first floor keep their word: イサナ asks for help in the ice chambers.
inline constexpr TalkLine kEvent419Lines[] = {
    // step speaker slot portrait text
    {  10, 36,  0, 36, "へっ。本当に来やがったか、小僧ども。" },
    {  20,  1, 10,  1, "ガルム！@ヴィクトルに、イサナも！" },
    {  30, 37,  1, 37, "久しいな、アルト君。@よくぞ、ここまで登ってきた。" },
    {  40,  2, 11,  2, "約束したもんね！@熱い砂の階で待ってるって。" },
    {  50, 36, -1,  0, "生きてりゃな、とも言ったがな。@……しぶとい連中だ。" },
    {  60, 27,  1, 27, "来てくれて嬉しいわ。@あの時の話、覚えているかしら。" },
    {  70,  1, -1,  0, "手を貸してほしい、と言っていたな。" },
    {  80, 37,  0, 37, "第七階層、静寂の氷室。@イサナの古い約束は、そこにある。" },
    {  90, 36,  0, 36, "俺とじいさんは、ここで別の仕事が入った。@しばらく付き合えねえ。" },
    { 100, 27, -1,  0, "だから、あなたたちにお願いしたいの。@氷室で、私の用事を手伝ってほしい。" },
    { 110,  2, -1,  0, "どんな用事なの？" },
    { 120,  1, -1,  0, "約束って、誰との約束なんだ？" },
    { 130, 36, -1,  0, "そいつは本人から聞きな。@俺たちが話すことじゃねえ。" },
    { 140, 37,  1, 37, "氷室は冷える。@装備を整えてから向かいたまえ。" },
    { 150, 27,  0, 27, "氷室で待っているわ。@……今度は、私が待つ番ね。" },
    { 160, 36,  1, 36, "行くぞ、じいさん。@仕事の時間だ。" },
    { 170,  2, -1,  0, "……また行っちゃった。@みんな、忙しいね。" },
    { 180,  1, -1,  0, "第七階層か。@約束が、また一つ増えたな。" },
    { 190,  4,  1,  4, "別のお仕事というのが、@少し気になりますね……。" },
};
inline constexpr LateMessage kEvent419Late[] = { { 170, 100 } };
// イサナ took slot 0 at 150 and ガルム slot 1 at 160, so both are emptied as the three depart.
// kEverySlot would also remove アルト and リゼ from slots 10 and 11, who go on talking.
inline constexpr PortraitCue kEvent419Cues[] = { { 170, 1, 0, 0 }, { 170, 1, 1, 0 } };
inline constexpr StoryRows kEvent419Rows{ .cues = kEvent419Cues };
inline constexpr Store kEvent419Done[] = { { StoreKind::Flag, 419, 2 }, { StoreKind::Flag, 712, 1 } };
inline constexpr Ending kEvent419Endings[] = { { .step = 200, .stores = kEvent419Done } };
inline constexpr EventScript kEvent419Script{ .lines = kEvent419Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent419Endings };

// ピピ's treasure: once she has fought enough and ゴウエン has tested the party, she reads the old hunters' mark.
inline constexpr TalkLine kEvent420Lines[] = {
    // step speaker slot portrait text
    {  10, 12,  1, 12, "うーん……。@この印、どこかで見たんだけどなぁ。" },
    {  20,  1, 10,  1, "ピピ、何を見ているんだ？" },
    {  30, 12, -1,  0, "壁の傷だよ。@昔の宝探しが、目印に残したやつ。" },
    {  40, 12, -1,  0, "でも、ピピにはまだ読めないや。@もっと場数を踏まないと、分かんないみたい。" },
    {  50,  2, 11,  2, "じゃあ、いっぱい戦って@また見に来ようね！" },
    { 200, 12,  1, 12, "あっ！@この印、やっと読めたよ！" },
    { 210, 12, -1,  0, "いっぱい戦ったから、分かったんだ。@宝探しの印の、読み方！" },
    { 220,  1, 10,  1, "何て書いてあるんだ？" },
    { 230, 12, -1,  0, "「宝は、陽炎の祭壇の奥」だって！@誰も開けたことない宝箱の、手がかりだよ！" },
    { 240,  1, -1,  0, "第五階層か。" },
    { 250,  2, 11,  2, "ピピ、ずっと探してたもんね！" },
    { 260, 12, -1,  0, "うん！ゴウエンのじいちゃんにも、@ちょっとは認めてもらえたしね。" },
    { 270,  1, -1,  0, "ゴウエンに？" },
    { 280, 12, -1,  0, "「場数を踏んだ者の目じゃ」って！@えへへ、ピピ、強くなったもんね！" },
    { 290,  1, -1,  0, "ああ。ずっと一緒に戦ってきたからな。" },
    { 300, 12, -1,  0, "祭壇に着いたら、ピピに任せてよ。@どんな鍵でも開けちゃうんだから！" },
    { 310,  1, -1,  0, "頼りにしてるよ。" },
    { 320,  2, -1,  0, "お宝、一緒に見つけようね！" },
    { 330,  1, -1,  0, "よし、祭壇の奥を目指そう。" },
};
/// The complete scene needs both of these; otherwise ピピ plays her short one and waits.
inline constexpr Condition kEvent420Ready[] = {
    { Measure::BattleCount, 12, Compare::AtLeast, 50 }, { Measure::Flag, 320, Compare::AtLeast, 2 } };
// CEvent420::NextStep goes here from step 0 when both conditions hold: 50 battles with flag 320 at
// 2 start at 200, while 49 battles take the usual next step and end at 60. The number has to match
// the first line of the complete scene.
inline constexpr int kEvent420CompleteStep = 200;
inline constexpr Store kEvent420Done[] = { { StoreKind::Flag, 420, 2 }, { StoreKind::Flag, 514, 1 } };
// The short scene closes at 60 and stores nothing, so ピピ can look at the mark again later; the
// complete one closes at 340 and finishes the event.
inline constexpr Ending kEvent420Endings[] = { { .step = 60 }, { .step = 340, .stores = kEvent420Done } };
// Has no jump rows, because a Jump carries a single condition and this choice needs two; the class
// makes it instead.
inline constexpr EventScript kEvent420Script{ .lines = kEvent420Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent420Endings };

// グレン: the swordsman who could not keep his party together, and the barrier that answers to his word.
inline constexpr TalkLine kEvent421Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "あそこに座っているのが、@紅葉の言っていたグレンか。" },
    {  20,  2, 11,  2, "大きな剣……。@でも、なんだか元気なさそう。" },
    {  30,  1, -1,  0, "声をかけてみよう。" },
    {  40,  2, -1,  0, "ねえ、あなたがグレンさん？" },
    {  50,  2, -1,  0, "……聞こえてるのかな。" },
    {  60,  1, -1,  0, "紅葉に頼まれて来た。@少し、話をさせてくれないか。" },
    {  70, 25,  0, 25, "……紅葉に、か。" },
    {  80, 25, -1,  0, "俺はグレン・アッシュ。@話すことなど、何もない。" },
    {  90,  2, -1,  0, "紅葉さん、心配してたよ。" },
    { 100,  1, -1,  0, "仲間とはぐれたと聞いた。" },
    { 120,  1, -1,  0, "自分が守れなかった、と@思っているんだろう？" },
    { 130,  2, -1,  0, "紅葉さんは、あなたのせいだなんて@思ってないよ！" },
    { 140, 25, -1,  0, "……俺が決めたんだ。@祭壇を越えようと。" },
    { 150, 25, -1,  0, "水妖の群れを甘く見た。@俺の判断が、皆を散り散りにした。" },
    { 160,  1, -1,  0, "だから、ここで動かずにいるのか。" },
    { 170, 25, -1,  0, "誓いを立てた。@灯と指輪が戻るまで、剣は抜かんと。" },
    { 180, 25, -1,  0, "紅葉の導きの灯と、マリルの約束の指輪。@二人が無事だという、証だ。" },
    { 190,  1, -1,  0, "灯は、水妖の長に取られたと聞いた。" },
    { 200,  2, -1,  0, "マリルさんは？" },
    { 210, 25, -1,  0, "結界の向こう、上の階へ流された。@灼けた柱廊には、岩窟王が棲む。" },
    { 220, 25, -1,  0, "あいつの指輪が戻らんということは……@考えたくもない。" },
    { 221,  2, -1,  0, "だったら、あたしたちが取り戻してくるよ！@灯も、指輪も！" },
    { 230, 25, -1,  0, "……見ず知らずのお前たちが、か。" },
    { 240,  2, -1,  0, "見ず知らずじゃないよ。@紅葉さんとは、もう話したもん。" },
    { 250,  1, -1,  0, "俺たちも上を目指してる。@ついでだと思ってくれればいい。" },
    { 260, 25, -1,  0, "ついで、か。@……妙な連中だ。" },
    { 270, 25, -1,  0, "祭壇の南には、ソフィアの水の結界がある。@あれを越えねば、上へは行けん。" },
    { 280,  2, -1,  0, "結界？@どうやって越えるの？" },
    { 290,  2, -1,  0, "壊しちゃったら、@水妖が出てきちゃうんじゃ……。" },
    { 300,  1, -1,  0, "何か、方法があるのか？" },
    { 310,  1, -1,  0, "結界を張った本人に会えれば、@話は早いんだろうが。" },
    { 320, 25, -1,  0, "ソフィアは、結界に合言葉を残した。@俺たち四人だけが知る言葉だ。" },
    { 330, 25, -1,  0, "「灰は、再び燃える」。@結界の前で、そう告げろ。道が開く。" },
    { 340,  1, -1,  0, "……いいのか？@大事な言葉なんだろう。" },
    { 350, 25, -1,  0, "約束は守る男だと、紅葉は言わなかったか。@灯と指輪が戻れば、俺も剣を抜こう。" },
    { 360,  2, -1,  0, "うん！約束だよ、グレンさん！" },
    { 370,  1, -1,  0, "必ず、二つとも持って帰ってくる。" },
    { 380, 25, -1,  0, "……灯と指輪、二つ揃えば道は開ける。@待っているぞ。" },
};
// Holds back グレン's first words, on the line that also brings his portrait into slot 0, so his
// answer comes after a pause.
inline constexpr LateMessage kEvent421Late[] = { { 70, 40 } };
// Floor 5's barrier answers to the word from now on, and the water spirits' chief waits there.
inline constexpr Store kEvent421Done[] = { { StoreKind::Flag, 421, 2 }, { StoreKind::Flag, 422, 1 },
    { StoreKind::Flag, 511, 1 }, { StoreKind::Flag, 517, 2 } };
// The stores put 421 at 2 as finished and 422 and 511 at 1 as armed, but 517 goes straight to 2.
// Event 422 later tests whether 511 has reached 2 as well.
inline constexpr Ending kEvent421Endings[] = { { .step = 390, .stores = kEvent421Done } };
inline constexpr EventScript kEvent421Script{ .lines = kEvent421Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent421Late, .stage = EventStage::DungeonVeil, .endings = kEvent421Endings };

// グレン waits for the lamp and the ring; with both back, his old party stands around him and he draws his sword.
inline constexpr TalkLine kEvent422Lines[] = {
    // step speaker slot portrait text
    {  10, 25,  0, 25, "……まだ、灯は戻らんか。" },
    {  20,  2, 11,  2, "ごめんね、もうちょっと待ってて！" },
    {  30,  1, 10,  1, "水妖の長は、祭壇のどこかにいるはずだ。" },
    {  40, 25, -1,  0, "焦るな。@お前たちまで散り散りになっては、意味がない。" },
    { 200, 25,  0, 25, "紅葉が戻ったと、水の音が告げていた。@……灯を、取り戻してくれたのだな。" },
    { 210,  2, 11,  2, "うん！紅葉さんも、元気だよ！" },
    { 220, 25, -1,  0, "……そうか。@ならば残るは、マリルの指輪だ。" },
    { 230,  1, 10,  1, "灼けた柱廊の岩窟王、だったな。" },
    { 240, 25, -1,  0, "頼む。あいつを、連れ戻してくれ。" },
    { 400, 23, 10, 23, "グレン、顔上げや。@うちら、ちゃんと帰ってきたで。" },
    { 410, 24, 11, 24, "随分しょぼくれた顔ね。@魔剣士が聞いて呆れるわ。" },
    { 420,  1, 10,  1, "グレン。約束どおり、持ってきた。" },
    { 430,  2, 11,  2, "導きの灯と、約束の指輪！@二つとも揃ったよ！" },
    { 431, 25,  0, 25, "……紅葉。マリル。@本当に、無事だったのか。" },
    { 440,  1, -1,  0, "二人とも、ずっとあんたを心配してた。" },
    { 450, 25, -1,  0, "すまなかった。@俺の判断が、お前たちを危うくした。" },
    { 460,  2, -1,  0, "もう、謝るのはなしだよ！" },
    { 470, 25, -1,  0, "……そうだな。@謝るより先に、言うべきことがある。" },
    { 480,  1, -1,  0, "ああ。" },
    { 490,  2, -1,  0, "あれ？@あそこに、もう一人……。" },
    { 500, 25, -1,  0, "ソフィア……！@結界を離れて、大丈夫なのか。" },
    { 510, 22,  1, 22, "合言葉が告げられたのを、感じましたの。@ごきげんよう、グレン様。" },
    { 520, 22, -1,  0, "水妖の長が倒れた今、@結界を守る理由もございませんわ。" },
    { 530,  2, -1,  0, "ソフィアさん……！@これで、四人揃ったんだね！" },
    { 540, 22, -1,  0, "ええ。皆様のおかげですわ。@心より、お礼を申し上げます。" },
    { 550, 25, -1,  0, "灯と指輪、そして合言葉。@……お前たちには、借りばかりだな。" },
    { 560,  1, -1,  0, "借りなんて思わなくていい。" },
    { 570, 25, -1,  0, "いや、約束は約束だ。@俺は誓いどおり、剣を抜く。" },
    { 580, 25, -1,  0, "その剣を、お前たちのために振るわせてくれ。" },
    { 590,  1, -1,  0, "グレン……。@一緒に来てくれるのか。" },
    { 600,  2, -1,  0, "やったぁ！" },
    { 610, 22, -1,  0, "まあ。グレン様が、ご自分から@誰かに剣を預けるなんて。" },
    { 620,  1, -1,  0, "珍しいことなのか？" },
    { 630,  1, -1,  0, "……そうは見えないけどな。" },
    { 640,  2, -1,  0, "うん。約束を守る人だもんね。" },
    { 650, 25, -1,  0, "昔の俺なら、断っていた。@一人で背負うのが、魔剣士だと思っていた。" },
    { 660, 22, -1,  0, "散り散りになって、@ようやく分かったのですわね。" },
    { 670, 25, -1,  0, "ああ。背中を預けられる者がいて、@初めて剣は振るえる。" },
    { 680, 25, -1,  0, "お前たちは、見ず知らずの俺たちのために@灯と指輪を取り戻してくれた。" },
    { 690,  1, -1,  0, "ついでだって、言っただろう？" },
    { 700, 25, -1,  0, "ふっ。……ついで、か。" },
    { 710, 25, -1,  0, "ならば俺も、ついでに@お前たちを頂まで送り届けよう。" },
    { 720, 25, -1,  0, "灯と指輪、二つ揃えば道は開ける。@……その道を、共に行こう。" },
    { 730,  2, -1,  0, "うん！よろしくね、グレンさん！" },
    { 740, 25, -1,  0, "紅葉、マリル。@お前たちも、それでいいか。" },
    { 750, 23,  1, 23, "うちはとっくに、@この人らと一緒に行くつもりやったで。" },
    { 760, 24,  0, 24, "今さら聞くことかしら。@置いていかれる方が、よっぽど困るわ。" },
    { 770,  1, -1,  0, "決まりだな。" },
    { 780,  2, -1,  0, "四人とも、これからよろしくね！" },
    { 790, 23, -1,  0, "ほな、賑やかになるなぁ。" },
    { 800, 24, -1,  0, "騒がしいのは、嫌いじゃないわ。" },
    { 801, 25,  0, 25, "……行くぞ。@灰は、再び燃える。" },
    { 804,  2, -1,  0, "グレンさん、すっごく強そう！@頼りにしてるね！" },
    { 805, 22,  0, 22, "わたくしも、皆様の旅路を@見届けとうございますわ。" },
    { 810,  2, -1,  0, "ソフィアさんも、一緒に来てくれるの？" },
    { 820, 25,  1, 25, "ソフィアは、刃を交えて人を知る女だ。@お前たち、もうあいつに剣を見せたか？" },
    { 830,  2, -1,  0, "えへへ……どうだったかな？" },
    { 840, 25, -1,  0, "まだなら、祭壇の南で見せてやれ。@あいつの結界は、あそこにあった。" },
    { 850, 25, -1,  0, "……俺が言えた義理ではないがな。" },
    { 860,  2, -1,  0, "ソフィアさん、これからもよろしくね！" },
    { 870, 22, -1,  0, "ええ。皆様の旅路に、幸多からんことを。" },
};
// Flag 511 stands for the lamp and 610 for the ring: the scene at 200, played on 511 alone, has
// the lamp back and the ring still missing. The jump below compares against 2 because the list has
// two entries.
inline constexpr int kLampAndRingEvents[] = { 511, 610 };
// The row for both events comes first, since with both done the row for 511 alone would hold too
// and start at 200. With only 610 done the count is 1 and 511 is not 2, so the talk falls to 10,
// where グレン still waits for the lamp.
inline constexpr Jump kEvent422Jumps[] = { { 0, 400, { Measure::DoneFlags, 0, Compare::AtLeast, 2, kLampAndRingEvents } },
    { 0, 200, { Measure::Flag, 511, Compare::Equal, 2 } }, { 0, 10 } };
// Unlike event 411's, this banner falls inside the talk, between 801 and 804, so the portraits
// have to be set up again after it.
inline constexpr TalkStep kEvent422Steps[] = {
    { 802, TalkStepKind::JoinBanner, 25 }, { 803, TalkStepKind::JoinBannerExit, 25 } };
// 80 is also the frame at which the second cue below returns リゼ to slot 11, so her words and her
// portrait arrive together. Change both together.
inline constexpr LateMessage kEvent422Late[] = { { 804, 80 } };
// Everyone steps out under the banner; リゼ steps back in to speak.
inline constexpr PortraitCue kEvent422Cues[] = { { 804, 1, kEverySlot, 0 }, { 804, 80, 11, 2 } };
inline constexpr StoryRows kEvent422Rows{ .cues = kEvent422Cues };
// Items 839 and 840 are set to zero only at the end of the full scene; the waiting visits take
// nothing away. Join uses 25, the number that グレン's lines and the banner carry.
inline constexpr Store kEvent422Done[] = { { StoreKind::ItemZero, 839 }, { StoreKind::ItemZero, 840 },
    { StoreKind::Flag, 422, 2 }, { StoreKind::Join, 25 } };
// 50 and 250 end the two waiting scenes without stores, so flag 422 keeps its value and the event
// can be met again with more done. Each lies below the next scene's first line, 200 or 400, and
// keeps the scenes apart.
inline constexpr Ending kEvent422Endings[] = { { .step = 50 }, { .step = 250 },
    { .step = 880, .stores = kEvent422Done } };
// One script holds three scenes, 10 to 40, 200 to 240 and 400 to 870, and the jumps from step 0
// choose among them. A new line has to be numbered inside its own scene, before that scene's
// ending.
inline constexpr EventScript kEvent422Script{ .lines = kEvent422Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent422Steps, .lateMessages = kEvent422Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent422Jumps, .endings = kEvent422Endings };

// clang-format on
