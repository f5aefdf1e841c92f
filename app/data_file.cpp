#include "app/data_file.h"

#include "app/platform/file_bytes.h"
#include "app/platform/settings_file.h"
#include "app/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace DataFile {
namespace {
// The player's data folder (~/.local/share/dravik-puzzles). Without HOME, Qt would build
// it on "/" ("//.local/share/..."); the home folder on record for the player is meant.
QString userFolder()
{
    if (qEnvironmentVariableIsEmpty("HOME") && !QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME"))) {
        const passwd* player = ::getpwuid(::getuid());
        if (!player || !player->pw_dir || player->pw_dir[0] != '/')
            return {};
        return QDir::cleanPath(QFile::decodeName(player->pw_dir) + QStringLiteral("/.local/share/")
                               + QCoreApplication::applicationName());
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::string path()
{
    const bool installed = programIsInstalled();
    return QFile::encodeName(chooseLocation(programFolder(), installed, installed ? userFolder() : QString()))
        .toStdString();
}

// Copies `from` to `to` unless `to` exists: a new file linked into place, so that two
// copies of the game starting at once never leave half a file.
void copyOnce(const QString& from, const QString& to)
{
    std::string bytes;
    if (platform::readFileBytes(QFile::encodeName(from).toStdString(), bytes) != platform::ReadResult::Ok)
        return;
    const QByteArray target = QFile::encodeName(to);
    const QByteArray temp = target + '.' + QByteArray::number(::getpid()) + ".new";
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())
        && ::fsync(fd) == 0;
    ::close(fd);
    if (written)
        (void)::link(temp.constData(), target.constData());  // fails harmlessly if it exists
    ::unlink(temp.constData());
}
} // namespace

QString chooseLocation(const QString& programFolder, bool installed, const QString& userFolder)
{
    const QString shipped = programFolder + QStringLiteral("/data.ini");
    if (!installed)
        return shipped;
    if (userFolder.isEmpty())
        return {};
    const QString own = userFolder + QStringLiteral("/data.ini");
    if (!QFileInfo::exists(own) && QDir().mkpath(userFolder))
        copyOnce(shipped, own);
    return own;
}

std::optional<std::string> readValue(QWidget* parent, const char* section, const char* key, const char* fallback,
                                     std::size_t buffer)
{
    const std::string file = path();
    if (file.empty())
        return std::nullopt;  // nowhere to keep a count: this session's own
    switch (platform::probeFile(file)) {
    case platform::Probe::NotFound: {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Dravik"),
                        QCoreApplication::translate("DataFile", "data file missing"), QMessageBox::Ok, parent);
        box.exec();
        return std::nullopt;
    }
    case platform::Probe::OtherFailure:
        return std::nullopt;
    case platform::Probe::Opened:
        break;
    }
    return platform::readProfileString(file, section, key, fallback, buffer);
}

bool updateValue(const char* section, const char* key, const char* what,
                 const std::function<std::optional<std::string>(const std::optional<std::string>&)>& next)
{
    const std::string file = path();
    // Once another program has kept the file's folder locked for the whole wait, later
    // Sends only try the lock: the player is not made to wait again and again.
    static bool lockKeptFromUs = false;
    const platform::Update result = file.empty() ? platform::Update::Failed : platform::updateProfileString(
        file, section, key, next, lockKeptFromUs ? std::chrono::milliseconds(0) : platform::kLockWait);
    lockKeptFromUs = result == platform::Update::Busy;
    if (result == platform::Update::Written || result == platform::Update::Unchanged)
        return true;
    static bool told = false;
    if (!told) {
        told = true;
        if (file.empty()) {
            std::fprintf(stderr, "dravik-puzzles: %s cannot be stored: the player has no home folder; "
                                 "it is kept until the game ends\n", what);
            return false;
        }
        const char* why = result == platform::Update::NotPermitted ? "it may not be written"
            : result == platform::Update::Unreadable                ? "it is not an ordinary readable text file"
            : result == platform::Update::Busy                      ? "another program keeps its folder locked"
                                                                    : "it could not be written";
        std::fprintf(stderr, "dravik-puzzles: %s cannot be stored in %s (%s); it is kept until the game ends\n",
                     what, file.c_str(), why);
    }
    return false;
}

} // namespace DataFile
