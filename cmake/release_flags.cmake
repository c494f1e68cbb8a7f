# The programs as released: built with the flags Debian builds its own
# packages with (dpkg-buildflags with hardening=+all: stack protector,
# _FORTIFY_SOURCE, format security, PIE, RELRO and bind-now), and with the
# folders of the source and the build left out of what is compiled, so that
# the same source gives the same programs, build-id included, wherever it is
# built. Off for the browser, the fuzzers and the sanitizers' build, and for
# a build without optimisation, which _FORTIFY_SOURCE needs.
set(release_flags_default ON)
if(EMSCRIPTEN OR PELMORA_FUZZ OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(release_flags_default OFF)
endif()
option(PELMORA_RELEASE_FLAGS "Build with Debian's hardening flags and without the build's folders"
       ${release_flags_default})

# Debian's name for the Linux architecture cross built for (CMake names it as
# uname does); empty for the machine's own.
set(PELMORA_DEBIAN_ARCH "")
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL Linux)
  set(debian_arch_of_aarch64 arm64)
  set(debian_arch_of_x86_64 amd64)
  set(PELMORA_DEBIAN_ARCH ${debian_arch_of_${CMAKE_SYSTEM_PROCESSOR}})
  if(NOT PELMORA_DEBIAN_ARCH)
    message(FATAL_ERROR "No Debian architecture is known for ${CMAKE_SYSTEM_PROCESSOR}")
  endif()
endif()

if(PELMORA_RELEASE_FLAGS)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags (package dpkg-dev) gives the release flags: "
                        "install it, or configure with -DPELMORA_RELEASE_FLAGS=OFF")
  endif()
  # The optimisation is the build type's; the file prefix maps are ours,
  # as dpkg-buildflags would map only the folder it runs in.
  set(buildflags_env DEB_BUILD_MAINT_OPTIONS=hardening=+all\ reproducible=-fixfilepath,-fixdebugpath)
  if(PELMORA_DEBIAN_ARCH)
    list(APPEND buildflags_env DEB_HOST_ARCH=${PELMORA_DEBIAN_ARCH})
  endif()
  foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${buildflags_env} ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    string(REGEX REPLACE "(^| )(-g|-O[0-9sgz]?)( |$)" " " flags " ${flags} ")
    string(REGEX REPLACE "(^| )(-g|-O[0-9sgz]?)( |$)" " " flags "${flags}")
    string(STRIP "${flags}" release_${kind})
  endforeach()
  set(prefix_maps "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
  string(APPEND CMAKE_C_FLAGS " ${release_CPPFLAGS} ${release_CFLAGS} ${prefix_maps}")
  string(APPEND CMAKE_CXX_FLAGS " ${release_CPPFLAGS} ${release_CXXFLAGS} ${prefix_maps}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${release_LDFLAGS}")
endif()
