#!/usr/bin/env bash
# Prints the folder of one Debian source package, unpacked with Debian's patches applied; it is fetched
# once per version into ${XDG_CACHE_HOME:-~/.cache}/skirmora-source/<package>_<version>.
#   tools/debian-source.sh chipmunk
# The source comes through apt with a deb-src list of our own (tools/debian-apt.sh).
set -euo pipefail
package=${1:?usage: tools/debian-source.sh PACKAGE}
here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/skirmora-source

. "$here/debian-apt.sh" "$cache/apt"
# "'URI' NAME.dsc SIZE HASH": the .dsc's name carries the version.
dsc=$(cd "$apt_dir" && apt-get "${apt_opts[@]}" source --print-uris "$package" | awk '{print $2}' | grep '\.dsc$')
dir=$cache/${dsc%.dsc}
if [[ ! -f $dir/done ]]; then
    echo "debian-source: fetching ${dsc%.dsc}" >&2
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt-get "${apt_opts[@]}" source "$package" >/dev/null)
    touch "$dir/done"
fi
# apt unpacks into the one folder beside the downloaded files.
find "$dir" -mindepth 1 -maxdepth 1 -type d
