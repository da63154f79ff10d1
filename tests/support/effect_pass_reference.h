// The screen-effect pass with the blur of the whole frame made at full size, step by step, and how far another
// picture strays from it: the game blurs at half size, and this is what that is held to.
#pragma once

#include "app/game.h"

#include <cstdint>
#include <vector>

namespace reference {

/// The pass on the back buffer with the full-size blur; the glow as the game makes it.
void ApplyFullSizeScreenEffects(int blackPoint, int blurStrength, int glowStrength, const EffectScreens& screens);

struct PictureDistance {
    double psnr = 0; ///< over the red, green and blue bytes, in dB; infinite when the pictures are the same
    int largest = 0; ///< the largest difference of one byte
};
PictureDistance Distance(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);

/// The back buffer run through the game's pass and through the full-size one, from the same frame; the back buffer
/// is left as it was.
struct PassPair {
    std::vector<uint32_t> game, fullSize;
};
PassPair RunBothPasses(int blackPoint, int blurStrength, int glowStrength, const EffectScreens& screens);

} // namespace reference
