#include "support/route_conditions.h"

#include "dungeon/event_list.h"
#include "party/character.h"
#include "party/party.h"
#include "support/craft_leg.h"
#include "support/item_errands.h"
#include "support/main_road.h"
#include "support/town_leg.h"
#include "support/wipe_leg.h"
#include "tables/equip_list.h"
#include "tables/inventory.h"

#include <algorithm>
#include <cstdio>

namespace route {
namespace {

    constexpr int kFirstMaterial = 500;
    constexpr int kLastMaterial = 599;

    /// What a condition that `EarnByPlay` plays for is named in the log; the drive fails where play left it short.
    std::string Earned(Replay& r, const Condition& reached, const std::string& what)
    {
        if (!Holds(reached, r.Events(), *r.harness().game().Party))
            r.Fail(what + " is " + std::to_string(Measured(reached, r.Events(), *r.harness().game().Party)) + ", not "
                + std::to_string(reached.value) + ": play did not earn it");
        return what;
    }

    /// How the drive's log tells a town talk's own condition met: things held (items the battles and chests hand over,
    /// money) among what the drive checked, a count on a line of its own.
    enum class TalkLog { Held, Count };

    /// The own conditions of the town talks, which play meets before the talk (town/conversation_chain.cpp): where
    /// `play` is given, the leg a player plays for it (crafts in the workshop, battles lost on purpose) runs from the
    /// town first; the others the story's play has met long before. Each is then checked, never written.
    struct TalkCondition {
        int talk;
        TalkLog log;
        const char* what;
        /// For things held, 1 while they are.
        int (*value)(const CParty& party);
        int bound;
        bool (*play)(Replay& r, int bound);
    };
    constexpr TalkCondition kTalkConditions[] = {
        { 41, TalkLog::Held, "items 561 and 567 and money 120",
            [](const CParty& p) { return int(EquipNum[561] >= 1 && EquipNum[567] >= 1 && p.Money >= 120); }, 1,
            nullptr },
        { 42, TalkLog::Held, "a material",
            [](const CParty&) {
                return int(
                    std::any_of(&EquipNum[kFirstMaterial], &EquipNum[kLastMaterial + 1], [](int n) { return n > 0; }));
            },
            1, nullptr },
        { 44, TalkLog::Held, "item 517", [](const CParty&) { return int(EquipNum[517] >= 1); }, 1, nullptr },
        { 45, TalkLog::Count, "items crafted", [](const CParty& p) { return int(p.ItemsCrafted); }, 10,
            road::CraftUntil },
        { 46, TalkLog::Count, "dives", [](const CParty& p) { return int(p.Dives); }, 1, nullptr },
        { 48, TalkLog::Count, "deepest floor", [](const CParty& p) { return int(p.DeepestFloor); }, 2, nullptr },
        { 49, TalkLog::Held, "item 802 obtained", [](const CParty&) { return int(EquipObtained[802] >= 1); }, 1,
            nullptr },
        { 50, TalkLog::Count, "state of achievement 25", [](const CParty& p) { return int(p.AchievementState[25]); }, 2,
            nullptr },
        { 52, TalkLog::Count, "wipes", [](const CParty& p) { return int(p.Wipes); }, 12, road::LoseUntil },
    };

} // namespace

bool EarnByPlay(Replay& r, const StoryStep& step)
{
    const CParty& party = *r.harness().game().Party;
    for (const Condition& c : step.granted) {
        const Condition reached{ c.measure, c.id, Compare::AtLeast, c.value };
        const auto held = [&] { return Holds(reached, r.Events(), party); };
        if (held())
            continue;
        const std::string what = "step " + std::to_string(step.number) + ": " + std::to_string(c.value)
            + (c.measure == Measure::ItemCount ? " of item " + std::to_string(c.id) : " enemy kinds beaten");
        if (c.measure == Measure::ItemCount && c.id < kFirstMaterial && !road::BuyUpTo(r, c.id, c.value, step.floor))
            return false;
        if (c.measure == Measure::ItemCount && c.id >= kFirstMaterial
            && !road::FightForDrop(r, step.floor, c.id, c.value, kDropBattles, what))
            return false;
        if (c.measure == Measure::DefeatedKinds && !road::FightUntil(r, step.floor, held, kDropBattles, what))
            return false;
    }
    return true;
}

std::string Grant(Replay& r, const Condition& c)
{
    CParty& party = *r.harness().game().Party;
    const Condition reached{ c.measure, c.id, Compare::AtLeast, c.value };
    const std::string amount = " to " + std::to_string(c.value)
        + (Holds(reached, r.Events(), party)
                ? ", held by play (" + std::to_string(Measured(reached, r.Events(), party)) + ")"
                : "");
    switch (c.measure) {
    case Measure::ItemCount: return Earned(r, reached, "count of item " + std::to_string(c.id)) + amount;
    case Measure::BattleCount: {
        // Earned by play: the town legs bring the member along until its points hold (`road::PointsWanted`).
        const CCharacter* member = party.Characters[c.id].get();
        const int points = member ? member->BattlePoints : 0;
        if (points < c.value)
            r.Fail("member " + std::to_string(c.id) + " holds " + std::to_string(points) + " battle points, "
                + std::to_string(c.value) + " asked: the battles it was brought along to fell short");
        return "battle points of member " + std::to_string(c.id) + amount;
    }
    case Measure::DefeatedKinds: return Earned(r, reached, "enemy kinds beaten") + amount;
    case Measure::DropsCollected: return Earned(r, reached, "drops collected") + amount;
    case Measure::WandererVictories: return Earned(r, reached, "wanderers beaten") + amount;
    case Measure::DefeatCount: return Earned(r, reached, "defeats of enemy " + std::to_string(c.id)) + amount;
    default: break;
    }
    r.Fail("no way to grant a condition on measure " + std::to_string(int(c.measure)));
    return {};
}

std::string Describe(const StoryStep& step)
{
    if (step.floor == 0)
        return "town talk " + std::to_string(step.number);
    return "step " + std::to_string(step.number) + " at " + Name(step.at) + " on floor " + std::to_string(step.floor);
}

bool EarnTalkCondition(Replay& r, const StoryStep& step, std::vector<std::string>& granted)
{
    // A talk whose condition play met before its step has played already, as soon as the party came by its
    // facility (the smith's, amid the crafts): what it took may be gone since.
    if (!step.writes.empty() && std::ranges::all_of(step.writes, [&](const auto& write) {
            return r.Events().EventFlag[write.first] >= write.second;
        }))
        return true;
    const auto row = std::ranges::find(kTalkConditions, step.number, &TalkCondition::talk);
    if (row == std::end(kTalkConditions))
        return true;
    const CParty& party = *r.harness().game().Party;
    const int before = row->value(party);
    if (row->play && before < row->bound
        && !((road::InHubMenu(r) || road::EscapeToTown(r)) && road::ReachHubMenu(r) && row->play(r, row->bound)))
        return false;
    const int now = row->value(party);
    if (row->log == TalkLog::Held) {
        if (now < row->bound)
            return r.Fail(std::string(row->what) + " not held: play did not earn it");
        granted.push_back(Describe(step) + ": " + row->what + ", held by play");
        return true;
    }
    if (now < row->bound)
        return r.Fail(std::string("waits for ") + row->what + " at " + std::to_string(row->bound) + "; play brought "
            + std::to_string(now));
    std::printf("earned: town talk %d: %s %d (was %d) against %d\n", step.number, row->what, now, before, row->bound);
    return true;
}

} // namespace route
