# The course's catalogues, po/<code>.po, one a language of
# PELMORA_LANGUAGES but English, made from one template, po/pelmora.pot.
#
# The build takes each catalogue's texts at configure time: the course's
# tables (<build>/generated/languages/<code>.cpp), the full screen's hint
# (key_hints.inc), and for the desktop entries, the metainfo and the site
# the variables PO_<code>_<context>, each text as the catalogue writes it
# (cmake/po_reader.cmake). A text the catalogue lacks, or has fuzzy, is the
# English, and the configuring says how many there are.
#
# make pot: the template made again of the English texts (the tool
# course_catalogue reads the course's tables, the hint and the page's words;
# what CMake keeps is written for it here, a line a text).
# make update-po: msgmerge brings every catalogue to the template, an
# English text that changed marked fuzzy.

set(PELMORA_PO_DIR ${PROJECT_SOURCE_DIR}/po)
set(PELMORA_POT ${PELMORA_PO_DIR}/pelmora.pot)
include(${CMAKE_CURRENT_LIST_DIR}/po_reader.cmake)
include(${PROJECT_SOURCE_DIR}/packaging/metainfo.cmake)

# The English texts CMake keeps, with the file each comes from (the
# entry's reference: none of these is drawn by the fonts) and the note it
# carries for the translator: context, reference, note and text on a line,
# tab-separated, "\n" for a new line.
set(cmake_texts "")
function(pelmora_catalogue_text context reference note text)
  foreach(part note text)
    string(REPLACE "\n" "\\n" ${part} "${${part}}")
  endforeach()
  set(cmake_texts "${cmake_texts}${context}\t${reference}\t${note}\t${text}\n" PARENT_SCOPE)
endfunction()

foreach(n IN LISTS PELMORA_LEVELS)
  pelmora_catalogue_text(level${n}.about cmake/levels.cmake
    "What Level ${n} teaches, in one line with no full stop: the desktop menu's comment, the web page's list of levels and the metainfo's screenshot caption."
    "${PELMORA_LEVEL_ABOUT_${n}}")
endforeach()
file(STRINGS ${PROJECT_SOURCE_DIR}/data/pelmora.desktop.in generic_name REGEX "^GenericName=")
file(STRINGS ${PROJECT_SOURCE_DIR}/data/pelmora.desktop.in keywords REGEX "^Keywords=")
string(REGEX REPLACE "^[^=]*=" "" generic_name "${generic_name}")
string(REGEX REPLACE "^[^=]*=" "" keywords "${keywords}")
# file(STRINGS) keeps a line's semicolons escaped, as a list element.
string(REPLACE "\\;" ";" keywords "${keywords}")
pelmora_catalogue_text(desktop.genericName data/pelmora.desktop.in
  "The desktop menu's generic name of every level (a desktop entry's GenericName)."
  "${generic_name}")
pelmora_catalogue_text(desktop.keywords data/pelmora.desktop.in
  "The words a desktop's search finds the levels by (a desktop entry's Keywords): words separated by semicolons, one after the last."
  "${keywords}")
pelmora_catalogue_text(metainfo.summary packaging/metainfo.cmake
  "A software centre's one-line summary of Pelmora (the metainfo's summary), with no full stop."
  "${PELMORA_SUMMARY}")
pelmora_catalogue_text(metainfo.caption packaging/metainfo.cmake
  "A software centre's caption of a level's screenshot: {n} is the level's number, {about} its line (levelN.about)."
  "${PELMORA_SCREENSHOT_CAPTION}")

# The description's paragraphs, as the English makes them, the languages
# left as {languages} for each catalogue's list of the languages' own names.
file(READ ${PROJECT_SOURCE_DIR}/packaging/description description)
pelmora_levels_sentence("Level N" " " sentence)
string(REPLACE "@LEVELS_TEXT@" "${sentence}" description "${description}")
string(REPLACE "@PELMORA_LEVEL_COUNT_WORD@" "${PELMORA_LEVEL_COUNT_WORD}" description "${description}")
string(REPLACE "@LANGUAGES_TEXT@" "{languages}" description "${description}")
string(ASCII 31 aside)
string(REPLACE ";" "${aside}" description "${description}")
string(REGEX REPLACE "\n\n+" ";" paragraphs "${description}")
set(count 0)
foreach(paragraph IN LISTS paragraphs)
  math(EXPR count "${count} + 1")
  string(STRIP "${paragraph}" paragraph)
  string(REPLACE "\n" " " paragraph "${paragraph}")
  string(REPLACE "${aside}" ";" paragraph "${paragraph}")
  pelmora_catalogue_text(description.paragraph${count} packaging/description
    "Paragraph ${count} of Pelmora's description, in a software centre (the metainfo). One paragraph: new lines are not kept. {languages} is the list of the course's languages, each by its own name."
    "${paragraph}")
endforeach()
set(PELMORA_DESCRIPTION_PARAGRAPHS ${count})

set(PELMORA_CMAKE_TEXTS ${CMAKE_BINARY_DIR}/generated/cmake-texts.tsv)
file(CONFIGURE OUTPUT ${PELMORA_CMAKE_TEXTS} CONTENT "${cmake_texts}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/data/pelmora.desktop.in ${PROJECT_SOURCE_DIR}/packaging/description)

# A made file written only when its content changes, so that what is built
# of it is not built again; the content taken as it is (a text may hold an
# @ or a ${).
function(pelmora_write_if_changed file content)
  file(WRITE ${file}.new "${content}")
  configure_file(${file}.new ${file} COPYONLY)
  file(REMOVE ${file}.new)
endfunction()

# The page's English words as the template reads them: the count of levels
# in words filled in, the levels' lines left to their own entries.
file(READ ${PROJECT_SOURCE_DIR}/web/texts.js page_words)
string(REPLACE "@PELMORA_LEVEL_COUNT_WORD@" "${PELMORA_LEVEL_COUNT_WORD}" page_words "${page_words}")
set(PELMORA_PAGE_ENGLISH ${CMAKE_BINARY_DIR}/generated/texts-english.js)
pelmora_write_if_changed(${PELMORA_PAGE_ENGLISH} "${page_words}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/texts.js)

if(TARGET course_catalogue)
  add_custom_target(pot
    COMMAND course_catalogue ${PELMORA_PO_DIR}/pelmora.pot
            ${PELMORA_PAGE_ENGLISH} ${PELMORA_CMAKE_TEXTS}
    COMMENT "Making po/pelmora.pot of the English texts")
endif()

# The course's tables of one language, made of its texts: CourseTexts and
# each level's table, in the order of course_texts.h, which is the
# template's. A line with a part drawn apart (SplitLine) is three entries,
# <field>.before, .word and .after; the start-up's messages are
# framework.graphErrorMessage.<code's name>, and Level 3's and 4's words
# the entries fraction.N/D, each drawn as one piece.
function(pelmora_write_language_tables code name out)
  set(t PO_${code})
  set(framework "")
  set(errors "")
  set(other_error "")
  set(fractions "")
  set(tables "")
  set(table "")
  set(split "")
  foreach(context IN LISTS ${t}_CONTEXTS)
    pelmora_po_written("${${t}_${context}}" text)
    if(split AND NOT context MATCHES "^${split}\\.")
      string(APPEND body_${table} "},\n")
      set(split "")
    endif()
    if(context MATCHES "^framework\\.graphErrorMessage\\.([A-Za-z]+)$")
      if(errors STREQUAL "" AND other_error STREQUAL "")
        string(APPEND framework "        .graphErrorMessage = GraphErrorMessage,\n")
      endif()
      if(CMAKE_MATCH_1 STREQUAL "other")
        set(other_error "${text}")
      else()
        string(APPEND errors "    case ${CMAKE_MATCH_1}: return \"${text}\";\n")
      endif()
    elseif(context MATCHES "^framework\\.([A-Za-z]+)$")
      string(APPEND framework "        .${CMAKE_MATCH_1} = \"${text}\",\n")
    elseif(context MATCHES "^(level[0-9]+)\\.([A-Za-z]+)\\.(before|word|after)$")
      set(table ${CMAKE_MATCH_1})
      if(NOT table IN_LIST tables)
        list(APPEND tables ${table})
      endif()
      if(NOT split)
        set(split "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
        string(APPEND body_${table} "    .${CMAKE_MATCH_2} = {")
      endif()
      string(APPEND body_${table} ".${CMAKE_MATCH_3} = \"${text}\", ")
    elseif(context MATCHES "^(level[0-9]+)\\.([A-Za-z]+)$")
      # A level's line is the desktop's and the site's, not the program's.
      if(NOT CMAKE_MATCH_2 STREQUAL "about")
        set(table ${CMAKE_MATCH_1})
        if(NOT table IN_LIST tables)
          list(APPEND tables ${table})
        endif()
        string(APPEND body_${table} "    .${CMAKE_MATCH_2} = \"${text}\",\n")
      endif()
    elseif(context MATCHES "^fraction\\.([0-9])/([0-9])$")
      set(fraction_${CMAKE_MATCH_1}_${CMAKE_MATCH_2} "\"${text}\"")
    endif()
  endforeach()
  if(split)
    string(APPEND body_${table} "},\n")
  endif()
  # The lessons' stacked fractions are said with the fractions' words.
  string(APPEND framework "        .fractionWords = FractionWordsOf,\n")
  # A table, [N][D], is shorter in a page's script than code that chooses.
  foreach(n RANGE 0 9)
    set(row "")
    foreach(d RANGE 0 9)
      if(DEFINED fraction_${n}_${d})
        list(APPEND row "${fraction_${n}_${d}}")
      else()
        list(APPEND row "nullptr")
      endif()
    endforeach()
    list(JOIN row ", " row)
    string(APPEND fractions "    {${row}},\n")
  endforeach()
  set(levels "")
  foreach(table IN LISTS tables)
    string(REGEX REPLACE "^level" "" n "${table}")
    string(APPEND levels "\nextern constinit const Level${n}Texts ${name}Level${n}Texts =\n"
      "    WithFractionWords(Level${n}Texts{\n${body_${table}}});\n")
  endforeach()
  pelmora_write_if_changed(${out}
"// The course in ${PELMORA_LANGUAGE_NAME_${code}}, made by the build of po/${code}.po: edit
// that catalogue, not this file. Where it has no right text, the English.
#include \"course_levels.h\"
#include \"course_texts.h\"
#include \"pelmora/graphics.h\"

namespace {

// Each fraction's words, [N][D], as the catalogue writes them, drawn as one
// piece.
constexpr const char* Fractions[10][10] = {
${fractions}};

FractionWords FractionWordsOf(int n, int d) {
  const char* words = n >= 0 && n < 10 && d >= 0 && d < 10 ? Fractions[n][d] : nullptr;
  return {words ? words : \"\"};
}

// A level's table with the catalogue's fraction words, if the level
// writes fractions in words (its table has `words`).
template <class Table>
constexpr Table WithFractionWords(Table table) {
  if constexpr (requires(Table t) { t.words; }) table.words = FractionWordsOf;
  return table;
}

const char* GraphErrorMessage(int code) {
  switch (code) {
${errors}    default: return \"${other_error}\";
  }
}

}  // namespace

extern constinit const CourseTexts ${name}Texts = {
    .code = \"${code}\",
    .framework = {
${framework}    },
};
${levels}")
endfunction()

# Whether a context is a text of the course's tables (the framework's, a
# level's, a fraction's words): those a level's program shows.
function(pelmora_course_context context out)
  set(course FALSE)
  if(context MATCHES "^(framework|level[0-9]+|fraction)\\." AND NOT context MATCHES "^level[0-9]+\\.about$")
    set(course TRUE)
  endif()
  set(${out} ${course} PARENT_SCOPE)
endfunction()

# The browser's levels carry English's texts only, and the page gives them
# the chosen language's beside them (its course-<code>.js), so that a
# level's script does not grow with every language: the tables of that
# language are filled at the start from its texts, which come in the order
# of the template's entries. This file, made of the template, knows each
# entry's place in the tables.
function(pelmora_write_page_language out)
  set(assign "")
  set(errors "")
  set(index 0)
  set(levels "")
  foreach(context IN LISTS POT_CONTEXTS)
    pelmora_course_context("${context}" course)
    if(NOT course)
      continue()
    endif()
    if(context MATCHES "^framework\\.graphErrorMessage\\.([A-Za-z]+)$")
      if(CMAKE_MATCH_1 STREQUAL "other")
        set(other "texts[${index}]")
      else()
        string(APPEND errors "    case ${CMAKE_MATCH_1}: return Said[${index}];\n")
      endif()
    elseif(context MATCHES "^framework\\.([A-Za-z]+)$")
      string(APPEND assign "  PageTexts.framework.${CMAKE_MATCH_1} = texts[${index}];\n")
    elseif(context MATCHES "^level([0-9]+)\\.([A-Za-z]+)\\.(before|word|after)$")
      string(APPEND assign "  PageLevel${CMAKE_MATCH_1}Texts.${CMAKE_MATCH_2}.${CMAKE_MATCH_3} = texts[${index}];\n")
    elseif(context MATCHES "^level([0-9]+)\\.([A-Za-z]+)$")
      string(APPEND assign "  PageLevel${CMAKE_MATCH_1}Texts.${CMAKE_MATCH_2} = texts[${index}];\n")
      if(NOT CMAKE_MATCH_1 IN_LIST levels)
        list(APPEND levels ${CMAKE_MATCH_1})
      endif()
    elseif(context MATCHES "^fraction\\.([0-9])/([0-9])$")
      string(APPEND assign "  Fractions[${CMAKE_MATCH_1}][${CMAKE_MATCH_2}] = texts[${index}];\n")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(tables "")
  foreach(n IN LISTS levels)
    string(APPEND tables "Level${n}Texts PageLevel${n}Texts;\n")
  endforeach()
  pelmora_write_if_changed(${out}
"// The course in the language the page gives beside the level (the
// browser's build): its tables, filled at the start from the language's
// texts in the order of the template's entries, as the site's
// course-<code>.js holds them. Made by the build of po/pelmora.pot
// (cmake/catalogues.cmake): edit the template's English, not this file.
#include \"course_levels.h\"
#include \"course_texts.h\"
#include \"pelmora/graphics.h\"

namespace {

const char* const* Said = nullptr;
const char* Fractions[10][10] = {};
const char* OtherError = \"\";

FractionWords FractionWordsOf(int n, int d) {
  const char* words = n >= 0 && n < 10 && d >= 0 && d < 10 ? Fractions[n][d] : nullptr;
  return {words ? words : \"\"};
}

const char* GraphErrorMessage(int code) {
  switch (code) {
${errors}    default: return OtherError;
  }
}

// The fraction words to a level's table that writes fractions in words.
template <class Table>
void GiveFractionWords(Table& table) {
  if constexpr (requires(Table t) { t.words; }) table.words = FractionWordsOf;
}

}  // namespace

CourseTexts PageTexts;
${tables}
extern const int PageTextCount = ${index};

void TakePageTexts(const char* code, const char* const* texts) {
  Said = texts;
  OtherError = ${other};
  PageTexts.code = code;
  PageTexts.framework.graphErrorMessage = GraphErrorMessage;
  PageTexts.framework.fractionWords = FractionWordsOf;
#define PELMORA_GIVE_WORDS(n) GiveFractionWords(PageLevel##n##Texts);
  PELMORA_COURSE_LEVELS(PELMORA_GIVE_WORDS)
#undef PELMORA_GIVE_WORDS
${assign}}
")
endfunction()

pelmora_read_po(${PELMORA_POT} POT)
set(PELMORA_PAGE_LANGUAGE_FILE ${CMAKE_BINARY_DIR}/generated/languages/page_language.cpp)
pelmora_write_page_language(${PELMORA_PAGE_LANGUAGE_FILE})

set(PELMORA_LANGUAGE_FILES ${PROJECT_SOURCE_DIR}/languages/english.cpp ${PELMORA_LEVEL_ENGLISH_FILES})
set(key_hints "")
foreach(code IN LISTS PELMORA_TRANSLATIONS)
  set(po ${PELMORA_PO_DIR}/${code}.po)
  if(NOT EXISTS ${po})
    message(FATAL_ERROR "The language ${code} (PELMORA_LANGUAGES, cmake/levels.cmake) has no "
      "catalogue: po/${code}.po is missing (msginit -i po/pelmora.pot -l ${code} -o po/${code}.po "
      "makes one to translate)")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${po})
  pelmora_language_texts(${PELMORA_POT} ${po} PO_${code})
  list(LENGTH PO_${code}_CONTEXTS all)
  if(PO_${code}_ENGLISH_COUNT GREATER 0)
    list(JOIN PO_${code}_ENGLISH_LIST ", " which)
    message(STATUS "po/${code}.po: ${PO_${code}_ENGLISH_COUNT} of ${all} texts untranslated, "
      "fuzzy or of an older English, shown in English: ${which}")
  endif()
  string(REGEX REPLACE "[^A-Za-z]" "" name "${PELMORA_LANGUAGE_NAME_${code}}")
  set(file ${CMAKE_BINARY_DIR}/generated/languages/${code}.cpp)
  pelmora_write_language_tables(${code} ${name} ${file})
  list(APPEND PELMORA_LANGUAGE_FILES ${file})
  # Its texts for the page, in the template's order (course-<code>.js).
  set(texts "")
  foreach(context IN LISTS PO_${code}_CONTEXTS)
    pelmora_course_context("${context}" course)
    if(course)
      pelmora_po_written("${PO_${code}_${context}}" text)
      string(APPEND texts "  \"${text}\",\n")
    endif()
  endforeach()
  set(PELMORA_COURSE_TEXTS_${code} "${texts}")
  set(hint "")
  foreach(part oneLine stacked.1 stacked.2 stacked.3)
    pelmora_po_written("${PO_${code}_keyHint.${part}}" text_${part})
  endforeach()
  string(APPEND key_hints "    // ${code}\n    {{\"${text_oneLine}\"},\n"
    "     {\"${text_stacked.1}\", \"${text_stacked.2}\", \"${text_stacked.3}\"}},\n")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PELMORA_POT})
# The build stops at a letter of a drawn text that the fonts cannot draw;
# the entries the fonts never draw (the page's words, the desktop entries,
# the metainfo, the pictures described) are left out by their references.
list(TRANSFORM PELMORA_TRANSLATIONS REPLACE "(.+)" "${PELMORA_PO_DIR}/\\1.po" OUTPUT_VARIABLE catalogues)
list(TRANSFORM PELMORA_LEVELS REPLACE "(.+)" "level\\1/described.cpp" OUTPUT_VARIABLE described)
pelmora_check_font_letters(catalogue_letters ${catalogues}
  SKIP_REFERENCES web/ data/ packaging/ cmake/ framework/descriptions.cpp ${described})
pelmora_write_if_changed(${CMAKE_BINARY_DIR}/generated/key_hints.inc
"// The full screen's hint in each language beside English, in the list's
// order, made by the build of its catalogue po/<code>.po (keyHint.*).
${key_hints}")

# The page's words (web/texts.js) in each language beside English, from
# its catalogue: page.<name> is the word
# <name>, levelN.about the level's line whatN; and each one's own name.
set(PELMORA_PAGE_WORDS "")
set(PELMORA_PAGE_NAMES "")
foreach(lang IN LISTS PELMORA_TRANSLATIONS)
  string(APPEND PELMORA_PAGE_WORDS "    ${lang}: {\n")
  foreach(context IN LISTS PO_${lang}_CONTEXTS)
    pelmora_po_written("${PO_${lang}_${context}}" text)
    if(context STREQUAL "page.languageName")
      list(APPEND PELMORA_PAGE_NAMES "${lang}: \"${text}\"")
    elseif(context MATCHES "^page\\.([A-Za-z0-9]+)$")
      string(APPEND PELMORA_PAGE_WORDS "      ${CMAKE_MATCH_1}: \"${text}\",\n")
    elseif(context MATCHES "^level([0-9]+)\\.about$")
      string(APPEND PELMORA_PAGE_WORDS "      what${CMAKE_MATCH_1}: \"${text}.\",\n")
    endif()
  endforeach()
  string(APPEND PELMORA_PAGE_WORDS "    },\n")
endforeach()
list(JOIN PELMORA_PAGE_NAMES ", " PELMORA_PAGE_NAMES)
