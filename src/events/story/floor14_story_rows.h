// Floor 14's story: ルカ hears her shrine's bell in the conduits and エルマ fetches the south tablet, クラウ is heard
// beyond a wall, tests the party and joins, and the glacier dragon held the first seal. Lines and rows only.
#pragma once

#include "events/story/story_event.h"

// clang-format off

// ルカ hears her shrine's bell deep in a conduit; once the party has fought and gathered enough, エルマ opens it.
inline constexpr TalkLine kEvent1410Short[] = {
    {  10, 21, 10, 21, "アルトさん。@この管の奥から、鈴の音が聞こえませんか？" },
    {  20,  1, 11,  1, "鈴の音……？@いや、俺には蒸気の音しか。" },
    {  30, 21, -1,  0, "社の鈴と、同じ響きです。@でも、この熱い管の中では、近づけません。" },
    {  40,  1, -1,  0, "管を開けられればいいんだが……。" },
    {  50,  2,  0,  2, "ルカ、無理しないでね。" },
    {  60,  1, -1,  0, "もっと戦い慣れて、素材も集めてからだな。" },
    {  70, 21, -1,  0, "はい。@……その時は、きっと。" },
};
// Repeats all seven short lines at 200 to 260, with their portraits, before エルマ breaks in at 270;
// a change to a short line therefore shows in both scenes. Steps need not be ten apart: 281 fits a
// second line in between 280 and 290.
inline constexpr TalkLine kEvent1410Lines[] = {
    // step speaker slot portrait text
    kEvent1410Short[0], kEvent1410Short[1], kEvent1410Short[2], kEvent1410Short[3], kEvent1410Short[4],
    kEvent1410Short[5], kEvent1410Short[6],
    { 200, 21, 10, 21, kEvent1410Short[0].text },
    { 210,  1, 11,  1, kEvent1410Short[1].text },
    { 220, 21, -1,  0, kEvent1410Short[2].text },
    { 230,  1, -1,  0, kEvent1410Short[3].text },
    { 240,  2,  0,  2, kEvent1410Short[4].text },
    { 250,  1, -1,  0, kEvent1410Short[5].text },
    { 260, 21, -1,  0, kEvent1410Short[6].text },
    { 270, 13,  1, 13, "あいよ、話は聞いたよ！@工房の出番ってわけだね！" },
    { 280, 21, -1,  0, "エルマさん……？" },
    { 281, 13, -1,  0, "熱い管を開けるなら、うちの道具が一番さ。@集めてきた素材も、たんまりあるしね。" },
    { 290, 21, -1,  0, "ありがとうございます。@どうか、お願いします。" },
    { 300,  1, -1,  0, "頼む、エルマ。" },
    { 310, 13, -1,  0, "任せておくれ！@……よし、この継ぎ目を外せば……。" },
    { 320, 13, -1,  0, "ちょいと下がってな！@蒸気が噴き出すよ！" },
    { 330, 21, -1,  0, "……鈴の音が、近づいてきます。" },
    { 340, 13, -1,  0, "もう少しだよ！" },
    { 350, 13, -1,  0, "ぷはっ！@……取れたよ、ほら！" },
    { 360, 21, -1,  0, "これは……南の石版！" },
    { 370, 13, -1,  0, "管の奥に引っかかってたのさ。@鈴の飾りと一緒にね。" },
    { 380, 21, -1,  0, "社の鈴と、同じ飾りです……。@きっと、社の誰かが守っていたのですね。" },
    { 390,  2, -1,  0, "よかったね、ルカ！" },
    { 400,  1, -1,  0, "これで、石版がまた一つ揃ったな。" },
};
// Two further conditions, so they sit in an array, which the jump can take whole instead of by
// pointer and count.
inline constexpr Condition kEvent1410AlsoNeeds[] = {
    { Measure::BattleCount, 13, Compare::AtLeast, 200 }, { Measure::DropsCollected, 0, Compare::AtLeast, 200 } };
// All three must hold: 400 battles for ルカ (id 21), 200 for エルマ (id 13) and 200 drops. With 450,
// 199 and 300 the short scene plays and ends at step 80, since エルマ is one battle short.
inline constexpr Jump kEvent1410Jumps[] = {
    { 0, 200, { Measure::BattleCount, 21, Compare::AtLeast, 400 }, kEvent1410AlsoNeeds } };
/// エルマ ducks into the conduit and comes back out with the tablet before she speaks.
inline constexpr PortraitCue kEvent1410Cues[] = { { 350, 1, 1, 0 }, { 350, 80, 1, 13 } };
inline constexpr StoryRows kEvent1410Rows{ .cues = kEvent1410Cues };
// At step 350 the text has to wait for the portrait cues: slot 1 is emptied at frame 1, エルマ is
// back at frame 80, and her line starts at 140. With a shorter wait she would speak while out of
// sight.
inline constexpr LateMessage kEvent1410Late[] = { { 10, 20 }, { 200, 20 }, { 350, 140 } };
// The banner shows item 848 and the store below records it; both numbers must stay the same.
inline constexpr TalkStep kEvent1410Steps[] = {
    { 410, TalkStepKind::ItemBanner, 848 }, { 420, TalkStepKind::ItemBannerExit, 848 } };
inline constexpr Store kEvent1410Done[] = { { StoreKind::Flag, 1410, 2 }, { StoreKind::ItemSet, 848, 1 } };
// The short scene's ending at 80 stores nothing, so neither the flag nor the tablet changes until
// the full scene has reached 430.
inline constexpr Ending kEvent1410Endings[] = { { .step = 80 }, { .step = 430, .stores = kEvent1410Done } };
inline constexpr EventScript kEvent1410Script{ .lines = kEvent1410Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1410Steps, .lateMessages = kEvent1410Late, .stage = EventStage::DungeonVeil,
    .jumps = kEvent1410Jumps, .endings = kEvent1410Endings };

// クラウ beyond the wall: two fades through black while the party listens.
inline constexpr TalkLine kEvent1411Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……待て。@今、壁の向こうから声がしなかったか？" },
    {  20,  2, 11,  2, "え？@……あ、ほんとだ。誰かいるみたい。" },
    {  30,  2, -1,  0, "おーい！@そっちに誰かいるのー？" },
    {  40,  1, -1,  0, "この壁、厚すぎて回り込めそうにないな。" },
    {  50,  2, -1,  0, "湯気がすごくて、前もよく見えないよ……。" },
    {  60,  1, -1,  0, "少し、耳を澄ませてみよう。" },
    {  70, 42, -1,  0, "壁越しでも分かるよ。@君たち、騒がしいからさ。" },
    {  80,  1, -1,  0, "やっぱり誰かいるな。@あんたは誰だ？" },
    {  90, 42, -1,  0, "僕はクラウ。霧の海から来た、@ただの魔術師さ。" },
    { 100,  2, -1,  0, "霧の海？@そんな遠くから、どうしてこんな熱い所に？" },
    { 110, 42, -1,  0, "天の門を見に来たのさ。@……もっとも、この管の熱で霧の魔法が使えなくてね。" },
    { 120,  2, -1,  0, "困ってるなら、手伝おうか？" },
    { 130, 42, -1,  0, "ありがたいね。@でも、その前に一つ確かめたいことがある。" },
    { 140,  2, -1,  0, "確かめたいこと？" },
    { 150, 42, -1,  0, "君たちが、この先に進める力を@持っているかどうかさ。" },
    { 160, 42, -1,  0, "天の門へ向かう者は、皆どこかで力尽きる。@僕は、何人も見てきた。" },
    { 170,  2, -1,  0, "あたしたち、ここまで負けなかったよ！" },
    { 180,  1, -1,  0, "……試したいなら、受けて立つ。" },
    { 190, 42, -1,  0, "話が早いね。@東の管路の奥で待ってるよ。" },
    { 200,  2, -1,  0, "えっ、戦うの！？" },
    { 210, 42, -1,  0, "手加減はするさ。@……たぶんね。" },
    { 220,  1, -1,  0, "東の管路の奥だな。" },
    { 230, 42, -1,  0, "そう。迷うなよ？@湯気の中で迷子になったら、茹で上がるからさ。" },
    { 240,  2, -1,  0, "こわいこと言わないでよ！" },
    { 250,  1, -1,  0, "……行こう、リゼ。" },
    { 260, 42, -1,  0, "楽しみにしてるよ。@君たちの騒がしさが、本物かどうか。" },
    { 270,  2, -1,  0, "もう、なんか調子狂うなぁ……。" },
    { 280,  1, -1,  0, "悪い奴じゃなさそうだ。@行ってみよう。" },
    { 290, 42, -1,  0, "じゃ、また後でね。" },
};
/// The fades through black: darkest from frame 64 to 96, gone at 160; the portraits and window go at frame 70.
inline constexpr LayerRow kEvent1411Layers[] = {
    { .step = 70, .until = 100000, .segments = { { { 0, 0, 4 }, { 80, 320, -4 } } }, .additive = false, .colour = kStoryBlack },
    { .step = 120, .until = 100000, .segments = { { { 0, 0, 4 }, { 80, 320, -4 } } }, .additive = false, .colour = kStoryBlack },
};
// Frame 70 falls while the black is full: at 4 a frame the level is already 280, past the 255 of
// full cover, so the change of portraits can't be seen. At step 70 the party is cleared away and
// クラウ appears at frame 200, 40 frames after the black has gone. At step 120 the clearing is listed
// ahead of the two portraits of the same frame, which bring back リゼ and アルト; クラウ is not put back,
// and he speaks on without a portrait.
inline constexpr PortraitCue kEvent1411Cues[] = {
    { 70, 70, kEverySlot, 0 }, { 70, 70, kHideWindow, 0 }, { 70, 200, 0, 42 },
    { 120, 70, kEverySlot, 0 }, { 120, 70, kHideWindow, 0 }, { 120, 70, 11, 2 }, { 120, 70, 10, 1 },
};
inline constexpr StoryRows kEvent1411Rows{ .cues = kEvent1411Cues };
// The long waits keep the text out of the fades, which end at frame 160. Step 70 waits until 240,
// 40 frames after クラウ's portrait; step 120 until 200, as its portraits are already in place under
// the black.
inline constexpr LateMessage kEvent1411Late[] = { { 10, 20 }, { 70, 240 }, { 120, 200 } };
// Sets flag 1412 to 1 for the duel that クラウ announces here; that event writes 2 to the same flag
// when it ends.
inline constexpr Store kEvent1411Done[] = { { StoreKind::Flag, 1411, 2 }, { StoreKind::Flag, 1412, 1 } };
inline constexpr Ending kEvent1411Endings[] = { { .step = 300, .stores = kEvent1411Done } };
// The fades are layers of the script, while the portrait changes under them come from the cues in
// kEvent1411Rows. Both are tied to steps 70 and 120, so renumbering those lines means changing
// both tables and the late messages.
inline constexpr EventScript kEvent1411Script{ .lines = kEvent1411Lines, .pictures = kAlertAndJoinPictures,
    .lateMessages = kEvent1411Late, .stage = EventStage::DungeonVeil, .endings = kEvent1411Endings,
    .layers = kEvent1411Layers };

// クラウ tests the party in the mist he raises from its own heat, and joins.
inline constexpr TalkLine kEvent1412Lines[] = {
    // step speaker slot portrait text
    {  10, 42,  0, 42, "来たね。@思ったより早かったじゃないか。" },
    {  20,  2, 11,  2, "迷わなかったよ！@……ちょっとだけ、茹だりそうだったけど。" },
    {  30, 42, -1,  0, "それは何より。@さて、約束どおり確かめさせてもらうよ。" },
    {  40,  6, 10,  6, "……魔術師か。@霧の匂いがするな。" },
    {  50,  1,  9,  1, "俺たちの力、見てもらおう。" },
    {  60, 42, -1,  0, "いい目だ。@じゃあ、霧の海の魔法、たっぷり味わってくれよ。" },
    {  70,  2, -1,  0, "熱で魔法が使えないって、言ってなかった！？" },
    {  80, 42, -1,  0, "君たちの熱気で、@ちょうどいい霧が出てきたのさ。" },
    {  90,  2, -1,  0, "そんなのあり！？" },
    { 100, 42, -1,  0, "行くよ！" },
    { 120, 42,  0, 42, "……参った。@本当に、騒がしいだけじゃなかったね。" },
    { 130,  6, 11,  6, "……いい腕だった。それだけだ。" },
    { 140, 42, -1,  0, "褒め言葉として受け取っておくよ。@君たちとなら、天の門まで行けそうだ。@僕も、連れていってくれるかい？" },
    { 150,  2, 10,  2, "もちろん！@よろしくね、クラウ！" },
};
inline constexpr TalkStep kEvent1412Steps[] = {
    { 160, TalkStepKind::JoinBanner, 42 }, { 170, TalkStepKind::JoinBannerExit, 42 } };
// The script below names no pictures; this event gets its loads through these rows instead.
inline constexpr StoryRows kEvent1412Rows{ .loads = kJoinLoads };
inline constexpr CEvent::EventEnemy kEvent1412Enemies[] = { { 13, 9141, 1 } };
// Step 110 is left free of lines for the fight, between クラウ's call at 100 and his surrender at
// 120.
inline constexpr BattleRow kEvent1412Battles[] = { { 110, 220, kEvent1412Enemies } };
// Must match the id in the enemy row, 9141.
inline constexpr int kEvent1412Records[] = { 9141 };
inline constexpr AfterBattleRow kEvent1412AfterBattles[] = { { .step = 120, .records = kEvent1412Records } };
inline constexpr Store kEvent1412Done[] = { { StoreKind::Flag, 1412, 2 }, { StoreKind::Join, 42 } };
// Comes after the join banner has left at 170, so クラウ joins once the battle, the talk and the
// banner are all over.
inline constexpr Ending kEvent1412Endings[] = { { .step = 180, .stores = kEvent1412Done } };
inline constexpr EventScript kEvent1412Script{ .lines = kEvent1412Lines, .steps = kEvent1412Steps,
    .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil, .battles = kEvent1412Battles,
    .afterBattles = kEvent1412AfterBattles, .endings = kEvent1412Endings };

// The glacier dragon that fed on the conduits' heat, and the first seal it guarded.
inline constexpr TalkLine kEvent1413Lines[] = {
    // step speaker slot portrait text
    {  10,  1, 10,  1, "……寒い？@管路の中なのに、息が白い。" },
    {  20,  2, 11,  2, "見て、アルト！@あの奥、全部凍りついてるよ！" },
    {  30,  1, -1,  0, "熱い管の真ん中に、氷の塊か……。" },
    {  40,  4,  9,  4, "あれは……竜です。@氷河の竜が、この熱を食べているんです。" },
    {  50,  1, -1,  0, "熱を、食べる？" },
    {  60,  4, -1,  0, "熱を吸って、冷気に変えているのでしょう。@近づくだけで、凍えてしまいそうです。" },
    {  70,  1, -1,  0, "それでも、この先へ進むには倒すしかない。@行くぞ！" },
    {  90,  1, 11,  1, "……やったか。" },
    { 100, -1, -1,  0, "砕けた氷の中から、@淡く光る石が一つ、転がり出た。" },
    { 110,  4, 10,  4, "これは……封印石ですね。@竜が、ずっと抱えていたのでしょうか。" },
    { 120,  1, -1,  0, "封印石……。@第十三階層の岩の門に、似た紋があったな。" },
    { 130,  2,  0,  2, "じゃあ、これであの門が開くんだ！" },
    { 160,  4, -1,  0, "竜が熱を食べていたのは、@この石を守るためだったのかもしれませんね。" },
    { 170,  1, -1,  0, "かもしれない。@大切に持っていこう。" },
    { 180,  2, -1,  0, "あっ、管路の湯気が戻ってきた！" },
    { 190,  1, -1,  0, "竜がいなくなって、熱が戻ったんだな。" },
    { 200,  2, -1,  0, "うぅ、今度は暑い……。@早く行こう！" },
    { 210,  4, -1,  0, "皆さん、水分はしっかり取ってくださいね。" },
    { 220,  1, -1,  0, "ああ。@第十三階層へ戻って、あの門を開けよう。" },
    { 230,  2, -1,  0, "うん！" },
    { 240,  1, -1,  0, "行こう。" },
};
// Here the banner interrupts the talk instead of closing it: it takes steps 140 and 150, and the
// lines go on at 160. The seal itself is not stored until the ending at 250.
inline constexpr TalkStep kEvent1413Steps[] = {
    { 140, TalkStepKind::ItemBanner, 850 }, { 150, TalkStepKind::ItemBannerExit, 850 } };
inline constexpr CEvent::EventEnemy kEvent1413Enemies[] = { { 13, 9140, 1 } };
inline constexpr BattleRow kEvent1413Battles[] = { { 80, 210, kEvent1413Enemies } };
inline constexpr int kEvent1413Records[] = { 9140 };
// The talk resumes at 90, whose row and those at 110 and 130 place the portraits anew after the
// fight.
inline constexpr AfterBattleRow kEvent1413AfterBattles[] = { { .step = 90, .records = kEvent1413Records } };
// The seal uses ItemSetIfZero where the tablets use ItemSet, so a value already held for item 850
// is not overwritten. The flag is written either way.
inline constexpr Store kEvent1413Done[] = { { StoreKind::ItemSetIfZero, 850 }, { StoreKind::Flag, 1413, 2 } };
inline constexpr Ending kEvent1413Endings[] = { { .step = 250, .stores = kEvent1413Done } };
// There are no jumps, so the dragon can be fought whatever the battle counts, unlike the scenes
// that wait for a practised party.
inline constexpr EventScript kEvent1413Script{ .lines = kEvent1413Lines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1413Steps, .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil,
    .battles = kEvent1413Battles, .afterBattles = kEvent1413AfterBattles, .endings = kEvent1413Endings };

// clang-format on
