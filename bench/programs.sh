#!/bin/sh
# Whole programs, measured:
#   1. each level run headless to its score screen: wall time (median of 5)
#      and peak memory; target under 0.5 s each;
#   2. streams of 10 thousand to a million keys, at an answer slot and at a
#      prompt: time per key and peak memory, which must stay flat;
#   3. on the desktop under Xvfb, pelmora1 against a bare SDL program that
#      opens a window and shows one frame (bare_sdl): start-up to the title
#      shown, processor time and peak memory, side by side in the same run
#      (targets: within 1.2x of the bare program), and the processor use
#      while waiting at a prompt (target at most 1% of a core). Start-up and
#      idle use come from startup_time.sh and idle_cpu.sh beside this one;
#   4. memory and processor in a pause against the bare program on three
#      screen sizes (desktop_footprint.sh).
#
#   bench/programs.sh [BUILD_DIR]        (3. needs the SDL build and xvfb-run)
set -eu

build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
bin=$build/bin
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT INT TERM

now_ns() { date +%s%N; }

# The median of the numbers on standard input.
median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Peak resident memory in KiB of a run of "$@" (GNU time's maximum RSS).
peak_kib() {
  /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1 || true
  cat "$work/rss" | tail -n 1
}

# $1 copies of the byte $2 (a character or an escape such as '\n').
repeat() {
  head -c "$1" /dev/zero | tr '\000' "$2"
}

headless() {
  PELMORA_VIDEO=headless PELMORA_ADAPTER=vga PELMORA_KEYS="$1" "$2"
}

if [ "${1:-}" != --desktop ]; then
  [ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time) is not installed" >&2; exit 1; }
  for level in $(cat "$bin/levels"); do
    [ -x "$bin/pelmora$level" ] || { echo "missing $bin/pelmora$level: build first" >&2; exit 1; }
  done

  # Enter through the title and the lessons (extra Enters are wrong keys in
  # the first slot), then 0..9 in turn until every slot has had its digit.
  { repeat 12 '\n'; i=0; while [ $i -lt 10 ]; do printf 0123456789; i=$((i + 1)); done
    printf '\n'; } >"$work/to_score"

  echo "Headless run to the score screen (VGA; median of 5 runs, target < 0.5 s):"
  for level in $(cat "$bin/levels"); do
    program=$bin/pelmora$level
    : >"$work/times"
    for run in 1 2 3 4 5; do
      start=$(now_ns)
      status=0
      headless "$work/to_score" "$program" >/dev/null 2>&1 || status=$?
      end=$(now_ns)
      [ "$status" = 0 ] || { echo "pelmora$level ended with status $status" >&2; exit 1; }
      echo $(((end - start) / 1000)) >>"$work/times"
    done
    ms=$(median <"$work/times" | awk '{ printf "%.1f", $1 / 1000 }')
    kib=$(PELMORA_VIDEO=headless PELMORA_ADAPTER=vga PELMORA_KEYS="$work/to_score" peak_kib "$program")
    printf '  pelmora%s: %6s ms wall, peak memory %s KiB\n' "$level" "$ms" "$kib"
  done

  echo "Key floods into pelmora1 (headless, the keys run out at the end):"
  for where in slot prompt; do
    for keys in 10000 100000 1000000; do
      if [ $where = slot ]; then
        # Every key a wrong answer: shown, "Sorry...try again", buzz, pause.
        { repeat 4 '\n'; repeat "$keys" x; } >"$work/flood"
      else
        # One endless line at the title's prompt.
        repeat "$keys" x >"$work/flood"
      fi
      PELMORA_VIDEO=headless PELMORA_KEYS="$work/flood" \
        /usr/bin/time -f '%e %M' -o "$work/used" "$bin/pelmora1" >/dev/null 2>&1 || true
      tail -n 1 "$work/used" | awk -v w=$where -v n="$keys" '{
        printf "  %-6s %8d keys: %8.2f s, %6.2f us per key, peak memory %s KiB\n",
               w, n, $1, $1 * 1e6 / n, $2 }'
    done
  done

  if [ ! -x "$bin/bare_sdl" ] || [ ! -x "$bin/title_watch" ]; then
    echo "Desktop: skipped (no SDL build: bare_sdl and title_watch are missing)"
    exit 0
  fi
  command -v xvfb-run >/dev/null || { echo "Desktop: skipped (xvfb-run is not installed)"; exit 0; }
  PELMORA_BENCH_IN_XVFB=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    xvfb-run -a -s "-screen 0 1280x960x24 -nolisten tcp" "$0" --desktop "$build"
  echo "Desktop footprint against the bare SDL program, by screen size:"
  "$here/desktop_footprint.sh" "$build" | sed 's/^/  /'
  exit 0
fi

# ---- On the desktop, inside Xvfb ------------------------------------------
build=$2
bin=$build/bin

# Processor time (ms, all threads) and peak memory (KiB) of process $1.
cpu_ms() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.1f\n", s / 1e6 }'; }
hwm_kib() { awk '/^VmHWM:/ { print $2 }' /proc/"$1"/status; }

# Waits until file $1 holds a line matching $2.
wait_for() {
  n=0
  until grep -q -- "$2" "$1" 2>/dev/null; do
    n=$((n + 1))
    [ "$n" -lt 2000 ] || { echo "timed out waiting for $2 in $1" >&2; exit 1; }
    sleep 0.01
  done
}

# Starts "$@", waits until $shown_file matches $shown_text, lets it settle a
# second, and prints "<cpu ms> <peak KiB>".
measure_shown() {
  "$@" >"$work/out" 2>/dev/null </dev/null &
  pid=$!
  wait_for "$shown_file" "$shown_text"
  sleep 1
  printf '%s %s\n' "$(cpu_ms $pid)" "$(hwm_kib $pid)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

: >"$work/pelmora" ; : >"$work/bare"
for run in 1 2 3 4 5; do
  rm -f "$work/trace"
  shown_file=$work/trace shown_text='"Press <Enter> to continue:"' \
    measure_shown env PELMORA_TRACE="$work/trace" "$bin/pelmora1" >>"$work/pelmora"
  shown_file=$work/out shown_text=shown measure_shown "$bin/bare_sdl" >>"$work/bare"
done
p_cpu=$(cut -d' ' -f1 "$work/pelmora" | median); p_mem=$(cut -d' ' -f2 "$work/pelmora" | median)
b_cpu=$(cut -d' ' -f1 "$work/bare" | median); b_mem=$(cut -d' ' -f2 "$work/bare" | median)
echo "Desktop (Xvfb 1280x960, full screen; median of 5 runs, a second after the first frame):"
awk -v pc="$p_cpu" -v pm="$p_mem" -v bc="$b_cpu" -v bm="$b_mem" 'BEGIN {
  printf "  processor time: pelmora1 %.1f ms, bare SDL %.1f ms (%.2fx)\n", pc, bc, pc / bc
  printf "  peak memory:    pelmora1 %d KiB, bare SDL %d KiB (%.2fx, target <= 1.2x)\n", pm, bm, pm / bm }'

# Start-up to the title shown: startup_time.sh for pelmora1, its watcher
# for the bare program's blue box where the title stands.
p_start=$("$here/startup_time.sh" "$build" 10 | sed -n 's/.*median \([0-9.]*\) ms.*/\1/p')
: >"$work/times"
i=0
while [ $i -lt 10 ]; do
  "$bin/title_watch" 202 147 436 171 0000aa 640 480 "$bin/bare_sdl" >>"$work/times"
  i=$((i + 1))
done
b_start=$(median <"$work/times")
awk -v p="$p_start" -v b="$b_start" 'BEGIN {
  printf "  start-up to the title shown: pelmora1 %.0f ms, bare SDL %.0f ms (%.2fx, target <= 1.2x)\n", p, b, p / b }'

echo "  waiting (target <= 1% of a core):"
"$here/idle_cpu.sh" "$build" | sed 's/^/    /'
