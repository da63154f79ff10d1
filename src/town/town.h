#pragma once

#include <cstdint>

class CSystem;
class CMenu;
class CParty;
class CDungeon;
class CEventList;

/// One slot header as the load and save menus show it.
struct SlotHeaderRecord {
    int used = 0;
    int playSeconds = 0;
    int deepestFloor = 0;
    int64_t money = 0;
    int battlesWon = 0;
    int joinedCount = 0;
    int unlockedAchievements = 0;
};

class CTown {
public:
    CSystem* system = nullptr;
    CMenu* menu = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CEventList* eventList = nullptr;

    static constexpr int kSaveLoadPictureCount = 15;

    /// 0 is the hub.
    int TownFacility = 0;
    int HubCursor = 0;
    int TownFrame = 0;
    int SaveLoadState = 0;
    int SaveLoadRow = 0;
    /// State of the level-up facility; 40 and above are its special-item states. Kept after the facility is left.
    int LevelUpState = 0;
    /// Loaded and freed by whoever opens a load list (the save facility or the title).
    int SaveLoadPictures[kSaveLoadPictureCount] = {};
    int AcsCircleL = -1;
    int AcsCircleS = -1;
    /// The frame ornament drawn over the dungeon screen.
    int UpperAccessory = -1;
    int SideAccessory00 = -1;

    /// Favourite formations: 1 once formation i was stored, and its 12 roster numbers in formation order.
    int FavouriteUsed[3] = {};
    int FavouriteSlots[3][12] = {};
    /// Entry n (1 to 5): byte 0 of slot n's header as last read; 1 = the slot holds a save.
    int SlotUsed[6] = {};
    SlotHeaderRecord SlotHeader;

    /// One frame of the town scene.
    void Run();
};
