// Floor 20's boss rushes, offered after the ending: a sign-post, twelve stages of old bosses in one battle, a white
// flash with the reward, and a notice of what the win changed. Lines and rows only; the reward banner is drawn in
// floor20_story.cpp.
#pragma once

#include "events/story/story_event.h"

// clang-format off

/// The reward's banner: shown over its step from `fadeFrom` (fading in), decide from `decideFrame`; it has no exit.
struct RushReward {
    int step;
    int fadeFrom;
    int decideFrame;
    int item;
};
inline constexpr int kRushPrize = 316;

/// The white flash of a won rush: it grows by two and a half a frame, then fades from full white.
inline constexpr std::array<AlphaSegment, 2> kRushFlash{ { { 0, 0, 2, 1 }, { 60, 255, -6 } } };
inline constexpr int kRushFlashUntil = 120;
/// The step that holds a flash or a banner until its own frame lets it go.
inline constexpr int kRushHold = 100000;

inline constexpr TalkLine kEvent2020Lines[] = {
    // step speaker slot portrait text
    {  10, -1, -1,  0, "広間の柱に、古い札が掛けられている。@『力を示す者よ、過ぎし試練を再び越えよ』" },
    {  20,  1, 10,  1, "過ぎし試練……？" },
    {  30, -1, -1,  0, "札に触れると、広間の奥に@これまで倒してきた守護者たちの気配が、@次々と浮かび上がった。" },
    {  40,  2, 11,  2, "うそ、これって……@今まで戦ってきたボスたち！？" },
    {  50,  1, -1,  0, "大樹が覚えている、戦いの記憶か。" },
    {  60,  2, -1,  0, "全部まとめて、もう一回ってこと！？" },
    {  70,  1, -1,  0, "……そうらしいな。@途中で休む暇もなさそうだ。" },
    {  80,  2, -1,  0, "うぅ、大変そう……。@でも、今のあたしたちなら！" },
    {  90,  1, -1,  0, "ああ。@ここまでの旅を、もう一度なぞってやろう。" },
    { 100,  2, -1,  0, "よーし、どんと来い！" },
    { 120,  1, 10,  1, "……終わった、か。@最初の熊から、天の門の番人まで……。" },
    { 130,  2, 11,  2, "はぁ……はぁ……。@全部、倒しちゃった……！" },
    { 140,  1, -1,  0, "見ろ、札が光っている。" },
    { 160,  1, -1,  0, "これは……試練を越えた証か。" },
    { 170,  2, -1,  0, "やったね！@なんだか、すごく強そうな装備だよ！" },
    { 180,  1, -1,  0, "大事に使わせてもらおう。" },
    { 190,  2, -1,  0, "ねえアルト、今、大樹が揺れなかった？" },
    { 200,  1, -1,  0, "ああ……。@どこかで、封じられていた気配が目を覚ました。" },
    { 210,  2, -1,  0, "また、強い魔物が出てきたのかなぁ。@……ちょっと、わくわくするね！" },
};
inline constexpr const char* kRushChangedTheDungeon = "ボスラッシュの制覇により、ダンジョンに変化が起きた。";
inline constexpr TalkStep kEvent2020Steps[] = { { 150, TalkStepKind::Wait, kRushHold },
    { 220, TalkStepKind::LateNotice, 0,
        { kRushChangedTheDungeon, "ボスラッシュで戦ったボスたちが、再びダンジョンに現れた。" } } };
inline constexpr LayerRow kEvent2020Layers[] = {
    { .step = 150, .until = kRushFlashUntil, .segments = kRushFlash, .additive = false } };
inline constexpr RushReward kEvent2020Reward{ 150, 120, 140, kRushPrize };
inline constexpr CEvent::EventEnemy kEvent2020Enemies[] = { { 13, 9001, 1 } };
inline constexpr BattleRow kEvent2020Battles[] = { { 110, 210, kEvent2020Enemies, 100 } };
inline constexpr AfterBattleRow kEvent2020AfterBattles[] = { { .step = 120 } };
/// The win wakes the shadows of the old bosses all over the tree.
inline constexpr Store kEvent2020Done[] = { { StoreKind::ItemAdd, kRushPrize, 1 }, { StoreKind::Flag, 2020, 2 },
    { StoreKind::Flag, 134, 1 }, { StoreKind::Flag, 327, 1 }, { StoreKind::Flag, 428, 1 }, { StoreKind::Flag, 521, 1 },
    { StoreKind::Flag, 620, 1 }, { StoreKind::Flag, 730, 1 }, { StoreKind::Flag, 1420, 1 }, { StoreKind::Flag, 1512, 1 },
    { StoreKind::Flag, 1614, 1 }, { StoreKind::Flag, 1812, 1 }, { StoreKind::Flag, 2022, 1 }, { StoreKind::Flag, 2023, 1 } };
inline constexpr Ending kEvent2020Endings[] = { { .step = 230, .stores = kEvent2020Done } };
inline constexpr EventScript kEvent2020Script{ .lines = kEvent2020Lines, .pictures = kAlertPicture,
    .steps = kEvent2020Steps, .itemBanner = kGotSubEquipment, .stage = EventStage::DungeonVeil,
    .battles = kEvent2020Battles, .afterBattles = kEvent2020AfterBattles, .endings = kEvent2020Endings,
    .layers = kEvent2020Layers };

inline constexpr TalkLine kEvent2021Lines[] = {
    // step speaker slot portrait text
    {  10, -1, -1,  0, "広間の柱に、黒い札が掛けられている。@『影を越えし者よ、真なる試練に挑め』" },
    {  20,  1, 10,  1, "黒い札……。@さっきの試練とは、気配がまるで違う。" },
    {  30, -1, -1,  0, "札の向こうで、@守護者たちの影が、より濃く揺らめいている。" },
    {  40,  1, -1,  0, "影に染まった守護者たちか……。" },
    {  50,  4,  9,  4, "アルトさん、この気配……@どれも、以前よりずっと強くなっています。" },
    {  60,  1, -1,  0, "ああ。生半可な覚悟じゃ、@最後まで立っていられないだろう。" },
    {  70,  2, 11,  2, "でも、挑まないって選択肢はないよね？" },
    {  80,  1, -1,  0, "……当然だ。" },
    {  90,  2, -1,  0, "そうこなくっちゃ！" },
    { 110,  1, 10,  1, "……やった、のか。" },
    { 120,  2, 11,  2, "影の守護者、全部……@あたしたち、本当に勝ったんだ……！" },
    { 130,  1, -1,  0, "見ろ、黒い札が……！" },
    { 131,  2, -1,  0, "わっ、光った……！" },
    { 150,  1, -1,  0, "真なる試練を越えた証、か。" },
    { 160,  2, -1,  0, "すごい……。@持ってるだけで、力が湧いてくるみたい。" },
    { 170,  1, -1,  0, "これで、どんな敵が来ても戦える。" },
    { 180,  2, -1,  0, "ねえ、また何か変わった感じがする。" },
    { 190,  1, -1,  0, "ああ。@封じられていた道が、いくつか開いたようだ。" },
    { 200,  2, -1,  0, "探しに行こうよ！@まだ見てない場所、あるかもしれないよ！" },
    { 210,  1, -1,  0, "ああ、行こう。" },
};
inline constexpr TalkStep kEvent2021Steps[] = { { 140, TalkStepKind::Wait, kRushHold },
    { 220, TalkStepKind::LateNotice, 0,
        { kRushChangedTheDungeon, "ダンジョンの各所で封印が解け、いくつかの道が通れるようになった。" } } };
inline constexpr LayerRow kEvent2021Layers[] = {
    { .step = 131, .until = kRushFlashUntil, .segments = kRushFlash, .additive = false } };
/// The line under the flash comes as it begins to fade out.
inline constexpr LateMessage kEvent2021Late[] = { { 131, 132 } };
inline constexpr RushReward kEvent2021Reward{ 140, 0, 30, kRushPrize };
inline constexpr CEvent::EventEnemy kEvent2021Enemies[] = { { 13, 9301, 1 } };
inline constexpr BattleRow kEvent2021Battles[] = { { 100, 210, kEvent2021Enemies, 200 } };
inline constexpr AfterBattleRow kEvent2021AfterBattles[] = { { .step = 110 } };
inline constexpr Store kEvent2021Done[] = { { StoreKind::ItemAdd, kRushPrize, 1 }, { StoreKind::Flag, 2021, 2 } };
inline constexpr Ending kEvent2021Endings[] = { { .step = 230, .stores = kEvent2021Done } };
inline constexpr EventScript kEvent2021Script{ .lines = kEvent2021Lines, .pictures = kAlertPicture,
    .steps = kEvent2021Steps, .lateMessages = kEvent2021Late, .itemBanner = kGotSubEquipment,
    .stage = EventStage::DungeonVeil, .battles = kEvent2021Battles, .afterBattles = kEvent2021AfterBattles,
    .endings = kEvent2021Endings, .layers = kEvent2021Layers };

// clang-format on
