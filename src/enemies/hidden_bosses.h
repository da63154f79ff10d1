// The rift bosses, the hidden bosses with the four crystals and the final battle's three units, one class each;
// their data and turns are rows (boss_enemy_rows.h), with hooks where a boss counts what rows cannot.
#pragma once

#include "enemies/boss_enemy.h"

class CEnemy_09341 final : public CBossEnemy {
public:
    CEnemy_09341(CBattle* b, int s, int v) : CBossEnemy(9341, b, s, v) {}
};

/// Heals itself by a fading level while its defences collapse.
class CEnemy_09342 final : public CBossEnemy {
public:
    CEnemy_09342(CBattle* b, int s, int v) : CBossEnemy(9342, b, s, v) {}

protected:
    int HookLevel(int rule, int turn) override;
};

class CEnemy_09343 final : public CBossEnemy {
public:
    CEnemy_09343(CBattle* b, int s, int v) : CBossEnemy(9343, b, s, v) {}
};

class CEnemy_09351 final : public CBossEnemy {
public:
    CEnemy_09351(CBattle* b, int s, int v) : CBossEnemy(9351, b, s, v) {}
};

class CEnemy_09352 final : public CBossEnemy {
public:
    CEnemy_09352(CBattle* b, int s, int v) : CBossEnemy(9352, b, s, v) {}
};

/// Carries its item only while the party has never had it, in a battle; the records always list it.
class CEnemy_09353 final : public CBossEnemy {
public:
    CEnemy_09353(CBattle* b, int s, int v);
};

/// Calls the four crystals, heals by their number and turns fast when alone.
class CEnemy_09354 final : public CBossEnemy {
public:
    CEnemy_09354(CBattle* b, int s, int v) : CBossEnemy(9354, b, s, v) {}

protected:
    bool HookHolds(int code, int turn) override;
    int HookLevel(int rule, int turn) override;
};

class CEnemy_09355 final : public CBossEnemy {
public:
    CEnemy_09355(CBattle* b, int s, int v) : CBossEnemy(9355, b, s, v) {}
};

class CEnemy_09356 final : public CBossEnemy {
public:
    CEnemy_09356(CBattle* b, int s, int v) : CBossEnemy(9356, b, s, v) {}
};

class CEnemy_09357 final : public CBossEnemy {
public:
    CEnemy_09357(CBattle* b, int s, int v) : CBossEnemy(9357, b, s, v) {}
};

class CEnemy_09358 final : public CBossEnemy {
public:
    CEnemy_09358(CBattle* b, int s, int v) : CBossEnemy(9358, b, s, v) {}
};

class CEnemy_09359 final : public CBossEnemy {
public:
    CEnemy_09359(CBattle* b, int s, int v) : CBossEnemy(9359, b, s, v) {}
};

class CEnemy_09360 final : public CBossEnemy {
public:
    CEnemy_09360(CBattle* b, int s, int v) : CBossEnemy(9360, b, s, v) {}
};

/// The first arm: answers the party's raised stats and its own side's woes by draws weighted by them.
class CEnemy_09361 final : public CBossEnemy {
public:
    CEnemy_09361(CBattle* b, int s, int v) : CBossEnemy(9361, b, s, v) {}

protected:
    bool HookHolds(int code, int turn) override;
};

class CEnemy_09362 final : public CBossEnemy {
public:
    CEnemy_09362(CBattle* b, int s, int v) : CBossEnemy(9362, b, s, v) {}
};
