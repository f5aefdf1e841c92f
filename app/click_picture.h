#pragma once
#include <QLabel>

// A picture that takes a click the way the game's boards do: while it is clickable the
// pointer shows the pointing hand over it; pressing and releasing the left button over
// it is a click; sliding off before the release cancels; a press that began elsewhere
// never becomes a click here. A disabled picture shows no hand and takes no click.
//
// The keyboard adds to the mouse: the arrow keys move the focus to the nearest picture
// of the same group in that direction (they never leave the board for the page arrows),
// Space or Enter is the click, and Tab moves between the groups (the board, the page
// arrows) as the window arranges. The focus mark shows only while the keyboard is in
// use; a press of the mouse hides it again.
class ClickPicture : public QLabel {
    Q_OBJECT
public:
    // Which Tab stop a picture belongs to. A picture of no group takes no focus and
    // draws no focus mark (one that takes the focus anyway draws its own).
    enum class Group { None, Board, Pages };

    explicit ClickPicture(QWidget* parent = nullptr);

    // Pictures that only sometimes take clicks (a board point that is empty, a solved
    // board) say so here; the hand follows.
    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }

    void setGroup(Group group);
    Group group() const { return m_group; }

    // QLabel's, but a picture given what it already shows is not repainted: a move sets
    // every piece of the board, and only the pieces it moved need painting again.
    void setPixmap(const QPixmap& pixmap);

    // Whether the focus mark is drawn: true from the first key a picture handles until
    // the next mouse press.
    static bool focusMarkShown();
    static void setFocusMarkShown(bool shown);

    // The click a key or an assistive tool gives: the same as a mouse click, and
    // ignored where a mouse click would be.
    void activate();
    // True while the click being handled came through activate() rather than the mouse,
    // so a handler can keep the player on the keyboard (Raceway's answer box).
    static bool clickByKeyboard();

    // What a screen reader says of the piece, in the one form every board uses: the
    // name "<where>: <state>" and the state alone as the description ("Row 1, column 2:
    // X" and "X"). Only what changed is sent on, so a move tells about the pieces it
    // moved and no others.
    void describePiece(const QString& where, const QString& state);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateCursor();
    bool moveFocus(int key);
    bool m_clickable = true;
    bool m_pressed = false;
    Group m_group = Group::Board;
};
