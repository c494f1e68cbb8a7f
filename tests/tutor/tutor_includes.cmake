# Fails when a tutor file includes anything but the platform's public headers
# (pelmora/*.h), the standard library, the framework's headers and those of
# its own level. Such an include still builds (a relative path reaches the
# platform's core), so it is checked here, on every test run.
#
#   cmake -DROOT=<source tree> -DPLATFORM_INCLUDE=<folder of pelmora/> -P tutor_includes.cmake
#
# ROOT holds framework/, level1/, level2/, ... and languages/; each file may use the
# headers of framework/ and of its own folder.
file(GLOB tutor_dirs LIST_DIRECTORIES true ${ROOT}/framework ${ROOT}/level* ${ROOT}/languages)
set(faults "")
foreach(dir ${tutor_dirs})
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  file(GLOB_RECURSE sources ${dir}/*.cpp ${dir}/*.h)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" target "${line}")
      string(REGEX MATCH "^(<[^>]*>|\"[^\"]*\")" target "${target}")
      set(allowed FALSE)
      if(target MATCHES "^<[a-z_]+>$")
        # A header of the C++ standard library: no folder, no extension.
        set(allowed TRUE)
      elseif(target MATCHES "^\"pelmora/([A-Za-z0-9_]+\\.h)\"$")
        if(EXISTS ${PLATFORM_INCLUDE}/pelmora/${CMAKE_MATCH_1})
          set(allowed TRUE)
        endif()
      elseif(target MATCHES "^\"([A-Za-z0-9_]+\\.h)\"$")
        if(EXISTS ${ROOT}/framework/${CMAKE_MATCH_1} OR EXISTS ${dir}/${CMAKE_MATCH_1})
          set(allowed TRUE)
        endif()
      endif()
      if(NOT allowed)
        file(RELATIVE_PATH shown ${ROOT} ${source})
        string(APPEND faults "${shown}: #include ${target}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Tutor files may include only pelmora/*.h, the standard library, "
                      "the framework's and their own level's headers:\n${faults}")
endif()
