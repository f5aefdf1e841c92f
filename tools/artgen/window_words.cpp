/*
 * Loads one language's translations of the texts drawn into the window pictures and records texts
 * that overflow their place. readWordLines parses "key = value" lines and leaves each pair's
 * validity to a callback. WindowWords::read supplies a callback that allows only the keys() texts
 * and stores each accepted pair. fits() collects misfit messages for misfits() to list afterwards.
 */
#include "window_words.h"

#include <QFile>
#include <QtMath>

namespace artgen {

bool readWordLines(const QString& path, const std::function<bool(const QString& key, const QString& value)>& accept,
                   const QString& expected, QString* error)
{
    QFile file(path);
    // A missing or unopenable file succeeds without touching `error`, leaving every word English.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // With no '=', `at` is -1 and left(-1) yields the whole line, so the `at <= 0` test below
        // rejects both a missing '=' and an empty key. The value starts after the first '=' and
        // may itself contain '='.
        const qsizetype at = line.indexOf(QLatin1Char('='));
        const QString key = line.left(at).trimmed();
        const QString value = line.mid(at + 1).trimmed();
        if (at <= 0 || value.isEmpty() || !accept(key, value)) {
            *error = QStringLiteral("%1: line %2: expected %3").arg(path).arg(i + 1).arg(expected);
            return false;
        }
    }
    return true;
}

QStringList WindowWords::keys()
{
    return {QStringLiteral("PUZZLE %1 OF %2"), QStringLiteral("Difficulty"),     QStringLiteral("MOVES:"),
            QStringLiteral("MOVES"),           QStringLiteral("WELL DONE!"),     QStringLiteral("NOT BAD..."),
            QStringLiteral("Five puzzles of logic and patience"), QStringLiteral("A Dravik Games production")};
}

bool WindowWords::read(const QString& path, QString* error)
{
    const QStringList known = keys();
    return readWordLines(
        path,
        [&](const QString& key, const QString& value) {
            if (!known.contains(key))
                return false;
            // The puzzle's number and the count stay numbers the picture fills in.
            if (key.contains(QLatin1String("%1")) && !(value.contains(QLatin1String("%1")) && value.contains(QLatin1String("%2"))))
                return false;
            // A later line with the same key replaces the earlier translation.
            m_translated.insert(key, value);
            return true;
        },
        QStringLiteral("\"<English words> = <translation>\", the English words one of \"%1\" (the puzzle's with both numbers)")
            .arg(known.join(QStringLiteral("\", \""))),
        error);
}

bool WindowWords::fits(const QString& english, qreal width, qreal room) const
{
    if (width <= room)
        return true;
    const QString misfit = QStringLiteral("language %1: \"%2\" (key \"%3\") is %4 pixels wide, %5 more than its place in picture %6 has")
                     .arg(m_language.isEmpty() ? QStringLiteral("en") : m_language, (*this)(english), english)
                     .arg(qCeil(width))
                     .arg(qCeil(width - room))
                     .arg(m_picture);
    // fits() is const and m_misfits is mutable, so drawing can record misfits; identical messages
    // are kept once.
    if (!m_misfits.contains(misfit)) // each size of each picture finds it
        m_misfits << misfit;
    return false;
}

} // namespace artgen
