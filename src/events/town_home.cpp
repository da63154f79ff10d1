/*
 * Plays four talks at the lodgings purely from data: each constructor passes its own constant
 * script to CTownTalk and adds no branch or closing effect. The base class holds its script by
 * reference, so the scripts must outlive the events, which their static storage ensures. Within a
 * script, message rows and special steps share one numbering that leads up to `endStep`.
 */
#include "events/town_home.h"

#include "events/town_home_rows.h"

namespace {

constexpr int kSymbolNone = 0;
constexpr TalkTint kHomeTint{ 150, 255, 200 };
constexpr const char* kHomeBackground = "img1/Town/BackGround0.png";
// One id feeds both banner steps and `joinMember`, so the member announced is the one who joins.
constexpr int kVisitor = 20;

constexpr const char* kAlertPicture[] = { "img1/Event/Alert.png" };
// The pages depend on their order: 130 darkens the veil, 140 to 160 are drawn over it already
// dark, and 170 lifts it before the talk ends at 180. The 0 fills `value` so that the lines can
// follow by position.
constexpr TalkStep kFormationSteps[] = {
    { 130, TalkStepKind::FirstNoticePage, 0,
        { "戦闘中、キャラが敵攻撃の対象になる確率は", "パーティ隊列位置によって大きく変化します。" } },
    { 140, TalkStepKind::NoticePage, 0,
        { "基本的に、敵はパーティ隊列の左側にいるキャラを優先的に狙います。",
            "物理系の敵は特にこの傾向が顕著です。" } },
    { 150, TalkStepKind::NoticePage, 0,
        { "なので、HPや防御精神の高いキャラは左側に、", "HPや防御精神が低いキャラは右側に配置すると",
            "脆いキャラが敵に狙われすぐに倒れてしまう事態をある程度防ぐ事が可能です。" } },
    { 160, TalkStepKind::NoticePage, 0,
        { "このパーティ隊列による敵攻撃対象率の変化はとても重要です。",
            "自分のパーティ編成に合った、適切な配置を心がけましょう。" } },
    { 170, TalkStepKind::VeilLift },
};
constexpr TownTalkScript kFormation{ .background = kHomeBackground,
    .pictures = kAlertPicture,
    .tint = kHomeTint,
    .townMusic = true,
    .firstMessageFrame = 20,
    .lines = kTalk46Lines,
    .steps = kFormationSteps,
    .endStep = 180,
    .bandSlot = 1 };

// Messages alone: without a notice page there is no band to load, and `bandSlot` keeps its
// default.
constexpr TownTalkScript kReserve{ .background = kHomeBackground,
    .pictures = {},
    .tint = kHomeTint,
    .townMusic = true,
    .firstMessageFrame = 20,
    .lines = kTalk47Lines,
    .steps = {},
    .endStep = 180 };

// A page has room for four lines; both of these use three, which leaves the last entry null.
constexpr TalkStep kLuringSteps[] = {
    { 170, TalkStepKind::FirstNoticePage, 0,
        { "ダンジョンですぐにモンスターと遭遇したい場合は", "キーボードの「M」を押すことで、エンカウント率を",
            "一気に200％まで引き上げる事が可能です。" } },
    { 180, TalkStepKind::NoticePage, 0,
        { "レベル上げ等でモンスターとすぐに戦いたい時には、", "Mキーを使ったこの機能を活用する事で",
            "ダンジョンを歩き回る時間が短縮できます。" } },
    { 190, TalkStepKind::VeilLift },
};
constexpr TownTalkScript kLuring{ .background = kHomeBackground,
    .pictures = kAlertPicture,
    .tint = kHomeTint,
    .townMusic = true,
    .firstMessageFrame = 20,
    .lines = kTalk48Lines,
    .steps = kLuringSteps,
    .endStep = 200,
    .bandSlot = 1 };

constexpr const char* kJoinPictures[] = { "img1/Event/Join1.png", "img1/Event/Join2.png" };
// The banner comes at 210 and leaves at 220, so it is gone before the visitor joins at 230.
constexpr TalkStep kVisitorJoinSteps[] = {
    { 210, TalkStepKind::JoinBanner, kVisitor },
    { 220, TalkStepKind::JoinBannerExit, kVisitor },
};
// The visitor is heard before being seen: the first message comes at once, in a window without a face.
constexpr TownTalkScript kVisitorJoins{ .background = kHomeBackground,
    .pictures = kJoinPictures,
    .tint = kHomeTint,
    .townMusic = true,
    .firstMessageFrame = 1,
    .lines = kTalk52Lines,
    .steps = kVisitorJoinSteps,
    .endStep = 230,
    .joinMember = kVisitor };

} // namespace

CEvent46::CEvent46(CEventList* list, int x, int y, int number) : CTownTalk(list, x, y, number, kSymbolNone, kFormation)
{
}

CEvent47::CEvent47(CEventList* list, int x, int y, int number) : CTownTalk(list, x, y, number, kSymbolNone, kReserve) {}

CEvent48::CEvent48(CEventList* list, int x, int y, int number) : CTownTalk(list, x, y, number, kSymbolNone, kLuring) {}

CEvent52::CEvent52(CEventList* list, int x, int y, int number)
    : CTownTalk(list, x, y, number, kSymbolNone, kVisitorJoins)
{
}
