#pragma once

class CTitle;
class CTown;
class CMenu;
class CParty;
class CDungeon;
class CBattle;
class CEventList;
class CClassSkill;
class CEquipList;

class CSystem {
public:
    CTitle* title = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    CEventList* eventList = nullptr;
    CClassSkill* classSkill = nullptr;
    CEquipList* equipList = nullptr;

    // Save slots, defined in src/persistence. A save returns false when a file could not be written (the slot on
    // disk is then the previous save); LoadSlot returns false, changing nothing, for a slot it cannot read.
    bool SaveSlot(int slot);
    bool SaveSlotHeader(int slot);
    void LoadSlotHeader(int slot);
    bool LoadSlot(int slot);
    bool SaveCharacter(int slot, int rosterNumber);
    void LoadCharacter(int slot, int rosterNumber);
    bool SaveFloorMaps(int slot, int floor);
    bool LoadFloorMaps(int slot, int floor);
};
