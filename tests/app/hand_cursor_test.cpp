// The hand each windowing platform can show: Qt's Wayland plugin draws only colour
// cursors (a bitmap one is invisible there), X11 takes the two-colour bitmap as it is.
#include "app/frame_layout.h"
#include "app/hand_cursor.h"

#include <QBitmap>
#include <QTest>

class HandCursorTest : public QObject {
    Q_OBJECT
private slots:
    void kindPerPlatform_data();
    void kindPerPlatform();
};

void HandCursorTest::kindPerPlatform_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("colour");
    for (const qreal ratio : {1.0, 2.0}) {
        const QByteArray at = ratio == 1.0 ? " at 1" : " at 2";
        QTest::newRow("xcb" + at) << QStringLiteral("xcb") << ratio << false;
        QTest::newRow("wayland" + at) << QStringLiteral("wayland") << ratio << true;
        QTest::newRow("wayland-egl" + at) << QStringLiteral("wayland-egl") << ratio << true;
        QTest::newRow("offscreen" + at) << QStringLiteral("offscreen") << ratio << false;
    }
}

void HandCursorTest::kindPerPlatform()
{
    QFETCH(QString, platform);
    QFETCH(qreal, ratio);
    QFETCH(bool, colour);
    const QCursor cursor = makeHandCursor(platform, ratio);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    const int factor = ratio >= 1.5 ? 2 : 1;
    const QPoint tip(frame::kHandHotX * factor, frame::kHandHotY * factor);  // in the art's own pixels
    if (colour) {
        const QPixmap pixmap = cursor.pixmap();
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), QSize(frame::kHandSide * factor, frame::kHandSide * factor));
        QCOMPARE(pixmap.devicePixelRatio(), qreal(factor));
        // The hot spot in logical pixels: the fingertip at any ratio.
        QCOMPARE(cursor.hotSpot(), QPoint(frame::kHandHotX, frame::kHandHotY));
        const QImage image = pixmap.toImage();
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.pixel(tip), qRgba(0, 0, 0, 255));
        QCOMPARE(qAlpha(image.pixel(tip - QPoint(0, 1))), 0);
    } else {
        QVERIFY(cursor.pixmap().isNull());
        const QImage bits = cursor.bitmap().toImage();
        const QImage mask = cursor.mask().toImage();
        QCOMPARE(bits.size(), QSize(frame::kHandSide * factor, frame::kHandSide * factor));
        // The display takes a bitmap's hot spot unscaled: in the cursor's own pixels.
        QCOMPARE(cursor.hotSpot(), tip);
        QCOMPARE(bits.pixelIndex(tip), 1);
        QCOMPARE(mask.pixelIndex(tip), 1);
        QCOMPARE(mask.pixelIndex(tip - QPoint(0, 1)), 0);
    }
}

QTEST_MAIN(HandCursorTest)
#include "hand_cursor_test.moc"
