// The routes of the opening, the floors and their events, and the battle. A floor is entered as the town's departure
// hands it over and a battle is met as the floor's encounter hands it over, each set up directly: what a page needs
// beyond that is staged in the open, named where it is set, and the rest is the presses a player makes.
#include "battle/battle.h"
#include "battle/battle_start.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/floor_rows.h"
#include "events/core/event.h"
#include "events/map/chest_steps.h"
#include "events/map/stairs_rows.h"
#include "events/story/floor05_story_rows.h"
#include "events/town/town_opening_rows.h"
#include "party/character.h"
#include "party/party.h"
#include "spells/action/spell.h"
#include "support/dungeon_entry.h"
#include "support/game_harness.h"
#include "support/main_road.h"
#include "support/page_map.h"
#include "support/page_routes.h"
#include "system/system.h"
#include "tables/inventory.h"
#include "tables/screen_labels.h"
#include "title/title.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

namespace {

bool PressUntil(GameHarness& h, int pad, int frames, const std::function<bool()>& done)
{
    for (int run = 0; run < frames; run += 2)
        if (done() || !h.Press(pad))
            return done();
    return done();
}

bool Presses(GameHarness& h, std::initializer_list<int> pads)
{
    return std::ranges::all_of(pads, [&](int pad) { return h.Press(pad); });
}

// Steps `frames` frames, as long as the page still stands.
bool Settle(GameHarness& h, int frames, const std::function<bool()>& standing)
{
    return h.StepFrames(frames) == frames && standing();
}

// ---- The opening ----

int OpeningStep(GameHarness& h)
{
    return PageState(h.game(), "OpeningStep");
}

// The title's intro skipped, then its new game, on until the opening reaches `step`: the talk before it read with
// decide.
bool OpeningUpTo(GameHarness& h, int step)
{
    const CTitle& title = *h.game().Title;
    Replay replay(h, "opening");
    return road::ReachTitleMenu(replay) && PressUntil(h, DX_PAD_UP, 20, [&] { return title.TitleCursor == 0; })
        && PressUntil(h, DX_PAD_DECIDE, 20, [&] { return title.TitleState == CTitle::kStateNewGame; })
        && PressUntil(h, DX_PAD_DECIDE, 6000, [&] { return OpeningStep(h) == step; });
}

bool CompanionOffer(GameHarness& h)
{
    // A player who has cleared the game is offered companions (staged: the first clear mark written).
    const std::array<int, 3> marks = h.system().ReadClearMarks();
    return h.system().SaveClearMarks({ 1, marks[1], marks[2] }) && OpeningUpTo(h, kOpeningOffer)
        && Settle(h, 60, [&] { return OpeningStep(h) == kOpeningOffer; });
}

bool HardModeNotice(GameHarness& h)
{
    return OpeningUpTo(h, kOpeningHardModeNotice)
        && Settle(h, 100, [&] { return OpeningStep(h) == kOpeningHardModeNotice; });
}

bool HardModeQuestion(GameHarness& h)
{
    return HardModeNotice(h)
        && PressUntil(h, DX_PAD_DECIDE, 200, [&] { return OpeningStep(h) == kOpeningHardModeQuestion; })
        && Settle(h, 30, [&] { return OpeningStep(h) == kOpeningHardModeQuestion; });
}

// ---- The floors ----

bool Idle(GameHarness& h)
{
    return h.system().SceneCode == CSystem::kSceneDungeon && h.game().Dungeon->DungeonState == CDungeon::kStateIdle;
}

// Decide through whatever talk the floor starts, until the party stands idle.
bool UntilIdle(GameHarness& h)
{
    return PressUntil(h, DX_PAD_DECIDE, 3000, [&] { return Idle(h); });
}

bool InDungeonState(GameHarness& h, int state, int frame = 0)
{
    return h.system().SceneCode == CSystem::kSceneDungeon && h.game().Dungeon->DungeonState == state
        && h.system().SceneFrame >= frame;
}

bool FirstFloor(GameHarness& h)
{
    EnterFirstFloorEntrance(h);
    return UntilIdle(h);
}

bool FloorIntro(GameHarness& h)
{
    EnterFirstFloorEntrance(h);
    return h.StepUntil(300, [&] { return InDungeonState(h, CDungeon::kStateIntro, 130); });
}

bool FloorView(GameHarness& h)
{
    return FirstFloor(h) && Settle(h, 30, [&] { return Idle(h); });
}

bool FullMap(GameHarness& h)
{
    return h.Press(DX_PAD_MENU) && Settle(h, 40, [&] { return InDungeonState(h, CDungeon::kStateFullMap); });
}

// The last warp point's floor as a party arriving there sees it (staged: the departure hands the party over on that
// point instead of the first floor's entrance).
bool LateFloor(GameHarness& h)
{
    const WarpRow& row = kWarpRows[std::size(kWarpRows) - 1];
    CDungeon& dungeon = *h.game().Dungeon;
    EnterFirstFloorEntrance(h);
    dungeon.Floor = row.code / 100;
    dungeon.LoadFloor(dungeon.Floor);
    dungeon.PosX = row.x;
    dungeon.PosY = row.y;
    return UntilIdle(h) && Settle(h, 40, [&] { return Idle(h); });
}

bool Walking(GameHarness& h)
{
    if (!FirstFloor(h))
        return false;
    for (const int pad : { DX_PAD_UP, DX_PAD_RIGHT, DX_PAD_DOWN, DX_PAD_LEFT }) {
        h.Hold(pad);
        h.StepFrames(3);
        h.Hold(0);
        if (InDungeonState(h, CDungeon::kStateWalking))
            return true;
        if (!h.StepUntil(300, [&] { return Idle(h); }))
            return false;
    }
    return false;
}

// The roll of the idle floor starting a battle (staged: the roll is left out, its outcome set as it sets it).
bool Encounter(GameHarness& h)
{
    if (!FirstFloor(h))
        return false;
    h.game().Dungeon->DungeonState = CDungeon::kStateRandomBattle;
    h.system().SceneFrame = 0;
    return h.StepUntil(60, [&] { return InDungeonState(h, CDungeon::kStateRandomBattle, 20); });
}

// The encounter's battle, once it stands, won with the plain attack and the tally ended, until `done`. Its enemies
// are left one HP each (staged: the page is the floor after the battle, not the fight).
bool WonUntil(GameHarness& h, const std::function<bool()>& done)
{
    CBattle& battle = *h.game().Battle;
    if (!Encounter(h) || !h.StepUntil(300, [&] { return h.system().SceneCode == CSystem::kSceneBattle; }))
        return false;
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        if (battle.units[slot])
            battle.units[slot]->Hp = 1;
    return PressUntil(h, DX_PAD_DECIDE, 20000, done);
}

bool AfterBattle(GameHarness& h)
{
    return WonUntil(h, [&] { return InDungeonState(h, CDungeon::kStateAfterBattle, 10); });
}

// Every front member's TP run out as the battle ends (staged): the talk after the first battle read, each leaves in
// turn.
bool TpLoss(GameHarness& h)
{
    CParty& party = *h.game().Party;
    const CDungeon& dungeon = *h.game().Dungeon;
    if (!WonUntil(h, [&] { return InDungeonState(h, CDungeon::kStateAfterBattle); }))
        return false;
    for (int slot = 0; slot < kFrontRowSlots; ++slot)
        if (const int roster = party.FormationSlots[slot];
            roster > 0 && roster < kRosterSize && party.Characters[roster])
            party.Characters[roster]->Tp = 0;
    return PressUntil(h, DX_PAD_DECIDE, 2000, [&] { return InDungeonState(h, CDungeon::kStateTpLoss); })
        && h.StepUntil(200, [&] { return InDungeonState(h, CDungeon::kStateTpLoss, 20) && dungeon.TpLossStep == 2; });
}

bool PartyLost(GameHarness& h)
{
    return TpLoss(h) && PressUntil(h, DX_PAD_DECIDE, 2000, [&] { return InDungeonState(h, CDungeon::kStatePartyLost); })
        && Settle(h, 45, [&] { return InDungeonState(h, CDungeon::kStatePartyLost); });
}

bool ToCamp(GameHarness& h)
{
    return FirstFloor(h) && h.Press(DX_PAD_CANCEL)
        && h.StepUntil(60, [&] { return InDungeonState(h, CDungeon::kStateToCamp, 8); });
}

bool FromCamp(GameHarness& h)
{
    return ToCamp(h) && h.StepUntil(200, [&] { return h.system().SceneCode == CSystem::kSceneMenu; })
        && h.StepFrames(30) == 30
        && PressUntil(h, DX_PAD_CANCEL, 300, [&] { return InDungeonState(h, CDungeon::kStateFromCamp, 8); });
}

// A notice the floor raises, set as its cause sets it, left standing a moment.
bool FloorNotice(GameHarness& h, int notice)
{
    if (!FirstFloor(h))
        return false;
    h.game().Dungeon->DungeonState = notice;
    h.system().SceneFrame = 0;
    return Settle(h, 20, [&] { return InDungeonState(h, notice); });
}

// The refusal a battle marker gives in hard mode (staged: raised as a refused marker raises it).
bool HardModeRefusal(GameHarness& h)
{
    return FloorNotice(h, CDungeon::kStateHardModeRefusal);
}

bool PushBack(GameHarness& h)
{
    return HardModeRefusal(h)
        && PressUntil(h, DX_PAD_DECIDE, 200, [&] { return InDungeonState(h, CDungeon::kStatePushBack); })
        && Settle(h, 15, [&] { return InDungeonState(h, CDungeon::kStatePushBack); });
}

// The notice of stairs to a floor whose map is damaged (staged: the damaged map is left out, the floor it refused set).
bool FloorRefused(GameHarness& h)
{
    h.game().Dungeon->RefusedFloor = 2;
    return FloorNotice(h, CDungeon::kStateFloorRefused);
}

// ---- The floors' events ----

// The event running at `step`, come to rest for `frame` frames.
bool AtEventStep(GameHarness& h, int number, int step, int frame)
{
    const CEvent* running = h.game().EventList->RunningEvent.get();
    return h.system().SceneCode == CSystem::kSceneEvent && running && running->EventNumber == number
        && running->Step == step && running->StepFrame >= frame;
}

// The first floor's chests: a plain one and a locked one, each walked to from the entrance.
constexpr int kChestEvent = 3, kLockedChestEvent = 4, kUpStairsEvent = 1;
constexpr int kChestX = 67, kChestY = 57, kLockedChestX = 59, kLockedChestY = 38;
// The key the locked chests open with, which the chests of deeper floors give.
constexpr int kKeyItem = 801;

// The battles met on the way are fled, as a party of the first levels leaves them.
bool Flee(Replay& replay)
{
    return road::Fight(replay, labels::kEscape) == road::BattleEnd::Fled;
}

bool WalkOntoEvent(GameHarness& h, int x, int y, int number)
{
    Replay replay(h, "a floor's event");
    const auto started = [&] {
        const CEvent* running = h.game().EventList->RunningEvent.get();
        return h.system().SceneCode == CSystem::kSceneEvent && running && running->EventNumber == number;
    };
    return road::WalkTo(replay, x, y, Flee) && road::StepOnto(replay, x, y, started, Flee);
}

// The event on (x, y) of the first floor, walked onto from the entrance.
bool EventOnFirstFloor(GameHarness& h, int x, int y, int number)
{
    return FirstFloor(h) && WalkOntoEvent(h, x, y, number);
}

bool Chest(GameHarness& h)
{
    return EventOnFirstFloor(h, kChestX, kChestY, kChestEvent)
        && h.StepUntil(300, [&] { return AtEventStep(h, kChestEvent, kChestOpening, 55); });
}

bool ChestFound(GameHarness& h)
{
    return EventOnFirstFloor(h, kChestX, kChestY, kChestEvent)
        && h.StepUntil(600, [&] { return AtEventStep(h, kChestEvent, kChestFind, 20); });
}

bool LockedChestWithoutKey(GameHarness& h)
{
    return EventOnFirstFloor(h, kLockedChestX, kLockedChestY, kLockedChestEvent)
        && h.StepUntil(300, [&] { return AtEventStep(h, kLockedChestEvent, kLockedChestNotice, 20); });
}

// A key in the bag (staged: the deeper floors' chests that give one are left out).
bool LockedChest(GameHarness& h)
{
    GainItem(kKeyItem);
    return EventOnFirstFloor(h, kLockedChestX, kLockedChestY, kLockedChestEvent)
        && h.StepUntil(300, [&] { return AtEventStep(h, kLockedChestEvent, kLockedChestQuestion, 20); });
}

bool LockedChestOpened(GameHarness& h)
{
    const CSystem& system = h.system();
    return LockedChest(h) && PressUntil(h, DX_PAD_LEFT, 20, [&] { return system.YesNoCursor == 0; })
        && h.Press(DX_PAD_DECIDE)
        && h.StepUntil(300, [&] { return AtEventStep(h, kLockedChestEvent, kLockedChestFind, 20); });
}

bool StairsQuestion(GameHarness& h)
{
    if (!FirstFloor(h))
        return false;
    const CEventList& events = *h.game().EventList;
    const auto stairs = std::ranges::find_if(
        events.Markers, [](const auto& marker) { return marker && marker->EventNumber == kUpStairsEvent; });
    return stairs != events.Markers.end() && WalkOntoEvent(h, (*stairs)->X, (*stairs)->Y, kUpStairsEvent)
        && h.StepUntil(200, [&] { return AtEventStep(h, kUpStairsEvent, kStairsQuestion, 20); });
}

// The fifth floor's choice: its event started where the party stands, as stepping onto its marker starts it (staged:
// the floor reached and the event due, without the four floors and the story before them), and its talk read with
// decide.
bool Floor5Choice(GameHarness& h)
{
    constexpr int kChoiceEvent = 513, kFloor = 5;
    CDungeon& dungeon = *h.game().Dungeon;
    CEventList& events = *h.game().EventList;
    EnterFirstFloorEntrance(h);
    dungeon.Floor = kFloor;
    dungeon.LoadFloor(kFloor);
    events.EventFlag[kChoiceEvent] = 1;
    h.system().SceneCode = CSystem::kSceneEvent;
    events.StartEvent(kChoiceEvent, dungeon.PosX, dungeon.PosY, 0);
    for (int guard = 0; guard < 3000 && events.RunningEvent; ++guard) {
        if (AtEventStep(h, kChoiceEvent, kEvent513ChoiceStep, 30))
            return true;
        if (events.RunningEvent->Step == kEvent513ChoiceStep)
            h.Step();
        else
            h.Press(DX_PAD_DECIDE);
    }
    return false;
}

// ---- The battle ----

CBattle& Battle(GameHarness& h)
{
    return *h.game().Battle;
}

bool InBattle(GameHarness& h, int state)
{
    return h.system().SceneCode == CSystem::kSceneBattle && Battle(h).state == state;
}

bool AtCommands(GameHarness& h)
{
    return InBattle(h, CBattle::kStateCommand) && Battle(h).commandState == CBattle::kMenuMain;
}

bool InMenu(GameHarness& h, int menu)
{
    return InBattle(h, CBattle::kStateCommand) && Battle(h).commandState == menu;
}

constexpr int kFirstFloorEnemy = 101;

// A battle on the first floor, in its tint, against one of its enemies, set up as the floor's encounter sets it up
// and handed to the battle scene (staged: the walk and the roll that meet it are left out).
void StageBattle(GameHarness& h, int type)
{
    Game& game = h.game();
    CBattle& battle = Battle(h);
    CParty& party = *game.Party;
    game.Dungeon->Floor = 1;
    game.Dungeon->FloorTint = FindFloorRow(1)->tint;
    std::copy(std::begin(party.FormationSlots), std::end(party.FormationSlots), std::begin(party.EntryFormation));
    // A player reaches a battle through the town's hub, which loads the formation's large portraits; the command
    // pages draw the actor's.
    party.RefreshPortraits();
    battle.Reset();
    battle.SetBattleType(type);
    battle.CreateFriends();
    battle.CreateEnemy(kFirstEnemySlot, kFirstFloorEnemy, 1);
    h.system().SceneFrame = 0;
    h.system().SceneCode = CSystem::kSceneBattle;
}

bool Commands(GameHarness& h)
{
    StageBattle(h, kBattleRandom);
    return h.StepUntil(3000, [&] { return AtCommands(h); });
}

// At the commands, the cursor moved to `command` and decided.
bool Command(GameHarness& h, int command)
{
    return PressUntil(h, DX_PAD_DOWN, 40, [&] { return Battle(h).commandCursor == command; }) && h.Press(DX_PAD_DECIDE);
}

// The next member's commands after the first has struck with the plain attack.
bool SecondCommands(GameHarness& h)
{
    if (!Commands(h))
        return false;
    const int first = Battle(h).actorSlot;
    return Presses(h, { DX_PAD_DECIDE, DX_PAD_DECIDE })
        && h.StepUntil(3000, [&] { return AtCommands(h) && Battle(h).actorSlot != first; });
}

bool Opening(GameHarness& h)
{
    StageBattle(h, kBattleRandom);
    return Settle(h, 20, [&] { return InBattle(h, CBattle::kStateOpening); });
}

bool Gauges(GameHarness& h)
{
    StageBattle(h, kBattleRandom);
    return h.StepUntil(2000, [&] { return InBattle(h, CBattle::kStateTime); });
}

bool CommandPage(GameHarness& h)
{
    return Commands(h) && Settle(h, 20, [&] { return AtCommands(h); });
}

bool CommandPlates(GameHarness& h)
{
    return SecondCommands(h) && Settle(h, 20, [&] { return AtCommands(h); });
}

bool Target(GameHarness& h)
{
    return Commands(h) && h.Press(DX_PAD_DECIDE) && Settle(h, 20, [&] { return InMenu(h, CBattle::kMenuAttack); });
}

bool Action(GameHarness& h)
{
    return Commands(h) && Presses(h, { DX_PAD_DECIDE, DX_PAD_DECIDE })
        && h.StepUntil(300, [&] { return InBattle(h, CBattle::kStateAction); })
        && Settle(h, 25, [&] { return InBattle(h, CBattle::kStateAction); });
}

bool SpellList(GameHarness& h)
{
    return Commands(h) && Command(h, labels::kSpell)
        && Settle(h, 20, [&] { return InMenu(h, CBattle::kMenuSpellList); });
}

bool NextSpellList(GameHarness& h)
{
    return SecondCommands(h) && Command(h, labels::kSpell)
        && Settle(h, 20, [&] { return InMenu(h, CBattle::kMenuSpellList); });
}

// The first spell that leads to the target page `menu`, from the spell list of the first member who has one: a
// member without one concentrates and the next is asked.
bool SpellTarget(GameHarness& h, int menu)
{
    CBattle& battle = Battle(h);
    if (!Commands(h))
        return false;
    for (int turn = 0; turn < 12; ++turn) {
        if (!h.StepUntil(3000, [&] { return AtCommands(h); }) || !Command(h, labels::kSpell))
            return false;
        for (int spell = 0; spell < battle.spellCount && InMenu(h, CBattle::kMenuSpellList); ++spell) {
            h.Press(DX_PAD_DECIDE);
            if (InMenu(h, menu))
                return Settle(h, 20, [&] { return InMenu(h, menu); });
            if (!InMenu(h, CBattle::kMenuSpellList)
                && !PressUntil(h, DX_PAD_CANCEL, 60, [&] { return InMenu(h, CBattle::kMenuSpellList); }))
                return false;
            h.Press(DX_PAD_DOWN);
        }
        if (!PressUntil(h, DX_PAD_CANCEL, 60, [&] { return AtCommands(h); }) || !Command(h, labels::kConcentrate))
            return false;
    }
    return false;
}

bool Inspect(GameHarness& h)
{
    return Commands(h) && PressUntil(h, DX_PAD_CANCEL, 20, [&] { return InMenu(h, CBattle::kMenuInspect); })
        && h.Press(DX_PAD_RIGHT) && Settle(h, 20, [&] { return InMenu(h, CBattle::kMenuInspect); });
}

bool Swap(GameHarness& h)
{
    return Commands(h) && Command(h, labels::kSwap)
        && Settle(h, 20, [&] { return InMenu(h, CBattle::kMenuSwapFirst); });
}

bool SwapReserve(GameHarness& h)
{
    return Swap(h) && PressUntil(h, DX_PAD_DECIDE, 20, [&] { return InMenu(h, CBattle::kMenuSwapSecond); })
        && h.Press(DX_PAD_RIGHT) && Settle(h, 20, [&] { return InMenu(h, CBattle::kMenuSwapSecond); });
}

bool SwapRunning(GameHarness& h)
{
    return SwapReserve(h) && PressUntil(h, DX_PAD_DECIDE, 20, [&] { return InMenu(h, CBattle::kMenuSwapRunning); })
        && Settle(h, 8, [&] { return InMenu(h, CBattle::kMenuSwapRunning); });
}

bool Escape(GameHarness& h)
{
    constexpr int kEscapeAction = 10070;
    const CBattle& battle = Battle(h);
    const auto fleeing = [&] {
        return InBattle(h, CBattle::kStateAction) && battle.currentSpell
            && battle.currentSpell->number == kEscapeAction;
    };
    return Commands(h) && Command(h, labels::kEscape) && h.StepUntil(3000, fleeing) && Settle(h, 20, fleeing);
}

// The tally of a won battle standing whole. The enemy is left one HP and the dive three wins (its bonuses show):
// staged, the page being the tally, not the fight.
bool VictoryTally(GameHarness& h)
{
    StageBattle(h, kBattleRandom);
    h.game().Dungeon->DiveWins = 3;
    Battle(h).units[kFirstEnemySlot]->Hp = 1;
    // The plain attack on the first enemy: the command, then its target.
    return PressUntil(h, DX_PAD_DECIDE, 20000, [&] { return InBattle(h, CBattle::kStateVictory); })
        && h.StepFrames(110) == 110;
}

bool VictoryLeaving(GameHarness& h)
{
    const CBattle& battle = Battle(h);
    return VictoryTally(h)
        && PressUntil(h, DX_PAD_DECIDE, 600, [&] { return battle.victoryStage == CBattle::kVictoryLeaving; })
        && Settle(h, 10, [&] { return InBattle(h, CBattle::kStateVictory); });
}

bool Defeated(GameHarness& h, int stage)
{
    return InBattle(h, CBattle::kStateDefeat) && Battle(h).defeatStage == stage;
}

// A battle of `type` lost, every member concentrating, up to its game-over screen. Each member is left one HP
// (staged: the enemy of the first floor would take long to fell a party that never strikes).
bool Lost(GameHarness& h, int type)
{
    CBattle& battle = Battle(h);
    StageBattle(h, type);
    for (int slot = 0; slot < kFrontSlots; ++slot)
        if (battle.units[slot])
            battle.units[slot]->Hp = 1;
    for (int guard = 0; guard < 20000 && !InBattle(h, CBattle::kStateDefeat); ++guard) {
        if (AtCommands(h) && battle.commandCursor != labels::kConcentrate)
            h.Press(DX_PAD_DOWN);
        else if (InBattle(h, CBattle::kStateCommand))
            h.Press(DX_PAD_DECIDE);
        else if (!h.Step())
            return false;
    }
    return InBattle(h, CBattle::kStateDefeat);
}

// The road a lost battle of `type` takes after its game-over screen, decided away.
bool AfterGameOver(GameHarness& h, int type, int stage, int frames)
{
    return Lost(h, type) && PressUntil(h, DX_PAD_DECIDE, 400, [&] { return Defeated(h, stage); })
        && Settle(h, frames, [&] { return Defeated(h, stage); });
}

bool GameOver(GameHarness& h)
{
    return Lost(h, kBattleRandom) && Settle(h, 250, [&] { return Defeated(h, CBattle::kDefeatScreen); });
}

// An event's battles (staged: the battle type an event gives, without the event).
bool RetryOffer(GameHarness& h)
{
    return AfterGameOver(h, kBattleEventRetry, CBattle::kDefeatChoice, 70);
}

bool Retry(GameHarness& h)
{
    return RetryOffer(h) && PressUntil(h, DX_PAD_DECIDE, 120, [&] { return Defeated(h, CBattle::kDefeatRetry); })
        && Settle(h, 20, [&] { return Defeated(h, CBattle::kDefeatRetry); });
}

bool EventGoesOn(GameHarness& h)
{
    return AfterGameOver(h, kBattleEventGoesOn, CBattle::kDefeatEventGoesOn, 20);
}

bool DefeatToTown(GameHarness& h)
{
    return AfterGameOver(h, kBattleRandom, CBattle::kDefeatToTown, 20);
}

// clang-format off
constexpr PageRoute kPlayRoutes[] = {
    { "opening-companion-offer",       CompanionOffer },
    { "opening-hard-mode-notice",      HardModeNotice },
    { "opening-hard-mode-question",    HardModeQuestion },
    { "dungeon-chest",                 Chest },
    { "dungeon-chest-found",           ChestFound },
    { "dungeon-chest-locked-no-key",   LockedChestWithoutKey },
    { "dungeon-chest-locked",          LockedChest },
    { "dungeon-chest-unlocked",        LockedChestOpened },
    { "dungeon-stairs-question",       StairsQuestion },
    { "event-floor5-choice",           Floor5Choice },
    { "dungeon-intro",                 FloorIntro },
    { "dungeon-view",                  FloorView },
    { "dungeon-late-floor",            LateFloor },
    { "dungeon-walking",               Walking },
    { "dungeon-full-map",              [](GameHarness& h) { return FirstFloor(h) && FullMap(h); } },
    { "dungeon-full-map-walked",       [](GameHarness& h) { return Chest(h) && UntilIdle(h) && FullMap(h); } },
    { "dungeon-encounter",             Encounter },
    { "dungeon-after-battle",          AfterBattle },
    { "dungeon-tp-loss",               TpLoss },
    { "dungeon-party-lost",            PartyLost },
    { "dungeon-to-camp",               ToCamp },
    { "dungeon-from-camp",             FromCamp },
    { "dungeon-hard-mode-refusal",     HardModeRefusal },
    { "dungeon-push-back",             PushBack },
    { "dungeon-floor-refused",         FloorRefused },
    { "battle-opening",                Opening },
    { "battle-time",                   Gauges },
    { "battle-command",                CommandPage },
    { "battle-command-plates",         CommandPlates },
    { "battle-target",                 Target },
    { "battle-action",                 Action },
    { "battle-spell-list",             SpellList },
    { "battle-spells",                 NextSpellList },
    { "battle-self-confirm",           [](GameHarness& h) { return SpellTarget(h, CBattle::kMenuSpellConfirm); } },
    { "battle-spell-target",           [](GameHarness& h) { return SpellTarget(h, CBattle::kMenuSpellOpponent); } },
    { "battle-ally-target",            [](GameHarness& h) { return SpellTarget(h, CBattle::kMenuSpellAlly); } },
    { "battle-inspect",                Inspect },
    { "battle-swap",                   Swap },
    { "battle-swap-reserve",           SwapReserve },
    { "battle-swap-running",           SwapRunning },
    { "battle-escape",                 Escape },
    { "battle-victory",                VictoryTally },
    { "battle-victory-leaving",        VictoryLeaving },
    { "battle-game-over",              GameOver },
    { "battle-defeat-to-town",         DefeatToTown },
    { "battle-retry-offer",            RetryOffer },
    { "battle-retry",                  Retry },
    { "battle-defeat-event-goes-on",   EventGoesOn },
};
// clang-format on

} // namespace

std::span<const PageRoute> PlayRoutes()
{
    return kPlayRoutes;
}
