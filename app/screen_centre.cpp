#include "app/screen_centre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QRect wholeScreen(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QPoint centredCorner(const QRect& whole, QSize size)
{
    return {whole.x() + (whole.width() - size.width()) / 2, whole.y() + (whole.height() - size.height()) / 2};
}

// Watches a window until its first expose after it was placed: by then a window manager
// has framed it and told its frame's size (_NET_FRAME_EXTENTS), and the window is moved
// so that the framed whole is centred. Without a frame nothing moves.
class FrameCentring : public QObject {
    Q_OBJECT
public:
    explicit FrameCentring(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

    void await(QSize size)
    {
        m_size = size;
        if (QWindow* handle = m_window->windowHandle(); handle && handle->isExposed())
            centreFramed(handle);  // already up: its frame is known now
        else
            m_pending = true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle()) {
            if (m_watched != m_window->windowHandle()) {
                m_watched = m_window->windowHandle();
                m_watched->installEventFilter(this);
            }
        } else if (m_pending && watched == m_watched && event->type() == QEvent::Expose && m_watched->isExposed()) {
            m_pending = false;
            centreFramed(m_watched);
        }
        return false;
    }

private:
    void centreFramed(QWindow* handle)
    {
        const QMargins frame = handle->frameMargins();
        if (frame.isNull())
            return;
        const QSize whole(m_size.width() + frame.left() + frame.right(), m_size.height() + frame.top() + frame.bottom());
        handle->setFramePosition(centredCorner(wholeScreen(m_window), whole));
    }

    QWidget* m_window;
    QPointer<QWindow> m_watched;
    QSize m_size;
    bool m_pending = false;
};

} // namespace

void centreOnScreen(QWidget* window, QSize size)
{
    const QRect whole = wholeScreen(window);
    if (whole.isNull())
        return;
    window->move(centredCorner(whole, size));
    auto* centring = window->findChild<FrameCentring*>(QString(), Qt::FindDirectChildrenOnly);
    if (!centring)
        centring = new FrameCentring(window);
    centring->await(size);
}

#include "screen_centre.moc"
