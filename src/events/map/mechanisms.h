// The floor mechanisms: switches that swap two sets of gates, the gates and the markers under them, the reset of
// floor 19's trios, and the thicket of floor 3. One script per role, built from a row per member (its flags and
// symbols); the thicket's lines are rows of mechanism_rows.h.
#pragma once

#include "events/core/event_script.h"

inline constexpr unsigned kFlashWhite = 0xFFFFFF;

/// The switch of one set of gates A and B: only A is read; a use closes A and opens B when A was open, else opens A
/// and closes B. The flash rises for 40 frames, the flags change after that frame's box, and it falls for 20.
template <int A, int B> struct SwitchScript {
    static constexpr Store kCloseA[] = { { StoreKind::Flag, A, 1 }, { StoreKind::Flag, B, 0 } };
    static constexpr Store kOpenA[] = { { StoreKind::Flag, A, 0 }, { StoreKind::Flag, B, 1 } };
    static constexpr Jump kJumps[] = { { 0, 10, { Measure::Flag, A, Compare::Equal, 0 } }, { 0, 200 } };
    static constexpr OverlayRow kFlashes[] = {
        { 10, 40, 0, 3, true, kFlashWhite, kCloseA },
        { 20, 20, 255, -12, true, kFlashWhite, {}, 1 },
        { 200, 40, 0, 3, true, kFlashWhite, kOpenA },
        { 210, 20, 255, -12, true, kFlashWhite, {}, 1 },
    };
    static constexpr EventScript kScript{ .pictures = kAlertPicture,
        .stage = EventStage::DungeonNoVeil,
        .openingWait = 1,
        .jumps = kJumps,
        .overlays = kFlashes };
};

/// A closed gate: its message from the first frame, dismissed from the eighth; it writes nothing.
extern const EventScript kGateScript;
/// A gate marker: one frame, nothing loaded; it only carries the symbol under a gate.
extern const EventScript kGateMarkerScript;
/// Floor 19's reset: every trio to gate A open and gate B closed, then a banner.
extern const EventScript kTrioResetScript;
/// Floor 3's thicket: it talks every time, and blocks until its flag leaves 1.
extern const EventScript kThicketScript;

/// The symbol kinds of a colour set of the mechanism symbols: switch, gate, gate marker.
struct MechanismSymbols {
    int switchSymbol;
    int gateSymbol;
    int markerSymbol;
};
inline constexpr MechanismSymbols kGreenSet{ 50, 51, 52 };
inline constexpr MechanismSymbols kBlueSet{ 53, 54, 55 };
inline constexpr MechanismSymbols kRedSet{ 56, 57, 58 };

template <int A, int B, const MechanismSymbols& Set> class CSwitchEvent : public CScriptedEvent {
public:
    CSwitchEvent(CEventList* list, int x, int y, int number)
        : CScriptedEvent(list, x, y, number, { kTriggerBlock, Set.switchSymbol, 1 }, 0, SwitchScript<A, B>::kScript)
    {
    }
};

template <const MechanismSymbols& Set> class CGateEvent : public CScriptedEvent {
public:
    CGateEvent(CEventList* list, int x, int y, int number)
        : CScriptedEvent(list, x, y, number, { kTriggerBlock, Set.gateSymbol }, 0, kGateScript)
    {
    }
};

template <const MechanismSymbols& Set> class CGateMarkerEvent : public CScriptedEvent {
public:
    CGateMarkerEvent(CEventList* list, int x, int y, int number)
        : CScriptedEvent(list, x, y, number, { kTriggerNone, Set.markerSymbol }, 0, kGateMarkerScript)
    {
    }
};

// Floors 3 and 12 share one switch and its gates.
class CEvent322 final : public CSwitchEvent<323, 324, kGreenSet> {
public:
    using CSwitchEvent::CSwitchEvent;
};
class CEvent323 final : public CGateEvent<kGreenSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent324 final : public CGateEvent<kGreenSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent325 final : public CGateMarkerEvent<kGreenSet> {
public:
    using CGateMarkerEvent::CGateMarkerEvent;
};

class CEvent424 final : public CSwitchEvent<425, 426, kBlueSet> {
public:
    using CSwitchEvent::CSwitchEvent;
};
class CEvent425 final : public CGateEvent<kBlueSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent426 final : public CGateEvent<kBlueSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent427 final : public CGateMarkerEvent<kBlueSet> {
public:
    using CGateMarkerEvent::CGateMarkerEvent;
};

class CEvent929 final : public CSwitchEvent<930, 931, kGreenSet> {
public:
    using CSwitchEvent::CSwitchEvent;
};
class CEvent930 final : public CGateEvent<kGreenSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent931 final : public CGateEvent<kGreenSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent932 final : public CGateMarkerEvent<kGreenSet> {
public:
    using CGateMarkerEvent::CGateMarkerEvent;
};

class CEvent1115 final : public CSwitchEvent<1116, 1117, kRedSet> {
public:
    using CSwitchEvent::CSwitchEvent;
};
class CEvent1116 final : public CGateEvent<kRedSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1117 final : public CGateEvent<kRedSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1118 final : public CGateMarkerEvent<kRedSet> {
public:
    using CGateMarkerEvent::CGateMarkerEvent;
};
class CEvent1119 final : public CSwitchEvent<1120, 1121, kBlueSet> {
public:
    using CSwitchEvent::CSwitchEvent;
};
class CEvent1120 final : public CGateEvent<kBlueSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1121 final : public CGateEvent<kBlueSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1122 final : public CGateMarkerEvent<kBlueSet> {
public:
    using CGateMarkerEvent::CGateMarkerEvent;
};
class CEvent1123 final : public CSwitchEvent<1124, 1125, kGreenSet> {
public:
    using CSwitchEvent::CSwitchEvent;
};
class CEvent1124 final : public CGateEvent<kGreenSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1125 final : public CGateEvent<kGreenSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1126 final : public CGateMarkerEvent<kGreenSet> {
public:
    using CGateMarkerEvent::CGateMarkerEvent;
};

class CEvent1910 final : public CScriptedEvent {
public:
    CEvent1910(CEventList* list, int x, int y, int number)
        : CScriptedEvent(list, x, y, number, { kTriggerBlock, 62 }, 0, kTrioResetScript)
    {
    }
};
class CEvent1911 final : public CSwitchEvent<1912, 1913, kRedSet> {
public:
    using CSwitchEvent::CSwitchEvent;
};
class CEvent1912 final : public CGateEvent<kRedSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1913 final : public CGateEvent<kRedSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1914 final : public CGateMarkerEvent<kRedSet> {
public:
    using CGateMarkerEvent::CGateMarkerEvent;
};
class CEvent1915 final : public CSwitchEvent<1916, 1917, kBlueSet> {
public:
    using CSwitchEvent::CSwitchEvent;
};
class CEvent1916 final : public CGateEvent<kBlueSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1917 final : public CGateEvent<kBlueSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1918 final : public CGateMarkerEvent<kBlueSet> {
public:
    using CGateMarkerEvent::CGateMarkerEvent;
};
class CEvent1919 final : public CSwitchEvent<1920, 1921, kGreenSet> {
public:
    using CSwitchEvent::CSwitchEvent;
};
class CEvent1920 final : public CGateEvent<kGreenSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1921 final : public CGateEvent<kGreenSet> {
public:
    using CGateEvent::CGateEvent;
};
class CEvent1922 final : public CGateMarkerEvent<kGreenSet> {
public:
    using CGateMarkerEvent::CGateMarkerEvent;
};

class CEvent326 final : public CScriptedEvent {
public:
    CEvent326(CEventList* list, int x, int y, int number)
        : CScriptedEvent(list, x, y, number, { kTriggerBlock, 13, 1 }, 0, kThicketScript)
    {
    }
};
