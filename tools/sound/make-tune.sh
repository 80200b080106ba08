#!/usr/bin/env bash
# make-tune.sh SOUNDFONT SCORE.abc OUT.ogg
# Plays a score (one tempo, one metre) into a file that loops without a seam, at the level all tunes share.
set -euo pipefail
soundfont=$1 score=$2 out=$3
source "$(dirname "$0")/common.sh"

loudness_db=-21
shortest_loop_seconds=30

play_score "$score" "$work/played.wav"

# The loop ends with the bar in which the last note begins.
seconds=$(mftext "$work/score.mid" | awk '
    /^Header/        { sub(/.*division=/, ""); division = $1 }
    /Tempo,/         { n = split($0, part, "="); quarter = part[n] / 1e6 }
    /Time signature/ { match($0, /signature=[0-9]+\/[0-9]+/); split(substr($0, RSTART + 10, RLENGTH - 10), metre, "/") }
    /Note on/        { split($1, part, "="); if (part[2] + 0 > last) last = part[2] + 0 }
    END { bar = division * 4 * metre[1] / metre[2]; printf "%.5f", (int(last / bar) + 1) * bar / division * quarter }')
if [ "${seconds%.*}" -lt $shortest_loop_seconds ]; then
    echo "$score loops after $seconds s: a tune lasts $shortest_loop_seconds s or more" >&2
    exit 1
fi

# What rings on after the last bar is folded into the first.
sox "$work/played.wav" "$work/body.wav" pad 0 2 trim 0 "$seconds"
sox "$work/played.wav" "$work/tail.wav" pad 0 2 trim "$seconds"
sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/loop.wav"

gain=$(sox "$work/loop.wav" -n stats 2>&1 | awk -v target=$loudness_db '
    /^Pk lev dB/  { headroom = -2 - $4 }
    /^RMS lev dB/ { wanted = target - $4 }
    END { print (wanted < headroom ? wanted : headroom) }')
mkdir -p "$(dirname "$out")"
sox "$work/loop.wav" -C 1 "$out" gain "$gain"
