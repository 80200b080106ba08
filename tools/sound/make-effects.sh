#!/usr/bin/env bash
# make-effects.sh SOUNDFONT FILE.recipes OUT_DIR
# A recipe file is a list of calls of the three functions below. Each `effect` mixes the layers
# before it into OUT_DIR/NAME.ogg:
#
#   layer synth 0.2 sine 200-50 fade q 0 0.2 0.2
#   notes 9 240 "c e g"
#   effect thump -6
set -euo pipefail
soundfont=$1 recipes=$2 out_dir=$3
source "$(dirname "$0")/common.sh"

layers=()

# layer SOX_EFFECTS...: a sound made from nothing, beginning with `synth`.
layer() {
    local file="$work/${#layers[@]}.wav"
    sox -r $rate -c 1 -n -e float "$file" "$@"
    layers+=(-v 0.25 "$file")
}

# notes PROGRAM TEMPO ABC [SOX_EFFECTS...]: eighth notes on a General MIDI instrument (0 to 127, or "drums").
notes() {
    local file="$work/${#layers[@]}.wav" instrument="program $1"
    [ "$1" != drums ] || instrument="channel 10"
    printf 'X:1\nT:effect\nM:none\nL:1/8\nQ:1/4=%s\nK:C\n%%%%MIDI %s\n!ff!%s\n' "$2" "$instrument" "$3" >"$work/notes.abc"
    play_score "$work/notes.abc" "$work/notes.wav"
    sox "$work/notes.wav" -e float "$file" remix - norm -1 "${@:4}"
    layers+=(-v 0.25 "$file")
}

# effect NAME PEAK_DB [SOX_EFFECTS...]: mixes, cuts the silent end and sets the peak (-3 loud, -18 faint).
effect() {
    local mix=(-m)
    [ ${#layers[@]} -gt 3 ] || mix=()
    sox "${mix[@]}" "${layers[@]}" -C 2 "$out_dir/$1.ogg" "${@:3}" \
        norm -1 reverse silence 1 0.002 0.3% reverse norm "$2"
    layers=()
}

mkdir -p "$out_dir"
source "$recipes"
