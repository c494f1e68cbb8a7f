# README's row of PELMORA_LANGUAGE names the build's languages: each code of
# PELMORA_LANGUAGES, in its order, with its English name, and no other.
#
#   cmake -DSOURCE=<source dir> -P readme_languages.cmake
include(${SOURCE}/cmake/levels.cmake)
file(STRINGS ${SOURCE}/README.md rows REGEX "^\\| `PELMORA_LANGUAGE` \\|")
list(LENGTH rows found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "README.md has ${found} rows of PELMORA_LANGUAGE in its settings, not one")
endif()
set(wanted "")
foreach(code IN LISTS PELMORA_LANGUAGES)
  list(APPEND wanted "`${code}` (${PELMORA_LANGUAGE_NAME_${code}})")
endforeach()
list(JOIN wanted ", " wanted)
set(wanted "| `PELMORA_LANGUAGE` | the course's language: ${wanted} |")
string(FIND "${rows}" "${wanted}" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "README.md's row of PELMORA_LANGUAGE is\n  ${rows}\nwhere the build's "
    "languages (cmake/levels.cmake) make it\n  ${wanted} ...")
endif()
