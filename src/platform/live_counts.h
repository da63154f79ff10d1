// Live handle counts of the kinds this side of the platform owns.
#pragma once

namespace platform {

int LiveSoundCount();
int LiveFontCount();
/// Closes every font face: the end of the platform frees them as it frees the window.
void ReleaseFonts();

} // namespace platform
