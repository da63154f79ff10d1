#pragma once

class CDungeon;

/// A roaming map enemy: rests at its home, chases the leader while the leader is within `Range` of that home,
/// walks back otherwise, and starts a battle against one enemy when it meets the leader. Walls, markers, other
/// wanderers and the grid's edges do not stop it.
class CWanderer {
public:
    CWanderer(int id, int enemyNumber, int variant, int x, int y, int range, int axisPreference, CDungeon* dungeon);

    /// Manhattan distance from the wanderer's cell to the leader's.
    int DistanceToPlayer() const;
    /// Manhattan distance from the wanderer's home to the leader's cell; decides the chase.
    int HomeDistanceToPlayer() const;
    void StepTowardPlayer();
    void StepTowardHome();
    /// The move after each completed step of the leader: switch the mode, then step once.
    void Move();

    static constexpr int kModeReturning = 0;
    static constexpr int kModeChasing = 1;

    CDungeon* dungeon;
    /// Index into `CDungeon::DefeatMarks`.
    int Id;
    int EnemyNumber;
    int EnemyVariant;
    int Mode = kModeReturning;
    int X;
    int Y;
    int HomeX;
    int HomeY;
    int Range;
    /// The axis stepped on when both distances are equal: 0 y, 1 x, any other value stays put.
    int AxisPreference;

private:
    void StepToward(int tx, int ty);
};
