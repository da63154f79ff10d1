/*
 * Keeps one pointer to the current drive; nested scopes save the outer one and restore it.
 */
#include "support/drive_state.h"

namespace route {
namespace {

    DriveState* underWay = nullptr;

} // namespace

DriveState* DriveUnderWay()
{
    return underWay;
}

DriveScope::DriveScope(DriveState& state) : outer(underWay)
{
    underWay = &state;
}

DriveScope::~DriveScope()
{
    underWay = outer;
}

} // namespace route
