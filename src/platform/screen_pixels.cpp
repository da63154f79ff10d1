#include "platform/screen_pixels.h"

#include "platform/dx.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {
namespace {
    // Enough for every screen a game holds, which a return to the title deletes together; no larger than the back
    // buffer, so that a screen of unusual size does not stay held once deleted.
    constexpr size_t kKeptBuffers = 8;
    constexpr size_t kLargestKept = size_t(kScreenWidth) * kScreenHeight;

    class SparePixels {
    public:
        std::vector<uint32_t> Take(size_t count)
        {
            std::vector<uint32_t> pixels;
            {
                const std::lock_guard hold(lock);
                // Only one of the same size: a small screen would hold on to a large buffer.
                const auto same
                    = std::ranges::find_if(spares, [count](const auto& s) { return s.capacity() == count; });
                if (same != spares.end()) {
                    pixels = std::move(*same);
                    spares.erase(same);
                }
            }
            pixels.assign(count, 0xFF000000u);
            return pixels;
        }

        // A surface's last owner may let go of it on a drawing thread.
        void Keep(std::vector<uint32_t>&& pixels)
        {
            if (pixels.capacity() > kLargestKept)
                return;
            const std::lock_guard hold(lock);
            if (spares.size() < kKeptBuffers)
                spares.push_back(std::move(pixels));
        }

    private:
        std::mutex lock;
        std::vector<std::vector<uint32_t>> spares;
    };

    // Never destroyed: surfaces let go of during the program's exit still hand their pixels back.
    SparePixels& Spares()
    {
        static auto* spares = new SparePixels;
        return *spares;
    }
} // namespace

std::shared_ptr<Surface> MakeScreenSurface(int width, int height)
{
    auto* surface = new Surface{ width, height, Spares().Take(size_t(width) * size_t(height)) };
    return std::shared_ptr<Surface>(surface, [](Surface* s) {
        Spares().Keep(std::move(s->pixels));
        delete s;
    });
}

} // namespace platform
