// The sub-class actions that characters learn as style skills; 1321 and 1330 are also used by enemies.
#pragma once

#include "spells/action/spell.h"
#include "spells/subclass/subclass_look_rows.h"
#include "spells/subclass/subclass_rows.h"

// Gives each action number its own class while the values stay in tables. A class passes its fixed
// number to the shared constructor, which finds the two rows and fills in the record; Animate then
// plays the frames from those rows, and OnHit adds an effect beyond them where a class overrides
// it. The eight classes from 1300 to 1331 are strikes and override DrawFrame, while the rest use
// the shared one. A new action needs a row in both tables, in the same order, which a
// static_assert checks.
class CBattle;

/// Builds a sub-class action from its rows: the record with its level steps, the power scaling, the caster's
/// bonuses, the effect rows, then an enemy caster's values. The classes below name their row and override only what
/// differs.
class CSubclassAction : public CSpell {
public:
    // Hands the row's frame count and hit frame to PlayFrame, which calls back into DrawFrame; the
    // result is 0 before the hit frame, 1 from it on and 2 once the frames are over.
    int Animate(int frame) override;

protected:
    CSubclassAction(int number, int level, CBattle* battle);
    /// The family's drawing; the strikes draw their own.
    void DrawFrame(int frame) override;
    // Points into the constant table, so the pointer outlives the action.
    const SpellLook* AnimationLook() const override { return &animation.look; }

private:
    void DrawRisingGlow(int frame);
    void DrawTiltedSigil(int frame);
    void DrawCurseCircle(int frame);
    void DrawIncense(int frame);

    // Both references are bound before the constructor body runs, since the body reads them.
    const SubclassActionRow& row;
    const SubclassAnimationRow& animation;
};

class CSpell_01300 final : public CSubclassAction {
public:
    // The first argument is ignored here and in the classes below, as the class fixes the number.
    // The level step adds 10 to defenceCoef per level above 1, so 40 at level 5.
    CSpell_01300(int, int level, CBattle* battle) : CSubclassAction(1300, level, battle) {}
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_01301 final : public CSubclassAction {
public:
    CSpell_01301(int, int level, CBattle* battle) : CSubclassAction(1301, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_01310 final : public CSubclassAction {
public:
    CSpell_01310(int, int level, CBattle* battle) : CSubclassAction(1310, level, battle) {}
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_01311 final : public CSubclassAction {
public:
    // The defence ratio falls by 3 per level above 1: 25 at level 1, 13 at level 5.
    CSpell_01311(int, int level, CBattle* battle) : CSubclassAction(1311, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_01320 final : public CSubclassAction {
public:
    CSpell_01320(int, int level, CBattle* battle) : CSubclassAction(1320, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_01321 final : public CSubclassAction {
public:
    CSpell_01321(int, int level, CBattle* battle) : CSubclassAction(1321, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
// The one action with an enemy row: an enemy caster gets magic 80 and power 125 in place of the
// party row's 120 and 112.
class CSpell_01330 final : public CSubclassAction {
public:
    CSpell_01330(int, int level, CBattle* battle) : CSubclassAction(1330, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_01331 final : public CSubclassAction {
public:
    CSpell_01331(int, int level, CBattle* battle) : CSubclassAction(1331, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_01340 final : public CSubclassAction {
public:
    CSpell_01340(int, int level, CBattle* battle) : CSubclassAction(1340, level, battle) {}
};
// Levels 2, 3 and 4 each unlock one more effect row, and level 5 raises the gauge instead.
class CSpell_01341 final : public CSubclassAction {
public:
    CSpell_01341(int, int level, CBattle* battle) : CSubclassAction(1341, level, battle) {}
};
class CSpell_01350 final : public CSubclassAction {
public:
    CSpell_01350(int, int level, CBattle* battle) : CSubclassAction(1350, level, battle) {}
};
class CSpell_01351 final : public CSubclassAction {
public:
    CSpell_01351(int, int level, CBattle* battle) : CSubclassAction(1351, level, battle) {}
};
// 1360, 1361 and 1362 share their cost, power and timing; they differ in the effect entries they
// lower: 10, then 12, then both 11 and 13.
class CSpell_01360 final : public CSubclassAction {
public:
    CSpell_01360(int, int level, CBattle* battle) : CSubclassAction(1360, level, battle) {}
};
class CSpell_01361 final : public CSubclassAction {
public:
    CSpell_01361(int, int level, CBattle* battle) : CSubclassAction(1361, level, battle) {}
};
class CSpell_01362 final : public CSubclassAction {
public:
    CSpell_01362(int, int level, CBattle* battle) : CSubclassAction(1362, level, battle) {}
};
// 1370 to 1373 differ in element and effect row; 1373 has a chance value of 38 against 98 for the
// others.
class CSpell_01370 final : public CSubclassAction {
public:
    CSpell_01370(int, int level, CBattle* battle) : CSubclassAction(1370, level, battle) {}
};
class CSpell_01371 final : public CSubclassAction {
public:
    CSpell_01371(int, int level, CBattle* battle) : CSubclassAction(1371, level, battle) {}
};
class CSpell_01372 final : public CSubclassAction {
public:
    CSpell_01372(int, int level, CBattle* battle) : CSubclassAction(1372, level, battle) {}
};
class CSpell_01373 final : public CSubclassAction {
public:
    CSpell_01373(int, int level, CBattle* battle) : CSubclassAction(1373, level, battle) {}
};
class CSpell_01380 final : public CSubclassAction {
public:
    CSpell_01380(int, int level, CBattle* battle) : CSubclassAction(1380, level, battle) {}
    void OnHit() override;
};
class CSpell_01381 final : public CSubclassAction {
public:
    CSpell_01381(int, int level, CBattle* battle) : CSubclassAction(1381, level, battle) {}
};
class CSpell_01390 final : public CSubclassAction {
public:
    CSpell_01390(int, int level, CBattle* battle) : CSubclassAction(1390, level, battle) {}
    void OnHit() override;
};
/// Cheaper and leaves a higher gauge at each level.
class CSpell_01391 final : public CSubclassAction {
public:
    CSpell_01391(int, int level, CBattle* battle);
    void OnHit() override;
};
class CSpell_01392 final : public CSubclassAction {
public:
    CSpell_01392(int, int level, CBattle* battle) : CSubclassAction(1392, level, battle) {}
};
// 1420 and 1421 have the same cost and gauge and both aim at everyone; the element and the shift
// row set them apart.
class CSpell_01420 final : public CSubclassAction {
public:
    CSpell_01420(int, int level, CBattle* battle) : CSubclassAction(1420, level, battle) {}
    void OnHit() override;
};
class CSpell_01421 final : public CSubclassAction {
public:
    CSpell_01421(int, int level, CBattle* battle) : CSubclassAction(1421, level, battle) {}
    void OnHit() override;
};
