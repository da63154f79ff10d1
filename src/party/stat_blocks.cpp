#include "party/party.h"
#include "party/party_draw.h"
#include "system/system.h"

using namespace party_draw;

namespace {

constexpr int kStatRows = 9;
constexpr int kResistRows = 8;
constexpr int kFirstAffinity = 10;
constexpr int kFirstResistance = 19;
constexpr int kOwnSizeDigits = 1; // NumberS
constexpr int kAlignUnits = 1;

enum class BarSize { Small, Medium };

struct StatPlace {
    BarSize bar;
    int barX, barY, valueX, valueY;
};

// Where stat i of the status block sits, relative to the block's corner: HP max, MP max and TP max on the first
// row, then attack to evasion two to a row, each row 8 px further right than the one above.
StatPlace StatusPlace(int i)
{
    if (i == 0) {
        return { BarSize::Medium, 0, 0, 150, 2 };
    }
    if (i <= 2) {
        const int barX = i == 1 ? 173 : 259;
        return { BarSize::Small, barX, 0, barX + 65, 2 };
    }
    const int barX = 173 * ((i - 3) % 2) + 8 * ((i - 1) / 2);
    const int barY = 22 + 22 * ((i - 3) / 2);
    return { BarSize::Medium, barX, barY, barX + 150, barY + 2 };
}

struct ValueSpot {
    int barX, barY, valueX, valueY, slot;
};

// The two values of resistance row i: the affinity on the left, the ailment resistance 180 px to its right.
ValueSpot ResistSpot(int i, int side)
{
    const int bx = 8 * (i / 2) + 86 * (i % 2) + 180 * side;
    const int by = 22 * (i / 2);
    return { bx, by, bx + 65, by + 2, (side == 0 ? kFirstAffinity : kFirstResistance) + i };
}

// Roster numbers reach these blocks from saves and event scripts; one outside the roster draws nothing.
bool OnRoster(int n)
{
    return n >= 0 && n < kRosterSize;
}

int ChoiceBar(const CSystem& system, BarSize size, int c)
{
    const int variant = c >= 0 && c < CSystem::kChoiceBarVariants ? c : 0;
    return size == BarSize::Small ? system.ChoiceBar_S[variant] : system.ChoiceBar_M[variant];
}

// The value v of record a against w of record b: coloured, glowing when higher, with a bobbing arrow.
void DrawCompared(const CParty& party, std::int64_t v, std::int64_t w, int x, int y)
{
    const CSystem& system = *party.system;
    {
        const int r = v < w ? 255 : v > w ? 0 : 255;
        const int g = v < w ? 100 : v > w ? 200 : 255;
        const int b = v < w ? 100 : 255;
        const Brightness colour(r, g, b);
        system.DrawNumber(v, x, y, kOwnSizeDigits, kAlignUnits);
        if (v > w) {
            const Blend glow(DX_BLEND_ADD, 255);
            system.DrawNumber(v, x, y, kOwnSizeDigits, kAlignUnits);
        }
    }
    const int bob = system.SecondFrame % 30 / 10;
    if (v > w) {
        Picture(x + 5, y + 2 - bob, party.MiniUp);
    } else if (v < w) {
        Picture(x + 5, y - 1 + bob, party.MiniDown);
    }
}

} // namespace

void CParty::DrawStatusBlock(int n, int x, int y, int c)
{
    if (!OnRoster(n))
        return;
    for (int i = 0; i < kStatRows; ++i) {
        const StatPlace place = StatusPlace(i);
        {
            const Brightness dim(n == 0 ? 128 : 255);
            Picture(x + place.barX, y + place.barY, ChoiceBar(*system, place.bar, c));
            Picture(x + 4, y - 4, StatusIcon);
        }
        if (n != 0) {
            system->DrawNumber(
                Characters[n]->StatFinal[i], x + place.valueX, y + place.valueY, kOwnSizeDigits, kAlignUnits);
        }
    }
}

void CParty::DrawResistBlock(int n, int x, int y, int c)
{
    if (!OnRoster(n))
        return;
    for (int i = 0; i < kResistRows; ++i) {
        {
            const Brightness dim(n == 0 ? 128 : 255);
            for (int side : { 0, 1 }) {
                const ValueSpot spot = ResistSpot(i, side);
                Picture(x + spot.barX, y + spot.barY, ChoiceBar(*system, BarSize::Small, c));
            }
            Picture(x + 4, y - 4, ResistIcon);
        }
        for (int side : { 0, 1 }) {
            const ValueSpot spot = ResistSpot(i, side);
            if (n != 0) {
                system->DrawNumber(
                    Characters[n]->StatFinal[spot.slot], x + spot.valueX, y + spot.valueY, kOwnSizeDigits, kAlignUnits);
            }
        }
    }
}

void CParty::DrawStatusCompare(int a, int b, int x, int y, int c)
{
    if (!OnRoster(a) || !OnRoster(b))
        return;
    if (a == 0 || !Joined(a)) {
        DrawStatusBlock(0, x, y, c);
        return;
    }
    for (int i = 0; i < kStatRows; ++i) {
        const StatPlace place = StatusPlace(i);
        Picture(x + place.barX, y + place.barY, ChoiceBar(*system, place.bar, c));
        Picture(x + 4, y - 4, StatusIcon);
        DrawCompared(
            *this, Characters[a]->StatFinal[i], Characters[b]->StatFinal[i], x + place.valueX, y + place.valueY);
    }
}

void CParty::DrawResistCompare(int a, int b, int x, int y, int c)
{
    if (!OnRoster(a) || !OnRoster(b))
        return;
    if (a == 0 || !Joined(a)) {
        DrawResistBlock(0, x, y, c);
        return;
    }
    for (int i = 0; i < kResistRows; ++i) {
        for (int side : { 0, 1 }) {
            const ValueSpot spot = ResistSpot(i, side);
            Picture(x + spot.barX, y + spot.barY, ChoiceBar(*system, BarSize::Small, c));
        }
        Picture(x + 4, y - 4, ResistIcon);
        for (int side : { 0, 1 }) {
            const ValueSpot spot = ResistSpot(i, side);
            DrawCompared(*this, Characters[a]->StatFinal[spot.slot], Characters[b]->StatFinal[spot.slot],
                x + spot.valueX, y + spot.valueY);
        }
    }
}
