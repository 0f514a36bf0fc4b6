#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the fuzz targets of the number rules and runs each one for a while,
# starting from a copy of its seed corpus (the committed corpus is never
# written). Fails if any target crashes, hangs or finds a broken property; the
# input that did it is kept and its path printed, to be replayed with
#   build-fuzz/fuzz_<target> <input>
#
#   fuzz/run.sh [seconds per target, default 15]
#   ZELVANI_FUZZ_BUILD=<folder>   build folder instead of build-fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-15}
build=${ZELVANI_FUZZ_BUILD:-build-fuzz}
targets=(lenient strict texts)

# fuzz/ is a project of its own, with its own CMakePresets.json. Afresh, as
# scripts/common.sh explains.
cmake -S fuzz --preset fuzz -B "$build" --fresh >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

work=$(mktemp -d)
failed=()
echo "fuzzing each target for $seconds s"
for target in "${targets[@]}"; do
    corpus="$work/$target/corpus"
    mkdir -p "$corpus" "$work/$target/found"
    cp fuzz/corpus/"$target"/* "$corpus"/
    seeds=$(find "$corpus" -type f | wc -l)
    log="$work/$target/log"
    # A single input may take no more than a few seconds: the readings are
    # linear, so anything slower is a hang worth reporting.
    if ! "$build/fuzz_$target" -max_total_time="$seconds" -timeout=5 -print_final_stats=1 \
        -artifact_prefix="$work/$target/found/" "$corpus" >"$log" 2>&1; then
        failed+=("$target")
        echo "fuzz_$target FAILED:"
        grep -m 5 -E 'property failed|text \(|ERROR|runtime error' "$log" || tail -n 20 "$log"
        echo "input that failed: $(find "$work/$target/found" -type f | head -n 1)"
    fi
    runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
    rate=$(awk '/stat::average_exec_per_sec/ { print $2 }' "$log")
    printf 'fuzz_%-8s %9s exec/s %11s runs, corpus %d -> %d\n' "$target" "${rate:-?}" "${runs:-?}" \
        "$seeds" "$(find "$corpus" -type f | wc -l)"
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzzing failed for: ${failed[*]} (logs and inputs kept in $work)"
    exit 1
fi
rm -rf "$work"
