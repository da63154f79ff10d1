// Floor 13's story: the arrival in the steam core, ルカ's west tablet, レオン shut behind the tablets' gate and his
// join, the two veterans who wake a frozen root, and サクヤ freed from the heavenly singer. Lines and rows only.
#pragma once

#include "events/story/story_event.h"

// clang-format off

inline constexpr TalkLine kEvent1300Lines[] = {
    // step speaker slot portrait text
    {  10,  3, 11,  3, "……暑いな。@息をするだけで、喉が焼けそうだ。" },
    {  20, 33, 10, 33, "蒸気の炉心、か。@この階全体が、巨大な炉のようである。" },
    {  30,  1,  1,  1, "目の前の水晶……@脈打つように光っているな。" },
    {  40,  3, -1,  0, "迂闊に触るな。@何の仕掛けか分からん。" },
    {  50,  2,  0,  2, "でも、この水晶の向こうに道が続いてるよ？" },
    {  60,  1, -1,  0, "回り込むしかなさそうだ。" },
    {  70,  2, -1,  0, "うぅ、汗が止まらないよ……。" },
    {  80, 33, -1,  0, "この熱は、ただの熱ではない。@どこか、魔力の気配がするのだ。" },
    {  90, 40, 11, 40, "その通りだよ。@この階の熱は、魔法でできているの。" },
    { 100,  2, -1,  0, "ネネ！@知ってるの？" },
    { 110, 40, -1,  0, "昔、ここを通ったことがあるからね。@熱の高さで、床の魔法陣が働いたり、@止まったりするんだ。" },
    { 120,  1, -1,  0, "温度で道が変わる、ということか。" },
    { 130, 40, -1,  0, "うん。@あちこちの仕掛けで、熱を上げ下げできるはずだよ。" },
    { 140, 33, -1,  0, "上の階とも、繋がっているのであろうか。" },
    { 150, 40, -1,  0, "そうだね。@一つ上の管路の仕掛けも、この熱を動かしているよ。" },
    { 160,  2, -1,  0, "うわぁ、頭がこんがらがりそう……。" },
    { 170,  1, -1,  0, "一つずつ試していこう。@まずは、あの水晶を調べてみるか。" },
};
// The arrays are inline as well as constexpr: a plain constexpr at namespace scope has internal
// linkage, so each source file would get its own copy, and the event classes built on these
// scripts would differ from one file to the next.
inline constexpr Store kEvent1300Done[] = { { StoreKind::Flag, 1300, 2 } };
// Step 180 comes after the last line, at 170, so the flag is written only once the whole talk has
// been played.
inline constexpr Ending kEvent1300Endings[] = { { .step = 180, .stores = kEvent1300Done } };
// Designated initialisers must follow the member order of EventScript, so a new row table has to
// go in at its proper place. Members left out keep their defaults; this event has no jumps and
// runs straight from step 10 to its ending.
inline constexpr EventScript kEvent1300Script{ .lines = kEvent1300Lines, .pictures = kAlertPicture,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .endings = kEvent1300Endings };

// ルカ finds the west tablet sealed in a stone; it opens once the party has fought and gathered enough.
inline constexpr TalkLine kEvent1310Short[] = {
    {  10, 21, 10, 21, "アルトさん、この石碑……@東の石版と、同じ文字が刻まれています。" },
    {  20,  1, 11,  1, "ここにも、石版が眠っているのか？" },
    {  30, 21, -1,  0, "ええ。でも、封じの術が固くて……。@私の霧の魔法では、まだ届かないようです。" },
    {  40,  1, -1,  0, "もっと戦いに慣れれば、届くかもしれないな。" },
    {  50, 21, -1,  0, "はい。@もう少し、場数を踏んでから試してみましょう。" },
};
// Holds two scenes in one table. Steps 10 to 50 are the short scene, and 200 onwards is the full
// one, which opens with the same five texts under new step numbers. Those rows name their slots
// and portraits again because a jump to 200 passes over the rows that would have set them. Taking
// the text from the short rows keeps both openings the same when the wording changes.
inline constexpr TalkLine kEvent1310Lines[] = {
    // step speaker slot portrait text
    kEvent1310Short[0], kEvent1310Short[1], kEvent1310Short[2], kEvent1310Short[3], kEvent1310Short[4],
    { 200, 21, 10, 21, kEvent1310Short[0].text },
    { 210,  1, 11,  1, kEvent1310Short[1].text },
    { 220, 21, -1,  0, kEvent1310Short[2].text },
    { 230,  1, -1,  0, kEvent1310Short[3].text },
    { 240, 21, -1,  0, kEvent1310Short[4].text },
    { 250,  2,  0,  2, "ルカ、今ならいけるんじゃない？" },
    { 260,  1, -1,  0, "ああ。ここまで、ずいぶん戦ってきた。" },
    { 270,  2, -1,  0, "それに、魔物の落とし物も山ほど拾ったしね！" },
    { 280,  2, -1,  0, "あの中に、封じを解く手がかりがあったりして！" },
    { 290,  1, -1,  0, "……試してみてくれ、ルカ。" },
    { 300, 21, -1,  0, "はい。@……霧よ、石の眠りを解いて。" },
    { 310,  2, -1,  0, "あっ、石碑が光ってる！" },
    { 320,  1, -1,  0, "石版が出てきたぞ。" },
    { 330,  2, -1,  0, "やったね、ルカ！@これで、石版がまた一つ揃ったよ！" },
};
// A named object because the jump below refers to it by pointer and count; it must live as long as
// the script does.
inline constexpr Condition kEvent1310Drops{ Measure::DropsCollected, 0, Compare::AtLeast, 150 };
// Checked at step 0, before any line. Both conditions must hold: 300 battles for ルカ, whose speaker
// id is also 21, and 150 drops. With 300 and 150 the event goes to step 200; with 299 battles and
// 500 drops it plays steps 10 to 50 and closes at 60.
inline constexpr Jump kEvent1310Jumps[] = {
    { 0, 200, { Measure::BattleCount, 21, Compare::AtLeast, 300 }, { &kEvent1310Drops, 1 } } };
// Each scene has its own entry, since either 10 or 200 may be the first step to bring in a
// portrait. The text waits 20 frames for it.
inline constexpr LateMessage kEvent1310Late[] = { { 10, 20 }, { 200, 20 } };
// The banner steps carry on the numbering after the last line, at 330. Both rows name item 847, as
// does the store below; change all three together.
inline constexpr TalkStep kEvent1310Steps[] = {
    { 340, TalkStepKind::ItemBanner, 847 }, { 350, TalkStepKind::ItemBannerExit, 847 } };
// The banner only shows the tablet; this ItemSet row is what records it, at the same ending that
// marks the event with 2.
inline constexpr Store kEvent1310Done[] = { { StoreKind::Flag, 1310, 2 }, { StoreKind::ItemSet, 847, 1 } };
// Step 60 closes the short scene and stores nothing, so flag 1310 and the tablet are left as they
// were. Without it the short scene would have no end before the full one at 200.
inline constexpr Ending kEvent1310Endings[] = { { .step = 60 }, { .step = 360, .stores = kEvent1310Done } };
inline constexpr EventScript kEvent1310Script{ .lines = kEvent1310Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1310Steps, .lateMessages = kEvent1310Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent1310Jumps, .endings = kEvent1310Endings };

// The tablets' gate, and レオン shut behind it.
inline constexpr TalkLine kEvent1311Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "行き止まりか……。@いや、岩の門だな。" },
    {  20,  2, 11,  2, "四つの、くぼみがあるよ。@何かをはめるのかなぁ。" },
    {  30,  1, -1,  0, "東、西、南、北……方角の印だ。" },
    {  40,  0, -1,  0, "おーい！@そこに誰かいるのか！？" },
    {  50,  1, -1,  0, "門の向こうから声が……！@誰だ！" },
    {  60, 45, -1,  0, "おお、やっぱり人か！@俺はレオン！この門の向こうに閉じ込められちまった！" },
    {  70, 45, -1,  0, "熱に追われて逃げ込んだら、@門が勝手に閉まりやがったんだ！" },
    {  80,  1, -1,  0, "待ってろ、すぐに開ける方法を探す。" },
    {  90, 45, -1,  0, "ありがたい！@この門には、四枚の石版がいるらしいぞ！" },
    { 100, 45, -1,  0, "東西南北、一枚ずつだ！@くぼみの形で分かる！" },
    { 110,  1, -1,  0, "石版……。@どこかで見た覚えがあるな。" },
    { 120, 45, -1,  0, "おお、心当たりがあるのか！@頼んだぞ！" },
    { 130,  2, -1,  0, "どこにあるか、分かる？" },
    { 140, 45, -1,  0, "すまん、分からん！@だが、この大樹のどこかにあるはずだ！" },
    { 150,  1, -1,  0, "探してみる。@それまで、持ちこたえられるか？" },
    { 160,  2, -1,  0, "お腹すいてない？大丈夫？" },
    { 170,  1, -1,  0, "……リゼ。" },
    { 180,  2, -1,  0, "だって、閉じ込められてるんだよ！？" },
    { 190,  1, -1,  0, "食べ物なら、門の隙間から渡せそうだな。" },
    { 200,  2, -1,  0, "うん！待っててね、レオン！" },
};
// Besides marking itself with 2, this event sets flag 1313 to 1. That is the flag of レオン's
// release, which writes 2 there when it ends, so the meeting at the gate has to come first.
inline constexpr Store kEvent1311Done[] = { { StoreKind::Flag, 1311, 2 }, { StoreKind::Flag, 1313, 1 } };
inline constexpr Ending kEvent1311Endings[] = { { .step = 210, .stores = kEvent1311Done } };
inline constexpr EventScript kEvent1311Script{ .lines = kEvent1311Lines, .pictures = kAlertAndJoinPictures,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .endings = kEvent1311Endings };

// フィオ hears a root frozen in the heat, and カザミ's ice carries her prayer to it: a cold light wakes it.
inline constexpr TalkLine kEvent1312Short[] = {
    {  10,  2, 11,  2, "ねえアルト、この床……@ここだけ、ひんやりしてるよ。" },
    {  20,  1, 10,  1, "熱の階なのに、不思議だな。" },
    {  30,  2, -1,  0, "何かありそうなんだけど……。@フィオとカザミなら、分かるかなぁ。" },
};
// Only the first two short lines are repeated at 200 and 210. The third, where リゼ wishes for フィオ
// and カザミ, gives way at 220 to フィオ speaking herself, so the full scene needs no copy of it.
inline constexpr TalkLine kEvent1312Lines[] = {
    // step speaker slot portrait text
    kEvent1312Short[0], kEvent1312Short[1], kEvent1312Short[2],
    { 200,  2, 11,  2, kEvent1312Short[0].text },
    { 210,  1, 10,  1, kEvent1312Short[1].text },
    { 220, 10,  0, 10, "……ここ、お花の声がします。@とても冷たくて、寂しそうな声。" },
    { 230,  2, -1,  0, "フィオ！@分かるの？" },
    { 240, 10, -1,  0, "ええ。ずっと前に凍えてしまった、@古い花の根が眠っているみたいですね。" },
    { 250, 10, -1,  0, "この熱の中で、@ずっと冷たいままだなんて……。" },
    { 260,  1, -1,  0, "何か、できることはあるか？" },
    { 270, 10, -1,  0, "わたしの祈りと……@冷たい力を扱える人がいれば、あるいは。" },
    { 280,  2, -1,  0, "冷たい力……カザミ！" },
    { 290,  9,  1,  9, "拙者の出番でござるな。" },
    { 300,  2, -1,  0, "カザミ、お願い！" },
    { 310,  9, -1,  0, "氷の術で根を包み、@フィオ殿の祈りを届けるでござる。" },
    { 320,  1, -1,  0, "二人とも、頼む。" },
    { 330,  9, -1,  0, "……参るでござる！" },
    { 340,  1, -1,  0, "青い光が……！" },
    { 350,  2, -1,  0, "きれい……。@冷たいのに、あったかい光だね。" },
    { 360, 10, -1,  0, "……眠っていた根が、@ようやく目を覚ましました。" },
    { 370, 10, -1,  0, "この根は、遠い凍てつく鐘楼まで@繋がっているみたいですね。" },
    { 380,  2, -1,  0, "鐘楼って、第八階層の？" },
    { 390,  1, -1,  0, "あそこの茂みも、これで道を開けるかもしれないな。" },
    { 400,  2, -1,  0, "フィオもカザミも、すごいね！" },
    { 410,  9, -1,  0, "拙者は、術を貸したまででござる。" },
};
// The 9 is カザミ's id, the same number his lines use as speaker. He is tested apart from フィオ because
// the scene needs them both.
inline constexpr Condition kEvent1312Kazami{ Measure::BattleCount, 9, Compare::AtLeast, 200 };
// The jump needs 400 battles for フィオ (id 10) and 200 for カザミ. If フィオ has 600 and カザミ 199, the
// short scene still plays and ends at step 40.
inline constexpr Jump kEvent1312Jumps[] = {
    { 0, 200, { Measure::BattleCount, 10, Compare::AtLeast, 400 }, { &kEvent1312Kazami, 1 } } };
/// The cold light of the waking root.
inline constexpr unsigned kEvent1312Cold = 0x3232FF;
// Each segment gives a starting frame, a level and a change per frame, counted from the start of
// its step. At 340 the light climbs by 4 a frame and reaches 128 at frame 32, then holds. Step 350
// has to state the 128 again to keep it lit under the next line. At 360 it falls by 4 a frame and
// is gone at frame 32. The large .until leaves the length to the step itself.
inline constexpr LayerRow kEvent1312Layers[] = {
    { .step = 340, .until = 100000, .segments = { { { 0, 0, 4 }, { 32, 128, 0 } } }, .colour = kEvent1312Cold },
    { .step = 350, .until = 100000, .segments = { { { 0, 128, 0 } } }, .colour = kEvent1312Cold },
    { .step = 360, .until = 100000, .segments = { { { 0, 128, -4 } } }, .colour = kEvent1312Cold },
};
// The waits of 60 at steps 340 and 360 go with the layer rows: the light finishes rising or fading
// at frame 32, so the text comes 28 frames later. If the fades are made slower, these need to grow
// too.
inline constexpr LateMessage kEvent1312Late[] = { { 10, 20 }, { 200, 20 }, { 340, 60 }, { 360, 60 } };
inline constexpr Store kEvent1312Done[] = { { StoreKind::Flag, 1312, 2 } };
// Step 40 ends the short scene without stores; only the full scene, at 420, marks flag 1312.
inline constexpr Ending kEvent1312Endings[] = { { .step = 40 }, { .step = 420, .stores = kEvent1312Done } };
inline constexpr EventScript kEvent1312Script{ .lines = kEvent1312Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent1312Late, .stage = EventStage::DungeonVeil, .jumps = kEvent1312Jumps,
    .endings = kEvent1312Endings, .layers = kEvent1312Layers };

// レオン freed: he joins to pay his debt.
inline constexpr TalkLine kEvent1313Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "門が開いた！@レオン、いる！？" },
    {  20, 45,  0, 45, "おお！開いたぞ！@お前たち、本当にやってくれたんだな！" },
    {  30,  1, 10,  1, "無事でよかった。" },
    {  40, 45, -1,  0, "いい面構えだ！気に入った！" },
    {  50,  2, -1,  0, "ずっと閉じ込められてて、大丈夫だった？" },
    {  60, 45, -1,  0, "なに、腹は減ったが平気だ！@隙間から届いた飯、うまかったぞ！" },
    {  70,  1, -1,  0, "これから、どうするんだ？" },
    {  80, 45, -1,  0, "決まってる！@恩は返す。お前たちと一緒に行くぞ！" },
    {  90,  2, -1,  0, "ほんと！？" },
    { 100, 45, -1,  0, "おう！@この獅子の腕、存分に使ってくれ！" },
    { 110,  1, -1,  0, "頼もしいな。よろしく、レオン。" },
    { 120, 45, -1,  0, "よろしくな！アルト！リゼ！" },
};
// Entry and exit are separate steps and must name the same character, 45, who is also the one
// joined in the stores below.
inline constexpr TalkStep kEvent1313Steps[] = {
    { 130, TalkStepKind::JoinBanner, 45 }, { 140, TalkStepKind::JoinBannerExit, 45 } };
// The flag was set to 1 by the talk at the gate; the 2 written here replaces it.
inline constexpr Store kEvent1313Done[] = { { StoreKind::Flag, 1313, 2 }, { StoreKind::Join, 45 } };
// Uses firstFrameStores where the floor's other endings use stores: the flag and the join are
// written on the first frame of step 150.
inline constexpr Ending kEvent1313Endings[] = { { .step = 150, .firstFrameStores = kEvent1313Done } };
inline constexpr EventScript kEvent1313Script{ .lines = kEvent1313Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1313Steps, .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil,
    .endings = kEvent1313Endings };

// The heavenly singer, whose song binds サクヤ to dance: ゴウエン knows it, and waits until he can bear it.
inline constexpr TalkLine kEvent1314Short[] = {
    {  10,  1, 10,  1, "……歌声？" },
    {  20, -1, -1,  0, "蒸気の向こうから、澄んだ歌声が響いてくる。@聞いているだけで、体から力が抜けていく。" },
    {  30,  2, 11,  2, "な、なんだか眠くなってきた……。" },
    {  40, 11,  0, 11, "耳を貸すな、若造！@あれは天の歌い手の歌じゃ。" },
    {  50,  1, -1,  0, "ゴウエン、知っているのか？" },
    {  60, 11, -1,  0, "昔、挑んで敗れた相手じゃ。@儂がもっと場数を踏み、竜鱗の盾でも手にすれば、@あの歌にも耐えられようがのう。" },
    {  70,  1, -1,  0, "……分かった。@力をつけて、出直そう。" },
};
// The full scene shares only the first two lines with the short one and parts from it at 220. The
// plea at 230 has speaker 0, because サクヤ has not yet been seen; she gets her own id, 46, with her
// portrait at 250. Step 450 has no line: the battle takes it. From 460 the rows place the four
// portraits anew, in other slots than before the fight.
inline constexpr TalkLine kEvent1314Lines[] = {
    // step speaker slot portrait text
    kEvent1314Short[0], kEvent1314Short[1], kEvent1314Short[2], kEvent1314Short[3], kEvent1314Short[4],
    kEvent1314Short[5], kEvent1314Short[6],
    { 200,  1, 10,  1, kEvent1314Short[0].text },
    { 210, -1, -1,  0, kEvent1314Short[1].text },
    { 220,  2, 11,  2, "きれいな歌……。@でも、なんだか悲しい声だね。" },
    { 230,  0, -1,  0, "……誰か……。@この歌を、止めて……。" },
    { 240, 11,  9, 11, "今の声……歌い手のものではないのう。" },
    { 250, 46,  0, 46, "……旅の方々。@どうか、お逃げくださいませ。" },
    { 260, 11, -1,  0, "娘、お主は何者じゃ。" },
    { 270, 11, -1,  0, "その装束……神楽の巫女か。" },
    { 280, 46, -1,  0, "わたくしはサクヤ。@天の歌い手に囚われ、歌に合わせて舞い続けております。" },
    { 290, 11, -1,  0, "やはりのう。@あの歌は、舞う者の命を糧にする。" },
    { 300,  1, -1,  0, "放っておけない。@サクヤ、俺たちが歌い手を止める。" },
    { 310,  2, -1,  0, "うん！絶対に助けるよ！" },
    { 320, 46, -1,  0, "いけません。@あの歌に抗える者など……。" },
    { 330,  1, -1,  0, "大丈夫だ。@ゴウエンが、ちゃんと備えてくれた。" },
    { 340,  2, -1,  0, "竜鱗の盾もあるもんね！" },
    { 350, 46, -1,  0, "……なんと。@あの歌を退ける盾を、お持ちなのですか。" },
    { 360, 46, -1,  0, "ならば、わたくしも舞をもって、@皆様をお守りいたしましょう。" },
    { 370,  1, -1,  0, "頼む。" },
    { 380, 46, -1,  0, "舞をもって、道をお清めいたしましょう。" },
    { 390, 11, -1,  0, "よう言うた。@……来るぞ、歌い手じゃ！" },
    { 400, 46, -1,  0, "歌が、強くなっていきます……！" },
    { 410,  1, -1,  0, "構えろ、みんな！" },
    { 420, 46, -1,  0, "皆様、どうかご武運を。" },
    { 430, 46, -1,  0, "天の歌い手……。@今こそ、その歌を終わらせます。" },
    { 440,  2, -1,  0, "いっくよー！" },
    { 460, 46,  0, 46, "……歌が、止みました。" },
    { 470, 11, 11, 11, "ふう……。@今度は、儂らの勝ちじゃのう。" },
    { 480,  2, 10,  2, "サクヤ、大丈夫？@怪我してない？" },
    { 490, 46, -1,  0, "はい。@皆様のおかげで、ようやく舞を止められました。" },
    { 500,  1,  9,  1, "よかった。@これで、自由だな。" },
    { 510, 46, -1,  0, "……アルト様。@一つ、お願いがございます。" },
    { 520,  1, -1,  0, "なんだ？" },
    { 530, 46, -1,  0, "わたくしも、皆様の旅にお連れくださいませ。@この舞で、受けた恩をお返ししとうございます。" },
    { 540, 46, -1,  0, "天の門の向こうにも、@清めるべき穢れがあるはずですから。" },
    { 550, 11, -1,  0, "ほう、よい目をしておる。@連れていってやれ、若造。" },
    { 560, 46, -1,  0, "よろしくお願いいたします。" },
    { 570, 11, -1,  0, "儂らの旅も、いよいよ賑やかになってきたのう。" },
};
// Tests that item 288, the shield ゴウエン speaks of, has been obtained at least once. The full
// scene's lines at 330 and 340 take this for granted, so the condition can't be dropped without
// changing them.
inline constexpr Condition kEvent1314Shield{ Measure::Obtained, 288, Compare::AtLeast, 1 };
// Both parts must hold: 400 battles for ゴウエン (id 11) and the shield. With 400 battles but no
// shield, the party hears steps 10 to 70 and turns back at 80, well before the battle step.
inline constexpr Jump kEvent1314Jumps[] = {
    { 0, 200, { Measure::BattleCount, 11, Compare::AtLeast, 400 }, { &kEvent1314Shield, 1 } } };
/// サクヤ takes a breath before her request.
inline constexpr LateMessage kEvent1314Late[] = { { 10, 20 }, { 200, 20 }, { 510, 40 } };
inline constexpr TalkStep kEvent1314Steps[] = {
    { 580, TalkStepKind::JoinBanner, 46 }, { 590, TalkStepKind::JoinBannerExit, 46 } };
inline constexpr CEvent::EventEnemy kEvent1314Enemies[] = { { 13, 9130, 1 } };
// The fight starts at step 450, in the gap between the lines at 440 and 460.
inline constexpr BattleRow kEvent1314Battles[] = { { 450, 220, kEvent1314Enemies } };
// The same id as in the enemy row above; the two have to be changed together, or the step after
// the battle would no longer match the fight.
inline constexpr int kEvent1314Records[] = { 9130 };
// Picks the talk up again at 460, the first line after the battle step.
inline constexpr AfterBattleRow kEvent1314AfterBattles[] = { { .step = 460, .records = kEvent1314Records } };
inline constexpr Store kEvent1314Done[] = { { StoreKind::Flag, 1314, 2 }, { StoreKind::Join, 46 } };
// Only the ending at 600, after the battle and the join banner, stores anything. The one at 80
// leaves flag 1314 alone and サクヤ unjoined.
inline constexpr Ending kEvent1314Endings[] = { { .step = 80 }, { .step = 600, .stores = kEvent1314Done } };
inline constexpr EventScript kEvent1314Script{ .lines = kEvent1314Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1314Steps, .lateMessages = kEvent1314Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent1314Jumps, .battles = kEvent1314Battles, .afterBattles = kEvent1314AfterBattles,
    .endings = kEvent1314Endings };

// clang-format on
