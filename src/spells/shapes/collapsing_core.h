// The collapsing core that a roster spell (552) and an enemy skill (20124) share: a flat core shrinking through
// nothing at the middle of the lower screen, a widening beam, an ellipse of sparks, rising flecks and light pillars,
// ending in a white-out.
#pragma once

class CSystem;

/// Plays the frame over the tumbling burst that the caller started on frame 0 (records 2000-2099): the sparks in
/// records 0-199, the flecks in 200-999 and the pillars in 1000-1499; size and step are the core's size
/// (thousandths) and decrement, set on frame 1. Writes its own shake.
void PlayCollapsingCore(CSystem& system, int* work, const int* pictures, int frame, int& size, int& step);
