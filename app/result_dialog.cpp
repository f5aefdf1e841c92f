#include "app/result_dialog.h"

#include "app/first_activation.h"
#include "app/forms.h"
#include "app/frame_layout.h"
#include "app/board_window.h"
#include "app/platform/sound_output.h"
#include "app/product.h"
#include "app/program_folder.h"
#include "app/screen_centre.h"
#include "assets/dravik_art.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<ResultDialog>& instance()
{
    static QPointer<ResultDialog> dialog;
    return dialog;
}
} // namespace

ResultDialog& frm_win()
{
    if (!instance())
        instance() = new ResultDialog(Forms::current());
    return *instance();
}

ResultDialog::ResultDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frm_win"));
    setWindowTitle(QString::fromLatin1(kTitleLine));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    const QSize size(frame::kResultDialog.width, frame::kResultDialog.height);
    setFixedSize(size);

    btn_OK = new QPushButton(tr("OK"), this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setGeometry(155, 175, 71, 23);
    btn_OK->setDefault(true);
    connect(btn_OK, &QPushButton::clicked, this, &ResultDialog::btn_OK_Click);

    lbl_winmessage = new QLabel(QStringLiteral("None"), this);
    lbl_winmessage->setObjectName(QStringLiteral("lbl_winmessage"));
    lbl_winmessage->setGeometry(48, 90, 291, 66);
    lbl_winmessage->setWordWrap(true);
    lbl_winmessage->setTextFormat(Qt::PlainText);
    QFont font = lbl_winmessage->font();
    font.setPixelSize(16);  // 12 point at 96 dpi
    font.setBold(false);
    lbl_winmessage->setFont(font);
    QPalette palette = lbl_winmessage->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    lbl_winmessage->setPalette(palette);

    img_welldone = new QLabel(this);
    img_welldone->setObjectName(QStringLiteral("img_welldone"));
    img_welldone->setPixmap(dravik::art::pixmap(u"welldone"));
    img_welldone->hide();
    img_notbad = new QLabel(this);
    img_notbad->setObjectName(QStringLiteral("img_notbad"));
    img_notbad->setPixmap(dravik::art::pixmap(u"notbad"));
    img_notbad->hide();

    setPicture(img_welldone->pixmap());
    btn_OK->setFocus();

    centreOnScreen(this, size);
    // Without a window manager it may never be activated; it still cheers.
    onFirstActivation(this, 150, [this] { Form_Activate(); });
}

void ResultDialog::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    // The heading is drawn in the picture; a screen reader hears it as the name.
    const bool notBad = !picture.isNull() && picture.cacheKey() == img_notbad->pixmap().cacheKey();
    setAccessibleName(notBad ? tr("Not bad...") : tr("Well done!"));
    update();
}

void ResultDialog::openModal()
{
    setAccessibleDescription(lbl_winmessage->text());
    btn_OK->setFocus();
    // Modal (setModal) without an event loop of its own.
    show();
}

void ResultDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, m_picture);
}

void ResultDialog::Form_Activate()
{
    platform::sound().playFile(programPath(QStringLiteral("SOUND/APPLAUS.WAV")).toStdString());
}

void ResultDialog::btn_OK_Click()
{
    accept();
}

void ResultDialog::reject()
{
    // Only OK closes the dialog; Escape is the same as OK.
    accept();
}
