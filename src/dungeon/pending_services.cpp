#include "dungeon/pending_services.h"

namespace {
struct StandIn {
    int battleBgm = 0;
    int battleType = 0;
    int menuOpenedFrom = 0;
};
StandIn standIn;
} // namespace

namespace pending {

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

int& MenuOpenedFrom(CMenu*)
{
    return standIn.menuOpenedFrom;
}

} // namespace pending
