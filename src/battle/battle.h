#pragma once

class CSystem;
class CParty;
class CTown;
class CDungeon;

class CBattle {
public:
    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;

    /// One frame of the battle scene.
    void Frame();
};
