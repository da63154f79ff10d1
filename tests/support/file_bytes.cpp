/*
 * Copies a file's bytes unchanged, through a string stream, into one string.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <sstream>

std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
