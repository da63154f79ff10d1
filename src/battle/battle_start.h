// What an opening into a battle asks of the battle as it hands over: the dungeon's encounters and wanderers and the
// events' battles seat the party and the enemies and set the music and the kind of battle; the dungeon's TP-loss
// notice borrows two of the battle's pictures. They hold the battle through this face, wired at start-up as the
// read-ahead is, so that the battle, which reads the dungeon's floor, and they need not include each other.
#pragma once

class CCharacter;

/// `BattleType` values; 5-99 behave like kBattleEventRetry, 100-111 and 200-211 are the boss-rush stages.
inline constexpr int kBattleRandom = 0;
inline constexpr int kBattleEventRetry = 1;
inline constexpr int kBattleWanderer = 2;
inline constexpr int kBattleEventNoRetry = 3;
inline constexpr int kBattleEventGoesOn = 4;

class CBattleStart {
public:
    /// Builds one CFriend per occupied formation slot 0-11 from the character records as they stand.
    virtual void CreateFriends() = 0;
    /// Builds the enemy group of a random battle on that floor and cell; floors outside 1-20 give no enemies.
    virtual void MakeRandomEncounter(int floor, int x, int y) = 0;
    /// Replaces the unit in slot by the enemy class of that number; a number without a class leaves it empty.
    virtual void CreateEnemy(int slot, int enemyNumber, int variant) = 0;
    /// The music the battle plays (`battleBgm`) and its kind (`battleType`).
    virtual int BattleBgm() const = 0;
    virtual void SetBattleBgm(int bgm) = 0;
    virtual void SetBattleType(int type) = 0;
    /// What a retry of the battle seats in slot again (`retrySnapshot`): a roster number in 0-11, an enemy number in
    /// the enemies' slots.
    virtual void SetRetrySnapshot(int slot, int number) = 0;
    /// Seats a guest in slot, a fighter of the party's side built from its record as it stands.
    virtual void SeatGuest(int slot, CCharacter& record) = 0;
    /// Empties slot.
    virtual void EmptySlot(int slot) = 0;
    /// The battle's other picture n (`otherPictures`, 0-2).
    virtual int OtherPicture(int n) const = 0;

protected:
    ~CBattleStart() = default;
};
