#include "support/route_battles.h"

#include "battle/battle.h"
#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "support/battle_policy.h"
#include "support/drive_state.h"
#include "support/main_road.h"
#include "support/status_up_plan.h"
#include "system/system.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace route {
namespace {

    /// The tries a story battle is given: the first and the game-over screen's rematches.
    constexpr int kStoryTries = 5;

    /// Frames a battle may go without moving before it is given up: far more than the longest round of actions.
    constexpr int kStandStillFrames = 20000;

    /// Whether a battle still moves: a unit beaten or brought in, or either side's HP at a new low since the last
    /// such change. A long battle that moves (a boss that copies itself at half HP, beaten one copy at a time) is
    /// played out; one where each side heals what the other takes stands still.
    class Progress {
    public:
        explicit Progress(const CBattle& battle) : battle(battle) {}

        /// True when the frame just played moved the battle.
        bool Moved()
        {
            const Side party = Read(0, kPartySlots);
            const Side enemies = Read(kFirstEnemySlot, kSlotCount);
            bool moved = party.units != lowParty.units || enemies.units != lowEnemies.units;
            if (moved) {
                lowParty = party;
                lowEnemies = enemies;
                return true;
            }
            if (party.hp < lowParty.hp) {
                lowParty.hp = party.hp;
                moved = true;
            }
            if (enemies.hp < lowEnemies.hp) {
                lowEnemies.hp = enemies.hp;
                moved = true;
            }
            return moved;
        }

    private:
        struct Side {
            int units = -1;
            std::int64_t hp = 0;
        };

        Side Read(int first, int end) const
        {
            Side side{ 0, 0 };
            for (int slot = first; slot < end; ++slot) {
                if (const CUnit* unit = battle.units[slot].get(); unit && unit->Hp > 0) {
                    ++side.units;
                    side.hp += unit->Hp;
                }
            }
            return side;
        }

        const CBattle& battle;
        Side lowParty;
        Side lowEnemies;
    };

    /// The front row's status-up steps and worn items, for the table of the story's fights.
    std::string FrontBuild(const CBattle& battle, const CParty& party)
    {
        std::string text;
        for (int slot = 0; slot < kFrontSlots; ++slot) {
            const CUnit* unit = battle.units[slot].get();
            if (!unit || unit->Id < 1 || unit->Id >= kRosterSize)
                continue;
            const CCharacter& c = *party.Characters[unit->Id];
            text += (text.empty() ? "" : "; ") + std::to_string(unit->Id) + " steps "
                + std::to_string(c.StatPoints[road::kHpRow]) + " HP / " + std::to_string(c.StatPoints[road::kAttackRow])
                + " attack / " + std::to_string(c.StatPoints[road::kMagicRow]) + " magic / "
                + std::to_string(c.StatPoints[road::kSpeedRow]) + " speed, worn";
            for (const int item : c.EquipSlots)
                text += " " + std::to_string(item);
        }
        return text;
    }

    /// The id of the wanderer a wanderer battle fights: the first one on the leader's cell; 0 when none stands there.
    int WandererMet(const CDungeon& d)
    {
        const auto met
            = std::ranges::find_if(d.Wanderers, [&](const auto& w) { return w && w->X == d.PosX && w->Y == d.PosY; });
        return met != d.Wanderers.end() ? (*met)->Id : 0;
    }

    /// The wanderer met, as "wanderer 30 (enemy 8002 Lv 14, 3800 HP behind defence 1380 and mind 1380) at (64, 53) on
    /// floor 3", for the log.
    std::string DescribeWanderer(const CBattle& battle, const CDungeon& d)
    {
        std::string text = "wanderer " + std::to_string(WandererMet(d));
        if (const CUnit* enemy = battle.units[kFirstEnemySlot + 1].get())
            text += " (enemy " + std::to_string(enemy->Id) + " Lv " + std::to_string(enemy->Level) + ", "
                + std::to_string(enemy->Stats[kStatMaxHp]) + " HP behind defence "
                + std::to_string(enemy->Stats[kStatDefence]) + " and mind " + std::to_string(enemy->Stats[kStatMind])
                + ")";
        return text + " at (" + std::to_string(d.PosX) + ", " + std::to_string(d.PosY) + ") on floor "
            + std::to_string(d.Floor);
    }

    /// The battle's last screen pressed through until the battle scene is left. False, with the replay's failure
    /// naming `what`, when it is not.
    bool LeaveBattle(Replay& r, const std::string& what)
    {
        return r.PressUntil(
            DX_PAD_DECIDE, kPlayFrames, [&] { return r.Sys().SceneCode != CSystem::kSceneBattle; }, what);
    }

    /// The game-over screen's stage that offers a rematch or the way home.
    constexpr int kRematchOffer = 2;

    /// From a lost battle's game-over screen to the town's hub menu, as a player goes home: where the screen offers a
    /// rematch, its other choice. False, with the replay's failure, when the screen does not lead there.
    bool GoHomeBeaten(Replay& r, const CBattle& battle)
    {
        const bool offered = r.PressUntil(
            DX_PAD_DECIDE, kPlayFrames,
            [&] { return battle.defeatStage != 0 || r.Sys().SceneCode != CSystem::kSceneBattle; },
            "the game-over screen");
        return offered
            && (battle.defeatStage != kRematchOffer
                || r.PressUntil(
                    DX_PAD_DOWN, kPlayFrames, [&] { return battle.retryCursor == 1; }, "the way home"))
            && LeaveBattle(r, "the way home") && road::ReachHubMenu(r);
    }

} // namespace

bool FightOut(Replay& r, bool forced, bool* lost)
{
    CBattle& battle = *r.harness().game().Battle;
    BattlePolicy policy(battle, RoadPolicy());
    r.Hold(0);
    const auto over = [&] {
        return r.Sys().SceneCode != CSystem::kSceneBattle || battle.state == CBattle::kStateVictory
            || battle.state == CBattle::kStateDefeat;
    };
    const bool wanderer = battle.battleType == kBattleWanderer;
    // The running event of a random battle is whatever event ran last.
    const CEvent* event = wanderer || battle.battleType == kBattleRandom ? nullptr : r.Events().RunningEvent.get();
    const CDungeon& d = r.Dungeon();
    std::string lineUp = wanderer ? DescribeWanderer(battle, d)
        : event                   ? "event " + std::to_string(event->EventNumber)
                : "a random battle at (" + std::to_string(d.PosX) + ", " + std::to_string(d.PosY) + ") on floor "
            + std::to_string(d.Floor) + " with the gauge at " + std::to_string(d.EncounterGauge);
    bool told = false;
    std::string front;
    if (forced && wanderer && !over())
        std::printf("wanderer: %s, %s, ended by its own victory\n", lineUp.c_str(), LineUp(battle).c_str());
    if (forced && !over()) {
        // The scene clock restarts as the battle's own victory restarts it: the tally of battle points, wanderer
        // wins and drops runs on its first frame. Each one is told, so that a log shows any battle not fought.
        std::printf("forced: %s, %s\n", lineUp.c_str(), LineUp(battle).c_str());
        battle.state = CBattle::kStateVictory;
        r.Sys().SceneFrame = 0;
    }
    int frame = 0;
    int tries = 1;
    for (;; ++tries) {
        Progress progress(battle);
        frame = 0;
        for (int still = 0; still < kStandStillFrames && !over(); ++frame) {
            // Read at the first command, before anyone falls: a lost battle's report names the line-up it began
            // with, and a won one the front row it began with.
            if (!told && battle.state == CBattle::kStateCommand) {
                told = true;
                lineUp += ", " + LineUp(battle);
                front = FrontBuild(battle, *r.harness().game().Party);
            }
            const int press = policy.NextPress();
            if (!(press != 0 ? r.Press(press) : r.Step()))
                return false;
            still = progress.Moved() ? 0 : still + 1;
        }
        if (battle.state != CBattle::kStateDefeat || battle.battleType != kBattleEventRetry || tries == kStoryTries)
            break;
        // A story battle lost is taken again as a player takes it: the game-over screen's rematch, which opens on
        // its first choice, restarts the battle with the party as it came.
        std::printf(
            "rematch: %s lost with%s after %d frames\n", lineUp.c_str(), StandingEnemies(battle).c_str(), frame);
        if (!r.PressUntil(
                DX_PAD_DECIDE, kPlayFrames, [&] { return battle.state != CBattle::kStateDefeat; }, "the rematch"))
            return false;
        if (r.Sys().SceneCode != CSystem::kSceneBattle)
            return r.Fail("the game-over screen left the battle instead of the rematch: " + lineUp);
    }
    // The stage's log names every story battle fought, with its try and frames, for the table of the story's
    // fights.
    if (battle.state == CBattle::kStateVictory && event && !forced) {
        std::printf("fought: %s, won at try %d after %d frames\n", lineUp.c_str(), tries, frame);
        std::printf("front: %s\n", front.c_str());
    }
    if (battle.state == CBattle::kStateVictory && wanderer && !forced)
        std::printf("wanderer: %s, won after %d frames\n", lineUp.c_str(), frame);
    // A deep zone's battle won is told as one lost is, for the figures of the walks through the zones.
    if (battle.state == CBattle::kStateVictory && battle.battleType == kBattleRandom && !forced
        && IsDeepZone(d.Floor, d.PosX, d.PosY))
        std::printf("deep: %s, won after %d frames\n", lineUp.c_str(), frame);
    // A battle the story goes on from whatever its end, as floor 12's shadow of the lord met by the chapel's
    // guests: lost, the game-over screen hands the party back to the event, as a victory would.
    if (battle.state == CBattle::kStateDefeat && battle.battleType == kBattleEventGoesOn) {
        std::printf("fought: %s, lost at try %d after %d frames; the story goes on\n", lineUp.c_str(), tries, frame);
        return LeaveBattle(r, "the defeat played out");
    }
    DriveState* drive = DriveUnderWay();
    const bool inDrive = drive && drive->battles == Battles::Fought && drive->stepUnderWay != 0;
    if (battle.state == CBattle::kStateDefeat) {
        // A deep zone's random battle beats the party before its first command and cannot be fled: as a player
        // does, the party goes home and sets out again (the drive takes the step again).
        const bool deep = inDrive && battle.battleType == kBattleRandom && IsDeepZone(d.Floor, d.PosX, d.PosY);
        // A grind or an errand goes on from the town after an ordinary battle lost: its loop sends the party out
        // again.
        if (!deep && (battle.battleType == kBattleRandom || wanderer) && lost) {
            *lost = true;
            return GoHomeBeaten(r, battle);
        }
        // Beaten before its first command, the party is named as it fell.
        if (!told)
            lineUp += ", " + LineUp(battle);
        // Outside a drive nothing takes the step again, so the loss fails there.
        if (!inDrive)
            return r.Fail("the battle was lost: " + lineUp + "; left standing:" + StandingEnemies(battle) + " after "
                + std::to_string(frame) + " frames");
        // Any other battle lost on a drive sends a player home to grow stronger, a story battle once a whole
        // series of tries is lost, and the drive sets out on the step again.
        if (deep) {
            std::printf("deep: %s, lost after %d frames\n", lineUp.c_str(), frame);
            drive->deepZoneLoss = lineUp;
        } else {
            drive->lostBattle = (tries > 1 ? "all " + std::to_string(tries) + " tries of " : "") + lineUp
                + "; left standing:" + StandingEnemies(battle) + " after " + std::to_string(frame) + " frames";
            std::printf("home: lost %s\n", drive->lostBattle.c_str());
        }
        GoHomeBeaten(r, battle);
        return false;
    }
    // A random battle of the step's way won only after a member fell tells the drive the floor's fights are
    // close.
    if (battle.battleType == kBattleRandom && inDrive && drive->onTheWay && battle.partyKnockouts > 0
        && drive->closeFight.empty()) {
        drive->closeFight = lineUp + ", " + std::to_string(battle.partyKnockouts) + " fallen";
        std::printf("close: %s, won after %d frames\n", drive->closeFight.c_str(), frame);
    }
    if (!over())
        return r.Fail("the battle stood still for " + std::to_string(kStandStillFrames) + " frames after "
            + std::to_string(frame) + ": " + lineUp + "; left standing:" + StandingEnemies(battle));
    return LeaveBattle(r, "the victory played out");
}

std::string StandingEnemies(const CBattle& battle)
{
    std::string left;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot) {
        if (const CUnit* unit = battle.units[slot].get())
            left += " " + std::to_string(unit->Id) + " at " + std::to_string(unit->Hp) + " of "
                + std::to_string(unit->Stats[kStatMaxHp]) + " HP,";
    }
    return left;
}

bool EndInVictory(Replay& r)
{
    const DriveState* drive = DriveUnderWay();
    return FightOut(r, drive && drive->battles == Battles::Forced, nullptr);
}

bool FightByPolicy(Replay& r, bool forced, bool* lost)
{
    return FightOut(r, forced, lost);
}

} // namespace route
