#pragma once
// The frame every puzzle window is built on: fixed size, background, instruction pages
// with their two arrows, File and Help menus, icon, click sound, and the steps every
// puzzle shares (new game, guarded animation pauses, reporting a solution).
#include "app/click_picture.h"
#include "app/frame_layout.h"
#include "app/frame_table.h"
#include "app/step.h"
#include "app/verdict.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

class Announcer;
#include <any>
#include <optional>
#include <vector>

class QAction;
class QDialog;
class QLabel;
class QMenu;

inline QRect toQRect(const frame::Rect& r)
{
    return QRect(r.left, r.top, r.width, r.height);
}

class BoardWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit BoardWindow(const FrameSpec& frame, QWidget* parent = nullptr);
    ~BoardWindow() override;

    const FrameSpec& frame() const { return m_frame; }

    // Creates the controls and starts the first game; called once, right after
    // construction, by the window switcher.
    void Form_Load();

    // Hides the window and lets it go; every handler that is still waiting finds it gone.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

    // The face below the menu bar; the windows' own controls are its children, placed
    // in its coordinates.
    QWidget* face() const { return m_face; }

    // True while an animation owns the board: board clicks are ignored.
    bool isBoardLocked() const { return m_boardLocked; }
    // True while a step of this window waits (a pause, a flash, the result dialog).
    bool isWaiting() const { return !m_waiting.empty(); }

    // Where what the board shows disagrees with the game's state, in words; empty when
    // they agree. An animation may show more than the state says, so a locked board is
    // not judged. For checks from outside (tests, the random-play run).
    virtual QString boardMismatch() const { return {}; }

    // Tells a screen reader what the board cannot show by itself (a wrong answer, a
    // result, a refused move); spoken once, nothing changes on screen. Then emits
    // `announced`.
    void announce(const QString& text);

    ClickPicture* img_instruct = nullptr;
    ClickPicture* img_arrowleft = nullptr;
    ClickPicture* img_arrowright = nullptr;
    QPixmap btn_ON_L;   // lit left arrow
    QPixmap btn_OFF_L;  // unlit left arrow

    QMenu* mnu_file = nullptr;
    QMenu* mnu_help = nullptr;
    QAction* mnu_new = nullptr;
    QAction* mnu_about = nullptr;
    QAction* mnu_exit = nullptr;

    virtual void InitNewGame() = 0;

    void img_arrowright_DragDrop();
    void img_arrowleft_DragDrop();

    // A click on board piece `index` (also Space or Enter on it): ignored once the puzzle
    // is solved (puzzles that track GameOver) and while an animation owns the board;
    // otherwise the window's rules say what it means, and a move goes on through the
    // frame's after-move step.
    void boardClicked(int index);

    // Ctrl+Z or Backspace: takes back the last move that stands, back to the start of the
    // game, for puzzles whose window gives its state (gameState()). Ignored while an
    // animation owns the board or a step waits, and once the puzzle is solved.
    void undoMove();
    // How many moves can be taken back now.
    int movesToTakeBack() const { return static_cast<int>(m_history.size()); }

    // What a Step co_awaits. The wait hands control back to the event loop. A newer game,
    // unloading the window or Exit ends the waiting handler there: the code after the
    // wait never runs.
    class Wait {
    public:
        bool await_ready() const noexcept { return m_seconds < 0.0; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}

    private:
        friend class BoardWindow;
        Wait(BoardWindow* window, double seconds, QDialog* dialog = nullptr)
            : m_window(window), m_seconds(seconds), m_dialog(dialog) {}
        BoardWindow* m_window;
        double m_seconds;   // below zero: no wait at all
        QDialog* m_dialog;  // when set: until it is closed
    };

signals:
    void announced(const QString& text);

protected:
    enum class PageTurn { Fresh, Forward, Back };

    // What a board click did, as the window's rules tell it.
    enum class Click {
        Ignored,  // nothing changed
        Shown,    // the state changed without a move (a pick), or an animation began
        Moved,    // a move: the click sound, the count, the verdict follow
        Changed,  // the position changed without a counted move (an X taken off): silent,
                  // but it can be taken back like a move
    };
    // Registers a board piece: its clicks reach clickPiece(index) through the frame's guard.
    void addBoardPiece(ClickPicture* piece, int index);
    // The window's rules applied to a click on piece `index`, what changed drawn.
    virtual Click clickPiece(int /*index*/) { return Click::Ignored; }
    // Whether piece `index` can be moved in the present state (it shows the hand).
    virtual bool pieceTakesClicks(int /*index*/) const { return true; }
    // The present state's verdict; nothing while unsolved.
    virtual std::optional<dravik::Verdict> verdict() const { return std::nullopt; }
    // The moves counted in the rules' state, for puzzles that count them.
    virtual std::optional<int> movesCounted() const { return std::nullopt; }
    // Draws every piece from the state.
    virtual void showBoard() {}
    // The rules' whole state as one value, taken before every move so that undoMove() can
    // put it back; empty (the default) for a puzzle without moves to take back.
    virtual std::any gameState() const { return {}; }
    // Puts back a value of gameState(), with nothing picked or selected; the frame then
    // draws the board, the count and the hand.
    virtual void restoreGameState(const std::any& /*state*/) {}
    // For restoreGameState(): copies `state` into `target` when it holds a T.
    template <typename T>
    static bool takeState(const std::any& state, T& target)
    {
        const T* held = std::any_cast<T>(&state);
        if (held)
            target = *held;
        return held != nullptr;
    }
    // Every piece shows the hand where it takes a click.
    void updateClickable();

    // The move count's label, placed and styled by the window; the frame keeps it and
    // MoveCount equal to movesCounted(). `margin`: the room around the digits.
    void addMoveCountLabel(const frame::Rect& place, const QFont& font, Qt::Alignment alignment, int indent,
                           int margin);
    QLabel* lbl_counter = nullptr;
    void showMoveCount();
    // boardMismatch()'s words for a count label or MoveCount that disagrees with the rules.
    QString countMismatch() const;

    // A position put on the board by hand (tests): ends every animation, unlocks the
    // board, clears GameOver and draws the state.
    void showPositionSet();

    // The window's own controls, after the frame's are placed.
    virtual void placeOwnControls() {}
    // The game a freshly loaded window starts with.
    virtual void startFirstGame() { InitNewGame(); }
    // After a page was shown: by a new game (Fresh) or by an arrow.
    virtual void pageShown(PageTurn) {}

    // The frame's part of every new game: ends any older animation, unlocks the board,
    // clears GameOver (puzzles that track it), page 1 with the left arrow unlit and
    // disabled.
    void frameNewGameSteps();
    // Ends every step still waiting without starting a game.
    void endAnimations();
    void lockBoard(bool locked) { m_boardLocked = locked; }

    // The waits of a Step: Pause's and WaitSeconds' lengths, and one turn of the event
    // loop (the events already pending are handled).
    Wait pauseStep(float seconds);
    Wait waitStep(int seconds);
    Wait eventsStep() { return Wait(this, 0.0); }

    // The frame's after-move step: the verdict, and on a solution the result dialog.
    void GameWin();
    // Reports a solution in the result dialog, modal to the player, and waits for its OK;
    // then sets GameOver (puzzles that track it) and the board takes no more clicks.
    Step showResult(dravik::Verdict result);

    // Runs a call that may bring up a message box (reading data.ini). Returns false when
    // the window was unloaded meanwhile: the caller must then return at once without
    // touching the window.
    template <typename Fn>
    bool survives(Fn&& wait)
    {
        QPointer<BoardWindow> self(this);
        wait();
        return self && !self->m_unloaded;
    }

    void closeEvent(QCloseEvent* event) override;
    // Tab goes from group to group (the board, the page arrows, the window's other
    // controls), not through every board piece; the arrow keys move within.
    bool focusNextPrevChild(bool next) override;

private:
    class WaitingStep;
    void buildMenus();
    void showPage(int page, PageTurn turn);
    void mnu_new_Click();
    void mnu_about_Click();
    void mnu_exit_Click();
    // F1: the help window in its rules view, without a menu entry of its own.
    void showRules();

    QList<QWidget*> tabStops() const;

    const FrameSpec& m_frame;
    // The board piece Tab last left, so Tab returns to it.
    QPointer<ClickPicture> m_lastBoardPiece;
    QWidget* m_face = nullptr;
    Announcer* m_announcer = nullptr;
    bool m_unloaded = false;
    bool m_boardLocked = false;
    std::vector<std::pair<ClickPicture*, int>> m_pieces;
    // The states before each move that stands, oldest first; emptied by a new game, a
    // position set by hand and a solution.
    std::vector<std::any> m_history;
    // The steps now waiting; each ends with its wait or with the window.
    std::vector<WaitingStep*> m_waiting;
    frame::Rect m_countPlace{};
    int m_countMargin = 0;
};
