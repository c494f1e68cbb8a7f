# The levels: each is a folder levelN/ holding the program pelmoraN. Every
# list of them (the build, the desktop entries, the package, the man page,
# the site, the fuzz targets, the tests) is this one. The build writes it
# to <build>/bin/levels, one line, for the scripts that take a build's
# programs (tools/compare-traces, scripts/make-snapshots, fuzz/, the
# package tests, the site's Node.js tools); the site's play.js gets it at
# build time.
set(PELMORA_LEVELS 1 2 3 4)

# What each level teaches, in one line: the desktop entry's comment, the
# README's level table (checked by the test readme_levels), and made into
# the man page's and the package's description, and the site's list.
set(PELMORA_LEVEL_ABOUT_1 "What a fraction is: the numerator and the denominator")
set(PELMORA_LEVEL_ABOUT_2 "The fraction of one object cut into sections")
set(PELMORA_LEVEL_ABOUT_3 "Reading and writing fractions in words")
set(PELMORA_LEVEL_ABOUT_4 "Adding and subtracting fractions with a common denominator")

# How many lesson pages each level shows between its title and its
# problems, each ended by the prompt to press Enter. The build writes them
# to <build>/bin/lesson-pages, a line per level (its number, its pages), for
# scripts/make-snapshots and the browser's lessons test, and beside each
# level's program for the tests that play every level (tests/driver/levels.h).
set(PELMORA_LEVEL_LESSON_PAGES_1 3)
set(PELMORA_LEVEL_LESSON_PAGES_2 3)
set(PELMORA_LEVEL_LESSON_PAGES_3 6)
set(PELMORA_LEVEL_LESSON_PAGES_4 5)

# The course's languages, English first, one line each: its code, as
# PELMORA_LANGUAGE and the locale name it (gettext's ll or ll_CC: de,
# pt_BR), and its name in English. A language's texts are its catalogue,
# po/<code>.po (English's are the sources'); the setting and the locale,
# the course's tables, the tests, the desktop entries, the metainfo and the
# site take it from here (cmake/languages.cmake makes the list into the
# build's course_languages.h, cmake/catalogues.cmake the catalogues into
# tables).
set(PELMORA_LANGUAGES "")
macro(pelmora_language code name)
  list(APPEND PELMORA_LANGUAGES ${code})
  set(PELMORA_LANGUAGE_NAME_${code} "${name}")
endmacro()
pelmora_language(en English)
pelmora_language(de German)
pelmora_language(fr French)
pelmora_language(es Spanish)
pelmora_language(it Italian)
pelmora_language(pt_BR "Brazilian Portuguese")
pelmora_language(pl Polish)
pelmora_language(nl Dutch)

# The languages beside English: the desktop entries, the metainfo and the
# site have words in each.
set(PELMORA_TRANSLATIONS ${PELMORA_LANGUAGES})
list(REMOVE_ITEM PELMORA_TRANSLATIONS en)

# The word a level is called by, before its number, in English: the
# desktop entries' names ("Pelmora (Level 2)") and the metainfo's captions.
# The other languages' are their catalogues' (levelN.title,
# metainfo.caption).
set(PELMORA_LEVEL_WORD "Level")

# The count of levels in English words, as the prose writes it ("a course
# in four levels"): what is made of the tree takes it as
# @PELMORA_LEVEL_COUNT_WORD@ (the man page, the package's description and
# so the metainfo and the template, the site's list page, words and
# manifest), and the test level_count_prose checks the texts written by
# hand (README, HACKING, the Makefile's help, the release notes aside)
# against it.
set(PELMORA_COUNT_WORDS one two three four five six seven eight nine ten eleven twelve)
list(LENGTH PELMORA_LEVELS PELMORA_LEVEL_COUNT)
math(EXPR at "${PELMORA_LEVEL_COUNT} - 1")
list(GET PELMORA_COUNT_WORDS ${at} PELMORA_LEVEL_COUNT_WORD)

# The levels' lines in one sentence: each level's name as `name` makes it of
# its number (N), then `between`, then its line ("Level 1 teaches what a
# fraction is: ...; Level 2 the fraction of ...").
function(pelmora_levels_sentence name between out)
  set(sentence "")
  set(verb "teaches ")
  foreach(n IN LISTS PELMORA_LEVELS)
    string(SUBSTRING "${PELMORA_LEVEL_ABOUT_${n}}" 0 1 first)
    string(SUBSTRING "${PELMORA_LEVEL_ABOUT_${n}}" 1 -1 rest)
    string(TOLOWER "${first}" first)
    string(REPLACE "N" "${n}" named "${name}")
    if(sentence)
      string(APPEND sentence ";${between}")
    endif()
    string(APPEND sentence "${named}${between}${verb}${first}${rest}")
    set(verb "")
  endforeach()
  set(${out} "${sentence}." PARENT_SCOPE)
endfunction()

# `text` broken into lines of at most 72 characters, at spaces.
function(pelmora_wrap text out)
  # A semicolon would split CMake's list of words: kept aside meanwhile.
  string(ASCII 31 aside)
  string(REPLACE ";" "${aside}" text "${text}")
  string(REPLACE " " ";" words "${text}")
  set(wrapped "")
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line AND length GREATER 72)
      string(APPEND wrapped "${line}\n")
      set(line "${word}")
    elseif(line)
      string(APPEND line " ${word}")
    else()
      set(line "${word}")
    endif()
  endforeach()
  string(REPLACE "${aside}" ";" wrapped "${wrapped}${line}")
  set(${out} "${wrapped}" PARENT_SCOPE)
endfunction()
