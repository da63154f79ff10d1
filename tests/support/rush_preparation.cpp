#include "support/rush_preparation.h"

#include "battle/battle.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "menu/menu.h"
#include "party/character.h"
#include "platform/dx.h"
#include "support/battle_policy.h"
#include "support/main_road.h"
#include "support/route_driver.h"
#include "support/side_roads.h"
#include "support/skill_plan.h"
#include "support/stage_saves.h"
#include "support/town_leg.h"
#include "support/town_tour.h"
#include "system/system.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace road {
namespace {

    constexpr int kCampFormationEntry = 4;
    constexpr int kCampRestEntry = 6;
    constexpr int kPointsPerFloor = 100;
    /// The tries a long fight is given: a lost one sends the party home, and it sets out again. From the save before
    /// the second rush (seeds 1 to 20) the party won 13 of 52 tries; in the post-game stage on five seeds, 4 of 23. At
    /// one try in six, ten tries all lose one time in six, twenty one time in forty.
    constexpr int kLongFightTries = 20;
    /// Twice the longest rush the policy has won (41,000 frames): a fight still running then has gone wrong.
    constexpr int kLongFightFrames = 100000;
    /// The turns in a row that neither side hurts the other before the fight is given up. From the same save, the
    /// tries that ended by a victory or a defeat stood still for at most 48 turns in a row; the six that stood still
    /// for good (a lone weapon attacker taking one HP a blow off 9308, whose blows it wins back) had reached 386 to
    /// 409 still turns by the 100,000th frame, and pass 100 about 25,000 frames after they begin.
    constexpr int kStillTurns = 100;
    constexpr int kEventFrames = 40000;

    const CParty& PartyOf(Replay& r)
    {
        return *r.harness().game().Party;
    }

    /// What a member brings to a battle as it stands: its HP by the higher of its attack and magic.
    long long Strength(const CCharacter& c)
    {
        return c.StatFinal[kStatMaxHp] * std::max(c.StatFinal[kStatAttack], c.StatFinal[kStatMagic]);
    }

    /// Back from a camp page to where the camp was opened: the floor or the hub.
    bool CloseCamp(Replay& r)
    {
        return r.PressUntil(
                   DX_PAD_CANCEL, 200, [&] { return r.Sys().SceneCode != CSystem::kSceneMenu; }, "the camp closed")
            && (r.Sys().SceneCode == CSystem::kSceneTown ? ReachHubMenu(r)
                                                         : r.StepUntil(
                                                             200, [&] { return DungeonIdle(r); }, "the floor again"));
    }

    /// The floor's deepest lit warp point: where the walk to a cell of it sets out from.
    int PointOn(Replay& r, int floor)
    {
        int point = 0;
        for (const WarpRow& row : kWarpRows) {
            if (row.code / kPointsPerFloor == floor && r.Events().EventFlag[row.code] == CEventList::kFlagDone)
                point = std::max(point, row.code);
        }
        return point;
    }

    enum class FightEnd { Won, Lost, Stalled, Failed };

    /// The HP of the enemies standing.
    std::int64_t EnemyHp(const CBattle& battle)
    {
        std::int64_t hp = 0;
        for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
            if (const CUnit* unit = battle.units[slot].get())
                hp += unit->Hp;
        }
        return hp;
    }

    /// The party's members standing, front row and reserve.
    int Standing(const CBattle& battle)
    {
        int standing = 0;
        for (int slot = 0; slot < kPartySlots; ++slot)
            standing += battle.units[slot] && battle.units[slot]->Hp > 0;
        return standing;
    }

    /// The road's table for a fight that goes on through stage after stage: a member below three fifths of its HP
    /// steps back for a fresher reserve member (whose HP comes back each time its gauge fills in the reserve), and a
    /// reserve member who hits the enemy at hand at least as hard takes the actor's place at any turn, as the stages
    /// call for blows and spells by turns. From the save before the second rush, the party at levels 327 to 370 with
    /// its healer in front won 1 of 14 tries (seeds 1 to 14) by the road's table as it stands, 4 of them stalled on the
    /// eighth shadow with a lone attacker that cannot pass its defence; by this one 6 of the same 14.
    PolicyTable LongFightTable()
    {
        constexpr int kRestBelowPercent = 60;
        constexpr int kRelievedByOneAsHard = 1;
        PolicyTable table = RoadPolicy();
        for (PolicyRow& row : table) {
            if (row.move == PolicyMove::Relieve)
                row = { PolicyMove::Relieve, kRelievedByOneAsHard };
        }
        const auto stepIn = std::ranges::find(table, PolicyMove::StepIn, &PolicyRow::move);
        table.insert(stepIn + 1, { PolicyMove::Rest, kRestBelowPercent });
        return table;
    }

    /// The running battle fought by the long fight's table; each stage of a rush that comes up is named in the log with
    /// the frame it came at. Won: the victory played out; lost: the game over played out to the town's hub menu;
    /// stalled: the fight stood still for `kStillTurns` turns and is left as it stands.
    FightEnd FightLong(Replay& r, int event, int tries)
    {
        CBattle& battle = *r.harness().game().Battle;
        BattlePolicy policy(battle, LongFightTable());
        StallWatch watch;
        r.Hold(0);
        int stage = -1;
        std::string stages;
        int frame = 0;
        int still = 0;
        int longestStill = 0;
        bool commanding = false;
        for (; frame < kLongFightFrames && still < kStillTurns; ++frame) {
            if (battle.state == CBattle::kStateVictory || battle.state == CBattle::kStateDefeat)
                break;
            if (battle.state == CBattle::kStateCommand && stage < 0)
                std::printf("long fight: event %d, try %d, %s\n", event, tries, LineUp(battle).c_str());
            if (battle.state == CBattle::kStateCommand && battle.battleType != stage) {
                stage = battle.battleType;
                watch.NewEnemy();
                stages += " "
                    + std::to_string(battle.units[kFirstEnemySlot + 1] ? battle.units[kFirstEnemySlot + 1]->Id : 0)
                    + "@" + std::to_string(frame);
            }
            if (battle.state == CBattle::kStateCommand && !commanding) {
                still = watch.Note(EnemyHp(battle), Standing(battle));
                longestStill = std::max(longestStill, still);
            }
            commanding = battle.state == CBattle::kStateCommand;
            const int press = policy.NextPress();
            if (!(press != 0 ? r.Press(press) : r.Step()))
                return FightEnd::Failed;
        }
        const bool won = battle.state == CBattle::kStateVictory;
        const bool stalled = still >= kStillTurns;
        const char* outcome = won ? "won" : stalled ? "stalled" : "lost";
        std::printf("long fight: event %d, try %d, %s after %d frames (at most %d turns in a row still); stages (first "
                    "enemy@frame):%s%s\n",
            event, tries, outcome, frame, longestStill, stages.c_str(),
            won ? "" : ("; left:" + route::StandingEnemies(battle)).c_str());
        if (stalled)
            return FightEnd::Stalled;
        if (!won && battle.state != CBattle::kStateDefeat) {
            r.Fail("the long fight of event " + std::to_string(event) + " never ended");
            return FightEnd::Failed;
        }
        const bool out = r.PressUntil(
            DX_PAD_DECIDE, kEventFrames, [&] { return r.Sys().SceneCode != CSystem::kSceneBattle; },
            won ? "the victory played out" : "the defeat played out");
        if (!out)
            return FightEnd::Failed;
        return won ? FightEnd::Won : ReachHubMenu(r) ? FightEnd::Lost : FightEnd::Failed;
    }

} // namespace

int StallWatch::Note(std::int64_t enemyHp, int standing)
{
    // The turn that begins a stretch counts none of its own; each one after it may take one HP more.
    if (still >= 0 && enemyAtStart - enemyHp <= still + 1 && standing >= standingAtStart)
        return ++still;
    enemyAtStart = enemyHp;
    standingAtStart = standing;
    still = 0;
    return still;
}

std::array<int, kFormationSlots> LongFightFormation(
    const CParty& party, const std::array<int, kFormationSlots>& formation)
{
    std::array<int, kFormationSlots> wanted = formation;
    const auto healer = [&](int member) {
        return member > 0 && member < kRosterSize && party.Characters[member]
            && RoleOf(*party.Characters[member]) == SkillRole::Healer;
    };
    const auto front = wanted.begin() + kFrontSlots;
    if (std::any_of(wanted.begin(), front, healer))
        return wanted;
    auto best = wanted.end();
    for (auto member = front; member != wanted.end(); ++member) {
        if (healer(*member)
            && (best == wanted.end() || Strength(*party.Characters[*member]) > Strength(*party.Characters[*best])))
            best = member;
    }
    if (best == wanted.end())
        return wanted;
    // The weakest of the front row waits first in the reserve, where it steps in as the first member falls.
    const auto weakest = std::min_element(wanted.begin(), front, [&](int a, int b) {
        return a == 0 || (b != 0 && Strength(*party.Characters[a]) < Strength(*party.Characters[b]));
    });
    // The healer first heads the reserve, then the front members behind the weakest close up in front of it.
    std::rotate(front, best, best + 1);
    std::rotate(weakest, weakest + 1, front + 1);
    return wanted;
}

bool LineUp(Replay& r, const std::array<int, kFormationSlots>& wanted)
{
    const CParty& party = PartyOf(r);
    if (std::ranges::equal(wanted, party.FormationSlots))
        return true;
    const CMenu& menu = *r.harness().game().Menu;
    if (!OpenCampPage(r, kCampFormationEntry))
        return false;
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const int member = wanted[size_t(slot)];
        // A slot left empty takes no one: whoever stands there moves on to the slot wanted for it.
        if (member == 0 || party.FormationSlots[slot] == member)
            continue;
        const auto from = std::ranges::find(party.FormationSlots, member);
        if (from == std::end(party.FormationSlots))
            return r.Fail("member " + std::to_string(member) + " is not in the formation to line up");
        const int source = int(from - std::begin(party.FormationSlots));
        // The occupied slot is picked first, then the slot it goes to; the two swap.
        for (int press = FormationGridPress(menu.FormationFirst, source); press != 0;
             press = FormationGridPress(menu.FormationFirst, source)) {
            if (!r.Press(press))
                return false;
        }
        if (!r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return menu.FormationState == CMenu::kFormationSecond; }, "the slot picked"))
            return false;
        for (int press = FormationGridPress(menu.FormationSecond, slot); press != 0;
             press = FormationGridPress(menu.FormationSecond, slot)) {
            if (!r.Press(press))
                return false;
        }
        if (!r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return menu.FormationState == CMenu::kFormationSwapping; }, "the swap")
            || !r.StepUntil(
                60, [&] { return menu.FormationState == CMenu::kFormationFirst; }, "the swap done")
            || party.FormationSlots[slot] != member)
            return r.Failure().empty() ? r.Fail("member " + std::to_string(member) + " did not move") : false;
    }
    return CloseCamp(r);
}

bool RestAtCamp(Replay& r)
{
    const CMenu& menu = *r.harness().game().Menu;
    return OpenCampPage(r, kCampRestEntry)
        && r.PressUntil(
            DX_PAD_LEFT, 4, [&] { return r.Sys().YesNoCursor == 0; }, "Yes")
        && r.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return menu.RestState == CMenu::kActing; }, "the rest")
        && r.StepUntil(
            100, [&] { return menu.MenuPage == CMenu::kPageMain; }, "the rest done")
        && CloseCamp(r);
}

bool MeetPrepared(Replay& r, const StoryStep& step)
{
    for (int tries = 1;; ++tries) {
        // Made ready in the town as for every story battle, saved, then lined up for the long fight.
        const int point = PointOn(r, step.floor);
        if (!TownLeg(r, LevelFor(step, r.Events(), PartyOf(r))) || !SaveToSlot(r, stage::kSaveSlot) || point == 0
            || !WarpToPoint(r, point))
            return r.Failure().empty() ? r.Fail("no lit warp point on floor " + std::to_string(step.floor)) : false;
        std::array<int, kFormationSlots> formation;
        std::ranges::copy(PartyOf(r).FormationSlots, formation.begin());
        const auto door = FreeNeighbour(r, step.at.x, step.at.y);
        if (!door)
            return r.Fail("no free cell beside event " + std::to_string(step.number));
        if (!WalkTo(r, door->first, door->second, FightByPolicy)
            || !LineUp(r, LongFightFormation(PartyOf(r), formation)) || !RestAtCamp(r))
            return false;
        r.Sys().YesNoCursor = 0;
        if (!StepOnto(
                r, step.at.x, step.at.y, [&] { return r.Sys().SceneCode == CSystem::kSceneEvent; }, FightByPolicy))
            return false;
        // Won stands for a fight not lost: the event plays on until the party stands idle.
        FightEnd end = FightEnd::Won;
        for (int frame = 0; frame < kEventFrames && end == FightEnd::Won; ++frame) {
            if (DungeonIdle(r))
                return true;
            if (r.Sys().SceneCode == CSystem::kSceneBattle) {
                end = FightLong(r, step.number, tries);
                if (end == FightEnd::Failed)
                    return false;
                continue;
            }
            if (!(r.Sys().SceneCode == CSystem::kSceneEvent ? r.Press(DX_PAD_DECIDE) : r.Step()))
                return false;
        }
        if (end == FightEnd::Won)
            return r.Fail("event " + std::to_string(step.number) + " never played out");
        if (tries == kLongFightTries)
            return r.Fail("the long fight of event " + std::to_string(step.number) + " was lost "
                + std::to_string(tries) + " times");
        if (end == FightEnd::Stalled) {
            // No command ends a story battle that stands still: the player closes the game and loads the save.
            r.harness().Restart();
            if (!LoadFromTitle(r, stage::kSaveSlot))
                return false;
        }
    }
}

} // namespace road
