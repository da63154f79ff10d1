// Floor 11's story: ヨミ or カトレア, whichever is missing, found in the dark garden; ルカ's east tablet; the
// gear-makers' true workshop and the scale-keepers who hired ガルム and ヴィクトル; ノワール woken by ミント's luck;
// and ネネ, cloaked and unveiled, testing レオン and サクヤ. Lines and rows only.
#pragma once

#include "events/story/floor10_story_rows.h"
#include "events/story/seasoned_talk.h"

// clang-format off

// The missing one of ヨミ and カトレア comes out of the dark: ヨミ when the altar's choice brought ティナ (and
// カトレア joined on floor 7), カトレア when it brought ラザン.
inline constexpr const char* kGardenDark = "……暗い。@足元まで、闇に沈んでるみたい。";
inline constexpr const char* kGardenHand = "闇に沈む庭園、か。@はぐれるなよ、リゼ。";
// Two talks share the table: steps 10 to 190 are ヨミ's branch and 300 to 580 カトレア's, and the jump
// table picks one. Slot -1 changes no portrait; a named slot takes the row's portrait in place of
// whoever stood there, as step 130 puts 30 in slot 9 where step 80 had put 17. Steps 30 and 330
// name no slot because the cues bring the newcomer in later, out of the dark.
inline constexpr TalkLine kEvent1110Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, kGardenDark },
    {  20,  1, 10,  1, kGardenHand },
    {  30, 31, -1,  0, "……こっち。@きみたちの足音、ちゃんと聞こえてたよ。" },
    {  40, 31, -1,  0, "ひさしぶり。@ぼく、ヨミ。覚えてる？" },
    {  50,  2, 11,  2, "ヨミ！@書庫で会った、道案内の子だ！" },
    {  60, 31, -1,  0, "この庭園は、死んだ人の道がすぐ近くにあるの。@だから、迷う人が多くて。" },
    {  70,  2, -1,  0, "ずっと、ここで道案内してたの？" },
    {  80, 17,  9, 17, "……ヨミか。@熱い砂の階では、世話になったな。" },
    {  90, 31, -1,  0, "炎の騎士。@……まだ、命を燃やしすぎてない？" },
    { 100, 31, -1,  0, "ちゃんと、生きてるね。よかった。" },
    { 110,  2, -1,  0, "ヨミ、あの時も助けてくれたんだね。" },
    { 120, 31, -1,  0, "ぼくは、案内しただけ。" },
    { 130, 30,  9, 30, "わたくしはカトレア。@あなたのお噂は、かねがね伺っていますわ。" },
    { 140, 31, -1,  0, "薔薇の人。@……きみも、生きてる人の匂いがする。" },
    { 150, 30, -1,  0, "当然ですわ。@わたくし、まだまだ死ぬつもりはありませんもの。" },
    { 160, 31, -1,  0, "ふふ。@……ねえ、ぼくも一緒に行っていい？" },
    { 170,  1, -1,  0, "もちろんだ。歓迎するよ、ヨミ。" },
    { 180,  2, -1,  0, "やった！@よろしくね、ヨミ！" },
    { 190, 31, -1,  0, "……うん。@頂までの道、ぼくが迷わせないよ。" },
    { 300,  2, 11,  2, kGardenDark },
    { 310,  1, 10,  1, kGardenHand },
    { 330, 30, -1,  0, "……あら。@ようやくいらっしゃいましたわね。" },
    { 340, 30, -1,  0, "わたくしを、どれほど待たせるおつもり？" },
    { 350,  2, 11,  2, "カトレアさん！？@どうしてこんなところに！" },
    { 360, 16, 10, 16, "この方が、カトレアさん……。@仮面を直した、薔薇の細工師さんですね！" },
    { 370, 30, -1,  0, "ええ。@わたくしが、カトレア・ローゼンですわ。" },
    { 380, 30, -1,  0, "この庭園の薔薇を、@一目見ておきたかったのですけれど……。" },
    { 390,  1,  9,  1, "闇に沈んで、見えなかったのか。" },
    { 400, 30, -1,  0, "そのとおりですわ。@おまけに、帰り道まで闇の中。" },
    { 410,  2, -1,  0, "迷子になってたの？" },
    { 420, 30, -1,  0, "ま、迷子ではありませんわ！@少し、道を確かめていただけです。" },
    { 430, 16, -1,  0, "文献によれば、この庭園は@光の届かない造りになっているそうです。" },
    { 440, 30, -1,  0, "……あら、物知りな方ですのね。" },
    { 450,  1, -1,  0, "一人で進むのは危険だ。@俺たちと一緒に来ないか。" },
    { 460, 30, -1,  0, "わたくしに、ついてこいと？" },
    { 470, 16, -1,  0, "頂には、もっときれいな庭園が@あるかもしれませんよ！" },
    { 480, 30, -1,  0, "……ふうん。" },
    { 490,  1, -1,  0, "仮面を直してくれた礼も、まだだしな。" },
    { 500, 30, -1,  0, "覚えていらしたのね。@……よろしいですわ。" },
    { 510, 30, -1,  0, "この程度の闇、わたくしには造作もありませんけれど。@ご一緒してさしあげますわ。" },
    { 520,  1, -1,  0, "ああ。よろしく、カトレア。" },
    { 530,  2, -1,  0, "素直じゃないなぁ。" },
    { 540, 30, -1,  0, "何かおっしゃいまして？" },
    { 550,  1, -1,  0, "いや、何でもない。" },
    { 560, 16, -1,  0, "よろしくお願いします、カトレアさん！" },
    { 570, 30, -1,  0, "ええ。よろしくってよ。" },
    { 580, 30, -1,  0, "頂の薔薇は、わたくしが@いちばんに見つけてさしあげますわ。" },
};
// Flag 513 at 2 sends step 0 to 10; the row without a condition is the fallback to 300 and stands
// after it. The last row carries 310 over to 330, as the tables have no step 320.
inline constexpr Jump kEvent1110Jumps[] = {
    { 0, 10, { Measure::Flag, 513, Compare::Equal, 2 } }, { 0, 300 }, { 310, 330 } };
// Steps 30 and 330 hold their message until tick 220, after the black layer ends at 160 and the
// portrait arrives at 180, so the voice comes once the scene is back.
inline constexpr LateMessage kEvent1110Late[] = { { 10, 20 }, { 30, 220 }, { 300, 20 }, { 330, 220 } };
// The dark swallows the pair and gives back the one it held.
inline constexpr AlphaSegment kGardenFadeIn{ 0, 0, 4 };
// A segment reads as start tick, alpha at that tick and change per tick. Here alpha climbs by 4
// from 0, and from tick 80 it falls from 320 by 4, reaching 0 at 80 + 320 / 4 = 160, the layer's
// length. Length and slope have to change together, or the fade is cut off while still visible.
inline constexpr LayerRow kEvent1110Layers[] = {
    { 30, 160, { kGardenFadeIn, { 80, 320, -4 } }, false, kStoryBlack },
    { 330, 160, { kGardenFadeIn, { 80, 320, -4 } }, false, kStoryBlack },
};
// Tick 70 falls while the ramp stands at 70 * 4 = 280, above 255, so portraits and window go
// unseen under full black. The newcomer, 31 or 30, takes slot 0 at 180, twenty ticks after the
// layer has ended.
inline constexpr PortraitCue kEvent1110Cues[] = {
    { 30, 70, kEverySlot, 0 }, { 30, 70, kHideWindow, 0 }, { 30, 180, 0, 31 },
    { 330, 70, kEverySlot, 0 }, { 330, 70, kHideWindow, 0 }, { 330, 180, 0, 30 },
};
inline constexpr StoryRows kEvent1110Rows{ .cues = kEvent1110Cues };
inline constexpr TalkStep kEvent1110Steps[] = {
    { 200, TalkStepKind::JoinBanner, 31 }, { 210, TalkStepKind::JoinBannerExit, 31 },
    { 590, TalkStepKind::JoinBanner, 30 }, { 600, TalkStepKind::JoinBannerExit, 30 } };
// Who joins differs between the branches, so each has its own store list; flag 1110 goes to 2 on
// either road and tells that the meeting took place, not who was met.
inline constexpr Store kEvent1110YomiJoins[] = { { StoreKind::Flag, 1110, 2 }, { StoreKind::Join, 31 } };
inline constexpr Store kEvent1110CattleyaJoins[] = { { StoreKind::Flag, 1110, 2 }, { StoreKind::Join, 30 } };
// The join is written on the step after the banner's exit, 220 or 610, not when the banner
// appears.
inline constexpr Ending kEvent1110Endings[] = {
    { .step = 220, .stores = kEvent1110YomiJoins }, { .step = 610, .stores = kEvent1110CattleyaJoins } };
inline constexpr EventScript kEvent1110Script{ .lines = kEvent1110Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1110Steps, .lateMessages = kEvent1110Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent1110Jumps, .endings = kEvent1110Endings, .layers = kEvent1110Layers };

// ルカ and the mist shrine's record: sealed until she has fought long and the party has gathered many finds; then
// the east tablet of the steam core's door comes out of the mist.
inline constexpr int kEastTablet = 846;
inline constexpr const char* kShrineRecord = "アルトさん。@この庭園の奥に、霧の社の記録が@眠っているようです。";
inline constexpr const char* kShrineRecordAsked = "霧の社の？";
// Steps 10 to 50 are the visit that finds the shrine sealed; 200 to 340 are the one that opens it,
// with 300 and 310 left out of the lines because the item banner stands there.
inline constexpr TalkLine kEvent1111Lines[] = {
    // step speaker slot portrait text
    {  10, 21,  0, 21, kShrineRecord },
    {  20,  1, 10,  1, kShrineRecordAsked },
    {  30, 21, -1,  0, "はい。ただ、封じられていて……。@社の巫女の力が、まだ足りないのです。" },
    {  40, 21, -1,  0, "もっと戦いの経験を積み、@魔物から多くの品を集めれば……。" },
    {  50, 21, -1,  0, "その時、また来てください。@私は、ここで祈っています。" },
    { 200, 21,  0, 21, kShrineRecord },
    { 210,  1, 10,  1, kShrineRecordAsked },
    { 220, 21, -1,  0, "……今なら、封を解けそうです。" },
    { 230, 21, -1,  0, "旅の間に集めた品々の力、@そして私の積んだ経験が、鍵になります。" },
    { 240,  2, 11,  2, "ルカさん、がんばって！" },
    { 250, 21, -1,  0, "霧よ、社の記憶よ……。@私の祈りに、応えて。" },
    { 260,  2, -1,  0, "わぁ……石版が出てきた！" },
    { 270, 21, -1,  0, "東の石版……。@社が消える前、巫女たちが刻んだものです。" },
    { 280,  2, -1,  0, "何が書いてあるの？" },
    { 290, 21, -1,  0, "上の階、蒸気の炉心の扉を開く@四つの石版の、一つだそうです。" },
    { 320,  2, -1,  0, "ほかの石版も、どこかにあるんだね。" },
    { 330,  1, -1,  0, "大事に持っていこう。" },
    { 340, 21, -1,  0, "はい。@社の巫女として、必ず全部揃えてみせます。" },
};
inline constexpr int kLucaBattlesForTheTablet = 240;
inline constexpr int kDropsForTheTablet = 100;
// Both conditions have to hold. The first counts the battles of companion 21, ルカ; the second
// counts drops and leaves its id column at 0. With 240 battles but 99 drops the talk still starts
// at 10.
inline constexpr Condition kEvent1111Seasoned[] = {
    { Measure::BattleCount, 21, Compare::AtLeast, kLucaBattlesForTheTablet },
    { Measure::DropsCollected, 0, Compare::AtLeast, kDropsForTheTablet } };
// 200 is the step the talk opens on once the conditions hold, so it has to match the first line of
// the second visit.
inline constexpr SeasonedRows kEvent1111Rows{ kEvent1111Seasoned, 200 };
inline constexpr LateMessage kEvent1111Late[] = { { 10, 20 }, { 200, 20 } };
inline constexpr TalkStep kEvent1111Steps[] = {
    { 300, TalkStepKind::ItemBanner, kEastTablet }, { 310, TalkStepKind::ItemBannerExit, kEastTablet } };
// The banner at 300 merely shows the tablet; the item is given here, at the ending, together with
// the flag.
inline constexpr Store kEvent1111Done[] = { { StoreKind::Flag, 1111, 2 }, { StoreKind::ItemSet, kEastTablet, 1 } };
// The sealed visit ends at 60 without stores, so flag 1111 stays as it was and the shrine is still
// to be opened. The second visit ends at 350 and writes flag and tablet together.
inline constexpr Ending kEvent1111Endings[] = { { .step = 60 }, { .step = 350, .stores = kEvent1111Done } };
inline constexpr EventScript kEvent1111Script{ .lines = kEvent1111Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1111Steps, .lateMessages = kEvent1111Late, .stage = EventStage::DungeonVeil,
    .endings = kEvent1111Endings };

// The gear-makers' true workshop: the gears feed the chapel's scales, and the scales' keepers hired the guards.
inline constexpr TalkLine kEvent1112Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……歯車の音が、ここまで響いている。" },
    {  20,  2, 11,  2, "影の大広間から続いてた、あの歯車だね。" },
    {  30, -1, -1,  0, "闇の庭園の奥で、巨大な歯車がゆっくりと回り続けている。@その先に、朽ちた工房の跡が見える。" },
    {  40,  2, -1,  0, "工房……？" },
    {  50,  1, -1,  0, "歯車の職人たちの、@仕事場だったのかもしれないな。" },
    {  60,  2, -1,  0, "ガルム、ここ知ってる？" },
    {  70, 36,  0, 36, "……ああ。@俺を雇った連中の、本当の工房だ。" },
    {  80,  2, -1,  0, "本当の？" },
    {  90, 37,  1, 37, "職人たちは、この歯車で@上の階の礼拝堂へ力を送っていたのだ。" },
    { 100,  2, -1,  0, "礼拝堂に、力を？" },
    { 110,  2, -1,  0, "何のために？" },
    { 120, 36, -1,  0, "……天秤を動かすためだとよ。@礼拝堂には、でかい天秤があるらしい。" },
    { 130, 37, -1,  0, "その天秤の番人どもが職人たちを雇い、@職人たちが我々を雇った。" },
    { 140, 36, -1,  0, "上に行く奴を止めろ、ってな。@番人どもは、礼拝堂に誰も入れたくねえらしい。" },
    { 150, 37, -1,  0, "礼拝堂の奥で、何かを守っているのだろう。" },
    { 160,  1, -1,  0, "天秤の番人……。" },
    { 170, 36, -1,  0, "気をつけろよ、小僧。@あいつら、金払いはいいが、目がおかしい。" },
    { 180, 37, -1,  0, "雇い主の顔を、拝んでやりたいのでな。@礼拝堂までは、我々も付き合おう。" },
    { 190,  1, -1,  0, "ああ。頼りにしてる。" },
};
// The second row reaches past this event: it moves flag 1210 to 1, which that event's own ending
// later raises to 2. It carries kChapelThreadsDone as its condition, while the event's own flag is
// written without one.
inline constexpr Store kEvent1112Done[] = {
    { StoreKind::Flag, 1112, 2 }, { StoreKind::Flag, 1210, 1, kChapelThreadsDone } };
inline constexpr Ending kEvent1112Endings[] = { { .step = 200, .stores = kEvent1112Done } };
inline constexpr EventScript kEvent1112Script{ .lines = kEvent1112Lines, .pictures = kAlertAndJoinPictures,
    .lateMessages = kFirstLineLate, .stage = EventStage::DungeonVeil, .endings = kEvent1112Endings };

// ノワール, a living grimoire asleep in the garden's depths, found by ミント's four-leaf luck.
inline constexpr TalkLine kEvent1113Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "ここが、ミントの言っていた場所か。" },
    {  20,  2, 11,  2, "庭園の一番奥……。@なんだか、空気が重いね。" },
    {  30,  1, -1,  0, "古い本棚が、闇の中に並んでいる。" },
    {  40,  1, -1,  0, "……一冊だけ、光っている本がある。" },
    {  50,  0, -1,  0, "……誰だ。@余の眠りを妨げる者は。" },
    {  60, 48,  0, 48, "ほう。@余を読み解ける者が、まだおったとはな。" },
    {  70, 47,  9, 47, "やっぱり！@四つ葉が教えてくれたとおりだよ！" },
    {  80, 47, -1,  0, "この本ね、しゃべる魔導書なんだって！" },
    {  90,  1, -1,  0, "本が……しゃべるのか。" },
    { 100,  2, -1,  0, "すごーい！" },
    { 110, 47, -1,  0, "星屑の回廊で、四つ葉が三つ並んで、@この場所を指してたの！" },
    { 120, 48, -1,  0, "四つ葉の娘か。@運だけで余に辿り着くとは、愉快なことだ。" },
    { 130, 47, -1,  0, "運も実力のうちだよ！" },
    { 140, 48, -1,  0, "……ふむ。@余はノワール。古き術を記した書である。" },
    { 150,  1, -1,  0, "ノワール、ここで何をしているんだ？" },
    { 160, 47, -1,  0, "ずっと、ひとりぼっちで眠ってたんだって。" },
    { 170,  1, -1,  0, "ひとりで……。" },
    { 180,  2, -1,  0, "さびしくなかったの？" },
    { 190, 47, -1,  0, "ノワールはね、読んでくれる人を@ずっと待ってたんだよ。" },
    { 200, 47, -1,  0, "ねえ、わたしたちと一緒に行こうよ！" },
    { 210,  1, -1,  0, "頂まで行けば、@読んでくれる人もきっと見つかる。" },
    { 220,  2, -1,  0, "あたしたちが読んであげてもいいよ！" },
    { 230, 47, -1,  0, "リゼちゃん、魔導書の字、読めるの？" },
    { 240,  1, -1,  0, "……魔導書の字は、難しそうだな。" },
    { 250,  2, -1,  0, "う、うーん……。" },
    { 260,  2, -1,  0, "がんばって読むもん！" },
    { 270,  1, -1,  0, "頼もしいな。" },
    { 280, 47, -1,  0, "ね、ノワール。@みんな、いい人たちでしょ？" },
    { 290,  1, -1,  0, "どうだ、ノワール。" },
    { 300, 47, -1,  0, "今日はね、四つ葉が三つも見つかったんだよ！@きっと、いい日になるよ！" },
    { 310, 48, -1,  0, "……よかろう。@人間どもの旅、余が書き記してやろうではないか。" },
    { 320,  1, -1,  0, "ありがとう、ノワール。よろしく頼む。" },
};
// The banner steps follow the last line at 320 and lead to the ending at 350; a line added at the
// talk's end has to push all three on.
inline constexpr TalkStep kEvent1113Steps[] = {
    { 330, TalkStepKind::JoinBanner, 48 }, { 340, TalkStepKind::JoinBannerExit, 48 } };
inline constexpr Store kEvent1113Done[] = { { StoreKind::Flag, 1113, 2 }, { StoreKind::Join, 48 } };
inline constexpr Ending kEvent1113Endings[] = { { .step = 350, .stores = kEvent1113Done } };
inline constexpr EventScript kEvent1113Script{ .lines = kEvent1113Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1113Steps, .lateMessages = kFirstLineLate, .stage = EventStage::DungeonVeil,
    .endings = kEvent1113Endings };

// ネネ tests レオン and サクヤ in the dark, sheds her cloak in a light, and leaves them spent but alive.
inline constexpr unsigned kMagenta = 0xFF00FF;
// ネネ's number changes with her look: 103 up to step 130 and 106 at 160, since a cue swaps the
// portrait during 140. Her rows name no slot after step 70, so slot 0 keeps the cloaked picture
// until that cue.
inline constexpr TalkLine kEvent1114Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……この先で、誰かが戦っている。" },
    {  20,  2, 11,  2, "剣の音……！" },
    {  30,  1, -1,  0, "急ごう！" },
    {  40,  2, -1,  0, "うん！" },
    {  60, 45, -1,  0, "ぐっ……！@まだだ、まだ倒れねえ！" },
    {  70, 103, 0, 103, "獅子の戦士。@……まだ、時が浅いね。" },
    {  80, 45, -1,  0, "ネネ……！@何度でも、挑んでやる！" },
    {  90, 103, -1, 0, "何度でも、か。@時は、そんなに待ってくれないよ。" },
    { 100, 46, -1,  0, "――神楽、花吹雪！" },
    { 110, 103, -1, 0, "神楽の巫女も。@……二人とも、少し強くなったかな。" },
    { 120, 46, 11, 46, "レオン、下がって！@わたくしが時を稼ぎます！" },
    { 130, 103, -1, 0, "でも、まだ足りない。@わたしの本当の姿を、見せてあげる。" },
    { 140, 45, -1,  0, "なっ……！@外套の下から、光が……！" },
    { 150, 46, -1,  0, "これが、時を見張る者の……。" },
    { 160, 106, -1, 0, "天の門を越えるには、@この光を越えなければいけない。……またね。" },
    { 170,  2, -1,  0, "レオンさん！サクヤさん！@大丈夫！？" },
    { 180,  4,  0,  4, "……お二人とも気を失っていますが、@命に別状はありません。" },
    { 190,  3,  1,  3, "……ネネの光にやられたか。" },
    { 200,  2, -1,  0, "ネネ、ひどいよ……。" },
    { 210,  3, -1,  0, "手加減はしていた。@でなければ、二人とも生きてはいまい。" },
    { 220,  2, -1,  0, "そうなの……？" },
    { 230,  1, -1,  0, "ネネは、試しているだけなんだな。@俺たちも、あの二人も。" },
    { 240,  2, -1,  0, "でも、どうしてそこまで……。" },
    { 250,  1, -1,  0, "天の門を越えられる者を、探しているんだ。" },
    { 260,  4, -1,  0, "お二人が目を覚ますまで、@ここで休ませてあげましょう。" },
    { 270,  3, -1,  0, "……しばらく、俺が見張っておこう。" },
    { 280,  1, -1,  0, "ボルド……。" },
    { 290,  3, -1,  0, "目を覚ませば、自分で歩く連中だ。@俺もすぐに追いつく。" },
    { 300,  1, -1,  0, "……分かった。頼む。" },
    { 310,  1, -1,  0, "礼拝堂で、ネネが待っている。@行こう、リゼ。" },
    { 320,  2, -1,  0, "うん……！" },
};
inline constexpr Jump kEvent1114Jumps[] = { { 40, 60 } };
inline constexpr LateMessage kEvent1114Late[] = { { 10, 20 }, { 60, 220 }, { 140, 100 }, { 170, 220 } };
inline constexpr LineThreshold kEvent1114Thresholds[] = { { 60, 240 }, { 100, 30 } };
// The dark, a light at its end, the magenta of サクヤ's dance (solid at first), ネネ's unveiling, the dark again.
inline constexpr LayerRow kEvent1114Layers[] = {
    { 60, 180, { kGardenFadeIn, { 81, 396, -4 } }, false, kStoryBlack },
    { 60, 241, { { { 0, 0, 0 }, { 230, 128, -12 } } } },
    { 100, 10, { { { 0, 255, 0 } } }, false, kMagenta },
    { 100, 30, { { { 0, 0, 0 }, { 10, 200, -10 } } }, true, kMagenta },
    { 140, 60, { { { 0, 0, 13 }, { 31, 377, -13 } } } },
    { 170, 160, { kGardenFadeIn, { 81, 316, -4 } }, false, kStoryBlack },
};
// Each swap is timed to be covered. At step 140 the light has climbed to 20 * 13 = 260, above 255,
// when the unveiled 106 replaces 103 in slot 0. At 170 the black stands at 280 on tick 70: every
// slot is cleared, then リゼ and アルト are put back in 11 and 10, so the clearing row has to stay
// ahead of theirs.
inline constexpr PortraitCue kEvent1114Cues[] = {
    { 60, 70, kEverySlot, 0 }, { 60, 70, kHideWindow, 0 }, { 60, 220, 10, 45 },
    { 140, 20, 0, 106 },
    { 170, 70, kHideWindow, 0 }, { 170, 70, kEverySlot, 0 }, { 170, 70, 11, 2 }, { 170, 70, 10, 1 },
};
inline constexpr StoryRows kEvent1114Rows{ .cues = kEvent1114Cues, .loads = kNeneLooks };
inline constexpr Store kEvent1114Done[] = { { StoreKind::Flag, 1114, 2 } };
inline constexpr Ending kEvent1114Endings[] = { { .step = 330, .stores = kEvent1114Done } };
// Layers of one step run side by side. At 60 the black ends at 180, while the light waits at alpha
// 0 until 230, shows at 128 and falls by 12 a tick, gone by 241. At 100 solid magenta holds for 10
// ticks, then the second layer takes over at 200 and fades out by tick 30.
inline constexpr EventScript kEvent1114Script{ .lines = kEvent1114Lines, .pictures = kAlertAndJoinPictures,
    .lateMessages = kEvent1114Late, .thresholds = kEvent1114Thresholds, .stage = EventStage::DungeonVeil,
    .jumps = kEvent1114Jumps, .endings = kEvent1114Endings, .layers = kEvent1114Layers };

// clang-format on
