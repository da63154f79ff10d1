// Floor 21's story: the four pillars of light on the crown. The first swells and vanishes, the middle two fade, and
// the last lets the lord's full shadow gather at the gate. Lines and rows only; the four pillars share one script.
#pragma once

#include "events/story/floor20_story_rows.h"

#include <span>

// clang-format off

inline constexpr TalkLine kPillarLines[] = {
    // step speaker slot portrait text
    {   10,  1, 10,  1, "これが……大樹のてっぺん、終わりの座か。" },
    {   20, -1, -1,  0, "広間の四隅に、光の柱が立っている。@柱は静かに脈打ち、天へと伸びていた。" },
    {   30,  2, 11,  2, "きれい……。@ねえアルト、この柱、何なんだろう？" },
    {   40,  1, -1,  0, "分からない。@だが、ただの飾りじゃなさそうだ。" },
    {   50, 44,  0, 44, "触れてはだめ、とは言わないけれど……@何か、強い力が封じられているわ。" },
    {   60, 29,  1, 29, "ミュウが見てあげるのです。@大魔導の目は、ごまかせないのです。" },
    {   70,  2, -1,  0, "ミュウ、分かるの？" },
    {   80,  1, -1,  0, "どうだ、ミュウ。" },
    {   90, 44, -1,  0, "……ミュウ？" },
    {  100, 29, -1,  0, "これは……封印なのです。@四本の柱で、何かを押さえ込んでいるのです。" },
    {  110,  1, -1,  0, "何かって……まさか。" },
    {  120,  0, -1,  0, "……ヨ……ノボル……モノ……。" },
    {  130,  0, -1,  0, "……ヒカリヲ……トケ……。" },
    {  140,  1, -1,  0, "今の声……！" },
    {  150,  2, -1,  0, "終焉の主の声に、似てた……。" },
    {  160,  1, -1,  0, "……確かめるしかない。@柱に、触れてみる。" },
    {  170,  1, -1,  0, "うっ……！@光が、膨らんでいく……！" },
    {  180, 44, -1,  0, "アルト、手を離して！" },
    {  190,  1, -1,  0, "離れない……！@光が、体に流れ込んでくる！" },
    {  200, 29, -1,  0, "封印がほどけていくのです！@みんな、下がるのです！" },
    {  210,  2, -1,  0, "アルトーっ！！" },
    {  220,  2, -1,  0, "……アルト！@アルト、大丈夫！？" },
    {  230,  2, -1,  0, "柱が……消えちゃった……。" },
    {  240, 29, -1,  0, "柱に溜まっていた光が、@どこかへ流れていったのです。" },
    {  250, -1, -1,  0, "光の柱があった場所には、もう何も残っていない。@広間の空気が、わずかに重くなった。" },
    {  260,  1, -1,  0, "……ああ、平気だ。@少し、目が眩んだだけだ。" },
    {  270,  2, -1,  0, "もう！心配したんだから！" },
    {  280,  1, -1,  0, "悪い。@……だが、光が消えたとき、@何かが目を覚ました気がする。" },
    {  290,  2, -1,  0, "終焉の主は、倒したはずだよね……？" },
    {  300,  1, -1,  0, "ああ。だが、あいつは最後に言っていた。@大樹がある限り、深淵もまた……と。" },
    {  310, 29, -1,  0, "残りの柱も、同じ封印なのです。@全部ほどけば、きっと何かが起きるのです。" },
    {  320, 44, -1,  0, "封じられているものが何であれ、@確かめずに帰る気はないわ。" },
    {  330,  1, -1,  0, "ああ。@残りの柱も、一つずつ確かめよう。" },
    {  340, 29, -1,  0, "用心するのです。@ミュウは、ちょっとだけ怖いのです。" },
    {  500,  2, 11,  2, "また、光の柱だね。" },
    {  510,  1, 10,  1, "ああ。@……触れるぞ。" },
    {  520,  1, -1,  0, "……消えた。@この柱も、封印だったか。" },
    {  530, 44,  0, 44, "空気が、また重くなったわ。@何かが、近づいてきている……。" },
    { 1000,  2, 11,  2, "これが、最後の柱だね。" },
    { 1010,  1, 10,  1, "ああ。@これを解けば、封じられたものが分かるはずだ。" },
    { 1020,  1, -1,  0, "……最後の柱が、消えた。" },
    { 1030,  4,  1,  4, "皆さん、待ってください。@……この寒気は、何でしょう。" },
    { 1040,  1, -1,  0, "ミレア？" },
    { 1050,  2, -1,  0, "……ほんとだ。@肌がぴりぴりする。" },
    { 1060,  4, -1,  0, "天の門の方から、@とても暗い力が流れ込んでいます……。" },
    { 1070,  1, -1,  0, "まさか……。" },
    { 1080,  1, -1,  0, "終焉の主か……！" },
    { 1090,  4, -1,  0, "きゃっ……！@い、今のは……！？" },
    { 1100,  2, -1,  0, "門の方で、何か光った！" },
    { 1110,  4, -1,  0, "柱の光が、すべて門へ……@あの者のもとへ、流れていったのでしょうか。" },
    { 1120, 44,  0, 44, "……そういうこと。@柱は、あいつの力を封じていた楔だったのよ。" },
    { 1130,  1, -1,  0, "じゃあ、俺たちが倒したのは……。" },
    { 1140,  2, -1,  0, "力を封じられてた、@半分だけの終焉の主……？" },
    { 1150, 44, -1,  0, "ええ。@今、門の前にいるのは、あいつの本当の姿よ。" },
    { 1160,  1, -1,  0, "……俺たちが、封印を解いてしまったのか。" },
    { 1170, 44, -1,  0, "いずれ楔は朽ちていたわ。@いつか誰かが、向き合わなければならなかったの。" },
    { 1180,  1, -1,  0, "なら、俺たちがやる。" },
    { 1190, 44, -1,  0, "そう言うと思ったわ。" },
    { 1200,  4, -1,  0, "傷を癒やしてから、参りましょう。@万全で挑むべき相手です。" },
    { 1210,  2, -1,  0, "うん！@今度こそ、ほんとの終わりにしよう！" },
    { 1220,  1, -1,  0, "ああ。@天の門へ戻るぞ。" },
    { 1230, 44, -1,  0, "わたしの剣も、@今度こそ最後まで届かせてみせるわ。" },
};
/// The count of pillars done picks the scene: none the first, three the last, one or two the short one.
inline constexpr Jump kPillarJumps[] = {
    { 0, 1000, { Measure::DoneFlags, 0, Compare::AtLeast, 3, kPillarEvents } },
    { 0, 500, { Measure::DoneFlags, 0, Compare::AtLeast, 1, kPillarEvents } },
};
/// The pillar's light: the first swells under the lines and floods the screen, the others flare and fade.
inline constexpr int kPillarFloodStep = 210;
// Each segment reads as first frame, alpha at that frame, change per frame and an optional extra
// half per frame. Step 170 climbs 1.5 a frame and reaches 90 at frame 60; steps 180 to 200 start
// at that same 90, so the light doesn't jump while the lines change. The flood goes on from 90, is
// at or above 255 from frame 165 to 285, and is back at zero at frame 540. Steps 520 and 1020 peak
// at 300 and end at frame 300; step 1090 leaps from 90 to 300 at frame 30 and ends at frame 90.
inline constexpr LayerRow kPillarLayers[] = {
    { .step = 170, .until = 100000, .segments = { { { 0, 0, 1, 1 }, { 60, 90, 0 } } } },
    { .step = 180, .until = 100000, .segments = { { { 0, 90, 0 } } } },
    { .step = 190, .until = 100000, .segments = { { { 0, 90, 0 } } } },
    { .step = 200, .until = 100000, .segments = { { { 0, 90, 0 } } } },
    { .step = kPillarFloodStep, .until = 100000, .segments = { { { 0, 90, 1 }, { 180, 360, -1 } } } },
    { .step = 520, .until = 100000, .segments = { { { 0, 0, 2 }, { 150, 300, -2 } } } },
    { .step = 1020, .until = 100000, .segments = { { { 0, 0, 2 }, { 150, 300, -2 } } } },
    { .step = 1090, .until = 100000, .segments = { { { 0, 0, 3 }, { 30, 300, -5 } } } },
};
// The wait outlasts the flood: its light reaches zero at frame 540, which leaves 60 clear frames
// before the step ends at 600. Slowing the fade in kPillarLayers means raising this number too.
inline constexpr TalkStep kPillarSteps[] = { { kPillarFloodStep, TalkStepKind::Wait, 600 } };
// These frames are tied to the light of the same step in kPillarLayers. At 170 the line comes ten
// frames after the glow settles at 90, at 520 and 1020 on the frame the flare reaches zero, and at
// 1090 thirty frames after the flash is gone.
inline constexpr LateMessage kPillarLate[] = { { 170, 70 }, { 520, 300 }, { 1020, 300 }, { 1090, 120 } };
/// The line after the short light waits 68 frames, not eight, before decide takes it away.
inline constexpr LineThreshold kPillarThresholds[] = { { 520, 368 }, { 1020, 368 } };

/// A pillar's script: the shared scenes with the pillar's own closing steps.
consteval EventScript PillarScript(std::span<const Ending> endings)
{
    // The pillars differ in their endings alone, so a step renumbered in the shared lines must
    // also be changed in the jumps, layers, late messages, thresholds and the endings of all four
    // pillars. Designated initialisers must follow the order in which EventScript declares its
    // members.
    return { .lines = kPillarLines, .pictures = kAlertAndJoinPictures, .steps = kPillarSteps,
        .lateMessages = kPillarLate, .thresholds = kPillarThresholds, .stage = EventStage::DungeonVeil, .jumps = kPillarJumps, .endings = endings,
        .layers = kPillarLayers };
}

// The value 2 marks the pillar done and raises the count that kPillarJumps and kEveryPillarDone
// read; kEvent2013PillarsReturn sets it back to 1. The flag number must therefore also stand in
// kPillarEvents and in that list.
inline constexpr Store kEvent2110Done[] = { { StoreKind::Flag, 2110, 2 } };
// One ending for each scene, placed just past its last line: 340, 530 and 1230. All three store
// the same flag, because the scene depends on how many pillars are already done and not on which
// one is touched. If 2112 is touched first and this pillar second, the count is one, the script
// jumps to 500 and closes at 540.
inline constexpr Ending kEvent2110Endings[] = {
    { .step = 350, .stores = kEvent2110Done }, { .step = 540, .stores = kEvent2110Done }, { .step = 1240, .stores = kEvent2110Done } };
// CStoryTalk takes the script as a template argument, so it has to be a compile-time constant.
inline constexpr EventScript kEvent2110Script = PillarScript(kEvent2110Endings);
inline constexpr Store kEvent2111Done[] = { { StoreKind::Flag, 2111, 2 } };
inline constexpr Ending kEvent2111Endings[] = {
    { .step = 350, .stores = kEvent2111Done }, { .step = 540, .stores = kEvent2111Done }, { .step = 1240, .stores = kEvent2111Done } };
inline constexpr EventScript kEvent2111Script = PillarScript(kEvent2111Endings);
inline constexpr Store kEvent2112Done[] = { { StoreKind::Flag, 2112, 2 } };
inline constexpr Ending kEvent2112Endings[] = {
    { .step = 350, .stores = kEvent2112Done }, { .step = 540, .stores = kEvent2112Done }, { .step = 1240, .stores = kEvent2112Done } };
inline constexpr EventScript kEvent2112Script = PillarScript(kEvent2112Endings);
inline constexpr Store kEvent2113Done[] = { { StoreKind::Flag, 2113, 2 } };
// When this pillar is the fourth, the count is still three as its scene is picked, so it closes at
// 1240. Its store then makes four, and the next final battle takes the kEvent2013Shadow row.
inline constexpr Ending kEvent2113Endings[] = {
    { .step = 350, .stores = kEvent2113Done }, { .step = 540, .stores = kEvent2113Done }, { .step = 1240, .stores = kEvent2113Done } };
inline constexpr EventScript kEvent2113Script = PillarScript(kEvent2113Endings);

// clang-format on
