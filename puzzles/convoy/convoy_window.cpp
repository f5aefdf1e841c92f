#include "puzzles/convoy/convoy_window.h"

#include "puzzles/convoy/convoy_frame.h"
#include "app/click_picture.h"
#include "app/module1.h"
#include "app/program_files.h"
#include "app/program_values.h"
#include "assets/dravik_art.h"

#include <QLabel>
#include <QPainter>

namespace {

// Stand-in if the X picture is missing from the resources, so the board stays playable.
QPixmap standInX()
{
    QPixmap pixmap(convoy::kCellSize, convoy::kCellSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xF4, 0xC4, 0x2C), 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(15, 15), QPointF(50, 50));
    painter.drawLine(QPointF(50, 15), QPointF(15, 50));
    return pixmap;
}

QString cellName(int position, bool x)
{
    const int row = position / convoy::kSide + 1;
    const int column = position % convoy::kSide + 1;
    return x ? QObject::tr("Row %1, column %2: X").arg(row).arg(column)
             : QObject::tr("Row %1, column %2: empty").arg(row).arg(column);
}

} // namespace

ConvoyWindow::ConvoyWindow(QWidget* parent) : BoardWindow(convoy::kFrame, parent) {}

void ConvoyWindow::placeOwnControls()
{
    QWidget* board = face();
    img_blank = QPixmap(convoy::kCellSize, convoy::kCellSize);
    img_blank.fill(Qt::transparent);
    img_X = dravik::art::pixmap(u"x_mark");
    if (img_X.isNull())
        img_X = standInX();

    img_score = new QLabel(board);
    img_score->setObjectName(QStringLiteral("img_score"));
    img_score->setGeometry(toQRect(convoy::kScoreStrip));
    img_score->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = convoy::kFirstCell; i <= convoy::kLastCell; ++i) {
        auto* cell = new ClickPicture(board);
        cell->setObjectName(QStringLiteral("img_brdarray_%1").arg(i));
        cell->setGeometry(toQRect(convoy::cellPlace(i)));
        cell->setPixmap(img_blank);
        connect(cell, &ClickPicture::clicked, this, [this, i] { img_brdarray_DragDrop(i); });
        img_brdarray[static_cast<std::size_t>(i)] = cell;
    }
}

void ConvoyWindow::InitNewGame()
{
    frameNewGameSteps();
    XBoard = convoy::State{};
    showBoard();
    showScore();
    updateClickable();
}

void ConvoyWindow::img_brdarray_DragDrop(int Index)
{
    if (GameOver || isBoardLocked())
        return;
    switch (convoy::clickCell(XBoard, Index)) {
    case convoy::Click::Ignored:
        return;
    case convoy::Click::Removed:
        showBoard();
        showScore();
        return;
    case convoy::Click::Placed:
        showBoard();
        PlaySound(ClickSound);
        showScore();
        GameWin();  // may unload the window
        return;
    }
}

void ConvoyWindow::GameWin()
{
    const auto verdict = convoy::verdict(XBoard);
    if (!verdict || !showResult(*verdict))
        return;
    updateClickable();
}

bool ConvoyWindow::showsX(int position) const
{
    if (!convoy::isCell(position))
        return false;
    return img_brdarray[static_cast<std::size_t>(position)]->pixmap().cacheKey() == img_X.cacheKey();
}

void ConvoyWindow::showBoard()
{
    for (int i = convoy::kFirstCell; i <= convoy::kLastCell; ++i) {
        const bool x = convoy::holdsX(XBoard, i);
        ClickPicture* cell = img_brdarray[static_cast<std::size_t>(i)];
        if (showsX(i) != x)
            cell->setPixmap(x ? img_X : img_blank);
        cell->setAccessibleName(cellName(i, x));
        cell->setAccessibleDescription(x ? tr("cell %1, X").arg(i) : tr("cell %1, empty").arg(i));
    }
}

void ConvoyWindow::showScore()
{
    // A missing or damaged strip leaves it empty; the game plays on without it.
    const int left = convoy::xsLeft(XBoard);
    const QPixmap picture = loadProgramPicture(QStringLiteral("%1/X/%2.gif").arg(PuzzleNumber).arg(left));
    if (picture.isNull())
        img_score->clear();
    else
        img_score->setPixmap(picture);
    img_score->setAccessibleName(tr("X's still to place: %1").arg(left));
}

void ConvoyWindow::updateClickable()
{
    for (int i = convoy::kFirstCell; i <= convoy::kLastCell; ++i)
        img_brdarray[static_cast<std::size_t>(i)]->setClickable(!GameOver);
}

QString ConvoyWindow::boardMismatch() const
{
    if (!convoy::isConsistent(XBoard))
        return QStringLiteral("the cells, the goal marks and the count disagree");
    for (int i = convoy::kFirstCell; i <= convoy::kLastCell; ++i)
        if (showsX(i) != convoy::holdsX(XBoard, i))
            return QStringLiteral("cell %1 does not show what it holds").arg(i);
    return {};
}
