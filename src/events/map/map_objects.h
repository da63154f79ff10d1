// The map objects the floors place: stairs, chests, passages, waypoints, warp tiles, rock gates and floor drops.
#pragma once

#include "events/core/event.h"

#include <optional>

/// A map object's step machine with the shared loading frame: the message pictures and the alert band in
/// `images`[0].
class CMapObject : public CEvent {
protected:
    CMapObject(
        CEventList* list, int x, int y, int number, int param, int triggerMode, int symbolKind, int classConstant = 0)
    {
        Place(list, x, y, number, param, triggerMode, symbolKind, classConstant);
    }
    /// Loads the message pictures and the alert band on the loading frame.
    void LoadAlert();
    /// Where the party stands before a move to another floor.
    struct Departure {
        int floor, x, y, facing;
    };
    Departure DeparturePlace() const;
    /// After the floor and cell are set: loads the floor, hands it to its title sequence and marks the arrival cell
    /// explored. A floor whose maps are damaged is not entered: the party is put back at `from`.
    void ArriveOnFloor(const Departure& from);
    /// The frame of the map objects that move the party: counts the frame, draws the view, the portraits and the
    /// window (no veil).
    void BeginPlainFrame();
    /// A full-screen box, black or (additive) white, at an alpha that the drawing clamps.
    static void FadeBox(int alpha, bool white = false);
    /// A cell of the current floor.
    struct Landing {
        int x, y;
    };
    /// A fade to black and back on the same floor: at its darkest the party is put on `to` when there is one and,
    /// with `markArrival`, the cell it then stands on is marked explored; 1 once the fade back is done.
    int FadeAcross(std::optional<Landing> to, bool markArrival);
};

/// Stairs: a question (starting on Yes), then a fade to black and the change of floor by the code's row.
class CStairs : public CMapObject {
public:
    int Run() override;

protected:
    CStairs(CEventList* list, int x, int y, int number, int code, bool up);

private:
    void ChangeFloor();
    bool up;
};

class CEvent1 final : public CStairs {
public:
    CEvent1(CEventList* list, int x, int y, int number, int code) : CStairs(list, x, y, number, code, true) {}
};

class CEvent2 final : public CStairs {
public:
    CEvent2(CEventList* list, int x, int y, int number, int code) : CStairs(list, x, y, number, code, false) {}
};

/// A closed chest: one find, the flag set when the lid opens, an opened marker in its place.
class CEvent3 final : public CMapObject {
public:
    CEvent3(CEventList* list, int x, int y, int number, int chestId);
    int Run() override;
};

/// A closed locked chest: a key spent on Yes, then up to four finds one after the other.
class CEvent4 final : public CMapObject {
public:
    CEvent4(CEventList* list, int x, int y, int number, int chestId);
    int Run() override;

private:
    void DrawPanel(int panelAlpha, int chestPicture, int chestAlpha, int x) const;
    void DrawQuestion(bool closing) const;
};

/// A secret passage found in a dead end: the party goes through, and the two passage ends replace it.
class CSecretPassage : public CMapObject {
public:
    int Run() override;

protected:
    CSecretPassage(CEventList* list, int x, int y, int number, int code, bool firstFloorOnly)
        : CMapObject(list, x, y, number, code, kTriggerStep, 5),
          firstFloorOnly(firstFloorOnly)
    {
    }

private:
    void GoThrough();
    bool firstFloorOnly;
};

class CEvent5 final : public CSecretPassage {
public:
    CEvent5(CEventList* list, int x, int y, int number, int code) : CSecretPassage(list, x, y, number, code, false) {}
};

/// A passage end: the party fades through to the other side.
class CEvent6 final : public CMapObject {
public:
    CEvent6(CEventList* list, int x, int y, int number, int code) : CMapObject(list, x, y, number, code, 1, 8) {}
    int Run() override;
};

/// The marker of an opened chest; if ever started it ends at once.
class CEvent7 final : public CMapObject {
public:
    CEvent7(CEventList* list, int x, int y, int number) : CMapObject(list, x, y, number, 0, kTriggerNone, 9) {}
    int Run() override { return 1; }
};

/// The marker of an opened locked chest; if ever started it ends at once.
class CEvent8 final : public CMapObject {
public:
    CEvent8(CEventList* list, int x, int y, int number) : CMapObject(list, x, y, number, 0, kTriggerNone, 10) {}
    int Run() override { return 1; }
};

/// The secret passage limited to the floor-1 codes; no floor places it.
class CEvent9 final : public CSecretPassage {
public:
    CEvent9(CEventList* list, int x, int y, int number, int code) : CSecretPassage(list, x, y, number, code, true) {}
};

/// A waypoint: a white flash, its flag set for the town's floor warp, an activated marker, and a notice.
class CEvent10 final : public CMapObject {
public:
    CEvent10(CEventList* list, int x, int y, int number, int warpCode)
        : CMapObject(list, x, y, number, warpCode, kTriggerStep, 11)
    {
    }
    int Run() override;
};

/// An activated waypoint: a marker only; if ever started it ends on its first frame.
class CEvent11 final : public CMapObject {
public:
    CEvent11(CEventList* list, int x, int y, int number) : CMapObject(list, x, y, number, 0, kTriggerNone, 12) {}
    int Run() override;
};

/// A warp tile: a fade to the tile's destination on the same floor, which is marked explored.
class CEvent12 final : public CMapObject {
public:
    CEvent12(CEventList* list, int x, int y, int number, int code)
        : CMapObject(list, x, y, number, code, kTriggerStep, 8)
    {
    }
    int Run() override;
};

/// A rock gate: its inscription, and on decide a white flash when its condition holds.
class CEvent13 final : public CMapObject {
public:
    CEvent13(CEventList* list, int x, int y, int number, int gateCode)
        : CMapObject(list, x, y, number, gateCode, kTriggerBlock, 14, 1)
    {
    }
    int Run() override;
};

/// A floor drop: a fade to black and a fall to the floor below.
class CEvent14 final : public CMapObject {
public:
    CEvent14(CEventList* list, int x, int y, int number, int dropCode)
        : CMapObject(list, x, y, number, dropCode, kTriggerStep, 15)
    {
    }
    int Run() override;
};
