// What the dungeon needs of the battle and the camp menu whose classes do not hold it yet. Each service keeps its
// own stand-in state in pending_services.cpp until its owner lands it; then the body forwards to the real field or
// operation and, once all have, this file goes.
#pragma once

class CBattle;
class CMenu;

namespace pending {

int& BattleBgm(CBattle* battle);
int& BattleType(CBattle* battle);
void CreateFriends(CBattle* battle);
void MakeRandomEncounter(CBattle* battle, int floor, int x, int y);
void CreateEnemy(CBattle* battle, int slot, int enemyNumber, int variant);

/// The camp menu's opened-from field: 0 town, 1 dungeon.
int& MenuOpenedFrom(CMenu* menu);

} // namespace pending
