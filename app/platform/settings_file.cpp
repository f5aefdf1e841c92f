#include "app/platform/settings_file.h"

#include "app/platform/file_bytes.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Appended before parsing so that a comment at the end of the file belongs to
// a section and is written back; SimpleIni drops comments that no entry
// follows. The name cannot occur in a text file.
const std::string kEndMark = "[\x01]";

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
        temp = folder + "/." + nameOf(target) + "." + std::to_string(::getpid()) + "."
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
            CSimpleIniA ini;
            if (ini.LoadData(bytes) >= 0) {
                if (const char* found = ini.GetValue(section.c_str(), key.c_str(), nullptr))
                    value = found;
            }
        }
    } catch (...) {
        value = deflt;
    }
    if (bufferSize == 0)
        return {};
    if (value.size() > bufferSize - 1)
        value.resize(bufferSize - 1);
    return value;
}

bool writeProfileString(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value)
{
    if (key.empty() || hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        return false;
    try {
        std::string target = path;
        if (!resolveLinks(target))
            return false;

        std::string bytes;
        switch (readFileBytes(target, bytes)) {
        case ReadResult::Ok:
            break;
        case ReadResult::Missing:
            bytes.clear();
            break;
        case ReadResult::Failed:
            return false; // never replace what could not be read
        }
        // SimpleIni stops at a NUL byte; writing back would lose the rest.
        if (bytes.find('\0') != std::string::npos)
            return false;

        bytes += "\n" + kEndMark + "\n";
        CSimpleIniA ini;
        ini.SetSpaces(false);
        if (ini.LoadData(bytes) < 0)
            return false;
        if (ini.SetValue(section.c_str(), key.c_str(), value.c_str()) < 0)
            return false;
        std::string text;
        // true: a byte-order mark that the file began with is written back.
        if (ini.Save(text, true) < 0)
            return false;

        // Take the end mark out together with the blank lines around it,
        // keeping one blank line if a section that was added follows it.
        const auto mark = text.find(kEndMark + "\n");
        if (mark != std::string::npos) {
            auto begin = mark;
            while (begin > 0 && text[begin - 1] == '\n')
                --begin;
            auto end = mark + kEndMark.size() + 1;
            while (end < text.size() && text[end] == '\n')
                ++end;
            std::string joint;
            if (begin > 0)
                joint = end < text.size() ? "\n\n" : "\n";
            text.replace(begin, end - begin, joint);
        }
        return replaceFile(target, text);
    } catch (...) {
        return false;
    }
}

} // namespace platform
