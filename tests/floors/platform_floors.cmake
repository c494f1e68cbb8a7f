# Fails when a file of the platform reaches a floor it must not. The floors,
# from the bottom:
#  - the core (the sources of pelmora_core and their headers, and the
#    headers in src/ that have no source of their own): the machine's
#    pieces, which reach nothing above them, neither the backends' interface
#    (backend.h) nor the machine that owns them;
#  - the backends, one folder each beside src/ (headless/, sdl/, web/): they
#    reach the core's pieces they show and fill and the interface, never the
#    machine (the operations' floor) nor the files a run writes, which are
#    the machine's (below: `writers`), nor another backend;
#  - the machine and the operations the tutor calls (every other file of
#    src/), which may reach all of them.
# And nothing but the making of the machine, and the settings that read the
# value, tells backends apart by the display setting (PELMORA_VIDEO): a core
# or backend that must know something of the backend asks it (backend.h).
# Each fault is named with its file, line and reason.
#
#   cmake -DROOT=<the platform folder> -DCORE=<pelmora_core's sources, comma-separated>
#         -P platform_floors.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../code_only.cmake)

cmake_policy(VERSION 3.18)

# The core's headers of the files a run writes: the machine writes them,
# through its own calls, so that they stay whole whatever ends the run.
set(writers trace.h wav_writer.h wav_file.h incomplete_files.h)
# The interface between the backends and the machine.
set(interface backend.h)
# Where the display setting's values are read and acted on.
set(tells_backends_apart settings.h settings.cpp machine.cpp)

string(REPLACE "," ";" core_sources "${CORE}")
set(core_stems "")
foreach(source IN LISTS core_sources)
  get_filename_component(stem ${source} NAME_WE)
  list(APPEND core_stems ${stem})
endforeach()
if(NOT core_stems)
  message(FATAL_ERROR "No sources of the core given (CORE)")
endif()

# The floor of a file of src/: its source's, or the core's for a header
# without one.
function(floor_of_src name out)
  get_filename_component(stem ${name} NAME_WE)
  if(name IN_LIST interface)
    set(${out} interface PARENT_SCOPE)
  elseif(stem IN_LIST core_stems OR (name MATCHES "\\.h$" AND NOT EXISTS ${ROOT}/src/${stem}.cpp))
    set(${out} core PARENT_SCOPE)
  else()
    set(${out} machine PARENT_SCOPE)
  endif()
endfunction()

file(GLOB folders LIST_DIRECTORIES true ${ROOT}/*)
set(faults "")
foreach(folder IN LISTS folders)
  get_filename_component(folder_name ${folder} NAME)
  if(NOT IS_DIRECTORY ${folder} OR folder_name STREQUAL "include")
    continue()
  endif()
  file(GLOB_RECURSE sources ${folder}/*.cpp ${folder}/*.h)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown ${ROOT} ${source})
    get_filename_component(name ${source} NAME)
    get_filename_component(own ${source} DIRECTORY)
    if(folder_name STREQUAL "src")
      floor_of_src(${name} floor)
    else()
      set(floor backend)
    endif()
    file(READ ${source} text)
    string(REGEX REPLACE "[][;]" " " text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    set(in_block_comment FALSE)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
        set(target "${CMAKE_MATCH_1}")
        set(fault "")
        if(target MATCHES "^pelmora/")
          # The tutor's headers: every floor may declare what it defines.
        elseif(target MATCHES "/")
          set(fault "a path into another folder: each floor reaches the ones below by their headers' names")
        elseif(EXISTS ${own}/${target} AND NOT folder_name STREQUAL "src")
          # A backend's own header.
        elseif(EXISTS ${ROOT}/src/${target})
          floor_of_src(${target} reached)
          if(floor STREQUAL "core" AND reached STREQUAL "interface")
            set(fault "the core reaches the backends' interface: what it needs of a backend it is given")
          elseif(floor MATCHES "^(core|interface)$" AND reached STREQUAL "machine")
            set(fault "the core reaches the machine above it: what it needs of the machine it is given")
          elseif(floor STREQUAL "backend" AND reached STREQUAL "machine")
            set(fault "a backend reaches the machine: it is given its settings, frame and key buffer, and reports through backend.h")
          elseif(floor STREQUAL "backend" AND target IN_LIST writers)
            set(fault "a backend reaches the files a run writes, which are the machine's")
          endif()
        endif()
        # Anything else is the build's (course_languages.h) or a system's.
        if(fault)
          string(APPEND faults "${shown}:${number}: #include \"${target}\": ${fault}\n")
        endif()
        continue()
      endif()
      # The code only: no comments or texts, but for the display setting's
      # values, kept as @value@.
      pelmora_code_only(line in_block_comment "headless|display|sdl")
      if(name IN_LIST tells_backends_apart AND folder_name STREQUAL "src")
        continue()
      endif()
      if(line MATCHES "(^|[^A-Za-z0-9_])kVideo[A-Za-z0-9_]*" OR
         line MATCHES "(\\.|->)video([^A-Za-z0-9_]|$)" OR
         line MATCHES "(==|!=)[ \t]*@[a-z]+@" OR line MATCHES "@[a-z]+@[ \t]*(==|!=)")
        string(APPEND faults "${shown}:${number}: the display setting: only the making of the machine tells backends apart; ask the backend\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(NOTICE "${faults}")
  message(FATAL_ERROR "The platform's floors: the core reaches nothing above it, a backend "
                      "only the core's pieces and backend.h, and only the making of the "
                      "machine tells backends apart.")
endif()
