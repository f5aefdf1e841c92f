# dravik_puzzle(<name> NUMBER <n> WINDOW <Class> FORM <object name> TITLE <text>
#               PAGES <count> DOTS <0..5> CAPTION <menu caption> MENU_NAMES <prefix>
#               SEPARATORS <name>... ABOUT <caption> CLICK_SOUND <YES|NO> GAME_OVER <YES|NO>
#               ART [<picture>...])
#
# The call in puzzles/<name>/CMakeLists.txt that makes a puzzle part of the game and says
# everything about it that anything outside its folder needs:
#   NUMBER       its place in the game, 1 to the number of puzzles; names its page folder
#   WINDOW       the window class in <name>_window.h
#   FORM         the window's object name
#   TITLE        the puzzle's name on its background and to screen readers
#   PAGES        instruction pages, each from assets/pages/<n>/<p>.txt
#   DOTS         difficulty: dark dots of five on the background
#   CAPTION      its entry in the other windows' File menus, with its & mnemonic
#   MENU_NAMES   its own File menu's entries are named <prefix><number of the target>
#   SEPARATORS   its File menu's separators in menu order, the last one before Exit; one the
#                list does not name (before the entry of a puzzle added later) is named
#                mnu_sep_puz<number of that puzzle>
#   ABOUT        its Help menu's About caption
#   CLICK_SOUND  whether its window loads the click sound
#   GAME_OVER    whether its new games clear GameOver and a solution sets it
#   ART          the pictures its window shows besides its background, drawn by artgen's
#                tools/artgen/<name>_art.cpp (background_<n> is every puzzle's own)
# The folder holds:
#   <name>_rules.h/.cpp   the rules, plain C++ without Qt      -> library <name>_rules
#   <name>_layout.h       places of the board's controls, read by the window and the art
#   <name>_window.h/.cpp  class <Class>, built on BoardWindow   -> library <name>_window
# The build writes <name>_frame.h (its facts as a FrameSpec, `<name>::kFrame`) for the
# window; dravik_puzzle_table() writes the table of all puzzles the program, artgen, the
# resources and the tests read.
set(DRAVIK_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

function(dravik_puzzle_fail name message)
  message(FATAL_ERROR "dravik_puzzle(${name}) in ${CMAKE_CURRENT_LIST_FILE}: ${message}")
endfunction()

# C++ string literal of `text`.
function(dravik_cxx_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(dravik_puzzle name)
  set(one NUMBER WINDOW FORM TITLE PAGES DOTS CAPTION MENU_NAMES ABOUT CLICK_SOUND GAME_OVER)
  cmake_parse_arguments(P "" "${one}" "SEPARATORS;ART" ${ARGN})
  if(P_UNPARSED_ARGUMENTS)
    dravik_puzzle_fail(${name} "unknown arguments: ${P_UNPARSED_ARGUMENTS}")
  endif()
  foreach(key IN LISTS one ITEMS SEPARATORS)
    if("${P_${key}}" STREQUAL "")
      dravik_puzzle_fail(${name} "${key} is missing")
    endif()
  endforeach()
  if(NOT "ART" IN_LIST ARGN)
    dravik_puzzle_fail(${name} "ART is missing (list the window's pictures, or none)")
  endif()
  if(NOT name MATCHES "^[a-z][a-z0-9_]*$")
    dravik_puzzle_fail(${name} "the name must be a lower-case folder name")
  endif()
  foreach(rule "NUMBER;^[1-9][0-9]*$;a positive whole number" "PAGES;^[1-9][0-9]*$;a positive whole number"
               "DOTS;^[0-5]$;0 to 5" "CLICK_SOUND;^(YES|NO)$;YES or NO" "GAME_OVER;^(YES|NO)$;YES or NO")
    list(GET rule 0 key)
    list(GET rule 1 pattern)
    list(GET rule 2 expected)
    if(NOT P_${key} MATCHES "${pattern}")
      dravik_puzzle_fail(${name} "${key} must be ${expected}, not \"${P_${key}}\"")
    endif()
  endforeach()
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(file ${name}_rules.cpp ${name}_rules.h ${name}_layout.h ${name}_window.h ${name}_window.cpp)
    if(NOT EXISTS ${dir}/${file})
      dravik_puzzle_fail(${name} "${file} is missing in ${dir}")
    endif()
  endforeach()
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/tools/artgen/${name}_art.cpp)
    dravik_puzzle_fail(${name} "its art, tools/artgen/${name}_art.cpp, is missing")
  endif()
  get_property(numbers GLOBAL PROPERTY DRAVIK_PUZZLE_NUMBERS)
  if(P_NUMBER IN_LIST numbers)
    dravik_puzzle_fail(${name} "NUMBER ${P_NUMBER} is taken by another puzzle")
  endif()

  add_library(${name}_rules STATIC ${name}_rules.cpp ${name}_rules.h ${name}_layout.h)
  target_include_directories(${name}_rules PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_features(${name}_rules PUBLIC cxx_std_20)
  # The rules stay free of Qt so that tests, solvers and the art generator use them as is.
  set_target_properties(${name}_rules PROPERTIES AUTOMOC OFF)

  # The window's own facts, read through puzzles/<name>/<name>_frame.h.
  set(separators "")
  foreach(separator IN LISTS P_SEPARATORS)
    string(APPEND separators "\"${separator}\", ")
  endforeach()
  dravik_cxx_string(form "${P_FORM}")
  dravik_cxx_string(title "${P_TITLE}")
  dravik_cxx_string(caption "${P_CAPTION}")
  dravik_cxx_string(prefix "${P_MENU_NAMES}")
  dravik_cxx_string(about "${P_ABOUT}")
  set(click false)
  if(P_CLICK_SOUND STREQUAL "YES")
    set(click true)
  endif()
  set(over false)
  if(P_GAME_OVER STREQUAL "YES")
    set(over true)
  endif()
  set(frame_header ${DRAVIK_GENERATED_DIR}/puzzles/${name}/${name}_frame.h)
  file(CONFIGURE OUTPUT ${frame_header} @ONLY CONTENT [=[
#pragma once
// Made by the build from the registration in puzzles/@name@/CMakeLists.txt; edit it there.
#include "app/frame_table.h"

namespace @name@ {
inline constexpr const char* kFrameSeparators[] = {@separators@};
inline constexpr FrameSpec kFrame{@form@, @title@, @P_NUMBER@, @P_PAGES@, @P_DOTS@, @caption@, @prefix@,
                                  kFrameSeparators, @about@, @click@, @over@};
} // namespace @name@
]=])

  file(GLOB window_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(REMOVE_ITEM window_sources ${dir}/${name}_rules.cpp ${dir}/${name}_rules.h ${dir}/${name}_layout.h)
  add_library(${name}_window STATIC ${window_sources} ${frame_header})
  target_link_libraries(${name}_window PUBLIC ${name}_rules dravik_app)
  target_include_directories(${name}_window PUBLIC ${DRAVIK_GENERATED_DIR})

  set_property(GLOBAL APPEND PROPERTY DRAVIK_PUZZLES "${name}")
  set_property(GLOBAL APPEND PROPERTY DRAVIK_PUZZLE_NUMBERS "${P_NUMBER}")
  foreach(key NUMBER WINDOW PAGES ART)
    set_property(GLOBAL PROPERTY DRAVIK_PUZZLE_${name}_${key} "${P_${key}}")
  endforeach()
endfunction()

# After every registration: puzzles/puzzle_table.h, the puzzles in number order, and the
# lists the rest of the build reads:
#   DRAVIK_PUZZLES        folder names in number order
#   DRAVIK_PUZZLE_ART     every puzzle's pictures, backgrounds included
#   DRAVIK_PUZZLE_OPAQUE  the backgrounds (stored as plain pixels)
function(dravik_puzzle_table)
  get_property(names GLOBAL PROPERTY DRAVIK_PUZZLES)
  list(LENGTH names count)
  if(count EQUAL 0)
    message(FATAL_ERROR "no puzzle is registered under puzzles/")
  endif()
  set(ordered "")
  foreach(n RANGE 1 ${count})
    set(found "")
    foreach(name IN LISTS names)
      get_property(number GLOBAL PROPERTY DRAVIK_PUZZLE_${name}_NUMBER)
      if(number EQUAL n)
        set(found ${name})
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "the puzzles are numbered 1 to ${count}, but no puzzle has NUMBER ${n}")
    endif()
    list(APPEND ordered ${found})
  endforeach()

  set(includes "")
  set(entries "")
  set(art "")
  set(opaque "")
  set(art_lists "")
  foreach(name IN LISTS ordered)
    get_property(number GLOBAL PROPERTY DRAVIK_PUZZLE_${name}_NUMBER)
    get_property(pictures GLOBAL PROPERTY DRAVIK_PUZZLE_${name}_ART)
    list(APPEND art background_${number} ${pictures})
    list(APPEND opaque background_${number})
    set(quoted "")
    foreach(picture IN LISTS pictures)
      string(APPEND quoted "\"${picture}\", ")
    endforeach()
    list(LENGTH pictures picture_count)
    string(APPEND includes "#include \"puzzles/${name}/${name}_frame.h\"\n")
    string(APPEND art_lists "inline constexpr std::array<const char*, ${picture_count}> k${number}Art{${quoted}};\n")
    string(APPEND entries "    {\"${name}\", &${name}::kFrame, detail::k${number}Art},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${DRAVIK_GENERATED_DIR}/puzzles/puzzle_table.h @ONLY CONTENT [=[
#pragma once
// Made by the build from the registrations in puzzles/<name>/CMakeLists.txt; edit them there.
@includes@
#include <array>
#include <span>

namespace puzzle_table {

struct Entry {
    const char* folder;        // puzzles/<folder>/
    const FrameSpec* frame;
    std::span<const char* const> art;  // the window's pictures besides its background
};

namespace detail {
@art_lists@} // namespace detail

inline constexpr int kPuzzleCount = @count@;

// kPuzzles[n - 1] is puzzle n.
inline constexpr std::array<Entry, kPuzzleCount> kPuzzles{{
@entries@}};

constexpr const Entry& puzzle(int number) { return kPuzzles.at(static_cast<std::size_t>(number - 1)); }

} // namespace puzzle_table
]=])
  set_property(GLOBAL PROPERTY DRAVIK_PUZZLES "${ordered}")
  set_property(GLOBAL PROPERTY DRAVIK_PUZZLE_ART "${art}")
  set_property(GLOBAL PROPERTY DRAVIK_PUZZLE_OPAQUE "${opaque}")

  # The table is plain C++ for whoever lists the puzzles: the program, artgen, tests, bench.
  add_library(dravik_puzzle_table INTERFACE)
  target_include_directories(dravik_puzzle_table INTERFACE ${DRAVIK_GENERATED_DIR} ${PROJECT_SOURCE_DIR})
endfunction()
