// Where the back buffer is known to be white (0xFFFFFFFF), learnt from what the added draws wrote, so that another add
// can leave those pixels out without looking at the screen: an add leaves a white pixel as it is. The record is only
// ever told of white pixels; it holds while every write of the screen is an add, and every other write forgets it
// whole (BackBuffer(), raster_contract.h), which costs a count bumped and nothing per row.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class WhiteRecord {
public:
    static constexpr uint32_t kWhite = 0xFFFFFFFFu;
    /// White stretches shorter than this are drawn over: each stretch left out splits a run, which costs a call of
    /// the sampler and the blend and part-filled groups at the cut.
    static constexpr int64_t kLeastSkipped = 32;

    /// Nothing is known white any more.
    void Forget() { ++generation; }
    /// What Forget has been called for so far: a recorded draw plays its rows with the record as it stood then.
    uint64_t Generation() const { return generation; }
    /// While a recorded draw plays on this thread, the record answers and learns as of the generation the draw was
    /// recorded in: the writes recorded after it, which forgot the record, have not been played on its rows yet.
    class AsRecorded {
    public:
        explicit AsRecorded(uint64_t recorded) : previous(std::exchange(played, recorded)) {}
        ~AsRecorded() { played = previous; }
        AsRecorded(const AsRecorded&) = delete;
        AsRecorded& operator=(const AsRecorded&) = delete;

    private:
        uint64_t previous;
    };
    /// Sized for a screen of width x height; another size forgets.
    void Fit(int width, int height);
    /// Whether a run of the screen is worth recording after an add: the white of a frame lies in large patches, and
    /// a run whose middle pixel is not white is passed by. A run an add whitens is recorded by the next add over it.
    static bool MayHoldWhite(const uint32_t* pixels, int count) { return pixels[count / 2] == kWhite; }
    /// Records where the count pixels of row y from column x (`pixels`) are white: their groups of sixteen from x
    /// that are white throughout and lie beside another such group.
    void MarkWhite(int64_t y, int64_t x, const uint32_t* pixels, int count);
    /// Whether the pixel is recorded white.
    bool Known(int64_t y, int64_t x) const
    {
        return rows[size_t(y)].generation == Current() && (Row(y)[x >> 6] >> (x & 63) & 1) != 0;
    }

    /// Calls draw(from, n) for each stretch of [x, x + count) on row y that is not left out, left to right: a
    /// stretch of at least kLeastSkipped pixels recorded white is left out.
    template <class Draw> void ForEachUnwhite(int64_t y, int64_t x, int count, Draw draw) const
    {
        const int64_t end = x + count;
        const RowState& state = rows[size_t(y)];
        if (state.generation != Current() || std::min(end, state.end) - std::max(x, state.begin) < kLeastSkipped) {
            draw(x, count);
            return;
        }
        const uint64_t* row = Row(y);
        int64_t pending = x;
        for (int64_t at = NextOf(row, std::max(x, state.begin), end, 0); at < end;) {
            const int64_t past = NextOf(row, at, end, ~uint64_t(0));
            if (past - at >= kLeastSkipped) {
                if (at > pending)
                    draw(pending, int(at - pending));
                pending = past;
            }
            at = NextOf(row, past, end, 0);
        }
        if (pending < end)
            draw(pending, int(end - pending));
    }

private:
    uint64_t Current() const { return played != 0 ? played : generation; }
    const uint64_t* Row(int64_t y) const { return bits.data() + size_t(y) * size_t(words); }
    uint64_t* Row(int64_t y) { return bits.data() + size_t(y) * size_t(words); }
    // The first column from x before end whose bit differs from `flip`'s (0: the first white, all ones: the first
    // not white), or end.
    static int64_t NextOf(const uint64_t* row, int64_t x, int64_t end, uint64_t flip)
    {
        while (x < end) {
            const uint64_t found = (row[x >> 6] ^ flip) >> (x & 63);
            if (found != 0)
                return std::min(end, x + std::countr_zero(found));
            x = (x | 63) + 1;
        }
        return end;
    }
    // Sets the 16 bits of a group from column x of the row.
    static void SetGroup(uint64_t* row, int64_t x)
    {
        constexpr uint64_t kGroup = 0xFFFF;
        row[x >> 6] |= kGroup << (x & 63);
        if ((x & 63) > 48)
            row[(x >> 6) + 1] |= kGroup >> (64 - (x & 63));
    }

    int width = 0, height = 0;
    int words = 0; // a row's words, one past its last column's for SetGroup
    uint64_t generation = 1;
    static inline thread_local uint64_t played = 0; // the generation of the draw playing on this thread, if any
    struct RowState {
        uint64_t generation = 0; // the one its bits were set in; the bits of another are stale
        int64_t begin = 0, end = 0; // the columns its recorded white lies within
    };
    std::vector<RowState> rows;
    std::vector<uint64_t> bits;
};

} // namespace platform
