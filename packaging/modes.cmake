# Run by cpack once the package's files are staged, before they are packed
# (CPACK_PRE_BUILD_SCRIPTS): every folder 0755, every program 0755 and every
# other file 0644, whatever the builder's umask. Folders that install makes
# on its way are made with the umask's modes (0750 under 0027, 0775 under
# 0002); installed, they would keep pupils' accounts out of the menus, the
# icons and the docs, and the package would differ with the umask alone.
if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}")
  message(FATAL_ERROR "No staged package at \"${CPACK_TEMPORARY_DIRECTORY}\"")
endif()
function(set_modes mode)
  execute_process(COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" ${ARGN} -exec chmod ${mode} {} +
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not set the staged package's modes (${ARGN}: ${mode})")
  endif()
endfunction()
set_modes(0755 -type d)
set_modes(0755 -type f -perm /111)
set_modes(0644 -type f ! -perm /111)
