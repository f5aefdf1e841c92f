#include "puzzles/blocks/blocks_window.h"

#include "puzzles/blocks/blocks_frame.h"
#include "app/click_picture.h"
#include "app/module1.h"
#include "app/program_values.h"
#include "assets/dravik_art.h"

#include <QPainter>

namespace {

constexpr float kDealPause = 0.15f;

// Stand-in if a block picture is missing from the resources: a plain lettered square,
// orange-framed when picked, so the board stays playable and every picture distinct.
QPixmap standInBlock(int picture)
{
    QPixmap pixmap(blocks::kPlaceSize, blocks::kPlaceSize);
    pixmap.fill(Qt::transparent);
    if (picture == 0)
        return pixmap;
    const bool picked = picture > blocks::Highlighted;
    const int letter = picked ? picture - blocks::Highlighted : picture;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(picked ? QColor(0xE2, 0x7A, 0x14) : QColor(0x23, 0x33, 0x4A), picked ? 4 : 1));
    painter.setBrush(QColor(0xFB, 0xF7, 0xEC));
    painter.drawRect(QRectF(6, 6, 80, 80));
    QFont font = painter.font();
    font.setPixelSize(48);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x23, 0x33, 0x4A));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar('A' + letter - 1)));
    return pixmap;
}

QPixmap blockPicture(int picture)
{
    QPixmap pixmap = dravik::art::pixmap(QStringLiteral("block_%1").arg(picture));
    return pixmap.isNull() ? standInBlock(picture) : pixmap;
}

} // namespace

BlocksWindow::BlocksWindow(QWidget* parent) : BoardWindow(blocks::kFrame, parent) {}

void BlocksWindow::placeOwnControls()
{
    for (int k = 0; k < blocks::kPictures; ++k)
        img_array1[static_cast<std::size_t>(k)] = blockPicture(k);

    for (int p = 1; p <= blocks::kPlaces; ++p) {
        auto* place = new ClickPicture(face());
        place->setObjectName(QStringLiteral("brd_array_%1").arg(p));
        place->setGeometry(toQRect(blocks::placeRect(p)));
        place->setClickable(false);
        connect(place, &ClickPicture::clicked, this, [this, p] { brd_array_DragDrop(p); });
        brd_array[static_cast<std::size_t>(p)] = place;
        showPicture(p, 0);
    }
}

void BlocksWindow::InitNewGameFirstTime()
{
    frameNewGameSteps();
    Places = blocks::State{};
    showBoard();
    updateClickable();
}

void BlocksWindow::InitNewGame()
{
    frameNewGameSteps();
    // Every place empties at once, then A to H are dealt one by one. The places take no
    // clicks until the deal is complete, so no pick can outlive it.
    lockBoard(true);
    for (int p = 1; p <= blocks::kPlaces; ++p)
        showPicture(p, 0);
    updateClickable();

    const blocks::State dealt{};
    for (int p = 1; p <= blocks::kPlaces; ++p) {
        showPicture(p, blocks::pictureOf(dealt, p));
        PlaySound(ClickSound);
        if (!pauseStep(kDealPause))
            return;
    }

    Places = dealt;
    lockBoard(false);
    updateClickable();
}

void BlocksWindow::brd_array_DragDrop(int Index)
{
    if (GameOver || isBoardLocked())
        return;
    const blocks::Click click = blocks::clickPlace(Places, Index);
    if (click == blocks::Click::Ignored)
        return;
    showBoard();
    // Picking a block and putting it down again are silent; a swap clicks.
    if (click == blocks::Click::Swapped) {
        PlaySound(ClickSound);
        GameWin();  // may unload the window
    }
}

void BlocksWindow::GameWin()
{
    const auto verdict = blocks::verdict(Places.letters);
    if (!verdict || !showResult(*verdict))
        return;
    updateClickable();
}

void BlocksWindow::setPosition(const blocks::State& state)
{
    if (!blocks::isValid(state))
        return;
    endAnimations();
    lockBoard(false);
    Places = state;
    GameOver = false;
    showBoard();
    updateClickable();
}

void BlocksWindow::showPicture(int place, int picture)
{
    const auto p = static_cast<std::size_t>(place);
    m_shown[p] = picture;
    ClickPicture* control = brd_array[p];
    control->setPixmap(img_array1[static_cast<std::size_t>(picture)]);
    if (picture == 0) {
        control->setAccessibleName(tr("Place %1, empty").arg(place));
        control->setAccessibleDescription(tr("place %1, empty").arg(place));
        return;
    }
    const bool picked = picture > blocks::Highlighted;
    const QChar letter('A' + (picked ? picture - blocks::Highlighted : picture) - 1);
    control->setAccessibleName(picked ? tr("Place %1, block %2, picked").arg(place).arg(letter)
                                      : tr("Place %1, block %2").arg(place).arg(letter));
    control->setAccessibleDescription(picked ? tr("place %1, block %2, picked").arg(place).arg(letter)
                                             : tr("place %1, block %2").arg(place).arg(letter));
}

void BlocksWindow::showBoard()
{
    for (int p = 1; p <= blocks::kPlaces; ++p)
        showPicture(p, blocks::pictureOf(Places, p));
}

void BlocksWindow::updateClickable()
{
    for (int p = 1; p <= blocks::kPlaces; ++p)
        brd_array[static_cast<std::size_t>(p)]->setClickable(!GameOver && !isBoardLocked());
}

QString BlocksWindow::boardMismatch() const
{
    if (isBoardLocked())
        return {};
    for (int p = 1; p <= blocks::kPlaces; ++p) {
        const int picture = blocks::pictureOf(Places, p);
        if (m_shown[static_cast<std::size_t>(p)] != picture
            || brd_array[static_cast<std::size_t>(p)]->pixmap().cacheKey()
                != img_array1[static_cast<std::size_t>(picture)].cacheKey())
            return QStringLiteral("place %1 does not show picture %2").arg(p).arg(picture);
    }
    return {};
}
