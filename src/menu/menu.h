#pragma once

class CSystem;
class CTown;
class CParty;
class CDungeon;

class CMenu {
public:
    CSystem* system = nullptr;
    CTown* town = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;

    /// The plate the options pages draw their rows on.
    int NBase2 = -1;

    /// One frame of the camp menu.
    void Run();
};
