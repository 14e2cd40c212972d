#!/usr/bin/env bash
# tools/shots/effects.sh [BUILD_DIR]: every weapon effect at its peak, shot from the real game headless
# (a stored loadout of one kind, `--run N` at a fixed seed, a script of frames and drags) into
# BUILD_DIR/screenshots/effects/. The frames are where the effect stands fullest in that run.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-${BUILD_DIR:-$root/build}}" && pwd)
game=$build/skirmora
out=$build/screenshots/effects
[[ -x "$game" ]] || { echo "effects.sh: no game at $game (./dev build first)" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "effects.sh: needs the sqlite3 program" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The player owns only the given weapons ("type:level ..."), in the game's own table layout.
loadout() {  # data-dir, weapons...
    local db=$1/UserData.sqlite; shift
    local sql="BEGIN;
CREATE TABLE PLAYERDATATABLE(ID INT PRIMARY KEY NOT NULL, NAME TEXT NOT NULL, DATA INT NOT NULL);
CREATE TABLE ETCDATATABLE(ID INT PRIMARY KEY NOT NULL, NAME TEXT NOT NULL, DATA INT NOT NULL);
CREATE TABLE WEAPONDATATABLE(ID INT PRIMARY KEY, type INT, unlock INT, level INT, fragcnt INT);
INSERT INTO PLAYERDATATABLE VALUES(1,'PLAYERSHURIKENFRAGCNT',0),(2,'KNIFEFRAGCNT',0),(3,'GEMCNT',0),(4,'PLAYERMAXSTAGE',0);
INSERT INTO ETCDATATABLE VALUES(1,'ETCARROWUPGRADE',1),(2,'ETCTHREEARROWPASSIVE',0),(3,'ETCTALLBARPASSIVE',0),
  (4,'ETCBIGARROWPASSIVE',0),(5,'ETCTHREETIMEBARPASSIVE',0),(6,'ETCKNIFEPOWERPASSIVE',0),(7,'ETCSHURIKENPOWERPASSIVE',0);"
    local type level owned
    for type in $(seq 0 21); do
        level=0
        for owned in "$@"; do [[ ${owned%%:*} == "$type" ]] && level=${owned#*:}; done
        sql+="INSERT INTO WEAPONDATATABLE VALUES($type,$type,$(( level > 0 )),$level,0);"
    done
    sqlite3 "$db" "$sql COMMIT;"
}

# shot STAGE SEED "WEAPONS" LINES...: one run; a line "@FRAME NAME" shoots NAME.png after FRAME frames
# (frames count from the launch; play starts at 60), any other line goes into the script as it is.
shot() {
    local stage=$1 seed=$2 weapons=$3; shift 3
    local data; data=$(mktemp -d "$work/data.XXXX")
    # shellcheck disable=SC2086
    loadout "$data" $weapons
    local script=$data/script.txt now=0 line frame cost
    : > "$script"
    for line in "$@"; do
        if [[ $line == @* ]]; then
            frame=${line%% *}; frame=${frame#@}
            (( frame > now )) && echo "frames $(( frame - now ))" >> "$script"
            now=$frame
            echo "screenshot $out/${line#* }.png" >> "$script"
            echo "  ${line#* }.png (stage $stage, seed $seed, $weapons, frame $frame)"
        else
            echo "$line" >> "$script"
            # a drag costs one frame per 1/60 s of its duration
            [[ $line == drag* ]] && cost=$(awk -v s="${line##* }" 'BEGIN { c = int(s * 60 + 0.5); print c < 1 ? 1 : c }') && now=$(( now + cost ))
            [[ $line == frames* ]] && now=$(( now + ${line#frames } ))
        fi
    done
    echo quit >> "$script"
    "$game" --headless --data-dir "$data" --seed "$seed" --run "$stage" --script "$script" > "$data/log.txt" 2>&1 ||
        { echo "effects.sh: the run at stage $stage failed:" >&2; cat "$data/log.txt" >&2; exit 1; }
}

# After 2 s of play the bar steps aside, as in the scenario tests, so the weapons leave it at an angle.
aside=("frames 120" "drag 621 360 690 360 0.1")

echo "effects.sh: writing $out"
shot 300 7 "1:1" "${aside[@]}" "@195 fire-shuriken-blast"
shot 300 2 "12:6" "${aside[@]}" "@168 fire-knife-blast"
shot 300 2 "15:10" "${aside[@]}" "@179 thunder-strike" "@196 thunder-zeus"
shot 300 2 "16:10" "${aside[@]}" "@170 poseidon-column"
shot 300 2 "18:8" "${aside[@]}" "@378 beam"
shot 300 2 "19:11 0:5" "${aside[@]}" "@412 power-buff-flame"
shot 300 2 "17:8" "${aside[@]}" "@230 curse-mark"
shot 1000 3 "20:21" "${aside[@]}" "@490 nuclear-cloud"
# The rosary goes straight up and down between the bar's middle and two bricks: six beads by 11 s,
# the seventh at 14 s.
shot 3000 7 "9:1" "@800 rosary-beads" "@856 rosary-blast"
