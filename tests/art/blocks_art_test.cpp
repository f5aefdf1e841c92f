// The pictures of Dediv Ozorav as the window shows them: the seventeen block pictures and
// the cross drawn under the eight places.
#include "dravik_art.h"
#include "puzzles/blocks/blocks_rules.h"

#include <QImage>
#include <QTest>

namespace {

QImage picture(const QString& name)
{
    return dravik::art::read(dravik::art::path(name)).convertToFormat(QImage::Format_ARGB32);
}

QImage block(int index)
{
    return picture(QStringLiteral("block_%1").arg(index));
}

bool isOrange(QRgb c)
{
    return qRed(c) >= 150 && qRed(c) > qGreen(c) + 40 && qGreen(c) > qBlue(c) + 30;
}

bool isDark(QRgb c)
{
    return qGray(c) < 110;
}

} // namespace

class BlocksArtTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureFitsAPlace();
    void emptyPlaceIsClear();
    void pickedDiffersOnlyInItsFrame_data();
    void pickedDiffersOnlyInItsFrame();
    void lettersAreDistinct();
    void outlinesLieUnderThePlaces();
};

void BlocksArtTest::everyPictureFitsAPlace()
{
    for (int k = 0; k < blocks::kPictures; ++k) {
        const QImage img = block(k);
        QVERIFY2(!img.isNull(), qPrintable(QStringLiteral("block_%1").arg(k)));
        QCOMPARE(img.size(), QSize(blocks::kPlaceSize, blocks::kPlaceSize));
    }
}

void BlocksArtTest::emptyPlaceIsClear()
{
    const QImage img = block(0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QCOMPARE(qAlpha(img.pixel(x, y)), 0);
}

void BlocksArtTest::pickedDiffersOnlyInItsFrame_data()
{
    QTest::addColumn<int>("letter");
    for (int k = 1; k <= blocks::kPlaces; ++k)
        QTest::addRow("%c", 'A' + k - 1) << k;
}

void BlocksArtTest::pickedDiffersOnlyInItsFrame()
{
    QFETCH(int, letter);
    const QImage plain = block(letter);
    const QImage picked = block(letter + blocks::Highlighted);
    // The same opaque tile with the letter inside, and a margin on the top and left where
    // the place's outline stays in sight.
    QCOMPARE(plain.copy(14, 14, 64, 64), picked.copy(14, 14, 64, 64));
    for (const QImage& img : {plain, picked}) {
        QCOMPARE(qAlpha(img.pixel(46, 46)), 255);
        for (int i = 0; i < blocks::kPlaceSize; ++i) {
            QCOMPARE(qAlpha(img.pixel(i, 1)), 0);
            QCOMPARE(qAlpha(img.pixel(1, i)), 0);
        }
    }
    // Midway along each side: a thin dark frame when plain, orange when picked.
    for (const QPoint& edge : {QPoint(46, 4), QPoint(4, 46), QPoint(87, 46), QPoint(46, 87)}) {
        QVERIFY2(isDark(plain.pixel(edge)), qPrintable(QStringLiteral("plain at %1,%2").arg(edge.x()).arg(edge.y())));
        QVERIFY2(isOrange(picked.pixel(edge)),
                 qPrintable(QStringLiteral("picked at %1,%2: %3").arg(edge.x()).arg(edge.y()).arg(picked.pixel(edge), 8, 16)));
    }
}

void BlocksArtTest::lettersAreDistinct()
{
    for (int a = 1; a <= blocks::kPlaces; ++a) {
        // A dark letter on a light tile: some dark ink in the middle, light all round it.
        const QImage tile = block(a);
        int ink = 0;
        for (int y = 20; y < 72; ++y)
            for (int x = 20; x < 72; ++x)
                ink += isDark(tile.pixel(x, y));
        QVERIFY2(ink > 300, qPrintable(QString::number(ink)));
        QVERIFY(!isDark(tile.pixel(12, 12)));
        for (int b = a + 1; b <= blocks::kPlaces; ++b)
            QVERIFY(tile != block(b));
    }
}

void BlocksArtTest::outlinesLieUnderThePlaces()
{
    const QImage face = picture(QStringLiteral("background_4"));
    QCOMPARE(face.size(), QSize(786, 474));
    const int last = blocks::kPlaceSize - 1;
    for (int p = 1; p <= blocks::kPlaces; ++p) {
        const int left = blocks::PlacePlaces[static_cast<std::size_t>(p - 1)][0];
        const int top = blocks::PlacePlaces[static_cast<std::size_t>(p - 1)][1];
        // The outline runs along the first and last pixel rows and columns of the place,
        // where a block leaves the margin clear, and the inside is lighter.
        for (const QPoint& at : {QPoint(left + 46, top), QPoint(left, top + 46), QPoint(left + last, top + 46),
                                 QPoint(left + 46, top + last)}) {
            QVERIFY2(isDark(face.pixel(at)), qPrintable(QStringLiteral("place %1 at %2,%3").arg(p).arg(at.x()).arg(at.y())));
            QVERIFY(!isDark(face.pixel(at + QPoint(at.x() == left ? 2 : at.x() == left + last ? -2 : 0,
                                                    at.y() == top ? 2 : at.y() == top + last ? -2 : 0))));
        }
        QVERIFY(!isDark(face.pixel(left + 46, top + 46)));
    }
}

QTEST_GUILESS_MAIN(BlocksArtTest)
#include "blocks_art_test.moc"
