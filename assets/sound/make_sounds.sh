#!/usr/bin/env bash
# Makes the two app sounds with sox and lame:
#   bkgsound.mp3    a calm 32 s loop (four soft chords under a slow plucked arpeggio), mono, 32 kbit/s
#   buttonsound.wav a short click, mono, 16 bit, 22050 Hz
# Run by hand (apt-get install sox lame); the build copies the results and does not run this.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=22050
sx() { sox -R "$@"; }   # -R: repeatable output, so re-running gives the same files

# Pad: each chord swells in and out over 8 s, so the chords breathe and the loop ends where it starts.
# Notes as frequencies (Hz): Cmaj7, Am7, Fmaj7, G6.
chords=(
  "130.81 164.81 196.00 246.94"
  "110.00 130.81 164.81 196.00"
  "87.31 110.00 130.81 164.81"
  "98.00 123.47 146.83 164.81"
)
pads=()
for i in "${!chords[@]}"; do
  synth=()
  for hz in ${chords[$i]}; do synth+=(sine "$hz"); done
  sx -n -r "$rate" -c 1 "$work/pad$i.wav" synth 8 "${synth[@]}" \
    tremolo 0.25 20 lowpass 1200 fade q 2.5 8 3 gain -n -6
  pads+=("$work/pad$i.wav")
done
sx "${pads[@]}" "$work/pad.wav"

# Arpeggio: one soft plucked note a second, rising and falling through each chord, an octave up.
arp=(
  "261.63 329.63 392.00 493.88 523.25 493.88 392.00 329.63"
  "220.00 261.63 329.63 392.00 440.00 392.00 329.63 261.63"
  "174.61 220.00 261.63 329.63 349.23 329.63 261.63 220.00"
  "196.00 246.94 293.66 329.63 392.00 329.63 293.66 246.94"
)
notes=()
n=0
for line in "${arp[@]}"; do
  for hz in $line; do
    sx -n -r "$rate" -c 1 "$work/note$n.wav" synth 1 pluck "$hz" lowpass 1800 fade q 0.005 1 0.6 gain -n -3
    notes+=("$work/note$n.wav")
    n=$((n + 1))
  done
done
sx "${notes[@]}" "$work/arp.wav"

sx -m -v 1 "$work/pad.wav" -v 0.45 "$work/arp.wav" "$work/cycle.wav" gain -n -4

# Reverb over three cycles, keeping the middle one: its start carries the tail of the cycle
# before it, so the loop joins without a seam.
sx "$work/cycle.wav" "$work/cycle.wav" "$work/cycle.wav" "$work/three.wav" reverb 45 50 80 gain -n -3
sx "$work/three.wav" "$work/loop.wav" trim 32 32

lame --quiet -m m -b 32 --resample 22.05 "$work/loop.wav" "$here/bkgsound.mp3"

# Click: a short falling blip over a very short noise tick.
sx -n -r "$rate" -c 1 "$work/blip.wav" synth 0.04 sine 1500-650 fade q 0.001 0.04 0.034
sx -n -r "$rate" -c 1 "$work/tick.wav" synth 0.006 whitenoise highpass 2500 fade q 0.0005 0.006 0.005
sx -m -v 0.8 "$work/blip.wav" -v 0.5 "$work/tick.wav" -b 16 "$here/buttonsound.wav" gain -n -3

ls -l "$here/bkgsound.mp3" "$here/buttonsound.wav"
