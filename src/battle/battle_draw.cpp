// The battle backdrop every state draws first, and the whole draws of the opening, the time flow and the checks
// after an action.
#include "battle/battle.h"
#include "battle/battle_draw_kit.h"
#include "dungeon/dungeon.h"
#include "platform/dx.h"
#include "system/screen.h"
#include "system/system.h"
#include "town/town.h"

#include <algorithm>

namespace battle_draw {

namespace {

    struct BaseCircleGroup {
        int y;
        double scaleX, scaleY;
        int turnsPerFrame; ///< in tenths of a degree
        int body, firstRing, secondRing; ///< indices into the battle's base circles
    };

    // clang-format off
constexpr BaseCircleGroup kBaseCircleGroups[] = {
    // y   scale x, y  turn body rings
    { 358, 1.4, 0.56,   2,   2,   0, 1 },
    { 348, 1.0, 0.4,   -3,   2,   0, 1 },
    { 340, 1.0, 0.4,    4,   5,   3, 4 },
};
    // clang-format on

    void DrawBaseCircles(const CBattle& battle, const Tint& tint)
    {
        const CSystem& s = *battle.system;
        const int64_t t = PlayClock(s);
        const Brightness tinted(tint.r, tint.g, tint.b);
        for (const BaseCircleGroup& g : kBaseCircleGroups) {
            const double angle = g.turnsPerFrame * t * kTenthDegree;
            const platform::PictureLayer layers[] = { { battle.baseCircles[g.body], DX_BLEND_ALPHA, 255 },
                { battle.baseCircles[g.firstRing], DX_BLEND_ALPHA, 192 },
                { battle.baseCircles[g.secondRing], DX_BLEND_ALPHA, 192 },
                { battle.baseCircles[g.body], DX_BLEND_ADD, 180 } };
            s.DrawScaledRotatedLayersF(400, g.y, g.scaleX, g.scaleY, angle, layers);
            dx_set_blend_mode(DX_BLEND_NONE, 0);
        }
    }

    // The floor picture and its veil stay the same for the whole battle. When the floor picture covers the screen on
    // its own (opaque, at the screen's size, unshaken), nothing beneath shows through, so the two are drawn once into
    // the battle's screen and copied back on later frames: two whole-screen blends become one copy, which also leaves
    // the frame's clear out. Otherwise, or with drawing off (which captures nothing), they are drawn afresh.
    void DrawFloorUnderVeil(CBattle& battle, int veilAlpha)
    {
        const CSystem& s = *battle.system;
        const int floor = battle.dungeon != nullptr ? battle.dungeon->FloorBackground : 0;
        if (floor > 0 && floor == battle.keptFloor && veilAlpha == battle.keptVeil && s.ShakeX == 0 && s.ShakeY == 0) {
            platform::CoverBackBuffer(battle.floorUnderVeil);
            return;
        }
        battle.keptFloor = 0;
        if (floor != 0)
            s.DrawRotated(400, 300, 1.0, 0.0, floor, 1, 0, 1);
        DrawVeil(veilAlpha);
        int width = 0, height = 0;
        dx_get_image_size(floor, &width, &height);
        if (floor > 0 && battle.floorUnderVeil >= 0 && width == kScreenWidth && height == kScreenHeight && s.ShakeX == 0
            && s.ShakeY == 0 && platform::HeadlessDrawing() && platform::PictureOpaque(floor)) {
            dx_capture_screen(0, 0, kScreenWidth, kScreenHeight, battle.floorUnderVeil, 0);
            battle.keptFloor = floor;
            battle.keptVeil = veilAlpha;
        }
    }

    // A two-second triangle between 20 and 49.
    int BaseLineStrength(int64_t t)
    {
        return int(t % 120 < 60 ? 20 + t % 60 / 2 : 50 - t % 60 / 2);
    }

} // namespace

Tint FloorTint(const CBattle& battle)
{
    if (battle.dungeon == nullptr)
        return {};
    const FloorColour& c = battle.dungeon->FloorTint;
    return { c.r, c.g, c.b };
}

int SecondFrame(const CSystem& system)
{
    return system.SecondFrame;
}

int64_t PlayClock(const CSystem& system)
{
    return int64_t(system.PlaySeconds) * 60 + system.SecondFrame;
}

double SmoothAngle(const CSystem& system)
{
    return double(int64_t(system.PlaySeconds) * 120 + 2 * system.SecondFrame) * kTenthDegree;
}

int EnemyX(int slot)
{
    const int k = slot - kFirstEnemySlot;
    return 150 + 250 * (k % 3) + 125 * (k / 3);
}

int EnemyY(int slot)
{
    return 380 - 120 * ((slot - kFirstEnemySlot) / 3);
}

int FrontPanelX(int slot)
{
    return 10 + 182 * slot;
}

int SwapPanelX(int slot)
{
    return 10 + 182 * (slot % 4) + 24 * (slot / 4);
}

int SwapPanelY(int slot)
{
    return kFrontPanelY - 120 * (slot / 4);
}

int AcsCircleS(const CBattle& battle)
{
    return battle.town != nullptr ? battle.town->AcsCircleS : 0;
}

int AcsCircleL(const CBattle& battle)
{
    return battle.town != nullptr ? battle.town->AcsCircleL : 0;
}

int TurnedCirclePicture(const CBattle& battle, TurnedCircle place)
{
    return battle.town != nullptr ? battle.turnedCircles[int(place)] : 0;
}

void DrawBackdrop(CBattle& battle, int veilAlpha, double angle, bool bigCircleUnder)
{
    const CSystem& s = *battle.system;
    const int f = SecondFrame(s);
    const Tint tint = FloorTint(battle);
    DrawFloorUnderVeil(battle, veilAlpha);
    {
        const Brightness tinted(tint.r, tint.g, tint.b);
        {
            const Blend glow(DX_BLEND_ADD, 120 - f);
            s.DrawRotated(400, 160, 1.0, angle, TurnedCirclePicture(battle, TurnedCircle::UpperGlow), 1, 0, 1);
        }
        const Blend glow(DX_BLEND_ADD, 180 - f);
        s.DrawRotated(400, 210, 1.5, -angle, TurnedCirclePicture(battle, TurnedCircle::LowerGlow), 1, 0, 1);
    }
    DrawBaseCircles(battle, tint);
    if (bigCircleUnder)
        DrawBigCircle(battle, angle);
    const Brightness tinted(tint.r, tint.g, tint.b);
    const Blend glow(DX_BLEND_ADD, BaseLineStrength(PlayClock(s)));
    s.DrawImage(0, 0, battle.baseLine, 1, 1);
}

void DrawBigCircle(CBattle& battle, double angle)
{
    const Tint tint = FloorTint(battle);
    const Brightness tinted(tint.r, tint.g, tint.b);
    const Blend glow(DX_BLEND_ADD, 240 - SecondFrame(*battle.system));
    battle.system->DrawRotated(400, 320, 2.6, angle, TurnedCirclePicture(battle, TurnedCircle::Big), 1, 0, 1);
}

void DrawEnemies(CBattle& battle, KnockedOut knockedOut)
{
    for (int slot = kSlotCount - 1; slot >= kFirstEnemySlot; --slot) {
        const bool out = battle.knockedOut[slot] == 1;
        if (out && knockedOut == KnockedOut::Hidden)
            continue;
        battle.DrawEnemyBase(slot);
        if (out && knockedOut == KnockedOut::Fading) {
            // Only what the enemy's draw leaves alone takes the fade: the plate's bar backing restores full
            // brightness and a glowing icon blend none for what follows them.
            const int fade = 255 - 5 * battle.hitFrames;
            const Brightness dimmed(fade);
            const Blend faded(DX_BLEND_ALPHA, 300 - 5 * battle.hitFrames);
            battle.DrawEnemy(slot);
        } else {
            battle.DrawEnemy(slot);
        }
    }
}

void DrawScene(CBattle& battle, KnockedOut knockedOut)
{
    const double angle = TickingCircleAngle(*battle.system);
    DrawBackdrop(battle, 128, angle, false);
    DrawEnemies(battle, knockedOut);
    DrawBigCircle(battle, angle);
    const Tint tint = FloorTint(battle);
    battle.DrawFrontPanels(tint.r, tint.g, tint.b);
}

void DrawTopFrame(CBattle& battle)
{
    if (battle.town != nullptr)
        battle.system->DrawImage(0, 0, battle.town->UpperAccessory, 1, 0);
}

void DrawVeil(int alpha)
{
    DarkenScreen(alpha);
}

void DrawBox(int x1, int y1, int x2, int y2, unsigned colour, int alpha)
{
    const Blend blend(DX_BLEND_ALPHA, alpha);
    dx_draw_box(x1, y1, x2, y2, colour, 1);
}

} // namespace battle_draw

using namespace battle_draw;

void CBattle::DrawStart()
{
    const double angle = TickingCircleAngle(*system);
    DrawBackdrop(*this, 128, angle, true);
    DrawEnemies(*this, KnockedOut::Shown);
    const Tint tint = FloorTint(*this);
    DrawFrontPanels(tint.r, tint.g, tint.b);
    DrawTopFrame(*this);
    DrawVeil(300 - 5 * system->SceneFrame);
    // The tiles left by the dungeon's encounter transition clear one a frame.
    system->TileWipe(0);
}

void CBattle::DrawTime()
{
    DrawScene(*this, KnockedOut::Shown);
    DrawTopFrame(*this);
}

void CBattle::DrawAfterAction()
{
    DrawScene(*this, KnockedOut::Hidden);
    DrawTopFrame(*this);
}
