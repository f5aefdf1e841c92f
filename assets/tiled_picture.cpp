/*
 * Packs a picture into separately zstd-compressed RGB888 tiles and reads them back, so that a
 * repaint unpacks only the tiles it touches. packTiles compresses the tiles row by row and records
 * where each one ends. It then writes the header words and that offset table ahead of the tile
 * data. The constructor checks the header, the tile grid and the offset table before it takes the
 * bytes; if any check fails, the picture stays null. paint and image both go through unpack, which
 * creates the shared decompression context on first use and keeps it in m_unpacker.
 */
#include "tiled_picture.h"

#include <QPainter>
#include <QtEndian>

#include <zstd.h>

#include <cstring>

namespace dravik::art {
namespace {

constexpr char kMagic[] = "DRVTILE1";
constexpr int kMagicSize = 8;
// The magic plus four words (width, height, side, count): 8 + 16 = 24 bytes before the offset
// table.
constexpr int kHeaderSize = kMagicSize + 4 * 4;
// Far beyond any window picture: a damaged header must not make us allocate a screenful.
constexpr int kLargestSide = 8192;
constexpr int kLargestTile = 1024;
// RGB888 stores three bytes per pixel, and a tile's packed rows carry no padding.
constexpr int kBytesPerPixel = 3;

void appendWord(QByteArray& bytes, quint32 word)
{
    char le[4];
    qToLittleEndian(word, le);
    bytes.append(le, 4);
}

quint32 wordAt(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

// Owns one zstd decompression context and cannot be copied, so the context is freed once.
// ZSTD_createDCtx can return null, which unpack checks.
struct TiledPicture::Unpacker {
    Unpacker() : context(ZSTD_createDCtx()) {}
    ~Unpacker() { ZSTD_freeDCtx(context); }
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    ZSTD_DCtx* context;
    QImage tile; // reused for every tile of a paint
};

// Column and row counts round up, so the last tiles are cut short: a width of 1000 with side 256
// gives 4 columns, the last 232 wide. The caller must pass a positive side. offsets starts at 0
// and gains each tile's end, giving count + 1 entries. A compression error returns an empty array.
QByteArray packTiles(const QImage& picture, int side)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const int columns = (rgb.width() + side - 1) / side;
    const int rows = (rgb.height() + side - 1) / side;
    QByteArray packed;
    std::vector<quint32> offsets{0};
    QByteArray pixels;
    QByteArray frame;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int x = column * side;
            const int y = row * side;
            const int w = std::min(side, rgb.width() - x);
            const int h = std::min(side, rgb.height() - y);
            // Copies the tile's rows into a tight buffer, leaving out the image's scanline padding
            // and the pixels beside the tile.
            pixels.resize(qsizetype(w) * h * kBytesPerPixel);
            for (int line = 0; line < h; ++line)
                std::memcpy(pixels.data() + qsizetype(line) * w * kBytesPerPixel,
                            rgb.constScanLine(y + line) + qsizetype(x) * kBytesPerPixel, std::size_t(w) * kBytesPerPixel);
            // ZSTD_compressBound is the worst-case size, so the compressor always has room.
            frame.resize(qsizetype(ZSTD_compressBound(std::size_t(pixels.size()))));
            const std::size_t size = ZSTD_compress(frame.data(), std::size_t(frame.size()), pixels.constData(),
                                                   std::size_t(pixels.size()), ZSTD_maxCLevel());
            if (ZSTD_isError(size))
                return {};
            packed.append(frame.constData(), qsizetype(size));
            // Offsets count from the start of the tile data, which is the end of the offset table.
            offsets.push_back(quint32(packed.size()));
        }
    QByteArray bytes(kMagic, kMagicSize);
    for (const int word : {rgb.width(), rgb.height(), side, columns * rows})
        appendWord(bytes, quint32(word));
    for (const quint32 offset : offsets)
        appendWord(bytes, offset);
    return bytes + packed;
}

TiledPicture::TiledPicture() = default;
TiledPicture::TiledPicture(TiledPicture&&) noexcept = default;
TiledPicture& TiledPicture::operator=(TiledPicture&&) noexcept = default;
TiledPicture::~TiledPicture() = default;

TiledPicture::TiledPicture(QByteArray bytes)
{
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.constData(), kMagic, kMagicSize) != 0)
        return;
    const quint32 width = wordAt(bytes, kMagicSize);
    const quint32 height = wordAt(bytes, kMagicSize + 4);
    const quint32 side = wordAt(bytes, kMagicSize + 8);
    const quint32 count = wordAt(bytes, kMagicSize + 12);
    // The size limits bound what a damaged header can make paint or image allocate.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || side == 0 || side > kLargestTile)
        return;
    const quint32 columns = (width + side - 1) / side;
    const quint32 rows = (height + side - 1) / side;
    // The count must equal the grid the sizes imply, so every tile index paint computes has an
    // offset pair.
    if (count != columns * rows)
        return;
    // Where the tiles begin: 16 tiles give 24 + 17 × 4 = 92.
    const qsizetype data = kHeaderSize + qsizetype(count + 1) * 4;
    if (bytes.size() < data)
        return;
    std::vector<quint32> offsets(count + 1);
    for (quint32 i = 0; i <= count; ++i) {
        offsets[i] = wordAt(bytes, kHeaderSize + qsizetype(i) * 4);
        // Offsets must not decrease and must stay inside the tile data, so every tile's slice lies
        // within the bytes.
        if ((i > 0 && offsets[i] < offsets[i - 1]) || offsets[i] > quint64(bytes.size() - data))
            return;
    }
    if (offsets.front() != 0)
        return;
    // The offsets now count from the start of the bytes.
    for (quint32& offset : offsets)
        offset += quint32(data);
    // Members are set only after every check passes, so a rejected input leaves m_columns at 0 and
    // isNull true.
    m_bytes = std::move(bytes);
    m_width = int(width);
    m_height = int(height);
    m_side = int(side);
    m_columns = int(columns);
    m_rows = int(rows);
    m_offsets = std::move(offsets);
}

QRect TiledPicture::tileRect(int column, int row) const
{
    const int x = column * m_side;
    const int y = row * m_side;
    return {x, y, std::min(m_side, m_width - x), std::min(m_side, m_height - y)};
}

// Returns false if there is no context, the image cannot be made, zstd fails, or the output size
// is not exactly the tile's.
bool TiledPicture::unpack(int column, int row, QImage& into) const
{
    if (!m_unpacker)
        m_unpacker = std::make_unique<Unpacker>();
    if (!m_unpacker->context)
        return false;
    const QRect place = tileRect(column, row);
    const std::size_t index = std::size_t(row) * std::size_t(m_columns) + std::size_t(column);
    const std::size_t expected = std::size_t(place.width()) * std::size_t(place.height()) * kBytesPerPixel;
    // Reuses the caller's image when its size matches; only edge tiles differ in size.
    if (into.isNull() || into.width() != place.width() || into.height() != place.height())
        into = QImage(place.width(), place.height(), QImage::Format_RGB888);
    if (into.isNull())
        return false;
    // Tight rows unpack straight into the image; rows padded to whole words (a narrow
    // edge tile) unpack beside it and are copied over.
    const std::size_t rowBytes = std::size_t(place.width()) * kBytesPerPixel;
    // QImage pads lines to whole 32-bit words. A 256-wide tile has 768 bytes per line and is
    // tight; a 10-wide one needs 30 bytes, padded to 32, and is not.
    const bool tight = std::size_t(into.bytesPerLine()) == rowBytes;
    QByteArray beside;
    if (!tight)
        beside.resize(qsizetype(expected));
    const std::size_t got = ZSTD_decompressDCtx(m_unpacker->context, tight ? into.bits() : reinterpret_cast<uchar*>(beside.data()),
                                                expected, m_bytes.constData() + m_offsets[index],
                                                m_offsets[index + 1] - m_offsets[index]);
    if (ZSTD_isError(got) || got != expected)
        return false;
    if (!tight)
        for (int line = 0; line < place.height(); ++line)
            std::memcpy(into.scanLine(line), beside.constData() + qsizetype(line) * qsizetype(rowBytes), rowBytes);
    return true;
}

void TiledPicture::paint(QPainter& painter, const QRegion& area, int ratio) const
{
    if (isNull() || ratio < 1)
        return;
    // A move repaints several pieces at once, and the region comes in many thin slices:
    // every tile they meet is marked, then unpacked once.
    std::vector<bool> marked(std::size_t(m_columns) * std::size_t(m_rows), false);
    bool any = false;
    const QRect whole(0, 0, m_width, m_height);
    for (const QRect& logical : area) {
        // Logical pixels scale to device pixels: (10,10,5,5) at ratio 2 becomes (20,20,10,10),
        // then is clipped to the picture.
        const QRect device = QRect(logical.topLeft() * ratio, logical.size() * ratio).intersected(whole);
        if (device.isEmpty())
            continue;
        // QRect's right and bottom are inclusive, so dividing them gives the last tile touched:
        // with side 256, right 511 is column 1.
        for (int row = device.top() / m_side; row <= device.bottom() / m_side; ++row)
            for (int column = device.left() / m_side; column <= device.right() / m_side; ++column)
                marked[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)] = true;
        any = true;
    }
    if (!any)
        return;
    if (!m_unpacker)
        m_unpacker = std::make_unique<Unpacker>();
    QImage& tile = m_unpacker->tile;
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column) {
            // Tiles are painted in grid order, and a tile that fails to unpack is skipped.
            if (!marked[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)] || !unpack(column, row, tile))
                continue;
            tile.setDevicePixelRatio(ratio);
            const QRect place = tileRect(column, row);
            // With the device pixel ratio set, a tile's device position divided by the ratio
            // places it in logical pixels, and it is drawn at 1/ratio of its pixel size.
            painter.drawImage(QPointF(qreal(place.x()) / ratio, qreal(place.y()) / ratio), tile);
        }
}

// Unpacks every tile into one image; any failing tile makes the whole result null.
QImage TiledPicture::image() const
{
    if (isNull())
        return {};
    QImage whole(m_width, m_height, QImage::Format_RGB888);
    if (whole.isNull())
        return {};
    QImage tile;
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column) {
            if (!unpack(column, row, tile))
                return {};
            const QRect place = tileRect(column, row);
            for (int line = 0; line < place.height(); ++line)
                std::memcpy(whole.scanLine(place.y() + line) + qsizetype(place.x()) * kBytesPerPixel,
                            tile.constScanLine(line), std::size_t(place.width()) * kBytesPerPixel);
        }
    return whole;
}

} // namespace dravik::art
