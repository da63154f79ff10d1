// Floor 3's story: the second shrine find, ピピ cornered and joining, ヨミ and ジン met, オルガ's past and her mask,
// the fire witch, フィオ's flowers, the guest battle beside エステル and クラウ, and ゴウエン's test. Lines and rows
// only; the drawings of their own are in floor03_story.cpp.
#pragma once

#include "events/story/floor01_story_rows.h"

// clang-format off

// The floor 3 arrival repeats floor 1's word for word; nothing arms it in a new game.
inline constexpr Store kEvent300Done[] = { { StoreKind::Flag, 300, 2 } };
// The step has to lie past the end of kEvent100Lines, which floor 1's rows own, so a change in
// that talk's length must be checked against 210 here as well.
inline constexpr Ending kEvent300Endings[] = { { .step = 210, .stores = kEvent300Done } };
// Only the lines come from floor 1. The ending and its store belong to this event, so finishing it
// writes flag 300.
inline constexpr EventScript kEvent300Script{ .lines = kEvent100Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent300Endings };

// The second find: a rusted key with the bell's pattern, and the record of the shrine lost in the mist.
inline constexpr TalkLine kEvent310Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ねえ、この本棚の奥……@何か挟まってるよ。" },
    {  20,  4, 10,  4, "本の間に、金属のようなものが……。" },
    {  30,  2, -1,  0, "取れた！@……鍵だ。真っ赤に錆びてる。" },
    {  40,  4, -1,  0, "ずいぶん古いものですね。@持ち手に、鈴の模様が彫られています。" },
    {  50,  4, -1,  0, "あら……この模様、どこかで……。" },
    {  60,  1,  0,  1, "坑道で拾った鈴と、同じ模様じゃないか？" },
    {  70,  4, -1,  0, "本当ですね。@同じ社のものかもしれません。" },
    {  80,  4, -1,  0, "鈴と鍵……。@社の扉を開ける鍵でしょうか。" },
    {  90,  2, -1,  0, "じゃあ、これも持ち主を探してあげないとね！" },
    { 100,  3,  1,  3, "この書庫には、昔の記録も残っている。@社の名も、どこかにあるかもしれんな。" },
    { 110,  4, -1,  0, "調べてみる価値はありそうですね。" },
    { 120,  1, -1,  0, "ああ。大事に持っていこう。" },
    { 150,  3, -1,  0, "……見つけたぞ。@霧の社について書かれた記録だ。" },
    { 160,  3, -1,  0, "霧に包まれた湖のほとりに、@巫女が守る社があったらしい。" },
    { 170,  3, -1,  0, "だが、ある日、社は霧ごと消えた。@鈴も鍵も、それきり行方知れずだそうだ。" },
    { 180,  1, 10,  1, "消えた社、か……。" },
    { 190,  3, -1,  0, "社の巫女の一族は、今も社を探していると@記されている。" },
    { 200,  1, -1,  0, "いつか、その人に会えるといいな。" },
    { 210,  3, -1,  0, "大樹を登っていれば、いずれ出会うだろう。@そういうものだ。" },
    { 220,  1, -1,  0, "ああ。鈴と鍵、必ず届けよう。" },
};
// These two steps fill the gap that the lines leave between 120 and 150. The banners only name
// item 822; the row that sets its count is in kEvent310Done, at step 230.
inline constexpr TalkStep kEvent310Steps[] = {
    { 130, TalkStepKind::ItemBanner, 822 }, { 140, TalkStepKind::ItemBannerExit, 822 } };
// ボルド leafs through the records before he speaks.
inline constexpr LateMessage kEvent310Late[] = { { 150, 140 } };
inline constexpr PortraitCue kEvent310Cues[] = { { 150, 1, kEverySlot, 0 }, { 150, 140, 11, 3 } };
// Cues don't travel in the EventScript. They reach the event as a template argument of CEvent310,
// so a rows object that its class doesn't name has no effect.
inline constexpr StoryRows kEvent310Rows{ .cues = kEvent310Cues };
// Flag 310 goes to 2, the value for a finished event. Flag 510 goes to 1 only under
// kAllShrineFindsDone, as this is one find among others. ItemSet writes a fixed count of one key,
// where ItemAdd in event 317 raises the count.
inline constexpr Store kEvent310Done[] = { { StoreKind::Flag, 310, 2 },
    { StoreKind::Flag, 510, 1, kAllShrineFindsDone }, { StoreKind::ItemSet, 822, 1 } };
inline constexpr Ending kEvent310Endings[] = { { .step = 230, .stores = kEvent310Done } };
// Designated initialisers must follow the order in which EventScript declares its members, so a
// new table goes in at its place in that order and not simply at the end. Members that are left
// out, such as the battles here, keep their defaults.
inline constexpr EventScript kEvent310Script{ .lines = kEvent310Lines, .pictures = kAlertPicture,
    .steps = kEvent310Steps, .lateMessages = kEvent310Late, .stage = EventStage::DungeonVeil,
    .endings = kEvent310Endings };

// ピピ cornered by the archive's keepers: this time the party takes her side.
inline constexpr TalkLine kEvent311Lines[] = {
    // step speaker slot portrait text
    {  10,  3, 10,  3, "……また、あの足音か。" },
    {  20, 12, -1,  0, "た、助けてー！！" },
    {  30,  2, 11,  2, "ピピ！？@今度は本当に困ってるみたい！" },
    {  40,  1, 10,  1, "後ろの魔物、これまでとは数が違うぞ！" },
    {  50, 12, -1,  0, "書庫のお宝を狙ったら、@番をしてる魔物がみんな起きちゃったの！" },
    {  60,  1, -1,  0, "自業自得じゃないか……。" },
    {  70,  2, -1,  0, "でも、放っておけないよ！" },
    {  80, 12, -1,  0, "ありがと！@ピピ、後ろから応援するね！" },
    {  90,  1, -1,  0, "今度は逃げないんだな。" },
    { 100,  2, -1,  0, "あ、ちゃんと物陰に隠れてる……。" },
    { 110,  3, 11,  3, "数が多い。囲まれる前に叩くぞ。" },
    { 120,  4, 10,  4, "皆さん、無理は禁物ですよ！" },
    { 130,  2, -1,  0, "いっくよー！" },
    { 140,  4, -1,  0, "援護します！" },
    { 150,  3, -1,  0, "……構えろ。" },
    { 160,  1, -1,  0, "行くぞ！" },
    { 170,  3, -1,  0, "来るぞ！" },
    { 190,  1, 11,  1, "……なんとか、片付いたな。" },
    { 200,  3, 10,  3, "あの娘、どこへ行った。" },
    { 210,  2,  0,  2, "あ、あそこ！@奥の方に走っていったよ。" },
    { 220,  3, -1,  0, "……逃げ足だけは本物だ。" },
    { 230,  1, -1,  0, "追いかけてみよう。@今度こそ、ちゃんと話がしたい。" },
    { 240,  3, -1,  0, "ふん。好きにしろ。" },
};
inline constexpr LineThreshold kEvent311Thresholds[] = { { 80, 30 } };
// The two on the right step over to the left as ピピ rushes past them.
inline constexpr PortraitCue kEvent311Cues[] = {
    { 80, 1, 11, 0 }, { 80, 1, 10, 0 }, { 80, 1, 0, 2 }, { 80, 1, 1, 1 } };
// Slot 1 is the index CEvent311::BeginFrame reads as images[1]. Another slot here would leave it
// drawing the wrong picture.
inline constexpr StoryPicture kEvent311Loads[] = { { .slot = 1, .roster = 12 } };
inline constexpr StoryRows kEvent311Rows{ .cues = kEvent311Cues, .loads = kEvent311Loads, .windowLeavesWithBattle = true };
/// ピピ's picture, mirrored, comes in from the left edge at step 50, stands, and rushes off right at step 80.
inline constexpr int kEvent311EnterStep = 50;
inline constexpr int kEvent311RushStep = 80;
// The left edge of the standing picture, so 120 pixels of it lie outside the screen. On entering,
// the edge is the frame number minus 140, capped at this value: frame 1 gives -139, frame 10 gives
// -130, and from frame 20 on it stays at -120.
inline constexpr int kEvent311RestX = -120;
// Pixels per frame, at an even pace from the resting place: frame 1 draws the left edge at -120 +
// 64 = -56, frame 10 at 520 and frame 30 at 1800.
inline constexpr int kEvent311RushSpeed = 64;
inline constexpr CEvent::EventEnemy kEvent311Enemies[] = {
    { 12, 111, 1 }, { 13, 114, 1 }, { 14, 111, 1 }, { 15, 113, 1 }, { 16, 113, 1 } };
inline constexpr BattleRow kEvent311Battles[] = { { 180, 210, kEvent311Enemies } };
inline constexpr AfterBattleRow kEvent311AfterBattles[] = { { .step = 190 } };
// Writes 2 for this event, which is over, and 1 for event 312, which is next. The other events
// here hand on in the same way.
inline constexpr Store kEvent311Done[] = { { StoreKind::Flag, 311, 2 }, { StoreKind::Flag, 312, 1 } };
inline constexpr Ending kEvent311Endings[] = { { .step = 250, .firstFrameStores = kEvent311Done } };
inline constexpr EventScript kEvent311Script{ .lines = kEvent311Lines, .pictures = kAlertPicture,
    .thresholds = kEvent311Thresholds, .stage = EventStage::DungeonVeil, .battles = kEvent311Battles,
    .afterBattles = kEvent311AfterBattles, .endings = kEvent311Endings };

// ピピ apologises, and asks to come along.
inline constexpr TalkLine kEvent312Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "……あのー。" },
    {  20,  1, 10,  1, "ピピ！" },
    {  30,  2, 11,  2, "見つけたよ、ピピ！@今度こそ、逃がさないんだから！" },
    {  40, 12,  0, 12, "逃げないよぉ。@……さっきは、ありがと。" },
    {  50,  4, 10,  4, "怪我はありませんか？" },
    {  60,  2, -1,  0, "そ、そんな素直に言われると、@怒りにくいじゃん……。" },
    {  70, 12, -1,  0, "えへへ。@ピピね、ちゃんと謝りに来たんだよ。" },
    {  80,  2, -1,  0, "謝りに？" },
    {  90, 12, -1,  0, "最初の階と、坑道のこと。@魔物、押し付けちゃってごめんね。" },
    { 100,  2, -1,  0, "……ほんとに反省してる？" },
    { 110,  4, -1,  0, "リゼさん、許してあげましょう？" },
    { 120,  3, 11,  3, "……盗賊が、なぜ一人で大樹を登っている。" },
    { 130, 12, -1,  0, "お宝探しだよ！@大樹の奥には、誰も開けたことない宝箱があるんだって。" },
    { 140,  1, 10,  1, "誰も開けたことのない宝箱？" },
    { 150, 12, -1,  0, "そう！どんな鍵も開けられるピピが、@一番乗りで開けるんだもんね！" },
    { 160, 12, -1,  0, "……でも、一人じゃ魔物に@追いかけられてばっかりで。" },
    { 170,  1, -1,  0, "だから、俺たちに押し付けてたのか。" },
    { 180, 12, -1,  0, "うっ……。@だって、みんな強いんだもん。" },
    { 190,  3, -1,  0, "……呆れた奴だ。" },
    { 200,  4, 10,  4, "でも、一人で登り続けてきたのですよね。@それは、すごいことだと思います。" },
    { 210, 12, -1,  0, "でしょでしょ！" },
    { 220, 12, -1,  0, "ねえねえ、それでね。@ピピ、みんなと一緒に行ってもいい？" },
    { 230,  2, 11,  2, "えぇっ！？" },
    { 240,  1, 10,  1, "一緒に、って……。" },
    { 250, 12, -1,  0, "鍵開けなら任せて！@ピピの手にかかれば、鍵なんてないのと同じだもんね！" },
    { 260,  4, 10,  4, "鍵を開けられる方がいると、@探索はずっと楽になりますね。" },
    { 270,  4, -1,  0, "それに、一人で登るより安全です。" },
    { 280,  2, -1,  0, "うーん……。@もう、魔物を押し付けたりしない？" },
    { 290, 12, -1,  0, "しないしない！@ピピ、約束は守るもんね！" },
    { 300,  4, -1,  0, "ふふ、決まりですね。" },
    { 310,  1, 10,  1, "ああ。よろしくな、ピピ。" },
    { 320,  2, -1,  0, "……しょうがないなぁ。@よろしくね、ピピ！" },
    { 330, 12, -1,  0, "やったー！@よろしくね、アルト、リゼ！" },
    { 360,  4, 10,  4, "にぎやかになりましたね。" },
    { 370,  3, 11,  3, "……財布の紐は、締めておけよ。" },
    { 380,  4, -1,  0, "ボルドさんったら。" },
};
inline constexpr TalkStep kEvent312Steps[] = {
    { 340, TalkStepKind::JoinBanner, 12 }, { 350, TalkStepKind::JoinBannerExit, 12 } };
inline constexpr Store kEvent312Done[] = { { StoreKind::Flag, 312, 2 }, { StoreKind::Flag, 420, 1 }, { StoreKind::Join, 12 } };
inline constexpr Ending kEvent312Endings[] = { { .step = 390, .firstFrameStores = kEvent312Done } };
// The join banner at step 340 is why this script names kAlertAndJoinPictures, while the talks
// without a join name kAlertPicture alone.
inline constexpr EventScript kEvent312Script{ .lines = kEvent312Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent312Steps, .stage = EventStage::DungeonVeil, .endings = kEvent312Endings };

// ヨミ counts the living, and is called to a knight burning his life away on floor 4.
inline constexpr TalkLine kEvent313Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "……ひとり、ふたり……。" },
    {  11,  1, 11,  1, "誰だ？" },
    {  20,  2, 10,  2, "今、声がしたよね……？" },
    {  30,  3, 11,  3, "灯りのない書庫で、数を数える声か。@……気味が悪いな。" },
    {  40,  4, 10,  4, "皆さん、あちらに……。" },
    {  50, 31,  0, 31, "こわがらないで。@ぼくは、ヨミ。道案内をしてるんだ。" },
    {  60,  2, 11,  2, "道案内？@こんな暗いところで？" },
    {  70, 31, -1,  0, "うん。死んだ人たちの道案内。@この書庫は、その道に近いから。" },
    {  80,  1, 10,  1, "死んだ人たちの……？" },
    {  90, 31, -1,  0, "大樹で倒れた人は、みんなこの道を通るの。@迷わないように、ぼくが連れていくんだよ。" },
    { 100,  2, -1,  0, "そ、それって……幽霊ってこと！？" },
    { 110, 31, -1,  0, "こわくないよ。@みんな、静かに帰っていくだけ。" },
    { 120, 31, -1,  0, "……こっちは、死んだ人の道。@きみたちは、まだ。" },
    { 130,  1, -1,  0, "俺たちを、数えていたのか？" },
    { 140, 31, -1,  0, "うん。生きてる人を数えてたの。@みんな……ちゃんと、生きてるね。" },
    { 150,  2, -1,  0, "当たり前だよ！@あたしたち、てっぺんまで登るんだから！" },
    { 151,  4, 10,  4, "ヨミさんは、ずっとここに？" },
    { 152, 31, -1,  0, "ううん。呼ばれたところに行くの。@……次は、熱い砂の階に行かなきゃ。" },
    { 153,  4, -1,  0, "熱い砂の階……第四階層ですね。@そこで、誰かが……？" },
    { 154, 31, -1,  0, "炎の騎士が、試練を受けてる。@火が強すぎて、命まで燃やしそうなんだ。" },
    { 155,  4, -1,  0, "命まで……。" },
    { 156,  2, -1,  0, "それ、止めてあげられないの？" },
    { 157,  4, -1,  0, "私たちが行けば、何かできるでしょうか。" },
    { 160,  1, 10,  1, "第四階層か。@行く理由が、また一つ増えたな。" },
    { 170, 31, -1,  0, "……きみたち、へんだね。@知らない人のために、命をかけるの？" },
    { 180,  1, -1,  0, "放っておけないだけだ。" },
    { 190,  2, -1,  0, "アルトは昔からそうなんだよ。" },
    { 200, 31, -1,  0, "ふうん……。@じゃあ、熱い砂の階で、また会おうね。" },
    { 210,  2, -1,  0, "うん、またね、ヨミ！" },
    { 220, 31, -1,  0, "……うん。またね。" },
};
inline constexpr Store kEvent313Done[] = { { StoreKind::Flag, 313, 2 }, { StoreKind::Flag, 413, 1 } };
// The ending comes ten after the last line, 220. Lines needn't be ten apart: 11 and 151 to 157
// stand between the tens, which leaves the steps around them and this ending as they are.
inline constexpr Ending kEvent313Endings[] = { { .step = 230, .stores = kEvent313Done } };
inline constexpr EventScript kEvent313Script{ .lines = kEvent313Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent313Endings };

// ジン's sword holds a spirit grown weak; a spirit necklace would revive it.
inline constexpr TalkLine kEvent314Lines[] = {
    // step speaker slot portrait text
    {  10, 34,  0, 34, "そこの御仁たち、しばし待たれよ。" },
    {  20,  1, 11,  1, "俺たちのことか？" },
    {  30,  2, 10,  2, "わ、お侍さんだ……！" },
    {  40, 34, -1,  0, "拙者はジン・クサナギ。@諸国を巡る、しがない浪人でござる。" },
    {  50,  2, -1,  0, "そのジンさんが、あたしたちに何の用？" },
    {  60,  1, -1,  0, "何か困っているのか？" },
    {  70, 34, -1,  0, "実は、探し物をしておってな。@精霊の首飾りという品をご存じか。" },
    {  80,  1, -1,  0, "精霊の首飾り……。@精霊の力が宿る首飾りだったか。" },
    {  90, 34, -1,  0, "左様。拙者の刀には、古い精霊が宿っておる。@だが、その力が近頃弱っていてな。" },
    { 100, 34, -1,  0, "首飾りの力を分ければ、@精霊も息を吹き返すはずでござる。" },
    { 110,  1, -1,  0, "分かった。見つけたら持ってくるよ。" },
    { 120,  2, -1,  0, "それ、町のお店で売ってたよね？@お金を貯めて、買ってくる！" },
    { 130, 34, -1,  0, "かたじけない。@拙者はしばらく、この辺りで待っておるでござる。" },
    { 140,  2, -1,  0, "刀に精霊が宿ってるなんて、かっこいいね！" },
    { 150,  1, -1,  0, "ああ。早く元気にしてやらないとな。" },
};
// No necklace is counted or taken in this event. Setting flag 321 to 1 hands on to the event whose
// jump looks for it.
inline constexpr Store kEvent314Done[] = { { StoreKind::Flag, 314, 2 }, { StoreKind::Flag, 321, 1 } };
inline constexpr Ending kEvent314Endings[] = { { .step = 160, .stores = kEvent314Done } };
inline constexpr EventScript kEvent314Script{ .lines = kEvent314Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent314Endings };

// オルガ's past, told in the dark: her house burned by the fire witch, its mask broken into a watch and a necklace.
inline constexpr TalkLine kEvent315Lines[] = {
    // step speaker slot portrait text
    {  10,  3, 11,  3, "……誰だ。@そこで何をしている。" },
    {  20,  3, -1,  0, "大地の守り手の装束……。@珍しいものを見た。" },
    {  30,  1, 10,  1, "ボルド、知っているのか？" },
    {  40, 15,  0, 15, "……あんたたち、何の用さ。@見世物じゃないよ。" },
    {  50,  2, 11,  2, "ご、ごめんなさい。@一人でこんなところにいるから、気になって。" },
    {  60, 15, -1,  0, "あたしはオルガ。@ここで、探し物をしてるだけさ。" },
    {  70,  2, -1,  0, "探し物？@もしかして、仮面……とか？" },
    {  80,  4, 10,  4, "リゼさん……！" },
    {  90,  4, -1,  0, "坑道で、カトレアという方が@割れた仮面を探していたんです。" },
    { 100,  2, -1,  0, "持ち主を知る人が、この書庫にいるかもって。" },
    { 110,  1, 10,  1, "何か、心当たりはないか？" },
    { 120, 15, -1,  0, "……その話、どこで聞いた。" },
    { 130,  2, -1,  0, "え？だから、坑道で……。" },
    { 140, 15, -1,  0, "……あの仮面は、あたしの家のものさ。" },
    { 150,  4, 10,  4, "オルガさんの……？" },
    { 160,  4, -1,  0, "よろしければ、聞かせていただけませんか。" },
    { 170,  2, -1,  0, "無理にとは言わないけど……。" },
    { 180,  4, -1,  0, "私たちでも、力になれるかもしれません。" },
    { 190, 15, -1,  0, "……昔の話さ。@長くなるよ。" },
    { 200,  1, 11,  1, "構わない。聞かせてくれ。" },
    { 210,  4, -1,  0, "私たち、ちゃんと聞きますから。" },
    { 220,  2, 11,  2, "うん。" },
    { 250,  4,  1,  4, "そんなことが……。@炎の魔女に、お家を焼かれてしまったなんて。" },
    { 260,  2, 11,  2, "仮面も割られて、@時計と首飾りに作り替えられちゃったんだね……。" },
    { 270,  1, 10,  1, "銀は懐中時計に、石は首飾りに、か。" },
    { 280,  4, -1,  0, "カトレアさんのお話と、ぴったり合いますね。" },
    { 290,  1, -1,  0, "炎の魔女は、この書庫にいるのか？" },
    { 300,  4, -1,  0, "オルガさんの話では、@この階の奥に棲みついているそうです。" },
    { 310,  2, -1,  0, "首飾りの方は？" },
    { 320,  1, -1,  0, "氷の魔女が持っている、と言っていたな。@熱い砂の階で、熱に抗っているらしい。" },
    { 330,  3, 11,  3, "……第四階層か。" },
    { 340,  1, -1,  0, "時計と首飾りを取り戻して、@カトレアに仮面を直してもらおう。" },
    { 350,  4, -1,  0, "そうすれば、オルガさんの家の証が戻りますね。" },
    { 360,  2, 11,  2, "あたしたちに任せて！" },
    { 370,  1, -1,  0, "オルガ、仮面が戻ったら……@俺たちと一緒に来てくれないか。" },
    { 380, 15, -1,  0, "……あんた、お人好しだね。@見ず知らずの女のために、魔女とやり合う気かい。" },
    { 390,  4, -1,  0, "見ず知らずではありません。@もう、お話を聞かせていただきましたから。" },
    { 400,  3, 11,  3, "……こいつらは、こういう連中だ。@諦めろ。" },
    { 410,  1, -1,  0, "そういうことだ。" },
    { 420,  2, 11,  2, "そういうこと！" },
    { 430,  1, -1,  0, "まずは、この階の炎の魔女からだな。" },
    { 440,  2, -1,  0, "よーし、燃えてきた！" },
    { 450,  1, -1,  0, "燃えるのは、魔女の方にしてくれ。" },
    { 460,  3, 11,  3, "……油断するな。炎の魔女は手強いぞ。" },
    { 470,  4, -1,  0, "準備を整えてから向かいましょう。" },
    { 480,  1, -1,  0, "ああ。オルガ、待っていてくれ。" },
    { 490, 15, -1,  0, "……期待しないで待ってるさ。" },
};
// The screen goes black while オルガ tells her story, and the scene comes back bare.
inline constexpr OverlayRow kEvent315Dark[] = {
    { 230, 90, 0, 4, false, kStoryBlack }, { 240, 90, 360, -4, false, kStoryBlack } };
inline constexpr PortraitCue kEvent315Cues[] = { { 230, 90, kHideWindow, 0 }, { 240, 1, kEverySlot, 0 }, { 250, 1, 0, 15 } };
inline constexpr StoryRows kEvent315Rows{ .cues = kEvent315Cues };
// Three events open at once: 316, where オルガ waits for the mask, 317, the fire witch, and 415, the
// necklace. The watch and the necklace can therefore be won in either order, which is why
// kEvent317Jumps tests flag 415.
inline constexpr Store kEvent315Done[] = { { StoreKind::Flag, 315, 2 }, { StoreKind::Flag, 316, 1 },
    { StoreKind::Flag, 317, 1 }, { StoreKind::Flag, 415, 1 } };
inline constexpr Ending kEvent315Endings[] = { { .step = 500, .stores = kEvent315Done } };
inline constexpr EventScript kEvent315Script{ .lines = kEvent315Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent315Endings, .overlays = kEvent315Dark };

// オルガ joins once her mask is back.
inline constexpr TalkLine kEvent316Lines[] = {
    // step speaker slot portrait text
    {  10, 15,  0, 15, "……また来たのかい。" },
    {  20,  2, 11,  2, "仮面、まだ直せてないんだ。ごめんね。" },
    {  30,  4, 10,  4, "銀の懐中時計と祈りの首飾り、両方揃えば@カトレアさんが直してくださいます。" },
    {  40, 15, -1,  0, "……あたしは逃げやしないよ。@焦らずやりな。" },
    {  50,  4, -1,  0, "ありがとうございます。" },
    {  60,  1, 11,  1, "時計は炎の魔女、首飾りは氷の魔女だったな。" },
    {  70,  4, -1,  0, "炎の魔女はこの階、@氷の魔女は熱い砂の階です。" },
    {  80,  1, -1,  0, "よし、行こう。" },
    { 200, 15,  0, 15, "……その顔。@まさか、本当に。" },
    { 210,  2, 11,  2, "うん！オルガさんの仮面、直してもらったよ！" },
    { 220,  3,  1,  3, "割れ目は、あえて残したそうだ。" },
    { 230,  1, 10,  1, "受け取ってくれ、オルガ。" },
    { 260, 15, -1,  0, "……間違いない。あたしの家の仮面だ。" },
    { 270,  1, -1,  0, "割れ目は、持ち主が背負ってきたもの……@カトレアはそう言っていた。" },
    { 280, 15, -1,  0, "……ふん。分かったようなことを。@でも、悪くないね。" },
    { 290,  2, -1,  0, "オルガさん、泣いてる？" },
    { 300, 15, -1,  0, "泣いてないよ。@埃が目に入っただけさ。" },
    { 310,  2, -1,  0, "書庫の埃って、そんなに目にしみるんだ……？" },
    { 320, 15, -1,  0, "うるさいね。" },
    { 330,  3, -1,  0, "……家の証が戻ったなら、次はどうする。" },
    { 340, 15, -1,  0, "あんたたちに借りができた。@借りっぱなしってのは、性に合わないのさ。" },
    { 350, 15, -1,  0, "あたしの毒と大地の技、あんたたちに貸してやるよ。" },
    { 360,  4,  1,  4, "オルガさん……！" },
    { 370,  1, -1,  0, "ありがとう。歓迎するよ、オルガ。" },
    { 380,  2, -1,  0, "よろしくね、オルガさん！" },
    { 390, 15, -1,  0, "……あんたも、リゼも。@よろしく頼むよ。" },
};
// One constant for the banner and its exit, so the text can't change between showing and leaving.
inline constexpr const char* kMaskHandedOver = "特殊アイテム「割れた仮面」をオルガに手渡した。";
inline constexpr TalkStep kEvent316Steps[] = {
    { 240, TalkStepKind::TextBanner, 0, { kMaskHandedOver } },
    { 250, TalkStepKind::TextBannerExit, 0, { kMaskHandedOver } },
    { 400, TalkStepKind::JoinBanner, 15 },
    { 410, TalkStepKind::JoinBannerExit, 15 },
};
// Both rows leave step 0, and their order matters. With at least one of item 826 in hand the talk
// starts at 200; with none, the row without a condition sends it to 10. Put first, that row would
// catch every case and the mask could never be handed over.
inline constexpr Jump kEvent316Jumps[] = { { 0, 200, { Measure::ItemCount, 826, Compare::AtLeast, 1 } }, { 0, 10 } };
// Takes the one item whose presence the jump has tested, so the count can't fall below zero by
// this path. The number 826 and the amount have to match the jump's.
inline constexpr Store kEvent316Done[] = {
    { StoreKind::Flag, 316, 2 }, { StoreKind::ItemSubtract, 826, 1 }, { StoreKind::Join, 15 } };
// The ending at 90 closes the waiting talk before it can run into the lines from 200. It stores
// nothing, so flag 316 is unchanged and the talk can be had again until the mask is there. Only
// the ending at 420 completes the event.
inline constexpr Ending kEvent316Endings[] = { { .step = 90 }, { .step = 420, .firstFrameStores = kEvent316Done } };
inline constexpr EventScript kEvent316Script{ .lines = kEvent316Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent316Steps, .stage = EventStage::DungeonVeil, .jumps = kEvent316Jumps,
    .endings = kEvent316Endings };

// The fire witch (9032) falls and leaves the silver watch; with the necklace already won, the pair is complete.
inline constexpr TalkLine kEvent317Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "熱っ……！@書庫なのに、ここだけ燃えるみたいに熱いよ！" },
    {  20,  3, 10,  3, "本が焦げている。@……炎の魔女の棲み処だ。" },
    {  30,  1,  1,  1, "オルガの家を焼いた魔女か。" },
    {  40,  3, -1,  0, "銀の懐中時計を持っているはずだ。" },
    {  50,  1, -1,  0, "取り返すぞ。オルガのために。" },
    {  60,  2, -1,  0, "来た……！@羽の生えた、炎の魔女！" },
    {  70,  3, -1,  0, "構えろ！焼かれるなよ！" },
    {  90,  3, 10,  3, "……燃え尽きたか。" },
    { 100,  2, 11,  2, "何か、灰の中で光ってる！" },
    { 110,  1,  0,  1, "銀の……懐中時計だ。" },
    { 120,  3, -1,  0, "針は止まっている。@家が焼かれた時から、止まったままなのだろう。" },
    { 130,  3, -1,  0, "……だが、銀は無事だ。" },
    { 140,  2, -1,  0, "これで、仮面の半分だね！" },
    { 150,  3, -1,  0, "残りは、祈りの首飾りだ。" },
    { 200,  2, -1,  0, "あれ？首飾りはもう、@氷の魔女のところでもらってるよね？" },
    { 210,  2, -1,  0, "ってことは……時計と首飾り、揃ったんだ！" },
    { 220,  1, -1,  0, "ああ。カトレアのところへ持っていこう。" },
    { 230,  4,  1,  4, "坑道の、あの場所でしたね。" },
    { 240,  1, -1,  0, "オルガに仮面を返せる日も近いな。" },
};
inline constexpr LateMessage kEvent317Late[] = { { 130, 30 } };
inline constexpr TalkStep kEvent317Steps[] = {
    { 160, TalkStepKind::ItemBanner, 824 }, { 170, TalkStepKind::ItemBannerExit, 824 } };
inline constexpr CEvent::EventEnemy kEvent317Enemies[] = { { 13, 9032, 1 } };
inline constexpr BattleRow kEvent317Battles[] = { { 80, 210, kEvent317Enemies } };
// The same number as the enemy in kEvent317Enemies. A different witch has to be entered in both
// tables, or the record would name one that wasn't fought.
inline constexpr int kEvent317Records[] = { 9032 };
inline constexpr AfterBattleRow kEvent317AfterBattles[] = { { .step = 90, .records = kEvent317Records } };
// The watch is counted and the witch done in one frame; the extra lines follow only once the necklace is won.
inline constexpr Store kEvent317Won[] = { { StoreKind::Flag, 317, 2 }, { StoreKind::ItemAdd, 824, 1 } };
// An overlay that starts at 0 and changes by 0, so nothing is seen of it. The row is here for its
// last member: it gives the stores a step of one frame, ahead of the branch. Whichever way
// kEvent317Jumps then goes, the flag and the watch are already written.
inline constexpr OverlayRow kEvent317Settles[] = { { 180, 1, 0, 0, false, kStoryBlack, kEvent317Won } };
inline constexpr Jump kEvent317Jumps[] = { { 180, 200, { Measure::Flag, 415, Compare::Equal, 2 } }, { 180, 400 } };
// No cues are listed, because the lines place their portraits themselves. The object is still
// needed for the battle window setting, which CEvent317 receives as a template argument.
inline constexpr StoryRows kEvent317Rows{ .windowLeavesWithBattle = true };
/// The step whose veil fades as if it closed, though the event goes on.
inline constexpr int kEvent317FadingStep = 200;
// One ending serves both branches and has no stores, since kEvent317Won has done the work at step
// 180. Naming those stores here too would count the watch twice, because ItemAdd adds each time.
inline constexpr Ending kEvent317Endings[] = { { .step = 400 } };
inline constexpr EventScript kEvent317Script{ .lines = kEvent317Lines, .pictures = kAlertPicture,
    .steps = kEvent317Steps, .lateMessages = kEvent317Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent317Jumps, .battles = kEvent317Battles, .afterBattles = kEvent317AfterBattles,
    .endings = kEvent317Endings, .overlays = kEvent317Settles };

// The withered flower bed: フィオ can wake it once she has fought enough.
inline constexpr const char* kFlowerBedSeen = "ねえアルト、見て。@書庫の真ん中に、枯れた花壇があるよ。";
// Two talks share this table: 10 to 70 when フィオ isn't ready yet, 200 to 400 when she is. Both open
// with the same words, hence kFlowerBedSeen. The gap between them holds the ending at 80.
inline constexpr TalkLine kEvent318Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, kFlowerBedSeen },
    {  20,  1, 10,  1, "こんな暗い書庫に、花壇か……。" },
    {  30,  2, -1,  0, "昔は、誰かが育ててたのかな。" },
    {  40,  1, -1,  0, "光も水も届かない場所だ。@花が咲くとは思えないな。" },
    {  50,  2, -1,  0, "花の巫女の力があれば、@咲かせられるのかな。" },
    {  60,  1, -1,  0, "もっと場数を踏んで、力をつけてからだな。@今のままじゃ、きっと届かない。" },
    {  70,  2, -1,  0, "うん……。@また、来てみようね。" },
    { 200,  2, 11,  2, kFlowerBedSeen },
    { 210, 10, 10, 10, "まあ……かわいそうに。@ずっと、眠っていたのね。" },
    { 220, 10, -1,  0, "わたし、今なら咲かせてあげられる気がします。" },
    { 230,  1,  1,  1, "できるのか、フィオ？" },
    { 240, 10, -1,  0, "たくさん戦って、たくさん覚えました。@花の巫女の力、今なら届くはずです。" },
    { 250, 10, -1,  0, "少し、下がっていてくださいね。" },
    { 260,  1, -1,  0, "……ああ。" },
    { 270, 10, -1,  0, "眠れる花たちよ……@わたしの声に、応えて。" },
    { 280, 10, -1,  0, "……咲いて。" },
    { 290,  2, -1,  0, "わっ……！" },
    { 300, 10, -1,  0, "――花よ！" },
    { 330, 10, -1,  0, "……ほら。咲きました。" },
    { 340,  2, -1,  0, "すごい……！@真っ暗だった書庫が、花の光で明るくなってる！" },
    { 350,  1, -1,  0, "これが、花の巫女の力か……。" },
    { 360, 10, -1,  0, "この花たちは、光を溜めて咲くんです。@暗い書庫の、小さな灯りになりますね。" },
    { 370,  1, -1,  0, "ありがとう、フィオ。" },
    { 380,  2, -1,  0, "フィオ、すっごくかっこよかったよ！" },
    { 390, 10, -1,  0, "うふふ。@お花たちが、喜んでいるみたいですね。" },
    { 400,  1, -1,  0, "さあ、先へ進もう。" },
};
// The limit itself is enough: 99 battles still give the waiting talk, 100 the flowers.
inline constexpr int kFioBattlesNeeded = 100;
// The 10 inside the condition is フィオ's number, as in the speaker column, while the 10 in the
// second row is a step. The count tested is hers, so battles fought by others don't stand in for
// it. The row without a condition comes last as the fallback.
inline constexpr Jump kEvent318Jumps[] = {
    { 0, 200, { Measure::BattleCount, 10, Compare::AtLeast, kFioBattlesNeeded } }, { 0, 10 } };
inline constexpr OverlayRow kEvent318Bloom[] = {
    { 310, 30, 0, 4, false, kStoryWhite }, { 320, 80, 255, -12, false, kStoryWhite } };
inline constexpr Store kEvent318Done[] = { { StoreKind::Flag, 318, 2 } };
// Leaving through step 80 stores nothing, so the flower bed can be visited again after more
// battles. Flag 318 becomes 2 only when the flowers have bloomed.
inline constexpr Ending kEvent318Endings[] = { { .step = 80 }, { .step = 410, .stores = kEvent318Done } };
inline constexpr EventScript kEvent318Script{ .lines = kEvent318Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .jumps = kEvent318Jumps, .endings = kEvent318Endings,
    .overlays = kEvent318Bloom };

// The cave's guardian keeps the thicket alive; エステル and クラウ fight it in the front row beside the party.
inline constexpr TalkLine kEvent319Lines[] = {
    // step speaker slot portrait text
    {   1,  2, 11,  2, "この奥、すごく嫌な気配がする……。" },
    {   2,  2, -1,  0, "茂みの主って、この先にいるのかな。" },
    {   3,  1, 10,  1, "ああ、たぶんな。@……誰か来る。" },
    {  10, 44, -1,  0, "ちょっと、そこのあなたたち。@この先の守り神に挑むつもり？" },
    {  20,  2, -1,  0, "え、守り神？" },
    {  30,  1, -1,  0, "君は……？" },
    {  40, 44, -1,  0, "エステル・フラム。銀の魔剣士よ。@名前くらい、覚えておきなさい。" },
    {  50,  1, -1,  0, "俺はアルト。こっちはリゼだ。" },
    {  60,  2, -1,  0, "守り神って、何のこと？" },
    {  70, 44, -1,  0, "書庫の茂みを生かしている主よ。@あれを倒さない限り、茂みは枯れないわ。" },
    {  80, 42,  0, 42, "やれやれ、エステル。@初対面の相手に、ずいぶん上からだね。" },
    {  90,  6, 10,  6, "……もう一人いたか。" },
    { 100, 42, -1,  0, "クラウ・ネーベル。霧の海の手品師さ。@君たち、騒がしいからすぐ分かったよ。" },
    { 101, 42, -1,  0, "僕らも、あの守り神に用があってね。@茂みの向こうに、探し物があるんだ。" },
    { 110,  2, -1,  0, "あたしたちもだよ！@茂みが邪魔で、先に進めないんだ。" },
    { 120,  6, -1,  0, "茂みを断とうとしたが、刃が通らなかった。" },
    { 130, 44, -1,  0, "当然よ。守り神の力が宿ってるんだから。" },
    { 140,  1, 10,  1, "その守り神は、どれくらい強いんだ？" },
    { 150, 42, -1,  0, "正直に言えば、@君たちだけじゃ手に余るだろうね。" },
    { 160,  6, -1,  0, "……言ってくれる。" },
    { 170,  1, -1,  0, "それでも、行くしかない。" },
    { 180, 44, -1,  0, "……ふうん。@逃げないのね。" },
    { 190,  6, -1,  0, "背を向ける理由がない。" },
    { 200, 42, -1,  0, "いいね、そういうの。@どうだい、エステル。手を組んでみるのは。" },
    { 210, 42, -1,  0, "僕らだけでも、少し骨が折れそうだしね。" },
    { 220,  3, 11,  3, "……腕は確かなようだな。" },
    { 230, 44, -1,  0, "仕方ないわね。@今回だけ、一緒に戦ってあげる。" },
    { 240, 44, -1,  0, "足を引っ張ったら、置いていくわよ。" },
    { 250,  1, -1,  0, "ああ。よろしく頼む。" },
    { 260, 42, -1,  0, "決まりだね。@前は僕らが引き受けるよ。" },
    { 270,  1, -1,  0, "前を？" },
    { 280, 44, -1,  0, "わたしたちが前に立つわ。@あなたたちは、後ろから支えなさい。" },
    { 290, 42, -1,  0, "心配いらないさ。@霧の手品、見せてあげるよ。" },
    { 300, 44, -1,  0, "行くわよ。守り神は、この奥！" },
    { 310,  2, 11,  2, "よーし、みんなでやっつけよう！" },
    { 320,  1, -1,  0, "行くぞ！" },
    { 330, 44, -1,  0, "遅れないでよね！" },
    { 340, 42, -1,  0, "さあ、幕開けだ。" },
    { 360, 44,  1, 44, "……ふう。@なかなかやるじゃない、あなたたち。" },
    { 370, 42,  0, 42, "守り神は倒れた。@これで茂みも枯れるはずさ。" },
    { 380,  6, 11,  6, "助かった。礼を言う。" },
    { 390, 44, -1,  0, "礼なんていらないわ。@わたしたちの用事でもあったんだから。" },
    { 400, 42, -1,  0, "それに、君たちとはまた会いそうだしね。" },
    { 410, 42, -1,  0, "じゃあ、またどこかで。@……次は、もっと上の方でね。" },
    { 420,  2, -1,  0, "行っちゃった……。@嵐みたいな二人だったね。" },
    { 430,  6, -1,  0, "……あの二人、只者ではない。" },
    { 440,  6, -1,  0, "あれほどの腕で、@まだ上を目指しているとはな。" },
    { 450,  4,  0,  4, "エステルさんとクラウさん……。@また、お会いできるといいですね。" },
    { 460,  1,  1,  1, "ああ。きっと上の階で会える。" },
    { 470,  1, -1,  0, "その時は、今度は俺たちが@前に立てるようになっていたいな。" },
    { 480,  4, -1,  0, "ふふ、アルトさんらしいですね。" },
    { 490,  1, -1,  0, "茂みを見に行こう。@枯れていれば、先に進めるはずだ。" },
    { 491,  1, -1,  0, "……いや、その前に少し休もうか。" },
    { 500,  6, -1,  0, "賛成だ。守り神との戦いで、皆疲れている。" },
    { 510,  2, -1,  0, "さんせーい！" },
    { 520,  1, -1,  0, "よし、少し休んだら出発だ。" },
    { 530,  2, -1,  0, "茂みの向こう、何があるのかな！" },
};
inline constexpr Jump kEvent319Jumps[] = { { 0, 1 } };
// エステル comes in without a word; she speaks once she stands. Both guests leave before リゼ speaks.
inline constexpr LateMessage kEvent319Late[] = { { 10, 60 }, { 420, 100 } };
inline constexpr PortraitCue kEvent319Cues[] = {
    { 10, 1, 1, 44 }, { 420, 1, 0, 0 }, { 420, 1, 1, 0 }, { 420, 100, 10, 2 } };
inline constexpr StoryRows kEvent319Rows{ .cues = kEvent319Cues };
inline constexpr CEvent::EventEnemy kCaveGuardian[] = { { 13, 9030, 1 } };
// The guardian for a party that fights without guests. It has a number of its own, 9037, but
// kEvent319Records still names 9030.
inline constexpr CEvent::EventEnemy kCaveGuardianAlone[] = { { 13, 9037, 1 } };
// The second column holds the speaker numbers of エステル, 44, and クラウ, 42, and the first gives each a
// place of their own, 0 and 1. Two guests with the same place would clash.
inline constexpr GuestRow kThicketGuests[] = { { 0, 44, 54, 100 }, { 1, 42, 54, 100 } };
/// A defeat here goes back to the town, with no retry.
inline constexpr int kToTheTown = 3;
// Two rows for the same step, told apart by whether 44 has joined. While she hasn't, the first row
// applies and she fights as a guest. Once she has, its condition fails and the second row, with
// neither guests nor condition, takes over, so she can't stand on the field twice. The row with
// the condition has to come first.
inline constexpr BattleRow kEvent319Battles[] = {
    { 350, 210, kCaveGuardian, kToTheTown, kThicketGuests, { Measure::Joined, 44, Compare::Equal, 0 } },
    { 350, 210, kCaveGuardianAlone, kToTheTown },
};
// One guardian in two strengths: the record is the guardian's whichever was fought.
inline constexpr int kEvent319Records[] = { 9030 };
// Both battle rows lead back here, so the lines from 360 on are spoken by the two guests even
// after the fight without them.
inline constexpr AfterBattleRow kEvent319AfterBattles[] = { { .step = 360, .records = kEvent319Records } };
// Flag 326 is written straight to 2, the value for a finished event, and not to 1 as for events
// that are still to follow.
inline constexpr Store kEvent319Done[] = { { StoreKind::Flag, 319, 2 }, { StoreKind::Flag, 326, 2 } };
inline constexpr Ending kEvent319Endings[] = { { .step = 540, .stores = kEvent319Done } };
inline constexpr EventScript kEvent319Script{ .lines = kEvent319Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent319Late, .stage = EventStage::DungeonVeil, .jumps = kEvent319Jumps,
    .battles = kEvent319Battles, .afterBattles = kEvent319AfterBattles, .endings = kEvent319Endings };

// ゴウエン keeps the archive's depths and tests who may climb on (9031), then comes along.
inline constexpr TalkLine kEvent320Lines[] = {
    // step speaker slot portrait text
    {  10, 11,  0, 11, "……ほう。@ここまで辿り着く若造がおるとはのう。" },
    {  20,  1, 10,  1, "あんたは……？" },
    {  30, 11, -1,  0, "儂はゴウエン。@荒野から流れてきた、ただの老いぼれじゃ。" },
    {  40,  2, 11,  2, "おじいさん、こんな奥で何してるの？" },
    {  50, 11, -1,  0, "書庫の最奥を守っておる。@上へ登る資格のない者を、通さぬためにのう。" },
    {  60, 11, -1,  0, "この先は、力なき者には死地じゃ。" },
    {  70,  2, -1,  0, "資格って……どうやって決めるの？" },
    {  71, 11, -1,  0, "決まっておろう。@儂と戦って、勝てばよい。" },
    {  80,  4, 11,  4, "お一人で、私たち全員と……？" },
    {  90,  1, -1,  0, "本気なのか？" },
    { 100, 11, -1,  0, "年寄りと侮るでないぞ、若造。@荒野の戦士の力、その身で知るがよい。" },
    { 110,  3, 10,  3, "……この気配。並の戦士ではないな。" },
    { 120, 11, -1,  0, "見る目はあるようじゃのう。" },
    { 130,  2, 11,  2, "うぅ、やるしかないみたい……。" },
    { 140,  4, 10,  4, "皆さん、気を引き締めて！" },
    { 150, 11, -1,  0, "さあ、来るがよい！" },
    { 160,  4, -1,  0, "来ます……！" },
    { 180, 11,  0, 11, "……見事じゃ。@儂を倒したのじゃ。胸を張るがよい。" },
    { 190,  4, 11,  4, "お怪我はありませんか、ゴウエンさん。" },
    { 200, 11, -1,  0, "かっかっか！この程度、かすり傷じゃ。" },
    { 210, 11, -1,  0, "おぬしらには、上へ登る資格がある。@儂が認めよう。" },
    { 220,  1, 10,  1, "ありがとう、ゴウエン。" },
    { 230, 11, -1,  0, "……ところで、若造。@儂も、ついていってよいかのう。" },
    { 240,  2, 11,  2, "えっ、おじいさんも？" },
    { 250, 11, -1,  0, "番をするのにも飽きたわい。@最後にもう一度、頂を目指してみたくなった。" },
    { 260,  1, -1,  0, "歓迎するよ。心強い。" },
    { 270, 11, -1,  0, "うむ。よろしく頼むぞ、若造、娘。" },
};
// The banners come after the last line, 270, and the ending at 300 follows them directly. Roster
// number 11 has to agree with the Join store in kEvent320Done.
inline constexpr TalkStep kEvent320Steps[] = {
    { 280, TalkStepKind::JoinBanner, 11 }, { 290, TalkStepKind::JoinBannerExit, 11 } };
inline constexpr CEvent::EventEnemy kEvent320Enemies[] = { { 13, 9031, 1 } };
inline constexpr BattleRow kEvent320Battles[] = { { 170, 220, kEvent320Enemies } };
inline constexpr int kEvent320Records[] = { 9031 };
inline constexpr AfterBattleRow kEvent320AfterBattles[] = { { .step = 180, .records = kEvent320Records } };
// The join pictures come in through the rows here. The script below names no .pictures, where
// events 312 and 316 name kAlertAndJoinPictures, so dropping this load would leave the banner at
// 280 without them.
inline constexpr StoryRows kEvent320Rows{ .loads = kJoinLoads };
// Completes the event and adds ゴウエン in one go. No other event's flag is raised.
inline constexpr Store kEvent320Done[] = { { StoreKind::Flag, 320, 2 }, { StoreKind::Join, 11 } };
inline constexpr Ending kEvent320Endings[] = { { .step = 300, .stores = kEvent320Done } };
inline constexpr EventScript kEvent320Script{ .lines = kEvent320Lines, .steps = kEvent320Steps,
    .stage = EventStage::DungeonVeil, .battles = kEvent320Battles, .afterBattles = kEvent320AfterBattles,
    .endings = kEvent320Endings };

// ジン's necklace: the spirit of his sword revives, and he goes on up to look for a stronger one.
inline constexpr int kSpiritNecklace = 28;
// Two talks in one table: 10 to 50 while the necklace is still missing, 200 to 300 for handing it
// over. The ending at 60 keeps the first from running on into the second.
inline constexpr TalkLine kEvent321Lines[] = {
    // step speaker slot portrait text
    {  10, 34,  0, 34, "おお、御仁たち。@精霊の首飾り、見つかったでござるか。" },
    {  20,  2, 11,  2, "ごめんね、まだなんだ。" },
    {  30,  1, 10,  1, "もう少し待っていてくれ。" },
    {  40, 34, -1,  0, "急ぐ旅ではござらん。@気長に待っておるでござる。" },
    {  50,  1, -1,  0, "ああ、必ず持ってくる。" },
    { 200, 34,  0, 34, "おお、御仁たち。@……その首飾り、もしや。" },
    { 210,  1, 10,  1, "精霊の首飾りだ。受け取ってくれ。" },
    { 220,  2, 11,  2, "ちゃんと見つけてきたよ！" },
    { 230, 34, -1,  0, "かたじけない……！@では、さっそく刀に。" },
    { 240,  2, -1,  0, "わぁ……刀が、光ってる……。" },
    { 250, 34, -1,  0, "精霊が息を吹き返したでござる。この恩は忘れぬ。@……だが、まだ足りぬ。@より強い首飾りを探しに、上へ参るでござる。" },
    { 260,  2, -1,  0, "……行っちゃった。@刀の精霊、元気になるといいね。" },
    { 270,  1, -1,  0, "ああ。上の階で、また会えそうだな。" },
    { 280,  2, -1,  0, "灼けた柱の階あたりかな？" },
    { 290,  1, -1,  0, "さあな。@でも、ジンなら迷わず登っていくさ。" },
    { 300,  2, -1,  0, "あたしたちも負けてられないね！" },
};
// One necklace is enough for the start at 200; with none, the second row leads to 10. Condition
// and subtraction both use kSpiritNecklace, so the item tested is the item taken.
inline constexpr Jump kEvent321Jumps[] = {
    { 0, 200, { Measure::ItemCount, kSpiritNecklace, Compare::AtLeast, 1 } }, { 0, 10 } };
inline constexpr LateMessage kEvent321Late[] = { { 260, 120 } };
inline constexpr PortraitCue kEvent321Cues[] = { { 260, 1, 0, 0 } };
inline constexpr StoryRows kEvent321Rows{ .cues = kEvent321Cues };
// The necklace is taken only here, at the end of the handover branch, which the jump enters with
// at least one in hand. Flag 612 goes to 1 to open the next event in turn.
inline constexpr Store kEvent321Done[] = { { StoreKind::Flag, 321, 2 }, { StoreKind::Flag, 612, 1 },
    { StoreKind::ItemSubtract, kSpiritNecklace, 1 } };
inline constexpr Ending kEvent321Endings[] = { { .step = 60 }, { .step = 310, .stores = kEvent321Done } };
inline constexpr EventScript kEvent321Script{ .lines = kEvent321Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent321Late, .stage = EventStage::DungeonVeil, .jumps = kEvent321Jumps,
    .endings = kEvent321Endings };

// clang-format on
