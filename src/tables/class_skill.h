#pragma once

class CParty;

class CClassSkill {
public:
    CParty* party = nullptr;
};
