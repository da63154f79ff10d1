/*
 * Chooses a talk's first step by testing its conditions in order; an empty list counts as all
 * holding.
 */
#include "events/story/seasoned_talk.h"

#include <algorithm>

int SeasonedFirstStep(const SeasonedRows& rows, const CEventList& events, const CParty& party)
{
    const bool seasoned
        = std::ranges::all_of(rows.all, [&](const Condition& condition) { return Holds(condition, events, party); });
    return seasoned ? rows.longScene : 10;
}
