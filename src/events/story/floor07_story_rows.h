// Floor 7's story: the silent ice chambers, the silver figure glimpsed three times and freed as セリカ, イサナ's old
// promise and the forest witch behind it, ヨミ or カトレア by the altar's choice, ピピ's third clue, リリカ dancing
// for the frozen, エステル and クラウ passing through, フィオ's flowers, and the last two stones. Lines and rows
// only; the drawings of their own are in floor07_story.cpp.
#pragma once

#include "events/story/five_stones.h"

// clang-format off

// The arrival: the cold and the silence, and the voices the party came up for.
inline constexpr TalkLine kEvent700Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……静かだ。@自分の足音しか聞こえない。" },
    {  20,  2, 11,  2, "さ、寒いー！@息が真っ白だよ！" },
    {  30, 24,  0, 24, "静寂の氷室……。@名前のとおり、音まで凍りついてるわね。" },
    {  40,  2, -1,  0, "マリルさん、平気なの？" },
    {  50, 11,  1, 11, "ほっほ。砂の階の後では、@この冷たさも悪くないのう。" },
    {  60,  3,  0,  3, "……氷の下に、木の根が見える。@森が、丸ごと凍っているのか。" },
    {  70, 11, -1,  0, "雪の下で眠る、古い森じゃな。" },
    {  80,  1, -1,  0, "セリカが言っていた森だ。@氷の部屋から、声が呼んでいると。" },
    {  90,  2, -1,  0, "セリカさん、この階のどこかにいるんだよね。" },
    { 100, 11, -1,  0, "イサナとやらの約束も、@この氷室にあるのじゃったな。" },
    { 110,  3, -1,  0, "鐘の祈り手も、ここへ向かうと言っていた。" },
    { 120,  2, -1,  0, "会わなきゃいけない人、いっぱいだね。" },
    { 130,  3, -1,  0, "……浮かれるな。@この静けさは、何かを隠している。" },
    { 140, 24,  1, 24, "同感ね。@音を吸う氷なんて、ろくなものじゃないわ。" },
    { 150,  1, -1,  0, "みんな、離れずに進もう。" },
    { 160, 24, -1,  0, "言われなくても。@凍えて迷子なんて、ごめんだもの。" },
    { 170,  2, -1,  0, "よーし、しっかりくっついていこう！" },
};
inline constexpr LateMessage kEvent700Late[] = { { 10, 20 } };
inline constexpr Store kEvent700Done[] = { { StoreKind::Flag, 700, 2 } };
inline constexpr Ending kEvent700Endings[] = { { .step = 180, .stores = kEvent700Done } };
inline constexpr EventScript kEvent700Script{ .lines = kEvent700Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent700Late, .stage = EventStage::DungeonVeil, .endings = kEvent700Endings };

/// The figure glimpsed among the ice: it slides right and fades in, stands, and fades away, whatever is pressed.
struct GlimpseRow {
    int frames;
    int fadePerFrame;
    int fadeOutFrom;
    /// The alpha the fade-out would have at frame 0: it falls by `fadePerFrame` a frame from `fadeOutFrom` on.
    int fadeOutStart;
    int fromX;
    int toX;
    int y;
};
inline constexpr GlimpseRow kGlimpse{ 90, 8, 60, 728, 120, 180, 290 };
inline constexpr const char* kGlimpsePictures[] = { "img1/Event/EventGraph08.png" };

/// A talk around one glimpse: its lines, the step of the glimpse, the step whose line waits 20 frames for its
/// portrait, the next glimpse it arms and its closing step.
template <int Event, const auto& Lines, int GlimpseStep, int LateStep, int Next, int Closing> struct GlimpseScript {
    static constexpr int glimpseStep = GlimpseStep;
    static constexpr TalkStep steps[] = { { GlimpseStep, TalkStepKind::Wait, kGlimpse.frames } };
    static constexpr LateMessage late[] = { { LateStep, 20 } };
    static constexpr Store done[] = { { StoreKind::Flag, Event, 2 }, { StoreKind::Flag, Next, 1 } };
    static constexpr Ending endings[] = { { .step = Closing, .stores = done } };
    static constexpr EventScript script{ .lines = Lines, .pictures = kGlimpsePictures, .steps = steps,
        .lateMessages = late, .stage = EventStage::DungeonVeil, .endings = endings };
};

// The first glimpse: a silver figure, and a song from somewhere under the ice.
inline constexpr TalkLine kEvent710Lines[] = {
    // step speaker slot portrait text
    {  20, 25, 10, 25, "……今のは。" },
    {  21, 25, -1,  0, "銀の鎧の人影だ。@氷の向こうを、横切っていった。" },
    {  30,  2, 11,  2, "あたしも見た！@なんだか、歌ってたみたいに見えたよ。" },
    {  40, 25, -1,  0, "歌……。@確かに、かすかに聞こえた。" },
    {  50,  1,  9,  1, "セリカの声じゃないか？@番兵の扉の向こうから聞こえた、あの声だ。" },
    {  60,  2, -1,  0, "でも、鎧なんて着てなかったよね、@セリカさん。" },
    {  70, 25, -1,  0, "足取りが妙だった。@自分の意志で歩く者の動きではない。" },
    {  80,  2, -1,  0, "それって……操られてるってこと？" },
    {  90,  1, -1,  0, "森の声に呼ばれた、と言っていた。@……嫌な予感がする。" },
    { 100,  2, -1,  0, "追いかけよう！" },
    { 110, 25, -1,  0, "ああ。ただし、慎重にな。" },
};
using Glimpse710 = GlimpseScript<710, kEvent710Lines, 10, 20, 722, 120>;

// The second glimpse: ソフィア feels the forest's binding on the figure.
inline constexpr TalkLine kEvent722Lines[] = {
    // step speaker slot portrait text
    {  10, 22, 11, 22, "皆様、お静かに。@……また、あの歌が。" },
    {  30, 22, -1,  0, "今の方、足元から@凍った蔦が絡みついておりましたわ。" },
    {  40,  2, 10,  2, "蔦……？@森の、蔦ってこと？" },
    {  50, 22, -1,  0, "ええ。あれは縛めの術。@森そのものが、あの方を縛っているのです。" },
    {  60,  2, -1,  0, "森が、人を縛るなんて……。" },
    {  70,  2, -1,  0, "早く助けてあげないと！" },
    {  80, 22, -1,  0, "歌声は、奥へ奥へと向かっております。@参りましょう。" },
};
using Glimpse722 = GlimpseScript<722, kEvent722Lines, 20, 10, 723, 90>;

// The third glimpse: the figure stops and looks back, and グレン reads what it carries.
inline constexpr TalkLine kEvent723Lines[] = {
    // step speaker slot portrait text
    {  20,  2, 11,  2, "今、こっちを見たよ……！" },
    {  30,  2, -1,  0, "泣いてるみたいな顔だった。" },
    {  40,  1, 10,  1, "あの人影、盾と剣を持っていたな。" },
    {  50,  2, -1,  0, "セリカさん、歌い手なんだよ？@剣なんて持つはずない。" },
    {  60,  1, -1,  0, "それも、森に持たされたのか……。" },
    {  70, 25,  0, 25, "盾と剣が、勝手に動いていた。@あれは持ち主を守るものではない。" },
    {  80, 25, -1,  0, "檻だ。@持ち主を逃がさないための。" },
    {  90,  1, -1,  0, "だったら、盾と剣ごと打ち破るしかない。" },
    { 100, 25, -1,  0, "そうだ。だが、中の者を傷つけるな。" },
    { 110,  2, -1,  0, "うん……！" },
    { 120, 25, -1,  0, "奥の広間に、歌が溜まっている。@次で、決着だ。" },
    { 130,  1, -1,  0, "セリカ……。@必ず、あんたの歌を取り戻す。" },
    { 140,  2, -1,  0, "番兵の扉の時は、助けられなかったもんね。" },
    { 150,  1, -1,  0, "今度こそだ。" },
    { 160,  2, -1,  0, "行こう、アルト！" },
    { 170,  1, -1,  0, "ああ！" },
};
using Glimpse723 = GlimpseScript<723, kEvent723Lines, 10, 20, 721, 180>;

// The silver saint (9076) with her shield and sword: セリカ bound by the forest, freed by the battle, and joining.
inline constexpr TalkLine kEvent721Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "歌が、すぐそこから……！" },
    {  20,  1, 10,  1, "みんな、構えておけ。" },
    {  40,  1, -1,  0, "セリカ……なのか？" },
    {  50,  2, -1,  0, "セリカさん！@あたしたちだよ、番兵の扉の！" },
    {  60, 28,  0, 28, "……歌わなければ。@森が、歌を欲しがっているのです。" },
    {  70,  2, -1,  0, "セリカさん、しっかりして！" },
    {  90,  2, -1,  0, "盾が……勝手に浮かんだ！" },
    { 110,  1, -1,  0, "剣までか……！" },
    { 120, 28, -1,  0, "……逃げて。@この子たちは、私の歌を守ろうとするのです。" },
    { 130,  2, -1,  0, "逃げないよ！@今度は、絶対に助けるんだから！" },
    { 150,  2, 11,  2, "盾も剣も、砕けた……！" },
    { 160, 28,  0, 28, "……ああ。@歌が……戻ってきました。" },
    { 170,  1, 10,  1, "セリカ！@気がついたのか！" },
    { 180, 28, -1,  0, "はい……。@あなた方が、縛めを断ってくださったのですね。" },
    { 190,  2, -1,  0, "よかった……！@本当によかったよ！" },
    { 200,  1, -1,  0, "あの扉の後、何があったんだ？" },
    { 210,  3,  9,  3, "……森の声に、呼ばれたのだろう。" },
    { 220,  1, -1,  0, "ボルド……。" },
    { 230,  3, -1,  0, "凍った森は、歌を喰らって生き延びている。@違うか。" },
    { 240, 28, -1,  0, "……そのとおりです。@森は、夜明けの歌を糧にしていました。" },
    { 250,  3, -1,  0, "森を動かしているのは、@樹海の魔女とかいう奴か。" },
    { 260, 28, -1,  0, "ええ。魔女は、さらに上の声に@仕えていると言っていました。" },
    { 270,  1, -1,  0, "上の声……。" },
    { 280,  3, -1,  0, "……頂に何かがいる。@ネネとかいう娘も、そう匂わせていた。" },
    { 290,  3, -1,  0, "登る者を喰らう、何かだ。" },
    { 300, 28, -1,  0, "私の歌は、その声を喜ばせるために@使われていたのですね……。" },
    { 320,  2, -1,  0, "そんなの、もう終わりだよ！" },
    { 330,  3, -1,  0, "……歌い手。@その歌、今度は誰のために使う。" },
    { 340,  1, -1,  0, "セリカ、一緒に来ないか。" },
    { 350, 28, -1,  0, "私が……皆さんと？" },
    { 360,  2, -1,  0, "うん！セリカさんの歌、@今度はあたしたちに聞かせてよ！" },
    { 370, 28, -1,  0, "……はい。喜んで。@夜明けの歌を、皆さんの道のために。" },
    { 380,  1, -1,  0, "ありがとう、セリカ。" },
    { 390,  3, -1,  0, "……ふん。@騒がしい旅に、歌まで加わるか。" },
    { 400, 28, -1,  0, "ふふ。@にぎやかな歌も、歌えますよ。" },
};
inline constexpr LateMessage kEvent721Late[] = { { 10, 20 } };
inline constexpr TalkStep kEvent721Steps[] = { { 30, TalkStepKind::Wait, kGlimpse.frames },
    { 80, TalkStepKind::Wait, kGlimpse.frames }, { 100, TalkStepKind::Wait, kGlimpse.frames },
    { 410, TalkStepKind::JoinBanner, 28 }, { 420, TalkStepKind::JoinBannerExit, 28 } };
inline constexpr const char* kEvent721Pictures[] = { "img1/Event/Alert.png", "img1/Event/Join1.png",
    "img1/Event/Join2.png", "img1/Event/EventGraph08.png", "img1/Event/EventGraph15.png",
    "img1/Event/EventGraph16.png" };
// The saint, then her shield and her sword: each fades in where it stands, the saint sliding in first; listed back
// to front, so the saint stands over the other two.
inline constexpr SlidingPicture kSilverSaint[] = { { 3, 120, 290, true } };
inline constexpr SlidingPicture kSaintsShield[] = { { 4, 210, 280, true } };
inline constexpr SlidingPicture kSaintsSword[] = { { 5, 240, 270, true } };
inline constexpr PictureScene kEvent721Scenes[] = {
    { .entranceStep = 100, .lastStep = 140, .closingStep = 0, .pictures = kSaintsSword, .slide = 0, .fadeIn = 8 },
    { .entranceStep = 80, .lastStep = 140, .closingStep = 0, .pictures = kSaintsShield, .slide = 0, .fadeIn = 8 },
    { .entranceStep = 30, .lastStep = 140, .closingStep = 0, .pictures = kSilverSaint, .slide = 60, .fadeIn = 8 } };
inline constexpr StoryRows kEvent721Rows{ .scenes = kEvent721Scenes };
inline constexpr CEvent::EventEnemy kEvent721Enemies[] = { { 13, 9076, 1 } };
inline constexpr BattleRow kEvent721Battles[] = { { 140, 220, kEvent721Enemies } };
// The saint's shield and sword are summoned in the battle; their records are written whether or not they came.
inline constexpr int kEvent721Records[] = { 9076, 9077, 9078 };
inline constexpr AfterBattleRow kEvent721AfterBattles[] = { { .step = 150, .records = kEvent721Records } };
inline constexpr Store kEvent721Done[] = { { StoreKind::Flag, 721, 2 }, { StoreKind::Join, 28 } };
inline constexpr Ending kEvent721Endings[] = { { .step = 430, .stores = kEvent721Done } };
inline constexpr EventScript kEvent721Script{ .lines = kEvent721Lines, .pictures = kEvent721Pictures,
    .steps = kEvent721Steps, .lateMessages = kEvent721Late, .stage = EventStage::DungeonVeil,
    .battles = kEvent721Battles, .afterBattles = kEvent721AfterBattles, .endings = kEvent721Endings };

// イサナ's old promise: her sister became the forest witch, and four frozen roots feed the witch's forest.
inline constexpr TalkLine kEvent712Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "……ザザ……ザザァ……。" },
    {  20,  2, 11,  2, "波の音……？@こんな氷の中で？" },
    {  30,  1, 10,  1, "海の音だ。@……イサナの声に、似ている。" },
    {  40,  1, -1,  0, "イサナ、いるのか！" },
    {  50,  2, -1,  0, "約束どおり、来たよー！" },
    {  60, 27, -1,  0, "……来てくれたのね。@待っていたわ、アルトさん、リゼさん。" },
    {  70,  1, -1,  0, "熱砂の階で頼まれたからな。" },
    {  80,  2, -1,  0, "それで、イサナさんの約束って？" },
    {  90, -1, -1,  0, "イサナは凍った森の奥を見つめたまま、@しばらく何も言わなかった。" },
    { 100, 27, -1,  0, "……この森の奥に、私の妹がいるの。" },
    { 110,  1, -1,  0, "妹が……？" },
    { 120, 27, -1,  0, "妹は、この森を守る巫女だった。@でも、上から聞こえる声に呑まれてしまった。" },
    { 130, 27, -1,  0, "今は樹海の魔女と呼ばれている。@歌い手を攫い、森に歌を喰わせる魔女。" },
    { 140,  1, -1,  0, "セリカを縛っていたのは……。" },
    { 150, 27, -1,  0, "ええ、妹の森よ。@……ごめんなさい。" },
    { 160,  2, -1,  0, "イサナさんが謝ることじゃないよ。" },
    { 170,  1, -1,  0, "約束というのは、妹さんとの？" },
    { 180, 27, -1,  0, "妹が巫女になる日に、約束したの。@もし声に呑まれたら、私が止める、と。" },
    { 190,  1, -1,  0, "……止める、か。" },
    { 200,  2, -1,  0, "そんなの、辛すぎるよ……。" },
    { 210, 27, -1,  0, "だから、一人では来られなかった。@ガルムとヴィクトルに付き添ってもらって。" },
    { 220,  1, -1,  0, "俺たちに、何ができる？" },
    { 230, 27, -1,  0, "魔女の力は、凍った四つの根から来ているの。@この階に二つ、上の鐘楼に二つ。" },
    { 240, 27, -1,  0, "四つの根を鎮めれば、@妹の力は弱まって、声も届かなくなる。" },
    { 250,  2, -1,  0, "じゃあ、根っこを鎮めて回ればいいんだね！" },
    { 260, 27, -1,  0, "お願いできるかしら。@根は、根の色をした氷に包まれているわ。" },
    { 270, 27, -1,  0, "四つとも済んだら、ここへ戻ってきて。@その時、妹に会いに行きましょう。" },
    { 280,  1, -1,  0, "分かった。必ず四つとも鎮めてくる。" },
    { 290,  2, -1,  0, "任せて、イサナさん！" },
    { 300,  1, -1,  0, "妹さんを、声から取り戻そう。" },
    { 310, 27, -1,  0, "……ありがとう。@あなたたちなら、そう言ってくれる気がしていたわ。" },
};
inline constexpr LateMessage kEvent712Late[] = { { 60, 70 } };
inline constexpr PortraitCue kEvent712Cues[] = { { 60, 40, 0, 27 } };
inline constexpr StoryRows kEvent712Rows{ .cues = kEvent712Cues };
inline constexpr Store kEvent712Done[] = { { StoreKind::Flag, 712, 2 }, { StoreKind::Flag, 718, 1 },
    { StoreKind::Flag, 719, 1 }, { StoreKind::Flag, 720, 1 }, { StoreKind::Flag, 816, 1 }, { StoreKind::Flag, 817, 1 } };
inline constexpr Ending kEvent712Endings[] = { { .step = 320, .stores = kEvent712Done } };
inline constexpr EventScript kEvent712Script{ .lines = kEvent712Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent712Late, .stage = EventStage::DungeonVeil, .endings = kEvent712Endings };

// A frozen root of the witch's forest, quieted; the same scene at both roots of this floor.
inline constexpr TalkLine kFrozenRootLines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "あった！@根っこの色をした氷！" },
    {  20,  1, 10,  1, "イサナの言っていた、凍った根だな。" },
    {  30,  2, -1,  0, "触ると、どくん、どくんって……@森の心臓みたい。" },
    {  40,  1, -1,  0, "氷を割れば、根は鎮まるはずだ。" },
    {  50,  2, -1,  0, "……割れた！@脈が、静かになっていくよ。" },
    {  60,  6,  9,  6, "……一つ、鎮まった。@残りの根を探すぞ。" },
};
inline constexpr LateMessage kFrozenRootLate[] = { { 10, 20 } };
inline constexpr Store kEvent719Done[] = { { StoreKind::Flag, 719, 2 } };
inline constexpr Ending kEvent719Endings[] = { { .step = 70, .stores = kEvent719Done } };
inline constexpr EventScript kEvent719Script{ .lines = kFrozenRootLines, .pictures = kAlertPicture,
    .lateMessages = kFrozenRootLate, .stage = EventStage::DungeonVeil, .endings = kEvent719Endings };
inline constexpr Store kEvent720Done[] = { { StoreKind::Flag, 720, 2 } };
inline constexpr Ending kEvent720Endings[] = { { .step = 70, .stores = kEvent720Done } };
inline constexpr EventScript kEvent720Script{ .lines = kFrozenRootLines, .pictures = kAlertPicture,
    .lateMessages = kFrozenRootLate, .stage = EventStage::DungeonVeil, .endings = kEvent720Endings };

// The forest witch (9075): イサナ waits until the four roots are quieted, then goes with the party to her sister.
inline constexpr TalkLine kEvent718Lines[] = {
    // step speaker slot portrait text
    {   10, 27,  0, 27, "凍った根は、まだ一つも鎮まっていないわ。" },
    {   20,  2, 11,  2, "ごめん、これから探すね！" },
    {   30, 27, -1,  0, "この階に二つ、上の鐘楼に二つよ。@……妹を、お願い。" },
    {  500, 27,  0, 27, "根が鎮まったのを感じたわ。@森の脈が、少し弱くなった。" },
    {  510,  1, 10,  1, "まだ全部じゃないけどな。" },
    {  520, 27, -1,  0, "ええ。妹の声は、まだ森に満ちている。" },
    {  530,  2, 11,  2, "あといくつだっけ？" },
    {  540, 27, -1,  0, "数えてみましょう。" },
    {  550,  2, -1,  0, "一つ鎮めたから……@あと三つだね！" },
    {  550,  2, -1,  0, "二つ鎮めたから……@ちょうど半分だね！" },
    {  550,  2, -1,  0, "三つ鎮めたから……@あと一つだけだね！" },
    {  560, 27, -1,  0, "ええ、まだ先は長いわ。@焦らずに、一つずつお願い。" },
    {  560, 27, -1,  0, "半分……。@妹の声が、少し揺らいで聞こえるわ。" },
    {  560, 27, -1,  0, "最後の一つね。@妹の声が、私を呼んでいるみたい。" },
    {  570,  1, -1,  0, "残りも、必ず鎮めてくる。" },
    { 1000,  2, 11,  2, "イサナさん！@四つとも、鎮めてきたよ！" },
    { 1010,  1, 10,  1, "森の脈は、もうほとんど聞こえない。" },
    { 1020, 27,  0, 27, "四つとも済ませてくれたのね。@……ありがとう。" },
    { 1030,  1, -1,  0, "妹さんに、会いに行こう。" },
    { 1040,  2, -1,  0, "声から、取り戻すんだよね。" },
    { 1050,  1, -1,  0, "来るぞ……！@森の奥から、あの人が！" },
    { 1060,  2, -1,  0, "イサナさん、下がって！" },
    { 1080,  2, 11,  2, "樹海の魔女が……倒れた。" },
    { 1090,  1, 10,  1, "影のような魔物も、消えていく。" },
    { 1100, 27,  0, 27, "……姉さん、って。@最後に、そう呼んでくれたわ。" },
    { 1110,  2, -1,  0, "妹さん、声から離れられたんだね。" },
    { 1120,  1, -1,  0, "イサナ……。" },
    { 1130, 27, -1,  0, "いいの。約束は果たせた。@妹は、やっと眠れるのよ。" },
    { 1140,  2, -1,  0, "……うん。" },
    { 1150,  1, -1,  0, "上の声は、まだ誰かを呑もうとしている。" },
    { 1160, 27, -1,  0, "ええ。だから、次は私の番。@その声の主を、一緒に止めに行かせて。" },
};
inline constexpr int kFrozenRoots[] = { 719, 720, 816, 817 };
inline constexpr Jump kEvent718Jumps[] = {
    { 0, 10, { Measure::DoneFlags, 0, Compare::Below, 1, kFrozenRoots } },
    { 0, 1000, { Measure::DoneFlags, 0, Compare::AtLeast, 4, kFrozenRoots } }, { 0, 500 } };
/// The two steps whose line is picked by how many roots are quieted, one to three.
inline constexpr int kEvent718CountedSteps[] = { 550, 560 };
/// How many roots are quieted, counted when the opening ends; its lines are picked by it.
inline constexpr WorkCount kEvent718Quieted[] = { { 0, { Measure::DoneFlags, 0, Compare::AtLeast, 0, kFrozenRoots } } };
inline constexpr LateMessage kEvent718Late[] = { { 10, 20 }, { 500, 20 }, { 1000, 20 } };
inline constexpr TalkStep kEvent718Steps[] = {
    { 1170, TalkStepKind::JoinBanner, 27 }, { 1180, TalkStepKind::JoinBannerExit, 27 } };
inline constexpr CEvent::EventEnemy kEvent718Enemies[] = { { 13, 9075, 1 } };
inline constexpr BattleRow kEvent718Battles[] = { { 1070, 210, kEvent718Enemies } };
// The witch's shadow is summoned in the battle; its record is written whether or not it came.
inline constexpr int kEvent718Records[] = { 9075, 9079 };
inline constexpr AfterBattleRow kEvent718AfterBattles[] = { { .step = 1080, .records = kEvent718Records } };
inline constexpr Store kEvent718Done[] = { { StoreKind::Flag, 718, 2 }, { StoreKind::Join, 27 } };
inline constexpr Ending kEvent718Endings[] = { { .step = 40 }, { .step = 580 },
    { .step = 1190, .stores = kEvent718Done } };
inline constexpr EventScript kEvent718Script{ .lines = kEvent718Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent718Steps, .lateMessages = kEvent718Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent718Jumps, .battles = kEvent718Battles, .afterBattles = kEvent718AfterBattles,
    .endings = kEvent718Endings, .counts = kEvent718Quieted };

// ピピ's third clue in the ice: once she has fought enough, the chest's corner gives the way to the belfry.
inline constexpr TalkLine kEvent711Lines[] = {
    // step speaker slot portrait text
    {  10, 12,  1, 12, "氷の部屋の、北の隅……。@ここのはずなのに、氷が厚すぎるよぉ。" },
    {  20,  1, 10,  1, "印は見つかったのか？" },
    {  30, 12, -1,  0, "氷の奥に、うっすら見えるんだけど……@指がかじかんで、削れないの。" },
    {  40, 12, -1,  0, "もっと場数を踏んで、指先を鍛えなきゃ。" },
    {  50,  2, 11,  2, "また来ようね、ピピ。" },
    { 200, 12,  1, 12, "今度こそ……！@えいっ、えいっ！" },
    { 210, 12, -1,  0, "削れた！@氷の奥に、最後の印があったよ！" },
    { 220,  1, 10,  1, "何て書いてある？" },
    { 230, 12, -1,  0, "「鐘の鳴る塔の、凍った箱」。@宝箱は、上の鐘楼にあるんだ！" },
    { 240,  2, 11,  2, "凍てつく鐘楼、第八階層だね。" },
    { 250,  1, -1,  0, "いよいよ、誰も開けたことのない宝箱か。" },
    { 260, 12, -1,  0, "ピピの指、もうカチコチの氷でも平気だもんね。@待っててね、お宝！" },
    { 270,  1, -1,  0, "最後まで付き合うよ。" },
};
inline constexpr Jump kEvent711Jumps[] = { { 0, 200, { Measure::BattleCount, 12, Compare::AtLeast, 200 } }, { 0, 10 } };
inline constexpr LateMessage kEvent711Late[] = { { 10, 20 }, { 200, 20 } };
inline constexpr Store kEvent711Done[] = { { StoreKind::Flag, 711, 2 }, { StoreKind::Flag, 811, 1 } };
inline constexpr Ending kEvent711Endings[] = { { .step = 60 }, { .step = 280, .stores = kEvent711Done } };
inline constexpr EventScript kEvent711Script{ .lines = kEvent711Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent711Late, .stage = EventStage::DungeonVeil, .jumps = kEvent711Jumps,
    .endings = kEvent711Endings };

// リリカ dances for the frozen souls at アイリス's asking, and sends the party on to the belfry.
inline constexpr TalkLine kEvent713Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "……タン、タタン、タン。" },
    {  20,  1, 10,  1, "足音……いや、踊りの拍子か？" },
    {  30, 38,  0, 38, "あっ、見つかっちゃった！@あたしの踊り、見逃したら損だよっ！" },
    {  31,  2, 11,  2, "氷の上で踊ってる……！@すっごくきれい！" },
    {  40,  1, -1,  0, "あんたは？" },
    {  50, 38, -1,  0, "リリカ・ステラ！@星屑の踊り子だもん。" },
    {  60,  2, -1,  0, "こんな寒いところで、どうして踊ってるの？" },
    {  70,  1, -1,  0, "誰かに頼まれたのか？" },
    {  80, 38, -1,  0, "アイリスに頼まれたの。@凍った魂が、鐘の音に気づけるようにって。" },
    {  90,  1, -1,  0, "アイリス……祭壇で会った、鐘の祈り手か。" },
    { 100, 38, -1,  0, "踊ると、凍った魂がちょっとだけ@溶けるんだよっ。" },
    { 110, 38, -1,  0, "そしたら、アイリスの鐘が届くの。" },
    { 120,  2, -1,  0, "二人で、魂を帰してあげてるんだね。" },
    { 130, 38, -1,  0, "そういうこと！@あたしたち、息ぴったりなんだもん。" },
    { 140,  1, -1,  0, "アイリスは、今どこに？" },
    { 150,  2, -1,  0, "ここで会えると思ってたんだけど……。" },
    { 160,  1, -1,  0, "先に行ったのか？" },
    { 170, 38, -1,  0, "上の鐘楼だよっ。@凍った鐘を鳴らし直すんだって。" },
    { 180, 38, -1,  0, "……くるっと回って、はい、おしまい！@ね、いい踊りだったでしょ？" },
    { 190,  2, -1,  0, "……消えちゃった。@踊りながら行っちゃったよ。" },
    { 200,  1, -1,  0, "鐘楼か。@アイリスに、また会えそうだな。" },
    { 210,  2, -1,  0, "リリカさんにも、また会えるかな。" },
};
inline constexpr LateMessage kEvent713Late[] = { { 180, 60 }, { 190, 60 } };
// She spins out of sight and back in before her last step, then is gone.
inline constexpr PortraitCue kEvent713Cues[] = { { 180, 1, 0, 0 }, { 180, 60, 0, 38 }, { 190, 1, 0, 0 } };
inline constexpr StoryRows kEvent713Rows{ .cues = kEvent713Cues };
inline constexpr Store kEvent713Done[] = { { StoreKind::Flag, 713, 2 }, { StoreKind::Flag, 818, 1 } };
inline constexpr Ending kEvent713Endings[] = { { .step = 220, .stores = kEvent713Done } };
inline constexpr EventScript kEvent713Script{ .lines = kEvent713Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent713Late, .stage = EventStage::DungeonVeil, .endings = kEvent713Endings };

// ヨミ counts the living before she is seen, in both versions.
inline constexpr const char* kYomiCounts = "……ひとり、ふたり……。";
inline constexpr const char* kYomiRecognised = "この数え方……ヨミか？";

// ヨミ and カトレア in the ice, and whoever of the altar's two came along: ティナ brings カトレア in, ラザン brings
// ヨミ, who once feared for his life.
inline constexpr TalkLine kEvent714Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, kYomiCounts },
    {  20,  1, 11,  1, kYomiRecognised },
    {  30, 16, 10, 16, "あれ、カトレアさんもいます！" },
    {  40, 31,  0, 31, "……やっぱり、きみたちだ。@ちゃんと、生きてるね。" },
    {  50, 30,  1, 30, "あら、ティナ。@それに、あなたたちまで。" },
    {  60, 16, -1,  0, "カトレアさん、どうしてこんな所に？" },
    {  70,  1, -1,  0, "ヨミと一緒に？" },
    {  80, 30, -1,  0, "この子に、道案内をお願いしましたの。@凍った森で、迷った者を探していて。" },
    {  90,  1, -1,  0, "迷った者？" },
    { 100, 31, -1,  0, "ローゼン家の人。@ずっと前に、この森で凍った人。" },
    { 110, 16, -1,  0, "カトレアさんのご家族……？" },
    { 120,  4, 11,  4, "その方は、もう……。" },
    { 130, 31, -1,  0, "うん。もう、死んだ人の道にいる。@ぼくが、ちゃんと送ったよ。" },
    { 140, 30, -1,  0, "……そう。それが分かれば、十分ですわ。@わたくしの用は、終わりました。" },
    { 150, 16, -1,  0, "カトレアさん……。" },
    { 160, 30, -1,  0, "そんな顔をなさらないで、ティナ。@家の者として、確かめたかっただけですの。" },
    { 170, 30, -1,  0, "ところで、あなたたち。@まだ上を目指していらっしゃるの？" },
    { 180,  1, 10,  1, "ああ。頂まで行くつもりだ。" },
    { 190, 30, -1,  0, "でしたら、わたくしもご一緒してよろしくて？@細工の腕なら、お役に立てますわ。" },
    { 200,  2, 11,  2, "えっ、いいの！？@カトレアさんが来てくれたら心強いよ！" },
    { 210, 30, -1,  0, "オルガさんの仮面を直した縁ですもの。@最後まで見届けたいのですわ。" },
    { 220,  2, -1,  0, "やったぁ！" },
    { 230, 31, -1,  0, "……ぼくは、ここまで。@また、呼ばれたところに行かなきゃ。" },
    { 240, 30, -1,  0, "ヨミ。道案内、感謝いたしますわ。" },
    { 250, 31, -1,  0, "……うん。@きみたちは、まだこっちに来ちゃだめだよ。" },
    { 260,  4, -1,  0, "ヨミさん、また会えますよね。" },
    { 270, 30, -1,  0, "ふふ。では、参りましょうか。@この程度の寒さ、わたくしには造作もありませんわ。" },
    { 280,  1, -1,  0, "よろしく頼む、カトレア。" },
    { 500,  0, -1,  0, kYomiCounts },
    { 510,  1, 10,  1, kYomiRecognised },
    { 520, 17, 11, 17, "……あの案内人か。" },
    { 530, 31,  0, 31, "……炎の騎士。@よかった。燃え尽きてなかったんだね。" },
    { 540, 30,  1, 30, "あら、ヨミのお知り合い？" },
    { 550, 17, -1,  0, "熱砂の階で、余計な心配をされた。" },
    { 560, 31, -1,  0, "心配したよ。@命まで燃やしそうだったから。" },
    { 570, 17, -1,  0, "……皆と炎を分け合った。@お前の心配は、外れたというわけだ。" },
    { 580, 30, -1,  0, "まあ、騎士様にしては素直ですこと。" },
    { 590,  1, -1,  0, "カトレアは、どうしてここに？" },
    { 600, 30, -1,  0, "ヨミに道案内を頼みましたの。@この森で凍った、家の者を探しに。" },
    { 610, 30, -1,  0, "……もう、送っていただきましたけれど。" },
    { 620, 31, -1,  0, "うん。ちゃんと、死んだ人の道に。" },
    { 630, 30, -1,  0, "わたくしの用は終わりましたわ。@町に戻って、細工の仕事に戻りますの。" },
    { 640, 30, -1,  0, "ティナによろしくお伝えくださいませ。" },
    { 650,  1, -1,  0, "ああ。気をつけてな。" },
    { 660, 30, -1,  0, "ごきげんよう。" },
    { 670, 31, -1,  0, "……ねえ。ぼく、きみたちと行ってもいい？" },
    { 680, 31, -1,  0, "この先、死んだ人の道が@生きてる人の道に、近づいてる気がするんだ。" },
    { 690,  1, -1,  0, "歓迎するよ、ヨミ。" },
    { 700, 31, -1,  0, "……うん。@きみたちが、こっちに来ないように見てる。" },
};
inline constexpr Jump kEvent714Jumps[] = { { 0, 10, { Measure::Flag, 513, Compare::Equal, 2 } }, { 0, 500 } };
inline constexpr LateMessage kEvent714Late[] = { { 260, 60 }, { 680, 60 } };
// ヨミ slides in again where she stands, and ミレア steps in before her last words; カトレア leaves on her way.
inline constexpr PortraitCue kEvent714Cues[] = { { 260, 1, 0, 31 }, { 260, 60, 11, 4 }, { 680, 1, 1, 0 } };
inline constexpr StoryRows kEvent714Rows{ .cues = kEvent714Cues };
inline constexpr TalkStep kEvent714Steps[] = {
    { 290, TalkStepKind::JoinBanner, 30 }, { 300, TalkStepKind::JoinBannerExit, 30 },
    { 710, TalkStepKind::JoinBanner, 31 }, { 720, TalkStepKind::JoinBannerExit, 31 } };
inline constexpr Store kEvent714RoseDone[] = {
    { StoreKind::Flag, 714, 2 }, { StoreKind::Flag, 1011, 1 }, { StoreKind::Join, 30 } };
inline constexpr Store kEvent714GuideDone[] = {
    { StoreKind::Flag, 714, 2 }, { StoreKind::Flag, 1011, 1 }, { StoreKind::Join, 31 } };
inline constexpr Ending kEvent714Endings[] = { { .step = 310, .stores = kEvent714RoseDone },
    { .step = 730, .stores = kEvent714GuideDone } };
inline constexpr EventScript kEvent714Script{ .lines = kEvent714Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent714Steps, .lateMessages = kEvent714Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent714Jumps, .endings = kEvent714Endings };

// エステル and クラウ, the guests of the archive's battle, pass through on their way to the gate of heaven.
inline constexpr TalkLine kEvent715Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "ねえ、あの銀色の髪……！" },
    {  20,  1, 10,  1, "書庫で一緒に戦った、あの二人か？" },
    {  30, 44, -1,  0, "あら、また会ったわね。@書庫の時より、少しはましな顔になったじゃない。" },
    {  40, 42,  1, 42, "やあ。君たち、相変わらず騒がしいね。@氷越しでも、すぐ分かったよ。" },
    {  50,  2, -1,  0, "エステルさん！クラウさん！" },
    {  60,  1, -1,  0, "二人とも、ここで何を？" },
    {  70, 44, -1,  0, "通りがかっただけよ。@わたしたちは、もっと上を目指しているの。" },
    {  80,  2, -1,  0, "もっと上って、どこまで？" },
    {  90, 44, -1,  0, "天の門まで。@大樹の頂にあるという、門よ。" },
    { 100, 44, -1,  0, "その門が、開くたびに@誰かがいなくなるって噂があるの。" },
    { 110, 42, -1,  0, "噂の出どころを確かめたくてね。@僕は、霧の海の向こうまで調べる性分なんだ。" },
    { 120,  6, 10,  6, "……天の門。@聞いたことがある。" },
    { 130, 44, -1,  0, "あなた、知っているの？" },
    { 140,  3, 11,  3, "……登った者が、帰らん門だ。@昔、そう聞いた。" },
    { 150,  3, -1,  0, "ネネという娘も、頂で喰われると言っていた。" },
    { 160, 42, -1,  0, "ネネ……灰色の外套の子かい？@僕たちも、見かけたよ。" },
    { 170, 44, -1,  0, "あの子、何か知っているわね。@次に会ったら、問い詰めてやるわ。" },
    { 180, 44, -1,  0, "……まあ、あなたたちには関係ない話ね。" },
    { 190,  1, 10,  1, "関係なくはない。@俺たちも、頂を目指しているんだ。" },
    { 200, 42, -1,  0, "ふうん。なら、また道が交わるかもね。" },
    { 210, 44, -1,  0, "その時までに、もっと強くなっておきなさい。@わたしに勝てたら、ついていってあげるわ。" },
    { 220, 42, -1,  0, "エステル、それは偉そうすぎるだろう？" },
    { 230, 44, -1,  0, "いいのよ、本当のことだもの。@行くわよ、クラウ。" },
    { 240,  2, -1,  0, "……行っちゃった。@天の門、かぁ……。" },
    { 250,  1, -1,  0, "登った者が、帰らない門……。" },
    { 260,  2, -1,  0, "でも、あたしたちは帰るよ。@みんなで、生きて帰るんだから。" },
    { 270,  2, -1,  0, "ね、アルト！" },
};
inline constexpr LateMessage kEvent715Late[] = { { 10, 20 }, { 30, 100 }, { 240, 90 } };
// エステル arrives a moment after the window has moved on; at the end both step out, one after the other.
inline constexpr PortraitCue kEvent715Cues[] = {
    { 30, 60, 0, 44 }, { 240, 1, 0, 0 }, { 240, 10, 1, 0 }, { 240, 90, 9, 2 } };
inline constexpr StoryRows kEvent715Rows{ .cues = kEvent715Cues };
inline constexpr Store kEvent715Done[] = { { StoreKind::Flag, 715, 2 } };
inline constexpr Ending kEvent715Endings[] = { { .step = 280, .stores = kEvent715Done } };
inline constexpr EventScript kEvent715Script{ .lines = kEvent715Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent715Late, .stage = EventStage::DungeonVeil, .endings = kEvent715Endings };

// フィオ's flowers feel a thicket of the belfry above and open it.
inline constexpr TalkLine kEvent729Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "フィオさん、天井を見上げてどうしたの？" },
    {  20, 10, 10, 10, "上の階で、お花たちが泣いているんです。@凍った茂みに、閉じ込められて。" },
    {  30, 10, -1,  0, "少しだけ、春の種を届けてみますね。@……咲いて。" },
    {  40,  1,  0,  1, "天井の氷が、ほんのり光ったな。" },
    {  50,  6,  1,  6, "……上の茂みが、一つほどけたようだ。" },
    {  60,  1, -1,  0, "鐘楼に登ったら、その道を通れるな。" },
    {  70,  6, -1,  0, "……花の巫女は、侮れんな。" },
};
inline constexpr LateMessage kEvent729Late[] = { { 10, 20 } };
// A thicket of the belfry opens whatever it was.
inline constexpr Store kEvent729Done[] = { { StoreKind::Flag, 729, 2 }, { StoreKind::Flag, 819, 2 } };
inline constexpr Ending kEvent729Endings[] = { { .step = 80, .stores = kEvent729Done } };
inline constexpr EventScript kEvent729Script{ .lines = kEvent729Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent729Late, .stage = EventStage::DungeonVeil, .endings = kEvent729Endings };

// The fourth stone: the forest's crystal, grown round the stone in the roots.
inline constexpr TalkLine kEvent716Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "あ、あれ！@根っこに絡まって、石が光ってる！" },
    {  20, 25, 10, 25, "森の魔力を吸った石か。" },
    {  30,  2, -1,  0, "ミュウちゃんの石だよ、きっと！" },
    {  40,  1,  9,  1, "これも、ミュウの石だな。" },
    {  60, 25, -1,  0, "……結晶が根を伸ばしてくる。@構えろ。" },
    {  70,  2, -1,  0, "うわっ、絡みついてくる！" },
    {  80,  1, -1,  0, "根ごと、断ち切るぞ！" },
    { 100,  1, 11,  1, "……根がほどけた。@石が、元に戻ったぞ。" },
    { 110, 25, 10, 25, "土の匂いがする石だな。" },
    { 120,  2,  9,  2, "あったかい土の色……。@凍った森の中で、ずっと春を待ってたのかな。" },
    { 130,  1, -1,  0, "森の石も、これで帰れるな。" },
};
inline constexpr LateMessage kEvent716LateRows[] = { { 10, 20 }, { 60, 30 } };
inline constexpr std::span<const LateMessage> kEvent716Late = kEvent716LateRows;

// The last stone: a crystal of the lost souls the ice keeps, glowing like a lantern.
inline constexpr TalkLine kEvent717Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……光っている。@氷の奥で、何かが。" },
    {  20,  4, 11,  4, "温かい光です……。@でも、どこか寂しそう。" },
    {  30,  2,  9,  2, "ミュウちゃんの石だ！" },
    {  50,  1, -1,  0, "凍った魂の光を、吸い込んでいるのか。" },
    {  60,  4, -1,  0, "魂たちが、石の中で迷っているみたいです。" },
    {  70,  2, -1,  0, "出してあげなきゃ！" },
    {  80,  4, -1,  0, "はい。石を鎮めれば、@きっと鐘の音も届くはずです。" },
    {  90,  2, -1,  0, "来るよ……！" },
    { 110,  4, 10,  4, "……光が、空へ昇っていきます。@魂たちが、帰っていくのですね。" },
    { 120,  2, 11,  2, "取り戻したよ！@魂たちも石も、これで自由だね！" },
    { 130,  1,  9,  1, "ミュウのところへ持って帰ろう。" },
};
inline constexpr LateMessage kEvent717LateRows[] = {
    { 10, 20 }, { 20, 20 }, { 30, 20 }, { 50, 20 }, { 60, 20 }, { 70, 20 }, { 80, 20 }, { 90, 20 } };
inline constexpr std::span<const LateMessage> kEvent717Late = kEvent717LateRows;

// clang-format on
