# What making a tune and making effects share. Expects $soundfont.

rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOX_OPTS="-V1 -R"

# play_score SCORE.abc OUT.wav: also leaves the notes in $work/score.mid. A slip in the score,
# such as a bar of the wrong length, fails the build.
play_score() {
    local report
    report=$(abc2midi "$1" -o "$work/score.mid")
    if grep -E '^(Error|Warning)' <<<"$report" >&2; then
        echo "in $1" >&2
        return 1
    fi
    fluidsynth -niq -g 0.3 -r $rate -C 0 -O float -o synth.dynamic-sample-loading=1 \
        -F "$2" "$soundfont" "$work/score.mid" 2>/dev/null
}
