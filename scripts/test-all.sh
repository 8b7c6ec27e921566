#!/usr/bin/env bash
# Builds everything and runs every test: the 32-bit Linux suites, the Windows
# host under wine, the sanitizer build and a bounded libFuzzer run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

echo "== linux-i686"
cmake --preset linux-i686 >/dev/null
cmake --build --preset linux-i686 -j "$jobs"
ctest --preset linux-i686 -j "$jobs"

echo "== windows-i686 (under wine)"
cmake --preset windows-i686 >/dev/null
cmake --build --preset windows-i686 -j "$jobs"
ctest --preset windows-i686

echo "== linux-i686-asan"
cmake --preset linux-i686-asan >/dev/null
cmake --build --preset linux-i686-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --preset linux-i686-asan -j "$jobs"

echo "== fuzz"
cmake --preset linux-i686-fuzz >/dev/null
cmake --build --preset linux-i686-fuzz -j "$jobs"
bash fuzz/run.sh build/linux-i686-fuzz "${KSV_FUZZ_SECONDS:-20}"

echo "all tests passed"
