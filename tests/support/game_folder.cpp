#include "support/game_folder.h"

#include "asset_list.h"
#include "dungeon/floor_layout.h"
#include "generator.h"
#include "support/file_bytes.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A fingerprint of the list: when a picture's size or a path changes, the folder of an earlier build is out of
// date and is made again from scratch (the generator itself only adds missing files).
std::string ListStamp()
{
    size_t hash = 0;
    for (const assets::AssetEntry& e : assets::AssetList()) {
        std::ostringstream row;
        row << e.path << ' ' << int(e.look) << ' ' << e.width << 'x' << e.height << ' ' << e.across << 'x' << e.down;
        hash = hash * 1000003u ^ std::hash<std::string>{}(row.str());
    }
    return std::to_string(hash) + " " + std::to_string(assets::AssetList().size());
}

// Several test programs run at once; the first one generates while the others wait on the lock.
class FolderLock {
public:
    explicit FolderLock(const std::string& path) : fd(::open(path.c_str(), O_CREAT | O_RDWR, 0644))
    {
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock " + path);
    }
    ~FolderLock() { ::close(fd); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd;
};

std::string Generate()
{
    namespace fs = std::filesystem;
    const fs::path folder = VORLAINE_TEST_GAME_FOLDER;
    fs::create_directories(folder.parent_path());
    const FolderLock lock(folder.string() + ".lock");
    const fs::path stampFile = folder / ".asset-list-stamp";
    const std::string stamp = ListStamp();
    if (ReadFileBytes(stampFile) != stamp)
        fs::remove_all(folder);
    const assets::GenerateReport report = assets::GenerateAssets(folder.string());
    if (!report.errors.empty())
        throw std::runtime_error("the asset generator failed: " + report.errors.front());
    // The floors from their layouts, as make-floor-maps writes them.
    if (!WriteFloorMaps(folder.string(), VORLAINE_FLOOR_LAYOUTS))
        throw std::runtime_error("the floor maps could not be written");
    std::ofstream(stampFile) << stamp;
    return folder.string();
}

} // namespace

const std::string& GeneratedGameFolder()
{
    static const std::string folder = Generate();
    return folder;
}

void CopyFromGeneratedFolder(const std::string& part, const std::string& to)
{
    namespace fs = std::filesystem;
    const fs::path folder = GeneratedGameFolder();
    const FolderLock lock(folder.string() + ".lock");
    fs::copy(folder / part, to, fs::copy_options::recursive);
}

std::string PrivateGeneratedGameFolder()
{
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/vorlaine-game-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot create a temporary game folder");
    const fs::path folder = pattern;
    for (const fs::directory_entry& entry : fs::directory_iterator(GeneratedGameFolder())) {
        const fs::path name = entry.path().filename();
        if (name == "save" || !entry.is_directory())
            continue;
        if (name == "data")
            CopyFromGeneratedFolder(name.string(), (folder / name).string());
        else
            fs::create_directory_symlink(entry.path(), folder / name);
    }
    return folder.string();
}
