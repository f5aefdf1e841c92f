#pragma once
// The words artgen draws into the window pictures, in one language. A language's page
// folder gives them in window_words.txt, one "English = translation" to a line; a word
// it does not give is drawn in English.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace artgen {

class WindowWords {
public:
    // The English texts the pictures draw, which are also the file's only keys.
    static QStringList keys();

    // Reads `path`; a missing file leaves every word English. False, with `error`
    // naming the file and line, on a line that is no "<key> = <translation>".
    bool read(const QString& path, QString* error);

    QString language() const { return m_language; }
    void setLanguage(const QString& language) { m_language = language; }
    bool translatesAny() const { return !m_translated.isEmpty(); }

    // The picture now being drawn, for the messages of fits().
    void setPicture(const QString& picture) { m_picture = picture; }

    // `english` in this language.
    QString operator()(const QString& english) const { return m_translated.value(english, english); }

    // Whether `english`'s words, `width` wide, fit the `room` their place has; a misfit
    // is recorded, naming the language, the key and the picture.
    bool fits(const QString& english, qreal width, qreal room) const;
    QStringList misfits() const { return m_misfits; }

private:
    QString m_language; // empty: English
    QString m_picture;
    QHash<QString, QString> m_translated;
    mutable QStringList m_misfits;
};

// Reads a file of "English = translation" lines ('#' starts a comment line) and hands
// each pair to `accept`, which says whether it is valid; the first that is not, or a
// line without " = ", ends the reading with false and `error` naming file and line and
// ending in `expected`. A missing file reads as empty.
bool readWordLines(const QString& path, const std::function<bool(const QString& key, const QString& value)>& accept,
                   const QString& expected, QString* error);

} // namespace artgen
