/*
 * Turns held keys into pad bits, and dx_check_key codes into keys, each through a constant table.
 */
#include "platform/keys.h"

#include "platform/dx.h"

namespace platform {
namespace {
    struct PadKey {
        Key key;
        int bit;
    };
    constexpr PadKey kPadKeys[] = {
        { Key::Down, DX_PAD_DOWN },
        { Key::Numpad2, DX_PAD_DOWN },
        { Key::Left, DX_PAD_LEFT },
        { Key::Numpad4, DX_PAD_LEFT },
        { Key::Right, DX_PAD_RIGHT },
        { Key::Numpad6, DX_PAD_RIGHT },
        { Key::Up, DX_PAD_UP },
        { Key::Numpad8, DX_PAD_UP },
        { Key::Z, DX_PAD_DECIDE },
        { Key::X, DX_PAD_CANCEL },
        { Key::A, DX_PAD_MENU },
        { Key::S, DX_PAD_FIFTH },
    };

    // Indexed by DxKey.
    constexpr Key kCheckedKeys[]
        = { Key::Count, Key::Digit1, Key::Digit2, Key::Digit3, Key::Q, Key::W, Key::E, Key::M };
} // namespace

int PadBitsFromKeys(const KeySet& keys)
{
    int bits = 0;
    // Bits are merged with OR, so Down and Numpad2 together still give 1, and Down with Left gives
    // 3.
    for (const PadKey& padKey : kPadKeys)
        if (keys[size_t(padKey.key)])
            bits |= padKey.bit;
    return bits;
}

std::optional<Key> KeyFromDxKey(int dxKey)
{
    // Keeps the index inside kCheckedKeys and off its filler slot 0, as codes start at 1; code 4
    // gives Key::Q.
    if (dxKey < DX_KEY_1 || dxKey > DX_KEY_M)
        return std::nullopt;
    return kCheckedKeys[dxKey];
}

} // namespace platform
