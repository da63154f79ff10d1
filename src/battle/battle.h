// The battle scene's record and the rules that resolve an action, shared by the battle states, the dungeon, the
// events and every unit and action class.
#pragma once

#include "battle/battle_read_ahead.h"
#include "battle/battle_start.h"
#include "battle/unit.h"
#include "party/learned_skills.h"
#include "spells/action/spell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CSystem;
class CParty;
class CTown;
class CDungeon;

/// `BattleSlot`: 0-3 the front row (the only members that act), 4-11 the reserve, 12-16 the enemies (12-14 front
/// row, 15 and 16 back row).
inline constexpr int kSlotCount = 17;
inline constexpr int kFrontSlots = 4;
inline constexpr int kPartySlots = 12;
inline constexpr int kFirstEnemySlot = 12;
inline constexpr int kQueueLength = 100;
inline constexpr int kDropSlots = 12;
inline constexpr int kEncounterPoolSize = 10000;
inline constexpr int kSpellListLength = 30;
/// A unit acts at this gauge; a cleared gauge starts at kGaugeStart.
inline constexpr int kGaugeReady = 10000;
inline constexpr int kGaugeStart = 5000;

/// One queue entry; a free entry holds -1 in all four fields.
struct BattleAction {
    int number = -1; ///< `SpellNumber`
    int actor = -1;
    int target = -1;
    int level = -1;
};

/// What the damage rule reads of an action: its number, target kind, elements, coefficients, ratios and power, and
/// the amounts of its ailment and stat change entries (0-16).
struct DamageTerms {
    static constexpr int kEntries = 17;
    int number = 0; ///< `SpellNumber`
    int TargetKind = kTargetOneOpponent;
    int elements[kElementCount] = {};
    int attackCoef = 0;
    int magicCoef = 0;
    int defenceCoef = 0;
    int mindCoef = 0;
    int defenceRatio = 0;
    int mindRatio = 0;
    int power = 0;
    int effectAmounts[kEntries] = {};
};

/// The terms of an action object as it stands.
DamageTerms TermsOf(const CSpell& spell);

/// A random-encounter candidate copy; number 0 marks a free entry.
struct EncounterEntry {
    int number = 0; ///< `EnemyNumber`
    int variant = 0; ///< `EnemyVariant`
};

class CBattle final : public CBattleReadAhead, public CBattleStart {
public:
    /// `BattleState` values.
    static constexpr int kStateOpening = 0;
    static constexpr int kStateTime = 1;
    static constexpr int kStateCommand = 2;
    static constexpr int kStateAction = 3;
    static constexpr int kStateAfterAction = 4;
    static constexpr int kStateVictory = 10;
    static constexpr int kStateDefeat = 20;
    static constexpr int kStateEscaped = 30;

    /// `MenuState` values of `commandState`: the page of the command menu a ready member is on.
    static constexpr int kMenuMain = 0;
    static constexpr int kMenuAttack = 10;
    static constexpr int kMenuSpellList = 20;
    static constexpr int kMenuSpellConfirm = 21;
    static constexpr int kMenuSpellOpponent = 22;
    static constexpr int kMenuSpellAlly = 23;
    static constexpr int kMenuSwapFirst = 30;
    static constexpr int kMenuSwapSecond = 31;
    static constexpr int kMenuSwapRunning = 32;
    static constexpr int kMenuInspect = 100;

    /// `victoryStage` values: the tally, then the fade back to the floor.
    static constexpr int kVictoryTally = 0;
    static constexpr int kVictoryLeaving = 1;

    /// `defeatStage` values: the game-over screen, then one of its roads (the town, the retry offer and the rematch,
    /// or the event going on).
    static constexpr int kDefeatScreen = 0;
    static constexpr int kDefeatToTown = 1;
    static constexpr int kDefeatChoice = 2;
    static constexpr int kDefeatRetry = 3;
    static constexpr int kDefeatEventGoesOn = 10;

    /// Loads the battle pictures; the manager pointers are wired afterwards.
    CBattle();
    ~CBattle();
    CBattle(const CBattle&) = delete;
    CBattle& operator=(const CBattle&) = delete;

    bool ReadAheadPicture() override;
    void ReadAheadEnemy(int enemyNumber, int variant) override;
    /// Draws no number: the candidates are FillEncounterPool's.
    void ReadAheadEncounter(int floor, int x, int y) override;

    int BattleBgm() const override { return battleBgm; }
    void SetBattleBgm(int bgm) override { battleBgm = bgm; }
    void SetBattleType(int type) override { battleType = type; }
    void SetRetrySnapshot(int slot, int number) override;
    void SeatGuest(int slot, CCharacter& record) override;
    void EmptySlot(int slot) override;
    int OtherPicture(int n) const override;

    /// One frame of the battle scene: the update of the current state, then the draw of the state now current,
    /// then the floor-tint keys.
    void Frame();
    /// The same frame without the pictures: the update, the timing the playback's draw keeps (the action's own
    /// frame, whose step and picture are one call, and the end of the damage numbers), then the floor-tint keys. The
    /// battle goes on as with Frame, but for the random numbers the opening's wipe and the game-over shake draw.
    void UndrawnFrame();

    // The updates of the battle states; only Frame and UndrawnFrame call them.

    void UpdateStart();
    void UpdateTime();
    void UpdateCommand();
    void UpdateExecute();
    void UpdateAfterAction();
    void UpdateVictory();
    void UpdateDefeat();
    void UpdateFled();

    // The draws of the states. They are part of the battle's timing: the opening's wipe and the game-over shake
    // draw random numbers, and the playback draw runs the action's frame (`animateResult`) and ends the damage
    // numbers (`hitStage`).

    void DrawStart();
    void DrawTime();
    void DrawCommand();
    void DrawExecute();
    void DrawAfterAction();
    void DrawVictory();
    void DrawDefeat();
    /// Draws the damage numbers of the given frame of their display; returns DamageNumberStage(frame).
    int DrawDamageNumbers(int frame);
    /// Plays the action's own frame (`animateResult`) and ends the damage numbers once their display is over
    /// (`hitStage`), drawing them when `drawNumbers` is set: the playback's part of the battle's timing.
    void PlayActionFrame(bool drawNumbers);
    /// The damage numbers stand this many frames: stage 1 while they show, then 2.
    static constexpr int kDamageNumberFrames = 60;
    static constexpr int DamageNumberStage(int frame) { return frame < kDamageNumberFrames ? 1 : 2; }

    // Pieces of the battle screen that the state draws share. Each sets the blend and brightness it needs and leaves
    // blend none and full brightness behind whatever it set.

    /// The ground circle of an enemy position (slots 12-16), occupied or not.
    void DrawEnemyBase(int slot);
    /// Shadow, sprite and plate of the enemy in the slot; nothing for an empty slot.
    void DrawEnemy(int slot);
    /// The plate of the enemy in the slot with its top-left corner at (x, y).
    void DrawEnemyPlate(int slot, int x, int y);
    /// The plates of every present enemy at their places, without the sprites.
    void DrawEnemyPlates();
    /// The panel of a party slot (0-11) with its top-left at (x, y), its base tinted (r, g, b).
    void DrawMemberPanel(int x, int y, int slot, int r, int g, int b);
    /// The party strip and the four front panels.
    void DrawFrontPanels(int r, int g, int b);
    /// The effect icon row of the unit in the slot, first icon at (x, y); party rows run left, enemy rows right.
    void DrawEffectIcons(int x, int y, int slot);
    /// The full effect list of a unit on the right of the screen, growing up from y 432 or down from y 50.
    void DrawEffectListBottomUp(int slot);
    void DrawEffectListTopDown(int slot);
    /// The effect texts that the current action changed, stacked over every slot it hit. Draws in whatever blend
    /// the caller leaves.
    void DrawEffectPopups();

    // Command input, rewards and the write-back into the character records

    /// Fills `spellList` with the member's own spells and sub-class actions, and with the front members' spells
    /// it may borrow; at most kSpellListLength entries.
    void BuildSpellList(int roster);
    void GrantExperience();
    void GrantMoney();
    /// Rolls the drops of the enemy in slot (still present) into `drops`.
    void RollDrops(int slot);
    /// Appends an item to `drops`; lost when all 12 entries are taken.
    void AddDrop(int item);
    /// MP and TP of the party units back into their records after a victory (HP is never written back).
    void WriteBackParty();
    /// The write-back after an escape: MP only, and the escape's TP cost.
    void WriteBackPartyFled();

    // Lifecycle and the action queue

    /// Ends a battle: deletes every unit and the current action and clears the battle's state. Keeps the pictures,
    /// `retryCursor`, `hitFrames` and the game-over picture handles; leaves `battleType` at 0.
    void Reset();
    /// Appends an action to the queue; dropped silently when all 100 entries are in use.
    void PushAction(int spellNumber, int actor, int target, int level);
    /// Removes entry index (0-99), moving the later entries forward; entry 99 becomes free.
    void RemoveAction(int index);

    // Factories

    /// Replaces the unit in slot by the enemy class of that number; a number without a class leaves it empty.
    void CreateEnemy(int slot, int enemyNumber, int variant) override;
    /// Replaces `currentSpell` by the action class of that number, built with (number, level, battle); a number
    /// without a class leaves no current action. The constructors read their caster through `actorSlot`.
    void CreateSpell(int spellNumber, int level, CBattle* battle);
    /// Builds one CFriend per occupied formation slot 0-11 from the character records as they stand.
    void CreateFriends() override;
    /// Exchanges the units of two slots together with their gauges (a unit may move into an empty slot).
    void SwapSlots(int slotA, int slotB);

    // Random encounters

    /// Builds the enemy group of a random battle on that floor and cell; floors outside 1-20 give no enemies.
    void MakeRandomEncounter(int floor, int x, int y) override;
    /// Fills `EncounterPool` with the candidates of that floor and cell, placing no enemy and drawing no number.
    void FillEncounterPool(int floor, int x, int y);
    /// Empties `EncounterPool`.
    void ClearEncounterPool();
    /// Appends copies entries {enemyNumber, variant} to `EncounterPool`.
    void AddEncounterCandidate(int enemyNumber, int copies, int variant);
    /// Empties slots 12-16 and draws count (0-5) enemies from the pool into random free slots.
    void PlaceRandomEnemies(int count);

    // Gauges

    /// The gauge gain of one time step at that speed, with diminishing returns above 100.
    int GaugeStep(int64_t speed) const;
    /// One time step: every unit that is not paralysed gains GaugeStep of its effective speed.
    void AdvanceGauges();

    // Resolving the current action (`currentSpell`, `actorSlot`, `targetSlot`)

    /// Sets `targetFlags` to 1 for every slot the kind covers from that target and actor, 0 elsewhere.
    void MarkTargets(int kind, int target, int actor);
    /// Marks the targets and rolls each occupied one into hit (1) or missed (-1).
    void RollHits();
    /// Fills `pendingHp` and `hitClass` for every hit slot. Call once per action: it raises the action's own
    /// stat-change amounts in place.
    void ComputeDamage();
    /// The HP change an action of those terms by the unit in actor would make on the unit in slot s (occupied), by
    /// the rule ComputeDamage follows, before the random factor: no chance is drawn (the chain's chances count as
    /// not coming up) and nothing is written. A player's reckoning of a blow before it is struck.
    int64_t ForecastDamage(const DamageTerms& terms, int actor, int s) const;
    /// Applies the current action's effect rows to every hit unit and records them in `appliedEffects`.
    void InflictEffects();
    /// Applies `pendingHp` to the units' HP; an applied instant death knocks its unit out.
    void ApplyDamage();
    /// Sets `knockedOut` for every unit whose HP is exactly 0.
    void MarkKnockouts();

    // Turn start, passives and reactions

    /// Start of the turn of the unit in slot: stat-change decay and the turn-start skills.
    void BeginTurn(int slot);
    /// Recomputes the situational entries 100-199 of the party unit in slot (0-11).
    void RefreshPassives(int slot);
    /// RefreshPassives of every slot.
    void RefreshAllPassives();
    /// The front row's levels of the skills whose passives every party unit takes from it.
    struct FrontPassiveLevels {
        int partyAccuracy = 0;
        int partyEvasion = 0;
    };
    FrontPassiveLevels FrontPassives() const;
    /// RefreshPassives with the front row's levels already looked up.
    void RefreshPassives(int slot, const FrontPassiveLevels& front);
    /// Called for a front slot whose unit is about to leave the front row.
    void OnLeaveFront(int slot);
    /// Called for a reserve slot whose unit is about to enter the front row; does nothing.
    void OnEnterFront(int slot);
    /// Lets front members who fell in this action revive themselves or help the others.
    void ReactToKnockout();
    /// Counters, follow-ups and small gains of the party unit in slot after it took 2 or more damage.
    void ReactToHit(int slot);

    // Queries

    /// The effective stat 3-9 of the unit in slot (0 for another stat or an empty slot). withChanges and
    /// withPassives (1 or more = yes) choose whether stat changes and situational passives take part.
    int64_t GetStat(int slot, int stat, int withChanges, int withPassives) const;
    /// The learned level of a skill for the joined party member in slot 0-11; 0 for an empty or enemy slot.
    int SkillLevel(int slot, int skill) const;
    /// The highest SkillLevel over the front slots 0-3.
    int FrontSkillLevel(int skill) const;
    /// The highest SkillLevel over the party slots 0-11.
    int PartySkillLevel(int skill) const;
    /// Every SkillLevel of slot at once, for code that asks many skills of one slot.
    LearnedSkills SlotSkills(int slot) const;
    /// Every FrontSkillLevel at once.
    LearnedSkills FrontSkills() const;
    /// The id of the unit in slot; 0 when it is empty.
    int UnitId(int slot) const;
    /// 1 when a unit in slots 0-3 has that roster number.
    int IsInFront(int roster) const;
    /// 1 when a unit in slots 0-11 has that roster number.
    int IsInParty(int roster) const;
    /// 1 when the party member in slot 0-11 wears the item in one of its equipment slots.
    int HasEquipment(int slot, int item) const;
    /// Band 1 (full) to 5 (below a quarter) of hp x 100 / maxHp.
    int HpBand(int64_t hp, int64_t maxHp) const;

    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;

    int state = kStateOpening; ///< `BattleState`
    int battleType = kBattleRandom; ///< `BattleType`
    int fleeBlocked = 0;
    int battleBgm = 0;
    std::unique_ptr<CUnit> units[kSlotCount];
    int gauges[kSlotCount] = {};
    BattleAction queue[kQueueLength];
    int actorSlot = 0;
    int targetSlot = 0;
    std::unique_ptr<CSpell> currentSpell;
    int targetFlags[kSlotCount] = {}; ///< 1 hit, -1 missed, 0 not affected
    int appliedEffects[kSlotCount][kEffectCount] = {};
    int knockedOut[kSlotCount] = {};
    int partyKnockouts = 0;
    int64_t pendingHp[kSlotCount] = {}; ///< positive damage, negative healing
    int hitClass[kSlotCount] = {}; ///< 0 neutral, 1 weak element, 10 resisted element
    int tickCount = 0;
    int64_t expPool = 0; ///< 64-bit: the boss rush's fixed amounts add up past 32 bits
    int64_t moneyPool = 0;
    int drops[kDropSlots] = {};
    int expBonus = 0;
    int moneyBonus = 0;
    int dropBonus = 0;
    EncounterEntry EncounterPool[kEncounterPoolSize];
    int commandState = 0;
    int commandCursor = 0;
    int commandSubCursor = 0;
    int commandTarget = 0;
    int spellList[kSpellListLength] = {};
    int spellCosts[kSpellListLength] = {};
    int spellCount = 0; ///< entries in `spellList` (the last index + 1)
    int animateResult = 0;
    int hitStage = 0;
    int hitFrames = 0;
    int defeatStage = 0;
    int retryCursor = 0;
    int gameOverPictures[5] = {};
    /// 0-11 the formation at the start of an event battle, 12-16 the enemy numbers created there.
    int retrySnapshot[kSlotCount] = {};
    int victoryStage = 0;
    int baseCircles[6] = {};
    /// The town's large circle, loaded once more for each place the battle turns it (the backdrop's upper and lower
    /// glows and big circle, the victory's two): each copy keeps the samples of its own last large draw, so a circle
    /// standing still within a second is blended again instead of sampled again.
    int turnedCircles[5] = {};
    /// The floor picture under its veil, kept for the later frames that draw them the same (see DrawBackdrop).
    int floorUnderVeil = -1;
    int keptFloor = 0; ///< the floor picture floorUnderVeil holds; 0 for none
    int keptVeil = 0; ///< and the veil's alpha
    int baseLine = 0;
    int actBar = 0;
    int hpBar = 0;
    int lvPicture = 0;
    int charaActBase = 0;
    int enemyActBase = 0;
    int selectPictures[4] = {};
    int selectIcons[5] = {};
    int resultPictures[14] = {};
    int elemIcons[8] = {};
    int buffIcons[19] = {};
    int otherPictures[3] = {};
    int enemyShadow = 0;
    int buffMsg = 0;

private:
    /// dx_load_image of one of the battle's own files, kept in the list the read-ahead walks.
    int LoadOwn(const std::string& path);
    void LoadOwnCells(const std::string& path, int count, int across, int down, int width, int height, int* out);
    /// The files format (a printf pattern of one number) of 0 to count - 1 into out.
    void LoadNumbered(const char* format, int* out, int count);

    std::vector<std::string> pictureFiles;
    size_t picturesReadAhead = 0;
    // The enemies' picture files added for the openings, in the order they were added; at most one entry a file.
    std::vector<std::string> enemyPictureFiles;
    size_t enemyPicturesReadAhead = 0;

    void UpdateState();
    void DrawState();
    void ReadTintKeys();
    void DrawActionBanner();
    void ClearSlotTables(int slot);
    void ClearCommandFields();

    bool ServeQueue();
    void RegenerateReserve();
    bool TakeReadyUnit();
    void TimeTick();
    void HitStep();
    void ChargeActionCost(CUnit& actor);
    /// Moves the command input to `menu` with `sound`, its scene frame set to `frame` (where the menu's slide
    /// starts).
    void SetCommandState(int menu, int sound, int frame = 0);
    void LeaveCommand();
    void CommandMain();
    void CommandAttack();
    void CommandSpellList();
    void CommandSpellTarget();
    void CommandSwapPick();
    void CommandSwapDecide();
    void CommandSwapRun();
    void CommandInspect();
    void ShowSpellUnderCursor();
    int SpellLevel(int number) const;
    void KnockOutUnits();
    void ActorAfterActionPassives();
    void VictoryTally();
    void VictoryLeave();
    void DefeatToTown();
    void DefeatRetry();
    void DefeatEventGoesOn();
    void ReleaseGameOverPictures();
    void ResumeDungeon();
    /// The experience, money and drop bonus every reward starts from: item count (at most 25) + 2 x wins.
    int DiveBonus(int item) const;
    int ExpBonus() const;
    int MoneyBonus() const;
    /// The unit in party slots 0-11 of that roster number; null when it was knocked out.
    const CUnit* PartyUnit(int roster) const;
};
