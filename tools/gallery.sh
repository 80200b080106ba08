#!/usr/bin/env bash
# gallery.sh PLAYTEST OUT_DIR [SCENE...]
# A picture of every scene in play, and contact sheets of them all.
# SIZE=WxH takes the pictures at that portrait size (it turns with the scene):
# 720x1280 is 16:9, 960x1280 is 4:3, 720x1680 is about 21:9.
set -euo pipefail
playtest=$1 out=$2
size=${SIZE:-720x1280}
[[ $size =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "SIZE must be WxH, not $size" >&2; exit 2; }
short=${BASH_REMATCH[1]} long=${BASH_REMATCH[2]}
scenes=("${@:3}")
[ ${#scenes[@]} -gt 0 ] || scenes=($(echo scenes | "$playtest" | sed 's/.*\[//; s/[]",}]/ /g'))

rm -rf "$out"
mkdir -p "$out"
# A scene that is no game refuses the pilot, and only waits. A pilot that ends on a scene change leaves
# the new scene unstarted, which the app never draws: a frame more starts it.
printf '%s\n' "${scenes[@]}" | xargs -P "$(nproc)" -I{} sh -c '
    printf "set PlayerNumers 1\nload $3\nwait 1\npilot 7\nwait 0.02\nshot $1/$3.png\n" | "$0" --size "$2" >/dev/null' "$playtest" "$out" "$size" {}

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
# Thumbnails keep the pictures' shape.
sheet sheet-portrait 6x2 $((480 * short / long))x480 "${portrait[@]}"
sheet sheet-landscape 3x4 560x$((560 * short / long)) "${landscape[@]}"
echo "Pictures are in $out"
