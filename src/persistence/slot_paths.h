// Where a save slot lives on disk, and how a whole slot is replaced at once.
#pragma once

#include "dungeon/floor_count.h"
#include "persistence/slot_commit.h"

#include <filesystem>
#include <string>

inline constexpr int kSaveSlotCount = 5;
/// Roster numbers 1 to 48 have character files.
inline constexpr int kSavedRosterCount = 48;

constexpr bool IsSaveSlot(int slot)
{
    return slot >= 1 && slot <= kSaveSlotCount;
}

/// save/saveN in the game folder. When a save was cut off between moving the old folder away and moving the new one
/// in, puts the old one back first.
std::filesystem::path SlotFolder(int slot);
std::filesystem::path SlotFile(int slot, const std::string& name);

/// Byte 0 of the slot's header: 1 for a slot that holds a game, 0 for a slot without a header or with an empty one.
/// Read through SlotFolder, so a save cut off between its renames is put back and listed.
int SlotUsedMark(int slot);

/// Cnn.vqs of a roster number, Dnn.txt of a floor's copy, data/ODnn.txt of a floor's explored map (floors 1 to
/// kFloorCount; an empty path for any other, which no file store opens).
std::string CharacterFileName(int rosterNumber);
std::string FloorCopyName(int floor);
const std::filesystem::path& ExploredMapPath(int floor);

/// A new slot folder built beside the real one and swapped in whole by Commit, so that a save cut off at any point
/// leaves either the previous slot or the new one, never a mix. Without Commit the folder is removed.
///
/// Power loss: Commit syncs the file system (every staged file) and the staging folder before the swap, and the saves
/// folder after it, so a save that returned Done is on disk: the swap is only a change of the saves folder's entries,
/// which the disk may otherwise not hold yet when the power goes. A power loss at any earlier point leaves the
/// previous slot (tests/persistence/save_durability_test.cpp plays one after every file operation of a save).
class SlotStaging {
public:
    explicit SlotStaging(int slot);
    ~SlotStaging();
    SlotStaging(const SlotStaging&) = delete;
    SlotStaging& operator=(const SlotStaging&) = delete;

    std::filesystem::path File(const std::string& name) const { return staging / name; }
    SlotCommit Commit();

private:
    std::filesystem::path folder;
    std::filesystem::path staging;
};
