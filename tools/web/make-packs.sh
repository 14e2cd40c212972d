#!/usr/bin/env bash
# The page's assets in three packages, in the order the game needs them, listed by what the desktop
# game asks for (its <NAME>_ASSET_LOG) in headless launches rather than by hand:
#   first  what the splash shows, until its hand-over (emscripten preloads it before the game starts)
#   menu   what the consent pop-up and the menu open on their own: a new player's menu with its
#          guidance, the consent pop-up of a country that asks for it, the reveals a returning player
#          may find (any weapon's can come first: all of them, one after another)
#   rest   everything else
# A picture of a numbered family (bg_1.png ... bg_5.png) goes with the one a launch drew at random.
#   tools/web/make-packs.sh DESKTOP_BINARY ASSETS_DIR OUT_DIR
# Writes OUT_DIR/first/ (a copy of the first package's files), OUT_DIR/first.txt, menu.txt, rest.txt.
set -euo pipefail
desktop=$1 assets=$(cd "$2" && pwd) out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# (Nothing answers here, so the consent step falls back at once to the text it ships with.)
printf 'policy_url = http://127.0.0.1:9/v3/privacyPolicy/\npolicy_url_dev = http://127.0.0.1:9/dev/v3/privacyPolicy/\nlog_server_url = http://127.0.0.1:9\n' > "$work/offline.conf"
cp "$work/offline.conf" "$work/consent.conf"
printf 'host_country_code = DE\n' >> "$work/consent.conf"
launch() {  # LOG DATA_DIR FRAMES CONFIG [REVEALS]: REVEALS presses of the focused button (a reveal's OK)
    { printf 'frames %s\n' "$3"; for _ in $(seq "${5:-0}"); do printf 'key enter\nframes 150\n'; done; printf 'quit\n'; } \
        > "$work/script.txt"
    SKIRMORA_ASSET_LOG="$work/$1" "$desktop" --headless --assets "$assets" --data-dir "$work/$2" \
        --config "$work/$4" --script "$work/script.txt" > /dev/null 2>&1
}
launch splash.txt splash 300 offline.conf             # 5 s: the splash before its hand-over at 6 s
launch menu.txt new 900 offline.conf                  # 15 s: the menu built
launch menu.txt consent 900 consent.conf
launch menu.txt returning 10 offline.conf             # (the data a returning player has)
sqlite3 "$work/returning/UserData.sqlite" "update PLAYERDATATABLE set DATA = 5000 where NAME = 'PLAYERMAXSTAGE'"
launch menu.txt returning 900 offline.conf 30
rm -rf "$out"
mkdir -p "$out/first"
(cd "$assets" && find . -type f ! -name manifest.json | sed 's|^\./||' | LC_ALL=C sort) > "$work/all.txt"
# Each logged name, and the members of its numbered family.
family() {
    while read -r name; do
        [[ -f "$assets/$name" ]] || continue
        local dir=${name%/*} base=${name##*/}
        [[ "$name" == */* ]] || dir=.
        local pattern
        pattern=$(printf '%s' "$base" | sed -E 's/[][\.*^$]/\\&/g; s/[0-9]+/[0-9]+/g')
        if [[ "$base" =~ [0-9] ]]; then
            grep -E "^$( [[ $dir == . ]] || printf '%s/' "$dir" )$pattern\$" "$work/all.txt" || true
        else
            printf '%s\n' "$name"
        fi
    done | LC_ALL=C sort -u
}
family < "$work/splash.txt" > "$out/first.txt"
family < "$work/menu.txt" | LC_ALL=C comm -23 - "$out/first.txt" > "$out/menu.txt"
LC_ALL=C sort -u "$out/first.txt" "$out/menu.txt" | LC_ALL=C comm -13 - "$work/all.txt" > "$out/rest.txt"
while read -r name; do
    mkdir -p "$out/first/$(dirname "$name")"
    cp "$assets/$name" "$out/first/$name"
done < "$out/first.txt"
