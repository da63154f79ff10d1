#pragma once

class CSystem;
class CTown;
class CParty;
class CDungeon;

class CEventList {
public:
    CSystem* system = nullptr;
    CTown* town = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
};
