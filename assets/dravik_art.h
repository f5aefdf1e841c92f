#pragma once
// The pictures stored with the windows, compiled in as Qt resources by artgen's build step.
#include <QString>
#include <QStringList>

namespace dravik::art {

// Resource path of a picture by name: path(u"splash") is ":/art/splash.png".
QString path(QStringView name);

} // namespace dravik::art
