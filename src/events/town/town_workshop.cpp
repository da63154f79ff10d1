/*
 * Lays out the shop's talks as constant scripts and adds the effects their rows cannot carry. A
 * script reaches CScriptedEvent through a constructor here or a class template in the header. The
 * branch of one talk and the closing of another work on the same bag counts and money, so both use
 * the same repair terms. Talks are chained by the numbers they arm: the request arms 41, the
 * machine talk 44 and the machine's repair 45.
 */
#include "events/town/town_workshop.h"

#include "dungeon/event_list.h"
#include "events/town/repair_terms.h"
#include "events/town/town_workshop_rows.h"
#include "party/party.h"
#include "tables/equip_list.h"

namespace {

constexpr TalkPlace kShop{ "img1/Town/BackGround4.png", { 0, 255, 200 } };

// Both ids come from the shared repair terms and serve below as indices into EquipNum.
constexpr int kMaterialA = kRepairMaterials[0];
constexpr int kMaterialB = kRepairMaterials[1];
constexpr int kBrokenItem = 818;
constexpr int kRepairedItem = 819;
constexpr int kMachinePart = 517;
constexpr int kWorkshopKeeper = 13;

constexpr const char* kRequestPictures[] = { "img1/Event/ItemBase1.png", "img1/Event/EventGraph00.png" };
constexpr TalkStep kRequestSteps[] = { { 40, TalkStepKind::ItemPicture } };
constexpr int kRequestArms[] = { 41 };
constexpr EventScript kRequest{ .place = kShop,
    .lines = kTalk40Lines,
    .endStep = 160,
    .pictures = kRequestPictures,
    .steps = kRequestSteps,
    .lateMessages = kFirstMessageAfterPortrait,
    .itemPicture = { .step = 40, .plateSlot = 1, .itemSlot = 2 },
    .armed = kRequestArms };

// The order fixes the slots: the background holds 0, so the band is 1, the plate 2 and the item 3,
// as `bandSlot` and `itemPicture` say below. Inserting a picture means renumbering them.
constexpr const char* kRepairPictures[]
    = { "img1/Event/Alert.png", "img1/Event/ItemBase1.png", "img1/Event/EventGraph01.png" };
constexpr TalkStep kRepairSteps[] = {
    { 220, TalkStepKind::TimeSkip },
    { 260, TalkStepKind::ItemPicture },
    { 270, TalkStepKind::ItemBanner, kRepairedItem },
    { 280, TalkStepKind::ItemBannerExit, kRepairedItem },
};
constexpr EventScript kRepair{ .place = kShop,
    .lines = kTalk41Lines,
    .endStep = 330,
    .pictures = kRepairPictures,
    .steps = kRepairSteps,
    .lateMessages = kFirstMessageAfterPortrait,
    .bandSlot = 1,
    .itemPicture = { .step = 260, .plateSlot = 2, .itemSlot = 3, .shiftLeft = 100 } };

constexpr int kMachineArms[] = { 44 };

constexpr TalkStep kMachineRepairSteps[] = { { 30, TalkStepKind::HandOverNotice, kMachinePart } };
constexpr int kMachineRepairArms[] = { 45 };
constexpr EventScript kMachineRepair{ .place = kShop,
    .lines = kTalk44Lines,
    .endStep = 120,
    .pictures = kAlertPicture,
    .steps = kMachineRepairSteps,
    .lateMessages = kFirstMessageAfterPortrait,
    .bandSlot = 1,
    .armed = kMachineRepairArms };

constexpr TalkStep kWorkshopKeeperJoinSteps[] = {
    { 230, TalkStepKind::JoinBanner, kWorkshopKeeper },
    { 240, TalkStepKind::JoinBannerExit, kWorkshopKeeper },
};

} // namespace

// The extern declaration in the header gives this constant external linkage despite constexpr; the
// event class there takes it as a template argument.
constexpr EventScript kMaterialsTalk{
    .place = kShop, .lines = kTalk42Lines, .endStep = 120, .lateMessages = kFirstMessageAfterPortrait
};

constexpr EventScript kMachineTalk{ .place = kShop,
    .lines = kTalk43Lines,
    .endStep = 230,
    .lateMessages = kFirstMessageAfterPortrait,
    .armed = kMachineArms };

constexpr EventScript kKeeperJoinsTalk{ .place = kShop,
    .lines = kTalk45Lines,
    .endStep = 250,
    .pictures = kJoinPictures,
    .steps = kWorkshopKeeperJoinSteps,
    .lateMessages = kFirstMessageAfterPortrait,
    .joinMember = kWorkshopKeeper,
    .doneOnFirstFrame = true };

// Money is passed in while the materials are read from the bag; one of each and exactly the fee
// are enough.
bool HoldsWhatTheRepairTakes(std::int64_t money)
{
    return EquipNum[kMaterialA] >= 1 && EquipNum[kMaterialB] >= 1 && money >= kRepairFee;
}

CEvent40::CEvent40(CEventList* list, int x, int y, int number)
    : CScriptedEvent(list, x, y, number, kTalkSymbol, kRequest)
{
}

int CEvent40::NextStep(int step) const
{
    // With the terms met the talk goes 120, 130, 150 and passes over 140; otherwise it goes to 140
    // and the base picks what follows.
    if (step == 120) {
        return HoldsWhatTheRepairTakes(Party()->Money) ? 130 : 140;
    }
    // Both answers meet again at the keeper's last words.
    if (step == 130)
        return 150;
    return CScriptedEvent::NextStep(step);
}

CEvent41::CEvent41(CEventList* list, int x, int y, int number)
    : CScriptedEvent(list, x, y, number, kTalkSymbol, kRepair)
{
}

void CEvent41::Settle()
{
    // The town starts the repair only with everything at hand, but nothing is ever taken below zero.
    if (EquipNum[kMaterialA] >= 1)
        --EquipNum[kMaterialA];
    if (EquipNum[kMaterialB] >= 1)
        --EquipNum[kMaterialB];
    CParty& party = *Party();
    if (party.Money >= kRepairFee)
        party.Money -= kRepairFee;
    // Assigned rather than added, so the bag ends with one repaired item and no broken one
    // whatever the counts were.
    EquipNum[kRepairedItem] = 1;
    EquipObtained[kRepairedItem] = 1;
    EquipNum[kBrokenItem] = 0;
}

CEvent44::CEvent44(CEventList* list, int x, int y, int number)
    : CScriptedEvent(list, x, y, number, kTalkSymbolNone, kMachineRepair)
{
}

void CEvent44::Settle()
{
    // The notice at step 30 names this same item; the count drops here, and an empty stock stays
    // at zero.
    if (EquipNum[kMachinePart] >= 1)
        --EquipNum[kMachinePart];
}
