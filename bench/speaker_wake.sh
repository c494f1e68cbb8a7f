#!/bin/sh
# The desktop's cues as a real sound server plays them, each after the sound
# has rested: a program of our own (cue_probe) sounds the success chime
# (two beeps of 220 ms, 820 Hz) and the error buzz (550 ms, 120 Hz), each
# after 7 s of silence, through a PulseAudio server of the script's own with
# a null sink, whose monitor parec records; tone_lengths reads each tone's
# length back. A device's wake-up that eats a tone's start shows as a first
# beep shorter than the second.
#
#   bench/speaker_wake.sh [BUILD_DIR]
#
# Runs on a private X server (xvfb-run, in a window). Needs pulseaudio and
# parec (Debian packages pulseaudio, pulseaudio-utils).
set -eu

build=${1:-build}
for f in cue_probe tone_lengths; do
  [ -x "$build/bin/$f" ] || { echo "missing $build/bin/$f: build first" >&2; exit 1; }
done
for p in pulseaudio parec xvfb-run; do
  command -v $p >/dev/null || { echo "$p is not installed" >&2; exit 1; }
done
if [ -z "${PELMORA_BENCH_IN_XVFB:-}" ]; then
  PELMORA_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x960x24 -nolisten tcp" "$0" "$build"
fi

work=$(mktemp -d)
server=
recorder=
trap '[ -n "$recorder" ] && kill "$recorder" 2>/dev/null
      [ -n "$server" ] && kill "$server" 2>/dev/null
      wait 2>/dev/null; rm -rf "$work"' EXIT INT TERM

socket=$work/native
HOME=$work XDG_RUNTIME_DIR=$work pulseaudio -n --daemonize=no --exit-idle-time=-1 \
  --disable-shm=yes -L module-null-sink \
  -L "module-native-protocol-unix socket=$socket auth-anonymous=1" >"$work/server.log" 2>&1 &
server=$!
i=0
while [ ! -S "$socket" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -S "$socket" ] || { cat "$work/server.log" >&2; echo "PulseAudio did not start" >&2; exit 1; }
export PULSE_SERVER=unix:$socket

parec -d null.monitor --format=s16le --rate=48000 --channels=1 --latency-msec=20 \
  >"$work/sound.raw" &
recorder=$!
sleep 0.5
SDL_AUDIODRIVER=pulseaudio PELMORA_WINDOW=window "$build/bin/cue_probe" 700
sleep 0.5
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=

"$build/bin/tone_lengths" 48000 <"$work/sound.raw"
