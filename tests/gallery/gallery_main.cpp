// gallery OUT_FOLDER: plays the game headless on the generated folder through the screens a player meets and writes
// each of them twice, with the screen effects on (NAME.png) and off (NAME-plain.png), plus contact-sheet.png, the
// whole set in small. A leg that gets stuck is reported and the rest carries on where it can, so one broken screen
// never hides the others.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/core/event.h"
#include "events/story/floor20_story_rows.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/main_road.h"
#include "support/replay.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "tables/screen_labels.h"
#include "title/title.h"
#include "town/level_up.h"
#include "town/recipe_rows.h"
#include "town/town.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kScreenW = 800, kScreenH = 600;
// The story flag that opens the shop's workshop, and the workshop's talk about materials.
constexpr int kWorkshopFlag = 44, kMaterialTalk = 42;
constexpr int kCraftingRow = 2;
constexpr size_t kRecipesShown = 8;
constexpr int kThumbW = 200, kThumbH = 150, kSheetColumns = 6;
// Each thumbnail has its shot's name under it, written at full size in a strip of its own: in two lines, a name
// too long for one broken after a hyphen.
constexpr int kCaptionLineH = 17, kCaptionH = 2 * kCaptionLineH + 2, kCellH = kThumbH + kCaptionH;

class Gallery {
public:
    Gallery(GameHarness& harness, std::string folder)
        : harness(harness),
          replay(std::make_unique<Replay>(harness, "gallery")),
          out(folder)
    {
    }

    Replay& Road() { return *replay; }
    CSystem& System() { return *harness.game().System; }
    Game& GameState() { return harness.game(); }

    /// Writes the screen as it stands with the effects on, then one frame later with them off.
    void Shot(const std::string& name)
    {
        CSystem& s = System();
        const int held = 0;
        replay->Hold(held);
        const int effects = s.ScreenEffects;
        s.ScreenEffects = 1;
        replay->Step();
        Keep(name);
        s.ScreenEffects = 0;
        replay->Step();
        Keep(name + "-plain");
        s.ScreenEffects = effects;
    }

    /// Reports a leg that got stuck; false so that a caller can stop the legs that need it.
    bool Leg(bool ok, const char* what)
    {
        if (!ok) {
            std::fprintf(stderr, "gallery: %s: %s\n", what, replay->Failure().c_str());
            ++failures;
            // A replay stops at its first failure; the next legs go on with a fresh one from where the game stands.
            replay = std::make_unique<Replay>(harness, "gallery");
        }
        return ok;
    }

    bool PressUntil(int pad, int frames, const std::function<bool()>& done, const char* what)
    {
        return Leg(replay->PressUntil(pad, frames, done, what), what);
    }
    bool StepUntil(int frames, const std::function<bool()>& done, const char* what)
    {
        return Leg(replay->StepUntil(frames, done, what), what);
    }

    int Failures() const { return failures; }

    bool WriteContactSheet() const
    {
        const int rows = (int(shots.size()) + kSheetColumns - 1) / kSheetColumns;
        platform::Surface sheet{ kSheetColumns * kThumbW, rows * kCellH,
            std::vector<uint32_t>(size_t(kSheetColumns * kThumbW) * size_t(rows * kCellH), 0xff101018) };
        for (size_t i = 0; i < shots.size(); ++i) {
            const int x0 = int(i % kSheetColumns) * kThumbW, y0 = int(i / kSheetColumns) * kCellH;
            for (int y = 0; y < kCaptionH; ++y)
                std::copy_n(captions[i].begin() + y * kThumbW, kThumbW,
                    sheet.pixels.begin() + ptrdiff_t(y0 + kThumbH + y) * sheet.width + x0);
            // Each thumbnail pixel is the mean of the 4 x 4 block it stands for.
            for (int y = 0; y < kThumbH; ++y)
                for (int x = 0; x < kThumbW; ++x) {
                    unsigned r = 0, g = 0, b = 0;
                    for (int dy = 0; dy < 4; ++dy)
                        for (int dx = 0; dx < 4; ++dx) {
                            const uint32_t p = shots[i][size_t(y * 4 + dy) * kScreenW + size_t(x * 4 + dx)];
                            r += p >> 16 & 255, g += p >> 8 & 255, b += p & 255;
                        }
                    sheet.pixels[size_t(y0 + y) * size_t(sheet.width) + size_t(x0 + x)]
                        = 0xff000000u | (r / 16) << 16 | (g / 16) << 8 | (b / 16);
                }
        }
        return platform::WritePng((out / "contact-sheet.png").string(), sheet);
    }

private:
    void Keep(const std::string& name)
    {
        const uint32_t* pixels = platform::BackBufferPixels();
        std::vector<uint32_t> copy(pixels, pixels + kScreenW * kScreenH);
        if (!platform::WritePng((out / (name + ".png")).string(), { kScreenW, kScreenH, copy }))
            std::fprintf(stderr, "gallery: cannot write %s\n", name.c_str());
        // The sheet shows the screens as a player sees them by default: with the effects on.
        if (!name.ends_with("-plain")) {
            shots.push_back(std::move(copy));
            captions.push_back(Caption(name));
        }
    }

    // The name written on the back buffer's top-left corner, which the next frame draws over, and taken from there.
    std::vector<uint32_t> Caption(const std::string& name)
    {
        dx_set_draw_screen(DX_SCREEN_BACK);
        dx_set_blend_mode(DX_BLEND_NONE, 255);
        dx_draw_box(0, 0, kScreenW, kCaptionH, dx_get_color(16, 16, 24), 1);
        const std::string first = FirstCaptionLine(name);
        const std::string second = name.substr(first.size());
        const unsigned ink = dx_get_color(230, 230, 230);
        dx_draw_text_formatted(4, 1, ink, System().Font16, "%s", first.c_str());
        dx_draw_text_formatted(4, 1 + kCaptionLineH, ink, System().Font16, "%s", second.c_str());
        const uint32_t* pixels = platform::BackBufferPixels();
        std::vector<uint32_t> strip;
        for (int y = 0; y < kCaptionH; ++y)
            strip.insert(strip.end(), pixels + y * kScreenW, pixels + y * kScreenW + kThumbW);
        return strip;
    }

    // The whole name when it fits the thumbnail's width, else its longest start up to a hyphen that does.
    static std::string FirstCaptionLine(const std::string& name)
    {
        const auto fits
            = [](const std::string& text) { return 8 + dx_measure_text_formatted("%s", text.c_str()) <= kThumbW; };
        if (fits(name))
            return name;
        size_t cut = std::string::npos;
        for (size_t at = name.find('-'); at != std::string::npos; at = name.find('-', at + 1))
            if (cut == std::string::npos || fits(name.substr(0, at + 1)))
                cut = at + 1;
        return cut == std::string::npos ? name : name.substr(0, cut);
    }

    GameHarness& harness;
    std::unique_ptr<Replay> replay;
    std::filesystem::path out;
    std::vector<std::vector<uint32_t>> shots;
    std::vector<std::vector<uint32_t>> captions;
    int failures = 0;
};

bool InHub(Gallery& g)
{
    const CTown& town = *g.GameState().Town;
    return g.System().SceneCode == CSystem::kSceneTown && town.TownFacility == CTown::kHub
        && town.HubState == CTown::kHubMenu;
}

// Clicks through a talk that a screen opened, if any.
bool ClearTalks(Gallery& g)
{
    g.Road().Step(3);
    if (g.System().SceneCode != CSystem::kSceneEvent)
        return true;
    return g.PressUntil(
        DX_PAD_DECIDE, road::kTalkFrames, [&] { return g.System().SceneCode != CSystem::kSceneEvent; }, "a talk");
}

void TitleScreens(Gallery& g)
{
    const CTitle& title = *g.GameState().Title;
    g.Road().Step(90);
    g.Shot("title-intro");
    if (!g.Leg(road::ReachTitleMenu(g.Road()), "the title menu"))
        return;
    g.Shot("title-menu");
    if (g.Leg(road::EditTitleOptions(g.Road(), {}), "the title options")) {
        g.Road().Step(20);
        g.Shot("title-options");
        g.PressUntil(
            DX_PAD_CANCEL, 30, [&] { return title.TitleState == CTitle::kStateMenu; }, "back to the menu");
    }
}

void TitleLoadList(Gallery& g, const char* name)
{
    const CTitle& title = *g.GameState().Title;
    if (!g.Leg(road::ReachTitleMenu(g.Road()), "the title menu")
        || !g.PressUntil(
            DX_PAD_DOWN, 20, [&] { return title.TitleCursor == 1; }, "the load entry")
        || !g.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return title.TitleState == CTitle::kStateLoadList; }, "the load list"))
        return;
    g.Road().Step(40);
    g.Shot(name);
    g.PressUntil(
        DX_PAD_CANCEL, 60, [&] { return title.TitleState == CTitle::kStateMenu; }, "back to the menu");
}

// A talk's line standing in its window, typed out.
bool LineShown(Gallery& g)
{
    constexpr int kTypedFrames = 60;
    const CEvent* event = g.Road().Events().RunningEvent.get();
    return g.System().SceneCode == CSystem::kSceneEvent && event && event->MessageVisible != 0
        && !event->MessageText.empty() && event->RevealFrame >= kTypedFrames;
}

// The opening conversation, kept at a few of its pages once their lines stand, then on to the hub.
bool OpeningTalk(Gallery& g)
{
    if (!g.Leg(road::StartNewGame(g.Road()), "the new game")
        || !g.StepUntil(
            600, [&] { return g.System().SceneCode == CSystem::kSceneEvent; }, "the opening talk")
        || !g.StepUntil(
            600, [&] { return LineShown(g); }, "the opening's first line"))
        return false;
    g.Shot("talk-1");
    for (int page = 2; page <= 4; ++page) {
        for (int i = 0; i < 6 && g.System().SceneCode == CSystem::kSceneEvent; ++i) {
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(40);
        }
        if (g.System().SceneCode == CSystem::kSceneEvent)
            g.Shot("talk-" + std::to_string(page));
    }
    // The view of the tree the opening slides in, once it has come to rest.
    const auto revealed = [&] {
        const CEvent* event = g.Road().Events().RunningEvent.get();
        return g.System().SceneCode == CSystem::kSceneEvent && event && event->Step >= 290;
    };
    if (g.PressUntil(DX_PAD_DECIDE, 3000, revealed, "the opening's view of the tree")
        && g.StepUntil(
            600, [&] { return LineShown(g); }, "the line over the tree"))
        g.Shot("talk-reveal");
    return g.Leg(road::ReachHubMenu(g.Road()), "the hub after the opening");
}

bool BackToHub(Gallery& g)
{
    return g.PressUntil(
        DX_PAD_CANCEL, 600, [&] { return InHub(g); }, "back to the hub");
}

// The records' list of defeated enemies, from the hub after a won battle; true when the hub stands again.
bool Encyclopedia(Gallery& g)
{
    const CTown& town = *g.GameState().Town;
    if (!g.Leg(road::EnterFacility(g.Road(), CTown::kRecords - 1, town.RecordsState), "the records"))
        return false;
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(40);
    g.Shot("town-encyclopedia");
    g.Road().Press(DX_PAD_CANCEL);
    g.Road().Step(20);
    return BackToHub(g);
}

// The achievement page with its lower rows in all three states, the last of them tinted, put back afterwards.
void AchievementStates(Gallery& g)
{
    CParty& party = *g.GameState().Party;
    constexpr int kFirst = 65;
    std::vector<int> kept(party.AchievementState + kFirst, party.AchievementState + CTown::kAchievementCells);
    for (int k = kFirst; k < CTown::kAchievementCells; ++k)
        party.AchievementState[k] = k % 3;
    g.Road().Step(2);
    g.Shot("town-achievements-states");
    std::copy(kept.begin(), kept.end(), party.AchievementState + kFirst);
}

// The views a facility opens below its first page: each reached by one more decide from the view before it.
struct FacilityView {
    int row;
    const char* name;
};
constexpr FacilityView kFacilityViews[] = {
    { CTown::kLevelUp - 1, "town-level-up-pick" },
    { CTown::kStatusUp - 1, "town-status-up-pick" },
    { CTown::kStatusUp - 1, "town-status-up-rows" },
    { CTown::kPartyChange - 1, "town-party-slots" },
    { CTown::kPartyChange - 1, "town-party-pick" },
};

// The shop's crafting: its recipe list and the question that makes a recipe. The entry shows only once the story
// has opened the workshop, so the flag that opens it is set for the visit and put back.
void Crafting(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    int& opened = g.GameState().EventList->EventFlag[kWorkshopFlag];
    // The workshop's talk about materials comes before it opens, and starts whenever the bag holds one: it counts
    // as heard for the visit.
    int& heard = g.GameState().EventList->EventFlag[kMaterialTalk];
    const int kept = opened, keptHeard = heard;
    opened = 2;
    heard = 2;
    town.CraftingOffered = 1;
    if (!g.PressUntil(
            DX_PAD_DOWN, 20, [&] { return town.ShopMenu == kCraftingRow; }, "the crafting entry")) {
        opened = kept;
        heard = keptHeard;
        return;
    }
    // A recipe is listed once one of its materials has been found: the first few are marked found for the visit.
    std::vector<std::pair<int, int>> found;
    for (size_t r = 0; r < std::min<size_t>(kRecipesShown, std::size(shop::kRecipes)); ++r)
        if (const int id = shop::kRecipes[r].listedBy[0]; id > 0) {
            found.emplace_back(id, EquipObtained[id]);
            EquipObtained[id] = 1;
        }
    // The question comes only for a recipe whose materials are in the bag: the first one's are held for the visit.
    std::vector<std::pair<int, int>> held;
    for (const RecipePair& p : shop::kRecipes[0].materials)
        if (p.material != 0) {
            held.emplace_back(p.material, EquipNum[p.material]);
            EquipNum[p.material] = std::max(EquipNum[p.material], p.count);
        }
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(20);
    g.Shot("town-crafting-window");
    // The recipes are the sub equipment's, the window's second category.
    g.Road().Press(DX_PAD_DOWN);
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(30);
    g.Shot("town-crafting");
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(30);
    g.Shot("town-crafting-confirm");
    // Put back before the shop is left: materials in the bag start the workshop's own talk in the hub.
    for (const auto& [id, count] : held)
        EquipNum[id] = count;
    for (int i = 0; i < 3; ++i) {
        g.Road().Press(DX_PAD_CANCEL);
        g.Road().Step(10);
    }
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        EquipObtained[it->first] = it->second;
    opened = kept;
    heard = keptHeard;
}

// Each facility of the hub: its first page after its introduction and the views below it, and the records' two
// lists.
void Facilities(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    g.Road().Step(30);
    g.Shot("town-hub");
    static const char* const kNames[CTown::kHubRows] = { "town-level-up", "town-status-up", "town-party", "town-shop",
        "town-records", "town-dungeon-entry", "town-save-load" };
    for (int row = 0; row < CTown::kHubRows; ++row) {
        if (!InHub(g) && !BackToHub(g))
            return;
        if (!g.PressUntil(
                DX_PAD_DOWN, 40, [&] { return town.HubCursor == row; }, "the facility row"))
            continue;
        // The last row's chosen bar stands lowest, just over the party's faces.
        if (row + 1 == CTown::kSaveLoad) {
            g.Road().Step(30);
            g.Shot("town-hub-save-entry");
        }
        if (!g.Road().Press(DX_PAD_DECIDE)
            || !g.StepUntil(
                200, [&] { return town.TownFacility == row + 1; }, "the facility"))
            continue;
        // The first facility's introduction, once its keeper has come in and the first line is written out.
        g.Road().Step(3);
        if (row == 0 && g.System().SceneCode == CSystem::kSceneEvent) {
            g.Road().Step(200);
            g.Shot("town-first-visit");
        }
        if (!ClearTalks(g))
            continue;
        g.Road().Step(60);
        ClearTalks(g);
        g.Shot(kNames[row]);
        for (const FacilityView& view : kFacilityViews) {
            if (view.row != row)
                continue;
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(30);
            g.Shot(view.name);
        }
        // The encyclopedia opens only after a won battle: it is shot on the way back from the dungeon.
        if (row + 1 == CTown::kRecords) {
            g.Road().Press(DX_PAD_DOWN);
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(40);
            g.Shot("town-achievements");
            AchievementStates(g);
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Step(20);
        }
        if (row + 1 == CTown::kShop) {
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(20);
            g.Shot("town-shop-buy");
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Press(DX_PAD_DOWN);
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(20);
            g.Shot("town-shop-sell");
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Step(20);
            Crafting(g);
        }
        if (row + 1 == CTown::kSaveLoad) {
            g.Road().Press(DX_PAD_DECIDE);
            g.Road().Step(30);
            g.Shot("town-save-slots");
            g.Road().Press(DX_PAD_CANCEL);
            g.Road().Step(20);
        }
        BackToHub(g);
    }
}

// The town's pages in the states a player meets later: the save page over a used slot, a level-up from 125 to 126
// with its banner and its bonus page, and the status-up with rows the purse cannot pay. The leader's level, EXP and
// money are written for the visit (the floor-17 party's level and a purse that pays some rows only) and put back.
constexpr int kLateLevel = 125;

bool PressFor(Gallery& g, int pad, const int& state, int wanted, const char* what)
{
    return g.PressUntil(
        pad, 60, [&] { return state == wanted; }, what);
}

// The list again with a member beside the leader able to level up: decide on the leader, who cannot, is refused by
// the error sound alone, and the page shows the cursor's card apart from the card of the one who can. That member's
// EXP is written for the shot and put back.
void LevelUpRefused(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    CParty& party = *g.GameState().Party;
    const int second = party.RosterList[1];
    if (second <= 0)
        return;
    CCharacter& other = *party.Characters[second];
    const std::int64_t exp = other.Exp;
    other.Exp = CParty::ExpForLevel(other.Level, other.ExpPercent);
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(10);
    if (town.LevelUpState == LevelUpFacility::kChooseLevelUp)
        g.Shot("town-level-up-refused");
    other.Exp = exp;
}

void LevelUpPages(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    CCharacter& leader = *g.GameState().Party->Characters[1];
    const int level = leader.Level;
    const std::int64_t exp = leader.Exp;
    leader.Level = kLateLevel;
    leader.RecalcStats(1);
    leader.Exp = CParty::ExpForLevel(kLateLevel, leader.ExpPercent);
    if (g.Leg(road::EnterFacility(g.Road(), CTown::kLevelUp - 1, town.LevelUpState), "the level-up")
        && PressFor(g, DX_PAD_DECIDE, town.LevelUpState, LevelUpFacility::kChooseLevelUp, "the level-up list")
        && PressFor(g, DX_PAD_DECIDE, town.LevelUpState, LevelUpFacility::kChooseLevels, "the levels")) {
        g.Road().Step(20);
        g.Shot("town-level-up-levels");
        g.Road().Press(DX_PAD_DECIDE);
        g.Road().Step(30);
        g.Shot("town-level-up-result");
        if (PressFor(g, DX_PAD_DECIDE, town.LevelUpState, LevelUpFacility::kAllocateAfterLevelUp, "the bonus")) {
            g.Road().Press(DX_PAD_RIGHT);
            g.Road().Step(20);
            g.Shot("town-level-up-bonus");
            PressFor(g, DX_PAD_UP, town.BonusCursor, LevelUpFacility::kFinishRow, "the finish row");
            if (PressFor(g, DX_PAD_DECIDE, town.LevelUpState, LevelUpFacility::kChooseLevelUp, "back to the list")) {
                g.Road().Step(20);
                g.Shot("town-level-up-pick-again");
                LevelUpRefused(g);
            }
        }
    }
    BackToHub(g);
    leader.Level = level;
    leader.Exp = exp;
    leader.RecalcStats(1);
}

void StatusUpUnaffordable(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    CParty& party = *g.GameState().Party;
    const CCharacter& leader = *party.Characters[1];
    const std::int64_t money = party.Money;
    // Enough for the first row's next step, not for the dearer affinity rows.
    party.Money = CParty::StatusUpCost(0, leader.StatPoints[0], leader.CostPercent);
    if (g.Leg(road::EnterFacility(g.Road(), CTown::kStatusUp - 1, town.StatusUpState), "the status-up")
        && PressFor(g, DX_PAD_DECIDE, town.StatusUpState, 10, "the status-up list")
        && PressFor(g, DX_PAD_DECIDE, town.StatusUpState, 11, "the stat rows")) {
        g.Road().Press(DX_PAD_DOWN);
        g.Road().Step(20);
        g.Shot("town-status-up-unaffordable");
    }
    BackToHub(g);
    party.Money = money;
}

void SavePage(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    if (g.Leg(road::EnterFacility(g.Road(), CTown::kSaveLoad - 1, town.SaveLoadState), "the save facility")
        && PressFor(g, DX_PAD_DECIDE, town.SaveLoadState, 10, "the save page")) {
        g.Road().Step(30);
        g.Shot("town-save-page");
    }
    BackToHub(g);
}

// The warp list of a late save, every warp point open, scrolled so that it runs on past both its ends; the points
// are closed again afterwards.
void LateWarpList(Gallery& g)
{
    CTown& town = *g.GameState().Town;
    auto& flags = g.GameState().EventList->EventFlag;
    const auto kept = flags;
    for (const WarpRow& row : kWarpRows)
        flags[row.code] = 2;
    constexpr int kScrolled = 2;
    if (g.Leg(road::EnterFacility(g.Road(), CTown::kDungeonEntry - 1, town.EntryState), "the late warp list")
        && g.PressUntil(
            DX_PAD_DOWN, 60, [&] { return town.WarpScroll == kScrolled; }, "the warp list scrolled")) {
        g.Road().Step(10);
        g.Shot("dungeon-warp-list");
    }
    BackToHub(g);
    flags = kept;
}

void LaterTownPages(Gallery& g)
{
    SavePage(g);
    LevelUpPages(g);
    StatusUpUnaffordable(g);
    LateWarpList(g);
}

// The views a camp page opens below its first one: each reached by one more key from the view before it.
struct Deeper {
    int entry;
    const char* name;
    int pad;
};
// Twelve boosts and the two experience skills come first in every skill list.
constexpr int kFirstPersonalSkillRow = 14;

constexpr Deeper kDeeper[] = {
    { 0, "member", DX_PAD_DECIDE },
    { 0, "member-skills", DX_PAD_DECIDE },
    { 0, "member-other", DX_PAD_DECIDE },
    { 1, "slots", DX_PAD_DECIDE },
    { 1, "list", DX_PAD_DECIDE },
    { 1, "list-piece", DX_PAD_DOWN },
    { 2, "list", DX_PAD_DECIDE },
    { 4, "pick", DX_PAD_DECIDE },
    { 5, "list", DX_PAD_DECIDE },
};

const char* const kCampPages[labels::kCampEntryCount]
    = { "status", "equipment", "items", "escape", "formation", "skills", "rest", "options" };

// A page opened where the camp does not offer it shows only its refusal, with nothing below it.
bool ShowsRefusal(const CMenu& menu)
{
    return menu.EscapeState == CMenu::kRefused || menu.SkillPageState == CMenu::kRefused
        || menu.RestState == CMenu::kRefused;
}

// Opens the camp menu where the party stands and says whether its main page came up.
bool OpenCamp(Gallery& g)
{
    const CMenu& menu = *g.GameState().Menu;
    g.Road().Press(DX_PAD_CANCEL);
    if (!g.StepUntil(
            100, [&] { return g.System().SceneCode == CSystem::kSceneMenu && menu.MainState == CMenu::kMainActive; },
            "the camp menu"))
        return false;
    g.Road().Step(20);
    return true;
}

void CloseCamp(Gallery& g)
{
    g.PressUntil(
        DX_PAD_CANCEL, 300, [&] { return g.System().SceneCode != CSystem::kSceneMenu; }, "out of the camp menu");
    g.Road().Step(30);
}

// One entry of the open camp's main page with the views below it, or its refusal; then back to the main page.
bool CampPage(Gallery& g, const std::string& prefix, int entry)
{
    const CMenu& menu = *g.GameState().Menu;
    // Four entries a row: down reaches the lower row, right walks along one.
    if ((entry >= 4) != (menu.MainCursor >= 4))
        g.Road().Press(DX_PAD_DOWN);
    if (!g.PressUntil(
            DX_PAD_RIGHT, 40, [&] { return menu.MainCursor == entry; }, "the camp entry"))
        return false;
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(30);
    if (menu.MenuPage == CMenu::kPageMain)
        return true;
    const std::string page = prefix + "-" + kCampPages[entry];
    if (ShowsRefusal(menu)) {
        g.Shot(page + "-refused");
    } else {
        g.Shot(page);
        for (const Deeper& deeper : kDeeper) {
            if (deeper.entry != entry)
                continue;
            g.Road().Press(deeper.pad);
            g.Road().Step(30);
            g.Shot(page + "-" + deeper.name);
        }
        // The skill list also shows the leader's first personal skill, below the boosts and the two common skills.
        if (entry == labels::kSkills) {
            for (int row = 0; row < kFirstPersonalSkillRow; ++row)
                g.Road().Press(DX_PAD_DOWN);
            g.Road().Step(20);
            g.Shot(page + "-list-personal");
        }
    }
    g.PressUntil(
        DX_PAD_CANCEL, 200, [&] { return menu.MenuPage == CMenu::kPageMain; }, "the main page");
    g.Road().Step(10);
    return true;
}

// The camp menu's main page and each of its eight pages with the views below them.
void CampPages(Gallery& g, const std::string& prefix)
{
    if (!OpenCamp(g))
        return;
    g.Shot(prefix + "-main");
    for (int entry = 0; entry < labels::kCampEntryCount; ++entry) {
        if (!CampPage(g, prefix, entry))
            return;
    }
    CloseCamp(g);
}

// The pieces a party of twelve carries by then, so that the equipment and item lists show names and descriptions.
constexpr int kCarriedPieces[] = { 1, 2, 3, 4, 5, 6, 7, 8, 201, 202, 203, 204, 205, 206, 207, 208 };

// A visit made as a party of twelve: the next eight of the roster joined and placed behind the front row, and a few
// pieces of equipment in the bag; then the party and the bag put back as they were.
template <typename Visit> void WithFullParty(Gallery& g, Visit visit)
{
    CParty& party = *g.GameState().Party;
    const std::vector<int> joined(party.JoinedFlag, party.JoinedFlag + kRosterSize);
    const std::vector<int> slots(party.FormationSlots, party.FormationSlots + kFormationSlots);
    const std::vector<std::int32_t> carried(EquipNum, EquipNum + kItemIds);
    const std::vector<std::int32_t> obtained(EquipObtained, EquipObtained + kItemIds);
    for (const int id : kCarriedPieces) {
        EquipNum[id] = std::max(EquipNum[id], 1);
        EquipObtained[id] = std::max(EquipObtained[id], 1);
    }
    int next = 1;
    for (int slot = kFrontRowSlots; slot < kFormationSlots; ++slot) {
        while (next < kRosterSize && (party.JoinedFlag[next] == 1 || !party.Characters[next]))
            ++next;
        if (next >= kRosterSize)
            break;
        party.JoinedFlag[next] = 1;
        party.FormationSlots[slot] = next;
    }
    visit();
    std::copy(joined.begin(), joined.end(), party.JoinedFlag);
    std::copy(slots.begin(), slots.end(), party.FormationSlots);
    std::copy(carried.begin(), carried.end(), EquipNum);
    std::copy(obtained.begin(), obtained.end(), EquipObtained);
}

// The camp pages of a party of twelve on the floor, where the skill page is refused.
void CampPagesWithFullParty(Gallery& g)
{
    WithFullParty(g, [&] { CampPages(g, "camp-full"); });
}

// The skill page of a party of twelve, in the camp opened from the town as a player opens it. The party grows only
// once the camp is open: a hub that saw twelve members would first hold the talk about the grown party.
void SkillPagesWithFullParty(Gallery& g)
{
    if (!OpenCamp(g))
        return;
    bool shown = false;
    WithFullParty(g, [&] { shown = CampPage(g, "camp-full", labels::kSkills); });
    if (shown)
        CloseCamp(g);
}

bool DungeonIdle(Gallery& g)
{
    return g.System().SceneCode == CSystem::kSceneDungeon
        && g.GameState().Dungeon->DungeonState == CDungeon::kStateIdle;
}

// The warp point of floor 1's entrance.
constexpr int kFirstFloorPoint = 100;

// Hub → the first floor, shot while its title sequence stands, then on until the party stands idle.
bool FirstFloorWithIntro(Gallery& g)
{
    const CTown& town = *g.GameState().Town;
    const CDungeon& dungeon = *g.GameState().Dungeon;
    if (!g.PressUntil(
            DX_PAD_DOWN, 40, [&] { return town.HubCursor == CTown::kDungeonEntry - 1; }, "the dungeon entry row")
        || !g.Leg(g.Road().Press(DX_PAD_DECIDE), "the dungeon entry")
        || !g.StepUntil(
            100, [&] { return town.TownFacility == CTown::kDungeonEntry && town.EntryState == 1; }, "the warp list")
        || !g.PressUntil(
            DX_PAD_DOWN, 400, [&] { return town.WarpList[town.WarpCursor] == kFirstFloorPoint; }, "the first floor")
        || !g.Leg(g.Road().Press(DX_PAD_DECIDE), "the first warp point")
        || !g.StepUntil(
            600,
            [&] {
                return g.System().SceneCode == CSystem::kSceneDungeon && dungeon.DungeonState == CDungeon::kStateIntro
                    && g.System().SceneFrame >= 130;
            },
            "the floor's title"))
        return false;
    g.Shot("dungeon-intro");
    return g.StepUntil(
               300, [&] { return DungeonIdle(g) || g.System().SceneCode == CSystem::kSceneEvent; }, "the floor")
        && ClearTalks(g)
        && g.StepUntil(
            300, [&] { return DungeonIdle(g); }, "idle on the floor");
}

// The refusal a battle marker gives in hard mode, raised the way a refused marker raises it.
void HardModeRefusal(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    dungeon.DungeonState = CDungeon::kStateHardModeRefusal;
    g.System().SceneFrame = 0;
    g.Road().Step(20);
    g.Shot("dungeon-hard-mode-refusal");
    g.PressUntil(
        DX_PAD_DECIDE, 200, [&] { return DungeonIdle(g); }, "idle after the refusal");
}

// A won battle after which every front member's TP has run out: each leaves in turn, then the party goes home.
void TpLossAndPartyLost(Gallery& g)
{
    const CDungeon& dungeon = *g.GameState().Dungeon;
    CParty& party = *g.GameState().Party;
    if (!g.Leg(road::StartRandomBattle(g.Road()), "a battle before the TP runs out")
        || !g.PressUntil(
            DX_PAD_DECIDE, 20000, [&] { return g.System().SceneCode == CSystem::kSceneDungeon; }, "the battle won"))
        return;
    for (int slot = 0; slot < kFrontRowSlots; ++slot)
        if (const int roster = party.FormationSlots[slot];
            roster > 0 && roster < kRosterSize && party.Characters[roster])
            party.Characters[roster]->Tp = 0;
    if (!ClearTalks(g)
        || !g.StepUntil(
            600,
            [&] {
                return dungeon.DungeonState == CDungeon::kStateTpLoss && dungeon.TpLossStep == 2
                    && g.System().SceneFrame >= 20;
            },
            "the first member leaving"))
        return;
    g.Shot("dungeon-tp-loss");
    if (!g.PressUntil(
            DX_PAD_DECIDE, 2000, [&] { return dungeon.DungeonState == CDungeon::kStatePartyLost; }, "the party lost"))
        return;
    g.Road().Hold(0);
    g.Road().Step(45);
    g.Shot("dungeon-party-lost");
    g.PressUntil(
        DX_PAD_DECIDE, 600, [&] { return InHub(g); }, "home after the party was lost");
}

// The next member's spell list with the description of its first spell, then back to the commands.
void BattleSpellList(Gallery& g)
{
    const CBattle& battle = *g.GameState().Battle;
    if (!g.StepUntil(
            3000, [&] { return battle.state == CBattle::kStateCommand && battle.commandState == CBattle::kMenuMain; },
            "the next command"))
        return;
    g.Road().Press(DX_PAD_DOWN);
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(20);
    if (battle.commandState == CBattle::kMenuSpellList)
        g.Shot("battle-spells");
    g.PressUntil(
        DX_PAD_CANCEL, 60, [&] { return battle.commandState == CBattle::kMenuMain; }, "back to the commands");
    g.PressUntil(
        DX_PAD_UP, 20, [&] { return battle.commandCursor == 0; }, "the attack command");
}

// A deep floor as a party arriving by its warp point sees it, then back to the floor the party stands on.
void LateFloor(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    const int home = dungeon.Floor, homeX = dungeon.PosX, homeY = dungeon.PosY;
    const WarpRow& row = kWarpRows[std::size(kWarpRows) - 1];
    dungeon.Floor = row.code / 100;
    dungeon.LoadFloor(dungeon.Floor);
    dungeon.PosX = row.x;
    dungeon.PosY = row.y;
    dungeon.MarkExplored(row.x, row.y);
    g.Road().Step(40);
    g.Shot("dungeon-late-floor");
    dungeon.Floor = home;
    dungeon.LoadFloor(home);
    dungeon.PosX = homeX;
    dungeon.PosY = homeY;
    g.Road().Step(10);
}

void DungeonAndBattle(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    const CBattle& battle = *g.GameState().Battle;
    if (!FirstFloorWithIntro(g))
        return;
    g.Road().Step(30);
    g.Shot("dungeon-view");
    g.Road().Press(DX_PAD_MENU);
    g.Road().Step(40);
    g.Shot("dungeon-full-map");
    g.PressUntil(
        DX_PAD_MENU, 60, [&] { return dungeon.DungeonState == CDungeon::kStateIdle; }, "the map closed");
    HardModeRefusal(g);
    LateFloor(g);
    CampPagesWithFullParty(g);
    if (!g.Leg(road::StartRandomBattle(g.Road()), "a battle")
        || !g.StepUntil(
            2000, [&] { return battle.state == CBattle::kStateCommand && battle.commandState == 0; },
            "the command menu"))
        return;
    g.Road().Step(20);
    g.Shot("battle-command");
    // The spell list of the first member to act, then back to the attack command.
    g.Road().Press(DX_PAD_DOWN);
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(20);
    g.Shot("battle-spell-list");
    g.Road().Press(DX_PAD_CANCEL);
    g.Road().Step(10);
    g.Road().Press(DX_PAD_UP);
    g.Road().Step(10);
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(20);
    g.Shot("battle-target");
    g.Road().Press(DX_PAD_DECIDE);
    if (g.StepUntil(
            300, [&] { return battle.state == CBattle::kStateAction; }, "the action")) {
        g.Road().Step(25);
        g.Shot("battle-action");
    }
    BattleSpellList(g);
    // The second member's command: the standing picture over the enemies and their plates.
    if (battle.state == CBattle::kStateCommand && battle.commandState == CBattle::kMenuMain)
        g.Shot("battle-command-plates");
    // Attacks until the result screen stands.
    for (int guard = 0; guard < 20000 && battle.state != CBattle::kStateVictory; ++guard) {
        if (g.System().SceneCode != CSystem::kSceneBattle)
            break;
        if (battle.state == CBattle::kStateCommand)
            g.Road().Press(DX_PAD_DECIDE);
        else
            g.Road().Step();
    }
    if (battle.state == CBattle::kStateVictory) {
        g.Road().Step(150);
        g.Shot("battle-victory");
    }
    g.PressUntil(
        DX_PAD_DECIDE, 3000,
        [&] { return dungeon.DungeonState == CDungeon::kStateIdle && g.System().SceneCode == CSystem::kSceneDungeon; },
        "back on the floor");
}

// The chests of the first floor as a player meets them, walked onto from where the party stands: a plain chest
// come to rest and then with its find, then a locked one at its question and opened, its first find shown. The key
// comes from chests of deeper floors; a party that has none yet is handed one here.
constexpr int kKeyItem = 801;
constexpr int kQuestionStep = 110;
struct ChestShot {
    const char* name;
    int x, y, step, frame;
};
constexpr ChestShot kChestShots[] = {
    { "dungeon-chest", 67, 57, 0, 55 },
    { "dungeon-chest-found", 67, 57, 10, 20 },
    { "dungeon-chest-locked", 59, 38, kQuestionStep, 20 },
    { "dungeon-chest-unlocked", 59, 38, 210, 20 },
};

void Chests(Gallery& g)
{
    CEventList& events = *g.GameState().EventList;
    const auto at = [&](const ChestShot& shot) {
        const CEvent* running = events.RunningEvent.get();
        return g.System().SceneCode == CSystem::kSceneEvent && running && running->Step == shot.step
            && running->StepFrame >= shot.frame;
    };
    if (EquipNum[kKeyItem] < 1)
        GainItem(kKeyItem);
    for (size_t k = 0; k < std::size(kChestShots); ++k) {
        const ChestShot& shot = kChestShots[k];
        if (g.System().SceneCode != CSystem::kSceneEvent && !g.Leg(road::WalkTo(g.Road(), shot.x, shot.y), shot.name))
            return;
        // The question waits for its answer, once it has been shot: Yes opens the chest.
        for (int guard = 0; guard < 600 && !at(shot) && g.System().SceneCode == CSystem::kSceneEvent; ++guard) {
            const CEvent* running = events.RunningEvent.get();
            if (running && running->Step == kQuestionStep && shot.step != kQuestionStep)
                g.Road().Press(g.System().YesNoCursor != 0 ? DX_PAD_LEFT : DX_PAD_DECIDE);
            else
                g.Road().Step();
        }
        if (!g.Leg(at(shot) || g.Road().Fail(shot.name), shot.name))
            return;
        g.Shot(shot.name);
        const bool sameChest
            = k + 1 < std::size(kChestShots) && kChestShots[k + 1].x == shot.x && kChestShots[k + 1].y == shot.y;
        if (!sameChest
            && !g.PressUntil(
                DX_PAD_DECIDE, 2000, [&] { return DungeonIdle(g); }, "idle after the chest"))
            return;
    }
}

// The full map once the walks to the chests have explored some of the floor: it draws the explored cells only, so
// the first shot, on arrival, shows a few.
void WalkedMap(Gallery& g)
{
    if (!g.StepUntil(
            600, [&] { return DungeonIdle(g); }, "idle before the map"))
        return;
    g.Road().Press(DX_PAD_MENU);
    g.Road().Step(40);
    g.Shot("dungeon-full-map-walked");
    g.PressUntil(
        DX_PAD_MENU, 60, [&] { return DungeonIdle(g); }, "the map closed");
}

// An event still as its event shows it: the event, the floor it is placed on, and the step and frame of its script
// by which the still has come to rest.
struct StillShot {
    const char* name;
    int event, floor, step, frame;
};
constexpr StillShot kStillShots[] = {
    { "still-boss-mark", 133, 1, 30, 100 },
    { "still-sentry", 217, 2, 30, 85 },
    { "still-stone-1", 516, 5, 30, 79 },
    { "still-stone-2", 614, 6, 20, 79 },
    { "still-stone-3", 615, 6, 40, 79 },
    { "still-stone-4", 716, 7, 50, 79 },
    { "still-stone-5", 717, 7, 40, 79 },
    { "still-saint", 721, 7, 110, 10 },
};

// Each still's event started where the party stands on its floor, the way a marker starts it, and played with
// decide until the still stands; then the event is put away and the party is back on its own floor.
void EventStills(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    CEventList& events = *g.GameState().EventList;
    const int home = dungeon.Floor;
    for (const StillShot& shot : kStillShots) {
        const int flag = events.EventFlag[shot.event];
        dungeon.Floor = shot.floor;
        dungeon.LoadFloor(shot.floor);
        events.EventFlag[shot.event] = 1;
        g.System().SceneCode = CSystem::kSceneEvent;
        events.StartEvent(shot.event, dungeon.PosX, dungeon.PosY, 0);
        const auto standing = [&] {
            const CEvent* running = events.RunningEvent.get();
            return running && running->Step == shot.step && running->StepFrame >= shot.frame;
        };
        const auto playing
            = [&] { return g.System().SceneCode == CSystem::kSceneEvent && events.RunningEvent != nullptr; };
        bool reached = false;
        for (int guard = 0; guard < 3000 && playing(); ++guard) {
            if ((reached = standing()))
                break;
            if (events.RunningEvent->Step == shot.step)
                g.Road().Step();
            else
                g.Road().Press(DX_PAD_DECIDE);
        }
        if (g.Leg(reached || g.Road().Fail(shot.name), shot.name))
            g.Shot(shot.name);
        events.RunningEvent.reset();
        events.EventFlag[shot.event] = flag;
        dungeon.Floor = home;
        dungeon.LoadFloor(home);
        g.System().SceneCode = CSystem::kSceneDungeon;
        g.System().SceneFrame = 1;
        g.StepUntil(
            300, [&] { return DungeonIdle(g); }, "idle after the still");
    }
}

// Starts a story event where the party stands on its floor, the way its marker starts it.
void StartStoryEvent(Gallery& g, int event, int floor)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    CEventList& events = *g.GameState().EventList;
    dungeon.Floor = floor;
    dungeon.LoadFloor(floor);
    g.System().SceneCode = CSystem::kSceneEvent;
    events.StartEvent(event, dungeon.PosX, dungeon.PosY, 0);
}

// Puts a story event away and the party back on its own floor, idle.
void EndStoryEvent(Gallery& g, int event, int flag, int home)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    CEventList& events = *g.GameState().EventList;
    events.RunningEvent.reset();
    events.EventFlag[event] = flag;
    dungeon.Floor = home;
    dungeon.LoadFloor(home);
    g.System().SceneCode = CSystem::kSceneDungeon;
    g.System().SceneFrame = 1;
    g.StepUntil(
        300, [&] { return DungeonIdle(g); }, "idle after the story event");
}

// The first floor's boss: its talk with the speakers' portraits, then its battle as it opens. The battle
// is not fought out: the event is put away once it has been shot.
constexpr int kBossEvent = 120, kBossFloor = 1;

void BossBattle(Gallery& g)
{
    const CBattle& battle = *g.GameState().Battle;
    CEventList& events = *g.GameState().EventList;
    const int home = g.GameState().Dungeon->Floor;
    const int flag = events.EventFlag[kBossEvent];
    StartStoryEvent(g, kBossEvent, kBossFloor);
    bool talked = false;
    for (int guard = 0; guard < 3000 && g.System().SceneCode == CSystem::kSceneEvent; ++guard) {
        const CEvent* running = events.RunningEvent.get();
        if (!talked && running && running->StepFrame >= 60) {
            g.Shot("talk-boss");
            talked = true;
        }
        g.Road().Press(DX_PAD_DECIDE);
    }
    // Shot as the battle opens, before the first blow: the bear moves first, and at the first floor's levels its
    // opening blow may fell the front member, whose panel then stands empty as a fallen member's does.
    if (g.StepUntil(
            2000,
            [&] { return g.System().SceneCode == CSystem::kSceneBattle && battle.state != CBattle::kStateOpening; },
            "the boss battle's opening"))
        g.Shot("battle-boss");
    EndStoryEvent(g, kBossEvent, flag, home);
}

// The ending: the last event played from the lord's fall. Each epilogue scene is played from its first step until
// the speakers named below stand in their slots and the line has come in: the scene's opening frames are only its
// backdrop under a fading veil. The fight before them is not fought: the script is set at the lord's fall.
constexpr int kLastEvent = 2013, kLastFloor = 20;
struct EndingShot {
    const char* name;
    int from, shownAt; // the scene's first step, and the step whose line is shot
};
// The altar: the first two speakers in, the third line. The epilogue: three speakers in, the third line.
constexpr EndingShot kEndingShots[] = { { "ending-altar", kEvent2013AltarFrom, kEvent2013AltarFrom + 40 },
    { "ending-epilogue", kEvent2013EpilogueFrom, kEvent2013EpilogueFrom + 20 } };

void TheEnding(Gallery& g)
{
    CEventList& events = *g.GameState().EventList;
    for (const EndingShot& shot : kEndingShots) {
        StartStoryEvent(g, kLastEvent, kLastFloor);
        g.Road().Step(2);
        CEvent* running = events.RunningEvent.get();
        if (!g.Leg(running != nullptr || g.Road().Fail(shot.name), shot.name))
            return;
        running->Step = shot.from;
        running->StepFrame = 0;
        const auto step = [&] { return events.RunningEvent ? events.RunningEvent->Step : -1; };
        // Decide ends each line once it is in; the scenes' opening steps take their own time.
        if (!g.PressUntil(
                DX_PAD_DECIDE, 2000, [&] { return step() < 0 || step() >= shot.shownAt; }, shot.name))
            return;
        if (g.Leg(step() == shot.shownAt || g.Road().Fail(shot.name), shot.name)) {
            g.Road().Step(40);
            g.Shot(shot.name);
        }
        events.RunningEvent.reset();
    }
}

void GameOver(Gallery& g)
{
    const CBattle& battle = *g.GameState().Battle;
    for (int tries = 0; tries < 30; ++tries) {
        if (!g.Leg(road::StartRandomBattle(g.Road()), "a battle to lose"))
            return;
        for (int guard = 0; guard < 20000; ++guard) {
            if (g.System().SceneCode != CSystem::kSceneBattle && battle.state != CBattle::kStateDefeat)
                break;
            if (battle.state == CBattle::kStateDefeat) {
                g.Road().Step(250);
                g.Shot("battle-game-over");
                return;
            }
            // Every member concentrates, the fourth command, and the enemies win in the end.
            if (battle.state == CBattle::kStateCommand && battle.commandState == 0 && battle.commandCursor != 3)
                g.Road().Press(DX_PAD_DOWN);
            else if (battle.state == CBattle::kStateCommand)
                g.Road().Press(DX_PAD_DECIDE);
            else
                g.Road().Step();
        }
        g.Road().Hold(0);
        g.StepUntil(
            3000, [&] { return g.System().SceneCode == CSystem::kSceneDungeon; }, "back on the floor");
        g.StepUntil(
            600, [&] { return g.GameState().Dungeon->DungeonState == CDungeon::kStateIdle; }, "idle on the floor");
    }
}

// The states the composed screens are judged in: the help lines at their longest, a talk over the floor's panels
// and a narrated one, the camp's skill view of a member, and a battle of the last warp point's floor.

// The title's and the camp's options whose help lines run longest: the screen effects and the dungeon's effects.
constexpr int kEffectsRow = 2, kDungeonEffectsRow = 6;
struct HelpShot {
    const char* name;
    int row;
};
constexpr HelpShot kTitleHelpShots[]
    = { { "title-options-help", kEffectsRow }, { "title-options-help-dungeon", kDungeonEffectsRow } };
constexpr HelpShot kCampHelpShots[]
    = { { "camp-options-help", kEffectsRow }, { "camp-options-help-dungeon", kDungeonEffectsRow } };

void TitleOptionHelp(Gallery& g)
{
    const CTitle& title = *g.GameState().Title;
    for (const HelpShot& shot : kTitleHelpShots) {
        const road::OptionPress none[] = { { shot.row, DX_PAD_RIGHT, 0 } };
        if (!g.Leg(road::EditTitleOptions(g.Road(), none), shot.name))
            return;
        g.Road().Step(20);
        g.Shot(shot.name);
        g.PressUntil(
            DX_PAD_CANCEL, 30, [&] { return title.TitleState == CTitle::kStateMenu; }, "back to the menu");
    }
}

// Opens one entry of the camp's main page; true once its page stands.
bool OpenCampEntry(Gallery& g, int entry)
{
    const CMenu& menu = *g.GameState().Menu;
    if ((entry >= 4) != (menu.MainCursor >= 4))
        g.Road().Press(DX_PAD_DOWN);
    if (!g.PressUntil(
            DX_PAD_RIGHT, 40, [&] { return menu.MainCursor == entry; }, "the camp entry"))
        return false;
    g.Road().Press(DX_PAD_DECIDE);
    g.Road().Step(30);
    return menu.MenuPage != CMenu::kPageMain;
}

// The camp opened from the town: the leader's skill view of the status page, then the options' long help lines.
void CampStatusSkillsAndHelp(Gallery& g)
{
    const CMenu& menu = *g.GameState().Menu;
    if (!OpenCamp(g))
        return;
    // The main page's header with the fourth member taken out of the formation for the shot, as the party
    // facility leaves a joined member out: the average is the three placed members'.
    int& fourth = g.GameState().Party->FormationSlots[3];
    const int kept = fourth;
    fourth = 0;
    g.Road().Step(5);
    g.Shot("camp-three-members");
    fourth = kept;
    g.Road().Step(2);
    if (OpenCampEntry(g, labels::kStatus)) {
        g.Road().Press(DX_PAD_DECIDE);
        g.Road().Press(DX_PAD_DECIDE);
        g.Road().Step(30);
        g.Shot("camp-status-skills");
        g.PressUntil(
            DX_PAD_CANCEL, 200, [&] { return menu.MenuPage == CMenu::kPageMain; }, "the main page");
    }
    if (OpenCampEntry(g, labels::kOptions)) {
        for (const HelpShot& shot : kCampHelpShots) {
            if (!g.PressUntil(
                    DX_PAD_DOWN, 20, [&] { return menu.OptionCursor == shot.row; }, shot.name))
                break;
            g.Road().Step(20);
            g.Shot(shot.name);
        }
        g.PressUntil(
            DX_PAD_CANCEL, 200, [&] { return menu.MenuPage == CMenu::kPageMain; }, "the main page");
    }
    CloseCamp(g);
}

// A talk of the first floor started where the party stands and shot once its line is in: one spoken over the
// floor's party panels, one narrated with no speaker.
struct TalkShot {
    const char* name;
    int event, step;
};
constexpr TalkShot kDungeonTalkShots[] = { { "dungeon-talk-hud", 100, 20 }, { "dungeon-talk-narration", 114, 10 } };

void DungeonTalks(Gallery& g)
{
    CEventList& events = *g.GameState().EventList;
    const int home = g.GameState().Dungeon->Floor;
    for (const TalkShot& shot : kDungeonTalkShots) {
        const int flag = events.EventFlag[shot.event];
        StartStoryEvent(g, shot.event, kBossFloor);
        const auto standing = [&] {
            const CEvent* running = events.RunningEvent.get();
            return running && running->Step == shot.step && running->StepFrame >= 60;
        };
        for (int guard = 0; guard < 2000 && !standing() && g.System().SceneCode == CSystem::kSceneEvent; ++guard) {
            const CEvent* running = events.RunningEvent.get();
            if (running && running->Step < shot.step && running->StepFrame >= 60)
                g.Road().Press(DX_PAD_DECIDE);
            else
                g.Road().Step();
        }
        if (g.Leg(standing() || g.Road().Fail(shot.name), shot.name))
            g.Shot(shot.name);
        EndStoryEvent(g, shot.event, flag, home);
    }
}

// The member who watches over the others from anywhere in the party, and the two wards that show as passive rows in
// the others' effect lists.
constexpr int kWardingMember = 47;
constexpr int kWardSkills[] = { 338, 339 };

// Joins the warding member behind the front row with both wards learnt, so that a battle's command menu lists them.
void JoinWardingMember(CParty& party)
{
    const auto slot = std::find(party.FormationSlots + kFrontRowSlots, party.FormationSlots + kFormationSlots, 0);
    if (slot == party.FormationSlots + kFormationSlots || !party.Characters[kWardingMember])
        return;
    party.JoinedFlag[kWardingMember] = 1;
    *slot = kWardingMember;
    for (SkillSlot& skill : party.Characters[kWardingMember]->SkillSlots)
        if (std::ranges::find(kWardSkills, skill.Id) != std::end(kWardSkills))
            skill.Level = std::max(skill.Level, 1);
}

// A random battle of the last warp point's floor as it opens, its enemies' plates read; then the first member's
// command with the effect list of the wards the member behind the front row gives. A party of the first floor meets
// enemies that act before it: once the first shot is taken, the first member's gauge is filled, so that it chooses
// before the enemies have felled the party. The battle is lost then and the gallery ends with it.
void LateFloorBattle(Gallery& g)
{
    CDungeon& dungeon = *g.GameState().Dungeon;
    CBattle& battle = *g.GameState().Battle;
    const WarpRow& row = kWarpRows[std::size(kWarpRows) - 1];
    JoinWardingMember(*g.GameState().Party);
    // The game-over screen shot before the ending was left standing: the battle is put away as leaving it does.
    battle.Reset();
    dungeon.Floor = row.code / 100;
    dungeon.LoadFloor(dungeon.Floor);
    dungeon.PosX = row.x;
    dungeon.PosY = row.y;
    g.System().SceneCode = CSystem::kSceneDungeon;
    g.System().SceneFrame = 1;
    const auto inBattle = [&] { return g.System().SceneCode == CSystem::kSceneBattle; };
    // The floor's encounters may start a battle on the first idle frame already.
    if (!g.StepUntil(
            300, [&] { return DungeonIdle(g) || inBattle(); }, "the late floor")
        || (!inBattle() && !g.Leg(road::StartRandomBattle(g.Road()), "a late battle"))
        || !g.StepUntil(
            2000, [&] { return inBattle() && battle.state != CBattle::kStateOpening; }, "the late battle's opening"))
        return;
    g.Shot("battle-late-floor");
    battle.gauges[0] = kGaugeReady;
    if (g.StepUntil(
            3000, [&] { return battle.state == CBattle::kStateCommand && battle.commandState == CBattle::kMenuMain; },
            "a command in the late battle")) {
        g.Road().Step(20);
        g.Shot("battle-late-passives");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argc > 0 ? argv[0] : "gallery");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    GameHarness harness(HarnessData::Generated);
    platform::HeadlessSetDrawing(true);
    Gallery g(harness, argv[1]);
    TitleScreens(g);
    TitleOptionHelp(g);
    TitleLoadList(g, "title-load-empty");
    if (OpeningTalk(g)) {
        Facilities(g);
        CampPages(g, "camp-town");
        CampStatusSkillsAndHelp(g);
        SkillPagesWithFullParty(g);
        DungeonAndBattle(g);
        Chests(g);
        WalkedMap(g);
        EventStills(g);
        BossBattle(g);
        DungeonTalks(g);
        if (g.Leg(road::EscapeToTown(g.Road()), "back to town") && Encyclopedia(g)
            && g.Leg(road::SaveToSlot(g.Road(), 1), "a save") && (LaterTownPages(g), true)
            && g.Leg(road::QuitToTitle(g.Road()), "the title")) {
            TitleLoadList(g, "title-load-list");
            if (g.Leg(road::LoadFromTitle(g.Road(), 1), "the load")
                && g.Leg(road::EnterFirstFloor(g.Road()), "floor")) {
                TpLossAndPartyLost(g);
                if (g.Leg(road::EnterFirstFloor(g.Road()), "the floor again")) {
                    GameOver(g);
                    TheEnding(g);
                    LateFloorBattle(g);
                }
            }
        }
    }
    if (!g.WriteContactSheet())
        std::fprintf(stderr, "gallery: cannot write the contact sheet\n");
    std::printf("gallery: written to %s, %d legs stuck\n", argv[1], g.Failures());
    return g.Failures() == 0 ? 0 : 1;
}
