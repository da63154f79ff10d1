#pragma once

class CSystem;
class CTown;
class CMenu;
class CClassSkill;
class CEquipList;

class CParty {
public:
    CSystem* system = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CClassSkill* classSkill = nullptr;
    CEquipList* equipList = nullptr;
};
