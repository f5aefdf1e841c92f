// The Vuduzu'd Evozad pictures as the window gets them: every bishop picture matches the
// board drawn under its squares, so a square looks the same with or without a bishop.
#include "dravik_art.h"
#include "puzzles/bishops/bishops_layout.h"
#include "puzzles/bishops/bishops_rules.h"

#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

QImage load(const QString& name)
{
    QImageReader reader(dravik::art::path(name), "png");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

QString pictureName(bool black, bool light, bool framed)
{
    return QStringLiteral("bishop_%1_%2%3")
        .arg(black ? QStringLiteral("black") : QStringLiteral("white"),
             light ? QStringLiteral("light") : QStringLiteral("hatched"),
             framed ? QStringLiteral("_framed") : QString());
}

int lightness(QRgb px)
{
    return qGray(px);
}

} // namespace

class BishopsArtTest : public QObject {
    Q_OBJECT
private slots:
    void bishopPictures_data();
    void bishopPictures();
    void boardUnderTheSquares();
    void refusalX();
};

void BishopsArtTest::bishopPictures_data()
{
    QTest::addColumn<bool>("black");
    QTest::addColumn<bool>("light");
    for (const bool black : {true, false})
        for (const bool light : {true, false})
            QTest::addRow("%s on %s", black ? "black" : "white", light ? "light" : "hatched") << black << light;
}

void BishopsArtTest::bishopPictures()
{
    QFETCH(bool, black);
    QFETCH(bool, light);
    const QImage plain = load(pictureName(black, light, false));
    const QImage framed = load(pictureName(black, light, true));
    const QImage board = load(QStringLiteral("background_5"));
    const QSize size(bishops::SquareWidth, bishops::SquareHeight);
    QCOMPARE(plain.size(), size);
    QCOMPARE(framed.size(), size);

    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            QCOMPARE(qAlpha(plain.pixel(x, y)), 255);
            QCOMPARE(qAlpha(framed.pixel(x, y)), 255);
        }

    // Above the bishop the picture is the board's own ground, pixel for pixel, on every
    // square of its shade.
    int squares = 0;
    for (int n = 1; n <= bishops::kSquares; ++n) {
        if (bishops::isLightSquare(n) != light)
            continue;
        ++squares;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < size.width(); ++x)
                QVERIFY2(plain.pixel(x, y) == board.pixel(bishops::squareLeft(n) + x, bishops::squareTop(n) + y),
                         qPrintable(QStringLiteral("square %1 at %2,%3").arg(n).arg(x).arg(y)));
    }
    QCOMPARE(squares, 10);

    // The bishop's colour shows in the middle of its mitre.
    const QRgb mitre = plain.pixel(size.width() / 2 - 6, 36);
    QVERIFY2(black ? lightness(mitre) < 90 : lightness(mitre) > 190, qPrintable(QString::number(lightness(mitre))));

    // The framed picture is the plain one with an orange frame round the edge.
    const QRgb edge = framed.pixel(3, size.height() / 2);
    QVERIFY(qRed(edge) > 200 && qGreen(edge) > 100 && qGreen(edge) < 170 && qBlue(edge) < 80);
    for (int y = 10; y < size.height() - 10; ++y)
        for (int x = 10; x < size.width() - 10; ++x)
            QCOMPARE(framed.pixel(x, y), plain.pixel(x, y));
}

void BishopsArtTest::boardUnderTheSquares()
{
    const QImage board = load(QStringLiteral("background_5"));
    QCOMPARE(board.size(), QSize(786, 474));
    // Each shade is one picture repeated: every light square matches square 1, every
    // hatched one square 2; and the two shades differ.
    auto sameSquare = [&board](int a, int b) {
        for (int y = 0; y < bishops::SquareHeight; ++y)
            for (int x = 0; x < bishops::SquareWidth; ++x)
                if (board.pixel(bishops::squareLeft(a) + x, bishops::squareTop(a) + y) !=
                    board.pixel(bishops::squareLeft(b) + x, bishops::squareTop(b) + y))
                    return false;
        return true;
    };
    for (int n = 3; n <= bishops::kSquares; ++n)
        QVERIFY2(sameSquare(n, bishops::isLightSquare(n) ? 1 : 2), qPrintable(QString::number(n)));
    QVERIFY(!sameSquare(1, 2));
    // The frame hugs the board: the pixel just outside each edge is not a square's.
    const QRgb ground = board.pixel(bishops::BoardLeft, bishops::BoardTop);
    QVERIFY(board.pixel(bishops::BoardLeft - 1, bishops::BoardTop) != ground);
    QVERIFY(board.pixel(bishops::BoardLeft, bishops::BoardTop - 1) != ground);
    QVERIFY(lightness(board.pixel(bishops::BoardLeft + bishops::BoardWidth, 200)) < 120);
    QVERIFY(lightness(board.pixel(500, bishops::BoardTop + bishops::BoardHeight)) < 120);
}

void BishopsArtTest::refusalX()
{
    const QImage x = load(QStringLiteral("bishop_x"));
    QCOMPARE(x.size(), QSize(bishops::SquareWidth, bishops::SquareHeight));
    for (const QPoint corner : {QPoint(0, 0), QPoint(78, 0), QPoint(0, 79), QPoint(78, 79), QPoint(39, 5)})
        QCOMPARE(qAlpha(x.pixel(corner)), 0);
    const QRgb centre = x.pixel(39, 40);
    QCOMPARE(qAlpha(centre), 255);
    QVERIFY(lightness(centre) < 40);
    // A white outline round the black strokes.
    int white = 0;
    for (int y = 0; y < x.height(); ++y)
        for (int i = 0; i < x.width(); ++i)
            white += x.pixel(i, y) == qRgba(255, 255, 255, 255);
    QVERIFY(white > 60);
}

QTEST_GUILESS_MAIN(BishopsArtTest)
#include "bishops_art_test.moc"
