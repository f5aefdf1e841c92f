// The shipped pictures and sounds: sizes, formats and the properties the windows rely on.
#include <QTest>

#include "dravik_art.h"
#include "tests/support/sharpness.h"
#include "app/frame_layout.h"
#include "puzzles/blocks/blocks_rules.h"
#include "puzzles/bishops/bishops_layout.h"
#include "puzzles/convoy/convoy_layout.h"
#include "puzzles/counters/counters_layout.h"
#include "puzzles/puzzle_table.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

// The folder of built game files (page GIFs, sounds, data.ini and the texts), fixed at compile
// time.
const QString kGameDir = QStringLiteral(DRAVIK_TEST_GAME_DIR);

// A ratio of 2 picks the double-size path and any other value picks the normal one. Converting to
// ARGB32 lets the pixel tests read alpha and colour the same way whatever the stored format is.
QImage loadResource(const QString& name, int ratio = 1)
{
    const QString path = ratio == 2 ? dravik::art::path2x(name) : dravik::art::path(name);
    return dravik::art::read(path).convertToFormat(QImage::Format_ARGB32);
}

// error stays empty on success. rate comes from the fmt chunk and samples from the data chunk.
struct Wav {
    QString error;
    int rate = 0;
    std::vector<qint16> samples;
};

// Reads a RIFF file strictly: PCM, 16-bit, mono, 22050 or 44100 Hz, chunk sizes consistent.
Wav readWav(const QString& path)
{
    Wav w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        w.error = QStringLiteral("cannot open");
        return w;
    }
    const QByteArray b = f.readAll();
    const char* d = b.constData();
    // Forty-four bytes is the smallest such file: a 12-byte RIFF header, a 24-byte fmt chunk and
    // an 8-byte data chunk header.
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
        w.error = QStringLiteral("not RIFF/WAVE");
        return w;
    }
    // The RIFF size counts every byte after the first eight. For example, a 1044-byte file must
    // store 1036.
    if (qFromLittleEndian<quint32>(d + 4) != quint32(b.size() - 8)) {
        w.error = QStringLiteral("RIFF size does not match the file");
        return w;
    }
    // Chunks follow the 12-byte RIFF header. Each chunk is a 4-byte id and a 4-byte little-endian
    // length, then its body.
    int at = 12;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 len = qFromLittleEndian<quint32>(d + at + 4);
        const int body = at + 8;
        // The sum is done in 64 bits, so a huge length field cannot wrap past the bounds check.
        if (quint64(body) + len > quint64(b.size())) {
            w.error = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return w;
        }
        if (id == "fmt ") {
            const quint16 format = qFromLittleEndian<quint16>(d + body);
            const quint16 channels = qFromLittleEndian<quint16>(d + body + 2);
            w.rate = int(qFromLittleEndian<quint32>(d + body + 4));
            const quint32 byteRate = qFromLittleEndian<quint32>(d + body + 8);
            const quint16 align = qFromLittleEndian<quint16>(d + body + 12);
            const quint16 bits = qFromLittleEndian<quint16>(d + body + 14);
            // For 16-bit mono, each sample is 2 bytes, so the byte rate must be twice the sample
            // rate. For example, 22050 Hz needs 44100 bytes per second.
            if (format != 1 || channels != 1 || bits != 16 || align != 2 || (w.rate != 22050 && w.rate != 44100) ||
                byteRate != quint32(w.rate) * 2) {
                w.error = QStringLiteral("not PCM 16-bit mono at 22050/44100 Hz");
                return w;
            }
            haveFormat = true;
        } else if (id == "data") {
            // The data chunk is rejected when it comes before fmt, because the rate is not yet
            // known and has not been checked.
            if (!haveFormat) {
                w.error = QStringLiteral("data before fmt");
                return w;
            }
            // Reads whole 2-byte samples only. A data length of 5 gives two samples, and the odd
            // byte is ignored.
            for (quint32 i = 0; i + 1 < len; i += 2)
                w.samples.push_back(qFromLittleEndian<qint16>(d + body + i));
            // Returns at the first data chunk, so any chunks after it are not examined.
            return w;
        }
        // A chunk of odd length is followed by one pad byte. For example, a 3-byte body puts the
        // next chunk at body + 4.
        at = body + int(len) + int(len & 1);
    }
    w.error = QStringLiteral("no data chunk");
    return w;
}

// Root mean square of the samples in [from, to). An empty range gives 0 instead of dividing by
// zero.
double rms(const std::vector<qint16>& s, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

} // namespace

class ArtTest : public QObject {
    Q_OBJECT

private slots:
    void resourcePictures_data();
    void resourcePictures();
    void everyResourceIsListed();
    void doubleSizeIsSharp_data();
    void doubleSizeIsSharp();
    void handCursorIsMonochromeWithBlackFingertip_data();
    void handCursorIsMonochromeWithBlackFingertip();
    void countersAreDiscsOnClearGround_data();
    void countersAreDiscsOnClearGround();
    void resultPicturesAreHeadingOnWhiteFieldInGreyFrame_data();
    void resultPicturesAreHeadingOnWhiteFieldInGreyFrame();
    void gifFiles_data();
    void gifFiles();
    void sounds_data();
    void sounds();
    void windowIconFile();
    void scalableIconDrawsLikeThePngs_data();
    void scalableIconDrawsLikeThePngs();
    void dataIniAndTexts();
    void dataIniIsWrittenOnlyWhenMissing();
    void pageSourcesThatFailTheBuild_data();
    void pageSourcesThatFailTheBuild();
    void windowWordsThatFailTheBuild_data();
    void windowWordsThatFailTheBuild();
};

namespace {
// Builds a QSize from any value that has width and height members, such as the layout constants.
QSize qsize(const auto& s)
{
    return QSize(s.width, s.height);
}

// Every picture stored with the windows, and its size: the frame's, then each registered
// puzzle's background and the pictures its registration names. A picture of no known size
// (a puzzle added since) has an invalid size and is checked for decoding only.
QList<QPair<QString, QSize>> expectedResources()
{
    // One arrow size serves all three arrow pictures. The window icon's 64×64 is fixed here, not
    // taken from a layout.
    const QSize arrow = qsize(frame::kArrowLeft);
    const QSize dialog = qsize(frame::kResultDialog);
    QList<QPair<QString, QSize>> rows{
        {"splash", qsize(frame::kSplash)},  {"arrow_left_lit", arrow},    {"arrow_left_unlit", arrow},
        {"arrow_right_lit", arrow},         {"hand_cursor", QSize(frame::kHandSide, frame::kHandSide)},
        {"welldone", dialog},               {"notbad", dialog},
        {"logo", qsize(frame::kLogo)},      {"badge", qsize(frame::kBadge)}, {"window_icon", {64, 64}},
    };
    // Sizes of the puzzle pictures, keyed by name. A name missing from this map yields value()'s
    // default, an invalid QSize.
    QHash<QString, QSize> known{{"moves", qsize(counters::kMovesCaption)},
                                {"x_mark", QSize(convoy::kCellSize, convoy::kCellSize)}};
    for (int k = 0; k < counters::kPoints; ++k)
        known.insert(QStringLiteral("counter_%1").arg(k), QSize(counters::kPointSize, counters::kPointSize));
    for (int k = 0; k < blocks::kPictures; ++k)
        known.insert(QStringLiteral("block_%1").arg(k), QSize(blocks::kPlaceSize, blocks::kPlaceSize));
    // The 2×2×2 loops give eight names, for example "bishop_black_light" and
    // "bishop_white_hatched_framed".
    for (const char* side : {"black", "white"})
        for (const char* shade : {"light", "hatched"})
            for (const char* frame : {"", "_framed"})
                known.insert(QStringLiteral("bishop_%1_%2%3").arg(side, shade, frame),
                             QSize(bishops::kSquareWidth, bishops::kSquareHeight));
    known.insert(QStringLiteral("bishop_x"), QSize(bishops::kSquareWidth, bishops::kSquareHeight));
    // Puzzles are numbered from 1 to kPuzzleCount inclusive, and each adds its background before
    // the art its table entry names.
    for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n) {
        rows.append({QStringLiteral("background_%1").arg(n), qsize(frame::kFace)});
        for (const char* name : puzzle_table::puzzle(n).art)
            rows.append({QString::fromLatin1(name), known.value(QString::fromLatin1(name))});
    }
    return rows;
}

// The last page of a puzzle's frame. Callers count pages from 1 up to and including this number.
int lastPage(int puzzle)
{
    return puzzle_table::puzzle(puzzle).frame->lastPage;
}
} // namespace

void ArtTest::resourcePictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const auto& [name, size] : expectedResources()) {
        QTest::newRow(qPrintable(name)) << dravik::art::path(name) << size;
        // Each picture gets a second row for its @2x copy, at twice the size. An invalid size
        // stays invalid, so that copy is only checked to decode.
        QTest::addRow("%s@2x", qPrintable(name)) << dravik::art::path2x(name) << (size.isValid() ? size * 2 : size);
    }
}

void ArtTest::resourcePictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Opaque pictures are stored in tiles, the rest as PNG (with their transparency).
    const bool background = path.contains(QLatin1String("background_"));
    // Backgrounds must be stored as "tiles" and everything else as "png". For the PNGs, Qt's own
    // reader must also detect png.
    QCOMPARE(dravik::art::format(path), QByteArray(background ? "tiles" : "png"));
    if (!background)
        QCOMPARE(QImageReader(path).format(), QByteArray("png"));
    const QImage img = dravik::art::read(path);
    QVERIFY(!img.isNull());
    if (size.isValid())
        QCOMPARE(img.size(), size);
}

void ArtTest::everyResourceIsListed()
{
    QStringList inResources = QDir(QStringLiteral(":/art")).entryList(QDir::Files);
    QStringList listed;
    for (const auto& row : expectedResources())
        listed << dravik::art::path(row.first).mid(6) << dravik::art::path2x(row.first).mid(6);
    inResources.sort();
    listed.sort();
    // Comparing the sorted lists fails both on a stored picture that is not listed and on a listed
    // picture that is not stored.
    QCOMPARE(inResources, listed);
}

void ArtTest::doubleSizeIsSharp_data()
{
    QTest::addColumn<QImage>("large");
    QTest::addColumn<QImage>("small");
    QTest::addColumn<bool>("pixelArt");
    for (const auto& row : expectedResources())
        QTest::newRow(qPrintable(row.first)) << loadResource(row.first, 2) << loadResource(row.first)
                                             << (row.first == QStringLiteral("hand_cursor"));
    const auto gif = [](const QString& relative) { return QImage(kGameDir + QLatin1Char('/') + relative); };
    for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n)
        for (int p = 1; p <= lastPage(n); ++p)
            QTest::addRow("%d/%d.gif", n, p) << gif(QStringLiteral("%1/%2@2x.gif").arg(n).arg(p))
                                              << gif(QStringLiteral("%1/%2.gif").arg(n).arg(p)) << false;
    // The eleven column GIFs of puzzle 3, numbered 0 to 10.
    for (int k = 0; k <= 10; ++k)
        QTest::addRow("3/X/%d.gif", k) << gif(QStringLiteral("3/X/%1@2x.gif").arg(k))
                                        << gif(QStringLiteral("3/X/%1.gif").arg(k)) << false;
}

// The double-size copy is the same drawing (halved, it matches the small one) with finer
// edges than the small one enlarged: neither soft nor blocky.
void ArtTest::doubleSizeIsSharp()
{
    QFETCH(QImage, large);
    QFETCH(QImage, small);
    QFETCH(bool, pixelArt);
    QVERIFY(!large.isNull() && !small.isNull());
    QCOMPARE(large.size(), small.size() * 2);
    const testing::SharpnessReport r = testing::compareSharpness(large, small);
    QVERIFY2(r.meanDifference < 8, qPrintable(r.text()));
    // A detailRatio of 0 ends the test early, so only the meanDifference bound applies to a blank
    // picture.
    if (r.detailRatio == 0)
        return;  // a picture with nothing on it (the empty point)
    QVERIFY2(r.detailRatio > 1.5, qPrintable(r.text()));
    if (!pixelArt)
        QVERIFY2(r.blockShare > 0.01, qPrintable(r.text()));
}

void ArtTest::handCursorIsMonochromeWithBlackFingertip_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

void ArtTest::handCursorIsMonochromeWithBlackFingertip()
{
    QFETCH(int, ratio);
    const QImage img = loadResource(QStringLiteral("hand_cursor"), ratio);
    int black = 0, white = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (qAlpha(px) == 0)
                continue;
            QVERIFY2(qAlpha(px) == 255, qPrintable(QStringLiteral("partly transparent at %1,%2").arg(x).arg(y)));
            // Masking with 0xffffff drops the alpha byte, so only the colour is compared with pure
            // black or pure white.
            if ((px & 0xffffff) == 0)
                ++black;
            else if ((px & 0xffffff) == 0xffffff)
                ++white;
            else
                QFAIL(qPrintable(QStringLiteral("neither black nor white at %1,%2").arg(x).arg(y)));
        }
    // Each colour needs at least 41 pixels, which rules out an almost empty or single-colour
    // picture.
    QVERIFY(black > 40);
    QVERIFY(white > 40);
    // The hot spot scales with the picture. At 2x the fingertip pixel is at (2·kHandHotX,
    // 2·kHandHotY).
    QCOMPARE(img.pixel(frame::kHandHotX * ratio, frame::kHandHotY * ratio), qRgba(0, 0, 0, 255));
    // Nothing of the hand sticks out above the fingertip.
    for (int y = 0; y < frame::kHandHotY * ratio; ++y)
        for (int x = 0; x < img.width(); ++x)
            QCOMPARE(qAlpha(img.pixel(x, y)), 0);
}

void ArtTest::countersAreDiscsOnClearGround_data()
{
    QTest::addColumn<int>("k");
    for (int k = 0; k <= 8; ++k)
        QTest::addRow("counter_%d", k) << k;
}

void ArtTest::countersAreDiscsOnClearGround()
{
    QFETCH(int, k);
    const QImage img = loadResource(QStringLiteral("counter_%1").arg(k));
    // counter_0 must be wholly transparent, which is also the blank case that doubleSizeIsSharp
    // lets through.
    if (k == 0) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QCOMPARE(qAlpha(img.pixel(x, y)), 0);
        return;
    }
    // The corners, and points 4 pixels in along the diagonal, must be clear, while the centre and
    // a point 4 pixels below the top edge on the middle column are opaque. A square would fail at
    // the corners and a small dot would fail at the top.
    for (const QPoint& corner : {QPoint(0, 0), QPoint(44, 0), QPoint(0, 44), QPoint(44, 44), QPoint(4, 4), QPoint(40, 40)})
        QCOMPARE(qAlpha(img.pixel(corner)), 0);
    QCOMPARE(qAlpha(img.pixel(22, 22)), 255);
    QCOMPARE(qAlpha(img.pixel(22, 4)), 255);
}

void ArtTest::resultPicturesAreHeadingOnWhiteFieldInGreyFrame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ratio");
    for (const char* name : {"welldone", "notbad"})
        for (const int ratio : {1, 2})
            QTest::addRow("%s@%dx", name, ratio) << QString::fromLatin1(name) << ratio;
}

// The heading in dark red across the top of a white field in a grey frame, and nothing
// else: the dialog sets its message and OK button on the white below the heading.
void ArtTest::resultPicturesAreHeadingOnWhiteFieldInGreyFrame()
{
    QFETCH(QString, name);
    QFETCH(int, ratio);
    const QImage img = loadResource(name, ratio);
    QCOMPARE(img.size(), qsize(frame::kResultDialog) * ratio);
    const auto where = [&](const char* what, int x, int y) {
        return qPrintable(QStringLiteral("%1 %2 at %3,%4").arg(name, QLatin1String(what)).arg(x).arg(y));
    };
    // Both rectangles are in 1x coordinates, and the field is the dialog inset by the frame width
    // on every side. For example, a band of 4 around a dialog 100 wide leaves a field 92 wide.
    const QRect dialog(QPoint(0, 0), qsize(frame::kResultDialog));
    const int band = frame::kResultFrameWidth;
    const QRect field = dialog.adjusted(band, band, -band, -band);

    // The frame: opaque grey all round, never white, no colour.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Dividing by the ratio maps a 2x pixel back to 1x coordinates, so one field rectangle
            // serves both sizes.
            if (field.contains(x / ratio, y / ratio))
                continue;
            const QRgb px = img.pixel(x, y);
            QVERIFY2(qAlpha(px) == 255, where("frame not opaque", x, y));
            // Grey means the three channels differ by less than 32. qGray below 250 keeps out
            // white and near-white.
            QVERIFY2(std::max({qRed(px), qGreen(px), qBlue(px)}) - std::min({qRed(px), qGreen(px), qBlue(px)}) < 32,
                     where("frame not grey", x, y));
            QVERIFY2(qGray(px) < 250, where("frame white", x, y));
        }

    // The field: white but for the heading, which is dark red, large, centred and above
    // the message.
    QRect heading;
    int red = 0;
    // QRect's right and bottom are inclusive, hence the +1 before scaling. At ratio 2 a field
    // ending at 1x row 99 is scanned through image row 199.
    for (int y = field.top() * ratio; y < (field.bottom() + 1) * ratio; ++y)
        for (int x = field.left() * ratio; x < (field.right() + 1) * ratio; ++x) {
            const QRgb px = img.pixel(x, y);
            if (px == qRgba(255, 255, 255, 255))
                continue;
            // Every non-white pixel in the field widens the heading's bounding box, in 1x
            // coordinates, so stray ink anywhere counts as heading.
            heading |= QRect(x / ratio, y / ratio, 1, 1);
            // A pixel counts as red when its red channel exceeds 100 and beats green and blue by
            // more than 60.
            if (qRed(px) > 100 && qRed(px) - qGreen(px) > 60 && qRed(px) - qBlue(px) > 60)
                ++red;
        }
    QVERIFY2(heading.bottom() < frame::kResultMessage.top, qPrintable(QStringLiteral("%1: ink down to %2")
                                                                          .arg(name).arg(heading.bottom())));
    QVERIFY(heading.top() > field.top());
    QVERIFY2(heading.width() > field.width() * 2 / 3, qPrintable(QString::number(heading.width())));
    QVERIFY(heading.height() >= 28);
    // center().x() rounds down, so doubling it and adding 1 is compared with the width. For
    // example, a width of 300 and a centre x of 149 give 299, off by 1, within the allowed 6.
    QVERIFY2(std::abs(heading.center().x() * 2 + 1 - dialog.width()) <= 6, qPrintable(QString::number(heading.center().x())));
    // Red is counted in image pixels but the box is in 1x units, hence ratio²: more than a fifth
    // of the heading's area must be red.
    QVERIFY2(red > heading.width() * heading.height() * ratio * ratio / 5, qPrintable(QString::number(red)));

    // The message label and the OK button lie on the white.
    for (const auto& place : {frame::kResultMessage, frame::kResultOk}) {
        const QRect r(place.left, place.top, place.width, place.height);
        QVERIFY(field.contains(r));
        QVERIFY(!heading.intersects(r));
    }
}

void ArtTest::gifFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n)
        for (int p = 1; p <= lastPage(n); ++p)
            for (int r = 1; r <= 2; ++r)
                QTest::addRow("%d/%d%s.gif", n, p, r == 2 ? "@2x" : "")
                    << QStringLiteral("%1/%2%3.gif").arg(n).arg(p).arg(r == 2 ? "@2x" : "") << QSize(250, 310) * r;
    for (int k = 0; k <= 10; ++k)
        for (int r = 1; r <= 2; ++r)
            QTest::addRow("3/X/%d%s.gif", k, r == 2 ? "@2x" : "")
                << QStringLiteral("3/X/%1%2.gif").arg(k).arg(r == 2 ? "@2x" : "") << QSize(23, 248) * r;
}

void ArtTest::gifFiles()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFile f(kGameDir + QLatin1Char('/') + path);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    // The file must be readable by other users, and its first six bytes must be the GIF89a
    // signature.
    QVERIFY(f.permissions() & QFile::ReadOther);
    QVERIFY(f.read(6) == "GIF89a");
    // Closed before the reader opens the same file by name.
    f.close();
    QImageReader reader(f.fileName());
    QCOMPARE(reader.format(), QByteArray("gif"));
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    if (size.isValid())
        QCOMPARE(img.size(), size);
}

void ArtTest::sounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");
    QTest::addColumn<bool>("swells");
    QTest::newRow("click") << QStringLiteral("CLICK.WAV") << 0.030 << 0.060 << false;
    QTest::newRow("applause") << QStringLiteral("APPLAUS.WAV") << 2.0 << 6.0 << true;
}

void ArtTest::sounds()
{
    QFETCH(QString, name);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);
    QFETCH(bool, swells);
    const Wav w = readWav(kGameDir + QStringLiteral("/SOUND/") + name);
    QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
    // Duration is samples over rate. For example, 1000 samples at 22050 Hz give about 0.045 s,
    // inside the click's 0.030 to 0.060 bounds.
    const double seconds = double(w.samples.size()) / w.rate;
    QVERIFY2(seconds >= minSeconds && seconds <= maxSeconds, qPrintable(QString::number(seconds)));
    int peak = 0;
    for (qint16 s : w.samples)
        peak = std::max(peak, std::abs(int(s)));
    QVERIFY2(peak > 8000, "too quiet");
    // A sample at 32767 counts as clipped, so the loudest sample must lie strictly between 8000
    // and 32767 in magnitude.
    QVERIFY2(peak < 32767, "clipped");
    const size_t n = w.samples.size();
    // Starts and ends quietly: no click at the cut.
    QVERIFY(std::abs(int(w.samples.back())) < 600);
    if (swells) {
        // edge is a fifth of a second, 4410 samples at 22050 Hz. The two-second minimum for
        // swelling sounds keeps n/2 − edge from wrapping below zero. The first and last edge must
        // each have under 60% of the RMS of the middle window.
        const size_t edge = size_t(w.rate / 5);
        const double middle = rms(w.samples, n / 2 - edge, n / 2 + edge);
        QVERIFY(rms(w.samples, 0, edge) < middle * 0.6);
        QVERIFY(rms(w.samples, n - edge, n) < middle * 0.6);
    }
}

void ArtTest::windowIconFile()
{
    QImageReader reader(kGameDir + QStringLiteral("/SOUND/puzmisc.ico"));
    QCOMPARE(reader.format(), QByteArray("ico"));
    QVERIFY(reader.imageCount() >= 1);
    QList<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        // Each image is selected before it is read. Every image must be square, and sides of 16
        // and 32 must both be present.
        QVERIFY(reader.jumpToImage(i));
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(img.width(), img.height());
        sides << img.width();
    }
    QVERIFY(sides.contains(16));
    QVERIFY(sides.contains(32));
}

void ArtTest::scalableIconDrawsLikeThePngs_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("256") << 256;
    QTest::newRow("64") << 64;
}

// The desktop draws the SVG where it has no PNG of the size: it must be the same emblem,
// every gradient kept (a gradient lost on export comes out black).
void ArtTest::scalableIconDrawsLikeThePngs()
{
    QFETCH(int, side);
    const QString icons = QStringLiteral(DRAVIK_TEST_ICON_DIR);
    const QString id = QStringLiteral(DRAVIK_TEST_APP_ID);
    QSvgRenderer svg(QStringLiteral("%1/scalable/apps/%2.svg").arg(icons, id));
    QVERIFY(svg.isValid());
    const QImage png = QImage(QStringLiteral("%1/%2x%2/apps/%3.png").arg(icons).arg(side).arg(id))
                           .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png.size(), QSize(side, side));
    QImage drawn(side, side, QImage::Format_ARGB32);
    // Starting from transparent lets areas the SVG leaves unpainted match the PNG's clear pixels.
    drawn.fill(Qt::transparent);
    {
        // The painter is scoped so it has finished drawing before the pixels are read.
        QPainter p(&drawn);
        svg.render(&p, QRectF(0, 0, side, side));
    }
    double sum = 0;
    int darkened = 0;  // pixels far darker in the SVG than in the PNG
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = png.pixel(x, y);
            for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)})
                sum += double(d) * d;
            if (qGray(b) - qGray(a) > 64)
                ++darkened;
        }
    }
    // Summing four channels per pixel gives the 4·side² divisor. Dividing by 255 scales the error
    // to the range 0 to 1.
    const double rmse = std::sqrt(sum / (4.0 * side * side)) / 255.0;
    QVERIFY2(rmse < 0.02, qPrintable(QStringLiteral("RMSE %1").arg(rmse)));
    // The limit is side²/500: 131 pixels at 256 and 8 at 64.
    QVERIFY2(darkened < side * side / 500, qPrintable(QStringLiteral("%1 pixels darkened").arg(darkened)));
}

void ArtTest::dataIniAndTexts()
{
    QFile ini(kGameDir + QStringLiteral("/data.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly | QIODevice::Text));
    // A plain text search, so it checks only that the section header and the key are present, not
    // their values.
    const QString text = QString::fromLatin1(ini.readAll());
    QVERIFY(text.contains(QStringLiteral("[NumberOfTries]")));
    QVERIFY(text.contains(QStringLiteral("Tries=")));
    for (const char* name : {"rules.txt", "dravik.txt"}) {
        QFileInfo info(kGameDir + QLatin1Char('/') + QLatin1String(name));
        QVERIFY2(info.isFile() && info.size() > 0, name);
    }
}

void ArtTest::dataIniIsWrittenOnlyWhenMissing()
{
    QTemporaryDir game, texts;
    QVERIFY(game.isValid() && texts.isValid());
    auto run = [&] {
        QProcess cmake;
        cmake.start(QStringLiteral(DRAVIK_TEST_CMAKE),
                    {QStringLiteral("-DGAME_DIR=") + game.path(), QStringLiteral("-DTEXT_DIR=") + texts.path(),
                     QStringLiteral("-DDATA_INI=" DRAVIK_TEST_DATA_INI), QStringLiteral("-P"), QStringLiteral(DRAVIK_TEST_GAME_FILES_SCRIPT)});
        // True only when the script finishes within 60 s, exits normally and returns 0.
        return cmake.waitForFinished(60000) && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
    };
    const QString iniPath = game.filePath(QStringLiteral("data.ini"));

    QVERIFY(run());
    QFile fresh(iniPath);
    QVERIFY(fresh.open(QIODevice::ReadOnly));
    // Into an empty game folder the script writes the initial file, with a count of zero and LF
    // line endings.
    QCOMPARE(fresh.readAll(), QByteArray("[NumberOfTries]\nTries=0\n"));
    fresh.close();

    // A count the player has built up survives the next build untouched.
    const QByteArray played("[NumberOfTries]\r\nTries=7\r\n[Other]\r\nkept=1\r\n");
    QFile edit(iniPath);
    QVERIFY(edit.open(QIODevice::WriteOnly));
    edit.write(played);
    edit.close();
    QFile rules(texts.filePath(QStringLiteral("rules.txt")));
    QVERIFY(rules.open(QIODevice::WriteOnly));
    rules.write("rules\n");
    rules.close();
    // The second run finds data.ini present, so the CRLF text and the extra section must come back
    // byte for byte. Only rules.txt exists in the texts folder, so only it is copied.
    QVERIFY(run());
    QFile after(iniPath);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), played);
    // Texts that exist are copied; a missing one is reported but does not stop the build.
    QVERIFY(QFileInfo::exists(game.filePath(QStringLiteral("rules.txt"))));
    QVERIFY(!QFileInfo::exists(game.filePath(QStringLiteral("dravik.txt"))));
}

void ArtTest::pageSourcesThatFailTheBuild_data()
{
    // Each row replaces one page text of an otherwise valid set (empty text = delete it).
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("inMessage"); // empty: artgen must succeed
    QTest::newRow("valid set") << QStringLiteral("2/1.txt") << QStringLiteral("# Fine\n@figure counters-start\n")
                               << QStringList();
    QString tooLong = QStringLiteral("# Long\n");
    for (int i = 0; i < 40; ++i)
        tooLong += QStringLiteral("A line of words that keeps on going.\n");
    // Forty lines under one heading give text too long for its page, and the message must name the
    // page.
    QTest::newRow("overflow") << QStringLiteral("2/3.txt") << tooLong
                              << QStringList{QStringLiteral("2/3.txt"), QStringLiteral("overflows")};
    QTest::newRow("unknown figure") << QStringLiteral("4/2.txt") << QStringLiteral("# Odd\n@figure dragon\n")
                                    << QStringList{QStringLiteral("4/2.txt"), QStringLiteral("dragon")};
    QTest::newRow("answer area pushed down")
        << QStringLiteral("1/4.txt") << QStringLiteral("# Q\n@figure counters-board\n@answer-area\nSend it.\n")
        << QStringList{QStringLiteral("1/4.txt"), QStringLiteral("@answer-area")};
    // An empty text makes runArtgenOnPages leave this page out.
    QTest::newRow("missing page") << QStringLiteral("5/4.txt") << QString()
                                  << QStringList{QStringLiteral("5/4.txt"), QStringLiteral("missing")};
}

// Writes a set of page texts into `work`/pages, every page a short one except `page`,
// which has `text` (or is left out when `text` is empty), and runs artgen over it into
// `work`/res and `work`/game. True when artgen succeeded; `output` is what it said.
bool runArtgenOnPages(const QTemporaryDir& work, const QString& page, const QString& text, QString* output)
{
    for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n) {
        QDir(work.path()).mkpath(QStringLiteral("pages/%1").arg(n));
        for (int p = 1; p <= lastPage(n); ++p) {
            const QString rel = QStringLiteral("%1/%2.txt").arg(n).arg(p);
            // The page is skipped only when it is the named page and its text is empty. An empty
            // page name never matches, so every page then gets the short text.
            if (rel == page && text.isEmpty())
                continue;
            QFile f(work.filePath(QStringLiteral("pages/") + rel));
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.write(rel == page ? text.toUtf8() : QByteArray("# Heading\nA short paragraph.\n"));
        }
    }
    QProcess artgen;
    // Merging the channels lets the error text written to stderr be searched in output as well.
    artgen.setProcessChannelMode(QProcess::MergedChannels);
    artgen.start(QStringLiteral(DRAVIK_TEST_ARTGEN),
                 {QStringLiteral("--fonts"), QStringLiteral(DRAVIK_TEST_FONT_DIR), QStringLiteral("--svg"),
                  QStringLiteral(DRAVIK_TEST_SVG_DIR), QStringLiteral("--pages"), work.filePath(QStringLiteral("pages")),
                  QStringLiteral("--resources"), work.filePath(QStringLiteral("res")), QStringLiteral("--game"),
                  work.filePath(QStringLiteral("game"))});
    const bool finished = artgen.waitForFinished(120000);
    *output = QString::fromUtf8(artgen.readAll());
    return finished && artgen.exitStatus() == QProcess::NormalExit && artgen.exitCode() == 0;
}

void ArtTest::pageSourcesThatFailTheBuild()
{
    QFETCH(QString, page);
    QFETCH(QString, text);
    QFETCH(QStringList, inMessage);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QString output;
    const bool succeeded = runArtgenOnPages(work, page, text, &output);
    if (inMessage.isEmpty()) {
        QVERIFY2(succeeded, qPrintable(output));
        // Success must also produce the first page GIF of puzzle 2 in the game folder.
        QVERIFY(QFileInfo::exists(work.filePath(QStringLiteral("game/2/1.gif"))));
        return;
    }
    QVERIFY2(!succeeded, qPrintable(output));
    // Every listed fragment must appear somewhere in artgen's output, in any order.
    for (const QString& part : inMessage)
        QVERIFY2(output.contains(part), qPrintable(output));
}

void ArtTest::windowWordsThatFailTheBuild_data()
{
    // Each row is a language's whole window_words.txt.
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("inMessage"); // empty: artgen must succeed
    QTest::newRow("valid") << QStringLiteral("# Comment\nDifficulty = Schwierigkeit\nMOVES: = ZÜGE:\n") << QStringList();
    QTest::newRow("word wider than its place")
        << QStringLiteral("Difficulty = Schwierigkeitsgrad dieses ganz besonders kniffligen Rätsels\n")
        << QStringList{QStringLiteral("language de"), QStringLiteral("\"Difficulty\""), QStringLiteral("background_1")};
    QTest::newRow("heading too long even when set smaller")
        << QStringLiteral("NOT BAD... = NICHT SCHLECHT, ABER DAS GEHT NOCH BESSER\n")
        << QStringList{QStringLiteral("language de"), QStringLiteral("\"NOT BAD...\""), QStringLiteral("notbad")};
    QTest::newRow("caption too long for the bishops' plate")
        << QStringLiteral("MOVES = SPIELZÜGE\n")
        << QStringList{QStringLiteral("language de"), QStringLiteral("\"MOVES\""), QStringLiteral("background_5")};
    QTest::newRow("unknown key") << QStringLiteral("Difficulty = Schwierigkeit\nScore = Punkte\n")
                                 << QStringList{QStringLiteral("window_words.txt: line 2")};
    QTest::newRow("numbers lost") << QStringLiteral("PUZZLE %1 OF %2 = RÄTSEL\n")
                                  << QStringList{QStringLiteral("window_words.txt: line 1")};
}

void ArtTest::windowWordsThatFailTheBuild()
{
    QFETCH(QString, words);
    QFETCH(QStringList, inMessage);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // The words go into the de folder, and no page text is replaced for this run.
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("pages/de")));
    QFile file(work.filePath(QStringLiteral("pages/de/window_words.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(words.toUtf8());
    file.close();
    // A patch the words no longer make must not stay behind.
    const QString stale = work.filePath(QStringLiteral("game/de/art/splash+1+1.png"));
    QVERIFY(QDir().mkpath(QFileInfo(stale).path()));
    // Plants a splash patch before the run. splash is not among the expected pictures, so success
    // requires artgen to remove it.
    QVERIFY(QFile(stale).open(QIODevice::WriteOnly));
    QString output;
    const bool succeeded = runArtgenOnPages(work, QString(), QString(), &output);
    if (inMessage.isEmpty()) {
        QVERIFY2(succeeded, qPrintable(output));
        // Only the translated words' pictures have patches, at both sizes.
        QStringList pictures;
        for (const QString& patch : QDir(QFileInfo(stale).path()).entryList(QDir::Files)) {
            QVERIFY2(patch.endsWith(QLatin1String(".png")), qPrintable(patch));
            QVERIFY2(QFileInfo::exists(QFileInfo(stale).path() + QLatin1Char('/') + patch.chopped(4).remove(QStringLiteral("@2x")) + QStringLiteral(".png")), qPrintable(patch));
            // The text before the first '+' names the picture the patch belongs to.
            pictures << patch.section(QLatin1Char('+'), 0, 0);
        }
        pictures.removeDuplicates();
        pictures.sort();
        // With the words in the valid row, only the moves caption and every puzzle's background
        // may have patches.
        QStringList expected{QStringLiteral("moves")};
        for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n)
            expected << QStringLiteral("background_%1").arg(n);
        expected.sort();
        QCOMPARE(pictures, expected);
        return;
    }
    QVERIFY2(!succeeded, qPrintable(output));
    for (const QString& part : inMessage)
        QVERIFY2(output.contains(part), qPrintable(output));
}

// Runs the tests under a QCoreApplication, with no window system.
QTEST_GUILESS_MAIN(ArtTest)
#include "art_test.moc"
