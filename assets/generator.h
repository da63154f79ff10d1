// Writes the game folder: every file of the asset list that is missing or a stale stand-in of its own, and the save
// folders.
#pragma once

#include "asset_list.h"

#include <span>
#include <string>
#include <vector>

namespace assets {

struct GenerateReport {
    int written = 0; // files made by this run
    int refreshed = 0; // stand-ins of an older art that this run replaced
    int repaired = 0; // stand-ins this generator wrote whose bytes were damaged since, written again
    int current = 0; // stand-ins of ours already as this build draws them
    int kept = 0; // files of someone else's that were there already and were left alone
    std::vector<std::string> errors; // one line per file that could not be written
};

/// Writes every missing file of the list under folder and creates save/ and save/save1 ... save5 when missing.
/// A file it made before (listed in the folder's .make-assets-manifest with what it wrote) is made again when the
/// art or the file's row has changed since, or when its bytes differ from what was written while its size and first
/// bytes are still the same (damaged on the disk, not replaced). Every other file that exists is kept as it is: one
/// whose size or first bytes differ is someone's own. save/ is never written. threads 0 uses every core.
GenerateReport GenerateAssets(const std::string& folder, int threads = 0);
/// The same for the given entries only.
GenerateReport GenerateAssets(const std::string& folder, std::span<const AssetEntry> list, int threads = 0);

} // namespace assets
