// A whole game built on the headless backend, with helpers to fill every saved field and to compare saved state.
#pragma once

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "support/game_harness.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/town.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened yields an empty vector, not an error, so callers that index into
// the result need the file to exist.
inline Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Creates missing parent folders and replaces the whole file. Binary mode keeps the map rows' line
// ends as they are given.
inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// Writes `value` big-endian into `width` bytes at `offset`, as a fixture is built by hand.
inline void Put(Bytes& bytes, size_t offset, int width, uint64_t value)
{
    // Fills from the last byte back: 0x1234 in width 2 puts 0x34 at offset + 1, then 0x12 at
    // offset. Bits above the width are dropped, and at() throws past the end, since the vector is
    // not grown.
    for (int k = width - 1; k >= 0; --k, value >>= 8)
        bytes.at(offset + k) = static_cast<uint8_t>(value & 0xFF);
}

/// Every file under a folder, by relative path, with its bytes.
inline std::map<std::string, Bytes> FolderContents(const std::filesystem::path& folder)
{
    std::map<std::string, Bytes> files;
    // Iterating a missing folder would throw. It gives an empty map instead, equal to that of a
    // folder without files.
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
    return files;
}

class SlotWorld : public testing::Test {
protected:
    /// The floors' explored maps exist, unexplored, as a new game leaves them: a save copies them.
    SlotWorld()
    {
        // 128 rows of 128 dots with a line end of two bytes make 16640 bytes for each of the 21
        // floors.
        Bytes unexplored;
        for (int row = 0; row < 128; ++row) {
            unexplored.insert(unexplored.end(), 128, '.');
            unexplored.insert(unexplored.end(), { '\r', '\n' });
        }
        for (int floor = 1; floor <= 21; ++floor)
            WriteBytes(ExploredMap(floor), unexplored);
    }

    CSystem& system() { return harness.system(); }
    CParty& party() { return *harness.system().party; }
    CTown& town() { return *harness.system().town; }
    CDungeon& dungeon() { return *harness.system().dungeon; }
    CEventList& events() { return *harness.system().eventList; }
    CCharacter& character(int n) { return *party().Characters[n]; }

    std::filesystem::path Root() const { return harness.folder(); }
    std::filesystem::path SlotPath(int slot, const std::string& name) const
    {
        // An empty name leaves a trailing separator, so parent_path() of the result is the slot
        // folder itself.
        return Root() / "save" / ("save" + std::to_string(slot)) / name;
    }
    std::filesystem::path ExploredMap(int floor) const
    {
        char name[16];
        std::snprintf(name, sizeof name, "OD%02d.txt", floor);
        return Root() / "data" / name;
    }

    /// Sets every field a slot carries to a value that differs from a new game's, in ranges the loader keeps,
    /// and with the flags and records the load repairs already in their repaired state.
    void FillSavedState(int seed = 0)
    {
        CParty& p = party();
        for (int n = 0; n < 100; ++n)
            p.JoinedFlag[n] = (n + seed) % 3 == 0 ? 0 : 1;
        // Seed 1 would leave roster 29 out, since (29 + 1) % 3 is 0, and the load could then
        // restore key items the pattern leaves at 0.
        p.JoinedFlag[29] = 1;
        for (int i = 0; i < 200; ++i) {
            p.AchievementState[i] = (i + seed) % 3;
            p.AchievementNew[i] = (i + seed) % 2;
        }
        // Runs from 1 to 999: no record is 0, so the load has none to fill in, and none passes the
        // limit of 9999.
        for (int i = 0; i < 10000; ++i)
            p.DefeatCount[i] = 1 + (i * 7 + seed) % 999;
        // Joined characters, each once, as the load keeps them.
        for (int i = 0, n = seed % 5; i < 12; ++i) {
            // n rises before each look and never goes back, so no member repeats. Seed 0 leaves
            // out the multiples of 3 and gives 1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17.
            do
                ++n;
            while (p.JoinedFlag[n] == 0);
            p.FormationSlots[i] = n;
        }
        for (int i = 0; i < 1000; ++i)
            dungeon().DefeatMarks[i] = static_cast<int8_t>((i + seed) % 14);
        // Several of these totals need more than 32 bits, so a save that narrowed them would not
        // read back equal.
        p.TotalExp = 123456789012LL + seed;
        p.BattleMoneyTotal = 98765432101LL;
        p.Money = 4444444444LL;
        p.BattlesWon = 2000000001;
        p.Wipes = 17;
        system().PlaySeconds = 360000 + seed;
        p.ChestsOpened = 301;
        p.ItemsCrafted = 45;
        p.StatReserve = 6;
        p.DeepestFloor = 21;
        p.LockedChestsOpened = 12;
        p.Escapes = 77;
        p.Dives = 88;
        p.DropsReceived = 999;
        p.WanderersDefeated = 55;
        p.StepsWalked = 5000000000LL;
        p.ShopSpent = 7000000;
        p.SalesEarned = 800000;
        p.BestDiveExp = 9000000000LL;
        p.BestDiveMoney = 1234567;
        p.BestDiveDrops = 40;
        p.StatusUpsBought = 3000000000LL;
        p.BestDiveVictories = 60;
        p.BestDiveEscapes = 7;
        p.HardMode = 1;
        // Joined characters, each once in a favourite, with a front row and a few empty seats.
        for (int i = 0; i < 3; ++i) {
            town().FavouriteUsed[i] = 1;
            for (int j = 0, n = seed % 5 + 10 * i; j < 12; ++j) {
                do
                    ++n;
                while (p.JoinedFlag[n] == 0);
                // An empty seat still uses up its member: with seed 0 the first favourite is 1, 2,
                // 4, 5, 0, 8, 10, 11, 13, 0, 16, 17.
                town().FavouriteSlots[i][j] = j % 5 == 4 ? 0 : n;
            }
        }
        for (int i = 0; i < 10000; ++i)
            events().EventFlag[i] = (i + seed) % 3;
        // The pattern alone would put flag 53 at 2 with seed 0 but at 0 with seed 1, and the load
        // would then arm the added content over other flags.
        for (const int flag : { 53, 1415, 1416, 1417, 1420, 1610, 1612, 1710, 1811 })
            events().EventFlag[flag] = 2;
        for (int i = 0; i < kItemIds; ++i) {
            EquipObtained[i] = (i + seed) % 2;
            // Stays at 999 or less, the most the load keeps for ids below 1000.
            EquipNum[i] = (i * 13 + seed) % 1000;
        }
        for (int n = 1; n <= 48; ++n)
            FillCharacter(character(n), n + seed);
    }

    static void FillCharacter(CCharacter& c, int seed)
    {
        c.Level = 100 + seed;
        c.Exp = 10000000000LL + seed;
        for (int i = 0; i < 14; ++i)
            c.StatPoints[i] = seed + i;
        for (int i = 0; i < 6; ++i)
            c.BonusAlloc[i] = 2 * seed + i;
        c.StyleId = 100 + seed % 16;
        for (int i = 0; i < 60; ++i)
            c.SkillSlots[i].Level = (seed + i) % 11;
        for (int i = 0; i < 20; ++i)
            c.AptitudeItemUses[i] = (seed + i) % 2;
        // The two point counts have opposite signs, and neighbouring characters swap them, so both
        // signs are saved for both fields. 70000 does not fit in 16 bits.
        c.SkillPoints = seed % 2 == 0 ? -seed : seed * 100;
        c.BonusPoints = seed % 2 == 0 ? 70000 + seed : -(70000 + seed);
        for (int i = 0; i < 8; ++i)
            c.Boosts[i] = (seed + i) % 11;
        c.SkillItemUses = seed % 200;
        c.BattlePoints = 100000 + seed;
        for (int i = 0; i < 4; ++i)
            c.EquipSlots[i] = (seed * 4 + i) % 1000;
    }

    // Built before the constructor's body runs, which already writes the maps into its folder.
    GameHarness harness;
};

/// Everything a slot carries, copied out of the managers so that two states can be compared.
struct SavedState {
    // The values carry no names, so equality rests on position: two captures compare only because
    // CaptureSavedState walks the fields in one fixed order.
    std::vector<int64_t> values;

    bool operator==(const SavedState&) const = default;
};

// A field added to the slot belongs both here and in FillSavedState; left out here, a lost value
// would go unnoticed. The explored maps are files and are not captured.
inline SavedState CaptureSavedState(CSystem& system)
{
    SavedState s;
    auto add = [&](auto first, auto last) {
        for (; first != last; ++first)
            s.values.push_back(static_cast<int64_t>(*first));
    };
    auto addOne = [&](int64_t value) { s.values.push_back(value); };
    CParty& p = *system.party;
    add(std::begin(p.JoinedFlag), std::end(p.JoinedFlag));
    add(std::begin(p.AchievementState), std::end(p.AchievementState));
    add(std::begin(p.AchievementNew), std::end(p.AchievementNew));
    add(std::begin(p.DefeatCount), std::end(p.DefeatCount));
    add(std::begin(p.FormationSlots), std::end(p.FormationSlots));
    add(system.dungeon->DefeatMarks.begin(), system.dungeon->DefeatMarks.end());
    // The casts give the braced list a single element type, without which the loop does not
    // compile.
    for (const int64_t v : { p.TotalExp, p.BattleMoneyTotal, p.Money, int64_t(p.BattlesWon), int64_t(p.Wipes),
             int64_t(system.PlaySeconds), int64_t(p.ChestsOpened), int64_t(p.ItemsCrafted), int64_t(p.StatReserve),
             int64_t(p.DeepestFloor), int64_t(p.LockedChestsOpened), int64_t(p.Escapes), int64_t(p.Dives),
             int64_t(p.DropsReceived), int64_t(p.WanderersDefeated), p.StepsWalked, p.ShopSpent, p.SalesEarned,
             p.BestDiveExp, p.BestDiveMoney, int64_t(p.BestDiveDrops), p.StatusUpsBought, int64_t(p.BestDiveVictories),
             int64_t(p.BestDiveEscapes), int64_t(p.HardMode) })
        addOne(v);
    add(std::begin(system.town->FavouriteUsed), std::end(system.town->FavouriteUsed));
    for (const auto& favourite : system.town->FavouriteSlots)
        add(std::begin(favourite), std::end(favourite));
    add(system.eventList->EventFlag.begin(), system.eventList->EventFlag.end());
    add(std::begin(EquipObtained), std::end(EquipObtained));
    add(std::begin(EquipNum), std::end(EquipNum));
    // Covers the same 48 characters that FillSavedState fills; index 0 is left out.
    for (int n = 1; n <= 48; ++n) {
        const CCharacter& c = *p.Characters[n];
        addOne(c.Level);
        addOne(c.Exp);
        add(std::begin(c.StatPoints), std::end(c.StatPoints));
        add(std::begin(c.BonusAlloc), std::end(c.BonusAlloc));
        addOne(c.StyleId);
        for (const SkillSlot& slot : c.SkillSlots)
            addOne(slot.Level);
        add(std::begin(c.AptitudeItemUses), std::end(c.AptitudeItemUses));
        addOne(c.SkillPoints);
        addOne(c.BonusPoints);
        add(std::begin(c.Boosts), std::end(c.Boosts));
        addOne(c.SkillItemUses);
        addOne(c.BattlePoints);
        add(std::begin(c.EquipSlots), std::end(c.EquipSlots));
    }
    return s;
}
