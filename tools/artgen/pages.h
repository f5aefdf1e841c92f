#pragma once
// Instruction pages: a small text markup laid out on a 250 x 310 page.
//
//   # Heading        a heading line
//   text lines       a paragraph; consecutive lines join, a blank line ends it
//   - item           a bullet item (following plain lines continue it)
//   @figure NAME     a drawn figure (see figureNames())
//   @answer-area     Raceway's answer page: text before it ends above y = 100,
//                    text after it starts at y = 242; the controls sit between.
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace artgen {

// The words artgen itself puts on a page, in the page's language. A language's page
// folder gives them in page_words.txt, one "English = translation" to a line.
struct PageWords {
    QString footer = QStringLiteral("page %1 of %2");
    QString answerCaption = QStringLiteral("Your answer");
    QString quotes = QStringLiteral("\u201C\u201D\u2018\u2019"); // opening and closing, double then single
    QHash<QString, QString> figureWords; // what the figures write ("start"), by the English word
};

bool readPageWords(const QString& path, PageWords* words, QString* error);

struct PageInfo {
    QString name;  // for messages, e.g. "1/4.txt"
    int page = 1;  // this page's number
    int pages = 1; // pages of its puzzle
    PageWords words;
};

struct PageResult {
    QImage image;
    QString words; // the page's text, for the page picture's comment
    QString error; // empty on success
};

PageResult renderPage(const QString& source, const PageInfo& info, qreal scale);

QStringList figureNames();

} // namespace artgen
