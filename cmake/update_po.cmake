# Brings every catalogue, po/*.po, to the template po/pelmora.pot (make
# update-po, after make pot): a text the English no longer has goes
# obsolete, a new one comes untranslated, and one whose English changed is
# marked fuzzy with the English it was translated from beside it (#|), so
# that the course shows the English there until a translator mends it.
#   cmake -DPO_DIR=po -P cmake/update_po.cmake
#
# msgmerge alone finds a changed text's old translation only when the two
# English texts look alike; every text here is named by its place
# (msgctxt), so the translation of the same place is carried over first.
cmake_minimum_required(VERSION 3.18)
include(${CMAKE_CURRENT_LIST_DIR}/po_reader.cmake)
if(NOT PO_DIR)
  set(PO_DIR ${CMAKE_CURRENT_LIST_DIR}/../po)
endif()
find_program(MSGMERGE msgmerge REQUIRED)
find_program(MSGCAT msgcat REQUIRED)
pelmora_read_po(${PO_DIR}/pelmora.pot pot)
file(GLOB catalogues ${PO_DIR}/*.po)
foreach(po IN LISTS catalogues)
  pelmora_read_po(${po} old)
  set(moved "")
  foreach(context IN LISTS old_CONTEXTS)
    if(context IN_LIST pot_CONTEXTS AND NOT "${old_STR_${context}}" STREQUAL ""
       AND NOT "${old_ID_${context}}" STREQUAL "${pot_ID_${context}}")
      foreach(part context old_ID_${context} pot_ID_${context} old_STR_${context})
        pelmora_po_written("${${part}}" written_${part})
      endforeach()
      string(APPEND moved "\n#, fuzzy\n#| msgid \"${written_old_ID_${context}}\"\n"
        "msgctxt \"${written_context}\"\nmsgid \"${written_pot_ID_${context}}\"\n"
        "msgstr \"${written_old_STR_${context}}\"\n")
    endif()
  endforeach()
  set(input ${po})
  if(moved)
    file(WRITE ${po}.moved "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n${moved}")
    execute_process(COMMAND ${MSGCAT} --use-first -o ${po}.input ${po} ${po}.moved
                    RESULT_VARIABLE failed)
    file(REMOVE ${po}.moved)
    if(failed)
      message(FATAL_ERROR "msgcat could not carry ${po}'s changed texts over")
    endif()
    set(input ${po}.input)
  endif()
  execute_process(
    COMMAND ${MSGMERGE} --quiet --previous -o ${po}.new ${input} ${PO_DIR}/pelmora.pot
    RESULT_VARIABLE failed)
  file(REMOVE ${po}.input)
  if(failed)
    message(FATAL_ERROR "msgmerge could not bring ${po} to the template")
  endif()
  file(RENAME ${po}.new ${po})
endforeach()
