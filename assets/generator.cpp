#include "generator.h"

#include "art_stamp.h"
#include "asset_list.h"
#include "picture_painter.h"
#include "platform/decode/png_io.h"
#include "sound_synth.h"

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <unordered_map>

namespace assets {

namespace {

    namespace fs = std::filesystem;

    constexpr const char* kManifestName = ".make-assets-manifest";

    uint64_t Fnv64(const char* data, size_t size, uint64_t h = 14695981039346656037ull)
    {
        for (size_t i = 0; i < size; ++i)
            h = (h ^ uint8_t(data[i])) * 1099511628211ull;
        return h;
    }

    std::string Hex(uint64_t v)
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016" PRIx64, v);
        return text;
    }

    // What decides a file's content: the art of this build and the entry's own row.
    std::string RecipeOf(const AssetEntry& e)
    {
        std::ostringstream row;
        row << VORLAINE_ART_STAMP << '|' << int(e.kind) << '|' << int(e.look) << '|' << e.width << 'x' << e.height
            << '|' << e.across << 'x' << e.down << '|' << e.seed << '|' << e.label;
        const std::string text = row.str();
        return Hex(Fnv64(text.data(), text.size()));
    }

    // What a file holds, as far as telling ours from someone else's goes: its size, a hash of its first bytes (a
    // picture's dimensions and format, a sound's header) and a hash of all of it. Empty when it cannot be read.
    struct Content {
        std::string size, head, whole;
    };
    constexpr size_t kHeadBytes = 64;

    Content ContentOf(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return {};
        uint64_t head = 14695981039346656037ull, whole = head;
        uint64_t size = 0;
        char buffer[65536];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            const size_t count = size_t(in.gcount());
            if (size < kHeadBytes)
                head = Fnv64(buffer, std::min(count, size_t(kHeadBytes - size)), head);
            whole = Fnv64(buffer, count, whole);
            size += count;
        }
        return { std::to_string(size), Hex(head), Hex(whole) };
    }

    // A line of the manifest: the recipe a generated file was made from and what was written. A file whose content
    // no longer matches but whose size and first bytes still do is ours, damaged; one whose size or first bytes
    // differ is someone's own file put in its place. A line holds the recipe, the whole hash, "=", the size, the hash
    // of the first bytes and the path; lines of an older manifest lack the middle three, and are completed when the
    // file is next found unchanged.
    struct Made {
        std::string recipe;
        Content content;
    };
    using Manifest = std::unordered_map<std::string, Made>;

    Manifest ReadManifest(const fs::path& file)
    {
        Manifest manifest;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            Made made;
            std::string path;
            fields >> made.recipe >> made.content.whole;
            if (fields >> std::ws && fields.peek() == '=') {
                fields.get();
                fields >> made.content.size >> made.content.head >> std::ws;
            }
            if (std::getline(fields, path) && !path.empty())
                manifest[path] = made;
        }
        return manifest;
    }

    bool WriteManifest(const fs::path& file, const Manifest& manifest)
    {
        const fs::path temporary = file.string() + ".part" + std::to_string(::getpid());
        {
            std::ofstream out(temporary);
            for (const auto& [path, made] : manifest)
                out << made.recipe << ' ' << made.content.whole << " = " << made.content.size << ' '
                    << made.content.head << ' ' << path << '\n';
            if (!out.flush())
                return false;
        }
        std::error_code ec;
        fs::rename(temporary, file, ec);
        return !ec;
    }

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

    enum class Outcome { Written, Refreshed, Repaired, Current, Kept, Failed };

    // Writes under a temporary name and moves it into place, so that a reader never sees half a file. A new file is
    // linked in, so that a file that appeared meanwhile (another run, a person) is never replaced; a stale stand-in
    // of ours is replaced by a rename.
    Outcome MakeFile(
        const AssetEntry& entry, const fs::path& folder, const Manifest& manifest, Made& made, std::string& error)
    {
        const fs::path target = folder / fs::u8path(entry.path);
        const std::string recipe = RecipeOf(entry);
        std::error_code ec;
        Outcome replacing = Outcome::Written;
        if (fs::exists(target, ec)) {
            const auto known = manifest.find(entry.path);
            if (known == manifest.end())
                return Outcome::Kept; // not ours, or from before the manifest: never touched
            const Made& ours = known->second;
            const Content now = ContentOf(target);
            if (now.whole != ours.content.whole) {
                const bool damaged
                    = !ours.content.size.empty() && now.size == ours.content.size && now.head == ours.content.head;
                if (!damaged)
                    return Outcome::Kept; // ours once, but someone has put their own file there since
                replacing = Outcome::Repaired;
            } else if (ours.recipe == recipe) {
                made = { recipe, now };
                return Outcome::Current;
            } else {
                replacing = Outcome::Refreshed;
            }
        }
        fs::create_directories(target.parent_path(), ec);
        const std::string temporary = target.string() + ".part" + std::to_string(::getpid()) + "_"
            + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
        if (!WriteEntry(entry, temporary)) {
            ::unlink(temporary.c_str());
            error = entry.path + ": cannot write " + temporary;
            return Outcome::Failed;
        }
        made = { recipe, ContentOf(temporary) };
        if (replacing != Outcome::Written) {
            if (::rename(temporary.c_str(), target.c_str()) == 0)
                return replacing;
            const int renameError = errno;
            ::unlink(temporary.c_str());
            made = {};
            error = entry.path + ": cannot replace " + target.string() + ": " + std::strerror(renameError);
            return Outcome::Failed;
        }
        const int linked = ::link(temporary.c_str(), target.c_str());
        const int linkError = errno;
        ::unlink(temporary.c_str());
        if (linked == 0)
            return Outcome::Written;
        made = {};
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
    Manifest manifest = ReadManifest(root / kManifestName);
    std::vector<Made> made(list.size());
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<size_t> next{ 0 };
    std::atomic<int> written{ 0 }, refreshed{ 0 }, repaired{ 0 }, current{ 0 }, kept{ 0 };
    std::mutex errorsMutex;
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < list.size();) {
            std::string error;
            switch (MakeFile(list[i], root, manifest, made[i], error)) {
            case Outcome::Written: ++written; break;
            case Outcome::Refreshed: ++refreshed; break;
            case Outcome::Repaired: ++repaired; break;
            case Outcome::Current: ++current; break;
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
    // Lines of files outside this list stay; a file of the list is ours only while this run says so.
    for (size_t i = 0; i < list.size(); ++i) {
        if (made[i].recipe.empty())
            manifest.erase(list[i].path);
        else
            manifest[list[i].path] = made[i];
    }
    if (!WriteManifest(root / kManifestName, manifest))
        report.errors.push_back(std::string(kManifestName) + ": cannot write it in " + folder);
    report.written = written;
    report.refreshed = refreshed;
    report.repaired = repaired;
    report.current = current;
    report.kept = kept;
    return report;
}

} // namespace assets
