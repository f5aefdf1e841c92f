#pragma once
#include <QDialog>
#include <QPixmap>

// The borderless opening picture; it closes itself two seconds after it appears.
class SplashWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 508;
    static constexpr int kHeight = 208;
    static constexpr float kShowSeconds = 2.0f;

    explicit SplashWindow(QWidget* owner = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override {}  // it takes no input

private:
    void Form_Activate();
    QPixmap m_face;
    bool m_activated = false;
};
