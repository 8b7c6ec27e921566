#!/usr/bin/env bash
# The main job: build ksvdump, decode the bundled GSMTAP capture of a cell
# (one line per frame), then one frame of it in full.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset linux-i686 >/dev/null
cmake --build --preset linux-i686 --target ksvdump -j "$(nproc)"
ksvdump=build/linux-i686/tools/ksvdump/ksvdump
capture=tools/ksvdump/samples/cell.pcap
"$ksvdump" capture "$capture" --summary
echo
"$ksvdump" capture "$capture" --frame 17
