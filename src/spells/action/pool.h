// The record pools that an action's particles and emitters live in, in its work area.
#pragma once

/// Tag for a pool whose spawns clear a reused record.
struct ClearOnSpawn {};
inline constexpr ClearOnSpawn kClearOnSpawn{};

/// Records of a fixed size in an action's work area. Record r of a pool of stride s is ints s r to s r + s - 1 (a
/// stride of 20 is a double record, 3 a small emitter record); a pool of step 2 uses every second record of its
/// range. Int 0 of a record is its age: 0 free, 1 when spawned, + 1 each frame the script draws it.
///
/// A spawn that reuses a record either keeps the fields its emitter does not set, or clears the record first: each
/// emitter was written for one of the two, and the pictures differ where a record is reused, so a pool is built with
/// the one its emitter counts on.
class Pool {
public:
    Pool(int* work, int first, int last, int stride = 10, int step = 1)
        : work(work),
          first(first),
          last(last),
          stride(stride),
          step(step)
    {
    }
    /// A pool of ten-int records whose spawns clear a reused record's fields.
    Pool(int* work, int first, int last, ClearOnSpawn) : work(work), first(first), last(last), clears(true) {}

    int* Record(int r) const { return work + stride * r; }
    /// The record number of a record of this pool.
    int Number(const int* p) const { return int((p - work) / stride); }
    /// The first free record with its age set to 1; every other int is 0 in a clearing pool and keeps what the record
    /// held in any other. nullptr when the pool is full: the caller skips the spawn and its random draws.
    int* Spawn() const;
    /// Spawns up to count records, calling fill(record) on each; a full pool ends the frame's spawns.
    template <class Fill> void Spawn(int count, Fill&& fill) const
    {
        for (int i = 0; i < count; ++i) {
            int* p = Spawn();
            if (!p)
                return;
            fill(p);
        }
    }
    /// Spawns one after another while nothing frees a record of the pool: each looks on from the record the last
    /// one took, so a run costs one pass over the pool where Spawn() scans from its start each time. A run takes
    /// the records Spawn() would, as long as no record behind the last one taken is freed during the run.
    class Run {
    public:
        explicit Run(const Pool& pool) : pool(pool), next(pool.first) {}
        int* Spawn();

    private:
        const Pool& pool;
        int next;
    };
    Run SpawnRun() const { return Run(*this); }
    /// Restarts every record of the pool, live or not: age 1, then fill(record).
    template <class Fill> void FillAll(Fill&& fill) const
    {
        for (int r = first; r <= last; r += step) {
            int* p = Record(r);
            p[0] = 1;
            fill(p);
        }
    }
    /// Calls fn(record) for every live record (age above 0) in record order.
    template <class Fn> void ForEachLive(Fn&& fn) const
    {
        for (int r = first; r <= last; r += step) {
            int* p = Record(r);
            if (p[0] > 0)
                fn(p);
        }
    }

private:
    /// Ages the record and, in a clearing pool, zeroes its other fields.
    int* Take(int* p) const;

    int* work;
    int first;
    int last;
    int stride = 10;
    int step = 1;
    bool clears = false;
};
