// The pieces every facility screen of the town shares, so that a facility adds only its own pages. Facilities
// written after the level-up and party arrangement screens (status-up, skill reset and subclass, shop, crafting)
// build on these rather than on copies. A facility with many pages can be a helper class over the town's fields,
// made a friend of CTown as LevelUpFacility (level_up.h) and PartyFacility (party_change.h) are.
//
// - Se and CTown::GoTo (state change): `GoTo(ShopState, 11, Se::Decide)` sets the state, restarts SceneFrame and
//   plays the sound; pass FrameRule::Keep for the moves that keep the page's SceneFrame running (cursor steps).
// - CTown::StepMenuCursor (menu cursor): up and down over N rows, wrapping at both ends, with the select sound.
// - RosterGridMove and CTown::StepRosterGrid (roster grid): the two-column grid over CParty's RosterList that the
//   level-up, status-up and party lists walk, with its cursor inside seven visible rows and the list scrolling under
//   it; it stops at its ends and a refused move is silent. RosterGridEntry is the entry under the cursor (0 a gap,
//   where decide should play the error sound). The list is rebuilt by the drawing (CParty::DrawRosterList, or
//   CParty::BuildRosterList alone), which runs before the update in every frame.
// - CTown::StepFormationGrid (formation grid): the twelve formation slots as three rows of four (8-11 on top, 0-3 at
//   the bottom), up and down wrapping over the rows and left and right inside a row, with the select sound.
// - CTown::DrawListCounter: the "n / m" counter above a roster list; CTown::DrawVeil: a black veil over the screen;
//   CTown::DrawRedFrame: the red double frame around a chosen row.
// - CTown::DrawTurningRings and CTown::DrawLevelChange (character pages): the two rings turning behind a character's
//   portrait, and its level before and after a change with three arrows between them.
// - FacilityMenu and CTown::DrawFacilityMenuPage (menu page): the panorama, the keeper sliding in, the location
//   plate, N menu bars with the cursor's pushed out and lit, greyed rows, the tinted accessories and front row and
//   the help line. The caller draws CTown::DrawBackdrop and its own band first, and CTown::DrawFade after.
// - CTown::DrawAlertWindow (alert window): AlertPicture opening vertically over 5 frames at (400, 280) with up to
//   four lines from (128, 244), 18 px apart, fading in at 50 x SceneFrame; an optional tint.
// - CTown::StepYesNo and CTown::DrawQuestionWindow (yes/no question): the cursor (0 yes, 1 no) switched by left and
//   right with a sound the caller chooses (Se::None for the questions that toggle silently); the alert window
//   stretched down to hold the answers of CSystem::DrawAnswers, the chosen one full size in a turning ring.
#pragma once

#include <cstdint>
#include <span>

/// The four sounds the town plays for its screens, and none.
enum class Se { None, Select, Decide, Cancel, Error };

/// Whether a state change restarts SceneFrame (the new page's animations start again) or keeps it running.
enum class FrameRule { Reset, Keep };

/// A draw brightness, full for no tint.
struct TownTint {
    int r = 255, g = 255, b = 255;
};

/// What a facility's menu page shows; the rest of the page is common to every facility.
struct FacilityMenu {
    std::span<const char* const> labels;
    const char* help; ///< the line at (12, 12)
    int cursor;
    /// Bit r set: row r drawn grey.
    unsigned greyRows = 0;
    int bar; ///< the bar picture
    TownTint tint; ///< the accessories and the front row
    int keeper; ///< the large picture sliding in from the left
    int panorama; ///< CirclePanorama number
    int keeperShift = 0; ///< how far right of the usual place the keeper comes to rest
};

/// Rows of a roster grid the cursor walks within; the list scrolls under it from there on.
inline constexpr int kRosterGridCursorRows = 7;

/// One arrow (CSystem::kInputUp ... kInputRight) on a roster grid over `list` (CParty::RosterList, -1 past the last
/// joined entry). Returns true and moves cursor or topRow when the move is allowed; false leaves both unchanged.
bool RosterGridMove(const std::int32_t* list, int input, int& cursor, int& topRow);

/// The RosterList entry under a grid cursor: a roster number, 0 for a gap, -1 past the end.
inline int RosterGridEntry(const std::int32_t* list, int cursor, int topRow)
{
    return list[cursor + 2 * topRow];
}
