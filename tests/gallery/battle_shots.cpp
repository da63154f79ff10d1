// A late floor's battle, which the legs' game meets after the story's end: its full enemy row and the wards a member
// behind the front row gives. The battle's pages are shot by their routes (support/play_routes.cpp), each in a game of
// its own.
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
