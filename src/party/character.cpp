#include "party/character.h"

#include "party/roster_names.h"
#include "platform/dx.h"

#include <cstdio>
#include <string>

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
    char path[64];
    std::snprintf(path, sizeof path, "CharaGraph/%02d_S.png", n);
    FacePicture = dx_load_image(path);
    std::snprintf(path, sizeof path, "CharaGraph/%02d_SS.png", n);
    MiniFacePicture = dx_load_image(path);
    if (FacePicture == -1) {
        FacePicture = dx_load_image(("img1/Chara/" + std::string(name.fileStem) + "_S.png").c_str());
    }
    if (MiniFacePicture == -1) {
        const bool secondFolder = n == 27 || n == 30 || n == 31;
        const std::string folder = secondFolder ? "img2/Chara/" : "img1/Chara/";
        MiniFacePicture = dx_load_image((folder + name.fileStem + "_SS.png").c_str());
    }
}
