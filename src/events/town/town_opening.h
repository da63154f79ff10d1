// The opening of a new game: the companions offered to a player who has cleared the game, the first day in the
// town with its music fades and the dungeon's reveal, the skill points, and the hard-mode question.
#pragma once

#include "events/core/event_script.h"

/// The dialogue plays from its rows; the steps between its three blocks of lines, the questions and the pages are
/// the opening's own.
class CEvent30 final : public CScriptedEvent {
public:
    CEvent30(CEventList* list, int x, int y, int number);

protected:
    int NextStep(int step) const override;
    void BeginFrame() override;
    /// The steps that are not lines; -1 on the frame the opening ends.
    std::optional<int> OwnStep() override;
    /// The pages over the black screen after the dialogue, drawn once the step has run.
    void EndFrame() override;

private:
    void ChooseStart();
    void AnswerOffer();
    void CloseDialogue();
    void AnswerHardMode();
    /// Music out: the volume option down by one a frame, pushed to the playing track; true once it is silent after
    /// `minFrames`.
    bool FadeMusicOut(int minFrames);
    /// Music back: the volume option up by one a frame towards the value saved before the first fade.
    bool FadeMusicIn(int minFrames);
};
