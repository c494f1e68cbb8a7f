# Every English text written by hand that counts the levels counts those
# of the list (the texts the build makes take the count as
# @PELMORA_LEVEL_COUNT_WORD@): "in four levels", "the four programs", "all
# four levels", "LEVEL=1..4" and "level1..4" say the count of
# PELMORA_LEVELS (cmake/levels.cmake) in words and its last level's
# number. Each one that does not is named with its file and line, so that
# a new level's line leads to every sentence to change.
#
#   cmake -DSOURCE=<source dir> -P level_count_prose.cmake
include(${SOURCE}/cmake/levels.cmake)
list(JOIN PELMORA_COUNT_WORDS "|" words)
list(GET PELMORA_LEVELS -1 last)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE}
  ${SOURCE}/*.md ${SOURCE}/Makefile ${SOURCE}/web/*.html ${SOURCE}/web/*.js ${SOURCE}/web/*.mjs
  ${SOURCE}/web/*.webmanifest ${SOURCE}/packaging/* ${SOURCE}/tests/web/*.mjs ${SOURCE}/data/*
  ${SOURCE}/po/pelmora.pot)
set(faults "")
set(checked 0)
foreach(file IN LISTS files)
  # The releases' notes say what each release had.
  if(file MATCHES "^(build|node_modules)" OR file MATCHES "/node_modules/" OR
     file STREQUAL "packaging/releases")
    continue()
  endif()
  file(STRINGS ${SOURCE}/${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(TOLOWER "${line}" lower)
    set(rest "${lower}")
    while(rest MATCHES "(^|[^a-z])(${words}) (levels|level programs|programs)([^a-z]|$)(.*)")
      math(EXPR checked "${checked} + 1")
      if(NOT CMAKE_MATCH_2 STREQUAL PELMORA_LEVEL_COUNT_WORD)
        list(APPEND faults "${file}:${number}: \"${CMAKE_MATCH_2} ${CMAKE_MATCH_3}\", the list has ${PELMORA_LEVEL_COUNT_WORD}")
      endif()
      set(rest "${CMAKE_MATCH_5}")
    endwhile()
    set(rest "${lower}")
    while(rest MATCHES "(level[ =]?|level n? ?|pelmora)1\\.\\.([0-9]+)(.*)")
      math(EXPR checked "${checked} + 1")
      if(NOT CMAKE_MATCH_2 EQUAL last)
        list(APPEND faults "${file}:${number}: \"1..${CMAKE_MATCH_2}\", the list's last level is ${last}")
      endif()
      set(rest "${CMAKE_MATCH_3}")
    endwhile()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "texts that count the levels otherwise than cmake/levels.cmake:\n  ${faults}")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "no text counts the levels: the patterns no longer find them")
endif()
message(STATUS "${checked} counts of the levels say ${PELMORA_LEVEL_COUNT_WORD} (1..${last})")
