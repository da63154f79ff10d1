#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "persistence/atomic_file.h"
#include "persistence/character_file.h"
#include "persistence/file_store.h"
#include "persistence/floor_map_copy.h"
#include "persistence/load_refusal.h"
#include "persistence/slot_files.h"
#include "persistence/slot_paths.h"
#include "persistence/slot_repairs.h"
#include "system/system.h"
#include "tables/equip_list.h"
#include "town/town.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The notice flashes the cells unlocked since the game was started or loaded, not those of the game before.
void ForgetUnlockFlashes(CSystem& system)
{
    std::fill(std::begin(system.town->UnlockFlash), std::end(system.town->UnlockFlash), 0);
}

// The files a load opens in a slot folder, their paths built once for each folder: a load opens eighty of them, and a
// path built anew (its text and its list of parts) takes several allocations, which under the fuzz build's sanitizer
// cost more than reading the file.
struct SlotFilePaths {
    std::string folder;
    std::vector<std::filesystem::path> partyFiles; // in SlotPartyFiles' order
    std::array<std::filesystem::path, kSavedRosterCount + 1> characterFiles; // by roster number
    std::array<std::filesystem::path, kFloorCount + 1> floorCopies; // by floor
};

const SlotFilePaths& FilesIn(const std::filesystem::path& folder)
{
    // Per thread, as a game is, where a program plays games on several.
    thread_local SlotFilePaths paths;
    if (paths.folder != folder.native()) {
        paths.folder = folder.native();
        paths.partyFiles.clear();
        for (const SlotFileLayout& layout : SlotPartyFiles())
            paths.partyFiles.push_back(folder / layout.name);
        for (int n = 1; n <= kSavedRosterCount; ++n)
            paths.characterFiles[size_t(n)] = folder / CharacterFileName(n);
        for (int floor = 1; floor <= kFloorCount; ++floor)
            paths.floorCopies[size_t(floor)] = folder / FloorCopyName(floor);
    }
    return paths;
}

// Puts the explored map of every floor of a slot (a new game when `slot` is 0, whose floors are all unexplored) into
// data/; false, with a message, when data/ did not take them all. Only the maps that changed are written and synced:
// loading the game just saved, or the same one again, writes nothing.
bool WriteExploredMaps(int slot, const SlotFilePaths* paths)
{
    bool written = true;
    bool changed = false;
    for (int floor = 1; floor <= kFloorCount && written; ++floor) {
        const ExploredMapUpdate update
            = UpdateExploredMap(floor, slot == 0 ? std::nullopt : SlotFloorMap(paths->floorCopies[size_t(floor)]));
        written = update != ExploredMapUpdate::Failed;
        changed = changed || update == ExploredMapUpdate::Written;
    }
    written = written && (!changed || Files().SyncFileSystem(ExploredMapPath(1).parent_path()));
    if (!written)
        std::fprintf(stderr, "The explored maps in data/ could not be written; %s.\n",
            slot == 0 ? "the floors may show what another game explored" : "the save was not loaded");
    return written;
}

bool StartNewGame(CSystem& system)
{
    CParty& party = *system.party;
    std::fill(std::begin(party.JoinedFlag), std::end(party.JoinedFlag), 0);
    for (int n = 1; n <= 4; ++n)
        party.JoinedFlag[n] = 1;
    std::fill(std::begin(party.AchievementState), std::end(party.AchievementState), 0);
    std::fill(std::begin(party.AchievementNew), std::end(party.AchievementNew), 0);
    std::fill(std::begin(party.DefeatCount), std::end(party.DefeatCount), 0);
    std::fill(std::begin(party.FormationSlots), std::end(party.FormationSlots), 0);
    system.dungeon->DefeatMarks.fill(0);
    for (int i = 0; i < 4; ++i)
        party.FormationSlots[i] = i + 1;

    party.BattleMoneyTotal = party.TotalExp = 0;
    party.DeepestFloor = party.Wipes = party.BattlesWon = party.ChestsOpened = party.StatReserve = 0;
    party.ItemsCrafted = 0;
    party.StatusUpsBought = 0;
    party.WanderersDefeated = party.DropsReceived = party.Dives = party.Escapes = party.LockedChestsOpened = 0;
    party.BestDiveDrops = 0;
    party.BestDiveMoney = party.BestDiveExp = party.SalesEarned = party.ShopSpent = party.StepsWalked = 0;
    party.BestDiveEscapes = party.BestDiveVictories = 0;
    party.Money = 100;
    party.HardMode = 0;

    std::fill(std::begin(system.town->FavouriteUsed), std::end(system.town->FavouriteUsed), 0);
    for (auto& favourite : system.town->FavouriteSlots)
        std::fill(std::begin(favourite), std::end(favourite), 0);
    ForgetUnlockFlashes(system);
    system.PlaySeconds = 0;
    system.eventList->EventFlag.fill(0);
    system.eventList->ArmNewGameFlags();
    std::fill(std::begin(EquipNum), std::end(EquipNum), 0);
    std::fill(std::begin(EquipObtained), std::end(EquipObtained), 0);
    for (int n = 1; n <= kSavedRosterCount; ++n)
        system.LoadCharacter(0, n);
    const bool mapsWritten = WriteExploredMaps(0, nullptr);
    system.dungeon->DefeatMarks.fill(0);
    return mapsWritten;
}

// The first party file a load would refuse, or none: a slot is read only when every party file is there and no longer
// than its layout. Older versions wrote shorter files, whose missing bytes the reader takes as -1, but nothing ever
// wrote a longer one.
const SlotFileLayout* RefusedPartyFile(const SlotFilePaths& paths)
{
    for (size_t i = 0; i < SlotPartyFiles().size(); ++i) {
        const SlotFileLayout& layout = SlotPartyFiles()[i];
        const FileEntry entry = Files().Look(paths.partyFiles[i]);
        if (entry.kind != FileEntry::Kind::File || entry.size == 0
            || entry.size > static_cast<uintmax_t>(LayoutSize(layout.runs)))
            return &layout;
    }
    return nullptr;
}

bool SlotIsReadable(int slot, const SlotFilePaths& paths)
{
    const SlotFileLayout* refused = RefusedPartyFile(paths);
    if (refused != nullptr)
        std::fprintf(stderr, "Save slot %d cannot be loaded: %s is missing or damaged.\n", slot, refused->name);
    return refused == nullptr;
}

bool AnyPartyFileIsThere(const SlotFilePaths& paths)
{
    return std::any_of(paths.partyFiles.begin(), paths.partyFiles.end(),
        [](const std::filesystem::path& file) { return Files().Look(file).kind != FileEntry::Kind::Missing; });
}

} // namespace

bool SlotIsDamaged(int slot)
{
    if (!IsSaveSlot(slot))
        return false;
    const SlotFilePaths& paths = FilesIn(SlotFolder(slot));
    // A header that says the slot holds a game stands for files a load reads; without one, files left in the
    // folder are a save that lost its header, which the load pages would otherwise list as an empty slot.
    return SlotUsedMark(slot) >= 1 ? RefusedPartyFile(paths) != nullptr : AnyPartyFileIsThere(paths);
}

bool CSystem::LoadSlot(int slot)
{
    if (slot == 0)
        return StartNewGame(*this);
    // The explored maps go first, so that a data/ folder that cannot take them refuses the load before anything
    // changed, instead of pairing this save with the maps of another game.
    if (!IsSaveSlot(slot))
        return false;
    // Found once: each of the eighty files read below would otherwise look for the folder again.
    const SlotFilePaths& paths = FilesIn(SlotFolder(slot));
    if (!SlotIsReadable(slot, paths)) {
        NoteLoadRefusal(LoadRefusal::DamagedSlot);
        return false;
    }
    if (!WriteExploredMaps(slot, &paths)) {
        NoteLoadRefusal(LoadRefusal::UnwritableData);
        return false;
    }
    NoteLoadRefusal(LoadRefusal::None);
    SlotRecord record{ this };
    for (size_t i = 0; i < SlotPartyFiles().size(); ++i)
        ReadLayoutFile(paths.partyFiles[i], SlotPartyFiles()[i].runs, record);
    for (int n = 1; n <= kSavedRosterCount; ++n)
        ReadCharacterFile(paths.characterFiles[size_t(n)], *party->Characters[n]);
    RepairLoadedIndices(*this);
    RepairLoadedSlot(*this, record.saveVersion);
    ForgetUnlockFlashes(*this);
    return true;
}
