#include "event_stills.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

    constexpr float kPi = 3.14159265f;

    enum class Scene {
        Horn, // the horn from the bear's neck: cracked with a sealed letter in the crack, or mended
        Beast, // the forest bear, the horn hanging from its neck
        Prayer, // a boy kneeling in prayer in a green wind
        TreeReveal, // the great tree seen from the town, its gate at the roots, rising out of the picture: at dusk,
                    // or by night for the title's intro
        Highlight, // a ring with pointers that marks a spot of the screen
        Shrine, // a small stone shrine with three empty hollows
        Armour, // a figure in plate armour: the steel sentry, the silver saint
        Gem, // one of the five stones, in its element's colour: floating, pale (variant 1), or frozen into a pillar of
             // ice (variant 2)
        Shield, // the saint's shield
        Sword, // the saint's sword
        Chest, // a treasure chest on the item panel: plain, locked, or locked and opened
    };

    struct StillRow {
        const char* path;
        Scene scene;
        float hue;
        int variant;
    };

    // clang-format off
    constexpr StillRow kStills[] = {
        { "img1/Event/EventGraph00.png", Scene::Horn, 40, 0 },
        { "img1/Event/EventGraph01.png", Scene::Horn, 40, 1 },
        { "img1/Event/EventGraph02.png", Scene::Beast, 25, 0 },
        // The first boss in its battle: the bear its talk shows.
        { "img1/Enemy/01_森の大熊.png", Scene::Beast, 25, 1 },
        { "img1/Event/EventGraph03.png", Scene::Prayer, 130, 0 },
        { "img1/Event/EventGraph04.png", Scene::TreeReveal, 120, 0 },
        { "img1/Title/00.png", Scene::TreeReveal, 200, 1 },
        // The epilogue's town at dusk: the party's figures, many of them in the town's greens, stand against its sky.
        { "img1/Town/BackGround10.png", Scene::TreeReveal, 100, 0 },
        { "img1/Event/EventGraph06.png", Scene::Highlight, 50, 0 },
        { "img1/Event/EventGraph07.png", Scene::Shrine, 35, 0 },
        { "img1/Event/EventGraph08.png", Scene::Armour, 210, 0 },
        { "img1/Event/EventGraph09.png", Scene::Gem, 5, 0 },
        { "img1/Event/EventGraph10.png", Scene::Gem, 200, 2 },
        { "img1/Event/EventGraph11.png", Scene::Gem, 120, 0 },
        { "img1/Event/EventGraph12.png", Scene::Gem, 32, 0 },
        { "img1/Event/EventGraph13.png", Scene::Gem, 52, 1 },
        { "img1/Event/EventGraph15.png", Scene::Shield, 210, 0 },
        { "img1/Event/EventGraph16.png", Scene::Sword, 210, 0 },
        { "img1/Event/Tresure1.png", Scene::Chest, 30, 0 },
        { "img1/Event/Tresure2.png", Scene::Chest, 30, 1 },
        { "img1/Event/Tresure3.png", Scene::Chest, 30, 2 },
    };
    // clang-format on

    const StillRow* FindStill(const std::string& path)
    {
        for (const StillRow& row : kStills)
            if (path == row.path)
                return &row;
        return nullptr;
    }

    const Colour kOutline{ 24, 20, 28, 235 };

    // A curved horn from its mouthpiece on the left to its bell on the right, as discs along an arc.
    void PaintHorn(Canvas& c, const StillRow& row)
    {
        const float w = float(c.Width()), h = float(c.Height());
        const bool mended = row.variant == 1;
        const Colour ivory{ 236, 222, 188 }, band = mended ? Colour{ 230, 180, 60 } : Colour{ 120, 84, 50 };
        c.Glow(w / 2, h / 2, w * 0.48f, mended ? Colour{ 255, 220, 120, 150 } : Colour{ 200, 170, 130, 70 });
        constexpr int kSteps = 60;
        auto at = [&](float t) {
            const float a = kPi * (0.95f - 0.7f * t);
            return std::pair{ w * 0.5f + w * 0.36f * std::cos(a), h * 0.78f - h * 0.42f * std::sin(a) };
        };
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i <= kSteps; ++i) {
                const float t = float(i) / kSteps;
                const auto [x, y] = at(t);
                const float r = w * (0.025f + 0.085f * t * t);
                if (pass == 0)
                    c.Disc(x, y, r + 2.5f, kOutline);
                else
                    c.Disc(x, y, r, Colour::Mix(ivory.Scaled(0.8f), ivory, t));
            }
        for (float t : { 0.3f, 0.55f, 0.8f }) {
            const auto [x, y] = at(t);
            const float r = w * (0.025f + 0.085f * t * t);
            c.Ellipse(x, y, r * 0.35f, r, band);
        }
        const auto [bx, by] = at(1.0f);
        c.Ellipse(bx, by, w * 0.035f, w * 0.08f, Colour{ 60, 44, 30 });
        if (mended) {
            for (int i = 0; i < 4; ++i)
                c.Glow(w * (0.2f + 0.2f * i), h * (0.3f + 0.1f * (i % 2)), w * 0.05f, Colour{ 255, 250, 220, 220 });
            return;
        }
        // The crack across the horn's middle, and the sealed letter standing out of it.
        const auto [mx, my] = at(0.6f);
        const float r = w * 0.06f;
        c.Line(mx - r, my - r * 0.8f, mx, my, 2.5f, kOutline);
        c.Line(mx, my, mx - r * 0.4f, my + r * 0.9f, 2.5f, kOutline);
        c.Panel(int(mx - w * 0.05f), int(my - h * 0.17f), int(w * 0.14f), int(h * 0.18f), 3, Colour{ 250, 246, 232 },
            Colour{ 220, 212, 190 }, kOutline);
        c.Disc(mx + w * 0.02f, my - h * 0.08f, w * 0.025f, Colour{ 190, 30, 40 });
    }

    // The talk centres it on (580, 360) over a window that covers the screen below y 440: the bear and its shadow
    // keep to the picture's upper 74 of a hundred, above the window. The first boss's battle picture is the same
    // bear a little larger, centred on its slot, whose plate the battle lays from 24 pixels below that point: its
    // paws end there, on the picture's middle, and its plate stands at its feet.
    void PaintBeast(Canvas& c, const StillRow& row)
    {
        constexpr float kUpper = 0.74f, kPaws = 0.92f, kBattleWidth = 0.94f, kPlateBelow = 24;
        const bool battle = row.variant == 1;
        const float w = float(c.Width()) * (battle ? kBattleWidth : kUpper), cx = float(c.Width()) / 2;
        const float h = battle ? w * 0.75f : float(c.Height()) * kUpper;
        const float top = battle ? float(c.Height()) / 2 + kPlateBelow - h * kPaws : 0.0f;
        const auto y = [&](float k) { return top + h * k; };
        const Colour fur{ 96, 62, 38 }, dark = fur.Scaled(0.6f);
        c.Ellipse(cx, y(0.93f), w * 0.4f, h * 0.06f, Colour{ 0, 0, 0, 120 });
        c.Ellipse(cx, y(0.62f), w * 0.34f, h * 0.3f, kOutline);
        c.Ellipse(cx, y(0.62f), w * 0.32f, h * 0.28f, fur);
        for (float side : { -1.0f, 1.0f }) {
            c.Panel(int(cx + side * w * 0.2f - w * 0.06f), int(y(0.7f)), int(w * 0.12f), int(h * (kPaws - 0.7f)), 10,
                fur, dark, kOutline);
            c.Disc(cx + side * w * 0.13f, y(0.18f), w * 0.05f, kOutline);
            c.Disc(cx + side * w * 0.13f, y(0.18f), w * 0.04f, dark);
        }
        c.Disc(cx, y(0.32f), w * 0.15f, kOutline);
        c.Disc(cx, y(0.32f), w * 0.14f, fur.Scaled(1.1f));
        c.Ellipse(cx, y(0.4f), w * 0.07f, h * 0.07f, Colour{ 170, 130, 90 });
        c.Disc(cx, y(0.37f), w * 0.022f, kOutline);
        for (float side : { -1.0f, 1.0f })
            c.Disc(cx + side * w * 0.06f, y(0.28f), w * 0.016f, Colour{ 255, 200, 60 });
        // The horn on a cord round its neck.
        c.Line(cx - w * 0.1f, y(0.46f), cx, y(0.58f), 2.0f, Colour{ 60, 40, 20 });
        c.Line(cx + w * 0.1f, y(0.46f), cx, y(0.58f), 2.0f, Colour{ 60, 40, 20 });
        c.Ellipse(cx, y(0.6f), w * 0.06f, h * 0.035f, Colour{ 236, 222, 188 });
    }

    void PaintPrayer(Canvas& c, const StillRow& row)
    {
        const float w = float(c.Width()), h = float(c.Height());
        const Colour light = Hsv(row.hue, 0.6f, 1.0f);
        const float cx = w / 2, ground = h * 0.86f;
        c.Glow(cx, h * 0.55f, h * 0.42f, light.WithAlpha(150));
        for (int i = 0; i < 7; ++i) { // the wind circling round him
            const float r = h * (0.2f + 0.035f * i), a0 = 0.9f * i;
            for (int s = 0; s < 10; ++s) {
                const float a = a0 + 0.12f * s;
                c.Line(cx + r * 1.4f * std::cos(a), h * 0.55f + r * 0.5f * std::sin(a),
                    cx + r * 1.4f * std::cos(a + 0.12f), h * 0.55f + r * 0.5f * std::sin(a + 0.12f), 2.0f,
                    Colour{ 230, 255, 230, uint8_t(20 * s) });
            }
        }
        const Colour robe = Hsv(row.hue, 0.35f, 0.35f);
        c.Ellipse(cx, ground, w * 0.16f, h * 0.035f, Colour{ 0, 0, 0, 110 });
        c.Triangle(cx - w * 0.13f, ground, cx + w * 0.13f, ground, cx, h * 0.42f, robe);
        c.Ellipse(cx, h * 0.55f, w * 0.07f, h * 0.12f, robe.Scaled(1.2f));
        c.Disc(cx, h * 0.36f, h * 0.065f, Colour{ 250, 220, 196 });
        c.Ellipse(cx, h * 0.32f, h * 0.07f, h * 0.035f, Hsv(row.hue, 0.5f, 0.45f));
        c.Ellipse(cx, h * 0.5f, w * 0.025f, h * 0.05f, Colour{ 250, 220, 196 }); // hands joined
        for (int i = 0; i < 5; ++i) { // leaves in the wind
            const float x = w * (0.15f + 0.17f * i), y = h * (0.2f + 0.13f * (i % 3));
            c.Ellipse(x, y, w * 0.02f, h * 0.012f, light.Scaled(0.8f));
        }
    }

    // The picture slides down from y -199 to 0 over a talk whose window covers the screen below y 440, so what
    // must be seen (the gate at the tree's foot) stands between the picture's rows 199 and 440.
    void PaintTreeReveal(Canvas& c, const StillRow& row)
    {
        const float w = float(c.Width()), h = float(c.Height()), ground = h * 0.55f;
        const bool night = row.variant == 1;
        c.VerticalGradient(0, 0, c.Width(), int(ground), night ? Colour{ 8, 12, 36 } : Colour{ 30, 40, 90 },
            night ? Colour{ 60, 56, 110 } : Colour{ 210, 150, 110 });
        c.VerticalGradient(
            0, int(ground), c.Width(), c.Height() - int(ground), Colour{ 60, 50, 56 }, Colour{ 20, 18, 24 });
        const Colour bark{ 70, 52, 40 }, leaf = Hsv(row.hue, 0.45f, 0.3f);
        // The trunk, widening to its roots, with its bark's grooves.
        c.Triangle(w * 0.28f, ground + 4, w * 0.72f, ground + 4, w * 0.5f, ground - h * 0.2f, bark.Scaled(0.8f));
        c.Panel(int(w * 0.38f), int(h * 0.08f), int(w * 0.24f), int(ground - h * 0.08f), 20, bark.Scaled(1.2f), bark,
            kOutline);
        for (int i = 0; i < 6; ++i) {
            const float x = w * (0.4f + 0.04f * i);
            c.Line(x, h * 0.12f, x + w * 0.01f * float((i % 2) * 2 - 1), ground - h * 0.02f, 2.0f, bark.Scaled(0.6f));
        }
        // The crown spills over the top of the picture.
        for (int i = 0; i < 14; ++i) {
            const float x = w * (0.1f + 0.06f * float(i)), y = h * (0.04f + 0.04f * float((i * 7) % 4));
            c.Disc(x, y, w * 0.12f, leaf.Scaled(0.8f + 0.05f * float(i % 4)));
        }
        // The gate at its foot, lit from within.
        const float gw = w * 0.07f, gh = h * 0.15f, gx = w / 2;
        c.Panel(int(gx - gw - 6), int(ground - gh - 6), int(2 * gw + 12), int(gh + 6), int(gw), Colour{ 150, 140, 130 },
            Colour{ 100, 90, 80 }, kOutline);
        c.FillRect(int(gx - gw - 6), int(ground - gh / 2), int(2 * gw + 12), int(gh / 2), Colour{ 100, 90, 80 });
        c.Panel(int(gx - gw), int(ground - gh), int(2 * gw), int(gh), int(gw * 0.9f), Colour{ 30, 20, 20 },
            Colour{ 10, 8, 8 }, Colour{ 255, 200, 120, 200 });
        c.FillRect(int(gx - gw + 2), int(ground - gh / 2), int(2 * gw - 4), int(gh / 2), Colour{ 12, 9, 9 });
        c.Glow(gx, ground - gh * 0.4f, gw * 1.3f, Colour{ 255, 180, 90, 120 });
        // The town in front: rows of roofs down to the square, lamps in their windows.
        for (int band = 0; band < 5; ++band) {
            const float top = ground - h * 0.03f + h * 0.09f * float(band), shade = 1.0f - 0.12f * float(band);
            for (int i = 0; i < 10; ++i) {
                if (band == 0 && (i == 4 || i == 5))
                    continue;
                const float x = w * (0.02f + 0.1f * float(i)) + w * 0.05f * float(band % 2);
                const Colour wall = Colour{ 56, 48, 58 }.Scaled(shade), roof = Colour{ 100, 56, 50 }.Scaled(shade);
                c.FillRect(int(x), int(top), int(w * 0.07f), int(h * 0.09f), wall);
                c.Triangle(x - 4, top, x + w * 0.07f + 4, top, x + w * 0.035f, top - h * 0.03f, roof);
                c.FillRect(int(x + w * 0.03f), int(top + h * 0.02f), 6, 8, Colour{ 255, 210, 130 });
            }
        }
    }

    // A ring with four pointers: it is drawn centred on the spot it marks, over the view.
    void PaintHighlight(Canvas& c, const StillRow& row)
    {
        const float w = float(c.Width()), h = float(c.Height()), cx = w / 2, cy = h / 2;
        const Colour ink = Hsv(row.hue, 0.55f, 1.0f);
        const float r = std::min(w, h) * 0.3f;
        c.Ring(cx, cy, r + 1, 6.0f, kOutline.WithAlpha(160));
        c.Ring(cx, cy, r, 3.5f, ink);
        c.Ring(cx, cy, r * 0.72f, 1.5f, ink.WithAlpha(170));
        for (int i = 0; i < 4; ++i) {
            const float a = kPi / 2 * i, tip = r * 1.1f, base = std::min(w, h) * 0.48f, s = r * 0.22f;
            const float dx = std::cos(a), dy = std::sin(a);
            c.Triangle(cx + dx * tip, cy + dy * tip, cx + dx * base - dy * s, cy + dy * base + dx * s,
                cx + dx * base + dy * s, cy + dy * base - dx * s, ink);
        }
    }

    void PaintShrine(Canvas& c)
    {
        const float w = float(c.Width()), h = float(c.Height());
        const Colour stone{ 150, 146, 136 };
        c.Ellipse(w / 2, h * 0.93f, w * 0.36f, h * 0.05f, Colour{ 0, 0, 0, 110 });
        c.Panel(int(w * 0.18f), int(h * 0.82f), int(w * 0.64f), int(h * 0.1f), 4, stone, stone.Scaled(0.6f), kOutline);
        c.Panel(int(w * 0.26f), int(h * 0.38f), int(w * 0.48f), int(h * 0.45f), 6, stone.Scaled(1.1f),
            stone.Scaled(0.7f), kOutline);
        c.Triangle(w * 0.18f, h * 0.4f, w * 0.82f, h * 0.4f, w / 2, h * 0.12f, kOutline);
        c.Triangle(w * 0.21f, h * 0.38f, w * 0.79f, h * 0.38f, w / 2, h * 0.15f, Colour{ 120, 60, 50 });
        // The three hollows waiting for their stones, faintly lit.
        for (int i = 0; i < 3; ++i) {
            const float x = w * (0.38f + 0.12f * i), y = h * 0.6f;
            c.Disc(x, y, w * 0.04f, Colour{ 40, 36, 40 });
            c.Glow(x, y, w * 0.05f, Colour{ 160, 200, 255, 140 });
        }
    }

    // The saint's scene stands the armour, the shield and the sword centred at (180, 290), (210, 280) and (240, 270)
    // while a speaker stands in the leftmost slot, reaching x 124: each of the three stands right of its picture's
    // middle, so that its left edge, glow and all, stays right of x 130 on the screen.
    float StatueMiddle(const Canvas& c)
    {
        return c.Width() * 0.6f;
    }

    void PaintArmour(Canvas& c, const StillRow& row)
    {
        const float w = float(c.Width()), h = float(c.Height()), cx = StatueMiddle(c);
        const Colour steel = Hsv(row.hue, 0.12f, 0.75f);
        for (float y : { 0.35f, 0.7f })
            c.Glow(cx, h * y, w * 0.22f, steel.WithAlpha(70));
        c.Ellipse(cx, h * 0.95f, w * 0.2f, h * 0.04f, Colour{ 0, 0, 0, 120 });
        for (float side : { -1.0f, 1.0f }) { // legs and arms
            c.Panel(int(cx + side * w * 0.05f - w * 0.04f), int(h * 0.62f), int(w * 0.08f), int(h * 0.32f), 6, steel,
                steel.Scaled(0.55f), kOutline);
            c.Panel(int(cx + side * w * 0.15f - w * 0.035f), int(h * 0.3f), int(w * 0.07f), int(h * 0.34f), 8,
                steel.Scaled(0.9f), steel.Scaled(0.5f), kOutline);
            c.Ellipse(cx + side * w * 0.13f, h * 0.3f, w * 0.07f, h * 0.06f, steel.Scaled(1.15f));
        }
        c.Panel(int(cx - w * 0.11f), int(h * 0.26f), int(w * 0.22f), int(h * 0.4f), 14, steel.Scaled(1.2f),
            steel.Scaled(0.6f), kOutline);
        c.Line(cx, h * 0.3f, cx, h * 0.62f, 2.0f, steel.Scaled(0.5f));
        c.Panel(int(cx - w * 0.06f), int(h * 0.07f), int(w * 0.12f), int(h * 0.19f), 14, steel.Scaled(1.25f),
            steel.Scaled(0.7f), kOutline);
        c.FillRect(int(cx - w * 0.045f), int(h * 0.15f), int(w * 0.09f), 4, Colour{ 255, 120, 80 });
        c.Line(cx - w * 0.08f, h * 0.28f, cx - w * 0.02f, h * 0.5f, 2.0f, Colour{ 255, 255, 255, 120 });
    }

    // A cut stone standing on its point, glowing in its colour.
    // The pillar of ice a stone has frozen into, from the floor to the top of the picture: a deep, see-through blue
    // column, rounded by a lit stripe down one side, with frost cracks; pale ice would glow white in the effect pass.
    void PaintIcePillar(Canvas& c, float cx, float half)
    {
        const float h = float(c.Height());
        c.Panel(int(cx - half), 6, int(2 * half), int(h - 12), 10, Colour{ 70, 130, 185, 175 },
            Colour{ 40, 85, 140, 175 }, Colour{ 160, 210, 240, 230 });
        c.Panel(int(cx - half * 0.7f), 12, int(half * 0.22f), int(h - 24), 4, Colour{ 170, 220, 250, 90 },
            Colour{ 120, 180, 230, 60 }, Colour{ 0, 0, 0, 0 });
        for (int k = 0; k < 5; ++k) {
            const float y = h * (0.12f + 0.18f * float(k));
            c.Line(cx - half * 0.8f, y, cx - half * 0.2f, y + h * 0.06f, 1.5f, Colour{ 200, 235, 255, 150 });
            c.Line(
                cx + half * 0.7f, y + h * 0.08f, cx + half * 0.25f, y + h * 0.02f, 1.5f, Colour{ 200, 235, 255, 130 });
        }
    }

    void PaintGem(Canvas& c, const StillRow& row)
    {
        const float w = float(c.Width()), h = float(c.Height()), cx = w / 2, cy = h / 2;
        const Colour body = Hsv(row.hue, row.variant == 1 ? 0.3f : 0.75f, 0.85f);
        const float r = h * 0.34f;
        c.Glow(cx, cy, h * 0.5f, body.WithAlpha(150));
        if (row.variant == 2)
            PaintIcePillar(c, cx, r * 0.9f);
        const float top = cy - r, bottom = cy + r, crown = cy - r * 0.35f, half = r * 0.75f;
        c.Triangle(cx - half - 2, crown, cx + half + 2, crown, cx, bottom + 3, kOutline);
        c.Triangle(cx - half, crown, cx + half, crown, cx, bottom, body.Scaled(0.7f));
        c.Triangle(cx - half * 0.3f, crown, cx + half * 0.3f, crown, cx, bottom, body.Scaled(0.9f));
        c.Triangle(cx - half - 2, crown + 1, cx + half + 2, crown + 1, cx - half * 0.4f - 2, top - 2, kOutline);
        c.Triangle(cx - half * 0.4f - 2, top - 2, cx + half * 0.4f + 2, top - 2, cx + half + 2, crown + 1, kOutline);
        c.Triangle(cx - half, crown, cx + half, crown, cx - half * 0.4f, top, body.Scaled(1.2f));
        c.Triangle(cx - half * 0.4f, top, cx + half * 0.4f, top, cx + half, crown, body.Scaled(1.1f));
        c.Triangle(cx - half * 0.4f, top, cx + half * 0.4f, top, cx, crown, body.Scaled(1.45f));
        c.Glow(cx - half * 0.3f, crown - r * 0.2f, r * 0.25f, Colour{ 255, 255, 255, 200 });
    }

    void PaintShield(Canvas& c, const StillRow& row)
    {
        const float h = float(c.Height()), cx = StatueMiddle(c);
        // Deep steel with a light rim: it stands behind the saint, whose pale armour must stay apart from it.
        const Colour silver = Hsv(row.hue, 0.35f, 0.62f);
        const float top = h * 0.12f, mid = h * 0.55f, tip = h * 0.92f, half = h * 0.27f;
        c.Glow(cx, h * 0.5f, h * 0.36f, silver.WithAlpha(80));
        c.Panel(
            int(cx - half - 3), int(top - 3), int(2 * half + 6), int(mid - top + 6), 12, kOutline, kOutline, kOutline);
        c.Triangle(cx - half - 3, mid, cx + half + 3, mid, cx, tip + 4, kOutline);
        c.Panel(int(cx - half), int(top), int(2 * half), int(mid - top + 2), 10, silver.Scaled(1.15f), silver,
            Hsv(row.hue, 0.1f, 0.95f));
        c.Triangle(cx - half, mid, cx + half, mid, cx, tip, silver);
        // A star of the dawn on its face.
        const Colour emblem = Hsv(row.hue + 180.0f, 0.5f, 0.75f);
        const float ey = (top + tip) / 2 - h * 0.05f, er = half * 0.5f;
        c.Triangle(cx, ey - er, cx - er * 0.35f, ey, cx + er * 0.35f, ey, emblem);
        c.Triangle(cx, ey + er, cx - er * 0.35f, ey, cx + er * 0.35f, ey, emblem);
        c.Triangle(cx - er, ey, cx, ey - er * 0.35f, cx, ey + er * 0.35f, emblem);
        c.Triangle(cx + er, ey, cx, ey - er * 0.35f, cx, ey + er * 0.35f, emblem);
    }

    void PaintSword(Canvas& c, const StillRow& row)
    {
        const float w = float(c.Width()), h = float(c.Height()), cx = StatueMiddle(c);
        const Colour blade = Hsv(row.hue, 0.08f, 0.95f), gold{ 220, 180, 70 };
        c.Glow(cx, h * 0.45f, h * 0.4f, blade.WithAlpha(90));
        c.Triangle(cx - 13, h * 0.7f, cx + 13, h * 0.7f, cx, h * 0.03f, kOutline);
        c.Triangle(cx - 10, h * 0.7f, cx + 10, h * 0.7f, cx, h * 0.06f, blade);
        c.Line(cx, h * 0.1f, cx, h * 0.68f, 2.0f, blade.Scaled(0.7f));
        c.Panel(int(cx - w * 0.14f), int(h * 0.7f), int(w * 0.28f), 12, 5, gold, gold.Scaled(0.6f), kOutline);
        c.Panel(
            int(cx - 6), int(h * 0.74f), 12, int(h * 0.15f), 4, Colour{ 90, 50, 40 }, Colour{ 60, 30, 24 }, kOutline);
        c.Disc(cx, h * 0.92f, 9, gold);
    }

    // The chest is drawn by the picture's corner over the item panel, which lies at the same corner: it stands on
    // the panel's light spot, between the banner with what was found (y 234 to 334), the question's buttons (their
    // rings reach y 410) and the floor's party panels (from y 490). About as high as the leader's figure, lid and all.
    void PaintChest(Canvas& c, const StillRow& row)
    {
        constexpr float kChestWidth = 120, kBelowSpot = 26;
        const bool locked = row.variant >= 1, opened = row.variant == 2;
        const float cx = kItemSpotX, w = kChestWidth, h = w * 0.42f, bottom = kItemSpotY + kBelowSpot;
        const float top = bottom - h, left = cx - w / 2;
        const Colour wood = Hsv(row.hue, 0.7f, 0.62f),
                     metal = locked ? Colour{ 200, 205, 215 } : Colour{ 225, 180, 70 };
        c.Ellipse(cx, bottom + 4, w * 0.6f, h * 0.14f, Colour{ 0, 0, 0, 120 });
        if (opened) {
            // The lid thrown back shows its dark inside; the gold in the open mouth lights it from below.
            c.Panel(int(left), int(top - h * 0.62f), int(w), int(h * 0.46f), 8, wood.Scaled(0.45f), wood.Scaled(0.3f),
                kOutline);
            c.Panel(int(left + 2), int(top - h * 0.2f), int(w - 4), int(h * 0.28f), 3, Colour{ 30, 20, 16 },
                Colour{ 50, 34, 24 }, kOutline);
            for (int k = 0; k < 7; ++k)
                c.Disc(left + w * (0.16f + 0.115f * k), top - h * 0.02f - h * 0.05f * float(k % 2), h * 0.09f,
                    Colour{ 240, 200, 80 });
            c.Glow(cx, top - h * 0.08f, w * 0.5f, Colour{ 255, 230, 150, 170 });
        } else {
            c.Panel(int(left), int(top - h * 0.45f), int(w), int(h * 0.5f), 14, wood.Scaled(1.2f), wood, kOutline);
        }
        c.Panel(int(left), int(top), int(w), int(h), 4, wood, wood.Scaled(0.55f), kOutline);
        for (float x : { left + w * 0.12f, left + w * 0.82f })
            c.Panel(int(x), int(top - (opened ? 0.0f : h * 0.45f)), int(w * 0.06f), int(h * (opened ? 1.0f : 1.45f)), 2,
                metal, metal.Scaled(0.6f), kOutline);
        if (locked) {
            c.Panel(int(cx - w * 0.07f), int(top - h * 0.12f), int(w * 0.14f), int(h * 0.36f), 4, metal,
                metal.Scaled(0.55f), kOutline);
            c.Disc(cx, top + h * 0.04f, w * 0.018f, kOutline);
        } else {
            c.Disc(cx, top, w * 0.035f, metal);
        }
    }

} // namespace

bool IsEventStill(const std::string& path)
{
    return FindStill(path) != nullptr;
}

void PaintEventStill(Canvas& c, const AssetEntry& e)
{
    const StillRow* row = FindStill(e.path);
    if (!row)
        return;
    switch (row->scene) {
    case Scene::Horn: PaintHorn(c, *row); break;
    case Scene::Beast: PaintBeast(c, *row); break;
    case Scene::Prayer: PaintPrayer(c, *row); break;
    case Scene::TreeReveal: PaintTreeReveal(c, *row); break;
    case Scene::Highlight: PaintHighlight(c, *row); break;
    case Scene::Shrine: PaintShrine(c); break;
    case Scene::Armour: PaintArmour(c, *row); break;
    case Scene::Gem: PaintGem(c, *row); break;
    case Scene::Shield: PaintShield(c, *row); break;
    case Scene::Sword: PaintSword(c, *row); break;
    case Scene::Chest: PaintChest(c, *row); break;
    }
}

} // namespace assets
