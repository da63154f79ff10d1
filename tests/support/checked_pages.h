// The pages the page rules look at (support/page_rules.h), each named by its shot on the page map and reached by its
// route (support/page_routes.h), with what the rules need to know of it: the pictures of its own plates, the plate its
// list's rows stand on, whether it asks a question.
#pragma once

#include "app/game.h"
#include "support/game_harness.h"
#include "support/page_frame.h"

#include <functional>
#include <string>
#include <vector>

/// The page under a page: the party seated with three members or with twelve (the camp's strip and header and the
/// town's front row differ), and on the title, the generator's seed (its drifting glows) and the lit menu word.
enum class Under { Few, Many };

/// Where a list's rows must stand: the plate under them as the game draws it, found in the page's own frame. A
/// plate that is a picture is keyed; one the page fills with a colour of its own is found by that colour.
struct ListPlate {
    std::vector<std::string> pictures;
    bool (*ink)(uint32_t) = nullptr;
};

struct PageCase {
    const char* name; ///< the page map's shot of the page (support/page_map.h)
    bool title; ///< the title's pages: the seed and the lit menu word differ under them, not the party
    /// The pictures of the page's own plates, which hide the page under them.
    std::vector<std::string> plates = {};
    ListPlate listPlate = {}; ///< the plate under its list's rows, if it has one
    const char* rowPicture = nullptr; ///< the picture the game draws each of the list's rows on
    /// A yes/no question: its answers stand in its alert box.
    bool question = false;
    /// Where the page draws a preview faint on purpose (the items page's first page of a category, at alpha 64
    /// while the category is chosen): its labels are not held to be legible.
    std::vector<ScreenRect> faint = {};
    /// Drawn as the whole screen: nothing of a page under shows, so it names no plates and every label on it is its
    /// own. A page that names no plates must say so, with the reason in its case's comment.
    bool wholeScreen = false;
    /// A page a player only passes through (a wipe, an action's playback, a fade): it is judged on the frame its
    /// route ends on, drawn as the route leaves it, not let settle, for it would be gone by then. The route and the
    /// seed are fixed, so every shot of it shows the same frame.
    bool passing = false;
};

/// Every page the rules look at.
const std::vector<PageCase>& CheckedPages();
/// The pages of the dungeon, its events and the battle that the rules look at (support/checked_play_pages.cpp).
std::vector<PageCase> PlayPageCases();
/// The page of that name (the test fails when there is none).
const PageCase& CheckedPage(const std::string& name);

/// The party seated directly, three members or twelve: the two pages under differ only by who stands in it.
void SeatParty(Game& game, Under under);
/// A yes/no question of any scene: its alert box is its plate, and its answers stand in it.
PageCase Question(const char* name);
/// A notice of any scene: its alert box is its plate.
PageCase Notice(const char* name);
/// A page drawn as the whole screen, of the title when `title`, with the areas it draws faint on purpose.
PageCase WholeScreen(const char* name, bool title = false, std::vector<ScreenRect> faint = {});
/// The page a player only passes through, judged on the frame its route ends on.
PageCase Passing(PageCase page);

/// Every picture the game draws its alert and question boxes with.
const std::vector<std::string>& AlertBoxPictures();
