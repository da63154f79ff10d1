/*
 * Runs the town one frame per call of Run and switches between the hub and its facilities. Each
 * frame repairs the save, advances the conversations, then draws and updates the screen named by
 * TownFacility. EnterFacility and ReturnToHub change that screen, and both exchange its pictures
 * through SwapScenePictures. A facility's own state goes from 0 to 1 in OpenMenuAfterFadeIn, to 2
 * in LeaveFacility and back to 0 in ReturnAfterFadeOut, timed by SceneFrame. TownFrame instead
 * times the pictures that slide in.
 */
#include "town/town.h"

#include "dungeon/event_list.h"
#include "party/party.h"
#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "tables/asset_names.h"
#include "tables/equip_list.h"

#include <string>

using party_draw::Blend;
using party_draw::Brightness;

namespace {

// Facilities from this number to kLastKeeperFacility use KeeperPicture. SwapScenePictures loads it
// and ReturnToHub frees it by the same two bounds, so they must change together.
constexpr int kFirstKeeperFacility = 1;
constexpr int kFacilityFadeInFrames = 20;
constexpr int kFacilityFadeOutFrames = 30;
constexpr int kLastKeeperFacility = 5;

std::string TownPicture(const char* stem, int n)
{
    return "img1/Town/" + std::string(stem) + std::to_string(n) + ".png";
}

// The alert box of a screen; the save page's file has always been spelled this way.
std::string AlertBoxPath(int n)
{
    if (n == CTown::kSaveLoad)
        return "img1/System/AlartMessageBase7.png";
    return "img1/System/AlertMessageBase" + std::to_string(n) + ".png";
}

void LoadInto(int& handle, const std::string& path)
{
    handle = dx_load_image(path.c_str());
}

void Free(int& handle)
{
    // Clearing the handle afterwards keeps later code from using the number of a deleted picture.
    dx_delete_image(handle);
    handle = 0;
}

} // namespace

CTown::CTown()
{
    // These are loaded one by one because SwapScenePictures also writes system->AlertPicture, and
    // system is still null during construction.
    LoadInto(BackGround, TownPicture("BackGround", 0));
    LoadInto(BackGradation, TownPicture("BackGradation", 0));
    LoadInto(LocationName, TownPicture("LocationName", 0));
    LoadInto(CursorBack, TownPicture("CursorBack", 1));
    for (int i = 0; i < 8; ++i)
        LoadInto(CirclePanorama[i], TownPicture("CirclePanorama", i));
    LoadInto(SideAccessory00, "img1/Town/SideAccessory00.png");
    LoadInto(GradeAccessory, "img1/Town/GradeAccessory.png");
    LoadInto(UpperAccessory, "img1/Town/UpperAccessory.png");
    LoadInto(BlackStripe, "img1/Town/BlackStripe.png");
    LoadInto(GlayBack, "img1/Town/GlayBack.png");
    LoadInto(AcsCircleL, "img1/Town/AcsCircleL.png");
    for (int& circle : TurnedCircles)
        LoadInto(circle, "img1/Town/AcsCircleL.png");
    LoadInto(AcsCircleS, "img1/Town/AcsCircleS.png");
    LoadInto(Base_Other0, "img1/Town/Base_Other0.png");
    // The sheet is one column of seven cells, 603 by 588 pixels in all, giving one handle per hub
    // row.
    dx_load_image_cells("img1/Town/Base_LNB.png", kHubRows, 1, kHubRows, 603, 84, Base_LNB);
    dx_load_image_cells("img1/Town/Base_LNS.png", kHubRows, 1, kHubRows, 300, 37, Base_LNS);
    for (int i = 0; i < 8; ++i)
        LoadInto(Scl_Other[i], TownPicture("Scl_Other", i));
    dx_load_image_cells("img1/Town/Scl_KindName.png", 13, 13, 1, 41, 26, Scl_KindName);
    for (int i = 0; i < 19; ++i)
        LoadInto(Shrine_Lv[i], TownPicture("Shrine_Lv", i));
    for (int i = 0; i < 9; ++i)
        LoadInto(Vil_Other[i], TownPicture("Vil_Other", i));
    // Skipping 7 leaves Lib_ST[7] at 0 and keeps each index equal to its file number.
    for (int i = 0; i < 18; ++i)
        if (i != 7)
            LoadInto(Lib_ST[i], TownPicture("Lib_ST", i));
    for (int i = 0; i < 9; ++i)
        LoadInto(Shop_Other[i], TownPicture("Shop_Other", i));
    LoadInto(SaveKeeperPicture, KeeperPicturePath(kSaveLoad));
}

CTown::~CTown() = default;

// Returns an empty string instead of nullptr, so callers can hand the result straight to a %s
// format, as DrawSubclassQuestion does.
const char* CTown::ItemName(int id) const
{
    const CEquipList* items = system->equipList;
    if (items == nullptr || id < 0 || id >= kItemIds || items->EquipName[id] == nullptr)
        return "";
    return items->EquipName[id];
}

void CTown::Run()
{
    ++TownFrame;
    // The repairs come first so that the conversation chain already sees the corrected counts and
    // flag.
    RepairSave();
    RunConversationChain();
    // A conversation started above still lets the screen run once more; the event runs from the next frame.
    switch (TownFacility) {
    case kHub:
        DrawHub();
        UpdateHub();
        break;
    case kDungeonEntry:
        DrawDungeonEntry();
        UpdateDungeonEntry();
        break;
    case kRecords:
        DrawRecords();
        UpdateRecords();
        break;
    case kSaveLoad:
        DrawSaveLoad();
        UpdateSaveLoad();
        break;
    case kLevelUp:
        DrawLevelUp();
        UpdateLevelUp();
        break;
    case kPartyChange:
        DrawPartyChange();
        UpdatePartyChange();
        break;
    case kShop:
        DrawShop();
        UpdateShop();
        break;
    case kStatusUp:
        DrawStatusUp();
        UpdateStatusUp();
        break;
    default: break;
    }
}

// Runs on every town frame, so each repair must leave values that no longer meet its own
// condition; otherwise it would apply again and again.
void CTown::RepairSave()
{
    if (EquipNum[802] > 12 && EquipNum[806] >= 1)
        EquipNum[802] = 12;
    // With three of 859 and none of 860, both end at one. The obtained mark is set by hand because
    // changing the count alone does not record it; kSubclassRows names 860 as the item that offers
    // subclass 113.
    if (EquipNum[859] >= 2 && EquipNum[860] == 0) {
        EquipNum[860] = 1;
        EquipNum[859] = 1;
        EquipObtained[860] = 1;
    }
    // Held by reference so that the assignment reaches the stored flag. A flag of 2 or more falls
    // back to 1 while either 16 or 17 has not joined.
    auto& flag = eventList->EventFlag[1018];
    if (flag >= 2 && (!party->Joined(16) || !party->Joined(17)))
        flag = 1;
}

void CTown::EnterFacility(int n)
{
    if (n == kDungeonEntry)
        system->PlayBgm(0);
    if (n == kShop)
        CraftingOffered = eventList->EventFlag[44] >= 2 ? 1 : 0;
    TownFacility = n;
    SwapScenePictures(n);
    if (n == kSaveLoad)
        for (int i = 0; i < kSaveLoadPictureCount; ++i)
            LoadInto(SaveLoadPictures[i], SaveLoadPicturePath(i));
}

void CTown::ReturnToHub()
{
    // Remembered before TownFacility is overwritten, since the clean-up and the music below depend
    // on the screen being left.
    const int leaving = TownFacility;
    system->SceneFrame = 0;
    TownFacility = kHub;
    TownFrame = 0;
    SwapScenePictures(kHub);
    if (leaving >= kFirstKeeperFacility && leaving <= kLastKeeperFacility)
        Free(KeeperPicture);
    if (leaving == kSaveLoad)
        for (int& picture : SaveLoadPictures)
            Free(picture);
    // The entry silenced the town's music; a departure does not come back this way.
    if (leaving == kDungeonEntry)
        system->PlayBgm(10);
}

// KeeperPicture is loaded here but not freed, so a facility with a keeper must be left through
// ReturnToHub before another is entered, or the old handle is lost.
void CTown::SwapScenePictures(int n)
{
    Free(BackGround);
    Free(BackGradation);
    Free(LocationName);
    Free(CursorBack);
    Free(system->AlertPicture);
    if (n >= kFirstKeeperFacility && n <= kLastKeeperFacility)
        LoadInto(KeeperPicture, KeeperPicturePath(n));
    LoadInto(BackGround, TownPicture("BackGround", n));
    LoadInto(BackGradation, TownPicture("BackGradation", n));
    LoadInto(LocationName, TownPicture("LocationName", n));
    // The hub's cursor picture is number 1: there is no number 0.
    LoadInto(CursorBack, TownPicture("CursorBack", n == kHub ? 1 : n));
    LoadInto(system->AlertPicture, AlertBoxPath(n));
}

void CTown::DrawBackdrop(bool hub)
{
    FillScreen(dx_get_color(255, 255, 255));
    {
        // Dims every layer inside this block for the hub; the stripe and the circles come after it
        // and keep full brightness.
        const Brightness dim(hub ? 210 : 255);
        {
            const Blend blend(DX_BLEND_ALPHA, 85);
            system->DrawImage(0, 0, GlayBack, 1, 1);
        }
        {
            const Blend blend(DX_BLEND_MUL, 150);
            system->DrawImage(0, 0, BackGround, 1, 1);
        }
        {
            const Blend blend(DX_BLEND_MUL, 255);
            system->DrawImage(0, 0, BackGradation, 1, 1);
        }
        const Blend blend(DX_BLEND_ADD, 255);
        system->DrawImage(0, 0, BackGradation, 1, 1);
    }
    system->DrawImage(0, 322, BlackStripe, 1, 1);
    const double angle = TickingCircleAngle(*system);
    if (hub) {
        // The glow weakens as SecondFrame rises: 80 at 0, 60 at 30. The two rings turn in opposite
        // directions.
        const Blend blend(DX_BLEND_ADD, 80 - (2 * system->SecondFrame) / 3);
        system->DrawRotated(607, 283, 1.32, angle, TurnedCircles[kHubInnerCircle], 1, 0, 1);
        system->DrawRotated(607, 283, 2.2, -angle, TurnedCircles[kHubOuterCircle], 1, 0, 1);
    } else {
        const Blend blend(DX_BLEND_ADD, 120 - system->SecondFrame);
        system->DrawRotated(607, 283, 1.8, angle, AcsCircleL, 1, 0, 1);
    }
}

void CTown::DrawLocationPlate(int y)
{
    // At frame 10 the plate has alpha 80 and x 40; it comes to rest at x 0 on frame 30.
    const Blend blend(DX_BLEND_ALPHA, 8 * TownFrame);
    system->DrawImage(CSystem::Max(0, 60 - 2 * TownFrame), y, LocationName, 1, 1);
}

void CTown::DrawFade(int state)
{
    const int f = system->SceneFrame;
    if (state != 0 && state != 2)
        return;
    // The fade-in stays fully black through frame 3 and reaches 0 at frame 20, just when
    // OpenMenuAfterFadeIn opens the menu. The fade-out is black from frame 17, well before the
    // switch at frame 30.
    const Blend blend(DX_BLEND_ALPHA, state == 0 ? 300 - 15 * f : 15 * f);
    FillScreen(0);
}

void CTown::OpenMenuAfterFadeIn(int& state)
{
    if (system->SceneFrame < kFacilityFadeInFrames)
        return;
    system->SceneFrame = 0;
    state = kFacilityMenu;
}

void CTown::LeaveFacility(int& state)
{
    state = kFacilityLeave;
    system->SceneFrame = 0;
    system->PlaySe(system->SeCancel);
}

bool CTown::ReturnAfterFadeOut(int& state)
{
    if (system->SceneFrame < kFacilityFadeOutFrames)
        return false;
    ReturnToHub();
    // ReturnToHub does not touch the facility's own state, so it is reset here; otherwise the next
    // visit would begin in the fade-out.
    state = kFacilityEnter;
    return true;
}

void CTown::DrawSlidingPortrait(int picture, int shift)
{
    const Blend blend(DX_BLEND_ALPHA, 8 * TownFrame);
    {
        // Zero brightness turns the same picture into a black silhouette, and the scope must end
        // before the portrait itself is drawn.
        const Brightness shadow(0);
        dx_draw_image(CSystem::Min(12, 3 * TownFrame - 78) + shift, 6, picture, 1);
    }
    // Both copies stop at frame 30. The shadow starts 18 pixels to the left of the portrait, moves
    // faster and ends 12 pixels to its right.
    dx_draw_image(CSystem::Min(0, 2 * TownFrame - 60) + shift, 0, picture, 1);
}
