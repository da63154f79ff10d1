// The re-fight bosses: the story bosses' turn rules with stronger data and the changes each one makes, one class
// each; they show their story boss's picture. Data and turns are rows (boss_enemy_rows.h).
#pragma once

#include "enemies/boss_enemy.h"

class CEnemy_09301 final : public CBossEnemy {
public:
    CEnemy_09301(CBattle* b, int s, int v) : CBossEnemy(9301, b, s, v) {}
};

class CEnemy_09302 final : public CBossEnemy {
public:
    CEnemy_09302(CBattle* b, int s, int v) : CBossEnemy(9302, b, s, v) {}
};

class CEnemy_09303 final : public CBossEnemy {
public:
    CEnemy_09303(CBattle* b, int s, int v) : CBossEnemy(9303, b, s, v) {}
};

class CEnemy_09304 final : public CBossEnemy {
public:
    CEnemy_09304(CBattle* b, int s, int v) : CBossEnemy(9304, b, s, v) {}
};

class CEnemy_09305 final : public CBossEnemy {
public:
    CEnemy_09305(CBattle* b, int s, int v) : CBossEnemy(9305, b, s, v) {}
};

class CEnemy_09306 final : public CBossEnemy {
public:
    CEnemy_09306(CBattle* b, int s, int v) : CBossEnemy(9306, b, s, v) {}
};

class CEnemy_09307 final : public CBossEnemy {
public:
    CEnemy_09307(CBattle* b, int s, int v) : CBossEnemy(9307, b, s, v) {}
};

class CEnemy_09308 final : public CBossEnemy {
public:
    CEnemy_09308(CBattle* b, int s, int v) : CBossEnemy(9308, b, s, v) {}
};

class CEnemy_09309 final : public CBossEnemy {
public:
    CEnemy_09309(CBattle* b, int s, int v) : CBossEnemy(9309, b, s, v) {}
};

class CEnemy_09310 final : public CBossEnemy {
public:
    CEnemy_09310(CBattle* b, int s, int v) : CBossEnemy(9310, b, s, v) {}
};

class CEnemy_09311 final : public CBossEnemy {
public:
    CEnemy_09311(CBattle* b, int s, int v) : CBossEnemy(9311, b, s, v) {}
};

/// Its companions' keeper: buffs at a chance, and heals the first wounded one that a draw lets it reach.
class CEnemy_09312 final : public CBossEnemy {
public:
    CEnemy_09312(CBattle* b, int s, int v) : CBossEnemy(9312, b, s, v) {}

protected:
    bool HookHolds(int code, int turn) override;
};

class CEnemy_09313 final : public CBossEnemy {
public:
    CEnemy_09313(CBattle* b, int s, int v) : CBossEnemy(9313, b, s, v) {}
};

class CEnemy_09314 final : public CBossEnemy {
public:
    CEnemy_09314(CBattle* b, int s, int v) : CBossEnemy(9314, b, s, v) {}
};
