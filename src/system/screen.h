// What every scene's drawing shares: the angles as the game writes them, the turn of the ticking circles, and the
// boxes over the whole screen that fades and veils draw.
#pragma once

#include <functional>

class CSystem;

/// A degree, a tenth of one, and the quarter and half turns in radians, with the truncated digits the game's turning
/// pictures were tuned with.
inline constexpr double kDegree = 0.01745329;
inline constexpr double kTenthDegree = 0.001745329;
inline constexpr double kQuarterTurn = 1.5707961;
inline constexpr double kHalfTurn = 3.1415922;

/// The angle of the ticking circles: 12 degrees a second of play, with a short run-up, jump and settle on the frames
/// around each change of second.
double TickingCircleAngle(const CSystem& system);

/// A box over the whole screen in `colour`, drawn in the blend mode already set.
void FillScreen(unsigned colour);
/// A box over the whole screen in `colour`, drawn in blend `mode` with `parameter`, which stays set.
void BlendScreen(int mode, int parameter, unsigned colour);
/// BlendScreen, then the blend is none.
void VeilScreen(int mode, int parameter, unsigned colour);
/// The black veil of fades: VeilScreen in alpha blend.
void DarkenScreen(int alpha);

/// Draws `plate` centred on (x, y), stretched across as far as a line of `text` written from `textX` needs: a help
/// line longer than the plate still stands on it, and a shorter one keeps the plate as it is.
void DrawPlateUnderLine(const CSystem& system, int x, int y, int plate, int textX, const char* text);

/// Runs `draw`, a plate's own draw at its place, with the plate's shape in black at `alpha` (opaque once a page has
/// faded in). Laid under a plate that a page draws see-through over the page beneath it, it keeps that page from
/// showing through the plate: with the screen effects on, their levels step darkens what the plate lets through
/// to black, and with them off the shadow does. Leaves the blend none and the brightness full.
void DrawPlateShadow(int alpha, const std::function<void()>& draw);
