#!/usr/bin/env bash
# deb_test.sh: builds the Debian package from the committed tree (git archive HEAD, what a clean
# clone holds) with dpkg-buildpackage, runs lintian on it (an error or a warning fails), shows
# that its dependencies come from Debian alone (an install simulated on an empty package
# database), then installs it, checks its files and the installed program, and purges it with
# exactly the packages it brought in. A zorb package the user installed is left alone.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
fail() { echo "deb_test: $*" >&2; exit 1; }

sudo=()
[ "$(id -u)" != 0 ] && sudo=(sudo)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
# What the install brought in: purged, except what this machine knew before (its configuration
# files left from an earlier removal), which is only removed again.
added=()
take_back() {
  local purge=() remove=() package
  for package in "${added[@]}"; do
    if grep -qx "$package" "$tmp/known-before"; then
      remove+=("$package")
    else
      purge+=("$package")
    fi
  done
  added=()
  [ ${#purge[@]} -eq 0 ] || "${apt[@]}" purge -y "${purge[@]}" >>"$tmp/purge.log" 2>&1 || return 1
  [ ${#remove[@]} -eq 0 ] || "${apt[@]}" remove -y "${remove[@]}" >>"$tmp/purge.log" 2>&1
}
cleanup() {
  if [ ${#added[@]} -gt 0 ]; then
    local left="${added[*]}"
    take_back || echo "deb_test: could not remove $left" >&2
  fi
  rm -rf -- "$tmp"
}
trap cleanup EXIT

tree=$tmp/zorb
mkdir "$tree"
if git -C "$source" rev-parse --verify -q HEAD >/dev/null 2>&1; then
  git -C "$source" archive HEAD | tar -x -C "$tree"
  [ -z "$(git -C "$source" status --porcelain --untracked-files=no)" ] ||
    echo "deb_test: packaging HEAD; changes not committed are not in the package"
else
  tar -C "$source" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . |
    tar -x -C "$tree"
fi

# One version everywhere: the changelog names the package's, and the program, its manual page
# and its metainfo must say the same.
version=$(cd "$tree" && dpkg-parsechangelog -S Version)
cmake_version=$(sed -n 's/^project(zorb VERSION \([^ )]*\).*/\1/p' "$tree/CMakeLists.txt")
[ "$version" = "$cmake_version" ] ||
  fail "debian/changelog says $version, CMakeLists.txt $cmake_version"
grep -q "^\.TH ZORB 1 \"[^\"]*\" \"zorb $version\"" "$tree/packaging/zorb.1" ||
  fail "the manual page does not say zorb $version"
metainfo=$tree/packaging/io.github.zorb_app.Zorb.metainfo.xml
[ "$(grep -m1 -o '<release version="[^"]*"' "$metainfo")" = "<release version=\"$version\"" ] ||
  fail "the metainfo's latest release is not $version"

# The source package is made first, from the clean tree, so that lintian checks debian/ too.
(cd "$tmp" && dpkg-source -b zorb >/dev/null)
# -O1 and no debug information: the package is built to be checked, not shipped, and this
# halves its build; the hardening flags stay, so lintian sees what a normal build gives.
if ! (cd "$tree" &&
      DEB_BUILD_OPTIONS="noautodbgsym ${DEB_BUILD_OPTIONS-}" \
      DEB_CFLAGS_APPEND="-O1 -g0" DEB_CXXFLAGS_APPEND="-O1 -g0" \
      dpkg-buildpackage -us -uc -b -j"$(nproc)") >"$tmp/build.log" 2>&1; then
  tail -n 40 "$tmp/build.log" >&2
  fail "dpkg-buildpackage failed"
fi
deb=$tmp/zorb_${version}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") was built"

lintian_status=0
lintian --fail-on error,warning --display-info "$tmp/zorb_$version.dsc" \
  "$tmp/zorb_${version}_amd64.changes" >"$tmp/lintian" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$tmp/lintian" || true
[ "$lintian_status" = 0 ] || fail "lintian found errors or warnings (status $lintian_status)"

# A machine whose packages were all there may never have fetched the lists the install needs.
if ! compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
  "${apt[@]}" update >"$tmp/update.log" 2>&1 ||
    fail "apt-get update failed: $(tail -n 1 "$tmp/update.log")"
fi
# On an empty package database apt must find every dependency, down to libc, in Debian's own
# archive: nothing of this machine's is needed.
: >"$tmp/empty-status"
apt-get -s -o Dir::State::status="$tmp/empty-status" install "$deb" >"$tmp/simulation" 2>&1 ||
  { cat "$tmp/simulation" >&2; fail "the install on an empty package database cannot be made"; }
grep '^Inst ' "$tmp/simulation" >"$tmp/simulated" || true
grep -q '^Inst zorb ' "$tmp/simulated" || fail "the simulation does not install zorb"
foreign=$(grep -v '^Inst zorb ' "$tmp/simulated" |
  grep -Ev '^Inst [^ ]+ \([^ ]+ Debian(-Security)?:' || true)
[ -z "$foreign" ] || fail "packages not from Debian: $foreign"
echo "deb_test: on an empty package database zorb installs with $(wc -l <"$tmp/simulated")" \
  "packages, all from Debian"

if dpkg-query -W -f='${db:Status-Abbrev}' zorb 2>/dev/null | grep -q '^i'; then
  echo "deb_test: a zorb package is installed already: left alone, its install only simulated"
  exit 0
fi

installed() {
  dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" { print $2 }' | sort
}
known() {
  dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' |
    awk 'substr($1, 2, 1) != "n" { print $2 }' | sort
}
installed >"$tmp/installed-before"
known >"$tmp/known-before"
"${apt[@]}" install -y "$deb" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log" >&2; fail "apt-get install $(basename "$deb") failed"; }
mapfile -t added < <(installed | comm -13 "$tmp/installed-before" -)
printf '%s\n' "${added[@]}" | grep -Eqx 'zorb(:amd64)?' || fail "apt-get did not install zorb"

id=io.github.zorb_app.Zorb
expected=(
  /usr/bin/zorb
  "/usr/share/applications/$id.desktop"
  "/usr/share/metainfo/$id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$id.svg"
  /usr/share/man/man1/zorb.1.gz
  /usr/share/doc/zorb/changelog.gz
  /usr/share/doc/zorb/copyright
  /usr/share/lintian/overrides/zorb
)
for size in 16 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "$tree"/demo/*; do
  expected+=("/usr/share/zorb/demo/$(basename -- "$file")")
done
found=$(dpkg -L zorb | while read -r path; do [ -f "$path" ] && echo "$path"; done | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$found" = "$wanted" ] || fail "the package's files differ from those expected:
$(diff <(echo "$wanted") <(echo "$found"))"
for file in "$tree"/demo/*; do
  cmp -s "$file" "/usr/share/zorb/demo/$(basename -- "$file")" || fail "the installed $file differs"
done
verify=$(dpkg --verify zorb) || fail "dpkg --verify zorb failed"
[ -z "$verify" ] || fail "dpkg --verify zorb: $verify"
[ "$(/usr/bin/zorb --version)" = "zorb $version" ] || fail "/usr/bin/zorb --version"

brought=${#added[@]}
take_back || { cat "$tmp/purge.log" >&2; fail "apt-get purge failed"; }
[ ! -e /usr/bin/zorb ] || fail "/usr/bin/zorb is still there after the purge"
installed | cmp -s "$tmp/installed-before" - ||
  fail "the packages installed after the purge differ from those before"
echo "deb_test: $(basename "$deb") built, lintian clean, installed with $brought" \
  "new package(s), $(echo "$found" | wc -l) files checked, purged"
