// The one base of every roster member's spell: it finds the spell's rows in the table of its members' range, so a
// spell class names only its number.
#pragma once

#include "spells/action/action.h"
#include "spells/roster/roster_rows_01_16.h"
#include "spells/roster/roster_rows_17_32.h"
#include "spells/roster/roster_rows_33_48.h"

class CBattle;

/// The tables that hold a roster spell's number: each range of members owns one span of numbers.
constexpr const ActionTables& RosterTables(int number)
{
    if (number >= kRoster33to48Tables.rows.front().number)
        return kRoster33to48Tables;
    if (number >= kRoster17to32Tables.rows.front().number)
        return kRoster17to32Tables;
    return kRoster01to16Tables;
}

static_assert(kRoster01to16Tables.rows.back().number < kRoster17to32Tables.rows.front().number
        && kRoster17to32Tables.rows.back().number < kRoster33to48Tables.rows.front().number,
    "the members' ranges hold ascending spans of spell numbers");

class CRosterSpell : public CAction {
protected:
    CRosterSpell(int number, int level, CBattle* battle, ActionBuild build = ActionBuild::Now)
        : CAction(RosterTables(number), number, level, battle, build)
    {
    }
};
