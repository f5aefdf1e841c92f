#include "dravik_art.h"

namespace dravik::art {

QString path(QStringView name)
{
    return QStringLiteral(":/art/%1.png").arg(name);
}

const QStringList& names()
{
    static const QStringList list = [] {
        QStringList l{QStringLiteral("splash"),           QStringLiteral("arrow_left_lit"),
                      QStringLiteral("arrow_left_unlit"), QStringLiteral("arrow_right_lit"),
                      QStringLiteral("hand_cursor"),      QStringLiteral("welldone"),
                      QStringLiteral("notbad"),           QStringLiteral("moves"),
                      QStringLiteral("logo"),             QStringLiteral("badge"),
                      QStringLiteral("window_icon")};
        for (int n = 1; n <= 5; ++n)
            l << QStringLiteral("background_%1").arg(n);
        for (int k = 0; k <= 8; ++k)
            l << QStringLiteral("counter_%1").arg(k);
        return l;
    }();
    return list;
}

} // namespace dravik::art
