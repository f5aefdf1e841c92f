#include "puzzles/counters/counters_window.h"

#include "puzzles/counters/counters_frame.h"
#include "app/click_picture.h"
#include "app/module1.h"
#include "app/program_values.h"
#include "app/result_dialog.h"
#include "assets/dravik_art.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace {

// Stand-in if a counter picture is missing from the resources: a plain numbered disc,
// so the board stays playable and each counter stays a distinct picture.
QPixmap standInCounter(int counter)
{
    QPixmap pixmap(counters::kPointSize, counters::kPointSize);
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
    QPixmap pixmap = dravik::art::pixmap(QStringLiteral("counter_%1").arg(counter));
    return pixmap.isNull() ? standInCounter(counter) : pixmap;
}

} // namespace

CountersWindow::CountersWindow(QWidget* parent) : BoardWindow(counters::kFrame, parent) {}

void CountersWindow::placeOwnControls()
{
    QWidget* board = face();
    for (int k = 0; k < counters::kPoints; ++k)
        img_counter[static_cast<std::size_t>(k)] = counterPicture(k);

    img_moves = new QLabel(board);
    img_moves->setObjectName(QStringLiteral("img_moves"));
    img_moves->setGeometry(toQRect(counters::kMovesCaption));
    img_moves->setPixmap(dravik::art::pixmap(u"moves"));
    img_moves->setAccessibleName(tr("Moves"));

    lbl_counter = new QLabel(QStringLiteral("0"), board);
    lbl_counter->setObjectName(QStringLiteral("lbl_counter"));
    lbl_counter->setTextFormat(Qt::PlainText);
    lbl_counter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_counter->setIndent(counters::kMoveCountIndent);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(counters::kMoveCountFontPixels);  // 12 point at 96 dpi
    font.setWeight(QFont::Normal);
    lbl_counter->setFont(font);
    lbl_counter->setGeometry(toQRect(counters::kMoveCount));
    lbl_counter->setAccessibleName(tr("Move count"));

    for (int p = 0; p < counters::kPoints; ++p) {
        auto* point = new ClickPicture(board);
        point->setObjectName(QStringLiteral("img_brdarray_%1").arg(p));
        const auto& place = counters::PointPlaces[static_cast<std::size_t>(p)];
        point->setGeometry(place[0], place[1], counters::kPointSize, counters::kPointSize);
        point->setClickable(false);
        connect(point, &ClickPicture::clicked, this, [this, p] { img_brdarray_DragDrop(p); });
        img_brdarray[static_cast<std::size_t>(p)] = point;
        showCounter(p, 0);
    }
}

void CountersWindow::FirstInitGame()
{
    frameNewGameSteps();
    CounterBoard = counters::StartArrangement;
    MoveCount = 0;
    showBoard();
    showMoveCount();
    updateClickable();
}

void CountersWindow::InitNewGame()
{
    frameNewGameSteps();
    // The points take no clicks until every counter stands where CounterBoard will say.
    lockBoard(true);
    for (int p = 0; p < counters::kPoints; ++p)
        showCounter(p, 0);
    updateClickable();

    if (!pauseStep(0.15f))
        return;
    PlaySound(ClickSound);
    showCounter(1, counters::StartArrangement[1]);
    for (int p = 2; p < counters::kPoints; ++p) {
        PlaySound(ClickSound);
        if (!pauseStep(0.15f))
            return;
        showCounter(p, counters::StartArrangement[static_cast<std::size_t>(p)]);
    }

    CounterBoard = counters::StartArrangement;
    MoveCount = 0;
    showMoveCount();
    lockBoard(false);
    updateClickable();
}

void CountersWindow::img_brdarray_DragDrop(int Index)
{
    if (GameOver || isBoardLocked())
        return;
    MoveCounter(Index);  // may unload the window
}

void CountersWindow::MoveCounter(int Index)
{
    if (!counters::applyMove(CounterBoard, Index))
        return;
    showBoard();
    updateClickable();
    PlaySound(ClickSound);
    CountMoves();  // may unload the window
}

void CountersWindow::CountMoves()
{
    MoveCount = counters::countedMove(MoveCount);
    showMoveCount();
    GameWin();  // may unload the window
}

void CountersWindow::GameWin()
{
    const auto verdict = counters::verdict(CounterBoard, MoveCount);
    if (!verdict || !showResult(*verdict))
        return;
    updateClickable();
}

void CountersWindow::setPosition(const counters::Board& board, std::int16_t moveCount)
{
    if (!counters::isValidBoard(board) || moveCount < 0)
        return;
    endAnimations();
    lockBoard(false);
    CounterBoard = board;
    MoveCount = moveCount;
    GameOver = false;
    showBoard();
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
    picture->setAccessibleDescription(counter == 0 ? tr("point %1, empty").arg(point)
                                                   : tr("point %1, counter %2").arg(point).arg(counter));
}

void CountersWindow::showBoard()
{
    for (int p = 0; p < counters::kPoints; ++p)
        showCounter(p, CounterBoard[static_cast<std::size_t>(p)]);
}

void CountersWindow::showMoveCount()
{
    const QString text = QString::number(MoveCount);
    lbl_counter->setText(text);
    lbl_counter->setAccessibleDescription(text);  // the name says what the number counts
    // 24 pixels hold two digits; longer counts widen it to the right.
    const int needed = QFontMetrics(lbl_counter->font()).horizontalAdvance(text) + counters::kMoveCountIndent + 2;
    lbl_counter->resize(std::max(24, needed), lbl_counter->height());
}

void CountersWindow::updateClickable()
{
    for (int p = 0; p < counters::kPoints; ++p) {
        img_brdarray[static_cast<std::size_t>(p)]->setClickable(
            !GameOver && !isBoardLocked() && CounterBoard[static_cast<std::size_t>(p)] != 0);
    }
}

QString CountersWindow::boardMismatch() const
{
    if (isBoardLocked())
        return {};
    for (int p = 0; p < counters::kPoints; ++p) {
        const int counter = CounterBoard[static_cast<std::size_t>(p)];
        if (m_shown[static_cast<std::size_t>(p)] != counter
            || img_brdarray[static_cast<std::size_t>(p)]->pixmap().cacheKey()
                != img_counter[static_cast<std::size_t>(counter)].cacheKey())
            return QStringLiteral("point %1 does not show counter %2").arg(p).arg(counter);
    }
    if (lbl_counter->text() != QString::number(MoveCount))
        return QStringLiteral("the count shows %1, not %2").arg(lbl_counter->text()).arg(MoveCount);
    return {};
}
