// The one thing an opening into a battle asks of the battle while it wipes the screen: decode its pictures ahead.
// The dungeon and the events hold the battle through this face for that, so a read-ahead asks for no more.
#pragma once

class CBattleReadAhead {
public:
    /// Decodes the next of the battle's own picture files ahead of its first draw; false once every one is read.
    /// The openings that lead into a battle call it once a frame while they wipe the screen, so that the battle's
    /// first frames decode nothing. A read with drawing off decodes nothing: that picture decodes at its first draw.
    virtual bool ReadAheadPicture() = 0;
    /// Adds the picture file of enemy `enemyNumber` in `variant` to what ReadAheadPicture reads once the battle's own
    /// files are read: the enemies an opening leads to are made at its end, and would decode in the battle's first
    /// frame. A file already added is not added again, so an opening may call this every frame.
    virtual void ReadAheadEnemy(int enemyNumber, int variant) = 0;
    /// ReadAheadEnemy of every candidate of a random battle on that floor and cell, drawing no number.
    virtual void ReadAheadEncounter(int floor, int x, int y) = 0;

protected:
    ~CBattleReadAhead() = default;
};
