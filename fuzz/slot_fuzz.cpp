// The slot loader on a saved new game whose one file the input replaces (the first byte picks a party file or a
// character file, the rest is its content), then what the game does next with what was read: the town's hub entry,
// which recomputes every character, and a battle played to its end (fuzz_play.h) whenever the battle can read the
// replaced file. The world is built once; each input puts its one file back afterwards, and the next load replaces
// the whole saved state.
#include "fuzz_play.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kPartyFiles[] = { "PCF01.vqs", "PAM01.vqs", "PAC01.vqs", "PKO01.vqs", "PPC01.vqs", "FOE01.vqs",
    "PEX01.vqs", "EVF01.vqs", "EEF01.vqs", "EEN01.vqs" };
constexpr size_t kPartyFileCount = std::size(kPartyFiles);
constexpr size_t kCharacterFiles = 48;

std::string ChosenFile(size_t chosen)
{
    if (chosen < kPartyFileCount)
        return FuzzPath("save/save1/") + kPartyFiles[chosen];
    char name[16];
    std::snprintf(name, sizeof name, "C%02zu.vqs", chosen - kPartyFileCount + 1);
    return FuzzPath("save/save1/") + name;
}

// The files of a new game saved at once; each input changes one of them and puts it back afterwards.
const std::vector<std::vector<unsigned char>>& PristineFiles()
{
    static const auto files = [] {
        if (!SaveNewGameWithoutMaps(FuzzWorld()))
            std::abort();
        std::vector<std::vector<unsigned char>> bytes;
        for (size_t i = 0; i < kPartyFileCount + kCharacterFiles; ++i)
            bytes.push_back(ReadStoredFile(ChosenFile(i), Files().Look(ChosenFile(i)).size));
        return bytes;
    }();
    return files;
}

// A battle reads the records of the characters who joined (their experience, their skills) or stand in the formation
// (its units, its write-back) and nobody else's. A character file of anyone else changes nothing the battle reads, so
// its battle would be the untouched party's, which the inputs that pick a party file or a member's file fight anyway:
// most files of a new game are such characters', and their battles were two thirds of this target's time. Asked of
// the party as loaded, so that a file whose load brought its character into the party is fought.
bool BattleReads(size_t chosen, const CParty& party)
{
    if (chosen < kPartyFileCount)
        return true;
    const int roster = int(chosen - kPartyFileCount) + 1;
    return party.JoinedFlag[roster] != 0
        || std::ranges::find(party.FormationSlots, roster) != std::end(party.FormationSlots);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzGame& world = FuzzWorldGame();
    const auto& pristine = PristineFiles();
    const BattleDrawing drawing(SeedFromInput(data, size));
    const size_t chosen = data[0] % pristine.size();
    // Put straight into the store: a stream to write them through would cost a buffer each time.
    const std::string path = ChosenFile(chosen);
    world.memory.Put(path, { reinterpret_cast<const char*>(data + 1), size - 1 });
    if (world.game->System->LoadSlot(1)) {
        PlayHubEntry(*world.game);
        if (BattleReads(chosen, *world.game->Party))
            PlayBattle(*world.game, drawing);
    }
    world.memory.Put(path, { reinterpret_cast<const char*>(pristine[chosen].data()), pristine[chosen].size() });
    return 0;
}
