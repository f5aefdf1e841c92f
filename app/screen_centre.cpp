#include "app/screen_centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget* window, QSize size)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect whole = screen->geometry();
    window->move(whole.x() + (whole.width() - size.width()) / 2,
                 whole.y() + (whole.height() - size.height()) / 2);
}
