#include "app/click_picture.h"

#include "app/hand_cursor.h"

#include <QAccessible>
#include <QApplication>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cstdlib>

namespace {

bool g_focusMarkShown = false;
bool g_clickByKeyboard = false;

// Marks the click being delivered as a keyboard one or not, and restores the outer
// click's mark afterwards: a handler that waits may see a mouse click of its own.
class ClickSource {
public:
    explicit ClickSource(bool byKeyboard) : m_outer(g_clickByKeyboard) { g_clickByKeyboard = byKeyboard; }
    ~ClickSource() { g_clickByKeyboard = m_outer; }
    ClickSource(const ClickSource&) = delete;
    ClickSource& operator=(const ClickSource&) = delete;

private:
    bool m_outer;
};

// Screen readers see a clickable picture as a button they can press; the page picture
// stays a graphic.
class ClickPictureAccessible : public QAccessibleWidget {
public:
    explicit ClickPictureAccessible(ClickPicture* picture)
        : QAccessibleWidget(picture, takesClicks(picture) ? QAccessible::Button : QAccessible::Graphic)
    {
    }

    // Asked each time: the interface may be made before the picture has its group.
    QAccessible::Role role() const override
    {
        return takesClicks(picture()) ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        return takesClicks(picture()) ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            picture()->activate();
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        return actionName == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }

private:
    static bool takesClicks(const ClickPicture* picture)
    {
        return picture->group() != ClickPicture::Group::None || picture->isClickable();
    }
    ClickPicture* picture() const { return static_cast<ClickPicture*>(widget()); }
};

QAccessibleInterface* clickPictureFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClickPicture") && object && object->isWidgetType())
        return new ClickPictureAccessible(static_cast<ClickPicture*>(object));
    return nullptr;
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(clickPictureFactory);
        return true;
    }();
    (void)installed;
}

void repaintFocused()
{
    if (auto* picture = qobject_cast<ClickPicture*>(QApplication::focusWidget()))
        picture->update();
}

} // namespace

ClickPicture::ClickPicture(QWidget* parent) : QLabel(parent)
{
    installAccessibleFactory();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The mouse never takes the focus: clicking plays exactly as it always did.
    setFocusPolicy(Qt::TabFocus);
    updateCursor();
}

void ClickPicture::setClickable(bool clickable)
{
    if (m_clickable == clickable)
        return;
    m_clickable = clickable;
    if (!clickable)
        m_pressed = false;
    updateCursor();
}

void ClickPicture::setPixmap(const QPixmap& pixmap)
{
    if (!pixmap.isNull() && pixmap.cacheKey() == QLabel::pixmap().cacheKey())
        return;
    QLabel::setPixmap(pixmap);
}

void ClickPicture::setGroup(Group group)
{
    m_group = group;
    setFocusPolicy(group == Group::None ? Qt::NoFocus : Qt::TabFocus);
}

bool ClickPicture::focusMarkShown()
{
    return g_focusMarkShown;
}

void ClickPicture::setFocusMarkShown(bool shown)
{
    if (g_focusMarkShown == shown)
        return;
    g_focusMarkShown = shown;
    repaintFocused();
}

void ClickPicture::updateCursor()
{
    if (m_clickable && isEnabled())
        setCursor(handCursor());
    else
        unsetCursor();
}

void ClickPicture::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            m_pressed = false;
        updateCursor();
    }
    QLabel::changeEvent(event);
}

void ClickPicture::activate()
{
    if (m_clickable && isEnabled() && isVisible()) {
        const ClickSource source(true);
        emit clicked();  // may unload the window: touch nothing after this
    }
}

bool ClickPicture::clickByKeyboard()
{
    return g_clickByKeyboard;
}

void ClickPicture::describePiece(const QString& where, const QString& state)
{
    // Qt sends a change for every set, even of the same text; a screen reader would
    // hear every piece of the board after each move.
    const QString name = tr("%1: %2").arg(where, state);
    if (accessibleName() != name)
        setAccessibleName(name);
    if (accessibleDescription() != state)
        setAccessibleDescription(state);
}

void ClickPicture::mousePressEvent(QMouseEvent* event)
{
    setFocusMarkShown(false);
    if (event->button() == Qt::LeftButton && m_clickable)
        m_pressed = true;
    event->accept();
}

void ClickPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (wasPressed && m_clickable && rect().contains(event->position().toPoint())) {
        const ClickSource source(false);
        emit clicked();  // may unload the window: touch nothing after this
    }
}

void ClickPicture::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modified) {
        QLabel::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        // The first key after playing with the mouse only shows where the focus is.
        if (!g_focusMarkShown)
            setFocusMarkShown(true);
        else
            moveFocus(key);
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        event->accept();
        // A held key clicks once; a click on a focus the player cannot see is no click.
        if (event->isAutoRepeat())
            return;
        if (!g_focusMarkShown) {
            setFocusMarkShown(true);
            return;
        }
        activate();  // may unload the window
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

bool ClickPicture::moveFocus(int key)
{
    QWidget* face = parentWidget();
    if (!face || m_group == Group::None)
        return false;
    const QPoint from = geometry().center();
    ClickPicture* best = nullptr;
    long bestScore = 0;
    for (ClickPicture* other : face->findChildren<ClickPicture*>(Qt::FindDirectChildrenOnly)) {
        // The arrow keys stay within the group: off the board's edge they stop, and Tab
        // is the way to the page arrows.
        if (other == this || other->m_group != m_group || !other->isVisible() || !other->isEnabled())
            continue;
        const QPoint d = other->geometry().center() - from;
        int along = 0, across = 0;
        switch (key) {
        case Qt::Key_Left: along = -d.x(); across = d.y(); break;
        case Qt::Key_Right: along = d.x(); across = d.y(); break;
        case Qt::Key_Up: along = -d.y(); across = d.x(); break;
        default: along = d.y(); across = d.x(); break;
        }
        if (along <= 0)
            continue;
        // Straight ahead wins over nearer pictures off to the side.
        const long score = long(along) + 3L * std::abs(across);
        if (!best || score < bestScore) {
            best = other;
            bestScore = score;
        }
    }
    if (!best)
        return false;
    best->setFocus(Qt::OtherFocusReason);
    return true;
}

void ClickPicture::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        g_focusMarkShown = true;
    QLabel::focusInEvent(event);
    update();
}

void ClickPicture::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void ClickPicture::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus() || !g_focusMarkShown || m_group == Group::None)
        return;
    // The house mark: a dark red frame on a light halo, seen on dark pieces and light
    // squares alike.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xFB, 0xF7, 0xEC), 5));
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(QPen(QColor(0x8E, 0x1B, 0x1B), 2.5, Qt::DashLine));
    painter.drawRoundedRect(box, 4, 4);
}
