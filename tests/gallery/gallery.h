// The gallery's camera and the legs that walk it through the game: each leg file plays one part of the game headless
// and shoots the screens a player meets there. A leg that gets stuck is reported and the rest carries on where it
// can, so one broken screen never hides the others.
#pragma once

#include "support/checked_pages.h"
#include "support/page_routes.h"
#include "support/replay.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

class CSystem;
class Game;
class Gallery;

/// A page of the page map shot in a game of its own: reached by its route (support/page_routes.h) over the party
/// `under` seats, shot `settle` frames after the route ends, then `more`, the page's variants shot from where it
/// stands. Shot as `as` where the row is a variant of the page, the party under it differing.
struct RoutedPage {
    const char* shot;
    int settle = 20;
    void (*more)(Gallery&) = nullptr;
    Under under = Under::Few;
    const char* as = nullptr;
};

class Gallery {
public:
    explicit Gallery(std::string folder);

    /// The legs from here on play on `harness`, with a fresh replay; released before the harness goes. One game runs
    /// at a time: the routed pages' games are made while none is attached.
    void Attach(GameHarness& harness);
    void Release();
    /// Each page in a game of its own, as its row says.
    void Routed(std::span<const RoutedPage> pages);
    /// Each page of `routes` in a game of its own, shot as its route leaves it.
    void ShootRoutes(std::span<const PageRoute> routes);

    Replay& Road() { return *replay; }
    CSystem& System();
    Game& GameState();

    /// Writes the screen as it stands with the effects on, then one frame later with them off. A shot the page
    /// table names must stand on its page: one taken in another state is reported as a stuck leg.
    void Shot(const std::string& name);

    /// Whether a shot of that name was taken.
    bool Taken(const std::string& name) const { return taken.contains(name); }

    /// Reports a leg that got stuck; false so that a caller can stop the legs that need it.
    bool Leg(bool ok, const char* what);
    bool PressUntil(int pad, int frames, const std::function<bool()>& done, const char* what);
    bool StepUntil(int frames, const std::function<bool()>& done, const char* what);

    /// Reports each page of the page map that no shot showed, and each state met on the way that the page list
    /// does not name, as a stuck leg.
    void ReportMissedPages();
    int Failures() const { return failures; }
    bool WriteContactSheet() const;

private:
    void Keep(const std::string& name);
    /// A fresh replay from where the game stands, noting after each frame the states the page list does not name.
    void NewReplay();
    std::vector<uint32_t> Caption(const std::string& name);

    GameHarness* harness = nullptr;
    std::unique_ptr<Replay> replay;
    std::filesystem::path out;
    std::vector<std::vector<uint32_t>> shots;
    std::vector<std::vector<uint32_t>> captions;
    std::set<std::string> taken;
    std::set<std::string> unlisted;
    int failures = 0;
};

// Shared steps of the legs.
bool InHub(Gallery& g);
/// Clicks through a talk that a screen opened, if any.
bool ClearTalks(Gallery& g);
bool PressFor(Gallery& g, int pad, const int& state, int wanted, const char* what);
bool DungeonIdle(Gallery& g);
/// A notice raised as its scene raises it, by setting the scene's `state` to `notice`; shot once it has stood a
/// moment, then decided away until `closed` holds.
void StagedNotice(Gallery& g, int& state, int notice, const char* name, const std::function<bool()>& closed);

/// Hub → the first floor, through the floor's title, until the party stands idle.
bool FirstFloorWithIntro(Gallery& g);

// The legs of the title, the town and the camp, each page in a game of its own.
void TitleScreens(Gallery& g);
void Facilities(Gallery& g);
void FacilitySubPages(Gallery& g);
void LaterTownPages(Gallery& g);
void CampPages(Gallery& g);

// The legs of one played game.
bool OpeningTalk(Gallery& g);
/// The first floor reached from the hub and a battle won there.
void FloorAndCamp(Gallery& g);
void EventStills(Gallery& g);
void BossBattle(Gallery& g);
void DungeonTalks(Gallery& g);
void TheEnding(Gallery& g);
void LateFloorBattle(Gallery& g);
