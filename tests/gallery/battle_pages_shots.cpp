// The battle's sub-pages a ready member opens from the commands: the inspect cursor, the targets of each kind a
// spell asks for, the swap's two picks and its run; then the escape and the roads after a lost battle.
#include "battle/battle.h"
#include "battle/battle_start.h"
#include "dungeon/dungeon.h"
#include "gallery/gallery.h"
#include "spells/action/spell.h"
#include "support/main_road.h"
#include "system/system.h"
#include "tables/screen_labels.h"

#include <algorithm>

namespace {

/// The action the escape command queues; the battle's escaped state lasts one frame, after the action's playback.
constexpr int kEscapeAction = 10070;

bool AtCommands(const CBattle& battle)
{
    return battle.state == CBattle::kStateCommand && battle.commandState == CBattle::kMenuMain;
}

/// Moves the command cursor to `command`, then decides.
bool ChooseCommand(Gallery& g, int command)
{
    const CBattle& battle = *g.GameState().Battle;
    return g.PressUntil(
               DX_PAD_DOWN, 40, [&] { return battle.commandCursor == command; }, "the command")
        && g.Leg(g.Road().Press(DX_PAD_DECIDE), "the command chosen");
}

void BackToCommands(Gallery& g)
{
    const CBattle& battle = *g.GameState().Battle;
    g.PressUntil(
        DX_PAD_CANCEL, 120, [&] { return AtCommands(battle); }, "back to the commands");
}

// The shot of each spell target page the member's spells lead to, each spell tried once from the list.
struct TargetShot {
    int menu;
    const char* name;
};
constexpr TargetShot kTargetShots[] = {
    { CBattle::kMenuSpellConfirm, "battle-self-confirm" },
    { CBattle::kMenuSpellOpponent, "battle-spell-target" },
    { CBattle::kMenuSpellAlly, "battle-ally-target" },
};

} // namespace

void SpellTargets(Gallery& g)
{
    const CBattle& battle = *g.GameState().Battle;
    if (!ChooseCommand(g, labels::kSpell) || battle.commandState != CBattle::kMenuSpellList) {
        BackToCommands(g);
        return;
    }
    g.Road().Step(10);
    for (int spell = 0; spell < battle.spellCount; ++spell) {
        g.Road().Press(DX_PAD_DECIDE);
        g.Road().Step(20);
        for (const TargetShot& shot : kTargetShots)
            if (battle.commandState == shot.menu && !g.Taken(shot.name))
                g.Shot(shot.name);
        if (battle.commandState != CBattle::kMenuSpellList
            && !g.PressUntil(
                DX_PAD_CANCEL, 60, [&] { return battle.commandState == CBattle::kMenuSpellList; }, "back to the list"))
            return;
        g.Road().Press(DX_PAD_DOWN);
    }
    BackToCommands(g);
}

bool SpellTargetsShot(const Gallery& g)
{
    return std::ranges::all_of(kTargetShots, [&](const TargetShot& shot) { return g.Taken(shot.name); });
}

void BattleSubPages(Gallery& g)
{
    const CBattle& battle = *g.GameState().Battle;
    if (!AtCommands(battle))
        return;
    // Cancel on the commands inspects the units, from the first member on; right moves to the next.
    if (g.PressUntil(
            DX_PAD_CANCEL, 20, [&] { return battle.commandState == CBattle::kMenuInspect; }, "the inspect cursor")) {
        g.Road().Press(DX_PAD_RIGHT);
        g.Road().Step(20);
        g.Shot("battle-inspect");
        BackToCommands(g);
    }
    SpellTargets(g);
    // The swap: the member to move, the place to move it to, and the exchange of the first two front members,
    // which takes the member's turn.
    if (!ChooseCommand(g, labels::kSwap)
        || !g.StepUntil(
            20, [&] { return battle.commandState == CBattle::kMenuSwapFirst; }, "the swap"))
        return;
    g.Road().Step(20);
    g.Shot("battle-swap");
    if (!g.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return battle.commandState == CBattle::kMenuSwapSecond; }, "the swap's place"))
        return;
    g.Road().Press(DX_PAD_RIGHT);
    g.Road().Step(20);
    g.Shot("battle-swap-reserve");
    if (g.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return battle.commandState == CBattle::kMenuSwapRunning; }, "the swap's run")) {
        g.Road().Step(8);
        g.Shot("battle-swap-running");
    }
}

// A random battle, met as the floor's encounters meet it, left by the escape command, tried by each member in turn
// until the party gets away.
void Escape(Gallery& g)
{
    const CBattle& battle = *g.GameState().Battle;
    if (!Encounter(g))
        return;
    const auto fleeing = [&] {
        return battle.state == CBattle::kStateAction && battle.currentSpell
            && battle.currentSpell->number == kEscapeAction;
    };
    for (int guard = 0; guard < 20000 && g.System().SceneCode == CSystem::kSceneBattle; ++guard) {
        if (fleeing()) {
            g.Road().Step(20);
            if (fleeing())
                g.Shot("battle-escape");
            break;
        }
        if (AtCommands(battle) && battle.commandCursor != labels::kEscape)
            g.Road().Press(DX_PAD_DOWN);
        else if (AtCommands(battle))
            g.Road().Press(DX_PAD_DECIDE);
        else
            g.Road().Step();
    }
    g.PressUntil(
        DX_PAD_DECIDE, 3000, [&] { return DungeonIdle(g); }, "back on the floor after the escape");
}

// A battle lost as an event's battle that offers a retry: the offer, the retry taken, and the rematch lost again,
// this time going home. The random battle the legs start is made an event's battle for it (staged: only an event
// starts one, and the gallery has none on the first floor that does).
void RetryOffer(Gallery& g)
{
    CBattle& battle = *g.GameState().Battle;
    if (!g.Leg(road::StartRandomBattle(g.Road()), "a battle to lose and retry"))
        return;
    battle.SetBattleType(kBattleEventRetry);
    const auto lose = [&](int until) {
        for (int guard = 0; guard < 40000; ++guard) {
            if (battle.state == CBattle::kStateDefeat && battle.defeatStage == until)
                return true;
            if (g.System().SceneCode != CSystem::kSceneBattle)
                return false;
            if (battle.state == CBattle::kStateDefeat)
                g.Road().Press(DX_PAD_DECIDE);
            else if (AtCommands(battle) && battle.commandCursor != labels::kConcentrate)
                g.Road().Press(DX_PAD_DOWN);
            else if (battle.state == CBattle::kStateCommand)
                g.Road().Press(DX_PAD_DECIDE);
            else
                g.Road().Step();
        }
        return false;
    };
    if (!g.Leg(lose(CBattle::kDefeatChoice) || g.Road().Fail("the retry offer"), "the retry offer"))
        return;
    g.Road().Step(70);
    g.Shot("battle-retry-offer");
    if (!g.PressUntil(
            DX_PAD_DECIDE, 120, [&] { return battle.defeatStage == CBattle::kDefeatRetry; }, "the retry"))
        return;
    g.Road().Step(20);
    g.Shot("battle-retry");
    if (!g.Leg(lose(CBattle::kDefeatChoice) || g.Road().Fail("the rematch lost"), "the rematch lost"))
        return;
    g.PressUntil(
        DX_PAD_DOWN, 120, [&] { return battle.retryCursor == 1; }, "the way home");
    if (g.PressUntil(
            DX_PAD_DECIDE, 120, [&] { return battle.defeatStage == CBattle::kDefeatToTown; }, "the way home taken")) {
        g.Road().Step(20);
        g.Shot("battle-defeat-to-town");
    }
    if (g.StepUntil(
            600, [&] { return g.System().SceneCode == CSystem::kSceneTown; }, "home after the rematch"))
        g.Leg(road::ReachHubMenu(g.Road()), "the hub after the rematch");
}
