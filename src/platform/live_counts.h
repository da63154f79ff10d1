// Live handle counts of the kinds this side of the platform owns.
#pragma once

namespace platform {

int LiveSoundCount();
int LiveFontCount();

} // namespace platform
