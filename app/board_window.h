#pragma once
// The frame every puzzle window is built on: fixed size, background, instruction pages
// with their two arrows, File and Help menus, icon, click sound.
#include "app/click_picture.h"
#include "app/frame_table.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

class QAction;
class QMenu;

class BoardWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 786;
    static constexpr int kClientHeight = 494;
    static constexpr int kFaceHeight = 474;  // below the 20-pixel menu bar

    explicit BoardWindow(const FrameSpec& frameData, QWidget* parent = nullptr);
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

    // The arrows' clicks; Raceway adds its answer box to both.
    virtual void img_arrowright_DragDrop();
    virtual void img_arrowleft_DragDrop();

protected:
    // The window's own controls, after the frame's are placed.
    virtual void placeOwnControls() {}
    // The game a freshly loaded window starts with.
    virtual void startFirstGame() { InitNewGame(); }

    // The frame's part of every new game: page 1, left arrow unlit and disabled.
    void frameNewGameSteps();
    void showPage(int page);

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

private:
    void buildMenus();
    void mnu_new_Click();
    void mnu_about_Click();
    void mnu_exit_Click();

    const FrameSpec& m_frame;
    QWidget* m_face = nullptr;
    bool m_unloaded = false;
};
