// The rules every checked page keeps, judged on its shots (support/page_shots.h): a page over a page hides what is
// under it, a list's rows and a question's answers stand inside their own plate or box, and every label and figure
// reads against what is behind it with the screen effects off and on.
#pragma once

#include "support/page_shots.h"

#include <gtest/gtest.h>

/// Inside the page's own plates nothing of the page under shows: the shots over the few and over the many agree. A
/// page names its plates or is drawn as the whole screen, never both nor neither.
testing::AssertionResult HidesWhatIsUnder(const PageCase& page, const PageShots& shots);

/// The page's rows lie on the plate under them and its question's answers in the question's box.
testing::AssertionResult StandInTheirBox(const PageCase& page, const PageShots& shots);

/// The least share of a label's ink that must stand apart from what is behind it (kInkContrast).
inline constexpr double kLegibleShare = 0.5;
/// How far in brightness (Luma, 0 to 255) an ink pixel must stand from the pixel behind it to be read.
inline constexpr int kInkContrast = 56;

/// Every label and figure on the page reads: most of its ink stands apart from what is behind it, with the screen
/// effects off and on.
testing::AssertionResult LabelsAreLegible(const PageCase& page, const PageShots& shots);
