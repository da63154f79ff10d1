// Plays an event's rows without drawing: the steps its jumps choose, with every battle won, making the stores the
// player would make, so the checker and the story solver read the same rows the game plays.
#pragma once

#include "events/event_script.h"

class CEventList;
class CParty;

/// Walks `script` from its first step to its end with the flags and the party as they are, making its stores with
/// `kOwnParam` read as `param`. Returns the number of battles it hands over.
int WalkScript(const EventScript& script, int param, CEventList& events, CParty& party);

/// The rows of the event the game builds for a marker, or null for an event played by code of its own.
const EventScript* ScriptOf(int number, int x, int y, int param);
