#include "app/program_files.h"

#include "app/platform/file_bytes.h"
#include "app/program_folder.h"

#include <QBuffer>
#include <QCoreApplication>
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

} // namespace

QPixmap loadProgramPicture(const QString& relative)
{
    QByteArray bytes;
    if (!readProgramFile(relative, bytes))
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The declared size is checked before anything is decoded: a small file may claim
    // an enormous picture.
    if (!sensibleSize(reader.size()))
        return {};
    return QPixmap::fromImageReader(&reader);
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
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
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
