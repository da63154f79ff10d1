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
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <system_error>

namespace {

// The notice flashes the cells unlocked since the game was started or loaded, not those of the game before.
void ForgetUnlockFlashes(CSystem& system)
{
    std::fill(std::begin(system.town->UnlockFlash), std::end(system.town->UnlockFlash), 0);
}

// Puts the explored map of every floor into data/; false, with a message, when data/ did not take them all. Only the
// maps that changed are written and synced: loading the game just saved, or the same one again, writes nothing.
bool WriteExploredMaps(int slot)
{
    bool written = true;
    bool changed = false;
    for (int floor = 1; floor <= kFloorCount && written; ++floor) {
        const ExploredMapUpdate update = UpdateExploredMap(floor, SlotFloorMap(slot, floor));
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
    const bool mapsWritten = WriteExploredMaps(0);
    system.dungeon->DefeatMarks.fill(0);
    return mapsWritten;
}

// A slot is read only when every party file is there and no longer than its layout: older versions wrote shorter
// files, whose missing bytes the reader takes as -1, but nothing ever wrote a longer one.
bool SlotIsReadable(int slot, const std::filesystem::path& folder)
{
    for (const SlotFileLayout& layout : SlotPartyFiles()) {
        const FileEntry entry = Files().Look(folder / layout.name);
        if (entry.kind != FileEntry::Kind::File || entry.size == 0
            || entry.size > static_cast<uintmax_t>(LayoutSize(layout.runs))) {
            std::fprintf(stderr, "Save slot %d cannot be loaded: %s is missing or damaged.\n", slot, layout.name);
            return false;
        }
    }
    return true;
}

} // namespace

bool CSystem::LoadSlot(int slot)
{
    if (slot == 0)
        return StartNewGame(*this);
    // The explored maps go first, so that a data/ folder that cannot take them refuses the load before anything
    // changed, instead of pairing this save with the maps of another game.
    if (!IsSaveSlot(slot))
        return false;
    // Found once: each of the sixty files read below would otherwise look for the folder again.
    const std::filesystem::path folder = SlotFolder(slot);
    if (!SlotIsReadable(slot, folder)) {
        NoteLoadRefusal(LoadRefusal::DamagedSlot);
        return false;
    }
    if (!WriteExploredMaps(slot)) {
        NoteLoadRefusal(LoadRefusal::UnwritableData);
        return false;
    }
    NoteLoadRefusal(LoadRefusal::None);
    SlotRecord record{ this };
    for (const SlotFileLayout& layout : SlotPartyFiles())
        ReadLayoutFile(folder / layout.name, layout.runs, record);
    for (int n = 1; n <= kSavedRosterCount; ++n)
        ReadCharacterFile(folder / CharacterFileName(n), *party->Characters[n]);
    RepairLoadedIndices(*this);
    RepairLoadedSlot(*this, record.saveVersion);
    ForgetUnlockFlashes(*this);
    return true;
}
