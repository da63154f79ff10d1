// What the workshop's repair takes, which the keeper's talk names and the town's talks wait for.
#pragma once

#include <cstdint>

/// The money the repair takes besides its materials; the keeper names it in her talk.
inline constexpr std::int64_t kRepairFee = 120;
/// The materials the repair takes, one of each; she names them too.
inline constexpr int kRepairMaterials[] = { 561, 567 };
/// Whether the party holds what the repair takes: one of each material and the fee.
bool HoldsWhatTheRepairTakes(std::int64_t money);
