// Reading a whole file for a test's comparisons.
#pragma once

#include <filesystem>
#include <string>

/// The file's bytes as they are on disk; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
