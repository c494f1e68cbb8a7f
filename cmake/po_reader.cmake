# Reads a gettext catalogue (po/<code>.po) or the template: its entries in
# order, each by its msgctxt. A fuzzy entry, an empty one and one whose
# English (msgid) is not the template's are not taken: the English is
# shown in their place.
#
# pelmora_read_po(file prefix) sets, in the caller's scope:
#   <prefix>_CONTEXTS      the contexts, in the file's order
#   <prefix>_ID_<context>  the msgid and <prefix>_STR_<context> the msgstr,
#                          each as written in the file, its escapes kept
#                          (a PO string's escapes are C's)
#   <prefix>_FUZZY         the contexts marked fuzzy
# A semicolon or a bracket of a text is kept as a control character
# meanwhile (CMake's lists would split at the one and pair the others):
# pelmora_po_written gives the string back as written, pelmora_po_text the
# text itself.

cmake_policy(VERSION 3.18)
string(ASCII 31 PELMORA_PO_ASIDE)
string(ASCII 29 PELMORA_PO_OPEN)
string(ASCII 30 PELMORA_PO_CLOSE)

function(pelmora_read_po file prefix)
  file(READ ${file} content)
  string(REPLACE ";" "${PELMORA_PO_ASIDE}" content "${content}")
  string(REPLACE "[" "${PELMORA_PO_OPEN}" content "${content}")
  string(REPLACE "]" "${PELMORA_PO_CLOSE}" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(contexts "")
  set(fuzzy_contexts "")
  set(fuzzy FALSE)
  set(context "")
  set(field "")
  set(id "")
  set(str "")
  macro(pelmora_po_finish)
    if(NOT context STREQUAL "")
      list(APPEND contexts "${context}")
      set(${prefix}_ID_${context} "${id}" PARENT_SCOPE)
      set(${prefix}_STR_${context} "${str}" PARENT_SCOPE)
      if(entry_fuzzy)
        list(APPEND fuzzy_contexts "${context}")
      endif()
    endif()
    set(context "")
    set(id "")
    set(str "")
    set(field "")
  endmacro()
  foreach(line IN LISTS lines)
    if(line MATCHES "^#,.*fuzzy")
      pelmora_po_finish()
      set(fuzzy TRUE)
    elseif(line MATCHES "^#~")
      pelmora_po_finish()
      set(fuzzy FALSE)
    elseif(line MATCHES "^msgctxt \"(.*)\"$")
      pelmora_po_finish()
      set(entry_fuzzy ${fuzzy})
      set(fuzzy FALSE)
      set(context "${CMAKE_MATCH_1}")
      set(field context)
    elseif(line MATCHES "^msgid \"(.*)\"$")
      if(NOT field STREQUAL "context")
        pelmora_po_finish()
        set(entry_fuzzy ${fuzzy})
        set(fuzzy FALSE)
      endif()
      set(id "${CMAKE_MATCH_1}")
      set(field id)
    elseif(line MATCHES "^msgstr \"(.*)\"$")
      set(str "${CMAKE_MATCH_1}")
      set(field str)
    elseif(line MATCHES "^\"(.*)\"$" AND field)
      string(APPEND ${field} "${CMAKE_MATCH_1}")
    elseif(line STREQUAL "")
      pelmora_po_finish()
    endif()
  endforeach()
  pelmora_po_finish()
  set(${prefix}_CONTEXTS "${contexts}" PARENT_SCOPE)
  set(${prefix}_FUZZY "${fuzzy_contexts}" PARENT_SCOPE)
endfunction()

# A string as the file writes it made its text: the escapes of quotes,
# backslashes, tabs and new lines resolved, semicolons and brackets given
# back.
function(pelmora_po_text written out)
  string(REPLACE "\\\\" "${PELMORA_PO_ASIDE}b" text "${written}")
  string(REPLACE "\\\"" "\"" text "${text}")
  string(REPLACE "\\n" "\n" text "${text}")
  string(REPLACE "\\t" "\t" text "${text}")
  string(REPLACE "${PELMORA_PO_ASIDE}b" "\\" text "${text}")
  pelmora_po_written("${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A string as the file writes it, its escapes kept (as a C, C++ or
# JavaScript literal takes them), its semicolons and brackets given back.
function(pelmora_po_written written out)
  string(REPLACE "${PELMORA_PO_OPEN}" "[" text "${written}")
  string(REPLACE "${PELMORA_PO_CLOSE}" "]" text "${text}")
  string(REPLACE "${PELMORA_PO_ASIDE}" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A language's texts: its catalogue read against the template. For each of
# the template's contexts, <prefix>_<context> is the language's text as
# written (escaped), the English where the catalogue has none that is
# right; <prefix>_ENGLISH_COUNT says how many those are, and
# <prefix>_ENGLISH_LIST which.
function(pelmora_language_texts pot po prefix)
  pelmora_read_po(${pot} pot)
  pelmora_read_po(${po} po)
  set(english "")
  foreach(context IN LISTS pot_CONTEXTS)
    set(text "${pot_ID_${context}}")
    if(context IN_LIST po_CONTEXTS AND NOT context IN_LIST po_FUZZY
       AND NOT "${po_STR_${context}}" STREQUAL ""
       AND "${po_ID_${context}}" STREQUAL "${pot_ID_${context}}")
      set(text "${po_STR_${context}}")
    else()
      list(APPEND english "${context}")
    endif()
    set(${prefix}_${context} "${text}" PARENT_SCOPE)
  endforeach()
  list(LENGTH english count)
  set(${prefix}_CONTEXTS "${pot_CONTEXTS}" PARENT_SCOPE)
  set(${prefix}_ENGLISH_COUNT ${count} PARENT_SCOPE)
  set(${prefix}_ENGLISH_LIST "${english}" PARENT_SCOPE)
endfunction()
