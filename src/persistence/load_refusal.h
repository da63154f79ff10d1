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

/// The refusal's two lines, while there is one, on a band right of the slot columns and above the header's panel,
/// where the title's and the town's load pages show nothing else.
void DrawLoadRefusal(const CSystem& system);

/// Where the settings notice stands: a band over the bottom of the screen.
inline constexpr int kBottomNoticeBand = 548;

/// A line of text in a dark band from `top` down, across the screen.
void DrawNoticeBand(const CSystem& system, int top, const char* text);
