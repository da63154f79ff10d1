// Every `EnemyNumber` that has an enemy class, as inclusive runs. CBattle::CreateEnemy builds the classes that
// exist so far; each group that arrives adds its cases there, and nothing outside these runs ever gets a class.
#pragma once

#include "battle/number_runs.h"

// clang-format off
inline constexpr NumberRun kEnemyNumberRuns[] = {
    // ordinary enemies of the random encounters
    { 101, 115 }, { 140, 145 }, { 150, 153 }, { 160, 164 }, { 170, 176 }, { 180, 185 }, { 190, 195 },
    { 200, 208 }, { 210, 214 }, { 220, 223 }, { 230, 237 }, { 240, 245 }, { 250, 254 }, { 260, 274 },
    { 280, 282 }, { 290, 306 },
    // roaming map enemies
    { 8001, 8002 }, { 8040, 8040 }, { 8060, 8061 }, { 8070, 8070 }, { 8090, 8090 }, { 8100, 8101 },
    { 8150, 8150 }, { 8160, 8160 }, { 8170, 8170 },
    // story bosses and the units they summon
    { 9001, 9004 }, { 9030, 9032 }, { 9037, 9037 }, { 9040, 9042 }, { 9050, 9051 }, { 9060, 9061 },
    { 9070, 9081 }, { 9090, 9091 }, { 9094, 9094 }, { 9100, 9101 }, { 9120, 9124 }, { 9130, 9130 },
    { 9140, 9141 }, { 9150, 9151 }, { 9160, 9160 }, { 9180, 9182 }, { 9200, 9202 },
    // re-fight bosses, hidden and final bosses
    { 9301, 9314 }, { 9341, 9343 }, { 9351, 9362 },
};
// clang-format on
static_assert(CountRunNumbers(kEnemyNumberRuns) == 211);
static_assert(std::ranges::is_sorted(kEnemyNumberRuns, {}, &NumberRun::first));
