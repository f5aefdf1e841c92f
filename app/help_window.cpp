#include "app/help_window.h"

#include "app/click_picture.h"
#include "app/first_activation.h"
#include "app/language.h"
#include "app/platform/web_link.h"
#include "app/product.h"
#include "app/program_folder.h"
#include "app/screen_centre.h"
#include "assets/dravik_art.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextOption>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kIndexRules = 0;
constexpr int kIndexOk = 4;
constexpr int kIndexAbout = 5;

// Windows-1252 in 0x80..0x9F, where it differs from Latin-1; the five bytes it leaves
// undefined keep their Latin-1 code point so every byte still gives one character.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A file that is valid UTF-8 is read as UTF-8 (translated texts are stored so; plain ASCII
// reads the same either way). Any other file is single-byte text: one byte is one
// character, so no file can fail to decode. CRLF, as the shipped files may be written,
// is one line break.
QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        text = QString::fromLatin1(bytes);
        for (QChar& ch : text) {
            const char16_t c = ch.unicode();
            if (c >= 0x80 && c <= 0x9F)
                ch = QChar(kCp1252High[c - 0x80]);
        }
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString cannotRead(const QString& path, const QString& reason)
{
    return HelpWindow::tr("[%1 could not be read: %2.]").arg(QFileInfo(path).fileName(), reason);
}

bool hasVeryLongWord(const QString& text)
{
    constexpr qsizetype kLongWord = 1024;
    qsizetype run = 0;
    for (const QChar ch : text) {
        run = ch.isSpace() ? 0 : run + 1;
        if (run > kLongWord)
            return true;
    }
    return false;
}

// Where the text's line `lines` + 1 begins (its line break left out), or its size when
// it has no more lines. A lone CR breaks a line in the text box as LF does.
qsizetype lineLimit(const QString& text, int lines)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if ((text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')) && --lines == 0)
            return i;
    return text.size();
}

struct Fd {
    int fd;
    ~Fd() { if (fd >= 0) ::close(fd); }
};

} // namespace

HelpWindow::HelpWindow(QWidget* owner, View opening)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint),
      m_opening(opening)
{
    setObjectName(QStringLiteral("frm_help"));
    setWindowTitle(tr("About %1").arg(QString::fromLatin1(kTitleLine)));
    setModal(true);

    txt_help = new QPlainTextEdit(this);
    txt_help->setObjectName(QStringLiteral("txt_help"));

    const auto makeButton = [this](int index, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QStringLiteral("btn_help_%1").arg(index));
        button->setProperty("index", index);
        connect(button, &QPushButton::clicked, this, [this, index] { btn_help_Click(index); });
        m_buttons[index] = button;
    };
    makeButton(kIndexRules, tr("More Dravik Games"));
    makeButton(kIndexAbout, tr("About"));
    makeButton(kIndexOk, tr("OK"));

    img_help2 = new QLabel(this);
    img_help2->setObjectName(QStringLiteral("img_help2"));
    img_help2->setPixmap(dravik::art::pixmap(u"badge"));
    img_help2->setAccessibleName(tr("Puzzles badge"));
    img_help2->setAccessibleDescription(tr("A pale owl above the word PUZZLES"));

    img_logo = new QLabel(this);
    img_logo->setObjectName(QStringLiteral("img_logo"));
    img_logo->setPixmap(dravik::art::pixmap(u"logo"));
    img_logo->setAccessibleName(tr("Dravik Games logo"));

    lbl_url = new ClickPicture(this);
    lbl_url->setObjectName(QStringLiteral("lbl_url"));
    lbl_url->setTextFormat(Qt::PlainText);
    lbl_url->setText(QString::fromLatin1(kWebHost));
    connect(lbl_url, &ClickPicture::clicked, this, &HelpWindow::lbl_url_Click);

    auto* rulesKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(rulesKey, &QShortcut::activated, this, &HelpWindow::showRulesView);

    Form_Load();
}

void HelpWindow::Form_Load()
{
    setFixedSize(kWidth, kHeight);

    txt_help->setReadOnly(true);
    // Read-only, yet the reader can still move a caret, select and copy.
    txt_help->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txt_help->setTabChangesFocus(true);
    txt_help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt_help->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txt_help->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txt_help->setUndoRedoEnabled(false);
    // The texts are laid out for the window's small 8-point face, about 42 characters
    // to the line.
    QFont textFont = txt_help->font();
    textFont.setPixelSize(11);
    txt_help->setFont(textFont);

    img_help2->setGeometry(308, 25, 109, 138);
    m_buttons[kIndexRules]->setGeometry(300, 214, 127, 23);
    m_buttons[kIndexAbout]->setGeometry(300, 243, 127, 23);
    m_buttons[kIndexOk]->setGeometry(300, 270, 127, 23);
    txt_help->setGeometry(5, 8, 281, 292);
    img_logo->setGeometry(295, 58, 140, 102);
    img_help2->setAlignment(Qt::AlignCenter);
    img_logo->setAlignment(Qt::AlignCenter);

    // The address: blue, bold, underlined, centred. Widened to its text where needed,
    // about the same centre as the 93-pixel label it was laid out for.
    QFont font = lbl_url->font();
    font.setPixelSize(11);
    font.setBold(true);
    font.setUnderline(true);
    lbl_url->setFont(font);
    lbl_url->setAlignment(Qt::AlignCenter);
    lbl_url->setStyleSheet(QStringLiteral(
        "QLabel { color: #0000ff; border: 1px solid transparent; }"
        "QLabel:focus { border: 1px dotted #0000ff; }"));
    const int width = std::max(93, QFontMetrics(font).horizontalAdvance(lbl_url->text()) + 8);
    lbl_url->setGeometry((2 * 315 + 93 - width) / 2, 162, width, 18);
    // Last in the tab order; Enter or Space follows the link as a click does.
    lbl_url->setGroup(ClickPicture::Group::None);  // it draws its own dotted focus frame
    lbl_url->setFocusPolicy(Qt::TabFocus);
    lbl_url->installEventFilter(this);

    // OK is the default button; otherwise the dialog would pick the button after the
    // focused one (About) and Enter in the text box would switch views.
    m_buttons[kIndexOk]->setDefault(true);

    setTabOrder(txt_help, m_buttons[kIndexOk]);
    setTabOrder(m_buttons[kIndexOk], m_buttons[kIndexAbout]);
    setTabOrder(m_buttons[kIndexAbout], m_buttons[kIndexRules]);
    setTabOrder(m_buttons[kIndexRules], lbl_url);

    // No window icon: a transparent one keeps the application's icon from standing in.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));

    // Centred on the whole screen, not over the owner.
    centreOnScreen(this, QSize(kWidth, kHeight));
    // At the first showing: the window must open in its view even where no window
    // manager ever activates it.
    onFirstActivation(this, 0, [this] { Form_Activate(); });
}

void HelpWindow::showModal(QWidget* owner, View opening)
{
    HelpWindow window(owner, opening);
    window.exec();
}

QPushButton* HelpWindow::btn_help(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(m_buttons.size()) ? m_buttons[Index] : nullptr;
}

void HelpWindow::Form_Activate()
{
    m_buttons[kIndexOk]->setFocus();
    if (m_opening == View::Rules)
        showRulesView();
    else
        showAboutView();
}

void HelpWindow::btn_help_Click(int Index)
{
    switch (Index) {
    case kIndexRules:
        showRulesView();
        break;
    case kIndexAbout:
        showAboutView();
        break;
    case kIndexOk:
        accept();
        break;
    default:
        break;
    }
}

void HelpWindow::showAboutView()
{
    DisplayHelp(QStringLiteral("dravik.txt"));
    img_help2->setVisible(false);
    img_logo->setVisible(true);
    lbl_url->setVisible(true);
}

void HelpWindow::showRulesView()
{
    DisplayHelp(QStringLiteral("rules.txt"));
    img_help2->setVisible(true);
    img_logo->setVisible(false);
    lbl_url->setVisible(false);
}

void HelpWindow::DisplayHelp(const QString& name)
{
    const QString text = ReadHelpFile(languagePath(name));
    // Breaking a line at a word boundary where possible costs time that grows with the
    // square of the longest word: a file holding one huge word would freeze the window
    // for minutes. Such a file is broken anywhere instead. The old text goes first, or
    // changing the mode would lay it out again in the new one.
    txt_help->clear();
    txt_help->setWordWrapMode(hasVeryLongWord(text) ? QTextOption::WrapAnywhere
                                                    : QTextOption::WrapAtWordBoundaryOrAnywhere);
    txt_help->setPlainText(text);
}

QString HelpWindow::ReadHelpFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: a FIFO in the file's place must not hang the window.
    Fd f{::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (f.fd < 0 && errno == ENOENT) {
        // A missing file is left behind empty, as if it had been shipped so. In a
        // missing folder this fails, and the box stays empty all the same. An installed
        // game's folder is the system's, never written.
        if (programIsInstalled())
            return {};
        const int created = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (created >= 0)
            ::close(created);
        return {};
    }
    if (f.fd < 0)
        return cannotRead(path, QString::fromLocal8Bit(std::strerror(errno)));

    struct stat st {};
    if (::fstat(f.fd, &st) != 0)
        return cannotRead(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISDIR(st.st_mode))
        return cannotRead(path, tr("there is a folder of that name"));
    if (!S_ISREG(st.st_mode))
        return cannotRead(path, tr("it is not an ordinary file"));

    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(st.st_size, kMaxShownBytes)));
    qsizetype got = 0;
    bool more = false;
    for (;;) {
        if (got == bytes.size()) {
            // The file may have grown since fstat: look for one byte more.
            if (got == kMaxShownBytes) {
                char probe;
                ssize_t n;
                do
                    n = ::read(f.fd, &probe, 1);
                while (n < 0 && errno == EINTR);
                more = n > 0;
                break;
            }
            bytes.resize(std::min<qsizetype>(got + 65536, kMaxShownBytes));
        }
        const ssize_t n = ::read(f.fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return cannotRead(path, QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);

    QString text = decodeText(bytes);
    QString longer;
    if (const qsizetype cut = lineLimit(text, kMaxShownLines); cut < text.size()) {
        text.truncate(cut);
        longer = tr("%1 lines").arg(kMaxShownLines);
    } else if (more) {
        longer = tr("%1 KiB").arg(kMaxShownBytes / 1024);
    }
    if (!longer.isEmpty())
        text += QStringLiteral("\n\n") + tr("[%1 is longer than %2; the rest of it is not shown.]")
                    .arg(QFileInfo(path).fileName(), longer);
    return text;
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbl_url && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            lbl_url_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HelpWindow::lbl_url_Click()
{
    if (platform::openWebAddress(QString::fromLatin1(kWebAddress)))
        return;
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kTitleLine),
                    tr("oops, unable to link you there"), QMessageBox::Ok, this);
    box.exec();
}
