// Stand-in for the one party service the events need that the party does not offer yet: loading a roster member's
// large portrait on demand. When `CParty::LoadPortrait` lands, call it instead and delete these two files.
#pragma once

class CParty;

namespace pending {

/// Loads roster member `roster`'s large portrait ("CharaGraph/NN_L.png", else the built-in picture) unless it is
/// loaded already; ids outside 1 to 99 load nothing.
void LoadPortrait(CParty& party, int roster);

} // namespace pending
