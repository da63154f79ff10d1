#pragma once

/// Runs the game from start-up to quit on the backend already selected; returns the process exit code.
int GameMain();
