// The digit sprites and the alignments the screens pass to CSystem::DrawNumber.
#pragma once

inline constexpr int kSizeS = 1; ///< NumberS
inline constexpr int kSizeL = 2; ///< NumberL
inline constexpr int kSizeM = 3; ///< NumberM

inline constexpr int kAlignFirst = 0; ///< the first digit at x
inline constexpr int kAlignUnits = 1; ///< the units digit at x
