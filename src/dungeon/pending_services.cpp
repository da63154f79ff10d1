#include "dungeon/pending_services.h"

#include "platform/dx.h"

namespace {
struct StandIn {
    int sceneCode = 0;
    int sceneFrame = 0;
    int currentMarker = 0;
    int bgm = 0;
    int battleBgm = 0;
    int battleType = 0;
    int hubCursor = 0;
    int menuOpenedFrom = 0;
};
StandIn standIn;
} // namespace

namespace pending {

int& SceneCode(CSystem*)
{
    return standIn.sceneCode;
}
int& SceneFrame(CSystem*)
{
    return standIn.sceneFrame;
}
int& CurrentMarker(CSystem*)
{
    return standIn.currentMarker;
}

int GetInput(CSystem*, int code)
{
    constexpr int kBits[8]
        = { 0, DX_PAD_UP, DX_PAD_DOWN, DX_PAD_LEFT, DX_PAD_RIGHT, DX_PAD_DECIDE, DX_PAD_CANCEL, DX_PAD_MENU };
    if (code < 1 || code > 7)
        return 0;
    return (dx_get_pad_state(DX_INPUT_KEY_PAD1) & kBits[code]) != 0 ? 1 : 0;
}

void PlayCancelSe(CSystem*) {}
void PlayBgm(CSystem*, int bgmCode)
{
    standIn.bgm = bgmCode;
}

int& BattleBgm(CBattle*)
{
    return standIn.battleBgm;
}
int& BattleType(CBattle*)
{
    return standIn.battleType;
}
void CreateFriends(CBattle*) {}
void MakeRandomEncounter(CBattle*, int, int, int) {}
void CreateEnemy(CBattle*, int, int, int) {}

int& HubCursor(CTown*)
{
    return standIn.hubCursor;
}
int& MenuOpenedFrom(CMenu*)
{
    return standIn.menuOpenedFrom;
}

} // namespace pending
