// Floor 5's story: ルカ and the three finds of her shrine, 紅葉's lamp and the chief of the water spirits, オルガ and
// the altar's earth crest, ティナ and ラザン at the altar's flame and the choice between them, ピピ's treasure box,
// ソフィア behind her barrier, アイリス and her bell, and the first of the library keeper's stones. Lines and rows
// only; the drawings of their own are in floor05_story.cpp.
#pragma once

#include "events/story/five_stones.h"

// clang-format off

// ルカ, the last maiden of the shrine lost in the mist, takes its bell, key and feather, and joins.
inline constexpr TalkLine kEvent510Lines[] = {
    // step speaker slot portrait text
    {  10, 21,  0, 21, "……その鈴の音。@どうか、もう一度鳴らしていただけませんか。" },
    {  20,  1, 11,  1, "鈴……？@坑道で拾った、この鈴のことか？" },
    {  30,  3, 10,  3, "霧をまとった装束……。@書庫の記録にあった、社の巫女か。" },
    {  40, 21, -1,  0, "私はルカ・ミストラル。@霧の社に仕えていた、巫女の末裔です。" },
    {  50,  3, -1,  0, "社は、霧ごと消えたと記されていた。" },
    {  60, 21, -1,  0, "ええ。私が幼い頃のことです。@社は霧に呑まれ、大樹のどこかへ消えました。" },
    {  70,  2,  1,  2, "じゃあ、この鈴と鍵と羽根って……！" },
    {  80, 21, -1,  0, "この鈴の音……間違いありません。@社の本殿に掛けられていた、巫女の鈴です。" },
    {  90, 21, -1,  0, "鍵は本殿の扉の鍵。@黒い羽根は、巫女が舞う時の飾りです。" },
    { 100,  2, -1,  0, "三つとも、ルカさんの社のものだったんだ！" },
    { 110, 21, -1,  0, "社が消えた時、三つは散り散りになりました。@もう二度と見つからないと思っていました。" },
    { 120, 21, -1,  0, "それを、あなた方が……@坑道と書庫と、熱砂の階から。" },
    { 130, 21, -1,  0, "どれほど探しても、@私には一つも見つけられなかったのに。" },
    { 140,  3, -1,  0, "……探すつもりで探したわけではない。@道の途中にあっただけだ。" },
    { 150, 21, -1,  0, "それでも、拾い上げてくださった。@持ち主を探そうとしてくださった。" },
    { 160, 21, -1,  0, "それが、どれほど嬉しいことか。" },
    { 170,  2, -1,  0, "えへへ……。@それで、社はどこにあるの？" },
    { 180, 21, -1,  0, "霧は、今も大樹の上の方に漂っています。@社は、その霧の奥に眠っているはずです。" },
    { 190, 21, -1,  0, "三つが揃えば、霧は道を示すでしょう。@社の扉へ続く、本当の道を。" },
    { 200, 21, -1,  0, "けれど、霧の奥には、@社を呑んだものが潜んでいるかもしれません。" },
    { 210,  1, -1,  0, "一人で行くつもりなのか？" },
    { 220,  2, -1,  0, "危ないよ！" },
    { 230, 21, -1,  0, "巫女の務めです。@……ずっと、一人で探してきましたから。" },
    { 240, 21, -1,  0, "あの……それで、もし。@もし、ご迷惑でなければ、なのですが。" },
    { 250, 21, -1,  0, "三つの品を、私に託していただけますか。" },
    { 260,  2, -1,  0, "もちろんだよ！@最初から、持ち主に返すつもりだったもん。" },
    { 270, 21, -1,  0, "……ありがとうございます。" },
    { 280,  1, -1,  0, "一人で霧の奥へ行くより、@俺たちと一緒に登らないか？" },
    { 290, 21, -1,  0, "私が、皆さんと……？" },
    { 300,  2, -1,  0, "うん！どうせ、あたしたちも上に行くんだし！" },
    { 310,  3, -1,  0, "霧の魔術の使い手は、いて損はない。" },
    { 320,  1, -1,  0, "ボルドも、こう言ってる。" },
    { 330,  2, -1,  0, "ボルドさん、素直じゃないんだから。" },
    { 340,  2, -1,  0, "ね、ルカさん。一緒に行こうよ！" },
    { 350, 21, -1,  0, "……霧の中で、ずっと一人でした。@誰かと並んで歩くのは、久しぶりです。" },
    { 360, 21, -1,  0, "私の霧の術、皆さんのために使わせてください。" },
    { 370,  1, -1,  0, "ああ。よろしく頼む、ルカ。" },
    { 380, 21, -1,  0, "社の道が見えたら、必ずお知らせします。@きっと、もっと上の階層でしょうね。" },
    { 390,  2, -1,  0, "その時は、みんなで行こうね！" },
    { 400, 21, -1,  0, "はい。三つの品は、大切にお預かりします。" },
    { 410, 21, -1,  0, "鈴の音が、少しだけ明るく聞こえますね。" },
};
// Neither step has a line row: the talk ends at 410 and these two carry it over 420 and 430 to the
// ending at 440. The 21 here is the speaker number in the lines above and the number in the Join
// store below, so all three change together.
inline constexpr TalkStep kEvent510Steps[] = {
    { 420, TalkStepKind::JoinBanner, 21 }, { 430, TalkStepKind::JoinBannerExit, 21 } };
// Her tablets wait on floors 11, 13 and 14; the three finds go to her.
inline constexpr Store kEvent510Done[] = { { StoreKind::Flag, 510, 2 }, { StoreKind::Flag, 1111, 1 },
    { StoreKind::Flag, 1310, 1 }, { StoreKind::Flag, 1410, 1 }, { StoreKind::ItemZero, 823 },
    { StoreKind::ItemZero, 822 }, { StoreKind::ItemZero, 821 }, { StoreKind::Join, 21 } };
// Step 440 is ten past the banner's exit at 430. A line added to this talk has to keep its step
// below 420, or the banner and this ending have to move up with it.
inline constexpr Ending kEvent510Endings[] = { { .step = 440, .stores = kEvent510Done } };
// CEvent510 takes this script as a template argument, so it and the tables it names have to stay
// compile-time constants.
inline constexpr EventScript kEvent510Script{ .lines = kEvent510Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent510Steps, .stage = EventStage::DungeonVeil, .endings = kEvent510Endings };

// The chief of the water spirits (9050) holds 紅葉's lamp; she gets it back and joins.
inline constexpr TalkLine kEvent511Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "水の音……。@祭壇の奥から、すごい水の音がするよ。" },
    {  20,  2, -1,  0, "あっ、あそこ！@誰か、魔物に囲まれてる！" },
    {  30,  1, 10,  1, "紅葉だ！" },
    {  40,  1, -1,  0, "一人で水妖の長に挑んだのか！" },
    {  50, 23,  0, 23, "あんたら……！@なんで、こんなとこまで。" },
    {  60,  2, -1,  0, "グレンさんと約束したの！@灯も指輪も、取り戻すって！" },
    {  70,  4, 10,  4, "紅葉さん、下がってください！@その怪我では無理です！" },
    {  80,  1, 10,  1, "灯は、あいつが持っているんだな？" },
    {  90,  2, -1,  0, "あの青く光ってるの、きっとそうだよ！" },
    { 100, 23, -1,  0, "……おおきに。@ほな、うちも踊らせてもらうで！" },
    { 110,  2, -1,  0, "いっくよー！" },
    { 130, 23,  0, 23, "……やった。@水妖の長、倒れたわ。" },
    { 140,  1, 10,  1, "紅葉、怪我は大丈夫か？" },
    { 150,  2, 11,  2, "見て、水の中に灯が！" },
    { 160, 23, -1,  0, "うちの灯や……。@やっと、帰ってきてくれた。" },
    { 170,  2, -1,  0, "よかったね、紅葉さん！" },
    { 180,  2, -1,  0, "これ、グレンさんに見せに行くんだよね？" },
    { 190, 23, -1,  0, "せやな。@あの人に、まず一つ目の証を。" },
    { 220,  1, -1,  0, "灯は、紅葉が持っていてくれ。" },
    { 230,  2, -1,  0, "指輪を取り戻したら、@一緒にグレンさんのところへ行こう！" },
    { 240, 23, -1,  0, "一緒に……？" },
    { 250,  2, -1,  0, "うん！マリルさんを探すんでしょ？@一人より、みんなの方が早いよ！" },
    { 260, 23, -1,  0, "……あんたら、ほんまにお人好しやなぁ。" },
    { 270,  1, -1,  0, "灼けた柱廊の岩窟王。@マリルは、そこにいるはずだ。" },
    { 280, 23, -1,  0, "うちの灯があったら、柱廊でも迷わへんよ。@道案内は任しとき。" },
    { 290, 23, -1,  0, "この灯りがあれば、迷わへんよ。@……うちの一族の、決まり文句や。" },
    { 300,  1, -1,  0, "頼りにしてる、紅葉。" },
    { 310,  2, -1,  0, "よろしくね！" },
    { 320, 23, -1,  0, "こちらこそ、よろしゅう。" },
};
// These rows fill the gaps in the lines. The talk stops at 190, the banner for item 839 takes 200
// and 210, and the talk resumes at 220; after the last line at 320 the join banner takes 330 and
// 340. A line row given one of these numbers would share its step with a banner.
inline constexpr TalkStep kEvent511Steps[] = {
    { 200, TalkStepKind::ItemBanner, 839 }, { 210, TalkStepKind::ItemBannerExit, 839 },
    { 330, TalkStepKind::JoinBanner, 23 }, { 340, TalkStepKind::JoinBannerExit, 23 } };
// The 9050 here has to agree with the number in kEvent511Records, which is the one the row after
// the battle works with.
inline constexpr CEvent::EventEnemy kEvent511Enemies[] = { { 13, 9050, 1 } };
// The fight sits on step 120, which the lines leave free: 110 is the last line before it and 130
// the first one after it.
inline constexpr BattleRow kEvent511Battles[] = { { 120, 210, kEvent511Enemies } };
inline constexpr int kEvent511Records[] = { 9050 };
// Step 130 is the first step after the fight at 120. Its line already speaks of the chief as
// beaten, so this row has to stay on the step that directly follows the battle.
inline constexpr AfterBattleRow kEvent511AfterBattles[] = { { .step = 130, .records = kEvent511Records } };
// Item 839 is the one shown by the banner at step 200, but it is stored here, with the ending,
// together with the join. Flag 511 goes to 2 for this event, and flag 610 goes to 1 for a later
// one.
inline constexpr Store kEvent511Done[] = { { StoreKind::ItemSetIfZero, 839 }, { StoreKind::Flag, 511, 2 },
    { StoreKind::Flag, 610, 1 }, { StoreKind::Join, 23 } };
// The only ending, ten past the join banner's exit at 340. The stores hang on this step and not on
// the battle, so the talk after the fight has to run through to here for them to apply.
inline constexpr Ending kEvent511Endings[] = { { .step = 350, .stores = kEvent511Done } };
// Designated initializers must follow the order in which EventScript declares its fields, so a new
// table goes in at its declared place and not simply at the end of the list.
inline constexpr EventScript kEvent511Script{ .lines = kEvent511Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent511Steps, .stage = EventStage::DungeonVeil, .battles = kEvent511Battles,
    .afterBattles = kEvent511AfterBattles, .endings = kEvent511Endings };

// The altar's earth crest stays cold until オルガ has fought enough; then it knows her as a warden.
inline constexpr TalkLine kEvent512Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ねえ、この祭壇の模様……@土の紋章みたいじゃない？" },
    {  20,  1, 10,  1, "大地の紋章か。@オルガの装束にも、似た模様があったな。" },
    {  30,  1, -1,  0, "でも、触っても何も起きないな。" },
    {  40,  2, -1,  0, "冷たいね。@ほかの祭壇は、あんなに熱いのに。" },
    {  50,  2, -1,  0, "オルガさんなら、何か分かるかな？" },
    {  60,  1, -1,  0, "大地の守り手の紋章なら、@守り手が触れて初めて目を覚ますのかもしれない。" },
    {  70,  1, -1,  0, "ただ、今のままじゃ足りない気がする。" },
    {  80,  2, -1,  0, "もっと一緒に戦って、@オルガさんが強くなったら、かな。" },
    {  90,  1, -1,  0, "また来てみよう。" },
    { 200,  2, 11,  2, "あ、この祭壇……@前に来た、土の紋章のところだよ。" },
    { 210,  1, 10,  1, "オルガ、触れてみてくれないか。" },
    { 220, 15,  0, 15, "……あたしに？@大地の紋章なんて、もう何年も……。" },
    { 230, 15, -1,  0, "家が焼かれてから、守り手の務めは@捨てたつもりだったのさ。" },
    { 240, 15, -1,  0, "でも、仮面が戻って、@あんたたちと随分戦ってきた。" },
    { 250,  1, -1,  0, "今のオルガなら、きっと応えてくれる。" },
    { 260, 15, -1,  0, "……分かったよ。@触れるだけだからね。" },
    { 270, 15, -1,  0, "……温かい。@紋章が、あたしを守り手だと言ってる。" },
    { 280,  2, -1,  0, "すごい！@祭壇が、緑色に光ってる！" },
    { 290, 15, -1,  0, "大地の力が、体に流れ込んでくる……。@家の証は、仮面だけじゃなかったんだね。" },
    { 300,  1, -1,  0, "おかえり、大地の守り手。" },
};
// Both rows leave from step 0. The first asks for a battle count of at least 120 for character 15,
// and the row without a condition is the fallback, so it stands last. With 119 battles the event
// opens at step 10 and plays the cold crest; with 120 it opens at 200 and plays the awakening.
inline constexpr Jump kEvent512Jumps[] = { { 0, 200, { Measure::BattleCount, 15, Compare::AtLeast, 120 } }, { 0, 10 } };
// The glow below starts on this same step and runs for 60 frames. Holding the line back for 100
// lets the light finish, with 40 frames to spare, before オルガ speaks. If the glow is made longer,
// this number has to grow too.
inline constexpr LateMessage kEvent512Late[] = { { 270, 100 } };
// The crest's glow: a white box added under a green-yellow brightness, rising and falling within a second.
inline constexpr LayerRow kEvent512Glow[] = { { 270, 60, { { { 0, 0, 5 }, { 30, 255, -8 } } }, true, 0xA0FF00 } };
// Belongs to the awakening alone; the short scene must not write it, since its closing line
// promises another visit.
inline constexpr Store kEvent512Done[] = { { StoreKind::Flag, 512, 2 } };
// One ending for each branch of the jump. Step 100 follows the last line of the short scene, 90,
// and stops it before it could run on into the lines from 200. It has no stores, so flag 512 keeps
// its value and the crest is still to be woken. Step 310 closes the awakening and writes the flag.
inline constexpr Ending kEvent512Endings[] = { { .step = 100 }, { .step = 310, .stores = kEvent512Done } };
// This script has jumps and two endings but no steps table: nobody joins here, so it needs only
// the alert picture and not the join banner's.
inline constexpr EventScript kEvent512Script{ .lines = kEvent512Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent512Late, .stage = EventStage::DungeonVeil, .jumps = kEvent512Jumps,
    .endings = kEvent512Endings, .layers = kEvent512Glow };

// ティナ and ラザン at the altar's flame: her reading says it will burn him away, his oath says he must finish it.
// The party decides whose way it follows, and that one joins.
inline constexpr TalkLine kEvent513Lines[] = {
    // step speaker slot portrait text
    {  10,  4, 11,  4, "この炎……。@第四階層で見た、ラザンさんの炎と同じです。" },
    {  20,  1, 10,  1, "試練の残りを、ここで済ませると言っていたな。" },
    {  30,  0, -1,  0, "――炎を継ぐ者よ。@最後の薪を、くべよ。" },
    {  40,  0, -1,  0, "――汝が身を薪とし、@祭壇の炎を継げ。" },
    {  50,  0, -1,  0, "やめてください！@それは、薪なんかじゃありません！" },
    {  60, 16, 10, 16, "文献によれば、この祭壇の試練は@継ぐ者の命を燃やし尽くすんです！" },
    {  70, 17,  1, 17, "……また、お前か。ティナ。" },
    {  80,  1, 11,  1, "ティナ！？@それに、ラザンも……！" },
    {  90, 17, -1,  0, "邪魔をするな。@ここで引けば、俺は騎士でいられない。" },
    { 100, 16, -1,  0, "騎士でいるために死ぬなんて、@そんなの、理屈が通っていません！" },
    { 110, 17, -1,  0, "理屈ではない。誓いだ。" },
    { 120,  4,  0,  4, "二人とも、落ち着いてください……！" },
    { 130, 17, -1,  0, "祭壇の声を聞いただろう。@炎は、継ぐ者を待っている。" },
    { 140, 16, -1,  0, "わたし、この祭壇のこと@ずっと調べてきたんです。" },
    { 150,  1, -1,  0, "ティナ、何か別の方法があるのか？" },
    { 160, 17, -1,  0, "本の上の方法など、@試練の前では何の役にも立たん。" },
    { 170,  4, -1,  0, "ラザンさん、ティナさんの話を@最後まで聞いてあげてください。" },
    { 180, 17, -1,  0, "……聞くだけだ。" },
    { 190, 16, -1,  0, "炎を継ぐんじゃなくて、鎮めるんです。@わたしの術式なら、炎を祭壇に封じられます。" },
    { 200, 17, -1,  0, "封じれば、試練は失われる。@俺の家が代々守ってきた炎だ。" },
    { 210, 16, -1,  0, "失われても、ラザンさんは生きていられます！" },
    { 220, 16, -1,  0, "……わたし、あなたに死んでほしくないんです。@それだけなんです。" },
    { 230,  4, -1,  0, "ティナさん……。" },
    { 240,  1, -1,  0, "ラザン。@ティナは、ずっとお前を心配してたんだな。" },
    { 250,  4, -1,  0, "試練を無駄だと笑ったのも、@きっと、止めたかったからですね。" },
    { 260,  1, -1,  0, "でも、ラザンの誓いも本物だ。" },
    { 270,  1, -1,  0, "……俺たちが決めるしかないのか。" },
    { 280, 16, -1,  0, "アルトさん。@わたしの術式を、信じてくれますか。" },
    { 290, 17, -1,  0, "アルト。俺と共に炎に挑み、@命を燃やさずに継ぐ道を探すか。" },
    { 300,  1, -1,  0, "炎を鎮めるか、炎を継ぐか……。" },
    { 310, 17, -1,  0, "お前が選べ。@どちらを選んでも、騎士に二言はない。" },
    { 320, 16, -1,  0, "わたしも、選ばれた方に従います。" },
    { 330,  1, -1,  0, "……決めた。" },
    { 400,  1, -1,  0, "ティナの術式を信じる。@炎を、鎮めよう。" },
    { 410, 16, -1,  0, "……ありがとうございます、アルトさん！" },
    { 420, 17, -1,  0, "……そうか。@それがお前の答えか。" },
    { 430, 16, -1,  0, "ラザンさん、ごめんなさい。@でも、わたし……。" },
    { 440, 16, -1,  0, "祭壇の炎、今から封じます！" },
    { 450, 17, -1,  0, "好きにしろ。@……俺は、俺の炎を探しに行く。" },
    { 460,  4, -1,  0, "ラザンさん……行ってしまいました。" },
    { 470,  1, -1,  0, "ラザンなら、きっと大丈夫だ。@命まで燃やさずに済んだんだから。" },
    { 480,  4, -1,  0, "祭壇の炎が、静かになっていきます……。" },
    { 490, 16, -1,  0, "封印、できました……！@理論どおりです！" },
    { 500, 16, -1,  0, "……よかった。本当に、よかったです。" },
    { 510,  1, -1,  0, "お疲れさま、ティナ。" },
    { 520, 16, -1,  0, "あの、アルトさん。@お願いがあるんです。" },
    { 530,  1, -1,  0, "なんだ？" },
    { 540, 16, -1,  0, "わたしも、一緒に連れていってください！@大樹の上の方の文献、もっと調べたいんです！" },
    { 550,  1, -1,  0, "ああ、歓迎するよ。" },
    { 560, 16, -1,  0, "それに、ラザンさんとも、@いつかちゃんと話がしたいんです。" },
    { 570, 16, -1,  0, "今日は、喧嘩別れみたいになっちゃったから。" },
    { 580,  1, -1,  0, "上に行けば、また会えるさ。" },
    { 590, 16, -1,  0, "カトレアさんにも、報告しなくちゃ。@仮面の件、気にしていましたから。" },
    { 600,  1, -1,  0, "ああ。よろしくな、ティナ。" },
    { 610, 16, -1,  0, "ティナ・メルローズ、@今日から皆さんの記録係です！@よろしくお願いします！" },
    { 800,  1, -1,  0, "ラザン。お前と一緒に、炎に挑む。@命を燃やさずに継ぐ道を、探そう。" },
    { 810, 17, -1,  0, "……礼を言う、アルト。" },
    { 820, 16, -1,  0, "そんな……！@危ないって、あんなに言ったのに！" },
    { 830, 17, -1,  0, "ティナ。お前の言葉は、無駄ではなかった。@命を燃やさぬ道があると、教えてくれた。" },
    { 840, 17, -1,  0, "一人で継ぐから、命が要る。@ならば、共に戦う者と分け合えばいい。" },
    { 850, 16, -1,  0, "……ばか。@本当に、ばかなんですから。" },
    { 860,  4, -1,  0, "ティナさん、行ってしまいました……。" },
    { 870,  1, -1,  0, "泣いてたな……。" },
    { 880,  4, -1,  0, "でも、怒っているだけではなかったと思います。" },
    { 890, 17, -1,  0, "……炎が、俺の剣に移った。@皆の力が、炎を受け止めている。" },
    { 900,  1, -1,  0, "燃え尽きなくて済んだな。" },
    { 910, 17, -1,  0, "ああ。一人では、こうはいかなかった。" },
    { 920,  1, -1,  0, "ラザン、一緒に来てくれるか。" },
    { 930,  4, -1,  0, "その炎、皆で分け合って運びましょう。" },
    { 940, 17, -1,  0, "騎士に二言はない。@この剣、お前たちに預けよう。" },
    { 950,  4, -1,  0, "ティナさんとも、いつか。" },
    { 960, 17, -1,  0, "……ああ。次に会ったら、@礼を言わねばならんな。" },
    { 970,  4, -1,  0, "きっと、伝わりますよ。" },
};
/// The question over the choice: 「はい」 follows ティナ's way, 「いいえ」 ラザン's.
inline constexpr const char* kEvent513Question = "ティナの術式を信じる？　「いいえ」ならラザンと炎に挑む";
// No line row has this step. CEvent513::NextStep leads here from the step exactly ten lower, the
// line at 330, and CEvent513::OwnStep draws the question here until decide is pressed. If the last
// line before the choice gets another number, this constant has to stay ten above it, or that
// override no longer matches.
inline constexpr int kEvent513ChoiceStep = 340;
// Taken when the cursor is 0, the first option, 「はい」. It has to equal the step of the first line
// of ティナ's branch, which runs from 400 to 610 and then through its banner to the ending at 640.
inline constexpr int kEvent513FirstEnding = 400;
// Taken when the cursor is not 0. Left and right both set it to 1 minus itself, so from 0 or 1 it
// stays within those two values. ラザン's branch runs from 800 to 970, then through its banner to the
// ending at 1000.
inline constexpr int kEvent513SecondEnding = 800;
// The order matters, because CEvent513::OwnStep picks pictures by position: entry 0 is handed to
// the prompt, and entries 3 and 4 are the two options. A picture added anywhere but at the end
// shifts these, and the two slot constants below have to follow.
inline constexpr const char* kEvent513Pictures[] = { "img1/Event/Alert.png", "img1/Event/Join1.png",
    "img1/Event/Join2.png", "img1/System/Choice_Yes2.png", "img1/System/Choice_No2.png" };
// Position of Choice_Yes2.png in kEvent513Pictures, counted from 0. OwnStep puts this picture
// first in its options, and cursor 0 leads to kEvent513FirstEnding. Swapping the two slots would
// change the pictures but not the endings they lead to.
inline constexpr int kEvent513YesSlot = 3;
inline constexpr int kEvent513NoSlot = 4;
// The blackout: the scene goes dark, portraits and window leave while nothing shows, and the altar's voice speaks.
inline constexpr LayerRow kEvent513Blackout[] = { { 30, 120, { { { 0, 0, 5 }, { 60, 300, -5 } } }, false, 0x000000 } };
// The line at 30 waits for 150, which is 30 frames after the 120-frame blackout has passed, so the
// altar's voice comes once the scene is visible again. At 460 and 860 the wait of 60 leaves room
// for the departure, which the cues below start at frame 1, before someone remarks on it.
inline constexpr LateMessage kEvent513Late[] = { { 30, 150 }, { 460, 60 }, { 860, 60 } };
inline constexpr PortraitCue kEvent513Cues[] = {
    { 30, 60, kEverySlot, 0 }, { 30, 60, kHideWindow, 0 }, { 460, 1, 1, 0 }, { 860, 1, 10, 0 } };
// Cues are not part of the EventScript below. They reach the event through CEvent513's third
// template argument, so this table has no effect unless the class names it.
inline constexpr StoryRows kEvent513Rows{ .cues = kEvent513Cues };
// One pair for each branch. The first follows ティナ's last line at 610, the second ラザン's at 970.
// Only one pair is met in a playthrough, because the ending at 640 lies between them.
inline constexpr TalkStep kEvent513Steps[] = {
    { 620, TalkStepKind::JoinBanner, 16 }, { 630, TalkStepKind::JoinBannerExit, 16 },
    { 980, TalkStepKind::JoinBanner, 17 }, { 990, TalkStepKind::JoinBannerExit, 17 } };
// Floor 7 reads which of the two endings was played: 2 for ティナ's, 3 for ラザン's.
inline constexpr Store kEvent513FirstDone[] = {
    { StoreKind::Flag, 513, 2 }, { StoreKind::Flag, 714, 1 }, { StoreKind::Join, 16 } };
// Flag 714 gets 1 from both endings, so it shows only that the choice has been made. What tells
// them apart is the value of flag 513 and who joins, 16 or 17.
inline constexpr Store kEvent513SecondDone[] = {
    { StoreKind::Flag, 513, 3 }, { StoreKind::Flag, 714, 1 }, { StoreKind::Join, 17 } };
// Step 640 has to stay between the two branches. It stops ティナ's scene after her banner at 630,
// before the steps from 800 on, which belong to the other answer.
inline constexpr Ending kEvent513Endings[] = { { .step = 640, .stores = kEvent513FirstDone },
    { .step = 1000, .stores = kEvent513SecondDone } };
// The script says nothing of the choice itself: no jump leads to 400 or 800, and step 340 appears
// in none of these tables. That part is in CEvent513's two overrides, so a change to the steps
// around it has to be made in both places.
inline constexpr EventScript kEvent513Script{ .lines = kEvent513Lines, .pictures = kEvent513Pictures,
    .steps = kEvent513Steps, .lateMessages = kEvent513Late, .stage = EventStage::DungeonVeil,
    .endings = kEvent513Endings, .layers = kEvent513Blackout };

// ピピ's treasure box behind the altar: a lock she can open only once she has fought enough.
inline constexpr TalkLine kEvent514Lines[] = {
    // step speaker slot portrait text
    {  10, 12,  1, 12, "あったー！@宝探しの印が指してた宝箱！" },
    {  20,  1, 10,  1, "これが、誰も開けたことのない宝箱か？" },
    {  30, 12, -1,  0, "うーん……この鍵、すっごく固い。@ピピの指でも、まだ歯が立たないや。" },
    {  40, 12, -1,  0, "もっともっと場数を踏んだら、@開けられる気がするんだけどなぁ。" },
    {  50,  2, 11,  2, "じゃあ、また一緒に戦って、@開けに来ようね！" },
    { 200, 12,  1, 12, "今度こそ……！@ピピ、いっぱい戦ってきたもんね。" },
    { 210, 12, -1,  0, "……かちゃっ。@開いたよ！" },
    { 220,  1, 10,  1, "やったな、ピピ！@中には何が入ってるんだ？" },
    { 230, 12, -1,  0, "……古い地図の切れ端だけ。@でも、印が描いてある。" },
    { 240,  2, 11,  2, "また宝探しの印？@今度はどこを指してるの？" },
    { 250,  2, -1,  0, "この柱の絵……@灼けた柱廊、第六階層かな？" },
    { 260,  1, -1,  0, "宝箱の中に、次の宝箱の手がかりか。" },
    { 270,  2, -1,  0, "宝探しって、こういうものなんだね。" },
    { 280, 12, -1,  0, "えへへ、燃えてきた！@ピピ、最後まで追いかけるもんね！" },
};
// Works as in event 512, here with character 12 and a threshold of 100: at 99 battles the box
// stays shut and the talk starts at 10, at 100 it starts at 200 and the lock opens. The row
// without a condition is the fallback and comes last.
inline constexpr Jump kEvent514Jumps[] = { { 0, 200, { Measure::BattleCount, 12, Compare::AtLeast, 100 } }, { 0, 10 } };
// Flag 611 is raised only when the box has been opened, in step with the map scrap inside it,
// which the party reads as pointing to the sixth floor.
inline constexpr Store kEvent514Done[] = { { StoreKind::Flag, 514, 2 }, { StoreKind::Flag, 611, 1 } };
// Step 60 ends the failed try right after its last line at 50 and stores nothing, so flag 514
// stays as it was and the box can still be opened later. Step 290 ends the successful try.
inline constexpr Ending kEvent514Endings[] = { { .step = 60 }, { .step = 290, .stores = kEvent514Done } };
inline constexpr EventScript kEvent514Script{ .lines = kEvent514Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .jumps = kEvent514Jumps, .endings = kEvent514Endings };

// ソフィア, who raised the barrier over the water spirits, knows the party by crossing swords (9051), then joins.
inline constexpr TalkLine kEvent515Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "……ようこそ、結界の内へ。" },
    {  20,  2, 11,  2, "だ、誰！？" },
    {  30,  1, 10,  1, "湖の方から聞こえたぞ。" },
    {  40, 22,  0, 22, "わたくしはソフィア・レイン。@この祭壇に、水の結界を張った者ですわ。" },
    {  50,  2, -1,  0, "ソフィアさん！@紅葉さんたちの仲間の！" },
    {  60, 22, -1,  0, "合言葉が告げられたのを、感じましたわ。@グレン様が、あなた方に託したのですね。" },
    {  70,  1, -1,  0, "ああ。灯と指輪を取り戻す約束をした。" },
    {  80, 22, -1,  0, "あの方が、見知らぬ方に合言葉を……。@よほど、あなた方を信じたのですわね。" },
    {  90, 22, -1,  0, "ですが、わたくしはまだ、@あなた方を存じ上げませんの。" },
    { 100,  2, -1,  0, "え、えっと……。" },
    { 110, 22, -1,  0, "結界の内には、水妖の残りが潜んでおります。@わたくしは、ここを離れられませんでした。" },
    { 120, 22, -1,  0, "あなた方に、この祭壇の先を@お任せしてよいものか。" },
    { 130,  1, -1,  0, "どうすれば、信じてもらえる？" },
    { 140,  2, -1,  0, "まさか……。" },
    { 150, 22, -1,  0, "剣を交えてこそ、分かることもございますわ。" },
    { 160,  2, -1,  0, "やっぱりー！" },
    { 180, 22,  0, 22, "……お見事ですわ。@あなた方の剣、まっすぐでございました。" },
    { 190,  2, 11,  2, "よ、よかったぁ……。" },
    { 200, 22, -1,  0, "グレン様が信じたのも、分かりますわ。" },
    { 210,  1, 10,  1, "ソフィア。紅葉とマリルのことだが。" },
    { 220, 22, -1,  0, "ええ。二人とも、わたくしの大切な仲間。@結界で道を分けてしまったのは、わたくしです。" },
    { 230,  2, -1,  0, "ソフィアさんも、自分のせいだって思ってるの？" },
    { 240, 22, -1,  0, "水妖を閉じ込めるには、@ああするしかございませんでした。" },
    { 250,  2, -1,  0, "グレンさんと同じこと言ってる……。" },
    { 260, 22, -1,  0, "まあ。あの方も、そのようなことを？" },
    { 270,  1, -1,  0, "四人とも、互いを心配してばかりだな。" },
    { 280,  2, -1,  0, "ほんとだよ。@みんなで会えば、すぐ解決するのに。" },
    { 290,  1, -1,  0, "だから、会わせに行こう。" },
    { 300, 22, -1,  0, "……ふふ。@あなた方は、不思議な方々ですわね。" },
    { 310, 22, -1,  0, "結界を守る務めは、もう終わりました。@わたくしも、共に参りましょう。" },
    { 320,  1, -1,  0, "一緒に来てくれるのか。" },
    { 330, 22, -1,  0, "ええ。あなた方の旅路、@この目で見届けとうございますわ。" },
    { 340,  2, -1,  0, "やったー！" },
    { 350,  1, -1,  0, "ありがとう、ソフィア。" },
    { 360,  2, -1,  0, "これで、四人のうち何人目だっけ？" },
    { 370,  1, -1,  0, "数えるのは後にしよう。" },
    { 380,  2, -1,  0, "はーい。@よろしくね、ソフィアさん！" },
    { 390, 22, -1,  0, "よしなに、リゼ様。アルト様。" },
    { 400,  2, -1,  0, "さ、様……！？@なんだか照れちゃうね。" },
};
inline constexpr LateMessage kEvent515Late[] = { { 40, 60 } };
// The script below has no pictures table. What this event loads is named here instead and reaches
// it through CEvent515's second template argument.
inline constexpr StoryRows kEvent515Rows{ .loads = kJoinLoads };
// The banner follows the last line, at 400. Its 22 has to match the Join store below.
inline constexpr TalkStep kEvent515Steps[] = {
    { 410, TalkStepKind::JoinBanner, 22 }, { 420, TalkStepKind::JoinBannerExit, 22 } };
// Like 9050 in event 511, the 9051 is repeated in the records table and has to be changed in both.
inline constexpr CEvent::EventEnemy kEvent515Enemies[] = { { 13, 9051, 1 } };
// Step 170 is left free between the lines: ソフィア's challenge ends at 160, and 180 is her verdict
// after the fight.
inline constexpr BattleRow kEvent515Battles[] = { { 170, 220, kEvent515Enemies } };
inline constexpr int kEvent515Records[] = { 9051 };
// Tied to step 180, the first after the battle at 170. If the battle moves, this row moves with
// it.
inline constexpr AfterBattleRow kEvent515AfterBattles[] = { { .step = 180, .records = kEvent515Records } };
// Unlike the other joining events on this floor, this one raises no flag but its own.
inline constexpr Store kEvent515Done[] = { { StoreKind::Flag, 515, 2 }, { StoreKind::Join, 22 } };
// Ten past the join banner's exit at 420, so the join is stored only after the banner has been
// shown.
inline constexpr Ending kEvent515Endings[] = { { .step = 430, .stores = kEvent515Done } };
inline constexpr EventScript kEvent515Script{ .lines = kEvent515Lines, .steps = kEvent515Steps,
    .lateMessages = kEvent515Late, .stage = EventStage::DungeonVeil, .battles = kEvent515Battles,
    .afterBattles = kEvent515AfterBattles, .endings = kEvent515Endings };

// The water barrier: it stands until グレン's word has been given on floor 4.
inline constexpr TalkLine kEvent517Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "水の壁だ……。@押しても、びくともしない。" },
    {  20,  2, 11,  2, "誰かの結界みたい。@合言葉とか、ないのかな。" },
};
// There are no stores, so the talk leaves no trace: walking into the barrier again finds the same
// two lines.
inline constexpr Ending kEvent517Endings[] = { { .step = 30 } };
inline constexpr EventScript kEvent517Script{ .lines = kEvent517Lines, .pictures = kAlertPicture,
    .stage = EventStage::DungeonVeil, .endings = kEvent517Endings };
// CEvent517 is the only talk event on this floor with this marker; the others pass
// kConversationMarker.
inline constexpr MarkerKind kBarrierMarker{ CEvent::kTriggerBlock, 5, 1 };

// アイリス rings her bell for the lost, and is called on to the ice chambers.
inline constexpr TalkLine kEvent520Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "……リン。……リン。" },
    {  20,  2, 11,  2, "鈴の音……？@ルカさんの鈴とは、違う音だね。" },
    {  30,  1, 10,  1, "祭壇の陰に、誰かいるな。" },
    {  40, 32,  0, 32, "驚かせてしまいましたか。@私はアイリス・ベル。鐘の祈り手です。" },
    {  50,  2, -1,  0, "鐘の祈り手？" },
    {  60, 32, -1,  0, "迷った魂に、鐘の音で帰り道を示します。@この大樹には、迷う魂が多いのです。" },
    {  70, 32, -1,  0, "陽炎の中では、魂も道を見失います。@ですから、ここで鳴らしていました。" },
    {  80,  1, -1,  0, "ヨミという子も、似たことを言っていたな。" },
    {  90,  2, -1,  0, "死んだ人の道案内をしてる子！" },
    { 100,  2, -1,  0, "知り合いなの？" },
    { 110, 32, -1,  0, "ヨミさんとは、何度か。@あの子は道を歩き、私は鐘を鳴らします。" },
    { 120, 32, -1,  0, "役目は違っても、@向かう先は同じですね。" },
    { 130, 32, -1,  0, "ただ、近頃は上の階から、@帰り道を拒む魂の声が聞こえるのです。" },
    { 140,  2, -1,  0, "帰り道を拒む……？" },
    { 150,  1, -1,  0, "上の階というのは？" },
    { 160, 32, -1,  0, "静寂の氷室です。@凍てついた森の中で、誰かが歌わされている。" },
    { 170, 32, -1,  0, "その歌が、魂を引き留めているのです。" },
    { 180,  2, -1,  0, "歌わされてる……？@それって、まさか。" },
    { 190, 32, -1,  0, "私は、氷室へ向かいます。@鐘の音が届くか、確かめなければ。" },
    { 200, 32, -1,  0, "もし氷室でお会いできたら、@その時は、お力をお貸しください。" },
    { 210,  1, -1,  0, "ああ。必ず行く。" },
    { 220, 32, -1,  0, "ありがとうございます。@……鐘の導きが、ありますように。" },
    { 230,  2, -1,  0, "……行っちゃった。@歌わされてるって、セリカさんのことかな。" },
    { 240,  1, -1,  0, "番兵の向こうにいた、あの声か……。@急ごう、第七階層へ。" },
};
inline constexpr LateMessage kEvent520Late[] = { { 40, 60 }, { 230, 80 } };
inline constexpr PortraitCue kEvent520Cues[] = { { 230, 1, 0, 0 } };
inline constexpr StoryRows kEvent520Rows{ .cues = kEvent520Cues };
// Flag 713 is raised for the seventh floor, where the party resolves to follow her in the last
// line. She does not join here, so there is no Join store and no banner before the ending.
inline constexpr Store kEvent520Done[] = { { StoreKind::Flag, 520, 2 }, { StoreKind::Flag, 713, 1 } };
// Step 250 comes directly after the last line at 240, as no banner steps lie between them.
inline constexpr Ending kEvent520Endings[] = { { .step = 250, .stores = kEvent520Done } };
inline constexpr EventScript kEvent520Script{ .lines = kEvent520Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent520Late, .stage = EventStage::DungeonVeil, .endings = kEvent520Endings };

// The first stone: the fire crystal that the library keeper's stone became on the altar floor.
inline constexpr TalkLine kEvent516Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ねえ、あの赤い光……！" },
    {  20,  1, 10,  1, "石が、浮かんでる……？" },
    {  40,  2, -1,  0, "あれ、ミュウちゃんが言ってた石だよ！" },
    {  50,  1, -1,  0, "祭壇の炎を吸って、結晶みたいになってるな。" },
    {  60,  2, -1,  0, "魔力を吸いすぎた石は暴れ出すって……。" },
    {  70,  1, -1,  0, "ただでは帰ってこない、だったな。" },
    {  80,  2, -1,  0, "わっ、こっちに来る！" },
    {  90,  1, -1,  0, "力ずくで、連れて帰るぞ！" },
    { 110,  1, 10,  1, "……止まった。@結晶が剥がれて、元の石に戻ったぞ。" },
    { 120,  2, 11,  2, "真っ赤できれい……。@あったかいね。" },
    { 130,  1, -1,  0, "炎の力を溜め込んだ石、か。" },
    { 140,  3,  1,  3, "……迷子の石にしては、随分暴れたな。" },
    { 150,  1, -1,  0, "この石は、ミュウのところへ@持って帰ってやらないとな。" },
    { 160,  2, -1,  0, "五階から七階のどこか、だったよね。" },
    { 170,  3, -1,  0, "魔力の濃い場所を探せ。@こいつのように、光っているはずだ。" },
    { 180,  2, -1,  0, "全部集めたら、ミュウちゃん喜ぶかな。" },
    { 190,  3, -1,  0, "……お代を負けてもらう話、忘れるなよ。" },
    { 200,  1, -1,  0, "ボルドまで……。" },
};

// clang-format on
