// What the rock gates test and show.
#pragma once

class CEventList;
class CParty;

/// Whether the gate of `code` opens now; false for a code without a gate row.
bool GateOpens(int code, const CEventList& events, const CParty& party);
/// The message a gate shows: its inscription, a switch gate's notice while it would open, else the default.
const char* GateMessage(int code, const CEventList& events, const CParty& party);
