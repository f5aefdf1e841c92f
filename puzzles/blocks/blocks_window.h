#pragma once
// Dediv Ozorav (frm_brd_4): eight lettered blocks in a cross of eight places, rearranged
// by picking one block and swapping it with another.
#include "app/board_window.h"
#include "puzzles/blocks/blocks_rules.h"

#include <QPixmap>
#include <array>

class ClickPicture;

class BlocksWindow : public BoardWindow {
    Q_OBJECT
public:
    explicit BlocksWindow(QWidget* parent = nullptr);

    // Places 1 to 8 as brd_array[1] to brd_array[8]; entry 0 is unused.
    std::array<ClickPicture*, blocks::kPlaces + 1> brd_array{};
    // Every picture a place shows: 0 the empty place (fully transparent), k the letter k
    // plain, k + 8 the letter k picked.
    std::array<QPixmap, blocks::kPictures> img_array1;

    // The letters on the places and the pick; once a deal is complete the places always
    // show the pictures the rules give for it.
    blocks::State Places;

    void InitNewGameFirstTime();
    void InitNewGame() override;

    QString boardMismatch() const override;

    // Which holder picture place p shows (0 to 16).
    int shownPicture(int place) const { return m_shown[static_cast<std::size_t>(place)]; }

    // Tests: puts an arrangement and a pick on the board, as if played to there.
    void setPosition(const blocks::State& state);

protected:
    void placeOwnControls() override;
    void startFirstGame() override { InitNewGameFirstTime(); }
    Click clickPiece(int Index) override;
    std::any gameState() const override { return Places; }
    void restoreGameState(const std::any& state) override;
    std::optional<dravik::Verdict> verdict() const override;
    void showBoard() override;

private:
    Step dealBlocks();
    void showPicture(int place, int picture);

    std::array<int, blocks::kPlaces + 1> m_shown{};
};
