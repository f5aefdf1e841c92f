#include "app/platform/settings_file.h"

#include "app/platform/file_bytes.h"
#include "app/platform/profile_text.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string parentOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links at `path` itself (not in its folders), so that the
// replacement lands on the real file and the link survives. A link to a
// missing file yields that file's path, which is then created.
bool resolveLinks(std::string& path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0)
            return false;
        const std::string to(target, static_cast<std::size_t>(n));
        path = (to.front() == '/') ? to : parentOf(path) + "/" + to;
    }
    return false; // a loop of links
}

std::string tempPrefix(const std::string& target)
{
    return "." + nameOf(target) + ".";
}

// Removes the temporary files of updates that were interrupted (a kill, a power cut).
// Called under the folder's lock, so no temporary file can still be in use.
void removeLeftTemporaries(const std::string& target)
{
    const std::string prefix = tempPrefix(target);
    DIR* dir = ::opendir(parentOf(target).c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0
            && name.compare(name.size() - 4, 4, ".tmp") == 0
            && name.find_first_not_of("0123456789.", prefix.size()) == name.size() - 3)
            ::unlinkat(::dirfd(dir), name.c_str(), 0);
    }
    ::closedir(dir);
}

// An exclusive lock on a folder, held while the object lives.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);  // releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_fd;
};

bool writeAll(int fd, const std::string& bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes `bytes` to a new file beside `target` and renames it over `target`.
bool replaceFile(const std::string& target, const std::string& bytes)
{
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return false;

    static std::atomic<unsigned> serial{0};
    const std::string folder = parentOf(target);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/" + tempPrefix(target) + std::to_string(::getpid()) + "."
            + std::to_string(serial++) + ".tmp";
        // A new file gets the usual mode under the umask; an existing one's
        // mode is copied below.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = true;
    if (exists) {
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        if (ok && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
            (void)!::fchown(fd, old.st_uid, old.st_gid); // best effort
    }
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; the data is already safe either way.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool hasLineBreak(const std::string& s)
{
    return s.find_first_of("\r\n") != std::string::npos;
}

} // namespace

Probe probeFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        // Only a missing file counts as not found; a missing folder is a
        // failure of its own.
        struct stat folder {};
        const bool folderExists = ::stat(parentOf(path).c_str(), &folder) == 0
            && S_ISDIR(folder.st_mode);
        return error == ENOENT && folderExists ? Probe::NotFound : Probe::OtherFailure;
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular ? Probe::Opened : Probe::OtherFailure;
}

std::string readProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& deflt,
                              std::size_t bufferSize)
{
    std::string value = deflt;
    try {
        std::string bytes;
        if (readFileBytes(path, bytes) == ReadResult::Ok) {
            if (auto found = ProfileText(bytes).value(section, key))
                value = std::move(*found);
        }
    } catch (...) {
        value = deflt;
    }
    if (bufferSize == 0)
        return {};
    if (bufferSize != std::string::npos && value.size() > bufferSize - 1)
        value.resize(bufferSize - 1);
    return value;
}

Update updateProfileString(const std::string& path, const std::string& section, const std::string& key,
                           const std::function<std::optional<std::string>(const std::optional<std::string>&)>& change)
{
    if (key.empty() || hasLineBreak(section) || hasLineBreak(key))
        return Update::Failed;
    try {
        std::string target = path;
        if (!resolveLinks(target))
            return Update::Failed;

        const std::string folder = parentOf(target);
        FolderLock lock(folder);
        removeLeftTemporaries(target);

        std::string bytes;
        switch (readFileBytes(target, bytes)) {
        case ReadResult::Ok:
            // The rename would replace the file whatever its own permission says.
            if (::access(target.c_str(), W_OK) != 0)
                return errno == EACCES || errno == EROFS || errno == EPERM ? Update::NotPermitted : Update::Failed;
            break;
        case ReadResult::Missing:
            bytes.clear();
            break;
        case ReadResult::Failed:
            return Update::Unreadable;  // never replace what could not be read
        }
        if (::access(folder.c_str(), W_OK) != 0)
            return errno == EACCES || errno == EROFS || errno == EPERM ? Update::NotPermitted : Update::Failed;

        ProfileText text(bytes);
        const std::optional<std::string> value = change(text.value(section, key));
        if (!value)
            return Update::Unchanged;
        if (hasLineBreak(*value))
            return Update::Failed;
        text.setValue(section, key, *value);
        return replaceFile(target, text.bytes()) ? Update::Written : Update::Failed;
    } catch (...) {
        return Update::Failed;
    }
}

bool writeProfileString(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value)
{
    return updateProfileString(path, section, key, [&value](const std::optional<std::string>&) {
               return std::optional<std::string>(value);
           }) == Update::Written;
}

} // namespace platform
