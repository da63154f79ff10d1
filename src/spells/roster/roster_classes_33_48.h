// The spells of roster characters 33 to 48: one thin class per number over the rows of roster_rows_33_48.h.
//
// A class names its number; its script is its DrawFrame (roster_scripts_33_36.cpp to roster_scripts_47_48.cpp), its
// rule at the hit its OnHit and its computed values its Hook (roster_classes_33_48.cpp).
#pragma once

#include "spells/roster/roster_spell.h"

// Declares the spell classes numbered 660 to 738, which differ mainly in the number they hand to
// CRosterSpell and in which virtual methods they override. DrawFrame is overridden in each of
// them; OnHit or Hook is added where a spell has a rule of its own, and each such class has a row
// of the same number in roster_rule_rows.h. The number therefore ties class, constructor literal
// and rows together, and has to change in all of them at once. Control enters through virtual
// calls made on the base type. Two classes, 717 and 738, also hold back part of their construction
// until their own constructor body.
class CBattle;

// With no OnHit or Hook of its own, the class uses those it inherits through CRosterSpell, and its
// script is the one thing it adds.
class CSpell_00660 final : public CRosterSpell {
public:
    // The first int is unnamed and ignored: the number comes from the literal, so passing 661 here
    // would still build spell 660. The literal drops the zeros of the class name because 00660 is
    // octal in C++ and would mean 432.
    CSpell_00660(int, int level, CBattle* battle) : CRosterSpell(660, level, battle) {}

protected:
    // Protected, so code holding this type cannot call it directly; it is reached by virtual call
    // from the base.
    void DrawFrame(int frame) override;
};
class CSpell_00661 final : public CRosterSpell {
public:
    CSpell_00661(int, int level, CBattle* battle) : CRosterSpell(661, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00662 final : public CRosterSpell {
public:
    CSpell_00662(int, int level, CBattle* battle) : CRosterSpell(662, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00663 final : public CRosterSpell {
public:
    CSpell_00663(int, int level, CBattle* battle) : CRosterSpell(663, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
// The numbers jump from 663 to 665, so a class cannot be found by its offset from 660; a look-up
// has to go by the number itself.
class CSpell_00665 final : public CRosterSpell {
public:
    CSpell_00665(int, int level, CBattle* battle) : CRosterSpell(665, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00666 final : public CRosterSpell {
public:
    CSpell_00666(int, int level, CBattle* battle) : CRosterSpell(666, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00667 final : public CRosterSpell {
public:
    CSpell_00667(int, int level, CBattle* battle) : CRosterSpell(667, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00668 final : public CRosterSpell {
public:
    // Copying the zeros of the name would not even compile here, since 8 is not an octal digit,
    // while 00667 one class up would compile and mean 439.
    CSpell_00668(int, int level, CBattle* battle) : CRosterSpell(668, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00669 final : public CRosterSpell {
public:
    CSpell_00669(int, int level, CBattle* battle) : CRosterSpell(669, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00670 final : public CRosterSpell {
public:
    CSpell_00670(int, int level, CBattle* battle) : CRosterSpell(670, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00671 final : public CRosterSpell {
public:
    CSpell_00671(int, int level, CBattle* battle) : CRosterSpell(671, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00672 final : public CRosterSpell {
public:
    CSpell_00672(int, int level, CBattle* battle) : CRosterSpell(672, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Raises the reserve's attack and magic changes when the caster has the rally skill.
class CSpell_00673 final : public CRosterSpell {
public:
    // The raise is 11 plus 1 a level, so 12 at level 1 and 16 at level 5.
    CSpell_00673(int, int level, CBattle* battle) : CRosterSpell(673, level, battle) {}
    // Public, unlike DrawFrame, so it can be called on this type from outside the class.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// Raises the reserve's defence and mind changes when the caster has the rally skill.
class CSpell_00674 final : public CRosterSpell {
public:
    // Its row uses the same skill and the same 11 plus 1 a level as 673 and differs in the stat
    // pair. They are separate rows, so a change to one leaves the other as it was.
    CSpell_00674(int, int level, CBattle* battle) : CRosterSpell(674, level, battle) {}
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00675 final : public CRosterSpell {
public:
    CSpell_00675(int, int level, CBattle* battle) : CRosterSpell(675, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00676 final : public CRosterSpell {
public:
    CSpell_00676(int, int level, CBattle* battle) : CRosterSpell(676, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00680 final : public CRosterSpell {
public:
    CSpell_00680(int, int level, CBattle* battle) : CRosterSpell(680, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00681 final : public CRosterSpell {
public:
    CSpell_00681(int, int level, CBattle* battle) : CRosterSpell(681, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00682 final : public CRosterSpell {
public:
    CSpell_00682(int, int level, CBattle* battle) : CRosterSpell(682, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00683 final : public CRosterSpell {
public:
    CSpell_00683(int, int level, CBattle* battle) : CRosterSpell(683, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Paralyses every enemy for a time set by the level.
class CSpell_00684 final : public CRosterSpell {
public:
    // The time is 1800 plus 200 a level, which makes 2800 at level 5.
    CSpell_00684(int, int level, CBattle* battle) : CRosterSpell(684, level, battle) {}
    // The row's reach is Foes rather than HitUnits, so who is paralysed does not depend on which
    // units the spell struck.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00685 final : public CRosterSpell {
public:
    CSpell_00685(int, int level, CBattle* battle) : CRosterSpell(685, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00686 final : public CRosterSpell {
public:
    CSpell_00686(int, int level, CBattle* battle) : CRosterSpell(686, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00687 final : public CRosterSpell {
public:
    CSpell_00687(int, int level, CBattle* battle) : CRosterSpell(687, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00688 final : public CRosterSpell {
public:
    CSpell_00688(int, int level, CBattle* battle) : CRosterSpell(688, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00690 final : public CRosterSpell {
public:
    CSpell_00690(int, int level, CBattle* battle) : CRosterSpell(690, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00691 final : public CRosterSpell {
public:
    CSpell_00691(int, int level, CBattle* battle) : CRosterSpell(691, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00692 final : public CRosterSpell {
public:
    CSpell_00692(int, int level, CBattle* battle) : CRosterSpell(692, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00693 final : public CRosterSpell {
public:
    CSpell_00693(int, int level, CBattle* battle) : CRosterSpell(693, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00695 final : public CRosterSpell {
public:
    CSpell_00695(int, int level, CBattle* battle) : CRosterSpell(695, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00696 final : public CRosterSpell {
public:
    CSpell_00696(int, int level, CBattle* battle) : CRosterSpell(696, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// May strip each raised stat change of the target.
class CSpell_00697 final : public CRosterSpell {
public:
    CSpell_00697(int, int level, CBattle* battle) : CRosterSpell(697, level, battle) {}
    // The row's figure is 20 plus 4 a level: 24 at level 1, 40 at level 5. The raises are decided
    // one by one, so a cast can take some and leave others.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00698 final : public CRosterSpell {
public:
    CSpell_00698(int, int level, CBattle* battle) : CRosterSpell(698, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// The caster pays a share of its maximum HP.
class CSpell_00700 final : public CRosterSpell {
public:
    CSpell_00700(int, int level, CBattle* battle) : CRosterSpell(700, level, battle) {}
    // The share is 35 less 3 a level, so a higher level pays less: 32 at level 1, 23 at level 4.
    // It is paid only from the front and leaves the caster at least 1 HP.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// Drains the front row's gauges and MP.
class CSpell_00701 final : public CRosterSpell {
public:
    CSpell_00701(int, int level, CBattle* battle) : CRosterSpell(701, level, battle) {}
    // The same kind of drain as 702 with smaller figures: 1000 and 1 here against 2400 and 2
    // there.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// Drains the front row's gauges and MP and lowers their stat changes.
class CSpell_00702 final : public CRosterSpell {
public:
    CSpell_00702(int, int level, CBattle* battle) : CRosterSpell(702, level, battle) {}
    // Two rows carry the number 702: the drain and a flat -10 on five stats. Neither has a level
    // term, so the spell's level changes neither of them.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// Cuts the target's gauge.
class CSpell_00705 final : public CRosterSpell {
public:
    CSpell_00705(int, int level, CBattle* battle) : CRosterSpell(705, level, battle) {}
    // The row's fractions are the part that is kept, 2/3 in one case and 17/20 in the other. A
    // gauge of 6000 ends at 4000 or at 5100.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00706 final : public CRosterSpell {
public:
    CSpell_00706(int, int level, CBattle* battle) : CRosterSpell(706, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Cuts the gauge of every opponent hit.
class CSpell_00707 final : public CRosterSpell {
public:
    CSpell_00707(int, int level, CBattle* battle) : CRosterSpell(707, level, battle) {}
    // Keeps 3/4 or 92/100 of the gauge, so 6000 becomes 4500 or 5520. The cut is milder than that
    // of 705, but its reach is HitUnits where 705 has Target.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
// Unlike its neighbours 705 and 707 it has no rule row, so the inherited hit is used as it stands.
class CSpell_00708 final : public CRosterSpell {
public:
    CSpell_00708(int, int level, CBattle* battle) : CRosterSpell(708, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00710 final : public CRosterSpell {
public:
    CSpell_00710(int, int level, CBattle* battle) : CRosterSpell(710, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Heals the caster's own side.
class CSpell_00711 final : public CRosterSpell {
public:
    CSpell_00711(int, int level, CBattle* battle) : CRosterSpell(711, level, battle) {}
    // The heal is a tenth of the maximum HP, so a unit with a maximum of 3000 gains 300 whatever
    // HP it has left. It applies only from the front.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// Deepens the ailments of every unit hit.
class CSpell_00712 final : public CRosterSpell {
public:
    CSpell_00712(int, int level, CBattle* battle) : CRosterSpell(712, level, battle) {}
    // The row's figures, 8 and 4, have no level term, so the spell's level does not change the
    // growth.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// Burns the caster's remaining MP into every pending change.
class CSpell_00713 final : public CRosterSpell {
public:
    CSpell_00713(int, int level, CBattle* battle) : CRosterSpell(713, level, battle) {}
    // It works on changes that are already pending, so it has to run after they are worked out and
    // before they are applied. The row counts a base cost of 0, where the row of spell 507 counts
    // 27.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00715 final : public CRosterSpell {
public:
    CSpell_00715(int, int level, CBattle* battle) : CRosterSpell(715, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00716 final : public CRosterSpell {
public:
    CSpell_00716(int, int level, CBattle* battle) : CRosterSpell(716, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Grows with roster characters 12 and 35 in the party.
class CSpell_00717 final : public CRosterSpell {
public:
    // While the base constructor runs, a virtual call cannot reach this class's Hook. Deferred
    // holds the build back so that it can run from the body below, where the call does land here.
    CSpell_00717(int, int level, CBattle* battle) : CRosterSpell(717, level, battle, ActionBuild::Deferred)
    {
        // Goes with Deferred above: without it the held-back build would not run. Hook can be
        // called from here, so a member it reads must be set before this line.
        Construct();
    }

protected:
    // Characters 12 and 35 have a row each, both with 500 but with their 50 in different columns,
    // so the two count separately and raise different things.
    void Hook(ActionStep step) override;
    void DrawFrame(int frame) override;
};
/// A party caster readies the front row and turns its MP into gauge; an enemy clears its own stat-downs.
class CSpell_00718 final : public CRosterSpell {
public:
    CSpell_00718(int, int level, CBattle* battle) : CRosterSpell(718, level, battle) {}
    // The caster's side picks the rule. The row's single figure, 400, belongs to the party branch,
    // where MP becomes gauge.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00719 final : public CRosterSpell {
public:
    CSpell_00719(int, int level, CBattle* battle) : CRosterSpell(719, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Raises the caster's speed change.
class CSpell_00720 final : public CRosterSpell {
public:
    CSpell_00720(int, int level, CBattle* battle) : CRosterSpell(720, level, battle) {}
    // Two rows carry this number, set apart by a flag: 11 plus 1 a level, and 18 plus 2 a level.
    // At level 3 that is 14 against 24.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00721 final : public CRosterSpell {
public:
    CSpell_00721(int, int level, CBattle* battle) : CRosterSpell(721, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00722 final : public CRosterSpell {
public:
    CSpell_00722(int, int level, CBattle* battle) : CRosterSpell(722, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00723 final : public CRosterSpell {
public:
    CSpell_00723(int, int level, CBattle* battle) : CRosterSpell(723, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// Hands the caster's stat changes to the ally.
class CSpell_00724 final : public CRosterSpell {
public:
    CSpell_00724(int, int level, CBattle* battle) : CRosterSpell(724, level, battle) {}
    // The row gives 3 and 5 with no level term, so a higher level does not hand on more.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00725 final : public CRosterSpell {
public:
    CSpell_00725(int, int level, CBattle* battle) : CRosterSpell(725, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00726 final : public CRosterSpell {
public:
    CSpell_00726(int, int level, CBattle* battle) : CRosterSpell(726, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00727 final : public CRosterSpell {
public:
    CSpell_00727(int, int level, CBattle* battle) : CRosterSpell(727, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// The rest of the front row loses a fifth of its gauge.
class CSpell_00730 final : public CRosterSpell {
public:
    CSpell_00730(int, int level, CBattle* battle) : CRosterSpell(730, level, battle) {}
    // The reach FrontOthers leaves the caster out. Both fractions in the row are 4/5, so a gauge
    // of 10000 drops to 8000 whichever of them applies.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// The front row loses a third of its HP.
class CSpell_00731 final : public CRosterSpell {
public:
    CSpell_00731(int, int level, CBattle* battle) : CRosterSpell(731, level, battle) {}
    // Keeps 2/3, so 900 HP becomes 600. The reach is Front, without the exception for the caster
    // that 730 makes.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00735 final : public CRosterSpell {
public:
    CSpell_00735(int, int level, CBattle* battle) : CRosterSpell(735, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
class CSpell_00736 final : public CRosterSpell {
public:
    CSpell_00736(int, int level, CBattle* battle) : CRosterSpell(736, level, battle) {}

protected:
    void DrawFrame(int frame) override;
};
/// The caster pays a share of its current HP.
class CSpell_00737 final : public CRosterSpell {
public:
    CSpell_00737(int, int level, CBattle* battle) : CRosterSpell(737, level, battle) {}
    // The share is 70 less 5 a level: 65 at level 1, 50 at level 4. Unlike 700 it is not tied to
    // the front, and being a share of current HP it costs less with each repeated cast.
    void OnHit() override;

protected:
    void DrawFrame(int frame) override;
};
/// Its magic coefficient and power follow the level.
class CSpell_00738 final : public CRosterSpell {
public:
    // Deferred for the same reason as in 717: the values come from this class's Hook, which the
    // base constructor cannot reach.
    CSpell_00738(int, int level, CBattle* battle) : CRosterSpell(738, level, battle, ActionBuild::Deferred)
    {
        Construct();
    }

protected:
    // The coefficient is 4 times the level, less 4: 0 at level 1 and 8 at level 3. At level 1 the
    // result therefore rests on the power alone.
    void Hook(ActionStep step) override;
    void DrawFrame(int frame) override;
};
