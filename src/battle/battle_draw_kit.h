// What the battle's draws share: the blend and brightness guards, the clocks and tint they read, the screen places
// of the slots and the layers of the battle backdrop.
#pragma once

#include "party/party_draw.h"
#include "platform/dx.h"
#include "system/screen.h"

#include <cstdint>

class CBattle;
class CSystem;

namespace battle_draw {

// The battle's steps restore blend none and full brightness after themselves, as the party's panels do.
using party_draw::Blend;
using party_draw::Brightness;
/// A text whose right edge lies at `right`, measured with the default font as the battle's panels are.
using party_draw::TextRightAligned;

/// A colour as its three channels, 0-255 each.
struct Colour {
    int r, g, b;
};

/// The floor tint the battle draws in (white while no dungeon is wired).
struct Tint {
    int r = 255, g = 255, b = 255;
};
Tint FloorTint(const CBattle& battle);

/// f: the frame within the current second (0-59).
int SecondFrame(const CSystem& system);
/// t: play time in frames (past the range of an int at the longest play times).
int64_t PlayClock(const CSystem& system);

/// The turning angle of the large circles: smooth in the command menu, otherwise a tick once a second.
double SmoothAngle(const CSystem& system);

/// Sprite centre of an enemy slot (12-16).
int EnemyX(int slot);
int EnemyY(int slot);
/// Top-left of a front member panel (slots 0-3) and of a panel in the swap grid (slots 0-11).
int FrontPanelX(int slot);
inline constexpr int kFrontPanelY = 494;
int SwapPanelX(int slot);
int SwapPanelY(int slot);

/// The town's pictures the battle borrows; 0 (nothing drawn) while no town is wired.
int AcsCircleS(const CBattle& battle);
int AcsCircleL(const CBattle& battle);
/// The battle's own copies of the large circle (see CBattle::turnedCircles); 0 while no town is wired, as above.
enum class TurnedCircle { UpperGlow, LowerGlow, Big, VictoryUpper, VictoryLower };
int TurnedCirclePicture(const CBattle& battle, TurnedCircle place);

/// The backdrop up to its base line: the floor picture, the black veil, the turning circles and the base circles;
/// bigCircleUnder draws the big circle beneath the base line (the opening).
void DrawBackdrop(CBattle& battle, int veilAlpha, double angle, bool bigCircleUnder);
/// The large circle behind the party strip.
void DrawBigCircle(CBattle& battle, double angle);
/// How the enemy rows treat a slot whose unit was knocked out by the last action.
enum class KnockedOut { Shown, Hidden, Fading };
/// Slots 16 down to 12, each its ground circle and its enemy.
void DrawEnemies(CBattle& battle, KnockedOut knockedOut);
/// The scene under every state's own layers but the opening's and the command menu's: the backdrop with its veil
/// at 128 and ticking circles, the enemies, the big circle and the party strip.
void DrawScene(CBattle& battle, KnockedOut knockedOut);
/// The top frame, never shaken.
void DrawTopFrame(CBattle& battle);
/// A black box over the whole screen at that alpha.
void DrawVeil(int alpha);
/// A filled box at that alpha in colour.
void DrawBox(int x1, int y1, int x2, int y2, unsigned colour, int alpha);

} // namespace battle_draw
