// What the player is told of the settings file, over whatever screen is up: that a damaged file was put back to the
// defaults, or that the settings could not be saved, and why.
#pragma once

/// The system's notice: what happened, the errno of a refused save (0 when the system gave none), and the frames it
/// has left on screen.
struct SettingsNotice {
    enum class Kind { None, Reset, Unsaved };
    Kind kind = Kind::None;
    int error = 0;
    int framesLeft = 0;
};

/// A notice of `kind` for the next few seconds of frames.
SettingsNotice ShownSettingsNotice(SettingsNotice::Kind kind, int error = 0);
/// The notice's line, or null while there is none.
const char* SettingsNoticeText(const SettingsNotice& notice);
