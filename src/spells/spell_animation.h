// The drawing vocabulary every action animation shares: what a class loads and how dark its backdrop is, the
// white flash, the layers drawn on the target and the steps of particles that move by heading and speed.
#pragma once

#include <array>

class CSystem;

/// Radians per stored angle unit. The game turns whole degrees and tenths of a degree into radians with these
/// rounded factors, not with pi / 180.
inline constexpr double kRadiansPerDegree = 0.01745329;
inline constexpr double kRadiansPerTenth = 0.001745329;

inline constexpr int kSpellPictureSlots = 8;

/// What the common animation frame needs of a class besides its length and hit frame.
struct SpellLook {
    int darkness; ///< strength of the black backdrop between the fades
    int loadFrame; ///< 0 or 1: the frame at which the pictures and the sound are loaded
    std::array<const char*, kSpellPictureSlots> pictures; ///< by picture slot; nullptr leaves the slot empty
    const char* sound; ///< played once at frame 1; nullptr for a silent action
};

/// Strength of the black backdrop: it fades in over the first ten frames and out over the last ten, each step a
/// tenth of the darkness (divided first, so a darkness of 128 fades in steps of 12).
int BackdropStrength(int frame, int totalFrames, int darkness);

/// A filled white box over the whole screen, additive at strength (a strength of 0 or below shows nothing).
void WhiteFlash(int strength);
/// Additive at strength, the picture centred on (x, y) through the system's rotated draw, shaken.
void AddRotated(const CSystem& system, int x, int y, double scale, double angle, int picture, int strength);

/// Moves a position along a heading by trunc(cos(heading x radiansPerUnit) x speed) and its sine counterpart, in the
/// position's own unit.
void MoveAlong(int& x, int& y, int heading, double radiansPerUnit, int speed);
