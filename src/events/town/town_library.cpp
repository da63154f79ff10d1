/*
 * Holds the scripts of the library talks and the one piece of code they need, which removes the
 * stones. The first two scripts are exposed through the header's extern declarations, while the
 * joining script stays private because CEvent51 alone passes it to the player.
 */
#include "events/town/town_library.h"

#include "events/town/town_library_rows.h"
#include "tables/equip_list.h"

#include <algorithm>

namespace {

constexpr TalkPlace kLibrary{ "img1/Town/BackGround2.png", { 150, 0, 150 }, true };
constexpr int kKeeper = 29;
// With kStones this spans item numbers 841 to 845, the range Settle clears; the five numbers must
// stay consecutive.
constexpr int kFirstStone = 841;
constexpr int kStones = 5;

constexpr TalkStep kSubclassSteps[] = {
    { 160, TalkStepKind::FirstNoticePage, 0,
        { "システム「サブクラス」が解禁されました！", "今後、ステータスアップ施設で「転職の石」を消費する事で、",
            "任意のキャラにサブクラスを習得させる事が可能になります。" } },
    { 170, TalkStepKind::NoticePage, 0,
        { "サブクラスを習得したキャラは習得可能なスキルが増え、各能力が微上昇します。",
            "また、サブクラスにはいくつかの種類が存在します。", "キャラにあった特性を持ったサブクラスを選択する事で、",
            "キャラの能力をより引き出すことも可能になります。" } },
    { 180, TalkStepKind::NoticePage, 0,
        { "尚、サブクラスを習得したキャラがキャラリセットを行うと",
            "サブクラスは失われ、消費した「転職の石」は手元に戻ります。",
            "他のキャラにサブクラスを習得させたくなった場合や、",
            "別のサブクラスを選択したくなった時はキャラリセットを利用してください。" } },
    { 190, TalkStepKind::VeilLift },
};

// The stone battles of floors 7, 7, 6, 6 and 5.
constexpr int kStoneBattles[] = { 717, 716, 615, 614, 516 };

constexpr TalkStep kKeeperJoinSteps[] = {
    { 260, TalkStepKind::JoinBanner, kKeeper },
    { 270, TalkStepKind::JoinBannerExit, kKeeper },
};
constexpr EventScript kKeeperJoins{ .place = kLibrary,
    .lines = kTalk51Lines,
    .endStep = 280,
    .pictures = kJoinPictures,
    .steps = kKeeperJoinSteps,
    .lateMessages = kFirstMessageAfterPortrait,
    .joinMember = kKeeper };

} // namespace

constexpr EventScript kSubclassTalk{ .place = kLibrary,
    .lines = kTalk49Lines,
    .endStep = 200,
    .pictures = kAlertPicture,
    .steps = kSubclassSteps,
    .lateMessages = kFirstMessageAfterPortrait,
    .bandSlot = 1 };

// The armed list names the events of the stone battles, tying this request to the fights that
// follow it.
constexpr EventScript kStonesRequestTalk{ .place = kLibrary,
    .lines = kTalk50Lines,
    .endStep = 200,
    .lateMessages = kFirstMessageAfterPortrait,
    .armed = kStoneBattles };

CEvent51::CEvent51(CEventList* list, int x, int y, int number)
    : CScriptedEvent(list, x, y, number, kTalkSymbolNone, kKeeperJoins)
{
}

// Overrides the base hook to take the stones away. Counts are set to 0 rather than reduced by one,
// so duplicates go as well.
void CEvent51::Settle()
{
    std::fill_n(EquipNum + kFirstStone, kStones, 0);
}
