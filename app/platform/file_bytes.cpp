/*
 * Reads a regular file whole into a string through a descriptor that Fd closes on every return.
 * The size is checked at fstat and again as each block arrives, since the file may still grow; any
 * failure, a thrown allocation error included, leaves the string empty.
 */
#include "app/platform/file_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Owns a descriptor and closes it when it goes out of scope; a negative value is left alone.
struct Fd {
    int fd;
    ~Fd() { if (fd >= 0) ::close(fd); }
};

} // namespace

ReadResult readFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes)
{
    bytes.clear();
    // O_NONBLOCK so that a FIFO in the way cannot block the caller; it does
    // nothing for regular files.
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (f.fd < 0)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;

    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)
        || static_cast<unsigned long long>(st.st_size) > maxBytes)
        return ReadResult::Failed;

    try {
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        // The reserve takes the fstat size only as a hint; reads go on in 64 KiB blocks until read
        // returns 0.
        char block[65536];
        for (;;) {
            const ssize_t n = ::read(f.fd, block, sizeof block);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                bytes.clear();
                return ReadResult::Failed;
            }
            if (n == 0)
                break;
            // The file may have grown since fstat.
            if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
                bytes.clear();
                return ReadResult::Failed;
            }
            bytes.append(block, static_cast<std::size_t>(n));
        }
    } catch (...) {
        bytes.clear();
        return ReadResult::Failed;
    }
    return ReadResult::Ok;
}

} // namespace platform
