// The story's screens: the opening talk, event stills, the first boss's talk and battle, the floor's talks and the
// ending.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/core/event.h"
#include "events/story/floor20_story_rows.h"
#include "gallery/gallery.h"
#include "support/main_road.h"
#include "system/system.h"
#include "title/title.h"

namespace {

// A talk's line standing in its window, typed out.
bool LineShown(Gallery& g)
{
    constexpr int kTypedFrames = 60;
    const CEvent* event = g.Road().Events().RunningEvent.get();
    return g.System().SceneCode == CSystem::kSceneEvent && event && event->MessageVisible != 0
        && !event->MessageText.empty() && event->RevealFrame >= kTypedFrames;
}

// Starts a story event where the party stands on its floor, the way its marker starts it.
void StartStoryEvent(Gallery& g, int event, int floor)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    CEventList& events = *g.GameState().EventList;
    dungeon.Floor = floor;
    dungeon.LoadFloor(floor);
    g.System().SceneCode = CSystem::kSceneEvent;
    events.StartEvent(event, dungeon.PosX, dungeon.PosY, 0);
}

// Puts a story event away and the party back on its own floor, idle.
void EndStoryEvent(Gallery& g, int event, int flag, int home)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    CEventList& events = *g.GameState().EventList;
    events.RunningEvent.reset();
    events.EventFlag[event] = flag;
    dungeon.Floor = home;
    dungeon.LoadFloor(home);
    g.System().SceneCode = CSystem::kSceneDungeon;
    g.System().SceneFrame = 1;
    g.StepUntil(
        300, [&] { return DungeonIdle(g); }, "idle after the story event");
}

} // namespace

// The opening conversation, kept at a few of its pages once their lines stand, then on to the hub. Its own pages,
// the offer and the hard mode's notice and question, are shot by their routes.
bool OpeningTalk(Gallery& g)
{
    const CTitle& title = *g.GameState().Title;
    // The title into the new game, then the opening's first lines.
    if (!g.Leg(road::ReachTitleMenu(g.Road()), "the title menu")
        || !g.PressUntil(
            DX_PAD_UP, 20, [&] { return title.TitleCursor == 0; }, "the new game entry")
        || !g.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return title.TitleState == CTitle::kStateNewGame; }, "the new game"))
        return false;
    if (!g.StepUntil(
            600, [&] { return g.System().SceneCode == CSystem::kSceneEvent; }, "the opening talk")
        || !g.StepUntil(
            600, [&] { return LineShown(g); }, "the opening's first line"))
        return false;
    g.Shot("talk-1");
    for (int page = 2; page <= 4; ++page) {
        for (int i = 0; i < 6 && g.System().SceneCode == CSystem::kSceneEvent; ++i) {
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(40);
        }
        if (g.System().SceneCode == CSystem::kSceneEvent)
            g.Shot("talk-" + std::to_string(page));
    }
    // The view of the tree the opening slides in, once it has come to rest.
    const auto revealed = [&] {
        const CEvent* event = g.Road().Events().RunningEvent.get();
        return g.System().SceneCode == CSystem::kSceneEvent && event && event->Step >= 290;
    };
    if (g.PressUntil(DX_PAD_DECIDE, 3000, revealed, "the opening's view of the tree")
        && g.StepUntil(
            600, [&] { return LineShown(g); }, "the line over the tree"))
        g.Shot("talk-reveal");
    return g.Leg(road::ReachHubMenu(g.Road()), "the hub after the opening");
}

namespace {

// An event still as its event shows it: the event, the floor it is placed on, and the step and frame of its script
// by which the still has come to rest.
struct StillShot {
    const char* name;
    int event, floor, step, frame;
};
constexpr StillShot kStillShots[] = {
    { "still-boss-mark", 133, 1, 30, 100 },
    { "still-sentry", 217, 2, 30, 85 },
    { "still-stone-1", 516, 5, 30, 79 },
    { "still-stone-2", 614, 6, 20, 79 },
    { "still-stone-3", 615, 6, 40, 79 },
    { "still-stone-4", 716, 7, 50, 79 },
    { "still-stone-5", 717, 7, 40, 79 },
    { "still-saint", 721, 7, 110, 10 },
};

} // namespace

// Each still's event started where the party stands on its floor, the way a marker starts it, and played with
// decide until the still stands; then the event is put away and the party is back on its own floor.
void EventStills(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    CEventList& events = *g.GameState().EventList;
    const int home = dungeon.Floor;
    for (const StillShot& shot : kStillShots) {
        const int flag = events.EventFlag[shot.event];
        dungeon.Floor = shot.floor;
        dungeon.LoadFloor(shot.floor);
        events.EventFlag[shot.event] = 1;
        g.System().SceneCode = CSystem::kSceneEvent;
        events.StartEvent(shot.event, dungeon.PosX, dungeon.PosY, 0);
        const auto standing = [&] {
            const CEvent* running = events.RunningEvent.get();
            return running && running->Step == shot.step && running->StepFrame >= shot.frame;
        };
        const auto playing
            = [&] { return g.System().SceneCode == CSystem::kSceneEvent && events.RunningEvent != nullptr; };
        bool reached = false;
        for (int guard = 0; guard < 3000 && playing(); ++guard) {
            if ((reached = standing()))
                break;
            if (events.RunningEvent->Step == shot.step)
                g.Road().Step();
            else
                g.Road().Press(DX_PAD_DECIDE);
        }
        if (g.Leg(reached || g.Road().Fail(shot.name), shot.name))
            g.Shot(shot.name);
        events.RunningEvent.reset();
        events.EventFlag[shot.event] = flag;
        dungeon.Floor = home;
        dungeon.LoadFloor(home);
        g.System().SceneCode = CSystem::kSceneDungeon;
        g.System().SceneFrame = 1;
        g.StepUntil(
            300, [&] { return DungeonIdle(g); }, "idle after the still");
    }
}

namespace {

// The first floor's boss: its talk with the speakers' portraits, then its battle as it opens. The battle
// is not fought out: the event is put away once it has been shot.
constexpr int kBossEvent = 120, kBossFloor = 1;

} // namespace

void BossBattle(Gallery& g)
{
    const CBattle& battle = *g.GameState().Battle;
    CEventList& events = *g.GameState().EventList;
    const int home = g.GameState().Dungeon->Floor;
    const int flag = events.EventFlag[kBossEvent];
    StartStoryEvent(g, kBossEvent, kBossFloor);
    bool talked = false;
    for (int guard = 0; guard < 3000 && g.System().SceneCode == CSystem::kSceneEvent; ++guard) {
        const CEvent* running = events.RunningEvent.get();
        if (!talked && running && running->StepFrame >= 60) {
            g.Shot("talk-boss");
            talked = true;
        }
        g.Road().Press(DX_PAD_DECIDE);
    }
    // Shot as the battle opens, before the first blow: the bear moves first, and at the first floor's levels its
    // opening blow may fell the front member, whose panel then stands empty as a fallen member's does.
    if (g.StepUntil(
            2000,
            [&] { return g.System().SceneCode == CSystem::kSceneBattle && battle.state != CBattle::kStateOpening; },
            "the boss battle's opening"))
        g.Shot("battle-boss");
    EndStoryEvent(g, kBossEvent, flag, home);
}

namespace {

// The ending: the last event played from the lord's fall. Each epilogue scene is played from its first step until
// the speakers named below stand in their slots and the line has come in: the scene's opening frames are only its
// backdrop under a fading veil. The fight before them is not fought: the script is set at the lord's fall.
constexpr int kLastEvent = 2013, kLastFloor = 20;
struct EndingShot {
    const char* name;
    int from, shownAt; // the scene's first step, and the step whose line is shot
};
// The altar: the first two speakers in, the third line. The epilogue: three speakers in, the third line.
constexpr EndingShot kEndingShots[] = { { "ending-altar", kEvent2013AltarFrom, kEvent2013AltarFrom + 40 },
    { "ending-epilogue", kEvent2013EpilogueFrom, kEvent2013EpilogueFrom + 20 } };

} // namespace

void TheEnding(Gallery& g)
{
    CEventList& events = *g.GameState().EventList;
    for (const EndingShot& shot : kEndingShots) {
        StartStoryEvent(g, kLastEvent, kLastFloor);
        g.Road().Step(2);
        CEvent* running = events.RunningEvent.get();
        if (!g.Leg(running != nullptr || g.Road().Fail(shot.name), shot.name))
            return;
        running->Step = shot.from;
        running->StepFrame = 0;
        const auto step = [&] { return events.RunningEvent ? events.RunningEvent->Step : -1; };
        // Decide ends each line once it is in; the scenes' opening steps take their own time.
        if (!g.PressUntil(
                DX_PAD_DECIDE, 2000, [&] { return step() < 0 || step() >= shot.shownAt; }, shot.name))
            return;
        if (g.Leg(step() == shot.shownAt || g.Road().Fail(shot.name), shot.name)) {
            g.Road().Step(40);
            g.Shot(shot.name);
        }
        events.RunningEvent.reset();
    }
}

namespace {

// A talk of the first floor started where the party stands and shot once its line is in: one spoken over the
// floor's party panels, one narrated with no speaker.
struct TalkShot {
    const char* name;
    int event, step;
};
constexpr TalkShot kDungeonTalkShots[] = { { "dungeon-talk-hud", 100, 20 }, { "dungeon-talk-narration", 114, 10 } };

} // namespace

void DungeonTalks(Gallery& g)
{
    CEventList& events = *g.GameState().EventList;
    const int home = g.GameState().Dungeon->Floor;
    for (const TalkShot& shot : kDungeonTalkShots) {
        const int flag = events.EventFlag[shot.event];
        StartStoryEvent(g, shot.event, kBossFloor);
        const auto standing = [&] {
            const CEvent* running = events.RunningEvent.get();
            return running && running->Step == shot.step && running->StepFrame >= 60;
        };
        for (int guard = 0; guard < 2000 && !standing() && g.System().SceneCode == CSystem::kSceneEvent; ++guard) {
            const CEvent* running = events.RunningEvent.get();
            if (running && running->Step < shot.step && running->StepFrame >= 60)
                g.Road().Press(DX_PAD_DECIDE);
            else
                g.Road().Step();
        }
        if (g.Leg(standing() || g.Road().Fail(shot.name), shot.name))
            g.Shot(shot.name);
        EndStoryEvent(g, shot.event, flag, home);
    }
}
