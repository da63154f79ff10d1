#include "platform/platform.h"
#include "platform/raster/kernels/texture_map.h"
#include "support/raster_fixture.h"
#include "support/raster_reference.h"
#include "support/test_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Layers drawn through one quad: a body, two rings and the body again, added, as the battle's circles are; each
// picture shows in places of its own, so a pixel one layer leaves alone another must still draw.
class QuadLayers : public RasterTest {
protected:
    void SetUp() override
    {
        RasterTest::SetUp();
        std::mt19937 rng(53);
        for (uint32_t& pixel : Screen().pixels)
            pixel = uint32_t(rng()) | 0xFF000000u;
        ground = Screen();
        // A soft disc, a hard ring beyond it, spokes reaching past the ring, and a picture of another size (radii in
        // 120ths of the side).
        pictures = { Shape(rng, kSide, [](double r, double) { return std::clamp(255 - r * 7, 0.0, 255.0); }),
            Shape(rng, kSide, [](double r, double) { return r > 40 && r < 47 ? 255.0 : 0.0; }),
            Shape(rng, kSide,
                [](double r, double turn) {
                    return r > 20 && r < 59 && std::fabs(turn - std::round(turn)) * r < 1.5 ? 200.0 : 0.0;
                }),
            Shape(rng, 40, [](double r, double) { return r < 50 ? 255.0 : 0.0; }) };
        for (const platform::Surface& picture : pictures)
            handles.push_back(LoadTestPicture(picture));
    }
    void TearDown() override
    {
        for (const int handle : handles)
            dx_delete_image(handle);
        RasterTest::TearDown();
    }

    template <typename Alpha> static platform::Surface Shape(std::mt19937& rng, int side, Alpha alpha)
    {
        platform::Surface picture = reference::RandomPicture(rng, side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const double dx = x + 0.5 - side / 2.0, dy = y + 0.5 - side / 2.0;
                const double turn = std::atan2(dy, dx) * 6 / std::numbers::pi;
                uint32_t& pixel = picture.pixels[size_t(y * side + x)];
                pixel = (pixel & 0x00FFFFFFu) | uint32_t(alpha(std::hypot(dx, dy) * 120 / side, turn)) << 24;
            }
        return picture;
    }

    // Larger than the pictures whose grown draws sample from their footprints, as the battle's circles are.
    static constexpr int kSide = 272;
    platform::Surface ground;
    std::vector<platform::Surface> pictures;
    std::vector<int> handles;
};

// Every layer must leave the screen as drawing it alone after the ones before would, whatever the quad (turned and
// shrunk past the tiles, turned near a texel a pixel, grown, sheared, half off screen), the tint, and the layers'
// strengths: faint ones whose clear tiles differ from the others', one too faint to show anything (the spokes,
// at most alpha 200, at strength 1), one of strength 0; by the loops of every vector width.
TEST_F(QuadLayers, EachLayerShowsWhatItsOwnDrawWould)
{
    struct Layer {
        int picture, mode, strength;
    };
    const std::vector<Layer> battleCircle = { { 0, DX_BLEND_ALPHA, 255 }, { 1, DX_BLEND_ALPHA, 192 },
        { 2, DX_BLEND_ALPHA, 192 }, { 0, DX_BLEND_ADD, 180 } };
    const std::vector<Layer> faint
        = { { 1, DX_BLEND_ALPHA, 3 }, { 2, DX_BLEND_ADD, 40 }, { 0, DX_BLEND_SUB, 0 }, { 2, DX_BLEND_ALPHA, 1 } };
    const std::vector<Layer> otherSize = { { 0, DX_BLEND_ALPHA, 255 }, { 3, DX_BLEND_ALPHA, 192 } };
    const struct {
        double scaleX, scaleY, angle;
        int x, y;
        const std::vector<Layer>* layers;
        bool tinted;
    } cases[] = {
        { 1.4, 0.56, 0.3, 400, 300, &battleCircle, true },
        { 1.0, 0.4, -2.1, 400, 300, &battleCircle, false },
        { 0.3, 0.2, 1.1, 200, 150, &battleCircle, true },
        { 2.5, 1.8, 0.7, 780, 20, &battleCircle, false },
        { 0.9, 1.1, 4.0, 400, 300, &faint, true },
        { 0.5, 0.4, 2.0, 100, 500, &faint, false },
        { 1.3, 0.7, 0.2, 400, 300, &otherSize, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scaleX << " x " << c.scaleY << ", angle " << c.angle);
        dx_set_texture_filter(1);
        dx_set_draw_bright(c.tinted ? 200 : 255, c.tinted ? 160 : 255, 255);
        // The corners of the first picture turned, stretched and moved, as the battle's circles place them.
        const double half = kSide / 2.0;
        const auto corner = [&](double cx, double cy, int& px, int& py) {
            px = int(c.x + c.scaleX * (cx * std::cos(c.angle) - cy * std::sin(c.angle)));
            py = int(c.y + c.scaleY * (cx * std::sin(c.angle) + cy * std::cos(c.angle)));
        };
        int x1, y1, x2, y2, x4, y4;
        corner(-half, -half, x1, y1);
        corner(half, -half, x2, y2);
        corner(-half, half, x4, y4);
        platform::Surface expected = ground;
        std::vector<platform::PictureLayer> layers;
        for (const Layer& layer : *c.layers) {
            const platform::Surface& picture = pictures[size_t(layer.picture)];
            const double w = picture.width, h = picture.height;
            dx_set_blend_mode(layer.mode, layer.strength);
            reference::DrawMapped(expected, picture,
                platform::MapPicture(
                    x1, y1, (x2 - x1) / w, (y2 - y1) / w, (x4 - x1) / h, (y4 - y1) / h, picture.width, picture.height),
                true, platform::CurrentDrawState());
            layers.push_back({ handles[size_t(layer.picture)], layer.mode, layer.strength });
        }
        for (const int vectorBytes : { 64, 32, 16 }) {
            platform::widestVectorBytes = vectorBytes;
            SCOPED_TRACE(testing::Message() << "vectors of " << vectorBytes << " bytes");
            dx_set_blend_mode(DX_BLEND_MUL, 77);
            Screen() = ground;
            platform::DrawQuadLayers(x1, y1, x2, y2, x4, y4, layers);
            EXPECT_EQ(reference::FirstDifference(Screen(), expected), "");
            EXPECT_EQ(platform::CurrentDrawState().blendMode, DX_BLEND_MUL);
            EXPECT_EQ(platform::CurrentDrawState().blendParam, 77);
        }
    }
}

} // namespace
