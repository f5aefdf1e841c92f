#include "puzzles/bishops/bishops_window.h"

#include "puzzles/bishops/bishops_frame.h"
#include "app/click_picture.h"
#include "app/module1.h"
#include "app/program_values.h"
#include "assets/dravik_art.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace {

using bishops::kSquareHeight;
using bishops::kSquareWidth;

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
    default: return 0;
    }
}

bool isBlackPicture(int index)
{
    return index <= 2;
}

bool isLightPicture(int index)
{
    return index % 2 == 0;
}

// Stand-in if a bishop picture is missing from the resources: the square's shade and a
// plain disc, so the board stays playable and every picture stays distinct.
QPixmap standInBishop(int index, bool framed)
{
    QPixmap pixmap(kSquareWidth, kSquareHeight);
    pixmap.fill(isLightPicture(index) ? QColor(0xF8, 0xF1, 0xDF) : QColor(0xD8, 0xC4, 0x9C));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x30, 0x2A, 0x24));
    painter.setBrush(isBlackPicture(index) ? QColor(0x2A, 0x27, 0x24) : QColor(0xFC, 0xFA, 0xF4));
    painter.drawEllipse(QRectF(20, 20, 39, 40));
    if (framed) {
        painter.setPen(QPen(QColor(0xF2, 0x8C, 0x1C), 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(2, 2, kSquareWidth - 4, kSquareHeight - 4));
    }
    return pixmap;
}

QPixmap bishopPicture(int index, bool framed)
{
    const QString name = QStringLiteral("bishop_%1_%2%3")
                             .arg(isBlackPicture(index) ? QStringLiteral("black") : QStringLiteral("white"),
                                  isLightPicture(index) ? QStringLiteral("light") : QStringLiteral("hatched"),
                                  framed ? QStringLiteral("_framed") : QString());
    const QPixmap pixmap = dravik::art::pixmap(name);
    return pixmap.isNull() ? standInBishop(index, framed) : pixmap;
}

QPixmap refusalX()
{
    QPixmap pixmap = dravik::art::pixmap(u"bishop_x");
    if (!pixmap.isNull())
        return pixmap;
    pixmap = QPixmap(kSquareWidth, kSquareHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 14}, std::pair{QColor(Qt::black), 9}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(16, 16, 63, 64);
        painter.drawLine(63, 16, 16, 64);
    }
    return pixmap;
}

QString squareName(int n, const bishops::Square& square)
{
    if (square.Piece == bishops::kNoBishop)
        return QObject::tr("Square %1, empty").arg(n);
    const QString side = bishops::isBlack(square.Piece) ? QObject::tr("black") : QObject::tr("white");
    return square.Selected ? QObject::tr("Square %1, %2 bishop, selected").arg(n).arg(side)
                           : QObject::tr("Square %1, %2 bishop").arg(n).arg(side);
}

} // namespace

BishopsWindow::BishopsWindow(QWidget* parent) : BoardWindow(bishops::kFrame, parent) {}

void BishopsWindow::placeOwnControls()
{
    QWidget* board = face();
    for (int i = 1; i <= 4; ++i) {
        bishop_piece[at(i)] = bishopPicture(i, false);
        img_border[at(i)] = bishopPicture(i, true);
    }
    img_empty = QPixmap(kSquareWidth, kSquareHeight);
    img_empty.fill(Qt::transparent);

    lbl_counter = new QLabel(QStringLiteral("0"), board);
    lbl_counter->setObjectName(QStringLiteral("lbl_counter"));
    lbl_counter->setTextFormat(Qt::PlainText);
    lbl_counter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);  // 12 point at 96 dpi
    font.setBold(true);
    lbl_counter->setFont(font);
    lbl_counter->setGeometry(toQRect(bishops::kMoveCount));
    lbl_counter->setAccessibleName(tr("Move count"));

    for (int n = 1; n <= bishops::kSquares; ++n) {
        auto* square = new ClickPicture(board);
        square->setObjectName(QStringLiteral("brd_array_%1").arg(n));
        square->setGeometry(toQRect(bishops::squareRect(n)));
        connect(square, &ClickPicture::clicked, this, [this, n] { brd_array_DragDrop(n); });
        brd_array[at(n)] = square;
    }

    // Over the squares, so it shows above the refused destination.
    img_X = new QLabel(board);
    img_X->setObjectName(QStringLiteral("img_X"));
    img_X->setPixmap(refusalX());
    img_X->resize(kSquareWidth, kSquareHeight);
    img_X->setAttribute(Qt::WA_TransparentForMouseEvents);
    img_X->hide();
}

void BishopsWindow::InitNewGameFirst()
{
    startGame();
}

void BishopsWindow::InitNewGame()
{
    startGame();
}

void BishopsWindow::startGame()
{
    // Also ends a refusal still being shown: its next step finds the game replaced.
    frameNewGameSteps();
    img_X->hide();
    for (int n = 1; n <= bishops::kSquares; ++n)
        brd_array[at(n)]->show();
    Game = bishops::newGame();
    TargetSquare = -1;
    AttackerSquare = -1;
    MoveCount = 0;
    showBoard();
    showMoveCount();
    updateClickable();
}

void BishopsWindow::brd_array_DragDrop(int Index)
{
    if (GameOver || isBoardLocked())
        return;
    const bishops::Click click = bishops::click(Game, Index);
    switch (click.result) {
    case bishops::ClickResult::Ignored:
        return;
    case bishops::ClickResult::Selected:
    case bishops::ClickResult::Deselected:
        showSquare(Index);
        return;
    case bishops::ClickResult::NotAMove:
        TargetSquare = static_cast<std::int16_t>(Index);
        return;
    case bishops::ClickResult::InFire:
        TargetSquare = static_cast<std::int16_t>(Index);
        AttackerSquare = click.AttackerSquare;
        AttackAnimation(click.source, Index);  // may unload the window
        return;
    case bishops::ClickResult::Moved:
        TargetSquare = static_cast<std::int16_t>(Index);
        MovePiece(click.source, Index);  // may unload the window
        return;
    }
}

void BishopsWindow::MovePiece(int source, int destination)
{
    showSquare(source);
    showSquare(destination);
    PlaySound(ClickSound);
    MoveCount = bishops::countedMove(MoveCount);
    showMoveCount();
    GameWin();  // may unload the window
}

void BishopsWindow::AttackAnimation(int source, int destination)
{
    // The X over the refused square, then the attacker blinks out while the X goes, and
    // both show together before the X goes again. Any step finding the window gone or a
    // new game begun stops at once: the new game has already redrawn the board.
    lockBoard(true);
    ClickPicture* attacker = brd_array[at(AttackerSquare)];
    img_X->move(bishops::squareLeft(destination), bishops::squareTop(destination));
    img_X->raise();
    if (!pauseStep(0.15f))
        return;
    img_X->show();
    if (!pauseStep(0.55f))
        return;
    attacker->hide();
    img_X->hide();
    if (!waitStep(1))
        return;
    attacker->show();
    img_X->show();
    if (!waitStep(1))
        return;
    img_X->hide();
    lockBoard(false);
    bishops::deselect(Game);
    showSquare(source);
}

void BishopsWindow::GameWin()
{
    const auto verdict = bishops::verdict(Game.Squares, MoveCount);
    if (!verdict || !showResult(*verdict))
        return;
    updateClickable();
}

const QPixmap& BishopsWindow::pictureFor(int n) const
{
    const bishops::Square& square = Game.Squares[at(n)];
    const int index = pictureIndex(square.Piece);
    if (index == 0)
        return img_empty;
    return square.Selected ? img_border[at(index)] : bishop_piece[at(index)];
}

void BishopsWindow::setPosition(const bishops::State& state, std::int16_t moveCount)
{
    if (!bishops::isValidState(state) || moveCount < 0)
        return;
    startGame();
    Game = state;
    MoveCount = moveCount;
    showBoard();
    showMoveCount();
}

void BishopsWindow::showSquare(int n)
{
    ClickPicture* square = brd_array[at(n)];
    square->setPixmap(pictureFor(n));
    const QString name = squareName(n, Game.Squares[at(n)]);
    square->setAccessibleName(name);
    // The same words as read aloud within a sentence.
    square->setAccessibleDescription(name.left(1).toLower() + name.mid(1));
}

void BishopsWindow::showBoard()
{
    for (int n = 1; n <= bishops::kSquares; ++n)
        showSquare(n);
}

void BishopsWindow::showMoveCount()
{
    const QString text = QString::number(MoveCount);
    lbl_counter->setText(text);
    lbl_counter->setAccessibleDescription(text);  // the name says what the number counts
    // Two digits fit the 24 pixels; longer counts widen it evenly, so the number stays
    // centred under its caption.
    const QRect place = toQRect(bishops::kMoveCount);
    const int width = std::max(place.width(), QFontMetrics(lbl_counter->font()).horizontalAdvance(text) + 4);
    lbl_counter->setGeometry(place.center().x() + 1 - (width + 1) / 2, place.top(), width, place.height());
}

void BishopsWindow::updateClickable()
{
    // While the puzzle is unsolved every square shows the hand, as any square may be
    // a selection or a destination.
    for (int n = 1; n <= bishops::kSquares; ++n)
        brd_array[at(n)]->setClickable(!GameOver);
}

QString BishopsWindow::boardMismatch() const
{
    if (isBoardLocked())
        return {};
    for (int n = 1; n <= bishops::kSquares; ++n) {
        const ClickPicture* square = brd_array[static_cast<std::size_t>(n)];
        if (!square->isVisible() || square->pixmap().cacheKey() != pictureFor(n).cacheKey())
            return QStringLiteral("square %1 does not show its piece").arg(n);
    }
    if (img_X->isVisible())
        return QStringLiteral("the refusal X is still up");
    if (lbl_counter->text() != QString::number(MoveCount))
        return QStringLiteral("the count shows %1, not %2").arg(lbl_counter->text()).arg(MoveCount);
    return {};
}
