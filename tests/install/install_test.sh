#!/usr/bin/env bash
# Installs the build into a fresh prefix and builds a small C host against
# it twice: through find_package(ksvdll) and through pkg-config.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR WORK_DIR
set -euo pipefail
build=$1 source=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in include/ksvdll/ksvdll.h lib/libksvdll.so lib/cmake/ksvdll/ksvdllConfig.cmake lib/pkgconfig/ksvdll.pc \
         bin/ksvdump share/man/man1/ksvdump.1; do
    test -e "$prefix/$f" || { echo "not installed: $f"; exit 1; }
done
"$prefix/bin/ksvdump" --version >/dev/null

cmake -S "$source/tests/install/host" -B "$work/cmake-host" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$source/cmake/linux-i686.cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-host" >/dev/null
LD_LIBRARY_PATH="$prefix/lib" "$work/cmake-host/host"

export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
# shellcheck disable=SC2046
gcc -m32 -std=c99 -Wall -Werror "$source/tests/install/host/host.c" -o "$work/pkg-config-host" \
    $(pkg-config --cflags --libs ksvdll)
LD_LIBRARY_PATH="$prefix/lib" "$work/pkg-config-host"
echo "installed package found by CMake and pkg-config"
