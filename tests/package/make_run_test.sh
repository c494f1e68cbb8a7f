#!/bin/sh
# make run ends quietly when the pupil leaves (the level's status 2) and
# fails with the level's status otherwise: a refused setting (1), a file
# that could not be written (3).
#
#   make_run_test.sh SOURCE_DIR BUILD_DIR
set -eu

source=$1
build=$2
check=make_run
. "$(dirname "$0")/scratch.sh"

# The level alone, without building it again (-o build).
run() {  # EXPECTED_MAKE_STATUS SETTING...
  expected=$1
  shift
  status=0
  env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL "$@" PELMORA_VIDEO=headless PELMORA_KEYS=/dev/null \
    make -s -C "$source" -o build run BUILD="$build" LEVEL=2 >"$work/out" 2>"$work/err" </dev/null ||
    status=$?
  [ "$status" = "$expected" ] || { cat "$work/err" >&2; fail "with $*, make run ended with $status, not $expected"; }
}

run 0 PELMORA_SOUND=off
! grep -q "Error" "$work/err" || fail "make run reports an error when the pupil leaves: $(cat "$work/err")"
grep -qF "input ended" "$work/err" || fail "make run does not show the level's own last word: $(cat "$work/err")"

run 2 PELMORA_SOUND=loud
grep -qF "Error 1" "$work/err" || fail "a refused setting is not reported as the level's status 1: $(cat "$work/err")"

run 2 PELMORA_TRACE=/dev/full
grep -qF "Error 3" "$work/err" || fail "a file not written is not reported as the level's status 3: $(cat "$work/err")"
