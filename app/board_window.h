#pragma once
// The frame every puzzle window is built on: fixed size, background, instruction pages
// with their two arrows, File and Help menus, icon, click sound, and the steps every
// puzzle shares (new game, guarded animation pauses, reporting a solution).
#include "app/click_picture.h"
#include "app/frame_layout.h"
#include "app/frame_table.h"
#include "app/verdict.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

class QAction;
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

    // Where what the board shows disagrees with the game's state, in words; empty when
    // they agree. An animation may show more than the state says, so a locked board is
    // not judged. For checks from outside (tests, the random-play run).
    virtual QString boardMismatch() const { return {}; }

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

protected:
    enum class PageTurn { Fresh, Forward, Back };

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
    // Ends every animation still running without starting a game (a position set by hand).
    void endAnimations() { ++m_game; }
    void lockBoard(bool locked) { m_boardLocked = locked; }

    // One step of an animation: pauses (handling events), then tells whether the
    // animation may go on. False when the window was unloaded or a newer game began
    // meanwhile; the caller then returns at once without touching the board.
    bool pauseStep(float seconds);
    bool waitStep(int seconds);

    // Reports a solution in the result dialog and waits for its OK; then sets GameOver
    // (puzzles that track it). False when the window was unloaded or a new game began
    // while the dialog was up: the caller returns at once.
    bool showResult(const dravik::Verdict& verdict);

    // Runs a wait that handles events (a pause, a modal dialog). Returns false when
    // the window was unloaded meanwhile: the caller must then return at once without
    // touching the window.
    template <typename Wait>
    bool survives(Wait&& wait)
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
    void buildMenus();
    void showPage(int page, PageTurn turn);
    template <typename Wait>
    bool gameSurvives(Wait&& wait);
    void mnu_new_Click();
    void mnu_about_Click();
    void mnu_exit_Click();

    QList<QWidget*> tabStops() const;

    const FrameSpec& m_frame;
    // The board piece Tab last left, so Tab returns to it.
    QPointer<ClickPicture> m_lastBoardPiece;
    QWidget* m_face = nullptr;
    bool m_unloaded = false;
    bool m_boardLocked = false;
    // Raised by every new game; a waiting step that finds it changed has been overtaken.
    unsigned m_game = 0;
};
