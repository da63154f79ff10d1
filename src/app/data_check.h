// The start-up look over the game folder: every file the game needs is there and opens as its kind.
#pragma once

#include "asset_list.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One file of the folder that the game cannot use, with why ("missing" or "damaged").
struct DataProblem {
    std::string path;
    std::string_view why; ///< compared by its text: equal literals need not share an address

    bool operator==(const DataProblem&) const = default;
};

/// Looks at each listed file under `folder`: it must exist and open as its kind (a PNG with its signature and its end
/// chunk, a WAV with its RIFF header holding no more than the file, an Ogg stream that ends on its last page). Only
/// the first and last bytes are read, so the whole list takes a moment; a file of another size than the generated one
/// is fine.
std::vector<DataProblem> FindDataProblems(const std::string& folder, std::span<const assets::AssetEntry> files);

/// The floor maps data/TDnn.txt and MDnn.txt of every floor, read through the file store: each must be 128 lines of
/// 128 cells.
std::vector<DataProblem> FindFloorMapProblems(const std::string& folder);

/// A warning when the listed pictures under `folder`, decoded together, would pass the picture budget (pictures that
/// find no room in it are refused as they load), naming the largest; empty when they fit in it together.
/// Only the pictures' headers are read.
std::string PictureBudgetWarning(const std::string& folder, std::span<const assets::AssetEntry> files);

/// Every problem of the game folder in one message on standard error, naming the folder and what to run; empty
/// when there is nothing to say.
std::string DataProblemMessage(const std::string& folder, const std::vector<DataProblem>& problems);
