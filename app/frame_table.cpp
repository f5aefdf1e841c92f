/*
 * Holds each puzzle's fixed frame facts in one constant array, in puzzle-number order, and looks
 * an entry up by its number.
 */
#include "app/frame_table.h"

#include <stdexcept>

namespace {
// Entry n must sit at index n - 1, because frameSpec looks entries up by position. Each File menu
// lists the other four puzzles, and the separator names follow that menu's order.
constexpr std::array<FrameSpec, kPuzzleCount> kFrames{{
    {"frm_brd", "Raceway", 1, 4, 2,
     {{{"mnu_puz2", "8 &Counters", 2},
       {"mnu_puz3", "&Zizev Azevaz", 3},
       {"mnu_puz4", "&Dediv Ozorav", 4},
       {"mnu_puz5", "&Vuduzu'd Evozad", 5}}},
     {"mnu_sep1", "mnu_sep6", "mnu_sep7", "mnu_sep8", "mnu_sep9"},
     "&About...", false},
    {"frm_brd_2", "8 Rezazado", 2, 5, 2,
     {{{"mnu_puz1", "&Raceway", 1},
       {"mnu_puz3", "&Zizev Azevaz", 3},
       {"mnu_puz4", "&Dediv Ozorav", 4},
       {"mnu_puz5", "&Vuduzu'd Evozad", 5}}},
     {"mnu_sep5", "mnu_sep1", "mnu_sep2", "mnu_sep3", "mnu_sep4"},
     "&About", true},
    {"frm_brd_3", "Zizev Azevaz", 3, 4, 3,
     {{{"mnu_game1", "&Raceway", 1},
       {"mnu_game2", "8 &Counters", 2},
       {"mnu_game4", "&Dediv Ozorav", 4},
       {"mnu_game5", "&Vuduzu'd Evozad", 5}}},
     {"mnu_sep1", "mnu_sep2", "mnu_sep3", "mnu_sep4", "mnu_sep6"},
     "&About", true},
    {"frm_brd_4", "Dediv Ozorav", 4, 4, 2,
     {{{"mnu_game1", "&Raceway", 1},
       {"mnu_game2", "8 &Counters", 2},
       {"mnu_game3", "&Zizev Azevaz", 3},
       {"mnu_game5", "&Vuduzu'd Evozad", 5}}},
     {"mnu_sep1", "mnu_sep2", "mnu_sep3", "mnu_sep4", "mnu_sep7"},
     "&About", true},
    {"frm_brd_5", "Vuduzu'd Evozad", 5, 4, 4,
     {{{"mnu_puz1", "&Raceway", 1},
       {"mnu_puz2", "8 &Counters", 2},
       {"mnu_puz3", "&Zizev Azevaz", 3},
       {"mnu_puz4", "&Dediv Ozorav", 4}}},
     {"mnu_sep10", "mnu_sep11", "mnu_sep12", "mnu_sep14", "mnu_sep1"},
     "&About...", true},
}};
} // namespace

const FrameSpec& frameSpec(int puzzleNumber)
{
    // Numbers outside 1 to kPuzzleCount throw std::out_of_range. For example, puzzle 3 reads
    // kFrames[2].
    if (puzzleNumber < 1 || puzzleNumber > kPuzzleCount)
        throw std::out_of_range("no such puzzle");
    return kFrames[static_cast<std::size_t>(puzzleNumber - 1)];
}
