/*
 * Finds where a translated window picture differs from the English one, as a short list of
 * rectangles that do not overlap, and names the patch cut from each. Both sizes are compared, and
 * each logical pixel also stands for its 2×2 block in the double-size pair. Changed pixels are
 * first gathered as pixel bounds per 8×8 tile. Touching tiles are then joined by a flood fill,
 * overlapping results are merged, and the list is sorted by top edge, then by left edge.
 */
#include "patches.h"

#include <algorithm>
#include <vector>

namespace artgen {

namespace {

// Changed pixels closer than about this share a rectangle: a word's letters, never two
// words at different ends of a picture.
constexpr int kTile = 8;

// Reads one pixel of each image as a QRgb word, so both images must be ARGB32 and (x, y) must lie
// inside both.
bool differs(const QImage& a, const QImage& b, int x, int y)
{
    return reinterpret_cast<const QRgb*>(a.constScanLine(y))[x] != reinterpret_cast<const QRgb*>(b.constScanLine(y))[x];
}

} // namespace

QList<QRect> changedAreas(const QImage& english1x, const QImage& other1x, const QImage& english2x,
                          const QImage& other2x)
{
    // Converting all four pictures lets every pixel be read as one 32-bit word, whatever format
    // the pictures arrived in.
    const auto argb = [](const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); };
    const QImage a1 = argb(english1x), b1 = argb(other1x), a2 = argb(english2x), b2 = argb(other2x);
    // Only the English 1x picture sets the size, so the other 1x picture must match it and the 2x
    // pair must be exactly twice as large.
    const int width = a1.width(), height = a1.height();
    // Rounds up so a partial tile at the right or bottom edge still counts: a width of 20 gives
    // (20 + 7) / 8 = 3 tiles.
    const int tilesX = (width + kTile - 1) / kTile, tilesY = (height + kTile - 1) / kTile;
    // The bounds of the changed pixels in each tile.
    std::vector<QRect> tiles(static_cast<std::size_t>(tilesX * tilesY));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A logical pixel counts as changed if it differs at 1x or if any of its four 2x
            // pixels differs, so a change seen only at double size still lands in a rectangle.
            const bool changed = differs(a1, b1, x, y) || differs(a2, b2, 2 * x, 2 * y)
                || differs(a2, b2, 2 * x + 1, 2 * y) || differs(a2, b2, 2 * x, 2 * y + 1)
                || differs(a2, b2, 2 * x + 1, 2 * y + 1);
            if (changed) {
                QRect& tile = tiles[static_cast<std::size_t>(y / kTile * tilesX + x / kTile)];
                // Uniting a null QRect with a 1×1 rectangle gives that rectangle, so each tile's
                // bounds start at its first changed pixel and grow from there.
                tile = tile.united(QRect(x, y, 1, 1));
            }
        }
    // Neighbouring changed tiles, diagonals included, make one rectangle.
    QList<QRect> areas;
    std::vector<bool> seen(tiles.size(), false);
    // Each unvisited changed tile starts a new group, and every tile reached from it is marked
    // seen, so no tile joins two groups.
    for (std::size_t start = 0; start < tiles.size(); ++start) {
        if (seen[start] || tiles[start].isNull())
            continue;
        QRect area;
        std::vector<std::size_t> todo{start};
        // Marking a tile seen when it is pushed, not when it is popped, keeps it from being queued
        // twice by two neighbours.
        seen[start] = true;
        while (!todo.empty()) {
            const std::size_t at = todo.back();
            todo.pop_back();
            // The area grows by the tiles' pixel bounds, not by their full 8×8 squares, so it hugs
            // the changed pixels.
            area = area.united(tiles[at]);
            const int tx = static_cast<int>(at) % tilesX, ty = static_cast<int>(at) / tilesX;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = tx + dx, ny = ty + dy;
                    if (nx < 0 || ny < 0 || nx >= tilesX || ny >= tilesY)
                        continue;
                    const auto next = static_cast<std::size_t>(ny * tilesX + nx);
                    if (!seen[next] && !tiles[next].isNull()) {
                        seen[next] = true;
                        todo.push_back(next);
                    }
                }
        }
        areas << area;
    }
    // Rectangles of separate groups may still overlap; a pixel is painted once.
    for (bool merged = true; merged;) {
        merged = false;
        // A merge ends the pass and starts the scan again, because the grown rectangle may now
        // meet one already passed. The loop stops after a full pass that merges nothing.
        for (qsizetype i = 0; i < areas.size() && !merged; ++i)
            for (qsizetype j = i + 1; j < areas.size() && !merged; ++j)
                if (areas[i].intersects(areas[j])) {
                    areas[i] = areas[i].united(areas[j]);
                    areas.removeAt(j);
                    merged = true;
                }
    }
    // With the order fixed by top edge and then left edge, the same pictures always give the same
    // list.
    std::sort(areas.begin(), areas.end(),
              [](const QRect& l, const QRect& r) { return std::pair(l.top(), l.left()) < std::pair(r.top(), r.left()); });
    return areas;
}

QString patchName(const QString& picture, QPoint at)
{
    return QStringLiteral("%1+%2+%3").arg(picture).arg(at.x()).arg(at.y());
}

} // namespace artgen
