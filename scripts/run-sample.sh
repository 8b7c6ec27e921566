#!/usr/bin/env bash
# The main job: build ksvdump and decode a bundled sample message with it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset linux-i686 >/dev/null
cmake --build --preset linux-i686 --target ksvdump -j "$(nproc)"
ksvdump=build/linux-i686/tools/ksvdump/ksvdump
sample=$(grep -v '^#' tools/ksvdump/samples/sample.txt | head -1)
# shellcheck disable=SC2086
"$ksvdump" $sample
