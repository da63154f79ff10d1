// The errno of a save's first refused file operation, kept so that the save can say why it failed: the clean-up after
// a failure makes system calls of its own, which may overwrite errno before the failure is reported.
#pragma once

#include <string>

/// While it lives, keeps the errno of the first failure noted on its thread.
class DiskErrorWatch {
public:
    DiskErrorWatch();
    ~DiskErrorWatch();
    DiskErrorWatch(const DiskErrorWatch&) = delete;
    DiskErrorWatch& operator=(const DiskErrorWatch&) = delete;

    /// 0 while nothing failed, or when what failed set no errno.
    int Error() const { return error; }

private:
    friend void NoteDiskError();
    DiskErrorWatch* outer;
    int error = 0;
};

/// The system's own words for why, " (No space left on device)", where it gave a reason (`error` not 0); else "".
std::string Because(int error);

/// Called right after a file operation failed: gives errno to the watch under way, when it has none yet. Without a
/// watch it does nothing.
void NoteDiskError();
