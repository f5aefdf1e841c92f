#include "app/program_folder.h"

#include <QCoreApplication>
#include <QFile>

#include <climits>
#include <unistd.h>

namespace {

QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return QCoreApplication::applicationDirPath();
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

bool programFolderNameIsUsable()
{
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return true;  // nothing better to judge by
    const QByteArray real(exe, static_cast<qsizetype>(n));
    const QByteArray folder = real.left(real.lastIndexOf('/'));
    return QFile::encodeName(QFile::decodeName(folder)) == folder;
}
