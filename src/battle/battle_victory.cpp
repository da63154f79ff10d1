// The victory screen's logic with the rewards, the drop rolls, and the write-back of the party units into their
// character records after a victory or an escape.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/character.h"
#include "party/party.h"
#include "persistence/field_bounds.h"
#include "platform/dx.h"
#include "system/system.h"
#include "tables/bonus_card_rows.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"
#include "tables/passive_rule_rows.h"
#include "tables/reward_bonus_rows.h"
#include "tables/unique_skill_rows.h"

#include <algorithm>

namespace {

// A press before this frame jumps the tally forward to it, and a press from then on leaves the
// screen.
constexpr int kTallyFrames = 120;
constexpr int kVictoryLeaveFrames = 60;
constexpr int kVictoryBgm = 280;
// At 2 percent a win, the wins of a dive add at most 100 percent.
constexpr int kMaxBonusWins = 50;
// Beating this wanderer starts the event below in place of the usual return to the dungeon.
constexpr int kWandererWithEvent = 61;
constexpr int kWandererEvent = 619;

/// A bonus skill counted at its front share while anyone in the front row has it, else at its reserve share; in
/// front at the party's best level where `partyLevelInFront`, else at the front's.
int BonusAt(const CBattle& b, const passive_rule::RewardBonus& row, bool partyLevelInFront)
{
    if (const int front = b.FrontSkillLevel(row.skill); front >= 1)
        return row.frontPercent * (partyLevelInFront ? b.PartySkillLevel(row.skill) : front);
    // Multiplying before dividing keeps the fraction as long as possible: 5 percent at level 3
    // with a divisor of 2 gives 7.
    return row.reservePercent * b.PartySkillLevel(row.skill) / row.reserveDivisor;
}

int BonusOf(const CBattle& b, const passive_rule::RewardBonus& row)
{
    return BonusAt(b, row, row.partyLevelInFront);
}

} // namespace

int CBattle::DiveBonus(int item) const
{
    const bonus_cards::CardRow card = bonus_cards::For(item);
    // Cards beyond the counted number add nothing. At 3 percent a card with 10 counted, 12 cards
    // and 20 wins give 30 + 40 = 70.
    return card.percentPerCard * std::min(EquipNum[item], card.cardsCounted)
        + 2 * std::min(dungeon->DiveWins, kMaxBonusWins);
}

int CBattle::ExpBonus() const
{
    return DiveBonus(804) + BonusOf(*this, passive_rule::kPartyExp) + BonusOf(*this, passive_rule::kSongExp);
}

int CBattle::MoneyBonus() const
{
    int bonus = DiveBonus(803);
    for (const passive_rule::RewardBonus& row : passive_rule::kMoneyBonuses)
        bonus += BonusOf(*this, row);
    // The charm counts once for each party slot that has it equipped.
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (HasEquipment(slot, passive_rule::kMoneyCharm.item))
            bonus += passive_rule::kMoneyCharm.percent;
    }
    return bonus;
}

void CBattle::UpdateVictory()
{
    if (victoryStage == kVictoryTally) {
        // The tally must run on a single frame, since it adds battle points and drops. Skipping
        // ahead moves the frame past 1 and so does not repeat it.
        if (system->SceneFrame == 1)
            VictoryTally();
        if (system->GetInput(CSystem::kInputDecide) || system->GetInput(CSystem::kInputCancel)) {
            if (system->SceneFrame < kTallyFrames) {
                system->SceneFrame = kTallyFrames;
            } else {
                victoryStage = kVictoryLeaving;
                // The leaving stage counts its own frames from 0.
                system->SceneFrame = 0;
                system->PlaySe(system->SeDecide);
            }
        }
        return;
    }
    if (system->SceneFrame >= kVictoryLeaveFrames)
        VictoryLeave();
}

void CBattle::VictoryTally()
{
    system->PlayBgm(kVictoryBgm);
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        if (units[slot])
            AddWithin(party->Characters[units[slot]->Id]->BattlePoints, 1, field_bounds::kCounter);
    }
    // The front row is visited by both loops and earns 2 points a member, while the reserve earns
    // 1. A member without a unit earns none.
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (units[slot])
            AddWithin(party->Characters[units[slot]->Id]->BattlePoints, 1, field_bounds::kCounter);
    }
    // These three totals are kept as fields, while GrantExperience and GrantMoney work out their
    // bonuses again when the screen is left.
    expBonus = ExpBonus();
    moneyBonus = MoneyBonus();
    // The tally shows the drop bonus at the front's level, where the drops are rolled at the party's best.
    dropBonus = DiveBonus(805);
    for (const passive_rule::RewardBonus& row : passive_rule::kDropBonuses)
        dropBonus += BonusAt(*this, row, false);

    // This item can drop here only while it has never been obtained, with rolls 0 to 2 out of 100
    // winning.
    if (dungeon->Floor == 14 && battleType == kBattleRandom && EquipObtained[849] == 0) {
        if (dx_get_rand(99) < 3)
            AddDrop(849);
    }
    if (battleType != kBattleRandom && battleType != kBattleWanderer) {
        // One of items 812 to 815 is picked, then replaced by 809 in one case out of six.
        int item = 812 + dx_get_rand(4);
        if (dx_get_rand(5) == 0)
            item = 809;
        AddDrop(item);
        const CEvent* running = system->eventList ? system->eventList->RunningEvent.get() : nullptr;
        // The second item needs a running event whose Param is at least the party's average level.
        // It is 810 or 811, replaced by 808 in one case out of three.
        if (running && running->Param >= party->AverageLevel()) {
            item = 810 + dx_get_rand(1);
            if (dx_get_rand(2) == 0)
                item = 808;
            AddDrop(item);
        }
    }
    if (battleType == kBattleWanderer)
        AddWithin(party->WanderersDefeated, 1, field_bounds::kCounter);
}

void CBattle::VictoryLeave()
{
    using passive_rule::kVictoryMp;
    // This MP must be added before WriteBackParty, which copies the units' MP into the records.
    if (const int l = party->BestSkillLevelAll(kVictoryMp.skill); l >= 1) {
        for (int slot = 0; slot < kFrontSlots; ++slot) {
            if (units[slot] && dx_get_rand(99) < PercentAt(kVictoryMp, l))
                units[slot]->Mp = std::min(units[slot]->Mp + 1, units[slot]->Stats[kStatMaxMp]);
        }
    }
    AddWithin(party->BattlesWon, 1, field_bounds::kCounter);
    GrantExperience();
    GrantMoney();
    WriteBackParty();
    // Zero marks a free drop slot, the same convention AddDrop relies on.
    for (const int item : drops) {
        if (item == 0)
            continue;
        GainDrop(item);
        AddWithin(party->DropsReceived, 1, field_bounds::kCounter);
        dungeon->DiveItems += 1;
    }
    // Stays at -1 when no wanderer was removed, which leads to the normal scene change.
    int removedWanderer = -1;
    if (battleType == kBattleWanderer) {
        for (auto& wanderer : dungeon->Wanderers) {
            if (!wanderer || wanderer->X != dungeon->PosX || wanderer->Y != dungeon->PosY)
                continue;
            // The id serves as an index into the marks, so it is checked against both ends first.
            if (wanderer->Id >= 0 && wanderer->Id < CDungeon::kDefeatMarkCount)
                dungeon->DefeatMarks[wanderer->Id] = CDungeon::kDefeatMarkStart;
            // The id has to be kept before reset destroys the wanderer, because the choice of
            // event below needs it.
            removedWanderer = wanderer->Id;
            wanderer.reset();
        }
    }
    if (removedWanderer == kWandererWithEvent) {
        // This event does not stand in a marker slot: -1 keeps its ending from deleting whatever marker does.
        system->SceneCode = CSystem::kSceneEvent;
        system->CurrentMarker = -1;
        system->eventList->StartEvent(kWandererEvent, dungeon->PosX, dungeon->PosY, 0);
    } else {
        const bool toDungeon = battleType == kBattleRandom || battleType == kBattleWanderer;
        system->SceneCode = toDungeon ? CSystem::kSceneDungeon : CSystem::kSceneEvent;
    }
    // Experience, money, party records and drops are all settled before this call, as they read
    // the battle's own state.
    Reset();
    // The win is counted after the rewards, so it first raises the bonuses of the next battle.
    dungeon->DiveWins += 1;
    system->SceneFrame = 0;
    ResumeDungeon();
}

void CBattle::GrantExperience()
{
    using namespace passive_rule;
    const int64_t pool = expPool;
    const int64_t b0 = ExpBonus();
    // Everyone who has joined receives experience, including characters who are not in the party.
    for (int roster = 1; roster <= 48; ++roster) {
        if (!party->Joined(roster))
            continue;
        int64_t b = b0;
        // Members knocked out in this battle have no unit and miss their own experience skills.
        if (IsInParty(roster))
            b = std::max(b0 + kFoughtExp.percent * party->SkillLevel(roster, kFoughtExp.skill),
                b0 + kFormationExp.percent * party->SkillLevel(roster, kFormationExp.skill));
        for (const ItemReward& book : kExpBooks)
            if (party->HasEquipped(roster, book.item))
                b += book.percent;
        AddWithin(party->Characters[roster]->Exp, (b + 100) * pool / 100, field_bounds::kAmount);
    }
    // The totals use the shared bonus alone and count the pool once, not once per character: a
    // pool of 200 with a bonus of 50 adds 300.
    const int64_t total = (b0 + 100) * pool / 100;
    AddWithin(party->TotalExp, total, field_bounds::kAmount);
    dungeon->DiveExp += total;
}

void CBattle::GrantMoney()
{
    // The bonus is a percentage on top of 100, so 30 with a pool of 500 pays 650.
    const int64_t gain = (int64_t(MoneyBonus()) + 100) * moneyPool / 100;
    AddWithin(party->Money, gain, field_bounds::kAmount);
    AddWithin(party->BattleMoneyTotal, gain, field_bounds::kAmount);
    dungeon->DiveMoney += gain;
}

void CBattle::RollDrops(int slot)
{
    if (slot < 0 || slot >= kSlotCount || !units[slot])
        return;
    const CUnit& enemy = *units[slot];
    // The skills are asked of the front row, but their amount comes from the whole party's best level.
    int64_t bonus = 100 + DiveBonus(805);
    for (const passive_rule::RewardBonus& row : passive_rule::kDropBonuses)
        bonus += BonusOf(*this, row);
    // The level divides below, so a level of 0 has to skip this part.
    if (enemy.Level >= 1) {
        const int64_t average = party->AverageLevel();
        // Stronger enemies drop more, by the smaller of two measures. Level 50 against an average
        // of 40 gives 20 / 3 * 10 = 60 and 10 * 12 = 120, so 60 is added. Enemies at or below the
        // average add 0.
        const int64_t c1 = std::max<int64_t>((100 - average * 100 / enemy.Level) / 3 * 10, 0);
        const int64_t c2 = std::max<int64_t>((enemy.Level - average) * 12, 0);
        bonus += std::min(c1, c2);
    }
    for (const DropEntry& drop : enemy.DropTable) {
        if (drop.item == 0)
            continue;
        // Rates count in ten-thousandths: a rate of 500 with a bonus of 160 becomes 800, about 8
        // percent.
        const int64_t chance = int64_t(drop.rate) * bonus / 100;
        if (dx_get_rand(10000) < chance)
            AddDrop(drop.item);
    }
}

void CBattle::AddDrop(int item)
{
    // Takes the first free slot; when the list is full, the item is silently lost.
    if (int* free = std::find(drops, drops + kDropSlots, 0); free != drops + kDropSlots)
        *free = item;
}

// Searches by roster number, so a member is found in whichever party slot the unit stands. The
// unit stays owned by its slot, and null means the member has none.
const CUnit* CBattle::PartyUnit(int roster) const
{
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (units[slot] && units[slot]->Id == roster)
            return units[slot].get();
    }
    return nullptr;
}

void CBattle::WriteBackParty()
{
    for (int i = 0; i < kFormationSlots; ++i) {
        const int roster = party->FormationSlots[i];
        if (roster <= 0 || roster >= kRosterSize || !party->Characters[roster])
            continue;
        CCharacter& record = *party->Characters[roster];
        using passive_rule::kTpThrift;
        const int guard = party->SkillLevel(roster, kTpThrift.skill);
        const CUnit* unit = PartyUnit(roster);
        // Having no unit is treated as having fallen, which costs TP and leaves the recorded MP
        // unchanged.
        if (unit) {
            record.Mp = unit->Mp;
            // The extra point is capped by the record's own maximum, not by the unit's maximum in
            // battle.
            if (party->HasEquipped(roster, 265))
                record.Mp = std::min(record.Mp + 1, record.StatFinal[kStatMaxMp]);
            record.Tp = unit->Tp;
            // Front or reserve goes by the formation index, not by the battle slot. Reserve
            // members lose no TP here.
            if (i < kFrontSlots)
                record.Tp -= std::max(
                    HpBand(unit->Hp, unit->Stats[kStatMaxHp]) - kTpThrift.frontPerLevel * guard, kTpThrift.frontFloor);
        } else {
            // No lower bound: a high enough level of the skill gives TP back.
            record.Tp -= kTpThrift.fallenLoss - kTpThrift.fallenPerLevel * guard;
        }
        // Losses are taken off first and the result is then raised to 0, so TP can run out but not
        // go below it.
        record.Tp = std::max<int64_t>(record.Tp, 0);
    }
}

void CBattle::WriteBackPartyFled()
{
    using passive_rule::kEscapeThrift;
    // One member with the skill is enough to change the factor for the whole front row, and its
    // level makes no further difference.
    const int factor
        = party->BestSkillLevelAll(kEscapeThrift.skill) >= 1 ? kEscapeThrift.thriftFactor : kEscapeThrift.factor;
    for (int i = 0; i < kFormationSlots; ++i) {
        const int roster = party->FormationSlots[i];
        if (roster <= 0 || roster >= kRosterSize || !party->Characters[roster])
            continue;
        CCharacter& record = *party->Characters[roster];
        const CUnit* unit = PartyUnit(roster);
        if (unit) {
            record.Mp = unit->Mp;
            if (party->HasEquipped(roster, 265))
                record.Mp = std::min(record.Mp + 1, record.StatFinal[kStatMaxMp]);
            if (i < kFrontSlots)
                record.Tp -= factor * HpBand(unit->Hp, unit->Stats[kStatMaxHp]);
        } else {
            // A fallen member loses a fixed amount, which the thrift factor does not reduce.
            record.Tp -= 10;
        }
        record.Tp = std::max<int64_t>(record.Tp, 0);
    }
}
