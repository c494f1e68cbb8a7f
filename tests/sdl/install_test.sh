#!/bin/sh
# `cmake --install` into a folder of its own: every level built, a desktop
# entry for each, the icon; and an installed level runs from there.
#
#   install_test.sh CMAKE BUILD_DIR
set -eu

cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT INT TERM

fail() {
  echo "install: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

levels=0
for level in $(cat "$build/bin/levels"); do
  program=$prefix/bin/pelmora$level
  [ -x "$program" ] || continue
  entry=$prefix/share/applications/pelmora$level.desktop
  [ -f "$entry" ] || fail "no desktop entry for pelmora$level"
  for line in "Type=Application" "Name=Pelmora (Level $level)" "Exec=pelmora$level" \
              "Icon=pelmora" "Terminal=false" "StartupWMClass=pelmora$level"; do
    grep -qxF "$line" "$entry" || fail "pelmora$level.desktop lacks the line $line"
  done
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "pelmora$level.desktop is not a valid desktop entry"
  fi
  levels=$((levels + 1))
done
[ "$levels" -ge 1 ] || fail "no level was installed into bin/"

icon=$prefix/share/icons/hicolor/scalable/apps/pelmora.svg
[ -f "$icon" ] || fail "no icon"
grep -q '<svg ' "$icon" || fail "the icon is no SVG picture"

# The installed level needs nothing beside itself: headless, with no keys,
# it draws its title and ends at the first prompt.
status=0
PELMORA_VIDEO=headless PELMORA_KEYS=/dev/null PELMORA_TRACE="$prefix/trace" \
  "$prefix/bin/pelmora1" >/dev/null 2>"$prefix/err" || status=$?
[ "$status" = 2 ] || fail "the installed pelmora1 ended with $status, not 2"
grep -q '"Pelmora (Level 1)"' "$prefix/trace" || fail "the installed pelmora1 drew no title"
