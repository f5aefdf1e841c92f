// artgen: draws every picture and synthesises every sound the game ships, then reads each
// file back and checks it. Any failure ends with a non-zero status, which fails the build.
//
//   artgen --fonts DIR --svg DIR --pages DIR --resources DIR --game DIR
//          [--allow-missing-pages]
//
// The pages of every other language come from a folder of the page folder named after
// it (de/1/1.txt) and go to the same folder of the program folder (de/1/1.gif). Its
// window pictures, drawn with the words of its de/window_words.txt, go there as the
// rectangles where they differ from the English ones (de/art/background_1+18+60.png).
//
// Every picture is drawn twice from the same source: at its own size and at twice its
// size for high-density screens. The second copy carries Qt's "@2x" mark before the
// extension (splash@2x.png, 3/1@2x.gif), so the file names the windows use never change.
#include "common.h"
#include "assets/tiled_picture.h"
#include "gif_writer.h"
#include "ico_writer.h"
#include "pages.h"
#include "patches.h"
#include "pictures.h"
#include "puzzle_art.h"
#include "sound.h"
#include "verify.h"

#include "app/frame_layout.h"
#include "puzzles/puzzle_table.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cstdio>
#include <array>
#include <functional>
#include <map>

using namespace artgen;

namespace {

int g_failures = 0;
int g_written = 0;
int g_unchanged = 0;

void fail(const QString& message)
{
    std::fprintf(stderr, "artgen: error: %s\n", qPrintable(message));
    ++g_failures;
}

void warn(const QString& message)
{
    std::fprintf(stderr, "artgen: warning: %s\n", qPrintable(message));
}

// Replaces `path` only when its bytes change, so unchanged art does not trigger rebuilds.
bool store(const QString& path, const QByteArray& bytes)
{
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) {
        ++g_unchanged;
        return true;
    }
    old.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        fail(QStringLiteral("%1: cannot write").arg(path));
        return false;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    ++g_written;
    return true;
}

// Design size, and twice it for high-density screens.
constexpr qreal kScales[] = {1.0, 2.0};

// "name.png" at the design size, "name@2x.png" at twice it: the mark Qt reads as the
// picture's device-pixel ratio.
QString suffix(qreal scale, const char* extension)
{
    const QString ext = QString::fromLatin1(extension);
    return scale == 1.0 ? ext : QStringLiteral("@%1x%2").arg(qRound(scale)).arg(ext);
}

QSize scaled(QSize logical, qreal scale)
{
    return QSize(qRound(logical.width() * scale), qRound(logical.height() * scale));
}

bool isOpaque(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// Tiles of 32 logical pixels (3 KB unpacked, 12 KB at double size): a move repaints every
// piece of the board, and small tiles unpack little beyond them, about 3 us each. Tiles of
// 64 pack a fifth smaller but made a move's repaint twice as slow.
constexpr int kTileSide = 32;

// A window picture: PNG, or for an opaque one tiles (tiled_picture.h), which a window
// paints from without unpacking the whole picture.
void emitPicture(const QString& path, const QImage& image, QSize logical, qreal scale)
{
    const bool tiled = path.endsWith(QLatin1String(".tiles"));
    const char* format = tiled ? "tiles" : "png";
    QImage plain = image;
    plain.setDevicePixelRatio(1.0);
    if (tiled && !isOpaque(plain)) {
        fail(QStringLiteral("%1: has transparent pixels, which tiles cannot keep").arg(path));
        return;
    }
    QByteArray bytes;
    if (tiled) {
        bytes = dravik::art::packTiles(plain, qRound(kTileSide * scale));
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        // Qt's PNG writer takes 0 (stored, no deflate) to 100 (smallest), not zlib's 0 to 9.
        writer.setCompression(100);
        if (!writer.write(plain.convertToFormat(QImage::Format_ARGB32)))
            bytes.clear();
    }
    if (bytes.isEmpty()) {
        fail(QStringLiteral("%1: %2 encoding failed").arg(path, QString::fromLatin1(format)));
        return;
    }
    if (!store(path, bytes))
        return;
    const QString e = verifyPicture(path, format, scaled(logical, scale));
    if (!e.isEmpty())
        fail(e);
}

void emitGif(const QString& path, const QImage& image, QSize logical, qreal scale, const QString& comment = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temp = path + QStringLiteral(".tmp");
    QImage plain = image;
    plain.setDevicePixelRatio(1.0);
    const QString e = writeGif(plain, temp, comment);
    if (!e.isEmpty()) {
        fail(e);
        QFile::remove(temp);
        return;
    }
    QFile t(temp);
    t.open(QIODevice::ReadOnly);
    const QByteArray bytes = t.readAll();
    t.close();
    QFile::remove(temp);
    if (!store(path, bytes))
        return;
    const QString v = verifyPicture(path, "gif", scaled(logical, scale));
    if (!v.isEmpty())
        fail(v);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Draws the game's pictures and sounds."));
    cli.addHelpOption();
    const QCommandLineOption fontsOpt(QStringLiteral("fonts"), QStringLiteral("DejaVu font folder"), QStringLiteral("dir"));
    const QCommandLineOption svgOpt(QStringLiteral("svg"), QStringLiteral("SVG source folder"), QStringLiteral("dir"));
    const QCommandLineOption pagesOpt(QStringLiteral("pages"), QStringLiteral("page text folder"), QStringLiteral("dir"));
    const QCommandLineOption resOpt(QStringLiteral("resources"), QStringLiteral("output folder of the window pictures"), QStringLiteral("dir"));
    const QCommandLineOption gameOpt(QStringLiteral("game"), QStringLiteral("program folder"), QStringLiteral("dir"));
    const QCommandLineOption previewOpt(QStringLiteral("preview"), QStringLiteral("also write every page as PNG here, overflowing ones included"), QStringLiteral("dir"));
    const QCommandLineOption missingOpt(QStringLiteral("allow-missing-pages"), QStringLiteral("warn about missing page texts instead of failing"));
    const QCommandLineOption iconsOpt(QStringLiteral("icons"), QStringLiteral("also write the desktop icons (a hicolor tree) here"), QStringLiteral("dir"));
    const QCommandLineOption appIdOpt(QStringLiteral("app-id"), QStringLiteral("file name of the desktop icons"), QStringLiteral("id"));
    cli.addOptions({fontsOpt, svgOpt, pagesOpt, resOpt, gameOpt, previewOpt, missingOpt, iconsOpt, appIdOpt});
    cli.process(app);
    for (const auto* o : {&fontsOpt, &svgOpt, &pagesOpt, &resOpt, &gameOpt})
        if (!cli.isSet(*o)) {
            std::fprintf(stderr, "artgen: --%s is required\n", qPrintable(o->names().first()));
            return 2;
        }

    QString error;
    if (!loadFonts(cli.value(fontsOpt), &error)) {
        std::fprintf(stderr, "artgen: error: %s\n", qPrintable(error));
        return 1;
    }

    // Pictures stored with the windows.
    const QString res = cli.value(resOpt);
    QDir().mkpath(res);
    struct Picture {
        QString name;
        QSize size;
        std::function<QImage(qreal, const WindowWords&)> draw;
        bool opaque = false; // stored as plain pixels: see emitPicture
    };
    const QString owl = cli.value(svgOpt) + QStringLiteral("/owl.svg");
    if (!QFileInfo::exists(owl))
        fail(QStringLiteral("%1: missing").arg(owl));
    const auto size = [](auto s) { return QSize(s.width, s.height); };
    const QSize arrowSize = size(frame::kArrowLeft);
    const QSize dialogSize = size(frame::kResultDialog);
    std::vector<Picture> pictures = {
        {QStringLiteral("splash"), size(frame::kSplash), [&](qreal scale, const WindowWords& words) { return splash(scale, words); }},
        {QStringLiteral("arrow_left_lit"), arrowSize, wordless([&](qreal scale) { return arrow(false, true, scale); })},
        {QStringLiteral("arrow_left_unlit"), arrowSize, wordless([&](qreal scale) { return arrow(false, false, scale); })},
        {QStringLiteral("arrow_right_lit"), arrowSize, wordless([&](qreal scale) { return arrow(true, true, scale); })},
        {QStringLiteral("hand_cursor"), {frame::kHandSide, frame::kHandSide}, wordless([&](qreal scale) { return handCursor(scale); })},
        {QStringLiteral("welldone"), dialogSize, [&](qreal scale, const WindowWords& words) { return resultPicture(true, scale, words); }},
        {QStringLiteral("notbad"), dialogSize, [&](qreal scale, const WindowWords& words) { return resultPicture(false, scale, words); }},
        {QStringLiteral("logo"), size(frame::kLogo), wordless([&](qreal scale) { return logo(scale); })},
        {QStringLiteral("badge"), size(frame::kBadge), wordless([&](qreal scale) { return badge(owl, scale); })},
        {QStringLiteral("window_icon"), {64, 64}, wordless([&](qreal scale) { return emblemIcon(64, scale); })},
    };
    // Every registered puzzle's background and the pictures its registration names.
    for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n) {
        pictures.push_back({QStringLiteral("background_%1").arg(n), size(frame::kFace), [&, n](qreal scale, const WindowWords& words) { return background(n, scale, words); }, true});
        QStringList drawn;
        for (const ArtPicture& pic : puzzleArt(n).pictures) {
            pictures.push_back({pic.name, pic.size, pic.draw});
            drawn << pic.name;
        }
        QStringList registered;
        for (const char* name : puzzle_table::puzzle(n).art)
            registered << QString::fromLatin1(name);
        if (drawn != registered)
            fail(QStringLiteral("puzzle %1 (puzzles/%2): its art draws the pictures \"%3\" but its registration names ART \"%4\"")
                     .arg(n)
                     .arg(QString::fromLatin1(puzzle_table::puzzle(n).folder), drawn.join(QLatin1Char(' ')),
                          registered.join(QLatin1Char(' '))));
    }
    // Every language's window words: English, then each language's folder of the page
    // folder (de/window_words.txt). A word a language does not give stays English.
    const QString game = cli.value(gameOpt);
    const QString pagesDir = cli.value(pagesOpt);
    const QRegularExpression languageName(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    std::vector<WindowWords> languages(1);
    for (const QString& language : QDir(pagesDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!languageName.match(language).hasMatch())
            continue;
        WindowWords& words = languages.emplace_back();
        words.setLanguage(language);
        if (!words.read(QStringLiteral("%1/%2/window_words.txt").arg(pagesDir, language), &error))
            fail(error);
    }
    // Words drawn for the first time in the process come out a shade different from the
    // same words drawn later (the font engine's first outlines), and a glyph first drawn
    // in one picture changes a few pixels of the next: every picture is drawn once in
    // every language first, so that the pictures kept differ only where their words do.
    for (WindowWords& words : languages)
        for (const Picture& pic : pictures) {
            if (!words.language().isEmpty() && !words.translatesAny())
                break; // drawn as English
            words.setPicture(pic.name);
            for (const qreal scale : kScales)
                pic.draw(scale, words);
        }
    std::map<QString, std::array<QImage, 2>> englishImages;
    for (const Picture& pic : pictures) {
        languages.front().setPicture(pic.name);
        for (std::size_t i = 0; i < std::size(kScales); ++i) {
            const QImage image = pic.draw(kScales[i], languages.front());
            emitPicture(res + QLatin1Char('/') + pic.name + suffix(kScales[i], pic.opaque ? ".tiles" : ".png"), image, pic.size, kScales[i]);
            englishImages[pic.name][i] = image;
        }
    }

    // Every other language's pictures: only the rectangles where its words make them
    // differ from the English ones, with their places in their names, in <language>/art/
    // beside the program. A language without window words has none: its pictures are
    // the English ones. Patches the language's words no longer make are removed.
    for (WindowWords& words : languages) {
        if (words.language().isEmpty())
            continue;
        const QString folder = QStringLiteral("%1/%2/art").arg(game, words.language());
        QStringList patches;
        for (const Picture& pic : pictures) {
            if (!words.translatesAny())
                break;
            words.setPicture(pic.name);
            std::array<QImage, 2> images;
            for (std::size_t i = 0; i < std::size(kScales); ++i)
                images[i] = pic.draw(kScales[i], words);
            const std::array<QImage, 2>& base = englishImages[pic.name];
            for (const QRect& area : changedAreas(base[0], images[0], base[1], images[1]))
                for (std::size_t i = 0; i < std::size(kScales); ++i) {
                    const QString name = patchName(pic.name, area.topLeft()) + suffix(kScales[i], ".png");
                    const QRect device(area.topLeft() * kScales[i], area.size() * kScales[i]);
                    emitPicture(folder + QLatin1Char('/') + name, images[i].copy(device), area.size(), kScales[i]);
                    patches << name;
                }
        }
        for (const QString& stale : QDir(folder).entryList(QDir::Files))
            if (!patches.contains(stale))
                QFile::remove(folder + QLatin1Char('/') + stale);
    }
    for (const WindowWords& words : languages)
        for (const QString& misfit : words.misfits())
            fail(misfit);

    // Files beside the program.
    const QString sound = game + QStringLiteral("/SOUND");
    QDir().mkpath(sound);
    {
        const QList<int> sides{16, 24, 32, 48, 64};
        QList<QImage> icons;
        for (int side : sides) {
            QImage icon = emblemIcon(side, 1.0);
            icon.setDevicePixelRatio(1.0);
            icons << icon;
        }
        const QByteArray ico = icoFile(icons, &error);
        const QString path = sound + QStringLiteral("/puzmisc.ico");
        if (ico.isEmpty())
            fail(QStringLiteral("%1: %2").arg(path, error));
        else if (store(path, ico)) {
            const QString e = verifyIco(path, sides);
            if (!e.isEmpty())
                fail(e);
        }
    }
    {
        const QString click = sound + QStringLiteral("/CLICK.WAV");
        if (store(click, wavFile(synthClick()))) {
            const QString e = verifyWav(click, 30, 60);
            if (!e.isEmpty())
                fail(e);
        }
        const QString applause = sound + QStringLiteral("/APPLAUS.WAV");
        if (store(applause, wavFile(synthApplause()))) {
            const QString e = verifyWav(applause, 2000, 6000);
            if (!e.isEmpty())
                fail(e);
        }
    }

    // Instruction pages from their texts: English in the page folder itself, every other
    // language in a folder of its own there (de/1/1.txt), drawn into the same folder of
    // the program folder (de/1/1.gif). A page a language lacks is shown in English.
    const QSize pageSize(frame::kPanel.width, frame::kPanel.height);
    int missing = 0;
    const auto drawPages = [&](const QString& language) {
        const QString from = language.isEmpty() ? pagesDir : pagesDir + QLatin1Char('/') + language;
        const QString to = language.isEmpty() ? game : game + QLatin1Char('/') + language;
        const QString prefix = language.isEmpty() ? QString() : language + QLatin1Char('/');
        PageWords words;
        if (!language.isEmpty() && !readPageWords(from + QStringLiteral("/page_words.txt"), &words, &error))
            fail(error);
        for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n) {
            const int pages = puzzle_table::puzzle(n).frame->lastPage;
            for (int page = 1; page <= pages; ++page) {
                const QString rel = QStringLiteral("%1/%2.txt").arg(n).arg(page);
                QFile src(from + QLatin1Char('/') + rel);
                if (!src.open(QIODevice::ReadOnly)) {
                    if (!language.isEmpty())
                        continue;
                    ++missing;
                    const QString msg = QStringLiteral("page text %1 is missing").arg(src.fileName());
                    if (cli.isSet(missingOpt))
                        warn(msg + QStringLiteral("; its page is not made"));
                    else
                        fail(msg);
                    continue;
                }
                const QString text = QString::fromUtf8(src.readAll());
                for (const qreal scale : kScales) {
                    const PageResult r = renderPage(text, {prefix + rel, page, pages, words}, scale);
                    if (cli.isSet(previewOpt) && !r.image.isNull()) {
                        QDir().mkpath(cli.value(previewOpt));
                        r.image.save(QStringLiteral("%1/page_%2%3_%4%5")
                                         .arg(cli.value(previewOpt), language.isEmpty() ? QString() : language + QLatin1Char('_'))
                                         .arg(n)
                                         .arg(page)
                                         .arg(suffix(scale, ".png")));
                    }
                    if (!r.error.isEmpty()) {
                        fail(r.error);
                        break;
                    }
                    emitGif(QStringLiteral("%1/%2/%3%4").arg(to).arg(n).arg(page).arg(suffix(scale, ".gif")), r.image,
                            pageSize, scale, r.words);
                }
            }
            const QString extra = QStringLiteral("%1/%2/%3.txt").arg(from).arg(n).arg(pages + 1);
            if (QFileInfo::exists(extra))
                fail(QStringLiteral("%1 is not shown by the game (puzzle %2 has %3 pages)").arg(extra).arg(n).arg(pages));
        }
        // Page folders of no registered puzzle are a puzzle half added; in the page
        // folder itself, a folder named like a language ("de", "pt_BR") holds a language.
        for (const QString& folder : QDir(from).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (language.isEmpty() && languageName.match(folder).hasMatch())
                continue;
            bool isNumber = false;
            const int n = folder.toInt(&isNumber);
            if (!isNumber || n < 1 || n > puzzle_table::kPuzzleCount)
                fail(QStringLiteral("%1/%2 belongs to no registered puzzle (they are numbered 1 to %3)")
                         .arg(from, folder)
                         .arg(puzzle_table::kPuzzleCount));
        }
    };
    drawPages(QString());
    for (const QString& folder : QDir(pagesDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (languageName.match(folder).hasMatch())
            drawPages(folder);

    // The puzzles' own pictures beside the program, in their page folders.
    for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n)
        for (const ArtFile& file : puzzleArt(n).files)
            for (const qreal scale : kScales)
                emitGif(QStringLiteral("%1/%2/%3%4").arg(game).arg(n).arg(file.path, suffix(scale, ".gif")),
                        file.draw(scale), file.size, scale);

    // The desktop's icons: the emblem as a scalable drawing and at the usual sizes.
    if (cli.isSet(iconsOpt)) {
        const QString icons = cli.value(iconsOpt);
        const QString id = cli.value(appIdOpt);
        if (id.isEmpty())
            fail(QStringLiteral("--icons needs --app-id"));
        for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QImage icon = emblemIcon(side, 1.0);
            emitPicture(QStringLiteral("%1/%2x%2/apps/%3.png").arg(icons).arg(side).arg(id), icon, {side, side}, 1.0);
        }
        QByteArray svg;
        QBuffer buffer(&svg);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(64, 64));
        generator.setViewBox(QRect(0, 0, 64, 64));
        generator.setTitle(QStringLiteral("Dravik Puzzle Quintet"));
        {
            QPainter p(&generator);
            p.setRenderHint(QPainter::Antialiasing);
            drawEmblem(p, QPointF(0, 0), 64, false);
        }
        const QString path = QStringLiteral("%1/scalable/apps/%2.svg").arg(icons, id);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (svg.isEmpty() || !svg.contains("<svg"))
            fail(QStringLiteral("%1: the SVG drawing is empty").arg(path));
        else
            store(path, svg);
    }

    std::fprintf(stderr, "artgen: %d files written, %d unchanged, %d page texts missing, %d errors\n", g_written,
                 g_unchanged, missing, g_failures);
    return g_failures == 0 ? 0 : 1;
}
