#include "party/party.h"

#include "party/roster_names.h"

CParty::CParty()
{
    JoinedFlag[1] = JoinedFlag[2] = JoinedFlag[3] = JoinedFlag[4] = 1;
    JoinedFlag[kPreviewSlot] = 1;
    for (int n = 0; n < kRosterSize; ++n) {
        Characters[n] = std::make_unique<CCharacter>(n, this);
    }
    FormationSlots[0] = 1;
    FormationSlots[1] = 2;
    FormationSlots[2] = 3;
    FormationSlots[3] = 4;
    Money = 100;
    for (int n = 0; n <= kRosterCharacters; ++n) {
        Epithet[n] = kCharacterEpithets[n];
    }
    for (int i = 0; i < kStyleCount; ++i) {
        Epithet[kFirstStyleId + i] = kSubclassNames[i];
    }
}
