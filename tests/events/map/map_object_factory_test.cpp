/*
 * Builds map objects 1 to 14 through CreateEvent and compares each with a table row of expected
 * constants. The cell, 12 by 34, and the parameter, 567, are all different numbers, so arguments
 * passed on in the wrong order would show up in X, Y or Param.
 */
#include "dungeon/event_factory.h"
#include "map_object_world.h"

namespace {

struct ClassConstants {
    int number;
    int classConstant;
    int triggerMode;
    int symbolKind;
    bool takesParam;
};

// clang-format off
constexpr ClassConstants kMapObjects[] = {
    { 1, 0, 2, 1, true },    { 2, 0, 2, 2, true },    { 3, 0, 1, 3, true },   { 4, 0, 2, 4, true },
    { 5, 0, 1, 5, true },    { 6, 0, 1, 8, true },    { 7, 0, 0, 9, false },  { 8, 0, 0, 10, false },
    { 9, 0, 1, 5, true },    { 10, 0, 1, 11, true },  { 11, 0, 0, 12, false }, { 12, 0, 1, 8, true },
    { 13, 1, 3, 14, true },  { 14, 0, 1, 15, true },
};
// clang-format on

TEST(MapObjectFactoryTest, EveryMapObjectIsCreatedWithItsConstantsAndCell)
{
    DungeonWorld world;
    for (const ClassConstants& row : kMapObjects) {
        SCOPED_TRACE(row.number);
        const auto event = CreateEvent(world.eventList.get(), row.number, 12, 34, 567);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->EventNumber, row.number);
        EXPECT_EQ(event->ClassConstant, row.classConstant);
        EXPECT_EQ(event->TriggerMode, row.triggerMode);
        EXPECT_EQ(event->SymbolKind, row.symbolKind);
        // Objects whose row has takesParam false, such as 7, must drop the 567 they are given and
        // hold 0.
        EXPECT_EQ(event->Param, row.takesParam ? 567 : 0);
        EXPECT_EQ(event->X, 12);
        EXPECT_EQ(event->Y, 34);
        EXPECT_EQ(event->system, world.system.get());
        EXPECT_EQ(event->dungeon, world.dungeon.get());
    }
}

} // namespace
