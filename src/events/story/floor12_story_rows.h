// Floor 12's story: アグニ in his flames and his challenge, the two guardians of the scales that hold the rocks, the
// other of リリカ and ザイン found in the chapel, and the main battle: ネネ fought a last time, the voice of the abyss
// shown as the lord of the end and fought beside four guests, and ネネ's story told before she comes along. Lines and
// rows only.
#pragma once

#include "events/story/floor11_story_rows.h"
#include "events/story/seasoned_talk.h"

// clang-format off

// アグニ, the fire incarnate, flares up among the empty pews; he will trust his flame only to seasoned companions.
inline constexpr unsigned kFlameOrange = 0xFF6400;
// アグニ speaks from slot 0, which a cue fills at step 80 and the line at 320 empties with portrait
// 0. The cues at 80 also clear the companions who entered at 10, 20 and 30, so 100, 110 and 130
// fill slots 11, 10 and 9 anew.
inline constexpr TalkLine kEvent1210Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ここが、虚ろなる礼拝堂……。" },
    {  20,  4, 10,  4, "空っぽの長椅子が、@ずっと奥まで並んでいますね。" },
    {  30,  3,  9,  3, "……祈る者のいない礼拝堂か。" },
    {  40,  2, -1,  0, "なんだか、暑くない？" },
    {  50,  4, -1,  0, "奥から、熱が……。" },
    {  60,  4, -1,  0, "きゃっ……！@炎が、柱のように……！" },
    {  70,  2, -1,  0, "な、なに今の！？" },
    {  80, 41, -1,  0, "……人の子か。@我が炎の前に、よくぞ立った。" },
    {  90, 41, -1,  0, "我はアグニ。炎そのものにして、@この礼拝堂の炎を守る者だ。" },
    { 100,  2, 11,  2, "炎、そのもの……？" },
    { 110,  1, 10,  1, "人じゃないのか。" },
    { 120,  1, -1,  0, "……だが、話は通じるようだな。" },
    { 130, 36,  9, 36, "……アグニだと。@職人どもが噂してた、礼拝堂の炎の主か。" },
    { 140,  2, -1,  0, "ガルム、知ってるの？" },
    { 150, 36, -1,  0, "名前だけだ。@番人どもですら、こいつには近寄らねえって話だった。" },
    { 160, 36, -1,  0, "天秤の番人に雇われてた頃に、聞いた。" },
    { 170, 41, -1,  0, "天秤の番人か。@あれらは、門の主の手先にすぎぬ。" },
    { 180, 36, -1,  0, "門の主……？" },
    { 190, 41, -1,  0, "天の門の奥に棲まう者。@登る者を糧として喰らう、深淵の声よ。" },
    { 200, 36, -1,  0, "……胸糞の悪い話だ。" },
    { 210, 41, -1,  0, "我が炎は、その声に抗うためにある。@だが、ひとりでは届かぬ。" },
    { 220,  1, -1,  0, "俺たちと、一緒に戦わないか。" },
    { 230, 36, -1,  0, "おい小僧、いきなり誘うのか。" },
    { 240, 41, -1,  0, "……面白い。@だが、我が炎は弱き者には預けられぬ。" },
    { 250, 41, -1,  0, "戦いの数を重ね、@炎に焼かれぬ強さを得よ。" },
    { 260, 36, -1,  0, "……戦いの数、か。" },
    { 270,  2, -1,  0, "いっぱい戦ってから、@また来いってこと？" },
    { 280,  1, -1,  0, "仲間たちが、もっと場数を踏めば……。" },
    { 290, 41, -1,  0, "そうだ。@汝らの仲間、一人ひとりの強さを見せよ。" },
    { 300, 36, -1,  0, "俺も含めて、ってことか。" },
    { 310, 41, -1,  0, "待っておるぞ、人の子よ。" },
    { 320, 36,  0,  0, "……消えやがった。" },
    { 330,  1, -1,  0, "アグニか。@あれほどの力を、味方にできたら……。" },
    { 340, 36, -1,  0, "やるしかねえな。@傭兵の腕、磨き直してやる。" },
    { 350,  2, -1,  0, "ガルム、やる気だね！" },
    { 360, 36, -1,  0, "あいつの炎を、@正面から越えてやりてえだけだ。" },
    { 370,  1, -1,  0, "頼もしいな。" },
    { 380, 36, -1,  0, "……それより、小僧。" },
    { 390,  2, -1,  0, "？" },
    { 400, 36, -1,  0, "この礼拝堂の奥に、@まだ何かいる気がするぜ。" },
    { 410,  1, -1,  0, "ああ。" },
    { 420,  2, -1,  0, "ネネも、この礼拝堂で待つって……。" },
    { 430,  1, -1,  0, "行こう。@まずは、天秤の番人を越える。" },
    { 440, 36, -1,  0, "おう。" },
};
// Steps 60 and 90 hold their message for 60 ticks, past the 27-tick flare; 80 waits until 200,
// when the 160-tick black is over and アグニ's portrait arrives on the same tick. At 320 the wait
// leaves his slot empty for a moment before anyone speaks of it.
inline constexpr LateMessage kEvent1210Late[] = { { 10, 20 }, { 60, 60 }, { 80, 200 }, { 90, 60 }, { 320, 60 } };
// アグニ's flame flares twice; between the flares the dark swallows the scene and gives him back.
inline constexpr LayerRow kEvent1210Layers[] = {
    { 60, 27, { { { 0, 0, 10 }, { 10, 255, -15 } } }, true, kFlameOrange },
    { 80, 160, { kGardenFadeIn, { 80, 320, -4 } }, false, kStoryBlack },
    { 90, 27, { { { 0, 0, 10 }, { 10, 255, -15 } } }, true, kFlameOrange },
};
// The clearing at tick 70 is hidden by black at 70 * 4 = 280, past 255. The flares on 60 and 90
// are shorter: alpha climbs by 10 a tick, jumps to 255 at tick 10 and falls by 15 a tick, gone at
// 10 + 255 / 15 = 27, their length.
inline constexpr PortraitCue kEvent1210Cues[] = {
    { 80, 70, kEverySlot, 0 }, { 80, 70, kHideWindow, 0 }, { 80, 200, 0, 41 } };
inline constexpr StoryRows kEvent1210Rows{ .cues = kEvent1210Cues };
// Closing this talk also moves flag 1211 to 1; the challenge's own ending later raises it to 2.
inline constexpr Store kEvent1210Done[] = { { StoreKind::Flag, 1210, 2 }, { StoreKind::Flag, 1211, 1 } };
inline constexpr Ending kEvent1210Endings[] = { { .step = 450, .stores = kEvent1210Done } };
inline constexpr EventScript kEvent1210Script{ .lines = kEvent1210Lines, .pictures = kAlertAndJoinPictures,
    .lateMessages = kEvent1210Late, .stage = EventStage::DungeonVeil, .endings = kEvent1210Endings,
    .layers = kEvent1210Layers };

// アグニ's challenge: only a party long in battle (wanderers beaten, four companions seasoned) may face the 炎帝
// (9122); beaten, he shares his flame.
inline constexpr TalkLine kEvent1211Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "アグニ、いないね……。" },
    {  20,  3, 10,  3, "……炎の気配はある。@こちらを、見ているな。" },
    {  30, 24,  0, 24, "まだ足りない、ってことかしら。" },
    {  40, 37,  1, 37, "我々の戦いの数を、@量っているのだろう。" },
    {  50,  2, -1,  0, "もっと、いろんな魔物と戦わなきゃだね。" },
    {  60, 37, -1,  0, "歩き回る魔物にも、@臆せず挑むことだ。" },
    {  70,  2, -1,  0, "うん、がんばろう！" },
    { 200, 41,  0, 41, "……来たか、人の子よ。@汝らの炎、十分に育ったようだ。" },
    { 210,  1, 11,  1, "約束どおり、来たぞ。" },
    { 220, 36, 10, 36, "さあ、見せてもらおうか。@炎そのものの力ってやつを。" },
    { 230, 41, -1,  0, "よかろう。@我は炎帝。この炎、越えてみせよ。" },
    { 240, 41, -1,  0, "越えられぬなら、灰となるがよい。" },
    { 250, 36, -1,  0, "上等だ。" },
    { 260, 41, -1,  0, "参れ！" },
    { 280, 41,  0, 41, "……見事。@汝らの炎、しかと見届けた。" },
    { 290,  2, 11,  2, "やった……！" },
    { 300, 36, 10, 36, "……へっ。@炎帝ってのも、伊達じゃなかったな。" },
    { 310, 41, -1,  0, "汝もな、黒き狼よ。" },
    { 320, 36, -1,  0, "狼呼ばわりは、悪くねえ。" },
    { 330, 41, -1,  0, "約束どおり、@我が炎を汝らに預けよう。" },
    { 340, 36, -1,  0, "歓迎するぜ、炎の大将。" },
    { 350,  4,  9,  4, "アグニさん、よろしくお願いします。" },
    { 360, 36, -1,  0, "ミレアは、誰にでも礼儀正しいな。" },
    { 370, 41, -1,  0, "……良き娘だ。" },
    { 380,  2, -1,  0, "アグニって、あったかいね！" },
    { 390, 41, -1,  0, "炎ゆえな。" },
    { 400, 36, -1,  0, "ははっ。@違えねえ。" },
    { 410, 41, -1,  0, "我が炎を越えたか。@ならば、共に燃えよう。" },
    { 420,  2, -1,  0, "よろしくね、アグニ！" },
};
inline constexpr int kWanderersForTheFlame = 30;
inline constexpr int kBattlesForTheFlame = 300;
// Every row has to hold, so one companion at 299 battles keeps the party on the waiting talk. The
// first row counts wanderer victories, its id left at 0; the others name companions 36, 37, 27 and
// 29 singly, so battles are not summed between them.
inline constexpr Condition kEvent1211Seasoned[] = {
    { Measure::WandererVictories, 0, Compare::AtLeast, kWanderersForTheFlame },
    { Measure::BattleCount, 36, Compare::AtLeast, kBattlesForTheFlame },
    { Measure::BattleCount, 37, Compare::AtLeast, kBattlesForTheFlame },
    { Measure::BattleCount, 27, Compare::AtLeast, kBattlesForTheFlame },
    { Measure::BattleCount, 29, Compare::AtLeast, kBattlesForTheFlame } };
// Kept apart from kEvent1211Rows because the battle base takes StoryRows; CEvent1211 hands these
// to SeasonedFirstStep itself when it leaves step 0. 200 has to be the first line of the
// challenge.
inline constexpr SeasonedRows kEvent1211Seasons{ kEvent1211Seasoned, 200 };
inline constexpr LateMessage kEvent1211Late[] = { { 10, 20 }, { 200, 20 } };
inline constexpr StoryRows kEvent1211Rows{ .loads = kJoinLoads };
inline constexpr TalkStep kEvent1211Steps[] = {
    { 430, TalkStepKind::JoinBanner, 41 }, { 440, TalkStepKind::JoinBannerExit, 41 } };
inline constexpr CEvent::EventEnemy kEvent1211Enemies[] = { { 13, 9122, 1 } };
// The battle stands on step 270, which has no line of its own, between the last words at 260 and
// the after-battle row at 280.
inline constexpr BattleRow kEvent1211Battles[] = { { 270, 220, kEvent1211Enemies } };
inline constexpr int kEvent1211Records[] = { 9122 };
// The record is the enemy's own number, so the enemy table and this one have to change together.
// The lines from 280 set 41, 2 and 36 in their slots again, although 41 and 36 stood there before
// the battle, so the talk after it does not lean on earlier portraits.
inline constexpr AfterBattleRow kEvent1211AfterBattles[] = { { .step = 280, .records = kEvent1211Records } };
inline constexpr Store kEvent1211Done[] = { { StoreKind::Flag, 1211, 2 }, { StoreKind::Join, 41 } };
// Step 80 closes the waiting talk without stores: flag 1211 is left as it was and the challenge
// stays open. The road over the battle ends at 450, where the flag goes to 2 and 41 joins.
inline constexpr Ending kEvent1211Endings[] = { { .step = 80 }, { .step = 450, .stores = kEvent1211Done } };
inline constexpr EventScript kEvent1211Script{ .lines = kEvent1211Lines, .steps = kEvent1211Steps,
    .lateMessages = kEvent1211Late, .stage = EventStage::DungeonVeil, .battles = kEvent1211Battles,
    .afterBattles = kEvent1211AfterBattles, .endings = kEvent1211Endings };

// The main battle: ネネ's last test (9123); the voice of the abyss takes her and shows itself as the lord of the end
// (9124); エステル, クラウ, レオン and サクヤ, not yet joined, stand in the front row against its shadow (a defeat
// goes on alike); ネネ, freed, tells why she tested them and comes along.
inline constexpr TalkLine kEvent1212Lines[] = {
    // step speaker slot portrait text
    {   10, 106, -1, 0, "……来たね、君たち。" },
    {   20, 106, 0, 106, "虚ろなる礼拝堂へ、ようこそ。@ここが、わたしの見張り場所。" },
    {   30, 106, -1, 0, "天秤の番人たちを越えて、@よくここまで来たね。" },
    {   40,  1, 10,  1, "ネネ。@約束どおり、全力で来たぞ。" },
    {   50,  2, 11,  2, "今日こそ、全部教えてもらうからね！" },
    {   60,  1, -1,  0, "天の門のこと。@それに、ネネが何を待っているのか。" },
    {   70, 106, -1, 0, "うん。約束だからね。@でも、その前に――" },
    {   80,  2, -1,  0, "また戦うの！？" },
    {   90, 106, -1, 0, "これが、最後の試し。@わたしの時を、越えてみせて。" },
    {  100,  2, -1,  0, "……分かった。@受けて立つよ！" },
    {  110,  1, -1,  0, "行くぞ、ネネ！" },
    {  130, 106, 0, 106, "……ふふ。@越えられちゃった。" },
    {  140, 106, -1, 0, "……ありがとう。@これで、やっと君たちに――" },
    {  150,  1, 10,  1, "ネネ！？" },
    {  160,  2, 11,  2, "消えた……！？" },
    {  170,  1, -1,  0, "どこだ、ネネ！" },
    {  180,  1, -1,  0, "……この気配は。" },
    {  190,  0, -1,  0, "……ク、ク、ク。" },
    {  200, 108, -1, 0, "……時の番人め。@余計な者どもを、ここまで導きおって。" },
    {  210,  1, -1,  0, "誰だ！" },
    {  220,  1, -1,  0, "姿を見せろ！" },
    {  230,  2, -1,  0, "この声……。@ずっと、大樹の奥から聞こえてた……。" },
    {  240, 25, 11, 25, "……深淵の声、か。" },
    {  241, 108, -1, 0, "我は終焉の主。@天の門の奥に座し、登る者どもを喰らう者。" },
    {  250,  1, -1,  0, "お前が、天の門の主か！" },
    {  260,  2, 11,  2, "ネネをどこへやったの！" },
    {  270, 25,  9, 25, "……構えろ。来るぞ。" },
    {  280, 44, -1,  0, "待ちなさい！" },
    {  290,  1, -1,  0, "この声は……。" },
    {  300, 44, 11, 44, "ようやく姿を見せたわね、終焉の主。" },
    {  310, 42, 10, 42, "師匠の仇、ここで討たせてもらうよ。" },
    {  320, 44, -1,  0, "アルト、リゼ。@今度は、わたしたちが前に立つわ。" },
    {  330, 42, -1,  0, "書庫の時と、同じようにね。" },
    {  340, 108, -1, 0, "霧の小僧に、銀の小娘か。@師と同じく、喰われに来たか。" },
    {  350,  2,  9,  2, "エステルさん、クラウさん……！" },
    {  360, 44, -1,  0, "話はあと！@まだ、来るわよ！" },
    {  370, 45, -1,  0, "おうよ！@獅子も、ここにいるぜ！" },
    {  380, 42, -1,  0, "遅いよ、レオン。" },
    {  390, 45, 11, 45, "待たせたな、アルト！@約束どおり、一緒に戦うぜ！" },
    {  400, 46, 10, 46, "わたくしもおります。@神楽の舞、今こそお見せいたします。" },
    {  410,  1,  9,  1, "レオン、サクヤ……！" },
    {  420, 45, -1,  0, "ネネの嬢ちゃんには借りがある。@ここで返させてもらう！" },
    {  430,  2, 10,  2, "みんな……！" },
    {  440, 45, -1,  0, "前は任せろ！@お前たちは、後ろから頼む！" },
    {  450,  1, -1,  0, "ああ……！" },
    {  460,  2, -1,  0, "みんなで、やっつけよう！" },
    {  470, 44, 11, 44, "行くわよ！" },
    {  480, 108, -1, 0, "よかろう。@まとめて、我が糧としてくれよう。" },
    {  490,  2, -1,  0, "負けないんだから！" },
    {  500,  1, -1,  0, "行くぞ！" },
    {  510, 108, -1, 0, "来い、登る者どもよ。" },
    {  530,  2, 11,  2, "はぁ、はぁ……。" },
    {  540, 44, 10, 44, "……手応えが、ない……。" },
    {  550, 108, 0, 108, "……ク、ク。@今の我は、影にすぎぬ。" },
    {  560,  1,  9,  1, "影……だと？" },
    {  570, 108, -1, 0, "天の門にて待つ。@真の我に喰われる日を、楽しみにしておれ。" },
    {  580, 108, -1, 0, "……登れ。@登るほどに、お前たちは我が糧となる。" },
    {  590,  2,  0,  0, "……消えた。" },
    {  600,  1, -1,  0, "あれが、天の門の主……。" },
    {  610, 33, -1,  0, "……アルト殿。@あれを。" },
    {  620, 40,  0, 40, "……う……。" },
    {  630, 40, -1,  0, "……みんな。" },
    {  640, 33, -1,  0, "ネネ殿……！@無事であったか。" },
    {  650,  2,  1,  2, "ネネ！" },
    {  660, 40, -1,  0, "……わたし、あいつに捕まってた。@君たちが影を退けてくれたから、戻れた。" },
    {  670,  1, 10,  1, "ネネ、話してくれ。@全部。" },
    {  680, 40, -1,  0, "……うん。" },
    {  690, 40, -1,  0, "わたしは、ずっと昔から@天の門の前で、時を見張ってきた。" },
    {  700,  1, -1,  0, "門に喰われる者を、見てきたのか。" },
    {  710,  2, -1,  0, "ずっと、ひとりで……？" },
    {  720, 40, -1,  0, "あいつは、登る者を喰らうたびに強くなる。@だから、門を越えられる者を探してた。" },
    {  730,  1, -1,  0, "それで、俺たちを試していたのか。" },
    {  740, 40, -1,  0, "うん。……ひどいことも、した。@ハルカのことも。" },
    {  750,  2, -1,  0, "ネネ……。" },
    {  760,  1, -1,  0, "もういい。@理由が分かったから。" },
    {  770, 40, -1,  0, "……ありがとう。" },
    {  780, 44, 11, 44, "わたしたちの師匠も、@あの門に挑んで、喰われたのよ。" },
    {  790, 45,  0, 45, "だから、エステルたちは@門を壊そうとしてたんだな。" },
    {  800,  1, -1,  0, "俺たちも、同じだ。@あいつを、頂で倒す。" },
    {  810, 44, -1,  0, "……あなたたちなら、@本当にやれるかもしれないわね。" },
    {  820,  1, -1,  0, "みんなで、やるんだ。" },
    {  830,  2, -1,  0, "うん！" },
    {  840, 45, -1,  0, "いい面構えだ！@気に入った！" },
    {  850,  1, -1,  0, "レオンたちは、これからどうする？" },
    {  851, 45, -1,  0, "俺とサクヤは、もう少し先で鍛え直す。@蒸気の炉心で、また会おうぜ。" },
    {  860, 44, -1,  0, "わたしたちも、まだ行くところがあるの。" },
    {  870, 42, 10, 42, "上の階で、また会おう。@君たち、騒がしいからすぐ分かるさ。" },
    {  880, 45, 11,  0, "じゃあな！" },
    {  890, 46,  1, 46, "皆様、どうかご無事で。" },
    {  900, 46, -1,  0, "舞の加護が、ありますように。" },
    {  910,  1,  0,  0, "……行ってしまったな。" },
    {  920,  2, 11,  2, "また、会えるよね。" },
    {  930, 40,  0, 40, "……ねえ。" },
    {  940,  2, -1,  0, "ネネ？" },
    {  950, 40, -1,  0, "わたしも、一緒に行っていいかな。" },
    {  960, 33,  1, 33, "……私に剣を振るわせた者が、@今度は共に歩むと？" },
    {  970, 40, -1,  0, "……うん。@ハルカ、ごめんね。" },
    {  980, 40, -1,  0, "今度は、わたしの時を@君たちのために使いたいんだ。" },
    {  990,  2, -1,  0, "もちろんだよ！" },
    { 1000,  1, -1,  0, "歓迎するよ、ネネ。" },
    { 1010,  1, -1,  0, "ハルカも、いいだろ？" },
    { 1020, 40, -1,  0, "……ありがとう。" },
    { 1030, 33, -1,  0, "……ふ。@ならば、背中は預けよう、ネネ殿。" },
};
// Several waits outlast a change on their step. At 241 the portrait comes at tick 30 and the words
// at 130; at 610 the black runs for 240 ticks, 33 appears at 300 and speaks at 360; at 880 and 910
// the departures at tick 20 are seen before the message at 110.
inline constexpr LateMessage kEvent1212Late[] = { { 20, 60 }, { 190, 60 }, { 200, 60 }, { 210, 60 }, { 241, 130 },
    { 590, 100 }, { 610, 360 }, { 880, 110 }, { 910, 110 } };
inline constexpr LineThreshold kEvent1212Thresholds[] = { { 140, 60 } };
// Alpha climbs by 3 a tick, turns at tick 120 with 360 and needs 360 / 3 = 120 ticks more, ending
// at 240 as the length says. It is above 255 from tick 86 to 154, and the cues clear the cast at
// 120, in the middle of that span.
inline constexpr LayerRow kEvent1212Layers[] = {
    { 610, 240, { { { 0, 0, 3 }, { 120, 360, -3 } } }, false, kStoryBlack } };
// A line changes one slot at most, so further changes of the same step come from here. At 880 the
// line empties slot 11 of エステル while the cue takes クラウ from 10; at 910 the line empties slot 0 of
// レオン, the cue slot 1 of サクヤ, and tick 110 puts アルト back in 10 together with his message. At 140
// ネネ leaves slot 0 in the middle of her own sentence.
inline constexpr PortraitCue kEvent1212Cues[] = {
    { 140, 30, 0, 0 },
    { 241, 30, 0, 108 },
    { 610, 120, kHideWindow, 0 }, { 610, 120, kEverySlot, 0 }, { 610, 300, 11, 33 },
    { 880, 20, 10, 0 },
    { 910, 20, 1, 0 }, { 910, 110, 10, 1 },
};
// kJoinLoads is copied in by element, so an entry added to it would not come along by itself. The
// other pictures take slots 6 to 9; lines and cues reach the large ones as 100 plus the slot, 106
// for ネネ's look 3 and 108 for the lord of the end, with the small ones beside them in 7 and 9.
inline constexpr StoryPicture kEvent1212Loads[] = { kJoinLoads[0], kJoinLoads[1],
    { .slot = 6, .roster = 40, .look = 3 }, { .slot = 7, .roster = 40, .look = 3, .large = false },
    { .slot = 8, .path = "img1/Chara/Ender_L.png" }, { .slot = 9, .path = "img1/Chara/Ender_S.png" } };
inline constexpr StoryRows kEvent1212Rows{ .cues = kEvent1212Cues, .loads = kEvent1212Loads };
inline constexpr TalkStep kEvent1212Steps[] = {
    { 1040, TalkStepKind::JoinBanner, 40 }, { 1050, TalkStepKind::JoinBannerExit, 40 } };
inline constexpr CEvent::EventEnemy kNeneLastTest[] = { { 13, 9123, 1 } };
inline constexpr CEvent::EventEnemy kLordOfTheEndsShadow[] = { { 13, 9124, 1 } };
// The guests take places 0 to 3 by roster number. They are lent for the battle: this event's
// ending joins 40 and none of them.
inline constexpr GuestRow kChapelGuests[] = {
    { 0, 44, 60, 100 }, { 1, 42, 56, 100 }, { 2, 45, 58, 100 }, { 3, 46, 57, 100 } };
inline constexpr BattleRow kEvent1212Battles[] = {
    { 120, 221, kNeneLastTest },
    { 520, 240, kLordOfTheEndsShadow, kBattleGoesOn, kChapelGuests },
};
inline constexpr int kEvent1212FirstRecords[] = { 9123 };
inline constexpr int kEvent1212SecondRecords[] = { 9124 };
// Each battle needs a row of its own, told apart by record: 9123 resumes the talk at 130 and 9124
// at 530.
inline constexpr AfterBattleRow kEvent1212AfterBattles[] = { { .step = 130, .records = kEvent1212FirstRecords },
    { .step = 530, .records = kEvent1212SecondRecords } };
// ネネ joins by her roster number, 40, though the lines before the second battle call her 106, which
// is a picture's number.
inline constexpr Store kEvent1212Done[] = { { StoreKind::Flag, 1212, 2 }, { StoreKind::Join, 40 } };
inline constexpr Ending kEvent1212Endings[] = { { .step = 1060, .stores = kEvent1212Done } };
inline constexpr EventScript kEvent1212Script{ .lines = kEvent1212Lines, .steps = kEvent1212Steps,
    .lateMessages = kEvent1212Late, .thresholds = kEvent1212Thresholds, .stage = EventStage::DungeonVeil,
    .battles = kEvent1212Battles, .afterBattles = kEvent1212AfterBattles, .endings = kEvent1212Endings,
    .layers = kEvent1212Layers };

// The chapel's footsteps: the one of リリカ and ザイン who did not join on floor 10 is near.
inline constexpr const char* kChapelSteps = "……この足音は。";
inline constexpr const char* kChapelPromise = "礼拝堂で会おうって、言ってたもんね！";
inline constexpr const char* kChapelGoSee = "行ってみよう。";
// Steps 10 to 50 are for a party with リリカ, who hears ザイン; 200 to 240 are for one without her,
// where ザイン hears リリカ. The texts kept as constants are the ones both roads speak.
inline constexpr TalkLine kEvent1213Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, kChapelSteps },
    {  20, 38, 10, 38, "砂漠の剣士さんだ！@この先にいるよっ！" },
    {  30, 32,  1, 32, "鈴も、あの重い足音を聞かせてくれています。" },
    {  40,  2,  0,  2, kChapelPromise },
    {  50,  1, -1,  0, kChapelGoSee },
    { 200,  1, 11,  1, kChapelSteps },
    { 210, 39, 10, 39, "……リリカだ。@この先で、踊っている。" },
    { 220, 32,  1, 32, "鈴も、あの軽やかな足音を聞かせてくれています。" },
    { 230,  2,  0,  2, kChapelPromise },
    { 240,  1, -1,  0, kChapelGoSee },
};
// リリカ's place in the party alone decides: Joined below 1 means she has not come along, and the
// talk opens at 200 with ザイン as the one present. The plain row to 10 is the fallback and stands
// last.
inline constexpr Jump kEvent1213Jumps[] = { { 0, 200, { Measure::Joined, 38, Compare::Below, 1 } }, { 0, 10 } };
inline constexpr LateMessage kEvent1213Late[] = { { 10, 20 }, { 200, 20 } };
inline constexpr StoryRows kChapelJoinRows{ .loads = kJoinLoads };
inline constexpr Store kEvent1213Done[] = { { StoreKind::Flag, 1213, 2 }, { StoreKind::Flag, 1214, 1 } };
// Both roads write the same stores, as event 1214 asks anew who has joined instead of reading
// which road was taken.
inline constexpr Ending kEvent1213Endings[] = {
    { .step = 60, .stores = kEvent1213Done }, { .step = 250, .stores = kEvent1213Done } };
inline constexpr EventScript kEvent1213Script{ .lines = kEvent1213Lines, .lateMessages = kEvent1213Late,
    .stage = EventStage::DungeonVeil, .jumps = kEvent1213Jumps, .endings = kEvent1213Endings };

// ザイン (after his white gear) or リリカ (after her black one) joins at last; once ネネ has come along she greets
// the newcomer.
inline constexpr const char* kChapelSomething = "何かあるのか？";
inline constexpr const char* kChapelDepths = "もしかして、礼拝堂の奥のこと？";
inline constexpr const char* kChapelNeneToo = "うん！@ネネも一緒なんだよ！";
inline constexpr const char* kChapelNeneStrong = "ネネ、すっごく強いんだから！";
inline constexpr const char* kChapelTrusted = "頼もしい仲間だよ。";
// Four talks in one table: ザイン joins over 10 to 340 and リリカ over 510 to 840, and each road splits
// after 110 or 610. The short branch, 120 to 140 or 620 to 640, speaks of a presence still ahead;
// the long one, 200 to 340 or 700 to 840, finds it gone and has ネネ greet the newcomer.
inline constexpr TalkLine kEvent1214Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "――キィン！" },
    {  20,  1, 10,  1, "剣の音だ！" },
    {  30, 39,  0, 39, "……来たか。" },
    {  40,  2, 11,  2, "ザインさん！" },
    {  50, 39, -1,  0, "白い歯車は、ここで斬った。@ようやく、決着がついた。" },
    {  60, 39, -1,  0, "故郷の井戸も、これで動き出す。" },
    {  70,  1, -1,  0, "よかったな、ザイン。" },
    {  80, 39, -1,  0, "お前たちには借りがある。@鐘楼でも、歯車の広間でも。" },
    {  90, 39, -1,  0, "約束だ。@今度こそ、お前たちと行こう。" },
    { 100,  2, -1,  0, "やったぁ！" },
    { 110, 39, -1,  0, "……だが、その前に。" },
    { 120,  1, -1,  0, kChapelSomething },
    { 130,  2, -1,  0, kChapelDepths },
    { 140, 39, -1,  0, "ああ。奥から、嫌な気配がする。@共に斬りに行こう。" },
    { 200,  1, -1,  0, kChapelSomething },
    { 210, 39, -1,  0, "……礼拝堂の奥の気配が、消えている。@お前たちが、斬ったのか。" },
    { 220,  2, -1,  0, kChapelNeneToo },
    { 230, 40,  9, 40, "……久しぶり、砂漠の剣士。" },
    { 240, 39, -1,  0, "……灰色の外套の娘か。@鐘楼の上で、見かけたことがある。" },
    { 250, 40, -1,  0, "今は、君たちの仲間だよ。" },
    { 260, 39, -1,  0, "そうか。" },
    { 270,  2, -1,  0, kChapelNeneStrong },
    { 280,  1, -1,  0, kChapelTrusted },
    { 290, 39, -1,  0, "……知っている。@鐘楼で見た剣は、本物だった。" },
    { 300, 39, -1,  0, "なら、俺の剣も加えよう。" },
    { 310,  2, -1,  0, "ザインさんも、すっごく強いもんね！" },
    { 320, 39, -1,  0, "砂漠でも歯車の森でも、@斬るものは同じだ。" },
    { 330,  1, -1,  0, "よろしく頼む、ザイン。" },
    { 340, 39, -1,  0, "ああ。" },
    { 510,  0, -1,  0, "――タン、タタン！" },
    { 520,  1, 10,  1, "足音……いや、踊りか。" },
    { 530, 38,  0, 38, "あっ、来た来た！" },
    { 540,  2, 11,  2, "リリカ！" },
    { 550, 38, -1,  0, "見て見て！@黒い歯車、ここでやっつけたんだよっ！" },
    { 560, 38, -1,  0, "礼拝堂の真ん中、@最高の踊り場になったでしょ！" },
    { 570,  1, -1,  0, "一人で倒したのか。すごいな。" },
    { 580, 38, -1,  0, "えへへ。@ずっと、練習してたもん！" },
    { 590, 38, -1,  0, "ねえ、約束、覚えてる？@今度こそ、あたしも一緒に行くよっ！" },
    { 600,  2, -1,  0, "もちろん！" },
    { 610, 38, -1,  0, "……でも、その前に。" },
    { 620,  1, -1,  0, kChapelSomething },
    { 630,  2, -1,  0, kChapelDepths },
    { 640, 38, -1,  0, "うん。奥が、すっごく嫌な感じ。@一緒にやっつけに行こうねっ！" },
    { 700,  1, -1,  0, kChapelSomething },
    { 710, 38, -1,  0, "礼拝堂の奥の嫌な感じが、消えてるの。@あなたたちが、やっつけたんでしょ？" },
    { 720,  2, -1,  0, kChapelNeneToo },
    { 730, 40,  9, 40, "……はじめまして、踊り子さん。" },
    { 740, 38, -1,  0, "わぁ、きれいな人！@時計みたいな服だね！" },
    { 750, 40, -1,  0, "ふふ。@わたしは、ネネ。時を見張る者だよ。" },
    { 760, 38, -1,  0, "ネネちゃん！@あたしはリリカ！" },
    { 770,  2, -1,  0, kChapelNeneStrong },
    { 780,  1, -1,  0, kChapelTrusted },
    { 790, 38, -1,  0, "いいなぁ。@あたしも、みんなの役に立ちたいな！" },
    { 800, 38, -1,  0, "あたしの踊り、見逃したら損だよっ！" },
    { 810,  2, -1,  0, "リリカの踊り、楽しみにしてる！" },
    { 820, 38, -1,  0, "任せて！" },
    { 830,  1, -1,  0, "よろしく頼む、リリカ。" },
    { 840, 38, -1,  0, "うんっ！" },
};
// ネネ's lines at 230 and 730 need her in the party, and this test covers that: 1212's ending writes
// its flag to 2 and joins 40 in the same store list.
inline constexpr Condition kChapelBattleDone{ Measure::Flag, 1212, Compare::AtLeast, 2 };
// The road is chosen at 0 and the branch at 110 or 610, with the conditional row ahead of its
// fallback each time; the plain jumps at the branch ends bring both talks of a road to one banner.
// With リリカ in the party and the main battle done, the steps run 10 to 110, 200 to 340, 400, 410
// and end at 420; with neither, 510 to 640, 900, 910 and 920.
inline constexpr Jump kEvent1214Jumps[] = {
    { 0, 510, { Measure::Joined, 38, Compare::Below, 1 } }, { 0, 10 },
    { 110, 200, kChapelBattleDone }, { 110, 120 }, { 140, 400 }, { 340, 400 },
    { 610, 700, kChapelBattleDone }, { 610, 620 }, { 640, 900 }, { 840, 900 },
};
inline constexpr TalkStep kEvent1214Steps[] = {
    { 400, TalkStepKind::JoinBanner, 39 }, { 410, TalkStepKind::JoinBannerExit, 39 },
    { 900, TalkStepKind::JoinBanner, 38 }, { 910, TalkStepKind::JoinBannerExit, 38 } };
inline constexpr Store kEvent1214ZainJoins[] = { { StoreKind::Flag, 1214, 2 }, { StoreKind::Join, 39 } };
inline constexpr Store kEvent1214LirikaJoins[] = { { StoreKind::Flag, 1214, 2 }, { StoreKind::Join, 38 } };
// The ending step settles who joins, 39 at 420 and 38 at 920.
inline constexpr Ending kEvent1214Endings[] = {
    { .step = 420, .stores = kEvent1214ZainJoins }, { .step = 920, .stores = kEvent1214LirikaJoins } };
inline constexpr EventScript kEvent1214Script{ .lines = kEvent1214Lines, .steps = kEvent1214Steps,
    .stage = EventStage::DungeonVeil, .jumps = kEvent1214Jumps, .endings = kEvent1214Endings };

// The guardians of the scales: each one beaten lets a rock fall on the way to the chapel's heart.
inline constexpr TalkLine kEvent1216Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……天秤だ。@巨大な天秤が、宙に浮いている。" },
    {  20,  2, 11,  2, "片方の皿に、誰か乗ってる……？" },
    {  30,  1, -1,  0, "鎧の番人だ。@天秤の番人、というやつか。" },
    {  40,  2, -1,  0, "動いた！" },
    {  50,  1, -1,  0, "来るぞ、リゼ！" },
    {  60,  2, -1,  0, "こっちを量ってるみたい……。" },
    {  70,  1, -1,  0, "天秤なんかに、量られてたまるか。" },
    {  80,  2, -1,  0, "量られる前に、やっつけちゃおう！" },
    {  90,  1, -1,  0, "行くぞ！" },
    { 110,  1, 10,  1, "……天秤が、傾いた。" },
    { 120,  2, 11,  2, "見て、奥の岩が崩れてく！" },
    { 130,  1, -1,  0, "番人が、道を塞いでいたのか。" },
    { 140,  2, -1,  0, "これで、奥へ近づけるね！" },
};
// Steps 10 and 90 have two rows each, of which one is shown: the first speaks as if the keeper had
// already fallen, the second as if this scale were the first. Their order within a step matters,
// since the version rows name just the step.
inline constexpr TalkLine kEvent1217Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "もう一つの天秤か。" },
    {  10,  1, 10,  1, "……天秤だ。@宙に浮いて、揺れている。" },
    {  20,  2, 11,  2, "こっちは、盾を持った番人だね。" },
    {  30,  1, -1,  0, "天秤の守り手……。@道を守っているのか。" },
    {  40,  2, -1,  0, "どいてもらうよ！" },
    {  50,  1, -1,  0, "構えろ！" },
    {  70,  2, 11,  2, "やった……！" },
    {  80,  1, 10,  1, "岩が崩れていく。@道が開けたな。" },
    {  90,  2, -1,  0, "二つの天秤、両方とも傾いたね。" },
    {  90,  2, -1,  0, "この天秤は、傾いたね！" },
    { 100,  1, -1,  0, "ああ。礼拝堂の奥へ行こう。" },
    { 110,  2, -1,  0, "うん！" },
};
/// A guardian of the scales: the own flag its end sets, its enemy, the step it is fought on and the closing step.
struct ScaleGuardianRow {
    // The keeper's flag, 1216, has a reader beyond its own event: the ward's line versions test
    // it.
    int own;
    // Fills both the enemy table and the records, so the two cannot drift apart.
    int enemy;
    // Has to be a step without a line, ten below the first line after the battle: the talk resumes
    // at battleStep + 10, which is 110 for the keeper and 70 for the ward.
    int battleStep;
    int endStep;
};
// Builds a guardian's whole script from one row and one set of lines. Both parameters are
// references, so they have to name objects with static storage. The tables are static members so
// that kScript can be built from them at compile time, and each instantiation owns a set of its
// own.
template <const ScaleGuardianRow& Row, const std::span<const TalkLine>& Lines> struct ScaleGuardianScript {
    static constexpr CEvent::EventEnemy kEnemies[] = { { 13, Row.enemy, 1 } };
    static constexpr BattleRow kBattles[] = { { Row.battleStep, 210, kEnemies } };
    static constexpr int kRecords[] = { Row.enemy };
    static constexpr AfterBattleRow kAfterBattles[] = { { .step = Row.battleStep + 10, .records = kRecords } };
    static constexpr Store kDone[] = { { StoreKind::Flag, Row.own, 2 } };
    static constexpr Ending kEndings[] = { { .step = Row.endStep, .stores = kDone } };
    static constexpr EventScript kScript{ .lines = Lines, .lateMessages = kFirstLineLate,
        .stage = EventStage::DungeonVeil, .battles = kBattles, .afterBattles = kAfterBattles,
        .endings = kEndings };
};
// The ward's scale may be met before the keeper's: then it is the first, and not both have tipped.
inline constexpr LineVersionRow kScaleWardVersions[]
    = { { 10, { Measure::Flag, 1216, Compare::Below, 2 } }, { 90, { Measure::Flag, 1216, Compare::Below, 2 } } };
// While flag 1216 is below 2 the ward's second wording is taken at steps 10 and 90; once the
// keeper has fallen, the first. The keeper's own event has no versions and makes do with
// kChapelJoinRows.
inline constexpr StoryRows kScaleWardRows{ .loads = kJoinLoads, .versions = kScaleWardVersions };
inline constexpr ScaleGuardianRow kScaleKeeper{ 1216, 9120, 100, 150 };
inline constexpr ScaleGuardianRow kScaleWard{ 1217, 9121, 60, 120 };
// The named span exists for the template, whose Lines parameter is a reference and cannot bind to
// the temporary that converting the array would create.
inline constexpr std::span<const TalkLine> kScaleKeeperLines = kEvent1216Lines;
inline constexpr std::span<const TalkLine> kScaleWardLines = kEvent1217Lines;

// clang-format on
