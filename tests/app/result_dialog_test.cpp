// The result dialog as every puzzle calls it.
#include "app/frame_layout.h"
#include "app/platform/sound_output.h"
#include "app/program_folder.h"
#include "app/result_dialog.h"
#include "tests/support/game_fixture.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {
// Converts a frame::Rect, given as left, top, width and height, to a QRect, whose right edge is
// then left + width - 1.
QRect rect(const frame::Rect& r)
{
    return QRect(r.left, r.top, r.width, r.height);
}
} // namespace

class ResultDialogTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::ProgramFolderCopy> m_folder;
    // Points at the sound recorder testing::recordSound hands back; the tests read its calls to
    // see what the dialog played.
    platform::RecordingSound* m_sound = nullptr;

private slots:
    // Runs before every row: a fresh program folder copy, and the recorder pointer taken again.
    void init()
    {
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        m_sound = &testing::recordSound();
    }

    // Each call shows a freshly loaded dialog with the caller's picture and message,
    // cheers, and goes away with OK, by mouse or by keyboard.
    void callingSequence_data()
    {
        QTest::addColumn<bool>("welldone");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("byKeyboard");
        // welldone picks the success picture or the other one; byKeyboard picks Space on OK over a
        // left click.
        QTest::addRow("well done, mouse") << true << "You solved the puzzle in the fewest possible moves!" << false;
        QTest::addRow("not bad, keyboard") << false << "...but you required 4 attempts to solve the puzzle." << true;
        QTest::addRow("well done again") << true << "You've solved the Zizev Azevaz puzzle!" << true;
    }
    void callingSequence()
    {
        QFETCH(bool, welldone);
        QFETCH(QString, message);
        QFETCH(bool, byKeyboard);

        // frm_win hands back a dialog; first watches it and turns null once that dialog is
        // deleted.
        ResultDialog& win = frm_win();
        QPointer<ResultDialog> first = &win;
        win.setPicture(welldone ? win.img_welldone->pixmap() : win.img_notbad->pixmap());
        win.lbl_winmessage->setText(message);

        bool checked = false;
        // The checks run in the callback whenModal calls with the modal window while the dialog is
        // up; checked records that they ran.
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<ResultDialog*>(modal);
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // 392 by 257 is also the size of the success picture, as the last test shows.
            QCOMPARE(dialog->size(), QSize(392, 257));
            QCOMPARE(dialog->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
            QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
            const QImage expected = (welldone ? dialog->img_welldone : dialog->img_notbad)->pixmap().toImage();
            QCOMPARE(dialog->picture().toImage(), expected);
            QCOMPARE(dialog->lbl_winmessage->text(), message);
            QCOMPARE(dialog->lbl_winmessage->alignment(), Qt::AlignHCenter | Qt::AlignTop);
            QVERIFY(dialog->lbl_winmessage->wordWrap());
            QCOMPARE(dialog->lbl_winmessage->geometry(), rect(frame::kResultMessage));
            // Both the literal and the frame constant are compared, so kResultOk stays pinned at
            // 155, 175, 71 by 23.
            QCOMPARE(dialog->btn_OK->geometry(), QRect(155, 175, 71, 23));
            QCOMPARE(dialog->btn_OK->geometry(), rect(frame::kResultOk));
            QCOMPARE(QApplication::focusWidget(), dialog->btn_OK);
            // Polls rather than checks once, so a sound started after the window is exposed still
            // counts.
            QTRY_VERIFY(!m_sound->calls.empty());
            checked = true;
            // Clicking OK, by Space or by mouse, is what dismisses the dialog; without it the
            // dialog stays up.
            if (byKeyboard)
                QTest::keyClick(dialog->btn_OK, Qt::Key_Space);
            else
                QTest::mouseClick(dialog->btn_OK, Qt::LeftButton);
        });
        win.openModal();
        // Waits until the callback ran and the dialog is hidden or already deleted.
        QTRY_VERIFY(checked && (!first || !first->isVisible()));
        // Delivers pending deferred deletions now, so the QPointer check below sees whether OK
        // deleted the dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);  // unloaded by OK
        const platform::RecordingSound::Call applause{
            platform::RecordingSound::Kind::File,
            programPath(QStringLiteral("SOUND/APPLAUS.WAV")).toStdString()};
        // Exactly one sound, the applause file in the program folder, whichever picture was shown.
        QCOMPARE(m_sound->calls.size(), std::size_t{1});
        QVERIFY(m_sound->calls.front() == applause);
    }

    // Every message is centred across its label and starts at its top, just under the
    // heading; the short ones stay on one line, the long ones wrap and still fit.
    void messagePlace_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lines");
        // The two puzzle-name messages fit on one line; every other message wraps to two.
        QTest::newRow("zizev azevaz") << "You've solved the Zizev Azevaz puzzle!" << 1;
        QTest::newRow("dediv ozorav") << "You've solved the Dediv Ozorav puzzle!" << 1;
        QTest::newRow("first attempt") << "You solved the puzzle on your first attempt!" << 2;
        QTest::newRow("second attempt") << "You solved the puzzle on your second attempt!" << 2;
        QTest::newRow("third attempt") << "You solved the puzzle on your third attempt!" << 2;
        QTest::newRow("most attempts") << "...but you required 32767 attempts to solve the puzzle." << 2;
        QTest::newRow("fewest moves") << "You solved the puzzle in the fewest possible moves!" << 2;
        QTest::newRow("more moves") << "...but you did not solve the puzzle in the fewest number of moves." << 2;
    }
    void messagePlace()
    {
        QFETCH(QString, message);
        QFETCH(int, lines);
        ResultDialog& win = frm_win();
        win.lbl_winmessage->setText(message);
        // QWidget::grab renders the dialog without showing it; RGB32 gives opaque pixels for the
        // grey threshold below.
        const QImage shown = win.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The metrics are copied before the dialog is deleted on the next line.
        const QFontMetrics metrics(win.lbl_winmessage->font());
        delete &win;

        // The ink of the message, found on the white under the heading.
        const QRect area = rect(frame::kResultMessage);
        // A null QRect united with a pixel gives that pixel, so ink grows to the bounding box of
        // every pixel darker than grey 200.
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(shown.pixel(x, y)) < 200)
                    ink |= QRect(x, y, 1, 1);
        // With no ink, the position checks below would have nothing to measure.
        QVERIFY(!ink.isEmpty());
        // Nothing of it runs outside the label.
        for (int y = area.top() - 8; y <= area.bottom() + 8; ++y)
            for (int x = area.left() - 8; x <= area.right() + 8; ++x)
                if (!area.contains(x, y))
                    QVERIFY2(qGray(shown.pixel(x, y)) >= 200, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        // At the top: the tallest letters begin where the first line's ascent allows.
        QVERIFY2(ink.top() - area.top() <= metrics.ascent() - metrics.capHeight() + 1,
                 qPrintable(QStringLiteral("text begins at y %1").arg(ink.top())));
        // Centring: left and right margins may differ by 3 pixels at most; ink from 20 to 289 in
        // an area from 10 to 300 has margins 10 and 11.
        QVERIFY2(std::abs(ink.left() - area.left() - (area.right() - ink.right())) <= 3,
                 qPrintable(QStringLiteral("ink from x %1 to %2").arg(ink.left()).arg(ink.right())));
        // The first line gives about one ascent of ink and each further line one lineSpacing, with
        // half a spacing absorbing descenders: with ascent 13 and spacing 16, ink 12 high gives 1
        // + 7/16 = 1 line and 28 high gives 1 + 23/16 = 2.
        const int inkLines = 1 + (ink.height() - metrics.ascent() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
        QCOMPARE(inkLines, lines);
    }

    void storedPictureIsTheSuccessPicture()
    {
        ResultDialog& win = frm_win();
        // A dialog no caller has touched shows the success picture and the text "None".
        QCOMPARE(win.picture().toImage(), win.img_welldone->pixmap().toImage());
        QCOMPARE(win.lbl_winmessage->text(), QStringLiteral("None"));
        // The two pictures must differ, or the picture checks in callingSequence could not tell
        // their rows apart.
        QVERIFY(win.img_welldone->pixmap().toImage() != win.img_notbad->pixmap().toImage());
        // The success picture is exactly the dialog's 392 by 257.
        QCOMPARE(win.img_welldone->pixmap().size(), QSize(392, 257));
        delete &win;
    }
};

// QTEST_MAIN builds the application and runs each private slot, the _data slots feeding rows to
// their tests.
QTEST_MAIN(ResultDialogTest)
#include "result_dialog_test.moc"
