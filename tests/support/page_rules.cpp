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

// The labels of a mask: its pixels grouped by the cells they fall in, cells that touch one another making one label.
std::vector<Label> Labels(const PixelMask& mask)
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
        r = { std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1) };
    }
    return labels;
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

// Labels smaller than this are a stray key pixel where a label's edge crosses another picture, not a word.
constexpr size_t kLeastInk = 12;

} // namespace

testing::AssertionResult HidesWhatIsUnder(const PageShots& shots)
{
    if (shots.many.empty())
        return testing::AssertionSuccess();
    PixelMask plates = Differs(shots.keyedPlates, shots.plain);
    for (size_t i = 0; i < plates.size(); ++i)
        plates[i] = plates[i] && !LabelKeyInk(shots.keyedPlates[i]);
    const PixelMask inside = Inside(plates);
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
    const char* pieces = page.question ? "answers" : "rows";
    const char* box = page.question ? "question box" : "list plate";
    const PixelMask keyed = Differs(shots.keyedRows, shots.plain);
    if (Count(keyed) <= 1000)
        return testing::AssertionFailure() << "the page drew next to none of its " << pieces;
    const PixelMask plate = page.listPlate.ink != nullptr ? InkMask(shots.plain, page.listPlate.ink)
                                                          : InkMask(shots.keyedPlates, PlateKeyInk);
    const ScreenRect r = Bounds(keyed), l = Bounds(plate);
    if (l.Empty())
        return testing::AssertionFailure() << "the page drew no " << box << " under its " << pieces;
    if (!l.Holds(r))
        return testing::AssertionFailure()
            << "its " << pieces << " " << Describe(r) << " stand outside their " << box << " " << Describe(l);
    return testing::AssertionSuccess();
}

testing::AssertionResult LabelsAreLegible(const PageShots& shots)
{
    if (shots.bare.empty())
        return testing::AssertionSuccess();
    struct Setting {
        const char* name;
        const Pixels& with;
        const Pixels& behind;
    };
    const Setting settings[] = { { "off", shots.plain, shots.bare }, { "on", shots.plainOn, shots.bareOn } };
    std::ostringstream faults;
    for (const Label& label : Labels(InkMask(shots.keyedPlates, LabelKeyInk))) {
        if (label.ink.size() < kLeastInk)
            continue;
        for (const Setting& s : settings) {
            const double share = ReadShare(label, s.with, s.behind);
            if (share < kLegibleShare)
                faults << "\n  the label at " << Describe(label.where) << ", effects " << s.name << ": "
                       << int(100 * share) << " % of its ink reads (ink " << MeanLuma(label, s.with) << " on "
                       << MeanLuma(label, s.behind) << " in brightness)";
        }
    }
    if (!faults.str().empty())
        return testing::AssertionFailure() << "labels that do not stand apart from what is behind them:"
                                           << faults.str();
    return testing::AssertionSuccess();
}
