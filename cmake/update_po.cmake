# Brings every catalogue, po/*.po, to the template po/pelmora.pot (make
# update-po, after make pot): a text the English no longer has goes
# obsolete, a new one comes untranslated, and one whose English changed is
# marked fuzzy with the English it was translated from beside it (#|), so
# that the course shows the English there until a translator mends it.
#   cmake -DPO_DIR=po -P cmake/update_po.cmake
cmake_minimum_required(VERSION 3.18)
if(NOT PO_DIR)
  set(PO_DIR ${CMAKE_CURRENT_LIST_DIR}/../po)
endif()
find_program(MSGMERGE msgmerge REQUIRED)
file(GLOB catalogues ${PO_DIR}/*.po)
foreach(po IN LISTS catalogues)
  execute_process(
    COMMAND ${MSGMERGE} --quiet --update --backup=none --previous ${po} ${PO_DIR}/pelmora.pot
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "msgmerge could not bring ${po} to the template")
  endif()
endforeach()
