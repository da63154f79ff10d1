/*
 * Floor 9's hidden boss as rows keyed by step: talk up to 50, battle at 60, item banner at 80 and
 * 90, talk again to 120, seal notice at 130, stores at 140.
 */
#include "events/map/hidden_bosses.h"

namespace {

constexpr CEvent::EventEnemy kHiddenKing[] = { { 13, 9351, 1 } };
constexpr BattleRow kBattle933[] = { { 60, kHiddenBossMusic, kHiddenKing } };
// Step 70 has no line here; in the shared script the first line after the battle sits on it.
constexpr AfterBattleRow kAfterBattle933[] = { { .step = 70 } };
constexpr TalkStep kSteps933[] = {
    { 80, TalkStepKind::ItemBanner, kHiddenBossItem },
    { 90, TalkStepKind::ItemBannerExit, kHiddenBossItem },
    { 130, TalkStepKind::LateNotice, 0, { kHiddenNoticeFirst, kHiddenNoticeSecond } },
};
// The count is set, not added, and only as the event ends.
constexpr Store kDone933[] = {
    { StoreKind::Flag, 933, 2 },
    { StoreKind::ItemSet, kHiddenBossItem, 1 },
};
constexpr Ending kEnding933[] = { { 140, kDone933 } };

} // namespace

constexpr EventScript kHiddenBoss933Script{ .lines = kHiddenBoss933Lines,
    .pictures = kAlertPicture,
    .steps = kSteps933,
    .itemBanner = kGotSubEquipment,
    .stage = EventStage::DungeonVeil,
    .battles = kBattle933,
    .afterBattles = kAfterBattle933,
    .endings = kEnding933 };
