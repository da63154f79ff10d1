#include "platform/picture_store.h"

#include "platform/dx.h"
#include "platform/platform.h"
#include "platform/png_io.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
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

    // Handle h lives at entries[h - 1]; deleted entries stay so that a handle is never reused.
    std::vector<Entry> entries;
    int livePictures = 0;
    int liveScreens = 0;

    // What the pictures loaded from files take once decoded, counted when their size is read: a handful of huge
    // pictures in the game folder would otherwise take gigabytes without a word.
    constexpr int64_t kDecodedPictureBudget = int64_t(512) << 20;
    int64_t decodedPictureBytes = 0;

    // Only the size is read; `undecoded` then names the file to decode later. The surface gives its share of the
    // budget back when its last handle goes.
    bool LoadSurface(const char* path, std::shared_ptr<Surface>& shared, std::shared_ptr<const std::string>& undecoded)
    {
        if (path == nullptr)
            return false;
        std::string resolved = ResolvePath(path);
        std::error_code ignored;
        // A missing picture is an ordinary answer (the portrait fallback asks for files that may not exist).
        if (!std::filesystem::is_regular_file(resolved, ignored)) {
            ReportMissingFile(path);
            return false;
        }
        std::string error;
        int width = 0;
        int height = 0;
        if (!ReadPngSize(resolved, width, height, error)) {
            std::fprintf(stderr, "cannot load picture %s: %s\n", path, error.c_str());
            return false;
        }
        const int64_t bytes = int64_t(width) * height * int64_t(sizeof(uint32_t));
        if (decodedPictureBytes + bytes > kDecodedPictureBudget) {
            std::fprintf(stderr, "cannot load picture %s: its %d x %d pixels would take the pictures past %lld MB\n",
                path, width, height, static_cast<long long>(kDecodedPictureBudget >> 20));
            return false;
        }
        decodedPictureBytes += bytes;
        shared = std::shared_ptr<Surface>(new Surface{ width, height, {} }, [bytes](Surface* surface) {
            decodedPictureBytes -= bytes;
            delete surface;
        });
        undecoded = std::make_shared<const std::string>(std::move(resolved));
        return true;
    }

    int AddEntry(std::shared_ptr<Surface> surface, int x, int y, int width, int height, bool screen,
        std::shared_ptr<const std::string> undecoded)
    {
        const PictureView view{ surface.get(), x, y, width, height,
            screen || (!undecoded && RectIsOpaque(*surface, x, y, width, height)), screen, nullptr, nullptr, nullptr };
        entries.push_back({ std::move(surface), view, std::move(undecoded) });
        ++(screen ? liveScreens : livePictures);
        return int(entries.size());
    }

    // A file that no longer decodes as it did when its size was read draws as a transparent picture.
    void Decode(Entry& entry)
    {
        Surface& surface = *entry.owner;
        if (surface.pixels.empty()) {
            Surface decoded;
            std::string error;
            if (ReadPng(*entry.undecoded, decoded, error) && decoded.width == surface.width
                && decoded.height == surface.height) {
                surface = std::move(decoded);
            } else {
                std::fprintf(stderr, "cannot load picture %s: %s\n", entry.undecoded->c_str(),
                    error.empty() ? "its size changed" : error.c_str());
                surface.pixels.assign(size_t(surface.width) * size_t(surface.height), 0);
            }
        }
        const PictureView& view = entry.view;
        entry.view.opaque = RectIsOpaque(surface, view.x, view.y, view.width, view.height);
        entry.undecoded.reset();
    }

    Entry* FindEntry(int handle)
    {
        if (handle <= 0 || size_t(handle) > entries.size())
            return nullptr;
        Entry& entry = entries[size_t(handle) - 1];
        return entry.owner ? &entry : nullptr;
    }
} // namespace

PictureView* FindPicture(int handle)
{
    Entry* entry = FindEntry(handle);
    if (!entry)
        return nullptr;
    if (entry->undecoded && DrawingOn())
        Decode(*entry);
    return &entry->view;
}

int AddPicture(std::shared_ptr<Surface> surface, int x, int y, int width, int height, bool screen)
{
    return AddEntry(std::move(surface), x, y, width, height, screen, nullptr);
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
    for (Entry& entry : entries)
        entry.owner.reset();
    livePictures = 0;
    liveScreens = 0;
}

} // namespace platform

int dx_load_image(const char* path, int)
{
    std::shared_ptr<platform::Surface> surface;
    std::shared_ptr<const std::string> undecoded;
    if (!platform::LoadSurface(path, surface, undecoded))
        return -1;
    const int width = surface->width;
    const int height = surface->height;
    return platform::AddEntry(std::move(surface), 0, 0, width, height, false, std::move(undecoded));
}

int dx_load_image_cells(const char* path, int count, int nx, int ny, int cellW, int cellH, int* out)
{
    if (out == nullptr || count <= 0)
        return -1;
    std::fill(out, out + count, -1);
    if (nx <= 0 || ny <= 0 || cellW <= 0 || cellH <= 0 || count > nx * ny)
        return -1;
    std::shared_ptr<platform::Surface> surface;
    std::shared_ptr<const std::string> undecoded;
    if (!platform::LoadSurface(path, surface, undecoded))
        return -1;
    if (int64_t(nx) * cellW > surface->width || int64_t(ny) * cellH > surface->height) {
        std::fprintf(stderr, "cannot cut picture %s: %d x %d cells of %d x %d do not fit in %d x %d\n", path, nx, ny,
            cellW, cellH, surface->width, surface->height);
        return -1;
    }
    for (int i = 0; i < count; ++i)
        out[i] = platform::AddEntry(surface, i % nx * cellW, i / nx * cellH, cellW, cellH, false, undecoded);
    return 0;
}

int dx_make_screen(int width, int height, int)
{
    if (width <= 0 || height <= 0 || width > platform::kMaxPictureSide || height > platform::kMaxPictureSide)
        return -1;
    auto surface = std::make_shared<platform::Surface>(
        platform::Surface{ width, height, std::vector<uint32_t>(size_t(width) * size_t(height), 0xFF000000u) });
    return platform::AddPicture(std::move(surface), 0, 0, width, height, true);
}

void dx_delete_image(int handle, int)
{
    platform::Entry* entry = platform::FindEntry(handle);
    if (!entry)
        return;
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
