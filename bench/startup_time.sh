#!/bin/sh
# Start-up time of pelmora1 on the desktop: from starting the process to its
# title on the screen, full screen, as the median of several runs.
#
#   bench/startup_time.sh [BUILD_DIR] [RUNS]
#
# Runs on a private X server (xvfb-run, 1280x960) with silent audio, so the
# figure does not depend on the machine's desktop; set PELMORA_BENCH_HERE=1
# to measure on the current DISPLAY with its real sound instead.
set -eu

build=${1:-build}
runs=${2:-10}
program=$build/bin/pelmora1
watch=$build/bin/title_watch
for f in "$program" "$watch"; do
  [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }
done

if [ "${PELMORA_BENCH_HERE:-}" != 1 ] && [ -z "${PELMORA_BENCH_IN_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }
  PELMORA_BENCH_IN_XVFB=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    exec xvfb-run -a -s "-screen 0 1280x960x24 -nolisten tcp" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# Where the title stands, from a headless run of the same program.
PELMORA_VIDEO=headless PELMORA_KEYS=/dev/null PELMORA_TRACE="$work/trace" \
  "$program" >/dev/null 2>&1 || true
box=$(grep -m1 'OutTextXY .* "Pelmora (Level 1)" box' "$work/trace" | sed 's/.* box //')
mode=$(grep -m1 'InitGraph ->' "$work/trace")
maxx=$(echo "$mode" | sed 's/.*maxx=\([0-9]*\).*/\1/')
maxy=$(echo "$mode" | sed 's/.*maxy=\([0-9]*\).*/\1/')
[ -n "$box" ] || { echo "no title in the headless trace" >&2; exit 1; }

# The title is drawn in blue (colour 1).
: >"$work/times"
i=0
while [ "$i" -lt "$runs" ]; do
  # shellcheck disable=SC2086
  "$watch" $box 0000aa $((maxx + 1)) $((maxy + 1)) "$program" >>"$work/times"
  i=$((i + 1))
done

sort -n "$work/times" | awk '
  { t[NR] = $1 }
  END {
    median = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "start-up to title shown: median %.0f ms (min %.0f, max %.0f, %d runs)\n",
           median, t[1], t[NR], NR
  }'
