#pragma once
// The pictures stored with the windows, compiled in as Qt resources by artgen's build step.
#include <QString>
#include <QStringList>

namespace dravik::art {

// Resource path of a picture by name: path(u"splash") is ":/art/splash.png".
QString path(QStringView name);

// Every picture stored with the windows, by name.
const QStringList& names();

// The fingertip of hand_cursor.png, the pointer's hot spot.
inline constexpr int HandHotX = 12;
inline constexpr int HandHotY = 9;

} // namespace dravik::art
