#pragma once
// A window's background in the player's language, as it paints. Where the screen takes
// whole pixels (a ratio of 1 or 2) it stays in its stored tiles and a repaint unpacks only
// the tiles it touches: the background is the largest picture a window shows, and most
// repaints are a piece or two. At any other ratio it is prepared whole, once.
#include "app/language_art.h"
#include "assets/tiled_picture.h"

#include <QImage>
#include <QRegion>

#include <vector>

class QPainter;

class WindowBackground {
public:
    explicit WindowBackground(int puzzleNumber);

    // Nothing stored to paint: the picture is missing or damaged.
    bool isNull() const { return m_tiles.isNull() && m_picture.isNull(); }

    // Paints the background where it meets `region`, in the window face's logical pixels.
    void paint(QPainter& painter, const QRegion& region) const;

private:
    dravik::art::TiledPicture m_tiles;
    int m_ratio = 1;
    // The language's words, over the tiles.
    std::vector<WordPatch> m_patches;
    // At a ratio the tiles do not serve.
    QImage m_picture;
};
