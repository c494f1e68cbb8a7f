# Writes the AppStream metainfo. Screenshots need web addresses, so they are
# given only when HOMEPAGE is known: the pictures `make snapshots` makes, as
# published under HOMEPAGE/screenshots/.
#
# From CMake: include() this file and call pelmora_write_metainfo.
# As a script: cmake -DOUT=... -DID=... -DHOMEPAGE=... -P metainfo.cmake
include(${CMAKE_CURRENT_LIST_DIR}/releases.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/levels.cmake)

set(PELMORA_SUMMARY "Graphical course on fractions for young pupils")
# A summary in each of the course's other languages (PELMORA_TRANSLATIONS),
# and the description in description.<code>.
set(PELMORA_SUMMARY_de "Grafischer Kurs über Brüche für junge Schüler")
set(PELMORA_SUMMARY_fr "Cours graphique sur les fractions pour les jeunes élèves")
set(PELMORA_SUMMARY_es "Curso gráfico de fracciones para alumnos pequeños")

# A description file, the levels' lines filled in where it says @LEVELS_TEXT@
# (the English one; a translation keeps its own words).
function(pelmora_read_description file out)
  file(READ ${file} text)
  pelmora_levels_sentence("Level N" " " sentence)
  pelmora_wrap("${sentence}" LEVELS_TEXT)
  string(CONFIGURE "${text}" text @ONLY)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The paragraphs of a description file as <p> elements, of language `lang`
# (none for English).
function(pelmora_description_xml file lang out)
  pelmora_read_description(${file} text)
  # A semicolon would split CMake's list of paragraphs: kept aside meanwhile.
  string(ASCII 31 aside)
  string(REPLACE ";" "${aside}" text "${text}")
  string(REGEX REPLACE "\n\n+" ";" paragraphs "${text}")
  set(attribute "")
  if(lang)
    set(attribute " xml:lang=\"${lang}\"")
  endif()
  set(xml "")
  foreach(paragraph IN LISTS paragraphs)
    string(STRIP "${paragraph}" paragraph)
    pelmora_xml_escape("${paragraph}" paragraph)
    string(REPLACE "${aside}" ";" paragraph "${paragraph}")
    string(REPLACE "\n" " " paragraph "${paragraph}")
    string(APPEND xml "    <p${attribute}>${paragraph}</p>\n")
  endforeach()
  set(${out} "${xml}" PARENT_SCOPE)
endfunction()

function(pelmora_write_metainfo out id homepage)
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(ID ${id})
  set(SUMMARY_XML "  <summary>${PELMORA_SUMMARY}</summary>\n")
  pelmora_description_xml(${here}/description "" DESCRIPTION_XML)
  foreach(lang IN LISTS PELMORA_TRANSLATIONS)
    if(NOT DEFINED PELMORA_SUMMARY_${lang} OR NOT EXISTS ${here}/description.${lang})
      message(FATAL_ERROR "The language ${lang} (PELMORA_LANGUAGES, cmake/levels.cmake) has no "
        "summary for the metainfo (PELMORA_SUMMARY_${lang}, packaging/metainfo.cmake) or no "
        "description (packaging/description.${lang})")
    endif()
    string(APPEND SUMMARY_XML "  <summary xml:lang=\"${lang}\">${PELMORA_SUMMARY_${lang}}</summary>\n")
    pelmora_description_xml(${here}/description.${lang} ${lang} translated)
    string(APPEND DESCRIPTION_XML "${translated}")
  endforeach()

  set(URL_XML "")
  set(SCREENSHOTS_XML "")
  if(homepage)
    string(REGEX REPLACE "/+$" "" homepage "${homepage}")
    set(URL_XML "  <url type=\"homepage\">${homepage}/</url>\n")
    string(APPEND SCREENSHOTS_XML "  <screenshots>\n")
    foreach(n IN LISTS PELMORA_LEVELS)
      set(type "")
      if(n EQUAL 1)
        set(type " type=\"default\"")
      endif()
      # "Level 2 – The fraction of one object cut into sections", and so
      # in each language.
      pelmora_xml_escape("${PELMORA_LEVEL_WORD} ${n} – ${PELMORA_LEVEL_ABOUT_${n}}" caption)
      set(captions "      <caption>${caption}</caption>\n")
      foreach(lang IN LISTS PELMORA_TRANSLATIONS)
        string(SUBSTRING "${PELMORA_LEVEL_WORD_${lang}}" 0 1 first)
        string(SUBSTRING "${PELMORA_LEVEL_WORD_${lang}}" 1 -1 rest)
        string(TOUPPER "${first}" first)
        pelmora_xml_escape("${first}${rest} ${n} – ${PELMORA_LEVEL_ABOUT_${n}_${lang}}" caption)
        string(APPEND captions "      <caption xml:lang=\"${lang}\">${caption}</caption>\n")
      endforeach()
      string(APPEND SCREENSHOTS_XML
        "    <screenshot${type}>\n"
        "${captions}"
        "      <image type=\"source\" width=\"640\" height=\"480\">${homepage}/screenshots/level${n}.png</image>\n"
        "    </screenshot>\n")
    endforeach()
    string(APPEND SCREENSHOTS_XML "  </screenshots>\n")
  endif()

  set(LAUNCHABLES_XML "")
  set(BINARIES_XML "")
  foreach(n IN LISTS PELMORA_LEVELS)
    string(APPEND LAUNCHABLES_XML "  <launchable type=\"desktop-id\">pelmora${n}.desktop</launchable>\n")
    string(APPEND BINARIES_XML "    <binary>pelmora${n}</binary>\n")
  endforeach()

  pelmora_read_releases(${here}/releases)
  set(RELEASES_XML "")
  foreach(version IN LISTS PELMORA_RELEASES)
    string(APPEND RELEASES_XML
      "    <release version=\"${version}\" date=\"${PELMORA_RELEASE_DATE_${version}}\">\n"
      "      <description>\n        <ul>\n")
    foreach(note IN LISTS PELMORA_RELEASE_NOTES_${version})
      pelmora_xml_escape("${note}" note)
      string(APPEND RELEASES_XML "          <li>${note}</li>\n")
    endforeach()
    string(APPEND RELEASES_XML "        </ul>\n      </description>\n    </release>\n")
  endforeach()

  configure_file(${here}/pelmora.metainfo.xml.in ${out} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  pelmora_write_metainfo("${OUT}" "${ID}" "${HOMEPAGE}")
endif()
