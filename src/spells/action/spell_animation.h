// The drawing vocabulary every action animation shares: what a class loads and how dark its backdrop is, the
// white flash, the layers drawn on the target and the steps of particles that move by heading and speed.
#pragma once

#include "system/screen.h"

class CSystem;

/// Radians per stored angle unit. The game turns whole degrees and tenths of a degree into radians with these
/// rounded factors, not with pi / 180.
inline constexpr double kRadiansPerDegree = kDegree;
inline constexpr double kRadiansPerTenth = kTenthDegree;

/// Files one look may load; the slots they load into may lie anywhere in the picture table.
inline constexpr int kLookPictures = 16;
/// A look that loads nothing at all names this load frame.
inline constexpr int kNoLoad = -1;

/// One picture a look loads: the file and the picture-table slot it lands in. Two entries may name one file: each
/// load is a handle of its own, and each is released.
struct LookPicture {
    int slot = 0;
    const char* path = nullptr; ///< nullptr ends the list
};

/// A backdrop strength of the class's own, in place of the standard fade of its darkness.
using DimmerRule = int (*)(int frame, int totalFrames);

/// What the common animation frame needs of a class besides its length and hit frame.
struct SpellLook {
    int darkness; ///< plateau of the black backdrop; the fades step by darkness / 10
    int loadFrame; ///< 0 or 1: the frame at which the pictures and the sounds are loaded; kNoLoad for none
    LookPicture pictures[kLookPictures];
    const char* sound; ///< sound slot 0, played at frame 1; nullptr for a silent action
    int soundPlays = 1; ///< how often sound 0 is started at frame 1 (a restart, not a second voice)
    const char* secondSound = nullptr; ///< sound slot 1, if any
    int secondSoundFrame = 1; ///< the frame sound 1 plays at
    DimmerRule dimmer = nullptr; ///< replaces the standard fade when set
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
