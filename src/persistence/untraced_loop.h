// A mark for loops the fuzz build's coverage leaves alone.
#pragma once

// Marks a loop over a whole run of fields or bytes that a fuzzer's coverage leaves alone: each of its comparisons
// would otherwise be reported, tens of thousands a load, telling the fuzzer nothing (the loop takes no turn on what
// it reads) and costing more than the work. The sanitizers still check every access. Kept out of line, where the
// mark holds.
#if defined(__clang__)
#define UNTRACED_LOOP __attribute__((no_sanitize("coverage"), noinline))
#else
#define UNTRACED_LOOP
#endif
