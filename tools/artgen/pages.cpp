/*
 * Turns an instruction page's text into a panel-sized picture. `parse` splits the lines into
 * heading, paragraph, bullet, figure and answer-area blocks and sets typographic quotes.
 * `renderPage` stacks the blocks down the page with a gap chosen by what follows what. It returns
 * an error instead of the finished page when text reaches into the answer area or runs past the
 * content bottom. It also gathers the blocks' words, one to a line, for the GIF comment.
 * `readPageWords` fills a language's footer, answer caption, quote marks and figure words.
 */
#include "pages.h"
#include "window_words.h"

#include "common.h"
#include "puzzle_art.h"

#include "app/frame_layout.h"
#include "puzzles/puzzle_table.h"
#include "puzzles/raceway/raceway_layout.h"

#include <QFile>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <QFontMetricsF>
#include <functional>
#include <vector>

namespace artgen {

namespace {

constexpr int kWidth = frame::kPanel.width;
constexpr int kHeight = frame::kPanel.height;
constexpr qreal kMargin = 15;
constexpr qreal kTop = 13;
constexpr qreal kContentBottom = 290; // the footer sits below
// Raceway's answer controls in page coordinates, with a margin: text before the answer
// area ends above it, text after it starts below.
constexpr qreal kAnswerTop = raceway::kAnswerBox.top - frame::kPanel.top - 9;
// Bottom of the wrong-answer message plus 7, in page coordinates: where text after the answer area
// resumes.
constexpr qreal kAnswerBottom = raceway::kWrongMessage.top + raceway::kWrongMessage.height - frame::kPanel.top + 7;
constexpr qreal kAnswerLeft = raceway::kAnswerBox.left - frame::kPanel.left;
constexpr qreal kAnswerRight = kAnswerLeft + raceway::kAnswerBox.width;

// Blocks other than Figure and AnswerArea carry text to lay out.
enum class Kind { Heading, Paragraph, Bullet, Figure, AnswerArea };

struct Block {
    Kind kind;
    QString text; // text, or the figure name
    int line;     // source line, for messages
};

// Every registered puzzle's figures.
const PageFigure* findFigure(const QString& name)
{
    for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n)
        for (const PageFigure& f : puzzleArt(n).figures)
            if (name == f.name)
                return &f;
    return nullptr;
}

// Typewriter quotes become the language's typographic ones: opening marks after a space
// or at the start, closing marks elsewhere; an apostrophe inside a word is always one.
QString typeset(const QString& text, const QString& quotes)
{
    QString out = text;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c != QLatin1Char('\'') && c != QLatin1Char('"'))
            continue;
        // A mark is opening at the start, after whitespace or after '('.
        const bool opening = i == 0 || out[i - 1].isSpace() || out[i - 1] == QLatin1Char('(');
        // A single quote with letters on both sides, as in "don't", becomes U+2019 whatever the
        // language's marks are.
        const bool inWord = !opening && i + 1 < out.size() && out[i - 1].isLetter() && out[i + 1].isLetter();
        // `quotes` holds double open, double close, single open and single close, in that order,
        // so it needs at least four characters.
        if (c == QLatin1Char('\''))
            out[i] = inWord ? QChar(0x2019) : opening ? quotes[2] : quotes[3];
        else
            out[i] = opening ? quotes[0] : quotes[1];
    }
    return out;
}

bool parse(const QString& source, const QString& quotes, std::vector<Block>& blocks, QString* error)
{
    const QStringList lines = source.split(QLatin1Char('\n'));
    // While set, a plain line joins the last paragraph or bullet instead of starting a new block.
    bool open = false; // a paragraph or bullet is collecting lines
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString t = line.trimmed();
        // A blank line ends the block being collected, so the next plain line starts a new
        // paragraph.
        if (t.isEmpty()) {
            open = false;
            continue;
        }
        if (t.startsWith(QLatin1Char('#'))) {
            blocks.push_back({Kind::Heading, typeset(t.mid(1).trimmed(), quotes), i + 1});
            open = false;
        } else if (t.startsWith(QLatin1String("- ")) || t == QLatin1String("-")) {
            blocks.push_back({Kind::Bullet, typeset(t.mid(1).trimmed(), quotes), i + 1});
            open = true;
        } else if (t.startsWith(QLatin1Char('@'))) {
            // `t` is non-empty and starts with '@', so `words[0]` always exists.
            const QStringList words = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words[0] == QLatin1String("@figure") && words.size() == 2) {
                // Figure names are checked here, so `renderPage` may dereference `findFigure`
                // without a null test.
                if (!findFigure(words[1])) {
                    *error = QStringLiteral("line %1: unknown figure \"%2\"").arg(i + 1).arg(words[1]);
                    return false;
                }
                blocks.push_back({Kind::Figure, words[1], i + 1});
            } else if (words[0] == QLatin1String("@answer-area") && words.size() == 1) {
                blocks.push_back({Kind::AnswerArea, QString(), i + 1});
            } else {
                *error = QStringLiteral("line %1: unknown directive \"%2\"").arg(i + 1).arg(t);
                return false;
            }
            open = false;
        } else if (open) {
            // Continuation lines join with one space, and the layout later wraps them by width.
            blocks.back().text += QLatin1Char(' ') + typeset(t, quotes);
        } else {
            blocks.push_back({Kind::Paragraph, typeset(t, quotes), i + 1});
            open = true;
        }
    }
    // Only one answer area is allowed, since the page has one set of answer controls.
    int answerAreas = 0;
    for (const Block& b : blocks)
        answerAreas += b.kind == Kind::AnswerArea;
    if (answerAreas > 1) {
        *error = QStringLiteral("more than one @answer-area");
        return false;
    }
    return true;
}

struct TextStyle {
    QFont font;
    QColor colour;
    qreal lineStep;
    bool centred;
};

// Lays out `text` in `width` from (x, y), draws it when `p` is set, and returns its height.
qreal layoutText(QPainter* p, const QString& text, const TextStyle& s, qreal x, qreal y, qreal width)
{
    // The layout is made against a 1×1 canvas rather than the painter's device, so the same call
    // can measure text when `p` is null.
    QImage probe = makeCanvas(QSize(1, 1), 1.0);
    QTextLayout layout(text, s.font, &probe);
    QTextOption opt;
    opt.setWrapMode(QTextOption::WordWrap);
    opt.setAlignment(s.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    layout.setTextOption(opt);
    layout.beginLayout();
    qreal lineY = 0;
    int count = 0;
    const qreal ascent = QFontMetricsF(s.font, &probe).ascent();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // Lines on whole pixels keep the small body type crisp.
        line.setPosition(QPointF(0, std::round(lineY + ascent) - ascent));
        lineY += s.lineStep;
        ++count;
    }
    layout.endLayout();
    if (p) {
        p->save();
        p->setPen(s.colour);
        layout.draw(p, QPointF(x, y));
        p->restore();
    }
    // Height is the line count times `lineStep`, not the laid-out bounding box, so block spacing
    // stays on a fixed rhythm.
    return count * s.lineStep;
}

} // namespace

bool readPageWords(const QString& path, PageWords* words, QString* error)
{
    // A language without its own words uses the English ones.
    return readWordLines(
        path,
        [words](const QString& key, const QString& value) {
            // A key is compared with the English words held by a fresh PageWords. The key "quotes"
            // selects the quote marks, and any other key becomes a figure word.
            QString* target = key == PageWords().footer ? &words->footer
                : key == PageWords().answerCaption      ? &words->answerCaption
                : key == QLatin1String("quotes")         ? &words->quotes
                                                         : &words->figureWords[key];
            // The quotes must be exactly four marks, and a footer must keep both %1 and %2 for the
            // page number and the page count.
            if ((target == &words->quotes && value.size() != 4)
                || (target == &words->footer && !(value.contains(QLatin1String("%1")) && value.contains(QLatin1String("%2")))))
                return false;
            *target = value;
            return true;
        },
        QStringLiteral("\"<English words> = <translation>\" (the footer's with both numbers, a figure's word) or \"quotes = <four marks>\""),
        error);
}

// Names come in puzzle order; a name used by two puzzles appears twice.
QStringList figureNames()
{
    QStringList names;
    for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n)
        for (const PageFigure& f : puzzleArt(n).figures)
            names << f.name;
    return names;
}

PageResult renderPage(const QString& source, const PageInfo& info, qreal scale)
{
    PageResult result;
    std::vector<Block> blocks;
    QString error;
    // The parse error, which carries a source line, is prefixed with the page's name.
    if (!parse(source, info.words.quotes, blocks, &error)) {
        result.error = info.name + QStringLiteral(": ") + error;
        return result;
    }
    // The words as a screen reader reads them: headings, paragraphs and bullets, one to a line.
    for (const Block& block : blocks) {
        // A bullet from a lone "-" has no text and adds nothing for screen readers.
        if (block.text.isEmpty() || block.kind == Kind::Figure || block.kind == Kind::AnswerArea)
            continue;
        if (!result.words.isEmpty())
            result.words += QLatin1Char('\n');
        result.words += block.text;
    }

    result.image = makeCanvas(QSize(kWidth, kHeight), scale, ink::page);
    QPainter p;
    beginPainter(p, result.image);
    p.setPen(QPen(ink::frameLight, 1));
    p.setBrush(Qt::NoBrush);
    // The 1-pixel frame sits on half-pixel coordinates so it covers whole pixels.
    p.drawRect(QRectF(4.5, 4.5, kWidth - 9, kHeight - 9));

    const TextStyle heading{font(Face::Serif, 15, true), ink::red, 19, true};
    const TextStyle body{font(Face::Sans, 11.5), ink::text, 15, false};
    const qreal textWidthAvail = kWidth - 2 * kMargin;
    const qreal bulletIndent = 13;

    qreal y = kTop;
    // Starting as AnswerArea together with `first` means no gap is added before the first block.
    Kind previous = Kind::AnswerArea;
    bool first = true;
    for (const Block& b : blocks) {
        // Space between blocks, by what follows what.
        if (!first && previous != Kind::AnswerArea) {
            if (b.kind == Kind::Bullet && previous == Kind::Bullet)
                y += 3;
            else if (b.kind == Kind::Heading)
                y += 10;
            else
                y += 7;
        }
        switch (b.kind) {
        case Kind::Heading: {
            y += layoutText(&p, b.text, heading, kMargin, y, textWidthAvail);
            // Only a heading that opens the page gets the ornament rule and the 8 extra pixels
            // below it.
            if (first) {
                drawOrnamentRule(p, kWidth / 2.0 - 60, kWidth / 2.0 + 60, std::round(y) + 2.5, ink::bronze);
                y += 8;
            }
            break;
        }
        case Kind::Paragraph:
            y += layoutText(&p, b.text, body, kMargin, y, textWidthAvail);
            break;
        case Kind::Bullet: {
            // The bronze diamond is centred 7.5 below the block's rounded top, next to the first
            // text line.
            const qreal cy = std::round(y) + 7.5;
            QPainterPath d;
            d.moveTo(kMargin + 4, cy - 3);
            d.lineTo(kMargin + 7, cy);
            d.lineTo(kMargin + 4, cy + 3);
            d.lineTo(kMargin + 1, cy);
            d.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(ink::bronze);
            p.drawPath(d);
            y += layoutText(&p, b.text, body, kMargin + bulletIndent, y, textWidthAvail - bulletIndent);
            break;
        }
        case Kind::Figure: {
            const PageFigure* f = findFigure(b.text);
            const QRectF box(kMargin, std::round(y), textWidthAvail, f->height);
            // A figure word without a translation is drawn in English.
            f->draw(p, box, [&info](const QString& english) { return info.words.figureWords.value(english, english); });
            y += f->height;
            break;
        }
        case Kind::AnswerArea: {
            // Text must end above the answer controls. With `y` at 250 and `kAnswerTop` at 240,
            // the page is rejected.
            if (y > kAnswerTop) {
                p.end();
                result.error = QStringLiteral("%1: text before @answer-area ends at y=%2, it must end above y=%3")
                                   .arg(info.name)
                                   .arg(y, 0, 'f', 1)
                                   .arg(kAnswerTop);
                return result;
            }
            // A quiet caption over the answer box; the controls do the rest.
            const QFont caption = font(Face::Serif, 10, false, true);
            drawTextCentred(p, (kAnswerLeft + kAnswerRight) / 2.0, kAnswerTop + 5, info.words.answerCaption, caption, ink::muted);
            // The text that follows continues below the wrong-answer message.
            y = kAnswerBottom;
            break;
        }
        }
        previous = b.kind;
        first = false;
    }

    // The footer sits below `kContentBottom`, so content past that line would overlap it.
    if (y > kContentBottom) {
        p.end();
        result.error = QStringLiteral("%1: text overflows the page by %2 px (content ends at y=%3, limit %4)")
                           .arg(info.name)
                           .arg(y - kContentBottom, 0, 'f', 1)
                           .arg(y, 0, 'f', 1)
                           .arg(kContentBottom);
        return result;
    }

    // The footer gets the page number and the page count, for example 2 and 3 on the second of
    // three pages.
    const QString footer = QString(info.words.footer).arg(info.page).arg(info.pages);
    drawTextCentred(p, kWidth / 2.0, 302, footer, font(Face::Serif, 9.5, false, true), ink::muted);
    return result;
}

} // namespace artgen
