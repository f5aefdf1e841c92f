// On a screen of device-pixel ratio 2 (this test runs with QT_SCALE_FACTOR=2) the windows
// paint the double-size pictures at their logical places, and the pictures beside the
// program take their double-size copies only when these are sound.
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/frame_layout.h"
#include "app/hand_cursor.h"
#include "app/program_files.h"
#include "app/result_dialog.h"
#include "assets/dravik_art.h"
#include "tests/support/game_fixture.h"
#include "tests/support/sharpness.h"

#include <QBuffer>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Pixels only: the ratio a picture carries is checked where it matters.
QImage pixels(QImage image)
{
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage part(const QImage& image, const QRect& rect)
{
    return pixels(image.copy(rect));
}

QImage picture(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

} // namespace

class SharpTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ProgramFolderCopy> m_folder;
    QPointer<BoardWindow> m_window;

private slots:
    void initTestCase()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        testing::recordSound();
        testing::registerFrameOnlyWindows();
    }

    void cleanup()
    {
        if (m_window)
            m_window->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void windowPaintsDoubleSizeArt_data()
    {
        QTest::addColumn<int>("puzzle");
        for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n)
            QTest::addRow("puzzle %d", n) << n;
    }
    // The face grabbed at ratio 2 holds the double-size background pixel for pixel, laid
    // out in logical pixels and sharper than the small one enlarged; the page shown is a
    // double-size picture.
    void windowPaintsDoubleSizeArt()
    {
        QFETCH(int, puzzle);
        Forms::switchTo(puzzle);
        m_window = Forms::current();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(m_window->size(), QSize(786, 494));
        QCOMPARE(m_window->img_instruct->geometry(), QRect(17, 105, 250, 310));

        const QImage face = m_window->face()->grab().toImage();
        QCOMPARE(face.size(), QSize(786 * 2, 474 * 2));
        QCOMPARE(m_window->img_instruct->pixmap().devicePixelRatio(), 2.0);

        // The title and number at the top left: nothing covers the background there.
        const QImage background = dravik::art::read(dravik::art::path2x(QStringLiteral("background_%1").arg(puzzle)));
        const QRect title(0, 0, 2 * 250, 2 * 90);
        QCOMPARE(part(face, title), part(background, title));

        const QImage small = dravik::art::read(dravik::art::path(QStringLiteral("background_%1").arg(puzzle)));
        const testing::SharpnessReport r = testing::compareSharpness(part(face, title), part(small, QRect(0, 0, 250, 90)));
        QVERIFY2(r.meanDifference < 8 && r.detailRatio > 1.5 && r.blockShare > 0.01, qPrintable(r.text()));

        const QRect page(2 * 17, 2 * 105, 2 * 250, 2 * 310);
        QCOMPARE(part(face, page), pixels(QImage(m_folder->path(QStringLiteral("%1/1@2x.gif").arg(puzzle)))));
    }

    // The result dialog's heading, like the face, is the double-size picture.
    void resultDialogIsSharp_data()
    {
        QTest::addColumn<bool>("welldone");
        QTest::newRow("welldone") << true;
        QTest::newRow("notbad") << false;
    }
    void resultDialogIsSharp()
    {
        QFETCH(bool, welldone);
        const QString name = welldone ? QStringLiteral("welldone") : QStringLiteral("notbad");
        ResultDialog& win = frm_win();
        win.setPicture(welldone ? win.img_welldone->pixmap() : win.img_notbad->pixmap());
        const QImage shown = win.grab().toImage();
        win.btn_OK_Click();
        QCOMPARE(shown.size(), QSize(2 * 392, 2 * 257));
        // The heading, above the message and the button.
        const QRect heading(0, 0, 2 * 392, 2 * 85);
        QCOMPARE(part(shown, heading), part(dravik::art::read(dravik::art::path2x(name)), heading));
        const testing::SharpnessReport r =
            testing::compareSharpness(part(shown, heading), part(dravik::art::read(dravik::art::path(name)), QRect(0, 0, 392, 85)));
        QVERIFY2(r.meanDifference < 8 && r.detailRatio > 1.5 && r.blockShare > 0.01, qPrintable(r.text()));
    }

    // The pointer is the double-size hand, its hot spot on the fingertip in the cursor's
    // own pixels: that is how the display takes a bitmap cursor.
    void handCursorIsDoubleSize()
    {
        const QCursor& cursor = handCursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        const QImage bits = cursor.bitmap().toImage();
        const QImage mask = cursor.mask().toImage();
        QCOMPARE(bits.size(), QSize(2 * frame::kHandSide, 2 * frame::kHandSide));
        const QPoint tip(2 * frame::kHandHotX, 2 * frame::kHandHotY);
        QCOMPARE(cursor.hotSpot(), tip);
        // Black and opaque at the fingertip, clear just above it.
        QCOMPARE(bits.pixelIndex(tip), 1);
        QCOMPARE(mask.pixelIndex(tip), 1);
        QCOMPARE(mask.pixelIndex(tip - QPoint(0, 1)), 0);
    }

    void programPictureTakesOnlySoundDoubles_data()
    {
        QTest::addColumn<QByteArray>("oneX");
        QTest::addColumn<QByteArray>("twoX");
        QTest::addColumn<QSize>("deviceSize");  // empty: no picture
        QTest::addColumn<qreal>("ratio");
        const QByteArray small = pngBytes(picture(10, 12, Qt::red));
        const QByteArray big = pngBytes(picture(20, 24, Qt::blue));
        QTest::newRow("double beside it") << small << big << QSize(20, 24) << 2.0;
        QTest::newRow("no double") << small << QByteArray() << QSize(10, 12) << 1.0;
        QTest::newRow("double is garbage") << small << QByteArray("GIF89a\x01\x02garbage") << QSize(10, 12) << 1.0;
        QTest::newRow("double of the wrong size") << small << pngBytes(picture(21, 24, Qt::blue)) << QSize(10, 12)
                                                  << 1.0;
        QTest::newRow("only the double") << QByteArray() << big << QSize() << 0.0;
    }
    void programPictureTakesOnlySoundDoubles()
    {
        QFETCH(QByteArray, oneX);
        QFETCH(QByteArray, twoX);
        QFETCH(QSize, deviceSize);
        QFETCH(qreal, ratio);
        const testing::ProgramFolderCopy folder;
        folder.remove(QStringLiteral("2/3.gif"));
        folder.remove(QStringLiteral("2/3@2x.gif"));
        if (!oneX.isEmpty())
            folder.write(QStringLiteral("2/3.gif"), oneX);
        if (!twoX.isEmpty())
            folder.write(QStringLiteral("2/3@2x.gif"), twoX);
        const QPixmap shown = loadProgramPicture(QStringLiteral("2/3.gif"));
        if (deviceSize.isEmpty()) {
            QVERIFY(shown.isNull());
            return;
        }
        QCOMPARE(shown.size(), deviceSize);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(10, 12));
    }

    void ratiosBetweenTakeTheDoubleResampled_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("deviceSize");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("1") << 1.0 << QSize(40, 20) << qRgb(255, 0, 0);
        QTest::newRow("1.25") << 1.25 << QSize(50, 25) << qRgb(0, 0, 255);
        QTest::newRow("1.5") << 1.5 << QSize(60, 30) << qRgb(0, 0, 255);
        QTest::newRow("2") << 2.0 << QSize(80, 40) << qRgb(0, 0, 255);
        QTest::newRow("3") << 3.0 << QSize(120, 60) << qRgb(0, 0, 255);
    }
    // Painted at the device size the screen needs, so nothing stretches it on each paint.
    void ratiosBetweenTakeTheDoubleResampled()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, deviceSize);
        QFETCH(QRgb, colour);
        const QPixmap p = dravik::art::forRatio(picture(40, 20, Qt::red), picture(80, 40, Qt::blue), ratio);
        QCOMPARE(p.size(), deviceSize);
        QCOMPARE(p.devicePixelRatio(), ratio);
        QCOMPARE(p.deviceIndependentSize(), QSizeF(40, 20));
        QCOMPARE(p.toImage().pixel(deviceSize.width() / 2, deviceSize.height() / 2), colour);
    }
};

QTEST_MAIN(SharpTest)
#include "sharp_test.moc"
