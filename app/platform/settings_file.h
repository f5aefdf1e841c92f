#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class Probe { Opened, NotFound, OtherFailure };

// Opens the file for reading and closes it again. A folder or device at
// `path` is an OtherFailure, as is a missing folder on the way.
Probe probeFile(const std::string& path);

// The value of `key` in `section` of the INI file at `path`; names match
// without regard to letter case. A missing file, section or key gives
// `deflt`. The result is cut to bufferSize - 1 characters, as a reader with
// a buffer of that size would see it (std::string::npos: not cut).
std::string readProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& deflt,
                              std::size_t bufferSize);

enum class Update {
    Written,       // the new value is stored
    Unchanged,     // the caller chose to store nothing
    NotPermitted,  // the file (or, for a new file, its folder) may not be written
    Unreadable,    // the file could not be read whole (not an ordinary file, too large)
    Busy,          // another process held the folder's lock for longer than the wait
    Failed,        // anything else (disk full, a line break in a name or value)
};

// How long an update waits for another process to let go of the folder's lock.
inline constexpr std::chrono::milliseconds kLockWait{1000};

// Reads the value of `key` in `section`, lets `change` make the new value from it
// (nothing: store nothing) and stores it, all under a lock on the file's folder, so
// that programs updating the same file one after another never lose an update; a lock
// held elsewhere for longer than `lockWait` gives Busy. Only the value's bytes change
// (the entry or section is added where missing); every other byte of the file is kept.
// The file is replaced atomically: after a crash or a full disk it holds the old or the
// new content, never a part. A symbolic or hard link is written through in place: the
// file it names keeps its identity, and nothing is created or removed beside it. The
// permission bits are kept; a file the program may not write, or without any write
// permission bit (for root too), is not written. Temporary files of this function's
// own naming that an update of a process now gone left behind are removed.
Update updateProfileString(const std::string& path, const std::string& section, const std::string& key,
                           const std::function<std::optional<std::string>(const std::optional<std::string>&)>& change,
                           std::chrono::milliseconds lockWait = kLockWait);

// Sets `key` in `section` to `value`; updateProfileString with a fixed value.
bool writeProfileString(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value);

} // namespace platform
