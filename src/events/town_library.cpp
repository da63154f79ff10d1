/*
 * Plays three library talks from constant scripts through CTownTalk: a notice about subclasses, a
 * request for stones and the keeper's joining. The request arms five battle flags as it ends and
 * leaves the bag alone. The joining talk is the one with an effect of its own, emptying the stone
 * counts in EquipNum as it closes.
 */
#include "events/town_library.h"

#include "events/town_library_rows.h"
#include "tables/equip_list.h"

#include <algorithm>

namespace {

constexpr int kSymbolNone = 0;
constexpr TalkTint kLibraryTint{ 150, 0, 150 };
constexpr const char* kLibraryBackground = "img1/Town/BackGround2.png";
constexpr int kKeeper = 29;
// The stones must keep consecutive ids: a start of 841 and a count of 5 cover 841 to 845.
constexpr int kFirstStone = 841;
constexpr int kStones = 5;

constexpr const char* kAlertPicture[] = { "img1/Event/Alert.png" };
// Pages 170 and 180 fill all four entries of `lines`, so a further line needs a page of its own,
// numbered before the veil lifts at 190.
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
constexpr TownTalkScript kSubclass{ .background = kLibraryBackground,
    .pictures = kAlertPicture,
    .tint = kLibraryTint,
    .townMusic = true,
    .firstMessageFrame = 20,
    .lines = kTalk49Lines,
    .steps = kSubclassSteps,
    .endStep = 200,
    .bandSlot = 1 };

// The stone battles of floors 7, 7, 6, 6 and 5.
constexpr int kStoneBattles[] = { 717, 716, 615, 614, 516 };
constexpr TownTalkScript kStonesRequest{ .background = kLibraryBackground,
    .pictures = {},
    .tint = kLibraryTint,
    .townMusic = true,
    .firstMessageFrame = 20,
    .lines = kTalk50Lines,
    .steps = {},
    .endStep = 200,
    .armed = kStoneBattles };

constexpr const char* kJoinPictures[] = { "img1/Event/Join1.png", "img1/Event/Join2.png" };
constexpr TalkStep kKeeperJoinSteps[] = {
    { 260, TalkStepKind::JoinBanner, kKeeper },
    { 270, TalkStepKind::JoinBannerExit, kKeeper },
};
constexpr TownTalkScript kKeeperJoins{ .background = kLibraryBackground,
    .pictures = kJoinPictures,
    .tint = kLibraryTint,
    .townMusic = true,
    .firstMessageFrame = 20,
    .lines = kTalk51Lines,
    .steps = kKeeperJoinSteps,
    .endStep = 280,
    .joinMember = kKeeper };

} // namespace

CEvent49::CEvent49(CEventList* list, int x, int y, int number) : CTownTalk(list, x, y, number, kSymbolNone, kSubclass)
{
}

CEvent50::CEvent50(CEventList* list, int x, int y, int number)
    : CTownTalk(list, x, y, number, kSymbolNone, kStonesRequest)
{
}

CEvent51::CEvent51(CEventList* list, int x, int y, int number)
    : CTownTalk(list, x, y, number, kSymbolNone, kKeeperJoins)
{
}

void CEvent51::Settle()
{
    // Each count is set to zero rather than lowered by one, so spare stones go too. This happens
    // on the talk's last frame, after the keeper has joined on the first frame of step 280.
    std::fill_n(EquipNum + kFirstStone, kStones, 0);
}
