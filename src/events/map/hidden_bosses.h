// The hidden bosses: five lines, a battle to their own music, three lines and the notice that the seal of floor 21
// loosened, then done. No record is written; floor 9's boss also hands over its sub-equipment. One script for every
// member but floor 9's, which adds the item.
#pragma once

#include "events/map/hidden_boss_rows.h"

inline constexpr int kHiddenBossMusic = 251;
inline constexpr int kHiddenBossItem = 320;

inline constexpr TalkStep kHiddenNotice[] = {
    { 100, TalkStepKind::LateNotice, 0, { kHiddenNoticeFirst, kHiddenNoticeSecond } },
};
inline constexpr AfterBattleRow kHiddenAfterBattle[] = { { .step = 70 } };

template <int Event, int Enemy> struct HiddenBossScript {
    static constexpr CEvent::EventEnemy kEnemy[] = { { 13, Enemy, 1 } };
    static constexpr BattleRow kBattle[] = { { 60, kHiddenBossMusic, kEnemy } };
    static constexpr Store kDone[] = { { StoreKind::Flag, Event, 2 } };
    static constexpr Ending kEnding[] = { { 110, kDone } };
    static constexpr EventScript kScript{ .lines = kHiddenBossLines,
        .pictures = kAlertPicture,
        .steps = kHiddenNotice,
        .stage = EventStage::DungeonVeil,
        .battles = kBattle,
        .afterBattles = kHiddenAfterBattle,
        .endings = kEnding };
};

template <const EventScript& Script> class CHiddenBoss : public CScriptedEvent {
public:
    CHiddenBoss(CEventList* list, int x, int y, int number, int param)
        : CScriptedEvent(list, x, y, number, kBattleMarker, param, Script)
    {
    }
};

/// Floor 9's: the item banner after the battle, and the item counted only as the event ends.
extern const EventScript kHiddenBoss933Script;

class CEvent933 final : public CHiddenBoss<kHiddenBoss933Script> {
public:
    using CHiddenBoss::CHiddenBoss;
};
class CEvent1127 final : public CHiddenBoss<HiddenBossScript<1127, 9352>::kScript> {
public:
    using CHiddenBoss::CHiddenBoss;
};
class CEvent1415 final : public CHiddenBoss<HiddenBossScript<1415, 9353>::kScript> {
public:
    using CHiddenBoss::CHiddenBoss;
};
class CEvent1615 final : public CHiddenBoss<HiddenBossScript<1615, 9354>::kScript> {
public:
    using CHiddenBoss::CHiddenBoss;
};
