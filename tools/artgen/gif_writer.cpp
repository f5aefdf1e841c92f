/*
 * Saves an image as a one-frame GIF through giflib, returning an empty string on success or a
 * message naming the path on failure. writeGif drops alpha, counts each colour's pixels into a
 * histogram, gets at most 256 colours from medianCut, maps every distinct colour to its nearest
 * palette entry once, then writes the rows through that lookup. The colour map is padded to a
 * power of two, and the optional comment goes in as a GIF comment extension.
 */
#include "gif_writer.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <climits>
#include <cmath>
#include <gif_lib.h>
#include <vector>

namespace artgen {

namespace {

// One distinct colour and how many pixels carry it.
struct Entry {
    QRgb colour;
    quint32 count;
};

// A set of colours to be split or averaged; channelRange takes 0, 1 or 2 for red, green or blue
// and returns max minus min over the entries.
struct Box {
    std::vector<Entry> entries;
    int channelRange(int ch) const
    {
        int lo = 255, hi = 0;
        for (const Entry& e : entries) {
            const int v = ch == 0 ? qRed(e.colour) : ch == 1 ? qGreen(e.colour) : qBlue(e.colour);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    }
    quint64 weight() const
    {
        quint64 w = 0;
        for (const Entry& e : entries)
            w += e.count;
        return w;
    }
};

int channel(QRgb c, int ch)
{
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// When the image already has no more colours than allowed, the palette is exactly those colours,
// sorted by value so the order does not depend on hash iteration.
std::vector<QRgb> medianCut(const QHash<QRgb, quint32>& histogram, int maxColours)
{
    std::vector<QRgb> palette;
    if (histogram.size() <= maxColours) {
        for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
            palette.push_back(it.key());
        std::sort(palette.begin(), palette.end());
        return palette;
    }
    std::vector<Box> boxes(1);
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        boxes[0].entries.push_back({it.key(), it.value()});
    // Sorting first and splitting with stable_sort fixes the order of equal-channel entries, so
    // the same image always gives the same palette.
    std::sort(boxes[0].entries.begin(), boxes[0].entries.end(),
              [](const Entry& a, const Entry& b) { return a.colour < b.colour; });
    while (int(boxes.size()) < maxColours) {
        // Split the box whose colours spread furthest, weighted by how many pixels it holds.
        int best = -1;
        double bestScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].entries.size() < 2)
                continue;
            const int range = std::max({boxes[i].channelRange(0), boxes[i].channelRange(1), boxes[i].channelRange(2)});
            // Score is the widest channel spread times the square root of pixel count; boxes of
            // one colour cannot be split and are skipped, and when none is left the loop stops
            // early with fewer colours.
            const double score = double(range) * std::sqrt(double(boxes[i].weight()));
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best < 0)
            break;
        Box& box = boxes[best];
        int ch = 0;
        for (int c = 1; c < 3; ++c)
            if (box.channelRange(c) > box.channelRange(ch))
                ch = c;
        std::stable_sort(box.entries.begin(), box.entries.end(),
                         [ch](const Entry& a, const Entry& b) { return channel(a.colour, ch) < channel(b.colour, ch); });
        const quint64 half = box.weight() / 2;
        quint64 acc = 0;
        // The cut is the first point where the running count reaches half the box's pixels, kept
        // between 1 and size - 1 so both halves are non-empty.
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.entries.size(); ++i) {
            acc += box.entries[i].count;
            cut = i + 1;
            if (acc >= half)
                break;
        }
        Box other;
        other.entries.assign(box.entries.begin() + cut, box.entries.end());
        box.entries.resize(cut);
        boxes.push_back(std::move(other));
    }
    for (const Box& b : boxes) {
        double r = 0, g = 0, bl = 0, w = 0;
        for (const Entry& e : b.entries) {
            r += double(qRed(e.colour)) * e.count;
            g += double(qGreen(e.colour)) * e.count;
            bl += double(qBlue(e.colour)) * e.count;
            w += e.count;
        }
        // Each palette colour is its box's average weighted by pixel count and rounded to the
        // nearest integer.
        palette.push_back(qRgb(int(r / w + 0.5), int(g / w + 0.5), int(bl / w + 0.5)));
    }
    return palette;
}

int nearest(const std::vector<QRgb>& palette, QRgb c)
{
    int best = 0;
    int bestDist = INT_MAX;
    for (int i = 0; i < int(palette.size()); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        // Squared distance weighted 3, 4 and 2 for red, green and blue; on a tie the lower index
        // wins. The largest value, 9 * 255 * 255, fits easily in an int.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

} // namespace

QString writeGif(const QImage& source, const QString& path, const QString& comment)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    QHash<QRgb, quint32> histogram;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            ++histogram[row[x] | 0xff000000u];
    }
    const std::vector<QRgb> palette = medianCut(histogram, 256);
    QHash<QRgb, int> index;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        index.insert(it.key(), nearest(palette, it.key()));

    // The smallest bit depth, at least 1, whose colour count holds the palette: 3 colours give 2
    // bits, 200 give 8; unused slots stay black.
    int bits = 1;
    while ((1 << bits) < int(palette.size()))
        ++bits;
    std::vector<GifColorType> colours(size_t(1) << bits, GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = GifColorType{GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                                  GifByteType(qBlue(palette[i]))};

    int err = 0;
    const QByteArray name = QFile::encodeName(path);
    GifFileType* gif = EGifOpenFileName(name.constData(), false, &err);
    if (!gif)
        return QStringLiteral("%1: cannot create (%2)").arg(path, QString::fromLatin1(GifErrorString(err)));
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    // Marks the file as GIF89, whose extension blocks the comment needs.
    EGifSetGifVersion(gif, true);
    const QByteArray text = comment.toUtf8();
    bool ok = map && EGifPutScreenDesc(gif, w, h, bits, 0, map) == GIF_OK &&
              (text.isEmpty() || EGifPutComment(gif, text.constData()) == GIF_OK) &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<size_t>(w));
    for (int y = 0; ok && y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            line[size_t(x)] = GifPixelType(index.value(row[x] | 0xff000000u));
        ok = EGifPutLine(gif, line.data(), w) == GIF_OK;
    }
    // The writer's error is read before EGifCloseFile, which frees the gif structure; it is
    // preferred over the close error in the message.
    const int writeError = gif->Error;
    if (EGifCloseFile(gif, &err) != GIF_OK)
        ok = false;
    GifFreeMapObject(map);
    if (!ok)
        return QStringLiteral("%1: giflib failed (%2)").arg(path, QString::fromLatin1(GifErrorString(writeError ? writeError : err)));
    // giflib creates its files readable by the owner only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return {};
}

} // namespace artgen
