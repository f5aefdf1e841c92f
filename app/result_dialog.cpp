#include "app/result_dialog.h"

#include "app/first_activation.h"
#include "app/forms.h"
#include "app/frame_layout.h"
#include "app/language_art.h"
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/platform/sound_output.h"
#include "app/product.h"
#include "app/program_folder.h"
#include "app/screen_centre.h"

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

    const auto rect = [](const frame::Rect& r) { return QRect(r.left, r.top, r.width, r.height); };
    btn_OK = new QPushButton(tr("OK"), this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setGeometry(rect(frame::kResultOk));
    btn_OK->setDefault(true);
    connect(btn_OK, &QPushButton::clicked, this, &ResultDialog::btn_OK_Click);

    lbl_winmessage = new QLabel(QStringLiteral("None"), this);
    lbl_winmessage->setObjectName(QStringLiteral("lbl_winmessage"));
    lbl_winmessage->setGeometry(rect(frame::kResultMessage));
    // Centred across, starting at the top: a short message sits just under the heading.
    lbl_winmessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl_winmessage->setWordWrap(true);
    lbl_winmessage->setTextFormat(Qt::PlainText);
    // 12 point at 96 dpi. The condensed cut keeps the narrow lines of a classic 12-point
    // sans: "You've solved the Dediv Ozorav puzzle!" stays on one line, as it should.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(16);
    lbl_winmessage->setFont(font);
    QPalette palette = lbl_winmessage->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    lbl_winmessage->setPalette(palette);

    img_welldone = new QLabel(this);
    img_welldone->setObjectName(QStringLiteral("img_welldone"));
    img_welldone->setPixmap(languagePixmap(u"welldone"));
    img_welldone->setAccessibleName(tr("Well done!"));
    img_welldone->setAccessibleDescription(tr("The heading WELL DONE! in large red capitals"));
    img_welldone->hide();
    img_notbad = new QLabel(this);
    img_notbad->setObjectName(QStringLiteral("img_notbad"));
    img_notbad->setPixmap(languagePixmap(u"notbad"));
    img_notbad->setAccessibleName(tr("Not bad..."));
    img_notbad->setAccessibleDescription(tr("The heading NOT BAD... in large red capitals"));
    img_notbad->hide();

    // The picture is painted by the dialog itself; this stands in for it in the tree.
    auto* pictureWords = new ClickPicture(this);
    pictureWords->setObjectName(QStringLiteral("img_picture"));
    pictureWords->setGeometry(QWidget::rect());
    pictureWords->setClickable(false);
    pictureWords->setGroup(ClickPicture::Group::None);
    pictureWords->setAttribute(Qt::WA_TransparentForMouseEvents);
    pictureWords->lower();
    m_pictureWords = pictureWords;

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
    const QLabel* holder = notBad ? img_notbad : img_welldone;
    setAccessibleName(holder->accessibleName());
    m_pictureWords->setAccessibleName(holder->accessibleName());
    m_pictureWords->setAccessibleDescription(holder->accessibleDescription());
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
