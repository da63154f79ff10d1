#include "platform/picture_store.h"

#include "platform/decode/png_io.h"
#include "platform/dx.h"
#include "platform/platform.h"
#include "platform/raster/frame/draw_aids.h"
#include "platform/raster/frame/draw_bands.h"
#include "platform/screen_pixels.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {
    struct Entry {
        std::shared_ptr<Surface> owner; // null once deleted
        PictureView view;
        // The file of a picture whose pixels are not decoded yet: they are decoded when the picture is first used
        // with drawing on, so the first frame waits only for the pictures it draws and a run that never draws never
        // pays for them. Shared by the cells of one file.
        std::shared_ptr<const std::string> undecoded;
    };

    // What each surface counted against the budget is, so that a refusal names the pictures that take the room
    // instead of the one that found none left. Declared before everything that holds surfaces, so that it outlives
    // them when the program ends.
    struct Holder {
        std::string name;
        int width = 0, height = 0;
    };
    std::unordered_map<const Surface*, Holder> holders;

    // Handle h lives at entries[h - 1]; deleted entries stay so that a handle is never reused.
    std::vector<Entry> entries;
    int livePictures = 0;
    int liveScreens = 0;

    // What the pictures loaded from files take once decoded, counted when their size is read: a handful of huge
    // pictures in the game folder would otherwise take gigabytes without a word. The pictures the cache keeps count
    // as well, and so do copies made for a write.
    constexpr int64_t kDecodedPictureBudget = kPictureBudgetBytes;
    int64_t decodedPictureBytes = 0;

    // Which version of a file a surface was read from: a file rewritten since is read again.
    struct FileStamp {
        int64_t bytes = 0;
        int64_t writtenSeconds = 0;
        int64_t writtenNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };

    // What turned and scaled draws worked out from one rectangle of a cached file's pixels, handed to every later
    // load of that rectangle: a new handle's first turned draw would otherwise work it all out again.
    struct KeptAids {
        int x, y, width, height;
        std::shared_ptr<DrawAids> aids;
    };

    // Every picture file loaded, by its resolved path, so that loading it again costs a look-up: its surface is
    // shared by every load of the file and decoded once, by whichever of them is drawn first. One no handle uses
    // stays until a new picture needs its room; then the least recently loaded go first.
    struct CachedFile {
        std::shared_ptr<Surface> surface;
        std::shared_ptr<const std::string> path;
        FileStamp stamp;
        uint64_t lastLoad = 0;
        std::vector<KeptAids> aids;
    };
    std::unordered_map<std::string, CachedFile> cachedFiles;
    uint64_t loadCount = 0;

    bool Unreferenced(const CachedFile& file)
    {
        return file.surface.use_count() == 1;
    }

    // An upper bound of what a rectangle's aids take.
    int64_t AidsBytes(const KeptAids& kept)
    {
        PictureView rectangle;
        rectangle.width = kept.width;
        rectangle.height = kept.height;
        return DrawAidsBytes(*kept.aids, rectangle);
    }

    // The aids kept for files no handle uses: memory the handles alone would not hold, so it counts as pictures do.
    int64_t UnreferencedAidsBytes()
    {
        int64_t bytes = 0;
        for (const auto& [path, file] : cachedFiles) {
            if (Unreferenced(file)) {
                for (const KeptAids& kept : file.aids)
                    bytes += AidsBytes(kept);
            }
        }
        return bytes;
    }

    // Lets go of unreferenced cached files, least recently loaded first, until `bytes` more fit in the budget.
    bool MakeRoom(int64_t bytes)
    {
        while (decodedPictureBytes + UnreferencedAidsBytes() + bytes > kDecodedPictureBudget) {
            auto oldest = cachedFiles.end();
            for (auto it = cachedFiles.begin(); it != cachedFiles.end(); ++it) {
                if (Unreferenced(it->second)
                    && (oldest == cachedFiles.end() || it->second.lastLoad < oldest->second.lastLoad))
                    oldest = it;
            }
            if (oldest == cachedFiles.end())
                return false;
            cachedFiles.erase(oldest);
        }
        return true;
    }

    // A surface whose pixels count against the budget until it goes, held under `name`.
    std::shared_ptr<Surface> CountedSurface(Surface content, std::string name)
    {
        const int64_t bytes = int64_t(content.width) * content.height * int64_t(sizeof(uint32_t));
        decodedPictureBytes += bytes;
        auto surface = std::shared_ptr<Surface>(new Surface(std::move(content)), [bytes](Surface* gone) {
            decodedPictureBytes -= bytes;
            holders.erase(gone);
            delete gone;
        });
        holders[surface.get()] = Holder{ std::move(name), surface->width, surface->height };
        return surface;
    }

    // The largest pictures the budget holds, for a refusal's message.
    std::string LargestHolders()
    {
        constexpr size_t kNamed = 3;
        std::vector<const Holder*> largest;
        for (const auto& [surface, holder] : holders)
            largest.push_back(&holder);
        const auto bytes = [](const Holder* h) { return int64_t(h->width) * h->height; };
        const size_t named = std::min(kNamed, largest.size());
        std::partial_sort(
            largest.begin(), largest.begin() + ptrdiff_t(named), largest.end(), [&](const Holder* a, const Holder* b) {
                return bytes(a) != bytes(b) ? bytes(a) > bytes(b) : a->name < b->name;
            });
        std::string text;
        for (size_t i = 0; i < named; ++i) {
            const Holder& h = *largest[i];
            text += (i == 0 ? "" : ", ") + h.name + " (" + std::to_string(h.width) + " x " + std::to_string(h.height)
                + ", " + std::to_string((bytes(&h) * int64_t(sizeof(uint32_t))) >> 20) + " MB)";
        }
        return text;
    }

    enum class Reports { Yes, No };

    // A picture file as a load finds it: the cached surface of the file, or one with only its size read, whose
    // pixels are decoded later from the file `undecoded` then names.
    struct LoadedFile {
        std::shared_ptr<Surface> surface;
        std::shared_ptr<const std::string> undecoded;
        CachedFile* cached = nullptr; // null until the file is found
    };

    bool LoadSurface(const char* path, Reports reports, LoadedFile& loaded)
    {
        std::shared_ptr<Surface>& shared = loaded.surface;
        std::shared_ptr<const std::string>& undecoded = loaded.undecoded;
        if (path == nullptr)
            return false;
        std::string resolved = ResolvePath(path);
        // A missing picture is an ordinary answer (the portrait fallback asks for files that may not exist). Whether a
        // file is there and which version it is come from one look at it: a battle loads dozens of pictures, most of
        // them more than once, and looking three times cost more than the look-up of the cache.
        struct stat found {};
        if (stat(resolved.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) {
            if (reports == Reports::Yes)
                ReportMissingFile(path);
            return false;
        }
        const FileStamp stamp{ int64_t(found.st_size), int64_t(found.st_mtim.tv_sec), int64_t(found.st_mtim.tv_nsec) };
        if (auto cached = cachedFiles.find(resolved); cached != cachedFiles.end()) {
            CachedFile& file = cached->second;
            if (file.stamp == stamp) {
                file.lastLoad = ++loadCount;
                loaded.cached = &file;
                shared = file.surface;
                if (shared->pixels.empty())
                    undecoded = file.path;
                return true;
            }
            // Handles of the old version keep their pixels.
            cachedFiles.erase(cached);
        }
        std::string error;
        int width = 0;
        int height = 0;
        if (!ReadPngSize(resolved, width, height, error)) {
            if (reports == Reports::Yes)
                std::fprintf(stderr, "cannot load picture %s: %s\n", path, error.c_str());
            return false;
        }
        const int64_t bytes = int64_t(width) * height * int64_t(sizeof(uint32_t));
        if (!MakeRoom(bytes)) {
            if (reports == Reports::Yes)
                std::fprintf(stderr,
                    "cannot load picture %s: its %d x %d pixels would take the pictures past %lld MB, which the "
                    "largest pictures loaded take: %s\n",
                    path, width, height, static_cast<long long>(kDecodedPictureBudget >> 20), LargestHolders().c_str());
            return false;
        }
        // Counted now, while only the size is known, so that a load is refused before anything is decoded.
        shared = CountedSurface(Surface{ width, height, {} }, path);
        undecoded = std::make_shared<const std::string>(resolved);
        CachedFile& file = cachedFiles[std::move(resolved)];
        file = CachedFile{ shared, undecoded, stamp, ++loadCount, {} };
        loaded.cached = &file;
        return true;
    }

    int AddEntry(std::shared_ptr<Surface> surface, int x, int y, int width, int height, bool screen,
        std::shared_ptr<const std::string> undecoded, std::shared_ptr<DrawAids> aids)
    {
        // Recorded draws hold the views of their pictures, which a growing store moves.
        if (entries.size() == entries.capacity())
            PlayRecordedDraws();
        const int handle = int(entries.size()) + 1;
        const PictureView view{ surface.get(), x, y, width, height,
            screen || (!undecoded && RectIsOpaque(*surface, x, y, width, height)), screen, std::move(aids), nullptr,
            nullptr, handle };
        entries.push_back({ std::move(surface), view, std::move(undecoded) });
        ++(screen ? liveScreens : livePictures);
        return handle;
    }

    // The aids every load of that rectangle of a cached file shares.
    const std::shared_ptr<DrawAids>& KeptAidsOf(CachedFile& file, int x, int y, int width, int height)
    {
        std::vector<KeptAids>& kept = file.aids;
        auto same = std::ranges::find_if(
            kept, [&](const KeptAids& k) { return k.x == x && k.y == y && k.width == width && k.height == height; });
        if (same == kept.end())
            same = kept.insert(kept.end(), KeptAids{ x, y, width, height, std::make_shared<DrawAids>() });
        return same->aids;
    }

    // A handle over a rectangle of a loaded file, given the aids earlier loads of the rectangle worked out.
    int AddLoaded(const LoadedFile& loaded, int x, int y, int width, int height)
    {
        std::shared_ptr<DrawAids> aids;
        if (loaded.cached)
            aids = KeptAidsOf(*loaded.cached, x, y, width, height);
        return AddEntry(loaded.surface, x, y, width, height, false, loaded.undecoded, std::move(aids));
    }

    // A file that no longer decodes as it did when its size was read draws as a transparent picture.
    void DecodeSurface(Surface& surface, const std::string& path)
    {
        if (!surface.pixels.empty())
            return;
        Surface decoded;
        std::string error;
        if (ReadPng(path, decoded, error) && decoded.width == surface.width && decoded.height == surface.height) {
            surface = std::move(decoded);
            return;
        }
        std::fprintf(
            stderr, "cannot load picture %s: %s\n", path.c_str(), error.empty() ? "its size changed" : error.c_str());
        surface.pixels.assign(size_t(surface.width) * size_t(surface.height), 0);
    }

    void Decode(Entry& entry)
    {
        DecodeSurface(*entry.owner, *entry.undecoded);
        const PictureView& view = entry.view;
        entry.view.opaque = RectIsOpaque(*entry.owner, view.x, view.y, view.width, view.height);
        entry.undecoded.reset();
    }

    Entry* FindEntry(int handle)
    {
        if (handle <= 0 || size_t(handle) > entries.size())
            return nullptr;
        Entry& entry = entries[size_t(handle) - 1];
        return entry.owner ? &entry : nullptr;
    }

    // Before a write into the entry's pixels: a surface the cache or another handle also holds is left to them and
    // the entry writes into a copy of its own; the cache forgets a surface only this entry still uses.
    void OwnPixels(Entry& entry)
    {
        if (entry.owner.use_count() == 1)
            return;
        if (entry.undecoded)
            Decode(entry);
        const auto cached
            = std::ranges::find_if(cachedFiles, [&](const auto& file) { return file.second.surface == entry.owner; });
        if (cached != cachedFiles.end() && entry.owner.use_count() == 2) {
            cachedFiles.erase(cached);
            return;
        }
        const Surface& shared = *entry.owner;
        // A write cannot be refused: when nothing unreferenced is left to let go, the copy takes the budget past
        // its limit and the next load is refused instead.
        MakeRoom(int64_t(shared.width) * shared.height * int64_t(sizeof(uint32_t)));
        const auto original = holders.find(&shared);
        entry.owner
            = CountedSurface(shared, "a copy of " + (original != holders.end() ? original->second.name : "a picture"));
        entry.view.surface = entry.owner.get();
    }
} // namespace

void PictureView::Changed()
{
    PlayRecordedDraws();
    drawAids.reset();
    addedShares.reset();
    lastSampled.reset();
    if (Entry* entry = FindEntry(handle))
        OwnPixels(*entry);
}

PictureView* FindPicture(int handle)
{
    Entry* entry = FindEntry(handle);
    if (!entry)
        return nullptr;
    if (entry->undecoded && DrawingOn())
        Decode(*entry);
    return &entry->view;
}

bool PictureOpaque(int handle)
{
    const Entry* entry = FindEntry(handle);
    const PictureView* view = entry ? FindPicture(handle) : nullptr;
    return view && !entry->undecoded && view->opaque;
}

int AddPicture(std::shared_ptr<Surface> surface, int x, int y, int width, int height, bool screen)
{
    return AddEntry(std::move(surface), x, y, width, height, screen, nullptr, nullptr);
}

bool PreloadPicture(const char* path)
{
    LoadedFile loaded;
    if (!LoadSurface(path, Reports::No, loaded))
        return false;
    if (!DrawingOn())
        return true;
    if (loaded.undecoded)
        DecodeSurface(*loaded.surface, *loaded.undecoded);
    // The whole file is the rectangle a load of it draws; aids for a file not kept would go with this call.
    if (loaded.cached) {
        Surface& surface = *loaded.surface;
        PictureView whole;
        whole.surface = &surface;
        whole.width = surface.width;
        whole.height = surface.height;
        whole.drawAids = KeptAidsOf(*loaded.cached, 0, 0, surface.width, surface.height);
        PrepareTurnedDraws(whole);
    }
    return true;
}

bool RectIsOpaque(const Surface& surface, int x, int y, int width, int height)
{
    for (int row = 0; row < height; ++row) {
        const uint32_t* p = surface.pixels.data() + size_t(y + row) * size_t(surface.width) + size_t(x);
        uint32_t all = 0xFF000000u;
        for (int i = 0; i < width; ++i)
            all &= p[i];
        if (all < 0xFF000000u)
            return false;
    }
    return true;
}

int LivePictureHandles(bool screens)
{
    return screens ? liveScreens : livePictures;
}

void ReleasePictures()
{
    PlayRecordedDraws();
    for (Entry& entry : entries)
        entry.owner.reset();
    cachedFiles.clear();
    livePictures = 0;
    liveScreens = 0;
}

} // namespace platform

int dx_load_image(const char* path, int)
{
    platform::LoadedFile loaded;
    if (!platform::LoadSurface(path, platform::Reports::Yes, loaded))
        return -1;
    return platform::AddLoaded(loaded, 0, 0, loaded.surface->width, loaded.surface->height);
}

int dx_load_image_cells(const char* path, int count, int nx, int ny, int cellW, int cellH, int* out)
{
    if (out == nullptr || count <= 0)
        return -1;
    std::fill(out, out + count, -1);
    if (nx <= 0 || ny <= 0 || cellW <= 0 || cellH <= 0 || count > nx * ny)
        return -1;
    platform::LoadedFile loaded;
    if (!platform::LoadSurface(path, platform::Reports::Yes, loaded))
        return -1;
    const platform::Surface& surface = *loaded.surface;
    if (int64_t(nx) * cellW > surface.width || int64_t(ny) * cellH > surface.height) {
        std::fprintf(stderr, "cannot cut picture %s: %d x %d cells of %d x %d do not fit in %d x %d\n", path, nx, ny,
            cellW, cellH, surface.width, surface.height);
        return -1;
    }
    for (int i = 0; i < count; ++i)
        out[i] = platform::AddLoaded(loaded, i % nx * cellW, i / nx * cellH, cellW, cellH);
    return 0;
}

int dx_make_screen(int width, int height, int)
{
    if (width <= 0 || height <= 0 || width > platform::kMaxPictureSide || height > platform::kMaxPictureSide)
        return -1;
    return platform::AddPicture(platform::MakeScreenSurface(width, height), 0, 0, width, height, true);
}

void dx_delete_image(int handle, int)
{
    platform::Entry* entry = platform::FindEntry(handle);
    if (!entry)
        return;
    platform::PlayRecordedDraws();
    --(entry->view.screen ? platform::liveScreens : platform::livePictures);
    entry->owner.reset();
}

void dx_get_image_size(int handle, int* width, int* height)
{
    // The size is known from the file's header: asking for it decodes nothing.
    const platform::Entry* entry = platform::FindEntry(handle);
    const platform::PictureView* view = entry ? &entry->view : nullptr;
    if (width)
        *width = view ? view->width : 0;
    if (height)
        *height = view ? view->height : 0;
}
