#include "app/program_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <unistd.h>

namespace {

QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

// The installed data folder as seen from the installed program file's folder
// (/usr/games -> ../share/games/dravik-puzzles), set when the build is configured. A
// build folder has nothing at that place, so it stays the program folder.
QString installedDataFolder()
{
    static const QString folder = [] {
        const QString candidate = QCoreApplication::applicationDirPath()
            + QStringLiteral("/" DRAVIK_INSTALLED_DATA_FROM_PROGRAM);
        return QFileInfo(candidate).isDir() ? QFileInfo(candidate).canonicalFilePath() : QString();
    }();
    return folder;
}

// The program file's folder as the system names it; empty when it cannot be told.
QByteArray programFileFolderBytes()
{
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return {};
    const QByteArray real(exe, static_cast<qsizetype>(n));
    return real.left(real.lastIndexOf('/'));
}

} // namespace

QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    const QString installed = installedDataFolder();
    return installed.isEmpty() ? QCoreApplication::applicationDirPath() : installed;
}

bool programIsInstalled()
{
    return overriddenFolder().isEmpty() && !installedDataFolder().isEmpty();
}

void setProgramFolder(const QString& folder)
{
    overriddenFolder() = folder;
}

QString programPath(const QString& relative)
{
    QString folder = programFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + relative;
}

std::string programPathBytes(const QString& relative)
{
    const QByteArray folder = programFileFolderBytes();
    if (!overriddenFolder().isEmpty() || !installedDataFolder().isEmpty() || folder.isEmpty())
        return QFile::encodeName(programPath(relative)).toStdString();
    return (folder + '/' + QFile::encodeName(relative)).toStdString();
}

bool programFolderNameIsUsable()
{
    const QByteArray folder = programFileFolderBytes();
    if (folder.isEmpty())
        return true;  // nothing better to judge by
    return QFile::encodeName(QFile::decodeName(folder)) == folder;
}
