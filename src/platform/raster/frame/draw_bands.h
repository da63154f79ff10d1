// The frame's draws shared by the cores. With more than one worker, each draw onto the back buffer is worked out on
// the game's thread (its blend, its place, its picture's aids, its column taps) into a plain record kept in an arena
// that is reused from play to play; the records are played when something reads or changes what they use (a look at
// the back buffer, a capture or filter, a picture written, freed or loaded past the store's room, the flip), and the
// drawing threads start on a frame's first records while the game's thread records the rest. The
// screen's rows are cut into bands that hold like shares of the drawing time the same play of the last frame took,
// each taken by whichever thread is free, and each band plays every record in the order it came, clipped to its rows. A
// pixel lies in one band and sees the same operations in the same order on any number of workers, so the picture is the
// one a single thread draws. With one worker nothing is recorded and no thread is started: each draw draws its rows at
// once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace platform {

/// How many threads draw the frame, the game's own included.
int DrawWorkers();
/// Sets the number of drawing threads (clamped to 1..16), the draws recorded so far played first.
void SetDrawWorkers(int workers);
/// The workers a backend starts with: VORLAINE_DRAW_WORKERS when set (1 to 16); else, for a window, the cores the
/// process may run on, and 1 for the headless backend, whose test processes run side by side by the hundred.
int DrawWorkersAtStart(bool window);

/// Whether draws are recorded rather than drawn at once (more than one worker).
bool RecordingDraws();

using PlayRowsFn = void (*)(const void* record, int64_t begin, int64_t end);
/// Room in the arena for a record of `size` bytes (aligned to 16) played over [top, bottom) by `play`.
void* RecordRoom(int64_t top, int64_t bottom, PlayRowsFn play, size_t size);

/// Plays the records once they are many: a frame of thousands of sprites keeps its memory bounded.
void RecordMade();

/// Draws the rows [top, bottom) of the back buffer now, or records `rows` (a plain value: copied into the arena as
/// bytes, never destroyed) to be played band by band. rows(begin, end) draws those rows only.
template <class Rows> void DrawRows(int64_t top, int64_t bottom, const Rows& rows)
{
    static_assert(std::is_trivially_copyable_v<Rows> && std::is_trivially_destructible_v<Rows> && alignof(Rows) <= 16);
    if (top >= bottom)
        return;
    if (!RecordingDraws()) {
        rows(top, bottom);
        return;
    }
    void* room = RecordRoom(
        top, bottom,
        [](const void* record, int64_t begin, int64_t end) { (*static_cast<const Rows*>(record))(begin, end); },
        sizeof(Rows));
    ::new (room) Rows(rows);
    RecordMade();
}

/// Keeps a copy of `count` bytes until the records are played (a glyph's mask, which the glyph cache may change):
/// its place, for KeptBytes.
size_t KeepBytes(const void* bytes, size_t count);
/// The bytes kept at `place`, while the records are played.
const uint8_t* KeptBytes(size_t place);

/// Counts the plays so far: what a record held until its play can be reused after it.
uint64_t PlaysSoFar();

/// Objects that recorded draws point into (a stretched draw's column taps, a pass's layers), reused from play to
/// play: each draw recorded takes one of its own; a draw made at once takes the first, again and again.
template <class T> class HeldForPlay {
public:
    T& Next()
    {
        if (!RecordingDraws() || seenPlay != PlaysSoFar()) {
            seenPlay = PlaysSoFar();
            used = 0;
        }
        if (used == items.size())
            items.push_back(std::make_unique<T>());
        return *items[used++];
    }

private:
    std::vector<std::unique_ptr<T>> items;
    size_t used = 0;
    uint64_t seenPlay = 0;
};

/// The bands the rows are cut into while draws are recorded; 1 otherwise.
int BandCount();
/// The band whose rows this thread plays now, from 0 to BandCount() - 1; 0 outside a play. A band is played by one
/// thread at a time, so what a record keeps for its rows from one play to the next is kept by band.
int PlayingBand();

/// Plays every recorded draw and forgets them.
void PlayRecordedDraws();
/// Runs work(0) .. work(parts - 1) (parts at most 65,535), each once, on the drawing threads, the game's own among
/// them, and returns when all are done; the recorded draws are played first. With one worker the parts run in turn.
void ShareAmongWorkers(int parts, const std::function<void(int part)>& work);
/// Called once a frame is shown: the next play is the next frame's first (band cuts follow the plays of a frame).
void FrameShown();
/// Whether recorded draws wait to be played.
bool DrawsWaiting();

/// Held while a draw is worked out on the game's thread: its look at the back buffer (to find it, or the clear not
/// made yet) does not play the draws recorded before it, which stay ahead of it in the bands.
class PreparingDraw {
public:
    PreparingDraw();
    ~PreparingDraw();
    PreparingDraw(const PreparingDraw&) = delete;
    PreparingDraw& operator=(const PreparingDraw&) = delete;
};

/// Called by whatever is about to read or write the back buffer: plays the recorded draws, unless it is a draw being
/// worked out (PreparingDraw).
void SettleBackBuffer();

} // namespace platform
