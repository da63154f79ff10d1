#pragma once

class CSystem;
class CMenu;
class CParty;
class CDungeon;
class CEventList;

class CTown {
public:
    CSystem* system = nullptr;
    CMenu* menu = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CEventList* eventList = nullptr;
};
