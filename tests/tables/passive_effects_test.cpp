/*
 * Checks what ApplyPassive adds to a character's record for a skill at a given level. A table row
 * names the skill, the level, one place in the record and the amount expected there; Read fetches
 * that place before and after the call, and the difference is compared. Two further tests cover
 * repeated calls and calls that must change nothing.
 */
#include "support/stat_world.h"

#include <gtest/gtest.h>

namespace {

enum class Field { Base, Flat, MpRegen };

struct PassiveCase {
    int id;
    int level;
    Field field;
    // Index into StatBase or StatFlat; MpRegen is a single number, so Read ignores the slot there.
    int slot;
    std::int64_t added;
};

// The amount is not always a fixed step per level: skill 8 adds 1, 3 and 7 at levels 1, 2 and 5,
// which is level × 3 ÷ 2 rounded down. Rows that add 0 pin a slot the skill must not touch, or
// level 0.
constexpr PassiveCase kPassiveCases[] = {
    { 1, 3, Field::Base, 0, 12 },
    { 13, 3, Field::Base, 0, 12 }, // a sub boost acts as its boost
    { 2, 4, Field::Flat, 1, 4 },
    { 3, 4, Field::Flat, 2, 8 },
    { 4, 2, Field::Base, 3, 4 },
    { 7, 5, Field::Base, 6, 10 },
    { 8, 1, Field::Base, 7, 1 },
    { 8, 2, Field::Base, 7, 3 },
    { 20, 3, Field::Base, 7, 4 },
    { 8, 5, Field::Base, 7, 7 },
    { 9, 2, Field::Flat, 8, 12 },
    { 10, 2, Field::Flat, 9, 10 },
    { 11, 1, Field::Flat, 10, 6 },
    { 23, 5, Field::Flat, 17, 32 },
    { 11, 5, Field::Flat, 18, 0 }, // the element none is left alone
    { 12, 5, Field::Flat, 19, 15 },
    { 24, 5, Field::Flat, 26, 15 },
    { 25, 2, Field::Base, 0, 24 },
    { 26, 5, Field::Flat, 1, 10 },
    { 27, 5, Field::Flat, 2, 20 },
    { 29, 1, Field::Base, 4, 8 },
    { 32, 5, Field::Base, 7, 30 },
    { 33, 1, Field::Flat, 8, 20 },
    { 34, 1, Field::Flat, 9, 12 },
    { 35, 2, Field::Flat, 14, 30 },
    { 36, 2, Field::Flat, 25, 16 },
    { 212, 2, Field::Flat, 8, 64 },
    { 306, 2, Field::MpRegen, 0, 2 },
    { 1131, 10, Field::Base, 0, 10 },
    { 1131, 10, Field::Base, 7, 10 },
    { 1131, 10, Field::Base, 1, 0 },
    { 1131, 10, Field::Flat, 8, 0 },
    { 1, 0, Field::Base, 0, 0 },
};

std::int64_t Read(const CCharacter& c, Field field, int slot)
{
    switch (field) {
    case Field::Base: return c.StatBase[slot];
    case Field::Flat: return c.StatFlat[slot];
    case Field::MpRegen: return c.MpRegen;
    }
    return 0;
}

TEST(ApplyPassive, AddsEachSkillsAmountToItsSlots)
{
    for (const PassiveCase& c : kPassiveCases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.id << " level " << c.level << " slot " << c.slot);
        // A new world for each row, so no row sees what an earlier one added.
        StatWorld world;
        const std::int64_t before = Read(world.Member(7), c.field, c.slot);
        world.skills.ApplyPassive(7, c.id, c.level);
        EXPECT_EQ(Read(world.Member(7), c.field, c.slot) - before, c.added);
    }
}

TEST(ApplyPassive, AccumulatesOnRepeatedCalls)
{
    StatWorld world;
    world.skills.ApplyPassive(7, 1, 2);
    world.skills.ApplyPassive(7, 13, 2);
    // Both skills add 4 a level to slot 0, so two calls at level 2 give 8 + 8.
    EXPECT_EQ(world.Member(7).StatBase[0], 16);
}

TEST(ApplyPassive, LeavesRecordsAloneForRosterZeroAndSkillsWithoutStatEffect)
{
    StatWorld world;
    // A copy, not a reference, so the call cannot change what the record is compared with.
    const CCharacter before = world.Member(0);
    world.skills.ApplyPassive(0, 1, 5);
    for (int id : { 37, 500, 1000, 257 }) {
        world.skills.ApplyPassive(7, id, 3);
    }
    const CCharacter& zero = world.Member(0);
    const CCharacter& seven = world.Member(7);
    for (int k = 0; k < kStatSlots; ++k) {
        EXPECT_EQ(zero.StatBase[k], before.StatBase[k]);
        EXPECT_EQ(seven.StatBase[k], 0);
        EXPECT_EQ(seven.StatFlat[k], 0);
        EXPECT_EQ(seven.StatPercent[k], 100);
    }
    EXPECT_EQ(seven.MpRegen, 0);
}

} // namespace
