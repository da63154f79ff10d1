#include "support/gear_plan.h"

#include "battle/battle.h"
#include "battle/unit.h"
#include "party/character.h"
#include "party/party.h"
#include "tables/equip_list.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace road {
namespace {

    constexpr int kMainSlot = 0;
    constexpr int kFirstSubSlot = 1;
    constexpr int kFirstSubItem = 201;
    /// The main slot's TP items from the weakest to the strongest: TP keeps a member in the formation on long dives.
    constexpr std::array<int, 4> kTpItems = { 1, 2, 3, 4 };

    /// Weights of the percent bonuses on the stat slots that decide a battle; the member's offence counts three.
    struct Weight {
        int stat;
        int weight;
    };
    constexpr Weight kWeights[] = { { kStatMaxHp, 2 }, { kStatDefence, 1 }, { kStatMind, 1 }, { kStatSpeed, 2 } };
    constexpr int kOffenceWeight = 3;
    /// Paralysis stops a member's gauge: from floor 17 on, fast casters lay it on the whole front row before its
    /// first command, and their hitters fell it while it stands still. Each point of resistance takes a point off the
    /// chance and half a percent off the length, so a member is worth arming up to 100 points; a point below that
    /// counts for more than a percent of a stat.
    constexpr int kParalysisResist = kStatAilmentResist + kEffectParalysis;
    constexpr int kParalysisWanted = 100;
    constexpr int kParalysisWeight = 4;

    bool Caster(const CCharacter& c)
    {
        return c.StatBase[kStatMagic] > c.StatBase[kStatAttack];
    }

    /// The main slot: the strongest TP item that beats what the member wears, spare in the bag or bought.
    void PlanMain(const CParty& party, const std::vector<int>& sold, std::int64_t& money, std::vector<Wear>& plan)
    {
        std::map<int, int> spare;
        for (int slot = 0; slot < kFormationSlots; ++slot) {
            const int number = party.FormationSlots[slot];
            if (number <= 0 || number >= kRosterSize || !party.Characters[number])
                continue;
            const auto worn = std::ranges::find(kTpItems, party.Characters[number]->EquipSlots[kMainSlot]);
            const int wornTier = worn == kTpItems.end() ? -1 : int(worn - kTpItems.begin());
            for (int tier = int(kTpItems.size()) - 1; tier > wornTier; --tier) {
                const int id = kTpItems[size_t(tier)];
                int& count = spare.try_emplace(id, EquipNum[id]).first->second;
                const bool buy = count == 0;
                if (buy && (std::ranges::find(sold, id) == sold.end() || EquipPrice[id] > money))
                    continue;
                if (buy)
                    money -= EquipPrice[id];
                else
                    --count;
                plan.push_back({ slot, kMainSlot, id, buy });
                break;
            }
        }
    }

} // namespace

int GearScore(const CCharacter& member, int id, int paralysisShort)
{
    if (id <= 0 || id >= kItemIds)
        return 0;
    const auto percent = [&](int stat) { return std::max(EquipBonusPercent[id][stat], 0); };
    int score = kOffenceWeight * percent(Caster(member) ? kStatMagic : kStatAttack);
    for (const Weight& w : kWeights)
        score += w.weight * percent(w.stat);
    return score + kParalysisWeight * std::clamp(EquipBonusFlat[id][kParalysisResist], 0, std::max(paralysisShort, 0));
}

int ParalysisShort(const CCharacter& member)
{
    std::int64_t own = member.StatFinal[kParalysisResist];
    for (int sub = kFirstSubSlot; sub < kEquipSlots; ++sub) {
        if (const int id = member.EquipSlots[sub]; id > 0 && id < kItemIds)
            own -= EquipBonusFlat[id][kParalysisResist];
    }
    return int(std::clamp<std::int64_t>(kParalysisWanted - own, 0, kParalysisWanted));
}

std::vector<Wear> PlanGear(const CParty& party, const std::array<std::vector<int>, 2>& offered, int lastSubItem)
{
    std::vector<Wear> plan;
    std::int64_t money = party.Money;
    // Everything the formation could wear: the bag's pieces and the ones its members wear now.
    std::map<int, int> pool;
    for (int id = kFirstSubItem; id <= lastSubItem; ++id) {
        if (EquipNum[id] > 0)
            pool[id] = EquipNum[id];
    }
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const int number = party.FormationSlots[slot];
        if (number <= 0 || number >= kRosterSize || !party.Characters[number])
            continue;
        for (int sub = kFirstSubSlot; sub < kEquipSlots; ++sub) {
            if (const int id = party.Characters[number]->EquipSlots[sub]; id >= kFirstSubItem && id <= lastSubItem)
                ++pool[id];
        }
    }
    // The pieces go out best first over the whole formation: each time the piece that adds most to a member with a
    // slot left, a front member's gain counting twice (the reserve only steps in), an owned piece before a bought one
    // of the same worth.
    std::array<std::vector<std::pair<int, bool>>, kFormationSlots> chosen;
    std::array<int, kFormationSlots> paralysisShort{};
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const int number = party.FormationSlots[slot];
        if (number > 0 && number < kRosterSize && party.Characters[number])
            paralysisShort[size_t(slot)] = ParalysisShort(*party.Characters[number]);
    }
    for (;;) {
        int bestSlot = -1;
        int best = 0;
        int bestScore = 0;
        bool buy = false;
        for (int slot = 0; slot < kFormationSlots; ++slot) {
            const int number = party.FormationSlots[slot];
            if (number <= 0 || number >= kRosterSize || !party.Characters[number]
                || chosen[size_t(slot)].size() == size_t(kEquipSlots - kFirstSubSlot))
                continue;
            const CCharacter& c = *party.Characters[number];
            const int weight = slot < kFrontSlots ? 2 : 1;
            const auto weigh = [&](int id, bool bought) {
                if (const int score = weight * GearScore(c, id, paralysisShort[size_t(slot)]); score > bestScore) {
                    bestSlot = slot;
                    best = id;
                    bestScore = score;
                    buy = bought;
                }
            };
            for (const auto& [id, count] : pool) {
                if (count > 0)
                    weigh(id, false);
            }
            for (const int id : offered[1]) {
                if (id >= kFirstSubItem && id <= lastSubItem && EquipPrice[id] <= money)
                    weigh(id, true);
            }
        }
        if (bestSlot < 0)
            break;
        if (buy)
            money -= EquipPrice[best];
        else
            --pool[best];
        chosen[size_t(bestSlot)].emplace_back(best, buy);
        paralysisShort[size_t(bestSlot)] -= EquipBonusFlat[best][kParalysisResist];
    }
    std::vector<Wear> strip;
    std::vector<Wear> wear;
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const int number = party.FormationSlots[slot];
        if (number <= 0 || number >= kRosterSize || !party.Characters[number])
            continue;
        const CCharacter& c = *party.Characters[number];
        std::vector<std::pair<int, bool>>& pieces = chosen[size_t(slot)];
        // A piece the member wears already stays in its slot; the others fill the slots left.
        std::array<int, kEquipSlots> wanted{};
        std::array<bool, kEquipSlots> bought{};
        for (int sub = kFirstSubSlot; sub < kEquipSlots; ++sub) {
            const auto kept = std::ranges::find(pieces, c.EquipSlots[sub], &std::pair<int, bool>::first);
            if (kept != pieces.end()) {
                wanted[size_t(sub)] = kept->first;
                bought[size_t(sub)] = kept->second;
                pieces.erase(kept);
            }
        }
        for (int sub = kFirstSubSlot; sub < kEquipSlots && !pieces.empty(); ++sub) {
            if (wanted[size_t(sub)] != 0)
                continue;
            wanted[size_t(sub)] = pieces.front().first;
            bought[size_t(sub)] = pieces.front().second;
            pieces.erase(pieces.begin());
        }
        for (int sub = kFirstSubSlot; sub < kEquipSlots; ++sub) {
            const int worn = c.EquipSlots[sub];
            const int id = wanted[size_t(sub)];
            // A piece bought for a slot that wears its like already goes to the bag, for the member whose copy
            // this one takes.
            if (worn == id && bought[size_t(sub)])
                wear.push_back({ slot, sub, id, true });
            if (worn == id)
                continue;
            if (worn != 0)
                strip.push_back({ slot, sub, 0, false });
            if (id != 0)
                wear.push_back({ slot, sub, id, bought[size_t(sub)] });
        }
    }
    PlanMain(party, offered[0], money, plan);
    plan.insert(plan.end(), strip.begin(), strip.end());
    plan.insert(plan.end(), wear.begin(), wear.end());
    return plan;
}

} // namespace road
