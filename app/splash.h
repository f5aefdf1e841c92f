#pragma once
#include <QDialog>
#include <QPixmap>

// The borderless opening picture; it closes itself two seconds after it appears.
class SplashWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr float kShowSeconds = 2.0f;

    explicit SplashWindow(QWidget* owner = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void reject() override {}  // it takes no input

private:
    void Form_Activate();
    QPixmap m_face;
};
