/*
 * Saves and loads one roster character as a fixed sequence of binary fields. A single table,
 * kCharacterFile, describes the file for both directions: each run gives a width, a count, a
 * getter for writing and setters for reading, and WriteLayout and ReadLayout walk it. Writing goes
 * through AtomicFile, which replaces the old file only on Commit. Reading fills the existing
 * record in place, and a file that cannot be read, or slot 0, gives the fresh values instead.
 */
#include "persistence/character_file.h"

#include "party/character.h"
#include "party/party.h"
#include "persistence/atomic_file.h"
#include "persistence/file_store.h"
#include "persistence/slot_paths.h"
#include "system/system.h"

#include <cstdio>
#include <memory>

namespace {

using CharacterRun = FieldRun<CharacterFileRecord>;

using namespace field_bounds;

// Makes a run for a single member, named at compile time. The lambdas capture nothing, so the
// table can hold them as plain functions; the bound applies only when a value is read back.
template <auto Field, FieldBound Bound = kAsRead> constexpr CharacterRun CharacterScalar(int width)
{
    return { width, 1, [](const CharacterFileRecord& r, int) -> int64_t { return r.character->*Field; },
        [](CharacterFileRecord& r, int, int64_t value) { StoreInBounds(r.character->*Field, value, Bound); } };
}

/// `count` entries of an array field from entry `First` on.
template <auto Field, FieldBound Bound = kAsRead, int First = 0>
constexpr CharacterRun CharacterArray(int width, int count)
{
    // The last function stores a whole run at once and has to give the same result as storing
    // entry by entry. With First = 6, entry 0 of the run is element 6 of the array.
    return { width, count,
        [](const CharacterFileRecord& r, int i) -> int64_t { return (r.character->*Field)[First + i]; },
        [](CharacterFileRecord& r, int i, int64_t value) {
            StoreInBounds((r.character->*Field)[First + i], value, Bound);
        },
        [](CharacterFileRecord& r, std::span<const int64_t> values) {
            StoreAllInBounds<Bound>(r.character->*Field, First, values);
        } };
}

// The two counters that can be negative are a sign byte and a magnitude; the sign counts only when it is exactly 1.
template <auto Field> constexpr CharacterRun Sign()
{
    // Reading leaves the sign in the record for the Magnitude run that follows, so the two must
    // stay next to each other in the table. A value of -5 is written as 1 and 5; a sign byte of 2
    // before the 5 would read back as +5.
    return { 1, 1, [](const CharacterFileRecord& r, int) -> int64_t { return r.character->*Field < 0 ? 1 : 0; },
        [](CharacterFileRecord& r, int, int64_t value) { r.sign = value; } };
}

template <auto Field, FieldBound Bound = kAsRead> constexpr CharacterRun Magnitude(int width)
{
    return { width, 1,
        [](const CharacterFileRecord& r, int) -> int64_t {
            // Widened to 64 bits first, so that negating the lowest value of a narrower field
            // cannot overflow.
            const int64_t value = r.character->*Field;
            return value < 0 ? -value : value;
        },
        [](CharacterFileRecord& r, int, int64_t value) {
            StoreInBounds(r.character->*Field, r.sign == 1 ? -value : value, Bound);
        } };
}

// The skill levels as StoreAllInBounds stores an array: 48 files of sixty levels each make up half of a load's fields.
UNTRACED_LOOP void StoreSkillLevels(CharacterFileRecord& r, std::span<const int64_t> values)
{
    // The levels are members of the separate slots rather than an array of their own, so the run
    // cannot be built with CharacterArray. The span must not be longer than SkillSlots.
    for (size_t i = 0; i < values.size(); ++i)
        StoreInBounds(r.character->SkillSlots[i].Level, values[i], kSkillLevel);
}

// The same split as in CParty::StatusUpCost, where kinds 0 to 5 and 6 to 13 are priced
// differently. Here it gives the two parts of StatPoints different bounds, while in the file they
// stay one unbroken sequence.
constexpr int kPricedStats = 6; // HP, attack, defence, magic, mind, speed; the affinities follow

// Order and widths are the file format: a change to one run shifts every field after it in files
// already saved. With 14 kinds of stat points and 60 skill slots the fields take 273 bytes, and
// the last run, tied to no field, adds 100 to make 373.
const CharacterRun kCharacterFile[] = {
    CharacterScalar<&CCharacter::Level, kLevel>(4),
    CharacterScalar<&CCharacter::Exp, kAmount>(8),
    CharacterArray<&CCharacter::StatPoints, kStatSteps>(4, kPricedStats),
    CharacterArray<&CCharacter::StatPoints, kAffinitySteps, kPricedStats>(4, kStatPointKinds - kPricedStats),
    CharacterArray<&CCharacter::BonusAlloc, kBonusAlloc>(4, 6),
    CharacterScalar<&CCharacter::StyleId>(4),
    { 2, kSkillSlots, [](const CharacterFileRecord& r, int i) -> int64_t { return r.character->SkillSlots[i].Level; },
        [](CharacterFileRecord& r, int i, int64_t value) {
            StoreInBounds(r.character->SkillSlots[i].Level, value, kSkillLevel);
        },
        StoreSkillLevels },
    CharacterArray<&CCharacter::AptitudeItemUses>(1, 20),
    Sign<&CCharacter::SkillPoints>(),
    Magnitude<&CCharacter::SkillPoints>(2),
    Sign<&CCharacter::BonusPoints>(),
    Magnitude<&CCharacter::BonusPoints, kBonusPoints>(4),
    CharacterArray<&CCharacter::Boosts>(2, 8),
    CharacterScalar<&CCharacter::SkillItemUses>(1),
    CharacterScalar<&CCharacter::BattlePoints, kCounter>(4),
    CharacterArray<&CCharacter::EquipSlots>(2, 4),
    { 1, 100, nullptr, nullptr },
};

} // namespace

std::span<const FieldRun<CharacterFileRecord>> CharacterFileLayout()
{
    return kCharacterFile;
}

// With Sync::Each, false does not prove that the old file is still there: a folder that fails to
// sync is reported after the rename. With Sync::Deferred the caller still has to sync before the
// file can be relied on to survive a crash.
bool WriteCharacterFile(const std::filesystem::path& path, CCharacter& character, AtomicFile::Sync sync)
{
    AtomicFile file(path, sync);
    // The sign member stays unused here, because the getters work the sign out from the character
    // itself.
    WriteLayout(file.Stream(), CharacterFileLayout(), CharacterFileRecord{ &character });
    return file.Commit();
}

void ReadCharacterFile(const std::filesystem::path& path, CCharacter& character)
{
    // Decoded where the store holds the bytes: a load reads 48 of these files.
    const bool read = Files().Holds(path, size_t(LayoutSize(CharacterFileLayout())), [&character](auto bytes) {
        // The lambda returns true whatever the bytes hold, so `read` tells only whether the file
        // could be read. A file shorter than the layout therefore does not lead to the fresh
        // values below.
        CharacterFileRecord record{ &character };
        ReadLayout(bytes, CharacterFileLayout(), record);
        return true;
    });
    if (!read)
        SetFreshCharacterValues(character);
}

// Resets each field that the layout stores, and no others. Records are reused from one load to the
// next, so a field added to the layout but not here would keep its value from the game before.
void SetFreshCharacterValues(CCharacter& c)
{
    c.Level = 1;
    c.Exp = 0;
    for (auto& points : c.StatPoints)
        points = 0;
    for (auto& points : c.BonusAlloc)
        points = 0;
    c.StyleId = 0;
    for (auto& slot : c.SkillSlots)
        slot.Level = 0;
    for (auto& uses : c.AptitudeItemUses)
        uses = 0;
    c.SkillPoints = 0;
    c.BonusPoints = 0;
    for (auto& boost : c.Boosts)
        boost = 0;
    c.SkillItemUses = 0;
    c.BattlePoints = 0;
    for (auto& item : c.EquipSlots)
        item = 0;
}

bool CSystem::SaveCharacter(int slot, int rosterNumber)
{
    if (!IsSaveSlot(slot) || rosterNumber < 1 || rosterNumber > kSavedRosterCount)
        return false;
    return WriteCharacterFile(SlotFile(slot, CharacterFileName(rosterNumber)), *party->Characters[rosterNumber]);
}

// Slot 0 stands for a new game and touches no file. Any other number that is not a save slot
// leaves the character as it was.
void CSystem::LoadCharacter(int slot, int rosterNumber)
{
    if (rosterNumber < 1 || rosterNumber > kSavedRosterCount)
        return;
    CCharacter& character = *party->Characters[rosterNumber];
    if (slot == 0)
        SetFreshCharacterValues(character);
    else if (IsSaveSlot(slot))
        ReadCharacterFile(SlotFile(slot, CharacterFileName(rosterNumber)), character);
}
