#!/bin/sh
# make deb gives the same package, byte for byte, from the same source
# wherever and whenever it is built: two copies of the source in folders of
# different paths, their files of different times, each built from scratch
# one after the other.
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

for tree in "$first" "$second"; do
  make_alone -C "$tree" deb JOBS=4 >"$work/make.log" 2>&1 ||
    { tail -n 30 "$work/make.log" >&2; fail "make deb failed in $tree"; }
done
package=pelmora_${version}_$(dpkg --print-architecture).deb
one=$first/build/$package
two=$second/build/$package
[ -f "$one" ] && [ -f "$two" ] || fail "make deb made no $package"
cmp -s "$one" "$two" && exit 0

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
fail "the packages made in two folders differ"
