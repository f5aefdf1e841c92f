#include "app/data_file.h"

#include "app/platform/settings_file.h"
#include "app/program_folder.h"

#include <QMessageBox>

#include <cstdio>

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

bool updateTries(const std::function<std::optional<std::string>(const std::optional<std::string>&)>& next)
{
    const std::string file = path();
    const platform::Update result = platform::updateProfileString(file, kSection, kKey, next);
    if (result == platform::Update::Written || result == platform::Update::Unchanged)
        return true;
    static bool told = false;
    if (!told) {
        told = true;
        const char* why = result == platform::Update::NotPermitted ? "it may not be written"
            : result == platform::Update::Unreadable                ? "it is not an ordinary readable text file"
                                                                    : "it could not be written";
        std::fprintf(stderr, "dravik-puzzles: the Raceway count cannot be stored in %s (%s); it is kept until the game ends\n",
                     file.c_str(), why);
    }
    return false;
}

} // namespace DataFile
