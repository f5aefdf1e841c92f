#pragma once
// The window pictures that carry words, in the player's language: the English picture
// stored with the program, with the rectangles where the language's picture differs
// painted over it. artgen draws them into the language's folder beside the program as
// art/<picture>+<x>+<y>.png (and @2x), the place in logical pixels in the name. English
// reads nothing beyond the stored picture.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringView>

#include <vector>

// One rectangle of a picture's words in a language, at its place in logical pixels, and
// its double-size copy when one was asked for.
struct WordPatch {
    QPoint at;
    QImage oneX;
    QImage twoX;
};

// The patches of picture `name` (`size` logical pixels) in the language whose folder is
// `folder`; none for English. A patch that is damaged, of a wrong size or not within the
// picture is passed over. It may be made on any thread.
std::vector<WordPatch> languagePatches(QStringView name, QSize size, bool twice, const QString& folder);

// The picture by name as dravik::art::image() gives it, in the language whose folder
// beside the program is `folder` (empty: English). A patch that is damaged, of a wrong
// size or not within the picture is passed over. It may be made on any thread.
QImage languageImage(QStringView name, qreal ratio, const QString& folder);

// The picture by name as dravik::art::pixmap() gives it, in the language in use.
QPixmap languagePixmap(QStringView name);
