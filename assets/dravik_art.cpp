#include "dravik_art.h"

namespace dravik::art {

QString path(QStringView name)
{
    return QStringLiteral(":/art/%1.png").arg(name);
}

} // namespace dravik::art
