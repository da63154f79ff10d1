// Stand-ins for scene entries and services whose owners have not landed them yet, so that the start-up and the
// frame loop link and run. Owners: when you land the real definition, delete its stand-in here (the build fails
// on the duplicate otherwise), and delete this file once it is empty.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "party/party.h"
#include "system/system.h"
#include "town/town.h"

void CTown::Run() {}
