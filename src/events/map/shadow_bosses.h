// The shadow bosses: optional battles against strong copies of earlier bosses, armed only after the boss rush. One
// script for every member: the veil comes up, the battle starts, and after a victory the records are written
// (100 whatever the party's level) and the member is done at frame 100 of the step after the battle.
#pragma once

#include "events/core/event_script.h"

#include <array>

inline constexpr int kShadowBossMusic = 210;

/// A member's script from its own number and its enemies, which stand in slots 13, 15 and 16 in that order.
template <int Event, int... Enemies> struct ShadowBossScript {
    static constexpr std::array<int, 3> kSlots{ 13, 15, 16 };
    static constexpr std::array<CEvent::EventEnemy, sizeof...(Enemies)> kEnemies = [] {
        std::array<CEvent::EventEnemy, sizeof...(Enemies)> enemies{};
        size_t i = 0;
        ((enemies[i] = { kSlots[i], Enemies, 1 }, ++i), ...);
        return enemies;
    }();
    static constexpr int kRecords[] = { Enemies... };
    static constexpr BattleRow kBattle[] = { { 10, kShadowBossMusic, kEnemies } };
    static constexpr Store kDone[] = { { StoreKind::Flag, Event, 2 } };
    static constexpr AfterBattleRow kAfterBattle[] = {
        { .step = 20, .records = kRecords, .recordValue = 100, .resumeFrame = 100, .endStores = kDone, .ends = true }
    };
    static constexpr EventScript kScript{
        .stage = EventStage::DungeonVeil, .battles = kBattle, .afterBattles = kAfterBattle
    };
};

template <int Event, int... Enemies> class CShadowBoss : public CScriptedEvent {
public:
    CShadowBoss(CEventList* list, int x, int y, int number, int param)
        : CScriptedEvent(list, x, y, number, kBattleMarker, param, ShadowBossScript<Event, Enemies...>::kScript)
    {
    }
};

class CEvent134 final : public CShadowBoss<134, 9301> {
public:
    using CShadowBoss::CShadowBoss;
};
class CEvent327 final : public CShadowBoss<327, 9302> {
public:
    using CShadowBoss::CShadowBoss;
};
class CEvent428 final : public CShadowBoss<428, 9303> {
public:
    using CShadowBoss::CShadowBoss;
};
class CEvent521 final : public CShadowBoss<521, 9304> {
public:
    using CShadowBoss::CShadowBoss;
};
class CEvent620 final : public CShadowBoss<620, 9305> {
public:
    using CShadowBoss::CShadowBoss;
};
class CEvent730 final : public CShadowBoss<730, 9306> {
public:
    using CShadowBoss::CShadowBoss;
};
class CEvent1420 final : public CShadowBoss<1420, 9307> {
public:
    using CShadowBoss::CShadowBoss;
};
class CEvent1512 final : public CShadowBoss<1512, 9308> {
public:
    using CShadowBoss::CShadowBoss;
};
class CEvent1614 final : public CShadowBoss<1614, 9309> {
public:
    using CShadowBoss::CShadowBoss;
};
class CEvent1812 final : public CShadowBoss<1812, 9310, 9311, 9312> {
public:
    using CShadowBoss::CShadowBoss;
};
class CEvent2022 final : public CShadowBoss<2022, 9313> {
public:
    using CShadowBoss::CShadowBoss;
};
class CEvent2023 final : public CShadowBoss<2023, 9314> {
public:
    using CShadowBoss::CShadowBoss;
};
