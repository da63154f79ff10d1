#pragma once

#include <memory>

class CEvent;
class CEventList;

/// Creates the event class of a number with (list, x, y, number[, param]); null for a number without a class.
std::unique_ptr<CEvent> CreateEvent(CEventList* list, int number, int x, int y, int param);
