/*
 * Loads a roster member's large portrait on demand, trying a second path if the first fails.
 */
#include "events/pending_party_services.h"

#include "party/party.h"
#include "platform/dx.h"
#include "tables/asset_names.h"

namespace pending {

void LoadPortrait(CParty& party, int roster)
{
    if (roster < 1 || roster >= kRosterSize || !party.Characters[roster])
        return;
    CCharacter& record = *party.Characters[roster];
    // A positive handle means the picture is loaded; after a double failure -1 remains, so the
    // next call tries again.
    if (record.PortraitPicture > 0)
        return;
    record.PortraitPicture = dx_load_image(CharaGraphPath(roster, CharaSize::Large).c_str());
    if (record.PortraitPicture == -1)
        record.PortraitPicture = dx_load_image(CharaPicturePath(roster, CharaSize::Large).c_str());
}

} // namespace pending
