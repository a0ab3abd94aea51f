# shellcheck shell=bash
# Sourced by the other scripts, which then run in the project's root folder.

set -euo pipefail
CDPATH='' cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
  echo "$0: $*" >&2
  exit 1
}

has_header() {
  "${CXX:-c++}" -E -x c++ -include "$1" /dev/null
}

# Whether we have what the Debian package $1 provides, wherever it came from.
has() {
  case $1 in
    bsdutils) command -v script ;;
    g++) command -v "${CXX:-c++}" ;;
    g++-mingw-w64-i686-posix) command -v i686-w64-mingw32-g++-posix ;;
    googletest) test -f /usr/src/googletest/CMakeLists.txt ;;
    libbenchmark-dev) has_header benchmark/benchmark.h ;;
    libfmt-dev) has_header fmt/format.h ;;
    libgtest-dev) has_header gtest/gtest.h ;;
    libicu-dev) has_header unicode/uchar.h ;;
    qemu-user) command -v qemu-i386 ;;
    unicode-data) test -f /usr/share/unicode/DerivedAge.txt ;;
    wine32:i386) test -x /usr/lib/wine/wineserver32 ;;
    *) command -v "$1" ;;
  esac &>/dev/null
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
need() {
  local package missing=()
  for package; do
    has "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  if [[ ! -f /etc/debian_version ]] || ! has apt-get; then
    fail "please install what Debian calls: ${missing[*]}"
  fi
  ((EUID == 0)) || has sudo || fail "please have root install: ${missing[*]}"
  echo "Installing ${missing[*]}"
  [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
} >&2

# Builds the CMake preset $1 in build/$1. Further arguments go to the build.
build() {
  cmake --preset "$1"
  cmake --build "build/$1" --parallel "$(nproc)" "${@:2}"
} >&2
