#pragma once
// Puzzle 1 (frm_brd): a riddle told in four pages, answered in a box on the last one.
#include "app/board_window.h"

#include <QLineEdit>

class QLabel;
class QPushButton;

// The answer box: the key filter for typing, and the same rule for every other way in
// (paste, drop, delete, undo), so it only ever holds what typing could put there.
class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent = nullptr);

    // Whether a typed character is kept (the key filter).
    bool txt_answer_KeyPress(char keyAscii) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void txt_answer_GotFocus();
};

class RacewayWindow : public BoardWindow {
    Q_OBJECT
public:
    RacewayWindow();

    void InitNewGame() override;
    void btn_send_Click();

    QString boardMismatch() const override;

    AnswerBox* txt_answer = nullptr;
    QPushButton* btn_send = nullptr;
    QLabel* lbl_message = nullptr;

protected:
    void placeOwnControls() override;
    // The answer box and Send stand on the last page only.
    void pageShown(PageTurn turn) override;

private:
    void showAnswer(bool visible);
    void GameWin();
    // "NOT CORRECT" twice; a new game, a new Send, a switch or Exit ends it at once.
    Step flashNotCorrect();
    void endFlash();
};
