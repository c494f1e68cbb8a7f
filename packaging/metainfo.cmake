# Writes the AppStream metainfo. Screenshots need web addresses, so they are
# given only when HOMEPAGE is known: the pictures `make snapshots` makes, as
# published under HOMEPAGE/screenshots/.
#
# From CMake: include() this file and call pelmora_write_metainfo.
# As a script: cmake -DOUT=... -DID=... -DHOMEPAGE=... -P metainfo.cmake
include(${CMAKE_CURRENT_LIST_DIR}/releases.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/levels.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/po_reader.cmake)

set(PELMORA_SUMMARY "Graphical course on fractions for young pupils")
# Each screenshot's caption: {n} the level's number, {about} its line.
set(PELMORA_SCREENSHOT_CAPTION "${PELMORA_LEVEL_WORD} {n} – {about}")

# The languages' names in one English list: "English, German and French".
function(pelmora_languages_list out)
  set(names "")
  foreach(code IN LISTS PELMORA_LANGUAGES)
    list(APPEND names "${PELMORA_LANGUAGE_NAME_${code}}")
  endforeach()
  list(POP_BACK names last)
  list(JOIN names ", " text)
  if(text)
    set(text "${text} and ")
  endif()
  set(${out} "${text}${last}" PARENT_SCOPE)
endfunction()

# A description file, the levels' lines filled in where it says @LEVELS_TEXT@
# (the English one; a translation keeps its own words).
function(pelmora_read_description file out)
  file(READ ${file} text)
  pelmora_levels_sentence("Level N" " " sentence)
  pelmora_wrap("${sentence}" LEVELS_TEXT)
  # Wrapped as the levels' sentence is: the list grows with the languages.
  pelmora_languages_list(languages)
  pelmora_wrap("${languages}" LANGUAGES_TEXT)
  string(CONFIGURE "${text}" text @ONLY)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Paragraphs as <p> elements, of language `lang` (none for English).
function(pelmora_paragraphs_xml paragraphs lang out)
  set(attribute "")
  if(lang)
    set(attribute " xml:lang=\"${lang}\"")
  endif()
  set(xml "")
  foreach(paragraph IN LISTS paragraphs)
    string(STRIP "${paragraph}" paragraph)
    pelmora_xml_escape("${paragraph}" paragraph)
    string(REPLACE "${PELMORA_PO_ASIDE}" ";" paragraph "${paragraph}")
    string(REPLACE "\n" " " paragraph "${paragraph}")
    string(APPEND xml "    <p${attribute}>${paragraph}</p>\n")
  endforeach()
  set(${out} "${xml}" PARENT_SCOPE)
endfunction()

# The English description file's paragraphs as <p> elements.
function(pelmora_description_xml file out)
  pelmora_read_description(${file} text)
  # A semicolon would split CMake's list of paragraphs: kept aside meanwhile.
  string(REPLACE ";" "${PELMORA_PO_ASIDE}" text "${text}")
  string(REGEX REPLACE "\n\n+" ";" paragraphs "${text}")
  pelmora_paragraphs_xml("${paragraphs}" "" xml)
  set(${out} "${xml}" PARENT_SCOPE)
endfunction()

# A translation's text of the metainfo, from its catalogue as the build read
# it (cmake/catalogues.cmake), or read here when this file runs as a script.
function(pelmora_metainfo_text lang context out)
  if(NOT DEFINED PO_${lang}_CONTEXTS)
    set(po_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../po)
    pelmora_language_texts(${po_dir}/pelmora.pot ${po_dir}/${lang}.po PO_${lang})
    foreach(name IN LISTS PO_${lang}_CONTEXTS)
      set(PO_${lang}_${name} "${PO_${lang}_${name}}" PARENT_SCOPE)
    endforeach()
    set(PO_${lang}_CONTEXTS "${PO_${lang}_CONTEXTS}" PARENT_SCOPE)
  endif()
  pelmora_po_text("${PO_${lang}_${context}}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(pelmora_write_metainfo out id homepage)
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(ID ${id})
  set(SUMMARY_XML "  <summary>${PELMORA_SUMMARY}</summary>\n")
  pelmora_description_xml(${here}/description DESCRIPTION_XML)
  string(REGEX MATCHALL "<p>" english_paragraphs "${DESCRIPTION_XML}")
  list(LENGTH english_paragraphs paragraph_count)
  # The languages, each by its own name, in the translations' description.
  set(names "English")
  foreach(lang IN LISTS PELMORA_TRANSLATIONS)
    pelmora_metainfo_text(${lang} page.languageName name)
    list(APPEND names "${name}")
  endforeach()
  list(JOIN names ", " names)
  foreach(lang IN LISTS PELMORA_TRANSLATIONS)
    pelmora_metainfo_text(${lang} metainfo.summary summary)
    pelmora_xml_escape("${summary}" summary)
    string(APPEND SUMMARY_XML "  <summary xml:lang=\"${lang}\">${summary}</summary>\n")
    set(paragraphs "")
    foreach(p RANGE 1 ${paragraph_count})
      pelmora_metainfo_text(${lang} description.paragraph${p} paragraph)
      string(REPLACE "{languages}" "${names}" paragraph "${paragraph}")
      string(REPLACE ";" "${PELMORA_PO_ASIDE}" paragraph "${paragraph}")
      list(APPEND paragraphs "${paragraph}")
    endforeach()
    pelmora_paragraphs_xml("${paragraphs}" ${lang} translated)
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
      string(REPLACE "{n}" "${n}" caption "${PELMORA_SCREENSHOT_CAPTION}")
      string(REPLACE "{about}" "${PELMORA_LEVEL_ABOUT_${n}}" caption "${caption}")
      pelmora_xml_escape("${caption}" caption)
      set(captions "      <caption>${caption}</caption>\n")
      foreach(lang IN LISTS PELMORA_TRANSLATIONS)
        pelmora_metainfo_text(${lang} metainfo.caption caption)
        pelmora_metainfo_text(${lang} level${n}.about about)
        string(REPLACE "{n}" "${n}" caption "${caption}")
        string(REPLACE "{about}" "${about}" caption "${caption}")
        pelmora_xml_escape("${caption}" caption)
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
