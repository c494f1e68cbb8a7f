#!/bin/sh
# The desktop's cues as a real sound server plays them, each after the sound
# has rested: a program of our own (cue_probe) sounds the success chime
# (two beeps of 220 ms, 820 Hz) and the error buzz (550 ms, 120 Hz), each
# after 7 s of silence, through a sound server of the script's own;
# tone_lengths reads each tone's length back from what the server played.
# A wake-up that eats a tone's start shows as a first beep shorter than the
# second.
#
#   bench/speaker_wake.sh [--server pulseaudio|pipewire] [--sink null|pipe] [BUILD_DIR]
#
# --server pulseaudio (the default): a PulseAudio daemon, the program on
# SDL's pulseaudio driver. --server pipewire: the sound server of Debian
# 12's desktop, a PipeWire daemon with WirePlumber as its session manager
# and pipewire-pulse, the program measured twice, on SDL's pipewire driver
# and on its pulseaudio driver through pipewire-pulse.
#
# --sink null (the default): a null sink, whose monitor parec records; the
# recording keeps the sink running, so what wakes for a cue is the
# program's stream. --sink pipe: a sink that writes what it plays into a
# pipe the script reads, nothing recording inside the server, so that the
# server suspends it when quiet as it does a sound card (PulseAudio by
# module-suspend-on-idle, PipeWire by WirePlumber), and each cue wakes it.
# A desktop's server suspends a card after 5 s, and the speaker closes its
# device after 5 s of silence, so a cue 7 s after the last finds the card
# still awake; here the sink is suspended after 1 s, so that it sleeps.
#
# Either server runs in a folder of the script's own (its runtime dir, home
# and configuration) on a session bus of its own, on local sockets only,
# with no sound card: WirePlumber looks for no devices. The program runs in
# a window on an X server of the script's own (Xvfb). Everything the script
# starts ends with it, however it ends. Needs what scripts/install-deps
# --bench installs.
set -eu

usage() {
  echo "usage: $0 [--server pulseaudio|pipewire] [--sink null|pipe] [BUILD_DIR]" >&2
  exit 2
}
server=pulseaudio
sink=null
while [ $# -gt 0 ]; do
  case $1 in
    --server) [ $# -ge 2 ] || usage; server=$2; shift 2 ;;
    --server=*) server=${1#*=}; shift ;;
    --sink) [ $# -ge 2 ] || usage; sink=$2; shift 2 ;;
    --sink=*) sink=${1#*=}; shift ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -le 1 ] || usage
case $server in
  pulseaudio) needs="pulseaudio" ;;
  pipewire) needs="pipewire wireplumber pipewire-pulse pw-metadata" ;;
  *) usage ;;
esac
case $sink in
  null) needs="$needs parec" ;;
  pipe) ;;
  *) usage ;;
esac
build=${1:-build}
for f in cue_probe tone_lengths; do
  [ -x "$build/bin/$f" ] || { echo "missing $build/bin/$f: build first" >&2; exit 1; }
done
for p in $needs dbus-daemon Xvfb; do
  command -v "$p" >/dev/null || { echo "$p is not installed (scripts/install-deps --bench)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=      # the servers and the pipe's reader, ended last
probe=
recorder=
cleanup() {
  for p in $probe $recorder $pids; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Starts a server in the background, in the run's own folder, its output in
# its log there; it ends with the script.
start() {
  log=$1
  shift
  HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state \
    "$@" >>"$work/$log.log" 2>&1 &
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
# The program's window on an X server of the run's own, which picks a free
# display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x960x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
pids="$! $pids"
await Xvfb grep -q '^[0-9]' "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY
# The servers look for a session bus: one of the run's own, rather than one
# that D-Bus would start for the X display and leave behind.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
pids="$! $pids"
await D-Bus grep -q . "$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
played=$work/played.raw
if [ "$sink" = pipe ]; then
  # Read from the start and all along: a sink whose pipe is full stalls.
  mkfifo "$work/sink.fifo"
  : >"$played"
  cat "$work/sink.fifo" >>"$played" &
  pids="$! $pids"
fi

if [ "$server" = pulseaudio ]; then
  socket=$work/run/native
  if [ "$sink" = pipe ]; then
    # Paced by the clock, as a card is, not by how fast the pipe is read.
    set -- -L "module-pipe-sink file=$work/sink.fifo sink_name=bench format=s16le rate=48000 channels=1 use_system_clock_for_timing=yes" \
      -L "module-suspend-on-idle timeout=1"
  else
    set -- -L "module-null-sink sink_name=bench"
  fi
  start pulseaudio pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes "$@" \
    -L "module-native-protocol-unix socket=$socket auth-anonymous=1"
  await PulseAudio test -S "$socket"
  drivers=pulseaudio
else
  # The sink as a card's would be, at 48 kHz, among the daemon's own
  # objects; no devices looked for (ALSA, Bluetooth, cameras).
  conf=$work/config/pipewire/pipewire.conf.d
  mkdir -p "$conf" "$work/config/wireplumber/main.lua.d" "$work/config/wireplumber/bluetooth.lua.d"
  if [ "$sink" = pipe ]; then
    cat >"$conf/bench-sink.conf" <<EOF
context.modules = [
  { name = libpipewire-module-pipe-tunnel
    args = {
      tunnel.mode = sink
      pipe.filename = "$work/sink.fifo"
      audio.format = S16LE
      audio.rate = 48000
      audio.channels = 1
      audio.position = [ MONO ]
      stream.props = {
        node.name = bench
        node.description = "Pipe sink"
        session.suspend-timeout-seconds = 1
      }
    }
  }
]
EOF
  else
    cat >"$conf/bench-sink.conf" <<'EOF'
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
  fi
  printf '%s\n' "alsa_monitor.enabled = false" "v4l2_monitor.enabled = false" \
    "libcamera_monitor.enabled = false" >"$work/config/wireplumber/main.lua.d/51-no-devices.lua"
  echo "bluez_monitor.enabled = false" >"$work/config/wireplumber/bluetooth.lua.d/51-no-devices.lua"
  export PIPEWIRE_RUNTIME_DIR="$work/run"
  socket=$work/run/pulse/native
  start pipewire pipewire
  await PipeWire test -S "$work/run/pipewire-0"
  start wireplumber wireplumber
  start pipewire-pulse pipewire-pulse
  # WirePlumber makes the sink the default one, where it links streams.
  await WirePlumber sh -c 'pw-metadata -n default 0 default.audio.sink | grep -q "\"bench\""'
  await pipewire-pulse test -S "$socket"
  drivers="pipewire pulseaudio"
fi
export PULSE_SERVER="unix:$socket"

# The bytes of the pipe sink's recording so far, a whole number of samples.
played_bytes() { echo $(($(wc -c <"$played") / 2 * 2)); }

for driver in $drivers; do
  if [ "$sink" = pipe ]; then
    from=$(played_bytes)
  else
    parec -d bench.monitor --format=s16le --rate=48000 --channels=1 --latency-msec=20 >"$played" &
    recorder=$!
  fi
  sleep 0.5
  SDL_AUDIODRIVER=$driver PELMORA_WINDOW=window "$build/bin/cue_probe" 700 &
  probe=$!
  status=0
  wait "$probe" || status=$?
  probe=
  [ $status -eq 0 ] || { echo "cue_probe failed on SDL's $driver driver ($status)" >&2; exit 1; }
  sleep 0.5
  if [ "$sink" = pipe ]; then
    to=$(played_bytes)
    lengths=$(tail -c +$((from + 1)) "$played" | head -c $((to - from)) | "$build/bin/tone_lengths" 48000)
  else
    kill "$recorder"
    wait "$recorder" 2>/dev/null || true
    recorder=
    lengths=$("$build/bin/tone_lengths" 48000 <"$played")
  fi
  [ -n "$lengths" ] || { echo "nothing sounded through SDL's $driver driver" >&2; exit 1; }
  echo "$server, $sink sink, SDL's $driver driver:"
  echo "$lengths"
done
