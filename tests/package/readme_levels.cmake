# README's table of the levels says what the build says: one row per level
# of PELMORA_LEVELS, in its order, each with the program's name and the
# level's line.
#
#   cmake -DSOURCE=<source dir> -P readme_levels.cmake
include(${SOURCE}/cmake/levels.cmake)
file(STRINGS ${SOURCE}/README.md rows REGEX "^\\| [0-9]+ \\| `pelmora")
set(wanted "")
foreach(n IN LISTS PELMORA_LEVELS)
  list(APPEND wanted "| ${n} | `pelmora${n}` | ${PELMORA_LEVEL_ABOUT_${n}} |")
endforeach()
list(LENGTH rows found)
list(LENGTH wanted expected)
if(NOT found EQUAL expected)
  message(FATAL_ERROR "README.md's table has ${found} levels, the build ${expected}")
endif()
foreach(row want IN ZIP_LISTS rows wanted)
  string(FIND "${row}" "${want}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "README.md's table has\n  ${row}\nwhere the build says\n  ${want} ...")
  endif()
endforeach()
