#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the game's four sound cues into the directory given (default: data/, the parent of this
# folder): CHIMES.WAV (right answer), EXPLODE.WAV (wrong answer), HORN1.WAV ("Reset") and
# LASER.WAV (the set toggle). Needs sox. Runs are repeatable (-R): the same sox gives the same
# bytes, so the committed files can be checked against a fresh run.
set -euo pipefail

out=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
# Every cue is scaled to this loudness (see loudness() below), so that none stands out...
loudness_db=-12
# ...unless that would lift its peak above this.
ceiling_db=-1
# Qt 6.4 drops what the sound server still holds when a cue ends; this much trailing silence is
# what gets dropped instead of the cue's tail.
tail_silence=0.2
longest=1.5

# calc EXPRESSION: arithmetic on decimals, which the shell lacks.
calc() {
    awk "BEGIN { print ($1) }"
}

# tone NAME EFFECTS...: one mono part, in 32-bit float until the final file.
tone() {
    local name=$1
    shift
    sox -R -n -r "$rate" -c 1 -e floating-point -b 32 "$work/$name.wav" "$@"
}

# mix NAME PART:VOLUME:DELAY...: the parts summed, each scaled and started after DELAY seconds.
mix() {
    local name=$1 part file volume delay
    shift
    local inputs=()
    for part in "$@"; do
        IFS=: read -r file volume delay <<<"$part"
        sox -R "$work/$file.wav" "$work/$file-at-$delay.wav" pad "$delay"
        # A quarter of each: sox clips its inner samples at full scale, and finish() rescales.
        inputs+=(-v "$(calc "$volume / 4")" "$work/$file-at-$delay.wav")
    done
    sox -R -m "${inputs[@]}" "$work/$name.wav"
}

# bell NAME HZ: a struck bar; the upper partials die away faster than the fundamental.
bell() {
    local name=$1 hz=$2
    tone "$name-1" synth 1.6 sine "$hz" fade q 0.003 1.6 0 fade l 0 1.6 1.6 trim 0 0.95 \
        fade t 0 0.95 0.1
    tone "$name-2" synth 0.8 sine "$(calc "$hz * 2.76")" fade q 0.002 0.8 0 fade l 0 0.8 0.8
    tone "$name-3" synth 0.5 sine "$(calc "$hz * 2")" fade l 0 0.5 0.5
    mix "$name" "$name-1:1:0" "$name-2:0.18:0" "$name-3:0.25:0"
}

# brass NAME HZ SECONDS: two slightly detuned saws, softened, with a short swell and release.
brass() {
    local name=$1 hz=$2 seconds=$3
    tone "$name" synth "$seconds" sawtooth "$hz" synth "$seconds" sawtooth mix \
        "$(calc "$hz * 1.004")" lowpass "$(calc "$hz * 4")" lowpass 2500 \
        fade q 0.035 "$seconds" 0.09
}

# room NAME SECONDS FADE REVERB...: NAME in a small room, cut to SECONDS with a FADE-second fade-out.
room() {
    local name=$1 seconds=$2 fadeout=$3
    shift 3
    sox -R "$work/$name.wav" "$work/$name-ring.wav" pad 0 0.5
    sox -R "$work/$name-ring.wav" "$work/$name-room.wav" reverb "$@" fade t 0 "$seconds" "$fadeout"
}

# loudness FILE: the level in dB of the loudest 100 ms, weighted roughly as the ear hears (low
# rumble counts less, presence a little more), so a boom and a chime that measure alike sound alike.
loudness() {
    sox "$1" -t dat - highpass 40 treble 4 1500 | awk -v n=4410 -v hop=441 '
        /^;/ { next }
        {
            x = $2 * $2
            sum += x
            if (NR > n)
                sum -= window[NR % n]
            window[NR % n] = x
            if (NR >= n && NR % hop == 0 && sum > loudest)
                loudest = sum
        }
        END { printf "%.2f\n", 10 * log(loudest / n) / log(10) }'
}

# finish NAME FILE: scales to the common loudness, pads the tail, writes 16-bit PCM and checks it.
finish() {
    local name=$1 file=$2 level peak gain length
    level=$(loudness "$work/$name.wav")
    peak=$(sox "$work/$name.wav" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
    gain=$(calc "$loudness_db - ($level) < $ceiling_db - ($peak) ? $loudness_db - ($level) : $ceiling_db - ($peak)")
    sox -R -D "$work/$name.wav" -b 16 -e signed-integer "$out/$file" gain "$gain" pad 0 "$tail_silence"
    length=$(soxi -D "$out/$file")
    if [ "$(calc "$length >= $longest")" = 1 ]; then
        echo "$file lasts $length s, not under $longest s" >&2
        exit 1
    fi
    printf '%-11s %5.2f s  peak %6.2f dBFS  loudness %6.2f dB\n' "$file" "$length" \
        "$(sox "$out/$file" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')" "$(loudness "$out/$file")"
}

# Right answer: a bright rising arpeggio of bells, C6 E6 G6 C7.
bell c6 1046.50
bell e6 1318.51
bell g6 1567.98
bell c7 2093.00
mix arpeggio c6:1:0 e6:0.9:0.07 g6:0.8:0.14 c7:0.7:0.21
room arpeggio 1.2 0.1 25 50 40
finish arpeggio-room CHIMES.WAV

# Wrong answer: a dull boom, a falling thud under soft filtered noise.
tone thud synth 0.6 sine 110:35 fade l 0 0.6 0.6
tone rumble synth 1.3 brownnoise lowpass 1000 lowpass 1000 fade q 0.004 1.3 0 fade l 0 1.3 1.3 \
    trim 0 1.0
tone crack synth 0.12 pinknoise lowpass 2500 fade l 0 0.12 0.12
mix blast thud:0.9:0 rumble:1:0 crack:0.5:0
# Squeezes the first crack so that the body of the boom can be as loud as the other cues.
sox -R "$work/blast.wav" "$work/boom.wav" compand 0.002,0.15 -80,-80,-24,-24,0,-12 0 -12 0.002
room boom 1.05 0.15 30 60 60
finish boom-room EXPLODE.WAV

# "Reset": a two-note horn call, G4 then C5.
brass g4 392.00 0.2
brass c5 523.25 0.55
mix call g4:1:0 c5:1:0.17
room call 0.9 0.12 20 50 40
finish call-room HORN1.WAV

# The set toggle: a quick falling sweep with a light flutter.
tone sweep synth 0.4 sine 1700/220 synth 0.4 sine amod 28 40 fade q 0.003 0.4 0.15
finish sweep LASER.WAV
