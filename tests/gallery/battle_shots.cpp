// Battles: the commands, spell lists, targets, an action, the victory, a game over and a late floor's battle.
#include "battle/battle.h"
#include "battle/battle_start.h"
#include "dungeon/dungeon.h"
#include "gallery/gallery.h"
#include "party/character.h"
#include "party/party.h"
#include "support/main_road.h"
#include "system/system.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <vector>

namespace {

// The next member's spell list with the description of its first spell, then back to the commands.
void BattleSpellList(Gallery& g)
{
    const CBattle& battle = *g.GameState().Battle;
    if (!g.StepUntil(
            3000, [&] { return battle.state == CBattle::kStateCommand && battle.commandState == CBattle::kMenuMain; },
            "the next command"))
        return;
    g.Road().Press(DX_PAD_DOWN);
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(20);
    if (battle.commandState == CBattle::kMenuSpellList)
        g.Shot("battle-spells");
    g.PressUntil(
        DX_PAD_CANCEL, 60, [&] { return battle.commandState == CBattle::kMenuMain; }, "back to the commands");
    g.PressUntil(
        DX_PAD_UP, 20, [&] { return battle.commandCursor == 0; }, "the attack command");
}

} // namespace

void DungeonAndBattle(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    const CBattle& battle = *g.GameState().Battle;
    if (!FirstFloorWithIntro(g))
        return;
    g.Road().Step(30);
    g.Shot("dungeon-view");
    g.Road().Press(DX_PAD_MENU);
    g.Road().Step(40);
    g.Shot("dungeon-full-map");
    g.PressUntil(
        DX_PAD_MENU, 60, [&] { return dungeon.DungeonState == CDungeon::kStateIdle; }, "the map closed");
    HardModeRefusal(g);
    LateFloor(g);
    if (!g.Leg(road::StartRandomBattle(g.Road()), "a battle"))
        return;
    // The opening's wipe, then the gauges running until the first member is ready.
    g.Road().Step(20);
    if (battle.state == CBattle::kStateOpening)
        g.Shot("battle-opening");
    if (g.StepUntil(
            2000, [&] { return battle.state == CBattle::kStateTime; }, "the gauges"))
        g.Shot("battle-time");
    if (!g.StepUntil(
            2000, [&] { return battle.state == CBattle::kStateCommand && battle.commandState == 0; },
            "the command menu"))
        return;
    g.Road().Step(20);
    g.Shot("battle-command");
    // The spell list of the first member to act, then back to the attack command.
    g.Road().Press(DX_PAD_DOWN);
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(20);
    g.Shot("battle-spell-list");
    g.Road().Press(DX_PAD_CANCEL);
    g.Road().Step(10);
    g.Road().Press(DX_PAD_UP);
    g.Road().Step(10);
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(20);
    g.Shot("battle-target");
    g.Road().Press(DX_PAD_DECIDE);
    if (g.StepUntil(
            300, [&] { return battle.state == CBattle::kStateAction; }, "the action")) {
        g.Road().Step(25);
        g.Shot("battle-action");
    }
    BattleSpellList(g);
    // The second member's command: the standing picture over the enemies and their plates.
    if (battle.state == CBattle::kStateCommand && battle.commandState == CBattle::kMenuMain)
        g.Shot("battle-command-plates");
    BattleSubPages(g);
    // Attacks until the result screen stands.
    for (int guard = 0; guard < 20000 && battle.state != CBattle::kStateVictory; ++guard) {
        if (g.System().SceneCode != CSystem::kSceneBattle)
            break;
        if (battle.state == CBattle::kStateCommand && battle.commandState == CBattle::kMenuMain && !SpellTargetsShot(g))
            SpellTargets(g);
        if (battle.state == CBattle::kStateCommand)
            g.Road().Press(DX_PAD_DECIDE);
        else
            g.Road().Step();
    }
    if (battle.state == CBattle::kStateVictory) {
        g.Road().Step(150);
        g.Shot("battle-victory");
        // Decide ends the tally; the battle fades out, and the floor comes back after it.
        if (g.PressUntil(
                DX_PAD_DECIDE, 600, [&] { return battle.victoryStage == CBattle::kVictoryLeaving; },
                "the tally ended")) {
            g.Road().Step(10);
            g.Shot("battle-victory-leaving");
        }
        if (g.StepUntil(
                600,
                [&] {
                    return g.System().SceneCode == CSystem::kSceneDungeon
                        && dungeon.DungeonState == CDungeon::kStateAfterBattle && g.System().SceneFrame >= 10;
                },
                "the floor after the battle"))
            g.Shot("dungeon-after-battle");
    }
    g.PressUntil(
        DX_PAD_DECIDE, 3000,
        [&] { return dungeon.DungeonState == CDungeon::kStateIdle && g.System().SceneCode == CSystem::kSceneDungeon; },
        "back on the floor");
}

namespace {

// The road after the game-over screen of an event's battle whose event goes on after a loss (staged: the random
// battle is made one, and no event is running, so the floor takes over again).
void EventGoesOn(Gallery& g)
{
    CBattle& battle = *g.GameState().Battle;
    battle.SetBattleType(kBattleEventGoesOn);
    if (g.PressUntil(
            DX_PAD_DECIDE, 300, [&] { return battle.defeatStage == CBattle::kDefeatEventGoesOn; },
            "the event going on")) {
        g.Road().Step(20);
        g.Shot("battle-defeat-event-goes-on");
    }
    g.StepUntil(
        300, [&] { return DungeonIdle(g); }, "the floor after the event's battle");
}

} // namespace

void GameOver(Gallery& g)
{
    const CBattle& battle = *g.GameState().Battle;
    for (int tries = 0; tries < 30; ++tries) {
        if (!g.Leg(road::StartRandomBattle(g.Road()), "a battle to lose"))
            return;
        for (int guard = 0; guard < 20000; ++guard) {
            if (g.System().SceneCode != CSystem::kSceneBattle && battle.state != CBattle::kStateDefeat)
                break;
            if (battle.state == CBattle::kStateDefeat) {
                g.Road().Step(250);
                g.Shot("battle-game-over");
                EventGoesOn(g);
                return;
            }
            // Every member concentrates, the fourth command, and the enemies win in the end.
            if (battle.state == CBattle::kStateCommand && battle.commandState == 0 && battle.commandCursor != 3)
                g.Road().Press(DX_PAD_DOWN);
            else if (battle.state == CBattle::kStateCommand)
                g.Road().Press(DX_PAD_DECIDE);
            else
                g.Road().Step();
        }
        g.Road().Hold(0);
        g.StepUntil(
            3000, [&] { return g.System().SceneCode == CSystem::kSceneDungeon; }, "back on the floor");
        g.StepUntil(
            600, [&] { return g.GameState().Dungeon->DungeonState == CDungeon::kStateIdle; }, "idle on the floor");
    }
}

namespace {

// The member who watches over the others from anywhere in the party, and the two wards that show as passive rows in
// the others' effect lists.
constexpr int kWardingMember = 47;
constexpr int kWardSkills[] = { 338, 339 };

// Joins the warding member behind the front row with both wards learnt, so that a battle's command menu lists them.
void JoinWardingMember(CParty& party)
{
    const auto slot = std::find(party.FormationSlots + kFrontRowSlots, party.FormationSlots + kFormationSlots, 0);
    if (slot == party.FormationSlots + kFormationSlots || !party.Characters[kWardingMember])
        return;
    party.JoinedFlag[kWardingMember] = 1;
    *slot = kWardingMember;
    for (SkillSlot& skill : party.Characters[kWardingMember]->SkillSlots)
        if (std::ranges::find(kWardSkills, skill.Id) != std::end(kWardSkills))
            skill.Level = std::max(skill.Level, 1);
}

// The floor's groups of five are rare: the enemy slots an encounter left empty are filled for the shot, while the
// battle opens, with the floor's own candidates in turn, each created the way an encounter creates it.
void FillEnemyRow(CBattle& battle)
{
    std::vector<EncounterEntry> kinds;
    for (const EncounterEntry& entry : battle.EncounterPool) {
        if (entry.number == 0)
            break;
        if (std::ranges::find(kinds, entry.number, &EncounterEntry::number) == kinds.end())
            kinds.push_back(entry);
    }
    size_t next = 0;
    for (int slot = kFirstEnemySlot; slot < kSlotCount && !kinds.empty(); ++slot)
        if (!battle.units[slot]) {
            const EncounterEntry& kind = kinds[next++ % kinds.size()];
            battle.CreateEnemy(slot, kind.number, kind.variant);
        }
}

} // namespace

// A random battle of the last warp point's floor as it opens, its enemy row full and its enemies' plates read; then the
// first member's command with the effect list of the wards the member behind the front row gives. A party of the first
// floor meets enemies that act before it: once the first shot is taken, the first member's gauge is filled, so that it
// chooses before the enemies have felled the party. The battle is lost then and the gallery ends with it.
void LateFloorBattle(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    CBattle& battle = *g.GameState().Battle;
    const WarpRow& row = kWarpRows[std::size(kWarpRows) - 1];
    JoinWardingMember(*g.GameState().Party);
    // The game-over screen shot before the ending was left standing: the battle is put away as leaving it does.
    battle.Reset();
    dungeon.Floor = row.code / 100;
    dungeon.LoadFloor(dungeon.Floor);
    dungeon.PosX = row.x;
    dungeon.PosY = row.y;
    g.System().SceneCode = CSystem::kSceneDungeon;
    g.System().SceneFrame = 1;
    const auto inBattle = [&] { return g.System().SceneCode == CSystem::kSceneBattle; };
    // The floor's encounters may start a battle on the first idle frame already.
    if (!g.StepUntil(
            300, [&] { return DungeonIdle(g) || inBattle(); }, "the late floor")
        || (!inBattle() && !g.Leg(road::StartRandomBattle(g.Road()), "a late battle")))
        return;
    FillEnemyRow(battle);
    if (!g.StepUntil(
            2000, [&] { return inBattle() && battle.state != CBattle::kStateOpening; }, "the late battle's opening"))
        return;
    g.Shot("battle-late-floor");
    battle.gauges[0] = kGaugeReady;
    if (g.StepUntil(
            3000, [&] { return battle.state == CBattle::kStateCommand && battle.commandState == CBattle::kMenuMain; },
            "a command in the late battle")) {
        g.Road().Step(20);
        g.Shot("battle-late-passives");
    }
}
