// The talks at the party's lodgings: the formation, reserve members, luring enemies, and the visitor who joins.
#pragma once

#include "events/town_talk_script.h"

class CEvent46 final : public CTownTalk {
public:
    CEvent46(CEventList* list, int x, int y, int number);
};

class CEvent47 final : public CTownTalk {
public:
    CEvent47(CEventList* list, int x, int y, int number);
};

class CEvent48 final : public CTownTalk {
public:
    CEvent48(CEventList* list, int x, int y, int number);
};

class CEvent52 final : public CTownTalk {
public:
    CEvent52(CEventList* list, int x, int y, int number);
};
