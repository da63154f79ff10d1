/*
 * Runs the frame that action animations share, along with the helpers that draw and move their
 * parts. PlayFrame darkens the screen, loads at the look's load frame, lets the class draw through
 * DrawFrame and then starts the sounds. LoadLook may run earlier: it fills the sound slots, which
 * PlayFrame then leaves alone, and preloads the pictures without touching their slots.
 */
#include "spells/action/spell_animation.h"

#include "platform/dx.h"
#include "spells/action/spell.h"
#include "system/float24.h"
#include "system/screen.h"
#include "system/system.h"

#include <cmath>

namespace {

constexpr int kFadeFrames = 10;

} // namespace

int BackdropStrength(int frame, int totalFrames, int darkness)
{
    // With darkness 128 and 100 frames the step is 12: frame 9 gives 108, frame 10 jumps to 128,
    // frame 90 still gives 128 and frame 99 gives 20.
    const int step = darkness / kFadeFrames;
    if (frame < kFadeFrames)
        return step * frame;
    if (frame <= totalFrames - kFadeFrames - 1)
        return darkness;
    return darkness - (frame - (totalFrames - kFadeFrames)) * step;
}

void WhiteFlash(int strength)
{
    BlendScreen(DX_BLEND_ADD, strength, dx_get_color(255, 255, 255));
}

void AddRotated(const CSystem& system, int x, int y, double scale, double angle, int picture, int strength)
{
    dx_set_blend_mode(DX_BLEND_ADD, strength);
    system.DrawRotated(x, y, scale, angle, picture, 1, 0, 1);
}

void MoveAlong(int& x, int& y, int heading, double radiansPerUnit, int speed)
{
    // Each axis loses its fraction before it is added, so a slow particle can stand still: speed 1
    // at 45 degrees gives 0.7 on both axes and moves by 0.
    const double angle = (Float24(heading) * radiansPerUnit).Value();
    x += int((Float24(std::cos(angle)) * speed).Trunc());
    y += int((Float24(std::sin(angle)) * speed).Trunc());
}

int CSpell::PlayFrame(int frame, int totalFrames, int hitFrame, const SpellLook& look)
{
    TotalFrames = totalFrames;
    HitFrame = hitFrame;
    if (frame >= TotalFrames) {
        ReleaseResources();
        return 2;
    }
    // The box is drawn even at strength 0, so every frame issues the same calls.
    const int veil
        = look.dimmer ? look.dimmer(frame, TotalFrames) : BackdropStrength(frame, TotalFrames, look.darkness);
    DarkenScreen(veil);
    // A frame drawn twice loads nothing twice.
    if (frame == look.loadFrame) {
        for (const LookPicture& picture : look.pictures) {
            if (picture.path && pictures[picture.slot] == 0)
                pictures[picture.slot] = dx_load_image(picture.path);
        }
        LoadSounds(look);
    }
    DrawFrame(frame);
    // Undoes whatever blend mode DrawFrame left set, so it does not carry over into later drawing.
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    if (frame == 1 && look.sound) {
        for (int i = 0; i < look.soundPlays; ++i)
            system->PlaySe(sounds[0]);
    }
    if (frame == look.secondSoundFrame && look.secondSound)
        system->PlaySe(sounds[1]);
    return frame >= HitFrame ? 1 : 0;
}

void CSpell::LoadSounds(const SpellLook& look)
{
    if (look.sound && sounds[0] == 0)
        sounds[0] = dx_load_sound(look.sound);
    if (look.secondSound && sounds[1] == 0)
        sounds[1] = dx_load_sound(look.secondSound);
}

void CSpell::LoadLook()
{
    const SpellLook* look = AnimationLook();
    if (!look || look->loadFrame == kNoLoad)
        return;
    for (const LookPicture& picture : look->pictures) {
        if (picture.path)
            platform::PreloadPicture(picture.path);
    }
    LoadSounds(*look);
}
