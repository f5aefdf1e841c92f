/*
 * Tests the settings file functions of platform against real files in a fresh temporary folder for
 * each test: probeFile's classification of a path, readProfileString's lookup with its default and
 * buffer size, writeProfileString's byte-exact edits, and updateProfileString's locked
 * read-modify-write. Most tests work on data.ini in that folder, and entries() lists the folder
 * afterwards to show that no temporary file is left. Forked children cover what one process
 * cannot: two copies updating at once, a copy killed mid-update, a lock held by another process,
 * and a player without the right to write.
 */
#include <QTest>
#include <QTemporaryDir>

#include "app/platform/settings_file.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::Probe;
namespace fs = std::filesystem;

// Registers these types with Qt's meta-type system, as QTest data columns need for Probe.
Q_DECLARE_METATYPE(Probe)
Q_DECLARE_METATYPE(platform::Update)
Q_DECLARE_METATYPE(std::string)

namespace {

// The marker for a row with no file; no real content in the rows equals it, and it exists as
// QString and QByteArray for the two kinds of column.
const QString kMissing = QStringLiteral("<no file>");
const QByteArray kMissingBytes = QByteArrayLiteral("<no file>");

// Text in UTF-16 with its byte-order mark.
QByteArray utf16(const char16_t* text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const char16_t* c = text; *c; ++c) {
        const char low = static_cast<char>(*c & 0xFF), high = static_cast<char>(*c >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // The whole file as bytes; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

void spit(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> entries(const fs::path& folder)
{
    std::vector<std::string> names;
    // directory_iterator lists hidden names such as temporaries, but not "." and ".."; sorting
    // makes the list comparable.
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> tmp;
    fs::path dir() const { return tmp->path().toStdString(); }
    // The file most tests work on.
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
        // Opened for any existing file, empty or not; NotFound only when the folder exists but the
        // file does not; anything else, a path running through a regular file included, is
        // OtherFailure.
        QTest::newRow("file") << "file" << Probe::Opened;
        QTest::newRow("empty file") << "empty" << Probe::Opened;
        QTest::newRow("missing file") << "missing" << Probe::NotFound;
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
        // buffer is the size the caller allows for the result.
        QTest::addColumn<QString>("expected");

        const QString file = "[NumberOfTries]\nTries=4\n";
        // Names in another case, blanks around key and value, CRLF lines and a UTF-8 mark all
        // still find the value; a commented line, a key in another section and a missing file do
        // not.
        QTest::newRow("value") << file << "NumberOfTries" << "Tries" << 50 << "4";
        QTest::newRow("missing file") << kMissing << "NumberOfTries" << "Tries" << 50 << "NONE";
        QTest::newRow("empty file") << "" << "NumberOfTries" << "Tries" << 50 << "NONE";
        QTest::newRow("missing section") << "[Other]\nTries=4\n" << "NumberOfTries" << "Tries" << 50 << "NONE";
        QTest::newRow("missing key") << "[NumberOfTries]\nTry=4\n" << "NumberOfTries" << "Tries" << 50 << "NONE";
        QTest::newRow("commented out") << "[NumberOfTries]\n;Tries=4\n" << "NumberOfTries" << "Tries" << 50 << "NONE";
        // An entry with nothing after '=' gives an empty value, not the default.
        QTest::newRow("empty value is a value") << "[NumberOfTries]\nTries=\n" << "NumberOfTries" << "Tries" << 50 << "";
        QTest::newRow("names in other case") << "[NUMBEROFTRIES]\ntries=4\n" << "numberoftries" << "TRIES" << 50 << "4";
        QTest::newRow("blanks around") << "[NumberOfTries]\n  Tries  =  12  \n" << "NumberOfTries" << "Tries" << 50 << "12";
        QTest::newRow("key of another section") << "[A]\nTries=1\n[NumberOfTries]\nTries=2\n" << "NumberOfTries" << "Tries" << 50 << "2";
        QTest::newRow("CRLF lines") << "[NumberOfTries]\r\nTries=7\r\n" << "NumberOfTries" << "Tries" << 50 << "7";
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF[NumberOfTries]\nTries=8\n" << "NumberOfTries" << "Tries" << 50 << "8";
        QTest::newRow("49 characters kept") << "[S]\nk=" + QString(49, 'x') << "S" << "k" << 50 << QString(49, 'x');
        // The result holds at most buffer - 1 characters: 60 x's in a buffer of 50 give 49, the
        // default "NONE" in a buffer of 3 gives "NO", and a buffer of 0 gives nothing.
        QTest::newRow("cut to 49") << "[S]\nk=" + QString(60, 'x') << "S" << "k" << 50 << QString(49, 'x');
        QTest::newRow("default cut too") << kMissing << "S" << "k" << 3 << "NO";
        QTest::newRow("no buffer") << file << "NumberOfTries" << "Tries" << 0 << "";
    }

    void read()
    {
        QFETCH(QString, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, buffer);
        QFETCH(QString, expected);
        // Every row but the missing-file marker writes its content first.
        if (content != kMissing)
            spit(ini(), content.toLatin1().toStdString());
        const std::string value = platform::readProfileString(
            ini().string(), section.toStdString(), key.toStdString(), "NONE", std::size_t(buffer));
        QCOMPARE(QString::fromStdString(value), expected);
    }

    void readFailureGivesDefault()
    {
        // A folder where the file should be reads as the default.
        fs::create_directory(ini());
        QCOMPARE(platform::readProfileString(ini().string(), "S", "k", "NONE", 50), std::string("NONE"));
    }

    // Only the value's bytes change, or the entry or section is added; every other byte
    // stays, and the value reads back.
    void write_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after");

        // A missing or empty file becomes the section and entry, each line ending in LF.
        QTest::newRow("creates file") << kMissingBytes << "Tries" << QByteArray("[NumberOfTries]\nTries=1\n");
        QTest::newRow("empty file") << QByteArray() << "Tries" << QByteArray("[NumberOfTries]\nTries=1\n");
        QTest::newRow("adds section") << QByteArray("[Other]\nA=1\n") << "Tries"
                                      << QByteArray("[Other]\nA=1\n[NumberOfTries]\nTries=1\n");
        // A new key goes after the section's last entry, before the blank line that precedes the
        // next header.
        QTest::newRow("adds key at the section's end") << QByteArray("[NumberOfTries]\nOther=x\n\n[B]\n") << "Tries"
                                                       << QByteArray("[NumberOfTries]\nOther=x\nTries=1\n\n[B]\n");
        QTest::newRow("replaces value") << QByteArray("[NumberOfTries]\nTries=4\n") << "Tries"
                                        << QByteArray("[NumberOfTries]\nTries=1\n");
        // Only the value's characters change; the blanks around key, '=' and value stay.
        QTest::newRow("keeps the blanks around") << QByteArray("[NumberOfTries]\n  Tries = 4  \n") << "Tries"
                                                 << QByteArray("[NumberOfTries]\n  Tries = 1  \n");
        QTest::newRow("key in other case") << QByteArray("[numberoftries]\nTRIES=4\n") << "tries"
                                           << QByteArray("[numberoftries]\nTRIES=1\n");
        QTest::newRow("comments everywhere")
            << QByteArray("; about\n\n[Other]\n; note\nA=1\n[NumberOfTries]\n# hash\nTries=4\n; at the end")
            << "Tries" << QByteArray("; about\n\n[Other]\n; note\nA=1\n[NumberOfTries]\n# hash\nTries=1\n; at the end");
        QTest::newRow("lines that are no entry") << QByteArray("junk line\n[NumberOfTries]\nnot an entry\nTries=4\n==\n")
                                                 << "Tries" << QByteArray("junk line\n[NumberOfTries]\nnot an entry\nTries=1\n==\n");
        // The added section and entry take CRLF endings, like the file's own lines.
        QTest::newRow("CRLF file") << QByteArray("[Other]\r\nA=1\r\n") << "Tries"
                                   << QByteArray("[Other]\r\nA=1\r\n[NumberOfTries]\r\nTries=1\r\n");
        // A last line without a line break gets one before the entry is added.
        QTest::newRow("no line break at the end") << QByteArray("[NumberOfTries]\nOther=x") << "Tries"
                                                  << QByteArray("[NumberOfTries]\nOther=x\nTries=1\n");
        // "[Broken" is no header, so NumberOfTries is added as a new section at the end.
        QTest::newRow("header without its bracket") << QByteArray("[Broken\nK=V\n") << "Tries"
                                                    << QByteArray("[Broken\nK=V\n[NumberOfTries]\nTries=1\n");
        QTest::newRow("lone bracket at the end") << QByteArray("[") << "Tries"
                                                 << QByteArray("[\n[NumberOfTries]\nTries=1\n");
        // The explicit length 33 counts past the NUL: 4 bytes for "[A]\n", 2 for "x=", 1 NUL, 2
        // for "y\n", 16 for the header line and 8 for "Tries=4\n".
        QTest::newRow("NUL byte") << QByteArray("[A]\nx=\0y\n[NumberOfTries]\nTries=4\n", 33) << "Tries"
                                  << QByteArray("[A]\nx=\0y\n[NumberOfTries]\nTries=1\n", 33);
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF[NumberOfTries]\nTries=4\n") << "Tries"
                                               << QByteArray("\xEF\xBB\xBF[NumberOfTries]\nTries=1\n");
        // In UTF-16 files the edit is made in that file's own units and byte order.
        QTest::newRow("UTF-16LE") << utf16(u"[\u00C4]\r\n[NumberOfTries]\r\nTries=4\r\n", true) << "Tries"
                                  << utf16(u"[\u00C4]\r\n[NumberOfTries]\r\nTries=1\r\n", true);
        QTest::newRow("UTF-16BE, section added") << utf16(u"[A]\nB=\u20AC\n", false) << "Tries"
                                                 << utf16(u"[A]\nB=\u20AC\n[NumberOfTries]\nTries=1\n", false);
        // A lone CR already ends the last line: the section follows with its LF alone,
        // else the CR would become part of A's value.
        QTest::newRow("lone CR at the end") << QByteArray("[Other]\r\nA=1\r") << "Tries"
                                            << QByteArray("[Other]\r\nA=1\r\n[NumberOfTries]\r\nTries=1\r\n");
        // Here the added entry ends in LF alone, like this file's first line, while in the row
        // above it ends in CRLF like that file's lines.
        QTest::newRow("lone CR ends the section") << QByteArray("[NumberOfTries]\nA=1\r") << "Tries"
                                                  << QByteArray("[NumberOfTries]\nA=1\r\nTries=1\n");
        // A file holding only the UTF-8 mark keeps it ahead of the added section.
        QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << "Tries"
                                              << QByteArray("\xEF\xBB\xBF[NumberOfTries]\nTries=1\n");
    }

    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        if (before != kMissingBytes)
            spit(ini(), before.toStdString());

        // The key comes from the row, so "tries" checks that the existing "TRIES" is found and
        // replaced in place.
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", key.toStdString(), "1"));

        QCOMPARE(QByteArray::fromStdString(slurp(ini())), after);
        // The value reads back under the usual spelling, whatever the row used.
        QCOMPARE(platform::readProfileString(ini().string(), "NumberOfTries", "Tries", "NONE", 50),
                 std::string("1"));
        QCOMPARE(entries(dir()), std::vector<std::string>{"data.ini"}); // no temp file left
    }

    void writeKeepsByteOrderMark()
    {
        spit(ini(), "\xEF\xBB\xBF[NumberOfTries]\nTries=4\n");
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", "5"));
        // Replacing a value in a file with a UTF-8 mark keeps the mark at the start.
        QVERIFY(slurp(ini()).starts_with("\xEF\xBB\xBF"));
        QCOMPARE(platform::readProfileString(ini().string(), "NumberOfTries", "Tries", "", 50), std::string("5"));
    }

    // Values travel as UTF-8 and are stored in the file's own encoding: UTF-16 text
    // keeps its characters, whatever their plane, and never grows from one Send to the
    // next.
    void utf16ValuesKeepTheirCharacters_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("accent after the count")
            << utf16(u"[NumberOfTries]\nTries=5 \u00E9\n", true) << QStringLiteral(u"6 \u00E9")
            << utf16(u"[NumberOfTries]\nTries=6 \u00E9\n", true);
        QTest::newRow("comment after the count")
            << utf16(u"[NumberOfTries]\r\nTries=5 ; Versuche f\u00FCr M\u00FCller\r\n", true)
            << QStringLiteral(u"6 ; Versuche f\u00FCr M\u00FCller")
            << utf16(u"[NumberOfTries]\r\nTries=6 ; Versuche f\u00FCr M\u00FCller\r\n", true);
        QTest::newRow("outside the BMP, big-endian")
            << utf16(u"[NumberOfTries]\nTries=1\n", false) << QStringLiteral(u"2 \U0001F600")
            << utf16(u"[NumberOfTries]\nTries=2 \U0001F600\n", false);
    }

    void utf16ValuesKeepTheirCharacters()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        spit(ini(), before.toStdString());
        // Three writes of the same value must each leave exactly the expected bytes and read back
        // as value, so repeated writes do not grow the file.
        for (int send = 0; send < 3; ++send) {
            QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", value.toStdString()));
            QCOMPARE(QByteArray::fromStdString(slurp(ini())), after);
            QCOMPARE(QString::fromStdString(platform::readProfileString(ini().string(), "NumberOfTries", "Tries", "", 200)),
                     value);
        }
    }

    void utf16ValueOutsideTheBmpReadsAsUtf8()
    {
        // A surrogate pair, then a lone high surrogate before x: the pair reads as the four-byte
        // UTF-8 form of U+1F600, the lone half as the UTF-8 form of U+FFFD followed by x.
        spit(ini(), utf16(u"[S]\nk=\U0001F600\nlone=\xD83Dx\n", true).toStdString());
        QCOMPARE(platform::readProfileString(ini().string(), "S", "k", "", 50), std::string("\xF0\x9F\x98\x80"));
        QCOMPARE(platform::readProfileString(ini().string(), "S", "lone", "", 50), std::string("\xEF\xBF\xBDx"));
    }

    // Lines that are neither header nor entry cost no more than any other: every search
    // stays within its line. (Were they searched to the end of the file, this would take
    // hours; the test's time limit guards against that.)
    void largeFileOfOddLinesIsReadAndWritten_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("no equals sign") << "no entry on this line";
        QTest::newRow("header without its bracket") << "[open";
        QTest::newRow("blank") << "   ";
    }

    void largeFileOfOddLinesIsReadAndWritten()
    {
        QFETCH(QString, line);
        std::string body;
        // Each body is at least 4 MiB of the same odd line.
        while (body.size() < 4u * 1024u * 1024u)
            body += line.toStdString() + "\n";
        // The last line "B=1]" has no line break and holds a ']', which must read as part of the
        // value "1]".
        const std::string before = "[NumberOfTries]\n" + body + "Tries=4\n[Later]\n" + body + "B=1]";
        spit(ini(), before);
        QCOMPARE(platform::readProfileString(ini().string(), "NumberOfTries", "Tries", "NONE", 50), std::string("4"));
        QCOMPARE(platform::readProfileString(ini().string(), "Later", "B", "NONE", 50), std::string("1]"));
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", "5"));
        std::string expected = before;
        // "Tries=" is six bytes, so find + 6 is the digit that becomes 5; nothing else may change.
        expected[expected.find("Tries=4") + 6] = '5';
        QVERIFY(slurp(ini()) == expected);
        QVERIFY(platform::writeProfileString(ini().string(), "Added", "k", "v"));
        // The file ends without a line break, so adding a section first writes one.
        QVERIFY(slurp(ini()) == expected + "\n[Added]\nk=v\n");
    }

    void repeatedWritesCount()
    {
        spit(ini(), "[NumberOfTries]\nTries=0\n");
        for (int i = 1; i <= 3; ++i)
            QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", std::to_string(i)));
        // Each write replaces the last, so only the final count stays and no line is added.
        QCOMPARE(slurp(ini()), std::string("[NumberOfTries]\nTries=3\n"));
    }

    void keepsPermissionBits()
    {
        spit(ini(), "[NumberOfTries]\nTries=0\n");
        // The mode 0640 must survive the write, so the file's permission bits are kept.
        fs::permissions(ini(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", "1"));
        QCOMPARE(fs::status(ini()).permissions(),
                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }

    void newFileFollowsUmask()
    {
        // With umask 022 a new file is expected as 0644, that mask applied to 0666; the old mask
        // is restored before any check can fail and return early with it changed.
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
        // The link's target is relative, so it is resolved from the link's own folder.
        fs::create_symlink("real/data.ini", ini()); // relative link
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", "2"));
        // The link stays a link, the edit lands in the real file, and no temporary remains beside
        // it.
        QVERIFY(fs::is_symlink(ini()));
        QCOMPARE(platform::readProfileString((dir() / "real" / "data.ini").string(),
                                             "NumberOfTries", "Tries", "NONE", 50), std::string("2"));
        QCOMPARE(entries(dir() / "real"), std::vector<std::string>{"data.ini"});
    }

    void danglingSymlinkCreatesTarget()
    {
        // A link to a missing file creates that file, and the link stays.
        fs::create_symlink(dir() / "target.ini", ini());
        QVERIFY(platform::writeProfileString(ini().string(), "S", "k", "v"));
        QVERIFY(fs::is_symlink(ini()));
        QCOMPARE(slurp(dir() / "target.ini"), std::string("[S]\nk=v\n"));
    }

    // A link is written through in place: the file it names keeps its identity, and
    // nothing beside that file is created or removed, however its names look.
    void linkedFileIsWrittenInPlace_data()
    {
        QTest::addColumn<bool>("symbolic");
        QTest::newRow("symbolic link out of the folder") << true;
        QTest::newRow("hard link") << false;
    }

    void linkedFileIsWrittenInPlace()
    {
        QFETCH(bool, symbolic);
        const fs::path elsewhere = dir() / "elsewhere";
        fs::create_directory(elsewhere);
        const fs::path script = elsewhere / "profile.sh";
        spit(script, "#!/bin/sh\necho hi\n");
        fs::permissions(script, fs::perms::owner_all | fs::perms::group_read);
        // Files named like temporaries lie beside the linked file and must be untouched.
        spit(elsewhere / ".profile.sh.1.2.tmp", "not ours");
        spit(elsewhere / ".data.ini.1.2.tmp", "not ours either: it lies in another folder");
        if (symbolic)
            fs::create_symlink(script, ini());
        else
            fs::create_hard_link(script, ini());
        struct stat was {};
        QCOMPARE(::stat(script.c_str(), &was), 0);

        // Two writes of different length: "1" adds the entry, "22" replaces it with a longer
        // value.
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", "1"));
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", "22"));

        struct stat now {};
        QCOMPARE(::stat(script.c_str(), &now), 0);
        // The same inode and mode show the file was changed in place, not replaced by another
        // file.
        QCOMPARE(now.st_ino, was.st_ino);
        QCOMPARE(now.st_mode, was.st_mode);
        QCOMPARE(slurp(script), std::string("#!/bin/sh\necho hi\n[NumberOfTries]\nTries=22\n"));
        QCOMPARE(slurp(ini()), slurp(script));
        QCOMPARE(fs::is_symlink(ini()), symbolic);
        QCOMPARE(entries(elsewhere), (std::vector<std::string>{".data.ini.1.2.tmp", ".profile.sh.1.2.tmp", "profile.sh"}));
        QCOMPARE(entries(dir()), (std::vector<std::string>{"data.ini", "elsewhere"}));
    }

    void rejectsLineBreaks_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // A line break in value, key or section, or an empty key, must be refused.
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
        // A refused write leaves the file as it was.
        QCOMPARE(slurp(ini()), std::string("[S]\nk=0\n"));
    }

    // A write that fails leaves whatever was there untouched and no temp file.
    // One more than the stored count, as the game stores its attempts.
    static std::optional<std::string> plusOne(const std::optional<std::string>& stored)
    {
        // An absent count counts as 0, so the first update stores "1"; "41" becomes "42".
        return std::to_string((stored ? std::stoll(*stored) : 0) + 1);
    }

    static pid_t incrementInChild(const std::string& path, int times)
    {
        // The child runs times updates, or runs on until killed when times is negative, and ends
        // with _exit so the parent's atexit handlers and buffers do not run a second time.
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 0; i < times || times < 0; ++i) {
                // Two copies that do nothing but update can keep the lock from each other
                // for a while; a player's copy would give up and keep its count.
                platform::Update result;
                // Busy is retried at once; any result other than Written ends the child with
                // status 1.
                while ((result = platform::updateProfileString(path, "NumberOfTries", "Tries", plusOne))
                       == platform::Update::Busy) {
                }
                if (result != platform::Update::Written)
                    ::_exit(1);
            }
            ::_exit(0);
        }
        return pid;
    }

    void concurrentUpdatesLoseNothing()
    {
        spit(ini(), "; two copies of the game\n[NumberOfTries]\nTries=0\n");
        // Two children of 200 updates each must together give 400, with the comment line kept.
        const pid_t a = incrementInChild(ini().string(), 200);
        const pid_t b = incrementInChild(ini().string(), 200);
        for (const pid_t pid : {a, b}) {
            int status = 0;
            QCOMPARE(::waitpid(pid, &status, 0), pid);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        QCOMPARE(slurp(ini()), std::string("; two copies of the game\n[NumberOfTries]\nTries=400\n"));
    }

    // A kill at any moment leaves the old count or the new one, every other byte as it
    // was; the next update clears away what the killed one left.
    void killedMidUpdateLeavesOldOrNew()
    {
        const std::string head = "; keep\n[Other]\nA=1\n[NumberOfTries]\nTries=";
        const std::string tail = "\n[Later]\nB=2\n";
        spit(ini(), head + "0" + tail);
        // A fixed seed makes the kill delays, 0 to 20 ms, the same on every run.
        std::mt19937 random(12345);
        long long last = 0;
        for (int round = 0; round < 40; ++round) {
            const pid_t pid = incrementInChild(ini().string(), -1);
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            const std::string now = slurp(ini());
            // The file must start with the same head, end with the same tail and hold something
            // between them.
            QVERIFY2(now.rfind(head, 0) == 0 && now.size() > head.size() + tail.size()
                         && now.compare(now.size() - tail.size(), tail.size(), tail) == 0,
                     now.c_str());
            // The bytes between head and tail must parse as the count.
            const long long count = std::stoll(now.substr(head.size(), now.size() - head.size() - tail.size()));
            // The count never goes back from one round to the next.
            QVERIFY(count >= last);
            last = count;
        }
        // A last write must clear whatever the killed children left, leaving data.ini alone in the
        // folder.
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", "7"));
        QCOMPARE(entries(dir()), std::vector<std::string>{"data.ini"});
    }

    // Only a temporary file of exactly our naming whose process is gone is removed.
    void onlyOurOwnTemporariesAreCleared()
    {
        // A child that exits at once and is reaped gives the number of a process that is gone; the
        // test's parent stands for one still running.
        const pid_t gone = ::fork();
        if (gone == 0)
            ::_exit(0);
        QCOMPARE(::waitpid(gone, nullptr, 0), gone);
        const std::string dead = std::to_string(gone), alive = std::to_string(::getppid());
        spit(dir() / (".data.ini." + dead + ".7.tmp"), "left by a kill");
        spit(dir() / (".data.ini." + alive + ".7.tmp"), "another copy of the game at work");
        spit(dir() / ".data.ini.notes.tmp", "someone else's");
        spit(dir() / (".data.ini." + dead + ".tmp"), "no serial");
        spit(dir() / (".data.ini." + dead + ".7.tmp.bak"), "a copy");
        spit(dir() / (".data.ini.0" + dead + ".7.tmp"), "a leading zero");
        spit(dir() / (".notes.ini." + dead + ".7.tmp"), "of another file");
        // Of all these only the regular file .data.ini.<gone>.7.tmp matches exactly, so it alone
        // is removed; a directory with such a name stays.
        fs::create_directory(dir() / (".data.ini." + dead + ".8.tmp"));
        QVERIFY(platform::writeProfileString(ini().string(), "NumberOfTries", "Tries", "1"));
        std::vector<std::string> kept{".data.ini.0" + dead + ".7.tmp", ".data.ini." + alive + ".7.tmp",
                                      ".data.ini." + dead + ".7.tmp.bak", ".data.ini." + dead + ".8.tmp",
                                      ".data.ini." + dead + ".tmp", ".data.ini.notes.tmp",
                                      ".notes.ini." + dead + ".7.tmp", "data.ini"};
        // kept lists every entry but that one, sorted as entries() sorts.
        std::sort(kept.begin(), kept.end());
        QCOMPARE(entries(dir()), kept);
    }

    // Another process holding the folder's lock is waited for only so long; then the
    // update gives up without touching the file, and works again once the lock is free.
    void lockHeldElsewhereIsWaitedForOnlySoLong()
    {
        spit(ini(), "[NumberOfTries]\nTries=3\n");
        int ready[2];
        // The pipe tells the parent when the child holds the lock, so the update starts only while
        // it is held.
        QCOMPARE(::pipe(ready), 0);
        const pid_t holder = ::fork();
        if (holder == 0) {
            // The lock is an exclusive flock on the folder itself.
            const int fd = ::open(dir().c_str(), O_RDONLY | O_DIRECTORY);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            (void)!::write(ready[1], "x", 1);
            ::sleep(60);  // far longer than any wait of the update
            ::_exit(0);
        }
        char c = 0;
        QCOMPARE(::read(ready[0], &c, 1), ssize_t{1});
        // An update allowed 300 ms must give up with Busy and leave the file alone.
        const auto result = platform::updateProfileString(ini().string(), "NumberOfTries", "Tries", plusOne,
                                                          std::chrono::milliseconds(300));
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        QCOMPARE(result, platform::Update::Busy);
        QCOMPARE(slurp(ini()), std::string("[NumberOfTries]\nTries=3\n"));
        // Killing the holder frees its lock, so the next update, with its default wait, goes
        // through: 3 becomes 4.
        QCOMPARE(platform::updateProfileString(ini().string(), "NumberOfTries", "Tries", plusOne),
                 platform::Update::Written);
        QCOMPARE(slurp(ini()), std::string("[NumberOfTries]\nTries=4\n"));
    }

    // Root passes every permission check, yet a file without any write permission bit
    // is meant to stay as it is.
    void fileWithoutWriteBitsIsLeftAloneForRootToo()
    {
        spit(ini(), "[NumberOfTries]\nTries=3\n");
        ::chmod(ini().c_str(), 0444);
        // With mode 0444 the update must report NotPermitted and leave no temporary, even as root.
        QCOMPARE(platform::updateProfileString(ini().string(), "NumberOfTries", "Tries", plusOne),
                 platform::Update::NotPermitted);
        QCOMPARE(slurp(ini()), std::string("[NumberOfTries]\nTries=3\n"));
        QCOMPARE(entries(dir()), std::vector<std::string>{"data.ini"});
    }

    // As a player without the right to write the file: it is left as it is, whatever the
    // folder allows.
    void fileThePlayerMayNotWriteIsNotWritten_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("read-only file") << "readonly";
        QTest::newRow("another's file in an open folder") << "foreign";
    }

    void fileThePlayerMayNotWriteIsNotWritten()
    {
        QFETCH(QString, setup);
        if (::geteuid() != 0 && setup == "foreign")
            QSKIP("needs root to make a file of another user");
        const std::string original = "[NumberOfTries]\nTries=3\n";
        spit(ini(), original);
        ::chmod(dir().c_str(), 01777 & ~S_ISVTX);
        ::chmod(ini().c_str(), setup == "readonly" ? 0444 : 0644);
        // When not root, only the read-only row runs, as the test's own user.
        const uid_t player = ::geteuid() == 0 ? 65534 : ::geteuid();  // nobody, when root
        if (setup == "readonly" && ::geteuid() == 0)
            QVERIFY(::chown(ini().c_str(), player, 65534) == 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            // As root the child drops to nobody; exit 2 means that failed, 1 a result other than
            // NotPermitted.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(player) != 0))
                ::_exit(2);
            const auto result = platform::updateProfileString(ini().string(), "NumberOfTries", "Tries", plusOne);
            ::_exit(result == platform::Update::NotPermitted ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(slurp(ini()), original);
        struct stat st {};
        QCOMPARE(::stat(ini().c_str(), &st), 0);
        // The read-only file belongs to the player, the foreign one still to root, which wrote it.
        QCOMPARE(st.st_uid, setup == "readonly" ? player : uid_t{0});
        QCOMPARE(entries(dir()), std::vector<std::string>{"data.ini"});
    }

    void failedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder in place of the file") << "folder";
        QTest::newRow("folder missing") << "nofolder";
        QTest::newRow("disk full while writing") << "full";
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
        // A folder in place of the file must stay a folder with its contents.
        if (fault == "folder") {
            fs::create_directory(target);
            spit(target / "inside", "x");
            ok = platform::writeProfileString(target.string(), "NumberOfTries", "Tries", "5");
            QVERIFY(fs::is_directory(target));
            QCOMPARE(entries(target), std::vector<std::string>{"inside"});
        } else if (fault == "nofolder") {
            target = dir() / "gone" / "data.ini";
            ok = platform::writeProfileString(target.string(), "NumberOfTries", "Tries", "5");
            // A missing folder is not created.
            QVERIFY(!fs::exists(dir() / "gone"));
        } else if (fault == "full") {
            // A file size limit makes write() fail as a full disk would, even
            // for root. SIGXFSZ would otherwise end the process.
            spit(target, original);
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit old{};
            ::getrlimit(RLIMIT_FSIZE, &old);
            rlimit small = old;
            // The new file needs about as many bytes as the original, so a limit of half its size
            // makes the write fail before it ends; the limit and the SIGXFSZ handler are restored
            // before the check.
            small.rlim_cur = original.size() / 2;
            ::setrlimit(RLIMIT_FSIZE, &small);
            ok = platform::writeProfileString(target.string(), "NumberOfTries", "Tries", "5");
            ::setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
            QCOMPARE(slurp(target), original);
        } else if (fault == "loop") {
            // A link named data.ini pointing at data.ini resolves to itself, a loop.
            fs::create_symlink("data.ini", target);
            ok = platform::writeProfileString(target.string(), "NumberOfTries", "Tries", "5");
            QVERIFY(fs::is_symlink(target));
        }
        QVERIFY(!ok);
        const auto names = entries(dir());
        // At most data.ini remains in the folder: no temporary is left after any of these
        // failures.
        QVERIFY2(names.size() <= 1, names.empty() ? "" : names.back().c_str()); // only data.ini, if anything
    }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
