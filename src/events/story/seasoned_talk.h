// A talk whose long scene waits for members who have all fought enough: the rows that say so, and the talk that
// reads them. Floors 8 to 12 have such talks.
#pragma once

#include "events/story/story_event.h"

#include <span>

/// A talk whose long scene needs every condition at once (members who have all fought enough): its long scene's
/// first step, and the short scene at 10 otherwise.
struct SeasonedRows {
    std::span<const Condition> all;
    int longScene;
};

/// The first step of a seasoned talk: its long scene while every condition holds, else 10.
int SeasonedFirstStep(const SeasonedRows& rows, const CEventList& events, const CParty& party);

/// A talk that plays its long scene only while every one of its conditions holds.
template <const EventScript& Script, const SeasonedRows& Seasoned>
class CSeasonedTalk : public CStoryTalk<Script, kConversationMarker> {
public:
    using CStoryTalk<Script, kConversationMarker>::CStoryTalk;

protected:
    int NextStep(int step) const override
    {
        return step == 0 ? SeasonedFirstStep(Seasoned, *this->eventList, *this->Party())
                         : CStoryTalk<Script, kConversationMarker>::NextStep(step);
    }
};
