/*
 * Checks that a party record copied into the preview slot and recomputed there matches its source,
 * and pins down where the two calculations differ. A case sets up a source record, copies it with
 * CopyCharacter and then calls RecomputePreview, which works on whatever the slot holds at that
 * moment. Source and preview live in the same StatWorld, so two cases also check that the source
 * is left alone.
 */
#include "support/headless_platform.h"
#include "support/stat_world.h"
#include "system/float24.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class PreviewRecord : public testing::Test {
protected:
    // The order of the members matters: platform is built before world and outlives it, and
    // preview is a reference into world.
    HeadlessPlatform platform;
    StatWorld world;
    CCharacter& preview = world.Member(kPreviewSlot);

    void Preview(int n)
    {
        world.party.CopyCharacter(kPreviewSlot, n);
        world.party.RecomputePreview();
    }
};

TEST_F(PreviewRecord, UnchangedCopyRecomputesToTheSourceStatsWithFullGauges)
{
    for (int n : { 1, 2, 3, 4, 17, 48 }) {
        SCOPED_TRACE(n);
        CCharacter& source = world.Member(n);
        source.Level = 20 + n;
        source.EquipSlots[0] = 201;
        source.SkillSlots[0].Level = 2;
        source.RecalcStats(1);
        // With these gauges emptied, full ones in the preview can only come from its own maxima.
        source.Mp = source.Tp = 0;
        Preview(n);
        EXPECT_TRUE(std::equal(std::begin(source.StatFinal), std::end(source.StatFinal), preview.StatFinal));
        EXPECT_EQ(preview.Hp, source.StatFinal[0]);
        EXPECT_EQ(preview.Mp, source.StatFinal[1]);
        EXPECT_EQ(preview.Tp, source.StatFinal[2]);
        EXPECT_EQ(preview.Number, n);
        EXPECT_EQ(source.Mp, 0); // the source is left as it was
    }
}

TEST_F(PreviewRecord, ChangesLandInThePreviewOnly)
{
    CCharacter& source = world.Member(2);
    source.RecalcStats(1);
    const std::int64_t hpBefore = source.StatFinal[0];
    world.party.CopyCharacter(kPreviewSlot, 2);
    // The edit has to come between the copy and the recomputation, because a later copy would
    // overwrite it.
    preview.EquipSlots[1] = 204; // HP +48 %
    world.party.RecomputePreview();
    EXPECT_GT(preview.StatFinal[0], hpBefore);
    EXPECT_EQ(source.StatFinal[0], hpBefore);
    EXPECT_EQ(source.StatPercent[0], 100);
}

TEST_F(PreviewRecord, MaximaAreNotRaisedToOne)
{
    CCharacter& source = world.Member(3); // 9 MP at level 1
    source.EquipSlots[0] = 34; // MP and TP -5
    source.EquipSlots[1] = 35; // MP -5
    source.RecalcStats(1);
    // 9 - 5 - 5 = -1, which RecalcStats lifts to its floor of 1; the preview keeps -1 as the
    // maximum and as the gauge.
    EXPECT_EQ(source.StatFinal[1], 1);
    Preview(3);
    EXPECT_EQ(preview.StatFinal[1], -1);
    EXPECT_EQ(preview.Mp, -1);
}

TEST_F(PreviewRecord, CopyKeepsThePreviewsOwnNamesAndPictures)
{
    CCharacter& source = world.Member(2);
    preview.FacePicture = 77;
    preview.PortraitPicture = 78;
    preview.FullName = "old";
    source.StatPoints[3] = 5;
    source.BonusPoints = -2;
    source.SkillSlots[45] = { 1041, 3 };
    world.party.CopyCharacter(kPreviewSlot, 2);
    EXPECT_EQ(preview.FacePicture, 77);
    EXPECT_EQ(preview.PortraitPicture, 78);
    EXPECT_EQ(preview.FullName, "old");
    EXPECT_EQ(preview.StatPoints[3], 5);
    EXPECT_EQ(preview.BonusPoints, -2);
    EXPECT_EQ(preview.SkillSlots[45].Id, 1041);
    EXPECT_EQ(preview.SkillSlots[45].Level, 3);
    preview.FacePicture = preview.PortraitPicture = 0; // not handles of ours
}

TEST_F(PreviewRecord, LevelFormulasKeepTheirLow32Bits)
{
    CCharacter& source = world.Member(1);
    source.Level = 1'000'000'000; // base HP / 10 x (level + 6) far beyond 32 bits
    source.RecalcStats(1);
    ASSERT_GT(source.StatFinal[0], std::int64_t(1) << 32);
    Preview(1);
    const std::int64_t raw = (Float24(source.StatBase[0]) / 10.0 * (Float24(source.Level) + 6.0)).Trunc();
    // The product is cut to its low 32 bits and the fixed 10 is added unsigned, where wrapping is
    // defined, before the sum is read as signed. Percentage and flat part apply to the wrapped
    // number.
    const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw) + 10u);
    const std::int64_t expected
        = (Float24(wrapped) * Float24(source.StatPercent[0]) / 100.0).Trunc() + source.StatFlat[0];
    EXPECT_EQ(preview.StatFinal[0], expected);
}

} // namespace
