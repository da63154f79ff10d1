// The orbs: a flash, the orb gone and the pair's words, then its flag done (the trio of floor 11 also raises the
// other two orbs again). A done orb's flag opens a rock gate. One script per member from its rows; the orbs that
// no floor places keep only their lines.
#pragma once

#include "events/map/orb_rows.h"

/// The white flash under the narration: up for 60 frames, down for 60.
inline constexpr LayerRow kOrbFlash[] = { { 10, 120, { { { 0, 0, 2 }, { 60, 255, -5 } } } } };
/// The narration waits for the flash, except on the orbs whose flash it cuts short.
inline constexpr LateMessage kNarrationAfterFlash[] = { { 10, 120 } };

inline constexpr int kOrbSymbol = 53;
inline constexpr int kTrioOrbSymbol = 52;
inline constexpr int kInertOrbSymbol = 50;
inline constexpr int kLateOrbSymbol = 56;

template <const char* const& FloorLine, bool NarrationAfterFlash, const Store& Done> struct OrbScript {
    static constexpr Store kWrites[] = { Done };
    static constexpr Ending kEnding[] = { { 50, kWrites } };
    static constexpr EventScript kScript{ .lines = OrbLines<FloorLine>::kLines,
        .pictures = kAlertPicture,
        .lateMessages
        = NarrationAfterFlash ? std::span<const LateMessage>(kNarrationAfterFlash) : std::span<const LateMessage>(),
        .stage = EventStage::DungeonVeil,
        .endings = kEnding,
        .layers = kOrbFlash };
};

/// The orb of event `Number` with its script.
template <int Symbol, const EventScript& Script> class COrbEvent : public CScriptedEvent {
public:
    COrbEvent(CEventList* list, int x, int y, int number)
        : CScriptedEvent(list, x, y, number, { kTriggerBlock, Symbol, 1 }, 0, Script)
    {
    }
};

inline constexpr Store kDone825{ StoreKind::Flag, 825, 2 };
inline constexpr Store kDone1130{ StoreKind::Flag, 1130, 2 };
inline constexpr Store kDone1352{ StoreKind::Flag, 1352, 2 };
inline constexpr Store kDone1416{ StoreKind::Flag, 1416, 2 };
inline constexpr Store kDone1417{ StoreKind::Flag, 1417, 2 };

/// The trio: the touched orb done, the other two standing, and the inert flag after the touched one 1.
template <int Touched> struct TrioWrites {
    static constexpr Store kWrites[] = {
        { StoreKind::Flag, 1140, Touched == 1140 ? 2 : 1 },
        { StoreKind::Flag, 1141, Touched == 1140 ? 1 : 0 },
        { StoreKind::Flag, 1142, Touched == 1142 ? 2 : 1 },
        { StoreKind::Flag, 1143, Touched == 1142 ? 1 : 0 },
        { StoreKind::Flag, 1144, Touched == 1144 ? 2 : 1 },
        { StoreKind::Flag, 1145, Touched == 1144 ? 1 : 0 },
    };
    static constexpr Ending kEnding[] = { { 50, kWrites } };
    static constexpr EventScript kScript{ .lines = OrbLines<kOrbFloor10>::kLines,
        .pictures = kAlertPicture,
        .lateMessages = kNarrationAfterFlash,
        .stage = EventStage::DungeonVeil,
        .endings = kEnding,
        .layers = kOrbFlash };
};

/// An orb that no floor places: it only says that nothing happened.
inline constexpr Ending kInertOrbEnding[] = { { 50 } };
inline constexpr EventScript kInertOrbScript{
    .lines = kInertOrbLines, .pictures = kAlertPicture, .stage = EventStage::DungeonVeil, .endings = kInertOrbEnding
};

class CEvent825 final : public COrbEvent<kOrbSymbol, OrbScript<kOrbFloor9, false, kDone825>::kScript> {
public:
    using COrbEvent::COrbEvent;
};
class CEvent1130 final : public COrbEvent<kOrbSymbol, OrbScript<kOrbFloor11, true, kDone1130>::kScript> {
public:
    using COrbEvent::COrbEvent;
};
class CEvent1140 final : public COrbEvent<kTrioOrbSymbol, TrioWrites<1140>::kScript> {
public:
    using COrbEvent::COrbEvent;
};
class CEvent1141 final : public COrbEvent<kInertOrbSymbol, kInertOrbScript> {
public:
    using COrbEvent::COrbEvent;
};
class CEvent1142 final : public COrbEvent<kTrioOrbSymbol, TrioWrites<1142>::kScript> {
public:
    using COrbEvent::COrbEvent;
};
class CEvent1143 final : public COrbEvent<kInertOrbSymbol, kInertOrbScript> {
public:
    using COrbEvent::COrbEvent;
};
class CEvent1144 final : public COrbEvent<kTrioOrbSymbol, TrioWrites<1144>::kScript> {
public:
    using COrbEvent::COrbEvent;
};
class CEvent1145 final : public COrbEvent<kInertOrbSymbol, kInertOrbScript> {
public:
    using COrbEvent::COrbEvent;
};
class CEvent1352 final : public COrbEvent<kLateOrbSymbol, OrbScript<kOrbFloor13, false, kDone1352>::kScript> {
public:
    using COrbEvent::COrbEvent;
};
class CEvent1416 final : public COrbEvent<kLateOrbSymbol, OrbScript<kOrbFloor14, false, kDone1416>::kScript> {
public:
    using COrbEvent::COrbEvent;
};
class CEvent1417 final : public COrbEvent<kLateOrbSymbol, OrbScript<kOrbFloor14, false, kDone1417>::kScript> {
public:
    using COrbEvent::COrbEvent;
};
