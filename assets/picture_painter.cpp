#include "picture_painter.h"

#include "event_stills.h"
#include "sheet_pieces.h"
#include "tables/stat_block_layout.h"
#include "text_label.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace assets {

namespace {

    constexpr float kPi = 3.14159265f;

    float SmoothStep(float t)
    {
        t = std::clamp(t, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    }

    // Each folder has a hue of its own, so a screenshot shows which kind of picture is where; the seed varies it a
    // little between files of one folder.
    float FolderHue(const std::string& path)
    {
        const struct {
            const char* folder;
            float hue;
        } hues[] = { { "/System/", 210 }, { "/Title/", 260 }, { "/Battle/", 20 }, { "/Party/", 195 },
            { "/Dungeon/", 170 }, { "/Event/", 45 }, { "/Town/", 140 }, { "/Menu/", 285 }, { "/Enemy/", 0 } };
        for (const auto& h : hues)
            if (path.find(h.folder) != std::string::npos)
                return h.hue;
        return 0;
    }

    Colour BaseColour(const AssetEntry& e, float sat = 0.55f, float val = 0.55f)
    {
        return Hsv(FolderHue(e.path) + float(e.seed % 40) - 20.0f + 360.0f, sat, val);
    }

    std::vector<std::string> SplitLabels(const std::string& s)
    {
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t bar; (bar = s.find('|', start)) != std::string::npos; start = bar + 1)
            parts.push_back(s.substr(start, bar - start));
        parts.push_back(s.substr(start));
        return parts;
    }

    const Colour kWhite{ 255, 255, 255 };

    void Label(Canvas& c, const std::string& text, float cx, float cy, int w, int h)
    {
        if (text.empty())
            return;
        const int size = std::max(6, std::min(h * 6 / 10, 32));
        DrawTextCentred(c, text, cx, cy, size, std::max(4, w - 6), kWhite, size >= 14 ? 2 : 1);
    }

    // A large panel keeps small corners: its rounding would otherwise eat into the texts a screen writes near them.
    // The body is opaque: a page drawn over another hides it with its plates, also with the screen effects off, when
    // no levels step darkens what a see-through plate lets show.
    void PaintPlate(Canvas& c, const AssetEntry& e, int x, int y, int w, int h, const std::string& text)
    {
        const Colour base = BaseColour(e);
        c.Panel(x + 1, y + 1, w - 2, h - 2, std::min(std::min(w, h) / 5, 24), base.Scaled(1.35f), base.Scaled(0.6f),
            Hsv(FolderHue(e.path), 0.25f, 1.0f));
        Label(c, text, x + w / 2.0f, y + h / 2.0f, w, h);
    }

    // The message window stands over the floor's party panels and the town's faces: an opaque body, so nothing
    // behind it reads through its lines. The speaker's face card stands from (40, 510) to (120, 566) on the plate
    // itself (its plate stands at (3, 443)), the name from (120, 570), the lines from x 200: no mount of its own, so
    // a narrated line, which shows no face, leaves no empty frame.
    void PaintTalkPlate(Canvas& c, const AssetEntry& e)
    {
        const Colour base = BaseColour(e);
        c.Panel(1, 1, c.Width() - 2, c.Height() - 2, 24, base.Scaled(1.35f), base.Scaled(0.6f),
            Hsv(FolderHue(e.path), 0.25f, 1.0f));
    }

    void PaintBackdrop(Canvas& c, const AssetEntry& e)
    {
        const Colour base = BaseColour(e, 0.6f, 0.5f);
        c.VerticalGradient(0, 0, c.Width(), c.Height(), base.Scaled(0.35f), base.Scaled(1.2f));
        const float cx = c.Width() * (0.3f + (e.seed % 40) / 100.0f), cy = c.Height() * 0.45f;
        const float r = std::min(c.Width(), c.Height()) * 0.35f;
        c.Glow(cx, cy, r * 1.6f, base.Scaled(1.6f).WithAlpha(120));
        for (int i = 1; i <= 3; ++i)
            c.Ring(cx, cy, r * i / 2.5f, 2.0f, kWhite.WithAlpha(60));
        for (int i = 0; i < 12; ++i) {
            const float x = float((e.seed / (i + 1)) % std::max(1, c.Width()));
            c.Line(x, 0, x - c.Height() * 0.4f, float(c.Height()), 3.0f, kWhite.WithAlpha(18));
        }
        // No words: the screens that show a backdrop name the place themselves.
    }

    void PaintLabel(Canvas& c, const AssetEntry& e)
    {
        const int size = std::max(6, std::min(c.Height() * 7 / 10, 96));
        // Pure white: a label drawn at brightness 80 keeps its full 80 and so stays above the effect pass's black
        // point.
        DrawTextCentred(
            c, e.label, c.Width() / 2.0f, c.Height() / 2.0f, size, c.Width() - 4, kWhite, size >= 14 ? 2 : 1);
    }

    // The floor intro turns the floor's ring centred at (200, 224), 160 pixels across its radius, and slides the
    // title 60 pixels either way as it comes and goes: the name keeps to the right of the ring's reach.
    void PaintSideTitle(Canvas& c, const AssetEntry& e)
    {
        constexpr float kClearOfRing = 400;
        const float width = float(c.Width()) - kClearOfRing - 10;
        const int size = std::max(6, std::min(c.Height() * 7 / 10, 96));
        DrawTextCentred(c, e.label, kClearOfRing + width / 2, c.Height() / 2.0f, size, int(width), kWhite, 2);
    }

    // The result screen lays its money block from the left edge to x 280 and the row's figure at its right end; the
    // band starts clear of the block and fades in, deep enough that a greyed row (drawn at half brightness) still
    // stands apart from the bright tint of the screen and from the glow the screen effects add to it.
    void PaintTallyRow(Canvas& c, const AssetEntry& e)
    {
        constexpr int kBandFrom = 296, kFadeIn = 40, kDepth = 235;
        const int w = c.Width(), h = c.Height();
        for (int x = kBandFrom; x < w; ++x) {
            const float in = SmoothStep(float(x - kBandFrom) / kFadeIn);
            c.FillRect(x, 0, 1, h, Colour{ 8, 10, 14, uint8_t(kDepth * in) });
        }
        const int size = std::max(6, std::min(h * 7 / 10, 96));
        DrawTextCentred(c, e.label, w / 2.0f, h / 2.0f, size, w - 4, kWhite, 2);
    }

    // The pixels of a glyph's cell outside its loops: those a path from the cell's edge reaches without crossing a
    // stroke.
    std::vector<bool> Outside(const Canvas& glyph)
    {
        const int w = glyph.Width(), h = glyph.Height();
        std::vector<bool> reached(size_t(w * h));
        std::vector<std::pair<int, int>> open;
        for (int x = 0; x < w; ++x)
            open.insert(open.end(), { { x, 0 }, { x, h - 1 } });
        for (int y = 0; y < h; ++y)
            open.insert(open.end(), { { 0, y }, { w - 1, y } });
        while (!open.empty()) {
            const auto [x, y] = open.back();
            open.pop_back();
            if (x < 0 || y < 0 || x >= w || y >= h || reached[size_t(y * w + x)] || (glyph.Pixel(x, y) >> 24) >= 128)
                continue;
            reached[size_t(y * w + x)] = true;
            open.insert(open.end(), { { x + 1, y }, { x - 1, y }, { x, y + 1 }, { x, y - 1 } });
        }
        return reached;
    }

    // The dark rim keeps light digits apart from light ground, the bars they are written over included. Pages also
    // draw the strips black, where a rim inside the loops would close the holes of 0, 4, 6, 8 and 9: so the rim
    // lies only outside the loops, where drawn black it makes the strokes bolder. The large strips add a faint
    // second pixel.
    void PaintDigits(Canvas& c, const AssetEntry& e)
    {
        static const char* const kGlyphs[13] = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "/", "%" };
        constexpr Colour kBlack{ 0, 0, 0 };
        constexpr float kFaintRim = 0.3f;
        const int cw = e.CellWidth(), ch = e.CellHeight();
        const bool large = ch >= 24;
        const Colour ink = Hsv(FolderHue(e.path) + 180.0f, 0.15f, 1.0f);
        const int size = ch * 9 / 10;
        const auto glyph = [&](Canvas& on, int i, float cx, float cy, Colour colour, int outline) {
            DrawTextCentred(on, kGlyphs[i], cx, cy, size, cw - 2, colour, outline);
        };
        for (int i = 0; i < e.across * e.down && i < 13; ++i) {
            const int x = (i % e.across) * cw, y = (i / e.across) * ch;
            Canvas shape(cw, ch), rim(cw, ch), faint(cw, ch);
            glyph(shape, i, cw / 2.0f, ch / 2.0f, kBlack, 0);
            glyph(rim, i, cw / 2.0f, ch / 2.0f, kBlack, 1);
            if (large)
                glyph(faint, i, cw / 2.0f, ch / 2.0f, kBlack, 2);
            const std::vector<bool> outside = Outside(shape);
            for (int py = 0; py < ch; ++py)
                for (int px = 0; px < cw; ++px) {
                    if (!outside[size_t(py * cw + px)] && (shape.Pixel(px, py) >> 24) < 128)
                        continue;
                    const float solid = float(rim.Pixel(px, py) >> 24) / 255.0f;
                    const float soft = kFaintRim * float(faint.Pixel(px, py) >> 24) / 255.0f;
                    c.Blend(x + px, y + py, kBlack, std::max(solid, soft));
                }
            glyph(c, i, x + cw / 2.0f, y + ch / 2.0f, ink, 0);
        }
    }

    // One cell of a strip: a plate in the hue with its label centred on labelX (from the cell's left).
    void PaintBadge(Canvas& c, int x, int y, int w, int h, float hue, const std::string& text, float labelX)
    {
        const Colour base = Hsv(hue, 0.6f, 0.6f);
        c.Panel(x + 1, y + 1, w - 2, h - 2, std::min(w, h) / 4, base.Scaled(1.3f).WithAlpha(235),
            base.Scaled(0.6f).WithAlpha(235), kWhite.WithAlpha(200));
        Label(c, text, x + labelX, y + h / 2.0f, std::min(w, int(labelX * 2)), h);
    }

    // Tabs whose row writes its description on the right: the label stands in the left third and the plate fades
    // out over the right part, under the description.
    void PaintTabCells(Canvas& c, const AssetEntry& e)
    {
        const std::vector<std::string> labels = SplitLabels(e.label);
        const int cw = e.CellWidth(), ch = e.CellHeight();
        const float solid = cw * 0.5f;
        for (int i = 0; i < e.across * e.down && i < int(labels.size()); ++i) {
            Canvas tab(cw, ch);
            PaintBadge(
                tab, 0, 0, cw, ch, FolderHue(e.path) + i * 360.0f / float(e.across * e.down), labels[i], cw * 0.32f);
            const int x0 = (i % e.across) * cw, y0 = (i / e.across) * ch;
            for (const TextMark& t : tab.Texts())
                c.NoteText({ t.size, x0 + t.left, y0 + t.top, x0 + t.right, y0 + t.bottom });
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) {
                    const uint32_t p = tab.Pixel(x, y);
                    const float fade = 1.0f - SmoothStep((float(x) - solid) / (float(cw) - solid));
                    c.Blend(x0 + x, y0 + y, Colour{ uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24) },
                        fade);
                }
        }
    }

    // The action banner steps its element icons 12 pixels apart, each over the one before: only the last shows
    // whole, so every badge writes its word in its left 12 pixels, the strip the next one leaves uncovered. The first
    // is laid right at the end of the action's name: each badge keeps clear of its cell's left edge, so that it
    // stands apart from the name instead of touching its last character.
    void PaintStackedCells(Canvas& c, const AssetEntry& e)
    {
        constexpr int kUncovered = 12, kClearOfName = 5;
        const std::vector<std::string> labels = SplitLabels(e.label);
        const int cw = e.CellWidth(), ch = e.CellHeight();
        for (int i = 0; i < e.across * e.down && i < int(labels.size()); ++i) {
            const int x = (i % e.across) * cw + kClearOfName, y = (i / e.across) * ch;
            PaintBadge(
                c, x, y, cw - kClearOfName, ch, FolderHue(e.path) + i * 360.0f / float(e.across * e.down), "", 0.0f);
            // The word stands off the badge's left border, so that a lone badge does not read as the end of the name
            // written just before it.
            DrawTextCentred(
                c, labels[i], x + (kUncovered + 2) / 2.0f, y + ch / 2.0f, kUncovered - 1, kUncovered - 2, kWhite);
        }
    }

    void PaintCells(Canvas& c, const AssetEntry& e)
    {
        const std::vector<std::string> labels = SplitLabels(e.label);
        const int cw = e.CellWidth(), ch = e.CellHeight();
        // A label ending in an arrow marks a lowered or raised stat: the arrow becomes a corner triangle on a blue
        // or red badge, so that a tiny cell still reads.
        const std::string down = "↓", up = "↑";
        for (int i = 0; i < e.across * e.down; ++i) {
            std::string text = i < int(labels.size()) && !labels[i].empty() ? labels[i] : std::to_string(i);
            int arrow = 0;
            for (const auto& [mark, sign] : { std::pair{ down, 1 }, std::pair{ up, -1 } })
                if (text.size() > mark.size() && text.ends_with(mark)) {
                    text.resize(text.size() - mark.size());
                    arrow = sign;
                }
            const float hue = arrow > 0 ? 220.0f
                : arrow < 0             ? 0.0f
                                        : FolderHue(e.path) + i * 360.0f / float(e.across * e.down);
            const int x = (i % e.across) * cw, y = (i / e.across) * ch;
            PaintBadge(c, x, y, cw, ch, hue, text, cw / 2.0f);
            if (arrow != 0) {
                const float s = std::min(cw, ch) * 0.3f, ax = x + cw - s * 0.7f, ay = y + ch - s * 0.8f;
                const Colour yellow{ 255, 230, 80 };
                c.Triangle(
                    ax - s / 2, ay - arrow * s / 2, ax + s / 2, ay - arrow * s / 2, ax, ay + arrow * s / 2, yellow);
            }
        }
    }

    // A person from the head down to the waist, in colours of the character, the waist fading out: the battle draws
    // the acting member's picture by its corner over the enemies while a command is chosen, and below the fade the
    // front row's enemies show through; the conversations let it fade into the top of their message window.
    // One skin for a character's standing picture and face card alike, so that the two read as the same person.
    const Colour kSkin{ 250, 220, 196 };

    void PaintBust(Canvas& c, const AssetEntry& e, float cx, float top, float head, int fadeFrom, int fadeTo)
    {
        const Colour coat = Hsv(float(e.seed % 360), 0.55f, 0.7f);
        const Colour hair = Hsv(float((e.seed / 7) % 360), 0.5f, 0.45f);
        const Colour skin = kSkin;
        const float shoulders = top + head * 2.3f;
        const float bottom = float(fadeTo);
        // Arms close at the sides: the figure keeps within 1.4 heads of its middle.
        for (float side : { -1.0f, 1.0f })
            c.Line(cx + side * head * 1.0f, shoulders + head * 0.3f, cx + side * head * 1.15f, bottom, head * 0.5f,
                coat.Scaled(0.9f));
        c.Panel(int(cx - head * 1.05f), int(shoulders), int(head * 2.1f), int(bottom - shoulders), int(head * 0.6f),
            coat.Scaled(1.2f), coat.Scaled(0.8f), coat.Scaled(0.5f));
        c.Disc(cx, top + head * 1.1f, head * 1.15f, hair);
        c.Disc(cx, top + head * 1.25f, head, skin);
        c.Disc(cx - head * 0.35f, top + head * 1.2f, head * 0.12f, { 40, 40, 60 });
        c.Disc(cx + head * 0.35f, top + head * 1.2f, head * 0.12f, { 40, 40, 60 });
        c.Ellipse(cx, top + head * 0.45f, head * 1.1f, head * 0.45f, hair);
        c.Ellipse(cx, shoulders + head * 0.1f, head * 0.9f, head * 0.3f, Hsv(float((e.seed / 13) % 360), 0.5f, 0.85f));
        c.FadeOutDown(fadeFrom, fadeTo);
    }

    // The figure stands at 159/200 of the width (see the portrait size in the asset list). Its head starts 19/100
    // down: the result screen draws the picture at scale 0.32 centred 68 pixels from the screen's top, which cuts off
    // the picture's top 9/100, and the head keeps a margin below the screen's edge there. It fades out between
    // 46/100 and 57/100 of the height, above the battle's front row of enemies (its sprites reach up to 46/100).
    void PaintPortrait(Canvas& c, const AssetEntry& e)
    {
        const float w = float(c.Width()), h = float(c.Height());
        PaintBust(c, e, w * 159 / 200.0f, h * 0.19f, h * 0.073f, int(h * 0.46f), int(h * 0.57f));
    }

    void PaintFace(Canvas& c, const AssetEntry& e)
    {
        const float h = float(c.Height());
        const Colour coat = Hsv(float(e.seed % 360), 0.55f, 0.7f);
        // Short faces (the list icons) put the head at the left and the name beside it.
        const bool wide = float(c.Width()) > h * 1.5f;
        // A card stands at its panel's left edge, 2 pixels right of the name the panel before it ends with: it
        // keeps a margin on its left so the two stay apart.
        const int margin = wide ? 0 : 6;
        const float w = float(c.Width() - margin);
        // A card as light as the standing picture's coat at its top: the chosen entry of a list is drawn once more
        // additively, so the card darkens downward where the name and level stand beside it.
        c.Panel(margin, 0, c.Width() - margin, c.Height(), int(std::min(w, h) / 6), coat.Scaled(1.0f).WithAlpha(235),
            coat.Scaled(0.45f).WithAlpha(235), kWhite.WithAlpha(200));
        // A close crop: the head fills most of the card's height.
        const float head = (wide ? h * 0.3f : std::min(w, h) * 0.36f);
        const float cx = margin + w / 2.0f, cy = wide ? h / 2.0f : h * 0.44f;
        const Colour hair = Hsv(float((e.seed / 7) % 360), 0.5f, 0.5f);
        c.Ellipse(cx, cy + head * 2.0f, head * 1.8f, head * 0.9f, coat.Scaled(0.9f));
        c.Disc(cx, cy - head * 0.1f, head * 1.12f, hair);
        // The chosen entry of the level-up and status-up picks is drawn once more, additively: its face goes white
        // with the rest of its card, and the eyes, hair and collar keep it a face.
        c.Disc(cx, cy + head * 0.05f, head, kSkin);
        c.Disc(cx - head * 0.35f, cy, head * 0.13f, { 40, 40, 60 });
        c.Disc(cx + head * 0.35f, cy, head * 0.13f, { 40, 40, 60 });
        // Fringe and collar in the figure's colours: the card, the small card and the standing picture match.
        c.Ellipse(cx, cy - head * 0.75f, head * 1.05f, head * 0.42f, hair);
        c.Ellipse(cx, cy + head * 1.3f, head * 0.7f, head * 0.25f, Hsv(float((e.seed / 13) % 360), 0.5f, 0.85f));
    }

    // A few kinds of creature the name tells, drawn in their own shapes; the rest are horned blobs in their own
    // colours. Enemies of one floor meet in one battle, so those whose names set them apart look apart.
    enum class EnemyForm { Blob, Statue, Beast, Chimera, Rabbit, Puff };
    struct FormWord {
        const char* word;
        EnemyForm form;
    };
    constexpr FormWord kFormWords[] = { { "像", EnemyForm::Statue }, { "獣", EnemyForm::Beast },
        { "ぬえ", EnemyForm::Chimera }, { "ウサギ", EnemyForm::Rabbit }, { "綿毛", EnemyForm::Puff } };

    constexpr Colour kFormOutline{ 24, 20, 28, 235 };

    EnemyForm FormOf(const std::string& name)
    {
        for (const FormWord& f : kFormWords)
            if (name.find(f.word) != std::string::npos)
                return f.form;
        return EnemyForm::Blob;
    }

    void PaintEyes(Canvas& c, float cx, float cy, float apart, float size)
    {
        for (float side : { -1.0f, 1.0f }) {
            c.Disc(cx + side * apart, cy, size, { 255, 250, 200 });
            c.Disc(cx + side * apart, cy + size * 0.2f, size * 0.47f, { 120, 0, 0 });
        }
    }

    // A guardian of stone on its plinth: a block of a body, a square head with lit eyes, no spikes.
    void PaintStatue(Canvas& c, float cx, float cy, float r, Colour hue)
    {
        const Colour stone = Colour{ 150, 150, 140 }.Scaled(0.6f + 0.4f * float(hue.r) / 255.0f);
        c.Panel(int(cx - r * 1.1f), int(cy + r * 0.8f), int(r * 2.2f), int(r * 0.45f), 4, stone.Scaled(0.8f),
            stone.Scaled(0.5f), kFormOutline);
        c.Panel(int(cx - r * 0.75f), int(cy - r * 0.35f), int(r * 1.5f), int(r * 1.2f), 6, stone, stone.Scaled(0.6f),
            kFormOutline);
        c.Panel(int(cx - r * 0.45f), int(cy - r * 1.05f), int(r * 0.9f), int(r * 0.75f), 5, stone.Scaled(1.1f),
            stone.Scaled(0.7f), kFormOutline);
        for (float side : { -1.0f, 1.0f })
            c.Panel(int(cx + side * r * 0.95f - r * 0.2f), int(cy - r * 0.3f), int(r * 0.4f), int(r * 1.0f), 5,
                stone.Scaled(0.9f), stone.Scaled(0.55f), kFormOutline);
        c.Line(cx - r * 0.5f, cy + r * 0.2f, cx + r * 0.5f, cy + r * 0.2f, r * 0.05f, stone.Scaled(0.4f));
        for (float side : { -1.0f, 1.0f })
            c.Glow(cx + side * r * 0.2f, cy - r * 0.7f, r * 0.2f, hue.Scaled(1.4f).WithAlpha(200));
        PaintEyes(c, cx, cy - r * 0.7f, r * 0.2f, r * 0.1f);
    }

    // A low, wide beast on four legs, its head to one side under two great horns.
    void PaintBeast(Canvas& c, float cx, float cy, float r, Colour body)
    {
        for (int leg = 0; leg < 4; ++leg)
            c.Panel(int(cx - r * 0.95f + r * 0.55f * float(leg)), int(cy + r * 0.2f), int(r * 0.28f), int(r * 0.85f), 5,
                body.Scaled(0.7f), body.Scaled(0.45f), kFormOutline);
        c.Ellipse(cx, cy, r * 1.25f, r * 0.6f, body.Scaled(0.55f));
        c.Ellipse(cx, cy - r * 0.05f, r * 1.18f, r * 0.52f, body);
        const float hx = cx + r * 0.95f, hy = cy - r * 0.35f;
        for (float side : { -1.0f, 1.0f })
            c.Triangle(hx + side * r * 0.2f, hy - r * 0.2f, hx + side * r * 0.35f, hy - r * 0.1f, hx + side * r * 0.55f,
                hy - r * 0.85f, Colour{ 235, 225, 200 });
        c.Ellipse(hx, hy, r * 0.42f, r * 0.36f, body.Scaled(1.15f));
        PaintEyes(c, hx, hy - r * 0.05f, r * 0.16f, r * 0.09f);
        c.Line(hx - r * 0.18f, hy + r * 0.2f, hx + r * 0.18f, hy + r * 0.2f, r * 0.05f, { 60, 0, 0 });
    }

    // A crouching rabbit seen from the side: a round back, a white tail, its head raised under two long ears.
    void PaintRabbit(Canvas& c, float cx, float cy, float r, Colour body)
    {
        const Colour fur = Colour{ 200, 170, 130 }.Scaled(0.75f + 0.25f * float(body.g) / 255.0f);
        const Colour shade = fur.Scaled(0.6f);
        const float hx = cx + r * 0.5f, hy = cy - r * 0.2f;
        for (float side : { -1.0f, 1.0f }) {
            const float baseX = hx + side * r * 0.14f, tipX = hx + side * r * 0.3f - r * 0.12f, tipY = hy - r * 1.05f;
            c.Line(baseX, hy - r * 0.25f, tipX, tipY, r * 0.26f, kFormOutline);
            c.Line(baseX, hy - r * 0.25f, tipX, tipY, r * 0.2f, side < 0 ? shade : fur);
            c.Line(baseX, hy - r * 0.3f, tipX, tipY + r * 0.1f, r * 0.08f, Colour{ 235, 150, 160 });
        }
        c.Ellipse(cx - r * 0.2f, cy + r * 0.3f, r * 0.95f, r * 0.68f, kFormOutline);
        c.Ellipse(cx - r * 0.2f, cy + r * 0.28f, r * 0.9f, r * 0.62f, fur);
        c.Ellipse(cx - r * 0.3f, cy + r * 0.1f, r * 0.55f, r * 0.3f, fur.Scaled(1.15f).WithAlpha(150));
        c.Disc(cx - r * 1.05f, cy + r * 0.2f, r * 0.22f, kFormOutline);
        c.Disc(cx - r * 1.05f, cy + r * 0.2f, r * 0.18f, Colour{ 245, 240, 230 });
        c.Ellipse(cx - r * 0.45f, cy + r * 0.88f, r * 0.42f, r * 0.14f, shade);
        c.Ellipse(cx + r * 0.35f, cy + r * 0.88f, r * 0.2f, r * 0.12f, shade);
        c.Disc(hx, hy, r * 0.46f, kFormOutline);
        c.Disc(hx, hy, r * 0.42f, fur.Scaled(1.05f));
        PaintEyes(c, hx + r * 0.02f, hy - r * 0.05f, r * 0.17f, r * 0.09f);
        c.Disc(hx + r * 0.02f, hy + r * 0.14f, r * 0.05f, Colour{ 220, 110, 130 });
        c.Line(hx - r * 0.08f, hy + r * 0.24f, hx + r * 0.12f, hy + r * 0.24f, r * 0.03f, { 60, 0, 0 });
    }

    // A seed head of down on a short stalk: a pale, soft round tuft ringed with smaller tufts and fine hairs.
    void PaintPuff(Canvas& c, float cx, float cy, float r, Colour body)
    {
        const Colour down = Colour::Mix(body, Colour{ 250, 250, 245 }, 0.8f);
        c.Line(cx, cy + r * 0.7f, cx + r * 0.18f, cy + r * 1.3f, r * 0.08f, Colour{ 80, 110, 60 });
        constexpr int kTufts = 14;
        // Every tuft's rim before any tuft, so that no rim cuts into the tuft beside it.
        for (bool rims : { true, false })
            for (int k = 0; k < kTufts; ++k) {
                const float a = 2 * kPi * float(k) / kTufts;
                const float tx = cx + r * 0.8f * std::cos(a), ty = cy + r * 0.75f * std::sin(a);
                if (rims) {
                    c.Line(cx, cy, cx + r * 1.15f * std::cos(a), cy + r * 1.1f * std::sin(a), r * 0.025f,
                        down.Scaled(0.85f).WithAlpha(170));
                    c.Disc(tx, ty, r * 0.3f, kFormOutline.WithAlpha(120));
                } else {
                    c.Disc(tx, ty, r * 0.26f, down.Scaled(0.9f));
                }
            }
        c.Disc(cx, cy, r * 0.82f, down);
        c.Ellipse(cx - r * 0.2f, cy - r * 0.3f, r * 0.4f, r * 0.22f, Colour{ 255, 255, 255, 170 });
        PaintEyes(c, cx, cy + r * 0.05f, r * 0.28f, r * 0.13f);
        c.Line(cx - r * 0.12f, cy + r * 0.38f, cx + r * 0.12f, cy + r * 0.38f, r * 0.04f, { 60, 0, 0 });
    }

    // A creature of several beasts: a striped body, an ape's round face and a serpent for a tail.
    void PaintChimera(Canvas& c, float cx, float cy, float r, Colour body)
    {
        const Colour scale = body.Scaled(0.8f);
        float tx = cx - r * 0.9f, ty = cy + r * 0.1f;
        for (int k = 0; k < 6; ++k) {
            const float nx = tx - r * 0.18f, ny = ty - r * 0.2f * (k % 2 == 0 ? 1.0f : -0.4f);
            c.Line(tx, ty, nx, ny, r * (0.22f - 0.025f * float(k)), scale);
            tx = nx, ty = ny;
        }
        c.Disc(tx, ty, r * 0.13f, scale.Scaled(1.2f));
        c.Ellipse(cx, cy, r * 1.0f, r * 0.62f, body.Scaled(0.55f));
        c.Ellipse(cx, cy - r * 0.04f, r * 0.94f, r * 0.56f, Colour{ 210, 160, 60 });
        for (int k = -2; k <= 2; ++k)
            c.Line(cx + r * 0.3f * float(k) - r * 0.08f, cy - r * 0.5f, cx + r * 0.3f * float(k) + r * 0.08f,
                cy + r * 0.45f, r * 0.09f, Colour{ 40, 30, 20 });
        const float fx = cx + r * 0.75f, fy = cy - r * 0.45f;
        c.Disc(fx, fy, r * 0.42f, body.Scaled(0.6f));
        c.Disc(fx, fy + r * 0.05f, r * 0.3f, Colour{ 225, 190, 160 });
        PaintEyes(c, fx, fy, r * 0.12f, r * 0.08f);
    }

    void PaintEnemy(Canvas& c, const AssetEntry& e)
    {
        const float w = float(c.Width()), h = float(c.Height());
        const Colour body = Hsv(float(e.seed % 360), 0.65f, 0.65f);
        // The battle puts the enemy's plate over the lower half of its picture, so the body sits above the centre.
        const float cx = w / 2, cy = h * 0.42f, r = std::min(w, h) * 0.3f;
        c.Glow(cx, cy, r * 1.45f, body.Scaled(1.3f).WithAlpha(90));
        switch (FormOf(e.label)) {
        case EnemyForm::Statue: PaintStatue(c, cx, cy, r, body); return;
        case EnemyForm::Beast: PaintBeast(c, cx, cy, r, body); return;
        case EnemyForm::Chimera: PaintChimera(c, cx, cy, r, body); return;
        case EnemyForm::Rabbit: PaintRabbit(c, cx, cy, r, body); return;
        case EnemyForm::Puff: PaintPuff(c, cx, cy, r, body); return;
        case EnemyForm::Blob: break;
        }
        const int spikes = 5 + e.seed % 5;
        for (int i = 0; i < spikes; ++i) {
            const float a = 2 * kPi * (i + 0.5f) / spikes - kPi / 2;
            const float b = 0.35f;
            c.Triangle(cx + r * 0.8f * std::cos(a - b), cy + r * 0.8f * std::sin(a - b),
                cx + r * 0.8f * std::cos(a + b), cy + r * 0.8f * std::sin(a + b), cx + r * 1.3f * std::cos(a),
                cy + r * 1.3f * std::sin(a), body.Scaled(0.7f));
        }
        c.Ellipse(cx, cy, r, r * 0.85f, body.Scaled(0.55f));
        c.Ellipse(cx, cy - r * 0.05f, r * 0.92f, r * 0.78f, body);
        c.Ellipse(cx - r * 0.2f, cy - r * 0.3f, r * 0.45f, r * 0.25f, body.Scaled(1.4f).WithAlpha(140));
        for (float side : { -1.0f, 1.0f }) {
            c.Disc(cx + side * r * 0.35f, cy - r * 0.05f, r * 0.17f, { 255, 250, 200 });
            c.Disc(cx + side * r * 0.35f, cy - r * 0.02f, r * 0.08f, { 120, 0, 0 });
        }
        c.Line(cx - r * 0.3f, cy + r * 0.4f, cx + r * 0.3f, cy + r * 0.4f, r * 0.06f, { 60, 0, 0 });
    }

    // Multiplied by itself upside down and then added, a gradient from v to u gives about v u + v at the top and
    // u v + u at the bottom: 0.2 to 0.55 ends a deep top and a middle-bright bottom for the light lines of text.
    void PaintGradation(Canvas& c, const AssetEntry& e)
    {
        // Blue-green, the town's colour, which the camp's cyan tint keeps.
        const float hue = 190.0f;
        c.VerticalGradient(0, 0, c.Width(), c.Height(), Hsv(hue, 0.45f, 0.2f), Hsv(hue + 20, 0.4f, 0.55f));
        for (int i = 0; i < 3; ++i) {
            const float x = c.Width() * float((e.seed / (i + 3)) % 100) / 100.0f,
                        y = c.Height() * float((e.seed / (i + 7)) % 100) / 100.0f;
            c.Glow(x, y, c.Width() * 0.3f, Hsv(hue, 0.5f, 0.7f, 60));
        }
    }

    // The panel is laid by its corner at (0, 0) under a chest, and at (-200, -140), (-300, -140) and (20, -140) under
    // an item or the bear centred about (580, 440) of the panel: both stand on its light spot. A plate under them
    // would cover the speakers standing on the left of a talk, so the light falls in a shaft from the upper left
    // onto the spot and leaves the rest of the panel clear.
    void PaintStage(Canvas& c)
    {
        constexpr float kFromX = 280, kFromY = 160, kToX = kItemSpotX, kToY = kItemSpotY;
        constexpr int kSteps = 12;
        constexpr float kWarm = 40.0f;
        const Colour light = Hsv(kWarm, 0.35f, 1.0f);
        for (int i = 0; i <= kSteps; ++i) {
            const float t = float(i) / kSteps;
            const float x = kFromX + (kToX - kFromX) * t, y = kFromY + (kToY - kFromY) * t;
            c.Glow(x, y, 110.0f + 80.0f * t, light.WithAlpha(34));
        }
        c.Glow(kToX, kToY, 140.0f, Colour{ 255, 250, 235, 90 });
        c.Glow(kFromX, kFromY, 130.0f, Colour{ 255, 250, 235, 80 });
    }

    void PaintEffect(Canvas& c, const AssetEntry& e)
    {
        const float w = float(c.Width()), h = float(c.Height());
        const Colour glow = Hsv(float(e.seed % 360), 0.7f, 1.0f);
        const float cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
        // A whole-screen overlay is a calm haze of a few faint glows: a burst or a ring that size would cross every
        // screen it lies over.
        if (w >= 800) {
            for (int i = 0; i < 4; ++i) {
                const float x = w * float((e.seed / (i + 3)) % 100) / 100.0f,
                            y = h * float((e.seed / (i + 7)) % 100) / 100.0f;
                c.Glow(x, y, w * 0.35f, glow.WithAlpha(40));
            }
            return;
        }
        switch (e.seed % 4) {
        case 0: // soft orb
            c.Glow(cx, cy, r, glow);
            c.Glow(cx, cy, r * 0.4f, kWhite);
            break;
        case 1: // ring with a halo
            c.Glow(cx, cy, r, glow.WithAlpha(90));
            c.Ring(cx, cy, r * 0.7f, r * 0.12f, glow);
            c.Ring(cx, cy, r * 0.7f, r * 0.04f, kWhite);
            break;
        case 2: // star burst
            c.Glow(cx, cy, r * 0.6f, glow);
            for (int i = 0; i < 8; ++i) {
                const float a = i * kPi / 4;
                c.Line(
                    cx, cy, cx + r * 0.95f * std::cos(a), cy + r * 0.95f * std::sin(a), r * 0.06f, glow.WithAlpha(200));
            }
            c.Glow(cx, cy, r * 0.25f, kWhite);
            break;
        default: // streak
            c.Ellipse(cx, cy, r * 0.95f, r * 0.18f, glow.WithAlpha(160));
            c.Ellipse(cx, cy, r * 0.8f, r * 0.07f, kWhite);
            break;
        }
        if (!e.label.empty())
            Label(c, e.label, cx, cy, int(w), int(h / 4));
    }

    void PaintRing(Canvas& c, const AssetEntry& e)
    {
        const float w = float(c.Width()), h = float(c.Height());
        // Small rings mark targets and cursors drawn shrunk and flattened: their outer ring is bold to stay seen. They
        // are near white, as the screens colour them by the brightness they draw them in and then multiply them over
        // themselves: a coloured ink would take its complement out of that colour twice more, leaving a dark ring on
        // the dark panels it marks.
        const bool small = w <= 200;
        const Colour ink = Hsv(FolderHue(e.path) + float(e.seed % 60), small ? 0.06f : 0.35f, 1.0f);
        const float cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
        const float outer = small ? r * 0.1f : std::max(1.5f, r * 0.03f);
        c.Ring(cx, cy, r * 0.96f - outer / 2, outer, ink);
        c.Ring(cx, cy, r * 0.82f, std::max(1.0f, r * 0.012f), ink.WithAlpha(180));
        c.Ring(cx, cy, r * 0.6f, std::max(1.0f, r * 0.02f), ink.WithAlpha(150));
        const int ticks = 24;
        for (int i = 0; i < ticks; ++i) {
            const float a = 2 * kPi * i / ticks;
            const float inner = i % 3 == 0 ? 0.62f : 0.84f;
            c.Line(cx + r * inner * std::cos(a), cy + r * inner * std::sin(a), cx + r * 0.94f * std::cos(a),
                cy + r * 0.94f * std::sin(a), std::max(1.0f, r * 0.012f), ink.WithAlpha(160));
        }
        if (!e.label.empty())
            Label(c, e.label, cx, cy, int(r), int(r / 3));
    }

    void PaintFrame(Canvas& c, const AssetEntry& e)
    {
        const Colour ink = Hsv(FolderHue(e.path), 0.3f, 1.0f, 230);
        // A frame round the whole screen stays a thin rule: the screen's own plates and texts run close to its edge.
        const int t = std::clamp(std::min(c.Width(), c.Height()) / 40, 1, 4);
        c.Frame(0, 0, c.Width(), c.Height(), t, ink);
        const int corner = std::min(std::min(c.Width(), c.Height()) / 5, 20 * t);
        for (int x : { 0, c.Width() - corner })
            for (int y : { 0, c.Height() - 3 * t })
                c.FillRect(x, y, corner, 3 * t, ink);
        c.VerticalGradient(
            t, t, c.Width() - 2 * t, std::clamp(c.Height() / 6, 1, 8 * t), ink.WithAlpha(70), ink.WithAlpha(0));
    }

    // A member panel's gauges: HP green, MP blue, TP amber, and deep enough that the acting member's panel, drawn
    // once more additively at full strength, stays coloured instead of turning white.
    float PanelGaugeHue(const std::string& path)
    {
        if (path.find("/Party/HP") != std::string::npos)
            return 115;
        if (path.find("/Party/MP") != std::string::npos)
            return 215;
        return path.find("/Party/TP") != std::string::npos ? 40 : -1;
    }

    void PaintBar(Canvas& c, const AssetEntry& e)
    {
        if (const float hue = PanelGaugeHue(e.path); hue >= 0) {
            const Colour base = Hsv(hue, 0.85f, 0.6f);
            c.VerticalGradient(0, 0, c.Width(), c.Height(), base.Scaled(1.15f), base.Scaled(0.55f));
            c.FillRect(0, 0, c.Width(), std::max(1, c.Height() / 4), kWhite.WithAlpha(40));
            return;
        }
        const Colour base = BaseColour(e, 0.8f, 0.9f);
        c.VerticalGradient(0, 0, c.Width(), c.Height(), base.Scaled(1.3f), base.Scaled(0.6f));
        c.FillRect(0, 0, c.Width(), std::max(1, c.Height() / 4), kWhite.WithAlpha(90));
    }

    // Dark enough that the grey of an unknown entry still stands out after the effect pass's levels step, light
    // enough that the chosen row, drawn again additively, lights up clearly.
    void PaintRowBar(Canvas& c, const AssetEntry& e)
    {
        const Colour base = BaseColour(e, 0.75f, 0.42f);
        c.VerticalGradient(0, 0, c.Width(), c.Height(), base, base.Scaled(0.4f));
        c.FillRect(0, 0, c.Width(), 1, base.Scaled(2.0f).WithAlpha(200));
        c.FillRect(0, c.Height() - 1, c.Width(), 1, Colour{ 0, 0, 0, 160 });
    }

    // An achievement cell. Its picture is centred on the grid point, but the page writes the cell's number from 30
    // pixels left of that point down to 30 below it, so the card's body sits low and left in its picture and the
    // glyph keeps to its upper right, clear of the number. The light card stays light under the blue tint of the
    // last cells, so black numbers read on it; the lit card is deep, under numbers in the digits' own light colours.
    void PaintCard(Canvas& c, const AssetEntry& e, bool lit)
    {
        constexpr int kLeft = 2, kTop = 8, kRight = 6, kBottom = 1;
        const float hue = FolderHue(e.path);
        const int w = c.Width() - kLeft - kRight, h = c.Height() - kTop - kBottom;
        if (lit)
            c.Panel(kLeft, kTop, w, h, 6, Hsv(hue, 0.6f, 0.62f), Hsv(hue, 0.65f, 0.38f), Hsv(hue, 0.3f, 1.0f));
        else // short of white: the cursor ring, added over the card, must still light up on it
            c.Panel(kLeft, kTop, w, h, 6, Hsv(hue, 0.04f, 0.74f), Hsv(hue, 0.07f, 0.7f), Hsv(hue, 0.5f, 0.4f));
        if (!e.label.empty())
            DrawTextCentred(c, e.label, kLeft + w * 0.74f, kTop + h * 0.25f, h * 9 / 25, w / 2,
                lit ? Hsv(hue - 90.0f, 0.35f, 1.0f) : Hsv(hue, 0.5f, 0.25f), 0);
    }

    // A thin rim: a panel's own outline grows with its size, which would make a wide lit frame round a big board.
    // A board with a label is a category icon, drawn small and dimmed beside the chosen one: its word is bold white
    // on the deep body, so that the dimmed icons still read on the darkened page.
    void PaintBoard(Canvas& c, const AssetEntry& e)
    {
        const float hue = FolderHue(e.path);
        const int w = c.Width(), h = c.Height(), r = std::min(std::min(w, h) / 5, 16);
        const Colour rim = Hsv(hue, 0.35f, 0.75f), top = Hsv(hue + 20.0f, 0.5f, 0.2f),
                     bottom = Hsv(hue + 20.0f, 0.55f, 0.1f);
        c.Panel(1, 1, w - 2, h - 2, r, rim, rim, rim);
        c.Panel(3, 3, w - 6, h - 6, r - 2, top, bottom, bottom);
        c.VerticalGradient(r, 4, w - 2 * r, std::max(1, h / 6), Hsv(hue, 0.4f, 0.6f, 40), Hsv(hue, 0.4f, 0.6f, 0));
        if (!e.label.empty())
            DrawTextCentred(c, e.label, w / 2.0f, h / 2.0f, h / 2, w - 10, kWhite, 0);
    }

    // An empty place of the formation: a faint sunken plate without lines or corner marks, so that the empty places
    // of a small party lie quiet under the menu, yet show where a member can stand.
    void PaintEmptySeat(Canvas& c)
    {
        c.Panel(2, 2, c.Width() - 4, c.Height() - 4, 10, Colour{ 14, 18, 28, 96 }, Colour{ 8, 10, 18, 96 },
            Colour{ 120, 150, 190, 64 });
    }

    void PaintNotice(Canvas& c)
    {
        c.Panel(1, 1, c.Width() - 2, c.Height() - 2, std::min(c.Height() / 5, 24), Colour{ 70, 74, 80 },
            Colour{ 30, 32, 36 }, Colour{ 230, 235, 240, 255 });
    }

    // Turned round, the same picture frames the words from below and fades out to the left.
    void PaintWing(Canvas& c)
    {
        const int w = c.Width(), h = c.Height();
        for (int x = 0; x < w; ++x) {
            const float fade = 1.0f - SmoothStep(float(x) / float(w));
            for (int y = 0; y < h - 6; ++y)
                c.Blend(x, y, Colour{ 255, 255, 255, uint8_t(70 * fade * SmoothStep(float(y) / float(h - 6))) });
            c.FillRect(x, h - 6, 1, 3, Colour{ 255, 255, 255, uint8_t(230 * fade) });
        }
    }

    void PaintBand(Canvas& c)
    {
        const int h = c.Height();
        for (int y = 0; y < h; ++y) {
            const float edge = std::min(float(y), float(h - 1 - y)) / (h / 2.0f);
            c.FillRect(0, y, c.Width(), 1, Colour{ 110, 110, 110, uint8_t(200 * SmoothStep(edge * 1.6f)) });
        }
    }

    // The floor diamond of a walkable cell. Its sides run to the neighbours: the upper-right side leads up (y - 1),
    // the lower-right right (x + 1), the lower-left down (y + 1), the upper-left left (x - 1). Open sides glow,
    // closed ones are drawn as a dark rim.
    void PaintWalkTiles(Canvas& c, const AssetEntry& e)
    {
        const int cw = e.CellWidth(), ch = e.CellHeight();
        for (int mask = 0; mask < e.across * e.down; ++mask) {
            const float x0 = float((mask % e.across) * cw), y0 = float((mask / e.across) * ch);
            const float top[2] = { x0 + cw / 2.0f, y0 + 1 }, right[2] = { x0 + cw - 1.0f, y0 + ch / 2.0f };
            const float bottom[2] = { x0 + cw / 2.0f, y0 + ch - 1.0f }, left[2] = { x0 + 1, y0 + ch / 2.0f };
            const Colour stone{ 150, 170, 190, 220 };
            c.Triangle(top[0], top[1], right[0], right[1], bottom[0], bottom[1], stone);
            c.Triangle(top[0], top[1], bottom[0], bottom[1], left[0], left[1], stone);
            const float* sides[4][2] = { { top, right }, { right, bottom }, { bottom, left }, { left, top } };
            for (int side = 0; side < 4; ++side) {
                const bool open = mask & (1 << side);
                c.Line(sides[side][0][0], sides[side][0][1], sides[side][1][0], sides[side][1][1], open ? 2.0f : 3.0f,
                    open ? Colour{ 200, 255, 255, 230 } : Colour{ 30, 40, 60, 255 });
            }
            c.Disc(x0 + cw / 2.0f, y0 + ch / 2.0f, 3, Colour{ 255, 255, 255, 120 });
        }
    }

    // Eight columns of a walk cycle in four rows: 0 standing, facing the viewer's lower left; 1 standing, facing
    // the upper right (the back); 2 and 3 walking in those two directions. The game mirrors the rows for the other
    // two directions.
    void PaintLeaderSheet(Canvas& c, const AssetEntry& e)
    {
        const int cw = e.CellWidth(), ch = e.CellHeight();
        const Colour coat = Hsv(float(e.seed % 360), 0.6f, 0.75f), hair{ 90, 60, 40 }, skin{ 250, 220, 196 };
        for (int row = 0; row < e.down; ++row)
            for (int col = 0; col < e.across; ++col) {
                const float x0 = float(col * cw), y0 = float(row * ch);
                const bool back = row % 2 == 1;
                const bool walking = row >= 2;
                const float swing = walking ? 5.0f * std::sin(col * kPi / 4) : 0.0f;
                const float bob = walking ? std::abs(std::sin(col * kPi / 4)) * 2 : 0;
                const float cx = x0 + cw / 2.0f, feet = y0 + ch - 3;
                c.Line(cx - 5, feet - 16 - bob, cx - 5 + swing, feet, 4, coat.Scaled(0.5f));
                c.Line(cx + 5, feet - 16 - bob, cx + 5 - swing, feet, 4, coat.Scaled(0.5f));
                c.Panel(int(cx - 10), int(feet - 38 - bob), 20, 24, 6, coat.Scaled(1.2f), coat.Scaled(0.8f),
                    coat.Scaled(0.4f));
                const float hy = feet - 48 - bob;
                c.Disc(cx, hy, 10, back ? hair : skin);
                c.Ellipse(cx, hy - 6, 11, 5, hair);
                if (!back) { // eyes on the left of the face: it looks towards the lower left
                    c.Disc(cx - 6, hy, 1.6f, { 30, 30, 50 });
                    c.Disc(cx - 1, hy, 1.6f, { 30, 30, 50 });
                }
            }
    }

    // The camp menu's eight entries, at the places of the menu's cursor box (the picture is drawn at (0, 48)).
    void PaintMenuGrid(Canvas& c, const AssetEntry& e)
    {
        constexpr int kLeft = 116, kTop = 1, kStepX = 137, kStepY = 35, kCellW = 135, kCellH = 30;
        c.VerticalGradient(0, 0, c.Width(), c.Height(), Colour{ 20, 16, 40, 150 }, Colour{ 10, 8, 24, 190 });
        c.FillRect(0, 0, c.Width(), 1, Colour{ 190, 160, 255, 160 });
        c.FillRect(0, c.Height() - 1, c.Width(), 1, Colour{ 190, 160, 255, 160 });
        const std::vector<std::string> labels = SplitLabels(e.label);
        for (int i = 0; i < 8; ++i) {
            const int x = kLeft + kStepX * (i % 4), y = kTop + kStepY * (i / 4);
            // Deep enough that the white words still stand out from the cursor box the camp adds over a cell
            // (grey 128 added).
            const Colour base = Hsv(265.0f, 0.45f, 0.36f);
            c.Panel(x, y, kCellW, kCellH, 8, base.Scaled(1.3f).WithAlpha(235), base.Scaled(0.55f).WithAlpha(235),
                Colour{ 210, 190, 255, 220 });
            if (i < int(labels.size()))
                DrawTextCentred(c, labels[i], x + kCellW / 2.0f, y + kCellH / 2.0f, 17, kCellW - 10, kWhite, 2);
        }
    }

    void PaintRefusal(Canvas& c)
    {
        const float w = float(c.Width()), h = float(c.Height());
        // The veil lets the entry's label show through, crossed out: a light one, as the camp dims its whole menu
        // again while a member is picked, and the effect pass's levels step would sink a word dimmed twice.
        c.Panel(0, 0, c.Width(), c.Height(), 8, Colour{ 10, 10, 16, 64 }, Colour{ 10, 10, 16, 64 },
            Colour{ 200, 60, 60, 220 });
        const float cx = w / 2, cy = h / 2, r = h * 0.32f;
        c.Line(cx - r, cy - r, cx + r, cy + r, 3.0f, Colour{ 230, 70, 70 });
        c.Line(cx - r, cy + r, cx + r, cy - r, 3.0f, Colour{ 230, 70, 70 });
    }

    // Bold words, white with a thick dark rim, on a transparent ground: lit they read on a dark menu, and drawn dark
    // (the chosen command at brightness 50) they read as dark shapes over the light highlight under them.
    void PaintWords(Canvas& c, const AssetEntry& e)
    {
        const std::vector<std::string> labels = SplitLabels(e.label);
        const int cw = e.CellWidth(), ch = e.CellHeight();
        for (int i = 0; i < e.across * e.down && i < int(labels.size()); ++i) {
            const int x = (i % e.across) * cw, y = (i / e.across) * ch;
            // A thin rim: a thick one, drawn dark, runs the strokes together into one blot.
            DrawTextCentred(c, labels[i], x + cw / 2.0f, y + ch / 2.0f, ch * 6 / 10, cw - 8, kWhite, 1);
        }
    }

    // A pale, nearly even plate: the chosen entry's dark word stands on it, and the screen's glow pass blurs any
    // bright edge into the word.
    void PaintHighlight(Canvas& c)
    {
        c.Panel(1, 1, c.Width() - 2, c.Height() - 2, std::min(c.Width(), c.Height()) / 4, Colour{ 250, 246, 232, 240 },
            Colour{ 226, 214, 186, 240 }, Colour{ 200, 170, 110, 255 });
    }

    // Added over a card whose plate has a cool rim of its own: a warm rim a few pixels wide, softening inward,
    // reads as the cursor whether the card under it is lit or dimmed.
    void PaintRim(Canvas& c)
    {
        constexpr int kWidth = 3, kGlow = 6;
        const int w = c.Width(), h = c.Height(), r = std::min(w, h) / 5;
        for (int i = 0; i < kWidth + kGlow; ++i) {
            const int alpha = i < kWidth ? 255 : 90 * (kWidth + kGlow - i) / kGlow;
            const Colour ink{ 255, 176, 64, uint8_t(alpha) };
            c.Panel(i, i, w - 2 * i, h - 2 * i, std::max(2, r - i), Colour{ 0, 0, 0, 0 }, Colour{ 0, 0, 0, 0 }, ink);
        }
    }

    // The diamond of a cell cut into n x n stones with dark joints between them, each stone's tone varied a little
    // by the seed: (u, v) run from the top corner along the upper-right and the upper-left edges.
    void PaintStones(Canvas& c, const AssetEntry& e, int n, Colour stone, float variance)
    {
        const float w = float(c.Width()), h = float(c.Height());
        auto at = [&](float u, float v) { return std::pair{ w / 2 + (u - v) * w / 2, (u + v) * h / 2 }; };
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const float u0 = (i + 0.08f) / n, u1 = (i + 0.92f) / n, v0 = (j + 0.08f) / n, v1 = (j + 0.92f) / n;
                const auto [tx, ty] = at(u0, v0);
                const auto [rx, ry] = at(u1, v0);
                const auto [bx, by] = at(u1, v1);
                const auto [lx, ly] = at(u0, v1);
                const float shade = 1.0f + variance * (float((e.seed / (3 + i * n + j)) % 100) / 50.0f - 1.0f);
                const Colour tone = stone.Scaled(shade);
                c.Triangle(tx, ty, rx, ry, bx, by, tone.Scaled(0.9f));
                c.Triangle(tx, ty, bx, by, lx, ly, tone);
                c.Line(lx, ly, tx, ty, 1.0f, tone.Scaled(1.5f).WithAlpha(160));
                c.Line(tx, ty, rx, ry, 1.0f, tone.Scaled(1.5f).WithAlpha(160));
            }
    }

    // The cells of the dungeon view, 100 x 50 diamonds as the view places them. G0 lies under every cell near the
    // party and shows alone where there is no floor: dark rubble that reads as the rock the halls are cut into.
    // G1 covers the walkable cells: lighter slabs with a lit upper rim, so the floor stands out of the rock.
    void PaintFloorTile(Canvas& c, const AssetEntry& e)
    {
        const float w = float(c.Width()), h = float(c.Height());
        const bool floor = e.path.ends_with("G1.png");
        const float hue = FolderHue(e.path) + float(e.seed % 30);
        const Colour joint = Hsv(hue, 0.3f, floor ? 0.16f : 0.06f, 240);
        const float top[2] = { w / 2, 0.5f }, right[2] = { w - 0.5f, h / 2 }, bottom[2] = { w / 2, h - 0.5f },
                    left[2] = { 0.5f, h / 2 };
        c.Triangle(top[0], top[1], right[0], right[1], bottom[0], bottom[1], joint);
        c.Triangle(top[0], top[1], bottom[0], bottom[1], left[0], left[1], joint);
        if (floor) {
            PaintStones(c, e, 2, Hsv(hue, 0.2f, 0.42f, 240), 0.08f);
            c.Line(left[0], left[1], top[0], top[1], 1.5f, Hsv(hue, 0.2f, 0.8f, 200));
            c.Line(top[0], top[1], right[0], right[1], 1.5f, Hsv(hue, 0.2f, 0.8f, 200));
        } else {
            PaintStones(c, e, 4, Hsv(hue, 0.25f, 0.2f, 245), 0.3f);
        }
    }

    // Decoration lies on a floor cell the party walks over, drawn centred on the cell after the cell's walk tile,
    // which stands 10 pixels higher: so it keeps to the tile's diamond around (w / 2, h / 2 - 10) and stays low,
    // in the floor's colours. Floor 1's are roots and moss, floor 2's a puddle among pebbles, floor 3's loose pages
    // and rubble; the seed places them.
    void PaintDecoration(Canvas& c, const AssetEntry& e)
    {
        const float w = float(c.Width()), h = float(c.Height()), cx = w / 2, cy = h / 2 - 10;
        const float hue = FolderHue(e.path) + float(e.seed % 40) - 20.0f + 360.0f;
        const Colour moss = Hsv(hue - 60.0f, 0.55f, 0.55f), stone = Hsv(hue, 0.12f, 0.6f);
        auto spot = [&](int i, float spread) {
            const float a = 2 * kPi * float((e.seed / (i + 2)) % 360) / 360.0f;
            const float r = spread * float((e.seed / (i + 5)) % 100) / 100.0f;
            return std::pair{ cx + r * w * 0.3f * std::cos(a), cy + r * h * 0.2f * std::sin(a) };
        };
        auto pebbles = [&](int from, int count) {
            for (int i = from; i < from + count; ++i) {
                const auto [x, y] = spot(i, 0.9f);
                const float r = w * (0.03f + 0.008f * float(i % 3));
                c.Ellipse(x + 1, y + 1.5f, r * 1.1f, r * 0.5f, Colour{ 0, 0, 0, 110 });
                c.Ellipse(x, y, r, r * 0.6f, stone.Scaled(0.7f));
                c.Ellipse(x - r * 0.25f, y - r * 0.2f, r * 0.5f, r * 0.3f, stone.Scaled(1.3f));
            }
        };
        if (e.path.find("/F1/") != std::string::npos) {
            for (int k = 0; k < 2; ++k) { // two roots running across the tile, tapering
                const float xa = w * 0.24f + 10.0f * float(k), ya = cy - 8 + 12.0f * float(k);
                const float xb = w * 0.68f + 8.0f * float(k), yb = cy + 3 + 2.0f * float(k);
                for (int s = 0; s < 6; ++s) {
                    const float t0 = float(s) / 6, t1 = float(s + 1) / 6;
                    const float x0 = xa + (xb - xa) * t0, x1 = xa + (xb - xa) * t1;
                    const float y0 = ya + (yb - ya) * t0 - 3 * std::sin(kPi * t0);
                    const float y1 = ya + (yb - ya) * t1 - 3 * std::sin(kPi * t1);
                    const float thick = (4.5f - 3.0f * t0) * (k == 0 ? 1.0f : 0.7f);
                    c.Line(x0, y0, x1, y1, thick + 1.5f, Colour{ 30, 20, 14, 200 });
                    c.Line(x0, y0, x1, y1, thick, Colour{ 110, 76, 44 });
                    c.Line(x0, y0 - thick * 0.3f, x1, y1 - thick * 0.3f, 1.0f, Colour{ 160, 120, 80, 180 });
                }
            }
            for (int i = 0; i < 3; ++i) {
                const auto [x, y] = spot(i, 1.0f);
                c.Ellipse(x, y, w * 0.08f, h * 0.08f, moss.WithAlpha(160));
                c.Ellipse(x - 2, y - 1, w * 0.04f, h * 0.04f, moss.Scaled(1.4f).WithAlpha(160));
            }
        } else if (e.path.find("/F2/") != std::string::npos) {
            c.Ellipse(cx, cy, w * 0.2f, h * 0.15f, Hsv(210.0f, 0.3f, 0.25f, 190));
            c.Ellipse(cx - w * 0.03f, cy - h * 0.03f, w * 0.12f, h * 0.06f, Hsv(200.0f, 0.2f, 0.6f, 90));
            pebbles(4, 4);
        } else {
            for (int i = 0; i < 3; ++i) { // loose pages lying flat
                const auto [x, y] = spot(i, 1.0f);
                const float half = 5.0f + float((e.seed / (i + 11)) % 3);
                c.Triangle(x - half, y, x, y - half / 2, x + half, y, Colour{ 225, 215, 190, 235 });
                c.Triangle(x - half, y, x + half, y, x, y + half / 2, Colour{ 200, 190, 165, 235 });
                c.Line(x - half * 0.5f, y, x + half * 0.5f, y, 1.0f, Colour{ 90, 80, 70, 160 });
            }
            pebbles(4, 3);
        }
    }

    // A dungeon marker: an icon shape by what the marker is (its label names it, the picture shows no text).
    void PaintMarker(Canvas& c, const AssetEntry& e)
    {
        const float w = float(c.Width()), h = float(c.Height()), cx = w / 2, cy = h / 2;
        const Colour ink{ 255, 255, 255 }, rim{ 20, 20, 30, 230 };
        const std::string& what = e.label;
        auto has = [&](const char* word) { return what.find(word) != std::string::npos; };
        c.Glow(cx, cy, w * 0.5f, Colour{ 255, 255, 255, 70 });
        if (has("階段")) { // three steps, rising or falling
            const bool up = has("上り");
            for (int i = 0; i < 3; ++i) {
                const int step = up ? i : 2 - i;
                const int x = int(w * 0.18f + i * w * 0.22f), top = int(h * 0.7f - step * h * 0.18f);
                c.Panel(x, top, int(w * 0.24f), int(h * 0.85f) - top, 2, ink, Colour{ 190, 200, 220 }, rim);
            }
        } else if (has("宝箱") || has("鍵付き")) {
            const Colour wood{ 200, 140, 60 };
            c.Panel(int(w * 0.14f), int(h * 0.38f), int(w * 0.72f), int(h * 0.44f), 3, wood, wood.Scaled(0.6f), rim);
            c.Panel(int(w * 0.14f), int(h * 0.22f), int(w * 0.72f), int(h * 0.2f), 5, wood.Scaled(1.2f), wood, rim);
            c.Disc(cx, h * 0.5f, w * 0.07f, has("鍵") ? Colour{ 255, 220, 80 } : Colour{ 240, 240, 240 });
        } else if (has("会話")) {
            c.Ellipse(cx, h * 0.42f, w * 0.38f, h * 0.28f, rim);
            c.Ellipse(cx, h * 0.42f, w * 0.34f, h * 0.24f, ink);
            c.Triangle(w * 0.3f, h * 0.6f, w * 0.46f, h * 0.62f, w * 0.22f, h * 0.84f, ink);
            for (int i = -1; i <= 1; ++i)
                c.Disc(cx + i * w * 0.14f, h * 0.42f, w * 0.045f, rim);
        } else if (has("戦闘")) { // crossed blades
            c.Line(w * 0.2f, h * 0.8f, w * 0.8f, h * 0.2f, 4.0f, rim);
            c.Line(w * 0.2f, h * 0.2f, w * 0.8f, h * 0.8f, 4.0f, rim);
            c.Line(w * 0.2f, h * 0.8f, w * 0.8f, h * 0.2f, 2.0f, ink);
            c.Line(w * 0.2f, h * 0.2f, w * 0.8f, h * 0.8f, 2.0f, ink);
        } else if (has("通行止め") || has("封鎖")) {
            c.Disc(cx, cy, w * 0.36f, rim);
            c.Disc(cx, cy, w * 0.32f, Colour{ 220, 60, 60 });
            c.FillRect(int(w * 0.24f), int(h * 0.44f), int(w * 0.52f), int(h * 0.12f), ink);
        } else if (has("岩の門")) {
            c.Panel(int(w * 0.16f), int(h * 0.16f), int(w * 0.68f), int(h * 0.72f), 10, Colour{ 160, 150, 140 },
                Colour{ 90, 80, 70 }, rim);
            c.Line(cx, h * 0.2f, cx, h * 0.84f, 2.0f, rim);
        } else { // passages, warps and the rest: a rune ring
            c.Ring(cx, cy, w * 0.32f, 3.0f, ink);
            c.Ring(cx, cy, w * 0.18f, 2.0f, ink.WithAlpha(200));
            c.Disc(cx, cy, w * 0.06f, ink);
        }
    }

    // The two choice rows of a band: row k spans y 5 + 57k to 52 + 57k of the picture, the label on its right half.
    void PaintChoiceRows(Canvas& c, const AssetEntry& e)
    {
        const std::vector<std::string> labels = SplitLabels(e.label);
        for (int k = 0; k < 2 && k < int(labels.size()); ++k) {
            const int y = 5 + 57 * k;
            c.FillRect(0, y + 45, c.Width(), 2, Colour{ 255, 255, 255, 120 });
            DrawTextCentred(c, labels[k], c.Width() * 0.25f, y + 22.0f, 26, 360, kWhite, 2);
        }
    }

    // The floor's lattice under the cells, centred on the screen: the diamonds' edges of the view's projection (cell
    // centres at (400 + 50 dx - 50 dy, 250 + 25 dx + 25 dy)), fading out from the party's cell.
    void PaintIsoGrid(Canvas& c)
    {
        const float w = float(c.Width());
        // It reaches past the lit cells round the party, so the markers further off stand on a floor.
        const float cx = w / 2, cy = 250, reach = w * 0.8f;
        const Colour ink{ 170, 230, 255 };
        for (int k = -10; k <= 12; ++k) {
            // Edges rising to the right (y = x / 2 + c) and falling to the right (y = -x / 2 + c), 50 apart in c.
            for (float sign : { 1.0f, -1.0f }) {
                const float c0 = (sign > 0 ? 25.0f : 425.0f) + 50.0f * float(k);
                constexpr int kSteps = 64;
                for (int i = 0; i < kSteps; ++i) {
                    const float x0 = w * float(i) / kSteps, x1 = w * float(i + 1) / kSteps;
                    const float y0 = sign * x0 / 2 + c0, y1 = sign * x1 / 2 + c0;
                    const float mx = (x0 + x1) / 2 - cx, my = ((y0 + y1) / 2 - cy) * 2;
                    const float fade = 1.0f - std::min(1.0f, std::sqrt(mx * mx + my * my) / reach);
                    if (fade > 0)
                        c.Line(x0, y0, x1, y1, 1.6f, ink.WithAlpha(int(255 * fade)));
                }
            }
        }
    }

    // The maps lay their cells 6 across and 3 down apart, so a 12 x 6 diamond meets its neighbours: explored
    // halls read as one lit path on the darkened screen, the full map and the small one alike.
    void PaintMapCell(Canvas& c)
    {
        const float w = float(c.Width()), h = float(c.Height());
        c.Triangle(w / 2, 0, w, h / 2, w / 2, h, Colour{ 150, 215, 255, 235 });
        c.Triangle(w / 2, 0, w / 2, h, 0, h / 2, Colour{ 190, 235, 255, 235 });
    }

    // A plate whose name sits low on its right, leaving its upper left to the help line the screen writes there.
    void PaintTag(Canvas& c, const AssetEntry& e)
    {
        PaintPlate(c, e, 0, 0, e.width, e.height, "");
        const int size = std::max(8, e.height * 2 / 5);
        DrawTextCentred(c, e.label, e.width * 0.7f, e.height * 0.68f, size, e.width / 2, kWhite, 2);
    }

    // A menu entry drawn dimmed (brightness 80) when not chosen: bold pure white with no dark rim, so the dimmed
    // strokes keep their full 80 and stay above the effect pass's black point.
    void PaintMenuWord(Canvas& c, const AssetEntry& e)
    {
        const int size = std::max(6, std::min(c.Height() * 8 / 10, 96));
        // A soft dark ground under the word: dimmed, it would otherwise sink into the lit ring behind it.
        const int w = c.Width(), h = c.Height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float across = std::min(float(x), float(w - 1 - x)) / (w * 0.25f);
                const float down = std::min(float(y), float(h - 1 - y)) / (h * 0.35f);
                c.Blend(x, y, Colour{ 0, 0, 8, uint8_t(220 * SmoothStep(across) * SmoothStep(down)) });
            }
        DrawTextCentred(c, e.label, c.Width() / 2.0f, c.Height() / 2.0f, size, c.Width() - 4, kWhite, 0);
        DrawTextCentred(c, e.label, c.Width() / 2.0f + 1, c.Height() / 2.0f, size, c.Width() - 4, kWhite, 0);
    }

    // A title shown over a light screen: deep red words with a light rim, in the picture's top 120 pixels, so that a
    // taller picture drawn centred where other titles stand keeps its word above theirs.
    void PaintBanner(Canvas& c, const AssetEntry& e)
    {
        const int band = std::min(c.Height(), 120);
        const int size = std::max(6, std::min(band * 7 / 10, 96));
        const float cx = c.Width() / 2.0f, cy = band / 2.0f;
        DrawTextCentred(c, e.label, cx, cy, size + 4, c.Width() - 4, Colour{ 255, 255, 255 }, 4);
        DrawTextCentred(c, e.label, cx, cy, size, c.Width() - 4, Colour{ 150, 20, 30 }, 0);
    }

    // A bar's word sits on the bar's left end, clear of the value that the block right-aligns on its right part.
    void BarWord(Canvas& c, const SheetPiece& piece, const char* word, int barX, int barY)
    {
        constexpr int kBarHeight = 20;
        const TextSize size = MeasureText(word, piece.w);
        DrawText(c, word, piece.x + barX + 4, piece.y + barY + (kBarHeight - size.height) / 2, piece.w, kWhite, 2);
    }

    void PaintWords(Canvas& c, const SheetPiece& piece)
    {
        const std::vector<std::string> words = SplitLabels(piece.words);
        for (size_t i = 0; i < words.size(); ++i) {
            const TextSize size = MeasureText(words[i], piece.w);
            const int x = piece.rightAligned ? piece.x - size.width : piece.x;
            const int y = piece.y + piece.step * int(i) - size.height / 2;
            // Small words keep a thin rim: a thick one runs their strokes together.
            DrawText(c, words[i], x, y, piece.w, kWhite, piece.w < 10 ? 1 : 2);
        }
    }

    // A multiply picture changes nothing where it is clear: the shade is black with an alpha that grows smoothly
    // towards the right and the bottom, so copies drawn a few rows apart still meet without a visible step.
    void PaintShade(Canvas& c, const SheetPiece& piece)
    {
        constexpr float kDeepest = 0.35f;
        for (int y = piece.y; y < c.Height(); ++y)
            for (int x = piece.x; x < c.Width(); ++x) {
                const float depth
                    = SmoothStep(float(x - piece.x) / float(piece.w)) * SmoothStep(float(y - piece.y) / float(piece.h));
                c.Blend(x, y, Colour{ 0, 0, 0, uint8_t(255 * kDeepest * depth) });
            }
    }

    // A dark band under a name: it fades out over its right part so the portrait behind it shows through there.
    void PaintFade(Canvas& c, const AssetEntry& e, const SheetPiece& piece)
    {
        const Colour deep = BaseColour(e).Scaled(0.35f), rim = Hsv(FolderHue(e.path), 0.25f, 1.0f);
        const float solid = piece.w * 0.55f;
        for (int x = piece.x; x < piece.x + piece.w; ++x) {
            const float fade = 1.0f - SmoothStep((float(x - piece.x) - solid) / (float(piece.w) - solid));
            c.FillRect(x, piece.y, 1, piece.h, deep.WithAlpha(int(210 * fade)));
            c.FillRect(x, piece.y + piece.h - 2, 1, 2, rim.WithAlpha(int(200 * fade)));
        }
    }

    void PaintSheet(Canvas& c, const AssetEntry& e)
    {
        for (const SheetPiece& piece : SheetPieces(e.path)) {
            switch (piece.kind) {
            case PieceKind::Words: PaintWords(c, piece); break;
            case PieceKind::Plate: PaintPlate(c, e, piece.x, piece.y, piece.w, piece.h, ""); break;
            case PieceKind::Fade: PaintFade(c, e, piece); break;
            case PieceKind::Shade: PaintShade(c, piece); break;
            case PieceKind::Disc:
                c.Disc(float(piece.x), float(piece.y), float(piece.w), BaseColour(e).Scaled(0.2f).WithAlpha(225));
                break;
            case PieceKind::StatWords:
                for (int i = 0; i < stat_block::kStatRows; ++i) {
                    const stat_block::StatPlace place = stat_block::StatusPlace(i);
                    BarWord(c, piece, stat_block::kStatWords[i], place.barX, place.barY);
                }
                break;
            case PieceKind::ResistWords:
                for (int i = 0; i < stat_block::kResistRows; ++i)
                    for (int side : { 0, 1 }) {
                        const stat_block::ValueSpot spot = stat_block::ResistSpot(i, side);
                        BarWord(c, piece, stat_block::kResistWords[side][i], spot.barX, spot.barY);
                    }
                break;
            }
        }
    }

} // namespace

Canvas PaintPicture(const AssetEntry& e)
{
    Canvas c(e.width, e.height);
    switch (e.look) {
    case Look::Plate: PaintPlate(c, e, 0, 0, e.width, e.height, e.label); break;
    case Look::TalkPlate: PaintTalkPlate(c, e); break;
    case Look::Backdrop: PaintBackdrop(c, e); break;
    case Look::Label: PaintLabel(c, e); break;
    case Look::SideTitle: PaintSideTitle(c, e); break;
    case Look::TallyRow: PaintTallyRow(c, e); break;
    case Look::Digits: PaintDigits(c, e); break;
    case Look::Cells: PaintCells(c, e); break;
    case Look::TabCells: PaintTabCells(c, e); break;
    case Look::StackedCells: PaintStackedCells(c, e); break;
    case Look::Portrait: PaintPortrait(c, e); break;
    case Look::Face: PaintFace(c, e); break;
    case Look::Enemy: PaintEnemy(c, e); break;
    case Look::Effect: PaintEffect(c, e); break;
    case Look::Stage: PaintStage(c); break;
    case Look::Gradation: PaintGradation(c, e); break;
    case Look::Ring: PaintRing(c, e); break;
    case Look::Frame: PaintFrame(c, e); break;
    case Look::Bar: PaintBar(c, e); break;
    case Look::RowBar: PaintRowBar(c, e); break;
    case Look::Card: PaintCard(c, e, false); break;
    case Look::LitCard: PaintCard(c, e, true); break;
    case Look::Board: PaintBoard(c, e); break;
    case Look::EmptySeat: PaintEmptySeat(c); break;
    case Look::Notice: PaintNotice(c); break;
    case Look::Wing: PaintWing(c); break;
    case Look::Band: PaintBand(c); break;
    case Look::WalkTiles: PaintWalkTiles(c, e); break;
    case Look::LeaderSheet: PaintLeaderSheet(c, e); break;
    case Look::MenuGrid: PaintMenuGrid(c, e); break;
    case Look::Refusal: PaintRefusal(c); break;
    case Look::Words: PaintWords(c, e); break;
    case Look::Highlight: PaintHighlight(c); break;
    case Look::Rim: PaintRim(c); break;
    case Look::FloorTile: PaintFloorTile(c, e); break;
    case Look::Decoration: PaintDecoration(c, e); break;
    case Look::Marker: PaintMarker(c, e); break;
    case Look::ChoiceRows: PaintChoiceRows(c, e); break;
    case Look::IsoGrid: PaintIsoGrid(c); break;
    case Look::MapCell: PaintMapCell(c); break;
    case Look::Tag: PaintTag(c, e); break;
    case Look::Banner: PaintBanner(c, e); break;
    case Look::MenuWord: PaintMenuWord(c, e); break;
    case Look::Sheet: PaintSheet(c, e); break;
    case Look::Still: PaintEventStill(c, e); break;
    case Look::Empty:
    case Look::Sound:
    case Look::Music: break;
    }
    return c;
}

} // namespace assets
