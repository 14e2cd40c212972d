#!/usr/bin/env bash
# The bouncing scene (bench/engine_physics.cpp) at 100, 300 and 1000 bodies on this engine, on raw
# Chipmunk, on LÖVE (Box2D) and on Godot 3's headless server, timed side by side: ROUNDS rounds (default
# 5), each running every peer at every size in turn, so that a machine whose speed drifts slows all of
# them alike. Each side's figure is its whole time over its 3000 timed steps, after its scene is built and
# has settled for a second (start-up, scene loading and settling left out). Prints each peer's median
# microseconds a step over the rounds and the ratios of the medians.
# Usage: bench/peers/run.sh BUILD_DIR [ROUNDS]. Pin it for steady figures: taskset -c N bench/peers/run.sh build
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/peers/run.sh BUILD_DIR [ROUNDS]}
rounds=${2:-5}
ours="$build/bench/bench_engine_physics"
results=$(mktemp)
trap 'rm -f "$results"' EXIT

for peer in love godot3-server; do
    command -v "$peer" >/dev/null || { echo "peers: $peer is not installed (./dev bench installs it)" >&2; exit 1; }
done

# A peer's "us_per_step X inside I of N" as a measurement; a peer that lost a body out of the room
# played another scene, which fails the run.
peer_line() {  # peer bodies
    awk -v p="$1" -v n="$2" '/^us_per_step/ { if ($4 != $6) { print "peers: " p " kept " $4 " of " $6 " bodies in the room" > "/dev/stderr"; exit 1 }
                                             print p, n, $2 }'
}

# One line per measurement: peer bodies microseconds.
for round in $(seq "$rounds"); do
    for n in 100 300 1000; do
        "$ours" --benchmark_filter="BM_BouncingScene/bodies:$n/" --benchmark_format=csv 2>/dev/null |
            awk -F, -v n="$n" 'NR == 1 { for (i = 1; i <= NF; ++i) col[$i] = i; next }
                               { print "engine", n, $col["\"engine_mean_us\""]; print "chipmunk", n, $col["\"raw_mean_us\""] }' >>"$results"
        love "$here/love" "$n" | peer_line love "$n" >>"$results"
        godot3-server --path "$here/godot" --fixed-fps 60 -s bounce.gd "$n" 2>/dev/null | peer_line godot "$n" >>"$results"
    done
    echo "peers: round $round of $rounds done" >&2
done

median() {  # peer bodies
    awk -v p="$1" -v n="$2" '$1 == p && $2 == n { print $3 }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Bouncing scene, microseconds a step (median of $rounds alternating rounds) and ratios of the medians"
printf '%-7s %9s %9s %9s %9s   %-16s %-13s %-13s\n' bodies engine chipmunk love godot engine/chipmunk love/engine godot/engine
for n in 100 300 1000; do
    e=$(median engine "$n"); c=$(median chipmunk "$n"); l=$(median love "$n"); g=$(median godot "$n")
    awk -v n="$n" -v e="$e" -v c="$c" -v l="$l" -v g="$g" \
        'BEGIN { printf "%-7s %9.1f %9.1f %9.1f %9.1f   %-16.3f %-13.2f %-13.2f\n", n, e, c, l, g, e / c, l / e, g / e }'
done
