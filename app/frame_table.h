#pragma once
// What differs between the five puzzle windows: data, not code. Free of any toolkit, so
// the windows, the art generator and the tests read the same facts.
#include <array>
#include <cstdint>

struct PuzzleMenuEntry {
    const char* name;     // object name of the menu action
    const char* caption;  // with its & mnemonic
    std::int16_t target;  // puzzle number it switches to
};

struct FrameSpec {
    const char* formName;        // object name of the window
    const char* puzzleName;      // the background's title and accessible names
    std::int16_t puzzleNumber;
    std::int16_t lastPage;       // pages 1 to lastPage, each drawn from its own text
    std::int16_t darkDots;       // difficulty: dark dots of five on the background
    std::array<PuzzleMenuEntry, 4> puzzleEntries;
    std::array<const char*, 5> separators;  // in menu order
    const char* aboutCaption;
    bool loadsClickSound;
    bool tracksGameOver;         // new games clear GameOver and a solution sets it
};

inline constexpr int kPuzzleCount = 5;

namespace frame_table_detail {
inline constexpr std::array<FrameSpec, kPuzzleCount> kFrames{{
    {"frm_brd", "Raceway", 1, 4, 2,
     {{{"mnu_puz2", "8 &Counters", 2},
       {"mnu_puz3", "&Zizev Azevaz", 3},
       {"mnu_puz4", "&Dediv Ozorav", 4},
       {"mnu_puz5", "&Vuduzu'd Evozad", 5}}},
     {"mnu_sep1", "mnu_sep6", "mnu_sep7", "mnu_sep8", "mnu_sep9"},
     "&About...", false, false},
    {"frm_brd_2", "8 Rezazado", 2, 5, 2,
     {{{"mnu_puz1", "&Raceway", 1},
       {"mnu_puz3", "&Zizev Azevaz", 3},
       {"mnu_puz4", "&Dediv Ozorav", 4},
       {"mnu_puz5", "&Vuduzu'd Evozad", 5}}},
     {"mnu_sep5", "mnu_sep1", "mnu_sep2", "mnu_sep3", "mnu_sep4"},
     "&About", true, true},
    {"frm_brd_3", "Zizev Azevaz", 3, 4, 3,
     {{{"mnu_game1", "&Raceway", 1},
       {"mnu_game2", "8 &Counters", 2},
       {"mnu_game4", "&Dediv Ozorav", 4},
       {"mnu_game5", "&Vuduzu'd Evozad", 5}}},
     {"mnu_sep1", "mnu_sep2", "mnu_sep3", "mnu_sep4", "mnu_sep6"},
     "&About", true, true},
    {"frm_brd_4", "Dediv Ozorav", 4, 4, 2,
     {{{"mnu_game1", "&Raceway", 1},
       {"mnu_game2", "8 &Counters", 2},
       {"mnu_game3", "&Zizev Azevaz", 3},
       {"mnu_game5", "&Vuduzu'd Evozad", 5}}},
     {"mnu_sep1", "mnu_sep2", "mnu_sep3", "mnu_sep4", "mnu_sep7"},
     "&About", true, true},
    {"frm_brd_5", "Vuduzu'd Evozad", 5, 4, 4,
     {{{"mnu_puz1", "&Raceway", 1},
       {"mnu_puz2", "8 &Counters", 2},
       {"mnu_puz3", "&Zizev Azevaz", 3},
       {"mnu_puz4", "&Dediv Ozorav", 4}}},
     {"mnu_sep10", "mnu_sep11", "mnu_sep12", "mnu_sep14", "mnu_sep1"},
     "&About...", true, true},
}};
} // namespace frame_table_detail

// The frame of puzzle n (1 to 5); n outside that range is a programming error.
constexpr const FrameSpec& frameSpec(int puzzleNumber)
{
    return frame_table_detail::kFrames.at(static_cast<std::size_t>(puzzleNumber - 1));
}
