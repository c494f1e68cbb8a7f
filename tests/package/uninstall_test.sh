#!/bin/sh
# make uninstall after an install into a prefix of the test's own: it removes
# every installed file, naming each, and nothing else; then it has nothing
# left to remove.
#
#   uninstall_test.sh CMAKE SOURCE_DIR BUILD_DIR
set -eu

cmake=$1
source=$2
build=$3
check=uninstall
. "$(dirname "$0")/scratch.sh"

# Named by its component, the manifest is not the one other tests' installs write.
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" --component Unspecified >/dev/null
cp "$build/install_manifest_Unspecified.txt" "$work/installed-files.txt"
[ -x "$prefix/bin/pelmora1" ] || fail "the install put no pelmora1 in the prefix"
mkdir -p "$prefix/share/applications"
echo "[Desktop Entry]" >"$prefix/share/applications/other.desktop"

make -s -C "$source" uninstall BUILD="$work" >"$work/out" || fail "make uninstall failed"
while IFS= read -r file; do
  [ ! -e "$file" ] && [ ! -L "$file" ] || fail "$file is still there"
  grep -qxF "removed $file" "$work/out" || fail "make uninstall did not say it removed $file"
done <"$build/install_manifest_Unspecified.txt"
count=$(wc -l <"$build/install_manifest_Unspecified.txt")
grep -qxF "$((count + 0)) files removed." "$work/out" || fail "no count of $count removed files: $(tail -n 1 "$work/out")"
[ -f "$prefix/share/applications/other.desktop" ] || fail "make uninstall removed a file it had not installed"

status=0
make -s -C "$source" uninstall BUILD="$work" >"$work/out" 2>"$work/err" || status=$?
[ "$status" != 0 ] || fail "a second make uninstall did not fail"
grep -q "Nothing to remove" "$work/err" || fail "a second make uninstall did not say there was nothing to remove"
