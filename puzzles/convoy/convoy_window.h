#pragma once
// Zizev Azevaz (frm_brd_3): ten X's placed on a 6 x 6 grid that already holds two, so
// that every row and column holds two and no three lie on one line.
#include "app/board_window.h"
#include "puzzles/convoy/convoy_rules.h"

#include <QPixmap>
#include <array>

class ClickPicture;
class QLabel;

class ConvoyWindow : public BoardWindow {
    Q_OBJECT
public:
    explicit ConvoyWindow(QWidget* parent = nullptr);

    // Cells 1 to 34 by position; the fixed corners 0 and 35 have no control.
    std::array<ClickPicture*, convoy::kPositions> img_brdarray{};
    // The only two pictures a cell ever shows.
    QPixmap img_blank;  // fully transparent: the water and grid show through
    QPixmap img_X;
    // The X's still to place, read from 3/X/<n>.gif each time it changes.
    QLabel* img_score = nullptr;

    // The game's state (cells, GoalMarks, XCount); the cells always show it.
    convoy::State XBoard;

    void InitNewGame() override;

    QString boardMismatch() const override;

    // Whether cell `position` shows the X picture (by picture identity).
    bool showsX(int position) const;

protected:
    void placeOwnControls() override;
    Click clickPiece(int Index) override;
    std::any gameState() const override { return XBoard; }
    void restoreGameState(const std::any& state) override;
    std::optional<dravik::Verdict> verdict() const override;
    void showBoard() override;

private:
    void showScore();
};
