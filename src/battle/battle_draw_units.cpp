// The units on the battle screen: the enemies' ground circles, sprites and plates, and the member panels of the
// party strip.
#include "battle/battle.h"
#include "battle/battle_draw_kit.h"
#include "party/party.h"
#include "system/system.h"

#include <algorithm>
#include <cstdio>

using namespace battle_draw;

namespace {

// Draws the units from their state in the units and gauges arrays, which is only read here. An
// enemy is built in layers: shadow, sprite, then a plate with level, name, HP bar and action
// gauge; its ground circle is a separate call. A member panel stacks its pictures and bars in the
// same way and shares the bar and gauge helpers with the plates. An empty slot still gets a dimmed
// circle or a faint panel, but no sprite or plate.
constexpr int kStripY = 487;
constexpr int kHotGaugeR = 255, kHotGaugeG = 150, kHotGaugeB = 150;

// Share of a full bar, 0-100, in 64-bit so that large HP cannot overflow; more than the maximum shows full.
int BarPercent(int64_t value, int64_t maximum)
{
    if (maximum <= 0)
        return 0;
    // The division truncates: 350 of 400 HP gives 87, and 1 of 400 gives 0, an empty bar for a
    // unit still standing.
    return int(std::clamp<int64_t>(value * 100 / maximum, 0, 100));
}

// A gauge of 10000 fills the bar and anything above stays full; 4250 gives 42.
int GaugePercent(int gauge)
{
    return std::clamp(gauge / 100, 0, 100);
}

// A 100-pixel bar picture over its black backing, filled to `percent` from its left edge at x.
void DrawBar(const CSystem& s, int picture, int x, int backingY, int centreY, int percent)
{
    {
        const Brightness black(0);
        s.DrawImage(x, backingY, picture, 1, 1);
    }
    // The picture is placed by its centre, so the centre moves with the width to hold the left
    // edge at x: 40 percent is 40 pixels wide around x + 20 and spans x to x + 40.
    s.DrawScaledRotated(x + percent / 2, centreY, percent / 100.0, 1.0, 0.0, picture, 1);
}

// The gauge figure is drawn three times over itself so that the small digits read heavier; a ready gauge glows red.
void DrawGaugeNumber(const CSystem& s, int gauge, int x, int y)
{
    const bool hot = gauge >= kGaugeReady;
    if (hot)
        dx_set_draw_bright(kHotGaugeR, kHotGaugeG, kHotGaugeB);
    for (int i = 0; i < 3; ++i)
        s.DrawNumber(gauge, x, y, 0, 0);
    // Brightness goes back to full and not to its earlier value, so a caller's own tint would not
    // survive a ready gauge.
    if (hot)
        dx_set_draw_bright(255, 255, 255);
}

} // namespace

void CBattle::DrawEnemyBase(int slot)
{
    const double angle = PlayClock(*system) * kTenthDegree * 4.0;
    const auto circle
        = [&] { system->DrawScaledRotatedF(EnemyX(slot), EnemyY(slot), 1.0, 0.4, angle, AcsCircleS(*this), 0); };
    if (!units[slot]) {
        const Blend dimmed(DX_BLEND_ALPHA, 128);
        circle();
        return;
    }
    {
        const Brightness black(0);
        const Blend shadow(DX_BLEND_ALPHA, 160);
        circle();
    }
    circle();
}

void CBattle::DrawEnemy(int slot)
{
    if (!units[slot])
        return;
    const CUnit& unit = *units[slot];
    const int x = EnemyX(slot), y = EnemyY(slot);
    system->DrawRotated(x, y, unit.ShadowScale / 100.0, 0.0, enemyShadow, 1, 0, 1);
    system->DrawRotated(x, y, 1.0, 0.0, unit.Picture, 1, 0, 1);
    // DrawEnemyPlates repeats these offsets to draw the plates alone; changed in one place only,
    // the plates would no longer coincide.
    DrawEnemyPlate(slot, x - 48, y + 24);
}

void CBattle::DrawEnemyPlate(int slot, int x, int y)
{
    if (!units[slot])
        return;
    const CUnit& unit = *units[slot];
    system->DrawImage(x, y, enemyActBase, 1, 1);
    system->DrawImage(x + 3, y + 5, lvPicture, 1, 1);
    system->DrawNumber(unit.Level, x + 12, y, 1, 0);
    dx_draw_text_formatted(
        x + 20 + 9 * CSystem::CountDigits(unit.Level), y, kWhite, system->Font16, "%s", unit.Name.c_str());
    // The backing is placed by its top edge and the fill by its centre; 19 and 23 line up for a
    // bar 8 pixels high, as do the other pairs passed to DrawBar.
    DrawBar(*system, hpBar, x + 6, y + 19, y + 23, BarPercent(unit.Hp, unit.Stats[kStatMaxHp]));
    DrawBar(*system, actBar, x + 6, y + 25, y + 29, GaugePercent(gauges[slot]));
    DrawGaugeNumber(*system, gauges[slot], x + 8, y + 23);
    DrawEffectIcons(x, y - 16, slot);
}

void CBattle::DrawEnemyPlates()
{
    for (int slot = kFirstEnemySlot; slot < kSlotCount; ++slot)
        DrawEnemyPlate(slot, EnemyX(slot) - 48, EnemyY(slot) + 24);
}

void CBattle::DrawMemberPanel(int x, int y, int slot, int r, int g, int b)
{
    if (!units[slot]) {
        const Blend faint(DX_BLEND_ADD, 128);
        system->DrawImage(x, y, party->CharaBase0, 1, 1);
        return;
    }
    const CUnit& unit = *units[slot];
    {
        const Brightness tinted(r, g, b);
        system->DrawImage(x, y, party->CharaBase1, 1, 1);
    }
    system->DrawImage(x, y, party->CharaBase3, 1, 1);
    if (unit.Id > 0 && unit.Id < kRosterSize && party->Characters[unit.Id]) {
        const int face = party->Characters[unit.Id]->FacePicture;
        int w = 0, h = 0;
        dx_get_image_size(face, &w, &h);
        // Faces differ in height, so the bottom edge is fixed at y + 52: a face 60 pixels high
        // starts at y - 8, above the panel's top.
        system->DrawImage(x, y + 52 - h, face, 1, 1);
    }
    system->DrawImage(x + 2, y + 43, charaActBase, 1, 1);
    DrawBar(*system, actBar, x + 4, y + 44, y + 48, GaugePercent(gauges[slot]));
    DrawGaugeNumber(*system, gauges[slot], x + 6, y + 37);

    TextRightAligned(x + 175, y + 27, system->Font16, unit.Name.c_str());
    char level[16];
    std::snprintf(level, sizeof level, "Lv%d", unit.Level);
    TextRightAligned(x + 175, y + 11, system->Font16, level);

    system->DrawImage(x + 18, y + 60, party->HPMPBase, 1, 1);
    party->DrawHpBar(x + 19, y + 61, unit.Hp, unit.Stats[kStatMaxHp]);
    party->DrawMpBar(x + 19, y + 77, unit.Mp, unit.Stats[kStatMaxMp]);
    party->DrawTpBar(x + 19, y + 96, unit.Tp, unit.Stats[kStatMaxTp]);
    system->DrawImage(x + 22, y + 51, party->HPMPTP, 1, 1);
    DrawEffectIcons(x + 161, y - 5, slot);
}

void CBattle::DrawFrontPanels(int r, int g, int b)
{
    // The strip is multiplied onto the scene twice, the second time weaker, which darkens the
    // ground more than one pass could. The panels follow so that they are not darkened with it.
    for (const int strength : { 255, 100 }) {
        const Blend shade(DX_BLEND_MUL, strength);
        system->DrawImage(0, kStripY, party->PartyBase, 1, 0);
    }
    for (int slot = 0; slot < kFrontSlots; ++slot)
        DrawMemberPanel(FrontPanelX(slot), kFrontPanelY, slot, r, g, b);
}
