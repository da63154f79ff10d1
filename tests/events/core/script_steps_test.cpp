/*
 * Plays a small scripted event one frame at a time and checks the step it reaches, the text it
 * shows and what it leaves in the battle and the party. Run switches on Step; most shared steps
 * report when they are finished and GoTo moves on, while the battle step moves on by itself. Tests
 * that start midway set Step and a StepFrame of 1 on a fresh event from Trial. Frame counts are
 * exact: a test runs to the frame before a change, then checks the frame that makes it.
 */
#include "events/map/map_object_world.h"
#include "tables/equip_list.h"

namespace {

constexpr int kBoss = 9001;
constexpr int kMember = 5;
// The leading 13 is the index at which the battle test finds kBoss in retrySnapshot.
constexpr CEvent::EventEnemy kBossEnemy[] = { { 13, kBoss, 1 } };

/// A story script built from the shared steps: a line, a boss battle, a line after it, a join banner, the close.
class TrialEvent final : public CEvent {
public:
    explicit TrialEvent(CEventList* list) { Place(list, 3, 4, 9500, 0, kTriggerStep, 5); }
    int Run() override
    {
        if (IsLoadingFrame()) {
            LoadMessagePictures();
            LoadImage(1, "img1/Event/Join1.png");
            LoadImage(2, "img1/Event/Join2.png");
        }
        BeginDungeonFrame(Step == 60);
        veil = StandardVeil(Step == 60);
        switch (Step) {
        case 0:
            if (StepFrame >= 20)
                GoTo(10);
            return 0;
        case 10:
            if (DialogueStep("行くぞ！", 3))
                GoTo(20);
            return 0;
        // No GoTo is needed: the hand-over itself sets Step to 30 and StepFrame to 0, so the event
        // resumes in the next case.
        case 20: StartEventBattle({ 210, 1, kBossEnemy }); return 0;
        case 30:
            AfterBattleStep(kBoss);
            if (DialogueStep("勝った……。", 3, 120))
                GoTo(40);
            return 0;
        case 40:
            if (JoinBanner(kMember))
                GoTo(50);
            return 0;
        case 50:
            if (JoinBannerExit(kMember))
                GoTo(60);
            return 0;
        default:
            if (!ClosingStep())
                return 0;
            // Runs only on the frame ClosingStep reports the end, the same frame whose result of 1
            // finishes the event.
            JoinMember(kMember);
            return 1;
        }
    }
    // Kept in a field so a test can read the value Run computed for the frame.
    int veil = 0;
};

class ScriptStepsTest : public MapObjectTest {
protected:
    // Replaces the running event, which destroys the previous one; a reference from an earlier
    // call must not be used afterwards.
    TrialEvent& Trial()
    {
        world.system->SceneCode = CSystem::kSceneEvent;
        world.eventList->RunningEvent = std::make_unique<TrialEvent>(world.eventList.get());
        return static_cast<TrialEvent&>(event());
    }
};

TEST_F(ScriptStepsTest, TheFrameCountsBeforeDrawingAndDialogueWaitsEightFrames)
{
    TrialEvent& trial = Trial();
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(trial.StepFrame, 1);
    EXPECT_EQ(trial.veil, 10);
    RunUntilFrame(20);
    EXPECT_EQ(trial.Step, 10);
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(trial.MessageText, "行くぞ！");
    // Decide is down on frames 2, 4 and 6 and must be ignored. It is up on frame 7, so frame 8
    // brings a new press.
    for (int frame = 2; frame < 8; ++frame)
        EXPECT_EQ(Frame(frame % 2 ? 0 : DX_PAD_DECIDE), 0);
    EXPECT_EQ(trial.Step, 10);
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 0); // frame 8
    EXPECT_EQ(trial.Step, 20);
}

TEST_F(ScriptStepsTest, TheBattleStepHandsOverAtFrameSixtyAndTheEventResumesAfterIt)
{
    world.party->FormationSlots[0] = 1;
    world.party->FormationSlots[5] = 7;
    TrialEvent& trial = Trial();
    trial.Step = 20;
    trial.StepFrame = 1; // past the loading frame
    // Starts above zero so that the later check for 0 shows the hand-over reset it.
    world.system->SceneFrame = 40;
    RunUntilFrame(59);
    EXPECT_EQ(world.system->SceneCode, CSystem::kSceneEvent);
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(world.system->SceneCode, CSystem::kSceneBattle);
    EXPECT_EQ(world.system->SceneFrame, 0);
    EXPECT_EQ(world.battle->battleBgm, 210);
    EXPECT_EQ(world.battle->battleType, 1);
    EXPECT_EQ(world.battle->retrySnapshot[13], kBoss);
    EXPECT_EQ(world.battle->retrySnapshot[0], 1);
    EXPECT_EQ(world.battle->retrySnapshot[5], 7);
    EXPECT_EQ(trial.Step, 30);
    EXPECT_EQ(trial.StepFrame, 0);

    trial.SetPortrait(0, 2);
    world.system->SceneCode = CSystem::kSceneEvent; // the battle won
    // Stands in for the victory's own count; the first frame after the battle replaces it with the
    // average level.
    world.party->DefeatCount[kBoss] = 1;
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(trial.Portraits[0].CurrentId, 0);
    EXPECT_EQ(trial.MessageVisible, 0);
    EXPECT_EQ(world.party->DefeatCount[kBoss], world.party->AverageLevel());
    RunUntilFrame(120);
    EXPECT_EQ(trial.MessageText, "勝った……。");
    // The line starts at frame 120, so its eight-frame wait ends at 128: presses on 122, 124 and
    // 126 do nothing.
    for (int frame = 121; frame < 128; ++frame)
        EXPECT_EQ(Frame(frame % 2 ? 0 : DX_PAD_DECIDE), 0);
    EXPECT_EQ(trial.Step, 30);
    EXPECT_EQ(Frame(DX_PAD_DECIDE), 0);
    EXPECT_EQ(trial.Step, 40);
}

TEST_F(ScriptStepsTest, TheBannerShowsForEveryJoinButOnlyTheFirstJoinGivesExperience)
{
    // More than 32 bits can hold, so a narrowed experience value would fail the check.
    world.party->TotalExp = 5'000'000'000;
    world.party->JoinedFlag[kMember] = 0;
    for (int round = 0; round < 2; ++round) {
        TrialEvent& trial = Trial();
        trial.Step = 40;
        trial.StepFrame = 1;
        RunUntilFrame(119);
        EXPECT_EQ(Frame(DX_PAD_DECIDE), 0);
        EXPECT_EQ(trial.Step, 50);
        RunUntilFrame(79);
        EXPECT_EQ(Frame(), 0);
        EXPECT_EQ(trial.Step, 60);
        EXPECT_EQ(RunToEnd(20), 1);
        EXPECT_EQ(trial.StepFrame, 20);
        EXPECT_EQ(world.party->JoinedFlag[kMember], 1);
        const CCharacter& record = *world.party->Characters[kMember];
        EXPECT_EQ(record.Exp, round == 0 ? 5'000'000'000 : 12);
        EXPECT_EQ(record.SkillPoints, round == 0 ? 3 : 0);
        // Marks the record for the second round: a repeated grant would overwrite the 12 and the
        // 0.
        world.party->Characters[kMember]->Exp = 12;
        world.party->Characters[kMember]->SkillPoints = 0;
    }
}

TEST(GiveItemTest, KeyItemsAreSetOnceAndOthersAddUpToTheBagsLimit)
{
    struct Probe final : CEvent {
        static void Give(int item, int count, bool key) { GiveItem(item, count, key); }
    };
    EquipNum[850] = 0;
    EquipObtained[850] = 0;
    Probe::Give(850, 3, true);
    EXPECT_EQ(EquipNum[850], 1);
    EXPECT_EQ(EquipObtained[850], 1);
    // With 2 already held, a key item is neither reset to 1 nor raised to 3.
    EquipNum[850] = 2;
    Probe::Give(850, 1, true);
    EXPECT_EQ(EquipNum[850], 2);
    // 997 + 5 would be 1002, so the count stops at 999.
    EquipNum[570] = 997;
    Probe::Give(570, 5, false);
    EXPECT_EQ(EquipNum[570], 999);
    Probe::Give(2000, 1, false); // outside the table: nothing
}

} // namespace
