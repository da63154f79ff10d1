/*
 * Brings the game up in three steps, which GameMain runs in this order. StartPlatform opens the
 * window and makes the effect screens, ProbeGameData decides whether the game can be played from
 * its folder, and the Game constructor loads the managers and joins them. Game owns each manager
 * through a unique_ptr, while the pointers the managers hold to one another are plain and own
 * nothing. The first two steps report failure by returning false and leave it to the caller to end
 * the program.
 */
#include "app/data_check.h"
#include "app/game.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/floor_map_file.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/dx.h"
#include "system/system.h"
#include "tables/asset_names.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "title/title.h"
#include "town/town.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
// The archive key of the kit; loose files are read, so it opens nothing.
constexpr const char* kArchiveKey = "vrl2dat8";

int MakeFont(int size)
{
    return CreateFontToHandle("メイリオ", size, 7, 3, -1, -1, 0, -1);
}
} // namespace

// When dx_init fails, the return comes before screens is written, so the caller's handles keep
// their -1.
bool StartPlatform(EffectScreens& screens)
{
    dx_set_window_title("Vorlaine２ ver1.203");
    ChangeWindowMode(1);
    dx_set_screen_mode(kScreenWidth, kScreenHeight, 32, 60);
    dx_set_log_file_enabled(0);
    if (dx_init() == -1)
        return false;
    dx_set_archive_key(kArchiveKey);
    dx_set_texture_filter(1);
    dx_set_sound_data_type(3);
    dx_set_window_resizable(1, 1);
    screens = MakeEffectScreens();
    dx_set_draw_screen(DX_SCREEN_BACK);
    return true;
}

bool ProbeGameData()
{
    const std::string& folder = platform::GameFolder();
    std::vector<DataProblem> problems = FindDataProblems(folder, assets::AssetList());
    const std::vector<DataProblem> maps = FindFloorMapProblems(folder);
    // Only the result of the map check is passed on, so a damaged picture alone still counts as
    // maps found.
    NoteFloorMapsFoundAtStartUp(maps.empty());
    problems.insert(problems.end(), maps.begin(), maps.end());
    if (problems.empty()) {
        // Passing the picture budget is only warned about; the game still starts.
        if (const std::string warning = PictureBudgetWarning(folder, assets::AssetList()); !warning.empty())
            std::fprintf(stderr, "%s\n", warning.c_str());
        return true;
    }
    std::fprintf(stderr, "%s\n", DataProblemMessage(folder, problems).c_str());
    return false;
}

// No constructor uses another manager: each is wired right after it is built, in this order, and the order of
// construction is the order of the loads.
Game::Game(const EffectScreens& screens) : screens(screens)
{
    System = std::make_unique<CSystem>();
    System->Font16 = MakeFont(16);
    System->Font32 = MakeFont(32);

    Title = std::make_unique<CTitle>();
    // The blocks link both ways: a new manager gets pointers to earlier ones, and earlier ones get
    // a pointer to it. Title->town, for example, can only be set in the Town block below.
    Title->system = System.get();
    System->title = Title.get();

    Town = std::make_unique<CTown>();
    Town->system = System.get();
    System->town = Town.get();
    Title->town = Town.get();

    Menu = std::make_unique<CMenu>();
    Menu->system = System.get();
    Menu->town = Town.get();
    System->menu = Menu.get();
    Town->menu = Menu.get();

    Party = std::make_unique<CParty>();
    Party->system = System.get();
    Party->town = Town.get();
    Party->menu = Menu.get();
    System->party = Party.get();
    Town->party = Party.get();
    Menu->party = Party.get();

    ClassSkill = std::make_unique<CClassSkill>();
    ClassSkill->party = Party.get();
    System->classSkill = ClassSkill.get();
    Party->classSkill = ClassSkill.get();

    EquipList = std::make_unique<CEquipList>();
    EquipList->party = Party.get();
    System->equipList = EquipList.get();
    Party->equipList = EquipList.get();

    Dungeon = std::make_unique<CDungeon>();
    Dungeon->system = System.get();
    Dungeon->party = Party.get();
    Dungeon->town = Town.get();
    Dungeon->menu = Menu.get();
    System->dungeon = Dungeon.get();
    Town->dungeon = Dungeon.get();
    Menu->dungeon = Dungeon.get();
    Dungeon->BlurScreen = dx_make_screen(kScreenWidth, kScreenHeight, 0);

    Battle = std::make_unique<CBattle>();
    Battle->system = System.get();
    Battle->party = Party.get();
    Battle->town = Town.get();
    Battle->dungeon = Dungeon.get();
    System->battle = Battle.get();
    Dungeon->battle = Battle.get();
    // CBattle implements both CBattleReadAhead and CBattleStart, so the one object is handed out
    // here in several roles.
    System->battleReadAhead = Battle.get();
    System->battleStart = Battle.get();
    Dungeon->battleReadAhead = Battle.get();

    EventList = std::make_unique<CEventList>();
    EventList->system = System.get();
    EventList->party = Party.get();
    EventList->town = Town.get();
    EventList->dungeon = Dungeon.get();
    System->eventList = EventList.get();
    Town->eventList = EventList.get();
    Dungeon->eventList = EventList.get();

    // These two calls come after the last pointer is set, so they find every manager built and
    // wired.
    EventList->ArmNewGameFlags();
    System->LoadSettings();
}

// Defaulted here because deleting the managers needs their complete types, which game.h only
// forward-declares. Members are destroyed in reverse order of declaration, EventList first and
// System last.
Game::~Game() = default;
