// Floor 9's story: ジン's sword and the great spirit's necklace, レオン and サクヤ met in either order, the wards
// raised over the maze and ルミナ at their heart, ネネ shedding her cloak with the two guests at the party's side, and
// the hoarfrost thickets, their roots and the barriers. Lines and rows only.
#pragma once

#include "events/story/story_event.h"

// clang-format off

// ジン waits in the maze: the frost numbs the spirit of his sword again, and only the great spirit's necklace would
// keep it warm for good. The request repeats the meeting word for word until the necklace is brought.
inline constexpr int kGreatSpiritNecklace = 30;
// Steps rise in tens and the ending takes the next number, 100. A row with slot -1 names no
// portrait slot and speaks with the faces already up; the others put a portrait into a slot.
inline constexpr TalkLine kEvent910Lines[] = {
    // step speaker slot portrait text
    {  10, 34,  0, 34, "おお、御仁たち。@また会えたでござるな。" },
    {  20,  1, 10,  1, "ジン！@こんなところまで登ってきていたのか。" },
    {  30,  2, 11,  2, "刀の精霊、元気になった？" },
    {  40, 34, -1,  0, "おかげさまで。……だが、この霜の迷路では@刀の精霊がまた凍えてしまうのでござる。" },
    {  50,  2, -1,  0, "えぇ、また！？" },
    {  60, 34, -1,  0, "大精霊の首飾りがあれば、@もう二度と凍えることはないのでござるが……。" },
    {  70,  1, -1,  0, "大精霊の首飾り、か。@見つけたら、必ず持ってくる。" },
    {  80, 34, -1,  0, "かたじけない。@拙者は、ここで待っておるでござる。" },
    {  90,  1, -1,  0, "ああ。待っていてくれ。" },
};
inline constexpr LateMessage kJinMeetingLate[] = { { 10, 20 } };
inline constexpr LateMessage kJinLate[] = { { 10, 20 }, { 200, 20 } };
// Finishing the first meeting sets 910 to 2 and moves 911 to 1. Event 911 raises its own flag to 2
// later, and only in the ending where the necklace is handed over.
inline constexpr Store kEvent910Done[] = { { StoreKind::Flag, 910, 2 }, { StoreKind::Flag, 911, 1 } };
// Step 100 follows the last line, 90. A line added at or after 100 would collide with this ending,
// so the two must move together.
inline constexpr Ending kEvent910Endings[] = { { .step = 100, .stores = kEvent910Done } };
inline constexpr EventScript kEvent910Script{ .lines = kEvent910Lines, .pictures = kAlertPicture,
    .lateMessages = kJinMeetingLate, .stage = EventStage::DungeonVeil, .endings = kEvent910Endings };

// The first nine rows are copied from event 910, steps 10 to 90, so a change of wording there
// shows up here as well. A row added to or removed from that table does not carry over by itself:
// this list of indices must be changed to match.
inline constexpr TalkLine kEvent911Lines[] = {
    // step speaker slot portrait text
    kEvent910Lines[0], kEvent910Lines[1], kEvent910Lines[2], kEvent910Lines[3], kEvent910Lines[4],
    kEvent910Lines[5], kEvent910Lines[6], kEvent910Lines[7], kEvent910Lines[8],
    { 200, 34,  0, 34, "おお、御仁たち。@……その輝き、もしや。" },
    { 210, 34, -1,  0, "大精霊の首飾りでござるか！" },
    { 220,  1, 10,  1, "ああ。受け取ってくれ、ジン。" },
    { 230, 34, -1,  0, "かたじけない……！@では、さっそく刀に。" },
    { 240,  2, 11,  2, "わぁ……刀が、白く光ってる！" },
    { 250, 34, -1,  0, "大精霊が、刀に宿ったでござる。@もう霜にも炎にも、負けはせぬ。" },
    { 260,  1, -1,  0, "よかったな、ジン。" },
    { 270,  1, -1,  0, "これで、旅を続けられるか？" },
    { 280, 34, -1,  0, "左様。……御仁たちには、@三度も世話になったでござるな。" },
    { 290, 34, -1,  0, "書庫で、柱廊で、そしてこの迷路で。@この恩、言葉では返しきれぬ。" },
    { 300,  2, -1,  0, "気にしなくていいのに。" },
    { 310,  1, -1,  0, "困った時はお互い様だ。" },
    { 320, 34, -1,  0, "ならば、刀で返すのが拙者の流儀。@御仁たちの旅に、同行させてはもらえぬか。" },
    { 330, 34, -1,  0, "この刀で、頂までの道を斬り開こう。" },
    { 340,  2, -1,  0, "やった！@ジンさんが仲間になってくれるなんて！" },
    { 350, 34, -1,  0, "これより先、よろしく頼むでござる。" },
};
// Both rows leave step 0, and the conditional one must stand first, since the bare row is the
// fallback. With one necklace held the talk starts at 200 and ends in the joining; with none it
// starts at 10 and repeats the meeting.
inline constexpr Jump kEvent911Jumps[] = {
    { 0, 200, { Measure::ItemCount, kGreatSpiritNecklace, Compare::AtLeast, 1 } }, { 0, 10 } };
// The banner follows the last line, 350, and leaves in a step of its own before the ending at 380.
// The 34 must match the character in the Join store below, or the banner would announce someone
// else.
inline constexpr TalkStep kEvent911Steps[] = {
    { 360, TalkStepKind::JoinBanner, 34 }, { 370, TalkStepKind::JoinBannerExit, 34 } };
// These stores belong to the necklace branch alone. The jump to 200 asked for at least one
// necklace, so there is one to take away; flag, item and joining change together in a single
// ending.
inline constexpr Store kEvent911Done[] = { { StoreKind::Flag, 911, 2 },
    { StoreKind::ItemSubtract, kGreatSpiritNecklace, 1 }, { StoreKind::Join, 34 } };
// One ending for each branch. Without the necklace the talk stops at 100 and stores nothing, so
// flag 911 stays as it was and the request can be repeated. With it the talk passes 350, 360 and
// 370 and reaches 380, where the stores are made.
inline constexpr Ending kEvent911Endings[] = { { .step = 100 }, { .step = 380, .stores = kEvent911Done } };
// Uses the picture set with the join pictures, as this script shows a join banner and event 910
// does not. Designated initialisers have to follow the order in which EventScript declares its
// members, so a new field goes in its place, not at the end.
inline constexpr EventScript kEvent911Script{ .lines = kEvent911Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent911Steps, .lateMessages = kJinLate, .stage = EventStage::DungeonVeil, .jumps = kEvent911Jumps,
    .endings = kEvent911Endings };

// レオン is met: he hunts ネネ and has lost サクヤ in the maze. Seen after サクヤ's scene, the party brings him news
// of her; seen before, ゴウエン promises to look out for her.
inline constexpr TalkLine kEvent912Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "うおおおおっ！" },
    {  20,  1, 10,  1, "なんだ、今の雄叫びは！？" },
    {  30, 45,  0, 45, "おっと、驚かせたか！@魔物と間違えられちゃ敵わんな！" },
    {  40, 45, -1,  0, "俺はレオン・グリーヴ。@獅子の名を継ぐ戦士だ！" },
    {  50,  2, 11,  2, "び、びっくりした……。@獅子の戦士さん？" },
    {  60, 45, -1,  0, "おう！@この迷路で腕を磨いてるところだ！" },
    {  70, 45, -1,  0, "お前たち、いい面構えだ！@気に入った！" },
    {  80,  3,  9,  3, "……声のでかい男だ。" },
    {  90,  2, -1,  0, "ボルドと正反対だね。" },
    { 100,  1, -1,  0, "この迷路で、何をしているんだ？" },
    { 110, 45, -1,  0, "時を見張るって娘を追ってる。@灰色の外套の娘だ。知らないか？" },
    { 120,  1, -1,  0, "ネネのことか……！" },
    { 130,  4,  9,  4, "レオンさんも、@ネネさんと何か関わりが？" },
    { 140,  1, -1,  0, "俺たちも、何度か剣を向けられた。" },
    { 150,  4, -1,  0, "あの方は、何を考えているのでしょう。" },
    { 160,  2, -1,  0, "いつも、あたしたちを試してるみたい。" },
    { 170, 45, -1,  0, "試す、か。@俺にも同じことを言ったな。" },
    { 200,  1, -1,  0, "そういえば、この迷路で@サクヤという巫女に会ったぞ。" },
    { 210, 45, -1,  0, "サクヤに会ったのか！@あいつとは一緒に旅をしてるんだが、はぐれちまってな。" },
    { 300, 11,  9, 11, "……若いの。@連れはおらんのか。" },
    { 310, 45, -1,  0, "鋭いな、爺さん！@神楽の巫女と旅をしてたんだが、はぐれちまった。" },
    { 320, 11, -1,  0, "この迷路は、霜で道が変わる。@一人で探すのは骨じゃぞ。" },
    { 330,  2, -1,  0, "巫女さんかぁ。@見かけたら、レオンさんのこと伝えるね！" },
    { 340, 11, -1,  0, "儂らも、上へ向かう途中じゃ。@見つけたら知らせてやろう。" },
    { 350,  1, -1,  0, "ああ。約束する。" },
    { 400, 45, -1,  0, "ありがとよ！まあ、あいつなら大丈夫だ。@それより、あの娘のことだが……。" },
    { 410,  1, -1,  0, "ネネに、何か言われたのか？" },
    { 420,  2, -1,  0, "何を試されてるの？" },
    { 430, 45, -1,  0, "頂に着く資格があるか、だとよ。@資格があるなら、時が来れば分かるってな。" },
    { 440,  3,  9,  3, "……謎かけのような娘だ。" },
    { 450,  2, -1,  0, "ネネって、いつもそうなんだよね。" },
    { 460,  3, -1,  0, "だが、剣の腕は本物だ。" },
    { 470,  1, -1,  0, "次に会った時は、ちゃんと話を聞きたい。" },
    { 480, 45, -1,  0, "同感だ！@だが、あの娘は話すより先に剣を抜くぞ。" },
    { 490,  2, -1,  0, "あはは……。" },
    { 500,  2, -1,  0, "確かに、そうかも。" },
    { 510,  3, -1,  0, "……なら、勝ってから聞けばいい。" },
    { 520, 45, -1,  0, "はっはっは！@その通りだ！" },
    { 530, 45, -1,  0, "ますます気に入ったぞ、お前たち！" },
    { 540,  4,  9,  4, "レオンさん、この迷路の奥には@何があるのですか？" },
    { 550, 45, -1,  0, "光の研究者とやらが、@霜の中で結界の研究をしてるらしい。" },
    { 560,  2, -1,  0, "結界……。@なんだか、嫌な予感がするね。" },
    { 570,  1, -1,  0, "近づく時は、気をつけないとな。" },
    { 580, 45, -1,  0, "俺はもう少し、ここで腕を磨く。@あの娘が来るなら、ここだと踏んでるんでな！" },
    { 590,  2, -1,  0, "また会おうね、レオンさん！" },
    { 600,  1,  0,  0, "……行ってしまったな。" },
    { 610,  4, -1,  0, "嵐のような方でしたね。" },
    { 620,  2, -1,  0, "でも、いい人そうだったね！" },
};
// After 170 the talk splits on whether event 915 is finished. Flag 915 at 2 leads to 200 and 210,
// then over the other branch to 400; otherwise it goes to 300 and runs on through 350, which needs
// no jump because 400 is the next line. The conditional row must stay ahead of the bare one for
// 170.
inline constexpr Jump kEvent912Jumps[] = {
    { 170, 200, { Measure::Flag, 915, Compare::AtLeast, 2 } }, { 170, 300 }, { 210, 400 } };
inline constexpr LateMessage kEvent912Late[] = { { 600, 60 } };
// The 2 does more than close this event: the first jump of event 915 tests for it to choose what
// サクヤ is told. Another value here would break that scene as well.
inline constexpr Store kEvent912Done[] = { { StoreKind::Flag, 912, 2 } };
inline constexpr Ending kEvent912Endings[] = { { .step = 630, .stores = kEvent912Done } };
// No joining is stored and no join pictures are asked for: レオン is only met here.
inline constexpr EventScript kEvent912Script{ .lines = kEvent912Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent912Late, .stage = EventStage::DungeonVeil, .jumps = kEvent912Jumps,
    .endings = kEvent912Endings };

// The wards go up all over the maze: ピピ feels the stakes driven in and a power gathered at their heart.
inline constexpr TalkLine kEvent914Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……空気が変わった。" },
    {  20,  2, 11,  2, "なんだか、ぴりぴりする……。" },
    {  30,  1, -1,  0, "ピピ、これは……。" },
    {  40, 12,  0, 12, "うん、間違いないよ！@鐘楼で感じた、あの術の気配！" },
    {  50,  2, -1,  0, "結界が張られようとしてるの？" },
    {  60,  1, -1,  0, "どこからだ？" },
    {  70,  2, -1,  0, "迷路のあちこちで、@光が立ち上ってる……！" },
    {  80, 12, -1,  0, "三つだよ！@迷路中に、結界の杭が打ち込まれてく！" },
    {  90, 12, -1,  0, "杭の真ん中に、誰かいる。@すっごい魔力を集めてるよ！" },
    { 100,  1, -1,  0, "結界の力を、一人に集めているのか。" },
    { 110,  2, -1,  0, "そんなことして、@何をする気なんだろう……。" },
    { 120,  1, -1,  0, "来るぞ……！" },
    { 130,  1, -1,  0, "くっ……！" },
    { 140,  2, -1,  0, "……光が、収まった？" },
    { 150,  1, -1,  0, "結界が張られたんだ。@杭を一本ずつ抜いていけば、集まった力も弱まるはずだ。" },
};
inline constexpr LateMessage kEvent914Late[] = { { 10, 20 } };
// The flash of the wards rises and falls over the window; its line waits for it.
inline constexpr LayerRow kEvent914Layers[] = { { 130, 20, { { { 0, 0, 12 }, { 10, 255, -12 } } } } };
// The 20 equals the length of the layer at step 130. If the flash is made longer, this number has
// to grow with it, or the line will no longer wait for its end.
inline constexpr LineThreshold kEvent914Thresholds[] = { { 130, 20 } };
// Besides its own flag, the event sets the three barriers, 921 to 923, and ルミナ's event 924 to 1 in
// one go. As 924 is set together with the barriers, these rows do not make the party pull a stake
// before meeting her.
inline constexpr Store kEvent914Done[] = { { StoreKind::Flag, 914, 2 }, { StoreKind::Flag, 921, 1 },
    { StoreKind::Flag, 922, 1 }, { StoreKind::Flag, 923, 1 }, { StoreKind::Flag, 924, 1 } };
inline constexpr Ending kEvent914Endings[] = { { .step = 160, .stores = kEvent914Done } };
// The threshold and the layer are separate tables joined only by step 130. Renumbering that line
// means changing both.
inline constexpr EventScript kEvent914Script{ .lines = kEvent914Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent914Late, .thresholds = kEvent914Thresholds, .stage = EventStage::DungeonVeil,
    .endings = kEvent914Endings, .layers = kEvent914Layers };

// サクヤ is met dancing in the frost; she warns that wards pour their power into the one who raised them. Seen after
// レオン's scene, the party tells her he is safe; seen before, she tells of losing him.
inline constexpr TalkLine kEvent915Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……鈴の音？" },
    {  20,  2, 11,  2, "向こうで、誰かが舞ってるよ。" },
    {  30,  1, -1,  0, "こんな霜の中でか。" },
    {  40, 11,  9, 11, "……神楽じゃな。@懐かしい舞じゃ。" },
    {  50, 46,  0, 46, "……あら。@舞を見られてしまいましたね。" },
    {  60, 11, -1,  0, "見事な舞じゃった。@霜が、舞に合わせて退いていくのが見えたわい。" },
    {  70, 46, -1,  0, "わたくしはサクヤ。@神楽をもって、道を清める巫女です。" },
    {  80, 11, -1,  0, "儂はゴウエン。@この者たちと、頂を目指しておる。" },
    {  90, 46, -1,  0, "頂を……。@では、皆様もあの方に試されているのですね。" },
    { 100, 11, -1,  0, "あの方、とな？" },
    { 110, 46, -1,  0, "時を見張る方。@灰色の外套をまとった、小さな方です。" },
    { 120, 46, -1,  0, "わたくしも、あの方に言われたのです。@頂に着く資格を見せよ、と。" },
    { 130, 11, -1,  0, "ネネのことじゃな。@あの娘、あちこちで同じことをしておるのう。" },
    { 140, 46, -1,  0, "ネネ……様。@そういうお名前なのですね。" },
    { 150,  2, -1,  0, "あたしたちも、何度も剣を向けられたんだ。" },
    { 160, 46, -1,  0, "まあ……。@それは、大変でございましたね。" },
    { 200,  1, -1,  0, "そういえば、レオンという戦士が@連れの巫女を探していたぞ。" },
    { 210, 46, -1,  0, "レオンが……！@よかった、無事だったのですね。" },
    { 300,  1, -1,  0, "サクヤは、一人で旅を？" },
    { 310, 46, -1,  0, "いいえ。獅子の戦士と一緒でしたが、@この迷路ではぐれてしまいました。" },
    { 320,  1, -1,  0, "見かけたら、伝えておくよ。" },
    { 400,  2, -1,  0, "サクヤさんは、これからどうするの？" },
    { 410, 46, -1,  0, "舞をもって、この迷路の霜を清めながら@上を目指します。" },
    { 420, 46, -1,  0, "奥の方から、嫌な光を感じるのです。@誰かが、結界の研究をしているような。" },
    { 430,  1, -1,  0, "結界……。" },
    { 440, 46, -1,  0, "どうか、お気をつけて。@結界は、張った者に力を注ぎます。" },
    { 450, 11, -1,  0, "ふむ。張られた結界を崩せば、@その者は弱るということかのう。" },
    { 460, 46, -1,  0, "はい。そのとおりです。" },
    { 470, 11, -1,  0, "覚えておこう。@年寄りの知恵袋に、一つ増えたわい。" },
    { 480,  2, -1,  0, "ゴウエンの知恵袋、すごく大きそう。" },
    { 490, 11, -1,  0, "かっかっか！@この歳になると、袋ばかり大きくなるのじゃ。" },
    { 500, 46, -1,  0, "ふふ。では、わたくしはこれで。@舞をもって、道をお清めいたしましょう。" },
    { 510,  1, -1,  0, "ああ。気をつけてな。" },
    { 520,  2, -1,  0, "またね、サクヤさん！" },
    { 530, 11,  0,  0, "……良い舞じゃった。@あの娘、いずれ頼りになるやもしれんのう。" },
    { 540,  1, -1,  0, "ああ。また会える気がする。" },
    { 550,  2, -1,  0, "その時は、一緒に戦えたらいいね！" },
    { 560, 11, -1,  0, "うむ。楽しみにしておこう。" },
};
// The mirror of event 912's jumps. If レオン was met first, flag 912 is 2 and the talk goes 160, 200,
// 210, 400; if not, it goes 160, 300, 310, 320, 400. Whichever scene is played first therefore
// takes its 300 branch, and the second one takes its 200 branch.
inline constexpr Jump kEvent915Jumps[] = {
    { 160, 200, { Measure::Flag, 912, Compare::AtLeast, 2 } }, { 160, 300 }, { 210, 400 } };
inline constexpr LateMessage kEvent915Late[] = { { 10, 20 }, { 530, 60 } };
// Read by the first jump of event 912, which needs at least 2 to let the party tell レオン about her.
inline constexpr Store kEvent915Done[] = { { StoreKind::Flag, 915, 2 } };
inline constexpr Ending kEvent915Endings[] = { { .step = 570, .stores = kEvent915Done } };
inline constexpr EventScript kEvent915Script{ .lines = kEvent915Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent915Late, .stage = EventStage::DungeonVeil, .jumps = kEvent915Jumps,
    .endings = kEvent915Endings };

// ネネ fights the party (9094); beaten, she sheds her cloak, and レオン and サクヤ stand in the front row against her
// second form (a defeat there goes on alike). She speaks of the gate of heaven and leaves for the chapel; the two
// go on to train and promise to meet the party again by the steam core.
inline constexpr TalkLine kEvent913Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……霜の中に、誰か立っている。" },
    {  20,  2, 11,  2, "あの灰色の外套……！" },
    {  30, 103, 0, 103, "待っていたよ、君たち。" },
    {  40, 33,  9, 33, "……そなたか。@私を操り、剣を振るわせた者は。" },
    {  50, 33, -1,  0, "今度は、私の意志で相手をしよう。" },
    {  60,  1, -1,  0, "ネネ、今日こそ聞かせてもらうぞ。@何のために、俺たちを試すんだ。" },
    {  70, 103, -1, 0, "知りたいなら、勝つことだよ。" },
    {  80, 103, -1, 0, "柱廊の時より、少しは時が深くなったかな。@……見せてもらうよ。" },
    {  90,  2, -1,  0, "もう、いつもそればっかり！" },
    { 100, 103, -1, 0, "時は、言葉より正直だからね。" },
    { 110, 103, -1, 0, "君たちの時が、頂に届くかどうか。@剣で確かめるのが、一番早い。" },
    { 120,  1, -1,  0, "……分かった。受けて立つ。" },
    { 140, 33, -1,  0, "アルト殿、あの者の剣は速い。@目で追うな、気配で受けよ。" },
    { 150, 103, -1, 0, "ふふ。よく覚えているね。" },
    { 160, 103, -1, 0, "さあ、始めよう。" },
    { 170, 33, -1,  0, "参る！" },
    { 180,  2, -1,  0, "負けないんだから！" },
    { 190, 103, -1, 0, "……来て。" },
    { 210,  2, 11,  2, "はぁ、はぁ……。@勝った……の？" },
    { 220,  1, 10,  1, "ネネ、約束だ。@話を聞かせてくれ。" },
    { 230, 103, 0, 103, "……うん。@思っていたより、ずっと深い時だね。" },
    { 240, 103, -1, 0, "なら、もう隠す必要もないかな。" },
    { 250, 25, -1,  0, "……外套を、脱いだ……？" },
    { 260,  1,  9,  1, "その姿は……。" },
    { 261,  2, -1,  0, "きれい……。@時計の文字盤みたいな、光の衣……。" },
    { 270,  3,  9,  3, "……ただの娘ではないと思っていたが。" },
    { 280, 106, -1, 0, "わたしはネネ・トキワ。時を見張る者。@……これが、本当の姿だよ。" },
    { 290,  2, -1,  0, "わっ……！@また、光が……！" },
    { 300, 106, -1, 0, "もう一度だけ、確かめさせて。@今度は、君たちと共に戦う者の時を。" },
    { 310,  0, -1,  0, "待ったぁっ！！" },
    { 320, 45,  9, 45, "ようやく見つけたぞ、時を見張る娘！" },
    { 330,  2, -1,  0, "レオンさん！？" },
    { 340, 46, 10, 46, "わたくしもおります。@……ネネ様、今度はわたくしたちがお相手を。" },
    { 350, 106, -1, 0, "獅子の戦士と、神楽の巫女。@……いいよ。君たちの時も、見せて。" },
    { 360, 45, -1,  0, "お前たちは下がってろ！@ここは俺たちが前に立つ！" },
    { 370, 46, -1,  0, "皆様の戦いを見て、心が決まりました。@今度は、わたくしたちの番です。" },
    { 380,  1, 11,  1, "分かった。@後ろから支える！" },
    { 390, 106, -1, 0, "……始めよう。" },
    { 410, 45, 11, 45, "はぁ……はぁ……。@これが、時を見張る者の力か！" },
    { 420, 45, -1,  0, "だが、いい勝負だった！@悔いはないぜ！" },
    { 430, 46, 10, 46, "ネネ様。@わたくしたちの時は、いかがでしたか。" },
    { 440, 11,  9, 11, "……あの娘、息一つ乱しておらんのう。" },
    { 450, 106, 0, 106, "うん。十分だよ。@君たちの時も、ちゃんと深かった。" },
    { 460,  2, 11,  2, "ねえネネ、そろそろ教えてよ。@何を確かめてるの？" },
    { 470, 106, -1, 0, "……この大樹の頂には、門がある。" },
    { 480, 106, -1, 0, "天の門。@開くたびに、登ってきた誰かを喰らう門。" },
    { 490, 106, -1, 0, "わたしは、その門の前で、@ずっと時を見張ってきた。" },
    { 500, 106, -1, 0, "門を越えられる者が現れるのを、@待ちながら。" },
    { 510,  1, 10,  1, "それが、俺たちだと……？" },
    { 520, 106, -1, 0, "まだ分からない。@でも、一番近いのは君たちかもしれない。" },
    { 530, 106, -1, 0, "だから、もう少しだけ試させて。" },
    { 540, 106, -1, 0, "虚ろなる礼拝堂で、待っているよ。@……その時は、全力で来て。" },
    { 550, 106, -1, 0, "またね、君たち。" },
    { 570,  2,  0,  0, "……消えちゃった。" },
    { 580,  1, -1,  0, "天の門……。@ネネは、ずっと一人で待っていたのか。" },
    { 590, 45, -1,  0, "……さて、と。" },
    { 600,  1, 11,  1, "レオン、サクヤ。@助けてくれて、ありがとう。" },
    { 610, 46,  1, 46, "いいえ。わたくしたちも、@ネネ様に確かめたいことがありましたから。" },
    { 620,  1, -1,  0, "二人は、これからどうするんだ？" },
    { 630,  1, -1,  0, "よかったら、一緒に……。" },
    { 640,  2, 10,  2, "うんうん！一緒に行こうよ！" },
    { 650,  1, -1,  0, "二人がいてくれたら、心強い。" },
    { 660, 45, -1,  0, "ありがたい話だが、今はやめておく！" },
    { 670,  1, -1,  0, "どうしてだ？" },
    { 680, 25, 11, 25, "……鍛え直すつもりか。" },
    { 690, 25, -1,  0, "あの娘の剣を受けて、@自分の未熟を知った顔だ。" },
    { 700, 46, -1,  0, "さすがでございますね。@そのとおりです。" },
    { 710, 25, -1,  0, "俺も、同じ顔をしたことがある。" },
    { 720,  2, -1,  0, "グレンも？" },
    { 730, 46, -1,  0, "わたくしたちは、もう少し先で@己を鍛え直してまいります。" },
    { 740, 25, -1,  0, "それがいい。@焦って登れば、門に喰われるだけだ。" },
    { 750,  4, 10,  4, "お二人とも、@どうかご無事で。" },
    { 760,  1, 11,  1, "また会おう。" },
    { 770, 46, -1,  0, "はい。蒸気の炉心のあたりで、@きっとお会いしましょう。" },
    { 780, 45, -1,  0, "その時は、今度こそ一緒に戦おうぜ！" },
    { 790,  1, -1,  0, "ああ、約束だ。" },
    { 800,  2, 10,  2, "約束だよ！" },
    { 810, 45, -1,  0, "おう！@獅子に二言はねえ！" },
    { 820,  1, -1,  0, "頼もしいな。" },
    { 830, 46, -1,  0, "では、皆様。@舞の加護が、ありますように。" },
    { 840, 45, -1,  0, "行くぞ、サクヤ！" },
    { 850,  2,  0,  0, "……行っちゃったね。" },
    { 860,  1, -1,  0, "ああ。" },
    { 870,  4,  0,  4, "天の門のこと、@町に戻ったら調べてみましょうか。" },
    { 880,  1, -1,  0, "そうだな。@ネネが待つ礼拝堂まで、登り続けよう。" },
    { 890,  2, -1,  0, "うん！" },
};
// These carry the talk over 130 and 560, two numbers that no row of this event uses.
inline constexpr Jump kEvent913Jumps[] = { { 120, 140 }, { 550, 570 } };
// The long waits outlast the layers of the same step. At 250 the white layer runs for 120 and the
// message comes at 200; at 290 the flash is over at 40 and the message comes at 80; at 590 the
// black runs for 120 and the message comes at 200. Lengthening a layer past its wait would let the
// text appear under it.
inline constexpr LateMessage kEvent913Late[] = {
    { 10, 20 }, { 30, 60 }, { 250, 200 }, { 290, 80 }, { 570, 60 }, { 590, 200 }, { 850, 90 } };
// The cloak falls in a white light, a flash follows her words, the black passes over the two guests' farewell.
inline constexpr LayerRow kEvent913Layers[] = {
    { 250, 120, { { { 0, 0, 6 }, { 80, 248, -6 } } } },
    { 290, 30, { { { 0, 0, 0 }, { 20, 240, 12 } } } },
    { 290, 40, { { { 0, 0, 0 }, { 30, 255, -25 } } } },
    { 590, 120, { { { 0, 0, 5 }, { 70, 255, -5 } } }, false, kStoryBlack },
};
// Each row gives step, time within it, slot and portrait. The changes are timed to be covered: at
// 250 the white, rising by 6, is full before 60, when slot 0 turns to 106, and fades only from 80.
// At 590 the black, rising by 5, has reached 250 at 50, when portraits and window go. Portrait 25
// comes at 200, together with its message. At 850 the line itself empties slot 0, so slot 1, where
// 46 stood, needs a cue.
inline constexpr PortraitCue kEvent913Cues[] = { { 250, 60, 0, 106 }, { 250, 200, 10, 25 },
    { 590, 50, kEverySlot, 0 }, { 590, 50, kHideWindow, 0 }, { 590, 180, 0, 45 }, { 850, 10, 1, 0 } };
// Two looks of the same roster entry, each loaded twice, once with large switched off. The
// portraits 103 and 106 used by the lines and cues are slots 3 and 6 with 100 added, so moving a
// picture to another slot would mean renumbering them.
inline constexpr StoryPicture kNeneLooks[] = {
    { .slot = 3, .roster = 40, .look = 2 }, { .slot = 4, .roster = 40, .look = 2, .large = false },
    { .slot = 6, .roster = 40, .look = 3 }, { .slot = 7, .roster = 40, .look = 3, .large = false } };
// Cues and loads travel apart from the EventScript, as the second template argument of the event's
// class. Both tables would have no effect if the class were given the script alone.
inline constexpr StoryRows kEvent913Rows{ .cues = kEvent913Cues, .loads = kNeneLooks };
// The first form. It differs from the second only in the last number, 1 against 2; the enemy,
// 9094, is the same.
inline constexpr CEvent::EventEnemy kNeneCloaked[] = { { 13, 9094, 1 } };
// The second form, used by both rows for step 400, so the enemy is the same with or without the
// guests.
inline constexpr CEvent::EventEnemy kNeneUnveiled[] = { { 13, 9094, 2 } };
// Places 0 and 1 for characters 45 and 46. They are guests for one battle: the event's ending has
// no Join store, so neither of them becomes a member through it.
inline constexpr GuestRow kLeonAndSakuya[] = { { 0, 45, 56, 100 }, { 1, 46, 56, 100 } };
/// The second battle goes on whatever its outcome.
inline constexpr int kBattleGoesOn = 4;
// Step 200 is the first battle, and it lacks kBattleGoesOn, so the rule about defeat covers the
// second one alone. Two rows share step 400: while 45 has not joined, the first applies and brings
// the guests; once he has, the bare row below fights the same enemy without them. The conditional
// row must come first. It tests 45 only, and 46 follows his result.
inline constexpr BattleRow kEvent913Battles[] = {
    { 200, 220, kNeneCloaked },
    { 400, 220, kNeneUnveiled, kBattleGoesOn, kLeonAndSakuya, { Measure::Joined, 45, Compare::Equal, 0 },
        GuestSlots::Every },
    { 400, 220, kNeneUnveiled, kBattleGoesOn },
};
// Listed for step 210, the first line after the first battle.
inline constexpr int kEvent913Records[] = { 9094 };
// Each row is keyed to the line that follows a battle, 200 to 210 and 400 to 410. The second has
// no records: it is the same enemy number again, and 410 is reached after a defeat too.
inline constexpr AfterBattleRow kEvent913AfterBattles[] = { { .step = 210, .records = kEvent913Records },
    { .step = 410 } };
// Only the event's own flag is set. The promise to meet again leaves no mark in these rows.
inline constexpr Store kEvent913Done[] = { { StoreKind::Flag, 913, 2 } };
inline constexpr Ending kEvent913Endings[] = { { .step = 900, .stores = kEvent913Done } };
// The cues and picture loads are not among these fields; they sit in kEvent913Rows. A change to
// the timing of step 250 or 590 touches the layers and delays here and the cues there.
inline constexpr EventScript kEvent913Script{ .lines = kEvent913Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent913Late, .stage = EventStage::DungeonVeil, .jumps = kEvent913Jumps,
    .battles = kEvent913Battles, .afterBattles = kEvent913AfterBattles, .endings = kEvent913Endings,
    .layers = kEvent913Layers };

// ルミナ at the heart of the wards, weaker by each stake pulled (9090, her summons 9091): she fought to measure the
// party, wants to study the gate of heaven, lifts the remaining wards and comes along.
inline constexpr TalkLine kEvent924Lines[] = {
    // step speaker slot portrait text
    {  10, 12, 10, 12, "ここだよ！@結界の杭が、全部この奥に繋がってる！" },
    {  20, 12, -1,  0, "光の糸が、奥の部屋に流れ込んでるの。" },
    {  30,  2, 11,  2, "ほんとだ……。@床に、光の線が走ってる。" },
    {  40, 12, -1,  0, "杭を抜いた分だけ、@糸が細くなってるみたい。" },
    {  50,  2, -1,  0, "じゃあ、抜いておいてよかったんだね。" },
    {  60, 12, -1,  0, "うん！……でも、@まだ残ってる糸もあるかも。" },
    {  70,  1,  9,  1, "奥にいるのが、結界を張った本人か。" },
    {  80,  2, -1,  0, "どんな人なんだろう……。" },
    {  90, 12, -1,  0, "気をつけてね。@すっごく眩しい魔力だよ。" },
    { 100,  1, -1,  0, "……誰か出てくる。" },
    { 110,  0, -1,  0, "……ふむ。@計算どおりの時刻に来たね。" },
    { 120,  0, -1,  0, "結界の反応から、@君たちの接近は予測していたのだよ。" },
    { 130, 35,  0, 35, "私はルミナ・エスト。@光の研究をしている者だ。" },
    { 140, 12, -1,  0, "あんたが、結界を張ったんだね！" },
    { 150, 35, -1,  0, "実に興味深い。@結界の数で、力が変わるとは。" },
    { 160, 12, -1,  0, "興味深い、じゃないよ！@迷路中、杭だらけにして！" },
    { 170, 35, -1,  0, "罠ではない、実験だよ。@結界の力を集めた光が、どこまで強くなるのか。" },
    { 180,  2, -1,  0, "それで、集めた力をどうするの？" },
    { 190,  1, -1,  0, "……試すつもりか。俺たちで。" },
    { 200, 35, -1,  0, "察しがいいね。@実験には、相手が必要なのだよ。" },
    { 210, 12, -1,  0, "みんな、来るよ！" },
    { 230,  1, 10,  1, "……終わったか。" },
    { 240, 35,  0, 35, "……素晴らしい。@結界の光を、正面から打ち破るとは。" },
    { 250,  6, 11,  6, "……負けたのに、嬉しそうだな。" },
    { 260, 35, -1,  0, "当然だよ。予測を超える結果こそ、@研究の醍醐味なのだよ。" },
    { 270, 12,  9, 12, "変な人……。" },
    { 280, 35, -1,  0, "抜かれた杭の分だけ、光は弱まる。@計算どおりの結果だね。" },
    { 290, 12, -1,  0, "じゃあ、杭を抜かなかったら……？" },
    { 300, 35, -1,  0, "もっと眩しかっただろうね。@……実に興味深い。" },
    { 310,  2, 11,  2, "興味深がってる場合じゃないよ！" },
    { 320,  1, -1,  0, "ルミナ、こんな研究をして@何を目指しているんだ？" },
    { 330, 35, -1,  0, "天の門だよ。@頂にあるという、光の門を調べたいのだ。" },
    { 340,  1, -1,  0, "天の門……。" },
    { 350,  2, -1,  0, "頂の、門……？" },
    { 360, 35, -1,  0, "門に興味があるのかね。@ますます興味深い。" },
    { 370, 12, -1,  0, "なんか、嫌な予感……。" },
    { 380, 35, -1,  0, "君たちは、頂を目指しているのだろう？@ならば、私も同行させてもらえないか。" },
    { 390,  1, -1,  0, "一緒に？" },
    { 400,  2, -1,  0, "えっ、いきなり？" },
    { 410, 12, -1,  0, "ピピ、反対ー！@結界の杭、すっごく大変だったんだから！" },
    { 420,  1, -1,  0, "……まあ、腕は確かだ。" },
    { 430,  2, -1,  0, "うーん……。" },
    { 440,  2, -1,  0, "もう結界を張らないって@約束するなら、いいよ。" },
    { 450, 35, -1,  0, "約束しよう。@これからは、君たちの力を観測させてもらう。" },
    { 460,  2, -1,  0, "観測って……。" },
    { 470, 12, -1,  0, "やっぱり変な人だ！" },
    { 480, 35, -1,  0, "残った結界は、私が消しておこう。@もう、この迷路に必要ないからね。" },
    { 490, 35, -1,  0, "改めて、ルミナ・エストだ。@よろしく頼むよ、アルト君、リゼ君。" },
    { 500,  1, -1,  0, "ああ。よろしく、ルミナ。" },
    { 510, 35, -1,  0, "ピピ君も、よろしく。" },
    { 520, 12, -1,  0, "……しょうがないなぁ。" },
    { 530,  1, -1,  0, "にぎやかな仲間が、また増えたな。" },
};
// The voice comes before the face: アルト waits a long moment for whoever is coming.
inline constexpr LateMessage kEvent924Late[] = { { 10, 20 }, { 100, 100 } };
// Follows the last line, 530, and comes before the ending at 560. The 35 has to agree with the
// Join store of that ending.
inline constexpr TalkStep kEvent924Steps[] = {
    { 540, TalkStepKind::JoinBanner, 35 }, { 550, TalkStepKind::JoinBannerExit, 35 } };
// Only 9090 is placed at the start; 9091 comes into the battle as her summons and so has no row
// here.
inline constexpr CEvent::EventEnemy kEvent924Enemies[] = { { 13, 9090, 1 } };
inline constexpr BattleRow kEvent924Battles[] = { { 220, 220, kEvent924Enemies } };
// 9091 has to be named by hand, because it does not appear among the enemies of the battle row.
inline constexpr int kEvent924Records[] = { 9090, 9091 };
// Keyed to step 230, the line straight after the battle at 220. If that line is renumbered, this
// row must follow.
inline constexpr AfterBattleRow kEvent924AfterBattles[] = { { .step = 230, .records = kEvent924Records } };
// Sets all three barriers to 2, pulled or not. For a stake already pulled this writes the value it
// has; for one left standing it is how ルミナ's promise to clear the remaining wards is kept. Without
// these rows such a barrier would stay at 1 after she has joined.
inline constexpr Store kEvent924Done[] = { { StoreKind::Flag, 924, 2 }, { StoreKind::Flag, 921, 2 },
    { StoreKind::Flag, 922, 2 }, { StoreKind::Flag, 923, 2 }, { StoreKind::Join, 35 } };
// The stores wait until the banner has come and gone at 540 and 550, so flags and joining change
// at the very end.
inline constexpr Ending kEvent924Endings[] = { { .step = 560, .stores = kEvent924Done } };
// The steps field holds only the two banner steps; talk and battle have their own tables, and the
// step numbers alone put all of them in order: 210, 220, 230, up to 530, 540, 550, 560.
inline constexpr EventScript kEvent924Script{ .lines = kEvent924Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent924Steps, .lateMessages = kEvent924Late, .stage = EventStage::DungeonVeil,
    .battles = kEvent924Battles, .afterBattles = kEvent924AfterBattles, .endings = kEvent924Endings };

// The hoarfrost thickets: they grow back at every cut while their roots live.
inline constexpr TalkLine kHoarfrostThicketLines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "霜に覆われた茂みだ……。" },
    {  20,  2, 11,  2, "切っても切っても、すぐに伸びてくるよ！" },
    {  30,  6,  0,  6, "……根が、どこか別の場所にある。" },
    {  40,  1, -1,  0, "根を断たない限り、通れないか。" },
    {  50,  2, -1,  0, "根っこ、どこにあるんだろう。" },
    {  60,  6, -1,  0, "茂みの伸びる向きを見れば、@おおよその方角は分かる。" },
    {  70,  2, -1,  0, "じゃあ、探しに行こう！" },
};
inline constexpr LateMessage kFirstLineLate[] = { { 10, 20 } };
// Nothing is stored, so the talk leaves the thicket as it found it. Its flag goes to 2 only
// through the script of its root.
inline constexpr Ending kHoarfrostThicketEndings[] = { { .step = 80 } };
// Holds no event number, which is why events 917, 919 and 925 can all use it unchanged.
inline constexpr EventScript kHoarfrostThicketScript{ .lines = kHoarfrostThicketLines, .pictures = kAlertPicture,
    .lateMessages = kFirstLineLate, .stage = EventStage::DungeonVeil, .endings = kHoarfrostThicketEndings };

// A root: ゴウエン cuts it in a flash, and its thicket withers.
inline constexpr TalkLine kFrozenRootCutLines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "見て、太い根っこが凍りついてる。" },
    {  20,  1, 10,  1, "この根が、あの茂みに繋がっているのか。" },
    {  30, 11,  0, 11, "どれ、儂に任せるがよい。" },
    {  40, 11, -1,  0, "ぬんっ！" },
    {  50,  2, -1,  0, "すごい、一撃で真っ二つ！" },
    {  60,  1, -1,  0, "これで、茂みも枯れるはずだ。" },
};
// Reading each key as start, value and change, nothing shows until 15; then 160 falls by 16 and
// reaches zero ten counts later, at 25, which is also the layer's length. The stroke therefore
// comes a moment after step 40 begins.
inline constexpr LayerRow kRootCutFlash[] = { { 40, 25, { { { 0, 0, 0 }, { 15, 160, -16 } } } } };
inline constexpr LineThreshold kRootCutThresholds[] = { { 40, 25 } };
// One script for each pair of root and thicket. Lines, flash and delays are shared by all of them;
// only the stored flags depend on the parameters.
template <int Root, int Thicket> struct RootScript {
    // Both flags go to 2 in the same ending, so a root cannot be cut while its thicket stays
    // standing. For RootScript<918, 917> these are flags 918 and 917.
    static constexpr Store kCut[] = { { StoreKind::Flag, Root, 2 }, { StoreKind::Flag, Thicket, 2 } };
    // The members build on one another, kCut, then kEndings, then kScript, and must be declared in
    // that order, since each initialiser can name only what stands above it.
    static constexpr Ending kEndings[] = { { .step = 70, .stores = kCut } };
    // Layer and threshold both point at step 40, the stroke, so that line cannot be renumbered
    // without them.
    static constexpr EventScript kScript{ .lines = kFrozenRootCutLines, .pictures = kAlertPicture,
        .lateMessages = kFirstLineLate, .thresholds = kRootCutThresholds, .stage = EventStage::DungeonVeil,
        .endings = kEndings, .layers = kRootCutFlash };
};

// A barrier: アルト pulls its stake in a fading light.
inline constexpr TalkLine kBarrierLines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "光の杭……。@これが、結界か。" },
    {  20, 12, 11, 12, "杭から、光の糸が奥に伸びてるよ。@抜いちゃえば、糸も切れるはず！" },
    {  30,  2,  0,  2, "アルト、やっちゃって！" },
    {  40,  1, -1,  0, "よし……！" },
    {  50,  2, -1,  0, "消えた……！" },
    {  60,  1, -1,  0, "これで、奥の力も少しは弱まったはずだ。" },
};
inline constexpr LateMessage kBarrierLate[] = { { 10, 20 }, { 50, 100 } };
// Dark until 10, then 200 falls by 5 and reaches zero forty counts later, at 50, the layer's
// length. It is slower than the root's flash, which loses 16 at a time.
inline constexpr LayerRow kBarrierFlash[] = { { 50, 50, { { { 0, 0, 0 }, { 10, 200, -5 } } } } };
// One script for each barrier. Nothing but the stored flag differs, so the three scenes read the
// same in whatever order the stakes are pulled.
template <int Barrier> struct BarrierScript {
    // Takes the barrier from the 1 set by event 914 to 2. Event 924 stores the same 2 for any that
    // are left.
    static constexpr Store kDispelled[] = { { StoreKind::Flag, Barrier, 2 } };
    static constexpr Ending kEndings[] = { { .step = 70, .stores = kDispelled } };
    // No thresholds here, unlike the root script: the delay in kBarrierLate does the waiting for
    // the flash.
    static constexpr EventScript kScript{ .lines = kBarrierLines, .pictures = kAlertPicture,
        .lateMessages = kBarrierLate, .stage = EventStage::DungeonVeil, .endings = kEndings,
        .layers = kBarrierFlash };
};

// clang-format on
