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
    using BoardWindow::lbl_counter;
    // "White to move" or "Black to move", under the move count.
    QLabel* lbl_turn = nullptr;
    // Over the board while the side to move has no move: what is left to do.
    QLabel* lbl_deadend = nullptr;

    // The game: Squares, Turn, SelectedSquare and the moves made. The squares always
    // show what it says.
    bishops::State Game;
    std::int16_t AttackerSquare = -1;  // the enemy bishop the last refused move met

    void InitNewGame() override;

    QString boardMismatch() const override;

    // The picture square n shows for its piece and selection.
    const QPixmap& pictureFor(int n) const;

    // Tests: puts a position and a move count on the board, as if played to there.
    void setPosition(const bishops::State& state, std::int16_t moveCount);

protected:
    void placeOwnControls() override;
    Click clickPiece(int Index) override;
    std::optional<dravik::Verdict> verdict() const override;
    std::optional<int> movesCounted() const override { return Game.Moves; }
    void showBoard() override;
    std::any gameState() const override { return Game; }
    void restoreGameState(const std::any& state) override;

private:
    // Shows a refused move: the X over the destination, the attacker blinking.
    Step AttackAnimation(int source, int destination);
    void showAllSquares();
    void showSquare(int n);
    // The turn label and, at a dead end, its notice; `afterMove`: a dead end just reached
    // is announced.
    void showTurn(bool afterMove);
};
