#include "puzzles/raceway/raceway_window.h"

#include "puzzles/raceway/raceway_frame.h"
#include "app/click_picture.h"
#include "app/module1.h"
#include "app/program_values.h"
#include "puzzles/raceway/raceway_layout.h"
#include "puzzles/raceway/raceway_rules.h"
#include "puzzles/raceway/raceway_tries.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

namespace {

class AnswerValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (QChar c : input)
            if (c.unicode() > 0x7f)
                return Invalid;
        return raceway::isAcceptableAnswerText(input.toLatin1().toStdString()) ? Acceptable
                                                                             : Invalid;
    }
};

} // namespace

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("txt_answer"));
    setValidator(new AnswerValidator(this));
    setAccessibleName(tr("Your answer"));
}

bool AnswerBox::txt_answer_KeyPress(char keyAscii) const
{
    const QByteArray current = text().toLatin1();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    return raceway::keepsTypedKey(current.toStdString(), static_cast<std::size_t>(start),
                                  static_cast<std::size_t>(length), keyAscii);
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    // Enter types nothing; it sends, as Send does. A held key sends once.
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter)
        && !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        event->accept();
        if (!event->isAutoRepeat())
            emit returnPressed();  // may unload the window
        return;
    }

    // Keys that type a character pass the filter; editing and moving keys (arrows,
    // Delete, shortcuts) go on as usual and the validator keeps the text sound.
    const QString typed = event->text();
    const bool isShortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (typed.size() == 1 && !isShortcut) {
        const QChar c = typed.front();
        const char keyAscii = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\0';
        if (event->key() == Qt::Key_Backspace || keyAscii == '\b') {
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (keyAscii == '\0' || !txt_answer_KeyPress(keyAscii)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void AnswerBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After a click the press would move the cursor and drop the selection: select
    // once the press is done.
    QTimer::singleShot(0, this, &AnswerBox::txt_answer_GotFocus);
    txt_answer_GotFocus();
}

void AnswerBox::txt_answer_GotFocus()
{
    if (hasFocus())
        setSelection(0, static_cast<int>(text().size()));
}

RacewayWindow::RacewayWindow() : BoardWindow(raceway::kFrame) {}

void RacewayWindow::placeOwnControls()
{
    txt_answer = new AnswerBox(face());
    txt_answer->hide();
    txt_answer->clear();
    txt_answer->setGeometry(toQRect(raceway::kAnswerBox));
    QFont boxFont = txt_answer->font();
    boxFont.setPixelSize(16);
    txt_answer->setFont(boxFont);

    btn_send = new QPushButton(tr("Send"), face());
    btn_send->setObjectName(QStringLiteral("btn_send"));
    btn_send->hide();
    btn_send->setGeometry(toQRect(raceway::kSendButton));
    connect(btn_send, &QPushButton::clicked, this, &RacewayWindow::btn_send_Click);
    connect(txt_answer, &QLineEdit::returnPressed, btn_send, &QPushButton::click);
    setTabOrder(txt_answer, btn_send);

    lbl_message = new QLabel(tr("NOT CORRECT"), face());
    lbl_message->setObjectName(QStringLiteral("lbl_message"));
    lbl_message->hide();
    lbl_message->setGeometry(toQRect(raceway::kWrongMessage));
    lbl_message->setAlignment(Qt::AlignCenter);
    QFont messageFont = lbl_message->font();
    messageFont.setPixelSize(16);
    messageFont.setBold(true);
    lbl_message->setFont(messageFont);
    // A palette, not a style sheet: a sheet builds a style of its own for the label,
    // milliseconds of the window's start.
    QPalette red = lbl_message->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lbl_message->setPalette(red);

    // The race track is a picture on the background; a screen reader hears what it shows.
    auto* track = new ClickPicture(face());
    track->setObjectName(QStringLiteral("img_track"));
    track->setGeometry(toQRect(frame::kBoardArea));
    track->setClickable(false);
    track->setGroup(ClickPicture::Group::None);
    track->setAttribute(Qt::WA_TransparentForMouseEvents);
    track->lower();
    track->setAccessibleName(tr("Race track"));
    track->setAccessibleDescription(
        tr("An oval race track seen from above, with a grandstand behind it and the pit lane "
           "in front. Three cars run on it: Ruby's red car, Bo's blue car and Goldie's yellow car."));
}

void RacewayWindow::showAnswer(bool visible)
{
    txt_answer->setVisible(visible);
    btn_send->setVisible(visible);
}

void RacewayWindow::InitNewGame()
{
    frameNewGameSteps();
    lbl_message->hide();
    std::optional<std::string> stored;
    QWidget* owner = isVisible() ? this : nullptr;
    if (!survives([&] { stored = raceway::readTries(owner); }))
        return;
    if (stored)
        TriesText = *stored;
}

void RacewayWindow::pageShown(PageTurn turn)
{
    if (CurrentPage != frame().lastPage) {
        showAnswer(false);
        return;
    }
    // Coming forward the box starts empty; coming back round from page 1 it keeps what
    // was typed.
    if (turn == PageTurn::Forward)
        txt_answer->clear();
    showAnswer(true);
    // A turn from the keyboard goes on to typing the answer; after a mouse turn the
    // focus is on Send.
    if (ClickPicture::clickByKeyboard())
        txt_answer->setFocus(Qt::OtherFocusReason);
    else
        btn_send->setFocus();
}

void RacewayWindow::btn_send_Click()
{
    std::optional<raceway::Attempt> attempt;
    raceway::updateTries([&](const std::optional<std::string>& stored) {
        attempt = raceway::nextAttempt(stored, TriesText);
        return attempt->store;
    });
    // A file that could not be read at all still leaves this session's count.
    if (!attempt)
        attempt = raceway::nextAttempt(std::nullopt, TriesText);
    TriesText = attempt->count;
    GameWin();
}

void RacewayWindow::GameWin()
{
    // A flash still running ends here: the answer just sent is judged alone.
    endFlash();
    if (!raceway::isRightAnswer(txt_answer->text().toLatin1().toStdString())) {
        announce(lbl_message->text());
        flashNotCorrect();
        return;
    }
    showResult(raceway::verdictFor(TriesText));
}

Step RacewayWindow::flashNotCorrect()
{
    co_await eventsStep();
    for (int round = 0; round < 2; ++round) {
        lbl_message->show();
        co_await waitStep(1);
        lbl_message->hide();
        co_await waitStep(1);
    }
}

void RacewayWindow::endFlash()
{
    endAnimations();
    lbl_message->hide();
}

QString RacewayWindow::boardMismatch() const
{
    const bool lastPage = CurrentPage == frame().lastPage;
    if (txt_answer->isVisibleTo(face()) != lastPage || btn_send->isVisibleTo(face()) != lastPage)
        return QStringLiteral("the answer box stands on page %1").arg(CurrentPage);
    const QString text = txt_answer->text();
    if (text.size() != text.toLatin1().size() || !raceway::isAcceptableAnswerText(text.toLatin1().toStdString()))
        return QStringLiteral("the answer box holds \"%1\"").arg(text);
    return {};
}
