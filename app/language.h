#pragma once
// The player's language: chosen once at start from the desktop's settings, spoken by the
// translator it installs and by the language's folder beside the program. English needs
// neither: it is the program's own text and the program folder's own files.
#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

// The languages the environment asks for, most wanted first, as gettext reads them:
// LANGUAGE (a colon list) unless the locale is C or POSIX, then the first set of LC_ALL,
// LC_MESSAGES and LANG. "de_AT.UTF-8@euro" gives "de_AT", then "de".
QStringList wantedLanguages(const std::function<QByteArray(const char*)>& environment);

// The first wanted language that `available` has, up to the first English one; "en"
// when none has.
QString chooseLanguage(const QStringList& wanted, const std::function<bool(const QString&)>& available);

// Chooses from the process environment among the languages of the program folder
// (`<language>/translation.qm`) and installs that language's translator into `app`.
// Returns the language, "en" when nothing is loaded.
QString installLanguage(QCoreApplication& app);

// The folder of the language in use beside the program, empty for English. It is the
// translation's own word for it, so a folder is read only while its translation speaks.
QString languageFolder();

// `relative` in the language's folder where that file exists, else the program folder's
// own file.
QString languagePath(const QString& relative);
