/*
 * Builds the borderless opening dialog. Its face is the language's splash picture, painted over a
 * fixed light fill. It is centred on the screen, and on its first activation it starts a wait of
 * kShowSeconds whose end accepts it.
 */
#include "app/splash.h"

#include "app/first_activation.h"
#include "app/frame_layout.h"
#include "app/language_art.h"
#include "app/platform/wait_clock.h"
#include "app/product.h"
#include "app/screen_centre.h"

#include <QPainter>

SplashWindow::SplashWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      m_face(languagePixmap(u"splash"))
{
    setObjectName(QStringLiteral("frm_splash"));
    setWindowTitle(QString::fromLatin1(kTitleLine));
    setModal(true);
    const QSize size(frame::kSplash.width, frame::kSplash.height);
    setFixedSize(size);
    centreOnScreen(this, size);
    onFirstActivation(this, 150, [this] { Form_Activate(); });
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The fill shows wherever the picture does not reach, and everywhere when the picture is null.
    painter.fillRect(rect(), QColor(0xF4, 0xEE, 0xDF));
    painter.drawPixmap(0, 0, m_face);
}

void SplashWindow::Form_Activate()
{
    // Ends from the event loop; nothing runs inside the activation meanwhile.
    platform::waitClock().startWait(kShowSeconds, this, [this] { done(QDialog::Accepted); });
}
