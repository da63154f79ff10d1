// The command menu of a ready front member: attack, spell, swap, concentrate, escape, and the inspect mode.
#include "battle/battle.h"
#include "battle/battle_math.h"
#include "battle/standing_level.h"
#include "battle/unit_vitals.h"
#include "party/character.h"
#include "party/party.h"
#include "system/system.h"
#include "tables/screen_labels.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>
#include <utility>

namespace {

// `BattleCommand` values of the main menu cursor: the order of the command icons' cells.
constexpr int kCommandAttack = labels::kAttack;
constexpr int kCommandSpell = labels::kSpell;
constexpr int kCommandSwap = labels::kSwap;
constexpr int kCommandConcentrate = labels::kConcentrate;
constexpr int kCommandEscape = labels::kEscape;
constexpr int kCommandCount = labels::kBattleCommandCount;

// The swap takes effect at this frame of kMenuSwapRunning. It must stay below kSwapEndFrame, or
// the menu would close before the exchange.
constexpr int kSwapExchangeFrame = 10;
constexpr int kSwapEndFrame = 30;

// The attack cursor is an enemy index 0-4 (slot 12 + index): moves by key.
constexpr int kAttackUpDown[5] = { 3, 4, 4, 0, 1 };
// Indexes 0 to 2 form one row and 3 to 4 the other. Sideways moves wrap inside a row: right goes
// 0, 1, 2, 0 and swaps 3 with 4.
constexpr int kAttackRight[5] = { 1, 2, 0, 4, 3 };
constexpr int kAttackLeft[5] = { 2, 0, 1, 4, 3 };
// Opponent targets of a spell, by enemy index.
constexpr int kOpponentUpDown[5] = { 15, 16, 16, 12, 13 };
// Entries are slot numbers while the position is an enemy index, so each equals the attack table's
// entry plus 12: index 2 gives slot 12, not 0.
constexpr int kOpponentRight[5] = { 13, 14, 12, 16, 15 };
constexpr int kOpponentLeft[5] = { 14, 12, 13, 16, 15 };

bool Triggered(const CSystem& system, int input)
{
    return system.GetInput(input) != 0;
}

// The cursor cycles through three rows of unequal length: front members 0-3, enemies 12-14,
// enemies 15-16. From 0 it goes to 12, 15 and back to 0. Since columns merge, up and down aren't
// exact opposites: 2 goes up to 13, but 13 goes down to 1. An unlisted slot leads to 0.
int InspectUp(int slot)
{
    switch (slot) {
    case 0: return 12;
    case 1: return 13;
    case 2: return 13;
    case 3: return 14;
    case 12: return 15;
    case 13: return 16;
    case 14: return 16;
    case 15: return 0;
    case 16: return 2;
    default: return 0;
    }
}

int InspectDown(int slot)
{
    switch (slot) {
    case 0: return 15;
    case 1: return 15;
    case 2: return 16;
    case 3: return 16;
    case 12: return 0;
    case 13: return 1;
    case 14: return 3;
    case 15: return 12;
    case 16: return 13;
    default: return 0;
    }
}

/// Moves on the swap grid of three rows of four party slots.
int SwapGridMove(int slot, int input)
{
    // Expects a slot from 0 to 11 and returns one in the same range, wrapping within the column or
    // row. Up from 1 goes to 5, 9 and back to 1; right from 7 returns to 4.
    switch (input) {
    case CSystem::kInputUp: return slot < 8 ? slot + 4 : slot - 8;
    case CSystem::kInputDown: return slot < 4 ? slot + 8 : slot - 4;
    case CSystem::kInputRight: return slot % 4 == 3 ? slot - 3 : slot + 1;
    case CSystem::kInputLeft: return slot % 4 == 0 ? slot + 3 : slot - 1;
    default: return slot;
    }
}

/// Moves a swap-grid cursor by the direction triggered this frame; true when it moved (the select sound played).
bool MoveOnSwapGrid(CSystem& sys, int& cursor)
{
    // The list order is also the priority: with two directions in one frame, the earlier one wins
    // and the cursor makes a single step.
    for (const int input : { CSystem::kInputUp, CSystem::kInputDown, CSystem::kInputRight, CSystem::kInputLeft }) {
        if (Triggered(sys, input)) {
            // SwapGridMove checks no range itself, so a stray cursor is brought into the grid
            // first.
            cursor = SwapGridMove(std::clamp(cursor, 0, kPartySlots - 1), input);
            sys.PlaySe(sys.SeSelect);
            return true;
        }
    }
    return false;
}

int EnemyIndex(int cursor)
{
    // Keeps the index valid for the five-entry move tables.
    return std::clamp(cursor, 0, 4);
}

} // namespace

// Runs one menu handler per call; a state change made by a handler takes effect on the next call.
// The handlers share commandSubCursor, which is an enemy index in the attack menu, a list index
// for spells and a slot number in the swap and inspect menus. A transition that changes its
// meaning must therefore set it anew.
void CBattle::UpdateCommand()
{
    switch (commandState) {
    case kMenuMain: CommandMain(); break;
    case kMenuAttack: CommandAttack(); break;
    case kMenuSpellList: CommandSpellList(); break;
    case kMenuSpellConfirm:
    case kMenuSpellOpponent:
    case kMenuSpellAlly: CommandSpellTarget(); break;
    case kMenuSwapFirst: CommandSwapPick(); break;
    case kMenuSwapSecond: CommandSwapDecide(); break;
    case kMenuSwapRunning: CommandSwapRun(); break;
    case kMenuInspect: CommandInspect(); break;
    default: break;
    }
}

// Every change through here restarts the scene frame count at the given frame, which
// CommandSwapRun depends on for its timing.
void CBattle::SetCommandState(int menu, int sound, int frame)
{
    commandState = menu;
    system->SceneFrame = frame;
    system->PlaySe(sound);
}

// Hands control back to the running battle and puts the main cursor on its first entry.
// commandSubCursor and commandTarget keep their values, so the menus that use them set them on
// entry.
void CBattle::LeaveCommand()
{
    state = kStateTime;
    system->SceneFrame = 0;
    commandState = kMenuMain;
    commandCursor = 0;
}

int CBattle::SpellLevel(int number) const
{
    return SkillLevel(actorSlot, number);
}

// Makes currentSpell match the list cursor. CommandSpellList reads cost and target kind from
// currentSpell, so this must follow every cursor move.
void CBattle::ShowSpellUnderCursor()
{
    const int index = std::clamp(commandSubCursor, 0, kSpellListLength - 1);
    CreateSpell(spellList[index], SpellLevel(spellList[index]), this);
}

void CBattle::CommandMain()
{
    CSystem& sys = *system;
    if (Triggered(sys, CSystem::kInputUp)) {
        commandCursor = commandCursor <= 0 ? kCommandCount - 1 : commandCursor - 1;
        sys.PlaySe(sys.SeSelect);
    } else if (Triggered(sys, CSystem::kInputDown)) {
        commandCursor = commandCursor >= kCommandCount - 1 ? 0 : commandCursor + 1;
        sys.PlaySe(sys.SeSelect);
    } else if (Triggered(sys, CSystem::kInputCancel)) {
        // Inspection starts on slot 0, the first front member.
        commandSubCursor = 0;
        SetCommandState(kMenuInspect, sys.SeCancel);
    } else if (Triggered(sys, CSystem::kInputDecide)) {
        const int actor = actorSlot;
        switch (commandCursor) {
        case kCommandAttack: {
            const auto* firstEnemy
                = std::find_if(units + kFirstEnemySlot, units + kSlotCount, [](const auto& u) { return bool(u); });
            // The pointer difference is a slot number; subtracting the first enemy slot gives the
            // index the attack menu uses. An enemy found first in slot 14 gives 2, and no enemy at
            // all gives 0.
            commandSubCursor = firstEnemy == units + kSlotCount ? 0 : int(firstEnemy - units) - kFirstEnemySlot;
            SetCommandState(kMenuAttack, sys.SeDecide);
            break;
        }
        case kCommandSpell:
            if (units[actor]->EffectTable[kEffectSilence].value >= 1) {
                sys.PlaySe(sys.SeError);
                break;
            }
            // The list is filled before the state changes, so an empty one leaves the player in
            // the main menu.
            BuildSpellList(units[actor]->Id);
            // A member without a single spell has nothing to show.
            if (spellCount == 0) {
                sys.PlaySe(sys.SeError);
                break;
            }
            commandState = kMenuSpellList;
            commandSubCursor = 0;
            sys.SceneFrame = 0;
            for (int i = 0; i < kSpellListLength; ++i) {
                if (spellList[i] == 0)
                    continue;
                // Each spell is created just to read its cost, overwriting currentSpell on every
                // pass. If none could be created, the cost counts as 0.
                CreateSpell(spellList[i], SpellLevel(spellList[i]), this);
                spellCosts[i] = currentSpell ? currentSpell->mpCost : 0;
            }
            // The loop left its last spell in currentSpell; this brings back the one under the
            // cursor.
            ShowSpellUnderCursor();
            sys.PlaySe(sys.SeDecide);
            break;
        case kCommandSwap:
            commandSubCursor = 0;
            SetCommandState(kMenuSwapFirst, sys.SeDecide);
            break;
        case kCommandConcentrate:
            // The actor is both user and target. The action is queued first, then the menu closes
            // and time runs on.
            PushAction(10060, actor, actor, 1);
            LeaveCommand();
            sys.PlaySe(sys.SeDecide);
            break;
        case kCommandEscape:
            // Escape is refused with the error sound in every battle type but the random one.
            if (battleType != kBattleRandom) {
                sys.PlaySe(sys.SeError);
                break;
            }
            PushAction(10070, actor, actor, 1);
            LeaveCommand();
            sys.PlaySe(sys.SeDecide);
            break;
        default: break;
        }
    }
}

void CBattle::CommandAttack()
{
    CSystem& sys = *system;
    const int index = EnemyIndex(commandSubCursor);
    if (Triggered(sys, CSystem::kInputUp) || Triggered(sys, CSystem::kInputDown)) {
        // The move ignores whether an enemy stands there, so the cursor can rest on an empty
        // place; decide checks that.
        commandSubCursor = kAttackUpDown[index];
        sys.PlaySe(sys.SeSelect);
    } else if (Triggered(sys, CSystem::kInputRight)) {
        commandSubCursor = kAttackRight[index];
        sys.PlaySe(sys.SeSelect);
    } else if (Triggered(sys, CSystem::kInputLeft)) {
        commandSubCursor = kAttackLeft[index];
        sys.PlaySe(sys.SeSelect);
    } else if (Triggered(sys, CSystem::kInputDecide)) {
        const int target = kFirstEnemySlot + index;
        if (!units[target]) {
            sys.PlaySe(sys.SeError);
            return;
        }
        // The plain attack follows the member's stronger raw stat; a tie attacks with the weapon.
        const bool magical = GetStat(actorSlot, kStatAttack, 0, 0) < GetStat(actorSlot, kStatMagic, 0, 0);
        // Attack 80 against magic 95 queues 10001; 95 against 95 queues 10000.
        PushAction(magical ? 10001 : 10000, actorSlot, target, 1);
        LeaveCommand();
        sys.PlaySe(sys.SeDecide);
    } else if (Triggered(sys, CSystem::kInputCancel)) {
        commandSubCursor = 0;
        SetCommandState(kMenuMain, sys.SeCancel);
    }
}

void CBattle::CommandSpellList()
{
    CSystem& sys = *system;
    // CommandMain doesn't open this menu with an empty list, so this is at least 0.
    const int last = spellCount - 1;
    if (Triggered(sys, CSystem::kInputUp)) {
        commandSubCursor = commandSubCursor <= 0 ? last : commandSubCursor - 1;
        ShowSpellUnderCursor();
        sys.PlaySe(sys.SeSelect);
    } else if (Triggered(sys, CSystem::kInputDown)) {
        commandSubCursor = commandSubCursor >= last ? 0 : commandSubCursor + 1;
        ShowSpellUnderCursor();
        sys.PlaySe(sys.SeSelect);
    } else if (Triggered(sys, CSystem::kInputDecide)) {
        // MP equal to the cost is enough: 12 MP pays for a cost of 12. This is just a test; no MP
        // is taken here.
        if (!currentSpell || units[actorSlot]->Mp < currentSpell->mpCost) {
            sys.PlaySe(sys.SeError);
            return;
        }
        const int kind = currentSpell->TargetKind;
        // Finds the first occupied slot in a half-open range, so the target cursor starts on a
        // unit if there is one; otherwise it starts on the fallback.
        const auto lowestIn = [this](int first, int end, int fallback) {
            for (int slot = first; slot < end; ++slot) {
                if (units[slot])
                    return slot;
            }
            return fallback;
        };
        // The opponent and own-side kinds below are tested as ranges, so the numeric order of the
        // target kinds matters: a new kind placed between two bounds joins that branch.
        if (kind == kTargetSelf || kind == kTargetEveryone) {
            // This state has no cursor to move; CommandSpellTarget accepts just decide or cancel
            // in it.
            commandState = kMenuSpellConfirm;
            commandTarget = actorSlot;
        } else if (kind >= kTargetOneOpponent && kind <= kTargetAllOpponents) {
            commandState = kMenuSpellOpponent;
            commandTarget = lowestIn(kFirstEnemySlot, kSlotCount, kFirstEnemySlot);
        } else if (kind == kTargetOneAlly) {
            commandState = kMenuSpellAlly;
            commandTarget = 0;
        } else if (kind >= kTargetOwnRow && kind <= kTargetOwnSide) {
            commandState = kMenuSpellAlly;
            commandTarget = lowestIn(0, kFrontSlots, 0);
        } else {
            // An unknown kind leaves before any target is marked, and the list stays open.
            sys.PlaySe(sys.SeError);
            return;
        }
        // Needs the commandTarget chosen just above, so it comes after the branches.
        MarkTargets(kind, commandTarget, actorSlot);
        sys.SceneFrame = 0;
        sys.PlaySe(sys.SeDecide);
    } else if (Triggered(sys, CSystem::kInputCancel)) {
        commandSubCursor = 0;
        SetCommandState(kMenuMain, sys.SeCancel, 10);
    }
}

void CBattle::CommandSpellTarget()
{
    CSystem& sys = *system;
    // Slot 0 is a valid destination, so -1 stands for no move and the test below is for 0 or more.
    int moved = -1;
    if (commandState == kMenuSpellOpponent) {
        // commandTarget holds a slot, the tables are read by index and return a slot again: 13
        // becomes index 1, and right gives 14.
        const int index = std::clamp(commandTarget - kFirstEnemySlot, 0, 4);
        if (Triggered(sys, CSystem::kInputUp) || Triggered(sys, CSystem::kInputDown))
            moved = kOpponentUpDown[index];
        else if (Triggered(sys, CSystem::kInputRight))
            moved = kOpponentRight[index];
        else if (Triggered(sys, CSystem::kInputLeft))
            moved = kOpponentLeft[index];
    } else if (commandState == kMenuSpellAlly) {
        // The ally cursor runs along the four front slots and wraps at both ends; up and down do
        // nothing here.
        const int slot = std::clamp(commandTarget, 0, kFrontSlots - 1);
        if (Triggered(sys, CSystem::kInputRight))
            moved = slot == 3 ? 0 : slot + 1;
        else if (Triggered(sys, CSystem::kInputLeft))
            moved = slot == 0 ? 3 : slot - 1;
    }
    if (moved >= 0) {
        commandTarget = moved;
        if (currentSpell)
            MarkTargets(currentSpell->TargetKind, commandTarget, actorSlot);
        sys.PlaySe(sys.SeSelect);
    } else if (Triggered(sys, CSystem::kInputDecide)) {
        // A decide on an empty slot is ignored without a sound.
        if (commandTarget < 0 || commandTarget >= kSlotCount || !units[commandTarget])
            return;
        // commandSubCursor still points at the chosen spell, because choosing a target changes
        // commandTarget alone.
        const int number = spellList[std::clamp(commandSubCursor, 0, kSpellListLength - 1)];
        PushAction(number, actorSlot, commandTarget, SpellLevel(number));
        LeaveCommand();
        sys.PlaySe(sys.SeDecide);
    } else if (Triggered(sys, CSystem::kInputCancel)) {
        commandTarget = 0;
        // The list cursor is kept, so the list reopens on the same spell and currentSpell still
        // fits it.
        SetCommandState(kMenuSpellList, sys.SeCancel);
    }
}

void CBattle::CommandSwapPick()
{
    CSystem& sys = *system;
    // A move uses up the frame: decide and cancel aren't looked at until the next call.
    if (MoveOnSwapGrid(sys, commandSubCursor))
        return;
    if (Triggered(sys, CSystem::kInputDecide)) {
        const int first = std::clamp(commandSubCursor, 0, kPartySlots - 1);
        // Heaviness of the first pick is tested here and not again in CommandSwapDecide. An empty
        // slot may be picked first, as long as the second pick holds a member.
        if (units[first] && units[first]->EffectTable[kEffectHeaviness].value >= 1) {
            sys.PlaySe(sys.SeError);
            return;
        }
        // The second cursor starts on the first pick, so deciding again without moving gives two
        // equal slots, which CommandSwapDecide refuses.
        commandTarget = first;
        SetCommandState(kMenuSwapSecond, sys.SeDecide);
    } else if (Triggered(sys, CSystem::kInputCancel)) {
        commandSubCursor = 0;
        SetCommandState(kMenuMain, sys.SeCancel, 10);
    }
}

// commandSubCursor keeps the first pick while commandTarget moves as the second. Once a swap is
// accepted, its MP, gauge and stat effects are applied here, with both units still in their old
// slots; CommandSwapRun makes the exchange later.
void CBattle::CommandSwapDecide()
{
    CSystem& sys = *system;
    if (MoveOnSwapGrid(sys, commandTarget))
        return;
    if (Triggered(sys, CSystem::kInputCancel)) {
        SetCommandState(kMenuSwapFirst, sys.SeCancel, 20);
        return;
    }
    if (!Triggered(sys, CSystem::kInputDecide))
        return;
    const int first = commandSubCursor;
    const int second = commandTarget;
    const int frontCount = int(std::count_if(units, units + kFrontSlots, [](const auto& u) { return bool(u); }));
    // Sorting the two slots lets one test cover both orders of picking.
    const int low = std::min(first, second);
    const int high = std::max(first, second);
    // Prevents an empty front row, which UpdateAfterAction counts as defeat. With slot 2 the only
    // front member, swapping it with an empty 7 is refused, but an occupied 7 or another front
    // slot is accepted.
    const bool lastLeavesFront
        = frontCount == 1 && low < kFrontSlots && units[low] && high >= kFrontSlots && !units[high];
    // Also refused are a heavy second member, the same slot twice, two back slots and two empty
    // slots.
    const bool refused = (units[second] && units[second]->EffectTable[kEffectHeaviness].value >= 1) || first == second
        || (first >= kFrontSlots && second >= kFrontSlots) || (!units[first] && !units[second]) || lastLeavesFront;
    if (refused) {
        sys.PlaySe(sys.SeError);
        return;
    }
    SetCommandState(kMenuSwapRunning, sys.SeDecide);

    const int actor = actorSlot;
    using namespace passive_rule;
    if (StandingLevel(*this, kSwapMp.stand, kSwapMp.skill) >= 1) {
        RaiseMp(*units[actor], kSwapMp.mp);
        for (const int slot : { first, second }) {
            // The actor has already been given its MP, so it is skipped here when it is one of the
            // swapped members.
            if (slot != actor && units[slot])
                RaiseMp(*units[slot], kSwapMp.mp);
        }
    }
    // The swap costs the actor its turn; the member entering the front row starts part-way.
    gauges[actor] = kSwapOutGauge.base + kSwapOutGauge.perLevel * SkillLevel(actor, kSwapOutGauge.skill);
    // Handles the slot outside the front row: for 1 and 6 only gauges[6] is set, under the number
    // the member holds before the exchange. A swap within the front row sets none.
    for (const int slot : { first, second }) {
        if (slot < kFrontSlots)
            continue;
        gauges[slot] = kSwapInGauge.base + kSwapInGauge.perLevel * SkillLevel(actor, kSwapInGauge.skill);
        static_assert(kSwapInAct.cause == GaugeCause::SwappedIn);
        // The start value above depends on the actor's skill, this one on the skill of the slot's
        // own member, and it replaces that value.
        if (SkillLevel(slot, kSwapInAct.skill) != 0)
            gauges[slot] = kSwapInAct.gauge;
    }
    // Works only while the acting member stands in slot 0. It reaches the front row as it is
    // before the exchange, so a member about to leave is included and the one coming in is not.
    if (const int l = SkillLevel(actor, kLeaderSwapGuard.skill); l >= 1 && actor == 0) {
        for (int slot = 0; slot < kFrontSlots; ++slot) {
            if (!units[slot])
                continue;
            RaiseStats(*units[slot], kLeaderSwapGuard.stats, PercentAt(kLeaderSwapGuard, l));
        }
    }
}

void CBattle::CommandSwapRun()
{
    // Tested for equality so the exchange happens once; the frame count must therefore land
    // exactly on this value.
    if (system->SceneFrame == kSwapExchangeFrame) {
        const int first = commandSubCursor;
        const int second = commandTarget;
        // Both hooks run before SwapSlots, so they receive the slots from before the exchange.
        for (const int slot : { first, second }) {
            if (slot < kFrontSlots)
                OnLeaveFront(slot);
            else
                OnEnterFront(slot);
        }
        SwapSlots(first, second);
        // The party's saved formation has to change together with the units, or the two would
        // disagree about who stands where.
        std::swap(party->FormationSlots[first], party->FormationSlots[second]);
        // The actor index follows its member: acting from 1 and swapping with 6 makes it 6.
        // Without the else, the second test would turn it straight back.
        if (actorSlot == first)
            actorSlot = second;
        else if (actorSlot == second)
            actorSlot = first;
    }
    if (system->SceneFrame >= kSwapEndFrame)
        LeaveCommand();
}

void CBattle::CommandInspect()
{
    CSystem& sys = *system;
    const int slot = commandSubCursor;
    // Sideways moves wrap within each row: right leads from 3 to 0, from 14 to 12 and from 16 to
    // 15. Occupied or not, any slot on the path can be reached.
    int moved = -1;
    if (Triggered(sys, CSystem::kInputUp))
        moved = InspectUp(slot);
    else if (Triggered(sys, CSystem::kInputDown))
        moved = InspectDown(slot);
    else if (Triggered(sys, CSystem::kInputRight))
        moved = slot == 3 ? 0 : slot == 14 ? 12 : slot == 16 ? 15 : slot + 1;
    else if (Triggered(sys, CSystem::kInputLeft))
        moved = slot == 0 ? 3 : slot == 12 ? 14 : slot == 15 ? 16 : slot - 1;
    if (moved >= 0) {
        commandSubCursor = moved;
        sys.PlaySe(sys.SeSelect);
    } else if (Triggered(sys, CSystem::kInputCancel)) {
        SetCommandState(kMenuMain, sys.SeCancel);
    }
}

// Lists the actor's own spells first, then borrowed ones. Entries are ids alone; the level is
// asked for later through SpellLevel, for the actor and not the lender. Nothing removes
// duplicates, so a spell known to both appears twice.
void CBattle::BuildSpellList(int roster)
{
    spellCount = 0;
    // A zero marks an unused entry, which CommandMain skips when it reads the costs.
    std::fill_n(spellList, kSpellListLength, 0);
    // Once the list is full, further spells are dropped silently; borrowed ones are the first to
    // go, since they come last.
    const auto append = [this](int id) {
        if (spellCount < kSpellListLength)
            spellList[spellCount++] = id;
    };
    // Leaves the list empty, and CommandMain then answers with the error sound.
    if (roster <= 0 || roster >= kRosterSize || !party->Characters[roster])
        return;
    for (const SkillSlot& skill : party->Characters[roster]->SkillSlots) {
        // Accepts learned ids from 500 to 999 and from 1300 up, so 1200 is left out.
        if (skill.Level >= 1 && ((skill.Id >= 500 && skill.Id <= 999) || skill.Id >= 1300))
            append(skill.Id);
    }
    if (SkillLevel(actorSlot, passive_rule::kBorrowedSurcharge.skill) < 1)
        return;
    // Borrowed: the other front members' character spells (their skill slots 30-59), never their sub-class actions.
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        if (slot == actorSlot || !units[slot])
            continue;
        const CCharacter* lender = party->Characters[units[slot]->Id].get();
        for (int i = 30; i < kSkillSlots; ++i) {
            const SkillSlot& skill = lender->SkillSlots[i];
            // Ids from 1300 up count for the actor's own list but can't be borrowed.
            if (skill.Level >= 1 && skill.Id >= 500 && skill.Id <= 999)
                append(skill.Id);
        }
    }
}
