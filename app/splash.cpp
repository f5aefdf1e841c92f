#include "app/splash.h"

#include "app/module1.h"
#include "app/product.h"
#include "app/screen_centre.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

SplashWindow::SplashWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      m_face(QStringLiteral(":/art/splash.png"))
{
    setObjectName(QStringLiteral("frm_splash"));
    setWindowTitle(QString::fromLatin1(kTitleLine));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    centreOnScreen(this, QSize(kWidth, kHeight));
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF4, 0xEE, 0xDF));
    painter.drawPixmap(0, 0, m_face);
}

bool SplashWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &SplashWindow::Form_Activate);
    else if (event->type() == QEvent::Show)
        // Without a window manager a window may never be activated; close it all the same.
        QTimer::singleShot(150, this, &SplashWindow::Form_Activate);
    return QDialog::event(event);
}

void SplashWindow::Form_Activate()
{
    if (m_activated)
        return;
    m_activated = true;
    QPointer<SplashWindow> self(this);
    Pause(kShowSeconds);
    if (self)
        self->done(QDialog::Accepted);
}
