#include "party/party.h"
#include "persistence/atomic_file.h"
#include "persistence/character_file.h"
#include "persistence/disk_errors.h"
#include "persistence/file_store.h"
#include "persistence/floor_map_copy.h"
#include "persistence/load_refusal.h"
#include "persistence/slot_files.h"
#include "persistence/slot_paths.h"
#include "system/system.h"
#include "town/town.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kHeaderName = "SHD01.vqs";

bool WriteSlotFile(const std::filesystem::path& path, std::span<const FieldRun<SlotRecord>> runs, CSystem& system,
    AtomicFile::Sync sync = AtomicFile::Sync::Each)
{
    AtomicFile file(path, sync);
    WriteLayout(file.Stream(), runs, SlotRecord{ &system });
    return file.Commit();
}

// The bytes of the slot header the game state gives.
std::vector<unsigned char> HeaderBytes(CSystem& system)
{
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    if (stream == nullptr)
        return {};
    WriteLayout(stream, SlotHeaderLayout(), SlotRecord{ &system });
    std::fclose(stream);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

SaveReport Reported(const SaveReport& report, int slot)
{
    const std::string because = Because(report.error);
    if (report.commit == SlotCommit::Unconfirmed)
        std::fprintf(stderr,
            "The disk did not confirm save slot %d%s: the slot holds the new save, but a power loss %s.\n", slot,
            because.c_str(), report.hadSave ? "may bring back the previous one" : "may leave the slot empty");
    else if (report.commit == SlotCommit::Refused)
        std::fprintf(stderr, "Could not write save slot %d%s; %s.\n", slot, because.c_str(),
            report.hadSave ? "the slot keeps its previous save" : "the slot stays empty");
    return report;
}

} // namespace

SaveReport CSystem::CommitSlot(int slot)
{
    if (!IsSaveSlot(slot))
        return { SlotCommit::Refused };
    const bool hadSave = SlotUsedMark(slot) >= 1;
    const DiskErrorWatch errors;
    SlotStaging staging(slot);
    constexpr auto kDeferred = AtomicFile::Sync::Deferred; // the staging folder is synced once, before the swap
    bool written = true;
    for (const SlotFileLayout& layout : SlotPartyFiles())
        written = written && WriteSlotFile(staging.File(layout.name), layout.runs, *this, kDeferred);
    for (int n = 1; n <= kSavedRosterCount && written; ++n)
        written = WriteCharacterFile(staging.File(CharacterFileName(n)), *party->Characters[n], kDeferred);
    // An explored map that cannot be read fails the save: storing the floor as unexplored would lose it.
    FloorMapGrid grid;
    for (int floor = 1; floor <= kFloorCount && written; ++floor)
        written
            = ReadExploredMap(floor, grid) && WriteFloorMapFile(staging.File(FloorCopyName(floor)), grid, kDeferred);
    // The header goes in with the rest, so the folder never pairs a new save with an old header; SaveSlotHeader then
    // writes the same bytes again.
    written = written && WriteSlotFile(staging.File(kHeaderName), SlotHeaderLayout(), *this, kDeferred);
    const SlotCommit commit = written ? staging.Commit() : SlotCommit::Refused;
    return Reported({ commit, hadSave, commit == SlotCommit::Done ? 0 : errors.Error() }, slot);
}

bool CSystem::SaveSlotHeader(int slot)
{
    if (!IsSaveSlot(slot))
        return false;
    // SaveSlot put the header in with the rest of the slot: when it already holds these bytes the save is complete,
    // and a failure to write them again must not report it as failed.
    // One byte past the header is enough to tell a longer file apart; a damaged file of any size is not read whole.
    const std::vector<unsigned char> header = HeaderBytes(*this);
    if (ReadStoredFile(SlotFile(slot, kHeaderName), header.size() + 1) == header)
        return true;
    const bool written = WriteSlotFile(SlotFile(slot, kHeaderName), SlotHeaderLayout(), *this);
    if (!written)
        std::fprintf(stderr, "Could not write the header of save slot %d; the slot keeps the header it had.\n", slot);
    return written;
}

void CSystem::LoadSlotHeader(int slot)
{
    NoteLoadRefusal(LoadRefusal::None);
    if (slot == 0)
        town->SlotHeader = {};
    if (!IsSaveSlot(slot))
        return;
    // A missing header reads as all bytes missing: a used mark of -1, an empty slot.
    SlotRecord record{ this };
    ReadLayoutFile(SlotFile(slot, kHeaderName), SlotHeaderLayout(), record);
    // The pages say so before the slot is tried, not only once its load is refused.
    if (SlotIsDamaged(slot))
        NoteLoadRefusal(LoadRefusal::DamagedSlotSeen);
}
