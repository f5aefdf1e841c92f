#include "app/board_window.h"

#include "app/announcer.h"
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/help_window.h"
#include "app/language.h"
#include "app/language_art.h"
#include "app/module1.h"
#include "app/platform/wait_clock.h"
#include "app/platform/sound_output.h"
#include "app/product.h"
#include "app/program_files.h"
#include "app/program_folder.h"
#include "app/program_values.h"
#include "app/result_dialog.h"
#include "app/screen_centre.h"
#include "app/window_background.h"
#include "assets/dravik_art.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace {

class Face : public QWidget {
public:
    Face(int puzzleNumber, QWidget* parent) : QWidget(parent), m_background(puzzleNumber)
    {
        setFixedSize(frame::kFace.width, frame::kFace.height);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ClickPicture::setFocusMarkShown(false);
        QWidget::mousePressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        if (m_background.isNull())
            painter.fillRect(rect(), QColor(0xF4, 0xEE, 0xDF));
        else
            m_background.paint(painter, event->region());
    }

private:
    WindowBackground m_background;
};

// The verdict in the player's language; English is the rules' own words. A message that
// names a number is translated as its pattern, the number standing as "%1" ("...but you
// required %1 attempts..."), and the number put back.
QString verdictText(const std::string& message)
{
    const QString english = QString::fromStdString(message);
    const QString whole = QCoreApplication::translate("Verdict", message.c_str());
    if (whole != english)
        return whole;
    const QRegularExpression number(QStringLiteral("\\d+"));
    const QRegularExpressionMatch found = number.match(english);
    if (!found.hasMatch())
        return english;
    const QString pattern = QString(english).replace(found.capturedStart(), found.capturedLength(), QStringLiteral("%1"));
    const QString translated = QCoreApplication::translate("Verdict", pattern.toUtf8().constData());
    return translated == pattern ? english : translated.arg(found.captured());
}

QString missingPageText(int page)
{
    return QObject::tr("Page %1 could not be loaded.").arg(page);
}

QPixmap missingPage(int page)
{
    QPixmap pixmap(frame::kPanel.width, frame::kPanel.height);
    pixmap.fill(QColor(0xFB, 0xF7, 0xEC));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x8E, 0x1B, 0x1B));
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, missingPageText(page));
    return pixmap;
}

} // namespace

BoardWindow::BoardWindow(const FrameSpec& frame, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_frame(frame)
{
    setObjectName(QString::fromLatin1(m_frame.formName));
    setWindowTitle(QString::fromLatin1(kTitleLine));
    // The title bar is the same in every window; a screen reader names the puzzle.
    setAccessibleName(tr("%1 - %2").arg(QString::fromLatin1(m_frame.puzzleName), QString::fromLatin1(kTitleLine)));
    auto* rulesKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(rulesKey, &QShortcut::activated, this, &BoardWindow::showRules);
}

BoardWindow::~BoardWindow()
{
    // Before the members go: a waiting step takes itself off m_waiting.
    endAnimations();
}

void BoardWindow::Form_Load()
{
    // Window: a fixed client area, the menu bar taking its height out of it.
    buildMenus();
    m_face = new Face(m_frame.puzzleNumber, this);
    setCentralWidget(m_face);
    setFixedSize(frame::kClient.width, frame::kClient.height);
    centreOnScreen(this, QSize(frame::kClient.width, frame::kClient.height));

    img_instruct = new ClickPicture(m_face);
    img_instruct->setObjectName(QStringLiteral("img_instruct"));
    img_instruct->setClickable(false);
    img_instruct->setGroup(ClickPicture::Group::None);
    img_instruct->setGeometry(toQRect(frame::kPanel));
    img_instruct->setAccessibleName(tr("Instructions"));

    btn_ON_L = dravik::art::pixmap(u"arrow_left_lit");
    btn_OFF_L = dravik::art::pixmap(u"arrow_left_unlit");

    img_arrowleft = new ClickPicture(m_face);
    img_arrowleft->setObjectName(QStringLiteral("img_arrowleft"));
    img_arrowleft->setGeometry(toQRect(frame::kArrowLeft));
    img_arrowleft->setPixmap(btn_OFF_L);
    img_arrowleft->setEnabled(false);
    img_arrowleft->setAccessibleName(tr("Previous page"));
    img_arrowleft->setGroup(ClickPicture::Group::Pages);
    connect(img_arrowleft, &ClickPicture::clicked, this, &BoardWindow::img_arrowleft_DragDrop);

    img_arrowright = new ClickPicture(m_face);
    img_arrowright->setObjectName(QStringLiteral("img_arrowright"));
    img_arrowright->setGeometry(toQRect(frame::kArrowRight));
    img_arrowright->setPixmap(dravik::art::pixmap(u"arrow_right_lit"));
    img_arrowright->setAccessibleName(tr("Next page"));
    img_arrowright->setGroup(ClickPicture::Group::Pages);
    connect(img_arrowright, &ClickPicture::clicked, this, &BoardWindow::img_arrowright_DragDrop);

    placeOwnControls();

    // Puzzles with moves to take back: a window shortcut each, no menu entry.
    if (gameState().has_value()) {
        for (const QKeySequence& keys : {QKeySequence(QKeySequence::Undo), QKeySequence(Qt::Key_Backspace)}) {
            auto* undoKey = new QShortcut(keys, this);
            connect(undoKey, &QShortcut::activated, this, &BoardWindow::undoMove);
        }
    }

    // The program folder's icon, or the built-in one when that file is missing or damaged.
    const QIcon icon = loadProgramIcon(QStringLiteral("SOUND/puzmisc.ico"));
    setWindowIcon(icon.availableSizes().isEmpty() ? QIcon(dravik::art::pixmap(u"window_icon")) : icon);

    if (m_frame.loadsClickSound) {
        if (!ReadTextFile(programPath(QStringLiteral("SOUND/CLICK.WAV")).toStdString(), ClickSound))
            ClickSound.clear();
        // Moves play it: the sound library loads now, in the background, not at the first move.
        if (!ClickSound.empty())
            platform::sound().prepare();
    }

    startFirstGame();
}

void BoardWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setFixedHeight(frame::kMenuBarHeight);

    mnu_file = bar->addMenu(tr("&File"));
    mnu_file->setObjectName(QStringLiteral("mnu_file"));
    mnu_new = mnu_file->addAction(tr("&New Game"), this, &BoardWindow::mnu_new_Click);
    mnu_new->setObjectName(QStringLiteral("mnu_new"));
    // An entry for every other registered puzzle, each after a separator, and one more
    // separator before Exit.
    const std::span<const char* const> separators = m_frame.separators;
    const auto separator = [&](std::size_t i, int before) {
        const QString name = i < separators.size() - 1 ? QString::fromLatin1(separators[i])
                                                       : QStringLiteral("mnu_sep_puz%1").arg(before);
        mnu_file->addSeparator()->setObjectName(name);
    };
    std::size_t shown = 0;
    for (const FrameSpec* other : Forms::puzzles()) {
        if (other->puzzleNumber == m_frame.puzzleNumber)
            continue;
        const int target = other->puzzleNumber;
        separator(shown++, target);
        QAction* action = mnu_file->addAction(QCoreApplication::translate("Puzzle", other->menuCaption), this,
                                              [target] { Forms::switchTo(target); });
        action->setObjectName(QString::fromLatin1(m_frame.menuNamePrefix) + QString::number(target));
    }
    mnu_file->addSeparator()->setObjectName(QString::fromLatin1(separators.back()));
    mnu_exit = mnu_file->addAction(tr("E&xit"), this, &BoardWindow::mnu_exit_Click);
    mnu_exit->setObjectName(QStringLiteral("mnu_exit"));

    mnu_help = bar->addMenu(tr("&Help"));
    mnu_help->setObjectName(QStringLiteral("mnu_help"));
    mnu_about = mnu_help->addAction(QCoreApplication::translate("Puzzle", m_frame.aboutCaption), this,
                                    &BoardWindow::mnu_about_Click);
    mnu_about->setObjectName(QStringLiteral("mnu_about"));
}

void BoardWindow::frameNewGameSteps()
{
    // Also ends a step still waiting: whatever it would still show, the new game redraws.
    endAnimations();
    m_boardLocked = false;
    m_history.clear();
    if (m_frame.tracksGameOver)
        GameOver = false;
    CurrentPage = 1;
    PuzzleNumber = m_frame.puzzleNumber;
    img_arrowleft->setEnabled(false);
    img_arrowleft->setPixmap(btn_OFF_L);
    showPage(1, PageTurn::Fresh);
}

void BoardWindow::showPage(int page, PageTurn turn)
{
    // The page's words travel inside its picture; a page without them is read as a picture only.
    QString words;
    const QString name = QStringLiteral("%1/%2.gif").arg(PuzzleNumber).arg(page);
    // The language's own page first; one it lacks is shown in English.
    QPixmap picture;
    if (const QString folder = languageFolder(); !folder.isEmpty())
        picture = loadProgramPicture(folder + QLatin1Char('/') + name, &words);
    if (picture.isNull())
        picture = loadProgramPicture(name, &words);
    if (picture.isNull()) {
        picture = missingPage(page);
        words = missingPageText(page);
    }
    img_instruct->setAccessibleName(tr("Instructions, page %1 of %2").arg(page).arg(m_frame.lastPage));
    img_instruct->setAccessibleDescription(words);
    // The panel takes the size of the page it shows, but never spreads over the board:
    // a larger page is shown whole, scaled down into the panel. Sizes are logical: a
    // double-size page for a dense screen is a page of panel size.
    const QSize panel(frame::kPanel.width, frame::kPanel.height);
    const qreal ratio = picture.devicePixelRatio();
    const QSizeF shown = picture.deviceIndependentSize();
    if (shown.width() > panel.width() || shown.height() > panel.height()) {
        picture = picture.scaled(panel * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
    }
    img_instruct->resize(picture.deviceIndependentSize().toSize());
    // An opaque page covers the panel: the background under it need not be painted first.
    img_instruct->setAttribute(Qt::WA_OpaquePaintEvent, !picture.hasAlphaChannel());
    img_instruct->setPixmap(picture);
    pageShown(turn);
}

void BoardWindow::img_arrowright_DragDrop()
{
    CurrentPage = static_cast<std::int16_t>(CurrentPage + 1);
    if (CurrentPage > m_frame.lastPage)
        CurrentPage = 1;
    if (CurrentPage > 1 && !img_arrowleft->isEnabled()) {
        img_arrowleft->setPixmap(btn_ON_L);
        img_arrowleft->setEnabled(true);
    }
    showPage(CurrentPage, PageTurn::Forward);
}

void BoardWindow::img_arrowleft_DragDrop()
{
    if (CurrentPage <= 1)
        CurrentPage = m_frame.lastPage;
    else
        CurrentPage = static_cast<std::int16_t>(CurrentPage - 1);
    showPage(CurrentPage, PageTurn::Back);
}

// A suspended Step, owned by its window: resumed when its wait ends, destroyed (and
// with it the handler's frame) when a newer game begins or the window goes.
class BoardWindow::WaitingStep : public QObject {
public:
    WaitingStep(BoardWindow* window, std::coroutine_handle<> handle)
        : QObject(window), m_window(window), m_handle(handle)
    {
        window->m_waiting.push_back(this);
    }
    ~WaitingStep() override
    {
        forget();
        if (m_handle)
            m_handle.destroy();
    }
    void resume()
    {
        forget();
        deleteLater();
        std::exchange(m_handle, {}).resume();
    }

private:
    void forget()
    {
        auto& waiting = m_window->m_waiting;
        waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
    }
    BoardWindow* m_window;
    std::coroutine_handle<> m_handle;
};

void BoardWindow::Wait::await_suspend(std::coroutine_handle<> handle)
{
    auto* step = new WaitingStep(m_window, handle);
    if (m_dialog) {
        QObject::connect(m_dialog, &QDialog::finished, step, &WaitingStep::resume);
        return;
    }
    if (m_seconds == 0.0) {
        QTimer::singleShot(0, step, &WaitingStep::resume);
        return;
    }
    platform::waitClock().startWait(m_seconds, step, [step] { step->resume(); });
}

BoardWindow::Wait BoardWindow::pauseStep(float seconds)
{
    // No wait at all, not even a turn of the event loop, for none or less.
    return Wait(this, seconds > 0.0f ? static_cast<double>(seconds) : -1.0);
}

BoardWindow::Wait BoardWindow::waitStep(int seconds)
{
    return Wait(this, WaitSecondsLength(seconds));
}

void BoardWindow::endAnimations()
{
    // Deleting a waiting step destroys its handler's frame; none of them is running.
    while (!m_waiting.empty())
        delete m_waiting.back();
}

void BoardWindow::addBoardPiece(ClickPicture* piece, int index)
{
    m_pieces.emplace_back(piece, index);
    connect(piece, &ClickPicture::clicked, this, [this, index] { boardClicked(index); });
}

void BoardWindow::boardClicked(int index)
{
    if ((m_frame.tracksGameOver && GameOver) || m_boardLocked)
        return;
    std::any before = gameState();
    const Click click = clickPiece(index);
    if ((click == Click::Moved || click == Click::Changed) && before.has_value())
        m_history.push_back(std::move(before));
    if (click != Click::Moved)
        return;
    PlaySound(ClickSound);
    showMoveCount();
    updateClickable();
    GameWin();
}

void BoardWindow::undoMove()
{
    if (m_history.empty() || m_boardLocked || isWaiting() || (m_frame.tracksGameOver && GameOver))
        return;
    restoreGameState(m_history.back());
    m_history.pop_back();
    showBoard();
    showMoveCount();
    updateClickable();
    announce(tr("Move taken back"));
}

void BoardWindow::updateClickable()
{
    const bool solved = m_frame.tracksGameOver && GameOver;
    for (const auto& [piece, index] : m_pieces)
        piece->setClickable(!solved && !m_boardLocked && pieceTakesClicks(index));
}

void BoardWindow::addMoveCountLabel(const frame::Rect& place, const QFont& font, Qt::Alignment alignment,
                                    int indent, int margin)
{
    m_countPlace = place;
    m_countMargin = margin;
    lbl_counter = new QLabel(QStringLiteral("0"), m_face);
    lbl_counter->setObjectName(QStringLiteral("lbl_counter"));
    lbl_counter->setTextFormat(Qt::PlainText);
    lbl_counter->setAlignment(alignment);
    lbl_counter->setIndent(indent);
    lbl_counter->setFont(font);
    lbl_counter->setGeometry(toQRect(place));
    lbl_counter->setAccessibleName(tr("Move count"));
}

void BoardWindow::showMoveCount()
{
    const std::optional<int> counted = movesCounted();
    if (!counted)
        return;
    MoveCount = static_cast<std::int16_t>(*counted);
    if (!lbl_counter)
        return;
    const QString text = QString::number(*counted);
    lbl_counter->setText(text);
    lbl_counter->setAccessibleDescription(text);  // the name says what the number counts
    // The place holds two digits; longer counts widen it, evenly when the number is
    // centred under its caption, else to the right.
    const QRect place = toQRect(m_countPlace);
    const int width = std::max(place.width(), QFontMetrics(lbl_counter->font()).horizontalAdvance(text) + m_countMargin);
    const int left = lbl_counter->alignment() & Qt::AlignHCenter ? place.center().x() + 1 - (width + 1) / 2 : place.left();
    lbl_counter->setGeometry(left, place.top(), width, place.height());
}

QString BoardWindow::countMismatch() const
{
    const std::optional<int> counted = movesCounted();
    if (!counted || !lbl_counter)
        return {};
    if (lbl_counter->text() != QString::number(*counted) || MoveCount != *counted)
        return QStringLiteral("the count shows %1, not %2").arg(lbl_counter->text()).arg(*counted);
    return {};
}

void BoardWindow::showPositionSet()
{
    endAnimations();
    m_boardLocked = false;
    m_history.clear();
    if (m_frame.tracksGameOver)
        GameOver = false;
    showBoard();
    showMoveCount();
    updateClickable();
}

void BoardWindow::GameWin()
{
    if (const std::optional<dravik::Verdict> solved = verdict()) {
        // A solved game has no moves to take back, whether or not it tracks GameOver.
        m_history.clear();
        showResult(*solved);
    }
}

Step BoardWindow::showResult(dravik::Verdict result)
{
    ResultDialog& win = frm_win();
    win.setPicture(result.best ? win.img_welldone->pixmap() : win.img_notbad->pixmap());
    if (!result.message.empty())
        win.lbl_winmessage->setText(verdictText(result.message));
    announce(tr("%1 %2").arg(win.accessibleName(), win.lbl_winmessage->text()));
    win.openModal();
    co_await Wait(this, 0.0, &win);
    if (m_frame.tracksGameOver)
        GameOver = true;
    updateClickable();
}

void BoardWindow::mnu_new_Click()
{
    InitNewGame();
}

void BoardWindow::mnu_about_Click()
{
    HelpWindow::showModal(this);
}

void BoardWindow::showRules()
{
    HelpWindow::showModal(this, HelpWindow::View::Rules);
}

void BoardWindow::announce(const QString& text)
{
    if (!m_announcer)
        m_announcer = new Announcer(this);
    m_announcer->say(text);
    emit announced(text);
}

void BoardWindow::mnu_exit_Click()
{
    Forms::exitProgram();
}

void BoardWindow::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    endAnimations();
    hide();
    deleteLater();
}

QList<QWidget*> BoardWindow::tabStops() const
{
    QList<QWidget*> stops;
    if (!m_face)
        return stops;
    const auto usable = [](const QWidget* w) { return w->isVisible() && w->isEnabled(); };
    const auto focusPiece = [&](ClickPicture::Group group, ClickPicture* preferred) -> QWidget* {
        auto* focused = qobject_cast<ClickPicture*>(QApplication::focusWidget());
        if (focused && focused->parentWidget() == m_face && focused->group() == group && usable(focused))
            return focused;
        if (preferred && preferred->group() == group && usable(preferred))
            return preferred;
        for (ClickPicture* piece : m_face->findChildren<ClickPicture*>(Qt::FindDirectChildrenOnly))
            if (piece->group() == group && usable(piece))
                return piece;
        return nullptr;
    };
    if (QWidget* board = focusPiece(ClickPicture::Group::Board, m_lastBoardPiece))
        stops.append(board);
    // The right arrow always works; the left one only once the pages have turned.
    if (QWidget* pages = focusPiece(ClickPicture::Group::Pages, img_arrowright))
        stops.append(pages);
    for (QWidget* w : m_face->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<ClickPicture*>(w) || !(w->focusPolicy() & Qt::TabFocus) || !usable(w))
            continue;
        stops.append(w);
    }
    return stops;
}

bool BoardWindow::focusNextPrevChild(bool next)
{
    const QList<QWidget*> stops = tabStops();
    if (stops.isEmpty())
        return false;
    QWidget* current = QApplication::focusWidget();
    // Qt also comes here when the focused control is hidden or disabled (a blinking
    // bishop, the left arrow going unlit): that hands the focus on, but is no key.
    const bool byKey = !current || (current->isVisible() && current->isEnabled());
    if (auto* piece = qobject_cast<ClickPicture*>(current); piece && piece->group() == ClickPicture::Group::Board)
        m_lastBoardPiece = piece;
    const qsizetype at = stops.indexOf(current);
    qsizetype target = 0;
    if (at < 0)
        target = next ? 0 : stops.size() - 1;
    else
        target = (at + (next ? 1 : stops.size() - 1)) % stops.size();
    stops[target]->setFocus(!byKey ? Qt::OtherFocusReason : next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Also when Tab stays on the only stop: the key shows where the focus is.
    if (byKey && qobject_cast<ClickPicture*>(stops[target]))
        ClickPicture::setFocusMarkShown(true);
    return true;
}

void BoardWindow::closeEvent(QCloseEvent* event)
{
    // The close box unloads the last window, which ends the program.
    event->accept();
    m_unloaded = true;
    endAnimations();
    deleteLater();
}
