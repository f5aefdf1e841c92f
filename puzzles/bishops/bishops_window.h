#pragma once
// Vuduzu'd Evozad (frm_brd_5): four black and four white bishops change places on a board
// of 4 columns and 5 rows, moving in turn, never into the line of fire of the other side.
#include "app/board_window.h"
#include "puzzles/bishops/bishops_rules.h"

#include <QPixmap>
#include <array>
#include <cstdint>

class ClickPicture;
class QLabel;

class BishopsWindow : public BoardWindow {
    Q_OBJECT
public:
    explicit BishopsWindow(QWidget* parent = nullptr);

    // The squares 1 to 20; entry 0 is no square.
    std::array<ClickPicture*, bishops::kSquares + 1> brd_array{};
    // Holder pictures by the design's indices 1 to 4: black on hatched, black on light,
    // white on hatched, white on light; img_border the same, framed for a selection.
    std::array<QPixmap, 5> bishop_piece;
    std::array<QPixmap, 5> img_border;
    // What an empty square shows: nothing, so the board's own shade shows through.
    QPixmap img_empty;
    QLabel* img_X = nullptr;
    QLabel* lbl_counter = nullptr;

    // The game: Squares, Turn and SelectedSquare. The squares always show what it says.
    bishops::State Game;
    std::int16_t TargetSquare = -1;    // the square last tried as a destination
    std::int16_t AttackerSquare = -1;  // the enemy bishop the last refused move met

    void InitNewGameFirst();
    void InitNewGame() override;
    void GameWin();

    QString boardMismatch() const override;

    // The picture square n shows for its piece and selection.
    const QPixmap& pictureFor(int n) const;
    // True while a refused move is being shown; the squares take no clicks.
    bool isRefusing() const { return isBoardLocked(); }

    // Tests: puts a position and a move count on the board, as if played to there.
    void setPosition(const bishops::State& state, std::int16_t moveCount);

protected:
    void placeOwnControls() override;
    void startFirstGame() override { InitNewGameFirst(); }

private:
    void brd_array_DragDrop(int Index);
    void MovePiece(int source, int destination);
    void AttackAnimation(int source, int destination);
    void startGame();
    void showSquare(int n);
    void showBoard();
    void showMoveCount();
    void updateClickable();
};
