// The story bosses of floors 7 to 12 and the helpers they summon, one class each; their data and turns are rows
// (boss_enemy_rows.h), with hooks where one boss counts what rows cannot.
#pragma once

#include "enemies/boss_enemy.h"

class CEnemy_09070 final : public CBossEnemy {
public:
    CEnemy_09070(CBattle* b, int s, int v) : CBossEnemy(9070, b, s, v) {}
};

class CEnemy_09071 final : public CBossEnemy {
public:
    CEnemy_09071(CBattle* b, int s, int v) : CBossEnemy(9071, b, s, v) {}
};

class CEnemy_09072 final : public CBossEnemy {
public:
    CEnemy_09072(CBattle* b, int s, int v) : CBossEnemy(9072, b, s, v) {}
};

class CEnemy_09073 final : public CBossEnemy {
public:
    CEnemy_09073(CBattle* b, int s, int v) : CBossEnemy(9073, b, s, v) {}
};

class CEnemy_09074 final : public CBossEnemy {
public:
    CEnemy_09074(CBattle* b, int s, int v) : CBossEnemy(9074, b, s, v) {}
};

class CEnemy_09075 final : public CBossEnemy {
public:
    CEnemy_09075(CBattle* b, int s, int v) : CBossEnemy(9075, b, s, v) {}
};

/// Summons again by a chance that falls with every other enemy beside it.
class CEnemy_09076 final : public CBossEnemy {
public:
    CEnemy_09076(CBattle* b, int s, int v) : CBossEnemy(9076, b, s, v) {}

protected:
    bool HookHolds(int code, int turn) override;
};

class CEnemy_09077 final : public CBossEnemy {
public:
    CEnemy_09077(CBattle* b, int s, int v) : CBossEnemy(9077, b, s, v) {}
};

class CEnemy_09078 final : public CBossEnemy {
public:
    CEnemy_09078(CBattle* b, int s, int v) : CBossEnemy(9078, b, s, v) {}
};

class CEnemy_09079 final : public CBossEnemy {
public:
    CEnemy_09079(CBattle* b, int s, int v) : CBossEnemy(9079, b, s, v) {}
};

class CEnemy_09080 final : public CBossEnemy {
public:
    CEnemy_09080(CBattle* b, int s, int v) : CBossEnemy(9080, b, s, v) {}
};

class CEnemy_09081 final : public CBossEnemy {
public:
    CEnemy_09081(CBattle* b, int s, int v) : CBossEnemy(9081, b, s, v) {}
};

/// Grows stronger with every floor event the party has not completed yet, and summons helpers as strong.
class CEnemy_09090 final : public CBossEnemy {
public:
    CEnemy_09090(CBattle* b, int s, int v) : CBossEnemy(9090, b, s, v) {}

protected:
    void HookUpkeep(int turn) override;
    int HookLevel(int rule, int turn) override;

private:
    /// k: how many of the floor's four side events are not completed.
    int OpenEvents() const;
};

class CEnemy_09091 final : public CBossEnemy {
public:
    CEnemy_09091(CBattle* b, int s, int v) : CBossEnemy(9091, b, s, v) {}
};

class CEnemy_09094 final : public CBossEnemy {
public:
    CEnemy_09094(CBattle* b, int s, int v) : CBossEnemy(9094, b, s, v) {}
};

class CEnemy_09100 final : public CBossEnemy {
public:
    CEnemy_09100(CBattle* b, int s, int v) : CBossEnemy(9100, b, s, v) {}
};

class CEnemy_09101 final : public CBossEnemy {
public:
    CEnemy_09101(CBattle* b, int s, int v) : CBossEnemy(9101, b, s, v) {}
};

class CEnemy_09120 final : public CBossEnemy {
public:
    CEnemy_09120(CBattle* b, int s, int v) : CBossEnemy(9120, b, s, v) {}
};

class CEnemy_09121 final : public CBossEnemy {
public:
    CEnemy_09121(CBattle* b, int s, int v) : CBossEnemy(9121, b, s, v) {}
};

class CEnemy_09122 final : public CBossEnemy {
public:
    CEnemy_09122(CBattle* b, int s, int v) : CBossEnemy(9122, b, s, v) {}
};

class CEnemy_09123 final : public CBossEnemy {
public:
    CEnemy_09123(CBattle* b, int s, int v) : CBossEnemy(9123, b, s, v) {}
};

class CEnemy_09124 final : public CBossEnemy {
public:
    CEnemy_09124(CBattle* b, int s, int v) : CBossEnemy(9124, b, s, v) {}
};
