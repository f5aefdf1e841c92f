#pragma once
// An opaque picture stored as square tiles, each packed on its own with zstd. A window
// keeps its background packed this way and unpacks only the tiles a repaint touches: the
// background is the largest picture a window holds, and a move repaints a few tiles of it.
//
// The stored form, little-endian: "DRVTILE1"; the width, height, tile side and tile
// count as 32-bit words; count + 1 offsets of the packed tiles, counted from the end of
// that table; then the tiles, row by row. A tile unpacks to its pixels as RGB888 rows;
// the last column and row of tiles are cut where the picture ends.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <memory>
#include <vector>

class QPainter;

namespace dravik::art {

// The stored form of `picture` (opaque) in tiles of `side` pixels.
QByteArray packTiles(const QImage& picture, int side);

class TiledPicture {
public:
    TiledPicture();
    // Over `bytes` as stored; null unless they are one whole, consistent tiled picture.
    // Raw data (a resource's) must outlive it.
    explicit TiledPicture(QByteArray bytes);
    TiledPicture(TiledPicture&&) noexcept;
    TiledPicture& operator=(TiledPicture&&) noexcept;
    ~TiledPicture();

    bool isNull() const { return m_columns == 0; }
    // In its own pixels.
    QSize size() const { return {m_width, m_height}; }

    // Paints the tiles that meet `area`, in logical pixels from the picture's top left, at
    // `ratio` (a whole number) of its pixels to a logical one, with the picture's top left
    // at the painter's origin; each tile once, however many of the area's rectangles it
    // meets. The painter's clip keeps the tiles' overhang off the rest. A tile that does
    // not unpack is left unpainted.
    void paint(QPainter& painter, const QRegion& area, int ratio) const;

    // The whole picture; null when a tile does not unpack.
    QImage image() const;

private:
    struct Unpacker;
    bool unpack(int column, int row, QImage& into) const;
    QRect tileRect(int column, int row) const;

    QByteArray m_bytes;
    int m_width = 0;
    int m_height = 0;
    int m_side = 0;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<quint32> m_offsets;
    // Made at the first paint and kept: one unpacking context for every tile.
    mutable std::unique_ptr<Unpacker> m_unpacker;
};

} // namespace dravik::art
