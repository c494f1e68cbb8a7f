#!/bin/sh
# The desktop's cues as a real sound server plays them, each after the sound
# has rested: a program of our own (cue_probe) sounds the success chime
# (two beeps of 220 ms, 820 Hz) and the error buzz (550 ms, 120 Hz), each
# after 7 s of silence, into a null sink of a sound server of the script's
# own, whose monitor parec records; tone_lengths reads each tone's length
# back. A device's wake-up that eats a tone's start shows as a first beep
# shorter than the second.
#
#   bench/speaker_wake.sh [--server pulseaudio|pipewire] [BUILD_DIR]
#
# pulseaudio (the default): a PulseAudio daemon, the program on SDL's
# pulseaudio driver. pipewire: the sound server of Debian 12's desktop, a
# PipeWire daemon with WirePlumber as its session manager (on a session bus
# of its own) and pipewire-pulse, the program measured twice, on SDL's
# pipewire driver and on its pulseaudio driver through pipewire-pulse.
# Either server runs in a folder of the script's own (its runtime dir, home
# and configuration), on local sockets only, with no sound card: WirePlumber
# looks for no devices. Everything the script starts ends with it.
#
# Runs on a private X server (xvfb-run, in a window). Needs the packages that
# scripts/install-deps --bench installs.
set -eu

usage() {
  echo "usage: $0 [--server pulseaudio|pipewire] [BUILD_DIR]" >&2
  exit 2
}
server=pulseaudio
case "${1:-}" in
  --server) [ $# -ge 2 ] || usage; server=$2; shift 2 ;;
  --server=*) server=${1#--server=}; shift ;;
  -*) usage ;;
esac
[ $# -le 1 ] || usage
case $server in
  pulseaudio) needs="pulseaudio parec xvfb-run" ;;
  pipewire) needs="pipewire wireplumber pipewire-pulse pw-metadata parec dbus-run-session xvfb-run" ;;
  *) usage ;;
esac
build=${1:-build}
for f in cue_probe tone_lengths; do
  [ -x "$build/bin/$f" ] || { echo "missing $build/bin/$f: build first" >&2; exit 1; }
done
for p in $needs; do
  command -v "$p" >/dev/null || { echo "$p is not installed (scripts/install-deps --bench)" >&2; exit 1; }
done
if [ -z "${PELMORA_BENCH_IN_XVFB:-}" ]; then
  # WirePlumber and PipeWire's modules talk on the session bus: a bus of the
  # run's own, which ends with it, rather than one D-Bus would start for the
  # X display and leave behind.
  bus=
  [ "$server" = pipewire ] && bus="dbus-run-session --"
  PELMORA_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x960x24 -nolisten tcp" \
    $bus "$0" --server "$server" "$build"
fi

work=$(mktemp -d)
pids=
recorder=
cleanup() {
  for p in $recorder $pids; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Starts a server in the run's own folder, its log there; $! is its pid.
start() {
  log=$1
  shift
  HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state \
    "$@" >"$work/$log.log" 2>&1 &
  pids="$! $pids"
}

# Waits up to 10 s for a condition (a command), showing the logs if it fails.
await() {
  what=$1
  shift
  i=0
  until "$@" >/dev/null 2>&1; do
    i=$((i + 1))
    if [ $i -gt 100 ]; then
      tail -n 20 "$work"/*.log >&2
      echo "$what did not start" >&2
      exit 1
    fi
    sleep 0.1
  done
}

mkdir -m 700 "$work/run"
if [ "$server" = pulseaudio ]; then
  socket=$work/run/native
  start pulseaudio pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes \
    -L module-null-sink -L "module-native-protocol-unix socket=$socket auth-anonymous=1"
  await PulseAudio test -S "$socket"
  monitor=null.monitor
  drivers=pulseaudio
else
  # The null sink as a card's sink would be, two channels at 48 kHz, among
  # the daemon's own objects; no devices looked for (ALSA, Bluetooth, video).
  mkdir -p "$work/config/pipewire/pipewire.conf.d" "$work/config/wireplumber/main.lua.d" \
    "$work/config/wireplumber/bluetooth.lua.d"
  cat >"$work/config/pipewire/pipewire.conf.d/bench-sink.conf" <<'EOF'
context.objects = [
  { factory = adapter
    args = {
      factory.name = support.null-audio-sink
      node.name = bench
      node.description = "Null sink"
      media.class = Audio/Sink
      audio.rate = 48000
      audio.position = [ FL FR ]
      object.linger = true
      monitor.channel-volumes = true
    }
  }
]
EOF
  printf '%s\n' "alsa_monitor.enabled = false" "v4l2_monitor.enabled = false" \
    "libcamera_monitor.enabled = false" >"$work/config/wireplumber/main.lua.d/51-no-devices.lua"
  echo "bluez_monitor.enabled = false" >"$work/config/wireplumber/bluetooth.lua.d/51-no-devices.lua"
  export PIPEWIRE_RUNTIME_DIR=$work/run
  socket=$work/run/pulse/native
  start pipewire pipewire
  await PipeWire test -S "$work/run/pipewire-0"
  start wireplumber wireplumber
  start pipewire-pulse pipewire-pulse
  # WirePlumber makes the null sink the default one, where it links streams.
  await WirePlumber sh -c 'pw-metadata -n default 0 default.audio.sink | grep -q "\"bench\""'
  await pipewire-pulse test -S "$socket"
  monitor=bench.monitor
  drivers="pipewire pulseaudio"
fi
export PULSE_SERVER=unix:$socket

for driver in $drivers; do
  parec -d "$monitor" --format=s16le --rate=48000 --channels=1 --latency-msec=20 \
    >"$work/sound.raw" &
  recorder=$!
  sleep 0.5
  SDL_AUDIODRIVER=$driver PELMORA_WINDOW=window "$build/bin/cue_probe" 700 &
  probe=$!
  recorder="$probe $recorder"
  wait "$probe"
  sleep 0.5
  kill $recorder 2>/dev/null || true
  wait $recorder 2>/dev/null || true
  recorder=
  lengths=$("$build/bin/tone_lengths" 48000 <"$work/sound.raw")
  [ -n "$lengths" ] || { echo "nothing sounded through SDL's $driver driver" >&2; exit 1; }
  echo "$server, SDL's $driver driver:"
  echo "$lengths"
done
