# Sourced by the scripts that fetch Debian's source packages (tools/debian-source.sh, tools/web/deps.sh)
# with the folder apt keeps its state in: sets apt_opts, apt's options for a deb-src list of our own,
# so that the machine's apt lists stay as they are, and brings that list up to date once a day.
apt_dir=${1:?usage: . tools/debian-apt.sh APT_DIR}
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
# The archive the machine's own binary packages come from, as a source list.
suites=$(. /etc/os-release && echo "$VERSION_CODENAME $VERSION_CODENAME-updates")
cat > "$apt_dir/parts/skirmora-src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suites
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/parts"
          -o Dir::State::Lists="$apt_dir/lists" -o APT::Sandbox::User=root -qq)
# A day-old list is good enough (and the web's cache key, which holds the versions, then changes at
# most once a day).
if [[ -z $(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1 2>/dev/null) ]]; then
    apt-get "${apt_opts[@]}" update >&2
fi
