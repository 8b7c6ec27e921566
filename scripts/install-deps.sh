#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the fuzzers and the
# benchmarks need. Safe to run again; needs root (or sudo).
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

packages=(
    build-essential cmake ninja-build pkg-config git
    gcc-multilib g++-multilib
    mingw-w64 g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
    wine wine32:i386
    libgtest-dev:i386 libgmock-dev:i386 libbenchmark-dev:i386
    libcli11-dev nlohmann-json3-dev
    libosmocore-dev:i386
    clang libclang-rt-14-dev llvm
    valgrind tshark binutils xxd
)

# Nothing to do when every package is installed already.
missing=0
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing=1
        break
    fi
done
if [ "$missing" = 0 ] && [ "${KSV_FORCE_DEPS:-0}" != "1" ]; then
    exit 0
fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -qq

# wireshark-common asks whether non-root users may capture; answer no.
echo "wireshark-common wireshark-common/install-setuid boolean false" | $SUDO debconf-set-selections

$SUDO apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null

