#include "puzzles/convoy/convoy_window.h"

#include "puzzles/convoy/convoy_frame.h"
#include "app/click_picture.h"
#include "app/program_files.h"
#include "app/program_values.h"
#include "assets/dravik_art.h"

#include <QLabel>

namespace {

QString cellName(int position)
{
    // Positions count row by row from 0, so on the 6 x 6 grid position 8 reads Row 2, column 3.
    return QObject::tr("Row %1, column %2").arg(position / convoy::kSide + 1).arg(position % convoy::kSide + 1);
}

} // namespace

ConvoyWindow::ConvoyWindow(QWidget* parent) : BoardWindow(convoy::kFrame, parent) {}

void ConvoyWindow::placeOwnControls()
{
    QWidget* board = face();
    img_blank = QPixmap(convoy::kCellSize, convoy::kCellSize);
    img_blank.fill(Qt::transparent);
    img_X = dravik::art::pixmap(u"x_mark");

    img_score = new QLabel(board);
    img_score->setObjectName(QStringLiteral("img_score"));
    img_score->setGeometry(toQRect(convoy::kScoreStrip));
    img_score->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = convoy::kFirstCell; i <= convoy::kLastCell; ++i) {
        auto* cell = new ClickPicture(board);
        cell->setObjectName(QStringLiteral("img_brdarray_%1").arg(i));
        cell->setGeometry(toQRect(convoy::cellPlace(i)));
        cell->setPixmap(img_blank);
        addBoardPiece(cell, i);
        img_brdarray[static_cast<std::size_t>(i)] = cell;
    }

    // The fixed X's are drawn on the board and take no clicks, but a screen reader
    // finds them among the cells.
    for (const int corner : convoy::FixedXs) {
        auto* fixed = new ClickPicture(board);
        fixed->setObjectName(QStringLiteral("img_fixed_%1").arg(corner));
        fixed->setGeometry(toQRect(convoy::cellPlace(corner)));
        fixed->setClickable(false);
        fixed->setGroup(ClickPicture::Group::None);
        fixed->setAttribute(Qt::WA_TransparentForMouseEvents);
        fixed->describePiece(cellName(corner), tr("fixed X"));
    }
}

void ConvoyWindow::InitNewGame()
{
    frameNewGameSteps();
    // A default-constructed State is the starting position, and showBoard and showScore then bring
    // every cell and the strip in line with it.
    XBoard = convoy::State{};
    showBoard();
    showScore();
    updateClickable();
}

BoardWindow::Click ConvoyWindow::clickPiece(int Index)
{
    // Removing an X reports Changed and placing one reports Moved, so the base class can tell the
    // two apart; either way the cells and score are redrawn first.
    switch (convoy::clickCell(XBoard, Index)) {
    case convoy::Click::Ignored:
        return Click::Ignored;
    case convoy::Click::Removed:
        showBoard();
        showScore();
        return Click::Changed;
    case convoy::Click::Placed:
        showBoard();
        showScore();
        return Click::Moved;
    }
    // Reached only for a value outside the three listed results.
    return Click::Ignored;
}

void ConvoyWindow::restoreGameState(const std::any& state)
{
    // The score strip is redrawn only when takeState reports that it took the state.
    if (takeState(state, XBoard))
        showScore();
}

std::optional<dravik::Verdict> ConvoyWindow::verdict() const
{
    return convoy::verdict(XBoard);
}

bool ConvoyWindow::showsX(int position) const
{
    if (!convoy::isCell(position))
        return false;
    // Compares cache keys rather than pixels, so a cell counts as showing an X only when it was
    // given img_X itself.
    return img_brdarray[static_cast<std::size_t>(position)]->pixmap().cacheKey() == img_X.cacheKey();
}

void ConvoyWindow::showBoard()
{
    for (int i = convoy::kFirstCell; i <= convoy::kLastCell; ++i) {
        const bool x = convoy::holdsX(XBoard, i);
        ClickPicture* cell = img_brdarray[static_cast<std::size_t>(i)];
        if (showsX(i) != x)
            cell->setPixmap(x ? img_X : img_blank);
        cell->describePiece(cellName(i), x ? tr("X") : tr("empty"));
    }
}

void ConvoyWindow::showScore()
{
    // A missing or damaged strip leaves it empty; the game plays on without it.
    const int left = convoy::xsLeft(XBoard);
    // The strip for n X's left is the picture <PuzzleNumber>/X/<n>.gif. The accessible name below
    // is set even when that picture fails to load.
    const QPixmap picture = loadProgramPicture(QStringLiteral("%1/X/%2.gif").arg(PuzzleNumber).arg(left));
    if (picture.isNull())
        img_score->clear();
    else
        img_score->setPixmap(picture);
    img_score->setAccessibleName(tr("X's still to place: %1").arg(left));
}

QString ConvoyWindow::boardMismatch() const
{
    // An empty string means the board agrees with XBoard; otherwise the first disagreement found
    // is returned.
    if (!convoy::isConsistent(XBoard))
        return QStringLiteral("the cells, the goal marks and the count disagree");
    for (int i = convoy::kFirstCell; i <= convoy::kLastCell; ++i)
        if (showsX(i) != convoy::holdsX(XBoard, i))
            return QStringLiteral("cell %1 does not show what it holds").arg(i);
    return {};
}
