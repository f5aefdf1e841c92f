/*
 * Reads each generated file back from disk and checks it: pictures by their leading signature
 * bytes, by decoding and by exact size; icons by every contained image being square and every
 * wanted side being present; WAV files by each header field matching what wavFile writes and by
 * the length falling in range. Each check returns an empty string on success, otherwise one
 * message that starts with the path.
 */
#include "verify.h"

#include "sound.h"

#include "assets/tiled_picture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSet>
#include <QtEndian>

namespace artgen {

namespace {

// On an open failure this sets `error` and returns empty bytes, so callers test `error` rather
// than the bytes, since an existing empty file also reads as empty.
QByteArray readAll(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot read back").arg(path);
        return {};
    }
    return f.readAll();
}

} // namespace

QString verifyPicture(const QString& path, const char* format, QSize size)
{
    QString error;
    const QByteArray bytes = readAll(path, &error);
    if (!error.isEmpty())
        return error;
    const QByteArray fmt(format);
    // A format other than the three named has no signature check and is left entirely to the
    // decoder below.
    const bool magicOk = fmt == "gif" ? bytes.startsWith("GIF89a") || bytes.startsWith("GIF87a")
                       : fmt == "png" ? bytes.startsWith("\x89PNG\r\n\x1a\n")
                       : fmt == "tiles" ? bytes.startsWith("DRVTILE1")
                                      : true;
    if (!magicOk)
        return QStringLiteral("%1: not a %2 file").arg(path, QString::fromLatin1(format));
    QImage img;
    QString why;
    if (fmt == "tiles") {
        // Tile files are unpacked by TiledPicture instead of QImageReader, which gives no error
        // text, so the reason is fixed here.
        img = dravik::art::TiledPicture(bytes).image();
        why = QStringLiteral("a tile does not unpack");
    } else {
        QImageReader reader(path, format);
        img = reader.read();
        why = reader.errorString();
    }
    if (img.isNull())
        return QStringLiteral("%1: does not decode as %2 (%3)").arg(path, QString::fromLatin1(format), why);
    if (img.size() != size)
        return QStringLiteral("%1: is %2x%3, expected %4x%5")
            .arg(path)
            .arg(img.width())
            .arg(img.height())
            .arg(size.width())
            .arg(size.height());
    return {};
}

QString verifyIco(const QString& path, const QList<int>& sides)
{
    QImageReader reader(path, "ico");
    QSet<int> seen;
    // An unreadable file reports zero images, so only the sides loop below can then fail; a
    // duplicate side is harmless because `seen` is a set.
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage img = reader.read();
        if (img.isNull() || img.width() != img.height())
            return QStringLiteral("%1: image %2 does not decode as a square icon").arg(path).arg(i);
        seen.insert(img.width());
    }
    for (int side : sides)
        if (!seen.contains(side))
            return QStringLiteral("%1: has no %2x%2 image").arg(path).arg(side);
    return {};
}

QString verifyWav(const QString& path, int minMs, int maxMs)
{
    QString error;
    const QByteArray b = readAll(path, &error);
    if (!error.isEmpty())
        return error;
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt ")
        return QStringLiteral("%1: not a RIFF WAVE file").arg(path);
    const char* d = b.constData();
    const auto u16 = [d](int at) { return qFromLittleEndian<quint16>(d + at); };
    const auto u32 = [d](int at) { return qFromLittleEndian<quint32>(d + at); };
    // Offsets follow the 44-byte header wavFile writes: the RIFF size is the file size minus 8,
    // and the data length must cover every byte after the header, so any trailing chunk fails.
    if (u32(4) != quint32(b.size() - 8) || u32(16) != 16 || u16(20) != 1 || u16(22) != 1 ||
        u32(24) != quint32(kSampleRate) || u32(28) != quint32(kSampleRate * 2) || u16(32) != 2 || u16(34) != 16 ||
        b.mid(36, 4) != "data" || u32(40) != quint32(b.size() - 44))
        return QStringLiteral("%1: header is not PCM 16-bit mono %2 Hz with a whole data chunk").arg(path).arg(kSampleRate);
    // The division truncates: the 45 ms click has 992 samples, which is 1984 bytes, giving 992 *
    // 1000 / 22050 = 44 ms. qint64 keeps the multiplication by 1000 from overflowing.
    const qint64 ms = qint64(u32(40)) / 2 * 1000 / kSampleRate;
    if (ms < minMs || ms > maxMs)
        return QStringLiteral("%1: lasts %2 ms, expected %3 to %4").arg(path).arg(ms).arg(minMs).arg(maxMs);
    return {};
}

} // namespace artgen
