#include "app/language.h"

#include "app/platform/file_bytes.h"
#include "app/program_folder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

namespace {

const QString kEnglish = QStringLiteral("en");

// "de_AT.UTF-8@euro" -> "de_AT", "de"; the C and POSIX locales name no language.
void addLanguage(QStringList& out, QString entry)
{
    entry = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
    if (entry.isEmpty() || entry == QLatin1String("C") || entry == QLatin1String("POSIX"))
        return;
    entry.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString base = entry.section(QLatin1Char('_'), 0, 0).toLower();
    if (entry.contains(QLatin1Char('_')) && !out.contains(entry))
        out << entry;
    if (!base.isEmpty() && !out.contains(base))
        out << base;
}

// A translation is a few hundred kilobytes at most.
constexpr std::size_t kLargestTranslation = 4u * 1024u * 1024u;

// A translator over the file's bytes, which it keeps: Qt reads them where they lie.
class HeldTranslator : public QTranslator {
public:
    HeldTranslator(std::string bytes, QObject* parent) : QTranslator(parent), m_bytes(std::move(bytes)) {}
    bool load() { return QTranslator::load(reinterpret_cast<const uchar*>(m_bytes.data()), static_cast<int>(m_bytes.size())); }

private:
    std::string m_bytes;
};

// Read by the folder's name as the system gives it: a folder whose name is no valid
// UTF-8 still speaks the language when it says that it cannot be used.
bool readTranslation(const QString& language, std::string& bytes)
{
    return platform::readFileBytes(programPathBytes(language + QStringLiteral("/translation.qm")), bytes,
                                   kLargestTranslation) == platform::ReadResult::Ok;
}

} // namespace

QStringList wantedLanguages(const std::function<QByteArray(const char*)>& environment)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = QString::fromLocal8Bit(environment(name));
        if (!locale.isEmpty())
            break;
    }
    const QString plain = locale.section(QLatin1Char('.'), 0, 0);
    const bool neutral = plain.isEmpty() || plain == QLatin1String("C") || plain == QLatin1String("POSIX");
    QStringList out;
    if (!neutral)
        for (const QString& entry : QString::fromLocal8Bit(environment("LANGUAGE")).split(QLatin1Char(':')))
            addLanguage(out, entry);
    addLanguage(out, locale);
    return out;
}

QString chooseLanguage(const QStringList& wanted, const std::function<bool(const QString&)>& available)
{
    for (const QString& language : wanted) {
        if (language == kEnglish || language.startsWith(QLatin1String("en_")))
            return kEnglish;
        if (available(language))
            return language;
    }
    return kEnglish;
}

QString installLanguage(QCoreApplication& app)
{
    std::string bytes;
    const QString language = chooseLanguage(wantedLanguages([](const char* name) { return qgetenv(name); }),
                                            [&bytes](const QString& candidate) { return readTranslation(candidate, bytes); });
    if (language == kEnglish)
        return kEnglish;
    auto* translator = new HeldTranslator(std::move(bytes), &app);
    if (!translator->load() || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return kEnglish;
    }
    return language;
}

QString languageFolder()
{
    //: The name of this language's folder beside the program: its code, as in "de".
    const QString folder = QCoreApplication::translate("Language", "en");
    return folder == kEnglish ? QString() : folder;
}

QString languagePath(const QString& relative)
{
    const QString folder = languageFolder();
    if (!folder.isEmpty()) {
        const QString translated = programPath(folder + QLatin1Char('/') + relative);
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return programPath(relative);
}
