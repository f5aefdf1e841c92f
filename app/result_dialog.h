#pragma once
// The dialog every puzzle reports its solution in (frm_win). Puzzle windows show it
// through BoardWindow::showResult, which fills it from a verdict and waits for its OK
// on the event loop.
#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

class ResultDialog : public QDialog {
    Q_OBJECT
public:
    explicit ResultDialog(QWidget* owner = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    // Shows the dialog modal to the player and returns at once; `finished` tells its OK.
    void openModal();

    QPushButton* btn_OK = nullptr;
    QLabel* lbl_winmessage = nullptr;
    QLabel* img_welldone = nullptr;  // holder of the success picture, never seen
    QLabel* img_notbad = nullptr;    // holder of the second-best picture, never seen

    void btn_OK_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    void Form_Activate();
    QPixmap m_picture;
    // What the picture shows, for a screen reader.
    QWidget* m_pictureWords = nullptr;
};

// The one result dialog, created (and loaded) on first use after each OK.
ResultDialog& frm_win();
