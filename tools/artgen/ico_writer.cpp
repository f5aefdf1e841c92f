/*
 * Combines several images into one multi-size ICO file. Each image is encoded alone with Qt's ICO
 * writer, which must give exactly one directory entry. That entry and its bitmap are cut out, and
 * the bitmap's AND mask is rewritten. The output is the 6-byte header, then every 16-byte entry
 * with its offset recomputed, then every bitmap in the same order. On any failure `*error` is set
 * and an empty array is returned.
 */
#include "ico_writer.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <cstring>

namespace artgen {

QByteArray icoFile(const QList<QImage>& images, QString* error)
{
    QList<QByteArray> entries; // 16-byte directory entry followed by the image data
    for (const QImage& image : images) {
        QByteArray single;
        QBuffer buffer(&single);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "ico");
        QImage plain = image.convertToFormat(QImage::Format_ARGB32);
        plain.setDevicePixelRatio(1.0);
        if (!writer.write(plain)) {
            *error = QStringLiteral("ICO writer: %1").arg(writer.errorString());
            return {};
        }
        // ICONDIR (6 bytes) + one ICONDIRENTRY (16 bytes) + data at the entry's offset.
        if (single.size() < 22 || qFromLittleEndian<quint16>(single.constData() + 4) != 1) {
            *error = QStringLiteral("ICO writer produced an unexpected layout");
            return {};
        }
        // The entry starts after the 6-byte header; within it, offset 8 holds the bitmap's byte
        // count and offset 12 its position in the single-image file.
        const quint32 size = qFromLittleEndian<quint32>(single.constData() + 6 + 8);
        const quint32 offset = qFromLittleEndian<quint32>(single.constData() + 6 + 12);
        if (quint64(offset) + size > quint64(single.size())) {
            *error = QStringLiteral("ICO writer produced a truncated image");
            return {};
        }
        QByteArray data = single.mid(int(offset), int(size));
        // Qt leaves the row padding of the AND mask uninitialised; write the mask afresh
        // (bit set = transparent, rows bottom-up) so the file is the same on every build.
        const int w = plain.width(), h = plain.height();
        // AND mask rows hold one bit per pixel padded to 32 bits: width 16 gives 4 bytes, width 48
        // gives 8.
        const int maskStride = (w + 31) / 32 * 4;
        const int maskSize = maskStride * h;
        // A 40-byte bitmap header, 32-bit pixels, then the mask: for 16×16 that is 40 + 1024 + 64
        // = 1128 bytes.
        if (data.size() != 40 + w * h * 4 + maskSize) {
            *error = QStringLiteral("ICO writer produced an unexpected bitmap");
            return {};
        }
        char* mask = data.data() + data.size() - maskSize;
        std::memset(mask, 0, size_t(maskSize));
        // Bit 0x80 is the leftmost pixel of each byte, and row y of the image lands at mask row
        // h-1-y.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (qAlpha(plain.pixel(x, y)) == 0)
                    mask[(h - 1 - y) * maskStride + x / 8] |= char(0x80 >> (x % 8));
        entries << (single.mid(6, 16) + data);
    }
    QByteArray out;
    char b[4];
    qToLittleEndian<quint16>(0, b);
    out.append(b, 2);
    qToLittleEndian<quint16>(1, b);
    out.append(b, 2);
    qToLittleEndian<quint16>(quint16(entries.size()), b);
    out.append(b, 2);
    // The first bitmap follows the header and all entries: five images put it at byte 86.
    quint32 offset = quint32(6 + 16 * entries.size());
    for (const QByteArray& e : entries) {
        QByteArray dir = e.left(16);
        qToLittleEndian<quint32>(offset, b);
        dir.replace(12, 4, b, 4);
        out += dir;
        offset += quint32(e.size() - 16);
    }
    for (const QByteArray& e : entries)
        out += e.mid(16);
    return out;
}

} // namespace artgen
