#!/usr/bin/env bash
# install_test.sh CMAKE BUILD APP_ID: installs BUILD into a temporary prefix, checks the files, runs
# the desktop entry's and the metainfo's validators, and starts the installed program: with
# --version, and from the menu in an empty home, where it must make its folder and no more.
set -euo pipefail
cmake=$1
build=$2
id=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf -- "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "install_test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/zorb
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/zorb.1
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "$source"/demo/*; do
  expected+=("share/zorb/demo/$(basename -- "$file")")
done
found=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$found" = "$wanted" ] || fail "installed files differ from those expected:
$(diff <(echo "$wanted") <(echo "$found"))"

for size in 16 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  head -c 8 "$png" | cmp -s - <(printf '\211PNG\r\n\032\n') || fail "$png is not a PNG"
  # The IHDR chunk's width and height, big-endian, at bytes 16 to 23.
  [ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')" = \
    "$(printf ' 0 0 %d %d 0 0 %d %d' $((size / 256)) $((size % 256)) $((size / 256)) \
       $((size % 256)))" ] || fail "$png is not $size x $size"
done
for file in "$prefix"/share/zorb/demo/*; do
  cmp -s "$file" "$source/demo/$(basename -- "$file")" || fail "$file differs"
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
if command -v man >/dev/null; then
  man --warnings -l "$prefix/share/man/man1/zorb.1" 2>&1 >/dev/null | (! grep .) ||
    fail "the manual page has warnings"
fi

[ "$("$prefix/bin/zorb" --version)" = "zorb 1.0" ] || fail "zorb --version"
"$prefix/bin/zorb" --help | grep -q -- '--demo' || fail "zorb --help does not name --demo"

# From the menu: the current directory is an empty home.
home=$tmp/home
mkdir "$home"
status=0
(
  cd "$home"
  exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" \
    QT_QPA_PLATFORM=offscreen timeout -s TERM 5 "$prefix/bin/zorb" >/dev/null 2>&1
) || status=$?
# 124: still running when stopped, as a window is.
[ "$status" = 124 ] || fail "the program started from the menu ended with status $status"
made=$(cd "$home" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$made" = "./.local ./.local/share ./.local/share/zorb ./.local/share/zorb/conto.dat \
./.local/share/zorb/note.txt ./.local/share/zorb/zorb.cfg " ] ||
  fail "the first start made: $made"
echo "install_test: $(echo "$found" | wc -l) files installed and checked"
