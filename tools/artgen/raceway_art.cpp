// Raceway: the scene across its background; its pages carry no figures.
#include "boards.h"
#include "puzzle_art.h"

namespace artgen {

PuzzleArt racewayArt()
{
    PuzzleArt art;
    art.board = [](QPainter& p, const WindowWords&) { drawRacewayScene(p); };
    return art;
}

} // namespace artgen
