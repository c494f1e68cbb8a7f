#!/bin/sh
# make deb gives the same package, byte for byte, from the same source
# wherever and whenever it is built and whatever the builder's umask: two
# copies of the source in folders of different paths, their files of
# different times, each built from scratch one after the other, the first
# under umask 0022 and the second under 0027 (its source's modes as a clone
# made under it has them). The package's folders and programs are then 0755
# and its other files 0644, and installed every file is readable by an
# account of no privilege.
#
#   reproducible_test.sh SOURCE_DIR VERSION
set -eu

source=$1
version=$2
check=reproducible
. "$(dirname "$0")/scratch.sh"

first=$work/a/pelmora
second=$work/another-folder/pelmora-$version
copy_source "$source" "$first"
copy_source "$source" "$second"
find "$second" -exec touch -h -d '2001-02-03 04:05:06' {} +
chmod -R g-w,o-rwx "$second"

for tree in "$first" "$second"; do
  mask=0022
  [ "$tree" = "$second" ] && mask=0027
  (umask $mask && make_alone -C "$tree" deb JOBS=4) >"$work/make.log" 2>&1 ||
    { tail -n 30 "$work/make.log" >&2; fail "make deb failed in $tree (umask $mask)"; }
done
package=pelmora_${version}_$(dpkg --print-architecture).deb
one=$first/build/$package
two=$second/build/$package
[ -f "$one" ] && [ -f "$two" ] || fail "make deb made no $package"
if cmp -s "$one" "$two"; then
  # The modes as packed: folders and programs 0755, the rest 0644.
  wrong=$(dpkg-deb -c "$two" | awk '
    $1 ~ /^d/ && $1 != "drwxr-xr-x" { print }
    $1 ~ /^-/ && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x" { print }')
  [ -z "$wrong" ] || fail "the package's modes, built under umask 0027: $wrong"
  # Installed: each file and folder readable by nobody's account.
  if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
    chmod 0755 "$work"
    dpkg -x "$two" "$work/root"
    unreadable=$(setpriv --reuid=nobody --regid=nogroup --clear-groups       find "$work/root" ! -readable 2>&1 | head -n 5)
    [ -z "$unreadable" ] || fail "installed, these are not readable by an account of no privilege: $unreadable"
  else
    echo "the installed tree's reading by another account is not tried: not root" >&2
  fi
  exit 0
fi

# What differs, for the one who must find why.
for deb in "$one" "$two"; do
  dir=$work/$(echo "$deb" | md5sum | cut -c1-8)
  dpkg-deb -R "$deb" "$dir"
  (cd "$dir" && find . -type f -exec md5sum {} + | sort -k 2) >"$dir.sums"
  dpkg-deb -c "$deb" >"$dir.list"
  echo "$dir"
done >"$work/dirs"
diff $(sed 's/$/.list/' "$work/dirs") >&2 || true
diff $(sed 's/$/.sums/' "$work/dirs") >&2 || true
fail "the packages made in two folders, under umask 0022 and 0027, differ"
