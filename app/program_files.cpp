#include "app/program_files.h"

#include "app/gif_comment.h"
#include "app/ico_directory.h"
#include "app/platform/file_bytes.h"
#include "app/program_folder.h"
#include "assets/dravik_art.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace {

// A page or strip is a few kilobytes; this leaves room for any honest picture.
constexpr std::size_t kLargestPictureFile = 8u * 1024u * 1024u;

// The window icon's sides that window managers and task bars ask for; of an icon file
// only the image nearest each is decoded, and none larger than kLargestIconSide.
constexpr int kWindowIconSides[] = {16, 24, 32, 48, 64, 128};
constexpr int kLargestIconSide = 256;

bool readProgramFile(const QString& relative, QByteArray& bytes)
{
    std::string data;
    const QByteArray path = programPath(relative).toLocal8Bit();
    if (platform::readFileBytes(path.toStdString(), data, kLargestPictureFile) != platform::ReadResult::Ok)
        return false;
    bytes = QByteArray(data.data(), static_cast<qsizetype>(data.size()));
    return true;
}

// The format of `bytes` if it is one whose decoding costs no more than its declared
// pixels: PNG, BMP or PBM/PGM/PPM; empty otherwise.
QByteArray cheapFormatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("BM"))
        return "bmp";
    if (bytes.size() > 2 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '6')
        return "ppm";
    return {};
}

// Points `reader` at `buffer` with the format the file's name gives ("gif", "ico"). A
// file of another format is read only if it is of a cheap one: guessing from the content
// among all that Qt reads would let a hundred kilobytes of progressive JPEG, thousands
// of scans over the whole picture, stand in for a page and cost a minute; it would also
// load and ask every installed image plugin.
void openReader(QImageReader& reader, QBuffer& buffer, const QString& relative)
{
    buffer.open(QIODevice::ReadOnly);
    reader.setAutoDetectImageFormat(false);
    reader.setFormat(QFileInfo(relative).suffix().toLower().toLatin1());
    reader.setDevice(&buffer);
    if (reader.canRead())
        return;
    const QByteArray format = cheapFormatOf(buffer.data());
    if (format.isEmpty())
        return;
    buffer.seek(0);
    reader.setDevice(nullptr);
    reader.setFormat(format);
    reader.setDevice(&buffer);
}

// The icon file last loaded and its icon. Every window reads the file afresh, but the
// same bytes give the same QIcon: the window system keys its cached pixmaps to the
// icon, so a fresh icon per window would add a set to the cache at every switch.
struct LastIcon {
    QByteArray bytes;
    QIcon icon;
};

LastIcon& lastIcon()
{
    static LastIcon* last = [] {
        auto* created = new LastIcon;
        // Let the pixmaps go while the application still exists.
        qAddPostRoutine([] { lastIcon() = {}; });
        return created;
    }();
    return *last;
}

// The picture at `relative`, read the one safe way; null on any failure. `fits` judges
// the declared size before anything is decoded: a small file may claim an enormous
// picture. `comment`, if given, receives the words a page carries.
template <typename Fits>
QImage readProgramImage(const QString& relative, Fits fits, QString* comment = nullptr)
{
    QByteArray bytes;
    if (!readProgramFile(relative, bytes))
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader;
    openReader(reader, buffer, relative);
    if (!fits(reader.size()))
        return {};
    QImage image = reader.read();
    if (comment && !image.isNull())
        *comment = QString::fromUtf8(gif::comment(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    return image;
}

// "3/1.gif" -> "3/1@2x.gif": the double-size copy beside a picture.
QString doubleSizeName(const QString& relative)
{
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    const int dot = relative.lastIndexOf(QLatin1Char('.'));
    const int at = dot > slash ? dot : relative.size();
    return relative.left(at) + QStringLiteral("@2x") + relative.mid(at);
}

} // namespace

QPixmap loadProgramPicture(const QString& relative, QString* comment)
{
    if (comment)
        comment->clear();
    // The file under the given name decides whether there is a picture and how large it
    // is (and carries the page's words); a double-size copy beside it only sharpens it on
    // a dense screen, and one that is missing, damaged or of another size is passed over.
    const QImage oneX = readProgramImage(
        relative,
        [](QSize size) { return size.isValid() && size.width() <= kLargestPicture && size.height() <= kLargestPicture; },
        comment);
    if (oneX.isNull())
        return {};
    const qreal ratio = dravik::art::screenRatio();
    const QSize twice = oneX.size() * 2;
    const QImage twoX = ratio > 1.0 ? readProgramImage(doubleSizeName(relative), [twice](QSize size) { return size == twice; })
                                    : QImage();
    return dravik::art::forRatio(oneX, twoX, ratio);
}

QImage loadProgramImage(const QString& relative, QSize size)
{
    return readProgramImage(relative, [size](QSize declared) {
        return size.isValid() ? declared == size
                              : declared.isValid() && declared.width() <= kLargestPicture && declared.height() <= kLargestPicture;
    });
}

QIcon loadProgramIcon(const QString& relative)
{
    QByteArray bytes;
    if (!readProgramFile(relative, bytes))
        return {};
    LastIcon& last = lastIcon();
    if (!last.icon.isNull() && bytes == last.bytes)
        return last.icon;
    QBuffer buffer(&bytes);
    QImageReader reader;
    openReader(reader, buffer, relative);
    QIcon icon;
    const std::string_view file(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (const int index : ico::imagesToShow(ico::directory(file), kWindowIconSides, kLargestIconSide)) {
        if (!reader.jumpToImage(index))
            continue;
        const QImage image = reader.read();
        if (!image.isNull() && image.width() <= kLargestIconSide && image.height() <= kLargestIconSide)
            icon.addPixmap(QPixmap::fromImage(image));
    }
    last = {bytes, icon};
    return icon;
}
