#include "party/character.h"

#include "party/roster_names.h"
#include "platform/dx.h"
#include "tables/asset_names.h"

CCharacter::CCharacter(int number, CParty* party) : party(party), Number(number)
{
    for (std::int64_t& percent : StatPercent) {
        percent = 100;
    }
    SetIdentity(Number);
}

void CCharacter::SetIdentity(int n)
{
    for (int* picture : { &PortraitPicture, &FacePicture, &MiniFacePicture }) {
        if (*picture != 0) {
            dx_delete_image(*picture);
            *picture = 0;
        }
    }
    if (n < 1 || n > kRosterCharacters) {
        return;
    }
    const RosterName& name = kRosterNames[n];
    FullName = name.fullName;
    ShortName = name.shortName;

    // A picture in CharaGraph/ replaces the built-in one of the same kind, each on its own.
    FacePicture = dx_load_image(CharaGraphPath(n, CharaSize::Small).c_str());
    MiniFacePicture = dx_load_image(CharaGraphPath(n, CharaSize::VerySmall).c_str());
    if (FacePicture == -1) {
        FacePicture = dx_load_image(CharaPicturePath(n, CharaSize::Small).c_str());
    }
    if (MiniFacePicture == -1) {
        MiniFacePicture = dx_load_image(CharaPicturePath(n, CharaSize::VerySmall).c_str());
    }
}

int CCharacter::SkillLevel(int id) const
{
    // Indexed from the record itself: the battle asks this thousands of times, and in the sanitizer builds a slot read
    // through a reference pays an alignment and a pointer check, each a traced comparison in the fuzz build.
    for (int k = 0; k < kSkillSlots; ++k) {
        if (SkillSlots[k].Id == id && SkillSlots[k].Level >= 1)
            return SkillSlots[k].Level;
    }
    return 0;
}
