// A page of the checked pages shot as the rules look at it: reached in a game of its own, plain and through the
// screen effect pass, over the two pages under, and again from game folders whose plates, rows, answers and labels
// are keyed or left out. Every shot of a page is taken once and shared by the rules.
#pragma once

#include "support/checked_pages.h"
#include "support/page_frame.h"

#include <string>

struct PageShots {
    Pixels plain; ///< the screen effects off, over the few
    Pixels plainOn; ///< the same frame through the effect pass
    Pixels many; ///< the screen effects off, over the many; empty when the page names no plates
    /// Its own plates keyed (kCoverKey), and the plate under its rows and its question's box too (kPlateKey).
    Pixels keyedPlates;
    /// Its rows' picture or its question's answers keyed (kRowKey); empty when it has neither.
    Pixels keyedRows;
    /// Every label and figure and the bodies of the text the font draws left out (an outlined font's body filled in
    /// its outline's colour), effects off and on; empty when the page draws none of them.
    Pixels bare, bareOn;
    /// The body of every label and figure and of every piece of the font's text keyed (kRowKey), at whatever
    /// brightness the page draws it; empty with `bare`.
    Pixels keyed;
    /// Where each text draw of `keyed` put its glyph bodies: one piece of text a box. The keyed pixels outside them
    /// are the labels'.
    std::vector<ScreenRect> textBoxes;
};

/// The key the page's own plates are painted in where they are not the plate of its rows: yellow, which the plate
/// key's ink (no red) does not take for its own.
inline constexpr uint32_t kCoverKey = 0xffff00;

/// The pictures of the game's words and figures: its labels and its digit strips.
const std::vector<std::string>& LabelPictures();

/// Whether the game stands on the page: one of the page map's rows for the page's shot reads its state.
bool OnThePageMap(const PageCase& page, const Game& game);

/// The page reached in a game of its own over the page `under`, from `folder` when one is given (the generated
/// folder otherwise); its back buffer in `off`, and through the effect pass in `on` when asked. False when the page
/// did not open or the game does not stand where the page map places it (for a passing page, on its drawn frame too).
bool ShootPage(const PageCase& page, Under under, Pixels& off, const std::string& folder = {}, Pixels* on = nullptr);

/// Every shot the rules need of the page; an error when the page did not open in one of them.
PageShots ShootForRules(const PageCase& page, std::string& error);
