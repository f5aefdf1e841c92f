#pragma once
// Instruction pages: a small text markup laid out on a 250 x 310 page.
//
//   # Heading        a heading line
//   text lines       a paragraph; consecutive lines join, a blank line ends it
//   - item           a bullet item (following plain lines continue it)
//   @figure NAME     a drawn figure (see figureNames())
//   @answer-area     Raceway's answer page: text before it ends above y = 100,
//                    text after it starts at y = 242; the controls sit between.
#include <QImage>
#include <QString>
#include <QStringList>

namespace artgen {

struct PageInfo {
    QString name;  // for messages, e.g. "1/4.txt"
    int page = 1;  // this page's number
    int pages = 1; // pages of its puzzle
};

struct PageResult {
    QImage image;
    QString words; // the page's text, for the page picture's comment
    QString error; // empty on success
};

PageResult renderPage(const QString& source, const PageInfo& info, qreal scale);

QStringList figureNames();

} // namespace artgen
