#!/usr/bin/env bash
# gallery.sh PLAYTEST OUT_DIR [SCENE...]
# A picture of every scene in play, and contact sheets of them all.
set -euo pipefail
playtest=$1 out=$2
scenes=("${@:3}")
[ ${#scenes[@]} -gt 0 ] || scenes=($(echo scenes | "$playtest" | sed 's/.*\[//; s/[]",}]/ /g'))

rm -rf "$out"
mkdir -p "$out"
# A scene that is no game refuses the pilot, and only waits.
printf '%s\n' "${scenes[@]}" | xargs -P "$(nproc)" -I{} sh -c '
    printf "set PlayerNumers 1\nload $2\nwait 1\npilot 7\nshot $1/$2.png\n" | "$0" >/dev/null' "$playtest" "$out" {}

portrait=() landscape=()
for scene in "${scenes[@]}"; do
    if [ "$(identify -format '%[fx:w<h]' "$out/$scene.png")" = 1 ]; then
        portrait+=("$out/$scene.png")
    else
        landscape+=("$out/$scene.png")
    fi
done
font=$(dirname "$playtest")/share/zumbalo/fonts/wqy-microhei.ttc
sheet() {
    [ $# -lt 4 ] || montage -font "$font" -pointsize 16 -label %t "${@:4}" -tile "$2" -geometry "$3+6+6" "$out/$1-%d.png"
}
sheet sheet-portrait 6x2 270x480 "${portrait[@]}"
sheet sheet-landscape 3x4 560x315 "${landscape[@]}"
echo "Pictures are in $out"
