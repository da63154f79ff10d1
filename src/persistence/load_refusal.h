// Why the last load of a save slot was refused, so that the load pages can say it on screen; standard error names the
// file. A load that goes through, or a look at a slot's header (the pages show one whenever the cursor moves or the
// page opens), forgets it.
#pragma once

class CSystem;

enum class LoadRefusal { None, DamagedSlot, UnwritableData };

LoadRefusal LastLoadRefusal();
void NoteLoadRefusal(LoadRefusal refusal);

/// Where the title's load page shows the refusal: over the bottom of the screen.
inline constexpr int kLoadRefusalBottomBand = 548;

/// A line of text in a dark band from `top` down, across the screen.
void DrawNoticeBand(const CSystem& system, int top, const char* text);

/// The refusal's line in a band from `top` down, across the screen, while there is one.
void DrawLoadRefusal(const CSystem& system, int top = kLoadRefusalBottomBand);
