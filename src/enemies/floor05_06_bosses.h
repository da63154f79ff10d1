// The story bosses of floors 5 and 6, one class each; their data and turns are rows (boss_enemy_rows.h).
#pragma once

#include "enemies/boss_enemy.h"

class CEnemy_09050 final : public CBossEnemy {
public:
    CEnemy_09050(CBattle* b, int s, int v) : CBossEnemy(9050, b, s, v) {}
};

class CEnemy_09051 final : public CBossEnemy {
public:
    CEnemy_09051(CBattle* b, int s, int v) : CBossEnemy(9051, b, s, v) {}
};

class CEnemy_09060 final : public CBossEnemy {
public:
    CEnemy_09060(CBattle* b, int s, int v) : CBossEnemy(9060, b, s, v) {}
};

class CEnemy_09061 final : public CBossEnemy {
public:
    CEnemy_09061(CBattle* b, int s, int v) : CBossEnemy(9061, b, s, v) {}
};
