// Floor 6's story: マリル and the rock king and the ring, the first sight of ネネ in her grey cloak, ドラン beaten on
// the colonnades, ピピ's second clue, ジン and his spirit's necklace, and two of the library keeper's stones. Lines
// and rows only; the drawing of their own is in floor06_story.cpp.
#pragma once

#include "events/story/five_stones.h"

// clang-format off

// マリル has held out against the rock king (9060) with the ring on her finger; 紅葉 finds her, and she joins.
inline constexpr TalkLine kEvent610Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "……ゴゴゴゴ……。" },
    {  20,  2, 11,  2, "な、何！？@柱が揺れてる……！" },
    {  30,  2, -1,  0, "あっちで、紫の光が弾けてるよ！" },
    {  40,  1, 10,  1, "雷の魔法か……？@誰かが戦っている！" },
    {  50,  2, -1,  0, "相手、すっごく大きい岩の魔物だよ！" },
    {  60,  0, -1,  0, "……グオオオオ……！" },
    {  70,  1, -1,  0, "岩窟王……！@グレンが言っていた魔物だ！" },
    {  90,  2, -1,  0, "戦ってる人、もしかして……！" },
    { 100, 24, -1,  0, "……何をぼさっと見てるのよ。@手伝う気がないなら、下がっていなさい。" },
    { 110,  1, -1,  0, "マリルか！？@グレンと紅葉の仲間の！" },
    { 120,  2, -1,  0, "紅葉さんも一緒だよ！" },
    { 130, 24, -1,  0, "紅葉が……？@……話は後よ。まずはこいつを片付けるわ。" },
    { 140,  2, -1,  0, "うん！一緒に戦おう！" },
    { 150,  1, -1,  0, "援護する！" },
    { 160, 24, -1,  0, "足を引っ張ったら承知しないわよ。" },
    { 170,  2, -1,  0, "いっくよー！" },
    { 190, 24,  0, 24, "……はぁ、はぁ。@やっと、倒れたわね。" },
    { 200,  2, 11,  2, "マリルさん、大丈夫？" },
    { 210, 24, -1,  0, "誰に言ってるのよ。@この程度、なんてことないわ。" },
    { 220,  1, 10,  1, "ずっと、一人で岩窟王と？" },
    { 230, 24, -1,  0, "結界で流されてから、ずっとね。@あいつ、私の指輪を狙ってきたのよ。" },
    { 240, 23,  1, 23, "マリル……！@よかった、ほんまに無事やったんやね。" },
    { 250, 24, -1,  0, "紅葉……。@あんたこそ、灯はどうしたのよ。" },
    { 260, 23, -1,  0, "この人らが、取り戻してくれたんよ。@水妖の長から。" },
    { 270, 24, -1,  0, "……そう。@借りができたわね。" },
    { 280, 23, -1,  0, "グレンがな、熱砂の階で待っとるんよ。@灯と指輪が戻るまで、剣は抜かへん言うて。" },
    { 290, 23, -1,  0, "あの人、ずっと自分を責めとるねん。" },
    { 300, 24, -1,  0, "……馬鹿ね。@約束は約束よ。破るつもりはないわ。" },
    { 330,  1, -1,  0, "指輪、預からせてもらう。@グレンに必ず届けよう。" },
    { 340,  2, -1,  0, "マリルさんも、一緒に行こうよ！" },
    { 350, 24, -1,  0, "当たり前でしょう。@あの馬鹿の顔、一発叩いてやらないと。" },
    { 360,  1, -1,  0, "……お手柔らかにな。" },
};
inline constexpr LateMessage kEvent610Late[] = { { 100, 100 } };
inline constexpr PortraitCue kEvent610Cues[] = { { 100, 60, 0, 24 } };
inline constexpr StoryRows kEvent610Rows{ .cues = kEvent610Cues };
inline constexpr TalkStep kEvent610Steps[] = {
    { 310, TalkStepKind::ItemBanner, 840 }, { 320, TalkStepKind::ItemBannerExit, 840 },
    { 370, TalkStepKind::JoinBanner, 24 }, { 380, TalkStepKind::JoinBannerExit, 24 } };
// One music for the battle and its retry: the hand-off plays the music the retry replays.
inline constexpr CEvent::EventEnemy kEvent610Enemies[] = { { 13, 9060, 1 } };
inline constexpr BattleRow kEvent610Battles[] = { { 180, 210, kEvent610Enemies } };
inline constexpr int kEvent610Records[] = { 9060 };
inline constexpr AfterBattleRow kEvent610AfterBattles[] = { { .step = 190, .records = kEvent610Records } };
inline constexpr Store kEvent610Done[] = {
    { StoreKind::Flag, 610, 2 }, { StoreKind::ItemSet, 840, 1 }, { StoreKind::Join, 24 } };
inline constexpr Ending kEvent610Endings[] = { { .step = 390, .stores = kEvent610Done } };
inline constexpr EventScript kEvent610Script{ .lines = kEvent610Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent610Steps, .lateMessages = kEvent610Late, .stage = EventStage::DungeonVeil,
    .battles = kEvent610Battles, .afterBattles = kEvent610AfterBattles,
    .endings = kEvent610Endings };

// ネネ in her grey cloak tests how far the party's time reaches (9061), names herself, and leaves.
inline constexpr TalkLine kEvent613Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "……コツ、コツ、コツ。" },
    {  20,  3, 11,  3, "……足音だ。@だが、影がない。" },
    {  30,  1, 10,  1, "誰だ！" },
    {  40,  2, 11,  2, "柱の陰に、誰かいるよ……！" },
    {  50,  0, -1,  0, "……時計の針の音が、聞こえる。" },
    {  60,103,  0,103, "ようやく来たね。@待ちくたびれたよ、君たち。" },
    {  70,  2, -1,  0, "灰色の外套……！@ハルカさんが探してた人だ！" },
    {  80,  1, -1,  0, "あんたが、ハルカの師の刀を奪ったのか。" },
    {  90,  4, 11,  4, "お顔が、頭巾で見えませんね……。" },
    { 100,  1, -1,  0, "答えてくれ。何が目的だ。" },
    { 110,  3, 10,  3, "……気配が読めん。@こいつ、人か？" },
    { 120,103, -1,  0, "刀は預かっただけ。@時が来れば、返しに行く。あの子にもそう言った。" },
    { 130,  1, 10,  1, "時が来れば……？" },
    { 140,103, -1,  0, "わたしはネネ。時を見張る者。" },
    { 150,  1, -1,  0, "時を見張る……？" },
    { 160,  2, 11,  2, "何それ、どういうこと？" },
    { 170,  3, 10,  3, "謎かけは好かん。@はっきり言え。" },
    { 180,  3, -1,  0, "俺たちに、何の用だ。" },
    { 190,103, -1,  0, "この大樹を登る者は、みんな@頂に何があるか知らずに登る。" },
    { 200,  3, -1,  0, "……頂に、何がある。" },
    { 210,103, -1,  0, "それを知るには、君たちの時はまだ浅い。" },
    { 220,  2, -1,  0, "時が浅いって……@あたしたち、もう六階まで来たんだよ！" },
    { 230,103, -1,  0, "六階。たったの、六階。" },
    { 240,103, -1,  0, "頂までは、その何倍もある。@登るほどに、喰われる者も増える。" },
    { 250,  3, -1,  0, "喰われる……？" },
    { 260,  1, 11,  1, "誰に、喰われるっていうんだ。" },
    { 270,103, -1,  0, "今の君たちに言っても、分からないよ。" },
    { 280,103, -1,  0, "だから、確かめに来た。@君たちが頂に着けるか。" },
    { 290,103, -1,  0, "わたしは、それを見届けに来た。" },
    { 300,  3, -1,  0, "……見届ける、だと。" },
    { 310,103, -1,  0, "そう。まずは、ここで。" },
    { 320,103, -1,  0, "君たちの時が、どこまで届くか。" },
    { 330,  2, 11,  2, "ちょ、ちょっと待ってよ！@戦うってこと！？" },
    { 340,  1, 10,  1, "話を聞かせてくれるんじゃなかったのか！" },
    { 350,  4, 10,  4, "アルトさん、あの方の周り……@時間が、歪んで見えます。" },
    { 360,103, -1,  0, "話は、勝てたらしてあげる。" },
    { 370,  2, -1,  0, "勝てたら、って……！" },
    { 380,103, -1,  0, "手加減はしない。@手加減されて届く頂じゃないから。" },
    { 390,103, -1,  0, "さあ。針を進めよう。" },
    { 400,  1, 10,  1, "……みんな、構えろ！" },
    { 410,  2, -1,  0, "もう、なんなのー！" },
    { 420,103, -1,  0, "一つ、二つ……。" },
    { 421,103, -1,  0, "三つ。" },
    { 440,103,  0, 40, "……ふうん。@少しは、時を重ねてきたみたいだね。" },
    { 450,  1, 11,  1, "頭巾が……。@あんた、そんな顔をしていたのか。" },
    { 460,  4, 10,  4, "まだ、小さな女の子……？" },
    { 470,103, -1,  0, "見た目で時は測れないよ。" },
    { 480,103, -1,  0, "まだ足りない。君たちの時は、まだ浅い。@……でも、浅いなりに、まっすぐだ。" },
    { 490,103, -1,  0, "また会おう。@君たちが、もっと上まで来られたらね。" },
    { 500,  2, -1,  0, "……消えちゃった。@本当に、足跡も残ってないよ。" },
    { 510,  3, 10,  3, "……底の知れん相手だ。" },
    { 520,  1, 11,  1, "頂で喰われる、か……。" },
    { 530,  4, 10,  4, "何かを、知っている方でしたね。@私たちの知らない何かを。" },
    { 540,  1, -1,  0, "上に行けば、また会える。@その時に、聞けばいい。" },
    { 550,  2, 11,  2, "次は負けないんだから！@……今回も負けてないけど！" },
    { 560,  1, 10,  1, "ああ。もっと強くなろう。" },
    { 570,  3, 11,  3, "……時を重ねろ、か。@言われずとも、そうする。" },
};
inline constexpr LateMessage kEvent613Late[] = { { 60, 40 }, { 500, 100 } };
// Her hood has fallen: her own picture stands where the cloaked one did, then fades as she goes.
inline constexpr PortraitCue kEvent613Cues[] = { { 500, 1, 0, 0 }, { 500, 100, 11, 2 } };
inline constexpr StoryPicture kEvent613Loads[] = { { .slot = 3, .roster = 40, .look = 2 },
    { .slot = 4, .roster = 40, .look = 2, .large = false } };
inline constexpr StoryRows kEvent613Rows{ .cues = kEvent613Cues, .loads = kEvent613Loads };
inline constexpr CEvent::EventEnemy kEvent613Enemies[] = { { 13, 9061, 1 } };
inline constexpr BattleRow kEvent613Battles[] = { { 430, 220, kEvent613Enemies } };
inline constexpr int kEvent613Records[] = { 9061 };
inline constexpr AfterBattleRow kEvent613AfterBattles[] = { { .step = 440, .records = kEvent613Records } };
inline constexpr Store kEvent613Done[] = { { StoreKind::Flag, 613, 2 } };
inline constexpr Ending kEvent613Endings[] = { { .step = 580, .stores = kEvent613Done } };
inline constexpr EventScript kEvent613Script{ .lines = kEvent613Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent613Late, .stage = EventStage::DungeonVeil, .battles = kEvent613Battles,
    .afterBattles = kEvent613AfterBattles, .endings = kEvent613Endings };

// ドラン, beaten as the roaming brawler of the colonnades, keeps her word and comes along.
inline constexpr TalkLine kEvent619Lines[] = {
    // step speaker slot portrait text
    {  10, 26,  0, 26, "……ちっ。@オレが、負けたってのか。" },
    {  20,  1, 10,  1, "あんたが、柱廊で暴れてた奴か。" },
    {  30, 26, -1,  0, "オレはドラン。@深淵の底から這い上がってきた、喧嘩屋だ！" },
    {  40, 26, -1,  0, "強え奴を探して、ずっとこの柱廊を@うろついてたんだ。" },
    {  50,  2, 11,  2, "いきなり殴りかかってくるから、@びっくりしたよ……。" },
    {  60, 26, -1,  0, "悪かったな！@強そうな奴を見ると、体が勝手に動くんだ。" },
    {  70,  1, -1,  0, "それで、満足したのか？" },
    {  80, 26, -1,  0, "満足？冗談じゃねえ！@負けっぱなしで帰れるかってんだ！" },
    {  90,  2, -1,  0, "えぇ……また戦うの？" },
    { 100,  1, -1,  0, "……もう一戦は勘弁してくれ。" },
    { 110,  2, -1,  0, "じゃあ、どうするの？" },
    { 120, 26, -1,  0, "決まってんだろ。@オレに勝ったんだ、ついてってやるぜ！" },
};
inline constexpr LateMessage kEvent619Late[] = { { 10, 20 } };
inline constexpr TalkStep kEvent619Steps[] = {
    { 130, TalkStepKind::JoinBanner, 26 }, { 140, TalkStepKind::JoinBannerExit, 26 } };
inline constexpr Store kEvent619Joins[] = { { StoreKind::Join, 26 } };
inline constexpr Store kEvent619Done[] = { { StoreKind::Flag, 619, 2 } };
inline constexpr Ending kEvent619Endings[] = {
    { .step = 150, .stores = kEvent619Done, .firstFrameStores = kEvent619Joins } };
/// It follows the battle at once: a long wait under the veil while the floor's music comes back.
inline constexpr int kEvent619OpeningWait = 100;
inline constexpr EventScript kEvent619Script{ .lines = kEvent619Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent619Steps, .lateMessages = kEvent619Late, .stage = EventStage::DungeonVeil,
    .openingWait = kEvent619OpeningWait, .endings = kEvent619Endings };

// ピピ's second clue: she reads the colonnade's mark once she has fought enough, and it points to the ice.
inline constexpr TalkLine kEvent611Lines[] = {
    // step speaker slot portrait text
    {  10, 12,  1, 12, "地図の印は、この柱のはずなんだけど……。" },
    {  20,  1, 10,  1, "何か見つかったか？" },
    {  30, 12, -1,  0, "柱の傷が、焼けて読めないの。@熱で、印が溶けちゃってる。" },
    {  40, 12, -1,  0, "もっと場数を踏んだら、@焼け跡からでも読めそうなんだけどなぁ。" },
    {  50,  2, 11,  2, "じゃあ、また来ようね。@ピピならきっと読めるよ！" },
    { 200, 12,  1, 12, "……見えた！@焼け跡の下に、印がもう一つ！" },
    { 210, 12, -1,  0, "ピピ、いっぱい戦ってきたから、@傷の深さで読めるようになったんだ！" },
    { 220,  1, 10,  1, "今度は何て書いてある？" },
    { 230, 12, -1,  0, "「氷の部屋の、北の隅」だって！@宝は、まだ上にあるみたい。" },
    { 240,  2, 11,  2, "第七階層、静寂の氷室だね。" },
    { 250, 12, -1,  0, "寒いのは苦手だけど……@お宝のためなら、我慢するもんね！" },
    { 260,  1, -1,  0, "ピピの根性には、頭が下がるよ。" },
    { 270, 12, -1,  0, "えへへ！@最後まで、一緒に追いかけてよね！" },
};
inline constexpr Jump kEvent611Jumps[] = { { 0, 200, { Measure::BattleCount, 12, Compare::AtLeast, 150 } }, { 0, 10 } };
inline constexpr Store kEvent611Done[] = { { StoreKind::Flag, 611, 2 }, { StoreKind::Flag, 711, 1 } };
inline constexpr Ending kEvent611Endings[] = { { .step = 60 }, { .step = 280, .stores = kEvent611Done } };
inline constexpr EventScript kEvent611Script{ .lines = kEvent611Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .jumps = kEvent611Jumps, .endings = kEvent611Endings };

// ジン again: his sword's spirit wants a stronger necklace.
inline constexpr TalkLine kEvent612Lines[] = {
    // step speaker slot portrait text
    {  10, 34,  0, 34, "おお、御仁たち。@また会えたでござるな。" },
    {  20,  1, 10,  1, "ジン！@刀の精霊は、元気になったか？" },
    {  30,  2, 11,  2, "あの時、光ってたもんね！" },
    {  40,  2, -1,  0, "……あれ？@でも、なんだか元気ない？" },
    {  50,  1, -1,  0, "また、精霊が弱っているのか？" },
    {  60, 34, -1,  0, "左様。この柱廊の熱に当てられて、@精霊がまた眠りかけておるのでござる。" },
    {  70,  2, -1,  0, "じゃあ、また首飾りがいるの？" },
    {  80,  1, -1,  0, "前と同じものでいいのか？" },
    {  90, 34, -1,  0, "いや、より強い力が要る。@精霊の首飾り・改……それがあれば。" },
};
inline constexpr Store kEvent612Done[] = { { StoreKind::Flag, 612, 2 }, { StoreKind::Flag, 616, 1 } };
inline constexpr Ending kEvent612Endings[] = { { .step = 100, .stores = kEvent612Done } };
inline constexpr EventScript kEvent612Script{ .lines = kEvent612Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent612Endings };

// ジン takes one stronger necklace, and sets out for the great spirit's.
inline constexpr TalkLine kEvent616Lines[] = {
    // step speaker slot portrait text
    {  10, 34,  0, 34, "精霊の首飾り・改は、見つかったでござるか。" },
    {  20,  1, 10,  1, "すまない、まだなんだ。" },
    {  30,  2, 11,  2, "町のお店に、改も並んでたよね？@また、お金を貯めなくちゃ！" },
    {  40,  1, -1,  0, "もう少し探してみる。" },
    {  50, 34, -1,  0, "かたじけない。@拙者は、ここで待っておるでござる。" },
    { 200, 34,  0, 34, "おお……！@その首飾り、まさしく。" },
    { 210,  1, 10,  1, "精霊の首飾り・改だ。受け取ってくれ。" },
    { 220,  2, 11,  2, "今度こそ、元気になるといいね！" },
    { 230,  2, -1,  0, "……わぁ。@刀が、青く燃えてる……。" },
    { 240,  2, -1,  0, "あれ？@ジンさん、刀を持ったまま目を閉じちゃった。" },
    { 250,  2, -1,  0, "精霊と、お話ししてるのかな。" },
    { 260,  2, -1,  0, "……あ、行っちゃった。@置き手紙がある！" },
    { 270,  1, -1,  0, "「大精霊の首飾りを求め、さらに上へ参る。@この恩、必ず返すでござる」……か。" },
    { 280,  2, -1,  0, "律儀な人だね。" },
    { 290,  1, -1,  0, "ああ。上の階で、また会えるさ。" },
};
inline constexpr Jump kEvent616Jumps[] = { { 0, 200, { Measure::ItemCount, 29, Compare::AtLeast, 1 } }, { 0, 10 } };
inline constexpr LateMessage kEvent616Late[] = { { 260, 60 } };
inline constexpr PortraitCue kEvent616Cues[] = { { 240, 1, 0, 0 } };
inline constexpr StoryRows kEvent616Rows{ .cues = kEvent616Cues };
inline constexpr Store kEvent616Done[] = { { StoreKind::Flag, 616, 2 }, { StoreKind::Flag, 910, 1 },
    { StoreKind::ItemSubtract, 29, 1 } };
inline constexpr Ending kEvent616Endings[] = { { .step = 60 }, { .step = 300, .stores = kEvent616Done } };
inline constexpr EventScript kEvent616Script{ .lines = kEvent616Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent616Late, .stage = EventStage::DungeonVeil, .jumps = kEvent616Jumps,
    .endings = kEvent616Endings };

// The second stone: frozen over in the scorched colonnades, of all places.
inline constexpr TalkLine kEvent614Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……この柱だけ、凍りついているぞ。" },
    {  30,  2, 11,  2, "ミュウちゃんの石だ！@今度は、青い結晶になってる！" },
    {  40, 11, 10, 11, "灼けた柱廊で氷とはのう。@よほど、居心地がよかったとみえる。" },
    {  50,  2, -1,  0, "来るよ！@冷たいのが飛んでくる！" },
    {  70,  1, 11,  1, "……結晶が剥がれた。@ミュウの石、取り戻したぞ。" },
    { 100, 11, 10, 11, "熱い柱廊で、冷たい石か。@迷子にしては、骨のある奴じゃったのう。" },
    { 110,  2, 11,  2, "ひんやりして気持ちいい……。" },
    { 120,  1, 10,  1, "この石も、ミュウのところへ帰してやろう。" },
};

// The third stone: a wind crystal that spins in the rare-enemy hollow.
inline constexpr TalkLine kEvent615Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "風が……渦を巻いてる！" },
    {  20,  6, 10,  6, "……奥に、何か浮かんでいる。" },
    {  30,  1,  9,  1, "ミュウの石か！" },
    {  50,  2, -1,  0, "緑色の結晶だ！@風を吸い込んで、ぐるぐる回ってる！" },
    {  60,  6, -1,  0, "……風を読め。@動きは速いが、単純だ。" },
    {  70,  1, -1,  0, "行くぞ！" },
    {  90,  2, 11,  2, "やったー！@ミュウちゃんの石、ゲット！" },
    { 100,  6, 10,  6, "……いい風だった。" },
    { 110,  6, -1,  0, "石に戻っても、まだ少し風をまとっている。" },
    { 120,  1,  9,  1, "ミュウの話では、@石は第七階層まで迷い込んだそうだ。" },
};

// clang-format on
