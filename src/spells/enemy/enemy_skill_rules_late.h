// The one door through which enemy skills bring enemies onto the field: summons, splits and boss-rush stages.
#pragma once

#include <functional>
#include <string>

class CBattle;

/// Builds enemy number with its variant into the slot through the battle's enemy factory, deleting whatever stood
/// there without a reward. A number whose class has not been built leaves the slot empty.
void SummonEnemy(CBattle& battle, int slot, int enemyNumber, int variant);

/// The caster's picture becomes the file (none for an empty path), the old one freed; the unit owns the new one.
void ChangeCasterPicture(CBattle& battle, const std::string& path);

/// Replaces the factory behind SummonEnemy (tests stand in for enemy classes that do not exist yet); an empty
/// function restores it.
using SummonMaker = std::function<void(CBattle& battle, int slot, int enemyNumber, int variant)>;
void SetSummonMaker(SummonMaker maker);
