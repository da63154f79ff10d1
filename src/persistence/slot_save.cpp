#include "party/party.h"
#include "persistence/atomic_file.h"
#include "persistence/character_file.h"
#include "persistence/file_store.h"
#include "persistence/floor_map_copy.h"
#include "persistence/load_refusal.h"
#include "persistence/slot_files.h"
#include "persistence/slot_paths.h"
#include "system/system.h"
#include "town/town.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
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

bool Reported(bool written, const char* what, int slot)
{
    if (!written)
        std::fprintf(stderr, "Could not write the %s of save slot %d; the slot keeps its previous save.\n", what, slot);
    return written;
}

SlotCommit Reported(SlotCommit commit, int slot)
{
    if (commit == SlotCommit::Unconfirmed)
        std::fprintf(stderr,
            "The disk did not confirm save slot %d: the slot holds the new save, but a power loss may bring back the "
            "previous one.\n",
            slot);
    else if (commit == SlotCommit::PreviousKept)
        Reported(false, "files", slot);
    return commit;
}

} // namespace

SlotCommit CSystem::CommitSlot(int slot)
{
    if (!IsSaveSlot(slot))
        return SlotCommit::PreviousKept;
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
    return Reported(written ? staging.Commit() : SlotCommit::PreviousKept, slot);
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
    return Reported(WriteSlotFile(SlotFile(slot, kHeaderName), SlotHeaderLayout(), *this), "header", slot);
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
}
