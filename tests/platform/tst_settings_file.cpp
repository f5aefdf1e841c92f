/*
 * Exercises the platform INI functions: how probeFile classifies a path, how readProfileString
 * looks up a value with a default and a size-capped result, and how writeProfileString rewrites a
 * file in place. init gives each test, and each data row, a fresh empty temporary folder. A test
 * writes its fixture bytes with spit, calls the function under test, then inspects the result with
 * slurp for exact bytes, countLines for matching lines and entries for whatever files are left in
 * the folder. Write tests require that only data.ini remains, so a stray temporary file fails
 * them. Failure rows require the earlier bytes to survive untouched.
 */
#include <QTest>
#include <QTemporaryDir>

#include "app/platform/settings_file.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

using platform::Probe;
namespace fs = std::filesystem;

// Needed so the expected column of probe_data can hold a Probe and QFETCH can read it back.
Q_DECLARE_METATYPE(Probe)
Q_DECLARE_METATYPE(std::string)

namespace {

// Sentinel for the content and before columns: a row holding it creates no file, so a missing file
// is tested separately from an empty one.
const QString kMissing = QStringLiteral("<no file>");

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes; if the file cannot be opened the stream reads nothing and
    // the result is an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

void spit(const fs::path& path, const std::string& bytes)
{
    // Binary mode writes CR bytes and other raw bytes unchanged; the temporary stream is flushed
    // and closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Sorted, so comparing with an expected list does not depend on directory iteration order.
    std::sort(names.begin(), names.end());
    return names;
}

int countLines(const std::string& text, const QString& pattern)
{
    // Multiline makes ^ and $ match at every line break, so a pattern checks whole lines;
    // case-insensitive means "tries" also counts "Tries" and "TRIES".
    const QRegularExpression re(pattern, QRegularExpression::MultilineOption
                                             | QRegularExpression::CaseInsensitiveOption);
    int n = 0;
    // Latin-1 maps each byte to exactly one character, so arbitrary file bytes can be matched; the
    // loop counts every non-overlapping match.
    for (auto it = re.globalMatch(QString::fromLatin1(text.data(), qsizetype(text.size())));
         it.hasNext(); it.next())
        ++n;
    return n;
}

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private:
    // init replaces this before each test, which deletes the previous folder and hands the test an
    // empty one.
    std::unique_ptr<QTemporaryDir> tmp;
    fs::path dir() const { return tmp->path().toStdString(); }
    fs::path ini() const { return dir() / "data.ini"; }

private slots:
    void init()
    {
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
    }

    void probe_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<Probe>("expected");
        QTest::newRow("file") << "file" << Probe::Opened;
        QTest::newRow("empty file") << "empty" << Probe::Opened;
        QTest::newRow("missing file") << "missing" << Probe::NotFound;
        // Only a missing file inside an existing folder counts as NotFound; a missing parent
        // folder, a folder at the path and a plain file standing where a folder should be all give
        // OtherFailure.
        QTest::newRow("missing folder") << "nofolder" << Probe::OtherFailure;
        QTest::newRow("folder in its place") << "folder" << Probe::OtherFailure;
        QTest::newRow("file in the folder's place") << "notfolder" << Probe::OtherFailure;
    }

    void probe()
    {
        QFETCH(QString, setup);
        QFETCH(Probe, expected);
        fs::path path = ini();
        if (setup == "file")
            spit(path, "[NumberOfTries]\nTries=1\n");
        else if (setup == "empty")
            spit(path, "");
        else if (setup == "nofolder")
            path = dir() / "gone" / "data.ini";
        else if (setup == "folder")
            fs::create_directory(path);
        else if (setup == "notfolder") {
            // A regular file named plain, so the path below asks for a child of a file.
            spit(dir() / "plain", "x");
            path = dir() / "plain" / "data.ini";
        }
        QCOMPARE(platform::probeFile(path.string()), expected);
    }

    void read_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("buffer");
        QTest::addColumn<QString>("expected");

        // Every row passes "NONE" as the default, so an expected "NONE" means the lookup fell back
        // to it.
        const QString file = "[NumberOfTries]\nTries=4\n";
        QTest::newRow("value") << file << "NumberOfTries" << "Tries" << 50 << "4";
        QTest::newRow("missing file") << kMissing << "NumberOfTries" << "Tries" << 50 << "NONE";
        QTest::newRow("empty file") << "" << "NumberOfTries" << "Tries" << 50 << "NONE";
        QTest::newRow("missing section") << "[Other]\nTries=4\n" << "NumberOfTries" << "Tries" << 50 << "NONE";
        QTest::newRow("missing key") << "[NumberOfTries]\nTry=4\n" << "NumberOfTries" << "Tries" << 50 << "NONE";
        QTest::newRow("commented out") << "[NumberOfTries]\n;Tries=4\n" << "NumberOfTries" << "Tries" << 50 << "NONE";
        // A key with nothing after = still counts as found: the result is "" and not the default.
        QTest::newRow("empty value is a value") << "[NumberOfTries]\nTries=\n" << "NumberOfTries" << "Tries" << 50 << "";
        // Section and key names match regardless of case.
        QTest::newRow("names in other case") << "[NUMBEROFTRIES]\ntries=4\n" << "numberoftries" << "TRIES" << 50 << "4";
        QTest::newRow("blanks around") << "[NumberOfTries]\n  Tries  =  12  \n" << "NumberOfTries" << "Tries" << 50 << "12";
        // The same key in an earlier section is ignored; only the requested section is searched.
        QTest::newRow("key of another section") << "[A]\nTries=1\n[NumberOfTries]\nTries=2\n" << "NumberOfTries" << "Tries" << 50 << "2";
        QTest::newRow("CRLF lines") << "[NumberOfTries]\r\nTries=7\r\n" << "NumberOfTries" << "Tries" << 50 << "7";
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF[NumberOfTries]\nTries=8\n" << "NumberOfTries" << "Tries" << 50 << "8";
        // A buffer of 50 leaves room for 49 characters, so a 49-character value comes back whole.
        QTest::newRow("49 characters kept") << "[S]\nk=" + QString(49, 'x') << "S" << "k" << 50 << QString(49, 'x');
        // Sixty characters are cut to 49, one fewer than the buffer size.
        QTest::newRow("cut to 49") << "[S]\nk=" + QString(60, 'x') << "S" << "k" << 50 << QString(49, 'x');
        // The cap also applies to the default: a buffer of 3 turns "NONE" into "NO".
        QTest::newRow("default cut too") << kMissing << "S" << "k" << 3 << "NO";
        // A zero buffer returns "" even though the key exists.
        QTest::newRow("no buffer") << file << "NumberOfTries" << "Tries" << 0 << "";
    }

    void read()
    {
        QFETCH(QString, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, buffer);
        QFETCH(QString, expected);
        // Rows holding kMissing create no file at all.
        if (content != kMissing)
            spit(ini(), content.toLatin1().toStdString());
        const std::string value = platform::readProfileString(
            ini().string(), section.toStdString(), key.toStdString(), "NONE", std::size_t(buffer));
        QCOMPARE(QString::fromStdString(value), expected);
    }

    void readFailureGivesDefault()
    {
        // A folder at the file's path makes the read fail, and the default must still come back.
        fs::create_directory(ini());
        QCOMPARE(platform::readProfileString(ini().string(), "S", "k", "NONE", 50), std::string("NONE"));
    }

    // After the write: the value reads back, the key appears once as key=value,
    // and every line listed in `kept` is still there.
    void write_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("kept");

        // A missing file and an empty file both end up with the section header created.
        QTest::newRow("creates file") << kMissing << "Tries" << "Tries=1" << QStringList{"[NumberOfTries]"};
        QTest::newRow("empty file") << "" << "Tries" << "Tries=1" << QStringList{"[NumberOfTries]"};
        QTest::newRow("adds section") << "[Other]\nA=1\n" << "Tries" << "Tries=1"
                                      << QStringList{"[Other]", "A=1", "[NumberOfTries]"};
        QTest::newRow("adds key") << "[NumberOfTries]\nOther=x\n" << "Tries" << "Tries=1"
                                  << QStringList{"Other=x"};
        // The rewritten line must be exactly Tries=1, so spacing such as "Tries = 4" is not kept.
        QTest::newRow("replaces value") << "[NumberOfTries]\nTries=4\n" << "Tries" << "Tries=1" << QStringList{};
        QTest::newRow("replaces spaced value") << "[NumberOfTries]\nTries = 4\n" << "Tries" << "Tries=1" << QStringList{};
        // The header in another case counts as the same section; a second header would make
        // "[numberoftries]" match twice, because the match ignores case.
        QTest::newRow("key in other case") << "[numberoftries]\nTries=4\n" << "tries" << "Tries=1"
                                           << QStringList{"[numberoftries]"};
        QTest::newRow("comments") << "; about this file\n\n[Other]\n; note on A\nA=1\n[NumberOfTries]\n; note on Tries\nTries=4\n; at the end"
                                  << "Tries" << "Tries=1"
                                  << QStringList{"; about this file", "; note on A", "A=1", "; note on Tries", "; at the end"};
        QTest::newRow("other sections after") << "[NumberOfTries]\nTries=4\n[Later]\nB=2\n# hash comment\nC=3\n"
                                              << "Tries" << "Tries=1"
                                              << QStringList{"[Later]", "B=2", "# hash comment", "C=3"};
        // The kept lines are matched with an optional trailing \r, so the file may stay CRLF.
        QTest::newRow("CRLF file") << "[Other]\r\nA=1\r\n[NumberOfTries]\r\nTries=4\r\n" << "Tries" << "Tries=1"
                                   << QStringList{"[Other]", "A=1"};
    }

    void write()
    {
        QFETCH(QString, before);
        QFETCH(QString, key);
        QFETCH(QString, line);
        QFETCH(QStringList, kept);
        if (before != kMissing)
            spit(ini(), before.toStdString());

        // Each row writes "1" into NumberOfTries under the key given by the row.
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", key.toStdString(), "1"));

        const std::string after = slurp(ini());
        QCOMPARE(platform::readProfileString(ini().string(), "NumberOfTries", "Tries", "NONE", 50),
                 std::string("1"));
        // Exactly one Tries line in any case or indentation, so the old line must be replaced and
        // not left beside the new one.
        QCOMPARE(countLines(after, "^\\s*tries\\s*="), 1);
        // \r? lets the line match whether it ends in LF or CRLF.
        QCOMPARE(countLines(after, "^" + QRegularExpression::escape(line) + "\\r?$"), 1);
        for (const QString& k : kept)
            QVERIFY2(countLines(after, "^" + QRegularExpression::escape(k) + "\\r?$") == 1, qPrintable(k));
        QCOMPARE(entries(dir()), std::vector<std::string>{"data.ini"}); // no temp file left
    }

    void writeKeepsByteOrderMark()
    {
        spit(ini(), "\xEF\xBB\xBF[NumberOfTries]\nTries=4\n");
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", "5"));
        // The three BOM bytes must still open the file after the rewrite.
        QVERIFY(slurp(ini()).starts_with("\xEF\xBB\xBF"));
        QCOMPARE(platform::readProfileString(ini().string(), "NumberOfTries", "Tries", "", 50), std::string("5"));
    }

    void repeatedWritesCount()
    {
        spit(ini(), "[NumberOfTries]\nTries=0\n");
        for (int i = 1; i <= 3; ++i)
            QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", std::to_string(i)));
        // Exact bytes: repeated writes replace the value in place and never append, and the rest
        // of the file stays the same.
        QCOMPARE(slurp(ini()), std::string("[NumberOfTries]\nTries=3\n"));
    }

    void keepsPermissionBits()
    {
        spit(ini(), "[NumberOfTries]\nTries=0\n");
        // Mode 0640 is set here, and the rewrite must carry it over unchanged.
        fs::permissions(ini(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", "1"));
        QCOMPARE(fs::status(ini()).permissions(),
                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }

    void newFileFollowsUmask()
    {
        // Under umask 022 the expected result is 0644: owner read and write, group and others read
        // only.
        const mode_t old = ::umask(022);
        const bool ok = platform::writeProfileString(ini().string(), "S", "k", "v");
        ::umask(old);
        QVERIFY(ok);
        QCOMPARE(fs::status(ini()).permissions() & fs::perms::all,
                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                     | fs::perms::others_read);
    }

    void writesThroughSymlink()
    {
        fs::create_directory(dir() / "real");
        spit(dir() / "real" / "data.ini", "[Other]\nA=1\n");
        // The link target is relative to the link's own folder, so the write must resolve it from
        // there.
        fs::create_symlink("real/data.ini", ini()); // relative link
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", "2"));
        // The link must survive as a link and must not be replaced by a regular file.
        QVERIFY(fs::is_symlink(ini()));
        QCOMPARE(platform::readProfileString((dir() / "real" / "data.ini").string(),
                                             "NumberOfTries", "Tries", "NONE", 50), std::string("2"));
        // No temporary file may be left beside the real target.
        QCOMPARE(entries(dir() / "real"), std::vector<std::string>{"data.ini"});
    }

    void danglingSymlinkCreatesTarget()
    {
        // The link points at a file that does not exist yet; the write must create that file and
        // keep the link.
        fs::create_symlink(dir() / "target.ini", ini());
        QVERIFY(platform::writeProfileString(ini().string(), "S", "k", "v"));
        QVERIFY(fs::is_symlink(ini()));
        // A fresh file holds just the header and the key=value line, each ending in "\n".
        QCOMPARE(slurp(dir() / "target.ini"), std::string("[S]\nk=v\n"));
    }

    void rejectsLineBreaks_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // A CR or LF in the section, key or value, or an empty key, makes the write refuse. Each
        // row starts from the same file, which must come back unchanged.
        QTest::newRow("value") << "S" << "k" << "1\n[Evil]";
        QTest::newRow("key") << "S" << "k\r" << "1";
        QTest::newRow("section") << "S\n" << "k" << "1";
        QTest::newRow("empty key") << "S" << "" << "1";
    }

    void rejectsLineBreaks()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        spit(ini(), "[S]\nk=0\n");
        QVERIFY(!platform::writeProfileString(ini().string(), section.toStdString(),
                                              key.toStdString(), value.toStdString()));
        QCOMPARE(slurp(ini()), std::string("[S]\nk=0\n"));
    }

    // A write that fails leaves whatever was there untouched and no temp file.
    void failedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder in place of the file") << "folder";
        QTest::newRow("folder missing") << "nofolder";
        QTest::newRow("disk full while writing") << "full";
        QTest::newRow("NUL byte in the file") << "nul";
        QTest::newRow("link loop") << "loop";
    }

    void failedWriteChangesNothing()
    {
        QFETCH(QString, fault);
        // Enough other entries that the new file is larger than the size limit.
        std::string original = "; keep me\n[Other]\n";
        for (int i = 0; i < 400; ++i)
            original += "key" + std::to_string(i) + "=value\n";
        original += "[NumberOfTries]\nTries=4\n";

        fs::path target = ini();
        bool ok = true;
        if (fault == "folder") {
            fs::create_directory(target);
            spit(target / "inside", "x");
            ok = platform::writeProfileString(target.string(), "NumberOfTries", "Tries", "5");
            QVERIFY(fs::is_directory(target));
            QCOMPARE(entries(target), std::vector<std::string>{"inside"});
        } else if (fault == "nofolder") {
            target = dir() / "gone" / "data.ini";
            ok = platform::writeProfileString(target.string(), "NumberOfTries", "Tries", "5");
            QVERIFY(!fs::exists(dir() / "gone"));
        } else if (fault == "full") {
            // A file size limit makes write() fail as a full disk would, even
            // for root. SIGXFSZ would otherwise end the process.
            spit(target, original);
            // Ignoring SIGXFSZ turns an over-limit write into an error return instead of ending
            // the process.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit old{};
            ::getrlimit(RLIMIT_FSIZE, &old);
            rlimit small = old;
            // Half the original size: writing the whole file again must exceed this, while simply
            // reading the existing file is not affected.
            small.rlim_cur = original.size() / 2;
            ::setrlimit(RLIMIT_FSIZE, &small);
            ok = platform::writeProfileString(target.string(), "NumberOfTries", "Tries", "5");
            ::setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
            QCOMPARE(slurp(target), original);
        } else if (fault == "nul") {
            // A NUL byte at offset 10, just before "[Other]"; the writer must refuse the file and
            // leave it byte for byte as it was.
            original.insert(10, 1, '\0');
            spit(target, original);
            ok = platform::writeProfileString(target.string(), "NumberOfTries", "Tries", "5");
            QCOMPARE(slurp(target), original);
        } else if (fault == "loop") {
            // A link that points at its own name, so resolving it never ends.
            fs::create_symlink("data.ini", target);
            ok = platform::writeProfileString(target.string(), "NumberOfTries", "Tries", "5");
            QVERIFY(fs::is_symlink(target));
        }
        QVERIFY(!ok);
        const auto names = entries(dir());
        // At most one entry may remain: data.ini, or the folder of that name in the folder row.
        // The message shows the last name if the check fails.
        QVERIFY2(names.size() <= 1, names.empty() ? "" : names.back().c_str()); // only data.ini, if anything
    }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
