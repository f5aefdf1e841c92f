/*
 * Sends a web address to an installed opener function if one is set, otherwise to the desktop
 * through QDesktopServices; installing an empty function restores the desktop path.
 */
#include "app/platform/web_link.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace platform {

namespace {

std::function<bool(const QString&)>& opener()
{
    static std::function<bool(const QString&)> installed;
    return installed;
}

} // namespace

bool openWebAddress(const QString& url)
{
    if (const auto& open = opener())
        return open(url);
    return QDesktopServices::openUrl(QUrl(url));
}

void installUrlOpener(std::function<bool(const QString&)> open)
{
    opener() = std::move(open);
}

} // namespace platform
