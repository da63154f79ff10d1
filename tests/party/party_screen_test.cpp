// The party's panels drawn with the generated pictures, saved beside the tests (screen-party.png) for a person to
// look at, and checked for content.
#include "dungeon/event_list.h"
#include "party/party.h"
#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_folder.h"
#include "support/headless_platform.h"
#include "support/stat_world.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/town.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The pixel count at the end covers one row of the first front-row panel. The status block,
// equipment and item page are judged by eye in the saved picture.
TEST(PartyScreen, StartingPartyPanelsStatusAndItemsDraw)
{
    HeadlessPlatform platform(GeneratedGameFolder());
    platform::HeadlessSetDrawing(true);
    CSystem system;
    system.Font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
    StatWorld world;
    CParty& party = world.party;
    CEventList events;
    CTown town;
    party.system = &system;
    party.town = &town;
    system.eventList = &events;
    // StatFinal is 0 in a fresh record, so this must run before the next step halves it, or member
    // 2 would get 0 HP.
    for (int n = 1; n <= 4; ++n) {
        party.Characters[n]->RecalcStats(1);
    }
    party.Characters[2]->Hp = party.Characters[2]->StatFinal[0] / 2;
    party.Characters[3]->Mp = 0;
    party.Characters[1]->EquipSlots[0] = 1;
    EquipObtained[1] = EquipObtained[2] = 1;
    EquipNum[2] = 3;

    dx_clear_screen();
    party.DrawStatusBlock(1, 20, 40, 0);
    party.DrawEquipment(1, 20, 150);
    party.DrawItemPage(0, 20, 290);
    party.DrawFrontRow(255, 255, 255);

    const uint32_t* pixels = platform::BackBufferPixels();
    // Copies the back buffer into the surface. The file name is relative, so the picture lands in
    // the working directory.
    const platform::Surface shot{ 800, 600, std::vector<uint32_t>(pixels, pixels + 800 * 600) };
    EXPECT_TRUE(platform::WritePng("screen-party.png", shot));
    int lit = 0;
    // The panel in slot 0 spans x 10 to 185, which is 176 pixels, and more than 100 of them must
    // be lit.
    for (int x = 10; x < 186; ++x) {
        lit += (platform::BackBufferPixel(x, 560) & 0xFFFFFF) != 0;
    }
    EXPECT_GT(lit, 100);
}

} // namespace
