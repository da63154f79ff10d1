#pragma once

class CParty;

class CEquipList {
public:
    CParty* party = nullptr;
};
