/*
 * Sets up a new party: the joined flags, the character records, a front row of four, the starting
 * money, the pictures and the epithet texts. The constructor runs these steps in turn and leaves
 * the pictures to LoadPictures, which walks two tables of field and path with the panel plates
 * loaded between them.
 */
#include "party/party.h"

#include "party/roster_names.h"
#include "platform/dx.h"

namespace {

// The member pointer lets one loop fill differently named fields, so a further picture needs only
// its field in CParty and a row in a table.
struct PartyPicture {
    int CParty::*field;
    const char* path;
};

// clang-format off
constexpr PartyPicture kPartyPictures[] = {
    { &CParty::CharaBase0,      "img1/System/CharaBase0.png" },
    { &CParty::CharaBase1,      "img1/System/CharaBase1.png" },
    { &CParty::CharaBase2,      "img1/Party/CharaBase2.png" },
    { &CParty::CharaBase3,      "img1/System/CharaBase3.png" },
    { &CParty::SelectCharaBase, "img1/Party/SelectCharaBase.png" },
    { &CParty::PartyBase,       "img1/System/PartyBase.png" },
    { &CParty::HPBar0,          "img1/Party/HPBar0.png" },
    { &CParty::HPBar1,          "img1/Party/HPBar1.png" },
    { &CParty::HPBar2,          "img1/Party/HPBar2.png" },
    { &CParty::MPBar0,          "img1/Party/MPBar0.png" },
    { &CParty::MPBar1,          "img1/Party/MPBar1.png" },
    { &CParty::MPBar2,          "img1/Party/MPBar2.png" },
    { &CParty::TPBar,           "img1/Party/TPBar.png" },
    { &CParty::HPMPBase,        "img1/Party/HPMPBase.png" },
    { &CParty::HPMPTP,          "img1/Party/HPMPTP.png" },
    { &CParty::RemoveEquipBar,  "img1/Party/RemoveEquipBar.png" },
};
constexpr PartyPicture kLaterPictures[] = {
    { &CParty::PBaseHalf,       "img1/Party/PBaseHalf.png" },
    { &CParty::PBaseHalfSel,    "img1/Party/PBaseHalfSel.png" },
    { &CParty::PBaseHalfJoin,   "img1/Party/PBaseHalfJoin.png" },
    { &CParty::MiniEXP,         "img1/Party/MiniEXP.png" },
    { &CParty::MiniLv,          "img1/Party/MiniLv.png" },
    { &CParty::MiniBonus,       "img1/Party/MiniBonus.png" },
    { &CParty::LevelUPOK,       "img1/Party/LevelUPOK.png" },
    { &CParty::Gold,            "img1/Party/Gold.png" },
    { &CParty::SellPrice,       "img1/Party/SellPrice.png" },
    { &CParty::PlayTime,        "img1/Party/PlayTime.png" },
    { &CParty::EquipBase,       "img1/Party/EquipBase.png" },
    { &CParty::StatusBase,      "img1/Party/StatusBase.png" },
    { &CParty::ResistBase,      "img1/Party/ResistBase.png" },
    { &CParty::StatusIcon,      "img1/Party/StatusIcon_Conclusion.png" },
    { &CParty::ResistIcon,      "img1/Party/ResistIcon_Conclusion.png" },
    { &CParty::StatusLV,        "img1/Party/StatusLV.png" },
    { &CParty::MiniUp,          "img1/Party/MiniUp.png" },
    { &CParty::MiniDown,        "img1/Party/MiniDown.png" },
};
// clang-format on

} // namespace

CParty::CParty()
{
    JoinedFlag[1] = JoinedFlag[2] = JoinedFlag[3] = JoinedFlag[4] = 1;
    // The preview record counts as joined, so drawing and other code that tests Joined accepts
    // number 99 like a real member.
    JoinedFlag[kPreviewSlot] = 1;
    // Number 0 gets a record too, so Characters has no null cell afterwards. The records are built
    // while the formation is still empty and the pictures are still -1, so their constructor must
    // not rely on either.
    for (int n = 0; n < kRosterSize; ++n) {
        Characters[n] = std::make_unique<CCharacter>(n, this);
    }
    // These are the numbers flagged as joined above. Slots 4-11 keep 0, which the panels treat as
    // empty.
    FormationSlots[0] = 1;
    FormationSlots[1] = 2;
    FormationSlots[2] = 3;
    FormationSlots[3] = 4;
    Money = 100;
    LoadPictures();
    // The bound is inclusive, so the table needs kRosterCharacters + 1 entries. Only pointers are
    // stored: the texts must outlive the party.
    for (int n = 0; n <= kRosterCharacters; ++n) {
        Epithet[n] = kCharacterEpithets[n];
    }
    // Style names share the array from kFirstStyleId on, so that id plus kStyleCount must not
    // exceed kEpithets. Cells that neither loop fills stay null.
    for (int i = 0; i < kStyleCount; ++i) {
        Epithet[kFirstStyleId + i] = kSubclassNames[i];
    }
}

// In the order of the fields; the panel plates sit between the bar pictures and the rest.
void CParty::LoadPictures()
{
    for (const PartyPicture& picture : kPartyPictures) {
        this->*picture.field = dx_load_image(picture.path);
    }
    // Cells 0 and 1 show the same image. Cells 4-9 are not loaded and keep -1, so a panel index
    // needs to be 0-3 to have a plate.
    PanelBase[0] = dx_load_image("img1/Party/PBase1.png");
    PanelBase[1] = dx_load_image("img1/Party/PBase1.png");
    PanelBase[2] = dx_load_image("img1/Party/PBase2.png");
    PanelBase[3] = dx_load_image("img1/Party/PBase3.png");
    for (const PartyPicture& picture : kLaterPictures) {
        this->*picture.field = dx_load_image(picture.path);
    }
}
