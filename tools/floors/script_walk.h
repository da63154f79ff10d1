// Plays an event's rows without drawing: the steps its jumps choose, with every battle won, making the stores the
// player would make, so the checker and the story solver read the same rows the game plays.
#pragma once

#include "events/core/event_script.h"
#include "events/story/story_event.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class CEvent;
class CEventList;
class CParty;

/// The rows of the event the game builds for a marker: its script and the stores it makes in the middle of steps.
struct EventRows {
    int number = 0;
    int param = 0;
    /// False for a number without a class.
    bool built = false;
    const EventScript* script = nullptr;
    std::span<const StepStore> stepStores{};
    /// The event itself, made on the flags being walked, when asked for: its code may branch where no row says.
    std::shared_ptr<const CScriptedEvent> event{};
};

/// Whether a condition holds: the game's own test, or one that takes some conditions as met.
using ConditionJudge = std::function<bool(const Condition&, const CEventList&, const CParty&)>;

/// Walks the event's rows from its first step to its end with the flags and the party as they are, making its
/// stores (with `kOwnParam` read as its parameter) and, for a town talk, its closing. Returns the battles it hands
/// over.
int WalkScript(const EventRows& rows, CEventList& events, CParty& party, const ConditionJudge& judge = Holds);

/// Every store a walk of the rows can make (with `kOwnParam` read as its parameter), a town talk's closing among
/// them, in no order: a walk writes nothing else.
std::vector<Store> StoresMade(const EventRows& rows);

/// Every flag a walk of the rows can write (with `kOwnParam` read as its parameter), in no order: a walk changes no
/// other.
std::vector<int> FlagsWritten(const EventRows& rows);

/// The rows of the event the game builds for a marker; no script for an event played by code of its own or a
/// number without a class. With `walked`, the event is kept, made on those flags, so that a walk follows the
/// branches of its code.
EventRows RowsOf(int number, int x, int y, int param, CEventList* walked = nullptr);
/// The rows of an event already made for a marker of `number` (null for a number without a class), without the
/// event.
EventRows RowsOfEvent(const CEvent* event, int number, int param);

/// The rows of the markers' events on `walked`, each event made once and kept: its own branches read the flags and
/// the party when a walk asks for the next step, so one event serves every state the flags pass through. Making an
/// event loads pictures; a walk over many states would otherwise spend its time there.
class WalkedRows {
public:
    explicit WalkedRows(CEventList& walked) : walked(walked) {}
    const EventRows& Of(int number, int x, int y, int param);

private:
    CEventList& walked;
    std::map<std::array<int, 4>, EventRows> made;
};
