#pragma once

class CSystem;
class CTown;

class CTitle {
public:
    CSystem* system = nullptr;
    CTown* town = nullptr;
};
