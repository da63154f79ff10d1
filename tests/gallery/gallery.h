// The gallery's camera and the legs that walk it through the game: each leg file plays one part of the game headless
// and shoots the screens a player meets there. A leg that gets stuck is reported and the rest carries on where it
// can, so one broken screen never hides the others.
#pragma once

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

class Gallery {
public:
    /// The camera, with no game yet: Play gives it the legs' game.
    explicit Gallery(std::string folder);

    /// The legs from here on play `harness`'s game.
    void Play(GameHarness& harness);
    /// Each page of `routes` reached by its route in a game of its own, over the party the page checks seat, and
    /// shot there. Called while no legs' game runs: the platform runs one game at a time.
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
bool BackToHub(Gallery& g);
bool PressFor(Gallery& g, int pad, const int& state, int wanted, const char* what);
bool DungeonIdle(Gallery& g);
/// A notice raised as its scene raises it, by setting the scene's `state` to `notice`; shot once it has stood a
/// moment, then decided away until `closed` holds.
void StagedNotice(Gallery& g, int& state, int notice, const char* name, const std::function<bool()>& closed);

/// A shot of an options page, the title's or the camp's, with the cursor on `row`.
struct HelpShot {
    const char* name;
    int row;
};
/// The options whose help lines run longest: the screen effects and the dungeon's effects.
inline constexpr int kEffectsRow = 2, kDungeonEffectsRow = 6;

/// Hub → the first floor, through the floor's title, until the party stands idle.
bool FirstFloorWithIntro(Gallery& g);

// The legs.
void TitleScreens(Gallery& g);
void TitleOptionHelp(Gallery& g);
void TitleLoadList(Gallery& g, const char* name);
/// The load list with a save, its question and the load of `slot`, on to the hub.
bool TitleLoad(Gallery& g, int slot);
bool OpeningTalk(Gallery& g);
void Facilities(Gallery& g);
void FacilitySubPages(Gallery& g);
void CampPages(Gallery& g, const std::string& prefix);
void CampStatusSkillsAndHelp(Gallery& g);
void SkillPagesWithFullParty(Gallery& g);
/// The first floor reached from the hub, the camp of a party of twelve opened there, and a battle won.
void FloorAndCamp(Gallery& g);
/// The hub's notice that the floor maps could not be written.
void MapsNotice(Gallery& g);
void EventStills(Gallery& g);
void BossBattle(Gallery& g);
void DungeonTalks(Gallery& g);
bool Encyclopedia(Gallery& g);
void LaterTownPages(Gallery& g);
void TheEnding(Gallery& g);
void LateFloorBattle(Gallery& g);
/// The camp pages of a party of twelve on the floor.
void CampPagesWithFullParty(Gallery& g);
