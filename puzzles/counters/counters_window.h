#pragma once
// 8 Rezazado (frm_brd_2): eight numbered counters slid along the lines of a ring with a
// centre point, into the one empty point.
#include "app/board_window.h"
#include "puzzles/counters/counters_rules.h"

#include <QPixmap>
#include <array>
#include <cstdint>

class ClickPicture;
class QLabel;

class CountersWindow : public BoardWindow {
    Q_OBJECT
public:
    explicit CountersWindow(QWidget* parent = nullptr);

    std::array<ClickPicture*, counters::kPoints> img_brdarray{};
    // The only pictures a point ever shows: 0 the empty point (fully transparent), k the
    // counter numbered k.
    std::array<QPixmap, counters::kPoints> img_counter;
    QLabel* img_moves = nullptr;
    using BoardWindow::lbl_counter;

    // The game: CounterBoard and the moves made. The points always show
    // img_counter(CounterBoard(p)) once a set-up is complete.
    counters::State Game;

    void FirstInitGame();
    void InitNewGame() override;
    // Moves the counter on point Index into the empty point next to it, counts the move
    // and redraws; false (nothing changed) when the rules refuse it.
    bool MoveCounter(int Index);

    QString boardMismatch() const override;

    // Which holder picture point p shows (0 to 8).
    int shownCounter(int point) const { return m_shown[static_cast<std::size_t>(point)]; }

    // Tests: puts a position and a move count on the board, as if played to there.
    void setPosition(const counters::Board& board, std::int16_t moveCount);

protected:
    void placeOwnControls() override;
    void startFirstGame() override { FirstInitGame(); }
    Click clickPiece(int Index) override;
    bool pieceTakesClicks(int point) const override;
    std::optional<dravik::Verdict> verdict() const override;
    std::optional<int> movesCounted() const override { return Game.Moves; }
    void showBoard() override;
    std::any gameState() const override { return Game; }
    void restoreGameState(const std::any& state) override { takeState(state, Game); }

private:
    Step dealCounters();
    void showCounter(int point, int counter);

    std::array<int, counters::kPoints> m_shown{};
};
