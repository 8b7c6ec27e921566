#!/usr/bin/env bash
# A fuzzing campaign over every built target: each runs for SECONDS with
# WORKERS processes on a corpus kept outside the tree (so that runs build on
# each other), seeded from the target's corpus folder here; the new inputs
# are then merged into the kept corpus (smallest set with the same coverage),
# and one line per target gives its executions, their rate and its findings
# (crash, leak, timeout, out-of-memory and slow-unit files).
#
# Usage: fuzz/campaign.sh BUILD_DIR SECONDS WORKERS [TARGET...]
#   KSV_FUZZ_HOME  where corpora, findings and logs are kept
#                  (default: $XDG_CACHE_HOME/ksvdll-fuzz or ~/.cache/ksvdll-fuzz)
# Exit status 1 when any target has findings.
set -euo pipefail
if [ $# -lt 3 ]; then
    echo "usage: $0 BUILD_DIR SECONDS WORKERS [TARGET...]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
workers=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/flags.sh"
home=${KSV_FUZZ_HOME:-${XDG_CACHE_HOME:-$HOME/.cache}/ksvdll-fuzz}
mkdir -p "$home"

targets=()
if [ $# -gt 0 ]; then
    for name in "$@"; do targets+=("$(find "$build/fuzz" -maxdepth 2 -type f -name "fuzz_${name#fuzz_}" -perm -u+x)"); done
else
    while IFS= read -r t; do targets+=("$t"); done < <(find "$build/fuzz" -maxdepth 2 -type f -name 'fuzz_*' -perm -u+x | sort)
fi
if [ ${#targets[@]} -eq 0 ]; then echo "no fuzz targets built in $build" >&2; exit 2; fi

printf '%-26s %14s %12s %10s %9s %s\n' target executions per_second per_worker findings corpus
status=0
for target in "${targets[@]}"; do
    [ -x "$target" ] || { echo "not built: $target" >&2; status=1; continue; }
    name=$(basename "$target")
    corpus="$home/$name/corpus"
    findings="$home/$name/findings"
    logs="$home/$name/logs/$(date -u +%Y%m%dT%H%M%SZ)"
    mkdir -p "$corpus" "$findings" "$logs"
    seeds=()
    if [ -d "$here/${name#fuzz_}/corpus" ]; then seeds=("$here/${name#fuzz_}/corpus"); fi
    fresh="$home/$name/fresh"
    rm -rf "$fresh"
    mkdir -p "$fresh"
    before=$(find "$findings" -type f | wc -l)
    # Each job writes its own log (fuzz-N.log) in the working folder; new
    # inputs go to the fresh folder, the kept corpus and the seeds are read.
    (cd "$logs" && "$target" "${ksv_fuzz_flags[@]}" -max_total_time="$seconds" -print_final_stats=1 \
        -jobs="$workers" -workers="$workers" -artifact_prefix="$findings/" \
        "$fresh" "$corpus" "${seeds[@]}" >"$logs/run.log" 2>&1) || true
    executions=0
    for log in "$logs"/fuzz-*.log; do
        [ -f "$log" ] || continue
        n=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -1)
        executions=$((executions + ${n:-0}))
    done
    # The kept corpus absorbs what the run found that adds coverage.
    merged="$home/$name/merged"
    rm -rf "$merged"
    mkdir -p "$merged"
    "$target" "${ksv_fuzz_flags[@]}" -merge=1 "$merged" "$corpus" "$fresh" >"$logs/merge.log" 2>&1 || true
    if [ -n "$(ls -A "$merged")" ]; then
        rm -rf "$corpus"
        mv "$merged" "$corpus"
    fi
    rm -rf "$fresh" "$merged"
    after=$(find "$findings" -type f | wc -l)
    found=$((after - before))
    [ "$found" -eq 0 ] || status=1
    rate=$((executions / (seconds > 0 ? seconds : 1)))
    printf '%-26s %14d %12d %10d %9d %s\n' "$name" "$executions" "$rate" "$((rate / workers))" "$found" \
        "$(ls "$corpus" | wc -l)"
done
echo "corpora, findings and logs: $home"
exit $status
