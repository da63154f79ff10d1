// What the dungeon needs of the camp menu, whose class does not hold it yet. The stand-in state lives in
// pending_services.cpp until the menu lands it; then the body forwards to the real field and this file goes.
#pragma once

class CMenu;

namespace pending {

/// The camp menu's opened-from field: 0 town, 1 dungeon.
int& MenuOpenedFrom(CMenu* menu);

} // namespace pending
