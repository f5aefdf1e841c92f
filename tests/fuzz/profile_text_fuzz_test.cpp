// The INI editor's properties over the fuzzing corpus and a seeded run of mutations of
// it; tools/fuzz.sh runs the same properties under libFuzzer for as long as asked.
//   DRAVIK_FUZZ_SEED=<seed> DRAVIK_FUZZ_RUNS=<n> profile_text_fuzz_test
// replays or lengthens the run.
#include "tests/fuzz/profile_text_properties.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <random>
#include <string>
#include <vector>

namespace {

// Reads a whole file as raw bytes; a file that cannot be opened gives an empty string, which for
// the dictionary leaves no tokens and fails the count check in initTestCase.
std::string fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The tokens of the libFuzzer dictionary: "text" with \xNN escapes, one a line.
std::vector<std::string> dictionaryTokens()
{
    std::vector<std::string> tokens;
    const std::string text = fileBytes(QStringLiteral(DRAVIK_FUZZ_DICT));
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        // Only lines that both begin and end with a quote count, so blank lines, comments and
        // named entries of the form name="..." are skipped, and so is a line ending in a carriage
        // return.
        if (line.size() < 2 || line.front() != '"' || line.back() != '"')
            continue;
        std::string token;
        for (std::size_t i = 1; i + 1 < line.size(); ++i) {
            // Only \xNN is decoded: i + 3 < size leaves room for both hex digits before the
            // closing quote, and i += 3 with the loop's ++i steps past all four characters; any
            // other backslash is copied as it stands. For example "a\x0A" gives the two bytes 'a'
            // and 10.
            if (line[i] == '\\' && i + 3 < line.size() && line[i + 1] == 'x') {
                token += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                token += line[i];
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

// An unset or non-numeric variable falls back, since toUInt then reports failure.
quint32 envNumber(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 n = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? n : fallback;
}

} // namespace

// Holds the corpus files' bytes as seeds and the dictionary tokens; initTestCase fills both before
// any test runs, and mutate draws from both.
class ProfileTextFuzzTest : public QObject {
    Q_OBJECT

    std::vector<std::string> m_seeds;
    std::vector<std::string> m_tokens;

    // A few of libFuzzer's kinds of change: bytes set, added and cut, tokens put in (also
    // on a UTF-16 unit's boundary), runs repeated, two inputs spliced.
    std::string mutate(std::string s, std::mt19937& random) const
    {
        // below(n) gives a value from 0 to n - 1, and 0 for n == 0, so an empty string still
        // yields a usable position.
        const auto below = [&random](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
        // Each mutation makes one to four changes, each at a position from 0 up to and including
        // the string's current length.
        for (int changes = 1 + static_cast<int>(below(4)); changes > 0; --changes) {
            const std::size_t at = below(s.size() + 1);
            switch (below(7)) {
            case 0:
                if (!s.empty())
                    s[below(s.size())] = static_cast<char>(random());
                break;
            case 1:
                s.insert(at, 1, static_cast<char>(random()));
                break;
            case 2:
                s.erase(at, 1 + below(8));
                break;
            case 3:
                s.insert(at, m_tokens[below(m_tokens.size())]);
                break;
            case 4:
                // Clearing the low bit puts the token at an even byte offset, which in a UTF-16
                // file with its two-byte mark is a unit boundary.
                s.insert(at & ~std::size_t{1}, m_tokens[below(m_tokens.size())]);
                break;
            case 5: {
                const std::size_t from = below(s.size());
                // The copied run starts inside the string and is 1 to 16 bytes long, cut short at
                // the string's end.
                s.insert(at, s.substr(from, 1 + below(16)));
                break;
            }
            default: {
                const std::string& other = m_seeds[below(m_seeds.size())];
                // The splice keeps this string's first at bytes and continues with the tail of a
                // random seed, taken from a random offset.
                s = s.substr(0, at) + other.substr(below(other.size()));
                break;
            }
            }
        }
        return s;
    }

private slots:
    void initTestCase()
    {
        const QDir corpus(QStringLiteral(DRAVIK_FUZZ_CORPUS));
        for (const QString& name : corpus.entryList(QDir::Files, QDir::Name))
            m_seeds.push_back(fileBytes(corpus.filePath(name)));
        m_tokens = dictionaryTokens();
        // Both pools must be non-empty for mutate's indexing; a failure here stops the run before
        // any test function, mutationsHold included.
        QVERIFY(m_seeds.size() >= 10);
        QVERIFY(m_tokens.size() >= 10);
    }

    // One row per corpus file, in name order; the column carries the file's full path.
    void corpusHolds_data()
    {
        QTest::addColumn<QString>("name");
        const QDir corpus(QStringLiteral(DRAVIK_FUZZ_CORPUS));
        for (const QString& name : corpus.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }

    void corpusHolds()
    {
        QFETCH(QString, name);
        const std::string fault = fuzz::profileTextFault(fileBytes(name));
        QVERIFY2(fault.empty(), fault.c_str());
    }

    void mutationsHold()
    {
        // One generator picks both the seed and its mutations, so each run's input depends on the
        // seed and on every earlier run; replaying a failure at run k needs the same seed and at
        // least k + 1 runs.
        const quint32 seed = envNumber("DRAVIK_FUZZ_SEED", 20261213);
        const quint32 runs = envNumber("DRAVIK_FUZZ_RUNS", 30000);
        std::mt19937 random(seed);
        for (quint32 run = 0; run < runs; ++run) {
            const std::string input = mutate(m_seeds[random() % m_seeds.size()], random);
            const std::string fault = fuzz::profileTextFault(input);
            // The message gives the seed and run to replay and the input escaped, since it may
            // hold any byte.
            if (!fault.empty())
                QFAIL(qPrintable(QStringLiteral("seed %1, run %2: %3 (input \"%4\")")
                                     .arg(seed)
                                     .arg(run)
                                     .arg(QString::fromStdString(fault), QString::fromStdString(fuzz::escaped(input)))));
        }
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ProfileTextFuzzTest)
#include "profile_text_fuzz_test.moc"
