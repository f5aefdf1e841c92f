// The pictures of Zizev Azevaz as the build draws them: the X the cells show, the grid and
// fixed X's of the background, and the score strips beside the program.
#include "dravik_art.h"
#include "puzzles/convoy/convoy_rules.h"

#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>

namespace {

QImage picture(const QString& name)
{
    return dravik::art::read(dravik::art::path(name)).convertToFormat(QImage::Format_ARGB32);
}

bool isYellow(QRgb px)
{
    return qAlpha(px) == 255 && qRed(px) > 190 && qGreen(px) > 130 && qBlue(px) < 110;
}

bool isWater(QRgb px)
{
    return qBlue(px) > qRed(px) + 30 && qBlue(px) > 90;
}

} // namespace

class ConvoyArtTest : public QObject {
    Q_OBJECT
private slots:
    void xIsYellowOnClearGround();
    void backgroundHoldsOnlyTheFixedXs();
    void gridLinesRunBetweenTheCells();
    void stripShowsTheXsLeft_data();
    void stripShowsTheXsLeft();
};

void ConvoyArtTest::xIsYellowOnClearGround()
{
    const QImage x = picture(QStringLiteral("x_mark"));
    QCOMPARE(x.size(), QSize(convoy::kCellSize, convoy::kCellSize));
    // A clear band along every edge, so the grid lines under a cell stay in view.
    for (int y = 0; y < x.height(); ++y)
        for (int i = 0; i < x.width(); ++i) {
            if (y < 4 || y >= x.height() - 4 || i < 4 || i >= x.width() - 4)
                QVERIFY2(qAlpha(x.pixel(i, y)) == 0, qPrintable(QStringLiteral("not clear at %1,%2").arg(i).arg(y)));
        }
    QVERIFY(isYellow(x.pixel(32, 32)));
    QVERIFY(isYellow(x.pixel(20, 44)));
    QCOMPARE(qAlpha(x.pixel(32, 8)), 0);  // between the arms
}

void ConvoyArtTest::backgroundHoldsOnlyTheFixedXs()
{
    const QImage face = picture(QStringLiteral("background_3"));
    const QImage x = picture(QStringLiteral("x_mark"));
    for (int position = 0; position < convoy::kPositions; ++position) {
        const frame::Rect cell = convoy::cellPlace(position);
        const QPoint onArm(cell.left + 22, cell.top + 22);
        const bool fixed = std::find(convoy::FixedXs.begin(), convoy::FixedXs.end(), position) != convoy::FixedXs.end();
        const QRgb px = face.pixel(onArm);
        QVERIFY2(fixed ? isYellow(px) : isWater(px), qPrintable(QStringLiteral("position %1").arg(position)));
        // A fixed X is the very picture a placed X shows, in the same place.
        if (fixed)
            QCOMPARE(px, x.pixel(22, 22));
    }
}

void ConvoyArtTest::gridLinesRunBetweenTheCells()
{
    // Between two cells the background shows a light line; in a cell's middle, water.
    const QImage face = picture(QStringLiteral("background_3"));
    auto light = [&](int x, int y) {
        const QRgb px = face.pixel(x, y);
        return qRed(px) > 200 && qGreen(px) > 200 && qBlue(px) > 180;
    };
    for (std::size_t k = 1; k < convoy::kSide; ++k) {
        const int lineX = (convoy::ColumnLefts[k - 1] + convoy::kCellSize + convoy::ColumnLefts[k]) / 2;
        const int y = convoy::RowTops[2] + 20;
        QVERIFY2(light(lineX, y), qPrintable(QStringLiteral("column line %1 at x %2").arg(k).arg(lineX)));
        QVERIFY(isWater(face.pixel(convoy::ColumnLefts[k] + 32, y)));
        const int lineY = (convoy::RowTops[k - 1] + convoy::kCellSize + convoy::RowTops[k]) / 2;
        const int x = convoy::ColumnLefts[3] + 20;
        QVERIFY2(light(x, lineY), qPrintable(QStringLiteral("row line %1 at y %2").arg(k).arg(lineY)));
    }
}

void ConvoyArtTest::stripShowsTheXsLeft_data()
{
    QTest::addColumn<int>("left");
    for (int n = 0; n <= convoy::XsToPlace; ++n)
        QTest::addRow("3/X/%d.gif", n) << n;
}

void ConvoyArtTest::stripShowsTheXsLeft()
{
    QFETCH(int, left);
    QImageReader reader(QStringLiteral(DRAVIK_TEST_GAME_DIR "/3/X/%1.gif").arg(left));
    const QImage strip = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(strip.size(), QSize(convoy::kScoreStrip.width, convoy::kScoreStrip.height));
    // Ten places down the strip; count those that show a yellow X.
    int lit = 0;
    for (int slot = 0; slot < 10; ++slot) {
        int yellow = 0;
        for (int y = 8 + 20 * slot; y < 23 + 20 * slot; ++y)
            for (int x = 4; x < 19; ++x)
                yellow += isYellow(strip.pixel(x, y));
        lit += yellow > 20;
    }
    QCOMPARE(lit, left);
}

QTEST_MAIN(ConvoyArtTest)
#include "convoy_art_test.moc"
