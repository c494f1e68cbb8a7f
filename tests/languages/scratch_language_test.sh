#!/bin/sh
# A new language is its catalogue and its line in the list: in a copy of
# the tree, po/qsc.po (ISO 639's local-use range, no language's code) made
# of the template with two texts of its own and one fuzzy, and
# pelmora_language(qsc Scratch) in cmake/levels.cmake. The copy configures,
# builds Level 1, and plays it to its score in that language: its own texts
# drawn, the fuzzy one in English, the configuring naming it.
#   scratch_language_test.sh SOURCE_DIR CMAKE JOBS
set -eu
source=$1 cmake=$2 jobs=${3:-2}
check="scratch_language"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
fail() {
  echo "$check: $*" >&2
  exit 1
}
command -v msgen >/dev/null || { echo "SKIP: msgen (Debian package gettext) is not installed"; exit 0; }

tree=$work/tree
mkdir "$tree"
tar -C "$source" --exclude='./build*' --exclude=./node_modules --exclude=./.git -cf - . | tar -C "$tree" -xf -
msgen "$tree/po/pelmora.pot" |
  sed -e 's/^"Language: \\n"$/"Language: qsc\\n"/' \
      -e '/^"Content-Transfer-Encoding/a "Plural-Forms: nplurals=2; plural=(n != 1);\\n"' >"$tree/po/qsc.po"
# Its own words for the title and the praise; the score's heading fuzzy.
sed -i -e '/^msgctxt "level1.title"$/,/^$/s/^msgstr .*/msgstr "Pelmora (Scratch 1)"/' \
       -e '/^msgctxt "framework.greatJob"$/,/^$/s/^msgstr .*/msgstr "Scratch praise!!!"/' \
       -e 's/^msgctxt "framework.scoreWas"$/#, fuzzy\nmsgctxt "framework.scoreWas"/' \
       -e '/^msgctxt "framework.scoreWas"$/,/^$/s/^msgstr .*/msgstr "Scratch score"/' "$tree/po/qsc.po"
msgfmt --check -o /dev/null "$tree/po/qsc.po" || fail "the scratch catalogue is not a catalogue"
sed -i 's/^pelmora_language(en English)$/&\npelmora_language(qsc Scratch)/' "$tree/cmake/levels.cmake"
grep -q '^pelmora_language(qsc Scratch)$' "$tree/cmake/levels.cmake" || fail "no line for the scratch language"

"$cmake" -S "$tree" -B "$work/build" -DPELMORA_SDL=OFF -DPELMORA_TESTS=OFF -DPELMORA_BENCH=OFF \
  >"$work/configure" 2>&1 || { cat "$work/configure" >&2; fail "the tree with the scratch language does not configure"; }
grep -q "po/qsc.po: 1 of .* shown in English: framework.scoreWas" "$work/configure" ||
  { cat "$work/configure" >&2; fail "the configuring does not name the fuzzy text shown in English"; }
"$cmake" --build "$work/build" -j "$jobs" --target pelmora1 >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log" >&2; fail "Level 1 does not build with the scratch language"; }

# Enter through the title and the lessons, each digit in turn until every
# slot has had its right one, Enter on the score screen.
{
  printf '\n\n\n\n'
  for i in $(seq 30); do printf '0123456789'; done
  printf '\n\n'
} >"$work/keys"
status=0
PELMORA_VIDEO=headless PELMORA_LANGUAGE=qsc PELMORA_KEYS="$work/keys" PELMORA_TRACE="$work/trace" \
  "$work/build/bin/pelmora1" >"$work/out" 2>&1 || status=$?
[ "$status" = 0 ] || { cat "$work/out" >&2; fail "Level 1 in the scratch language ended with status $status"; }
for drawn in '"Pelmora (Scratch 1)"' '"Scratch praise!!!"' '"Your score was"' '"Press <Enter> to exit:"'; do
  grep -q "OutTextXY .* $drawn" "$work/trace" || fail "Level 1 in the scratch language did not draw $drawn"
done
! grep -q 'Scratch score' "$work/trace" || fail "the fuzzy text was drawn as if it were right"
echo "the scratch language configured, built and played Level 1 to its score"
