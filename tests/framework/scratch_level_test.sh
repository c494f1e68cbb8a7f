#!/bin/sh
# A new level is its folder and its line in the list: in a copy of the
# tree, the last level's folder copied as the next level's, its names
# changed, and its number, its line and its lesson pages added to
# cmake/levels.cmake. The copy configures, makes its template (make pot),
# builds the new level and plays it to its score, in English and in
# German, whose catalogue has not yet its texts (shown in English, the
# configuring naming them).
#   scratch_level_test.sh SOURCE_DIR CMAKE JOBS
set -eu
source=$1 cmake=$2 jobs=${3:-2}
check="scratch_level"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
fail() {
  echo "$check: $*" >&2
  exit 1
}

tree=$work/tree
mkdir "$tree"
tar -C "$source" --exclude='./build*' --exclude=./node_modules --exclude=./.git -cf - . | tar -C "$tree" -xf -
levels=$(sed -n 's/^set(PELMORA_LEVELS \([0-9 ]*\))$/\1/p' "$tree/cmake/levels.cmake")
[ -n "$levels" ] || fail "cmake/levels.cmake has no set(PELMORA_LEVELS ...) line"
last=$(echo "$levels" | tr ' ' '\n' | sort -n | tail -1)
new=$((last + 1))
pages=$(sed -n "s/^set(PELMORA_LEVEL_LESSON_PAGES_$last \([0-9]*\))$/\1/p" "$tree/cmake/levels.cmake")
echo "the scratch level is Level $new, a copy of Level $last ($pages lesson pages)"

# The folder: Level $last's files under the new level's names.
cp -R "$tree/level$last" "$tree/level$new"
for file in "$tree/level$new"/*; do
  case $file in *"level$last"*) mv "$file" "$(echo "$file" | sed "s|level$last\([^/]*\)$|level$new\1|")" ;; esac
done
for file in "$tree/level$new"/*; do
  sed -i -e "s/level$last/level$new/g" -e "s/Level$last/Level$new/g" -e "s/pelmora$last/pelmora$new/g" \
    -e "s/Level $last/Level $new/g" "$file"
done
# Its line in the list.
sed -i "s/^set(PELMORA_LEVELS $levels)$/set(PELMORA_LEVELS $levels $new)/" "$tree/cmake/levels.cmake"
printf 'set(PELMORA_LEVEL_ABOUT_%s "A scratch level, as Level %s")\nset(PELMORA_LEVEL_LESSON_PAGES_%s %s)\n' \
  "$new" "$last" "$new" "$pages" >>"$tree/cmake/levels.cmake"

configure() {
  "$cmake" -S "$tree" -B "$work/build" -DPELMORA_SDL=OFF -DPELMORA_TESTS=OFF -DPELMORA_BENCH=OFF \
    >"$work/configure" 2>&1 || { cat "$work/configure" >&2; fail "the tree with Level $new does not configure ($1)"; }
}
configure "before its template"
"$cmake" --build "$work/build" -j "$jobs" --target pot >"$work/pot.log" 2>&1 ||
  { tail -40 "$work/pot.log" >&2; fail "the template is not made with Level $new"; }
grep -q "^msgctxt \"level$new.title\"$" "$tree/po/pelmora.pot" ||
  fail "the template has no entries of Level $new (level$new.title)"
# The count of levels in words, which the made texts take from the list.
word=$(sed -n 's/^set(PELMORA_COUNT_WORDS \(.*\))$/\1/p' "$tree/cmake/levels.cmake" | cut -d' ' -f"$(echo $levels $new | wc -w)")
[ -n "$word" ] || fail "cmake/levels.cmake has no word for $(echo $levels $new | wc -w) levels"
lead=$(sed -n '/^msgctxt "page.lead"$/,/^$/p' "$tree/po/pelmora.pot")
echo "$lead" | grep -q "in $word levels" || fail "the template's page.lead does not say \"in $word levels\": $lead"
configure "with its template"
grep -q "po/de.po: .* shown in English: .*level$new.title" "$work/configure" ||
  { cat "$work/configure" >&2; fail "the configuring does not name Level $new's texts German lacks"; }
[ "$(cat "$work/build/bin/levels")" = "$levels $new" ] || fail "the build's list of levels is not \"$levels $new\""
grep -q "^$new $pages$" "$work/build/bin/lesson-pages" || fail "the build's lesson pages lack Level $new's"
"$cmake" --build "$work/build" -j "$jobs" --target "pelmora$new" >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log" >&2; fail "Level $new does not build"; }

# Enter through the title and the lessons, each digit in turn until every
# slot has had its right one, Enter on the score screen.
{
  for i in $(seq 0 "$pages"); do printf '\n'; done
  for i in $(seq 40); do printf '0123456789'; done
  printf '\n\n'
} >"$work/keys"
for language in en de; do
  status=0
  PELMORA_VIDEO=headless PELMORA_LANGUAGE=$language PELMORA_KEYS="$work/keys" \
    PELMORA_TRACE="$work/trace.$language" "$work/build/bin/pelmora$new" >"$work/out" 2>&1 || status=$?
  [ "$status" = 0 ] || { cat "$work/out" >&2; fail "Level $new in $language ended with status $status"; }
  grep -q "OutTextXY .* \"Pelmora (Level $new)\"" "$work/trace.$language" ||
    fail "Level $new in $language did not draw its title"
  grep -q "Exit 0$" "$work/trace.$language" || fail "Level $new in $language did not end at its score"
done
grep -q 'OutTextXY .* "Your score was"' "$work/trace.en" || fail "Level $new did not draw its score"
# German's own words for the framework's texts, with the new level's in English.
score=$(sed -n '/^msgctxt "framework.scoreWas"$/,/^$/s/^msgstr "\(.*\)"$/\1/p' "$tree/po/de.po")
[ -n "$score" ] || fail "po/de.po has no framework.scoreWas"
grep -qF "\"$score\"" "$work/trace.de" || fail "Level $new in German did not draw \"$score\""
# The desktop's files take it from the list too: its desktop entry, its
# name in the man page and the count of levels in words there and in the
# metainfo.
desktop=$work/desktop
if "$cmake" -S "$tree" -B "$desktop" -DPELMORA_SDL=ON -DPELMORA_TESTS=OFF -DPELMORA_BENCH=OFF \
  >"$work/configure.desktop" 2>&1; then
  grep -q "^Exec=pelmora$new" "$desktop/data/pelmora$new.desktop" || fail "Level $new has no desktop entry"
  grep -q "^Name=Pelmora (Level $new)$" "$desktop/data/pelmora$new.desktop" ||
    fail "Level $new's desktop entry is not named for it"
  man=$(find "$desktop/packaging/man" -name '*.1.gz' | head -1)
  [ -n "$man" ] || fail "no man page made"
  gzip -dc "$man" >"$work/man"
  grep -q "^\.B pelmora$new" "$work/man" || fail "the man page does not name pelmora$new"
  grep -q "in $word levels" "$work/man" || fail "the man page does not say \"in $word levels\""
  metainfo=$(find "$desktop/packaging" -maxdepth 1 -name '*.metainfo.xml' | head -1)
  [ -n "$metainfo" ] || fail "no metainfo made"
  grep -q "in $word levels" "$metainfo" || fail "the metainfo does not say \"in $word levels\""
else
  grep -qi "sdl2" "$work/configure.desktop" || { cat "$work/configure.desktop" >&2; fail "the desktop's build does not configure with Level $new"; }
  echo "the desktop's files not checked: SDL2 is not there to configure with"
fi
echo "Level $new, a copy of Level $last, configured, built and played to its score in English and German"
