#include "system/screen.h"

#include "platform/dx.h"
#include "system/system.h"

double TickingCircleAngle(const CSystem& system)
{
    const double angle = system.PlaySeconds * kTenthDegree * 120;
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
