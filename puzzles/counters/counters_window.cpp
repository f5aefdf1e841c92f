#include "puzzles/counters/counters_window.h"

#include "app/click_picture.h"
#include "app/module1.h"
#include "app/program_values.h"
#include "app/result_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace {

constexpr int kCountIndent = 4;

constexpr std::int16_t kMostMoves = std::numeric_limits<std::int16_t>::max();

// Stand-in if a counter picture is missing from the resources: a plain numbered disc,
// so the board stays playable and each counter stays a distinct picture.
QPixmap standInCounter(int counter)
{
    QPixmap pixmap(CountersWindow::kPointSize, CountersWindow::kPointSize);
    pixmap.fill(Qt::transparent);
    if (counter == 0)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x5A, 0x3A, 0x12));
    painter.setBrush(QColor(0xB0, 0x7A, 0x3A));
    painter.drawEllipse(QRectF(1.5, 1.5, 42, 42));
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(counter));
    return pixmap;
}

QPixmap counterPicture(int counter)
{
    QPixmap pixmap(QStringLiteral(":/art/counter_%1.png").arg(counter));
    return pixmap.isNull() ? standInCounter(counter) : pixmap;
}

} // namespace

CountersWindow::CountersWindow(QWidget* parent) : BoardWindow(frameSpec(2), parent) {}

BoardWindow* CountersWindow::create()
{
    return new CountersWindow;
}

void CountersWindow::placeOwnControls()
{
    QWidget* board = face();
    for (int k = 0; k < counters::kPoints; ++k)
        img_counter[static_cast<std::size_t>(k)] = counterPicture(k);

    img_moves = new QLabel(board);
    img_moves->setObjectName(QStringLiteral("img_moves"));
    img_moves->setGeometry(641, 415, 54, 22);
    img_moves->setPixmap(QPixmap(QStringLiteral(":/art/moves.png")));
    img_moves->setAccessibleName(tr("Moves"));

    lbl_counter = new QLabel(QStringLiteral("0"), board);
    lbl_counter->setObjectName(QStringLiteral("lbl_counter"));
    lbl_counter->setTextFormat(Qt::PlainText);
    lbl_counter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_counter->setIndent(kCountIndent);  // a breath after the colon of MOVES:
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);  // 12 point at 96 dpi
    font.setWeight(QFont::Normal);
    lbl_counter->setFont(font);
    lbl_counter->setGeometry(693, 417, 24, 23);
    lbl_counter->setAccessibleName(tr("Move count"));

    for (int p = 0; p < counters::kPoints; ++p) {
        auto* point = new ClickPicture(board);
        point->setObjectName(QStringLiteral("img_brdarray_%1").arg(p));
        const auto& place = kPointPlaces[static_cast<std::size_t>(p)];
        point->setGeometry(place[0], place[1], kPointSize, kPointSize);
        point->setClickable(false);
        connect(point, &ClickPicture::clicked, this, [this, p] { img_brdarray_DragDrop(p); });
        img_brdarray[static_cast<std::size_t>(p)] = point;
        showCounter(p, 0);
    }
}

void CountersWindow::FirstInitGame()
{
    ++m_generation;
    m_settingUp = false;
    frameNewGameSteps();
    for (int p = 0; p < counters::kPoints; ++p)
        showCounter(p, counters::StartArrangement[static_cast<std::size_t>(p)]);
    CounterBoard = counters::StartArrangement;
    MoveCount = 0;
    GameOver = false;
    showMoveCount();
    updateClickable();
}

void CountersWindow::InitNewGame()
{
    const unsigned generation = ++m_generation;
    // The points take no clicks until every counter stands where CounterBoard will say.
    m_settingUp = true;
    frameNewGameSteps();
    for (int p = 0; p < counters::kPoints; ++p)
        showCounter(p, 0);
    updateClickable();

    const auto pause = [this, generation] {
        return survives([] { Pause(0.15f); }) && generation == m_generation;
    };
    if (!pause())
        return;
    PlaySound(ClickSound);
    showCounter(1, counters::StartArrangement[1]);
    for (int p = 2; p < counters::kPoints; ++p) {
        PlaySound(ClickSound);
        if (!pause())
            return;
        showCounter(p, counters::StartArrangement[static_cast<std::size_t>(p)]);
    }

    CounterBoard = counters::StartArrangement;
    MoveCount = 0;
    GameOver = false;
    showMoveCount();
    m_settingUp = false;
    updateClickable();
}

void CountersWindow::img_brdarray_DragDrop(int Index)
{
    if (GameOver || m_settingUp || CounterBoard[static_cast<std::size_t>(Index)] == 0)
        return;
    MoveCounter(Index);  // may unload the window
}

void CountersWindow::MoveCounter(int Index)
{
    const std::optional<int> target = counters::emptyJoinedPoint(CounterBoard, Index);
    if (!target)
        return;
    const int t = *target;
    showCounter(t, m_shown[static_cast<std::size_t>(Index)]);
    CounterBoard[static_cast<std::size_t>(t)] = CounterBoard[static_cast<std::size_t>(Index)];
    showCounter(Index, 0);
    CounterBoard[static_cast<std::size_t>(Index)] = 0;
    updateClickable();
    PlaySound(ClickSound);
    CountMoves();  // may unload the window
}

void CountersWindow::CountMoves()
{
    // The count holds at its largest value rather than wrapping.
    if (MoveCount < kMostMoves)
        MoveCount = static_cast<std::int16_t>(MoveCount + 1);
    showMoveCount();
    GameWin();  // may unload the window
}

void CountersWindow::GameWin()
{
    if (!counters::isSolved(CounterBoard))
        return;
    const bool fewest = MoveCount == counters::FewestMoves;
    ResultDialog& win = frm_win();
    win.setPicture(fewest ? win.img_welldone->pixmap() : win.img_notbad->pixmap());
    win.lbl_winmessage->setAlignment(Qt::AlignCenter);
    win.lbl_winmessage->setText(
        fewest ? QStringLiteral("You solved the puzzle in the fewest possible moves!")
               : QStringLiteral("...but you did not solve the puzzle in the fewest number of moves."));
    const unsigned generation = m_generation;
    if (!survives([&win] { win.showModal(); }))
        return;
    // A game started while the dialog was up is not the one that was solved.
    if (generation != m_generation)
        return;
    GameOver = true;
    updateClickable();
}

void CountersWindow::setPosition(const counters::Board& board, std::int16_t moveCount)
{
    if (!counters::isValidBoard(board) || moveCount < 0)
        return;
    ++m_generation;
    m_settingUp = false;
    for (int p = 0; p < counters::kPoints; ++p)
        showCounter(p, board[static_cast<std::size_t>(p)]);
    CounterBoard = board;
    MoveCount = moveCount;
    GameOver = false;
    showMoveCount();
    updateClickable();
}

void CountersWindow::showCounter(int point, int counter)
{
    const auto p = static_cast<std::size_t>(point);
    m_shown[p] = counter;
    ClickPicture* picture = img_brdarray[p];
    picture->setPixmap(img_counter[static_cast<std::size_t>(counter)]);
    picture->setAccessibleName(counter == 0 ? tr("Point %1, empty").arg(point)
                                            : tr("Point %1, counter %2").arg(point).arg(counter));
}

void CountersWindow::showMoveCount()
{
    const QString text = QString::number(MoveCount);
    lbl_counter->setText(text);
    // 24 pixels hold two digits; longer counts widen it to the right.
    const int needed = QFontMetrics(lbl_counter->font()).horizontalAdvance(text) + kCountIndent + 2;
    lbl_counter->resize(std::max(24, needed), lbl_counter->height());
}

void CountersWindow::updateClickable()
{
    for (int p = 0; p < counters::kPoints; ++p) {
        img_brdarray[static_cast<std::size_t>(p)]->setClickable(
            !GameOver && !m_settingUp && CounterBoard[static_cast<std::size_t>(p)] != 0);
    }
}
