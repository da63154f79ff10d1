// Damaged saves that load and then fight: every field at the end of its range, and files of random bytes (fixed
// seeds, so each fixture is the same save on every run). Each slot is loaded, the town's hub recomputes the party, and
// a first-floor battle is fought to its end with decide pressed. The sanitizer build runs the same cases, where an
// overflow or a stray index on the way aborts.
#include "battle/battle.h"
#include "platform/dx.h"
#include "slot_world.h"

#include <algorithm>
#include <ostream>
#include <random>
#include <string>

namespace {

constexpr const char* kPartyFiles[] = { "PCF01.vqs", "PAM01.vqs", "PAC01.vqs", "PKO01.vqs", "PPC01.vqs", "FOE01.vqs",
    "PEX01.vqs", "EVF01.vqs", "EEF01.vqs", "EEN01.vqs" };
constexpr int kBattleFrameLimit = 30000;

// What goes into each file of the slot in place of its bytes, of the same length.
struct Damage {
    const char* name;
    uint32_t seed; // 0: every byte 0xFF, the top of every field
};

void PrintTo(const Damage& d, std::ostream* os)
{
    *os << d.name;
}

class DamagedSaveFight : public SlotWorld, public testing::WithParamInterface<Damage> {
protected:
    void DamageSlot(int slot)
    {
        std::mt19937 random(GetParam().seed);
        const auto damage = [&](const std::string& name) {
            Bytes bytes = ReadBytes(SlotPath(slot, name));
            for (uint8_t& byte : bytes)
                byte = GetParam().seed == 0 ? 0xFF : uint8_t(random());
            WriteBytes(SlotPath(slot, name), bytes);
        };
        for (const char* name : kPartyFiles)
            damage(name);
        for (int n = 1; n <= 48; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "C%02d.vqs", n);
            damage(name);
        }
    }

    /// A random encounter of the first floor as the dungeon starts one; true when the battle scene ended in time.
    bool FightFirstFloorBattle()
    {
        Game& game = harness.game();
        dungeon().Floor = 1;
        std::copy(
            std::begin(party().FormationSlots), std::end(party().FormationSlots), std::begin(party().EntryFormation));
        game.Battle->Reset();
        game.Battle->battleType = kBattleRandom;
        game.Battle->CreateFriends();
        game.Battle->MakeRandomEncounter(1, 64, 64);
        system().SceneCode = CSystem::kSceneBattle;
        system().SceneFrame = 0;
        for (int frame = 0; frame < kBattleFrameLimit; ++frame) {
            if (system().SceneCode != CSystem::kSceneBattle)
                return true;
            harness.Hold(frame % 2 == 0 ? DX_PAD_DECIDE : 0);
            harness.Step();
        }
        return false;
    }
};

TEST_P(DamagedSaveFight, LoadsAndFightsABattleToItsEnd)
{
    ASSERT_TRUE(system().LoadSlot(0));
    ASSERT_TRUE(system().SaveSlot(2));
    DamageSlot(2);
    ASSERT_TRUE(system().LoadSlot(2));
    system().SceneCode = CSystem::kSceneTown;
    town().ReturnToHub();
    harness.StepFrames(2);
    const bool frontRow = std::any_of(party().FormationSlots, party().FormationSlots + 4, [](int n) { return n != 0; });
    const bool reserve
        = std::any_of(party().FormationSlots + 4, party().FormationSlots + 12, [](int n) { return n != 0; });
    EXPECT_TRUE(frontRow || !reserve) << "a reserve with an empty front row";
    EXPECT_TRUE(FightFirstFloorBattle()) << "the battle had not ended after " << kBattleFrameLimit << " frames";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedSaveFight,
    testing::Values(Damage{ "every_field_at_its_top", 0 }, Damage{ "random_1", 1 }, Damage{ "random_2", 2 },
        Damage{ "random_3", 3 }, Damage{ "random_4", 4 }, Damage{ "random_5", 5 }, Damage{ "random_6", 6 }),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

} // namespace
