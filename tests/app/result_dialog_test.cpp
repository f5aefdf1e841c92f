// The result dialog as every puzzle calls it.
#include "app/platform/sound_output.h"
#include "app/program_folder.h"
#include "app/result_dialog.h"
#include "tests/support/game_fixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class ResultDialogTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::ProgramFolderCopy> m_folder;
    platform::RecordingSound* m_sound = nullptr;

private slots:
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
        QTest::addRow("well done, mouse") << true << "You solved the puzzle in the fewest possible moves!" << false;
        QTest::addRow("not bad, keyboard") << false << "...but you required 4 attempts to solve the puzzle." << true;
        QTest::addRow("well done again") << true << "You've solved the Zizev Azevaz puzzle!" << true;
    }
    void callingSequence()
    {
        QFETCH(bool, welldone);
        QFETCH(QString, message);
        QFETCH(bool, byKeyboard);

        ResultDialog& win = frm_win();
        QPointer<ResultDialog> first = &win;
        win.setPicture(welldone ? win.img_welldone->pixmap() : win.img_notbad->pixmap());
        win.lbl_winmessage->setAlignment(Qt::AlignCenter);
        win.lbl_winmessage->setText(message);

        bool checked = false;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<ResultDialog*>(modal);
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCOMPARE(dialog->size(), QSize(392, 257));
            QCOMPARE(dialog->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
            QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
            const QImage expected = (welldone ? dialog->img_welldone : dialog->img_notbad)->pixmap().toImage();
            QCOMPARE(dialog->picture().toImage(), expected);
            QCOMPARE(dialog->lbl_winmessage->text(), message);
            QCOMPARE(dialog->lbl_winmessage->alignment(), Qt::AlignCenter);
            QVERIFY(dialog->lbl_winmessage->wordWrap());
            QCOMPARE(dialog->btn_OK->geometry(), QRect(155, 175, 71, 23));
            QCOMPARE(QApplication::focusWidget(), dialog->btn_OK);
            QTRY_VERIFY(!m_sound->calls.empty());
            checked = true;
            if (byKeyboard)
                QTest::keyClick(dialog->btn_OK, Qt::Key_Space);
            else
                QTest::mouseClick(dialog->btn_OK, Qt::LeftButton);
        });
        win.openModal();
        QTRY_VERIFY(checked && (!first || !first->isVisible()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);  // unloaded by OK
        const platform::RecordingSound::Call applause{
            platform::RecordingSound::Kind::File,
            programPath(QStringLiteral("SOUND/APPLAUS.WAV")).toStdString()};
        QCOMPARE(m_sound->calls.size(), std::size_t{1});
        QVERIFY(m_sound->calls.front() == applause);
    }

    void storedPictureIsTheSuccessPicture()
    {
        ResultDialog& win = frm_win();
        QCOMPARE(win.picture().toImage(), win.img_welldone->pixmap().toImage());
        QCOMPARE(win.lbl_winmessage->text(), QStringLiteral("None"));
        QVERIFY(win.img_welldone->pixmap().toImage() != win.img_notbad->pixmap().toImage());
        QCOMPARE(win.img_welldone->pixmap().size(), QSize(392, 257));
        delete &win;
    }
};

QTEST_MAIN(ResultDialogTest)
#include "result_dialog_test.moc"
