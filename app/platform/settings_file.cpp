#include "app/platform/settings_file.h"

#include "app/platform/file_bytes.h"
#include "app/platform/profile_text.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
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

std::string tempPrefix(const std::string& file)
{
    return "." + nameOf(file) + ".";
}

// True when `name` is exactly "<prefix><pid>.<serial>.tmp", as replaceFile names its
// temporary files; `pid` receives the number of the process that made it.
bool isOurTemporary(const std::string& name, const std::string& prefix, pid_t& pid)
{
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string rest = name.substr(prefix.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string::npos || dot == 0 || dot > 9 || rest.size() < dot + 6
        || rest.compare(rest.size() - 4, 4, ".tmp") != 0)
        return false;
    const std::string serial = rest.substr(dot + 1, rest.size() - dot - 5);
    const auto digits = [](const std::string& s) {
        return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == std::string::npos
            && (s.size() == 1 || s.front() != '0');
    };
    if (!digits(rest.substr(0, dot)) || !digits(serial))
        return false;
    pid = static_cast<pid_t>(std::stol(rest.substr(0, dot)));
    return pid > 0;
}

// Removes the temporary files of updates that were interrupted (a kill, a power cut):
// only ordinary files of exactly our own naming whose process is gone. Called under the
// folder's lock.
void removeLeftTemporaries(const std::string& file)
{
    const std::string prefix = tempPrefix(file);
    DIR* dir = ::opendir(parentOf(file).c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        pid_t pid = 0;
        if (!isOurTemporary(entry->d_name, prefix, pid) || pid == ::getpid())
            continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH)
            continue;  // its maker may still be at work
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// An exclusive lock on a folder, held while the object lives. Another process may hold
// it for ever (a stuck copy of the game, `flock` in a shell): the lock is tried without
// blocking until `wait` has passed, and then given up.
class FolderLock {
public:
    FolderLock(const std::string& folder, std::chrono::milliseconds wait)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0)
            return;  // no folder to lock: the update fails on its own
        const auto end = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;  // locks not supported here: go on unlocked, as before locking existed
            if (std::chrono::steady_clock::now() >= end) {
                m_busy = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);  // releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool busy() const { return m_busy; }

private:
    int m_fd;
    bool m_busy = false;
};

// What keeps the process from writing `path`, if anything. Root passes every permission
// check, yet a file or folder without any write permission bit is meant to stay as it is.
std::optional<Update> refusalToWrite(const std::string& path)
{
    if (::access(path.c_str(), W_OK) != 0)
        return errno == EACCES || errno == EROFS || errno == EPERM ? Update::NotPermitted : Update::Failed;
    struct stat st {};
    if (::geteuid() == 0 && ::stat(path.c_str(), &st) == 0 && (st.st_mode & 0222) == 0)
        return Update::NotPermitted;
    return std::nullopt;
}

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

// Writes `changed` over `old` in the file itself, so that a file reached through a link
// keeps its identity, owner and other names. Only the bytes from the
// first that differs are written, and room for a longer file is taken first, so a full
// disk leaves the file as it was.
bool rewriteInPlace(const std::string& target, const std::string& old, const std::string& changed)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == old.size();
    if (ok && changed.size() > old.size())
        ok = ::posix_fallocate(fd, static_cast<off_t>(old.size()), static_cast<off_t>(changed.size() - old.size())) == 0;
    std::size_t same = 0;
    while (same < old.size() && same < changed.size() && old[same] == changed[same])
        ++same;
    for (std::size_t at = same; ok && at < changed.size();) {
        const ssize_t n = ::pwrite(fd, changed.data() + at, changed.size() - at, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        at += ok ? static_cast<std::size_t>(n) : 0;
    }
    ok = ok && ::ftruncate(fd, static_cast<off_t>(changed.size())) == 0 && ::fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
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
                           const std::function<std::optional<std::string>(const std::optional<std::string>&)>& change,
                           std::chrono::milliseconds lockWait)
{
    if (key.empty() || hasLineBreak(section) || hasLineBreak(key))
        return Update::Failed;
    try {
        // The lock and the temporary files belong to the folder that holds `path`,
        // wherever a link there points.
        FolderLock lock(parentOf(path), lockWait);
        if (lock.busy())
            return Update::Busy;
        removeLeftTemporaries(path);

        std::string target = path;
        if (!resolveLinks(target))
            return Update::Failed;
        struct stat own {};
        const bool linked = ::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode);

        std::string bytes;
        bool inPlace = linked;
        bool exists = true;
        switch (readFileBytes(target, bytes)) {
        case ReadResult::Ok: {
            if (const auto refusal = refusalToWrite(target))
                return *refusal;
            struct stat st {};
            if (::stat(target.c_str(), &st) != 0)
                return Update::Failed;
            // A second name for the file (a hard link) must keep seeing it.
            inPlace = inPlace || st.st_nlink > 1;
            break;
        }
        case ReadResult::Missing:
            bytes.clear();
            exists = false;
            break;
        case ReadResult::Failed:
            return Update::Unreadable;  // never replace what could not be read
        }
        // A new file needs its folder; so does a rename, which would replace the file
        // whatever its own permission says.
        if (!inPlace || !exists) {
            if (const auto refusal = refusalToWrite(parentOf(inPlace ? target : path)))
                return *refusal;
        }

        ProfileText text(bytes);
        const std::optional<std::string> value = change(text.value(section, key));
        if (!value)
            return Update::Unchanged;
        if (hasLineBreak(*value))
            return Update::Failed;
        text.setValue(section, key, *value);
        const std::string changed = text.bytes();
        const bool stored = inPlace ? rewriteInPlace(target, bytes, changed) : replaceFile(path, changed);
        return stored ? Update::Written : Update::Failed;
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
