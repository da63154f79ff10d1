#include "party/party.h"
#include "platform/dx.h"
#include "tables/asset_names.h"

#include <algorithm>

namespace {

constexpr int kLastPortraitRoster = 48;

} // namespace

void CParty::RefreshPortraits()
{
    // An empty formation slot holds 0, so 0 always "matches"; loading 0 does nothing.
    for (int n = 0; n <= kLastPortraitRoster; ++n) {
        if (std::find(std::begin(FormationSlots), std::end(FormationSlots), n) != std::end(FormationSlots)) {
            LoadPortrait(n);
        } else {
            FreePortrait(n);
        }
    }
}

void CParty::LoadPortrait(int n)
{
    if (n < 1 || n > kLastPortraitRoster) {
        return;
    }
    // A stored -1 is a failed attempt: no retry until FreePortrait clears it.
    int& portrait = Characters[n]->PortraitPicture;
    if (portrait != 0) {
        return;
    }
    portrait = dx_load_image(CharaGraphPath(n, CharaSize::Large).c_str());
    if (portrait == -1) {
        portrait = dx_load_image(CharaPicturePath(n, CharaSize::Large).c_str());
    }
}

void CParty::FreePortrait(int n)
{
    if (n < 0 || n >= kRosterSize) {
        return;
    }
    int& portrait = Characters[n]->PortraitPicture;
    if (portrait != 0) {
        dx_delete_image(portrait);
        portrait = 0;
    }
}
