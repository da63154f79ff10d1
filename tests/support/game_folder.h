// The game folder that the asset generator writes for the tests: made once per build and shared by every test
// program. Treat it as read-only; a test that writes saves copies what it needs into a folder of its own.
#pragma once

#include <string>

/// The generated folder (under the build directory), complete with every file of the asset list.
const std::string& GeneratedGameFolder();
