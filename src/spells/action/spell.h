// The action base: one object per use of an action, built by CBattle::CreateSpell from its number.
#pragma once

#include "spells/action/anim_work.h"

#include <string>
#include <string_view>

class CBattle;
struct SpellLook;
class CSystem;
class CUnit;

inline constexpr int kSpellEffectCount = 200;
inline constexpr int kElementCount = 9;
inline constexpr int kSpellHandleCount = 128;
/// The actor's gauge after an action that does not choose its own.
inline constexpr int kDefaultGaugeAfter = 5000;

/// `Element` indices of the element flags and of the affinities (`StatSlot` 10 + element).
inline constexpr int kElementFire = 0;
inline constexpr int kElementCold = 1;
inline constexpr int kElementWind = 2;
inline constexpr int kElementNature = 3;
inline constexpr int kElementMystic = 4;
inline constexpr int kElementSpirit = 5;
inline constexpr int kElementNether = 6;
inline constexpr int kElementPhysical = 7;

/// `TargetKind` values, relative to the caster's side.
inline constexpr int kTargetOneOpponent = 0;
inline constexpr int kTargetOpponentRow = 1;
inline constexpr int kTargetOpponentRowFalloff = 2;
inline constexpr int kTargetAllOpponents = 3;
inline constexpr int kTargetOneAlly = 10;
inline constexpr int kTargetOwnRow = 11;
inline constexpr int kTargetOwnRowToo = 12;
inline constexpr int kTargetOwnSide = 13;
inline constexpr int kTargetSelf = 20;
inline constexpr int kTargetEveryone = 30;

/// One row of an action: it lands in the `EffectTable` entry of the same index of every unit hit.
struct SpellEffect {
    int amount = 0; ///< 0 = the entry does nothing
    int duration = 0;
    int chance = 0; ///< percent, before the target's resistance
};

class CSpell {
public:
    CSpell() = default;
    /// Releases the pictures and sounds of an action deleted before its last frame (the party's escape).
    virtual ~CSpell();
    CSpell(const CSpell&) = delete;
    CSpell& operator=(const CSpell&) = delete;

    /// Draws one frame; 0 before `HitFrame`, 1 from it on, 2 once the frame reaches `TotalFrames`.
    virtual int Animate(int frame);
    /// The action's own rule, run once at the hit before the battle applies the results.
    virtual void OnHit() {}

    /// Deletes every picture and sound handle that is not 0 and clears it.
    void ReleaseResources();
    /// Reads what the action's look loads before its first frame is played, so that no frame of the animation waits
    /// for a file: its sounds go to their slots, its pictures are decoded into the picture store (the load frame
    /// still hands out their handles, so the frames before it draw as they always did).
    void LoadLook();
    /// Screen centre at which actions draw on a slot (party slots along the bottom, enemies in two rows).
    static int SlotX(int slot);
    static int SlotY(int slot);
    int TargetX() const;
    int TargetY() const;

    /// The last step of most constructors: the caster's skills and equipment adjust the action.
    void ApplyCasterBonuses();
    /// True when the four caster coefficients add up to more than 0.
    bool HasCoefficients() const { return attackCoef + magicCoef + defenceCoef + mindCoef > 0; }

    CSystem* system = nullptr;
    CBattle* battle = nullptr;
    std::string name;
    int number = 0; ///< `SpellNumber`
    int level = 1;
    int mpCost = 0; ///< charged against the caster's MP; negative restores it
    int TargetKind = kTargetOneOpponent;
    int elements[kElementCount] = {}; ///< 1 or more = the action carries that element
    int attackCoef = 0; ///< percent of the caster's stat in the offence; negative for heals
    int magicCoef = 0;
    int defenceCoef = 0;
    int mindCoef = 0;
    int defenceRatio = 0; ///< percent of the target's stat in the defence
    int mindRatio = 0;
    int power = 0;
    int accuracy = 0; ///< added to the caster's accuracy; 10,000 or more in total hits for sure
    int randomMax = 110;
    int randomMin = 90;
    int gaugeAfter = kDefaultGaugeAfter; ///< the actor's gauge after acting; -1 keeps it
    SpellEffect effects[kSpellEffectCount] = {};
    AnimWorkArea animWorkArea;
    int* const AnimWork = animWorkArea.Ints(); ///< kAnimWorkSize ints, all 0 when the action is built
    int pictures[kSpellHandleCount] = {};
    int sounds[kSpellHandleCount] = {};
    int TotalFrames = 10000;
    int HitFrame = 10000;
    /// False while the battle plays a frame that nobody sees (a battle stepped without its pictures): a script may
    /// then leave out what only its picture reads, as long as it draws the same random numbers and leaves the battle
    /// as a seen frame does, and its next seen frame shows what it would have shown.
    bool frameSeen = true;

protected:
    /// The frame every animation follows, with the class's length and hit frame: stores both, releases the
    /// handles and answers 2 from the last frame on; otherwise darkens the screen, loads at the load frame, draws
    /// the class's own frame (DrawFrame), plays the sound at frame 1 and answers 1 from the hit frame on, else 0.
    int PlayFrame(int frame, int totalFrames, int hitFrame, const SpellLook& look);
    /// The class's own drawing of one frame, after the backdrop; the base draws nothing.
    virtual void DrawFrame(int) {}
    /// The look the class passes to PlayFrame; nullptr for a class that plays without one.
    virtual const SpellLook* AnimationLook() const { return nullptr; }

    /// Fills the fields every action sets first: battle, system, number, level and name.
    void Begin(CBattle* owner, int spellNumber, int spellLevel, std::string_view displayName);
    /// Takes what every kind of action row names alike: the target kind, the element, the stat coefficients and
    /// ratios, the accuracy and the gauge after acting.
    template <class Row> void TakeRowValues(const Row& row)
    {
        TargetKind = row.targetKind;
        elements[row.element] = 1;
        attackCoef = row.attackCoef;
        magicCoef = row.magicCoef;
        defenceRatio = row.defenceRatio;
        mindRatio = row.mindRatio;
        accuracy = row.accuracy;
        gaugeAfter = row.gaugeAfter;
    }
    /// The unit in the battle's `actorSlot`; an empty slot gives a unit of all-zero stats, so a constructor never
    /// dereferences nothing.
    const CUnit& Caster() const;

private:
    void LoadSounds(const SpellLook& look);
};
