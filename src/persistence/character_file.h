// The character file of a save slot: what the player has changed about one roster character.
#pragma once

#include "persistence/atomic_file.h"
#include "persistence/field_layout.h"

#include <filesystem>
#include <span>

class CCharacter;

/// A character being written or read; `sign` carries a sign byte to the magnitude that follows it.
struct CharacterFileRecord {
    CCharacter* character;
    int64_t sign = 0;
};

/// The layout of Cnn.vqs, 373 bytes.
std::span<const FieldRun<CharacterFileRecord>> CharacterFileLayout();

/// The values of a character that has never been played: level 1 and everything the file holds 0. The skill ids
/// are kept.
void SetFreshCharacterValues(CCharacter& character);

/// Writes the file through a temporary one; false when it could not be written.
bool WriteCharacterFile(
    const std::filesystem::path& path, CCharacter& character, AtomicFile::Sync sync = AtomicFile::Sync::Each);
/// Reads the file into the character; a file that does not open gives the fresh values.
void ReadCharacterFile(const std::filesystem::path& path, CCharacter& character);
