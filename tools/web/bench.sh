#!/usr/bin/env bash
# The wasm game's frame beside the desktop's, headless, on the same mid-game run: stage 150 with every
# weapon kind owned at level 10, 30 s of play (1800 frames) after the run starts; each program's own
# start-up (a launch that quits at once) is taken off. Prints both and the ratio.
#   tools/web/bench.sh DESKTOP_BINARY WASM_JS
set -euo pipefail
desktop=$1 wasm=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'quit\n' > "$work/none.txt"
printf 'frames 1860\nquit\n' > "$work/run.txt"
"$desktop" --headless --data-dir "$work/seed" --script "$work/none.txt" > /dev/null 2>&1
sqlite3 "$work/seed/UserData.sqlite" "update WEAPONDATATABLE set unlock = 1, level = 10"
seconds() {  # program args...: the best of three wall times
    local best=""
    for _ in 1 2 3; do
        rm -rf "$work/data"; cp -r "$work/seed" "$work/data"
        local start end
        start=$(date +%s.%N)
        "$@" --headless --data-dir "$work/data" --seed 3 --run 150 > /dev/null 2>&1
        end=$(date +%s.%N)
        best=$(echo "$start $end ${best:-1e9}" | awk '{t = $2 - $1; print (t < $3 ? t : $3)}')
    done
    echo "$best"
}
d0=$(seconds "$desktop" --script "$work/none.txt")
d1=$(seconds "$desktop" --script "$work/run.txt")
w0=$(seconds node --no-experimental-fetch "$wasm" --script "$work/none.txt")
w1=$(seconds node --no-experimental-fetch "$wasm" --script "$work/run.txt")
awk -v d0="$d0" -v d1="$d1" -v w0="$w0" -v w1="$w1" 'BEGIN {
    d = (d1 - d0) / 1860 * 1000; w = (w1 - w0) / 1860 * 1000;
    printf "web bench: mid-game frame, headless: desktop %.4f ms, wasm under node %.4f ms, %.2fx\n", d, w, w / d }'
