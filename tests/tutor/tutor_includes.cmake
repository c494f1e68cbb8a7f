# Fails when a tutor file reaches past the platform's public headers:
#  - an include of anything but pelmora/*.h, the standard library, the
#    framework's headers, those of its own folder and the lists the build
#    makes of cmake/levels.cmake (course_languages.h; a relative path into
#    platform/src/ would still build);
#  - an include of a standard header that forbidden.h names (a clock, the
#    console, files, draws of its own, signals, the process);
#  - a name that forbidden.h poisons (getenv, exit, time, printf, ...), in
#    the code, not in comments or texts.
# Each fault is named with its file, line and reason, on every test run.
#
#   cmake -DROOT=<source tree> -DPLATFORM_INCLUDE=<folder of pelmora/>
#         -DFORBIDDEN=<forbidden.h> -DFOLDERS=<patterns, comma-separated>
#         [-DGENERATED=<the build's folder of those lists>] -P tutor_includes.cmake
#
# ROOT holds the tutor's folders (framework/, level1/, ..., languages/) as
# FOLDERS' patterns match them; each file may use the headers of framework/
# and of its own top folder.
include(${CMAKE_CURRENT_LIST_DIR}/../code_only.cmake)

cmake_policy(VERSION 3.18)

# forbidden.h's header lines and poisoned names, each with its reason: the
# comment above its #pragma.
file(STRINGS ${FORBIDDEN} rules)
set(forbidden_headers "")
set(poisoned "")
set(reason "")
set(reason_done TRUE)
foreach(rule IN LISTS rules)
  if(rule MATCHES "^//   header (<[^>]+>) +(.*)$")
    list(APPEND forbidden_headers "${CMAKE_MATCH_1}")
    set("why_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  elseif(rule MATCHES "^// (.*)$")
    if(reason_done)
      set(reason "")
      set(reason_done FALSE)
    endif()
    string(APPEND reason " ${CMAKE_MATCH_1}")
  elseif(rule MATCHES "^#pragma GCC poison (.*)$")
    string(REPLACE " " ";" names "${CMAKE_MATCH_1}")
    string(STRIP "${reason}" stripped)
    foreach(name IN LISTS names)
      list(APPEND poisoned ${name})
      set("why_${name}" "${stripped}")
    endforeach()
    set(reason_done TRUE)
  else()
    set(reason_done TRUE)
  endif()
endforeach()
if(NOT forbidden_headers OR NOT poisoned)
  message(FATAL_ERROR "${FORBIDDEN} names no forbidden headers or no poisoned names")
endif()
list(JOIN poisoned "|" poisoned_names)

string(REPLACE "," ";" patterns "${FOLDERS}")
set(tutor_dirs "")
foreach(pattern IN LISTS patterns)
  file(GLOB found LIST_DIRECTORIES true ${ROOT}/${pattern})
  list(APPEND tutor_dirs ${found})
endforeach()

set(faults "")
foreach(dir IN LISTS tutor_dirs)
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  file(GLOB_RECURSE sources ${dir}/*.cpp ${dir}/*.h)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown ${ROOT} ${source})
    get_filename_component(own ${source} DIRECTORY)
    file(READ ${source} text)
    # One list element a line: the list's own separators and brackets out
    # of the way first (they mean nothing to these checks).
    string(REGEX REPLACE "[][;]" " " text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    set(in_block_comment FALSE)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*(<[^>]*>|\"[^\"]*\")")
        set(target "${CMAKE_MATCH_1}")
        set(fault "not the platform's public headers, the standard library, the framework's or its own")
        if(target IN_LIST forbidden_headers)
          set(fault "${why_${target}}")
        elseif(target MATCHES "^<[a-z_]+>$")
          # A header of the C++ standard library: no folder, no extension.
          set(fault "")
        elseif(target MATCHES "^\"pelmora/([A-Za-z0-9_]+\\.h)\"$")
          if(EXISTS ${PLATFORM_INCLUDE}/pelmora/${CMAKE_MATCH_1})
            set(fault "")
          endif()
        elseif(target MATCHES "^\"([A-Za-z0-9_]+\\.h)\"$")
          if(EXISTS ${ROOT}/framework/${CMAKE_MATCH_1} OR EXISTS ${dir}/${CMAKE_MATCH_1} OR
             EXISTS ${own}/${CMAKE_MATCH_1} OR (GENERATED AND EXISTS ${GENERATED}/${CMAKE_MATCH_1}))
            set(fault "")
          endif()
        endif()
        if(fault)
          string(APPEND faults "${shown}:${number}: #include ${target}: ${fault}\n")
        endif()
        continue()
      endif()
      # The code only: no comments, texts or characters.
      pelmora_code_only(line in_block_comment "")
      while(line MATCHES "(^|[^A-Za-z0-9_])(${poisoned_names})([^A-Za-z0-9_].*)?$")
        set(name "${CMAKE_MATCH_2}")
        set(line "${CMAKE_MATCH_3}")
        string(APPEND faults "${shown}:${number}: ${name}: ${why_${name}}\n")
      endwhile()
    endforeach()
  endforeach()
endforeach()
if(faults)
  # As they are, one a line: an error's message would be wrapped.
  message(NOTICE "${faults}")
  message(FATAL_ERROR "Tutor files reach only the platform's public headers (pelmora/*.h), "
                      "the standard library but for forbidden.h's headers and names, "
                      "the framework's and their own headers.")
endif()
