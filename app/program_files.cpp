#include "app/program_files.h"

#include "app/gif_comment.h"
#include "app/platform/file_bytes.h"
#include "app/program_folder.h"

#include <QBuffer>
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

} // namespace

QPixmap loadProgramPicture(const QString& relative, QString* comment)
{
    if (comment)
        comment->clear();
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
    QPixmap picture = QPixmap::fromImageReader(&reader);
    if (comment && !picture.isNull())
        *comment = QString::fromUtf8(gif::comment(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    return picture;
}

QIcon loadProgramIcon(const QString& relative)
{
    QByteArray bytes;
    if (!readProgramFile(relative, bytes))
        return {};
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
    return icon;
}
