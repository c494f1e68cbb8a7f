# The course's languages (PELMORA_LANGUAGES, cmake/levels.cmake) for the C++
# that lists them: course_languages.h in the build's folder generated/, one
# X(code, Name) a language, English first. The platform's codes (which the
# setting and the locale take), the course's tables (languages/languages.cpp)
# and the tests include it through the target pelmora_languages_list; the
# scripts that check a build (the package tests) read <build>/bin/languages,
# the codes on one line. A language the list names without what the build
# makes of it stops the configuring here, named.

list(GET PELMORA_LANGUAGES 0 first)
if(NOT first STREQUAL "en")
  message(FATAL_ERROR "PELMORA_LANGUAGES (cmake/levels.cmake) starts with ${first}: "
    "English (en) comes first, its texts are those of a code the course has not")
endif()
set(seen "")
set(lines "")
foreach(code IN LISTS PELMORA_LANGUAGES)
  if(NOT code MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
    message(FATAL_ERROR "PELMORA_LANGUAGES (cmake/levels.cmake): \"${code}\" is not a "
      "language's code as PELMORA_LANGUAGE and gettext take them (two or three small letters, "
      "and for a country's own form _ and its two capitals: pt_BR)")
  endif()
  if(code IN_LIST seen)
    message(FATAL_ERROR "PELMORA_LANGUAGES (cmake/levels.cmake) names ${code} twice")
  endif()
  list(APPEND seen ${code})
  if(NOT PELMORA_LANGUAGE_NAME_${code} MATCHES "^[A-Z][A-Za-z ]*$")
    message(FATAL_ERROR "The language ${code} has no English name: "
      "pelmora_language(${code} <name>) in cmake/levels.cmake, as pelmora_language(de German)")
  endif()
  # The name of its tables: GermanTexts, BrazilianPortugueseTexts ...
  string(REPLACE " " "" name "${PELMORA_LANGUAGE_NAME_${code}}")
  list(APPEND lines "  X(${code}, ${name})")
endforeach()
list(JOIN lines " \\\n" lines)

set(PELMORA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${PELMORA_GENERATED_DIR}/course_languages.h @ONLY CONTENT
"// The course's languages, English first, as cmake/levels.cmake lists them
// (PELMORA_LANGUAGES): X(code, Name) for each, its code as PELMORA_LANGUAGE
// names it and the name of its texts' tables (GermanTexts ...). Made by the
// build from that list.
#pragma once

#define PELMORA_COURSE_LANGUAGES(X) \\
${lines}
")
string(REPLACE ";" " " languages_line "${PELMORA_LANGUAGES}")
file(CONFIGURE OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/languages CONTENT "${languages_line}\n")
add_library(pelmora_languages_list INTERFACE)
target_include_directories(pelmora_languages_list INTERFACE ${PELMORA_GENERATED_DIR})
