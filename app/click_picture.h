#pragma once
#include <QLabel>

// A picture that takes a click the way the game's boards do: while it is clickable the
// pointer shows the pointing hand over it; pressing and releasing the left button over
// it is a click; sliding off before the release cancels; a press that began elsewhere
// never becomes a click here. A disabled picture shows no hand and takes no click.
class ClickPicture : public QLabel {
    Q_OBJECT
public:
    explicit ClickPicture(QWidget* parent = nullptr);

    // Pictures that only sometimes take clicks (a board point that is empty, a solved
    // board) say so here; the hand follows.
    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateCursor();
    bool m_clickable = true;
    bool m_pressed = false;
};
