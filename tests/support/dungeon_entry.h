// The first floor's entrance as the town's departure hands it over, for the tests that play the dungeon from there.
#pragma once

class GameHarness;

/// Puts the party on the first floor's entrance with the floor's title about to show, as the departure does; the
/// arrival talk the entrance cell starts counts as heard, being what none of these tests look at.
void EnterFirstFloorEntrance(GameHarness& harness);
