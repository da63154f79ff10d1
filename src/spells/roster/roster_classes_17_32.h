// The spells of roster characters 17 to 32: one thin class per number over the rows of roster_rows_17_32.h.
//
// A class names its number; its script is its DrawFrame (roster_scripts_17.cpp to roster_scripts_31_32.cpp), its rule
// at the hit its OnHit and its rolled rows its Hook (roster_classes_17_32.cpp). Scripts that several spells share are
// one function with a parameter row, in shapes/script_kit.h.
#pragma once

#include "spells/roster/roster_spell.h"

// Each spell class here binds one fixed number to the shared CRosterSpell machinery and draws its
// own script through DrawFrame. Every constructor takes the same three arguments but leaves the
// first unnamed and unused, so the number comes from the class and not from the caller. Some
// classes also override OnHit to change the battle when the spell lands, and two override Hook to
// alter their effect rows while the action is built. Those two defer the build and call
// Construct() themselves, because the base constructor could not reach their Hook. The numbers
// rise but skip values, so a class's place in the list is no index.
class CBattle;

// The plain form: with neither OnHit nor Hook overridden, whatever happens at the hit is what the
// base class does for the number it was given.
class CSpell_00580 final : public CRosterSpell {
public:
    // The literal has to agree with the number in the class name. Nothing compares the two, so a
    // copied class with a stale literal still compiles and builds the other spell.
    CSpell_00580(int, int level, CBattle* battle) : CRosterSpell(580, level, battle) {}

protected:
    // Defined out of line in a script file; a class added here without that definition fails at
    // link time once it is used.
    void DrawFrame(int frame) override;
};
class CSpell_00581 final : public CRosterSpell {
public:
    CSpell_00581(int, int level, CBattle* battle) : CRosterSpell(581, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00582 final : public CRosterSpell {
public:
    CSpell_00582(int, int level, CBattle* battle) : CRosterSpell(582, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00585 final : public CRosterSpell {
public:
    CSpell_00585(int, int level, CBattle* battle) : CRosterSpell(585, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Raises the caster's own SPD change.
class CSpell_00586 final : public CRosterSpell {
public:
    CSpell_00586(int, int level, CBattle* battle) : CRosterSpell(586, level, battle) {}
    // Moves the change by a row and the level, with a limit on the upper side alone. A change of
    // -80 raised by 20 would end at -60: the raise neither resets it to zero first nor lifts it to
    // a floor.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00587 final : public CRosterSpell {
public:
    CSpell_00587(int, int level, CBattle* battle) : CRosterSpell(587, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Fills the target's gauge so it acts next.
class CSpell_00588 final : public CRosterSpell {
public:
    CSpell_00588(int, int level, CBattle* battle) : CRosterSpell(588, level, battle) {}
    // Leaves the work to SetGauges, which gets the battle, the fill row and the level; a change of
    // the fill belongs in that row, not in this class.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00590 final : public CRosterSpell {
public:
    CSpell_00590(int, int level, CBattle* battle) : CRosterSpell(590, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00591 final : public CRosterSpell {
public:
    CSpell_00591(int, int level, CBattle* battle) : CRosterSpell(591, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00592 final : public CRosterSpell {
public:
    CSpell_00592(int, int level, CBattle* battle) : CRosterSpell(592, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Heals every front member it cured.
class CSpell_00593 final : public CRosterSpell {
public:
    // ActionBuild::Deferred keeps the base constructor from building the action. While a base
    // constructor runs, virtual calls do not reach the derived class, so a build started there
    // would skip this class's Hook and its cure rolls.
    CSpell_00593(int, int level, CBattle* battle) : CRosterSpell(593, level, battle, ActionBuild::Deferred)
    {
        // Runs once the base part is complete, when a virtual call to Hook lands in this class.
        // Dropping this call would leave the deferred build undone.
        Construct();
    }
    // Walks the front slots and heals a unit if at least one of its applied silence, paralysis or
    // heaviness entries is negative, which marks a cure; appliedEffects must therefore be filled
    // before this runs. The heal is a percentage of maximum HP, chosen by level and capped at the
    // maximum: with 2000 maximum HP, 1800 HP and 15 percent, 1800 + 300 is cut to 2000. A unit
    // already at or above its maximum is skipped, so the cap never lowers HP.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
    // Acts at the Rows step alone. Paralysis and heaviness each get their own draw against the
    // same level-based chance, so one, both or neither may be added. A success adds -1 to the
    // row's amount and 10000 to its chance. Because the draw is made here and not per unit, all
    // targets of one cast share its outcome.
    void Hook(ActionStep step) override;
};
class CSpell_00595 final : public CRosterSpell {
public:
    CSpell_00595(int, int level, CBattle* battle) : CRosterSpell(595, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00596 final : public CRosterSpell {
public:
    CSpell_00596(int, int level, CBattle* battle) : CRosterSpell(596, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00597 final : public CRosterSpell {
public:
    CSpell_00597(int, int level, CBattle* battle) : CRosterSpell(597, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00598 final : public CRosterSpell {
public:
    CSpell_00598(int, int level, CBattle* battle) : CRosterSpell(598, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00600 final : public CRosterSpell {
public:
    CSpell_00600(int, int level, CBattle* battle) : CRosterSpell(600, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00601 final : public CRosterSpell {
public:
    CSpell_00601(int, int level, CBattle* battle) : CRosterSpell(601, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00602 final : public CRosterSpell {
public:
    CSpell_00602(int, int level, CBattle* battle) : CRosterSpell(602, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00605 final : public CRosterSpell {
public:
    CSpell_00605(int, int level, CBattle* battle) : CRosterSpell(605, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Burns the caster's stat-downs into extra damage.
class CSpell_00606 final : public CRosterSpell {
public:
    CSpell_00606(int, int level, CBattle* battle) : CRosterSpell(606, level, battle) {}
    // Spend has to come first, since it returns the percentage that the loop then uses. Positive
    // pending HP is damage, and every slot holding some is scaled, not just the main target; heals
    // are negative and stay as they are. With a bonus of 30, a pending 250 becomes 250 * 130 / 100
    // = 325, and 33 becomes 42 because the division drops the fraction.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// Rolls which stats it lowers.
class CSpell_00607 final : public CRosterSpell {
public:
    // Deferred for the same reason as in CSpell_00593: the lowerings are drawn in Hook, which a
    // build inside the base constructor would not call.
    CSpell_00607(int, int level, CBattle* battle) : CRosterSpell(607, level, battle, ActionBuild::Deferred)
    {
        // Must stay in the body of this constructor; the class is final, so no further override
        // can be bypassed here.
        Construct();
    }

protected:
    void DrawFrame(int frame) override;
    // Acts at the Done step and returns at the others. DrawLowerings writes into this action's
    // effects from a row and the level, so the choice of stats is settled while the spell is built
    // and no OnHit is needed.
    void Hook(ActionStep step) override;
};
class CSpell_00610 final : public CRosterSpell {
public:
    CSpell_00610(int, int level, CBattle* battle) : CRosterSpell(610, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00611 final : public CRosterSpell {
public:
    CSpell_00611(int, int level, CBattle* battle) : CRosterSpell(611, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00612 final : public CRosterSpell {
public:
    CSpell_00612(int, int level, CBattle* battle) : CRosterSpell(612, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00613 final : public CRosterSpell {
public:
    CSpell_00613(int, int level, CBattle* battle) : CRosterSpell(613, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00615 final : public CRosterSpell {
public:
    CSpell_00615(int, int level, CBattle* battle) : CRosterSpell(615, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Raises the caster's MAG and lowers its DEF, MND and SPD.
class CSpell_00616 final : public CRosterSpell {
public:
    CSpell_00616(int, int level, CBattle* battle) : CRosterSpell(616, level, battle) {}
    // Applies the rows of kPyreShifts one after another, each with the same level. The raise and
    // the lowerings are separate rows, so a stat can be added or removed in that table without
    // touching the code.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00617 final : public CRosterSpell {
public:
    CSpell_00617(int, int level, CBattle* battle) : CRosterSpell(617, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00620 final : public CRosterSpell {
public:
    CSpell_00620(int, int level, CBattle* battle) : CRosterSpell(620, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00625 final : public CRosterSpell {
public:
    CSpell_00625(int, int level, CBattle* battle) : CRosterSpell(625, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00626 final : public CRosterSpell {
public:
    CSpell_00626(int, int level, CBattle* battle) : CRosterSpell(626, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00627 final : public CRosterSpell {
public:
    CSpell_00627(int, int level, CBattle* battle) : CRosterSpell(627, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00630 final : public CRosterSpell {
public:
    CSpell_00630(int, int level, CBattle* battle) : CRosterSpell(630, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00631 final : public CRosterSpell {
public:
    CSpell_00631(int, int level, CBattle* battle) : CRosterSpell(631, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00632 final : public CRosterSpell {
public:
    CSpell_00632(int, int level, CBattle* battle) : CRosterSpell(632, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00633 final : public CRosterSpell {
public:
    CSpell_00633(int, int level, CBattle* battle) : CRosterSpell(633, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00635 final : public CRosterSpell {
public:
    CSpell_00635(int, int level, CBattle* battle) : CRosterSpell(635, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00636 final : public CRosterSpell {
public:
    CSpell_00636(int, int level, CBattle* battle) : CRosterSpell(636, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00637 final : public CRosterSpell {
public:
    CSpell_00637(int, int level, CBattle* battle) : CRosterSpell(637, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00638 final : public CRosterSpell {
public:
    CSpell_00638(int, int level, CBattle* battle) : CRosterSpell(638, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00640 final : public CRosterSpell {
public:
    CSpell_00640(int, int level, CBattle* battle) : CRosterSpell(640, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00641 final : public CRosterSpell {
public:
    CSpell_00641(int, int level, CBattle* battle) : CRosterSpell(641, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00642 final : public CRosterSpell {
public:
    CSpell_00642(int, int level, CBattle* battle) : CRosterSpell(642, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00643 final : public CRosterSpell {
public:
    CSpell_00643(int, int level, CBattle* battle) : CRosterSpell(643, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00644 final : public CRosterSpell {
public:
    CSpell_00644(int, int level, CBattle* battle) : CRosterSpell(644, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00645 final : public CRosterSpell {
public:
    CSpell_00645(int, int level, CBattle* battle) : CRosterSpell(645, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00646 final : public CRosterSpell {
public:
    CSpell_00646(int, int level, CBattle* battle) : CRosterSpell(646, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Adds half the ally's maximum HP to its heal and clears its stat-downs.
class CSpell_00647 final : public CRosterSpell {
public:
    CSpell_00647(int, int level, CBattle* battle) : CRosterSpell(647, level, battle) {}
    // Neither call takes the level, so both parts are the same at every level. Spend is the helper
    // that CSpell_00606 uses to turn changes into a bonus; here its result is dropped and only the
    // clearing matters.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00648 final : public CRosterSpell {
public:
    CSpell_00648(int, int level, CBattle* battle) : CRosterSpell(648, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00650 final : public CRosterSpell {
public:
    CSpell_00650(int, int level, CBattle* battle) : CRosterSpell(650, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00651 final : public CRosterSpell {
public:
    CSpell_00651(int, int level, CBattle* battle) : CRosterSpell(651, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00652 final : public CRosterSpell {
public:
    CSpell_00652(int, int level, CBattle* battle) : CRosterSpell(652, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00653 final : public CRosterSpell {
public:
    CSpell_00653(int, int level, CBattle* battle) : CRosterSpell(653, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00654 final : public CRosterSpell {
public:
    CSpell_00654(int, int level, CBattle* battle) : CRosterSpell(654, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00655 final : public CRosterSpell {
public:
    CSpell_00655(int, int level, CBattle* battle) : CRosterSpell(655, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00656 final : public CRosterSpell {
public:
    CSpell_00656(int, int level, CBattle* battle) : CRosterSpell(656, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Clears the ally's stat-downs.
class CSpell_00657 final : public CRosterSpell {
public:
    CSpell_00657(int, int level, CBattle* battle) : CRosterSpell(657, level, battle) {}
    // Uses Spend purely for its clearing and ignores the percentage it returns, as CSpell_00647
    // does, but with its own row and without a heal.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00658 final : public CRosterSpell {
public:
    CSpell_00658(int, int level, CBattle* battle) : CRosterSpell(658, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
