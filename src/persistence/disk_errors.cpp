#include "persistence/disk_errors.h"

#include <cerrno>
#include <cstring>

namespace {

// Per thread, as a game is, where a program plays games on several.
thread_local DiskErrorWatch* watching = nullptr;

} // namespace

DiskErrorWatch::DiskErrorWatch() : outer(watching)
{
    watching = this;
}

DiskErrorWatch::~DiskErrorWatch()
{
    watching = outer;
}

void NoteDiskError()
{
    if (watching != nullptr && watching->error == 0)
        watching->error = errno;
}

std::string Because(int error)
{
    return error == 0 ? std::string() : std::string(" (") + std::strerror(error) + ")";
}
