/*
 * Attaches an event filter, owned by the window, that watches its Show and WindowActivate events
 * and runs the callback once, from whichever comes first; onFirstActivation only creates it, and
 * deleting the window deletes it with its callback.
 */
#include "app/first_activation.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstActivation : public QObject {
public:
    FirstActivation(QWidget* window, int fallbackMs, std::function<void()> act)
        : QObject(window), m_fallbackMs(fallbackMs), m_act(std::move(act))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, &FirstActivation::run);
        else if (event->type() == QEvent::Show && m_fallbackMs == 0)
            run();
        else if (event->type() == QEvent::Show)
            QTimer::singleShot(m_fallbackMs, this, &FirstActivation::run);
        return false;
    }

private:
    void run()
    {
        // Each activation and each show may queue another run, so m_done makes every run after the
        // first do nothing.
        if (m_done)
            return;
        m_done = true;
        m_act();
    }

    int m_fallbackMs;
    std::function<void()> m_act;
    bool m_done = false;
};

} // namespace

void onFirstActivation(QWidget* window, int fallbackMs, std::function<void()> act)
{
    new FirstActivation(window, fallbackMs, std::move(act));
}
