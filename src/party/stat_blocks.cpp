/*
 * Draws a character's final stats as two kinds of block, status rows and paired resistance rows,
 * either plain or compared with a second record. The positions come from the layout functions
 * StatusPlace and ResistSpot, so the plain and compared forms line up. Roster number 0 stands for
 * an empty block with dimmed bars and no numbers, and the compare methods fall back on it when
 * their first character is 0 or has not joined.
 */
#include "party/party.h"
#include "party/party_draw.h"
#include "system/number_sizes.h"
#include "system/system.h"
#include "tables/stat_block_layout.h"

using namespace party_draw;
using namespace stat_block;

namespace {

constexpr int kOwnSizeDigits = 1; // NumberS

// Roster numbers reach these blocks from saves and event scripts; one outside the roster draws nothing.
bool OnRoster(int n)
{
    return n >= 0 && n < kRosterSize;
}

// A variant outside the range falls back to 0, so a caller's bad `c` cannot index past the bar
// pictures.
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
        // A lower value gets (255, 100, 100), a higher one (0, 200, 255) and an equal one plain
        // white.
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
    // Steps through 0, 1 and 2, ten frames each: SecondFrame 47 gives 17 / 10 = 1. The up arrow
    // subtracts it and the down arrow adds it, so each moves in the direction it points. Equal
    // values get no arrow.
    const int bob = system.SecondFrame % 30 / 10;
    if (v > w) {
        Picture(x + 5, y + 2 - bob, party.MiniUp);
    } else if (v < w) {
        Picture(x + 5, y - 1 + bob, party.MiniDown);
    }
}

} // namespace

// Checks only the range of `n`, not whether the character has joined; a caller that wants an empty
// block for an absent character passes 0.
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
            // Status rows use the row number itself as the index into StatFinal, so the order of
            // the rows is tied to the order of that array.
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
            // Both bars and the icon are drawn before either value, so that no bar of the row
            // covers a number. The numbers also stay outside the dimmed block.
            for (int side : { 0, 1 }) {
                const ValueSpot spot = ResistSpot(i, side);
                Picture(x + spot.barX, y + spot.barY, ChoiceBar(*system, BarSize::Small, c));
            }
            Picture(x + 4, y - 4, ResistIcon);
        }
        for (int side : { 0, 1 }) {
            // Unlike the status rows, a resistance row finds its entry of StatFinal through
            // `slot`, which the layout supplies along with the position.
            const ValueSpot spot = ResistSpot(i, side);
            if (n != 0) {
                system->DrawNumber(
                    Characters[n]->StatFinal[spot.slot], x + spot.valueX, y + spot.valueY, kOwnSizeDigits, kAlignUnits);
            }
        }
    }
}

// Shows the values of `a`, coloured by how they stand against `b`. The range checks come first
// because both numbers index Characters. Only `a` has to have joined; `b` may be any record on the
// roster.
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
    // Drawing block 0 keeps the bars in place, so the panel has the same shape with or without a
    // character to compare.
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
