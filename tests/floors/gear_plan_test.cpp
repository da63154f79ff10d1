// The town legs' equipment plan, played on a party as the town plays it: the shop's copies come into the bag first,
// then a piece is put on only from the bag, and the piece it replaces goes back there.
#include "battle/unit.h"
#include "party/party.h"
#include "support/gear_plan.h"
#include "support/stat_world.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kAttacker = 1;
constexpr int kCaster = 2;
constexpr int kReserve = 3;
/// The last sub-equipment piece the page lists before the ending.
constexpr int kListedBeforeTheEnding = 300;

// Pieces from the chests: 298 lifts attack by 120 % and defence by 80 %, 297 magic by 100 % and mind by 66 %, 314
// defence and mind by 100 % (listed only after the ending); the shop's 201 lifts HP by 12 %, 213 magic by 12 %.
constexpr int kAttackPiece = 298;
constexpr int kMagicPiece = 297;
constexpr int kLatePiece = 314;
constexpr int kHpPiece = 201;
constexpr int kShopMagicPiece = 213;
// 242 gives 50 points of paralysis resistance and nothing else; 262 lifts HP and every stat by 20 %.
constexpr int kParalysisPiece = 242;
constexpr int kAllRoundPiece = 262;
constexpr int kParalysisResist = kStatAilmentResist + kEffectParalysis;

class GearPlanTest : public testing::Test, protected StatWorld {
protected:
    GearPlanTest()
    {
        std::ranges::fill(party.FormationSlots, 0);
        for (const auto& [slot, member, magical] :
            { std::tuple(0, kAttacker, false), std::tuple(1, kCaster, true), std::tuple(4, kReserve, false) }) {
            party.FormationSlots[slot] = member;
            party.JoinedFlag[member] = 1;
            CCharacter& c = *party.Characters[member];
            c.StatBase[kStatAttack] = magical ? 50 : 100;
            c.StatBase[kStatMagic] = magical ? 100 : 50;
        }
    }

    /// Plays the plan as the town does, the shop's purchases first and then the equipment page's changes; a piece put
    /// on that the bag does not hold fails.
    void Apply(const std::vector<road::Wear>& plan)
    {
        for (const road::Wear& wear : plan) {
            if (wear.buy) {
                ASSERT_LE(EquipPrice[wear.id], party.Money) << "item " << wear.id;
                party.Money -= EquipPrice[wear.id];
                ++EquipNum[wear.id];
            }
        }
        for (const road::Wear& wear : plan) {
            int& slot = party.Characters[party.FormationSlots[wear.member]]->EquipSlots[wear.slot];
            if (slot == wear.id)
                continue;
            if (wear.id != 0) {
                ASSERT_GT(EquipNum[wear.id], 0) << "item " << wear.id << " put on from an empty bag";
                --EquipNum[wear.id];
            }
            if (slot != 0)
                ++EquipNum[slot];
            slot = wear.id;
        }
    }

    std::vector<road::Wear> Plan(std::vector<int> sold = {})
    {
        return road::PlanGear(party, { std::vector<int>{}, std::move(sold) }, kListedBeforeTheEnding);
    }

    std::array<int, 3> SubSlots(int member) const
    {
        const CCharacter& c = *party.Characters[member];
        std::array<int, 3> worn{ c.EquipSlots[1], c.EquipSlots[2], c.EquipSlots[3] };
        std::ranges::sort(worn);
        return worn;
    }
};

TEST_F(GearPlanTest, EachMemberWearsThePiecesOfItsRoleAndNothingThePageDoesNotList)
{
    for (const int id : { kAttackPiece, kMagicPiece, kLatePiece })
        EquipNum[id] = 1;
    EquipNum[kHpPiece] = 4;
    ASSERT_NO_FATAL_FAILURE(Apply(Plan()));

    EXPECT_EQ(SubSlots(kAttacker), (std::array{ kHpPiece, kHpPiece, kAttackPiece }));
    EXPECT_EQ(SubSlots(kCaster), (std::array{ kHpPiece, kHpPiece, kMagicPiece }));
    EXPECT_EQ(EquipNum[kLatePiece], 1);
    // A second plan finds nothing to change.
    EXPECT_TRUE(Plan().empty());
}

TEST_F(GearPlanTest, APieceMovesFromTheReserveToTheFrontMemberItSuitsBest)
{
    party.Characters[kReserve]->EquipSlots[1] = kAttackPiece;
    ASSERT_NO_FATAL_FAILURE(Apply(Plan()));

    EXPECT_EQ(party.Characters[kAttacker]->EquipSlots[1], kAttackPiece);
    EXPECT_EQ(SubSlots(kReserve), (std::array{ 0, 0, 0 }));
}

TEST_F(GearPlanTest, TheShopReplacesACopyAnotherMemberTakesFromAWearer)
{
    // The reserve member wears the shop's magic piece twice; the caster, planned first, takes both copies, and the
    // reserve's own choice is a copy from the shop.
    party.Characters[kReserve]->StatBase[kStatMagic] = 200;
    party.Characters[kReserve]->EquipSlots[1] = kShopMagicPiece;
    party.Characters[kReserve]->EquipSlots[2] = kShopMagicPiece;
    party.Money = 10 * EquipPrice[kShopMagicPiece];
    ASSERT_NO_FATAL_FAILURE(Apply(Plan({ kShopMagicPiece })));

    EXPECT_EQ(SubSlots(kCaster), (std::array{ kShopMagicPiece, kShopMagicPiece, kShopMagicPiece }));
    EXPECT_EQ(SubSlots(kReserve), (std::array{ kShopMagicPiece, kShopMagicPiece, kShopMagicPiece }));
}

TEST_F(GearPlanTest, AMemberOpenToParalysisWearsResistanceUntilItStandsOutOfReach)
{
    // The caster stands at 100 points already; the attacker has none, and two pieces bring it to 100. The third
    // goes to the reserve member, who steps in when a front member falls.
    party.Characters[kCaster]->StatFinal[kParalysisResist] = 100;
    EquipNum[kParalysisPiece] = 3;
    EquipNum[kAllRoundPiece] = 4;
    ASSERT_NO_FATAL_FAILURE(Apply(Plan()));

    EXPECT_EQ(SubSlots(kAttacker), (std::array{ kParalysisPiece, kParalysisPiece, kAllRoundPiece }));
    EXPECT_EQ(SubSlots(kCaster), (std::array{ kAllRoundPiece, kAllRoundPiece, kAllRoundPiece }));
    EXPECT_EQ(SubSlots(kReserve), (std::array{ 0, 0, kParalysisPiece }));
}

} // namespace
