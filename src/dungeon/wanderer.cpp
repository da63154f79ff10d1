#include "dungeon/wanderer.h"

#include "dungeon/dungeon.h"

#include <cstdlib>

CWanderer::CWanderer(
    int id, int enemyNumber, int variant, int x, int y, int range, int axisPreference, CDungeon* dungeon)
    : dungeon(dungeon),
      Id(id),
      EnemyNumber(enemyNumber),
      EnemyVariant(variant),
      X(x),
      Y(y),
      HomeX(x),
      HomeY(y),
      Range(range),
      AxisPreference(axisPreference)
{
}

int CWanderer::DistanceToPlayer() const
{
    return std::abs(X - dungeon->PosX) + std::abs(Y - dungeon->PosY);
}

int CWanderer::HomeDistanceToPlayer() const
{
    return std::abs(HomeX - dungeon->PosX) + std::abs(HomeY - dungeon->PosY);
}

void CWanderer::StepTowardPlayer()
{
    StepToward(dungeon->PosX, dungeon->PosY);
}

void CWanderer::StepTowardHome()
{
    StepToward(HomeX, HomeY);
}

void CWanderer::StepToward(int tx, int ty)
{
    const int dx = tx - X;
    const int dy = ty - Y;
    const bool stepX = std::abs(dx) > std::abs(dy) || (std::abs(dx) == std::abs(dy) && AxisPreference == 1);
    const bool stepY = std::abs(dx) < std::abs(dy) || (std::abs(dx) == std::abs(dy) && AxisPreference == 0);
    if (dx == 0 && dy == 0)
        return;
    if (stepX)
        X += dx > 0 ? 1 : -1;
    else if (stepY)
        Y += dy > 0 ? 1 : -1;
}

void CWanderer::Move()
{
    // The chase follows where the leader stands relative to the home, not to the wanderer, and the mode is
    // switched before the step so a wanderer that starts chasing moves toward the leader at once.
    const int homeDistance = HomeDistanceToPlayer();
    if (Mode == kModeReturning && homeDistance <= Range)
        Mode = kModeChasing;
    else if (Mode == kModeChasing && homeDistance > Range)
        Mode = kModeReturning;
    if (Mode == kModeReturning)
        StepTowardHome();
    else
        StepTowardPlayer();
}
