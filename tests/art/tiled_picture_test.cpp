// The tiled form the window backgrounds are stored and painted in.
#include "assets/tiled_picture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

using dravik::art::packTiles;
using dravik::art::TiledPicture;

namespace {

// Every pixel different from its neighbours, so a tile put in the wrong place shows.
QImage pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 13) & 0xFF, (x * y + 31) & 0xFF));
    return image;
}

constexpr QRgb kUnpainted = qRgb(1, 2, 3);

// `picture` painted where `area` asks, at `ratio`, onto a canvas of the picture's logical
// size clipped to that area, as a widget's repaint is.
QImage painted(const TiledPicture& picture, const QRegion& area, int ratio)
{
    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(kUnpainted);
    canvas.setDevicePixelRatio(ratio);
    QPainter painter(&canvas);
    painter.setClipRegion(area);
    picture.paint(painter, area, ratio);
    painter.end();
    canvas.setDevicePixelRatio(1);
    return canvas;
}

void setWord(QByteArray& bytes, qsizetype at, quint32 word)
{
    qToLittleEndian(word, bytes.data() + at);
}

} // namespace

class TiledPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Sizes with and without cut tiles at the right and bottom, rows that are not whole
    // words of RGB888, and a picture smaller than one tile.
    void wholePictureComesBack_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("side");
        QTest::newRow("whole tiles") << QSize(64, 32) << 32;
        QTest::newRow("cut tiles, odd rows") << QSize(83, 45) << 32;
        QTest::newRow("one small tile") << QSize(5, 3) << 32;
        QTest::newRow("tiles of one pixel") << QSize(3, 2) << 1;
    }

    void wholePictureComesBack()
    {
        QFETCH(QSize, size);
        QFETCH(int, side);
        const QImage original = pattern(size);
        const TiledPicture picture(packTiles(original, side));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.image(), original);
    }

    // A repaint paints exactly its area, at both whole ratios: a tile off by a row or
    // column, or painted beyond the area, shows against the untouched canvas.
    void paintsItsAreaOnly_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QRegion>("area");
        QTest::newRow("1x, inside one tile") << 1 << QRegion(3, 4, 10, 10);
        QTest::newRow("1x, across tiles and the cut edge") << 1 << QRegion(20, 10, 63, 35);
        QTest::newRow("1x, partly outside") << 1 << QRegion(70, 40, 50, 50);
        // Several pieces at once, in slices that share tiles.
        QTest::newRow("1x, pieces in slices") << 1
            << QRegion(2, 2, 12, 1) + QRegion(2, 3, 12, 10) + QRegion(40, 30, 9, 9) + QRegion(60, 3, 20, 2);
        QTest::newRow("2x, across tiles") << 2 << QRegion(10, 7, 25, 30);
        QTest::newRow("2x, the whole") << 2 << QRegion(0, 0, 42, 23);
        QTest::newRow("2x, pieces in slices") << 2 << QRegion(1, 1, 6, 1) + QRegion(1, 2, 6, 6) + QRegion(30, 15, 9, 5);
    }

    void paintsItsAreaOnly()
    {
        QFETCH(int, ratio);
        QFETCH(QRegion, area);
        // Stored in its own pixels: 83 x 45 logical at 1x, 42 x 23 at 2x.
        const QImage stored = pattern(ratio == 1 ? QSize(83, 45) : QSize(84, 46));
        const TiledPicture picture(packTiles(stored, 16 * ratio));
        const QImage canvas = painted(picture, area, ratio);
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const bool inside = area.contains(QPoint(x / ratio, y / ratio)) && stored.rect().contains(x, y);
                const QRgb expected = inside ? stored.pixel(x, y) : kUnpainted;
                if (canvas.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

    // Stored bytes that are not a whole, consistent tiled picture give a null one, and
    // a tile that does not unpack is left unpainted while the others paint.
    void damagedBytes_data()
    {
        const QByteArray good = packTiles(pattern(QSize(40, 20)), 16);  // 3 x 2 tiles
        const qsizetype table = 24;                                       // the offsets' start
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another format") << QByteArray("P6\n40 20\n255\n") + QByteArray(2400, 'x');
        QTest::newRow("header only") << good.left(table);
        QTest::newRow("offsets cut short") << good.left(table + 8);
        QByteArray bytes = good;
        setWord(bytes, 20, 5);
        QTest::newRow("tile count not the grid's") << bytes;
        bytes = good;
        setWord(bytes, 8, 100000);
        QTest::newRow("width beyond any window") << bytes;
        bytes = good;
        setWord(bytes, 16, 0);
        QTest::newRow("tiles of no size") << bytes;
        bytes = good;
        setWord(bytes, table + 8, qFromLittleEndian<quint32>(good.constData() + table + 4) - 1);
        QTest::newRow("offsets going back") << bytes;
        bytes = good;
        setWord(bytes, table + 6 * 4, 0x7FFFFFF0);
        QTest::newRow("last tile beyond the end") << bytes;
        QTest::newRow("packed data cut short") << good.chopped(1);
    }

    void damagedBytes()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(TiledPicture(bytes).isNull());
        QVERIFY(TiledPicture(bytes).image().isNull());
    }

    void damagedTileIsLeftUnpainted()
    {
        const QImage original = pattern(QSize(40, 20));
        QByteArray bytes = packTiles(original, 16);
        // The second tile's packed bytes overwritten: its frame no longer unpacks.
        const qsizetype data = 24 + 7 * 4;
        const quint32 from = qFromLittleEndian<quint32>(bytes.constData() + 24 + 4);
        const quint32 to = qFromLittleEndian<quint32>(bytes.constData() + 24 + 8);
        for (quint32 i = from; i < to; ++i)
            bytes[data + i] = char(0xFF);
        const TiledPicture picture(bytes);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.image().isNull());
        const QImage canvas = painted(picture, QRect(0, 0, 40, 20), 1);
        QCOMPARE(canvas.pixel(20, 5), kUnpainted);            // in the damaged tile
        QCOMPARE(canvas.pixel(5, 5), original.pixel(5, 5));   // in the first
        QCOMPARE(canvas.pixel(35, 18), original.pixel(35, 18)); // in the last
    }

    // Seeded byte flips and cuts: whatever the bytes, reading and painting stay within them
    // (the AddressSanitizer run makes any stray read fail).
    void mutatedBytesAreSafe()
    {
        const QByteArray good = packTiles(pattern(QSize(40, 20)), 16);
        QRandomGenerator random(20261213);
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes = good;
            const int flips = 1 + int(random.bounded(4));
            for (int f = 0; f < flips; ++f)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            if (random.bounded(4) == 0)
                bytes.truncate(random.bounded(int(bytes.size())));
            const TiledPicture picture(bytes);
            if (picture.isNull())
                continue;
            QVERIFY(picture.size().width() <= 8192 && picture.size().height() <= 8192);
            picture.image();
            if (picture.size().width() <= 64 && picture.size().height() <= 64)
                painted(picture, QRect(QPoint(0, 0), picture.size()), 1);
        }
    }
};

QTEST_GUILESS_MAIN(TiledPictureTest)
#include "tiled_picture_test.moc"
