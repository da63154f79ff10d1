#pragma once

/// True on the far part of floors 8-11 and 13-16, where random battles take the enemies' deep-zone copies.
bool IsDeepZone(int floor, int x, int y);

/// Whether the random battles of (x, y) on `floor` may hold the enemy `enemyNumber`.
bool CanMeetAt(int floor, int x, int y, int enemyNumber);
