// The spells of roster characters 1 to 16: one thin class per number over the rows of roster_rows_01_16.h.
//
// A class names its number; its script is its DrawFrame (roster_scripts_01.cpp to roster_scripts_16.cpp), its rule at
// the hit its OnHit (roster_classes_01_16.cpp). Scripts that several spells share are one function with a parameter
// row, in shapes/script_kit.h: 508, 511 and 563 (rising motes under stacked rings), 515/516 (the sealed rings), 517/518
// (the settling emblem), 545/546 and 570/571.
#pragma once

#include "spells/roster/roster_spell.h"

#include <cstdint>

// Gives each spell number its own small final class over CRosterSpell. An object takes a level and
// a battle, hands both to the base with its fixed number, and is then driven through its
// overrides: DrawFrame draws the frame it is given, and OnHit, where a class has one, changes the
// battle when the spell lands. Most classes override DrawFrame alone; seven add an OnHit. The
// battle is only passed on as a pointer, so the forward declaration is enough here, while the
// source with the hit rules includes battle/battle.h.
class CBattle;

class CSpell_00500 final : public CRosterSpell {
public:
    // The first argument is ignored: the number handed to the base is fixed here, so whatever a
    // caller passes, the object is spell 500. Keeping the argument lets all these constructors be
    // called in the same way.
    CSpell_00500(int, int level, CBattle* battle) : CRosterSpell(500, level, battle) {}

protected:
    // Being protected, a script cannot be called on a CSpell_00500 from outside; it is reached
    // through the base class.
    void DrawFrame(int frame) override;
};
class CSpell_00501 final : public CRosterSpell {
public:
    CSpell_00501(int, int level, CBattle* battle) : CRosterSpell(501, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00502 final : public CRosterSpell {
public:
    CSpell_00502(int, int level, CBattle* battle) : CRosterSpell(502, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00503 final : public CRosterSpell {
public:
    CSpell_00503(int, int level, CBattle* battle) : CRosterSpell(503, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
// The numbers come in sixteen groups that start at multiples of five, from 500, 505 and 510 up to
// 575, with two to four spells in each. The numbers left out, such as 504 and 509, have no class
// here.
class CSpell_00505 final : public CRosterSpell {
public:
    CSpell_00505(int, int level, CBattle* battle) : CRosterSpell(505, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00506 final : public CRosterSpell {
public:
    CSpell_00506(int, int level, CBattle* battle) : CRosterSpell(506, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Burns the caster's remaining MP into every pending change.
class CSpell_00507 final : public CRosterSpell {
public:
    // The beam needs no mention here, as its own initializer sets it to 0 for each new object. It
    // is the one data member that these classes declare, so this spell alone among them adds state
    // of its own to the object.
    CSpell_00507(int, int level, CBattle* battle) : CRosterSpell(507, level, battle) {}
    // Passes only the battle and the row kArcaneBlastBurn to hit_rules::Burn. The level is not
    // handed over, unlike in the rules of 537, 572, 576 and 577.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;

private:
    /// The swelling beam's scale in ten-thousandths, held in 64 bits and capped.
    std::int64_t beam = 0;
};
// Because the script function is shared, an edit to it shows in 511 and 563 as well; a difference
// meant for this spell alone belongs in its parameter row.
class CSpell_00508 final : public CRosterSpell {
public:
    CSpell_00508(int, int level, CBattle* battle) : CRosterSpell(508, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00510 final : public CRosterSpell {
public:
    CSpell_00510(int, int level, CBattle* battle) : CRosterSpell(510, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00511 final : public CRosterSpell {
public:
    CSpell_00511(int, int level, CBattle* battle) : CRosterSpell(511, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
// 515 and 516 stay two classes although one function draws both, because a class here stands for
// exactly one number.
class CSpell_00515 final : public CRosterSpell {
public:
    CSpell_00515(int, int level, CBattle* battle) : CRosterSpell(515, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00516 final : public CRosterSpell {
public:
    CSpell_00516(int, int level, CBattle* battle) : CRosterSpell(516, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00517 final : public CRosterSpell {
public:
    CSpell_00517(int, int level, CBattle* battle) : CRosterSpell(517, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00518 final : public CRosterSpell {
public:
    CSpell_00518(int, int level, CBattle* battle) : CRosterSpell(518, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00520 final : public CRosterSpell {
public:
    CSpell_00520(int, int level, CBattle* battle) : CRosterSpell(520, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00521 final : public CRosterSpell {
public:
    CSpell_00521(int, int level, CBattle* battle) : CRosterSpell(521, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00525 final : public CRosterSpell {
public:
    CSpell_00525(int, int level, CBattle* battle) : CRosterSpell(525, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00526 final : public CRosterSpell {
public:
    CSpell_00526(int, int level, CBattle* battle) : CRosterSpell(526, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00527 final : public CRosterSpell {
public:
    CSpell_00527(int, int level, CBattle* battle) : CRosterSpell(527, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00528 final : public CRosterSpell {
public:
    CSpell_00528(int, int level, CBattle* battle) : CRosterSpell(528, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00530 final : public CRosterSpell {
public:
    CSpell_00530(int, int level, CBattle* battle) : CRosterSpell(530, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00531 final : public CRosterSpell {
public:
    CSpell_00531(int, int level, CBattle* battle) : CRosterSpell(531, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00532 final : public CRosterSpell {
public:
    CSpell_00532(int, int level, CBattle* battle) : CRosterSpell(532, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00535 final : public CRosterSpell {
public:
    CSpell_00535(int, int level, CBattle* battle) : CRosterSpell(535, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
// The free function RosterDimmer536 in roster_classes_01_16.cpp belongs to this number and runs on
// fixed frames, with its turns at 10, 60 and 90 and its 0 at frame 100. A change to the timing of
// this script has to be weighed against those frames.
class CSpell_00536 final : public CRosterSpell {
public:
    CSpell_00536(int, int level, CBattle* battle) : CRosterSpell(536, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Shrinks the stat-downs of the front row.
class CSpell_00537 final : public CRosterSpell {
public:
    CSpell_00537(int, int level, CBattle* battle) : CRosterSpell(537, level, battle) {}
    // Hands the level to hit_rules::Ease along with the row kShadowWardEasing, so the strength of
    // the easing is tuned there and not in this class.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00540 final : public CRosterSpell {
public:
    CSpell_00540(int, int level, CBattle* battle) : CRosterSpell(540, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00541 final : public CRosterSpell {
public:
    CSpell_00541(int, int level, CBattle* battle) : CRosterSpell(541, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00542 final : public CRosterSpell {
public:
    CSpell_00542(int, int level, CBattle* battle) : CRosterSpell(542, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00543 final : public CRosterSpell {
public:
    CSpell_00543(int, int level, CBattle* battle) : CRosterSpell(543, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00545 final : public CRosterSpell {
public:
    CSpell_00545(int, int level, CBattle* battle) : CRosterSpell(545, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00546 final : public CRosterSpell {
public:
    CSpell_00546(int, int level, CBattle* battle) : CRosterSpell(546, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00547 final : public CRosterSpell {
public:
    CSpell_00547(int, int level, CBattle* battle) : CRosterSpell(547, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00548 final : public CRosterSpell {
public:
    CSpell_00548(int, int level, CBattle* battle) : CRosterSpell(548, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00550 final : public CRosterSpell {
public:
    CSpell_00550(int, int level, CBattle* battle) : CRosterSpell(550, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00551 final : public CRosterSpell {
public:
    CSpell_00551(int, int level, CBattle* battle) : CRosterSpell(551, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00552 final : public CRosterSpell {
public:
    CSpell_00552(int, int level, CBattle* battle) : CRosterSpell(552, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00553 final : public CRosterSpell {
public:
    CSpell_00553(int, int level, CBattle* battle) : CRosterSpell(553, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00555 final : public CRosterSpell {
public:
    CSpell_00555(int, int level, CBattle* battle) : CRosterSpell(555, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00556 final : public CRosterSpell {
public:
    CSpell_00556(int, int level, CBattle* battle) : CRosterSpell(556, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00557 final : public CRosterSpell {
public:
    CSpell_00557(int, int level, CBattle* battle) : CRosterSpell(557, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00560 final : public CRosterSpell {
public:
    CSpell_00560(int, int level, CBattle* battle) : CRosterSpell(560, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00561 final : public CRosterSpell {
public:
    CSpell_00561(int, int level, CBattle* battle) : CRosterSpell(561, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00562 final : public CRosterSpell {
public:
    CSpell_00562(int, int level, CBattle* battle) : CRosterSpell(562, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00563 final : public CRosterSpell {
public:
    CSpell_00563(int, int level, CBattle* battle) : CRosterSpell(563, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// The gamble: a win triples the main target's pending change.
class CSpell_00565 final : public CRosterSpell {
public:
    CSpell_00565(int, int level, CBattle* battle) : CRosterSpell(565, level, battle) {}
    // The chance grows with the party's knockouts, the caster's lost HP, a second enemy on the
    // field and the afflictions of the party and the target. A win also sets AnimWork[99999] to 1,
    // even when the target slot is out of range and no amount is changed; a loss writes neither.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00566 final : public CRosterSpell {
public:
    CSpell_00566(int, int level, CBattle* battle) : CRosterSpell(566, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00567 final : public CRosterSpell {
public:
    CSpell_00567(int, int level, CBattle* battle) : CRosterSpell(567, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Damage lands only on units under fear; every fear is then cleared.
class CSpell_00568 final : public CRosterSpell {
public:
    CSpell_00568(int, int level, CBattle* battle) : CRosterSpell(568, level, battle) {}
    // Goes over the slots of both sides, so the party's own fear is cleared too. Pending amounts
    // of 0 or less pass through unchanged, whether or not the unit is under fear.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
// Neither 570 nor 571 declares an OnHit, so the pair that shares a script has no rule of its own
// at the hit, while 572 in the same group does.
class CSpell_00570 final : public CRosterSpell {
public:
    CSpell_00570(int, int level, CBattle* battle) : CRosterSpell(570, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00571 final : public CRosterSpell {
public:
    CSpell_00571(int, int level, CBattle* battle) : CRosterSpell(571, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Poisoned units take more.
class CSpell_00572 final : public CRosterSpell {
public:
    CSpell_00572(int, int level, CBattle* battle) : CRosterSpell(572, level, battle) {}
    // Goes through hit_rules::Worsen with the row kEarthStormBonus and the level; the terms of the
    // bonus are kept in that row.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00575 final : public CRosterSpell {
public:
    CSpell_00575(int, int level, CBattle* battle) : CRosterSpell(575, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Raises the caster's own stat changes.
class CSpell_00576 final : public CRosterSpell {
public:
    CSpell_00576(int, int level, CBattle* battle) : CRosterSpell(576, level, battle) {}
    // Calls hit_rules::Shift with the row kSoulShotRaise and the level, and touches no pending HP
    // itself.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// Halves the caster's own ailments and stat losses.
class CSpell_00577 final : public CRosterSpell {
public:
    CSpell_00577(int, int level, CBattle* battle) : CRosterSpell(577, level, battle) {}
    // Shares hit_rules::Ease with 537, so a change to that function reaches both spells, while the
    // row kEarthShotEasing holds the terms for this one.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
// Like 575 it declares no OnHit, though 576 and 577 between them do, so its hit is left to the
// base class.
class CSpell_00578 final : public CRosterSpell {
public:
    CSpell_00578(int, int level, CBattle* battle) : CRosterSpell(578, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
