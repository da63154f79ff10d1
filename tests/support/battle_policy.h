// A player for headless battles: each member's command is chosen by a table of rules and given through the battle's
// command menu, one button at a time, as a player's keys give it. The policy reads the party's and the enemies'
// slots afresh at every turn, so guests, swaps, the stages of a rush and summoned units are met as they stand.
#pragma once

#include "battle/battle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class GameHarness;

/// What a rule of the table does when its turn comes.
enum class PolicyMove {
    Flee, ///< the escape command, in a random battle where an enemy stands `value` levels or more above every front
          ///< member; a story battle is never fled
    FleeUnhurt, ///< the escape command, in a random battle where an enemy stands that no standing front member's
                ///< plain attack takes more than 1 HP from (its defence and mind both pass every attack)
    FleeLosing, ///< the escape command, in a random battle where the front row stands below `value` percent of
                ///< the HP it began with and the enemies keep a larger share of theirs
    Heal, ///< a healing spell on the front member lowest in HP, when that member is below `value` percent of its HP
    Rescue, ///< a healing spell on the front member lowest in HP among those an enemy standing could bring down
            ///< with one plain attack, whatever share of its HP it keeps; in a random battle, only a member that
            ///< the hit would not bring down from its full HP
    Cure, ///< a spell that clears an ailment from a front member who carries it and is below `value` percent of
          ///< its HP
    Buff, ///< a spell that raises a stat of the party not raised yet, in a long fight
    Debuff, ///< a spell that lowers a stat of the focused enemy not lowered yet, in a long fight
    StrongestSpell, ///< the affordable opponent spell that does the most damage by the battle's damage rule, aimed at
                    ///< the focused enemy, when it does more than the plain attack
    Spell, ///< the spell numbered `value` when affordable: on the focused enemy, or on the front member lowest in HP
    Concentrate, ///< the concentrate command, when an opponent spell the actor cannot afford yet does more damage
                 ///< to the focused enemy, spread over the concentrates its MP takes and its own turn, than the
                 ///< best the actor can do this turn; once the actor has concentrated in this battle, the MP its
                 ///< last concentrate left it with by its next turn counts in place of a larger reckoned gain
    StepIn, ///< the swap that brings the first reserve member into an empty front slot, when both exist
    Relieve, ///< the swap that sends the actor to the reserve for the reserve member whose plain attack takes the
             ///< most off the focused enemy, when that is `value` times or more what the actor's plain attack takes
    Rest, ///< the swap that sends the actor, below `value` percent of its HP, to the reserve (where its HP comes back
          ///< each time its gauge fills) for the reserve member with the most HP whose share is higher, and whose
          ///< plain attack takes at least half what the actor's takes off the focused enemy
    Attack, ///< the plain attack on the focused enemy
    Focus, ///< a switch of the whole table, never a turn: the focused enemy is the one whose fall takes the most harm
           ///< per turn off the party (its attack or magic over the turns the actor's plain attack needs to bring
           ///< it down) instead of the one with the least HP
    Finish, ///< a switch of the whole table, never a turn: the focused enemy is the one the actor's plain attack
            ///< brings down in the fewest turns (of equal turns, the one with the least HP) instead of the one with
            ///< the least HP, so that an enemy whose defence turns the actor's attack aside is left to others
    GuardThinner, ///< a switch of the whole table, never a turn: the member who carries the skill that thins
                  ///< defences out by a tenth counts at two thirds of its HP percentage, so that it is healed first
                  ///< and from half as much again
    SpareMp, ///< a switch of the whole table, never a turn: in a random battle that the front row's plain attacks
             ///< end in three rounds, no damage spell takes the actor's MP below `value` percent of its maximum, so
             ///< the MP a story battle needs is not spent on the way to it
    LastStand, ///< a switch of the whole table, never a turn: while an enemy stands whose rows keep no strike for
               ///< the turn it stands alone, the enemies whose rows keep one are aimed at first, so that none of them
               ///< is left standing alone to play it; an enemy that a companion standing brings back as soon as it
               ///< falls is aimed at only once no other enemy is left
    Stall, ///< a switch of the whole table, never a turn: the fight stalls while the enemies have not fallen below
           ///< the least HP they stood at before the party's last `value` turns (what the party takes, they win
           ///< back), and the rows kept for a stall play only then
};

struct PolicyRow {
    PolicyMove move;
    int value = 0;
    bool onStall = false; ///< played only while the fight stalls (`Stall`)
    bool storyAtOnce = false; ///< with `onStall`: in a battle that is not a random one, played also while an enemy
                              ///< stands that no front member's plain attack takes more than 1 HP from, and once
                              ///< the party's stats have been raised in it, to keep the raise up
};

/// The rules in order; a member's turn takes the first one that can be played, and the plain attack always can.
using PolicyTable = std::vector<PolicyRow>;

/// Heal below half HP, else bring a reserve member into a fallen member's place, else the strongest spell, else
/// attack the enemy with the least HP. The cures, the stat changes, the focus on harm and the guard of the
/// defence-thinning member are left out: in the story's stages they lose floor 12's first minor boss (108,800 HP),
/// which this table wins, leaving it 19,630 to 65,443 HP.
PolicyTable PlainPolicy();

/// The plain table after first rows that flee a random battle whose enemies outclass the front members by 20
/// levels, shrug off the plain attack or have brought the party below half its HP while keeping a larger share of
/// theirs; a heal for the member one enemy attack from falling after the heal below half; aim at the enemy the attack
/// brings down soonest; and keeping half the MP through a short random battle, as a player on the way to a story
/// battle does. Holding back every damage spell there loses a random battle on floor 3; keeping three quarters of the
/// MP loses floor 12's second minor boss, 3,092 HP short. A fight that stalls for two rounds of the front row (an
/// enemy that heals itself as fast as the party hurts it) is met as a player meets it: the stats raised and lowered
/// once, MP gathered for the spell that hurts (by what a concentrate has really given, once one has), and a member
/// whose attack barely scratches the enemy relieved by a reserve member who hits twice as hard. In a story battle the
/// party's stats are raised at once while an enemy stands whose defence and mind turn every plain attack of the front
/// row, and once raised the raise is kept up: the lord's stronger form opens so, and the raises carry into the fight
/// with his guards that follows, one of which strips them (from the post-game's party, levels 327 to 371, 11 tries
/// of 12 won; raised at once but not kept up, 7 of 12; raised only once the fight stalled, none of 8); raised at
/// once in every long story battle, the party lost all five tries with floor 14's shadow (9307) after 1,143 frames,
/// its blows over the whole front row meeting a front row that member 47's raise (731) had cost a third of its HP.
/// An enemy that strikes with its own HP once it stands alone is brought down while its companions still stand,
/// unless a companion brings it back as soon as it falls: that one waits for last.
PolicyTable RoadPolicy();

class BattlePolicy {
public:
    explicit BattlePolicy(const CBattle& battle, PolicyTable table = PlainPolicy());

    /// The buttons (DX_PAD_*) a player presses next while the battle awaits a member's command; 0 at any other
    /// time. Call once per press, after the frame that answered the previous one.
    int NextPress();

private:
    /// What one entry of the open spell list does, as the menu shows it.
    struct SpellView {
        int number = 0;
        int kind = 0;
        int64_t mpCost = 0;
        bool heal = false;
        unsigned cures = 0; ///< bit a for the ailment entry a it clears
        unsigned raises = 0; ///< bit k for the stat change entry 10 + k it raises on its targets
        unsigned lowers = 0; ///< bit k for the stat change entry 10 + k it lowers on its targets
        int lowerChance = 0; ///< the best chance in percent among the entries it lowers, before resistance
        DamageTerms strike; ///< what it does to an opponent; power 0 for a spell that does no damage
    };
    /// The command chosen for the member whose turn it is.
    struct Plan {
        bool chosen = false;
        bool spellMenu = false; ///< the spell menu is to be opened (false: the plain attack)
        bool flee = false; ///< the escape command
        bool swap = false; ///< the swap command brings `reserve` into the empty front slot `front`
        bool concentrate = false; ///< the concentrate command
        int front = -1;
        int reserve = -1;
        int spellIndex = -1; ///< the entry of the spell list to cast
        int target = -1; ///< the slot aimed at; -1 takes the slot the menu offers
    };

    int MainMenuPress();
    int SwapPress();
    /// Plans the swap of the `StepIn` rule: false when no front slot is empty or no reserve member stands.
    bool PlanStepIn();
    /// Plans the swap of the `Relieve` rule with its ratio: false when no reserve member hits that much harder.
    bool PlanRelieve(int ratio);
    /// Plans the swap of the `Rest` rule below `percent` of the actor's HP: false when no reserve member fits.
    bool PlanRest(int percent);
    /// Plans the swap of the front member in `front` for the reserve member in `reserve`: false when none (< 0).
    bool PlanSwap(int front, int reserve);
    /// Whether the reserve member in `slot` can take a front place: standing, alive and not held by heaviness.
    bool FitToStepIn(int slot) const;
    /// Whether the row can play as the fight stands: a row kept for a stall waits for one, unless the story's battles
    /// play it at once.
    bool InPlay(const PolicyRow& row) const
    {
        return !row.onStall || stalled
            || (row.storyAtOnce && battle.battleType != kBattleRandom && (raised || UnhurtStands()));
    }
    /// Notes the enemies' HP at the start of a party member's turn and whether the fight stalls by it.
    void NoteTurn();
    int SpellListPress();
    int OpponentPress(int cursorSlot, int wantedSlot) const;
    int AllyPress(int cursorSlot, int wantedSlot) const;
    /// Reads the entry under the cursor into the survey; true once every entry of the list has been read.
    bool Survey();
    /// The first rule of the table the surveyed list can play, as a list index and a target; false: none.
    bool ChooseSpell();
    /// Whether the battle is a random one with an enemy `levels` or more above the highest front member.
    bool Outclassed(int levels) const;
    /// Whether an enemy stands that no standing front member's plain attack takes more than 1 HP from.
    bool UnhurtStands() const;
    /// The enemy aimed at: the one with the least HP, or under `Focus` the one whose fall takes the most harm off
    /// the party.
    int FocusedEnemy() const;
    /// Whether the battle is a random one that the party is losing: its front row below `percent` of the HP it
    /// began with, and a smaller share of it than the enemies keep of theirs.
    bool Losing(int percent) const;
    /// Whether the enemies standing outlast three rounds of the front row's plain attacks.
    bool LongFight() const;
    /// Whether `SpareMp` holds MP back in this battle.
    bool Sparing() const;
    /// Whether `SpareMp` holds the damage spell back: it would leave the actor below the MP kept.
    bool Spares(const SpellView& view) const;
    /// The front member lowest in HP whom one plain attack of an enemy standing could bring down; -1: none.
    int MemberInReach() const;
    /// The front member lowest in HP relative to its maximum, with that percentage (under `GuardThinner`, the member
    /// who carries the tenth-defence skill at two thirds of it).
    std::pair<int, int64_t> MostHurtMember() const;
    /// The front member who carries an ailment of `cures` and is lowest in HP below `percent`; -1: none.
    int AiledMember(unsigned cures, int percent) const;
    /// The member a spell of `kind` raising the stats `raises` is for: on the caster, the caster while it lacks one
    /// of them; else the front member lacking one of them with the highest attack or magic; -1: none lacks any.
    int UnraisedMember(unsigned raises, int kind) const;
    bool Affordable(const SpellView& view) const;
    /// Whether the `Concentrate` rule plays for the actor, by the surveyed list.
    bool ConcentratePays() const;

    const CBattle& battle;
    PolicyTable table;
    bool focusHarm = false;
    bool finish = false;
    bool guardThinner = false;
    bool lastStand = false;
    int spareMp = 0;
    int stallTurns = 0;
    /// The enemies' HP summed at each of the party's turns in this battle, and whether the fight stalls by it.
    std::vector<int64_t> enemyHpByTurn;
    bool stalled = false;
    /// Whether the party's stats have been raised in this battle: in a story battle the raise is kept up.
    bool raised = false;
    /// By unit number: the MP a member held when it chose to concentrate, until its next turn; then the MP that
    /// concentrate left it with over that.
    std::map<int, int64_t> mpAtConcentrate;
    std::map<int, int64_t> gatheredMp;
    /// The maximum HP summed over the front members and over the enemies standing at the first command.
    int64_t partyHpAtStart = 0;
    int64_t enemyHpAtStart = 0;
    Plan plan;
    std::vector<SpellView> survey;
    std::vector<bool> surveyed;
    std::vector<int> surveyedList;
    int surveyActor = -1;
    bool pressedSpell = false;
    int swapDecided = -1; ///< the swap page a decide was pressed on: still there, the swap was refused
};

/// The press that walks a cursor on the formation's grid of three rows of four (the front row at the bottom; up and
/// down wrap, right and left go round within a row) one step toward `wanted`; 0 once it is there. The town's
/// arrangement page and the battle's swap command share the grid.
int FormationGridPress(int cursor, int wanted);

/// The units standing in the battle, as "enemies 101 Lv 3, ...; party 1 Lv 2, ...": what a report of a lost
/// battle names.
std::string LineUp(const CBattle& battle);

/// Plays the harness's frames, pressing what the policy asks for while a command is awaited and stepping otherwise,
/// until `done` holds (true) or maxFrames have run (false); `watch` sees the game after every frame.
bool PlayByPolicy(
    GameHarness& harness, BattlePolicy& policy, int maxFrames, const std::function<bool()>& done,
    const std::function<void()>& watch = [] {});
