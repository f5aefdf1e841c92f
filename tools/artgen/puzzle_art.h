#pragma once
// What artgen draws for one puzzle. Each registered puzzle's tools/artgen/<name>_art.cpp
// defines `PuzzleArt <name>Art()` in this namespace; the build lists them from the
// registrations (puzzle_arts.cpp, generated).
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include "window_words.h"
#include <functional>
#include <vector>

namespace artgen {

// A picture stored with the windows, ":/art/<name>", drawn at any scale in the words'
// language.
struct ArtPicture {
    QString name;
    QSize size;
    std::function<QImage(qreal scale, const WindowWords& words)> draw;
};

// A picture's drawing that writes no words: the same in every language.
template <typename Draw>
auto wordless(Draw draw)
{
    return [draw](qreal scale, const WindowWords&) { return draw(scale); };
}

// A GIF beside the program, in the puzzle's page folder.
struct ArtFile {
    QString path;  // relative to the puzzle's page folder, without ".gif"
    QSize size;
    std::function<QImage(qreal scale)> draw;
};

// The page's language's word for an English word a figure writes ("start").
using FigureWords = std::function<QString(const QString& english)>;

// A figure the instruction pages place with "@figure <name>".
struct PageFigure {
    QString name;
    qreal height;
    std::function<void(QPainter&, const QRectF& box, const FigureWords& words)> draw;
};

struct PuzzleArt {
    std::function<void(QPainter&, const WindowWords&)> board; // on its background, under the name and the panel
    std::vector<ArtPicture> pictures;      // exactly the ART of its registration
    std::vector<PageFigure> figures;
    std::vector<ArtFile> files;
};

// The art of registered puzzle `number`, 1 to the number of puzzles.
const PuzzleArt& puzzleArt(int number);

} // namespace artgen
