#pragma once

class CSystem;
class CParty;
class CTown;
class CBattle;
class CMenu;
class CEventList;

class CDungeon {
public:
    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CBattle* battle = nullptr;
    CMenu* menu = nullptr;
    CEventList* eventList = nullptr;
};
