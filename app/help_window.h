#pragma once
// The help and about window (frm_help): a text file beside the program in a scrolling
// box, with three buttons and, per view, the maker's logo and web address or the badge.
// About view: dravik.txt, logo, address. Rules view: rules.txt, badge. Both files are
// read afresh each time their view is shown. The Help menu opens the about view; F1
// opens the rules view, from any puzzle window and here.
#include <QDialog>
#include <QString>

#include <array>

class ClickPicture;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 440;   // client area
    static constexpr int kHeight = 306;

    // The maker's web site: the label shows the host, the click opens the page.
    static constexpr char kWebHost[] = "www.dravik.example";
    static constexpr char kWebAddress[] = "http://www.dravik.example/";

    // At most this much of a text file is shown, so that any file shows at once (a
    // text box lays out a megabyte of line feeds in seconds); the rest is cut off with a
    // note. The shipped texts are a few kilobytes.
    static constexpr qint64 kMaxShownBytes = 64 * 1024;
    static constexpr int kMaxShownLines = 2000;

    enum class View { About, Rules };

    explicit HelpWindow(QWidget* owner, View opening = View::About);

    // Shows the window modally over `owner` in the `opening` view; returns once it is
    // closed.
    static void showModal(QWidget* owner, View opening = View::About);

    // Sets the text box to the text of the file `name` in the program folder.
    void DisplayHelp(const QString& name);

    // Index 0: rules view; 5: about view; 4: closes the window.
    void btn_help_Click(int Index);

    // The buttons by their index (0, 4 or 5); nullptr for any other index.
    QPushButton* btn_help(int Index) const;

    QPlainTextEdit* txt_help = nullptr;
    QLabel* img_help2 = nullptr;
    QLabel* img_logo = nullptr;
    ClickPicture* lbl_url = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void showAboutView();
    void showRulesView();
    void lbl_url_Click();
    static QString ReadHelpFile(const QString& path);

    std::array<QPushButton*, 6> m_buttons{};
    View m_opening;
};
