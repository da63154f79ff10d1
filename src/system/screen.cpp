/*
 * Holds the shared full-screen boxes, the ticking angle and the help-line plate helpers. The box
 * functions build on each other, from FillScreen through BlendScreen and VeilScreen to
 * DarkenScreen, and only from VeilScreen on is the blend reset.
 */
#include "system/screen.h"

#include "platform/dx.h"
#include "system/system.h"

#include <algorithm>

double TickingCircleAngle(const CSystem& system)
{
    const double angle = system.PlaySeconds * kTenthDegree * 120;
    // Around a change of second the offsets run +1, +4, then 12 + 1.2, 12 + 0.6 and 12 degrees, so
    // the circle overshoots and settles.
    switch (system.SecondFrame) {
    case 58: return angle + kDegree;
    case 59: return angle + 0.06981316;
    case 0: return angle + 0.020943948;
    case 1: return angle + 0.010471974;
    default: return angle;
    }
}

void FillScreen(unsigned colour)
{
    dx_draw_box(0, 0, kScreenWidth, kScreenHeight, colour, 1);
}

void BlendScreen(int mode, int parameter, unsigned colour)
{
    dx_set_blend_mode(mode, parameter);
    FillScreen(colour);
}

void VeilScreen(int mode, int parameter, unsigned colour)
{
    BlendScreen(mode, parameter, colour);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}

void DarkenScreen(int alpha)
{
    VeilScreen(DX_BLEND_ALPHA, alpha, 0);
}

void DrawPlateUnderLine(const CSystem& system, int x, int y, int plate, int textX, const char* text)
{
    // The line's last glyph keeps this much of the plate's rounded end beyond it.
    constexpr int kEndRoom = 14;
    int width = 0, height = 0;
    dx_get_image_size(plate, &width, &height);
    const int right = textX + dx_measure_text_formatted("%s", text) + kEndRoom;
    // The plate grows about its centre, so half its width must reach `right`: x 400, width 600 and
    // right 734 give 668 / 600, about 1.11.
    const double across = width > 0 ? std::max(1.0, 2.0 * (right - x) / width) : 1.0;
    system.DrawScaledRotated(x, y, across, 1.0, 0.0, plate, 0);
}

void DrawPlateShadow(int alpha, const std::function<void()>& draw)
{
    dx_set_blend_mode(DX_BLEND_ALPHA, std::clamp(alpha, 0, 255));
    dx_set_draw_bright(0, 0, 0);
    draw();
    dx_set_draw_bright(255, 255, 255);
    dx_set_blend_mode(DX_BLEND_NONE, 0);
}
