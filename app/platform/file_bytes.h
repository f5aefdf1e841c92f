#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Upper bound for any file read whole into memory: a damaged or wrong file
// must not be able to exhaust memory.
inline constexpr std::size_t kMaxFileBytes = 32u * 1024u * 1024u;

enum class ReadResult { Ok, Missing, Failed };

// Reads a regular file whole, byte for byte, into `bytes` (cleared first).
// Missing: the path names nothing. Failed: anything else that went wrong,
// including a folder or device at `path` and a file larger than `maxBytes`.
ReadResult readFileBytes(const std::string& path, std::string& bytes,
                         std::size_t maxBytes = kMaxFileBytes);

} // namespace platform
