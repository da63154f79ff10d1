// Floor 16's story: the underworld queen that holds the third seal, in the scene of floor 15's thunder god without
// its last word before the battle. Lines and rows only.
#pragma once

#include "events/floor15_story_rows.h"

// clang-format off

inline constexpr TalkStep kEvent1613Steps[] = {
    { 130, TalkStepKind::ItemBanner, 852 }, { 140, TalkStepKind::ItemBannerExit, 852 } };
inline constexpr Jump kEvent1613Jumps[] = { { 60, 80 } };
inline constexpr CEvent::EventEnemy kEvent1613Enemies[] = { { 13, 9160, 1 } };
inline constexpr BattleRow kEvent1613Battles[] = { { 80, 210, kEvent1613Enemies } };
inline constexpr int kEvent1613Records[] = { 9160 };
inline constexpr AfterBattleRow kEvent1613AfterBattles[] = { { .step = 90, .records = kEvent1613Records } };
inline constexpr Store kEvent1613Done[] = { { StoreKind::ItemSetIfZero, 852 }, { StoreKind::Flag, 1613, 2 } };
inline constexpr Ending kEvent1613Endings[] = { { .step = 170, .stores = kEvent1613Done } };
inline constexpr EventScript kEvent1613Script{ .lines = kSealLordLines, .pictures = kAlertAndJoinPictures,
    .steps = kEvent1613Steps, .lateMessages = kFirstMessageAfterPortrait, .stage = EventStage::DungeonVeil,
    .jumps = kEvent1613Jumps, .battles = kEvent1613Battles, .afterBattles = kEvent1613AfterBattles,
    .endings = kEvent1613Endings };

// clang-format on
