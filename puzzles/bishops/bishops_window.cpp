/*
 * Draws the bishops puzzle's board and turns clicks on its squares into moves through the bishops
 * rules, keeping the square pictures, the turn card and the dead-end notice in step with Game.
 * placeOwnControls loads the pictures and builds the squares and cards once. InitNewGame,
 * restoreGameState and setPosition replace Game, and showBoard or showSquare then redraw from it
 * through pictureFor. A click the rules refuse starts AttackAnimation, which locks the board while
 * it shows the X and blinks the attacker, then drops the selection. boardMismatch checks the shown
 * controls against Game whenever the board is not locked.
 */
#include "puzzles/bishops/bishops_window.h"

#include "puzzles/bishops/bishops_frame.h"
#include "app/click_picture.h"
#include "app/program_values.h"
#include "assets/dravik_art.h"

#include <QLabel>

namespace {

using bishops::kSquareHeight;
using bishops::kSquareWidth;

// Turns a square or picture number into an array index; the arrays leave entry 0 unused, so
// numbers from 1 upward index them directly.
std::size_t at(int n)
{
    return static_cast<std::size_t>(n);
}

// The design's picture index for a piece code: 1 black on hatched, 2 black on light,
// 3 white on hatched, 4 white on light.
int pictureIndex(std::int16_t piece)
{
    switch (piece) {
    case bishops::kBlackOnLight: return 2;
    case bishops::kBlackOnHatched: return 1;
    case bishops::kWhiteOnLight: return 4;
    case bishops::kWhiteOnHatched: return 3;
    // Any other code, kNoBishop included, gives 0, which pictureFor draws as img_empty.
    default: return 0;
    }
}

bool isBlackPicture(int index)
{
    // Indices 1 and 2 are the black pictures, 3 and 4 the white ones.
    return index <= 2;
}

bool isLightPicture(int index)
{
    // Even indices, 2 and 4, stand on light squares; odd ones stand on hatched squares.
    return index % 2 == 0;
}

QPixmap bishopPicture(int index, bool framed)
{
    // Builds the art name from the index: index 3 framed gives bishop_white_hatched_framed, and
    // index 2 plain gives bishop_black_light.
    return dravik::art::pixmap(QStringLiteral("bishop_%1_%2%3")
                                   .arg(isBlackPicture(index) ? QStringLiteral("black") : QStringLiteral("white"),
                                        isLightPicture(index) ? QStringLiteral("light") : QStringLiteral("hatched"),
                                        framed ? QStringLiteral("_framed") : QString()));
}

// Where square n is: rows from the top, columns from the left, as the board is seen.
QString squarePlace(int n)
{
    // Squares are numbered from 1, row by row. If kColumns is 4, square 6 gives row (5 / 4) + 1 =
    // 2 and column (5 % 4) + 1 = 2.
    return QObject::tr("Row %1, column %2").arg((n - 1) / bishops::kColumns + 1).arg((n - 1) % bishops::kColumns + 1);
}

// The same inside a sentence, where English writes it in lower case and other
// languages may not.
QString squarePlaceInText(int n)
{
    return QObject::tr("row %1, column %2").arg((n - 1) / bishops::kColumns + 1).arg((n - 1) % bishops::kColumns + 1);
}

QString sideName(std::int16_t turn)
{
    return turn == bishops::kWhiteToMove ? QObject::tr("White") : QObject::tr("Black");
}

// A language may put the side anywhere in its words for the turn.
QString turnText(std::int16_t turn)
{
    return BishopsWindow::tr("%1 to move").arg(sideName(turn));
}

// The small parchment cards beside and over the board, like the move count's plate.
QString cardStyle(int padding)
{
    // Only the padding varies: 0 for the turn card, 6 for the dead-end notice.
    return QStringLiteral("QLabel { background: #FBF7EC; color: #6B4116; border: 1px solid #AD7638;"
                          " border-radius: 4px; padding: %1px; }")
        .arg(padding);
}

QString squareState(const bishops::Square& square)
{
    if (square.Piece == bishops::kNoBishop)
        return QObject::tr("empty");
    // Reached only for a bishop, so the side follows from isBlack alone; the selected mark is
    // added when the square holds the selection.
    const QString side = bishops::isBlack(square.Piece) ? QObject::tr("black") : QObject::tr("white");
    return square.Selected ? QObject::tr("%1 bishop, selected").arg(side) : QObject::tr("%1 bishop").arg(side);
}

} // namespace

BishopsWindow::BishopsWindow(QWidget* parent) : BoardWindow(bishops::kFrame, parent) {}

void BishopsWindow::placeOwnControls()
{
    QWidget* board = face();
    // Only indices 1 to 4 are loaded. Entry 0 of both arrays stays empty, because pictureFor
    // answers index 0 with img_empty instead.
    for (int i = 1; i <= 4; ++i) {
        bishop_piece[at(i)] = bishopPicture(i, false);
        img_border[at(i)] = bishopPicture(i, true);
    }
    img_empty = QPixmap(kSquareWidth, kSquareHeight);
    img_empty.fill(Qt::transparent);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);  // 12 point at 96 dpi
    font.setBold(true);
    addMoveCountLabel(bishops::kMoveCount, font, Qt::AlignHCenter | Qt::AlignTop, -1, 4);

    for (int n = 1; n <= bishops::kSquares; ++n) {
        // Each square is a child of the face, which owns it; brd_array keeps the pointer under the
        // square's number for showSquare and boardMismatch.
        auto* square = new ClickPicture(board);
        square->setObjectName(QStringLiteral("brd_array_%1").arg(n));
        square->setGeometry(toQRect(bishops::squareRect(n)));
        addBoardPiece(square, n);
        brd_array[at(n)] = square;
    }

    QFont small(font);
    small.setPixelSize(10);
    lbl_turn = new QLabel(board);
    lbl_turn->setObjectName(QStringLiteral("lbl_turn"));
    // Plain text keeps a translated string from being read as rich text.
    lbl_turn->setTextFormat(Qt::PlainText);
    lbl_turn->setAlignment(Qt::AlignCenter);
    lbl_turn->setFont(small);
    lbl_turn->setStyleSheet(cardStyle(0));
    lbl_turn->setGeometry(toQRect(bishops::kTurn));

    // Over the squares but never in the way of a click: the board plays on beneath it.
    lbl_deadend = new QLabel(board);
    lbl_deadend->setObjectName(QStringLiteral("lbl_deadend"));
    lbl_deadend->setTextFormat(Qt::PlainText);
    lbl_deadend->setAlignment(Qt::AlignCenter);
    lbl_deadend->setWordWrap(true);
    lbl_deadend->setFont(small);
    lbl_deadend->setStyleSheet(cardStyle(6));
    lbl_deadend->setGeometry(toQRect(bishops::kDeadEnd));
    lbl_deadend->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbl_deadend->hide();

    // Over the squares, so it shows above the refused destination.
    img_X = new QLabel(board);
    img_X->setObjectName(QStringLiteral("img_X"));
    img_X->setPixmap(dravik::art::pixmap(u"bishop_x"));
    // One square in size; AttackAnimation moves it onto the refused destination each time.
    img_X->resize(kSquareWidth, kSquareHeight);
    img_X->setAttribute(Qt::WA_TransparentForMouseEvents);
    img_X->hide();
}

void BishopsWindow::InitNewGame()
{
    // Also ends a refusal still being shown, wherever it stands.
    frameNewGameSteps();
    // Shows every square and hides the X before Game is replaced, so an attacker hidden mid-blink
    // appears again.
    showAllSquares();
    Game = bishops::newGame();
    // A new game has no refusal pending; -1 is the value every reset uses.
    AttackerSquare = -1;
    showBoard();
    showMoveCount();
    updateClickable();
}

BoardWindow::Click BishopsWindow::clickPiece(int Index)
{
    // The rules change Game themselves; this switch only decides what to redraw and what to report
    // to BoardWindow.
    const bishops::Click click = bishops::click(Game, Index);
    switch (click.result) {
    case bishops::ClickResult::Ignored:
    case bishops::ClickResult::NotAMove:
        // Nothing in Game changed, so nothing is redrawn.
        return Click::Ignored;
    case bishops::ClickResult::Selected:
    case bishops::ClickResult::Deselected:
        showSquare(Index);
        return Click::Shown;
    case bishops::ClickResult::InFire: {
        // Kept in the member because AttackAnimation reads it after its own waits rather than
        // taking it as an argument.
        AttackerSquare = click.AttackerSquare;
        const QString attacker = bishops::isBlack(Game.Squares[at(AttackerSquare)].Piece) ? tr("black") : tr("white");
        announce(tr("Move refused: %1 is in the line of fire of the %2 bishop on %3")
                     .arg(squarePlace(Index), attacker, squarePlaceInText(AttackerSquare)));
        // Started without waiting: the click returns at once while the animation runs on with the
        // board locked.
        AttackAnimation(click.source, Index);
        return Click::Shown;
    }
    case bishops::ClickResult::Moved:
        showSquare(click.source);
        showSquare(Index);
        // A move passes the turn; true lets a dead end reached by this move be announced.
        showTurn(true);
        return Click::Moved;
    }
    // Reached only for a result value outside the cases above.
    return Click::Ignored;
}

Step BishopsWindow::AttackAnimation(int source, int destination)
{
    // The X over the refused square, then the attacker blinks out while the X goes, and
    // both show together before the X goes again. A new game ends it at any wait and
    // redraws the board.
    lockBoard(true);
    // Uses the AttackerSquare that clickPiece set just before starting the animation.
    ClickPicture* attacker = brd_array[at(AttackerSquare)];
    img_X->move(bishops::squareLeft(destination), bishops::squareTop(destination));
    // Raised so it stays above every other child of the face, the dead-end notice included.
    img_X->raise();
    co_await pauseStep(0.15f);
    img_X->show();
    co_await pauseStep(0.55f);
    attacker->hide();
    img_X->hide();
    co_await waitStep(1);
    attacker->show();
    img_X->show();
    co_await waitStep(1);
    img_X->hide();
    // Unlocked before the selection is dropped. The refused move leaves Game otherwise unchanged,
    // so only the source square needs redrawing.
    lockBoard(false);
    bishops::deselect(Game);
    showSquare(source);
}

void BishopsWindow::restoreGameState(const std::any& state)
{
    // The position before the move, its bishop no longer selected; the turn comes with it.
    if (takeState(state, Game))
        bishops::deselect(Game);
    // Cleared even when takeState fails, so no earlier attacker outlives an undo.
    AttackerSquare = -1;
}

void BishopsWindow::showTurn(bool afterMove)
{
    const QString turn = turnText(Game.Turn);
    lbl_turn->setText(turn);
    lbl_turn->setAccessibleName(turn);
    // A position with a verdict never counts as a dead end, so a solved board shows no notice.
    const bool deadEnd = !bishops::sideToMoveCanMove(Game) && !verdict();
    if (!deadEnd) {
        lbl_deadend->hide();
        return;
    }
    const QString notice = tr("%1 has no move.\nCtrl+Z takes the last move back,\nor New Game starts again.")
                               .arg(sideName(Game.Turn));
    // The spoken form joins the three lines with spaces, for both the accessible name and the
    // announcement.
    const QString spoken = QString(notice).replace(QLatin1Char('\n'), QLatin1Char(' '));
    lbl_deadend->setText(notice);
    lbl_deadend->setAccessibleName(spoken);
    lbl_deadend->raise();
    lbl_deadend->show();
    if (afterMove)
        announce(spoken);
}

std::optional<dravik::Verdict> BishopsWindow::verdict() const
{
    return bishops::verdict(Game.Squares, Game.Moves);
}

const QPixmap& BishopsWindow::pictureFor(int n) const
{
    const bishops::Square& square = Game.Squares[at(n)];
    const int index = pictureIndex(square.Piece);
    // Empty squares and unknown codes share img_empty.
    if (index == 0)
        return img_empty;
    // Returns a reference to the stored picture, so boardMismatch can compare cache keys with what
    // showSquare set.
    return square.Selected ? img_border[at(index)] : bishop_piece[at(index)];
}

void BishopsWindow::setPosition(const bishops::State& state, std::int16_t moveCount)
{
    // Invalid input leaves the board as it was and reports nothing.
    if (!bishops::isValidState(state) || moveCount < 0)
        return;
    Game = state;
    // The count given replaces any move count carried inside state.
    Game.Moves = moveCount;
    AttackerSquare = -1;
    showPositionSet();
    // Runs after Game is set: the X is hidden and every square shown, undoing any refusal
    // animation cut off midway.
    showAllSquares();
}

void BishopsWindow::showAllSquares()
{
    img_X->hide();
    for (int n = 1; n <= bishops::kSquares; ++n)
        brd_array[at(n)]->show();
}

void BishopsWindow::showSquare(int n)
{
    ClickPicture* square = brd_array[at(n)];
    square->setPixmap(pictureFor(n));
    // Gives the square its place and contents as text alongside the picture.
    square->describePiece(squarePlace(n), squareState(Game.Squares[at(n)]));
}

void BishopsWindow::showBoard()
{
    for (int n = 1; n <= bishops::kSquares; ++n)
        showSquare(n);
    // false, so a full redraw does not announce a dead end again.
    showTurn(false);
}

QString BishopsWindow::boardMismatch() const
{
    // While the board is locked, AttackAnimation hides squares and shows the X on purpose, so
    // nothing is compared.
    if (isBoardLocked())
        return {};
    for (int n = 1; n <= bishops::kSquares; ++n) {
        const ClickPicture* square = brd_array[static_cast<std::size_t>(n)];
        // A square matches when it is visible and shows the very picture pictureFor returns,
        // compared by cache key.
        if (!square->isVisible() || square->pixmap().cacheKey() != pictureFor(n).cacheKey())
            return QStringLiteral("square %1 does not show its piece").arg(n);
    }
    if (img_X->isVisible())
        return QStringLiteral("the refusal X is still up");
    if (lbl_turn->text() != turnText(Game.Turn))
        return QStringLiteral("the turn label shows another side");
    // The notice must be visible exactly when the side to move cannot move; with a verdict the
    // check is skipped.
    if (lbl_deadend->isVisible() == bishops::sideToMoveCanMove(Game) && !verdict())
        return QStringLiteral("the dead-end notice disagrees with the board");
    // Everything on the board agrees, so the move count check decides the result.
    return countMismatch();
}
