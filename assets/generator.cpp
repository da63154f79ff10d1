#include "generator.h"

#include "asset_list.h"
#include "picture_painter.h"
#include "platform/png_io.h"
#include "sound_synth.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace assets {

namespace {

    namespace fs = std::filesystem;

    bool WriteEntry(const AssetEntry& entry, const std::string& target)
    {
        switch (entry.kind) {
        case AssetKind::Sound: return WriteWav(target, SynthesizeEffect(entry));
        case AssetKind::Music: return WriteOggVorbis(target, SynthesizeMusic(entry));
        case AssetKind::Picture:
        case AssetKind::CutPicture: {
            Canvas canvas = PaintPicture(entry);
            const platform::Surface surface{ canvas.Width(), canvas.Height(), canvas.TakePixels() };
            return platform::WritePng(target, surface);
        }
        }
        return false;
    }

    // Writes under a temporary name and links it into place, so that a reader never sees half a file and a file
    // that appeared meanwhile (another run, a person) is never replaced.
    enum class Outcome { Written, Kept, Failed };
    Outcome MakeFile(const AssetEntry& entry, const fs::path& folder, std::string& error)
    {
        const fs::path target = folder / fs::u8path(entry.path);
        std::error_code ec;
        if (fs::exists(target, ec))
            return Outcome::Kept;
        fs::create_directories(target.parent_path(), ec);
        const std::string temporary = target.string() + ".part" + std::to_string(::getpid()) + "_"
            + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
        if (!WriteEntry(entry, temporary)) {
            ::unlink(temporary.c_str());
            error = entry.path + ": cannot write " + temporary;
            return Outcome::Failed;
        }
        const int linked = ::link(temporary.c_str(), target.c_str());
        const int linkError = errno;
        ::unlink(temporary.c_str());
        if (linked == 0)
            return Outcome::Written;
        if (linkError == EEXIST)
            return Outcome::Kept;
        error = entry.path + ": cannot create " + target.string() + ": " + std::strerror(linkError);
        return Outcome::Failed;
    }

    void MakeSaveFolders(const fs::path& folder, GenerateReport& report)
    {
        for (int slot = 1; slot <= 5; ++slot) {
            std::error_code ec;
            const fs::path dir = folder / "save" / ("save" + std::to_string(slot));
            fs::create_directories(dir, ec);
            if (ec)
                report.errors.push_back("save folder " + dir.string() + ": " + ec.message());
        }
    }

} // namespace

GenerateReport GenerateAssets(const std::string& folder, int threads)
{
    return GenerateAssets(folder, AssetList(), threads);
}

GenerateReport GenerateAssets(const std::string& folder, std::span<const AssetEntry> list, int threads)
{
    GenerateReport report;
    const fs::path root = fs::u8path(folder);
    MakeSaveFolders(root, report);
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<size_t> next{ 0 };
    std::atomic<int> written{ 0 }, kept{ 0 };
    std::mutex errorsMutex;
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < list.size();) {
            std::string error;
            switch (MakeFile(list[i], root, error)) {
            case Outcome::Written: ++written; break;
            case Outcome::Kept: ++kept; break;
            case Outcome::Failed: {
                const std::lock_guard lock(errorsMutex);
                report.errors.push_back(error);
                break;
            }
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    report.written = written;
    report.kept = kept;
    return report;
}

} // namespace assets
