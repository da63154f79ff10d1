/*
 * Defines six shop talks as constant scripts played by CTownTalk, with code just where a talk
 * branches or changes the bag. The request looks at the materials and the money without taking
 * them; the repair takes them when it closes. Three talks arm the next in their chain as they end:
 * 40 arms 41, 43 arms 44 and 44 arms 45. None of the scripts restarts the town music on entry.
 */
#include "events/town_workshop.h"

#include "dungeon/event_list.h"
#include "events/town_workshop_rows.h"
#include "party/party.h"
#include "tables/equip_list.h"

namespace {

constexpr int kSymbolTalk = 5;
constexpr int kSymbolNone = 0;
constexpr TalkTint kShopTint{ 0, 255, 200 };
constexpr const char* kShopBackground = "img1/Town/BackGround4.png";

constexpr int kMaterialA = 561;
constexpr int kMaterialB = 567;
// Read by both the branch in CEvent40 and the payment in CEvent41, so a new price takes effect in
// the two together.
constexpr std::int64_t kRepairFee = 120;
constexpr int kBrokenItem = 818;
constexpr int kRepairedItem = 819;
constexpr int kMachinePart = 517;
constexpr int kKeeper = 13;

constexpr const char* kRequestPictures[] = { "img1/Event/ItemBase1.png", "img1/Event/EventGraph00.png" };
// Loaded from slot 1 on, behind the background in slot 0: the plate lands in 1 and the item in 2,
// which `itemPicture` has to match.
constexpr TalkStep kRequestSteps[] = { { 40, TalkStepKind::ItemPicture } };
constexpr int kRequestArms[] = { 41 };
constexpr TownTalkScript kRequest{ .background = kShopBackground,
    .pictures = kRequestPictures,
    .tint = kShopTint,
    .townMusic = false,
    .firstMessageFrame = 20,
    .lines = kTalk40Lines,
    .steps = kRequestSteps,
    .endStep = 160,
    .itemPicture = { .step = 40, .plateSlot = 1, .itemSlot = 2 },
    .armed = kRequestArms };

constexpr const char* kRepairPictures[]
    = { "img1/Event/Alert.png", "img1/Event/ItemBase1.png", "img1/Event/EventGraph01.png" };
// The time skip at 220 clears the window and the portraits before the repaired item slides in at
// 260. The banner and its exit carry the same item id, so the text that fades out is the text that
// was shown.
constexpr TalkStep kRepairSteps[] = {
    { 220, TalkStepKind::TimeSkip },
    { 260, TalkStepKind::ItemPicture },
    { 270, TalkStepKind::ItemBanner, kRepairedItem },
    { 280, TalkStepKind::ItemBannerExit, kRepairedItem },
};
constexpr TownTalkScript kRepair{ .background = kShopBackground,
    .pictures = kRepairPictures,
    .tint = kShopTint,
    .townMusic = false,
    .firstMessageFrame = 20,
    .lines = kTalk41Lines,
    .steps = kRepairSteps,
    .endStep = 330,
    .bandSlot = 1,
    .itemPicture = { .step = 260, .plateSlot = 2, .itemSlot = 3, .shiftLeft = 100 } };

constexpr TownTalkScript kMaterials{ .background = kShopBackground,
    .pictures = {},
    .tint = kShopTint,
    .townMusic = false,
    .firstMessageFrame = 20,
    .lines = kTalk42Lines,
    .steps = {},
    .endStep = 120 };

// Event numbers, not steps: the flag of talk 44 is armed when this talk ends.
constexpr int kMachineArms[] = { 44 };
constexpr TownTalkScript kMachine{ .background = kShopBackground,
    .pictures = {},
    .tint = kShopTint,
    .townMusic = false,
    .firstMessageFrame = 20,
    .lines = kTalk43Lines,
    .steps = {},
    .endStep = 230,
    .armed = kMachineArms };

constexpr const char* kAlertPicture[] = { "img1/Event/Alert.png" };
// This step just shows the notice; the part leaves the bag in CEvent44::Settle, at the end of the
// talk.
constexpr TalkStep kMachineRepairSteps[] = { { 30, TalkStepKind::HandOverNotice, kMachinePart } };
constexpr int kMachineRepairArms[] = { 45 };
constexpr TownTalkScript kMachineRepair{ .background = kShopBackground,
    .pictures = kAlertPicture,
    .tint = kShopTint,
    .townMusic = false,
    .firstMessageFrame = 20,
    .lines = kTalk44Lines,
    .steps = kMachineRepairSteps,
    .endStep = 120,
    .bandSlot = 1,
    .armed = kMachineRepairArms };

constexpr const char* kJoinPictures[] = { "img1/Event/Join1.png", "img1/Event/Join2.png" };
constexpr TalkStep kKeeperJoinSteps[] = {
    { 230, TalkStepKind::JoinBanner, kKeeper },
    { 240, TalkStepKind::JoinBannerExit, kKeeper },
};
// The talk's own flag is set on the first frame of step 250, the same frame on which the keeper
// joins, instead of on the last.
constexpr TownTalkScript kKeeperJoins{ .background = kShopBackground,
    .pictures = kJoinPictures,
    .tint = kShopTint,
    .townMusic = false,
    .firstMessageFrame = 20,
    .lines = kTalk45Lines,
    .steps = kKeeperJoinSteps,
    .endStep = 250,
    .joinMember = kKeeper,
    .doneOnFirstFrame = true };

} // namespace

CEvent40::CEvent40(CEventList* list, int x, int y, int number) : CTownTalk(list, x, y, number, kSymbolTalk, kRequest) {}

int CEvent40::NextStep(int step) const
{
    if (step == 120) {
        // One of each material and 120 in money lead to 130; with 119, or either material lacking,
        // the talk goes to 140.
        const bool hasAll = EquipNum[kMaterialA] >= 1 && EquipNum[kMaterialB] >= 1 && Party()->Money >= kRepairFee;
        return hasAll ? 130 : 140;
    }
    // Both answers meet again at the keeper's last words.
    if (step == 130)
        return 150;
    // Steps without a branch, 140 among them, follow the order of the script.
    return CTownTalk::NextStep(step);
}

CEvent41::CEvent41(CEventList* list, int x, int y, int number) : CTownTalk(list, x, y, number, kSymbolTalk, kRepair) {}

// Runs on the talk's last frame. Each cost has its own check: counts of 2 and 1 with 120 in money
// end as 1, 0 and 0.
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
    // Set to 1 instead of counted up, so running this again would not add a second one.
    EquipNum[kRepairedItem] = 1;
    // Kept apart from the count in the bag, so both have to be written when an item is given
    // directly like this.
    EquipObtained[kRepairedItem] = 1;
    EquipNum[kBrokenItem] = 0;
}

CEvent42::CEvent42(CEventList* list, int x, int y, int number) : CTownTalk(list, x, y, number, kSymbolNone, kMaterials)
{
}

CEvent43::CEvent43(CEventList* list, int x, int y, int number) : CTownTalk(list, x, y, number, kSymbolNone, kMachine) {}

CEvent44::CEvent44(CEventList* list, int x, int y, int number)
    : CTownTalk(list, x, y, number, kSymbolNone, kMachineRepair)
{
}

void CEvent44::Settle()
{
    // Takes one part and leaves any others; the check keeps the count from going negative.
    if (EquipNum[kMachinePart] >= 1)
        --EquipNum[kMachinePart];
}

CEvent45::CEvent45(CEventList* list, int x, int y, int number)
    : CTownTalk(list, x, y, number, kSymbolNone, kKeeperJoins)
{
}
