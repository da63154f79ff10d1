/*
 * Holds the script data for four talks at the lodgings; there is no logic here, as the header's
 * event classes hand these tables to the script player. The header must stay included: its extern
 * declarations give the constexpr scripts external linkage, which they would otherwise lack.
 */
#include "events/town/town_home.h"

#include "events/town/town_home_rows.h"

namespace {

constexpr TalkPlace kLodgings{ "img1/Town/BackGround0.png", { 150, 255, 200 }, true };
// Used for both the join banner and joinMember, so the member announced is the member who joins.
constexpr int kVisitor = 20;

// These steps continue the talk's step numbering: notice pages at 130 to 160, the veil lifting at
// 170, and the script's endStep at 180. Moving one means checking the others.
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

constexpr TalkStep kLuringSteps[] = {
    { 170, TalkStepKind::FirstNoticePage, 0,
        { "ダンジョンですぐにモンスターと遭遇したい場合は", "キーボードの「M」を押すことで、エンカウント率を",
            "一気に200％まで引き上げる事が可能です。" } },
    { 180, TalkStepKind::NoticePage, 0,
        { "レベル上げ等でモンスターとすぐに戦いたい時には、", "Mキーを使ったこの機能を活用する事で",
            "ダンジョンを歩き回る時間が短縮できます。" } },
    { 190, TalkStepKind::VeilLift },
};

constexpr TalkStep kVisitorJoinSteps[] = {
    { 210, TalkStepKind::JoinBanner, kVisitor },
    { 220, TalkStepKind::JoinBannerExit, kVisitor },
};

} // namespace

constexpr EventScript kFormationTalk{ .place = kLodgings,
    .lines = kTalk46Lines,
    .endStep = 180,
    .pictures = kAlertPicture,
    .steps = kFormationSteps,
    .lateMessages = kFirstMessageAfterPortrait,
    .bandSlot = 1 };

// Has no special steps, so it needs neither the alert picture nor a band slot.
constexpr EventScript kReserveTalk{
    .place = kLodgings, .lines = kTalk47Lines, .endStep = 180, .lateMessages = kFirstMessageAfterPortrait
};

constexpr EventScript kLuringTalk{ .place = kLodgings,
    .lines = kTalk48Lines,
    .endStep = 200,
    .pictures = kAlertPicture,
    .steps = kLuringSteps,
    .lateMessages = kFirstMessageAfterPortrait,
    .bandSlot = 1 };

// The visitor is heard before being seen: the first message comes at once, in a window without a face.
constexpr EventScript kVisitorJoinsTalk{ .place = kLodgings,
    .lines = kTalk52Lines,
    .endStep = 230,
    .pictures = kJoinPictures,
    .steps = kVisitorJoinSteps,
    .joinMember = kVisitor };
