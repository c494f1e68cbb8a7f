#!/bin/sh
# The catalogues as a translator's tools see them: every shipped language's
# po/<code>.po passes msgfmt --check and is complete (msgcmp: no text of the
# template untranslated or fuzzy), each entry with the template's
# reference; the template is what make pot makes of
# today's English; and an English text changed brings make update-po to
# mark it fuzzy in every catalogue, and the build to show the English there.
#   catalogues_test.sh SOURCE_DIR COURSE_CATALOGUE PAGE_ENGLISH CMAKE_TEXTS LANGUAGES_FILE CMAKE
# (PAGE_ENGLISH: web/texts.js as the build gives it to make pot.)
set -eu
source=$1 tool=$2 page_english=$3 cmake_texts=$4 languages=$5 cmake=$6
check="catalogues"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
fail() {
  echo "$check: $*" >&2
  exit 1
}
for program in msgfmt msgcmp msgmerge msgattrib; do
  command -v $program >/dev/null || { echo "SKIP: $program (Debian package gettext) is not installed"; exit 0; }
done
po=$source/po
# Each entry with the place it goes (#:), by which the build's check of the
# fonts' letters leaves out the texts the fonts never draw.
references() {
  awk '/^#: /{ref = $0} /^msgctxt /{print $0 " " ref; ref = ""}' "$1" | sort
}
references "$po/pelmora.pot" >"$work/references"

for code in $(cat "$languages"); do
  [ "$code" = en ] && continue
  [ -f "$po/$code.po" ] || fail "the language $code has no catalogue po/$code.po"
  msgfmt --check --statistics -o /dev/null "$po/$code.po" 2>"$work/statistics" ||
    { cat "$work/statistics" >&2; fail "msgfmt --check refuses po/$code.po"; }
  echo "po/$code.po: $(cat "$work/statistics")"
  grep -q '^"Plural-Forms: nplurals=' "$po/$code.po" || fail "po/$code.po has no Plural-Forms"
  grep -q "^\"Language: $code\\\\n\"" "$po/$code.po" || fail "po/$code.po does not say Language: $code"
  msgcmp "$po/$code.po" "$po/pelmora.pot" 2>"$work/missing" ||
    { cat "$work/missing" >&2; fail "po/$code.po is not complete: the texts above are untranslated or fuzzy"; }
  references "$po/$code.po" | diff -u "$work/references" - >"$work/diff" ||
    { cat "$work/diff" >&2; fail "po/$code.po's entries do not say where they go (#:) as the template's do: make update-po"; }
done

"$tool" "$work/pelmora.pot" "$page_english" "$cmake_texts"
diff -u "$po/pelmora.pot" "$work/pelmora.pot" >"$work/diff" ||
  { cat "$work/diff" >&2; fail "po/pelmora.pot is not the template of today's English: make pot"; }

# One English text changed, as after an edit of languages/english.cpp and
# make pot: the catalogues brought to it by make update-po's own script.
mkdir "$work/po"
cp "$po"/*.po "$work/po/"
sed 's/^msgid "Great Job!!!"$/msgid "Well done!!!"/' "$po/pelmora.pot" >"$work/po/pelmora.pot"
grep -q '^msgid "Well done!!!"$' "$work/po/pelmora.pot" || fail "the template has no \"Great Job!!!\" to change"
"$cmake" -DPO_DIR="$work/po" -P "$source/cmake/update_po.cmake"
for file in "$work"/po/*.po; do
  code=$(basename "$file" .po)
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$file" | sed -n 's/^msgctxt "\(.*\)"$/\1/p')
  [ "$fuzzy" = framework.greatJob ] ||
    fail "after the English of framework.greatJob changed, po/$code.po has fuzzy: ${fuzzy:-none}"
  cat >"$work/read.cmake" <<READ
include($source/cmake/po_reader.cmake)
pelmora_language_texts($work/po/pelmora.pot $file said)
message("\${said_ENGLISH_LIST}|\${said_framework.greatJob}")
READ
  shown=$("$cmake" -P "$work/read.cmake" 2>&1)
  [ "$shown" = 'framework.greatJob|Well done!!!' ] ||
    fail "po/$code.po's fuzzy framework.greatJob is not shown in English (the build reads \"$shown\")"
done
echo "every catalogue complete, the template today's, a changed text fuzzy and shown in English"
