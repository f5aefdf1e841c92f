/*
 * Chooses how a puzzle window's background is kept. At a screen ratio of exactly 1 or 2 it keeps
 * the stored tiles plus the language's word patches; at any other ratio it keeps one whole image
 * prepared for that ratio. paint draws whichever was kept.
 */
#include "app/window_background.h"

#include "app/language.h"
#include "assets/dravik_art.h"

#include <QPainter>

WindowBackground::WindowBackground(int puzzleNumber)
{
    const QString name = QStringLiteral("background_%1").arg(puzzleNumber);
    const qreal ratio = dravik::art::screenRatio();
    const QString folder = languageFolder();
    for (const int whole : {1, 2}) {
        if (!qFuzzyCompare(ratio, qreal(whole)))
            continue;
        m_tiles = dravik::art::tiled(name, whole);
        // Without tiles it falls through to the whole image, which may be null too.
        if (m_tiles.isNull())
            break;
        m_ratio = whole;
        // The tiles' size divided by the ratio is the logical size: 1280x960 tiles at ratio 2 give
        // 640x480.
        m_patches = languagePatches(name, m_tiles.size() / whole, whole == 2, folder);
        for (WordPatch& patch : m_patches)
            patch.twoX.setDevicePixelRatio(2.0);
        return;
    }
    m_picture = languageImage(name, ratio, folder);
}

void WindowBackground::paint(QPainter& painter, const QRegion& region) const
{
    if (!m_picture.isNull()) {
        painter.drawImage(0, 0, m_picture);
        return;
    }
    m_tiles.paint(painter, region, m_ratio);
    const QRect bounds = region.boundingRect();
    for (const WordPatch& patch : m_patches) {
        // Patches are placed and tested by their 1x size in logical pixels; at ratio 2 the 2x
        // copy, marked 2.0 above, covers the same area.
        const QImage& shown = m_ratio == 2 ? patch.twoX : patch.oneX;
        if (bounds.intersects(QRect(patch.at, patch.oneX.size())))
            painter.drawImage(patch.at, shown);
    }
}
