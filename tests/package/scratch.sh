# Sourced by the package tests: a scratch folder, removed at the end, and
# fail, which ends the test with a message under the test's name ($check).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

fail() {
  echo "$check: $*" >&2
  exit 1
}

# make as started by hand, not as a part of the make that runs the tests.
make_alone() {
  env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make "$@"
}

# A copy of the source tree at DIR, without build folders or npm's modules.
copy_source() {
  mkdir -p "$2"
  tar -C "$1" --exclude='./build*' --exclude=./node_modules --exclude=./.git --exclude=./snapshots -cf - . |
    tar -C "$2" -xf -
}

# The arguments the package checks begin with, as tests/package/CMakeLists.txt
# gives them: CPACK CMAKE SOURCE_DIR BUILD_DIR VERSION APPSTREAM_ID. The
# caller shifts them off.
take_package_arguments() {
  [ $# -ge 6 ] || fail "usage: $0 CPACK CMAKE SOURCE_DIR BUILD_DIR VERSION APPSTREAM_ID ..."
  cpack=$1
  cmake=$2
  source=$3
  build=$4
  version=$5
  id=$6
}
