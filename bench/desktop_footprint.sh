#!/bin/sh
# The desktop's footprint against a bare SDL program (bare_sdl) that opens
# the same full-screen window and shows one frame, side by side on private X
# servers of three common screen sizes:
#   - peak memory a second after the first frame (median of 3 runs; target
#     at most 1.2x the bare program),
#   - processor use over 5 seconds in a pause (WaitHundredths, wait_probe)
#     and at a prompt (pelmora1's title), against the bare program waiting
#     for events (target at most 1.5x).
#
#   bench/desktop_footprint.sh [BUILD_DIR]
set -eu

build=${1:-build}
bin=$build/bin
for f in pelmora1 bare_sdl wait_probe; do
  [ -x "$bin/$f" ] || { echo "missing $bin/$f: build first" >&2; exit 1; }
done

if [ -z "${PELMORA_BENCH_SCREEN:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }
  for screen in 1920x1080 1366x768 1280x1024; do
    PELMORA_BENCH_SCREEN=$screen SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
      xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" "$0" "$build"
  done
  exit 0
fi

seconds=5
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT INT TERM

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
hwm_kib() { awk '/^VmHWM:/ { print $2 }' /proc/"$1"/status; }

# Starts "$@" and waits for a window named $title to be mapped, and eleven
# seconds more: the keys' hint goes after ten, the sound device rests after
# five seconds of silence.
start() {
  "$@" >/dev/null 2>&1 </dev/null &
  pid=$!
  n=0
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    n=$((n + 1))
    [ "$n" -lt 500 ] || { echo "no window $title from $1" >&2; exit 1; }
    sleep 0.02
  done
  sleep 11
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=; }

# Peak KiB of "$@", median of 3 runs.
peak() {
  for run in 1 2 3; do start "$@"; hwm_kib "$pid"; stop; done | median
}

# Share of one core, in percent, that "$@" uses over $seconds seconds.
idle() {
  start "$@"
  before=$(cpu_ns "$pid")
  sleep "$seconds"
  after=$(cpu_ns "$pid")
  stop
  awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { printf "%.3f\n", (b - a) / (s * 1e7) }'
}

title='^Pelmora \(Level 1\)$'; p_mem=$(peak "$bin/pelmora1")
title='^bare_sdl$'; b_mem=$(peak "$bin/bare_sdl")
title='^bare_sdl$'; b_cpu=$(idle "$bin/bare_sdl")
title='^Pelmora$'; w_cpu=$(idle "$bin/wait_probe" $((100 * (seconds + 13))))
title='^Pelmora \(Level 1\)$'; p_cpu=$(idle "$bin/pelmora1")
echo "Xvfb $PELMORA_BENCH_SCREEN, full screen:"
awk -v pm="$p_mem" -v bm="$b_mem" -v bc="$b_cpu" -v wc="$w_cpu" -v pc="$p_cpu" 'BEGIN {
  printf "  peak memory: pelmora1 %d KiB, bare SDL %d KiB (%.2fx, target <= 1.2x)\n", pm, bm, pm / bm
  printf "  processor:   bare SDL waiting %.2f%% of a core; WaitHundredths %.2f%% (%.2fx, target <= 1.5x), title prompt %.2f%% (%.2fx)\n",
         bc, wc, wc / bc, pc, pc / bc }'
