// What a save left in its slot, which the town's save page and standard error both tell.
#pragma once

/// The new save is on disk; it was refused and the slot keeps its previous save; or the disk refused to sync the swap
/// and it could not be undone, so the slot holds the new save but a power loss may bring back the previous one.
enum class SlotCommit { Done, PreviousKept, Unconfirmed };
