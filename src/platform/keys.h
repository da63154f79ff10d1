// The keys the game reads and how they make up the pad bits; backends translate their own key codes into Key.
#pragma once

#include "platform/platform.h"

#include <bitset>
#include <optional>

namespace platform {

using KeySet = std::bitset<size_t(Key::Count)>;

/// The pad bits the held keys press: arrows and numpad 2/4/6/8 move, Z decides, X cancels, A opens the map and
/// menu, S is the fifth button.
int PadBitsFromKeys(const KeySet& keys);

/// The key behind a dx_check_key code, or nothing for a code the game never checks.
std::optional<Key> KeyFromDxKey(int dxKey);

} // namespace platform
