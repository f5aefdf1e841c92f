#pragma once
// Tells a picture drawn at twice the size from an enlargement of the small one. An
// enlargement is either smooth (soft edges: less detail than the small picture had) or
// blocky (every 2x2 block one colour). A real double-size drawing is neither.
#include <QImage>
#include <QString>
#include <cmath>

namespace testing {

struct SharpnessReport {
    double detailRatio = 0;    // edge energy of the large picture / of the smooth enlargement
    double blockShare = 0;     // share of the large picture's 2x2 blocks that hold more than one colour
    double meanDifference = 0; // the large picture halved against the small one, 0..255
    QString text() const
    {
        return QStringLiteral("detail ratio %1, mixed blocks %2%, halved vs small %3")
            .arg(detailRatio, 0, 'f', 2)
            .arg(blockShare * 100, 0, 'f', 1)
            .arg(meanDifference, 0, 'f', 2);
    }
};

namespace sharpness_detail {

inline int channel(QRgb p, int c)
{
    switch (c) {
    case 0: return qRed(p);
    case 1: return qGreen(p);
    case 2: return qBlue(p);
    default: return qAlpha(p);
    }
}

// Sum of squared steps between neighbouring pixels, all channels, premultiplied.
inline double edgeEnergy(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* below = y + 1 < image.height() ? reinterpret_cast<const QRgb*>(image.constScanLine(y + 1)) : nullptr;
        for (int x = 0; x < image.width(); ++x)
            for (int c = 0; c < 4; ++c) {
                const int v = channel(row[x], c);
                if (x + 1 < image.width()) {
                    const double d = v - channel(row[x + 1], c);
                    sum += d * d;
                }
                if (below) {
                    const double d = v - channel(below[x], c);
                    sum += d * d;
                }
            }
    }
    return sum;
}

} // namespace sharpness_detail

// `large` is the picture as drawn for ratio 2, `small` the one for ratio 1.
inline SharpnessReport compareSharpness(const QImage& largeIn, const QImage& smallIn)
{
    using namespace sharpness_detail;
    const QImage large = largeIn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage small = smallIn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    SharpnessReport r;
    QImage smooth = small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    smooth.setDevicePixelRatio(1.0);
    const double softEnergy = edgeEnergy(smooth);
    r.detailRatio = softEnergy > 0 ? edgeEnergy(large) / softEnergy : 0;

    long mixed = 0;
    long blocks = 0;
    double difference = 0;
    for (int y = 0; y + 1 < large.height(); y += 2)
        for (int x = 0; x + 1 < large.width(); x += 2) {
            const QRgb a = large.pixel(x, y), b = large.pixel(x + 1, y), c = large.pixel(x, y + 1),
                       d = large.pixel(x + 1, y + 1);
            ++blocks;
            bool differs = false;
            for (int k = 0; k < 4; ++k) {
                const int va = channel(a, k);
                differs = differs || std::abs(va - channel(b, k)) > 8 || std::abs(va - channel(c, k)) > 8
                          || std::abs(va - channel(d, k)) > 8;
                const double mean = (va + channel(b, k) + channel(c, k) + channel(d, k)) / 4.0;
                difference += std::abs(mean - channel(small.pixel(x / 2, y / 2), k)) / 4.0;
            }
            mixed += differs ? 1 : 0;
        }
    r.blockShare = blocks ? double(mixed) / double(blocks) : 0;
    r.meanDifference = blocks ? difference / double(blocks) : 0;
    return r;
}

} // namespace testing
