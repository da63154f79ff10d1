// The story bosses of floors 5 to 7, one class each; their data and turns are rows (boss_enemy_rows.h).
#pragma once

#include "enemies/boss_enemy.h"

// Gives ten boss numbers, 9050 to 9075 with gaps, a concrete class each. A constructor passes its
// fixed number first and then its three arguments, unchanged, to CBossEnemy, which does all the
// setup. No hook is overridden here, so these bosses differ only in the number they hand over.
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

class CEnemy_09070 final : public CBossEnemy {
public:
    // The compiler does not compare this number with the class name; 9071 here would build and
    // give this class another boss's number.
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
