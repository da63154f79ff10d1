#pragma once

#include "party/party.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"

// A party wired to its skill and item tables, as the start-up wires them.
struct StatWorld {
    CParty party;
    CClassSkill skills;
    CEquipList items;

    StatWorld()
    {
        skills.party = &party;
        items.party = &party;
        party.classSkill = &skills;
        party.equipList = &items;
    }

    CCharacter& Member(int n) { return *party.Characters[n]; }
};
