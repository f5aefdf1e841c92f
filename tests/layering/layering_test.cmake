# Which folders may include which: app/ at the bottom, the puzzles on it, the program on
# top, no arrow back up.
#
#   cmake -DSOURCE_DIR=<tree> [-DGENERATED_DIR=<build>/generated] -P layering_test.cmake
#
#   app/platform/     app/platform/
#   app/              app/, assets/dravik_art.h, assets/tiled_picture.h
#   puzzles/<name>/   app/, assets/dravik_art.h, puzzles/<name>/
#   tools/artgen/     tools/artgen/, assets/tiled_picture.h (the form it writes), and
#                     headers of app/ and puzzles/ free of Qt
#   program/          everything
# Every quoted include names a file of the tree (or one the build writes).
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is required")
endif()

set(violations "")

# The tree path `out` of `name` included from tree file `from`; empty when it is no file.
function(resolve out from name)
  get_filename_component(dir "${from}" DIRECTORY)
  foreach(candidate "${dir}/${name}" "${name}")
    file(TO_CMAKE_PATH "${candidate}" candidate)
    foreach(root "${SOURCE_DIR}" "${GENERATED_DIR}")
      if(root AND EXISTS "${root}/${candidate}" AND NOT IS_DIRECTORY "${root}/${candidate}")
        get_filename_component(full "${root}/${candidate}" ABSOLUTE)
        file(RELATIVE_PATH relative "${root}" "${full}")
        set(${out} "${relative}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The text of tree file `path`, from the source tree or the generated files.
function(read_tree_file out path)
  foreach(root "${SOURCE_DIR}" "${GENERATED_DIR}")
    if(root AND EXISTS "${root}/${path}")
      file(READ "${root}/${path}" text)
      set(${out} "${text}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The quoted includes of tree file `path`, as written.
function(quoted_includes out path)
  read_tree_file(text "${path}")
  string(REGEX MATCHALL "#[ \t]*include[ \t]*\"[^\"]+\"" lines "${text}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*\"([^\"]+)\"" "\\1" name "${line}")
    list(APPEND names "${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Whether tree header `path` and everything it includes of the tree stay free of Qt.
function(qt_free out path)
  read_tree_file(text "${path}")
  if(text MATCHES "#[ \t]*include[ \t]*<Q")
    set(${out} FALSE PARENT_SCOPE)
    return()
  endif()
  quoted_includes(names "${path}")
  foreach(name IN LISTS names)
    resolve(target "${path}" "${name}")
    if(target)
      qt_free(free "${target}")
      if(NOT free)
        set(${out} FALSE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/app/*.cpp"
     "${SOURCE_DIR}/puzzles/*.h" "${SOURCE_DIR}/puzzles/*.cpp"
     "${SOURCE_DIR}/tools/artgen/*.h" "${SOURCE_DIR}/tools/artgen/*.cpp"
     "${SOURCE_DIR}/program/*.h" "${SOURCE_DIR}/program/*.cpp" "${SOURCE_DIR}/program/*.in")
list(LENGTH files checked)
if(checked EQUAL 0)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}")
endif()
foreach(file IN LISTS files)
  quoted_includes(names "${file}")
  foreach(name IN LISTS names)
    # Qt's moc writes "<file>.moc" for a class declared in a .cpp; it belongs to that file.
    if(name MATCHES "\\.moc$")
      continue()
    endif()
    resolve(target "${file}" "${name}")
    if(NOT target)
      list(APPEND violations "${file}: \"${name}\" is no file of the tree")
      continue()
    endif()
    set(allowed FALSE)
    if(file MATCHES "^app/platform/")
      if(target MATCHES "^app/platform/")
        set(allowed TRUE)
      endif()
    elseif(file MATCHES "^app/")
      if(target MATCHES "^app/" OR target STREQUAL "assets/dravik_art.h" OR target STREQUAL "assets/tiled_picture.h")
        set(allowed TRUE)
      endif()
    elseif(file MATCHES "^puzzles/([^/]+)/")
      set(own "puzzles/${CMAKE_MATCH_1}/")
      string(FIND "${target}" "${own}" at)
      if(target MATCHES "^app/" OR target STREQUAL "assets/dravik_art.h" OR at EQUAL 0)
        set(allowed TRUE)
      endif()
    elseif(file MATCHES "^tools/artgen/")
      if(target MATCHES "^tools/artgen/" OR target STREQUAL "assets/tiled_picture.h")
        set(allowed TRUE)
      elseif(target MATCHES "^(app|puzzles)/.*\\.h$")
        qt_free(allowed "${target}")
      endif()
    elseif(file MATCHES "^program/")
      set(allowed TRUE)
    endif()
    if(NOT allowed)
      list(APPEND violations "${file} includes ${target}")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "includes across the layers:\n  ${text}")
endif()
message(STATUS "${checked} files, no include across the layers")
