// Facility 3, the party arrangement: its update (party_change.cpp) and its pages (party_change_draw.cpp) over the
// town's party fields. Internal to the town.
#pragma once

class CParty;
class CSystem;
class CTown;

class PartyFacility {
public:
    /// `PartyState` values beside the states every facility shares.
    static constexpr int kMenu = 1;
    static constexpr int kLeave = 2;
    static constexpr int kSlots = 10;
    static constexpr int kPick = 11;
    static constexpr int kUnequip = 20;
    static constexpr int kUnequipConfirm = 21;
    static constexpr int kRecall = 30;
    static constexpr int kRecallConfirm = 31;
    static constexpr int kStore = 40;
    static constexpr int kStoreConfirm = 41;

    static constexpr int kMenuRows = 5;
    static constexpr int kFavourites = 3;

    explicit PartyFacility(CTown& town);

    void Update();
    void Draw();

private:
    void UpdateMenu();
    void UpdateSlots();
    void UpdatePick();
    void UpdateUnequip();
    void UpdateFavourites();
    /// The three confirmations: yes acts, no and cancel return to the page before.
    void UpdateConfirm();
    /// Takes off and returns every worn item of everybody (choice 0) or of those outside the formation (1).
    void UnequipAll(int choice);

    void DrawMenuPage();
    void DrawUnequip();
    void DrawFormationPage();
    void DrawFavouritePage();
    void DrawBand(int y0, int y1, int r, int g, int b, int strength = 255);
    void DrawSideAccessory();

    CTown& t;
    CSystem& system;
    CParty& party;
};
