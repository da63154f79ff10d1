// The game folder that the asset generator writes for the tests: made once per build and shared by every test
// program. Treat it as read-only; a test that writes saves copies what it needs into a folder of its own.
#pragma once

#include <string>

/// The generated folder (under the build directory), complete with every file of the asset list.
const std::string& GeneratedGameFolder();

/// Copies the folder `part` of the generated folder to `to` while no other test program writes the folder.
void CopyFromGeneratedFolder(const std::string& part, const std::string& to);

/// A fresh folder under /tmp that sees the generated folder's read-only content through links; data/ is copied
/// because the game rewrites the explored maps there, and save/ is left out. The caller removes it.
std::string PrivateGeneratedGameFolder();
