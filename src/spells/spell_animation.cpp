/*
 * Runs the frame that action animations have in common: PlayFrame lays down the dark backdrop,
 * loads what the look names, hands over to the class's DrawFrame, then starts the sound and
 * reports progress. WhiteFlash and AddRotated leave additive blending set, which PlayFrame clears
 * after DrawFrame.
 */
#include "spells/spell_animation.h"

#include "platform/dx.h"
#include "spells/spell.h"
#include "system/float24.h"
#include "system/system.h"

#include <cmath>

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kFadeFrames = 10;

} // namespace

// With darkness 160 over 60 frames the step is 16: frame 9 gives 144, frames 10 to 50 give 160 and
// frame 59 gives 16. The fade-in is tested first, so it wins where the two fades overlap.
int BackdropStrength(int frame, int totalFrames, int darkness)
{
    const int step = darkness / kFadeFrames;
    if (frame < kFadeFrames)
        return step * frame;
    if (frame <= totalFrames - kFadeFrames - 1)
        return darkness;
    return darkness - (frame - (totalFrames - kFadeFrames)) * step;
}

void WhiteFlash(int strength)
{
    dx_set_blend_mode(DX_BLEND_ADD, strength);
    dx_draw_box(0, 0, kScreenWidth, kScreenHeight, dx_get_color(255, 255, 255), 1);
}

void AddRotated(const CSystem& system, int x, int y, double scale, double angle, int picture, int strength)
{
    dx_set_blend_mode(DX_BLEND_ADD, strength);
    system.DrawRotated(x, y, scale, angle, picture, 1, 0, 1);
}

void MoveAlong(int& x, int& y, int heading, double radiansPerUnit, int speed)
{
    // Each axis is truncated on its own: heading 45 in degrees at speed 100 moves 70 on both.
    const double angle = (Float24(heading) * radiansPerUnit).Value();
    x += int((Float24(std::cos(angle)) * speed).Trunc());
    y += int((Float24(std::sin(angle)) * speed).Trunc());
}

int CSpell::PlayFrame(int frame, int totalFrames, int hitFrame, const SpellLook& look)
{
    TotalFrames = totalFrames;
    HitFrame = hitFrame;
    // Nothing is drawn once the resources are released; 2 reports the end.
    if (frame >= TotalFrames) {
        ReleaseResources();
        return 2;
    }
    // The box is drawn even at strength 0, so every frame issues the same calls.
    dx_set_blend_mode(DX_BLEND_ALPHA, BackdropStrength(frame, TotalFrames, look.darkness));
    dx_draw_box(0, 0, kScreenWidth, kScreenHeight, dx_get_color(0, 0, 0), 1);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    // A frame drawn twice loads nothing twice.
    if (frame == look.loadFrame) {
        for (int slot = 0; slot < kSpellPictureSlots; ++slot) {
            if (look.pictures[slot] && pictures[slot] == 0)
                pictures[slot] = dx_load_image(look.pictures[slot]);
        }
        if (look.sound && sounds[0] == 0)
            sounds[0] = dx_load_sound(look.sound);
    }
    DrawFrame(frame);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
    // loadFrame is 0 or 1, so the sound has been loaded by now.
    if (frame == 1 && look.sound)
        system->PlaySe(sounds[0]);
    // Stays 1 from the hit frame through the last, not just once.
    return frame >= HitFrame ? 1 : 0;
}
