/*
 * Repaints chosen pictures of a private game folder in key colours, and measures where such
 * colours come out in a shot. KeyedFolder applies each Paint to a picture read from the generated
 * folder and writes the result into the private one. On the shot's side, InkMask or Differs turns
 * pixels into a PixelMask, which Inside, Count and Bounds then reduce. Masks run row by row, y *
 * kPageWidth + x, so Bounds and Inside need one covering a whole 800 x 600 page.
 */
#include "support/page_frame.h"

#include "platform/decode/png_io.h"
#include "support/game_folder.h"
#include "support/picture_checks.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

std::string Describe(const ScreenRect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", "
        + std::to_string(r.bottom) + ")";
}

ScreenRect Bounds(const PixelMask& mask)
{
    // Starts inside out, so the first flagged pixel sets all four sides: one at (5, 7) gives (5,
    // 7)-(6, 8). With nothing flagged it stays (800, 600)-(0, 0), which Empty() reports as empty.
    ScreenRect a{ kPageWidth, kPageHeight, 0, 0 };
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if (mask[size_t(y * kPageWidth + x)]) {
                a.left = std::min(a.left, x), a.top = std::min(a.top, y);
                a.right = std::max(a.right, x + 1), a.bottom = std::max(a.bottom, y + 1);
            }
    return a;
}

PixelMask Inside(const PixelMask& mask)
{
    constexpr int kRim = 2;
    PixelMask inside(mask.size());
    // The outer two pixels stay unflagged, as their neighbours would fall off the page or wrap
    // into another row.
    for (int y = kRim; y < kPageHeight - kRim; ++y)
        for (int x = kRim; x < kPageWidth - kRim; ++x) {
            bool all = true;
            // Steps of kRim sample nine points, offsets -2, 0 and 2 each way; pixels one away are
            // not looked at.
            for (int dy = -kRim; dy <= kRim && all; dy += kRim)
                for (int dx = -kRim; dx <= kRim && all; dx += kRim)
                    all = mask[size_t((y + dy) * kPageWidth + x + dx)];
            inside[size_t(y * kPageWidth + x)] = all;
        }
    return inside;
}

int Count(const PixelMask& mask)
{
    return int(std::ranges::count(mask, true));
}

PixelMask InkMask(const Pixels& pixels, bool (*ink)(uint32_t))
{
    PixelMask mask(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i)
        mask[i] = ink(pixels[i]);
    return mask;
}

PixelMask Differs(const Pixels& a, const Pixels& b)
{
    PixelMask mask(a.size());
    // `b` must be at least as long as `a`. Alpha is masked off, so only colour counts as a
    // difference.
    for (size_t i = 0; i < a.size(); ++i)
        mask[i] = (a[i] & 0xffffff) != (b[i] & 0xffffff);
    return mask;
}

bool PlateKeyInk(uint32_t p)
{
    return (p >> 16 & 255) == 0 && (p & 255) == 0 && (p >> 8 & 255) >= 64;
}

Paint Solid(uint32_t key)
{
    return [key](platform::Surface& p) { std::ranges::fill(p.pixels, 0xff000000u | key); };
}

Paint InkKeyed(uint32_t key, uint32_t minAlpha)
{
    return [key, minAlpha](platform::Surface& p) {
        for (uint32_t& pixel : p.pixels)
            pixel = (pixel >> 24) >= minAlpha ? 0xff000000u | key : 0;
    };
}

Paint BodyKeyed(uint32_t key, uint32_t minAlpha)
{
    return [key, minAlpha](platform::Surface& p) {
        // The brightest ink must be known before any pixel is overwritten, hence two passes. The
        // cut is three fifths of it: with a brightest of 200, a luma of 120 stays (600 >= 600) and
        // 119 is cleared.
        int brightest = 0;
        for (const uint32_t pixel : p.pixels)
            if ((pixel >> 24) >= minAlpha)
                brightest = std::max(brightest, Luma(pixel));
        for (uint32_t& pixel : p.pixels)
            pixel = (pixel >> 24) >= minAlpha && 5 * Luma(pixel) >= 3 * brightest ? 0xff000000u | key : 0;
    };
}

Paint Cleared()
{
    return [](platform::Surface& p) { std::ranges::fill(p.pixels, 0u); };
}

// The folder's links are opened up along each picture's path (once, where two pictures share a folder), so that the
// picture written is the private folder's own.
std::string KeyedFolder(const std::vector<Repaint>& repaints)
{
    namespace fs = std::filesystem;
    const fs::path folder = PrivateGeneratedGameFolder();
    const fs::path generated = GeneratedGameFolder();
    for (const Repaint& repaint : repaints) {
        fs::path inside;
        for (const fs::path& part : fs::path(repaint.relative).parent_path()) {
            inside /= part;
            // A linked directory becomes a real one holding links to the same entries. For
            // a/b/c.png, `a` is opened first, which makes `a/b` a link that the next turn opens.
            if (!fs::is_symlink(folder / inside))
                continue;
            fs::remove(folder / inside);
            fs::create_directory(folder / inside);
            for (const fs::directory_entry& entry : fs::directory_iterator(generated / inside)) {
                const fs::path link = folder / inside / entry.path().filename();
                if (entry.is_directory())
                    fs::create_directory_symlink(entry.path(), link);
                else
                    fs::create_symlink(entry.path(), link);
            }
        }
        platform::Surface picture;
        std::string error;
        // Reads the generated picture, so a second repaint of the same path replaces the first
        // instead of adding to it.
        if (!platform::ReadPng((generated / repaint.relative).string(), picture, error))
            throw std::runtime_error(error);
        repaint.paint(picture);
        // The link goes first: writing through it would change the generated folder's picture.
        fs::remove(folder / repaint.relative);
        platform::WritePng((folder / repaint.relative).string(), picture);
    }
    return folder.string();
}

void RemoveFolder(const std::string& folder)
{
    // The error code keeps a failed removal from throwing. remove_all deletes links without
    // following them, so the generated folder's files stay.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
