// Dediv Ozorav's window played with real mouse events against a copy of the program folder.
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/frame_only_window.h"
#include "app/hand_cursor.h"
#include "app/platform/sound_output.h"
#include "app/program_values.h"
#include "puzzles/blocks/blocks_window.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

using blocks::Arrangement;

// Registers Arrangement with Qt's meta-type system, which the QTest::addColumn<Arrangement> and
// QFETCH(Arrangement, ...) calls in the data-driven tests below need.
Q_DECLARE_METATYPE(Arrangement)

namespace {

using testing::PauseHookClock;
using testing::ResultSeen;

// The order the window is expected to show on load and after each completed deal, with letters A
// to H on places 1 to 8.
constexpr Arrangement kStart{1, 2, 3, 4, 5, 6, 7, 8};
// The winning order, read place by place as B; F H E; D A C; G. swapInto reaches it from kStart in
// exactly five swaps, which playTo checks.
constexpr Arrangement kGoal{2, 6, 8, 5, 4, 1, 3, 7};

} // namespace

// Drives a freshly opened blocks window through real mouse clicks and menu actions. Each check
// compares its state, pictures and cursor against the rules model, the click sounds recorded, and
// the pauses the clock hook counts.
class BlocksWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadShowsStartArrangement();
    void pickAndPutDownAreSilent();
    void swap_data();
    void swap();
    void scriptedGameMatchesTheRules();
    void playTo_data();
    void playTo();
    void pressOnOnePlaceReleaseOnAnother();
    void newGameDealsAfresh();
    void newGameAfterWin();
    void newGameDuringDeal();
    void unloadDuringDeal_data();
    void unloadDuringDeal();
    void otherPuzzleChosenDuringDeal();
    void unloadWhileResultShown();

private:
    // Looks up the widget for a 1-based place. brd_array is indexed directly by p, so slot 0 is
    // never used here.
    ClickPicture* place(int p) const { return m_window->brd_array[static_cast<std::size_t>(p)]; }
    // Presses and releases at the centre of the place, so the widget sees one complete click.
    void click(int p) { QTest::mouseClick(place(p), Qt::LeftButton, {}, place(p)->rect().center()); }
    // Counts only click sounds among the recorded calls, so the tests can match them one-for-one
    // with swaps and dealt blocks.
    int clickSounds() const { return testing::clickSoundsPlayed(*m_sound); }
    // Reports whether the window shows the hand cursor once the mouse enters place p.
    bool handOver(int p);
    // Checks every place against the window's recorded picture index and against the pixmap that
    // is actually shown.
    void verifyPicturesAgree() const;
    // Asserts that all eight places share the same clickable flag.
    void verifyClickable(bool clickable) const;
    // Swaps by clicks, place by place, until `target` stands; returns the swaps made.
    int swapInto(const Arrangement& target);

    // Created once for the whole test case, so the sound recorder, the pause clock and the program
    // folder copy persist across tests; only the window is reopened each time.
    std::unique_ptr<testing::WindowTestBench> m_bench;
    platform::RecordingSound* m_sound = nullptr;
    PauseHookClock* m_clock = nullptr;
    // QPointer becomes null when the window is destroyed, which lets the unload tests check
    // destruction and lets cleanup delete it without deleting twice.
    QPointer<BlocksWindow> m_window;
};

void BlocksWindowTest::initTestCase()
{
    m_bench = std::make_unique<testing::WindowTestBench>();
    m_sound = m_bench->sound;
    m_clock = m_bench->clock;
    // Fails early if the folder copy lacks the click sound, since the sound counts below would
    // otherwise mean nothing.
    QVERIFY(!m_bench->folder.read(QStringLiteral("SOUND/CLICK.WAV")).isEmpty());
}

void BlocksWindowTest::init()
{
    m_window = m_bench->open<BlocksWindow>();
    QVERIFY(m_window);
    // A window that loaded no click sound would make every clickSounds() comparison pass or fail
    // for the wrong reason.
    QVERIFY(!ClickSound.empty());
}

void BlocksWindowTest::cleanup()
{
    // Clears any pause hook left by a test, so that it cannot act on the next test's window.
    m_clock->onPause = nullptr;
    testing::cancelModalWatchers();
    // Deleting a null QPointer does nothing, so this is harmless after a test that has already
    // unloaded the window.
    delete m_window;
    // Flushes pending deleteLater calls now, so no destroyed window is still waiting when init
    // opens the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool BlocksWindowTest::handOver(int p)
{
    // Off the board first, so that entering the place is a real enter.
    QTest::mouseMove(m_window->face(), QPoint(5, 5));
    QTest::mouseMove(place(p), place(p)->rect().center());
    // The check reads the cursor on the top-level window handle, not on the place widget, because
    // that cursor is what actually appears on screen.
    return m_window->windowHandle()->cursor().shape() == handCursor().shape();
}

// Pictures are indexed so that 0 is empty; the pick test expects a picked letter c to show picture
// c + 8.
void BlocksWindowTest::verifyPicturesAgree() const
{
    for (int p = 1; p <= blocks::kPlaces; ++p) {
        const int picture = blocks::pictureOf(m_window->Places, p);
        QCOMPARE(m_window->shownPicture(p), picture);
        // Comparing cache keys proves the place holds the same pixmap object as the stored
        // picture, not merely one that looks alike.
        QCOMPARE(place(p)->pixmap().cacheKey(), m_window->img_array1[static_cast<std::size_t>(picture)].cacheKey());
    }
}

void BlocksWindowTest::verifyClickable(bool clickable) const
{
    for (int p = 1; p <= blocks::kPlaces; ++p)
        QCOMPARE(place(p)->isClickable(), clickable);
}

// Fixes places from left to right: at place p it finds the wanted letter at q and clicks p, then
// q, to swap them. Earlier places are already correct, so q is always later than p, and there are
// at most seven swaps. Nothing may be picked when it is called. For kGoal: (1,2) (2,6) (3,8) (4,5)
// (7,8) gives 5 swaps.
int BlocksWindowTest::swapInto(const Arrangement& target)
{
    int swaps = 0;
    for (int p = 1; p <= blocks::kPlaces; ++p) {
        // Read again on every pass, because each pair of clicks reorders the letters.
        const auto& letters = m_window->Places.letters;
        const auto wanted = target[static_cast<std::size_t>(p - 1)];
        if (letters[static_cast<std::size_t>(p - 1)] == wanted)
            continue;
        // The index found is 0-based, so adding 1 turns it into a place number.
        const int q = int(std::find(letters.begin(), letters.end(), wanted) - letters.begin()) + 1;
        click(p);
        click(q);
        ++swaps;
    }
    return swaps;
}

void BlocksWindowTest::loadShowsStartArrangement()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frm_brd_4"));
    QCOMPARE(m_window->Places.letters, kStart);
    QCOMPARE(int(m_window->Places.picked), 0);
    verifyPicturesAgree();
    verifyClickable(true);
    QVERIFY(!GameOver);
    QCOMPARE(CurrentPage, std::int16_t{1});
    QCOMPARE(PuzzleNumber, std::int16_t{4});
    QCOMPARE(m_clock->pauses, 0);  // no deal on load
    QCOMPARE(m_sound->calls.size(), std::size_t{0});
    QCOMPARE(place(3)->accessibleName(), QStringLiteral("Row 2, column 2: block C"));

    // The places form a cross: one on top, two rows of three, and one at the bottom. Neighbouring
    // places step 91 pixels while each is 92 wide, so they overlap by one pixel.
    const QList<QRect> places{{485, 38, 92, 92},  {394, 129, 92, 92}, {485, 129, 92, 92}, {576, 129, 92, 92},
                              {394, 220, 92, 92}, {485, 220, 92, 92}, {576, 220, 92, 92}, {485, 311, 92, 92}};
    for (int p = 1; p <= blocks::kPlaces; ++p) {
        QCOMPARE(place(p)->parentWidget(), m_window->face());
        QCOMPARE(place(p)->geometry(), places[p - 1]);
        QVERIFY(handOver(p));
    }

    // Seventeen distinct pictures of the place's size, the empty one wholly clear.
    QSet<qint64> keys;
    for (const QPixmap& picture : m_window->img_array1) {
        QCOMPARE(picture.size(), QSize(92, 92));
        keys.insert(picture.cacheKey());
    }
    // Seventeen pictures means empty, eight plain and eight picked, all as separate pixmaps.
    QCOMPARE(keys.size(), 17);
    // The empty picture must be fully transparent, so an empty place shows the face behind it.
    const QImage empty = m_window->img_array1[0].toImage();
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            QCOMPARE(qAlpha(empty.pixel(x, y)), 0);
}

// A lone click picks a block, a second click on the same place puts it down, and neither makes a
// sound. Only a swap clicks.
void BlocksWindowTest::pickAndPutDownAreSilent()
{
    click(3);
    QCOMPARE(int(m_window->Places.picked), 3);
    QCOMPARE(m_window->shownPicture(3), 3 + 8);
    QCOMPARE(place(3)->accessibleName(), QStringLiteral("Row 2, column 2: block C, picked"));
    verifyPicturesAgree();

    click(3);
    QCOMPARE(int(m_window->Places.picked), 0);
    QCOMPARE(m_window->Places.letters, kStart);
    verifyPicturesAgree();

    click(6);  // a fresh pick anywhere
    QCOMPARE(int(m_window->Places.picked), 6);
    verifyPicturesAgree();
    QCOMPARE(m_sound->calls.size(), std::size_t{0});
    verifyClickable(true);
}

void BlocksWindowTest::swap_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<Arrangement>("letters");
    // The two orders of the same pair give the same result, so a swap does not depend on which
    // place was picked first.
    QTest::newRow("A on top with H at the bottom") << 1 << 8 << Arrangement{8, 2, 3, 4, 5, 6, 7, 1};
    QTest::newRow("H at the bottom with A on top") << 8 << 1 << Arrangement{8, 2, 3, 4, 5, 6, 7, 1};
    QTest::newRow("side by side") << 5 << 6 << Arrangement{1, 2, 3, 4, 6, 5, 7, 8};
    QTest::newRow("apart, across the cross") << 2 << 7 << Arrangement{1, 7, 3, 4, 5, 6, 2, 8};
}

void BlocksWindowTest::swap()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(Arrangement, letters);
    ResultSeen seen;
    // The timer closes any result window so a wrong win cannot block the test, and it records in
    // seen whether one appeared. It is deleted afterwards so it cannot catch a later window.
    QTimer* closer = testing::closeResultWhenShown(seen);
    click(first);
    click(second);
    testing::settle();
    delete closer;
    QCOMPARE(m_window->Places.letters, letters);
    QCOMPARE(int(m_window->Places.picked), 0);
    verifyPicturesAgree();  // both plain
    // Exactly one click sound for one swap, which also proves the pick made no sound.
    QCOMPARE(clickSounds(), 1);
    QVERIFY(!seen.shown);
    verifyClickable(true);
}

void BlocksWindowTest::scriptedGameMatchesTheRules()
{
    // Two hundred clicks on places chosen by a fixed generator: picks, puts down and
    // swaps mixed. After each the window holds and shows what the rules make of them.
    blocks::State model;
    int swaps = 0;
    quint32 seed = 4;
    ResultSeen seen;
    QTimer* closer = testing::closeResultWhenShown(seen);
    for (int i = 0; i < 200 && !GameOver; ++i) {
        // A linear congruential step on a fixed seed, so every run plays the same clicks. The
        // first step from 4 gives 119106029; shifted right by 16 that is 1817, and 1817 % 8 + 1
        // picks place 2.
        seed = seed * 1103515245u + 12345u;
        const int p = static_cast<int>((seed >> 16) % blocks::kPlaces) + 1;
        // Plays the same click on the model before the window, so the model gives the expected
        // state and counts swaps the same way the window should.
        swaps += blocks::clickPlace(model, p) == blocks::Click::Swapped;
        click(p);
        QCOMPARE(m_window->Places.letters, model.letters);
        QCOMPARE(m_window->Places.picked, model.picked);
    }
    testing::settle();
    delete closer;
    // Guards the generator itself: a run made mostly of picks would leave the sound and swap
    // checks nearly empty.
    QVERIFY2(swaps >= 40, "the script should swap often, not only pick");
    verifyPicturesAgree();
    QCOMPARE(clickSounds(), swaps);
    // The loop stops as soon as GameOver is set, so a result window appears only if the model also
    // ended solved.
    QCOMPARE(seen.shown, blocks::isSolved(model.letters));
}

void BlocksWindowTest::playTo_data()
{
    QTest::addColumn<Arrangement>("target");
    QTest::addColumn<bool>("solved");
    // Only this row expects a win. The mirrors and the half-turn are near misses that a check on
    // neighbouring letters alone would also accept.
    QTest::newRow("goal: B; F H E; D A C; G") << kGoal << true;
    // They keep every pair of neighbouring letters apart too, yet only the goal counts.
    QTest::newRow("left-right mirror: B; E H F; C A D; G") << Arrangement{2, 5, 8, 6, 3, 1, 4, 7} << false;
    QTest::newRow("top-bottom mirror: G; D A C; F H E; B") << Arrangement{7, 4, 1, 3, 6, 8, 5, 2} << false;
    QTest::newRow("half-turn: G; C A D; E H F; B") << Arrangement{7, 3, 1, 4, 5, 8, 6, 2} << false;
}

void BlocksWindowTest::playTo()
{
    QFETCH(Arrangement, target);
    QFETCH(bool, solved);
    ResultSeen seen;
    QTimer* closer = testing::closeResultWhenShown(seen);
    const int swaps = swapInto(target);
    testing::settle();
    delete closer;

    QCOMPARE(m_window->Places.letters, target);
    verifyPicturesAgree();
    QCOMPARE(clickSounds(), swaps);
    if (solved)
        QCOMPARE(swaps, 5);
    QCOMPARE(seen.shown, solved);
    QCOMPARE(GameOver, solved);
    if (!solved) {
        verifyClickable(true);
        return;
    }
    QVERIFY(seen.wellDonePicture);
    QCOMPARE(seen.message, QStringLiteral("You've solved the Dediv Ozorav puzzle!"));
    QVERIFY(seen.alignment & Qt::AlignHCenter);
    // The flag must be set only after the result window closes, not while it is on screen.
    QVERIFY(!seen.gameOverWhileShown);

    // Solved: no hand over the places and no click takes, until New Game.
    verifyClickable(false);
    for (int p = 1; p <= blocks::kPlaces; ++p)
        QVERIFY2(!handOver(p), qPrintable(QStringLiteral("place %1").arg(p)));
    // Clears earlier sounds, so the check below proves these clicks on a locked board make none.
    m_sound->calls.clear();
    click(1);
    click(8);
    QCOMPARE(m_window->Places.letters, kGoal);
    QCOMPARE(int(m_window->Places.picked), 0);
    verifyPicturesAgree();
    QCOMPARE(m_sound->calls.size(), std::size_t{0});
}

void BlocksWindowTest::pressOnOnePlaceReleaseOnAnother()
{
    const auto dragFromTo = [this](int from, int to) {
        QTest::mousePress(place(from), Qt::LeftButton, {}, place(from)->rect().center());
        QTest::mouseMove(place(to), place(to)->rect().center());
        QTest::mouseRelease(place(to), Qt::LeftButton, {}, place(to)->rect().center());
    };
    // Pressing on one place and releasing on another must not count as a click on either place.
    dragFromTo(2, 3);
    QCOMPARE(m_window->Places.letters, kStart);
    QCOMPARE(int(m_window->Places.picked), 0);

    // With a block picked, a drag neither swaps nor moves the pick.
    click(1);
    dragFromTo(2, 8);
    QCOMPARE(m_window->Places.letters, kStart);
    QCOMPARE(int(m_window->Places.picked), 1);
    verifyPicturesAgree();
    QCOMPARE(m_sound->calls.size(), std::size_t{0});
}

void BlocksWindowTest::newGameDealsAfresh()
{
    click(2);
    click(7);  // a game in progress
    click(4);  // and a block picked
    QCOMPARE(int(m_window->Places.picked), 4);
    // Turns to page 2 first, so the test can check that New Game brings the page back to 1.
    QTest::mouseClick(m_window->img_arrowright, Qt::LeftButton);
    QCOMPARE(CurrentPage, std::int16_t{2});
    m_sound->calls.clear();

    struct Seen {
        QList<int> shown;
        int sounds;
        bool anyClickable;
    };
    QList<Seen> atPause;
    // Runs on every pause of the deal with n counting from 1, and records what each place shows,
    // how many click sounds have played and whether any place takes clicks.
    m_clock->onPause = [&](int n) {
        Seen seen{{}, clickSounds(), false};
        for (int p = 1; p <= blocks::kPlaces; ++p) {
            seen.shown << m_window->shownPicture(p);
            seen.anyClickable = seen.anyClickable || place(p)->isClickable();
        }
        atPause << seen;
        if (n == 3) {
            // Clicks during the deal are ignored, on dealt and on empty places alike.
            click(1);
            click(4);
            click(8);
        }
    };
    // A deal pauses once per block, so eight pauses are expected, and the letters end in kStart.
    m_window->mnu_new->trigger();
    testing::settle();

    QCOMPARE(CurrentPage, std::int16_t{1});
    QCOMPARE(atPause.size(), 8);
    for (int i = 1; i <= 8; ++i) {
        // At pause i, A to the i-th letter stand plain on their places, the rest are
        // empty, and each dealt block has clicked once.
        const Seen& seen = atPause[i - 1];
        QList<int> expected;
        for (int p = 1; p <= blocks::kPlaces; ++p)
            expected << (p <= i ? p : 0);
        QCOMPARE(seen.shown, expected);
        QCOMPARE(seen.sounds, i);
        QVERIFY(!seen.anyClickable);
    }
    QCOMPARE(m_window->Places.letters, kStart);
    QCOMPARE(int(m_window->Places.picked), 0);
    verifyPicturesAgree();
    verifyClickable(true);
    QCOMPARE(clickSounds(), 8);

    // Once the deal ends, clicks work again.
    click(4);
    QCOMPARE(int(m_window->Places.picked), 4);
}

void BlocksWindowTest::newGameAfterWin()
{
    Arrangement oneSwapShort = kGoal;
    // Exchanges places 1 and 6 of the goal, so clicking 1 and then 6 wins the game.
    std::swap(oneSwapShort[0], oneSwapShort[5]);
    // Sets the position directly with nothing picked, which avoids playing a deal or many clicks
    // to get near the win.
    m_window->setPosition(blocks::State{oneSwapShort, 0});
    ResultSeen seen;
    QTimer* closer = testing::closeResultWhenShown(seen);
    click(1);
    click(6);
    testing::settle();
    delete closer;
    QVERIFY(seen.shown);
    QVERIFY(GameOver);

    m_window->mnu_new->trigger();
    testing::settle();
    QVERIFY(!GameOver);
    QVERIFY(!m_window->isBoardLocked());
    QCOMPARE(m_window->Places.letters, kStart);
    verifyPicturesAgree();
    verifyClickable(true);
    // Eight pauses, all from this deal, since loading and setPosition pause none.
    QCOMPARE(m_clock->pauses, 8);
}

void BlocksWindowTest::newGameDuringDeal()
{
    // A second New Game at the third pause of the first deal. The counts below show the first deal
    // gives up instead of finishing.
    m_clock->onPause = [this](int n) {
        if (n == 3)
            m_window->mnu_new->trigger();
    };
    m_window->mnu_new->trigger();
    testing::settle();

    // Three blocks of the first deal, then the second deals all eight and the first
    // stops instead of dealing the rest again.
    QCOMPARE(clickSounds(), 3 + 8);
    QCOMPARE(m_clock->pauses, 3 + 8);
    QVERIFY(!m_window->isBoardLocked());
    QCOMPARE(m_window->Places.letters, kStart);
    verifyPicturesAgree();
    verifyClickable(true);
}

// Covers the two ends of the deal, unloading after its first block and after its last.
void BlocksWindowTest::unloadDuringDeal_data()
{
    QTest::addColumn<int>("atPause");
    QTest::newRow("first pause") << 1;
    QTest::newRow("last pause") << 8;
}

void BlocksWindowTest::unloadDuringDeal()
{
    QFETCH(int, atPause);
    // Unloads the window from inside the deal's pause. The deal must stop at once, with no more
    // pauses and no more sounds.
    m_clock->onPause = [this, atPause](int n) {
        if (n == atPause)
            m_window->unload();
    };
    m_window->mnu_new->trigger();
    testing::settle();

    QCOMPARE(m_clock->pauses, atPause);
    QCOMPARE(clickSounds(), atPause);
    // Only after pending deferred deletes are processed is the window expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

void BlocksWindowTest::otherPuzzleChosenDuringDeal()
{
    testing::registerFrameOnlyWindows();
    Forms::registerPuzzle(4, &Forms::make<BlocksWindow>);
    Forms::switchTo(4);
    // The window comes from Forms, not from the bench, so a separate QPointer follows its
    // lifetime.
    QPointer<BlocksWindow> window = qobject_cast<BlocksWindow*>(Forms::current());
    QVERIFY(window);
    QCOMPARE(window->Places.letters, kStart);

    // Switching puzzles mid-deal must stop the deal at the third pause and close the blocks
    // window.
    m_clock->onPause = [](int n) {
        if (n == 3)
            Forms::switchTo(1);
    };
    window->mnu_new->trigger();
    testing::settle();

    QCOMPARE(m_clock->pauses, 3);
    QCOMPARE(PuzzleNumber, std::int16_t{1});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());

    // Opening it again starts from the start arrangement at once, without a deal.
    m_clock->onPause = nullptr;
    Forms::switchTo(4);
    window = qobject_cast<BlocksWindow*>(Forms::current());
    QVERIFY(window);
    QCOMPARE(window->Places.letters, kStart);
    // The pause count stays at 3, so reopening deals nothing.
    QCOMPARE(m_clock->pauses, 3);
    // Unloads whatever Forms holds, so the window Forms opened does not outlive this test.
    testing::unloadAll();
}

void BlocksWindowTest::unloadWhileResultShown()
{
    Arrangement oneSwapShort = kGoal;
    // Exchanges places 3 and 8 of the goal. Because the position sets 3 as picked, the single
    // click on 8 wins.
    std::swap(oneSwapShort[2], oneSwapShort[7]);
    m_window->setPosition(blocks::State{oneSwapShort, 3});
    ResultSeen seen;
    // The result window unloads the game window while it is still shown, and afterwards the window
    // must be destroyed.
    QTimer* closer = testing::closeResultWhenShown(seen, [this] { m_window->unload(); });
    click(8);
    testing::settle();
    delete closer;
    QVERIFY(seen.shown);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

QTEST_MAIN(BlocksWindowTest)
#include "blocks_window_test.moc"
