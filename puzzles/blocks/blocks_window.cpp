/*
 * Shows the Dediv Ozorav cross of eight places and passes clicks to blocks::clickPlace, redrawing
 * every place from Places after each change. placeOwnControls loads all kPictures pictures and
 * creates the places empty and unclickable. The first game fills Places at once, while later games
 * animate a deal through dealBlocks. showPicture is the single way a place's picture changes, and
 * it records the number in m_shown so boardMismatch can compare it with what the rules give.
 */
#include "puzzles/blocks/blocks_window.h"

#include "puzzles/blocks/blocks_frame.h"
#include "app/click_picture.h"
#include "app/module1.h"
#include "app/program_values.h"
#include "assets/dravik_art.h"

namespace {

constexpr float kDealPause = 0.15f;

} // namespace

BlocksWindow::BlocksWindow(QWidget* parent) : BoardWindow(blocks::kFrame, parent) {}

void BlocksWindow::placeOwnControls()
{
    for (int k = 0; k < blocks::kPictures; ++k)
        img_array1[static_cast<std::size_t>(k)] = dravik::art::pixmap(QStringLiteral("block_%1").arg(k));

    for (int p = 1; p <= blocks::kPlaces; ++p) {
        auto* place = new ClickPicture(face());
        place->setObjectName(QStringLiteral("brd_array_%1").arg(p));
        place->setGeometry(toQRect(blocks::placeRect(p)));
        // Created unclickable; setting up a game calls updateClickable afterwards.
        place->setClickable(false);
        addBoardPiece(place, p);
        brd_array[static_cast<std::size_t>(p)] = place;
        showPicture(p, 0);
    }
}

void BlocksWindow::InitNewGameFirstTime()
{
    frameNewGameSteps();
    // No deal animation the first time: the start order is put in place directly.
    Places = blocks::State{};
    showBoard();
    updateClickable();
}

void BlocksWindow::InitNewGame()
{
    frameNewGameSteps();
    dealBlocks();
}

Step BlocksWindow::dealBlocks()
{
    // Every place empties at once, then A to H are dealt one by one. The places take no
    // clicks until the deal is complete, so no pick can outlive it.
    lockBoard(true);
    for (int p = 1; p <= blocks::kPlaces; ++p)
        showPicture(p, 0);
    // Applied at once, so the emptied places take no clicks during the deal.
    updateClickable();

    // Every deal yields the same start order, A to H in place order.
    const blocks::State dealt{};
    for (int p = 1; p <= blocks::kPlaces; ++p) {
        showPicture(p, blocks::pictureOf(dealt, p));
        PlaySound(ClickSound);
        co_await pauseStep(kDealPause);
    }

    // Places changes only when the deal ends, so during the deal it still holds the previous game
    // while the pictures differ; boardMismatch is skipped while the board is locked.
    Places = dealt;
    lockBoard(false);
    updateClickable();
}

BoardWindow::Click BlocksWindow::clickPiece(int Index)
{
    const blocks::Click click = blocks::clickPlace(Places, Index);
    if (click == blocks::Click::Ignored)
        return Click::Ignored;
    // A swap changes two places and a pick or drop changes one; every place is redrawn either way.
    showBoard();
    // Picking a block and putting it down again are silent; a swap clicks.
    return click == blocks::Click::Swapped ? Click::Moved : Click::Shown;
}

void BlocksWindow::restoreGameState(const std::any& state)
{
    // The position before the swap, with its block put down again.
    if (takeState(state, Places))
        Places.picked = 0;
}

std::optional<dravik::Verdict> BlocksWindow::verdict() const
{
    return blocks::verdict(Places.letters);
}

void BlocksWindow::setPosition(const blocks::State& state)
{
    if (!blocks::isValid(state))
        return;
    Places = state;
    showPositionSet();
}

void BlocksWindow::showPicture(int place, int picture)
{
    const auto p = static_cast<std::size_t>(place);
    m_shown[p] = picture;
    ClickPicture* control = brd_array[p];
    control->setPixmap(img_array1[static_cast<std::size_t>(picture)]);
    // The cross stands on a grid of three columns and four rows.
    const QString where = tr("Row %1, column %2").arg(blocks::placeRow(place) + 1).arg(blocks::placeColumn(place) + 1);
    if (picture == 0) {
        control->describePiece(where, tr("empty"));
        return;
    }
    const bool picked = picture > blocks::Highlighted;
    // Picture 11 is above Highlighted, so it is the picked letter 11 - 8 = 3, shown as C.
    const QChar letter('A' + (picked ? picture - blocks::Highlighted : picture) - 1);
    control->describePiece(where, picked ? tr("block %1, picked").arg(letter) : tr("block %1").arg(letter));
}

void BlocksWindow::showBoard()
{
    for (int p = 1; p <= blocks::kPlaces; ++p)
        showPicture(p, blocks::pictureOf(Places, p));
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
    // An empty string means every place agrees.
    return {};
}
