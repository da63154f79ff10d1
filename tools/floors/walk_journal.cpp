/*
 * Works out which flags, items, members and enemy records an event's rows can store to, snapshots
 * those entries, and later reports or undoes the changes. TargetsOf turns rows into id lists; a
 * WalkJournal built from them before the walk keeps one value per id at the same position. After
 * the walk, Writes has to come before Restore, which wipes out the differences it looks for.
 */
#include "floors/walk_journal.h"

#include "dungeon/event_list.h"
#include "party/party.h"
#include "tables/equip_list.h"

#include <algorithm>

namespace {

// FlagBefore's binary search needs the order, and without duplicates Writes reports a flag once.
void SortUnique(std::vector<int>& ids)
{
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

template <typename Table> std::vector<int> Kept(const std::vector<int>& ids, const Table& table)
{
    std::vector<int> values;
    values.reserve(ids.size());
    for (const int id : ids)
        values.push_back(table[id]);
    return values;
}

template <typename Table> void PutBack(const std::vector<int>& ids, const std::vector<int>& values, Table& table)
{
    for (size_t i = 0; i < ids.size(); ++i)
        table[ids[i]] = values[i];
}

} // namespace

WalkTargets TargetsOf(const EventRows& rows)
{
    WalkTargets targets;
    // Drops ids outside the table, because Kept and PutBack index with them unchecked.
    const auto add = [](std::vector<int>& ids, int id, int size) {
        if (id >= 0 && id < size)
            ids.push_back(id);
    };
    for (const Store& store : StoresMade(rows)) {
        switch (store.kind) {
        case StoreKind::Flag:
        case StoreKind::ToggleFlag: add(targets.flags, store.id, CEventList::kFlagCount); break;
        case StoreKind::ItemSet:
        case StoreKind::ItemAdd:
        case StoreKind::ItemSubtract:
        case StoreKind::ItemZero:
        case StoreKind::ItemSetIfZero: add(targets.items, store.id, kItemIds); break;
        case StoreKind::Join: add(targets.members, store.id, kRosterSize); break;
        case StoreKind::BossRecord: add(targets.enemies, store.id, kEnemyNumbers); break;
        }
    }
    for (std::vector<int>* ids : { &targets.flags, &targets.items, &targets.members, &targets.enemies })
        SortUnique(*ids);
    return targets;
}

// The journal refers to the caller's targets instead of copying them, so they must outlive it and
// stay unchanged.
WalkJournal::WalkJournal(const WalkTargets& targets, const CEventList& events, const CParty& party)
    : targets(targets),
      flags(Kept(targets.flags, events.EventFlag)),
      num(Kept(targets.items, EquipNum)),
      obtained(Kept(targets.items, EquipObtained)),
      joined(Kept(targets.members, party.JoinedFlag)),
      defeats(Kept(targets.enemies, party.DefeatCount))
{
}

int WalkJournal::FlagBefore(int flag, const CEventList& events) const
{
    if (flag < 0 || flag >= CEventList::kFlagCount)
        return 0;
    const auto at = std::ranges::lower_bound(targets.flags, flag);
    // A flag that is not a target cannot have been written by the walk, so its current value still
    // holds. With targets 3 and 7, asking for 5 lands on 7, which differs, and reads events.
    return at != targets.flags.end() && *at == flag ? flags[size_t(at - targets.flags.begin())]
                                                    : events.EventFlag[flag];
}

// Compares end values only, so a flag changed and then changed back is not listed.
FlagChanges WalkJournal::Writes(const CEventList& events) const
{
    FlagChanges writes;
    for (size_t i = 0; i < targets.flags.size(); ++i) {
        if (events.EventFlag[targets.flags[i]] != flags[i])
            writes.push_back({ targets.flags[i], events.EventFlag[targets.flags[i]] });
    }
    return writes;
}

void WalkJournal::Restore(CEventList& events, CParty& party) const
{
    PutBack(targets.flags, flags, events.EventFlag);
    // Item counts and obtained marks are globals, hence not parameters.
    PutBack(targets.items, num, EquipNum);
    PutBack(targets.items, obtained, EquipObtained);
    PutBack(targets.members, joined, party.JoinedFlag);
    PutBack(targets.enemies, defeats, party.DefeatCount);
}
