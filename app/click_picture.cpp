#include "app/click_picture.h"

#include "app/hand_cursor.h"

#include <QEvent>
#include <QMouseEvent>

ClickPicture::ClickPicture(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

void ClickPicture::mousePressEvent(QMouseEvent* event)
{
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
    if (wasPressed && m_clickable && rect().contains(event->position().toPoint()))
        emit clicked();  // may unload the window: touch nothing after this
}
