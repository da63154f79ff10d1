// The roaming map enemies, one class each; their data and turns are rows (boss_enemy_rows.h).
#pragma once

#include "enemies/boss_enemy.h"

// Callers give battle, slot and variant; the class itself supplies its enemy number, which is what
// tells it apart from its neighbours here.
class CEnemy_08001 final : public CBossEnemy {
public:
    // A class copied from this one needs a new number here as well as a new name, since a leftover
    // 8001 still compiles. The class name's leading zero must stay out: 08001 would be an invalid
    // octal literal.
    CEnemy_08001(CBattle* b, int s, int v) : CBossEnemy(8001, b, s, v) {}
};

class CEnemy_08002 final : public CBossEnemy {
public:
    CEnemy_08002(CBattle* b, int s, int v) : CBossEnemy(8002, b, s, v) {}
};

class CEnemy_08040 final : public CBossEnemy {
public:
    CEnemy_08040(CBattle* b, int s, int v) : CBossEnemy(8040, b, s, v) {}
};

class CEnemy_08060 final : public CBossEnemy {
public:
    CEnemy_08060(CBattle* b, int s, int v) : CBossEnemy(8060, b, s, v) {}
};

// Differs from 8060 by its number, not by `v`, which is passed on separately.
class CEnemy_08061 final : public CBossEnemy {
public:
    CEnemy_08061(CBattle* b, int s, int v) : CBossEnemy(8061, b, s, v) {}
};

class CEnemy_08070 final : public CBossEnemy {
public:
    CEnemy_08070(CBattle* b, int s, int v) : CBossEnemy(8070, b, s, v) {}
};

class CEnemy_08090 final : public CBossEnemy {
public:
    CEnemy_08090(CBattle* b, int s, int v) : CBossEnemy(8090, b, s, v) {}
};

class CEnemy_08100 final : public CBossEnemy {
public:
    CEnemy_08100(CBattle* b, int s, int v) : CBossEnemy(8100, b, s, v) {}
};

class CEnemy_08101 final : public CBossEnemy {
public:
    CEnemy_08101(CBattle* b, int s, int v) : CBossEnemy(8101, b, s, v) {}
};

class CEnemy_08150 final : public CBossEnemy {
public:
    CEnemy_08150(CBattle* b, int s, int v) : CBossEnemy(8150, b, s, v) {}
};

class CEnemy_08160 final : public CBossEnemy {
public:
    CEnemy_08160(CBattle* b, int s, int v) : CBossEnemy(8160, b, s, v) {}
};

// Like the others in this header it overrides nothing, so its turns run entirely on the
// `CBossEnemy` routine.
class CEnemy_08170 final : public CBossEnemy {
public:
    CEnemy_08170(CBattle* b, int s, int v) : CBossEnemy(8170, b, s, v) {}
};
