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
};
