#include "support/town_leg.h"

#include "battle/battle.h"
#include "battle/encounter_rows.h"
#include "battle/encounter_zones.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "enemies/boss_enemy_rows.h"
#include "enemies/ordinary_enemy_rows.h"
#include "enemies/row_enemy.h"
#include "events/core/event_script.h"
#include "events/core/script_stores.h"
#include "floors/script_walk.h"
#include "menu/camp_frame.h"
#include "menu/menu.h"
#include "party/character.h"
#include "party/party.h"
#include "support/battle_policy.h"
#include "support/chest_run.h"
#include "support/gear_plan.h"
#include "support/main_road.h"
#include "support/points_plan.h"
#include "support/route_driver.h"
#include "support/skill_plan.h"
#include "support/status_up_plan.h"
#include "support/town_tour.h"
#include "system/system.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/level_up.h"
#include "town/party_change.h"
#include "town/shop.h"
#include "town/status_up.h"
#include "town/town.h"
#include "town/warp_rows.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <ranges>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace road {
namespace {

    constexpr int kLevelUpRow = 0;
    constexpr int kStatusUpRow = 1;
    constexpr int kPartyRow = 2;
    constexpr int kShopRow = 3;
    constexpr int kAllLevelUpRow = 1;
    constexpr int kAllocationRow = 2;
    constexpr int kAllLevelUpFrames = 100;
    constexpr int kCampEquipment = 1;
    constexpr int kCampSkills = 5;
    /// Frames a walk through a menu's rows or pages may take, a press and a release each.
    constexpr int kMenuFrames = 80;
    /// Items on a page of the camp's item lists, and the last id of the main equipment.
    constexpr int kItemsPerPage = 20;
    constexpr int kLastMainItem = 200;
    constexpr int kFloorsPerCode = 100;
    constexpr int kDeepestFloor = 21;
    constexpr int kTpLostByFalling = 10;
    /// The first floor whose enemies the grind meets only at their level or above.
    constexpr int kFirstLevelledFloor = 14;
    /// The deepest floor the legs grind on. Deeper down the policy's party, levels 95 to 116, loses a random battle
    /// within a few hundred: on floor 16 to 260, 262 and 260 (260 left at 1 HP), on floor 18 in the sixth battle
    /// of a leg to 282, 272, 260 and 272; on floor 15 a leg from level 88 to 123 won 1,812 in a row.
    constexpr int kDeepestGrind = 15;
    /// The roster's members are numbered 1 to 48.
    constexpr int kLastMember = 48;
    /// Levels the front members stand above the strongest enemy they may meet.
    constexpr int kLevelMargin = 4;
    /// The story battles the policy loses at the margin, with the levels more they take and why.
    struct HardBattle {
        int event;
        int extra;
    };
    constexpr HardBattle kHardBattles[] = {
        { 212, 4 }, // the boss's mind blunts the spells and its magic passes the party's defence
        { 320, 16 }, // 22,000 HP and an attack of 360 against a party whose MP lasts a few spells
        { 515, 8 }, // 27,000 HP behind defence 720 and mind 1,480: the party reaches it worn from the floor's battles
        // 254,458 HP behind mind 8,000 at speed 256: levels 62 to 73 leave it 197,693 to 234,894 HP in four tries;
        // with the stage's seed one higher levels 72 to 80 lose a whole series (8,055 to 51,736 HP left), and after
        // a trip home of 150 battles 73 to 81 win at the third try. Floor 8 pays little EXP past 72, so a wider
        // margin only lengthens the leg.
        { 814, 10 },
        // 108,800 HP behind defence 16,000, and below 40 % of it the party's MP gone: levels 62 to 74 lose five tries
        // and leave it 19,839 to 44,764 HP; 66 to 75 win at the first try after 3,563 frames, 70 to 80 after 3,172
        { 1216, 12 },
        // 425,226 HP at speed 288: levels 74 to 87 lose five tries and leave it 235,347 to 354,474 HP; 84 to 96 win
        // at the first try after 4,773 frames, 88 to 100 after 2,597; with the stage's seed one to nine higher 88 to
        // 103 won 9 of 16 tries (the lost ones left it 17,438 to 265,977 HP), and with it zero to eight higher 94 to
        // 110 won 9 of 10
        { 1211, 20 },
        { 1217, 12 }, // 188,000 HP behind defence and mind 7,200: levels 62 to 74 take 152,000 of them and fall
        { 1510, 19 }, // 320,000 HP at speed 300: levels 73 to 86 leave it 41,922 HP after 9,830 frames
        { 1511, 16 }, // 480,000 HP behind mind 9,600: levels 73 to 86 leave it 130,853 HP after 12,903 frames
        { 1810, 37 }, // three of 82, 750,000 HP in all: levels 89 to 105 leave them 528,761 HP after 5,411 frames
        // 452,400 HP behind defence 28,000: levels 123 to 137, as fast as floor 16's enemies, lose three tries and
        // leave it 8,592 to 153,423 HP after 10,632 to 13,910 frames
        { 2010, 36 },
    };
    constexpr int kLevelsPerDive = 5;
    /// Random battles a leg may take before it gives up on its level.
    constexpr int kMaxBattles = 2000;

    CParty& Party(Replay& r)
    {
        return *r.harness().game().Party;
    }

    CTown& Town(Replay& r)
    {
        return *r.harness().game().Town;
    }

    int PaidLevel(const CCharacter& c)
    {
        int level = c.Level;
        std::int64_t exp = c.Exp;
        for (std::int64_t cost; (cost = CParty::ExpForLevel(level, c.ExpPercent)) > 0 && exp >= cost; ++level)
            exp -= cost;
        return level;
    }

    /// Visits the members of the formation slots from `first` to before `end`.
    template <class Visit> void ForMembersIn(const CParty& party, int first, int end, Visit&& visit)
    {
        for (int slot = first; slot < end; ++slot) {
            const int member = party.FormationSlots[slot];
            if (member > 0 && member < kRosterSize && party.Characters[member])
                visit(slot, *party.Characters[member]);
        }
    }

    /// Visits the members of the first `slots` formation slots.
    template <class Visit> void ForMembers(const CParty& party, int slots, Visit&& visit)
    {
        ForMembersIn(party, 0, slots, visit);
    }

    /// Presses on a roster grid of two columns (entry m - 1 holding member m, `cursor` within the rows shown from
    /// `topRow`) until its cursor rests on `member`.
    bool PointAtMember(Replay& r, const int& cursor, const int& topRow, int member)
    {
        const int wanted = member - 1;
        const auto entry = [&] { return cursor + 2 * topRow; };
        // Rows change in the left column: the right one ends a row early at the list's last entry. Either arrow
        // switches the column.
        const auto toward = [&] {
            if (entry() / 2 == wanted / 2 || entry() % 2 == 1)
                return DX_PAD_RIGHT;
            return entry() / 2 < wanted / 2 ? DX_PAD_DOWN : DX_PAD_UP;
        };
        for (int press = 0; entry() != wanted; ++press) {
            if (press == 2 * kRosterSize)
                return r.Fail("member " + std::to_string(member) + " is not in the roster list");
            if (!r.Press(toward()))
                return false;
        }
        return true;
    }

    /// Presses on the formation's grid until its cursor rests on `slot`.
    bool PointAtSlot(Replay& r, const int& cursor, int slot)
    {
        for (int press = FormationGridPress(cursor, slot); press != 0; press = FormationGridPress(cursor, slot)) {
            if (!r.Press(press))
                return false;
        }
        return true;
    }

    /// The level of the strongest enemy a random battle of `floor` may bring outside the deep zone.
    int StrongestEnemyOn(int floor)
    {
        int level = 0;
        for (const EncounterRow& row : kEncounterRows) {
            if (row.floor != floor || (row.area.kind != AreaKind::Everywhere && row.area.kind != AreaKind::NormalZone))
                continue;
            for (const EncounterCandidate& candidate : row.candidates) {
                if (const EnemyStatSet* set = FindStatSet(kEnemyStatSets, candidate.number, candidate.variant))
                    level = std::max(level, set->level);
            }
        }
        return level;
    }

    /// Whether the party grinds on `floor`: not past `kDeepestGrind`, and past floor 13 not where an enemy stands
    /// above the front members: there the fast casters' paralysis and the hitters behind them start to take a battle
    /// in ten from a party that wins every one a floor higher up. The floors before it are ground as soon as they are
    /// reached, above their enemies or not.
    bool GrindsOn(Replay& r, int floor)
    {
        return floor <= kDeepestGrind
            && (floor < kFirstLevelledFloor || StrongestEnemyOn(floor) <= FrontLevel(Party(r)).now);
    }

    /// The lit warp point of the deepest floor not below `floor`'s that the party grinds on: where it goes back to
    /// after a rest. A point in a deep zone is passed over: the grind there would meet the deep zone's enemies.
    int DeepestPoint(Replay& r, int floor)
    {
        int best = kFirstFloorPoint;
        for (const WarpRow& row : kWarpRows) {
            const int rowFloor = row.code / kFloorsPerCode;
            if (rowFloor <= floor && row.code > best && r.Events().EventFlag[row.code] == CEventList::kFlagDone
                && !IsDeepZone(rowFloor, row.x, row.y) && GrindsOn(r, rowFloor))
                best = row.code;
        }
        return best;
    }

    bool LevelUp(Replay& r);
    bool Arrange(Replay& r, std::span<const PointsGoal> bringAlong);
    bool LearnSkills(Replay& r);
    bool Equip(Replay& r);
    bool StatusUp(Replay& r);

    /// What the town does with the EXP and money a leg brought: levels, the formation (with the members whose battle
    /// points the steps ahead ask for), skills and equipment.
    bool Prepare(Replay& r, const PointsPlan& points)
    {
        return LevelUp(r) && Arrange(r, points.ahead) && LearnSkills(r) && Equip(r);
    }

    /// Whether a dive is over: a front member below half its HP, a front caster below half its MP, or a member one
    /// fall from leaving the formation for want of TP. A member's TP half gone is no reason to turn home, nor an
    /// attacker's MP: the story's drives rest at that (`Worn`), but a grind that did so went home after 1.8 victories
    /// on average over floors 1 to 3 (1,309 dives for 2,324 victories), where this rule takes 434 dives of 5.1 for
    /// 2,192; on floor 17, where a fall costs a front member a third of its TP, dives still end after 0 to 3.
    bool Spent(const CParty& party)
    {
        bool spent = false;
        ForMembers(party, kFormationSlots, [&](int slot, const CCharacter& c) {
            const bool front = slot < kFrontSlots;
            const bool caster = c.StatFinal[kStatMagic] > c.StatFinal[kStatAttack];
            spent = spent || (c.Tp <= kTpLostByFalling && c.Tp < c.StatFinal[kStatMaxTp])
                || (front && 2 * c.Hp < c.StatFinal[kStatMaxHp])
                || (front && caster && 2 * c.Mp < c.StatFinal[kStatMaxMp]);
        });
        return spent;
    }

    /// Random battles from the deepest lit waypoint not below `floor`, until the front members' EXP pays for `level`
    /// and the points due hold; home whenever the dive is spent or its EXP pays for a few levels, which the town turns
    /// into levels and equipment before the party goes back.
    bool Grind(Replay& r, int floor, int level, const PointsPlan& points, int atLeast)
    {
        const CParty& party = Party(r);
        int battles = 0;
        const auto done
            = [&] { return FrontLevel(party).paid >= level && PointsHeld(points.due, party) && battles >= atLeast; };
        while (!done()) {
            if (InHubMenu(r)) {
                if (!Prepare(r, points) || !WarpToPoint(r, DeepestPoint(r, floor)))
                    return false;
                continue;
            }
            // The far part of some floors meets the enemies' deep-zone copies, far beyond a party levelling for the
            // story: the grind goes on from a waypoint outside it.
            const CDungeon& dungeon = r.Dungeon();
            if (IsDeepZone(dungeon.Floor, dungeon.PosX, dungeon.PosY) || !GrindsOn(r, dungeon.Floor)) {
                if (!EscapeToTown(r))
                    return false;
                continue;
            }
            // A long dive keeps the win bonus that grows with the victories since the town: the party goes home only
            // spent, or with its EXP paying for the levels wanted or for a handful more than it stands at.
            const FrontLevels front = FrontLevel(party);
            if (Spent(party) || done() || front.paid >= front.now + kLevelsPerDive) {
                if (!EscapeToTown(r))
                    return false;
                continue;
            }
            if (!GrindBattle(r, battles, kMaxBattles, floor, level))
                return false;
        }
        return true;
    }

    /// In the level-up facility's menu: each member's bonus points all on its attack or its magic, whichever is the
    /// higher, through the allocation page.
    bool Allocate(Replay& r)
    {
        const CParty& party = Party(r);
        CTown& town = Town(r);
        bool points = false;
        ForMembers(party, kFormationSlots, [&](int, const CCharacter& c) { points = points || c.BonusPoints > 0; });
        if (!points)
            return true;
        bool ok = r.PressUntil(
                      DX_PAD_DOWN, 20, [&] { return town.LevelUpMenu == kAllocationRow; }, "the allocation row")
            && r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return town.LevelUpState == LevelUpFacility::kChooseAllocation; },
                "the allocation list");
        ForMembers(party, kFormationSlots, [&](int, const CCharacter& c) {
            if (!ok || c.BonusPoints <= 0)
                return;
            const int row = c.StatFinal[kStatMagic] > c.StatFinal[kStatAttack] ? kMagicRow : kAttackRow;
            const int allocated = c.BonusAlloc[row] + c.BonusPoints;
            ok = PointAtMember(r, town.ListCursor, town.ListTopRow, c.Number);
            ok = ok
                && r.PressUntil(
                    DX_PAD_DECIDE, 20, [&] { return town.LevelUpState == LevelUpFacility::kAllocate; },
                    "the allocation of member " + std::to_string(c.Number))
                && r.PressUntil(
                    DX_PAD_DOWN, 20, [&] { return town.BonusCursor == row; }, "the stat's row")
                && r.PressUntil(
                    DX_PAD_RIGHT, kMenuFrames + 2 * allocated, [&] { return c.BonusPoints == 0; }, "the points given")
                && r.PressUntil(
                    DX_PAD_DOWN, 20, [&] { return town.BonusCursor == LevelUpFacility::kFinishRow; }, "the end row")
                && r.PressUntil(
                    DX_PAD_DECIDE, 20, [&] { return town.LevelUpState == LevelUpFacility::kChooseAllocation; },
                    "the allocation kept")
                && (c.BonusAlloc[row] == allocated
                    || r.Fail("member " + std::to_string(c.Number) + "'s points were not kept"));
        });
        return ok
            && r.PressUntil(
                DX_PAD_CANCEL, 20, [&] { return town.LevelUpState == LevelUpFacility::kMenu; }, "the facility's menu");
    }

    bool LevelUp(Replay& r)
    {
        const CParty& party = Party(r);
        CTown& town = Town(r);
        bool paid = false;
        for (int member = 1; member < kRosterSize; ++member)
            paid = paid
                || (party.JoinedFlag[member] == 1 && party.Characters[member]
                    && AffordsLevel(*party.Characters[member]));
        if (!paid)
            return true;
        const FrontLevels before = FrontLevel(party);
        return EnterFacility(r, kLevelUpRow, town.LevelUpState)
            && r.PressUntil(
                DX_PAD_DOWN, 20, [&] { return town.LevelUpMenu == kAllLevelUpRow; }, "the all level-up row")
            && r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return town.LevelUpState == LevelUpFacility::kAllLevelUp; },
                "the all level-up")
            && r.StepUntil(
                kAllLevelUpFrames, [&] { return r.Sys().SceneFrame >= kAllLevelUpFrames; }, "the levels counted")
            && r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return town.LevelUpState == LevelUpFacility::kMenu; }, "the facility's menu")
            && Allocate(r) && CancelToHub(r)
            && (FrontLevel(party).now == before.paid
                || r.Fail("the front members stand at level " + std::to_string(FrontLevel(party).now)
                    + ", their EXP paid for " + std::to_string(before.paid)));
    }

    /// In the party arrangement facility's formation page: the formation lined up strongest first. A member moves
    /// only from an empty slot, so every slot that holds someone else is emptied before the slots are filled.
    bool Arrange(Replay& r, std::span<const PointsGoal> bringAlong)
    {
        const CParty& party = Party(r);
        const std::array<int, kFormationSlots> wanted = StrongestFirst(party, bringAlong);
        if (std::ranges::equal(wanted, party.FormationSlots))
            return true;
        const CTown& town = Town(r);
        // The hub starts its talks whenever their conditions hold, which a member's joining can make them.
        if (!CancelToHub(r) || !EnterFacility(r, kPartyRow, town.PartyState)
            || !r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return town.PartyState == PartyFacility::kSlots; }, "the formation page"))
            return false;
        for (int slot = 0; slot < kFormationSlots; ++slot) {
            const int& standing = party.FormationSlots[slot];
            if (standing == 0 || standing == wanted[size_t(slot)])
                continue;
            if (!PointAtSlot(r, town.FormationCursor, slot)
                || !r.PressUntil(
                    DX_PAD_MENU, 20, [&] { return standing == 0; }, "slot " + std::to_string(slot) + " emptied"))
                return false;
        }
        for (int slot = 0; slot < kFormationSlots; ++slot) {
            const int member = wanted[size_t(slot)];
            const std::string placed = "member " + std::to_string(member) + " in slot " + std::to_string(slot);
            if (member == 0 || party.FormationSlots[slot] == member)
                continue;
            if (!PointAtSlot(r, town.FormationCursor, slot)
                || !r.PressUntil(
                    DX_PAD_DECIDE, 20, [&] { return town.PartyState == PartyFacility::kPick; }, "the roster list")
                || !PointAtMember(r, town.PickCursor, town.PickTopRow, member)
                || !r.PressUntil(
                    DX_PAD_DECIDE, 20, [&] { return town.PartyState == PartyFacility::kSlots; }, placed)
                || party.FormationSlots[slot] != member)
                return r.Failure().empty() ? r.Fail(placed + " was refused") : false;
        }
        return CancelToHub(r);
    }

    /// The entries of the skill page's list of the member shown.
    std::span<const SkillListEntry> SkillEntries(const CMenu& menu)
    {
        return std::span(menu.SkillList, size_t(std::clamp(menu.SkillCount, 0, CMenu::kSkillListSize)));
    }

    /// The skill page's list of the member shown, as the plan reads it.
    std::vector<OfferedSkill> OfferedOnPage(const CMenu& menu)
    {
        std::vector<OfferedSkill> offered;
        for (const SkillListEntry& entry : SkillEntries(menu)) {
            const bool known = entry.SkillId > 0 && entry.SkillId < kSkillIds;
            offered.push_back({ entry.SkillId, entry.Level, known ? SkillMaxLevel[entry.SkillId] : 0,
                entry.SkillMark != CMenu::kMarkNoAptitude });
        }
        return offered;
    }

    /// On the camp's skill page, for each member of the formation: the member's skill plan, step by step, for as
    /// long as its points pay for the next step; a step they do not pay for yet is saved for.
    bool LearnSkills(Replay& r)
    {
        const CParty& party = Party(r);
        bool points = false;
        ForMembers(party, kFormationSlots, [&](int, const CCharacter& c) { points = points || c.SkillPoints > 0; });
        if (!points)
            return true;
        const CMenu& menu = *r.harness().game().Menu;
        if (!OpenCampPage(r, kCampSkills)
            || !r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return menu.SkillPageState == CMenu::kSkillList; }, "a member's skills"))
            return false;
        // A slayer or an element power counts once in the front row: the first member in the formation to hold one
        // keeps it, the others leave it.
        const std::vector<int> paying = LateBossPowers();
        std::map<int, int> holders;
        ForMembers(party, kFormationSlots, [&](int, const CCharacter& c) {
            for (const SkillSlot& slot : c.SkillSlots) {
                if (slot.Level >= 1 && SharedPower(slot.Id))
                    holders.try_emplace(slot.Id, c.Number);
            }
        });
        bool ok = true;
        ForMembers(party, kFormationSlots, [&](int member, const CCharacter& c) {
            ok = ok
                && r.PressUntil(
                    DX_PAD_RIGHT, kMenuFrames, [&] { return menu.SkillChar == member; }, "the member's skills");
            if (!ok)
                return;
            std::vector<int> claimed;
            for (const auto& [power, holder] : holders) {
                if (holder != c.Number)
                    claimed.push_back(power);
            }
            const std::vector<SkillWish> plan
                = PlanSkills({ OfferedOnPage(menu), RoleOf(c), member < kFrontSlots }, paying, claimed);
            for (const SkillWish& wish : plan) {
                const std::span<const SkillListEntry> entries = SkillEntries(menu);
                const auto row = std::ranges::find(entries, wish.id, &SkillListEntry::SkillId);
                if (!ok || row == entries.end() || row->Level >= wish.level)
                    continue;
                const int index = int(row - entries.begin());
                if (row->SkillMark != CMenu::kMarkLearnable)
                    break;
                if (SharedPower(wish.id))
                    holders.try_emplace(wish.id, c.Number);
                const int before = c.SkillPoints;
                ok = r.PressUntil(
                         DX_PAD_DOWN, kMenuFrames + 2 * menu.SkillCount,
                         [&] { return menu.SkillTop + menu.SkillRow == index; }, "skill row " + std::to_string(index))
                    && r.Press(DX_PAD_DECIDE)
                    && (c.SkillPoints < before || r.Fail("skill " + std::to_string(wish.id) + " was not learned"));
            }
        });
        return ok && CancelToHub(r);
    }

    bool CloseBuyList(Replay& r)
    {
        CTown& town = Town(r);
        return r.PressUntil(
            DX_PAD_CANCEL, 20, [&] { return town.ShopState == ShopFacility::kMenu; }, "the shop's menu");
    }

    /// In the shop: reads both buy lists, plans the gear and buys what the plan takes from the shop.
    bool Shop(Replay& r, std::vector<Wear>& plan)
    {
        CTown& town = Town(r);
        std::array<std::vector<int>, 2> offered;
        if (!EnterFacility(r, kShopRow, town.ShopState))
            return false;
        for (int category = 0; category < 2; ++category) {
            if (!OpenBuyList(r, category))
                return false;
            offered[size_t(category)].assign(town.ShopGoods, town.ShopGoods + town.ShopLast + 1);
            if (!CloseBuyList(r))
                return false;
        }
        const camp::InventoryCategory& sub = camp::kInventoryCategories[1];
        plan = PlanGear(Party(r), offered, (camp::LastPage(sub, r.Events()) + 1) * kItemsPerPage);
        for (int category = 0; category < 2; ++category) {
            const auto bought
                = [&](const Wear& wear) { return wear.buy && (wear.id > kLastMainItem) == (category == 1); };
            if (std::ranges::none_of(plan, bought))
                continue;
            if (!OpenBuyList(r, category))
                return false;
            for (const Wear& wear : plan) {
                if (!bought(wear))
                    continue;
                const int before = EquipNum[wear.id];
                const std::string item = "item " + std::to_string(wear.id);
                if (!r.PressUntil(
                        DX_PAD_DOWN, kMenuFrames + 2 * town.ShopLast,
                        [&] { return town.ShopGoods[town.ShopScroll + town.ShopPos] == wear.id; }, item + " listed")
                    || !r.Press(DX_PAD_DECIDE))
                    return false;
                if (EquipNum[wear.id] != before + 1)
                    return r.Fail(item + " was not sold");
            }
            if (!CloseBuyList(r))
                return false;
        }
        return CancelToHub(r);
    }

    /// On the camp's equipment page, from a member's slots: the item put on the member's slot from the list, or the
    /// slot emptied from the list's first row, where the list opens.
    bool PutOn(Replay& r, const Wear& wear)
    {
        const CMenu& menu = *r.harness().game().Menu;
        const int page = (wear.id - 1) / kItemsPerPage;
        const int row = (wear.id - 1) % kItemsPerPage / 2;
        const int column = (wear.id - 1) % 2 + 1;
        const int& worn = Party(r).Characters[Party(r).FormationSlots[wear.member]]->EquipSlots[wear.slot];
        const std::string item = wear.id == 0 ? std::string("the empty slot") : "item " + std::to_string(wear.id);
        const bool opened = r.PressUntil(
                                DX_PAD_RIGHT, kMenuFrames, [&] { return menu.EquipChar == wear.member; }, "the member")
            && r.PressUntil(
                DX_PAD_DOWN, 20, [&] { return menu.EquipSlotCursor == wear.slot; }, "the equipment slot")
            && r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return menu.EquipState != CMenu::kEquipSlot; }, "the item list");
        const bool listed = opened
            && (wear.id == 0
                || (r.PressUntil(
                        DX_PAD_RIGHT, kMenuFrames,
                        [&] { return menu.EquipListPage == page && menu.EquipColumn == column; }, item + "'s page")
                    && r.PressUntil(
                        DX_PAD_DOWN, kMenuFrames, [&] { return menu.EquipRow == row; }, item + "'s row")));
        return listed
            && r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return menu.EquipState == CMenu::kEquipSlot; }, item + " chosen")
            && (worn == wear.id || r.Fail(item + " was not put on"));
    }

    bool Equip(Replay& r)
    {
        std::vector<Wear> plan;
        if (!Shop(r, plan))
            return false;
        if (plan.empty())
            return true;
        const CMenu& menu = *r.harness().game().Menu;
        if (!OpenCampPage(r, kCampEquipment)
            || !r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return menu.EquipState == CMenu::kEquipSlot; }, "a member's slots"))
            return false;
        for (const Wear& wear : plan) {
            const CParty& party = Party(r);
            if (party.Characters[party.FormationSlots[wear.member]]->EquipSlots[wear.slot] != wear.id
                && !PutOn(r, wear))
                return false;
        }
        return CancelToHub(r);
    }

    /// In the status-up facility: the planned steps bought member by member on the stat list.
    bool StatusUp(Replay& r)
    {
        const CParty& party = Party(r);
        int reached = 0;
        for (const WarpRow& row : kWarpRows) {
            if (r.Events().EventFlag[row.code] == CEventList::kFlagDone)
                reached = std::max(reached, row.code / kFloorsPerCode);
        }
        const std::vector<Steps> plan = PlanSteps(party, WantedSpeed(reached, FrontLevel(party).now));
        if (std::ranges::all_of(plan, [](const Steps& steps) { return steps.count == 0; }))
            return true;
        CTown& town = Town(r);
        if (!EnterFacility(r, kStatusUpRow, town.StatusUpState)
            || !r.PressUntil(
                DX_PAD_DECIDE, 20, [&] { return town.StatusUpState == StatusUpFacility::kStatusUpList; },
                "the status-up list"))
            return false;
        for (const Steps& steps : plan) {
            if (steps.count == 0)
                continue;
            const std::int32_t& bought = party.Characters[steps.member]->StatPoints[steps.row];
            const int wanted = bought + steps.count;
            const std::string member = "member " + std::to_string(steps.member);
            if (!PointAtMember(r, town.StatusUpPos, town.StatusUpTopRow, steps.member)
                || !r.PressUntil(
                    DX_PAD_DECIDE, 20, [&] { return town.StatusUpState == StatusUpFacility::kStatList; },
                    member + "'s stat list")
                || !r.PressUntil(
                    DX_PAD_DOWN, 40, [&] { return town.StatusUpCursor == steps.row; }, member + "'s stat row")
                || !r.PressUntil(
                    DX_PAD_DECIDE, kMenuFrames + 4 * steps.count, [&] { return bought == wanted; },
                    member + "'s steps bought")
                || !r.PressUntil(
                    DX_PAD_CANCEL, 20, [&] { return town.StatusUpState == StatusUpFacility::kStatusUpList; },
                    "the status-up list"))
                return false;
        }
        return CancelToHub(r);
    }

} // namespace

int LevelFor(const StoryStep& step, const CEventList& events, const CParty& party)
{
    if (step.kind != StoryStep::Kind::Event || step.floor == 0)
        return 0;
    const auto levelOf = [](int number, int variant) {
        const EnemyStatSet* set = FindStatSet(kBossStatSets, number, variant);
        if (!set)
            set = FindStatSet(kEnemyStatSets, number, variant);
        return set ? set->level : 0;
    };
    int level = 0;
    const EventRows rows = RowsOf(step.number, step.at.x, step.at.y, 0);
    const std::span<const BattleRow> battles = rows.script ? rows.script->battles : std::span<const BattleRow>{};
    const auto holds = [&](const BattleRow& battle) { return Holds(battle.when, events, party); };
    for (auto battle = battles.begin(); battle != battles.end(); ++battle) {
        // Of a battle in two strengths the first row of its step whose condition holds is fought, as the script
        // picks it; guests carry the battle they join.
        const bool shadowed = std::any_of(battles.begin(), battle,
            [&](const BattleRow& before) { return before.step == battle->step && holds(before); });
        if (shadowed || !holds(*battle) || !battle->guests.empty())
            continue;
        for (const CEvent::EventEnemy& enemy : battle->enemies)
            level = std::max(level, levelOf(enemy.number, enemy.variant));
    }
    const auto hard = std::ranges::find(kHardBattles, step.number, &HardBattle::event);
    const int extra = hard != std::end(kHardBattles) ? hard->extra : 0;
    return level == 0 ? 0 : level + kLevelMargin + extra;
}

FrontLevels FrontLevel(const CParty& party)
{
    FrontLevels levels{ std::numeric_limits<int>::max(), std::numeric_limits<int>::max() };
    ForMembers(party, kFrontSlots, [&](int, const CCharacter& c) {
        levels.now = std::min(levels.now, c.Level);
        levels.paid = std::min(levels.paid, PaidLevel(c));
    });
    return levels;
}

std::array<int, kFormationSlots> StrongestFirst(const CParty& party, std::span<const PointsGoal> bringAlong)
{
    std::vector<int> members;
    for (int member = 1; member <= kLastMember; ++member) {
        if (party.JoinedFlag[member] == 1 && party.Characters[member])
            members.push_back(member);
    }
    std::ranges::stable_sort(members, std::greater{}, [&](int member) {
        const CCharacter& c = *party.Characters[member];
        const bool changesFights
            = std::ranges::any_of(c.SkillSlots, [](const SkillSlot& slot) { return ChangesFights(slot.Id); });
        return std::pair(
            changesFights, c.StatFinal[kStatMaxHp] * std::max(c.StatFinal[kStatAttack], c.StatFinal[kStatMagic]));
    });
    // The gauge skills work only from the formation: their best holder keeps its last place if strength alone
    // leaves it out.
    const auto slowsTheGauge = [&](int member) {
        return std::ranges::any_of(party.Characters[member]->SkillSlots,
            [](const SkillSlot& slot) { return slot.Level >= 1 && SlowsTheGauge(slot.Id); });
    };
    if (members.size() > kFormationSlots
        && std::none_of(members.begin(), members.begin() + kFormationSlots, slowsTheGauge)) {
        const auto holder = std::ranges::find_if(members.begin() + kFormationSlots, members.end(), slowsTheGauge);
        if (holder != members.end())
            std::rotate(members.begin() + kFormationSlots - 1, holder, holder + 1);
    }
    std::array<int, kFormationSlots> formation{};
    std::copy_n(members.begin(), std::min(members.size(), formation.size()), formation.begin());
    // A member whose battle points a coming step asks for takes the place of the weakest reserve until it holds
    // them: the front row, the others brought along and the gauge skills' holders keep theirs.
    const auto broughtAlong
        = [&](int member) { return std::ranges::find(bringAlong, member, &PointsGoal::member) != bringAlong.end(); };
    int slot = kFormationSlots;
    for (const PointsGoal& goal : bringAlong) {
        const bool joined = goal.member >= 1 && goal.member <= kLastMember && party.JoinedFlag[goal.member] == 1;
        if (!joined || !party.Characters[goal.member] || std::ranges::find(formation, goal.member) != formation.end())
            continue;
        while (--slot >= kFrontSlots && formation[size_t(slot)] != 0
            && (broughtAlong(formation[size_t(slot)]) || slowsTheGauge(formation[size_t(slot)]))) {}
        if (slot < kFrontSlots)
            break;
        formation[size_t(slot)] = goal.member;
    }
    return formation;
}

bool Worn(const CParty& party)
{
    bool worn = false;
    ForMembers(party, kFormationSlots, [&](int, const CCharacter& c) {
        // A member that falls in battle loses ten TP, and one without TP leaves the formation.
        const bool tired
            = 2 * c.Tp < c.StatFinal[kStatMaxTp] || (c.Tp <= kTpLostByFalling && c.Tp < c.StatFinal[kStatMaxTp]);
        worn = worn || tired || 2 * c.Hp < c.StatFinal[kStatMaxHp] || 2 * c.Mp < c.StatFinal[kStatMaxMp];
    });
    return worn;
}

bool GrindBattle(Replay& r, int& battles, int maxBattles, int floor, int level)
{
    if (battles++ == maxBattles)
        return r.Fail("the front members' EXP pays only for level " + std::to_string(FrontLevel(Party(r)).paid)
            + " after " + std::to_string(maxBattles) + " battles on floor " + std::to_string(floor) + ", not "
            + std::to_string(level));
    bool lost = false;
    return StartRandomBattle(r) && route::FightByPolicy(r, false, &lost) && (lost || route::PlayOut(r));
}

bool OpenBuyList(Replay& r, int category)
{
    CTown& town = Town(r);
    return r.PressUntil(
               DX_PAD_DECIDE, 20, [&] { return town.ShopState == ShopFacility::kBuyCategory; }, "the buy window")
        && r.PressUntil(
            DX_PAD_DOWN, 4, [&] { return town.ShopCategory == category; }, "the buy category")
        && r.PressUntil(
            DX_PAD_DECIDE, 20, [&] { return town.ShopState == ShopFacility::kBuyList; }, "the buy list");
}

bool BuyInShop(Replay& r, int item, int count)
{
    CTown& town = Town(r);
    const std::string name = "item " + std::to_string(item);
    if (!EnterFacility(r, kShopRow, town.ShopState) || !OpenBuyList(r, item > kLastMainItem ? 1 : 0))
        return false;
    const std::span<const int> goods(town.ShopGoods, size_t(std::max(town.ShopLast + 1, 0)));
    if (std::ranges::find(goods, item) == goods.end())
        return r.Fail("the shop does not sell " + name);
    if (!r.PressUntil(
            DX_PAD_DOWN, kMenuFrames + 2 * town.ShopLast,
            [&] { return town.ShopGoods[town.ShopScroll + town.ShopPos] == item; }, name + " listed"))
        return false;
    while (EquipNum[item] < count) {
        const int before = EquipNum[item];
        if (!r.Press(DX_PAD_DECIDE))
            return false;
        if (EquipNum[item] != before + 1)
            return r.Fail(name + " was not sold with " + std::to_string(Party(r).Money) + " money");
    }
    return CloseBuyList(r) && CancelToHub(r);
}

bool TownLeg(Replay& r, int level, const PointsPlan& points, int atLeast)
{
    // The floor the party grinds on: where it stands, or from the town the deepest one it has lit a waypoint on.
    const int floor = DungeonIdle(r) ? r.Dungeon().Floor : DeepestPoint(r, kDeepestFloor) / kFloorsPerCode;
    // The money left once the leg is over goes into status-ups; spent on every trip home, it would leave the shop
    // none for the next tier of equipment, which gives more.
    return (InHubMenu(r) || EscapeToTown(r)) && OpenChests(r, floor) && Grind(r, floor, level, points, atLeast)
        && (InHubMenu(r) || EscapeToTown(r)) && Prepare(r, points) && StatusUp(r);
}

} // namespace road
