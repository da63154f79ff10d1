// Floor 8's story: ザイン passing through, アイリス's silent bell and the three crystals that wake it, ピピ sensing the
// wards laid above, フィオ and マリル thawing a frozen flower, セナ cutting the roots of イサナ's errands, オボロ's
// test, the swordswoman ネネ sets against the party, and the frozen thickets. Lines and rows only; the glow of the
// flower is drawn in floor08_story.cpp.
#pragma once

#include "events/story/seasoned_talk.h"

// clang-format off

// アイリス meets the pair again: her bell fell silent in the belfry, and three heart crystals would wake it.
inline constexpr int kHeartCrystal = 219;
// A line that names a slot puts its portrait there; slot -1 with portrait 0 leaves the pictures
// standing, so each figure is placed once and afterwards only speaks. The steps split into two
// replies: 210 to 220 when a crystal has been obtained before, 250 to 260 when none has. Both meet
// again at 300.
inline constexpr TalkLine kEvent810Lines[] = {
    // step speaker slot portrait text
    {  10, 32,  0, 32, "アルトさん、リゼさん！@よかった、お会いできて。" },
    {  20,  2, 11,  2, "アイリスさん！@陽炎の祭壇で会って以来だね！" },
    {  30,  1, 10,  1, "ザインの言っていた僧侶は、@やっぱりアイリスだったか。" },
    {  40, 32, -1,  0, "はい。@お二人を探していたんです。" },
    {  50, 32, -1,  0, "この鐘楼の鐘は、@もう長いこと鳴っていないそうです。" },
    {  60,  2, -1,  0, "そういえば、ずっと静かだね。" },
    {  70,  1, -1,  0, "鐘が凍りついているんだろう。" },
    {  80, 32, -1,  0, "ええ。そして、私の鈴も……。@ここに来てから、音が出なくなりました。" },
    {  90,  2, -1,  0, "えっ、アイリスさんの鈴が？" },
    { 100,  1, -1,  0, "寒さのせいか？" },
    { 110,  1, -1,  0, "……いや、それだけじゃなさそうだな。" },
    { 120, 32, -1,  0, "鈴の魂が、凍えて眠ってしまったんです。@起こすには、心の結晶が要ります。" },
    { 130,  2, -1,  0, "心の結晶？" },
    { 140, 32, -1,  0, "心の力を秘めた結晶です。@この辺りの魔物が、持っていることがあります。" },
    { 150, 32, -1,  0, "三つあれば、@鈴の魂を温め直せるはずです。" },
    { 160,  1, -1,  0, "三つか。" },
    { 170, 32, -1,  0, "お二人にお願いするのは、@心苦しいのですが……。" },
    { 180,  1, -1,  0, "水臭いな。@探すくらい、いくらでも手伝うよ。" },
    { 190, 32, -1,  0, "……ありがとうございます。" },
    { 200, 32, -1,  0, "私の鈴が鳴れば、@きっとお二人の力にもなれますから。" },
    { 210,  2, -1,  0, "心の結晶なら、@前に拾ったことがあるよ！" },
    { 220, 32, -1,  0, "まあ、本当ですか。@では、きっとこの近くでも見つかりますね。" },
    { 250,  2, -1,  0, "心の結晶って、@どんな形をしてるの？" },
    { 260, 32, -1,  0, "手のひらに乗るくらいの、淡く光る石です。@見れば、すぐに分かりますよ。" },
    { 300, 32, -1,  0, "私は、この先で待っています。" },
    { 310,  2, -1,  0, "うん、任せて！" },
    { 320, 32, -1,  0, "鈴が鳴らないままでは、@上へ登ることもできませんから。" },
    { 330,  1, -1,  0, "三つ集めたら、すぐに届けるよ。" },
    { 340, 32, -1,  0, "はい。@お待ちしていますね。" },
    { 350,  2, -1,  0, "アイリスさんの鈴の音、@早く聞いてみたいな！" },
    { 360, 32, -1,  0, "ふふ。@澄んだ、いい音なんですよ。" },
};
// Holds the first message back for 30 frames of step 10.
inline constexpr LateMessage kEvent810Late[] = { { 10, 30 } };
// Rows for the same step are tried in order, so the conditional 200 to 210 must come before the
// plain 200 to 250, which would otherwise win every time. With a crystal obtained before, the talk
// runs 200, 210, 220, 300; without one it runs 200, 250, 260, 300. The jump at 220 keeps リゼ from
// asking what a crystal looks like right after saying she once picked one up.
inline constexpr Jump kEvent810Jumps[] = {
    { 200, 210, { Measure::Obtained, kHeartCrystal, Compare::AtLeast, 1 } }, { 200, 250 }, { 220, 300 } };
// An event's own flag goes to 2 when it is done, the value the thicket conditions test for. The 1
// written to 812 prepares the handing over of the crystals, just as 818 writes 1 to this event's
// flag.
inline constexpr Store kEvent810Done[] = { { StoreKind::Flag, 810, 2 }, { StoreKind::Flag, 812, 1 } };
// Step 370 has no line. It follows the last one, 360, and both replies lead to it, so the flags
// are written whichever reply was given.
inline constexpr Ending kEvent810Endings[] = { { .step = 370, .stores = kEvent810Done } };
inline constexpr EventScript kEvent810Script{ .lines = kEvent810Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent810Late, .stage = EventStage::DungeonVeil, .jumps = kEvent810Jumps,
    .endings = kEvent810Endings };

// ピピ feels something ahead; once she has fought long enough she can tell it is a ward being laid on the floor above.
inline constexpr const char* kPipiStops = "ちょっと待って！";
// Two scenes share the table: 10 to 50 while ピピ cannot tell what she feels, 200 to 280 once she
// can. A visit plays only one of them, so each opens with the same cry and places its own
// portraits.
inline constexpr TalkLine kEvent811Lines[] = {
    // step speaker slot portrait text
    {  10, 12,  1, 12, kPipiStops },
    {  20,  1, 10,  1, "どうした、ピピ。" },
    {  30, 12, -1,  0, "この先から、@なんだか嫌な感じがするの。" },
    {  40, 12, -1,  0, "でも……何なのか、ピピにもよく分かんない。@もっと場数を踏めば、分かるかも。" },
    {  50,  2, 11,  2, "ピピの勘って、よく当たるもんね。@気をつけて進もう。" },
    { 200, 12,  1, 12, kPipiStops },
    { 210, 12, -1,  0, "分かった……！@上の階から、術の気配が流れてきてるんだ。" },
    { 220,  1, 10,  1, "術の気配？" },
    { 230, 12, -1,  0, "白霜の迷路で、誰かが結界を@張ろうとしてる。踏んだら、きっと痛いよ。" },
    { 240,  2, 11,  2, "結界かぁ……。@どんなのか、ちょっと踏んでみたいかも！" },
    { 250,  1, -1,  0, "リゼ……。" },
    { 260,  2, -1,  0, "冗談だってば！@……半分くらい。" },
    { 270,  1, -1,  0, "ピピのおかげで、先に知れて助かった。@上の階では用心しよう。" },
    { 280,  2, -1,  0, "はーい。@踏まないように、気をつけまーす。" },
};
// Compared with AtLeast, so 199 battles still give the short scene and 200 give the long one.
inline constexpr int kPipiBattlesNeeded = 200;
// Step 0 has no line and is the fork at the start. The second row has no condition and catches
// whatever the first lets through, so it must stay last. The 12 is the number ピピ speaks under in
// the lines.
inline constexpr Jump kEvent811Jumps[] = {
    { 0, 200, { Measure::BattleCount, 12, Compare::AtLeast, kPipiBattlesNeeded } }, { 0, 10 } };
// Both scenes need an entry, since a visit opens at either 10 or 200.
inline constexpr LateMessage kEvent811Late[] = { { 10, 20 }, { 200, 20 } };
// Written by the long scene alone. Besides its own 2 it raises flag 914 to 1, so hearing only the
// short scene leaves 914 as it was.
inline constexpr Store kEvent811Done[] = { { StoreKind::Flag, 811, 2 }, { StoreKind::Flag, 914, 1 } };
// The ending at 60 lies between the two scenes and keeps the short one from running on into 200.
// It stores nothing, so the event is not marked done and the battle count can still decide
// differently on a later visit.
inline constexpr Ending kEvent811Endings[] = { { .step = 60 }, { .step = 290, .stores = kEvent811Done } };
inline constexpr EventScript kEvent811Script{ .lines = kEvent811Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent811Late, .stage = EventStage::DungeonVeil, .jumps = kEvent811Jumps,
    .endings = kEvent811Endings };

// The three crystals handed over: アイリス's bell rings again, hears two pairs of steps in the hall of gears above,
// and she comes along.
inline constexpr const char* kCrystalsHandedOver = "アイリスに「心の結晶」を渡した。";
inline constexpr TalkLine kEvent812Lines[] = {
    // step speaker slot portrait text
    {  10, 32,  0, 32, "アルトさん、リゼさん。" },
    {  20,  1, 10,  1, "すまない、@心の結晶はまだ三つ揃っていないんだ。" },
    {  30, 32, -1,  0, "焦らなくて大丈夫です。@私はここで待っていますから。" },
    {  40,  2, 11,  2, "もうちょっとだけ待っててね！" },
    { 100,  2, 11,  2, "アイリスさーん！" },
    { 110, 32,  0, 32, "リゼさん、アルトさん。@その顔は、もしかして……。" },
    { 120,  1, 10,  1, "ああ。@心の結晶、三つ集めてきた。" },
    { 130, 32, -1,  0, "まあ……！" },
    { 140,  2, -1,  0, "はい、これ！" },
    { 150, 32, -1,  0, "三つ、確かにお預かりしました。" },
    { 160,  1, -1,  0, "これで、鈴は鳴るのか？" },
    { 170,  2, -1,  0, "やってみて、やってみて！" },
    { 180, 32, -1,  0, "では……。@結晶の温もりを、鈴に移します。" },
    { 190,  2, -1,  0, "結晶が、溶けていく……。" },
    { 200,  1, -1,  0, "鈴に吸い込まれていくみたいだ。" },
    { 210,  2, -1,  0, "……あっ。" },
    { 220,  1, -1,  0, "鳴った……。" },
    { 230,  2, -1,  0, "すごく、きれいな音……！" },
    { 240,  1, -1,  0, "鐘楼の氷が、震えてる。" },
    { 250,  1, -1,  0, "鈴の音に、鐘が応えているのか。" },
    { 260, 32, -1,  0, "……おかえりなさい。@私の鈴。" },
    { 270, 32, -1,  0, "ありがとうございます。@お二人のおかげで、鈴の魂が目を覚ましました。" },
    { 280,  1, -1,  0, "よかった。" },
    { 290, 32, -1,  0, "それに……。@鈴が、何かを聞かせてくれています。" },
    { 300,  2, -1,  0, "何か？" },
    { 310, 32, -1,  0, "もっと上の、歯車の広間。@二つの足音が、何かを探しています。" },
    { 320,  1, -1,  0, "一つはザインか……？@白い歯車を追っていると言っていた。" },
    { 330, 32, -1,  0, "もう一つは、軽やかな足音です。@まるで、踊っているような……。" },
    { 340,  1, -1,  0, "影の大広間で、会えるかもしれないな。" },
    { 350,  2, -1,  0, "それなら、アイリスさんも一緒に行こうよ！" },
    { 360,  1, -1,  0, "ああ。鈴の音が導いてくれるなら、心強い。" },
    { 370,  2, -1,  0, "ね、いいでしょ？" },
    { 380,  1, -1,  0, "アイリス、一緒に来てくれないか。" },
    { 390, 32, -1,  0, "……はい。喜んで。@この鈴の音、お二人の旅に捧げます。" },
};
// Tests how many crystals are held, where 810 tests only whether one was ever obtained. Two
// crystals lead to 10, three or more to 100. The threshold has to match the number subtracted in
// kEvent812Done, or the scene could take more than the party has.
inline constexpr Jump kEvent812Jumps[] = {
    { 0, 100, { Measure::ItemCount, kHeartCrystal, Compare::AtLeast, 3 } }, { 0, 10 } };
// The bell rings in the pause before リゼ speaks; アイリス's greeting to it waits as long.
inline constexpr LateMessage kEvent812Late[] = { { 10, 20 }, { 100, 20 }, { 210, 60 } };
inline constexpr LineThreshold kEvent812Thresholds[] = { { 260, 28 } };
inline constexpr TalkStep kEvent812Steps[] = {
    { 151, TalkStepKind::TextBanner, 0, { kCrystalsHandedOver } },
    { 152, TalkStepKind::TextBannerExit, 0, { kCrystalsHandedOver } },
    { 400, TalkStepKind::JoinBanner, 32 },
    { 410, TalkStepKind::JoinBannerExit, 32 },
};
// The crystals are taken at step 420, not when the banner announces it at 151. Since this path
// needs at least three, a party holding four keeps one. The joining 32 is the number アイリス speaks
// under, and flags 1012 and 1015 are raised to 1 for later events.
inline constexpr Store kEvent812Done[] = { { StoreKind::Flag, 812, 2 }, { StoreKind::Flag, 1012, 1 },
    { StoreKind::Flag, 1015, 1 }, { StoreKind::ItemSubtract, kHeartCrystal, 3 }, { StoreKind::Join, 32 } };
// The ending at 50 stores nothing, so arriving with too few crystals takes none and leaves flag
// 812 alone. The long scene puts its changes in firstFrameStores, where the floor's other events
// use stores, so they belong to the first frame of step 420.
inline constexpr Ending kEvent812Endings[] = { { .step = 50 }, { .step = 420, .firstFrameStores = kEvent812Done } };
inline constexpr EventScript kEvent812Script{ .lines = kEvent812Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent812Steps, .lateMessages = kEvent812Late, .thresholds = kEvent812Thresholds,
    .stage = EventStage::DungeonVeil, .jumps = kEvent812Jumps, .endings = kEvent812Endings };

// The cold of the belfry, and a flower shut in the ice: フィオ and マリル, seasoned enough, thaw it together, and its
// warmth will loosen a frozen thicket.
inline constexpr const char* kBelfryCold = "うう……寒い！@鐘楼の中まで凍ってるよ……。";
inline constexpr const char* kBelfryBreath = "息まで白いな。@足元も滑るから、気をつけろ。";
inline constexpr const char* kMarilCold = "まったく、嫌になるわ。@雷じゃ、寒さは追い払えないのよ。";
inline constexpr const char* kFrozenFlower = "あ、見て。@氷の中に、お花が閉じ込められてる……。";
// Both scenes begin with the same four constants, at 10 to 40 and at 200 to 230. They part at 50,
// where アルト wishes for more battles, and at 240, where フィオ enters on slot 1. Steps 330 to 360
// carry the light drawn by CEvent813::BeginFrame, so renumbering them means moving the glow steps
// and the late messages too.
inline constexpr TalkLine kEvent813Lines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, kBelfryCold },
    {  20,  1, 10,  1, kBelfryBreath },
    {  30, 24,  0, 24, kMarilCold },
    {  40,  2, -1,  0, kFrozenFlower },
    {  50,  1, -1,  0, "フィオやマリルがもっと場数を踏めば、@何とかできるかもしれないが……。" },
    { 200,  2, 11,  2, kBelfryCold },
    { 210,  1, 10,  1, kBelfryBreath },
    { 220, 24,  0, 24, kMarilCold },
    { 230,  2, -1,  0, kFrozenFlower },
    { 240, 10,  1, 10, "まあ……。@この子、まだ生きています。" },
    { 250,  2, -1,  0, "ほんと？@こんなに凍ってるのに？" },
    { 260, 10, -1,  0, "氷の奥で、小さく息をしています。@……溶かしてあげられたら。" },
    { 270, 10, -1,  0, "マリルさん。@雷の熱を、少し分けていただけないかしら。" },
    { 280,  2, -1,  0, "雷で？@お花まで焦げちゃわない？" },
    { 290, 10, -1,  0, "ほんの少しでいいんです。@あとは、わたしの力で包みますから。" },
    { 300, 24, -1,  0, "……細かい加減は得意じゃないのよ。@でも、やってみるわ。" },
    { 310, 10, -1,  0, "ありがとうございます。@では……いきますね。" },
    { 320,  2, -1,  0, "がんばって、二人とも！" },
    { 330, 10, -1,  0, "――咲いて！" },
    { 340,  1, -1,  0, "氷が……溶けていく。" },
    { 350, 24, -1,  0, "温かい……。@私の雷が、こんな色になるなんて。" },
    { 360, 24, -1,  0, "……ふう。@加減って、疲れるものね。" },
    { 370,  1, -1,  0, "見ろ。花が咲いてる。" },
    { 380, 10, -1,  0, "よかった……。@ちゃんと、目を覚ましてくれました。" },
    { 390, 24, -1,  0, "冷たい鐘楼には、@ずいぶん似合わない花ね。" },
    { 400,  2, -1,  0, "でも、きれいだよ！@橙色で、あったかそう！" },
    { 410, 10, -1,  0, "この花は、熱を溜めて咲くんです。@周りの氷を、少しずつ溶かしてくれるはず。" },
    { 420, 24, -1,  0, "……それなら、@凍った茂みも緩むかもしれないわね。" },
    { 430, 10, -1,  0, "ええ。@茂みの氷も、いつか道を空けるかしら。" },
    { 440,  1, -1,  0, "それは助かる。@凍った茂みには手を焼いていたんだ。" },
    { 450, 10, -1,  0, "お花同士、きっと仲良くしてくれますよ。" },
    { 460,  1, -1,  0, "フィオが言うと、本当にそんな気がするな。" },
    { 470, 10, -1,  0, "うふふ。@マリルさんの雷のおかげですね。" },
    { 480, 24, -1,  0, "……別に。@寒いのが嫌だっただけよ。" },
    { 490,  2, -1,  0, "マリルさん、照れてる？" },
    { 500,  1, -1,  0, "リゼ、からかうなって。" },
    { 510,  2, -1,  0, "えへへ。@さあ、先に進もう！" },
};
inline constexpr int kFioBattlesForTheFlower = 200;
// With 250 battles for フィオ and 119 for マリル the short scene still plays; 200 and 120 are just
// enough for the long one.
inline constexpr int kMarilBattlesForTheFlower = 120;
/// The long scene needs both of them seasoned.
inline constexpr Condition kEvent813Seasoned[] = {
    { Measure::BattleCount, 10, Compare::AtLeast, kFioBattlesForTheFlower },
    { Measure::BattleCount, 24, Compare::AtLeast, kMarilBattlesForTheFlower } };
// Pairs the conditions with step 200, where the long scene begins. This does the work that the
// jumps from step 0 do in 811 and 812, so kEvent813Script has no jumps of its own.
inline constexpr SeasonedRows kEvent813Rows{ kEvent813Seasoned, 200 };
// The long waits leave the light room before the text. At 330 the flash is over by frame 52 and
// the message comes at 80; at 360 the glow has faded by frame 32 and the message comes at 100. A
// wait shorter than the effect would bring the text up while the light is still changing.
inline constexpr LateMessage kEvent813Late[] = { { 10, 20 }, { 200, 20 }, { 330, 80 }, { 360, 100 } };
/// The flash and the glow of the thawing flower, under the window, over steps 330 to 360.
inline constexpr int kEvent813FirstGlowStep = 330;
// Both ends belong to the glow. The steps between them, 340 and 350, hold it steady at 128 with no
// flash. BeginFrame compares Step with the two ends exactly, so they must remain real steps of the
// line table, or the rise or the fade would be left out.
inline constexpr int kEvent813LastGlowStep = 360;
// The colour is added to the scene, not painted over it: red gains most, green some, and the blue
// of 0 adds nothing, which gives the orange cast.
inline constexpr TalkTint kEvent813Glow{ 255, 168, 0 };
// The frozen thicket 822 tests this flag for 2, so it stays shut until the long scene has ended.
inline constexpr Store kEvent813Done[] = { { StoreKind::Flag, 813, 2 } };
// The short scene stops at 60, before it can run on into 200, and stores nothing, so the flower
// does not count as thawed.
inline constexpr Ending kEvent813Endings[] = { { .step = 60 }, { .step = 520, .stores = kEvent813Done } };
inline constexpr EventScript kEvent813Script{ .lines = kEvent813Lines, .pictures = kAlertAndJoinPictures,
    .lateMessages = kEvent813Late, .stage = EventStage::DungeonVeil, .endings = kEvent813Endings };

// オボロ, met deep in the floor, will not trust a back he has not crossed blades with (9081).
inline constexpr TalkLine kEvent814Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "ずいぶん奥まで来たな。@鐘の音も、ここまでは届かない。" },
    {  20,  2, 11,  2, "静かすぎて、ちょっと怖いね……。" },
    {  30, 43, -1,  0, "……ここまで辿り着いたか。" },
    {  40,  2, -1,  0, "わっ！？@い、いつからそこに！？" },
    {  50,  1, -1,  0, "気配がなかった……。@何者だ？" },
    {  60, 43, -1,  0, "私はオボロ。@霞に紛れ、大地と星の術を振るう者だ。" },
    {  70, 43, -1,  0, "お主らの噂は聞いている。@大樹の頂を目指す、二人の若者がいると。" },
    {  80,  1, -1,  0, "俺たちのことを？" },
    {  90,  2, -1,  0, "あたしたち、有名になっちゃった？" },
    { 100,  1, -1,  0, "それで、俺たちに何の用だ。" },
    { 110, 43, -1,  0, "頂への道は、一人では険しい。@私も、お主らと共に行きたい。" },
    { 120, 43, -1,  0, "だが……@術を交えねば、背は預けられぬ。" },
    { 130, 10,  9, 10, "まあ……。@術を交えてから、仲間になるのですか？" },
    { 140, 10, -1,  0, "お花たちも、@出会ってすぐは棘を見せるものですけれど。" },
    { 150,  2, -1,  0, "フィオ、それ例えになってるかなぁ……。" },
    { 160, 43, -1,  0, "花の巫女か。@言い得て妙だ。" },
    { 170, 10, -1,  0, "うふふ。@褒められてしまいました。" },
    { 180, 43, -1,  0, "私は、誰かと旅をしたことがない。@だからこそ、確かめたいのだ。" },
    { 190, 43, -1,  0, "お主らが、背中を任せるに足るかどうか。" },
    { 200,  1, -1,  0, "……分かった。受けて立とう。" },
    { 210, 43, -1,  0, "よい返事だ。" },
    { 220,  2, -1,  0, "もう、強い人ってどうしてこうなの！" },
    { 230, 43, -1,  0, "案ずるな、娘。@命までは取らぬ。" },
    { 240, 10, -1,  0, "それなら、安心ですね。" },
    { 250,  2, -1,  0, "安心なのかなぁ……。" },
    { 260,  1, -1,  0, "手加減はしないぞ、オボロ。" },
    { 270, 43, -1,  0, "無論だ。@手加減された勝ちに、意味はない。" },
    { 280, 43, -1,  0, "霞の術、見切れるものなら見切ってみよ。" },
    { 290,  2, -1,  0, "よーし、やるからには勝つよ！" },
    { 300, 43, -1,  0, "参る。" },
    { 310, 10, -1,  0, "皆さん、お気をつけて……！" },
    { 330, 43,  0, 43, "……見事。@私の術を、ここまで受けきるとは。" },
    { 340,  2, 11,  2, "はぁ、はぁ……。@本当に強かった……！" },
    { 350,  1, 10,  1, "あんたもな。@一瞬でも気を抜いたら、負けていた。" },
    { 360, 43, -1,  0, "お主らの背中、確かに見た。@預けるに足る背だ。" },
    { 370,  1, -1,  0, "じゃあ……。" },
    { 380,  2, -1,  0, "一緒に来てくれるの？" },
    { 390, 10,  9, 10, "ふふ。@棘が取れましたね。" },
    { 400, 43, -1,  0, "……花の巫女には敵わぬな。" },
    { 410, 43, -1,  0, "改めて名乗ろう。オボロだ。@この術、お主らの旅に預けよう。" },
};
// オボロ steps out of the haze before he speaks; フィオ catches up a moment later.
inline constexpr LateMessage kEvent814Late[] = { { 10, 20 }, { 30, 60 }, { 130, 40 } };
// At frame 30 of step 30, portrait 43 goes into slot 0, and the message follows at frame 60. The
// line itself has slot -1 and leaves the picture to this cue.
inline constexpr PortraitCue kEvent814Cues[] = { { 30, 30, 0, 43 } };
inline constexpr StoryRows kEvent814Rows{ .cues = kEvent814Cues };
inline constexpr TalkStep kEvent814Steps[] = {
    { 420, TalkStepKind::JoinBanner, 43 }, { 430, TalkStepKind::JoinBannerExit, 43 } };
// The number 9081 is repeated in kEvent814Records for the step after the battle, so the two must
// be changed together.
inline constexpr CEvent::EventEnemy kEvent814Enemies[] = { { 13, 9081, 1 } };
// Step 320 has no line: the talk halts after 310, the battle takes its place, and the words resume
// at 330.
inline constexpr BattleRow kEvent814Battles[] = { { 320, 220, kEvent814Enemies } };
inline constexpr int kEvent814Records[] = { 9081 };
// Names the first line after the battle. From there the portraits are placed anew, 43 in slot 0, 2
// in slot 11, 1 in slot 10 and 10 in slot 9, and do not rely on those set before the fight.
inline constexpr AfterBattleRow kEvent814AfterBattles[] = { { .step = 330, .records = kEvent814Records } };
// Stored at 440, behind the join banner of steps 420 and 430, so the flag and the new member
// arrive together once the scene is over.
inline constexpr Store kEvent814Done[] = { { StoreKind::Flag, 814, 2 }, { StoreKind::Join, 43 } };
inline constexpr Ending kEvent814Endings[] = { { .step = 440, .stores = kEvent814Done } };
inline constexpr EventScript kEvent814Script{ .lines = kEvent814Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent814Steps, .lateMessages = kEvent814Late, .stage = EventStage::DungeonVeil,
    .battles = kEvent814Battles, .afterBattles = kEvent814AfterBattles, .endings = kEvent814Endings };

// ネネ, cloaked, sets a swordswoman she holds against the party (9080); freed, the swordswoman is ハルカ.
inline constexpr TalkLine kEvent815Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "――ゴォン……。" },
    {  20,  2, 11,  2, "鐘が鳴った……？@凍りついてるはずなのに。" },
    {  30,  1, 10,  1, "誰かいるのか。" },
    {  40,  0, -1,  0, "……来たね。" },
    {  50, 103, 0, 103, "久しぶり、と言うべきかな。@灼けた柱の階以来だね、君たち。" },
    {  60,  1, -1,  0, "ネネ……！" },
    {  70, 103, -1, 0, "今日は、わたしは戦わない。@君たちの相手は、この子だよ。" },
    {  80, 105, 1, 105, "……命ジラレタ。斬ル。" },
    {  90,  1, -1,  0, "なんだ……？@目に光がない。" },
    { 100,  2, -1,  0, "あの人、操られてるよ！" },
    { 110, 103, -1, 0, "灰色の外套の旅人。@上の階で、凍えて倒れていたのを拾ったんだ。" },
    { 120,  2, -1,  0, "拾ったって……。@人を何だと思ってるの！" },
    { 130,  1, -1,  0, "その人を放せ、ネネ！" },
    { 140, 105, -1, 0, "……敵、確認。@排除スル。" },
    { 150, 103, -1, 0, "放してほしいなら、勝つことだね。@この子の剣は、本物だよ。" },
    { 160, 105, 0,  0, "……紅蓮ノ剣、抜刀。" },
    { 170,  2, -1,  0, "ネネが消えた！？" },
    { 180,  1, -1,  0, "来るぞ、リゼ！@傷つけないように、止めるんだ！" },
    { 190, 105, -1, 0, "……斬ル。" },
    { 210,  0, -1,  0, "……う……。@ここは……どこだ……？" },
    { 220, 33,  0, 33, "……私は、何を。@剣を向けていたのか。" },
    { 230, 33, -1,  0, "すまない……。@頭に霧がかかったように、何も思い出せぬ。" },
    { 240,  1, 10,  1, "気がついたか。@怪我はないか？" },
    { 250,  6,  9,  6, "操られていたんだ。@……お前のせいではない。" },
    { 260,  2, 11,  2, "よかったぁ……。@目に光が戻ってる！" },
    { 270, 33, -1,  0, "私はハルカ・シノノメ。@夜明けの扇を継ぐ者である。" },
    { 280, 33, -1,  0, "だが、先ほどの剣は私の腕ではない。@誰かの力が、流れ込んでいた。" },
    { 290,  1, -1,  0, "ネネという子だ。@時を見張る者だと、前に名乗っていた。" },
    { 300,  6, -1,  0, "灼けた柱廊でも、@私たちを試すように剣を向けてきた。" },
    { 310, 33, -1,  0, "外套の少女……。@凍えて倒れた私に、手を差し伸べた者がいた。" },
    { 320,  1, -1,  0, "それがネネか。" },
    { 330, 33, -1,  0, "あの手を取った時から、@記憶が途切れている。" },
    { 340,  2, -1,  0, "助けるふりをして、操るなんて……。" },
    { 350,  6, -1,  0, "……だが、命までは奪わなかった。@妙な話だ。" },
    { 360, 33, -1,  0, "私を使って、@そなたたちの力を測ったのであろう。" },
    { 370, 33, -1,  0, "恥ずかしい話だ。@扇の者が、剣に操られるとは。" },
    { 380,  1, -1,  0, "あんたが無事なら、それでいい。" },
    { 390, 33, -1,  0, "……アルト殿、と言ったか。@かたじけない。" },
    { 400, 33, -1,  0, "この借りは、必ず返す。" },
    { 410,  2, -1,  0, "借りなんて、気にしないで！" },
    { 420,  1, -1,  0, "ネネは、何のために@こんなことをしているんだろうな。" },
    { 430, 25,  9, 25, "……頂を目指す者を、試している。@俺には、そう見える。" },
    { 440,  1, -1,  0, "グレン。" },
    { 450, 25, -1,  0, "剣を交えた者として言うぞ。@あの娘の剣には、迷いがなかった。" },
    { 460,  1, -1,  0, "試されているなら、@越えていくだけだ。" },
    { 470,  6,  9,  6, "……同感だ。" },
    { 480,  1, -1,  0, "ハルカ、これからどうする？" },
    { 490, 33, -1,  0, "……扇を失った。@外套の少女に拾われた時、手放したのだ。" },
    { 500, 33, -1,  0, "だが、あの少女を追えば、@いずれ扇にも、答えにも辿り着こう。" },
    { 510,  2, -1,  0, "それなら、一緒に行こうよ！" },
    { 520,  6, -1,  0, "……ネネを追うなら、行き先は同じだ。" },
    { 530,  2, -1,  0, "ね！@どうせ、上に登るんだし！" },
    { 540, 33, -1,  0, "よいのか？@先ほどまで、そなたたちに剣を向けていた身だ。" },
    { 550, 33, -1,  0, "また操られぬとも限らぬ。" },
    { 560,  1, -1,  0, "その時は、また止めるさ。" },
    { 570, 33, -1,  0, "……ふ。@まっすぐな御仁である。" },
    { 580, 33, -1,  0, "承知した。@この身、そなたたちの旅に預けよう。" },
    { 590,  1, -1,  0, "よろしく頼む、ハルカ。" },
    { 600,  2, -1,  0, "よろしくね、ハルカさん！" },
    { 610, 33, -1,  0, "リゼ殿も、よろしく頼む。" },
    { 620, 33, -1,  0, "まずは、代わりの扇を探さねばならぬな。" },
    { 630,  2, -1,  0, "工房のエルマさんに頼めばいいよ！" },
    { 640,  3,  9,  3, "……風の術の腕は、戦いで見せてもらう。" },
    { 650,  2, -1,  0, "ボルドったら、また厳しいこと言って。" },
    { 660,  3, -1,  0, "……ふん。@操られていたとはいえ、あの剣は重かった。" },
    { 670,  1, -1,  0, "ボルドなりに、認めているんだよ。" },
    { 680,  2, -1,  0, "素直じゃないんだから。" },
    { 690,  2, -1,  0, "ね、ハルカさん。@ボルドって、いつもこうなんだよ。" },
    { 700,  6,  9,  6, "……ハルカ。@ネネについて、覚えていることはあるか。" },
    { 710, 33, -1,  0, "……一つだけ。@あの少女は、時計の音をさせていた。" },
    { 720,  1, -1,  0, "時計の音？" },
    { 730, 33, -1,  0, "懐に、古い時計を抱えていた。@刻む音が、ひどく遅かった。" },
    { 740, 33, -1,  0, "そして言ったのだ。@頂に着く前に、時が尽きる者もいる、と。" },
    { 750,  1, -1,  0, "時が尽きる……。" },
    { 760, 33, -1,  0, "意味は分からぬ。@だが、あの少女は何かを待っている。" },
    { 770,  2, -1,  0, "待ってる……。@あたしたちを？" },
    { 780, 33, -1,  0, "そうかもしれぬ。" },
    { 790,  6, -1,  0, "……ならば、会いに行くまでだ。" },
    { 800,  1, -1,  0, "ああ。@ネネには、聞きたいことが山ほどある。" },
    { 810, 33, -1,  0, "では、参ろう。@夜明けの扇にかけて、力を尽くそう。" },
};
// ネネ is gone before her puppet draws; the swordswoman comes to after the black of the battle has lifted.
inline constexpr LateMessage kEvent815Late[] = { { 160, 60 }, { 220, 30 } };
// Two figures with two pictures each. Slot 4 repeats the roster and look of slot 3 with large
// turned off, while slots 5 and 6 take the puppet's pictures by path. The portraits 103 and 105 in
// the lines agree with slots 3 and 5 counted from 100, so check those lines when moving a slot.
inline constexpr StoryPicture kEvent815Loads[] = {
    { .slot = 3, .roster = 40, .look = 2 }, { .slot = 4, .roster = 40, .look = 2, .large = false },
    { .slot = 5, .path = "img1/Chara/Puppet_L.png" }, { .slot = 6, .path = "img1/Chara/Puppet_S.png" } };
inline constexpr StoryRows kEvent815Rows{ .loads = kEvent815Loads };
// The swordswoman speaks as 105 until the battle and as 33 from step 220 on; it is 33 who joins.
inline constexpr TalkStep kEvent815Steps[] = {
    { 820, TalkStepKind::JoinBanner, 33 }, { 830, TalkStepKind::JoinBannerExit, 33 } };
inline constexpr CEvent::EventEnemy kEvent815Enemies[] = { { 13, 9080, 1 } };
// Step 200 is kept free of lines between 190, the last words before the fight, and 210, the first
// after it.
inline constexpr BattleRow kEvent815Battles[] = { { 200, 220, kEvent815Enemies } };
inline constexpr int kEvent815Records[] = { 9080 };
inline constexpr AfterBattleRow kEvent815AfterBattles[] = { { .step = 210, .records = kEvent815Records } };
inline constexpr Store kEvent815Done[] = { { StoreKind::Flag, 815, 2 }, { StoreKind::Join, 33 } };
inline constexpr Ending kEvent815Endings[] = { { .step = 840, .stores = kEvent815Done } };
// Several figures take turns in slot 9: 6 at 250, 25 at 430, 6 at 470, 3 at 640 and 6 again at
// 700. Lines with slot -1 do not bring a portrait back, so each return has to name slot and
// portrait again.
inline constexpr EventScript kEvent815Script{ .lines = kEvent815Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent815Steps, .lateMessages = kEvent815Late, .stage = EventStage::DungeonVeil,
    .battles = kEvent815Battles, .afterBattles = kEvent815AfterBattles, .endings = kEvent815Endings };

// Two of イサナ's errands: a frozen root in the way, cut by セナ. Both roots play one scene.
inline constexpr TalkLine kCutRootLines[] = {
    // step speaker slot portrait text
    {  10,  2, 11,  2, "あった！@イサナさんが言ってた、凍った根っこ！" },
    {  20,  1, 10,  1, "イサナが断ってくれと頼んだ根は、これか。" },
    {  30,  2, -1,  0, "すっごく太い……。@これを断ち切ればいいんだよね？" },
    {  40,  1, -1,  0, "ああ。@だが、凍っていて刃が通るかどうか。" },
    {  50,  2, -1,  0, "セナなら、できるんじゃない？" },
    {  60,  6,  9,  6, "……任せろ。@一突きで、断つ。" },
};
inline constexpr LateMessage kCutRootLate[] = { { 10, 20 } };
// Own is all that differs between the two errands: 816 stores flag 816 and 817 stores flag 817,
// while lines and delay are shared. The tables are static members so that each script can refer to
// a set of its own.
template <int Own> struct CutRootScript {
    static constexpr Store kDone[] = { { StoreKind::Flag, Own, 2 } };
    // The scene has a single path and no condition, so playing it through to 70 always marks the
    // errand's flag.
    static constexpr Ending kEndings[] = { { .step = 70, .stores = kDone } };
    static constexpr EventScript kScript{ .lines = kCutRootLines, .pictures = kAlertPicture,
        .lateMessages = kCutRootLate, .stage = EventStage::DungeonVeil, .endings = kEndings };
};

// ザイン hails the pair on his way up after a white gear, and tells them a bell cleric is looking for them.
inline constexpr TalkLine kEvent818Lines[] = {
    // step speaker slot portrait text
    {  10,  0, -1,  0, "おい、そこの二人。" },
    {  20,  2, 11,  2, "え？@あたしたちのこと？" },
    {  30, 39,  0, 39, "他に誰がいる。" },
    {  40,  2, -1,  0, "わっ、大きな剣……。" },
    {  50,  1, 10,  1, "あんたは？" },
    {  60, 39, -1,  0, "ザイン・オルコット。@砂漠から来た、ただの剣士だ。" },
    {  70, 39, -1,  0, "聞きたいことがある。@この辺りで、白い歯車の魔物を見なかったか。" },
    {  80,  2, -1,  0, "白い歯車？@ううん、見てないよ。" },
    {  90,  1, -1,  0, "歯車の魔物なんて、@この鐘楼にはいなかったな。" },
    { 100, 39, -1,  0, "……そうか。@なら、もっと上だろう。" },
    { 110,  1, -1,  0, "その魔物を追っているのか？" },
    { 120, 39, -1,  0, "故郷の井戸を止めた、機械仕掛けだ。@斬るまで、帰るつもりはない。" },
    { 130, 39, -1,  0, "砂漠でも歯車の森でも、@斬るものは同じだ。" },
    { 140,  2, -1,  0, "一人で大丈夫なの？" },
    { 150,  1, -1,  0, "急ぐ旅でも、@無理はしない方がいい。" },
    { 160, 39, -1,  0, "心配は無用だ。@……だが、礼は言っておく。" },
    { 170,  2, -1,  0, "ねえ、一緒に行こうよ！@上に登るなら、行き先は同じでしょ？" },
    { 180, 39, -1,  0, "悪くない誘いだ。@だが、今は先を急ぐ。" },
    { 190,  1, -1,  0, "そうか。@なら、上の階でまた会おう。" },
    { 200, 39, -1,  0, "ああ。@……そうだ、一つ教えておく。" },
    { 210, 39, -1,  0, "この階の奥で、鈴を持った僧侶が@お前たちを探していた。会ってやれ。" },
    { 220,  1, -1,  0, "行ってしまったか……。" },
    { 230,  2, -1,  0, "鈴を持った僧侶って、@もしかして、アイリスさんかな？" },
};
// ザイン is gone before アルト speaks.
inline constexpr LateMessage kEvent818Late[] = { { 220, 60 } };
// From frame 1 of step 220, slot 0 gets portrait 0 and stands empty, while the message waits until
// frame 60. The line has slot -1, so without this cue ザイン's picture would remain as アルト remarks
// that he has left.
inline constexpr PortraitCue kEvent818Cues[] = { { 220, 1, 0, 0 } };
inline constexpr StoryRows kEvent818Rows{ .cues = kEvent818Cues };
// Starts a chain of flags: this ending raises 810 to 1, the ending of 810 raises 812, and the
// ending of 812 raises 1012 and 1015. Losing one store breaks the chain at that point.
inline constexpr Store kEvent818Done[] = { { StoreKind::Flag, 818, 2 }, { StoreKind::Flag, 810, 1 } };
inline constexpr Ending kEvent818Endings[] = { { .step = 240, .stores = kEvent818Done } };
inline constexpr EventScript kEvent818Script{ .lines = kEvent818Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent818Late, .stage = EventStage::DungeonVeil, .endings = kEvent818Endings };

// The frozen thickets. The one over floor 7's ice chambers gives only when the cold below is broken there.
inline constexpr TalkLine kEvent819Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "なんだ、この茂み……。@氷に包まれて、びくともしない。" },
    {  20,  6,  9,  6, "刃が滑る。@……氷の下で、枝が生きている。" },
    {  30,  2, 11,  2, "下の階から、@冷たい風が吹き上げてきてるみたい。" },
    {  40,  6, -1,  0, "下の氷が緩まない限り、@この茂みも凍ったままだろう。" },
    {  50,  1, -1,  0, "静寂の氷室に、何か仕掛けがあるのかもな。" },
    {  60,  2, -1,  0, "今は、別の道を探そう。" },
};
// Serves 819 and the four events made from FrozenThicketScript. It delays step 10 only.
inline constexpr LateMessage kFrozenThicketLate[] = { { 10, 20 } };
// The only ending, and it stores nothing, so nothing in this script opens the thicket.
inline constexpr Ending kEvent819Endings[] = { { .step = 70 } };
inline constexpr EventScript kEvent819Script{ .lines = kEvent819Lines, .pictures = kAlertPicture,
    .lateMessages = kFrozenThicketLate, .stage = EventStage::DungeonVeil, .endings = kEvent819Endings };

// The other five give once the event of their opening flag is done; all of them wither with the same three lines.
inline constexpr const char* kThicketWithers = "凍りついた枝がしおれ、@音もなく道を空けていく。";
inline constexpr const char* kThicketOpened = "道が開いた……！";
inline constexpr const char* kThicketYields = "茂みが、わたしたちに@道を譲ってくれたみたいですね。";
inline constexpr const char* kBelfryThicket = "凍った茂みが、道を塞いでいる……。";
inline constexpr const char* kThicketRegrows = "切っても、すぐに氷が枝を繋ぎ直す。@……今は無理だ。";
// In the table below, 10 to 20 and 100 to 110 are the same two lines, so a visit begins alike
// whether or not the thicket will open; the scenes part at 120, when フィオ hears the flowers. The
// withering is narration, with speaker and slot both -1, and leaves the portraits in place.
inline constexpr TalkLine kEvent820Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 11,  1, kBelfryThicket },
    {  20,  6, 10,  6, kThicketRegrows },
    { 100,  1, 11,  1, kBelfryThicket },
    { 110,  6, 10,  6, kThicketRegrows },
    { 120, 10,  9, 10, "待ってください。@この茂みから、花の声がします。" },
    { 130,  1, -1,  0, "花の声？" },
    { 140, 10, -1,  0, "書庫で咲かせたお花たちが、@ここまで根を伸ばしてきたみたい。" },
    { 150,  6, -1,  0, "……茂みが、震えている。" },
    { 160, -1, -1,  0, kThicketWithers },
    { 170,  1, -1,  0, kThicketOpened },
    { 180, 10, -1,  0, kThicketYields },
};
// Shared by 821 to 824. アルト stands in slot 10 while the thicket is shut and in slot 11 when it
// opens, where フィオ takes slot 10. The two layouts do not collide because a visit plays only one of
// the scenes.
inline constexpr TalkLine kFrozenThicketLines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "ここも凍った茂みか……。" },
    {  20,  2, 11,  2, "がっちり凍ってて、通れないね。@氷を緩める方法があればいいのに。" },
    { 100, -1, -1,  0, kThicketWithers },
    { 110,  1, 11,  1, kThicketOpened },
    { 120, 10, 10, 10, kThicketYields },
};
// Unlike the shared table, this one also delays step 100, the start of the opening scene.
inline constexpr LateMessage kEvent820Late[] = { { 10, 20 }, { 100, 20 } };
// Flag 318 at 2 or more leads to the opening scene; at 0 or 1 the unconditional second row leads
// to 10.
inline constexpr Jump kEvent820Jumps[] = { { 0, 100, { Measure::Flag, 318, Compare::AtLeast, 2 } }, { 0, 10 } };
inline constexpr Store kEvent820Opened[] = { { StoreKind::Flag, 820, 2 } };
// The ending at 30 separates the shut scene from the opening one and stores nothing, so flag 318
// decides again on the next visit. Only 190 sets flag 820 to 2.
inline constexpr Ending kEvent820Endings[] = { { .step = 30 }, { .step = 190, .stores = kEvent820Opened } };
inline constexpr EventScript kEvent820Script{ .lines = kEvent820Lines, .pictures = kAlertPicture,
    .lateMessages = kEvent820Late, .stage = EventStage::DungeonVeil, .jumps = kEvent820Jumps,
    .endings = kEvent820Endings };
/// A thicket that gives once `Opener` is done.
template <int Own, int Opener> struct FrozenThicketScript {
    // For FrozenThicketScript<822, 813>, flag 813 at 0 or 1 goes to 10 and ends at 30 with nothing
    // stored; at 2 it goes to 100 and ends at 130 with flag 822 set to 2. An opener that has
    // merely been raised to 1 is not enough.
    static constexpr Jump kJumps[] = { { 0, 100, { Measure::Flag, Opener, Compare::AtLeast, 2 } }, { 0, 10 } };
    // Marks the thicket's own flag and leaves the opener's untouched, so one finished event could
    // open several thickets.
    static constexpr Store kOpened[] = { { StoreKind::Flag, Own, 2 } };
    static constexpr Ending kEndings[] = { { .step = 30 }, { .step = 130, .stores = kOpened } };
    // Lines and delay are the same for every instance; only the jumps depend on Opener, and only
    // the stores reached through the endings depend on Own.
    static constexpr EventScript kScript{ .lines = kFrozenThicketLines, .pictures = kAlertPicture,
        .lateMessages = kFrozenThicketLate, .stage = EventStage::DungeonVeil, .jumps = kJumps,
        .endings = kEndings };
};

// Used by all six thickets, 819 to 824, so a change here reaches each of them.
inline constexpr MarkerKind kThicketMarker{ CEvent::kTriggerBlock, 13, 1 };

// clang-format on
