// Floor 1's story: the arrival, セナ's test and カザミ's map, the blocked path, the side chains of ケイ, ピピ, ダイン
// and ノエル, the forest bear, the joins of トルヴァン and ユウリ, and the battle and boss tutorials. Lines and rows
// only; the few drawings of their own are in floor01_story.cpp.
#pragma once

#include "events/story/story_event.h"

// clang-format off

// Arrival: the four step into the great tree for the first time.
inline constexpr TalkLine kEvent100Lines[] = {
    // step speaker slot portrait text
    {  10,  4,  1,  4, "ここが……大樹の中なんですね。@外から見るより、ずっと広い……。" },
    {  20,  3,  0,  3, "第一階層、苔むす回廊だ。@根の間を縫うように、通路が続いている。" },
    {  30,  3, -1,  0, "浅い階だが、魔物は出る。@気を抜くな。" },
    {  40,  1, 10,  1, "ああ。まずは周りの様子を見て回ろう。@上への階段がどこにあるかも確かめたい。" },
    {  50,  2, 11,  2, "ねえねえ、見て！壁も天井も苔だらけ！@ふかふかで、なんだか光ってるよ！" },
    {  60,  2, -1,  0, "これ、持って帰ったら売れるかなぁ？" },
    {  70,  3, -1,  0, "……ふん。そんなものに値はつかん。@拾うなら魔物の落とす素材にしろ。" },
    {  80,  4, -1,  0, "苔が淡く光っているおかげで、@灯りがなくても歩けそうですね。" },
    {  90,  3, -1,  0, "大樹の苔は魔力を吸って光る。@上の階ほど、その光も妙になっていく。" },
    { 100,  2, -1,  0, "ボルドさん、もしかして前にも@ここに来たことあるの？" },
    { 110,  4, -1,  0, "ボルドさんは町でも名の通った方ですから。@きっと何度も潜っていらっしゃるんですよ。" },
    { 120,  3, -1,  0, "昔の話だ。@俺が知っているのは、せいぜい浅い階までだ。" },
    { 130,  1, -1,  0, "それでも心強いよ。@俺たちは、右も左も分からないからな。" },
    { 140,  2, -1,  0, "うん！頼りにしてるよ、ボルドさん！" },
    { 150,  4, -1,  0, "力を合わせて戦いましょう。@皆さんの力と守りは、私の術で高めます。" },
    { 160,  3, -1,  0, "傷は戦いが終われば塞がる。@だが、気力までは戻らん。無理はするな。" },
    { 170,  4, -1,  0, "奥の方から、人の声のようなものも@聞こえますね……。@他にも冒険者がいるのでしょうか。" },
    { 180,  3, -1,  0, "大樹に潜る者は多い。@味方とは限らんがな。" },
    { 190,  4, -1,  0, "それでは、行きましょうか。@無理せず進みましょう。" },
    { 200,  1, -1,  0, "ああ。目指すは頂だ。@みんな、行くぞ！" },
};
// Flag stores carry the story's progress: 2 marks an event as played, and 1 arms an event whose
// turn has come. The arrival closes itself and arms nothing else.
inline constexpr Store kEvent100Done[] = { { StoreKind::Flag, 100, 2 } };
// The ending sits one step past the last line (200), so the flag is written after the whole talk
// has run and not while it is still being read.
inline constexpr Ending kEvent100Endings[] = { { .step = 210, .stores = kEvent100Done } };
inline constexpr EventScript kEvent100Script{ .lines = kEvent100Lines, .stage = EventStage::DungeonVeil,
    .endings = kEvent100Endings };

// セナ bars the way: fetch カザミ's map first, then face her spear.
inline constexpr TalkLine kEvent110Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……待て。誰かいる。" },
    {  21,  6, -1,  0, "……止まれ。@この先に何の用だ。" },
    {  30,  2, 11,  2, "わっ、びっくりした！@あたしたち、大樹を登りに来た冒険者だよ！" },
    {  40,  6, -1,  0, "冒険者、か。@見たところ、潜り始めたばかりのようだな。" },
    {  50,  1, -1,  0, "ああ、今日が初めてだ。@俺はアルト。こっちはリゼだ。" },
    {  60,  2, -1,  0, "あなたは？" },
    {  70,  6, -1,  0, "霧島セナ。槍を使う。@……それだけだ。" },
    {  80,  3, 10,  3, "霧島……。@一人でこの階を歩いているのか。" },
    {  90,  1, 11,  1, "セナ、この先の道について何か知らないか？@東の通路が根で塞がれているんだ。" },
    { 100,  6, -1,  0, "あの根の壁は、ただの根ではない。@大樹そのものが道を閉ざしている。" },
    { 110,  6, -1,  0, "私の槍なら断てる。@だが、見ず知らずの者のために振るう気はない。" },
    { 120,  6, -1,  0, "背を預けられる相手かどうか。@まずはそれを確かめたい。" },
    { 130,  1, -1,  0, "確かめるって、どうやって？" },
    { 140,  6, -1,  0, "北の奥に、カザミという忍びがいる。@この辺りの道を誰よりも知っている者だ。" },
    { 150,  2, 10,  2, "しのび？忍者ってこと！？@すごい、本物に会えるの！？" },
    { 160,  6, -1,  0, "奴は古い地図を持っている。@それを譲り受けてこい。" },
    { 170,  2, -1,  0, "地図をもらってくればいいんだね。@それくらいなら簡単そう！" },
    { 180,  6, -1,  0, "簡単かどうかは、奴次第だ。@あれは気まぐれだからな。" },
    { 190,  1, -1,  0, "分かった。地図を手に入れたら、@またここに来ればいいんだな。" },
    { 200,  6, -1,  0, "ああ。その時は、槍を交えてもらう。" },
    { 210,  3, 10,  3, "……腕試し、というわけか。" },
    { 220,  6, -1,  0, "地図を手に入れる根気と、@私と渡り合う腕。@両方あれば、共に行く理由になる。" },
    { 230,  6, -1,  0, "どちらかが欠けていれば……@それまでだ。" },
    { 240,  4, 10,  4, "厳しい方ですね……。@でも、筋は通っています。" },
    { 250,  2, 11,  2, "よーし、燃えてきた！@絶対に認めさせてあげるんだから！" },
    { 260,  6, -1,  0, "……威勢だけはいいな。" },
    { 270,  1, 10,  1, "言われっぱなしじゃいられないな。@北へ行こう、みんな。" },
    { 280,  6, -1,  0, "北の通路は入り組んでいる。@迷ったら、苔の光が濃い方へ進め。" },
    { 290,  2, -1,  0, "あれ？今ちょっと優しかった？" },
    { 300,  6, -1,  0, "……気のせいだ。@行け。" },
};
// セナ steps out while アルト's first line is still in the window, and speaks only once she stands.
inline constexpr TalkStep kEvent110Steps[] = { { 20, TalkStepKind::Wait, 40 } };
// Step 20 carries no line. It is the pause in which セナ's portrait comes in, and her first line at
// step 21 holds its text for 40 frames.
inline constexpr LateMessage kEvent110Late[] = { { 21, 40 } };
// The columns are step, frame, slot and portrait: portrait 6 enters slot 0 at frame 20 of step 20.
// セナ's own lines in this talk all have slot -1 and portrait 0, so without this cue she would speak
// unseen.
inline constexpr PortraitCue kEvent110Cues[] = { { 20, 20, 0, 6 } };
inline constexpr StoryRows kEvent110Rows{ .cues = kEvent110Cues };
// Arms カザミ's talk (112) and セナ's reminder (113) together, but not her test (111). That one is
// armed by kEvent112Done, so the party can't fight her before it has the map.
inline constexpr Store kEvent110Done[] = {
    { StoreKind::Flag, 110, 2 }, { StoreKind::Flag, 112, 1 }, { StoreKind::Flag, 113, 1 } };
inline constexpr Ending kEvent110Endings[] = { { .step = 310, .stores = kEvent110Done } };
inline constexpr EventScript kEvent110Script{ .lines = kEvent110Lines, .steps = kEvent110Steps,
    .lateMessages = kEvent110Late, .stage = EventStage::DungeonVeil, .endings = kEvent110Endings };

// The test: セナ fights the party (9002) and joins.
inline constexpr TalkLine kEvent111Lines[] = {
    // step speaker slot portrait text
    {  10,  6,  0,  6, "戻ったか。" },
    {  20,  6, -1,  0, "……その地図。@カザミから譲り受けたようだな。" },
    {  30,  6, -1,  0, "根気は見せてもらった。" },
    {  40,  1, 10,  1, "約束通りだ、セナ。@次は腕試しだな。" },
    {  50,  2, 11,  2, "いつでもいいよ！@四人がかりだけど、文句なしだからね！" },
    {  60,  6, -1,  0, "構わない。@この先で出会う魔物は、数を選ばない。" },
    {  70,  6, -1,  0, "私一人に手こずるようなら、@上へ登るのは諦めろ。" },
    {  80,  2, -1,  0, "うぅ……なんか緊張してきた……。" },
    {  90,  6, -1,  0, "加減はしない。@お前たちも、全力で来い。" },
    { 100,  1, -1,  0, "ああ、望むところだ。" },
    { 110,  3, 10,  3, "槍使いは間合いが命だ。@懐に潜り込め。" },
    { 120,  2, -1,  0, "ボルドさん、作戦ありがとう！" },
    { 130,  3, -1,  0, "……礼は勝ってから言え。" },
    { 140,  1, 11,  1, "みんな、気を引き締めていこう。" },
    { 150,  1, -1,  0, "霧島セナ。@俺たちの力、見せてやる！" },
    { 160,  6, -1,  0, "……来い。" },
    { 170,  1, -1,  0, "行くぞ！" },
    { 180,  3, -1,  0, "構えろ！" },
    { 200,  1, 10,  1, "はぁ、はぁ……。@どうだ、セナ……！" },
    { 210,  6,  0,  6, "……見事だ。" },
    { 220,  6, -1,  0, "私の突きを、四人で受け流すとはな。@正直、ここまでとは思わなかった。" },
    { 230,  6, -1,  0, "腕も、根気も、申し分ない。" },
    { 240,  2, 11,  2, "じゃあ、認めてくれるってこと！？" },
    { 250,  1, -1,  0, "一緒に来てくれるのか？" },
    { 260,  6, -1,  0, "……ああ。@お前たちとなら、背を預けられる。" },
    { 270,  4, 10,  4, "よかった……。@これからよろしくお願いしますね、セナさん。" },
    { 280,  6, -1,  0, "東の根の壁は、私が断とう。@道が開けば、先へ進める。" },
    { 290,  1, 11,  1, "頼りにしてるよ、セナ。" },
    { 300,  6, -1,  0, "……礼はいい。@まだ何も成していない。" },
    { 310,  1, -1,  0, "それでも、ありがとう。@これからよろしくな。" },
    { 320,  6, -1,  0, "……ああ。よろしく頼む。" },
    { 350,  6, -1,  0, "根の壁は東の通路だ。@私が先に立つ。" },
    { 360,  6, -1,  0, "……健闘を祈る。@いや、これからは共に戦うのだったな。" },
};
// The middle number is the enemy id. It is repeated in kEvent111Records, so a change of enemy has
// to be made in both places.
inline constexpr CEvent::EventEnemy kEvent111Enemies[] = { { 13, 9002, 1 } };
// The battle takes step 190, in the gap between the last line before it (180) and the first line
// after it (200). No line may use that step.
inline constexpr BattleRow kEvent111Battles[] = { { 190, 220, kEvent111Enemies } };
inline constexpr int kEvent111Records[] = { 9002 };
// The talk resumes at 200, the battle's step plus 10, the same spacing FiveStoneScript builds with
// handOff + 10. A line stands at exactly that step, so the scene goes straight on with アルト
// catching his breath.
inline constexpr AfterBattleRow kEvent111AfterBattles[] = { { .step = 200, .records = kEvent111Records } };
inline constexpr TalkStep kEvent111Steps[] = {
    { 330, TalkStepKind::JoinBanner, 6 }, { 340, TalkStepKind::JoinBannerExit, 6 } };
// The banner steps are display; the Join store here is what brings roster member 6 in. Flag 111 at
// 2 is also the sign kEvent114Jumps looks for before セナ may cut the roots.
inline constexpr Store kEvent111Done[] = { { StoreKind::Flag, 111, 2 }, { StoreKind::Join, 6 } };
inline constexpr Ending kEvent111Endings[] = { { .step = 370, .stores = kEvent111Done } };
// This script sets no .pictures, so the join banner's pictures come in through the loads. Events
// 116, 125, 127, 131 and 132 get theirs from kAlertAndJoinPictures instead.
inline constexpr StoryRows kEvent111Rows{ .loads = kJoinLoads };
inline constexpr EventScript kEvent111Script{ .lines = kEvent111Lines,
    .steps = kEvent111Steps, .stage = EventStage::DungeonVeil, .battles = kEvent111Battles,
    .afterBattles = kEvent111AfterBattles, .endings = kEvent111Endings };

// カザミ hands over the old map and vanishes in a white flash.
inline constexpr TalkLine kEvent112Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "――何奴でござるか。" },
    {  20,  3, 11,  3, "……上だ。" },
    {  30,  1, 10,  1, "誰だ！姿を見せてくれ！" },
    {  40,  2, 11,  2, "えっ、どこどこ？@声はするのに、誰もいないよ！？" },
    {  50,  0, -1,  0, "ふむ……殺気はなし。@ただの迷い人でござるか。" },
    {  60,  9,  0,  9, "失礼つかまつった。@拙者はカザミ。この辺りの道を見張る者でござる。" },
    {  70,  1, -1,  0, "あんたがカザミか。@霧島セナに言われて来たんだ。" },
    {  80,  2, -1,  0, "ほんとに忍者だー！@ねえねえ、天井から降りてきたの？" },
    {  90,  9, -1,  0, "忍びの技を軽々しく明かすわけには@参らぬでござる。" },
    { 100,  2, -1,  0, "ちぇー、けちー。" },
    { 110,  1, -1,  0, "セナが言っていた。@あんたが古い地図を持っているって。" },
    { 120,  3, 11,  3, "俺たちは、その地図を譲ってもらいに来た。" },
    { 130,  9, -1,  0, "セナ殿の差し金でござるか。@あの方らしいでござるな。" },
    { 140,  4, 10,  4, "大切な品だとは思います。@でも、どうかお願いできませんか。" },
    { 150,  1, 11,  1, "頼む。俺たちは上を目指しているんだ。" },
    { 160,  9, -1,  0, "……この地図は、昔この大樹を登った@とある一行が描き残したものでござる。" },
    { 170,  2, 10,  2, "そんな昔の地図、役に立つの？" },
    { 180,  9, -1,  0, "浅い階の形は、今もほとんど変わらぬ。@拙者もこれで道を覚えたでござる。" },
    { 190,  9, -1,  0, "今では全て頭に入っておる。@この地図、拙者にはもう不要でござる。" },
    { 200,  3, 10,  3, "……ならば、なぜすぐに渡さん。" },
    { 210,  2, 11,  2, "もしかして、何か条件があるとか？" },
    { 220,  9, -1,  0, "さすがに鋭い。@一つだけ、約束してほしいでござる。" },
    { 230,  4,  1,  4, "約束、ですか？" },
    { 240,  9, -1,  0, "この先で、拙者の噂を耳にしたら……@その時は、力を貸してほしいでござる。" },
    { 250,  4, -1,  0, "噂……？@何かお困りのことがあるのですか？" },
    { 260,  4, -1,  0, "私たちでよければ、@いつでもお力になります。" },
    { 270,  2, -1,  0, "うん、約束する！@困ったときはお互い様だよ！" },
    { 300,  9, -1,  0, "確かに聞き届けたでござる。@その地図、どうか役立ててくだされ。" },
    { 310,  4, -1,  0, "ありがとうございます。@大切に使わせていただきますね。" },
    { 320,  4, -1,  0, "あら……この地図、浅い階の先まで@描かれていますね。" },
    { 330,  9, -1,  0, "拙者はこれより、次の階を見回るでござる。@縁があれば、また会うでござろう。" },
    { 340,  9, -1,  0, "では、御免！" },
    { 350,  2, -1,  0, "わっ、まぶしっ！" },
    { 360,  1, -1,  0, "……消えた。@本当に忍者だったんだな。" },
    { 370,  3, 11,  3, "氷の術で目を眩ませたか。@大した腕だ。" },
    { 380,  4, 10,  4, "地図も手に入りましたし、@セナさんのところへ戻りましょう。" },
    { 390,  1, 11,  1, "ああ。今度は俺たちの腕を見せる番だ。" },
    { 400,  2, 10,  2, "腕試し、絶対に勝とうね！" },
};
inline constexpr TalkStep kEvent112Steps[] = {
    { 280, TalkStepKind::ItemBanner, 817 }, { 290, TalkStepKind::ItemBannerQuickExit, 817 } };
// Both lines wait for a portrait change in their own step: 30 frames while ミレア moves across, and
// 80 frames while the white clears from the place where カザミ stood.
inline constexpr LateMessage kEvent112Late[] = { { 250, 30 }, { 360, 80 } };
// Portrait 0 empties a slot. At step 250 ミレア leaves slot 1 at frame 1 and is back in slot 10 at
// frame 10, well before her text at 30. At step 360 カザミ leaves slot 0 on frame 1, while the white
// still covers the screen, and アルト enters slot 10 at frame 80, together with his text.
inline constexpr PortraitCue kEvent112Cues[] = { { 250, 1, 1, 0 }, { 250, 10, 10, 4 }, { 360, 1, 0, 0 }, { 360, 80, 10, 1 } };
inline constexpr StoryRows kEvent112Rows{ .cues = kEvent112Cues };
// カザミ's flash rises under リゼ's line, then clears as she is gone.
inline constexpr OverlayRow kEvent112Flash[] = { { 350, 30, 0, 10, false, kStoryWhite } };
inline constexpr LayerRow kEvent112FlashClears[] = { { 360, 80, { { { 0, 320, -4 }, {} } }, false, kStoryWhite } };
// Kept apart from kEvent112Done because it goes into the ending's firstFrameStores, while the
// rewards go into its stores. Flag 112 at 2 also changes what the party says at the root wall
// (kEvent114Jumps).
inline constexpr Store kEvent112Closed[] = { { StoreKind::Flag, 112, 2 } };
// Setting 113 to 2 retires セナ's reminder at the moment 111 arms her test, so one talk takes over
// from the other. The map is set only if none is held, so a bag that already has item 817 keeps
// its count. Flag 210 is armed for later.
inline constexpr Store kEvent112Done[] = { { StoreKind::Flag, 113, 2 }, { StoreKind::Flag, 111, 1 },
    { StoreKind::Flag, 210, 1 }, { StoreKind::ItemSetIfZero, 817 } };
inline constexpr Ending kEvent112Endings[] = {
    { .step = 410, .stores = kEvent112Done, .firstFrameStores = kEvent112Closed } };
inline constexpr EventScript kEvent112Script{ .lines = kEvent112Lines, .pictures = kAlertPicture,
    .steps = kEvent112Steps, .lateMessages = kEvent112Late, .stage = EventStage::DungeonVeil,
    .endings = kEvent112Endings, .overlays = kEvent112Flash, .layers = kEvent112FlashClears };

// セナ's reminder while the map is still with カザミ; it writes nothing and plays on every visit.
inline constexpr TalkLine kEvent113Lines[] = {
    // step speaker slot portrait text
    {  10,  6,  0,  6, "地図はまだか。" },
    {  20,  4, 11,  4, "カザミさんという方は、@北の奥にいらっしゃるんでしたよね。" },
    {  30,  6, -1,  0, "ああ。北の通路の突き当たりだ。@奴が次の階へ発つ前に会っておけ。" },
    {  40,  1, 10,  1, "分かった。もう少し待っていてくれ。" },
};
// With no stores, flag 113 keeps the 1 that kEvent110Done gave it, and the reminder can come
// again. It stops when kEvent112Done raises the flag to 2.
inline constexpr Ending kEvent113Endings[] = { { .step = 50 } };
inline constexpr EventScript kEvent113Script{ .lines = kEvent113Lines, .stage = EventStage::DungeonVeil,
    .endings = kEvent113Endings };

// The wall of roots: closed until セナ has joined, whose spear cuts it in a white flash.
inline constexpr TalkLine kEvent114Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "太い根が幾重にも絡み合い、@通路を完全に塞いでいる。" },
    {  20,  1, 10,  1, "根が道を塞いでいる……。@これじゃ先に進めないな。" },
    { 100,  2, 11,  2, "セナさんなら、この根を断てるって@言ってたよね。" },
    { 110,  1, -1,  0, "ああ。まずはセナに認めてもらわないとな。" },
    { 200,  2, 11,  2, "あった、ここだよ！@根っこの壁！" },
    { 210,  1, -1,  0, "近くで見ると、本当にすごいな……。@まるで生きているみたいだ。" },
    { 220,  4,  1,  4, "微かに脈打っています……。@大樹が、自分で道を閉ざしているのでしょうか。" },
    { 230,  1, -1,  0, "セナ、頼めるか？" },
    { 240,  6,  0,  6, "任せろ。@下がっていろ。" },
    { 250,  2, -1,  0, "どきどき……。" },
    { 260,  6, -1,  0, "はああっ……！" },
    { 270,  6, -1,  0, "――断てっ！" },
    { 280,  6, -1,  0, "……開いた。@これで東へ進める。" },
    { 290,  4, -1,  0, "すごい……。@あれほどの根を、一突きで。" },
    { 300,  2, -1,  0, "セナさん、かっこいい！" },
    { 310,  1, -1,  0, "よし、先へ進もう。@この階の奥に、まだ何かありそうだ。" },
};
// The rows share step 20 and are tried from the top, so their order matters. Once セナ has joined,
// flags 111 and 112 are both 2; if the row for 112 came first, the party would go on talking about
// earning her approval. With the map but not セナ the talk goes to 100, and with neither the last
// row, which has no condition, sends it to the ending at 30.
inline constexpr Jump kEvent114Jumps[] = {
    { 20, 200, { Measure::Flag, 111, Compare::Equal, 2 } },
    { 20, 100, { Measure::Flag, 112, Compare::Equal, 2 } },
    { 20, 30 },
};
// This store hangs on a step and not on an ending, because the wall must give way during the scene
// and not after the four lines that follow the cut.
inline constexpr Store kEvent114Opens[] = { { StoreKind::Flag, 114, 2 } };
// Written at frame 15 of step 270, the frame at which the flash starts at 305 and so is fully
// white. Whatever changes with flag 114 changes behind the white, which stays opaque through frame
// 20.
inline constexpr StepStore kEvent114Stores[] = { { 270, 15, kEvent114Opens } };
inline constexpr StoryRows kEvent114Rows{ .stores = kEvent114Stores };
// The cut: a white flash from frame 15, opaque through 20 and gone by 46; decide from 40.
inline constexpr LayerRow kEvent114Flash[] = { { 270, 1000, { { { 0, 0, 0 }, { 15, 305, -10 } } }, false, kStoryWhite } };
// The player can't dismiss the cry before frame 40. By then the white has fallen to 305 - 10 x 25
// = 55, so the flash can't be skipped at its height.
inline constexpr LineThreshold kEvent114Thresholds[] = { { 270, 40 } };
// One ending for each branch of kEvent114Jumps: 30 without the map, 120 with the map, 320 after
// the cut. None has stores, since the cut writes flag 114 itself, so the first two leave the wall
// closed and the talk can play again.
inline constexpr Ending kEvent114Endings[] = { { .step = 30 }, { .step = 120 }, { .step = 320 } };
inline constexpr EventScript kEvent114Script{ .lines = kEvent114Lines, .thresholds = kEvent114Thresholds,
    .stage = EventStage::DungeonVeil, .jumps = kEvent114Jumps, .endings = kEvent114Endings,
    .layers = kEvent114Flash };

// ケイ, hurt, asks for star sand.
inline constexpr TalkLine kEvent115Lines[] = {
    // step speaker slot portrait text
    {  10,  3, 10,  3, "……待て。@誰か倒れている。" },
    {  20,  1, 11,  1, "本当だ！大丈夫か！？" },
    {  30,  4, 10,  4, "怪我をしているみたいです。@すぐに手当てを……！" },
    {  40,  0, -1,  0, "……いてて……。" },
    {  50, 19,  0, 19, "いやぁ、助かったっす。@ちょっと魔物にやられちまって。" },
    {  60,  2, 11,  2, "もう、びっくりさせないでよ！@あなた、冒険者？" },
    {  70, 19, -1,  0, "ケイ・アマギっす。@雇われの傭兵ってやつっすね。" },
    {  80,  3, 10,  3, "傭兵が一人で何をしていた。" },
    {  90, 19, -1,  0, "星の砂を探してたんすよ。@大樹の中でしか採れない、光る砂っす。" },
    { 100,  3, -1,  0, "……依頼か。" },
    { 110, 19, -1,  0, "いや、借りっす。@昔、世話になった人に届けるって約束してて。" },
    { 120,  2, -1,  0, "約束かぁ……。@それで一人で無理しちゃったんだね。" },
    { 130,  4, 10,  4, "この傷では、しばらく@満足に動けないと思います。" },
    { 140, 19, -1,  0, "そうなんすよねぇ……。@兄ちゃんたち、もし星の砂を見つけたら、@俺に譲ってもらえないっすか？" },
    { 150,  3, 10,  3, "……見返りは。" },
    { 160, 19, -1,  0, "もちろん、借りは返すっすよ。@俺の剣、兄ちゃんたちに預けるっす。" },
    { 170,  2, -1,  0, "わかった！見つけたら持ってくるね！" },
};
// Closes this meeting and arms 116, the talk in which ケイ waits. The star sand is counted there and
// not here, so sand found before this meeting counts as well.
inline constexpr Store kEvent115Done[] = { { StoreKind::Flag, 115, 2 }, { StoreKind::Flag, 116, 1 } };
inline constexpr Ending kEvent115Endings[] = { { .step = 180, .firstFrameStores = kEvent115Done } };
inline constexpr EventScript kEvent115Script{ .lines = kEvent115Lines, .stage = EventStage::DungeonVeil,
    .endings = kEvent115Endings };

// ケイ waits for the sand; once it is brought he joins.
inline constexpr TalkLine kEvent116Lines[] = {
    // step speaker slot portrait text
    {  10, 19,  0, 19, "あ、兄ちゃんたち。@星の砂、見つかったっすか？" },
    {  20,  2, 11,  2, "ごめん、まだなんだ……。" },
    {  30, 19, -1,  0, "そうっすか……。@焦らなくていいっすよ、俺はここで待ってるんで。" },
    {  40,  1, 10,  1, "見つけたら、必ず持ってくる。" },
    { 100, 19,  0, 19, "あ、兄ちゃんたち。@……その光、もしかして！" },
    { 110,  2, 11,  2, "そう！星の砂、見つけてきたよ！" },
    { 120, 19, -1,  0, "本物っす……！@この光、間違いないっす！" },
    { 130,  1, 10,  1, "約束の品だ。受け取ってくれ。" },
    { 160, 19, -1,  0, "星の砂、確かに受け取ったっす。@借りは返すっすよ。" },
    { 170,  2, -1,  0, "それで、この砂を届ける人って？" },
    { 180,  1, -1,  0, "町に戻ったら、届けに行くのか？" },
    { 190, 19, -1,  0, "それが……届け先は、この大樹の上なんすよ。" },
    { 200, 19, -1,  0, "俺を拾ってくれた傭兵団の団長が、@上の階で眠ってるっす。@砂を供えるって約束してたんすよ。" },
    { 210,  1, -1,  0, "……そうだったのか。" },
    { 220, 19, -1,  0, "一人じゃ上まで行けねえって、@今回のことで思い知ったっす。" },
    { 230,  2, -1,  0, "じゃあ、一緒に登ろうよ！" },
    { 240, 19, -1,  0, "……いいんすか？" },
    { 250, 19, -1,  0, "足手まといにはならないっす。@剣の腕なら、それなりに自信あるんで。" },
    { 260,  1, -1,  0, "ああ。一緒に行こう、ケイ。" },
    { 270, 19, -1,  0, "へへっ、よろしく頼むっす、兄ちゃん！" },
    { 280,  2, -1,  0, "あたしのことも、よろしくね！" },
    { 290, 19, -1,  0, "もちろんっす、姉ちゃん！" },
    { 320,  3, -1,  0, "……騒がしいのが増えたな。" },
    { 330,  4,  0,  4, "ふふっ、賑やかでいいじゃないですか。" },
};
// The banner and its exit both take this string, so the text can't change between the two steps.
inline constexpr const char* kStarSandHandedOver = "特殊アイテム「星の砂」をケイに手渡した。";
inline constexpr TalkStep kEvent116Steps[] = {
    { 140, TalkStepKind::TextBanner, 0, { kStarSandHandedOver } },
    { 150, TalkStepKind::TextBannerExit, 0, { kStarSandHandedOver } },
    { 300, TalkStepKind::JoinBanner, 19 },
    { 310, TalkStepKind::JoinBannerExit, 19 },
};
// The branch is taken at step 0, before a line is shown. With one star sand (item 820) or more the
// talk starts at 100; with none the second row, which has no condition, starts it at 10.
inline constexpr Jump kEvent116Jumps[] = { { 0, 100, { Measure::ItemCount, 820, Compare::AtLeast, 1 } }, { 0, 10 } };
// Holds ボルド's remark for 100 frames, the same frame at which the cue below brings his portrait in.
// Change the two together.
inline constexpr LateMessage kEvent116Late[] = { { 320, 100 } };
// After the join banner every slot is emptied at frame 1, and ボルド (3) enters slot 11 at frame 100.
// His line has slot -1, so this cue is what puts him on the screen.
inline constexpr PortraitCue kEvent116Cues[] = { { 320, 1, kEverySlot, 0 }, { 320, 100, 11, 3 } };
inline constexpr StoryRows kEvent116Rows{ .cues = kEvent116Cues };
// The sand is offered at the grave, so all of it goes, however much was found.
inline constexpr Store kEvent116Done[] = {
    { StoreKind::Flag, 116, 2 }, { StoreKind::Join, 19 }, { StoreKind::ItemZero, 820 } };
// Step 50 ends the visit without the sand and stores nothing, so flag 116 stays armed and ケイ goes
// on waiting. Step 340 is reached through the branch at 100 and closes the event.
inline constexpr Ending kEvent116Endings[] = { { .step = 50 }, { .step = 340, .firstFrameStores = kEvent116Done } };
inline constexpr EventScript kEvent116Script{ .lines = kEvent116Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent116Steps, .lateMessages = kEvent116Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent116Jumps, .endings = kEvent116Endings };

// Three veterans on their way up: イサナ's errand waits on the hot sands of floor 4.
inline constexpr TalkLine kEvent117Lines[] = {
    // step speaker slot portrait text
    {  10, 36,  0, 36, "おい、そこの小僧ども。@こっちは行き止まりだ。戻りな。" },
    {  20,  1, 10,  1, "あんたたちも冒険者か？" },
    {  30,  2, 11,  2, "三人とも、すっごく強そう……。" },
    {  40, 36, -1,  0, "ガルムだ。腕一本で食ってる傭兵さ。@見りゃ分かるだろう、素人じゃねえ。" },
    {  50, 37,  1, 37, "ヴィクトル・ハーンだ。@老いぼれの騎士だが、まだ盾くらいは持てる。" },
    {  60, 27,  0, 27, "イサナよ。@私たちは今、上の階へ向かう途中なの。" },
    {  70,  2, -1,  0, "上の階って、どのくらい上？" },
    {  80, 36,  0, 36, "知りてえか、小娘。@氷の部屋があるところまでだ。" },
    {  90, 37, -1,  0, "第七階層、静寂の氷室。@そこに、古い約束を残してきた者がいてね。" },
    { 100, 27,  0, 27, "私の用事なの。@この人たちは、付き合ってくれているだけ。" },
    { 110,  1, -1,  0, "第七階層……。@まだ想像もつかない高さだな。" },
    { 120,  2, -1,  0, "あたしたち、今日初めて潜ったばっかりなんだ。" },
    { 130,  1, -1,  0, "俺はアルト。@いつか俺たちも、そこまで登ってみせる。" },
    { 140, 37, -1,  0, "良い目だ、アルト君。@だが焦らず、一段ずつ登りたまえ。" },
    { 150,  2, -1,  0, "はーい、気をつけます！" },
    { 160, 36,  0, 36, "へっ。素直なのは結構だ。@この大樹は、浮かれた奴から喰われるからな。" },
    { 170, 37, -1,  0, "もし第四階層まで来られたなら、@また会うこともあるだろう。" },
    { 180, 36, -1,  0, "その頃まで生きてりゃな。" },
    { 190, 37, -1,  0, "ガルム。若者を脅かすものではない。" },
    { 200, 27,  1, 27, "熱い砂の階で待っているわ。@その時は、少し手を貸してもらえるかしら。" },
    { 210, 36, -1,  0, "行くぞ、じいさん、イサナ。@……あばよ、小僧ども。" },
    { 220,  3, -1,  0, "……あの三人、只者ではないな。" },
    { 230,  2, -1,  0, "第四階層で待ってる、かぁ……。@約束しちゃったね。" },
    { 240,  3, -1,  0, "ならば、それまでに腕を磨け。" },
};
// ボルド's remark waits 80 frames, so that the veterans are gone before he speaks of them. His
// portrait arrives at the same frame.
inline constexpr LateMessage kEvent117Late[] = { { 220, 80 } };
// By step 200 ガルム stands in slot 0 and イサナ has taken slot 1 from ヴィクトル. They leave one after the
// other, at frames 1 and 10, and ボルド can then use slot 1 at frame 80. If he came in earlier he
// would appear while they were still leaving.
inline constexpr PortraitCue kEvent117Cues[] = { { 220, 1, 0, 0 }, { 220, 10, 1, 0 }, { 220, 80, 1, 3 } };
inline constexpr StoryRows kEvent117Rows{ .cues = kEvent117Cues };
// Besides closing itself, the talk arms 419, the meeting the three promise on the fourth floor. A
// party that never has this talk doesn't get that flag from here.
inline constexpr Store kEvent117Done[] = { { StoreKind::Flag, 117, 2 }, { StoreKind::Flag, 419, 1 } };
inline constexpr Ending kEvent117Endings[] = { { .step = 250, .firstFrameStores = kEvent117Done } };
inline constexpr EventScript kEvent117Script{ .lines = kEvent117Lines, .lateMessages = kEvent117Late,
    .stage = EventStage::DungeonVeil, .endings = kEvent117Endings };

// ピピ runs past with a pack of monsters on her heels and leaves them to the party.
inline constexpr TalkLine kEvent118Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……何か聞こえないか？" },
    {  20,  2, 11,  2, "足音……？@たくさん、こっちに来るよ！" },
    {  30,  1, -1,  0, "魔物の群れか……！？" },
    {  40,  2, -1,  0, "でも、その前に誰か走ってる！" },
    {  50,  0, -1,  0, "どいてどいてー！！" },
    {  60,  2, -1,  0, "えっ、女の子！？" },
    {  70,  0, -1,  0, "ごめんねー！@あとはよろしくー！" },
    {  80,  0, -1,  0, "……グルルルル……！" },
    {  90, 12, -1,  0, "ピピは先に行くもんね！@じゃあねー！" },
    { 100,  2, -1,  0, "ちょ、ちょっと待ってよー！！" },
    { 110,  1, -1,  0, "あいつ、魔物を押し付けて逃げたのか！" },
    { 120,  2, -1,  0, "信じらんない！@あとで絶対、文句言ってやる！" },
    { 130,  4, 10,  4, "お二人とも、今は目の前に集中しましょう！" },
    { 140,  2, -1,  0, "うぅ……わかったよぉ。" },
    { 150,  4, -1,  0, "数が多いです。@囲まれないように気をつけて！" },
    { 160,  2, -1,  0, "こうなったら、まとめてやっつけちゃおう！" },
    { 170,  1, 10,  1, "来るぞ！" },
    { 190,  2, 11,  2, "はぁ……なんとか片付いたね……。" },
    { 200,  1, 10,  1, "ああ。それにしても、@さっきの子は何だったんだ？" },
    { 210,  3,  0,  3, "身のこなしからして盗賊だろう。@魔物を撒くのに、俺たちを使ったんだ。" },
    { 220,  2, -1,  0, "ピピって名乗ってたよね。@次に会ったら、ただじゃおかないんだから！" },
    { 230,  4,  1,  4, "ふふ……。@また、どこかで会いそうな気がしますね。" },
};
// Two lines hold their text for 40 frames: リゼ's at 60, as she makes out the runner, and her shout
// at 100, right after ピピ's sweep.
inline constexpr LateMessage kEvent118Late[] = { { 60, 40 }, { 100, 40 } };
// CEvent118::EndFrame draws ピピ only while the talk is at step 90, so dismissing the line cuts her
// off. Holding the button back until frame 40 lets her get to x = 30 x 40 - 800 = 400 first.
inline constexpr LineThreshold kEvent118Thresholds[] = { { 90, 40 } };
// Five monsters of three kinds: 105 twice, 106 once and 107 twice. The first number differs in
// each entry, running from 12 to 16; the fights against a single enemy on this floor use 13.
inline constexpr CEvent::EventEnemy kEvent118Enemies[] = {
    { 12, 105, 1 }, { 13, 106, 1 }, { 14, 105, 1 }, { 15, 107, 1 }, { 16, 107, 1 } };
// Step 180 lies in the gap between アルト's call at 170 and the first line after the fight at 190.
inline constexpr BattleRow kEvent118Battles[] = { { 180, 210, kEvent118Enemies } };
// No records are listed here, unlike the after-battle rows for セナ (9002) and the bear (9001),
// which name the enemy beaten.
inline constexpr AfterBattleRow kEvent118AfterBattles[] = { { .step = 190 } };
// Closes the event and arms 215 for ピピ's trail to go on. It is stored at the ending, so it depends
// on the party coming through the battle and the lines after it.
inline constexpr Store kEvent118Done[] = { { StoreKind::Flag, 118, 2 }, { StoreKind::Flag, 215, 1 } };
inline constexpr Ending kEvent118Endings[] = { { .step = 240, .firstFrameStores = kEvent118Done } };
inline constexpr EventScript kEvent118Script{ .lines = kEvent118Lines, .lateMessages = kEvent118Late,
    .thresholds = kEvent118Thresholds, .stage = EventStage::DungeonVeil, .battles = kEvent118Battles,
    .afterBattles = kEvent118AfterBattles, .endings = kEvent118Endings };
// Slot 1 is fixed by CEvent118::EndFrame, which draws images[1]; moving the picture means changing
// both. ピピ's own line has slot -1 and portrait 0, so the sweep is the one time she is seen in this
// event.
inline constexpr StoryPicture kEvent118Loads[] = { { .slot = 1, .roster = 12 } };
inline constexpr StoryRows kEvent118Rows{ .loads = kEvent118Loads, .windowLeavesWithBattle = true };
/// ピピ's large picture crosses the screen from the left at 30 pixels a frame.
inline constexpr int kPipiSweepStep = 90;
inline constexpr int kPipiSweepSpeed = 30;
// The left edge starts at -800 and moves by kPipiSweepSpeed: it is at -500 on frame 10, at 10 on
// frame 27 and at 400 on frame 40, when the line may be dismissed. A change to the start or the
// speed should be weighed against kEvent118Thresholds.
inline constexpr int kPipiSweepStart = -800;

// ダイン, wary, from a distance: the forest bear took his horn.
inline constexpr TalkLine kEvent119Lines[] = {
    // step speaker slot portrait text
    {  10,   0, -1,   0, "――動くな。" },
    {  20,   2, 11,   2, "ひゃっ！？@だ、誰！？" },
    {  30,   1, 10,   1, "どこからだ……？@弓を構えている気配がする。" },
    {  40,   2, -1,   0, "あたしたち、怪しい者じゃないよ！" },
    {  50, 102,  0, 102, "……人間か。@魔物かと思った。" },
    {  60,   1, -1,   0, "俺たちは冒険者だ。@あんたは？" },
    {  70,   2, -1,   0, "狩人さん……かな？@弓を持ってるし。" },
    {  80, 102, -1,   0, "山の狩人だ。名乗るほどの者じゃない。@あんたたち、この先には行くな。" },
    {  90,   1, -1,   0, "先に何かいるのか？" },
    { 100,   2, -1,   0, "もしかして、すっごく強い魔物とか……？" },
    { 110, 102, -1,   0, "森の主と呼ばれる熊だ。@この階の西に巣を作っている。" },
    { 120,   2, -1,   0, "くま……！？" },
    { 130,   3, 10,   3, "この階の主か。@いずれ避けては通れん相手だ。" },
    { 140, 102, -1,   0, "……あいつに、大事なものを奪われた。@俺の角笛だ。" },
    { 150,   1, 10,   1, "角笛？" },
    { 160,   2, -1,   0, "取り返しに行かないの？" },
    { 170, 102, -1,   0, "一人で挑んで、この様だ。@矢も尽きた。……情けない話さ。" },
    { 180,   4, 10,   4, "怪我をなさっているんですね……。" },
    { 190, 102, -1,   0, "かすり傷だ。構うな。@あんたたちも、命が惜しければ近づかないことだ。" },
    { 200,   1, 11,   1, "……放ってはおけないな。" },
    { 210, 102, -1,   0, "……好きにしろ。@角笛は竜の骨でできている。見れば分かるさ。" },
    { 220,   4, -1,   0, "熊の巣は西でしたね。@準備を整えて向かいましょう。" },
};
// ダイン's second look, as figure 102: the standing picture in slot 2 and its face in slot 3.
inline constexpr StoryPicture kEvent119Loads[] = {
    { .slot = 2, .roster = 7, .look = 2 }, { .slot = 3, .roster = 7, .look = 2, .large = false } };
inline constexpr StoryRows kEvent119Rows{ .loads = kEvent119Loads };
// Arms three things at once: the bear (120), ダイン's waiting talk (121) and the boss tutorial (133).
// As 120 and 121 open together, the player may come back to ダイン before the bear has fallen, and
// event 121 has lines for that.
inline constexpr Store kEvent119Done[] = { { StoreKind::Flag, 119, 2 }, { StoreKind::Flag, 120, 1 },
    { StoreKind::Flag, 121, 1 }, { StoreKind::Flag, 133, 1 } };
inline constexpr Ending kEvent119Endings[] = { { .step = 230, .firstFrameStores = kEvent119Done } };
inline constexpr EventScript kEvent119Script{ .lines = kEvent119Lines, .stage = EventStage::DungeonVeil,
    .endings = kEvent119Endings };

// The forest bear, floor 1's boss (9001); it leaves ダイン's cracked horn with a letter sealed in the crack.
inline constexpr TalkLine kEvent120Lines[] = {
    // step speaker slot portrait text
    {  10,  4,  0,  4, "この先から、すごい気配がします……。" },
    {  20,  1,  1,  1, "ああ。ここが熊の巣だな。" },
    {  40,  2,  0,  2, "で、でっかい……！@あれが森の主！？" },
    {  50,  1, -1,  0, "あの首に下がっているもの……@ダインの言っていた角笛か！" },
    {  60,  2, -1,  0, "こっちに気づいたよ！" },
    {  70,  1, -1,  0, "来るぞ、みんな構えろ！" },
    {  90,  2,  0,  2, "や、やったぁ……！@森の主、倒しちゃった……！" },
    { 110,  3,  1,  3, "……これが角笛か。@ひびが入っているな。" },
    { 120,  1,  0,  1, "ひびの中に、何か挟まってる……@手紙か？" },
    { 130,  4,  1,  4, "封がされていますね……。@勝手に開けるのはよくありません。" },
    { 140,  2,  0,  2, "ダインさんに届けてあげようよ！" },
    { 150,  4, -1,  0, "町の工房なら、この角笛を直せるかもしれません。@直してから返してあげましょう。" },
};
// A picture's place in this list is its slot. The two scenes below rely on that: slot 1 serves
// both of them, slot 2 is for the bear and slot 3 for the horn. Reordering the list would show the
// wrong picture.
inline constexpr const char* kEvent120Pictures[] = { "img1/Event/Alert.png", "img1/Event/ItemBase1.png",
    "img1/Event/EventGraph02.png", "img1/Event/EventGraph00.png" };
// The two waits stand at the entrance steps of the scenes below, 30 and 100, and give each picture
// 80 frames without a line. The banner pair then shows item 818, which kEvent120Done puts in the
// bag.
inline constexpr TalkStep kEvent120Steps[] = { { 30, TalkStepKind::Wait, 80 }, { 100, TalkStepKind::Wait, 80 },
    { 160, TalkStepKind::ItemBanner, 818 }, { 170, TalkStepKind::ItemBannerExit, 818 } };
// The id must match kEvent120Records, so that the enemy fought is the one recorded as beaten.
inline constexpr CEvent::EventEnemy kEvent120Enemies[] = { { 13, 9001, 1 } };
inline constexpr BattleRow kEvent120Battles[] = { { 80, 210, kEvent120Enemies } };
inline constexpr int kEvent120Records[] = { 9001 };
// This is the one of floor 1's three after-battle rows that sets .window; those of 111 and 118
// leave it at its default. The talk resumes at 90, ten past the battle step.
inline constexpr AfterBattleRow kEvent120AfterBattles[] = {
    { .step = 90, .records = kEvent120Records, .window = AfterBattleWindow::Blank } };
// The horn goes to the bag as the sealed letter, one whatever was held, and the workshop's first talk is armed.
inline constexpr Store kEvent120Done[] = {
    { StoreKind::ItemSet, 818, 1 }, { StoreKind::Flag, 120, 2 }, { StoreKind::Flag, 40, 1 } };
// Step 180 is also the closing step of the horn scene in kEvent120Scenes. If the ending moves, the
// scene's closing step has to move with it.
inline constexpr Ending kEvent120Endings[] = { { .step = 180, .firstFrameStores = kEvent120Done } };
inline constexpr EventScript kEvent120Script{ .lines = kEvent120Lines, .pictures = kEvent120Pictures,
    .steps = kEvent120Steps, .stage = EventStage::DungeonVeil, .battles = kEvent120Battles,
    .afterBattles = kEvent120AfterBattles, .endings = kEvent120Endings };
// The scene before the fight shows slots 1 and 2 of kEvent120Pictures.
inline constexpr SlidingPicture kEvent120Bear[] = { { 1, -20, -140, false }, { 2, 540, 360, true } };
// The scene after the fight repeats the first entry of kEvent120Bear unchanged and puts slot 3 in
// the place of slot 2, so the horn appears in the same setting as the bear.
inline constexpr SlidingPicture kEvent120Horn[] = { { 1, -20, -140, false }, { 3, 540, 300, true } };
// The numbers are the entrance, last and closing steps. The bear stays from 30 to the battle at 80
// and has no closing step, because the fight takes over the screen. The horn stays from 100
// through the item banner's exit at 170 and closes with the ending at 180.
inline constexpr PictureScene kEvent120Scenes[] = { { 30, 80, 0, kEvent120Bear }, { 100, 170, 180, kEvent120Horn } };
inline constexpr StoryRows kEvent120Rows{ .scenes = kEvent120Scenes };

// ダイン waits for his horn; once it is mended and brought back, he joins.
inline constexpr TalkLine kEvent121Lines[] = {
    // step speaker slot portrait text
    {  10, 102,  0, 102, "……あんたたちか。" },
    {  20,   4, 11,   4, "ダインさんの角笛は、@森の主が持っているんですよね。" },
    {  20,   4, 11,   4, "森の主から角笛を取り返しました。@ただ、ひびが入っていて……@今、直す手立てを探しているんです。" },
    {  30,   1, 10,   1, "必ず、元の形で返すよ。" },
    {  40,   2, 11,   2, "もうちょっとだけ待っててね！" },
    {  50, 102, -1,   0, "……期待はしていない。@だが、待つくらいはしてやるさ。" },
    {  60,   4, 10,   4, "焦らず、できることから始めましょう。" },
    { 200, 102,  0, 102, "……あんたたちか。@今日は何の用だ。" },
    { 210,   4, 11,   4, "ダインさん、お待たせしました。" },
    { 220,   1, 10,   1, "これを、返しに来た。" },
    { 230,   1, -1,   0, "森の主から取り返して、@町の工房で直してもらったんだ。" },
    { 250, 102, -1,   0, "……その角笛、俺のだ。" },
    { 260,   2, 11,   2, "ひびの中に手紙が挟まってたんだ。@封はそのままにしてあるよ。" },
    { 270, 102, -1,   0, "……親父の手紙だ。@山を下りる時に、角笛に隠して渡された。" },
    { 280,   3, 10,   3, "読まなかったのか。" },
    { 290, 102, -1,   0, "読む勇気がなかった。@……だが、今なら読めそうだ。" },
    { 300,   2, -1,   0, "そっか……。よかったね、ダインさん。" },
    { 310, 102, -1,   0, "あんたたちは、命を張ってこいつを取り戻した。@借りを作ったままってのは、性に合わない。" },
    { 320,   3, -1,   0, "……一緒に来るということか。" },
    { 330,   1, 11,   1, "歓迎するよ、ダイン。" },
    { 360, 102, -1,   0, "こいつの音が聞こえたら、@獲物はもう逃げられないさ。" },
    { 370,   4, 10,   4, "頼もしいです。@よろしくお願いしますね、ダインさん。" },
    { 380, 102, -1,   0, "ああ。……手紙は、落ち着いたら読むさ。" },
    { 390,   4, -1,   0, "ええ。その時は、きっといい知らせですよ。" },
    { 400, 102, -1,   0, "……だといいがな。" },
};
// These two take slots 0 and 1, which is why kEvent121Loads starts at slot 2.
inline constexpr const char* kEvent121Pictures[] = { "img1/Event/Alert.png", "img1/Event/ItemBase1.png" };
// ダイン's second look before he joins, the mended horn, and the join banner in slots 6 and 4.
inline constexpr StoryPicture kEvent121Loads[] = { { .slot = 2, .roster = 7, .look = 2 },
    { .slot = 3, .roster = 7, .look = 2, .large = false }, { .slot = 5, .path = "img1/Event/EventGraph01.png" },
    { .slot = 6, .path = "img1/Event/Join1.png" }, { .slot = 4, .path = "img1/Event/Join2.png" } };
inline constexpr TalkStep kEvent121Steps[] = { { 240, TalkStepKind::Wait, 80 },
    { 340, TalkStepKind::JoinBanner, 7 }, { 350, TalkStepKind::JoinBannerExit, 7 } };
// Tested the other way round from ケイ's sand: the first row catches a party without the mended horn
// (item 819) and starts the waiting talk at 10. With one or more in the bag the test fails, and
// the second row goes to 200.
inline constexpr Jump kEvent121Jumps[] = { { 0, 10, { Measure::ItemCount, 819, Compare::Equal, 0 } }, { 0, 200 } };
// Once the bear has fallen, ミレア speaks of the cracked horn the party carries.
inline constexpr LineVersionRow kEvent121Versions[] = { { 20, { Measure::ItemCount, 818, Compare::AtLeast, 1 } } };
// Slot 1 comes from kEvent121Pictures and slot 5 from kEvent121Loads, so this scene depends on the
// numbering of both lists.
inline constexpr SlidingPicture kEvent121Horn[] = { { 1, -340, -140, false }, { 5, 240, 300, true } };
// The horn enters at 240 and stays through the join banner to the last line at 400, then closes
// with the ending at 410.
inline constexpr PictureScene kEvent121Scenes[] = { { 240, 400, 410, kEvent121Horn } };
// Two rows of kEvent121Lines share step 20, and the version row chooses between them. With no item
// 818 the first one, about the bear still having the horn, is said; with one held, the second is.
// The two must keep their order. join1 and join2 must name the slots that kEvent121Loads gives to
// Join1.png and Join2.png.
inline constexpr StoryRows kEvent121Rows{ .loads = kEvent121Loads, .versions = kEvent121Versions,
    .scenes = kEvent121Scenes, .join1 = 6, .join2 = 4 };
// The mended horn leaves the bag as ダイン joins. All of item 819 goes, which is right for a thing
// there should be one of, and the flag at 2 closes the talk.
inline constexpr Store kEvent121Done[] = {
    { StoreKind::Flag, 121, 2 }, { StoreKind::ItemZero, 819 }, { StoreKind::Join, 7 } };
// Step 70 ends the waiting talk with no stores, so it can be heard again until the horn is mended.
// Step 410 belongs to the branch that starts at 200.
inline constexpr Ending kEvent121Endings[] = { { .step = 70 }, { .step = 410, .firstFrameStores = kEvent121Done } };
inline constexpr EventScript kEvent121Script{ .lines = kEvent121Lines, .pictures = kEvent121Pictures,
    .steps = kEvent121Steps, .stage = EventStage::DungeonVeil, .jumps = kEvent121Jumps,
    .endings = kEvent121Endings };

// Beside the boss mark: the mark, the challenge level, and what a victory under it brings.
inline constexpr TalkLine kEvent133Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ねえ、見て！@あそこに変な印があるよ！" },
    {  40,  4, -1,  0, "あれはボスの印ですね。@この先に、階層の主がいるという目印です。" },
    {  50,  2, -1,  0, "ボスって、強いんだよね……？" },
    {  60,  4, -1,  0, "はい。普通の魔物とは比べものになりません。@印の近くには、挑むのに見合った強さも@示されているそうです。" },
    {  70,  1, -1,  0, "見合った強さ……レベルのことか。" },
    {  80,  2, -1,  0, "じゃあ、うんと強くなってから挑めば@楽勝だね！" },
    {  90,  4, -1,  0, "それも一つの手です。@でも、あえて低いレベルで挑む人もいるんですよ。" },
    { 100,  2, -1,  0, "えー、なんでわざわざ？" },
    { 110,  4, -1,  0, "目安より低いレベルで主を倒せると、@珍しい品が手に入ることがあるそうです。" },
    { 120,  4, -1,  0, "その目安が、「チャレンジレベル」と@呼ばれているものですね。" },
    { 130,  4, -1,  0, "パーティの平均レベルが、その値以下なら@品を手にする機会があるんです。" },
    { 140,  1, -1,  0, "腕試しには、ちょうどいいな。" },
    { 150,  4, -1,  0, "ただ、無理は禁物です。@勝てなければ、意味がありませんから。" },
    { 160,  4, -1,  0, "大事なことを、まとめておきますね。" },
    { 170,  2, -1,  0, "はーい、ミレア先生！" },
};
// The order sets the slots. CEvent133::OwnStep draws the highlight with slot 0, so EventGraph06
// must come first, and Alert.png moves to slot 1, which is why the script sets .bandSlot to 1.
inline constexpr const char* kEvent133Pictures[] = { "img1/Event/EventGraph06.png", "img1/Event/Alert.png" };
// CEvent133::BeginFrame reads the third entry by its position: its step, 180, ends the stretch in
// which the dungeon is shown without a veil. A row added or removed above it would make the veil
// return at the wrong step. From 180 on the veil is back at 200, behind the notice pages.
inline constexpr TalkStep kEvent133Steps[] = {
    { 20, TalkStepKind::Wait, 90 },
    { 30, TalkStepKind::Wait, 120 },
    { 180, TalkStepKind::FirstNoticePage, 0,
        { "各ボスには「チャレンジレベル」が設定されています。",
            "パーティ平均レベルがチャレンジレベル以下の状態でボスに勝利すると、",
            "MP上昇アイテム、TP上昇アイテム、スキルポイント上昇アイテムのうち一つを",
            "ランダムで入手できます。" } },
    { 190, TalkStepKind::NoticePage, 0,
        { "基本的にチャレンジレベルは、推奨レベルよりやや下に設定されています。",
            "もしパーティのメンバー構成や、ステータスの成長度合いの偏りなどのせいで",
            "チャレンジレベル以下の平均レベルでボスに勝つのが難しい場合、",
            "ボーナスアイテムを諦め、レベルを上げてボスを倒すのも一つの手になります。" } },
    { 200, TalkStepKind::VeilLift },
};
// Holds リゼ's first line for 20 frames. The line also brings her portrait into slot 11, so she is
// there before she speaks.
inline constexpr LateMessage kEvent133Late[] = { { 10, 20 } };
// The portraits leave as リゼ's line is dismissed, before the veil lifts.
inline constexpr PortraitCue kEvent133Cues[] = { { 20, 1, kEverySlot, 0 } };
inline constexpr StoryRows kEvent133Rows{ .cues = kEvent133Cues };
// Closes the tutorial, which was armed by kEvent119Done. Nothing follows from it, so a player who
// misses it loses the explanation and no more.
inline constexpr Store kEvent133Done[] = { { StoreKind::Flag, 133, 2 } };
// CEvent133::BeginFrame looks up this row's step as well: from 210 on it lowers the veil by 10 a
// frame, from 200 to 100 at frame 10 and 0 at frame 20. Keep this row first if endings are added.
inline constexpr Ending kEvent133Endings[] = { { .step = 210, .stores = kEvent133Done } };
inline constexpr EventScript kEvent133Script{ .lines = kEvent133Lines, .pictures = kEvent133Pictures,
    .steps = kEvent133Steps, .lateMessages = kEvent133Late, .bandSlot = 1, .stage = EventStage::DungeonVeil,
    .endings = kEvent133Endings };
// Must stay the step of the 120-frame wait in kEvent133Steps. It does two jobs: the highlight
// begins to blink here, and CEvent133::BeginFrame keeps the veil at 0 from here to the first
// notice page.
inline constexpr int kEvent133BlinkStep = 30;
/// The highlight over the boss mark's place in the view: it blinks over the step before the talk, stands through the
/// talk and the panels, and fades after them.
inline constexpr TutorialMark kEvent133Highlight{ 485, 36, kEvent133BlinkStep, 200, 8 };

// シオン counts the kinds of monster he has seen fall; he will be met again on floor 2.
inline constexpr TalkLine kEvent122Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "……十七。" },
    {  20,  1, 10,  1, "今、何か数える声がしなかったか？" },
    {  30, 18,  0, 18, "ああ、ごめん。驚かせたかな。@倒した魔物を数えていたんだ。" },
    {  40,  2, 11,  2, "倒した魔物……？@そんなの数えてどうするの？" },
    {  50,  2, -1,  0, "あ、あたしはリゼ！@こっちはアルトだよ。" },
    {  60, 18, -1,  0, "シオン・ヴァルト。弓を使うんだ。@数えているのは、数じゃなくて種類だね。" },
    {  70,  1, -1,  0, "種類？" },
    {  80, 18, -1,  0, "この大樹に、どれだけの種類の魔物がいるのか。@全部、この目で確かめたいんだよ。" },
    {  90,  2, -1,  0, "へぇー、変わってるね！" },
    { 100, 18, -1,  0, "よく言われるよ。@……君たちとは、また上の階で会いそうだね。" },
    { 110,  1, -1,  0, "……行っちゃったな。@不思議な奴だ。" },
};
// アルト's closing remark is held for 60 frames, leaving an empty moment after シオン has gone.
inline constexpr LateMessage kEvent122Late[] = { { 110, 60 } };
// シオン leaves slot 0 on the first frame of step 110, just as his own last line is dismissed.
// Without the cue his portrait would still stand there while アルト says that he has left.
inline constexpr PortraitCue kEvent122Cues[] = { { 110, 1, 0, 0 } };
inline constexpr StoryRows kEvent122Rows{ .cues = kEvent122Cues };
// Closes the meeting and arms 216, where シオン turns up again.
inline constexpr Store kEvent122Done[] = { { StoreKind::Flag, 122, 2 }, { StoreKind::Flag, 216, 1 } };
inline constexpr Ending kEvent122Endings[] = { { .step = 120, .firstFrameStores = kEvent122Done } };
inline constexpr EventScript kEvent122Script{ .lines = kEvent122Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent122Late, .stage = EventStage::DungeonVeil, .endings = kEvent122Endings };

// トルヴァン breaks rocks the roots keep closing, and joins to break them higher up.
inline constexpr TalkLine kEvent125Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……すごい音だな。@岩を砕いているのか？" },
    {  20,  2, 11,  2, "見て、あそこ！@大きな人がハンマー振り回してる！" },
    {  30,  2, -1,  0, "うわ、岩が粉々……。" },
    {  40,  5,  0,  5, "おう？なんだ、見物か？@俺様の仕事ぶりに見とれてたんだろうが！" },
    {  50,  2, -1,  0, "えっと……はい、見とれてました。" },
    {  60,  2, -1,  0, "岩を割って、何をしてるの？" },
    {  70,  5, -1,  0, "トルヴァン・ハイデ様だ！@根と岩に埋まった道を、掘り起こしてんだぜ！" },
    {  80,  1, -1,  0, "道を？一人でか？" },
    {  90,  5, -1,  0, "当たり前だろうが。@俺様一人で十分なんだよ、小僧。" },
    { 100,  2, -1,  0, "でも、この先ずーっと岩だらけだよ？" },
    { 110,  5, -1,  0, "……そこなんだよなぁ。@砕いても砕いても、大樹の根が伸びてきやがる。" },
    { 120,  1, -1,  0, "根が？@岩の隙間を埋めるみたいに、か。" },
    { 130,  5, -1,  0, "おうよ。まるで大樹が、@登る奴を選んでるみてえだぜ。" },
    { 140,  1, -1,  0, "俺たちも東の通路で、根の壁に塞がれた。@この大樹には、何か意思があるのかもしれない。" },
    { 150,  2, -1,  0, "意思って……木なのに？" },
    { 160,  5, -1,  0, "面白え話じゃねえか。@だったら、その意思ごと砕いてやるまでだぜ！" },
    { 170,  5, -1,  0, "……つっても、さすがに一人で@掘り続けるのは骨が折れるがな。" },
    { 180,  1, -1,  0, "なら、俺たちと来ないか？@上を目指すなら、目的は同じだ。" },
    { 190,  2, -1,  0, "そうそう！@みんなで登った方が楽しいよ！" },
    { 200,  5, -1,  0, "俺様を誘うたあ、いい度胸だぜ。" },
    { 210,  2, -1,  0, "だめ……？" },
    { 220,  1, -1,  0, "腕っぷしの強い仲間がいると、心強いんだ。" },
    { 230,  5, -1,  0, "……ガハハ！気に入ったぜ、小僧！" },
    { 240,  5, -1,  0, "岩だろうが魔物だろうが、@俺様が砕いてやるぜ！" },
    { 250,  5, -1,  0, "せいぜい足を引っ張るんじゃねえぞ、嬢ちゃん！" },
    { 260,  2, -1,  0, "それはこっちのセリフだよ！" },
    { 290,  5, -1,  0, "さあ、行くぜ！@この階の岩、まとめて片付けてやらあ！" },
};
inline constexpr TalkStep kEvent125Steps[] = {
    { 270, TalkStepKind::JoinBanner, 5 }, { 280, TalkStepKind::JoinBannerExit, 5 } };
// Flag and join are stored together at the ending, so the event can't be closed without トルヴァン in
// the roster, nor the reverse.
inline constexpr Store kEvent125Done[] = { { StoreKind::Flag, 125, 2 }, { StoreKind::Join, 5 } };
inline constexpr Ending kEvent125Endings[] = { { .step = 300, .firstFrameStores = kEvent125Done } };
inline constexpr EventScript kEvent125Script{ .lines = kEvent125Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent125Steps, .stage = EventStage::DungeonVeil, .endings = kEvent125Endings };

// After the first battle won or fled: what the fights take out of the party.
inline constexpr TalkLine kEvent130Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "ふう……なんとか切り抜けたな。" },
    {  20,  2, 11,  2, "初めての戦い、どきどきしたー！" },
    {  30,  3,  0,  3, "気を抜くな。@戦いのあとこそ、体の具合を確かめろ。" },
    {  40,  4,  1,  4, "傷は、もう塞がっているみたいですね。" },
    {  41,  3, -1,  0, "傷はすぐ塞がる。@だが、戦うたびに気力はすり減っていく。" },
    {  50,  1, -1,  0, "気力、か……。" },
    {  60,  2, -1,  0, "どういうこと？" },
};
// Four panels, one step each, follow リゼ's question at 60. The figures in them (10 TP for a fallen
// character, 1 to 5 for the others, three times that after fleeing) are plain text, so a change to
// those rules has to be copied here by hand.
inline constexpr TalkStep kEvent130Steps[] = {
    { 70, TalkStepKind::NoticePage, 0,
        { "戦闘中に減ったHPは、戦闘終了後に全回復します。", "戦闘中に戦闘不能になったキャラも、",
            "戦闘が終了すればHPが全回復した状態でパーティに復帰します。" } },
    { 80, TalkStepKind::NoticePage, 0,
        { "ただし、戦闘終了後のHP回復、及び戦闘不能からの復帰には", "キャラの「TP」を大きく消費します。",
            "戦闘終了時に戦闘不能に陥っているキャラはTPが10減少し、",
            "他のキャラもHP残量に応じてTPが１～５（逃走時はその３倍）減少します。" } },
    { 90, TalkStepKind::NoticePage, 0,
        { "TPはキャラクターのやる気を表しています。", "TPが０になるとそのキャラクターはやる気をなくし、",
            "勝手にKestrelleに帰還してしまいます。" } },
    { 100, TalkStepKind::NoticePage, 0,
        { "戦闘中に受けるダメージを減らし、キャラのTP消費を抑える事が", "探索を長く続けるコツになります。" } },
};
// The screen darkens under the last line before the panels, and lifts with the veil at the end.
inline constexpr OverlayRow kEvent130Darkens[] = { { 61, 60, 0, 3, false, kStoryBlack } };
// Starts where kEvent130Darkens stops: that row gains 3 a frame for 60 frames and ends at 180.
// This one loses 9 a frame, so it is at 90 by frame 10 and at 0 by frame 20, inside its 21 frames.
// Changing one row without the other would make the darkness jump.
inline constexpr LayerRow kEvent130Lifts[] = { { 110, 21, { { { 0, 180, -9 }, {} } }, false, kStoryBlack } };
// Closes the talk for good, so the panels are shown after the first battle and not after later
// ones.
inline constexpr Store kEvent130Done[] = { { StoreKind::Flag, 130, 2 } };
// The ending shares step 110 with the lifting layer above, so the black clears while the event is
// closing.
inline constexpr Ending kEvent130Endings[] = { { .step = 110, .firstFrameStores = kEvent130Done } };
inline constexpr EventScript kEvent130Script{ .lines = kEvent130Lines, .pictures = kAlertPicture,
    .steps = kEvent130Steps, .stage = EventStage::DungeonVeil, .endings = kEvent130Endings,
    .overlays = kEvent130Darkens, .layers = kEvent130Lifts };

// ユウリ studies the moonlight in the tree; she comes along only with a party large enough to carry her up.
inline constexpr const char* kYuuriWaits = "まだ少し心もとないですね。@仲間が十分に揃ったら、また声をかけてください。";
// Said in both meetings, at step 220 of event 131 and step 90 of event 132, so ユウリ joins with the
// same words whichever talk she agrees in.
inline constexpr const char* kYuuriJoins = "私の月影の技、あなたたちに預けましょう。";
// アルト's answer, also shared by events 131 and 132.
inline constexpr const char* kYuuriWelcome = "よろしく頼む、ユウリ。";
inline constexpr TalkLine kEvent131Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "わぁ……ここ、月明かりみたいに@光が差し込んでるね。" },
    {  20,  1, 10,  1, "誰かいるぞ。" },
    {  30, 14,  0, 14, "こんにちは。@こんなところまで来るなんて、珍しいですね。" },
    {  40,  1, -1,  0, "俺はアルト。仲間と大樹を登っているんだ。" },
    {  50, 14, -1,  0, "白瀬ユウリと申します。@ここで、月の光の研究をしているんですよ。" },
    {  60, 14, -1,  0, "大樹の中にも、月の光が届く場所があるんです。@不思議でしょう？" },
    {  70,  2, -1,  0, "ほんとだ……。@外は昼間なのに、ここだけ夜みたい！" },
    {  80,  1, -1,  0, "ユウリは、ずっとここにいるのか？" },
    {  90, 14, -1,  0, "ええ。もっと上の階にも行ってみたいのですが、@一人では心もとなくて。" },
    { 100,  1, -1,  0, "だったら、俺たちと一緒に来ないか？" },
    { 110,  2, -1,  0, "そうだよ！@仲間はたくさんいた方が楽しいよ！" },
    { 120,  2, -1,  0, "ね、いいでしょ？" },
    { 130, 14, -1,  0, "ありがたいお誘いですね。@でも……一つ、確かめさせてください。" },
    { 140,  2, -1,  0, "確かめる？" },
    { 150,  1, -1,  0, "俺たちが、信頼に足るかどうかか？" },
    { 160,  1, -1,  0, "……いや、待てよ。" },
    { 170,  1, -1,  0, "腕前じゃなくて、@別の何かを見ているのか？" },
    { 180, 14, -1,  0, "上の階へ行くには、大勢の仲間の支えが要ります。@少なくとも十二人ほどいれば、@安心して背中を預けられるでしょう。" },
    { 190,  2, -1,  0, "仲間の数、ってこと？" },
    { 200,  1, -1,  0, "俺たちの仲間は……@今、これで足りるか？" },
    { 210, 14, -1,  0, "ええ、十分ですね。@これだけの仲間に支えられているなら、安心です。" },
    { 220, 14, -1,  0, kYuuriJoins },
    { 230,  3, 11,  3, "……静かだが、腕の立ちそうなのが来たな。" },
    { 240,  1, -1,  0, kYuuriWelcome },
    { 500, 14, -1,  0, kYuuriWaits },
    { 510,  2, -1,  0, "むぅ……。@よーし、もっと仲間を集めてくるからね！" },
};
inline constexpr int kYuuriCompany = 12;
// These steps come after アルト's welcome at 240, on the branch where she agrees. A refused party
// jumps to 500 and doesn't pass them.
inline constexpr TalkStep kEvent131Steps[] = {
    { 250, TalkStepKind::JoinBanner, 14 }, { 260, TalkStepKind::JoinBannerExit, 14 } };
// The test comes after アルト's question at 200, so both outcomes share the talk up to that point.
// With 12 joined the first row goes to 210; with 11 it fails and the second row goes to 500.
inline constexpr Jump kEvent131Jumps[] = {
    { 200, 210, { Measure::JoinedCount, 0, Compare::AtLeast, kYuuriCompany } }, { 200, 500 } };
// ユウリ joins at the first meeting, so the second one (132) is closed as well, although it was never
// played. If it were left open, it could offer her again.
inline constexpr Store kEvent131Joins[] = {
    { StoreKind::Flag, 131, 2 }, { StoreKind::Flag, 132, 2 }, { StoreKind::Join, 14 } };
// The first meeting is over even when she declines. Flag 132 is armed in its place, so the next
// visit plays the shorter talk and she needn't introduce herself again.
inline constexpr Store kEvent131Refused[] = { { StoreKind::Flag, 131, 2 }, { StoreKind::Flag, 132, 1 } };
// One ending for each branch: 270 follows the join banner and 520 follows リゼ's promise to find
// more people. The second must keep its stores, since they are what opens event 132.
inline constexpr Ending kEvent131Endings[] = {
    { .step = 270, .firstFrameStores = kEvent131Joins }, { .step = 520, .stores = kEvent131Refused } };
inline constexpr EventScript kEvent131Script{ .lines = kEvent131Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent131Steps, .stage = EventStage::DungeonVeil, .jumps = kEvent131Jumps,
    .endings = kEvent131Endings };

// The second meeting, armed when the first ended in a refusal. It asks the same question again and
// can be repeated until the party is large enough.
inline constexpr TalkLine kEvent132Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ユウリさーん！@また来たよ！" },
    {  20, 14,  0, 14, "こんにちは。@仲間は集まりましたか？" },
    {  30,  1, 10,  1, "ああ。あれから、また仲間が増えたんだ。" },
    {  40,  2, -1,  0, "今度こそ、十分でしょ？" },
    {  50, 14, -1,  0, "……ええ。これなら十分ですね。" },
    {  60,  2, -1,  0, "やったー！" },
    {  70,  1, -1,  0, "一緒に来てくれるか、ユウリ？" },
    {  80, 14, -1,  0, "はい。約束でしたからね。" },
    {  90, 14, -1,  0, kYuuriJoins },
    { 100,  3, 11,  3, "……約束を守る奴は、嫌いじゃない。" },
    { 110,  1, -1,  0, kYuuriWelcome },
    { 500, 14, -1,  0, kYuuriWaits },
    { 510,  2, -1,  0, "うぅ、まだ足りないかぁ……。@もうひと頑張りだね！" },
};
// Follows アルト's welcome at 110, on the branch where she agrees, and comes just before the ending
// at 140.
inline constexpr TalkStep kEvent132Steps[] = {
    { 120, TalkStepKind::JoinBanner, 14 }, { 130, TalkStepKind::JoinBannerExit, 14 } };
// The same test as in the first meeting, taken after リゼ's question at 40: 12 or more joined goes
// to 50, fewer goes to 500.
inline constexpr Jump kEvent132Jumps[] = {
    { 40, 50, { Measure::JoinedCount, 0, Compare::AtLeast, kYuuriCompany } }, { 40, 500 } };
// Flag 131 isn't written here, because the refusal that armed this talk has already set it to 2.
inline constexpr Store kEvent132Joins[] = { { StoreKind::Flag, 132, 2 }, { StoreKind::Join, 14 } };
// The ending at 520 stores nothing, so flag 132 stays at 1 and the party can come back and ask as
// often as it likes. The ending at 140 closes the talk as she joins.
inline constexpr Ending kEvent132Endings[] = {
    { .step = 140, .firstFrameStores = kEvent132Joins }, { .step = 520 } };
inline constexpr EventScript kEvent132Script{ .lines = kEvent132Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent132Steps, .stage = EventStage::DungeonVeil, .jumps = kEvent132Jumps,
    .endings = kEvent132Endings };

// ノエル is seen from afar, praying in the wind.
inline constexpr TalkLine kEvent123Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ねえアルト、あっちの広間……@誰かいるよ？" },
    {  20,  1, 10,  1, "本当だ。@……祈っているのか？" },
    {  30,  0, -1,  0, "緑の光をまとった少年が、@風の中で静かに祈りを捧げている。" },
    {  40,  3, 10,  3, "風の神官だな。@この辺りでは珍しい。" },
    {  50,  2, -1,  0, "きれい……。@風が、あの子の周りだけ踊ってるみたい。" },
    {  60,  3, -1,  0, "邪魔をするな。@祈りの最中に声をかけるのは無作法だ。" },
    {  70,  1, 11,  1, "ああ。終わるまで待とう。" },
    {  80,  8, -1,  0, "……風よ、どうか。@この大樹に、巡りを……。" },
    {  90,  8, -1,  0, "……葉が、足りない……。@あと、三枚……。" },
    { 100,  8, -1,  0, "……今日も、だめでした。" },
    { 110,  3, -1,  0, "……行ってしまったな。" },
    { 120,  1, -1,  0, "何か困っているみたいだった。@今度会ったら、声をかけてみよう。" },
};
// The place in the list is the slot: EventGraph03 is slot 1, the number that kEvent123Prayer names
// and that CEvent123::OwnStep takes from there.
inline constexpr const char* kEvent123Pictures[] = { "img1/Event/Alert.png", "img1/Event/EventGraph03.png" };
// ノエル's last two murmurs are held for 30 frames each. ボルド's line at 110 waits 80, and by then the
// picture has long gone: its fade, 255 - 6 x frame, is down to 3 at frame 42 and stops at 0 from
// frame 43.
inline constexpr LateMessage kEvent123Late[] = { { 90, 30 }, { 100, 30 }, { 110, 80 } };
// The picture enters during the narration at step 30, so that line can't be dismissed before frame
// 40 and the entrance is seen.
inline constexpr LineThreshold kEvent123Thresholds[] = { { 30, 40 } };
inline constexpr SlidingPicture kEvent123Prayer[] = { { 1, -40, 0, false } };
// The scene's last step is 100, because from step 110 CEvent123::OwnStep draws the same picture
// itself, drifting and fading. If the scene ran on to 110, the picture would be drawn standing as
// well as leaving. It has no closing step for the same reason.
inline constexpr PictureScene kEvent123Scenes[] = { { 30, 100, 0, kEvent123Prayer } };
inline constexpr StoryRows kEvent123Rows{ .scenes = kEvent123Scenes };
/// The step in which the picture drifts left and fades (255 - 6 x frame).
inline constexpr int kEvent123LeavingStep = 110;
// Having watched the prayer is what arms 124, the talk in which ノエル can be spoken to.
inline constexpr Store kEvent123Done[] = { { StoreKind::Flag, 123, 2 }, { StoreKind::Flag, 124, 1 } };
inline constexpr Ending kEvent123Endings[] = { { .step = 130, .firstFrameStores = kEvent123Done } };
inline constexpr EventScript kEvent123Script{ .lines = kEvent123Lines, .pictures = kEvent123Pictures,
    .lateMessages = kEvent123Late, .thresholds = kEvent123Thresholds, .stage = EventStage::DungeonVeil,
    .endings = kEvent123Endings };

// ノエル asks for three healing leaves to let the wind through the tree again.
inline constexpr TalkLine kEvent124Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "……あっ。" },
    {  20,  2, 11,  2, "あ、さっきの子だ！" },
    {  30,  8,  0,  8, "ひゃっ……！@ご、ごめんなさい、驚いてしまって……。" },
    {  40,  1, 10,  1, "いや、こっちこそ急に悪かった。@俺はアルト。" },
    {  41,  2, -1,  0, "あたしはリゼ！@さっき、広間でお祈りしてたよね？" },
    {  42,  8, -1,  0, "見られてたんですね……。@僕はノエル・シルフィード。@風の神殿に仕える神官です。" },
    {  50,  8, -1,  0, "大樹の中に風が通らなくなっていて……@それで、祈りに来ているんです。" },
    {  60,  2, -1,  0, "風が通らない？" },
    {  70,  8, -1,  0, "はい。風が淀むと、@大樹の中の生き物が弱ってしまうんです。" },
    {  80,  8, -1,  0, "風を戻す儀式には、@癒しの葉が三枚いるんですけど……。" },
    {  90,  2, -1,  0, "癒しの葉？@それって、町のお店で売ってるやつだよね。" },
    { 100,  8, -1,  0, "はい……。でも僕、ここでお祈りを続けないといけなくて、@どうしても集めに行けなくて……。" },
    { 110,  1, -1,  0, "だったら、俺たちが集めてこようか？" },
    { 120,  8, -1,  0, "えっ……い、いいんですか？" },
    { 130,  2, -1,  0, "任せて！@探し物なら得意だもん！" },
    { 140,  4, 11,  4, "癒しの葉なら、町のお店で買えますよ。@この階の宝箱にも、一枚眠っているそうです。" },
    { 150,  4, -1,  0, "三枚、ですね。@忘れないようにしましょう。" },
    { 160,  1, -1,  0, "集まったら、ここに持ってくるよ。" },
    { 170,  8, -1,  0, "ありがとうございます……！@風が、こっちだって言ってます。@きっと、いい出会いだったんですね。" },
    { 180,  1, -1,  0, "はは、風が言うなら間違いないな。" },
    { 190,  8, -1,  0, "僕、ここで待っています。@どうか、お気をつけて。" },
};
// Arms 127, where the leaves are counted. Leaves already in the bag count as well, since nothing
// is tested or taken in this talk.
inline constexpr Store kEvent124Done[] = { { StoreKind::Flag, 124, 2 }, { StoreKind::Flag, 127, 1 } };
inline constexpr Ending kEvent124Endings[] = { { .step = 200, .firstFrameStores = kEvent124Done } };
inline constexpr EventScript kEvent124Script{ .lines = kEvent124Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent124Endings };

// The leaves: with three, the wind comes back and ノエル joins.
inline constexpr int kHealingLeaf = 13;
// Used both for the test in kEvent127Jumps and for the amount taken in kEvent127Done, so the two
// can't drift apart. The lines of events 123, 124 and 127 say three in plain text and would have
// to be changed by hand.
inline constexpr int kLeavesAsked = 3;
inline constexpr TalkLine kEvent127Lines[] = {
    // step speaker slot portrait text
    {  10,  8,  0,  8, "あ、皆さん……。@癒しの葉、見つかりましたか？" },
    {  20,  1, 11,  1, "すまない、まだ三枚揃っていないんだ。" },
    {  30,  8, -1,  0, "いえ、大丈夫です。@ゆっくりで構いませんから。" },
    { 100,  8,  0,  8, "あ、皆さん……！@もしかして、その葉っぱ……。" },
    { 110,  1, 11,  1, "ああ。癒しの葉、三枚だ。" },
    { 120,  4, 10,  4, "どうぞ、受け取ってください。" },
    { 130,  8, -1,  0, "ありがとうございます……！@では、さっそく儀式を……。" },
    { 140,  8, -1,  0, "……風よ。@この大樹に、再び巡りを。" },
    { 150,  8, -1,  0, "……通りました。@風が、戻ってきました！" },
    { 160,  2, 11,  2, "ほんとだ！@涼しい風が吹いてる！" },
    { 170,  8, -1,  0, "皆さんのおかげです。@本当に、ありがとうございました。" },
    { 180,  2, -1,  0, "えへへ、どういたしまして！" },
    { 190,  8, -1,  0, "あの……一つ、お願いがあるんです。" },
    { 200,  4, -1,  0, "何でしょう？" },
    { 210,  2, -1,  0, "なになに？" },
    { 220,  4, -1,  0, "遠慮しないで、言ってみてください。" },
    { 230,  8, -1,  0, "僕も、皆さんと一緒に行かせてください。@上の階にも、風の淀んだ場所があるはずなんです。" },
    { 240,  1, 11,  1, "もちろんだ。歓迎するよ。" },
    { 250,  1, -1,  0, "戦いは俺たちに任せて、@ノエルは風を見てくれ。" },
    { 260,  8, -1,  0, "はい……！@精一杯、頑張ります！" },
};
// The join banner follows ノエル's last line at 260 and leads straight to the ending at 290; nothing
// is said after it.
inline constexpr TalkStep kEvent127Steps[] = {
    { 270, TalkStepKind::JoinBanner, 8 }, { 280, TalkStepKind::JoinBannerExit, 8 } };
// Decided at step 0, before the greeting, since ノエル greets the party differently in each case.
// Three leaves or more go to 100; with two the first row fails and the talk starts at 10.
inline constexpr Jump kEvent127Jumps[] = {
    { 0, 100, { Measure::ItemCount, kHealingLeaf, Compare::AtLeast, kLeavesAsked } }, { 0, 10 } };
// A silence of 100 frames before ノエル's prayer. No portrait changes here, so the wait is there for
// the ceremony alone.
inline constexpr LateMessage kEvent127Late[] = { { 140, 100 } };
// Takes the three leaves and leaves the rest, unlike ケイ's sand, which goes entirely: a party with
// five keeps two. The branch leading here requires at least three, so the count can't fall below
// zero.
inline constexpr Store kEvent127Done[] = {
    { StoreKind::Flag, 127, 2 }, { StoreKind::Join, 8 }, { StoreKind::ItemSubtract, kHealingLeaf, kLeavesAsked } };
// Step 40 ends a visit with too few leaves and stores nothing, so flag 127 stays armed and no
// leaves are lost. Step 290 takes the leaves, lets ノエル join and closes the event.
inline constexpr Ending kEvent127Endings[] = { { .step = 40 }, { .step = 290, .firstFrameStores = kEvent127Done } };
inline constexpr EventScript kEvent127Script{ .lines = kEvent127Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent127Steps, .lateMessages = kEvent127Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent127Jumps, .endings = kEvent127Endings };

// clang-format on
