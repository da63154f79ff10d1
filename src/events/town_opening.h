// The opening of a new game: the companions offered to a player who has cleared the game, the first day in the
// town with its music fades and the dungeon's reveal, the skill points, and the hard-mode question.
#pragma once

#include "events/event.h"

class CEvent30 final : public CEvent {
public:
    CEvent30(CEventList* list, int x, int y, int number);
    int Run() override;

private:
    void Load();
    void DrawScene();
    /// The step's logic; -1 on the frame the opening ends.
    int PlayStep();
    /// The pages over the black screen after the dialogue, drawn once the step has run.
    void DrawPage();
    void ChooseStart();
    void AnswerOffer();
    void CloseDialogue();
    void AnswerHardMode();
    bool PlayLine();
    int NextStep() const;
    /// Music out: the volume option down by one a frame, pushed to the playing track; true once it is silent after
    /// `minFrames`.
    bool FadeMusicOut(int minFrames);
    /// Music back: the volume option up by one a frame towards the value saved before the first fade.
    bool FadeMusicIn(int minFrames);
};
