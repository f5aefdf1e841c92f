# Completes the program folder with the files artgen does not draw.
#   cmake -DGAME_DIR=<program folder> -DTEXT_DIR=<assets/text> -DDATA_INI=<assets/data.ini>
#         [-DREQUIRE_TEXTS=ON] -P game_files.cmake
#
# data.ini is written only when it is missing: it holds the player's Raceway count,
# which a rebuild must never reset.
if(NOT GAME_DIR)
  message(FATAL_ERROR "GAME_DIR is not set")
endif()
file(MAKE_DIRECTORY "${GAME_DIR}")
if(NOT EXISTS "${GAME_DIR}/data.ini")
  file(COPY_FILE "${DATA_INI}" "${GAME_DIR}/data.ini")
endif()

foreach(name rules.txt dravik.txt)
  if(EXISTS "${TEXT_DIR}/${name}")
    file(COPY_FILE "${TEXT_DIR}/${name}" "${GAME_DIR}/${name}" ONLY_IF_DIFFERENT)
  elseif(REQUIRE_TEXTS)
    message(FATAL_ERROR "${TEXT_DIR}/${name} is missing")
  else()
    message(WARNING "${TEXT_DIR}/${name} is missing; the program folder has no ${name} yet")
  endif()
endforeach()
