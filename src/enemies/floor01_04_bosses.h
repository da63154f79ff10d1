// The story bosses of floors 1 to 4, one class each; their data and turns are rows (boss_enemy_rows.h).
#pragma once

#include "enemies/boss_enemy.h"

// The number handed to CBossEnemy is the key for the class's traits, stat sets, presets, upkeep,
// rules and choices, so it must match the number in those rows.
class CEnemy_09001 final : public CBossEnemy {
public:
    // The variant goes on unchanged to choose the stat set and the traits row; the slot is where
    // the enemy stands and its default target.
    CEnemy_09001(CBattle* b, int s, int v) : CBossEnemy(9001, b, s, v) {}
};

class CEnemy_09002 final : public CBossEnemy {
public:
    CEnemy_09002(CBattle* b, int s, int v) : CBossEnemy(9002, b, s, v) {}
};

class CEnemy_09003 final : public CBossEnemy {
public:
    CEnemy_09003(CBattle* b, int s, int v) : CBossEnemy(9003, b, s, v) {}
};

class CEnemy_09004 final : public CBossEnemy {
public:
    CEnemy_09004(CBattle* b, int s, int v) : CBossEnemy(9004, b, s, v) {}
};

class CEnemy_09030 final : public CBossEnemy {
public:
    CEnemy_09030(CBattle* b, int s, int v) : CBossEnemy(9030, b, s, v) {}
};

class CEnemy_09031 final : public CBossEnemy {
public:
    CEnemy_09031(CBattle* b, int s, int v) : CBossEnemy(9031, b, s, v) {}
};

class CEnemy_09032 final : public CBossEnemy {
public:
    CEnemy_09032(CBattle* b, int s, int v) : CBossEnemy(9032, b, s, v) {}
};

class CEnemy_09037 final : public CBossEnemy {
public:
    CEnemy_09037(CBattle* b, int s, int v) : CBossEnemy(9037, b, s, v) {}
};

class CEnemy_09040 final : public CBossEnemy {
public:
    CEnemy_09040(CBattle* b, int s, int v) : CBossEnemy(9040, b, s, v) {}
};

class CEnemy_09041 final : public CBossEnemy {
public:
    CEnemy_09041(CBattle* b, int s, int v) : CBossEnemy(9041, b, s, v) {}
};

// No hook is overridden here, so hook rows for 9042 would get the base answers: a failed test, its
// own slot, level 1 and no change.
class CEnemy_09042 final : public CBossEnemy {
public:
    CEnemy_09042(CBattle* b, int s, int v) : CBossEnemy(9042, b, s, v) {}
};
