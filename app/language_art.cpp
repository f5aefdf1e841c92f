/*
 * Puts a language's words over the program's pictures. `languagePatches` collects patch files
 * named "<picture>+x+y.png" from the art folder inside the language's folder. `languageImage`
 * loads a picture's normal and, on a dense screen, double-size art and copies each patch over
 * both. `languagePixmap` does this for the current screen and language. With no language folder,
 * the plain art is used.
 */
#include "app/language_art.h"

#include "app/language.h"
#include "app/program_files.h"
#include "app/program_folder.h"
#include "assets/dravik_art.h"

#include <QDir>
#include <QRegularExpression>

#include <cstring>

namespace {

// A picture's words take a few rectangles; more is no language's art.
constexpr std::size_t kMostPatches = 32;

// Puts `patch` in place of the pixels under it, row by row: the stored picture stays in
// its own format, and nothing is blended.
void paintOver(QImage& picture, const QImage& patch, QPoint at)
{
    if (!picture.rect().contains(QRect(at, patch.size())))
        return;
    // Below 8 bits, or with a palette, a pixel is not a whole number of bytes, or the patch's
    // colours may be missing from the palette; ARGB32 avoids both.
    if (picture.depth() < 8 || picture.format() == QImage::Format_Indexed8)
        picture.convertTo(QImage::Format_ARGB32);
    // Same format on both sides, so each row is copied byte for byte.
    const QImage rows = patch.convertToFormat(picture.format());
    const auto bytes = static_cast<std::size_t>(rows.width()) * static_cast<std::size_t>(rows.depth() / 8);
    // An ARGB32 patch 10 pixels wide at x 5 copies 40 bytes per row, starting at byte 20.
    const auto left = static_cast<std::size_t>(at.x()) * static_cast<std::size_t>(picture.depth() / 8);
    for (int y = 0; y < rows.height(); ++y)
        std::memcpy(picture.scanLine(at.y() + y) + left, rows.constScanLine(y), bytes);
}

} // namespace

std::vector<WordPatch> languagePatches(QStringView name, QSize size, bool twice, const QString& folder)
{
    std::vector<WordPatch> patches;
    if (folder.isEmpty())
        return patches;
    const QString art = folder + QStringLiteral("/art/");
    const QString picture = name.toString();
    // Up to four digits each: "title+120+8.png" is placed at (120, 8).
    const QRegularExpression patchName(
        QStringLiteral("^%1\\+(\\d{1,4})\\+(\\d{1,4})\\.png$").arg(QRegularExpression::escape(picture)));
    const QStringList files =
        QDir(programPath(art)).entryList(QStringList{picture + QStringLiteral("+*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QRegularExpressionMatch match = patchName.match(file);
        if (!match.hasMatch() || patches.size() == kMostPatches)
            continue;
        const QPoint at(match.captured(1).toInt(), match.captured(2).toInt());
        const QImage patch = loadProgramImage(art + file);
        // A patch must lie wholly inside the normal-size picture.
        if (patch.isNull() || !QRect(QPoint(0, 0), size).contains(QRect(at, patch.size())))
            continue;
        QImage sharp;
        if (twice) {
            // The sharp copy of the patch, or the patch enlarged where it is missing: the
            // words are never left English on a dense screen.
            sharp = loadProgramImage(art + file.chopped(4) + QStringLiteral("@2x.png"), patch.size() * 2);
            if (sharp.isNull())
                sharp = patch.scaled(patch.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        patches.push_back({at, patch, sharp});
    }
    return patches;
}

QImage languageImage(QStringView name, qreal ratio, const QString& folder)
{
    if (folder.isEmpty())
        return dravik::art::image(name, ratio);
    QImage oneX = dravik::art::read(dravik::art::path(name));
    QImage twoX = ratio > 1.0 ? dravik::art::read(dravik::art::path2x(name)) : QImage();
    // Without the normal-size picture nothing is shown, even where a double-size one exists.
    if (oneX.isNull())
        return {};
    // Sharp copies are loaded only when a double-size picture exists to take them.
    for (const WordPatch& patch : languagePatches(name, oneX.size(), !twoX.isNull(), folder)) {
        paintOver(oneX, patch.oneX, patch.at);
        if (!twoX.isNull())
            paintOver(twoX, patch.twoX, patch.at * 2);
    }
    return dravik::art::imageForRatio(oneX, twoX, ratio);
}

QPixmap languagePixmap(QStringView name)
{
    return QPixmap::fromImage(languageImage(name, dravik::art::screenRatio(), languageFolder()));
}
