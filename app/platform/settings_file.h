#pragma once

#include <cstddef>
#include <string>

namespace platform {

enum class Probe { Opened, NotFound, OtherFailure };

// Opens the file for reading and closes it again. A folder or device at
// `path` is an OtherFailure, as is a missing folder on the way.
Probe probeFile(const std::string& path);

// The value of `key` in `section` of the INI file at `path`; names match
// without regard to letter case. A missing file, section or key gives
// `deflt`. The result is cut to bufferSize - 1 characters, as a reader with
// a buffer of that size would see it.
std::string readProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& deflt,
                              std::size_t bufferSize);

// Sets `key` in `section` to `value` (written key=value), creating the file,
// section or key where missing and keeping every other section, key and
// comment. The file is replaced atomically: after a crash or a full disk it
// holds either the old or the new content, never a part. A symbolic link is
// written through; the file's permission bits are kept. False on failure.
bool writeProfileString(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value);

} // namespace platform
