#!/bin/sh
# The package for arm64 (a Raspberry Pi), cross built on this machine with
# make deb ARCH=arm64: named for arm64, it passes the same checks as the
# package for this machine (its levels run through qemu), holds the same
# files, and every level, run headless through qemu, leaves the same trace
# as this machine's build of it. Skipped where the cross toolchain is not
# installed (scripts/install-deps --arm64).
#
#   arm64_test.sh CPACK CMAKE SOURCE_DIR BUILD_DIR VERSION APPSTREAM_ID
set -eu

check=arm64
. "$(dirname "$0")/scratch.sh"
take_package_arguments "$@"

skip() {
  echo "arm64: skipped: $* (scripts/install-deps --arm64 installs it)"
  exit 77
}
[ "$(dpkg --print-architecture)" != arm64 ] || skip "this machine is arm64 itself"
command -v aarch64-linux-gnu-g++ >/dev/null || skip "no cross compiler for arm64"
command -v qemu-aarch64 >/dev/null || skip "no qemu-aarch64 to run arm64 programs"
for library in libsdl2-dev libx11-dev zlib1g-dev; do
  dpkg-query -W -f='${Status}' "$library:arm64" 2>/dev/null | grep -q "install ok installed" ||
    skip "no $library:arm64"
done

arm=$work/build-arm64
make_alone -C "$source" deb ARCH=arm64 BUILD="$arm" JOBS=4 >"$work/make.log" 2>&1 ||
  { tail -n 30 "$work/make.log" >&2; fail "make deb ARCH=arm64 failed"; }
deb=$arm/pelmora_${version}_arm64.deb
[ -f "$deb" ] || fail "make deb ARCH=arm64 made no $(basename "$deb"): $(ls "$arm")"

sh "$(dirname "$0")/package_test.sh" "$cpack" "$cmake" "$source" "$arm" "$version" "$id" 1 arm64 ||
  fail "the arm64 package fails the package's checks"

# The same files, modes and links as this machine's package.
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/native" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed for this machine's package"; }
files() { dpkg-deb -c "$1" | awk '{ $3 = $4 = $5 = ""; print }'; }
files "$work/native/pelmora_${version}_$(dpkg --print-architecture).deb" >"$work/native.files"
files "$deb" >"$work/arm64.files"
diff "$work/native.files" "$work/arm64.files" >&2 || fail "the arm64 package holds other files"

# Every level through qemu against this machine's build, on the clocks and
# adapters tools/compare-traces takes.
dpkg-deb -x "$deb" "$work/root"
mkdir "$work/bin"
for n in $(cat "$build/bin/levels"); do
  printf '#!/bin/sh\nexec qemu-aarch64 -L /usr/aarch64-linux-gnu "%s" "$@"\n' \
    "$work/root/usr/bin/pelmora$n" >"$work/bin/pelmora$n"
  chmod +x "$work/bin/pelmora$n"
done
cp "$build/bin/levels" "$work/bin/levels"
"$source/tools/compare-traces" "$build/bin" "$work/bin" >"$work/compare" 2>&1 ||
  { cat "$work/compare" >&2; fail "the arm64 levels' traces differ from this machine's"; }
grep -q " 0 differ" "$work/compare" || { cat "$work/compare" >&2; fail "tools/compare-traces compared nothing"; }
