# dravik_puzzle(<name> NUMBER <n> WINDOW <Class>)
#
# The one line in puzzles/<name>/CMakeLists.txt that makes a puzzle part of the game.
# The folder holds:
#   <name>_rules.h/.cpp   the rules, plain C++ without Qt      -> library <name>_rules
#   <name>_layout.h       places of the board's controls, read by the window and the art
#   <name>_window.h/.cpp  class <Class>, built on BoardWindow   -> library <name>_window
# The program's list of puzzles (program/) and the tests (tests/puzzles/<name>/) pick the
# puzzle up from this registration.
function(dravik_puzzle name)
  cmake_parse_arguments(P "" "NUMBER;WINDOW" "" ${ARGN})
  if(NOT P_NUMBER OR NOT P_WINDOW)
    message(FATAL_ERROR "dravik_puzzle(${name}) needs NUMBER and WINDOW")
  endif()
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})

  add_library(${name}_rules STATIC ${name}_rules.cpp ${name}_rules.h ${name}_layout.h)
  target_include_directories(${name}_rules PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_features(${name}_rules PUBLIC cxx_std_20)
  # The rules stay free of Qt so that tests, solvers and the art generator use them as is.
  set_target_properties(${name}_rules PROPERTIES AUTOMOC OFF)

  file(GLOB window_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(REMOVE_ITEM window_sources ${dir}/${name}_rules.cpp ${dir}/${name}_rules.h ${dir}/${name}_layout.h)
  add_library(${name}_window STATIC ${window_sources})
  target_link_libraries(${name}_window PUBLIC ${name}_rules dravik_app)

  set_property(GLOBAL APPEND PROPERTY DRAVIK_PUZZLES "${name}")
  set_property(GLOBAL PROPERTY DRAVIK_PUZZLE_${name}_NUMBER ${P_NUMBER})
  set_property(GLOBAL PROPERTY DRAVIK_PUZZLE_${name}_WINDOW ${P_WINDOW})
endfunction()
