#include "app/program_files.h"

#include "app/gif_comment.h"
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

bool readProgramFile(const QString& relative, QByteArray& bytes)
{
    std::string data;
    const QByteArray path = programPath(relative).toLocal8Bit();
    if (platform::readFileBytes(path.toStdString(), data, kLargestPictureFile) != platform::ReadResult::Ok)
        return false;
    bytes = QByteArray(data.data(), static_cast<qsizetype>(data.size()));
    return true;
}

// Points `reader` at `buffer`, trying first the format the file's name gives ("gif",
// "ico"): left to guess, Qt loads and asks every installed image plugin, the SVG one and
// its library among them. Bytes of another format are still recognised by their content.
void openReader(QImageReader& reader, QBuffer& buffer, const QString& relative)
{
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    reader.setFormat(QFileInfo(relative).suffix().toLower().toLatin1());
    if (reader.canRead())
        return;
    buffer.seek(0);
    reader.setDevice(nullptr);
    reader.setFormat({});
    reader.setDevice(&buffer);
}

bool sensibleSize(const QSize& size)
{
    return size.isValid() && size.width() <= kLargestPicture && size.height() <= kLargestPicture;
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

// The picture at `relative`, read the one safe way; null on any failure. `largest` caps
// the declared size on either side before anything is decoded: a small file may claim an
// enormous picture. `comment`, if given, receives the words a page carries.
QImage readProgramImage(const QString& relative, int largest, QString* comment = nullptr)
{
    QByteArray bytes;
    if (!readProgramFile(relative, bytes))
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader;
    openReader(reader, buffer, relative);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > largest || size.height() > largest)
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
    const QImage oneX = readProgramImage(relative, kLargestPicture, comment);
    if (oneX.isNull())
        return {};
    const qreal ratio = dravik::art::screenRatio();
    const QImage twoX = ratio > 1.0 ? readProgramImage(doubleSizeName(relative), 2 * kLargestPicture) : QImage();
    return dravik::art::forRatio(oneX, twoX, ratio);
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
    for (int i = 0; i < 64; ++i) {
        if (sensibleSize(reader.size())) {
            const QImage image = reader.read();
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        }
        if (!reader.jumpToNextImage())
            break;
    }
    last = {bytes, icon};
    return icon;
}
