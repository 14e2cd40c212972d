#!/usr/bin/env bash
# Builds the game's libraries for the web from Debian's source packages, once per set of versions and
# flags: prints the prefix (include/, lib/) they are installed in.
#   tools/web/deps.sh            cache in ${XDG_CACHE_HOME:-~/.cache}/skirmora-web/<key>
# The source packages come through apt with a deb-src list of our own, so the machine's apt lists
# stay as they are; the key holds every package version and this folder's build files, so a new
# Debian version or a changed flag builds again and an unchanged one costs nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=${WEB_DEPS_JOBS:-6}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/skirmora-web
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz chipmunk sqlite3 rapidjson)

. "$here/../debian-apt.sh" "$cache/apt"
# The .dsc names carry the versions: "'URI' NAME.dsc SIZE HASH" per file.
dscs=$(cd "$apt_dir" && apt-get "${apt_opts[@]}" source --print-uris "${packages[@]}" | awk '{print $2}' | grep '\.dsc$' | sort)
emver=$(emcc --version | head -1)
key=$( { echo "$dscs"; echo "$emver"; cat "$here/deps.sh" "$here/deps/CMakeLists.txt"; } | sha256sum | cut -c1-16)
prefix=$cache/$key
if [[ -f $prefix/done ]]; then
    echo "$prefix"; exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/src"
echo "web deps: building $key from $(echo $dscs | tr '\n' ' ')" >&2
(cd "$work/src" && apt-get "${apt_opts[@]}" source "${packages[@]}" > /dev/null)
# The Node modules emscripten's link step needs (acorn) are Debian's.
export NODE_PATH=/usr/lib/nodejs:/usr/share/nodejs
emcmake cmake -S "$here/deps" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE=-O2 -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DSKIRMORA_WEB_SOURCES="$work/src" > "$work/configure.log"
cmake --build "$work/build" -j "$jobs" > "$work/build.log"

stage=$prefix.tmp
rm -rf "$stage"; mkdir -p "$stage/lib" "$stage/include/SDL2" "$stage/include/chipmunk"
b=$work/build; s=$work/src
cp "$b"/sdl2/libSDL2.a "$b"/freetype/libfreetype.a "$b"/lib{harfbuzz,SDL2_ttf,SDL2_image,SDL2_mixer,chipmunk,sqlite3}.a "$stage/lib/"
cp "$b"/sdl2/include/*.h "$b"/sdl2/include-config-release/SDL_config.h "$stage/include/SDL2/"
cp "$s"/libsdl2-image-*/SDL_image.h "$s"/libsdl2-ttf-*/SDL_ttf.h "$s"/libsdl2-mixer-*/include/SDL_mixer.h "$stage/include/SDL2/"
cp "$s"/chipmunk-*/include/chipmunk/*.h "$stage/include/chipmunk/"
cp "$b"/sqlite-native/sqlite3.h "$stage/include/"
cp -r "$s"/rapidjson-*/include/rapidjson "$stage/include/"
echo "$dscs" > "$stage/versions.txt"
touch "$stage/done"
mv "$stage" "$prefix"
rm -rf "$work"
echo "$prefix"
