// Damaged saves that load and then fight: every field at the top of its width, and files of random bytes (fixed
// seeds, so each fixture is the same save on every run). Each slot is loaded, the town's hub recomputes the party, and
// a first-floor battle is fought to its end with decide pressed. The sanitizer build runs the same cases, where an
// overflow or a stray index on the way aborts.
#include "battle/battle.h"
#include "persistence/character_file.h"
#include "persistence/field_bounds.h"
#include "persistence/slot_files.h"
#include "platform/dx.h"
#include "slot_world.h"
#include "support/param_name.h"

#include <algorithm>
#include <ostream>
#include <random>
#include <string>

namespace {

constexpr int kBattleFrameLimit = 30000;

// What goes into each file of the slot in place of its bytes, of the same length.
struct DamageKind {
    const char* name;
    uint32_t seed; // 0: every field at its top
};

void PrintTo(const DamageKind& d, std::ostream* os)
{
    *os << d.name;
}

class DamagedSaveFight : public SlotWorld, public testing::WithParamInterface<DamageKind> {
protected:
    void DamageSlot(int slot)
    {
        std::mt19937 random(GetParam().seed);
        for (const SlotFileLayout& layout : SlotPartyFiles()) {
            // Every roster number at its top would leave nobody in the formation and nothing to fight with: the top
            // of every other field is fought by the new game's four.
            if (GetParam().seed == 0 && std::string(layout.name) == "PPC01.vqs")
                continue;
            Damage(SlotPath(slot, layout.name), layout.runs, random);
        }
        for (int n = 1; n <= 48; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "C%02d.vqs", n);
            Damage(SlotPath(slot, name), CharacterFileLayout(), random);
        }
    }

    /// Random bytes in place of the file's, or every field at the largest value its width holds as a positive
    /// number (a 4-byte field 2^31 - 1, a 1-byte one 255).
    template <class Record>
    void Damage(const std::filesystem::path& path, std::span<const FieldRun<Record>> runs, std::mt19937& random)
    {
        Bytes bytes(size_t(LayoutSize(runs)));
        size_t at = 0;
        for (const FieldRun<Record>& run : runs) {
            const uint64_t top
                = run.width >= 4 ? (uint64_t(1) << (8 * run.width - 1)) - 1 : (uint64_t(1) << (8 * run.width)) - 1;
            for (int i = 0; i < run.count; ++i, at += size_t(run.width)) {
                if (GetParam().seed == 0)
                    Put(bytes, at, run.width, top);
                else
                    for (int k = 0; k < run.width; ++k)
                        bytes[at + size_t(k)] = uint8_t(random());
            }
        }
        WriteBytes(path, bytes);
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
    EXPECT_TRUE(std::any_of(party().FormationSlots, party().FormationSlots + 4, [](int n) { return n != 0; }))
        << "a party with nobody in its front row";
    if (GetParam().seed == 0) {
        EXPECT_EQ(character(1).Level, 99999);
        EXPECT_EQ(character(1).SkillSlots[20].Level, field_bounds::kSkillLevel.high);
    }
    EXPECT_TRUE(FightFirstFloorBattle()) << "the battle had not ended after " << kBattleFrameLimit << " frames";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedSaveFight,
    testing::Values(DamageKind{ "every_field_at_its_top", 0 }, DamageKind{ "random_1", 1 }, DamageKind{ "random_2", 2 },
        DamageKind{ "random_3", 3 }, DamageKind{ "random_4", 4 }, DamageKind{ "random_5", 5 },
        DamageKind{ "random_6", 6 }),
    ParamName());

} // namespace
