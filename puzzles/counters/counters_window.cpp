/*
 * Shows the counter puzzle: nine ClickPicture points over the ring art, a MOVES caption and a
 * move-count label. Game holds the real position. showCounter is the one place that sets a point's
 * picture and records it in m_shown, and showBoard copies Game onto every point. Every game after
 * the first plays dealCounters, which locks the board and lays the start counters out one by one
 * before resetting Game. FirstInitGame resets Game at once.
 */
#include "puzzles/counters/counters_window.h"

#include "puzzles/counters/counters_frame.h"
#include "app/click_picture.h"
#include "app/language_art.h"
#include "app/module1.h"
#include "app/program_values.h"
#include "assets/dravik_art.h"

#include <QLabel>

namespace {

// Where a point is, as the player sees the ring: the centre, then clockwise from the top.
QString pointName(int point)
{
    switch (point) {
    case 0: return QObject::tr("Centre point");
    case 1: return QObject::tr("Top point");
    case 2: return QObject::tr("Upper right point");
    case 3: return QObject::tr("Right point");
    case 4: return QObject::tr("Lower right point");
    case 5: return QObject::tr("Bottom point");
    case 6: return QObject::tr("Lower left point");
    case 7: return QObject::tr("Left point");
    // Point 8, and any other value, falls through to the upper left name.
    default: return QObject::tr("Upper left point");
    }
}

} // namespace

CountersWindow::CountersWindow(QWidget* parent) : BoardWindow(counters::kFrame, parent) {}

void CountersWindow::placeOwnControls()
{
    QWidget* board = face();
    for (int k = 0; k < counters::kPoints; ++k)
        img_counter[static_cast<std::size_t>(k)] = dravik::art::pixmap(QStringLiteral("counter_%1").arg(k));

    img_moves = new QLabel(board);
    img_moves->setObjectName(QStringLiteral("img_moves"));
    img_moves->setGeometry(toQRect(counters::kMovesCaption));
    img_moves->setPixmap(languagePixmap(u"moves"));
    img_moves->setAccessibleName(tr("Moves"));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(counters::kMoveCountFontPixels);  // 12 point at 96 dpi
    font.setWeight(QFont::Normal);
    addMoveCountLabel(counters::kMoveCount, font, Qt::AlignLeft | Qt::AlignTop, counters::kMoveCountIndent,
                      counters::kMoveCountIndent + 2);

    for (int p = 0; p < counters::kPoints; ++p) {
        auto* point = new ClickPicture(board);
        point->setObjectName(QStringLiteral("img_brdarray_%1").arg(p));
        const auto& place = counters::PointPlaces[static_cast<std::size_t>(p)];
        point->setGeometry(place[0], place[1], counters::kPointSize, counters::kPointSize);
        point->setClickable(false);
        addBoardPiece(point, p);
        img_brdarray[static_cast<std::size_t>(p)] = point;
        // Every point starts empty, so m_shown and the pictures agree before any game is set up.
        showCounter(p, 0);
    }
}

void CountersWindow::FirstInitGame()
{
    frameNewGameSteps();
    // The first game takes the start position at once, without the deal.
    Game = counters::State{};
    showBoard();
    showMoveCount();
    updateClickable();
}

void CountersWindow::InitNewGame()
{
    frameNewGameSteps();
    dealCounters();
}

Step CountersWindow::dealCounters()
{
    // The points take no clicks until every counter stands where CounterBoard will say.
    lockBoard(true);
    // The points are emptied first, so the deal shows counters appearing on a bare ring; Game
    // keeps its old position until the deal ends.
    for (int p = 0; p < counters::kPoints; ++p)
        showCounter(p, 0);
    updateClickable();

    // There are eight pauses of 0.15 s, one before each ring counter. The centre stays empty, as
    // it is in StartArrangement.
    co_await pauseStep(0.15f);
    PlaySound(ClickSound);
    showCounter(1, counters::StartArrangement[1]);
    for (int p = 2; p < counters::kPoints; ++p) {
        PlaySound(ClickSound);
        co_await pauseStep(0.15f);
        showCounter(p, counters::StartArrangement[static_cast<std::size_t>(p)]);
    }

    // Game and the count are reset only now, and boardMismatch stays silent while the board is
    // locked, so the half-dealt points are never compared.
    Game = counters::State{};
    showMoveCount();
    lockBoard(false);
    updateClickable();
}

BoardWindow::Click CountersWindow::clickPiece(int Index)
{
    return MoveCounter(Index) ? Click::Moved : Click::Ignored;
}

bool CountersWindow::MoveCounter(int Index)
{
    if (!counters::playMove(Game, Index))
        return false;
    showBoard();
    return true;
}

bool CountersWindow::pieceTakesClicks(int point) const
{
    // Any point holding a counter takes clicks; playMove still refuses a counter with no empty
    // neighbour.
    return Game.CounterBoard[static_cast<std::size_t>(point)] != 0;
}

std::optional<dravik::Verdict> CountersWindow::verdict() const
{
    return counters::verdict(Game.CounterBoard, Game.Moves);
}

void CountersWindow::setPosition(const counters::Board& board, std::int16_t moveCount)
{
    // An invalid board or a negative count is ignored without a message.
    if (!counters::isValidBoard(board) || moveCount < 0)
        return;
    Game = counters::State{board, moveCount};
    showPositionSet();
}

void CountersWindow::showCounter(int point, int counter)
{
    const auto p = static_cast<std::size_t>(point);
    m_shown[p] = counter;
    ClickPicture* picture = img_brdarray[p];
    picture->setPixmap(img_counter[static_cast<std::size_t>(counter)]);
    picture->describePiece(pointName(point), counter == 0 ? tr("empty") : tr("counter %1").arg(counter));
}

void CountersWindow::showBoard()
{
    for (int p = 0; p < counters::kPoints; ++p)
        showCounter(p, Game.CounterBoard[static_cast<std::size_t>(p)]);
}

QString CountersWindow::boardMismatch() const
{
    // While dealCounters holds the lock the points lag behind Game, so no mismatch is reported.
    if (isBoardLocked())
        return {};
    for (int p = 0; p < counters::kPoints; ++p) {
        const int counter = Game.CounterBoard[static_cast<std::size_t>(p)];
        // Both the recorded number and the pixmap's cache key must match, so a point must hold the
        // very pixmap stored in img_counter.
        if (m_shown[static_cast<std::size_t>(p)] != counter
            || img_brdarray[static_cast<std::size_t>(p)]->pixmap().cacheKey()
                != img_counter[static_cast<std::size_t>(counter)].cacheKey())
            return QStringLiteral("point %1 does not show counter %2").arg(p).arg(counter);
    }
    // Once every point is in order, the base class's count check decides.
    return countMismatch();
}
