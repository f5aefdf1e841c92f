#pragma once
// Tells a screen reader what no control on screen says by itself: an answer that was
// wrong, a result, and later a refused move or a board with no move left. The words
// are spoken once, as a notification, and leave nothing behind on screen.
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    // Speaks `text` now, also when it is what was said last time.
    void say(const QString& text);
};
