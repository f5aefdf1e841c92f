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

# Each language's own help texts, in its folder beside the program (de/rules.txt). A text
# a language lacks is read in English.
file(GLOB languages RELATIVE "${TEXT_DIR}" "${TEXT_DIR}/*")
foreach(language IN LISTS languages)
  if(IS_DIRECTORY "${TEXT_DIR}/${language}")
    foreach(name rules.txt dravik.txt)
      if(EXISTS "${TEXT_DIR}/${language}/${name}")
        file(MAKE_DIRECTORY "${GAME_DIR}/${language}")
        file(COPY_FILE "${TEXT_DIR}/${language}/${name}" "${GAME_DIR}/${language}/${name}" ONLY_IF_DIFFERENT)
      endif()
    endforeach()
  endif()
endforeach()
