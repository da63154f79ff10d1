#include "persistence/field_bounds.h"
#include "platform/dx.h"
#include "system/system.h"

namespace {
// The pad bit behind each InputTrigger/InputHold index (decide, cancel, map, fifth, up, down, right, left).
constexpr int kButtonPadBits[CSystem::kButtonCount]
    = { DX_PAD_DECIDE, DX_PAD_CANCEL, DX_PAD_MENU, DX_PAD_FIFTH, DX_PAD_UP, DX_PAD_DOWN, DX_PAD_RIGHT, DX_PAD_LEFT };

// The InputTrigger index of each InputCode 1-8 (index 0 unused).
constexpr int kInputCodeButton[9] = { -1, 4, 5, 7, 6, 0, 1, 2, 3 };

// A held button triggers on its first frame, then on every fourth held frame from the 32nd.
constexpr bool KeyRepeat(int heldFrames)
{
    return heldFrames == 1 || (heldFrames >= 30 && heldFrames % 4 == 0);
}

// A shake offset: 0..amplitude, negated on a second draw; 0 is twice as likely as any other value.
int ShakeOffset(int amplitude)
{
    int offset = dx_get_rand(amplitude);
    if (dx_get_rand(1) == 1)
        offset = -offset;
    return offset;
}
} // namespace

void CSystem::UpdateClocks()
{
    ++SceneFrame;
    if (++SecondFrame >= 60) {
        SecondFrame = 0;
        // Scenes turn the play time into frames in an int; the clock stops where that would overflow.
        if (PlaySeconds < field_bounds::kPlaySeconds.high)
            ++PlaySeconds;
    }
    if (ShakeAmplitude == 0) {
        ShakeX = 0;
        ShakeY = 0;
        return;
    }
    ShakeX = ShakeOffset(ShakeAmplitude);
    ShakeY = ShakeOffset(ShakeAmplitude);
}

void CSystem::UpdateFps()
{
    ++FpsFrames;
    const int now = dx_get_now_count();
    // The difference is taken in unsigned arithmetic so that a clock running past INT_MAX wraps instead of
    // overflowing; as a signed 32-bit value it is the same difference.
    if (int(unsigned(now) - unsigned(FpsLastSample)) >= 1000) {
        Fps = FpsFrames;
        FpsFrames = 0;
        FpsLastSample = now;
    }
}

void CSystem::UpdateInput()
{
    const int pad = dx_get_pad_state(DX_INPUT_KEY_PAD1);
    for (int button = 0; button < kButtonCount; ++button) {
        if (pad & kButtonPadBits[button])
            ++InputHold[button];
        else
            InputHold[button] = 0;
        InputTrigger[button] = KeyRepeat(InputHold[button]) ? 1 : 0;
    }
}

int CSystem::GetInput(int inputCode) const
{
    if (inputCode < kInputUp || inputCode > kInputFifth)
        return 0;
    return InputTrigger[kInputCodeButton[inputCode]];
}
