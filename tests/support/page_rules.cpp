#include "support/page_rules.h"

#include "support/picture_checks.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

// A label's pixels are gathered in cells of this many pixels a side: the glyphs of one word stand closer than that.
constexpr int kCell = 8;
constexpr int kCellsAcross = kPageWidth / kCell, kCellsDown = kPageHeight / kCell;

struct Label {
    ScreenRect where;
    std::vector<size_t> ink; // the pixels of its ink, as indices of a shot
};

// How far apart two pixels are, over the three channels.
int Distance(uint32_t a, uint32_t b)
{
    return std::abs(int(a >> 16 & 255) - int(b >> 16 & 255)) + std::abs(int(a >> 8 & 255) - int(b >> 8 & 255))
        + std::abs(int(a & 255) - int(b & 255));
}

// Calls `f`(x, y, index) for each pixel of the box that lies on the page.
template <typename F> void ForEachPixel(const ScreenRect& box, F f)
{
    for (int y = std::max(0, box.top); y < std::min(kPageHeight, box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(kPageWidth, box.right); ++x)
            f(x, y, size_t(y * kPageWidth + x));
}

// A label's ink is where its key stands out near its strongest. The key comes out at whatever brightness the page
// draws the label in, even the colour behind it; a picture drawn scaled or turned and a glyph's smoothed rim spread
// it faintly over the pixels around the body, which are its soft edges.
void KeepStrongest(std::vector<Label>& labels, const Pixels& keyed, const Pixels& bare)
{
    const auto key = [&](size_t i) { return Distance(keyed[i], bare[i]); };
    for (Label& label : labels) {
        const int strongest = key(std::ranges::max(label.ink, {}, key));
        std::erase_if(label.ink, [&](size_t i) { return 4 * key(i) < 3 * strongest; });
    }
}

// The flagged pixels grouped by the cells they fall in, cells that touch one another making one group.
std::vector<Label> Groups(const PixelMask& mask)
{
    std::vector<int> cellOf(size_t(kCellsAcross * kCellsDown), -1);
    std::vector<bool> lit(cellOf.size());
    for (size_t i = 0; i < mask.size(); ++i)
        if (mask[i])
            lit[size_t((int(i) / kPageWidth / kCell) * kCellsAcross + int(i) % kPageWidth / kCell)] = true;
    std::vector<Label> labels;
    for (size_t start = 0; start < lit.size(); ++start) {
        if (!lit[start] || cellOf[start] >= 0)
            continue;
        const int label = int(labels.size());
        labels.push_back({ { kPageWidth, kPageHeight, 0, 0 }, {} });
        std::vector<size_t> open{ start };
        cellOf[start] = label;
        while (!open.empty()) {
            const int cell = int(open.back());
            open.pop_back();
            const int cx = cell % kCellsAcross, cy = cell / kCellsAcross;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = cx + dx, y = cy + dy;
                    const size_t next = size_t(y * kCellsAcross + x);
                    if (x >= 0 && y >= 0 && x < kCellsAcross && y < kCellsDown && lit[next] && cellOf[next] < 0) {
                        cellOf[next] = label;
                        open.push_back(next);
                    }
                }
        }
    }
    for (size_t i = 0; i < mask.size(); ++i) {
        if (!mask[i])
            continue;
        const int x = int(i) % kPageWidth, y = int(i) / kPageWidth;
        Label& label = labels[size_t(cellOf[size_t((y / kCell) * kCellsAcross + x / kCell)])];
        label.ink.push_back(i);
        ScreenRect& r = label.where;
        r = r.With({ x, y, x + 1, y + 1 });
    }
    return labels;
}

// The labels of the page: where their keyed bodies changed the shot without them, off the text, a group each.
std::vector<Label> Labels(const Pixels& keyed, const Pixels& bare, const std::vector<ScreenRect>& text)
{
    PixelMask mask = Differs(keyed, bare);
    for (const ScreenRect& box : text)
        ForEachPixel(box, [&](int, int, size_t i) { mask[i] = false; });
    std::vector<Label> labels = Groups(mask);
    KeepStrongest(labels, keyed, bare);
    return labels;
}

// The pieces of the font's text: where each text draw's keyed bodies changed the shot without them, within the box
// it drew them in. One draw is one piece (a name, a number, a line), however close the lines of a list stand.
std::vector<Label> TextPieces(const Pixels& keyed, const Pixels& bare, const std::vector<ScreenRect>& boxes)
{
    std::vector<Label> pieces;
    for (const ScreenRect& box : boxes) {
        Label piece{ {}, {} };
        ForEachPixel(box, [&](int x, int y, size_t i) {
            if ((keyed[i] & 0xffffff) != (bare[i] & 0xffffff)) {
                piece.ink.push_back(i);
                piece.where = piece.where.With({ x, y, x + 1, y + 1 });
            }
        });
        if (!piece.ink.empty())
            pieces.push_back(std::move(piece));
    }
    KeepStrongest(pieces, keyed, bare);
    return pieces;
}

// The share of the label's ink that stands apart from what is behind it.
double ReadShare(const Label& label, const Pixels& with, const Pixels& behind)
{
    int read = 0;
    for (const size_t i : label.ink)
        read += std::abs(Luma(with[i]) - Luma(behind[i])) >= kInkContrast;
    return double(read) / double(label.ink.size());
}

// The mean brightness of the label's pixels in a shot.
int MeanLuma(const Label& label, const Pixels& pixels)
{
    long sum = 0;
    for (const size_t i : label.ink)
        sum += Luma(pixels[i]);
    return int(sum / long(label.ink.size()));
}

// A plate key's ink, green or yellow, at whatever brightness and over whatever the plate lets through: lit, and more
// red or green than blue.
bool PlateInk(uint32_t p)
{
    const int lit = std::max(int(p >> 16 & 255), int(p >> 8 & 255));
    return lit >= 64 && lit > int(p & 255);
}

// The plates the page draws of its own: what its keyed plates changed.
PixelMask OwnPlates(const PageShots& shots)
{
    PixelMask plates = Differs(shots.keyedPlates, shots.plain);
    for (size_t i = 0; i < plates.size(); ++i)
        plates[i] = plates[i] && PlateInk(shots.keyedPlates[i]);
    return plates;
}

// A page over a page owns the labels on its plates; those around them are the page under's, which it may veil. A
// page that names no plates is a whole screen, and every label on it is its own. A label is on a plate when the
// pixels just outside each of its four sides are mostly plate: a label of the page under seen in a gap between two
// plates has the gap on at least one side.
bool OwnLabel(const Label& label, const PixelMask& plates, bool wholeScreen)
{
    if (wholeScreen)
        return true;
    constexpr int kMargin = 3;
    const ScreenRect& r = label.where;
    const auto mostlyPlate = [&](int left, int top, int right, int bottom) {
        int all = 0, onPlate = 0;
        for (int y = std::max(0, top); y < std::min(kPageHeight, bottom); ++y)
            for (int x = std::max(0, left); x < std::min(kPageWidth, right); ++x) {
                ++all;
                onPlate += plates[size_t(y * kPageWidth + x)];
            }
        return 2 * onPlate > all;
    };
    return mostlyPlate(r.left, r.top - kMargin, r.right, r.top)
        && mostlyPlate(r.left, r.bottom, r.right, r.bottom + kMargin)
        && mostlyPlate(r.left - kMargin, r.top, r.left, r.bottom)
        && mostlyPlate(r.right, r.top, r.right + kMargin, r.bottom);
}

// The frame counter the frame loop draws in the lower right corner over every page: no page's label.
constexpr ScreenRect kFrameCounter{ 776, 582, kPageWidth, kPageHeight };

// Labels smaller than this are a stray key pixel where a label's edge crosses another picture, not a word.
constexpr size_t kLeastInk = 12;
// A word painted on a picture that shows less than this across or down is the sliver of one covered by a plate over
// it (a menu word under an option row's gap): no glyph is that small, so there is nothing to read.
constexpr int kLeastGlyph = 6;

bool Sliver(const ScreenRect& r)
{
    return std::min(r.right - r.left, r.bottom - r.top) < kLeastGlyph;
}

} // namespace

testing::AssertionResult HidesWhatIsUnder(const PageCase& page, const PageShots& shots)
{
    if (page.wholeScreen != page.plates.empty())
        return testing::AssertionFailure() << (page.wholeScreen ? "a page drawn as the whole screen names plates"
                                                                : "the page names no plates and is not a whole screen");
    if (page.wholeScreen)
        return testing::AssertionSuccess();
    const PixelMask inside = Inside(OwnPlates(shots));
    PixelMask shows(inside.size());
    for (size_t i = 0; i < shows.size(); ++i)
        shows[i] = inside[i] && (shots.plain[i] & 0xffffff) != (shots.many[i] & 0xffffff);
    const int covered = Count(inside), showing = Count(shows);
    if (covered <= 1000)
        return testing::AssertionFailure() << "the page's plates cover next to nothing (" << covered << " pixels)";
    if (showing > 0)
        return testing::AssertionFailure() << showing << " of the " << covered << " pixels inside the page's plates "
                                           << "show the page under it, within " << Describe(Bounds(shows));
    return testing::AssertionSuccess();
}

testing::AssertionResult StandInTheirBox(const PageCase& page, const PageShots& shots)
{
    if (shots.keyedRows.empty())
        return testing::AssertionSuccess();
    const char* pieces = page.question ? "answers and their ring" : "rows";
    const char* box = page.question ? "question box" : "list plate";
    const PixelMask keyed = Differs(shots.keyedRows, shots.plain);
    if (Count(keyed) <= 1000)
        return testing::AssertionFailure() << "the page drew next to none of its " << pieces;
    const PixelMask plate = page.listPlate.ink != nullptr ? InkMask(shots.plain, page.listPlate.ink)
                                                          : InkMask(shots.keyedPlates, PlateKeyInk);
    const ScreenRect l = Bounds(plate);
    if (l.Empty())
        return testing::AssertionFailure() << "the page drew no " << box << " under its " << pieces;
    ScreenRect r = Bounds(keyed);
    // The page under a question may turn the same ring elsewhere, clear of the box: the question's own pieces are
    // those that reach into its box.
    if (page.question) {
        r = {};
        for (const Label& group : Groups(keyed))
            if (group.where.Meets(l))
                r = r.With(group.where);
    }
    if (!l.Holds(r))
        return testing::AssertionFailure()
            << "its " << pieces << " " << Describe(r) << " stand outside their " << box << " " << Describe(l);
    return testing::AssertionSuccess();
}

testing::AssertionResult LabelsAreLegible(const PageCase& page, const PageShots& shots)
{
    if (shots.bare.empty())
        return testing::AssertionSuccess();
    struct Setting {
        const char* name;
        const Pixels& with;
        const Pixels& behind;
    };
    const Setting settings[] = { { "off", shots.plain, shots.bare }, { "on", shots.plainOn, shots.bareOn } };
    struct Kind {
        const char* name;
        std::vector<Label> found;
        bool onPictures; ///< words painted on pictures, of which a plate over them may leave a sliver
    };
    const Kind kinds[] = { { "label", Labels(shots.keyed, shots.bare, shots.textBoxes), true },
        { "text", TextPieces(shots.keyed, shots.bare, shots.textBoxes), false } };
    std::ostringstream faults;
    const PixelMask plates = OwnPlates(shots);
    for (const Kind& kind : kinds)
        for (const Label& label : kind.found) {
            const bool faint
                = std::ranges::any_of(page.faint, [&](const ScreenRect& r) { return r.Holds(label.where); });
            if (label.ink.size() < kLeastInk || kFrameCounter.Holds(label.where) || faint
                || (kind.onPictures && Sliver(label.where)) || !OwnLabel(label, plates, page.wholeScreen))
                continue;
            for (const Setting& s : settings) {
                const double share = ReadShare(label, s.with, s.behind);
                if (share < kLegibleShare)
                    faults << "\n  the " << kind.name << " at " << Describe(label.where) << ", effects " << s.name
                           << ": " << int(100 * share) << " % of its ink reads (ink " << MeanLuma(label, s.with)
                           << " on " << MeanLuma(label, s.behind) << " in brightness)";
            }
        }
    if (!faults.str().empty())
        return testing::AssertionFailure()
            << "labels and text that do not stand apart from what is behind them:" << faults.str();
    return testing::AssertionSuccess();
}
