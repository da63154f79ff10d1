// A battle stepped without its pictures runs as the drawn battle does: the fuzz targets fight one per input with
// most frames undrawn, so a timing the pictures kept and the steps lost would let them fight battles no player meets.
// Nor does a battle read the record of anyone outside the party: the slot target fights no battle for a damaged file
// of such a character, since that battle would be the untouched party's.
#include "app/game.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "party/character.h"
#include "party/party.h"
#include "persistence/field_bounds.h"
#include "persistence/slot_paths.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "system/system.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Where the battle stands after a frame: its state, the frame within it, the playback's two stages and its hit
// counter, the member's experience, and every slot's unit as the battle reads it (HP, MP, gauge, effects).
using BattleMoment = std::vector<int64_t>;

BattleMoment MomentOf(const CBattle& battle, const CSystem& system, const CCharacter& member)
{
    BattleMoment m{ battle.state, system.SceneFrame, battle.hitStage, battle.animateResult, battle.hitFrames,
        member.Exp };
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const CUnit* u = battle.units[slot].get();
        m.insert(m.end(), { u ? u->Hp : -1, u ? u->Mp : -1, battle.gauges[slot] });
        if (u) {
            for (const EffectEntry& e : u->EffectTable)
                m.insert(m.end(), { e.value, e.extra });
        }
    }
    return m;
}

struct FoughtBattle {
    std::vector<BattleMoment> moments;
    int64_t expGained = 0;
    int sceneAfter = -1;
    int nextDraw = -1; ///< the generator's next number once the battle is over
};

// The same battle, frame for frame: the same scene after it, the same EXP, the same random numbers drawn, and every
// moment after the opening alike.
void ExpectSameBattle(const FoughtBattle& got, const FoughtBattle& want)
{
    EXPECT_EQ(got.sceneAfter, want.sceneAfter);
    EXPECT_EQ(got.expGained, want.expGained);
    EXPECT_EQ(got.nextDraw, want.nextDraw) << "the same random numbers drawn";
    ASSERT_EQ(got.moments.size(), want.moments.size());
    for (size_t i = 0; i < want.moments.size(); ++i)
        ASSERT_EQ(got.moments[i], want.moments[i]) << "frame " << i << " after the opening";
}

enum class Outsiders { AsNew, AtTheirBounds };

// Every roster number but the member's, outside the party, holding every skill at its highest level between them (60
// slots each cover every skill number the battle asks), every item equipped, level and experience at their bounds, and
// the derived stats, HP, MP and TP at their limit.
void FillOutsiders(CParty& party)
{
    int skill = 0;
    int item = 0;
    for (int n = 2; n <= kSavedRosterCount; ++n) {
        CCharacter& c = *party.Characters[n];
        for (SkillSlot& slot : c.SkillSlots)
            slot = { skill++, int(field_bounds::kSkillLevel.high) };
        for (int& equipped : c.EquipSlots)
            equipped = item++ % kItemIds;
        c.Level = int(field_bounds::kLevel.high);
        c.Exp = field_bounds::kAmount.high;
        const int64_t limit = field_bounds::kDerivedStatLimit - 1;
        std::fill(std::begin(c.StatFinal), std::end(c.StatFinal), limit);
        c.Hp = c.Mp = c.Tp = limit;
    }
}

// One member against a real enemy of the first floor, decide pressed every other frame as the fuzz targets press it,
// until the battle scene ends. The opening is drawn either way: its wipe draws random numbers, so only the frames
// after it can be compared.
FoughtBattle FightOneEnemy(FrameDrawing afterOpening, Outsiders outsiders = Outsiders::AsNew)
{
    GameHarness harness(HarnessData::None, 11);
    Game& game = harness.game();
    CSystem& system = *game.System;
    CParty& party = *game.Party;
    CBattle& battle = *game.Battle;
    system.ScreenEffects = 0;
    game.Dungeon->Floor = 1;
    std::fill(std::begin(party.FormationSlots), std::end(party.FormationSlots), 0);
    std::fill(std::begin(party.JoinedFlag), std::end(party.JoinedFlag), 0);
    CCharacter& member = *party.Characters[1];
    party.JoinedFlag[1] = 1;
    party.FormationSlots[0] = 1;
    std::fill(std::begin(member.SkillSlots), std::end(member.SkillSlots), SkillSlot{});
    std::fill(std::begin(member.EquipSlots), std::end(member.EquipSlots), 0);
    std::fill(std::begin(member.StatFinal), std::end(member.StatFinal), 100);
    member.StatFinal[kStatMaxHp] = member.Hp = 400;
    member.Level = 5;
    const int64_t exp = member.Exp;
    if (outsiders == Outsiders::AtTheirBounds)
        FillOutsiders(party);

    std::copy(std::begin(party.FormationSlots), std::end(party.FormationSlots), std::begin(party.EntryFormation));
    battle.Reset();
    battle.battleType = kBattleRandom;
    battle.CreateFriends();
    battle.CreateEnemy(12, 101, 1);
    system.SceneFrame = 0;
    system.SceneCode = CSystem::kSceneBattle;

    FoughtBattle fought;
    for (int frame = 0; frame < 20000 && system.SceneCode == CSystem::kSceneBattle; ++frame) {
        const bool opening = battle.state == CBattle::kStateOpening;
        platform::HeadlessSetPad(frame % 2 == 0 ? DX_PAD_DECIDE : 0);
        game.Frame(opening ? FrameDrawing::Drawn : afterOpening);
        if (opening)
            continue;
        fought.moments.push_back(MomentOf(battle, system, member));
    }
    platform::HeadlessSetPad(0);
    fought.nextDraw = dx_get_rand(1 << 30);
    fought.expGained = member.Exp - exp;
    fought.sceneAfter = system.SceneCode;
    return fought;
}

TEST(UndrawnFramesTest, ABattleSteppedWithoutPicturesKeepsTheDrawnBattlesEveryFrame)
{
    const FoughtBattle drawn = FightOneEnemy(FrameDrawing::Drawn);
    const FoughtBattle undrawn = FightOneEnemy(FrameDrawing::Undrawn);

    // The fixture fights a whole battle: both sides strike, the enemy falls and the victory pays.
    ASSERT_EQ(drawn.sceneAfter, CSystem::kSceneDungeon);
    EXPECT_GT(drawn.expGained, 0);
    const auto memberHurt = std::any_of(drawn.moments.begin(), drawn.moments.end(),
        [&](const BattleMoment& m) { return m[6] < drawn.moments.front()[6]; });
    EXPECT_TRUE(memberHurt) << "the enemy acts too";

    ExpectSameBattle(undrawn, drawn);
}

TEST(UndrawnFramesTest, WhatOutsidersOfThePartyHoldChangesNothingOfTheBattle)
{
    const FoughtBattle asNew = FightOneEnemy(FrameDrawing::Drawn);
    const FoughtBattle filled = FightOneEnemy(FrameDrawing::Drawn, Outsiders::AtTheirBounds);

    ExpectSameBattle(filled, asNew);
}

} // namespace
