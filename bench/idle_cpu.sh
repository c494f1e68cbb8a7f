#!/bin/sh
# Processor use of a waiting program on the desktop, as a share of one core,
# from the process's own CPU time (all its threads) over 5 seconds:
#   - pelmora1 at the title screen's prompt (a line read waiting for Enter),
#   - pelmora1 in the first answer slot (a key read),
#   - a program of our own in the tutor's WaitHundredths.
#
#   bench/idle_cpu.sh [BUILD_DIR]
#
# Runs on a private X server (xvfb-run, 1280x960, full screen) with silent
# audio; set PELMORA_BENCH_HERE=1 to measure on the current DISPLAY with its
# real sound instead. Needs xdotool to type at the program.
set -eu

build=${1:-build}
program=$build/bin/pelmora1
probe=$build/bin/wait_probe
for f in "$program" "$probe"; do
  [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "xdotool is not installed" >&2; exit 1; }

if [ "${PELMORA_BENCH_HERE:-}" != 1 ] && [ -z "${PELMORA_BENCH_IN_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }
  PELMORA_BENCH_IN_XVFB=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    exec xvfb-run -a -s "-screen 0 1280x960x24 -nolisten tcp" "$0" "$build"
fi

seconds=5
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT INT TERM

# Nanoseconds of CPU time used so far by every thread of process $1.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

# Prints the share of one core that process $1 uses over $seconds seconds.
measure() {
  before=$(cpu_ns "$1")
  sleep "$seconds"
  after=$(cpu_ns "$1")
  awk -v a="$before" -v b="$after" -v s="$seconds" \
    'BEGIN { printf "%.2f%% of one core (%.1f ms CPU in %d s)\n", (b - a) / (s * 1e7), (b - a) / 1e6, s }'
}

# Waits until the trace holds at least $1 lines matching $2.
wait_for() {
  n=0
  while :; do
    found=$(grep -c -- "$2" "$work/trace" 2>/dev/null || true)
    [ "${found:-0}" -lt "$1" ] || break
    n=$((n + 1))
    [ "$n" -lt 3000 ] || { echo "timed out waiting for $2" >&2; exit 1; }
    sleep 0.01
  done
}

PELMORA_TRACE="$work/trace" "$program" </dev/null >/dev/null 2>&1 &
pid=$!
prompt='"Press <Enter> to continue:"'
wait_for 1 "$prompt"
sleep 1
printf 'prompt (line read):      '
measure "$pid"

# Through the three lesson pages to the problem page's first slot.
for page in 2 3 4 5; do
  xdotool key Return
  [ "$page" = 5 ] || wait_for "$page" "$prompt"
done
wait_for 2 'OutTextXY .* "=" box'
sleep 1
printf 'answer slot (key read):  '
measure "$pid"
kill "$pid"
wait "$pid" 2>/dev/null || true

"$probe" $((100 * (seconds + 2))) </dev/null >/dev/null 2>&1 &
pid=$!
xdotool search --sync --name '^Pelmora$' >/dev/null
sleep 1
printf 'WaitHundredths:          '
measure "$pid"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
