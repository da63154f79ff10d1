// The facility world with the shop's talks over, so that owning materials starts none of them, and the shop opened
// with or without its workshop.
#pragma once

#include "facility_world.h"

class ShopWorldTest : public FacilityWorldTest {
protected:
    ShopWorldTest()
    {
        for (int talk = 40; talk <= 45; ++talk)
            events.EventFlag[talk] = 2;
    }
    /// The shop on its menu, crafting offered or not.
    void OpenShop(bool crafting)
    {
        events.EventFlag[44] = crafting ? 2 : 0;
        town.ShopState = CTown::kFacilityEnter;
        ASSERT_NO_FATAL_FAILURE(Open(CTown::kShop, town.ShopState));
        ASSERT_EQ(town.CraftingOffered, crafting ? 1 : 0);
    }
};
