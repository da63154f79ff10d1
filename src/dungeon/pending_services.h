// What the dungeon needs of the system, the battle, the town and the camp menu whose classes do not hold it yet.
// Each service keeps its own stand-in state in pending_services.cpp until its owner lands it; then the body forwards
// to the real field or operation and, once all have, this file goes.
#pragma once

class CSystem;
class CBattle;
class CTown;
class CMenu;

namespace pending {

int& SceneCode(CSystem* system);
int& SceneFrame(CSystem* system);
int& CurrentMarker(CSystem* system);
/// 1 when the button triggered this frame: 1 up, 2 down, 3 left, 4 right, 5 decide, 6 cancel, 7 map and menu.
int GetInput(CSystem* system, int code);
void PlayCancelSe(CSystem* system);
void PlayBgm(CSystem* system, int bgmCode);

int& BattleBgm(CBattle* battle);
int& BattleType(CBattle* battle);
void CreateFriends(CBattle* battle);
void MakeRandomEncounter(CBattle* battle, int floor, int x, int y);
void CreateEnemy(CBattle* battle, int slot, int enemyNumber, int variant);

int& HubCursor(CTown* town);
/// The camp menu's opened-from field: 0 town, 1 dungeon.
int& MenuOpenedFrom(CMenu* menu);

} // namespace pending
