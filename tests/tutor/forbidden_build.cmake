# The build side of the tutor's boundary: a fixture put after forbidden.h,
# as every tutor file is, either fails to compile on a poisoned name (one
# that reaches round the platform) or compiles (one that keeps to it).
#
#   cmake -DCOMPILER=<c++ compiler> -DFORBIDDEN=<forbidden.h>
#         -DPLATFORM_INCLUDE=<folder of pelmora/> -DFIXTURE=<file.cpp>
#         -DEXPECT=refused|builds -P forbidden_build.cmake
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only -include ${FORBIDDEN}
          -I ${PLATFORM_INCLUDE} ${FIXTURE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(EXPECT STREQUAL "refused")
  if(status EQUAL 0)
    message(FATAL_ERROR "${FIXTURE} builds, but it reaches round the platform")
  elseif(NOT out MATCHES "poisoned")
    message(FATAL_ERROR "${FIXTURE} fails, but not on a poisoned name:\n${out}")
  endif()
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "${FIXTURE} keeps to the platform, but does not build:\n${out}")
endif()
