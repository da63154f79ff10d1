// The story bosses of floors 13 to 20, among them the trio of floor 18 and the last story boss, one class each; their
// data and turns are rows (boss_enemy_rows.h), with hooks where a boss does what rows cannot.
#pragma once

#include "enemies/boss_enemy.h"

class CEnemy_09130 final : public CBossEnemy {
public:
    CEnemy_09130(CBattle* b, int s, int v) : CBossEnemy(9130, b, s, v) {}
};

class CEnemy_09140 final : public CBossEnemy {
public:
    CEnemy_09140(CBattle* b, int s, int v) : CBossEnemy(9140, b, s, v) {}
};

class CEnemy_09141 final : public CBossEnemy {
public:
    CEnemy_09141(CBattle* b, int s, int v) : CBossEnemy(9141, b, s, v) {}
};

class CEnemy_09150 final : public CBossEnemy {
public:
    CEnemy_09150(CBattle* b, int s, int v) : CBossEnemy(9150, b, s, v) {}
};

class CEnemy_09151 final : public CBossEnemy {
public:
    CEnemy_09151(CBattle* b, int s, int v) : CBossEnemy(9151, b, s, v) {}
};

class CEnemy_09160 final : public CBossEnemy {
public:
    CEnemy_09160(CBattle* b, int s, int v) : CBossEnemy(9160, b, s, v) {}
};

class CEnemy_09180 final : public CBossEnemy {
public:
    CEnemy_09180(CBattle* b, int s, int v) : CBossEnemy(9180, b, s, v) {}
};

class CEnemy_09181 final : public CBossEnemy {
public:
    CEnemy_09181(CBattle* b, int s, int v) : CBossEnemy(9181, b, s, v) {}
};

/// Keeps the enemy side's defence and mind raised and heals the others.
class CEnemy_09182 final : public CBossEnemy {
public:
    CEnemy_09182(CBattle* b, int s, int v) : CBossEnemy(9182, b, s, v) {}

protected:
    bool HookHolds(int code, int turn) override;
};

class CEnemy_09200 final : public CBossEnemy {
public:
    CEnemy_09200(CBattle* b, int s, int v) : CBossEnemy(9200, b, s, v) {}
};

class CEnemy_09201 final : public CBossEnemy {
public:
    CEnemy_09201(CBattle* b, int s, int v) : CBossEnemy(9201, b, s, v) {}
};

/// The last story boss: three phases kept in work 50, the last one with its own stat-down resistances.
class CEnemy_09202 final : public CBossEnemy {
public:
    CEnemy_09202(CBattle* b, int s, int v) : CBossEnemy(9202, b, s, v) {}

protected:
    void HookChange(int code) override;
};
