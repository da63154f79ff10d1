// The pages a screen draws over another page, with the screen effects off: without the effect pass's levels step to
// crush what a see-through plate lets through, each page's own plates must hide the page under them, and a list's
// rows must lie on their list plate.
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "system/system.h"
#include "title/title.h"
#include "town/town.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 800, kHeight = 600;

struct ScreenRect {
    int left, top, right, bottom; // right and bottom exclusive
};

// The page under a page: the party seated with three members or with twelve (the camp's strip and header and the
// town's front row differ), and on the title, the generator's seed (its drifting glows) and the lit menu word.
enum class Under { Few, Many };

// The party is seated directly: the two pages under differ only by who stands in it.
void SeatParty(Game& game, Under under)
{
    CParty& party = *game.Party;
    std::fill(std::begin(party.FormationSlots), std::end(party.FormationSlots), 0);
    const int members = under == Under::Few ? 3 : 12;
    for (int i = 0; i < members; ++i) {
        party.JoinedFlag[i + 1] = 1;
        party.FormationSlots[i] = i + 1;
        party.Characters[i + 1]->RecalcStats(1);
    }
}

bool Presses(GameHarness& harness, std::initializer_list<int> pads)
{
    for (int pad : pads)
        if (!harness.Press(pad))
            return false;
    return true;
}

// The camp as its opener hands it over, then the main page's entry chosen as a player does, then `then`.
bool OpenCampPage(GameHarness& harness, int openedFrom, int entry, std::initializer_list<int> then)
{
    CMenu& menu = *harness.game().Menu;
    menu.OpenedFrom = openedFrom;
    harness.system().SceneCode = CSystem::kSceneMenu;
    harness.system().SceneFrame = 0;
    if (!harness.StepUntil(30, [&] { return menu.MainState == CMenu::kMainActive; }))
        return false;
    for (int i = 0; i < entry % 4; ++i)
        harness.Press(DX_PAD_RIGHT);
    if (entry >= 4)
        harness.Press(DX_PAD_DOWN);
    return Presses(harness, { DX_PAD_DECIDE }) && Presses(harness, then);
}

// A facility of the town on its menu, then the presses that open the page.
bool OpenFacilityPage(GameHarness& harness, int facility, const int& state, std::initializer_list<int> then)
{
    SkipFacilityIntros(harness);
    harness.system().SceneCode = CSystem::kSceneTown;
    harness.game().Town->EnterFacility(facility);
    harness.system().SceneFrame = 0;
    return harness.StepUntil(60, [&] { return state == 1; }) && Presses(harness, then);
}

// The title's menu entry `entry` decided, up to the page it opens.
bool OpenTitlePage(GameHarness& harness, int entry, int page)
{
    CTitle& title = *harness.game().Title;
    if (!harness.StepUntil(600, [&] { return title.TitleState == CTitle::kStateMenu; }))
        return false;
    harness.StepFrames(60);
    for (int i = 0; i < 4 && title.TitleCursor != entry; ++i)
        harness.Press(DX_PAD_DOWN);
    return Presses(harness, { DX_PAD_DECIDE }) && harness.StepUntil(20, [&] { return title.TitleState == page; });
}

struct PageCase {
    const char* name;
    bool title; // the title's pages: the seed and the lit menu word differ under them, not the party
    std::function<bool(GameHarness&)> open;
    std::function<void(Game&)> plates; // draws the page's own plates where the page places them
    std::function<void(Game&)> listPlate = {}; // the plate under its list's rows, if it has one
    ScreenRect rows = {};
};

void Footer(Game& game)
{
    dx_draw_image(0, 492, game.Menu->NBase0, 1);
}

void ItemsPlates(Game& game)
{
    game.System->DrawScaledRotated(450, 372, 1.4, 2.45, 0.0, game.Party->EquipBase, 0);
}

void OptionRows(Game& game, int helpY, int firstRow, int rows)
{
    dx_draw_image_rotated(300, helpY, 1.0, 0.0, game.Menu->NBase2, 1);
    for (int k = 0; k < rows; ++k)
        dx_draw_image_rotated(500, firstRow + 30 * k, 1.0, 0.0, game.Menu->NBase2, 1);
}

void AlertWindow(Game& game)
{
    game.System->DrawScaledRotated(400, 280, 1.0, 1.0, 0.0, game.System->AlertPicture, 0);
}

void SlotPage(Game& game)
{
    const int* pictures = game.Town->SaveLoadPictures;
    for (int slot = 1; slot <= 5; ++slot)
        dx_draw_image(64 * slot - 20, 0, pictures[0], 1);
    dx_draw_image(0, 240, pictures[6], 1);
}

const std::vector<PageCase>& Pages()
{
    static const std::vector<PageCase> pages = {
        { "camp items, choosing a category", false,
            [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 2, {}); },
            [](Game& g) {
                ItemsPlates(g);
                Footer(g);
            },
            ItemsPlates, { 56, 274, 744, 484 } },
        { "camp items, browsing", false,
            [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 2, { DX_PAD_DECIDE }); },
            [](Game& g) {
                ItemsPlates(g);
                Footer(g);
            },
            ItemsPlates, { 56, 274, 744, 484 } },
        { "camp options", false, [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 7, {}); },
            [](Game& g) { OptionRows(g, 160, 200, 8); } },
        { "camp escape, refused in the town", false,
            [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 3, {}); }, AlertWindow },
        { "camp rest, refused in the town", false,
            [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromTown, 6, {}); }, AlertWindow },
        { "camp skills, refused in the dungeon", false,
            [](GameHarness& h) { return OpenCampPage(h, CMenu::kFromDungeon, 5, {}); }, AlertWindow },
        { "the save page", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kSaveLoad, h.game().Town->SaveLoadState, { DX_PAD_DECIDE });
            },
            SlotPage },
        { "the shop's buy list", false,
            [](GameHarness& h) {
                return OpenFacilityPage(h, CTown::kShop, h.game().Town->ShopState, { DX_PAD_DECIDE, DX_PAD_DECIDE });
            },
            [](Game& g) {
                dx_draw_image(0, 130, g.Town->Shop_Other[2], 1);
                dx_draw_image(0, 440, g.Town->Shop_Other[3], 1);
                Footer(g);
            },
            [](Game& g) { dx_draw_image(0, 130, g.Town->Shop_Other[2], 1); }, { 144, 150, 560, 213 } },
        { "the shop's sell list", false,
            [](GameHarness& h) {
                return OpenFacilityPage(
                    h, CTown::kShop, h.game().Town->ShopState, { DX_PAD_DOWN, DX_PAD_DECIDE, DX_PAD_DECIDE });
            },
            [](Game& g) {
                dx_draw_image(0, 90, g.Town->Shop_Other[2], 1);
                dx_draw_image(0, 390, g.Town->Shop_Other[3], 1);
                dx_draw_image(0, 440, g.Town->Shop_Other[3], 1);
                Footer(g);
            },
            [](Game& g) { dx_draw_image(0, 90, g.Town->Shop_Other[2], 1); }, { 56, 164, 744, 374 } },
        { "the achievements", false,
            [](GameHarness& h) {
                return OpenFacilityPage(
                    h, CTown::kRecords, h.game().Town->RecordsState, { DX_PAD_DOWN, DX_PAD_DECIDE });
            },
            [](Game& g) {
                dx_draw_image(0, 48, g.Town->Scl_Other[0], 1);
                dx_draw_image(0, 492, g.Town->Scl_Other[4], 1);
            } },
        { "the title's load list", true, [](GameHarness& h) { return OpenTitlePage(h, 1, CTitle::kStateLoadList); },
            SlotPage },
        { "the title's options", true, [](GameHarness& h) { return OpenTitlePage(h, 2, CTitle::kStateOptions); },
            [](Game& g) { OptionRows(g, 360, 400, 7); } },
    };
    return pages;
}

struct PageShot {
    std::vector<uint32_t> pixels;
    std::vector<bool> plates; // the solid inside of the page's plates
    ScreenRect list = {}; // the bounds of its list plate
};

std::vector<uint32_t> BackBuffer()
{
    return { platform::BackBufferPixels(), platform::BackBufferPixels() + kWidth * kHeight };
}

// Where `draw` covers the screen at least half: its plates drawn black on a white screen.
std::vector<bool> Coverage(const std::function<void(Game&)>& draw, Game& game)
{
    dx_set_draw_screen(DX_SCREEN_BACK);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    dx_draw_box(0, 0, kWidth, kHeight, dx_get_color(255, 255, 255), 1);
    dx_set_draw_bright(0, 0, 0);
    draw(game);
    dx_set_draw_bright(255, 255, 255);
    std::vector<bool> covered(size_t(kWidth * kHeight));
    const uint32_t* p = platform::BackBufferPixels();
    for (size_t i = 0; i < covered.size(); ++i)
        covered[i] = (p[i] >> 8 & 255) < 128;
    return covered;
}

// The plates' inside: covered pixels whose neighbours two pixels away are covered too, off the soft rims.
std::vector<bool> Inside(const std::vector<bool>& covered)
{
    constexpr int kRim = 2;
    std::vector<bool> inside(covered.size());
    for (int y = kRim; y < kHeight - kRim; ++y)
        for (int x = kRim; x < kWidth - kRim; ++x) {
            bool all = true;
            for (int dy = -kRim; dy <= kRim && all; dy += kRim)
                for (int dx = -kRim; dx <= kRim && all; dx += kRim)
                    all = covered[size_t((y + dy) * kWidth + x + dx)];
            inside[size_t(y * kWidth + x)] = all;
        }
    return inside;
}

ScreenRect Bounds(const std::vector<bool>& covered)
{
    ScreenRect a{ kWidth, kHeight, 0, 0 };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (covered[size_t(y * kWidth + x)]) {
                a.left = std::min(a.left, x), a.top = std::min(a.top, y);
                a.right = std::max(a.right, x + 1), a.bottom = std::max(a.bottom, y + 1);
            }
    return a;
}

// The page reached in a game of its own over the page `under`, with the screen effects off.
bool ShootPage(const PageCase& page, Under under, PageShot& shot)
{
    GameHarness harness(HarnessData::Generated, page.title && under == Under::Many ? 2 : 1);
    platform::HeadlessSetDrawing(true);
    harness.system().ScreenEffects = 0;
    if (!page.title)
        SeatParty(harness.game(), under);
    if (!page.open(harness))
        return false;
    // The lit menu word under the title's page is set directly: the page over it does not read it.
    if (page.title && under == Under::Many)
        harness.game().Title->TitleCursor = 3;
    harness.StepFrames(40);
    shot.pixels = BackBuffer();
    shot.plates = Inside(Coverage(page.plates, harness.game()));
    if (page.listPlate)
        shot.list = Bounds(Coverage(page.listPlate, harness.game()));
    return true;
}

TEST(PageOverPage, PagesHideWhatIsUnder)
{
    for (const PageCase& page : Pages()) {
        SCOPED_TRACE(page.name);
        PageShot few, many;
        ASSERT_TRUE(ShootPage(page, Under::Few, few)) << "the page did not open";
        ASSERT_TRUE(ShootPage(page, Under::Many, many)) << "the page did not open";
        ASSERT_EQ(few.plates, many.plates);
        int inside = 0, showing = 0;
        std::vector<bool> shows(few.plates.size());
        for (size_t i = 0; i < shows.size(); ++i) {
            if (!few.plates[i])
                continue;
            ++inside;
            shows[i] = (few.pixels[i] & 0xffffff) != (many.pixels[i] & 0xffffff);
            showing += shows[i];
        }
        const ScreenRect where = Bounds(shows);
        EXPECT_GT(inside, 1000) << "the page's plates cover next to nothing";
        EXPECT_EQ(showing, 0) << showing << " of the " << inside << " pixels inside the page's plates show the page "
                              << "under it, within (" << where.left << ", " << where.top << ")-(" << where.right << ", "
                              << where.bottom << ")";
        if (page.listPlate) {
            const ScreenRect& l = few.list;
            const ScreenRect& r = page.rows;
            EXPECT_TRUE(r.left >= l.left && r.top >= l.top && r.right <= l.right && r.bottom <= l.bottom)
                << "rows (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ") outside their "
                << "list plate (" << l.left << ", " << l.top << ")-(" << l.right << ", " << l.bottom << ")";
        }
    }
}

} // namespace
