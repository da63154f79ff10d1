// The party files of a save slot and its header, each one layout table shared by the writer and the reader.
#pragma once

#include "persistence/field_layout.h"

#include <span>

class CSystem;

/// The format version the game writes; older slots are upgraded when they are loaded.
inline constexpr int kSaveVersion = 16;

/// The game state a slot's party files carry, reached through the system's managers; `saveVersion` takes the version
/// byte of a slot being read.
struct SlotRecord {
    CSystem* system;
    int64_t saveVersion = kSaveVersion;
};

struct SlotFileLayout {
    const char* name;
    std::span<const FieldRun<SlotRecord>> runs;
};

/// PCF01.vqs to EEN01.vqs, in the order they are written and read.
std::span<const SlotFileLayout> SlotPartyFiles();

/// The layout of SHD01.vqs, 21 bytes: written from the game state, read into the town's `SlotHeader`.
std::span<const FieldRun<SlotRecord>> SlotHeaderLayout();
