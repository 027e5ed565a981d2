# Sourced by ./run and ./test: installs what is missing, then configures and builds.
# Debian 12 packages; apt-get update runs once, and only when something must be installed.

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-serialport-dev qt6-svg-dev qt6-charts-dev qt6-translations-l10n libgl-dev
  libgtest-dev libbenchmark-dev poppler-utils
  libzip-dev libxlsxwriter-dev
  fonts-liberation fonts-dejavu-core
  xvfb dbus at-spi2-core python3-pyatspi
  desktop-file-utils appstream
)

# The tools the benchmarks are timed beside; bench/run adds them to the packages, ./test does
# not need them.
bench_packages=(hledger)

missing_packages() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

install_missing() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=()
  [ "$(id -u)" != 0 ] && sudo=(sudo)
  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  # shellcheck disable=SC2086
  "${sudo[@]}" apt-get install -y -q $missing
}

# build DIR [TARGET...]
build() {
  local dir=$1; shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake -S . -B "$dir" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}
