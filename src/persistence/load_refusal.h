// Why the last load of a save slot was refused, so that the load pages can say it on screen; standard error names the
// file. A load that goes through, or a look at a slot's header (the pages show one whenever the cursor moves or the
// page opens), forgets it.
#pragma once

class CSystem;

/// DamagedSlotSeen: not a load refused but a look at a slot that a load would refuse.
enum class LoadRefusal { None, DamagedSlot, UnwritableData, DamagedSlotSeen };

LoadRefusal LastLoadRefusal();
/// A slot a load would refuse, or one whose header is gone while its other files are there; false for an empty slot
/// and a sound one. Changes nothing on disk.
bool SlotIsDamaged(int slot);
void NoteLoadRefusal(LoadRefusal refusal);

/// Where the title's load page shows the refusal: over the bottom of the screen.
inline constexpr int kLoadRefusalBottomBand = 548;

/// The refusal's line in a band from `top` down, across the screen, while there is one.
void DrawLoadRefusal(const CSystem& system, int top = kLoadRefusalBottomBand);
