// Floor 10's story: the halls of old gears, ガルム and ヴィクトル guarding them for the gear-makers, リリカ and ザイン
// each hunting a roaming gear (whoever's falls first joins, the other says farewell), the missing one of ティナ and
// ラザン found, the steam gear フィオ and エルマ set turning, and ネネ, クラウ and エステル speaking of the gate of
// heaven in the dark. Lines and rows only; the two-row join banner is drawn in floor10_story.cpp.
#pragma once

#include "events/story/floor09_story_rows.h"
#include "events/story/seasoned_talk.h"

// clang-format off

// The arrival: the dark and the sound of gears, and rumours of the gear-makers' black-armoured guard.
inline constexpr TalkLine kEvent1000Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "うわぁ……真っ暗！" },
    {  20,  2, -1,  0, "それに、どこからか@ガチャン、ガチャンって音がするよ。" },
    {  30,  1, 10,  1, "歯車の音だな。@壁の中で、何かが動いている。" },
    {  40, 33,  0, 33, "第十階層、影の大広間。@古い歯車仕掛けが眠る階だと聞く。" },
    {  50,  1, -1,  0, "歯車仕掛け……。@誰が、何のために作ったんだろう。" },
    {  60,  2, -1,  0, "大樹の中に機械があるなんて、不思議だね。" },
    {  70, 33, -1,  0, "この階の歯車は、今も誰かが回している。@……そういう噂だ。" },
    {  80,  2, -1,  0, "誰かって？" },
    {  90,  4,  1,  4, "歯車の職人たちでしょうか。@大樹の中で暮らす人々がいると、@町で聞いたことがあります。" },
    { 100,  1, -1,  0, "こんな暗いところで？" },
    { 110,  1, -1,  0, "……いや、暗いからこそかもしれないな。@光の届かない場所で、何かを作っている。" },
    { 120, 33, -1,  0, "気をつけよ。@職人たちは、余所者を好まぬらしい。" },
    { 130,  4, -1,  0, "番人を雇っている、という話もありましたね。" },
    { 140,  2, -1,  0, "番人？" },
    { 150,  1, -1,  0, "腕の立つ傭兵でも雇っているんだろう。" },
    { 160, 33, -1,  0, "黒い鎧の傭兵だ。@この階の奥で、通る者を追い返しているという。" },
    { 170,  1, -1,  0, "戦わずに済めばいいが……。" },
    { 180,  2, -1,  0, "話せば分かってくれるかもよ？" },
    { 190, 33, -1,  0, "リゼ殿は、まっすぐであるな。" },
    { 200,  1, -1,  0, "それが、リゼのいいところだ。" },
    { 210, 33, -1,  0, "……なるほど。@そなたたちが慕われる理由が、分かる気がする。" },
    { 220,  2, -1,  0, "えへへ。" },
    { 230,  1, -1,  0, "さあ、行こう。@歯車の音の元を、探してみよう。" },
    { 240,  1, -1,  0, "足元に気をつけてな。@影の中に、何が潜んでいるか分からない。" },
    { 250,  4, -1,  0, "灯りを絶やさないようにしましょう。" },
    { 260,  2, -1,  0, "うん！" },
};
// An ending writes 2 to its own event's flag and 1 to the flag of an event it opens; this one
// opens none. The later store tables keep to the same values, with 0 used to close an event again.
inline constexpr Store kEvent1000Done[] = { { StoreKind::Flag, 1000, 2 } };
// The ending sits one step of ten past the last line, 260. A line added at the end needs a step
// below this number, or the ending has to move with it.
inline constexpr Ending kEvent1000Endings[] = { { .step = 270, .stores = kEvent1000Done } };
// With no jumps, banner steps or battles named, this talk runs straight from 10 to its ending at
// 270.
inline constexpr EventScript kEvent1000Script{ .lines = kEvent1000Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstLineLate, .stage = EventStage::DungeonVeil, .endings = kEvent1000Endings };

// The gear-makers' guards: the black-armoured mercenary (9100, ガルム) and the old knight ヴィクトル (9101) bar the
// way; beaten, they owe the gear-makers nothing more and come along.
inline constexpr TalkLine kEvent1010Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "この先、広い部屋があるみたい。" },
    {  20,  1, 10,  1, "……誰かいる。@鎧の音だ。" },
    {  30,  2, -1,  0, "もしかして、噂の傭兵？" },
    {  40,  1, -1,  0, "ああ。……二人いるな。" },
    {  50,  1, -1,  0, "一人は黒い鎧、@もう一人は、年老いた騎士のようだ。" },
    {  60,  2, -1,  0, "話しかけてみる？" },
    {  70,  1, -1,  0, "……ああ。@戦わずに済むなら、その方がいい。" },
    {  80, 36, -1,  0, "……止まれ。@ここから先は、歯車の職人どもの縄張りだ。" },
    {  90, 37,  1, 37, "すまないね、若い方々。@我々は、この先を守るよう雇われている。" },
    { 100, 36, -1,  0, "俺は、黒鉄の傭兵と呼ばれてる。@名前なんざ、雇い主には要らねえらしい。" },
    { 110, 37, -1,  0, "私はヴィクトル・ハーン。@老いぼれの騎士だ。こちらは相棒でね。" },
    { 120, 36, -1,  0, "余計なことを喋るな、爺さん。" },
    { 130,  2, 11,  2, "あ、あの！@あたしたち、上を目指してるだけなんです！" },
    { 140, 37, -1,  0, "上へ、か。@……職人たちは、上へ行く者を嫌うのだ。" },
    { 150,  1, 10,  1, "どうしてだ？" },
    { 160,  2, -1,  0, "上に、何があるの？" },
    { 170, 36, -1,  0, "知らねえ。俺は雇われただけだ。@理由は聞かねえ主義でな。" },
    { 180, 36, -1,  0, "ただ、通すなと言われてる。@それだけだ。" },
    { 190,  1, -1,  0, "通らないわけには、いかないんだ。" },
    { 200,  2, -1,  0, "どうしても、だめ？" },
    { 210, 37, -1,  0, "……君たちの目は、まっすぐだな。@若い頃の私を見ているようだ。" },
    { 220, 36, -1,  0, "爺さん、情に流されるなよ。" },
    { 230,  2, -1,  0, "黒鉄さん、名前くらい教えてよ！" },
    { 240, 36, -1,  0, "……ガルムだ。@覚えなくていい。" },
    { 250, 36, -1,  0, "通りたけりゃ、俺たちを倒していけ。@傭兵の流儀は、それしかねえ。" },
    { 260,  1, -1,  0, "……分かった。@力で通る。" },
    { 270, 37, -1,  0, "よろしい。@老骨だが、まだ盾くらいは持てる。" },
    { 280, 36, -1,  0, "二人まとめて、かかってこい。" },
    { 290,  2, -1,  0, "負けないもんね！" },
    { 300, 36, -1,  0, "……行くぞ。" },
    { 310, 36,  0, 36, "……ちっ。@やるじゃねえか、小僧。" },
    { 320, 37,  1, 37, "見事だ。@二人がかりでも、止められなかったか。" },
    { 330, 36, -1,  0, "……雇い主との約束は、ここまでだ。@負けた傭兵に、守る義理はねえ。" },
    { 340,  1, 10,  1, "これから、どうするんだ？" },
    { 350,  2, 11,  2, "行くところがないなら、一緒に来ない？" },
    { 360, 36, -1,  0, "……小娘、本気で言ってんのか。" },
    { 370, 37, -1,  0, "ははは。ガルム、我々の負けだよ。@色々な意味でな。" },
    { 380, 36, -1,  0, "雇い主はもういねえ。@次はお前らに雇われてやる。" },
    { 390, 37, -1,  0, "私も同行させてもらおう。@頂とやらを、この目で見てみたい。" },
    { 400, 36, -1,  0, "報酬は、頂の景色でいい。" },
    { 410,  1, -1,  0, "ああ。よろしく頼む、二人とも。" },
};
// The two step out of the dark: the screen goes black, and ガルム is there when it clears.
inline constexpr LateMessage kEvent1010Late[] = { { 10, 20 }, { 80, 300 }, { 130, 30 } };
// Each segment reads as start tick, value there and change per tick. The black rises by 3 from 0
// and reaches a full 255 at tick 85. From tick 100 it falls from 300, is down to 255 after 15
// ticks and reaches 0 at 100 + 300 / 3 = 200, which is the layer's length. The screen is therefore
// fully black from about tick 85 to 115, and whatever must change unseen has to change in that
// span.
inline constexpr LayerRow kEvent1010Layers[] = {
    { 80, 200, { { { 0, 0, 3 }, { 100, 300, -3 } } }, false, kStoryBlack } };
// At tick 100, inside the black span, every slot and the message window are cleared. At 240, after
// the layer has run out, portrait 36 enters slot 0, and the line follows at 300. The clearing also
// removes the party, which is why steps 130 and 150 place portraits 2 and 1 again although steps
// 10 and 20 had already done so.
inline constexpr PortraitCue kEvent1010Cues[] = {
    { 80, 100, kEverySlot, 0 }, { 80, 100, kHideWindow, 0 }, { 80, 240, 0, 36 } };
/// The join banner names both: the mercenary by the name he was hired under, the knight by his own.
inline constexpr int kEvent1010BannerStep = 420;
// Banner and exit are separate steps, after the last line at 410 and ahead of the ending at 440,
// so the banner is gone before the stores run.
inline constexpr int kEvent1010BannerExitStep = 430;
// The same number as in kEvent1010Enemies and kEvent1010Records, because the banner wants the name
// he bore as an enemy and not that of member 36. If the enemy is renumbered, all three places
// change.
inline constexpr int kBlackIronMercenary = 9100;
// Has to be one of the members that kEvent1010Done joins, or the banner would announce someone who
// does not come along.
inline constexpr int kEvent1010SecondJoiner = 37;
// The Japanese particle for "and", which links the two names.
inline constexpr const char* kEvent1010BannerJoin = "と";
// The script below names no pictures, unlike the other joins on this floor, which use
// kAlertAndJoinPictures; kJoinLoads is given through these rows instead.
inline constexpr StoryRows kEvent1010Rows{ .cues = kEvent1010Cues, .loads = kJoinLoads };
// The enemy numbers have to agree with kEvent1010Records, which lists the same pair for the step
// after the fight.
inline constexpr CEvent::EventEnemy kEvent1010Enemies[] = { { 12, 9100, 1 }, { 14, 9101, 1 } };
// The battle is handed over from the step after 300 and gives the talk back at 310.
inline constexpr BattleRow kEvent1010Battles[] = {
    { .step = 301, .music = 220, .enemies = kEvent1010Enemies, .returnStep = 310 } };
inline constexpr int kEvent1010Records[] = { 9100, 9101 };
// Keyed to 310, the battle's returnStep, so the records belong to the talk after the fight. If the
// return step moves, this step must move with it.
inline constexpr AfterBattleRow kEvent1010AfterBattles[] = { { .step = 310, .records = kEvent1010Records } };
// The script has no jumps, so both members join from this single ending, behind the battle at 301
// and the two banner steps.
inline constexpr Store kEvent1010Done[] = {
    { StoreKind::Flag, 1010, 2 }, { StoreKind::Join, 36 }, { StoreKind::Join, 37 } };
inline constexpr Ending kEvent1010Endings[] = { { .step = 440, .stores = kEvent1010Done } };
inline constexpr TalkStep kEvent1010Steps[] = {
    { kEvent1010BannerStep, TalkStepKind::JoinBanner, kEvent1010SecondJoiner },
    { kEvent1010BannerExitStep, TalkStepKind::JoinBannerExit, kEvent1010SecondJoiner } };
// The layers belong to the script, while the portrait cues timed against them are in
// kEvent1010Rows. Both hang on step 80 and have to be changed together.
inline constexpr EventScript kEvent1010Script{ .lines = kEvent1010Lines, .steps = kEvent1010Steps,
    .lateMessages = kEvent1010Late,
    .stage = EventStage::DungeonVeil, .battles = kEvent1010Battles, .afterBattles = kEvent1010AfterBattles,
    .endings = kEvent1010Endings, .layers = kEvent1010Layers };

// Signs of whichever of ティナ and ラザン did not join at the altar: his sword's burns (ミレア reads them), or her
// notes (ヨミ knows the hand).
inline constexpr const char* kTrackSeen = "ねえ、見て。@この辺り、誰かが通った跡がある。";
// Used on both paths, at 20 and 210, like the other shared lines here. None of them names ティナ or
// ラザン, and none may, since either could have left the tracks.
inline constexpr const char* kTrackFresh = "まだ新しいな。@一人で、この階を進んでいるのか。";
inline constexpr const char* kTrackWho = "誰だろう……？";
inline constexpr const char* kTrackFollowed = "ああ。この先を探してみよう。";
// Two whole talks in one table: 10 to 100 is ラザン's trail, 200 to 310 is ティナ's. The gap between
// them holds the first path's ending at 110, which keeps it from running on into the second.
inline constexpr TalkLine kEvent1011Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, kTrackSeen },
    {  20,  1, 10,  1, kTrackFresh },
    {  30,  2, -1,  0, kTrackWho },
    {  40,  1, -1,  0, "……この剣の跡、見覚えがある。" },
    {  50,  4,  9,  4, "炎で焼き切った跡……。@ラザンさんでしょうか。" },
    {  60,  1, -1,  0, "ああ。陽炎の祭壇で別れた、あの騎士だ。" },
    {  70,  4, -1,  0, "一人で、ずっと修行を続けていたのですね。" },
    {  80,  4, -1,  0, "ティナさんも、@きっと会いたがっていますよ。" },
    {  90,  2, -1,  0, "追いかけようよ！@まだ近くにいるかも！" },
    { 100,  1, -1,  0, kTrackFollowed },
    { 200,  2, 11,  2, kTrackSeen },
    { 210,  1, 10,  1, kTrackFresh },
    { 220,  2, -1,  0, kTrackWho },
    { 230,  1, -1,  0, "……この紙切れ、何か書いてあるな。" },
    { 240, 31,  9, 31, "……その字、知ってる。@本の好きな、魔法使いの子の字だよ。" },
    { 250,  1, -1,  0, "ティナか……！" },
    { 260, 31, -1,  0, "うん。生きてる人の匂いが、まだ残ってる。@この階のどこかにいるよ。" },
    { 270,  2, -1,  0, "陽炎の祭壇で別れてから、@一人でここまで来たんだ……。" },
    { 280, 31, -1,  0, "その子、歯車の仕組みを調べてるみたい。@紙に、いっぱい書いてある。" },
    { 290,  1, -1,  0, "ティナらしいな。" },
    { 300, 31, -1,  0, "……早く見つけてあげて。@この階の影は、深いから。" },
    { 310,  1, -1,  0, kTrackFollowed },
};
// Flag 513 at exactly 2 leads to step 10 and ラザン's trail; the unconditional row takes every other
// value, 0 and 1 included, to 200. It must stay last, since ahead of the test it would claim every
// case. 1018 makes the matching split by asking whether member 16 has joined, so a change here has
// to be weighed against kEvent1018Jumps, or the trail and the person found could differ.
inline constexpr Jump kEvent1011Jumps[] = { { 0, 10, { Measure::Flag, 513, Compare::Equal, 2 } }, { 0, 200 } };
// The talk begins at either 10 or 200, so each path needs a delay for its own opening line.
inline constexpr LateMessage kEvent1011Late[] = { { 10, 20 }, { 200, 20 } };
// Whichever trail was read, the same event 1018 opens; who is found there is worked out afresh and
// not passed on from here.
inline constexpr Store kEvent1011Done[] = { { StoreKind::Flag, 1011, 2 }, { StoreKind::Flag, 1018, 1 } };
// Only the steps differ: 110 closes the path whose last line is 100, and 320 the one whose last
// line is 310.
inline constexpr Ending kEvent1011Endings[] = {
    { .step = 110, .stores = kEvent1011Done }, { .step = 320, .stores = kEvent1011Done } };
inline constexpr EventScript kEvent1011Script{ .lines = kEvent1011Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent1011Late, .stage = EventStage::DungeonVeil, .jumps = kEvent1011Jumps,
    .endings = kEvent1011Endings };

// リリカ, dancing to the gears, asks the party to stop the black gear (8100) that wrecked her dance floor; her
// request is repeated, word for word, each time the party comes back without it.
inline constexpr const char* kBlackGearAsked = "黒い歯車の魔物、か。";
// Step 240 here and step 30 in kEvent1013Lines. The shared constants keep the request and its
// repetition identical when the wording is changed.
inline constexpr const char* kBlackGearWrecked = "そう！あいつ、あたしの踊り場を@めちゃくちゃにしたんだもん！";
inline constexpr const char* kBlackGearPromised = "見かけたら、やっつけておくね！";
inline constexpr const char* kBlackGearReward = "ほんと！？@倒してくれたら、お礼にあたしも一緒に行くよっ！";
inline constexpr const char* kBlackGearSought = "ああ。探してみよう。";
inline constexpr TalkLine kEvent1012Lines[] = {
    // step speaker slot portrait text
    {  10, 38,  0, 38, "ねえねえ、そこの人たち！" },
    {  20,  2, 11,  2, "え、あたしたち？" },
    {  30, 32, 10, 32, "……軽やかな足音。@鈴が聞かせてくれた、あの足音です。" },
    {  40, 38, -1,  0, "あたし、リリカ・ステラ！@星屑の踊り子だよっ！" },
    {  50, 32, -1,  0, "踊り子さん……。@こんな暗い階で、踊っていらしたのですか。" },
    {  60, 38, -1,  0, "そうだよ！@歯車の音って、いいリズムなんだもん！" },
    {  70, 38, -1,  0, "この広間は、あたしの踊り場なの。@……だったんだけど。" },
    {  80, 32, -1,  0, "何か、あったのですね。" },
    {  90,  1,  9,  1, "困っているのか？" },
    { 100, 38, -1,  0, "黒い歯車の魔物が、@踊り場を荒らしていっちゃったの！" },
    { 110,  2, -1,  0, "ひどい！" },
    { 120, 38, -1,  0, "あいつ、広間をぐるぐる回ってるの。@あたし一人じゃ、止められなくて。" },
    { 130,  2, -1,  0, "魔物が、歩き回ってるんだ……。" },
    { 140, 38, -1,  0, "うん。黒い鎧みたいな、大きな歯車。@近づくと、追いかけてくるよっ。" },
    { 150,  1, -1,  0, "手強そうだな。" },
    { 160, 38, -1,  0, "でしょ？@だから、強そうな人を探してたの！" },
    { 170, 38, -1,  0, "あなたたち、強そうだもん！" },
    { 180, 32, -1,  0, "ふふ。鈴も、@この方たちは信じていいと言っています。" },
    { 190, 38, -1,  0, "鈴がしゃべるの！？@すごーい！" },
    { 200, 32, -1,  0, "しゃべるというより、@音で教えてくれるのです。" },
    { 210,  2, -1,  0, "アイリスさんの鈴、本当にすごいんだよ。" },
    { 220, 38, -1,  0, "いいなぁ。@あたしも、いつか聞かせてほしいなっ。" },
    { 230,  1, -1,  0, kBlackGearAsked },
    { 240, 38, -1,  0, kBlackGearWrecked },
    { 250,  2, -1,  0, kBlackGearPromised },
    { 260, 38, -1,  0, kBlackGearReward },
    { 270,  1, -1,  0, kBlackGearSought },
};
// Opens リリカ's recruit talk, 1013. Neither value is final yet: if ザイン joins first, his recruit row
// sets both 1012 and 1013 back to 0.
inline constexpr Store kEvent1012Done[] = { { StoreKind::Flag, 1012, 2 }, { StoreKind::Flag, 1013, 1 } };
inline constexpr Ending kEvent1012Endings[] = { { .step = 280, .stores = kEvent1012Done } };
inline constexpr EventScript kEvent1012Script{ .lines = kEvent1012Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstLineLate, .stage = EventStage::DungeonVeil, .endings = kEvent1012Endings };

// ザイン, met again, has found the white gear (8101) on this floor but cannot catch it; he asks the party to cut it.
inline constexpr const char* kWhiteGearHere = "白い歯車の魔物は、@この階にいるんだな。";
// Spoken at 170 here and again at step 30 of kEvent1016Lines, so it has to make sense both as a
// first promise and as a reminder.
inline constexpr const char* kWhiteGearPromise = "ああ。広間を巡っている。@斬ったら、俺もお前たちと行こう。";
inline constexpr TalkLine kEvent1015Lines[] = {
    // step speaker slot portrait text
    {  10, 39,  0, 39, "……また会ったな。" },
    {  20,  2, 11,  2, "ザインさん！" },
    {  30, 32, 10, 32, "……重い足音。@鈴が聞かせてくれた、もう一つの足音です。" },
    {  40, 39, -1,  0, "鈴の僧侶か。@会えたようだな。" },
    {  50, 32, -1,  0, "はい。ザインさんのおかげです。" },
    {  60, 32, -1,  0, "鐘楼で、私のことを@伝えてくださったと聞きました。" },
    {  70, 39, -1,  0, "大したことじゃない。" },
    {  80, 39, -1,  0, "……白い歯車は、やはりこの階にいた。" },
    {  90, 39, -1,  0, "だが、逃げ足が速い。@広間を巡っていて、追いつけない。" },
    { 100,  1,  9,  1, "手伝おうか？" },
    { 110, 39, -1,  0, "……いいのか。" },
    { 120, 32, -1,  0, "私たちも、この階を進みますから。" },
    { 130, 39, -1,  0, "なら、頼む。@見かけたら、斬ってくれ。" },
    { 140,  2, -1,  0, "任せて！" },
    { 150, 39, -1,  0, "借りは必ず返す。" },
    { 160,  1, -1,  0, kWhiteGearHere },
    { 170, 39, -1,  0, kWhiteGearPromise },
};
// The mirror of kEvent1012Done: it opens 1016, and リリカ joining first sets 1015 and 1016 back to 0.
inline constexpr Store kEvent1015Done[] = { { StoreKind::Flag, 1015, 2 }, { StoreKind::Flag, 1016, 1 } };
inline constexpr Ending kEvent1015Endings[] = { { .step = 180, .stores = kEvent1015Done } };
inline constexpr EventScript kEvent1015Script{ .lines = kEvent1015Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstLineLate, .stage = EventStage::DungeonVeil, .endings = kEvent1015Endings };

/// The recruit of a floor-10 wanderer hunter: the member, their own flag, the roaming enemy they wait for, the
/// other member's first meeting, recruit and farewell, and where the waiting path closes.
struct RecruitRow {
    // The recruit event's own flag, written as 2 on joining and left untouched by the waiting
    // path.
    int own;
    int member;
    // The enemy whose defeat count picks the path; a single defeat is enough.
    int wanderer;
    // Set to 0 together with otherRecruit when this member joins, so that the other hunter can no
    // longer be met or recruited through these events.
    int otherMeeting;
    int otherRecruit;
    // Of the other hunter's three flags, this one is raised to 1 and not cleared, so the farewell
    // takes the place of the recruit talk.
    int otherFarewell;
    // Must lie past the last waiting line and below 200, where the joining path starts. リリカ's
    // waiting lines end at 60, so hers is 70; ザイン's end at 30, so his is 40.
    int waitingEnd;
};
// Builds a complete recruit talk at compile time from one row and its lines. The line tables have
// to fit a fixed frame: waiting lines from 10, joining lines from 200 up to 330, and steps 340,
// 350 and 360 left free for the banner, its exit and the ending. The tables are static constexpr
// members, so whatever kScript refers to lives as long as the program.
template <const RecruitRow& Row, const std::span<const TalkLine>& Lines> struct RecruitScript {
    // With no defeat counted, the first row fails and the second starts the waiting lines at 10;
    // from one defeat on, the talk starts at 200 and skips them.
    static constexpr Jump kJumps[] = {
        { 0, 200, { Measure::DefeatCount, Row.wanderer, Compare::AtLeast, 1 } }, { 0, 10 } };
    static constexpr TalkStep kSteps[] = {
        { 340, TalkStepKind::JoinBanner, Row.member }, { 350, TalkStepKind::JoinBannerExit, Row.member } };
    // For リリカ, 1013 becomes 2, 1015 and 1016 drop to 0, 1017 becomes 1 and member 38 joins. For
    // ザイン, 1016 becomes 2, 1012 and 1013 drop to 0, 1014 becomes 1 and member 39 joins. Should
    // both gears have fallen, the recruit talk that finishes first decides, because it clears the
    // other one's flags.
    static constexpr Store kJoined[] = { { StoreKind::Flag, Row.own, 2 }, { StoreKind::Flag, Row.otherMeeting, 0 },
        { StoreKind::Flag, Row.otherRecruit, 0 }, { StoreKind::Flag, Row.otherFarewell, 1 },
        { StoreKind::Join, Row.member } };
    // The waiting ending has no stores, so the event's flag keeps its value and the talk can be
    // held again until the wanderer has fallen.
    static constexpr Ending kEndings[] = { { .step = Row.waitingEnd }, { .step = 360, .stores = kJoined } };
    static constexpr LateMessage kLate[] = { { 10, 20 }, { 200, 20 } };
    // One script serves both paths, so the join pictures are named even for a visit that ends in
    // waiting.
    static constexpr EventScript kScript{ .lines = Lines, .pictures = kAlertAndJoinPictures, .steps = kSteps,
        .lateMessages = kLate, .stage = EventStage::DungeonVeil, .jumps = kJumps, .endings = kEndings };
};

// Steps 200, 210 and 220 place portraits 1, 2 and 38 anew, because the joining path never passes
// through steps 10 to 60 and can take no slot as filled.
inline constexpr TalkLine kEvent1013Lines[] = {
    // step speaker slot portrait text
    {  10, 38,  0, 38, "あっ、来てくれたんだ！@黒い歯車の奴、まだうろうろしてるよっ。" },
    {  20,  1, 10,  1, kBlackGearAsked },
    {  30, 38, -1,  0, kBlackGearWrecked },
    {  40,  2, 11,  2, kBlackGearPromised },
    {  50, 38, -1,  0, kBlackGearReward },
    {  60,  1, -1,  0, kBlackGearSought },
    { 200,  1, 10,  1, "リリカ、黒い歯車の魔物は倒したぞ。" },
    { 210,  2, 11,  2, "もう、踊り場は荒らされないよ！" },
    { 220, 38,  0, 38, "ほんと！？@ありがとーっ！" },
    { 230, 38, -1,  0, "これで、また思いっきり踊れるよっ！" },
    { 240,  1, -1,  0, "よかったな。" },
    { 250, 38, -1,  0, "約束どおり、あたしも一緒に行くね！" },
    { 260, 32,  9, 32, "リリカさんの足音を、@鈴がとても喜んでいます。" },
    { 270, 38, -1,  0, "えへへ、照れちゃうな。" },
    { 280, 38, -1,  0, "あたしの踊り、見逃したら損だよっ！" },
    { 290, 32, -1,  0, "はい。楽しみにしています。" },
    { 300,  2, -1,  0, "よろしくね、リリカ！" },
    { 310, 38, -1,  0, "うん！@よろしくねっ、リゼ！" },
    { 320,  1, -1,  0, "にぎやかになりそうだな。" },
    { 330, 38, -1,  0, "任せて！@旅の間、ずっと踊っててあげる！" },
};
// Speaker 1 stands in slot 11 at step 20 but in slot 10 at step 200. The two paths never follow
// one another in one talk, so the placings do not clash.
inline constexpr TalkLine kEvent1016Lines[] = {
    // step speaker slot portrait text
    {  10, 39,  0, 39, "……まだ、白い歯車は斬れていない。" },
    {  20,  1, 11,  1, kWhiteGearHere },
    {  30, 39, -1,  0, kWhiteGearPromise },
    { 200,  1, 10,  1, "ザイン、白い歯車の魔物は倒したぞ。" },
    { 210,  2, 11,  2, "もう、逃げられないね！" },
    { 220, 39,  0, 39, "……そうか。@先を越されたな。" },
    { 230, 39, -1,  0, "だが、礼を言う。@これで、故郷の井戸も動き出す。" },
    { 240,  1, -1,  0, "よかったな。" },
    { 250, 39, -1,  0, "約束だ。@俺も、お前たちと行こう。" },
    { 260, 32,  9, 32, "ザインさんの足音が、@鈴にはとても落ち着いて聞こえます。" },
    { 270, 39, -1,  0, "……そうか。" },
    { 280, 39, -1,  0, "砂漠でも歯車の森でも、斬るものは同じだ。@これからは、お前たちの敵を斬る。" },
    { 290, 32, -1,  0, "心強いです。" },
    { 300,  2, -1,  0, "よろしくね、ザインさん！" },
    { 310, 39, -1,  0, "ああ。" },
    { 320,  1, -1,  0, "頼りにしてるよ。" },
    { 330, 39, -1,  0, "……任せておけ。" },
};
// In field order: own event 1013, member 38, enemy 8100, then ザイン's meeting 1015, recruit 1016 and
// farewell 1017, and the waiting end at 70. The middle three must be the other hunter's events,
// because joining overwrites them.
inline constexpr RecruitRow kLirikaRecruit{ 1013, 38, 8100, 1015, 1016, 1017, 70 };
// The two rows point at each other's events, so renumbering one event means changing both rows.
inline constexpr RecruitRow kZainRecruit{ 1016, 39, 8101, 1012, 1013, 1014, 40 };
// A reference template parameter needs a named object with static storage; passing the array would
// require a temporary span, which cannot bind there. Using spans also lets one template take
// tables of different lengths.
inline constexpr std::span<const TalkLine> kLirikaRecruitLines = kEvent1013Lines;
inline constexpr std::span<const TalkLine> kZainRecruitLines = kEvent1016Lines;

// The farewells: the one whose gear did not fall first meets the party and the member who joined, and goes on up
// alone to the empty chapel.
inline constexpr TalkLine kEvent1014Lines[] = {
    // step speaker slot portrait text
    {  10, 39, 10, 39, "……誰か来る。" },
    {  20, 38,  0, 38, "あっ、あなたたち！@それに、砂漠の剣士さん！" },
    {  30,  2, 11,  2, "リリカ！" },
    {  40, 38, -1,  0, "聞いたよ。@白い歯車、倒したんだってね！" },
    {  50, 39, -1,  0, "ああ。俺の用は済んだ。" },
    {  60, 39, -1,  0, "それで、こいつらと行くことにした。" },
    {  70, 38, -1,  0, "そっかぁ……。@あたしの黒い歯車は、まだなんだけどな。" },
    {  80, 39, -1,  0, "……すまない。" },
    {  90, 39, -1,  0, "お前の踊り場の歯車も、@いずれ斬っておく。" },
    { 100, 38, -1,  0, "ううん、いいの！@あたし、自分でなんとかするよっ。" },
    { 110, 38, -1,  0, "次の階で、もっと広い踊り場を探すんだ！" },
    { 120, 39, -1,  0, "……そうか。" },
    { 130, 38, -1,  0, "虚ろなる礼拝堂っていうところ、@すっごく広いんだって！" },
    { 140, 38, -1,  0, "そこで踊ってたら、また会えるかもね！" },
    { 150,  1,  9,  1, "ああ。また会おう、リリカ。" },
    { 160, 38, -1,  0, "うん！@じゃあね、みんなっ！" },
    { 170, 39,  0,  0, "……騒がしい奴だ。" },
    { 180,  1, -1,  0, "でも、いい子だったな。" },
    { 190, 39, -1,  0, "……ああ。" },
    { 200,  2, -1,  0, "礼拝堂で、また会えるといいね！" },
    { 210,  1, -1,  0, "きっと会えるさ。" },
};
// Step 170 gives portrait 0 for slot 0, which empties リリカ's place, and its line waits 60 so that
// she is seen to be gone before ザイン speaks.
inline constexpr LateMessage kEvent1014Late[] = { { 10, 20 }, { 170, 60 } };
// 1213 is opened here and in kEvent1017Done alike. A recruit ending raises only one of the two
// farewells, so either has to be enough.
inline constexpr Store kEvent1014Done[] = { { StoreKind::Flag, 1014, 2 }, { StoreKind::Flag, 1213, 1 } };
inline constexpr Ending kEvent1014Endings[] = { { .step = 220, .stores = kEvent1014Done } };
inline constexpr EventScript kEvent1014Script{ .lines = kEvent1014Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent1014Late, .stage = EventStage::DungeonVeil, .endings = kEvent1014Endings };

// Raised by kLirikaRecruit when リリカ joins first. She therefore speaks on the party's side, in slot
// 10, and ザイン holds slot 0 until step 170 empties it.
inline constexpr TalkLine kEvent1017Lines[] = {
    // step speaker slot portrait text
    {  10, 38, 10, 38, "あっ、砂漠の剣士さんだ！" },
    {  20, 39,  0, 39, "……お前たちか。" },
    {  30,  1, 11,  1, "ザイン。" },
    {  40, 39, -1,  0, "黒い歯車を倒したそうだな。@そこの踊り子と、一緒に。" },
    {  50, 38, -1,  0, "そうだよっ！@あたし、みんなと行くことにしたの！" },
    {  60, 38, -1,  0, "剣士さんの白い歯車は？" },
    {  70, 39, -1,  0, "……まだだ。@逃げ足の速い奴でな。" },
    {  80, 38, -1,  0, "そっかぁ……。" },
    {  90, 38, -1,  0, "手伝おうか？" },
    { 100, 39, -1,  0, "いや。これは俺の戦いだ。" },
    { 110, 39, -1,  0, "白い歯車は、上の階へ逃げた。@俺は、それを追う。" },
    { 120, 38, -1,  0, "上の階……。" },
    { 130, 39, -1,  0, "虚ろなる礼拝堂だ。@そこで、決着をつける。" },
    { 140, 39, -1,  0, "……お前たちも、上へ行くんだろう。" },
    { 150,  2,  9,  2, "うん！@礼拝堂で、また会おうね！" },
    { 160, 39, -1,  0, "……ああ。@借りは、その時に返す。" },
    { 170, 38,  0,  0, "行っちゃった……。" },
    { 180,  1, -1,  0, "一人で行くつもりなんだな。" },
    { 190, 38, -1,  0, "……剣士さん、無事だといいな。" },
    { 200,  2, -1,  0, "きっと大丈夫だよ。" },
    { 210,  1, -1,  0, "礼拝堂で、また会えるさ。" },
};
// Two pauses follow ザイン's leaving: at 170, where his slot empties, and at 190, before リリカ's
// worried line.
inline constexpr LateMessage kEvent1017Late[] = { { 10, 20 }, { 170, 60 }, { 190, 60 } };
inline constexpr Store kEvent1017Done[] = { { StoreKind::Flag, 1017, 2 }, { StoreKind::Flag, 1213, 1 } };
inline constexpr Ending kEvent1017Endings[] = { { .step = 220, .stores = kEvent1017Done } };
inline constexpr EventScript kEvent1017Script{ .lines = kEvent1017Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent1017Late, .stage = EventStage::DungeonVeil, .endings = kEvent1017Endings };

// The missing one of ティナ and ラザン is found and joins: ラザン, training alone, with ミレア (path A), or ティナ,
// lost in her study of the gears, with ヨミ (path B).
inline constexpr const char* kMissingSeen = "あっ、あそこ！@誰かいるよ！";
// Spoken by ラザン at 40 and by ティナ at 530, so the words must suit both voices. The other three
// shared lines keep the same party speaker on either path.
inline constexpr const char* kMissingHears = "……その声は。";
inline constexpr const char* kMissingFound = "やっぱり！@探してたんだよ！";
inline constexpr const char* kMissingAsked = "一緒に行こう。@みんな、待ってるぞ。";
// ラザン's path runs from 10 to 250 and ティナ's from 500 to 730. The gap has to hold the first path's
// banner at 260 and 270 and its ending at 280.
inline constexpr TalkLine kEvent1018Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, kMissingSeen },
    {  20,  4, 10,  4, "炎の気配……。@間違いありません。" },
    {  30,  1,  9,  1, "おーい！" },
    {  40, 17,  0, 17, kMissingHears },
    {  50,  2, -1,  0, "ラザン！" },
    {  60,  4, -1,  0, "ご無事でしたか、ラザンさん。" },
    {  70, 17, -1,  0, "……お前たちか。@まさか、こんなところで会うとはな。" },
    {  80,  4, -1,  0, "ずっと、お一人で修行を？" },
    {  90,  2, -1,  0, kMissingFound },
    { 100,  1, -1,  0, "陽炎の祭壇から、一人でここまで来たのか。" },
    { 110, 17, -1,  0, "騎士に二言はない。@強くなると決めた。だから登った。" },
    { 120,  1, -1,  0, "ティナも、一緒に来ている。" },
    { 130,  4, -1,  0, "ラザンさんのこと、@ずっと気にかけていましたよ。" },
    { 140, 17, -1,  0, "……あいつが？@ふん、口うるさい奴だ。" },
    { 150,  1, -1,  0, "顔が赤いぞ。" },
    { 160,  2, -1,  0, "ほんとだ！" },
    { 170, 17, -1,  0, "赤くない。@炎の照り返しだ。" },
    { 180, 17, -1,  0, "……だが、一人の修行には限界がある。@この階の影は、俺一人では斬れなかった。" },
    { 190,  4, -1,  0, "でしたら、ぜひご一緒に。" },
    { 200, 17, -1,  0, "……いいのか。@あの時、俺は選ばれなかった方だ。" },
    { 210, 17, -1,  0, "祭壇で、あいつと争って……。" },
    { 220,  1, -1,  0, kMissingAsked },
    { 230, 17, -1,  0, "……分かった。@この剣、お前たちに預ける。" },
    { 240,  2, -1,  0, "やったぁ！" },
    { 250, 17, -1,  0, "騎士に二言はない。@よろしく頼む。" },
    { 500,  2, 11,  2, kMissingSeen },
    { 510, 31, 10, 31, "……いた。@本の好きな子。" },
    { 520,  1,  9,  1, "おーい！" },
    { 530, 16,  0, 16, kMissingHears },
    { 540,  2, -1,  0, "ティナちゃん！" },
    { 550, 31, -1,  0, "よかった。@ちゃんと、生きてる。" },
    { 560, 16, -1,  0, "リゼちゃん、アルトさん……！@それに、ヨミさんまで！" },
    { 570, 31, -1,  0, "ずっと、ひとりで調べものしてたの？" },
    { 580,  2, -1,  0, kMissingFound },
    { 590,  1, -1,  0, "陽炎の祭壇から、一人でここまで来たのか。" },
    { 600, 31, -1,  0, "この階の影は深いよ。@ひとりは、あぶない。" },
    { 610, 16, -1,  0, "文献によれば、この歯車は@大樹の頂と繋がっているんです！" },
    { 620, 31, -1,  0, "……それで、夢中になってたんだね。" },
    { 630, 16, -1,  0, "はい……。@気づいたら、帰り道が分からなくなってました。" },
    { 640,  1, -1,  0, "ティナらしいな。" },
    { 650, 16, -1,  0, "ラザンさんは、お元気ですか？@祭壇で、あんな別れ方をしてしまって……。" },
    { 660, 16, -1,  0, "ずっと、謝りたかったんです。" },
    { 670, 31, -1,  0, "あの騎士なら、一緒にいるよ。@……ちょっと、不機嫌そうだけど。" },
    { 680, 16, -1,  0, "ふふ、ラザンさんらしいです。" },
    { 690,  1, -1,  0, kMissingAsked },
    { 700, 16, -1,  0, "はい！@わたしの魔法、きっとお役に立ちます！" },
    { 710,  2, -1,  0, "やったぁ！" },
    { 720, 16, -1,  0, "この歯車の研究も、@旅をしながら続けますね！" },
    { 730, 16, -1,  0, "改めて、よろしくお願いします！" },
};
// Member 16 is ティナ. If she is already in the party, ラザン is the one still missing and the talk
// starts at 10; otherwise it starts at 500 and she is the one found.
inline constexpr Jump kEvent1018Jumps[] = { { 0, 10, { Measure::Joined, 16, Compare::AtLeast, 1 } }, { 0, 500 } };
// Besides the two openings, steps 40 and 530 wait 60: there the one who was missing appears in
// slot 0 and speaks for the first time.
inline constexpr LateMessage kEvent1018Late[] = { { 10, 20 }, { 40, 60 }, { 500, 20 }, { 530, 60 } };
// A run meets only one of the two pairs. The member in each pair has to be the one joined by the
// ending behind it: 17 ahead of 280, 16 ahead of 760.
inline constexpr TalkStep kEvent1018Steps[] = {
    { 260, TalkStepKind::JoinBanner, 17 }, { 270, TalkStepKind::JoinBannerExit, 17 },
    { 740, TalkStepKind::JoinBanner, 16 }, { 750, TalkStepKind::JoinBannerExit, 16 } };
/// floor 12's chapel scene waits for the gears' talk, the missing one and the two guards' talk on floor 11.
inline constexpr int kChapelThreads[] = { 1018, 1020, 1112 };
// The 3 is the length of kChapelThreads and has to grow with that list. With 1018 and 1020 done
// but 1112 not, the count is 2 and the condition fails.
inline constexpr Condition kChapelThreadsDone{ Measure::DoneFlags, 0, Compare::AtLeast, 3, kChapelThreads };
// The row that sets 1018 to 2 stands ahead of the 1210 row, whose condition counts 1018. Tested
// before that store, the count could be no more than two of the three, and the chapel scene would
// stay shut even when this talk was the last one needed.
inline constexpr Store kEvent1018RazanJoins[] = { { StoreKind::Flag, 1018, 2 }, { StoreKind::Flag, 1110, 1 },
    { StoreKind::Flag, 1210, 1, kChapelThreadsDone }, { StoreKind::Join, 17 } };
// Apart from the member who joins, this matches kEvent1018RazanJoins row for row. A flag added to
// one table belongs in the other too, or the story would go on differently depending on who was
// found.
inline constexpr Store kEvent1018TinaJoins[] = { { StoreKind::Flag, 1018, 2 }, { StoreKind::Flag, 1110, 1 },
    { StoreKind::Flag, 1210, 1, kChapelThreadsDone }, { StoreKind::Join, 16 } };
// The ending reached decides who joins, with no second test. Step 280 must therefore be reachable
// only from the path that starts at 10, and 760 only from the one that starts at 500.
inline constexpr Ending kEvent1018Endings[] = {
    { .step = 280, .stores = kEvent1018RazanJoins }, { .step = 760, .stores = kEvent1018TinaJoins } };
inline constexpr EventScript kEvent1018Script{ .lines = kEvent1018Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1018Steps, .lateMessages = kEvent1018Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent1018Jumps, .endings = kEvent1018Endings };

// The steam gear: フィオ and エルマ, both seasoned, set it turning with the flowers' warmth, and its steam thaws a
// frozen thicket of the belfry below.
inline constexpr const char* kGearStopped = "この歯車、止まってるね。";
// The four opening lines are constants because steps 10 to 40 and 200 to 230 say the same thing.
// Only afterwards do the paths part: one ends at 50, the other goes on at 240.
inline constexpr const char* kGearColdWind = "……冷たい風が、@下から吹き上げてきますね。";
inline constexpr const char* kGearNeedsMore = "下の鐘楼の冷気か。@……この歯車を動かすには、@もっと力と経験が要りそうだな。";
inline constexpr const char* kGearWouldWarm = "この歯車が動けば、@下の階も暖かくなるかしら……。";
inline constexpr TalkLine kEvent1019Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, kGearStopped },
    {  20, 10, 10, 10, kGearColdWind },
    {  30,  1,  0,  1, kGearNeedsMore },
    {  40, 10, -1,  0, kGearWouldWarm },
    { 200,  2, 11,  2, kGearStopped },
    { 210, 10, 10, 10, kGearColdWind },
    { 220,  1,  0,  1, kGearNeedsMore },
    { 230, 10, -1,  0, kGearWouldWarm },
    { 240, 13,  1, 13, "経験なら、うちらも積んできたさ！" },
    { 250, 13, -1,  0, "こいつは蒸気の歯車だね。@火を入れれば、温かい蒸気を下へ送るはずさ。" },
    { 260, 10, -1,  0, "まあ。@それなら、鐘楼の氷も溶けるかしら。" },
    { 270,  2, -1,  0, "でも、火なんてどうするの？" },
    { 280, 10, -1,  0, "わたしのお花たちは、@光と熱を溜めて咲くんです。" },
    { 290, 13, -1,  0, "そいつを火種にするのかい。@花の巫女さん、面白いこと考えるねえ。" },
    { 300, 10, -1,  0, "エルマさんが歯車を整えてくだされば、@きっと上手くいきます。" },
    { 310, 13, -1,  0, "任せておくれ。@工房の腕、見せてやるよ。" },
    { 320,  2, -1,  0, "二人とも、がんばって！" },
    { 330, 13, -1,  0, "よし、軸の錆は落とした。@花の巫女さん、頼むよ！" },
    { 340, 10, -1,  0, "はい。……お花たち、@少しだけ力を貸してね。" },
    { 350, 13, -1,  0, "……回った！@蒸気が下へ流れていくよ！" },
    { 360, 10, -1,  0, "暖かい……。@下の鐘楼まで、届いているみたいです。" },
    { 370, 13, -1,  0, "これで、凍った茂みも緩むはずさ。" },
    { 380, 10, -1,  0, "鐘楼のお花たちも、@きっと喜んでいますね。" },
    { 390,  1, -1,  0, "二人とも、ありがとう。" },
    { 400, 13, -1,  0, "なあに、歯車いじりは@うちの生きがいみたいなもんさ。" },
    { 410, 10, -1,  0, "うふふ。@お花たちが、喜んでいるみたいですね。" },
    { 420,  1, -1,  0, "鐘楼の茂み、見に戻ってみるか。" },
};
// Counted for member 10 alone; member 13 has a separate, lower threshold, and the two counts are
// not added together.
inline constexpr int kFioBattlesForTheGear = 300;
inline constexpr int kElmaBattlesForTheGear = 150;
// Both rows have to hold. 300 battles for フィオ and 149 for エルマ still give the short talk, while
// exactly 300 and 150 are enough, since the comparison is AtLeast.
inline constexpr Condition kEvent1019Seasoned[] = {
    { Measure::BattleCount, 10, Compare::AtLeast, kFioBattlesForTheGear },
    { Measure::BattleCount, 13, Compare::AtLeast, kElmaBattlesForTheGear } };
// 200 is where the talk starts once the conditions hold. The long path repeats the opening lines
// because it replaces the short one and does not continue it. The choice is made from this table,
// so the script itself has no jumps.
inline constexpr SeasonedRows kEvent1019Rows{ kEvent1019Seasoned, 200 };
inline constexpr LateMessage kEvent1019Late[] = { { 10, 20 }, { 200, 20 } };
inline constexpr Store kEvent1019Done[] = { { StoreKind::Flag, 1019, 2 } };
// Ending at 50 stores nothing, so the party can come back to the stopped gear until both members
// are seasoned; only 430 marks 1019 as done.
inline constexpr Ending kEvent1019Endings[] = { { .step = 50 }, { .step = 430, .stores = kEvent1019Done } };
inline constexpr EventScript kEvent1019Script{ .lines = kEvent1019Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent1019Late, .stage = EventStage::DungeonVeil, .endings = kEvent1019Endings };

// The great gears turn towards the garden above.
inline constexpr TalkLine kEvent1020Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ねえ、この大きな歯車……。" },
    {  20,  2, -1,  0, "上の方まで、ずっと続いてるよ。" },
    {  30,  1, 10,  1, "上の階へ、何かを送っているのか。" },
    {  40, -1, -1,  0, "巨大な歯車の列が、天井の闇へと伸びている。@軋む音は、上の階の庭園へと続いていく。" },
    {  50,  2, -1,  0, "上の階って、闇に沈む庭園だよね。" },
    {  60,  1, -1,  0, "この歯車を回している者が、@上にいるのかもしれないな。" },
    {  70,  2, -1,  0, "歯車の職人さんたちかな？" },
    {  80,  1, -1,  0, "上の階で、確かめてみよう。" },
    {  90,  2, -1,  0, "うん！" },
};
// 1020 and 1112 are both among kChapelThreads. This ending finishes the first and opens the
// second, but it has no 1210 row, so it does not open the chapel scene itself.
inline constexpr Store kEvent1020Done[] = { { StoreKind::Flag, 1020, 2 }, { StoreKind::Flag, 1112, 1 } };
inline constexpr Ending kEvent1020Endings[] = { { .step = 100, .stores = kEvent1020Done } };
inline constexpr EventScript kEvent1020Script{ .lines = kEvent1020Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstLineLate, .stage = EventStage::DungeonVeil, .endings = kEvent1020Endings };

// In black-outs and flashes: ネネ unveiled, クラウ's tricks and エステル; the gate of heaven and the master it took.
inline constexpr TalkLine kEvent1021Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……妙に静かだな。" },
    {  20,  2, 11,  2, "歯車の音が、止まってる……？" },
    {  30,  1, -1,  0, "嫌な感じだ。@気をつけろ、リゼ。" },
    {  40,  2, -1,  0, "う、うん……。" },
    {  50, 106, -1, 0, "……怖がらなくていいよ。" },
    {  60, 42, -1,  0, "やあ、また会ったね。@霧の手品師、クラウ・ネーベルさ。" },
    {  70, 106, -1, 0, "霧の子。@君も、ここまで来たんだね。" },
    {  80, 106, -1, 0, "……手品は、もういいよ。" },
    {  90, 42, 10, 42, "おっと、ばれたか。@君の前じゃ、霧の手品も形無しだね。" },
    { 100, 44, 11, 44, "クラウ、ふざけてる場合じゃないわ。" },
    { 110, 106, -1, 0, "銀の剣士も一緒なんだね。" },
    { 120, 44, -1,  0, "あなたが、時を見張る者ね。@天の門のこと、聞かせてもらうわ。" },
    { 130, 106, -1, 0, "天の門は、開くたびに誰かを喰らう。@……君たちも、知っているはずだよ。" },
    { 140, 42, -1,  0, "知っているとも。@僕らの師匠は、あの門に喰われたんだ。" },
    { 150, 44, -1,  0, "だから、わたしたちは門を壊しに行く。@誰にも、邪魔はさせないわ。" },
    { 160, 106, -1, 0, "……門を越えられるのは、一組だけ。@君たちか、あの二人か。見届けさせてもらうよ。" },
    { 170,  1, -1,  0, "……今のは、夢か？" },
    { 180,  2, -1,  0, "ネネと、クラウさんと、エステルさん……。@確かに、いたよね？" },
    { 190,  1, -1,  0, "ああ。天の門……。@ネネは、また同じことを言っていた。" },
    { 200,  2, -1,  0, "クラウさんたちの師匠が、@門に喰われたって……。" },
    { 210,  1, -1,  0, "……上に登れば、全部分かるはずだ。@行こう。" },
};
// The delays are matched to the effects of the same step. At 50 and 170 the line waits 260 and
// 220, past the black-out's 200 ticks; at 80 and 160 it waits 100 and 120, past the flash's 60; at
// 60 it arrives together with portrait 42, at tick 30. A longer effect needs a longer delay here.
inline constexpr LateMessage kEvent1021Late[] = {
    { 10, 20 }, { 50, 260 }, { 60, 30 }, { 80, 100 }, { 90, 60 }, { 160, 120 }, { 170, 220 } };
// Reaches full black at 85 ticks, as 3 x 85 = 255; the 85 in the cues below comes from this and
// changes with the rate.
inline constexpr AlphaSegment kBlackOutIn{ 0, 0, 3 };
// Starting at 300 and not at 255 holds the screen black for 15 more ticks before it begins to
// clear.
inline constexpr AlphaSegment kBlackOutOut{ 100, 300, -3 };
// The second number is the layer's length, at which its last segment arrives at 0. At step 60, 160
// falls by 10 a tick and is gone after 16. At 80 and 160 the flash rises by 13 to 260 at tick 20,
// then falls from 260 at tick 40 and is gone at 40 + 260 / 13 = 60. Changing a rate or a start
// means working out the length again.
inline constexpr LayerRow kEvent1021Layers[] = {
    { 50, 200, { kBlackOutIn, kBlackOutOut }, false, kStoryBlack },
    { 60, 16, { { { 0, 160, -10 } } } },
    { 80, 60, { { { 0, 0, 13 }, { 40, 260, -13 } } } },
    { 160, 60, { { { 0, 0, 13 }, { 40, 260, -13 } } } },
    { 170, 200, { kBlackOutIn, kBlackOutOut }, false, kStoryBlack },
};
inline constexpr PortraitCue kEvent1021Cues[] = {
    { 50, 85, kEverySlot, 0 }, { 50, 85, kHideWindow, 0 }, { 50, 260, 0, 106 },
    { 60, 30, 1, 42 },
    { 80, 20, 1, 0 },
    { 160, 20, 11, 0 }, { 160, 20, 10, 0 },
    { 170, 85, kEverySlot, 0 }, { 170, 85, kHideWindow, 0 }, { 170, 85, 11, 2 }, { 170, 85, 10, 1 },
};
// The same roster entry and look is loaded twice, into slots 6 and 7, the second time with large
// switched off.
inline constexpr StoryPicture kNeneUnveiledLook[] = {
    { .slot = 6, .roster = 40, .look = 3 }, { .slot = 7, .roster = 40, .look = 3, .large = false } };
// Handed to CEvent1021 as a template argument of its own, beside the script that holds the layers.
// Cues and layers share their step numbers, so a step renumbered in one has to be renumbered in
// the other.
inline constexpr StoryRows kEvent1021Rows{ .cues = kEvent1021Cues, .loads = kNeneUnveiledLook };
// Opens no further event; the talk leaves nothing behind but its own flag.
inline constexpr Store kEvent1021Done[] = { { StoreKind::Flag, 1021, 2 } };
inline constexpr Ending kEvent1021Endings[] = { { .step = 220, .stores = kEvent1021Done } };
inline constexpr EventScript kEvent1021Script{ .lines = kEvent1021Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent1021Late, .stage = EventStage::DungeonVeil, .endings = kEvent1021Endings,
    .layers = kEvent1021Layers };

// clang-format on
