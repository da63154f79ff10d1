// What a save left in its slot, which the town's save page and standard error both tell.
#pragma once

#include <cerrno>

/// The new save is on disk; it was refused and the slot holds what it held before (a save, or nothing); or the disk
/// refused to sync the swap and it could not be undone, so the slot holds the new save but a power loss may bring
/// back what it held before.
enum class SlotCommit { Done, Refused, Unconfirmed };

/// Why the disk refused a save, as far as the system said.
enum class DiskRefusal { Unstated, NoSpace, ReadOnly };

/// A save's outcome, with what the player needs to know beside it.
struct SaveReport {
    SlotCommit commit = SlotCommit::Done;
    /// The slot held a save before this one: a refused save leaves it, or leaves the slot empty.
    bool hadSave = true;
    /// The errno of the first file operation the disk refused; 0 when none failed or none said why.
    int error = 0;
};

constexpr DiskRefusal RefusalOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return DiskRefusal::NoSpace;
    case EROFS:
    case EACCES:
    case EPERM: return DiskRefusal::ReadOnly;
    default: return DiskRefusal::Unstated;
    }
}
