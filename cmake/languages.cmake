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
  list(APPEND PELMORA_LANGUAGE_TABLE_NAMES ${name})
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

# The levels (PELMORA_LEVELS) for the C++ that lists them: course_levels.h,
# their tables' types from each level's folder and X(n) a level; and for
# each level the choice of its table in the language in use
# (generated/levels/level<n>_texts.cpp, TextsOfLevel<n>), each in a file of
# its own so that a level's program links only its own. The browser's
# build has English's and the page's.
set(includes "")
set(xs "")
set(PELMORA_LEVEL_TEXTS_FILES "")
set(PELMORA_LEVEL_ENGLISH_FILES "")
set(PELMORA_LEVEL_ENTRIES_FILES "")
foreach(n IN LISTS PELMORA_LEVELS)
  set(header ${PROJECT_SOURCE_DIR}/level${n}/level${n}_texts.h)
  if(NOT EXISTS ${header})
    message(FATAL_ERROR "Level ${n} (PELMORA_LEVELS, cmake/levels.cmake) has no texts' table: "
      "level${n}/level${n}_texts.h is missing")
  endif()
  string(APPEND includes "#include \"${header}\"\n")
  string(APPEND xs " X(${n})")
  set(declared "")
  set(tables "")
  foreach(name IN LISTS PELMORA_LANGUAGE_TABLE_NAMES)
    string(APPEND declared "extern const Level${n}Texts ${name}Level${n}Texts;\n")
    string(APPEND tables "&${name}Level${n}Texts, ")
  endforeach()
  set(file ${PELMORA_GENERATED_DIR}/levels/level${n}_texts.cpp)
  file(CONFIGURE OUTPUT ${file} @ONLY CONTENT
"// Level ${n}'s table in the language in use, one a language in the order of
// course_languages.h. Made by the build of cmake/levels.cmake.
#include \"${header}\"

#ifndef PELMORA_PAGE_LANGUAGE
${declared}
namespace {
const Level${n}Texts* const Languages[] = {${tables}};
}  // namespace
#else
extern const Level${n}Texts EnglishLevel${n}Texts;
extern Level${n}Texts PageLevel${n}Texts;

namespace {
const Level${n}Texts* const Languages[] = {&EnglishLevel${n}Texts, &PageLevel${n}Texts};
}  // namespace
#endif

const Level${n}Texts& TextsOfLevel${n}() { return *Languages[TextsIndex]; }
")
  list(APPEND PELMORA_LEVEL_TEXTS_FILES ${file})
  list(APPEND PELMORA_LEVEL_ENGLISH_FILES ${PROJECT_SOURCE_DIR}/level${n}/english.cpp)
  list(APPEND PELMORA_LEVEL_ENTRIES_FILES ${PROJECT_SOURCE_DIR}/level${n}/entries.cpp)
endforeach()
file(CONFIGURE OUTPUT ${PELMORA_GENERATED_DIR}/course_levels.h @ONLY CONTENT
"// The course's levels as cmake/levels.cmake lists them (PELMORA_LEVELS):
// each one's texts' table from its folder, and X(n) for each. Made by the
// build from that list.
#pragma once

${includes}
#define PELMORA_COURSE_LEVELS(X)${xs}
")

add_library(pelmora_languages_list INTERFACE)
target_include_directories(pelmora_languages_list INTERFACE ${PELMORA_GENERATED_DIR})
