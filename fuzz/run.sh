#!/usr/bin/env bash
# Runs every built fuzz target for a bounded time, with its seed corpus when
# it has one. Usage: fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/flags.sh"
status=0
found=0
for target in $(find "$build/fuzz" -maxdepth 2 -type f -name 'fuzz_*' -perm -u+x | sort); do
    found=1
    name=$(basename "$target")
    work=$(mktemp -d)
    seeds=()
    if [ -d "$here/${name#fuzz_}/corpus" ]; then seeds=("$here/${name#fuzz_}/corpus"); fi
    echo "-- $name (${seconds}s)"
    if ! "$target" "${ksv_fuzz_flags[@]}" -max_total_time="$seconds" -print_final_stats=0 \
            -artifact_prefix="$work/" "$work" "${seeds[@]}" >"$work/log" 2>&1; then
        echo "$name failed:"; tail -40 "$work/log"; status=1
    fi
    rm -rf "$work"
done
if [ "$found" = 0 ]; then echo "no fuzz targets built"; fi
exit $status
