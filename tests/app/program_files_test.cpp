// Pictures beside the program cost a bounded amount of work, whatever a file holds: a
// page is decoded as the GIF its name says or in another format only as cheap (never as
// JPEG, whose scans may go over the picture thousands of times), and of an icon file
// only the images a window uses, none over 256 pixels a side.
#include "app/program_files.h"
#include "tests/support/game_fixture.h"

#include <QBuffer>
#include <QIcon>
#include <QImageWriter>
#include <QTest>

#include <memory>

namespace {

// Encodes the image with Qt's writer for the named format into memory; if that format cannot be
// written the bytes come back empty, which the callers check.
QByteArray encoded(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A square of one opaque colour, side pixels wide and high.
QImage flat(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(QColor(40, 90, 160));
    return image;
}

// Appends v as two bytes, low byte first, the little-endian order of the icon file's fields; the
// shift binds before the mask, so 0x1234 gives 0x34 then 0x12.
void put16(QByteArray& b, int v)
{
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8 & 0xFF);
}

// Appends the low 32 bits of v, little-endian, as two 16-bit halves: 118 gives 76 00 00 00 in hex.
void put32(QByteArray& b, qint64 v)
{
    put16(b, static_cast<int>(v & 0xFFFF));
    put16(b, static_cast<int>(v >> 16 & 0xFFFF));
}

// An icon file holding a PNG image of each side (the directory says 0 for 256 and over,
// as for any large image).
QByteArray icoOfPngs(const QList<int>& sides)
{
    QList<QByteArray> images;
    for (const int side : sides)
        images << encoded(flat(side), "png");
    QByteArray file;
    // Header of the icon file: a reserved 0, type 1 for icon, then the number of images.
    put16(file, 0);
    put16(file, 1);
    put16(file, static_cast<int>(sides.size()));
    // The first image starts after the 6-byte header and one 16-byte directory entry per image, so
    // seven images start at 6 + 112 = 118.
    qint64 offset = 6 + 16 * sides.size();
    for (qsizetype i = 0; i < sides.size(); ++i) {
        // Width and height are one byte each, so 300 and 2040 are written as 0 like 256; only the
        // PNG inside gives their true side.
        const char side = static_cast<char>(sides[i] >= 256 ? 0 : sides[i]);
        file += side;
        file += side;
        // Colour count and reserved byte, both 0; then one plane at 32 bits per pixel.
        file += '\0';
        file += '\0';
        put16(file, 1);
        put16(file, 32);
        // Byte length of this image's PNG, then where it starts in the file; the offset then
        // advances past it for the next entry.
        put32(file, images[i].size());
        put32(file, offset);
        offset += images[i].size();
    }
    // Images follow in the same order as their directory entries, which is what makes the offsets
    // computed above match.
    for (const QByteArray& image : images)
        file += image;
    return file;
}

} // namespace

class ProgramFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ProgramFolderCopy> m_folder;

private slots:
    // QTest calls init before each row, so every row starts from a fresh copy of the program
    // folder and files an earlier row wrote are gone.
    void init() { m_folder = std::make_unique<testing::ProgramFolderCopy>(); }

    void pageIsDecodedOnlyInACheapFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("shown");
        // Only the GIF row keeps the shipped page as it is; every other row re-encodes that same
        // picture in its format under the same .gif names.
        QTest::newRow("GIF") << "gif" << true;
        QTest::newRow("JPEG") << "jpeg" << false;
        QTest::newRow("progressive JPEG") << "progressive jpeg" << false;
        QTest::newRow("PNG") << "png" << true;
        QTest::newRow("BMP") << "bmp" << true;
        QTest::newRow("PPM") << "ppm" << true;
    }

    void pageIsDecodedOnlyInACheapFormat()
    {
        QFETCH(QString, format);
        QFETCH(bool, shown);
        const QString page = QStringLiteral("3/2.gif");
        const QImage picture = loadProgramPicture(page).toImage();
        // The shipped page must decode, or there would be nothing to re-encode and the row would
        // prove nothing.
        QVERIFY(!picture.isNull());
        if (format != QLatin1String("gif")) {
            const bool progressive = format.startsWith(QLatin1String("progressive"));
            // The last word names the writer's format: "progressive jpeg" is written as jpeg with
            // progressive scans.
            const QByteArray bytes = encoded(picture, qPrintable(format.section(QLatin1Char(' '), -1)), progressive);
            // Empty bytes mean no writer for the format; without this check a row expecting no
            // picture would pass on an empty file.
            QVERIFY(!bytes.isEmpty());
            m_folder->write(page, bytes);
            // The same bytes also go to a page in a subfolder, so the rule is checked away from
            // the top-level page too.
            m_folder->write(QStringLiteral("3/X/4.gif"), bytes);
        }
        // Shown means loadProgramPicture returned a non-null pixmap; JPEG bytes under a .gif name
        // must give a null one.
        QCOMPARE(!loadProgramPicture(page).isNull(), shown);
        QCOMPARE(!loadProgramPicture(QStringLiteral("3/X/4.gif")).isNull(), shown);
    }

    void iconKeepsOnlyTheImagesAWindowUses_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("sides");
        // An empty file leaves the shipped icon in place, which must offer 16, 24, 32, 48 and 64.
        QTest::newRow("the shipped icon") << QByteArray() << QList<int>{16, 24, 32, 48, 64};
        // The 300, 1024, 1536 and 2040 images are over 256 a side and must not load, leaving 16,
        // 32 and 48.
        QTest::newRow("small and huge images") << icoOfPngs({1024, 16, 300, 32, 1536, 48, 2040})
                                               << QList<int>{16, 32, 48};
        QTest::newRow("one of each usual size and more")
            << icoOfPngs({16, 20, 24, 32, 40, 48, 64, 96, 128, 192, 256}) << QList<int>{16, 24, 32, 48, 64, 128};
        // None of these images may load, so the icon offers no sizes at all.
        QTest::newRow("only huge images") << icoOfPngs({2040, 2044, 2048, 1024}) << QList<int>{};
    }

    void iconKeepsOnlyTheImagesAWindowUses()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, sides);
        const QString icon = QStringLiteral("SOUND/puzmisc.ico");
        if (!file.isEmpty())
            m_folder->write(icon, file);
        QList<int> loaded;
        // Each size the loaded icon offers must be square; only its width is recorded.
        for (const QSize size : loadProgramIcon(icon).availableSizes()) {
            QCOMPARE(size.width(), size.height());
            loaded << size.width();
        }
        // Sorted because availableSizes promises no order, while the expected lists are ascending.
        std::sort(loaded.begin(), loaded.end());
        QCOMPARE(loaded, sides);
    }
};

QTEST_MAIN(ProgramFilesTest)
#include "program_files_test.moc"
