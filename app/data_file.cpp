#include "app/data_file.h"

#include "app/platform/settings_file.h"
#include "app/program_folder.h"

#include <QMessageBox>

namespace DataFile {
namespace {
constexpr char kSection[] = "NumberOfTries";
constexpr char kKey[] = "Tries";
constexpr std::size_t kReadBuffer = 50;

std::string path()
{
    return programPath(QStringLiteral("data.ini")).toStdString();
}
} // namespace

std::optional<std::string> readTries(QWidget* parent)
{
    const std::string file = path();
    switch (platform::probeFile(file)) {
    case platform::Probe::NotFound: {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Dravik"),
                        QStringLiteral("data file missing"), QMessageBox::Ok, parent);
        box.exec();
        return std::nullopt;
    }
    case platform::Probe::OtherFailure:
        return std::nullopt;
    case platform::Probe::Opened:
        break;
    }
    return platform::readProfileString(file, kSection, kKey, "NONE", kReadBuffer);
}

std::optional<std::string> peekTries()
{
    const std::string file = path();
    if (platform::probeFile(file) != platform::Probe::Opened)
        return std::nullopt;
    return platform::readProfileString(file, kSection, kKey, "NONE", kReadBuffer);
}

void writeTries(const std::string& tries)
{
    const std::string file = path();
    if (platform::probeFile(file) == platform::Probe::OtherFailure)
        return;
    platform::writeProfileString(file, kSection, kKey, tries);
}

} // namespace DataFile
