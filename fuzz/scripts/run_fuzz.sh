#!/usr/bin/env bash
# Runs built fuzz targets over their start corpora and stops at the first
# finding (crash, sanitizer report, time-out or leak), whose input is left in
# <build>/findings/. The targets are the fuzz_<name>.cpp files of fuzz/ (or
# the names given); their programs must be built in <build>/bin (the
# Makefile's `fuzz` and `test` build them).
#
# Prints, per target, the executions, executions per second (of wall time,
# and per second of processor time, which does not depend on the machine's
# load) and the coverage reached.
#
# usage: run_fuzz.sh [--total] <build folder> <seconds> [target ...]
#   --total        <seconds> is the whole run's processor-time budget, shared
#                  evenly by the targets (at least 1 s each), so that adding
#                  targets does not lengthen the run; otherwise it is the
#                  time of each target
#   FUZZ_CAPTURES  folder of capture files whose packets join the corpora
#                  (default: captures/ of the test corpus, ../shared/corpus beside
#                  the project or QUORVAN_CORPUS; skipped when absent)
#   FUZZ_PARALLEL  targets run at the same time (default 1)
#   FUZZ_WORKERS   fuzzing processes per target sharing its corpus (default 1;
#                  more run with -jobs/-workers, each with its own log)
#   FUZZ_KEEP      1 keeps the corpus grown by earlier runs (default: rebuilt)
#   FUZZ_TIMEOUT   seconds of wall time one input may take (default 20);
#                  raise it for many targets at once at a low priority on a
#                  busy machine, where a starved start-up takes longer
#   FUZZ_FLAGS     further libFuzzer flags for every target, after the
#                  common ones of targets.sh (which they override), e.g.
#                  "-entropic=0" (no rare-feature scheduling at all)
#
# Every target runs with its current folder in <build>/run/<target> (emptied
# first), and every path it is given is absolute: whatever a target writes
# relative to the current folder stays in the build folder.
set -euo pipefail

total=0
if [ "${1:-}" = --total ]; then
    total=1
    shift
fi
root="$(cd "$(dirname "$0")/../.." && pwd)"
mkdir -p "$1"
build="$(cd "$1" && pwd)"
seconds="$2"
shift 2
# shellcheck source=fuzz/scripts/targets.sh
. "$root/fuzz/scripts/targets.sh"
built_targets "$build" "$@"
if [ "$total" = 1 ]; then
    seconds=$((seconds / ${#targets[@]}))
    [ "$seconds" -lt 1 ] && seconds=1
fi
captures="${FUZZ_CAPTURES:-${QUORVAN_CORPUS:-$root/../shared/corpus}/captures}"
parallel="${FUZZ_PARALLEL:-1}"
workers="${FUZZ_WORKERS:-1}"

if [ "${FUZZ_KEEP:-0}" != 1 ] || [ ! -d "$build/corpus" ]; then
    python3 "$root/fuzz/scripts/make_corpus.py" "$root/fuzz" "$build/corpus" "$captures" >/dev/null
fi

# Sum of a final-statistics field over the logs.
stat_sum() {
    local field="$1"
    shift
    cat "$@" 2>/dev/null | awk -v f="stat::$field:" '$1 == f { s += $2 } END { print s + 0 }'
}

# Runs one target; its summary line goes to <build>/logs/<target>.summary,
# and the exit status is non-zero on a finding.
run_target() {
    local t="$1"
    local work="$build/work/$t" cwd="$build/run/$t"
    rm -rf "$cwd"
    mkdir -p "$work" "$cwd" "$build/corpus/$t"
    local dict=()
    [ -f "$root/fuzz/dict/$t.dict" ] && dict=(-dict="$root/fuzz/dict/$t.dict")
    local status=0
    local args=("$build/bin/fuzz_$t" "$work" "$build/corpus/$t" "${dict[@]}" "${fuzz_common_flags[@]}"
        -max_total_time="$seconds" -max_len="$(target_option "$t" max_len)" -timeout="${FUZZ_TIMEOUT:-20}"
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/findings/$t-")
    # Word splitting wanted: several flags in one variable.
    # shellcheck disable=SC2206
    if [ -n "${FUZZ_FLAGS:-}" ]; then args+=(${FUZZ_FLAGS}); fi
    local logs=("$build/logs/$t.log")
    rm -f "$build/logs/$t".log "$build/logs/$t"-*.log "$build/logs/$t.cpu"
    local timer=()
    [ -x /usr/bin/time ] && timer=(/usr/bin/time -f '%U %S' -o "$build/logs/$t.cpu")
    local start
    start=$(date +%s%N)
    if [ "$workers" -gt 1 ]; then
        # Each worker writes fuzz-<n>.log into the current folder.
        (cd "$cwd" && "${timer[@]}" "${args[@]}" -jobs="$workers" -workers="$workers" \
            >"$build/logs/$t.log" 2>&1) || status=$?
        for ((n = 0; n < workers; ++n)); do
            [ -f "$cwd/fuzz-$n.log" ] && mv "$cwd/fuzz-$n.log" "$build/logs/$t-$n.log"
            logs+=("$build/logs/$t-$n.log")
        done
    else
        (cd "$cwd" && "${timer[@]}" "${args[@]}" >"$build/logs/$t.log" 2>&1) || status=$?
    fi
    local wall runs line cov rate cpu=""
    wall=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN { print (b - a) / 1e9 }')
    runs=$(stat_sum number_of_executed_units "${logs[@]}")
    line=$(cat "${logs[@]}" 2>/dev/null | grep -aE '#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE)' | tail -1 || true)
    cov=$(echo "$line" | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
    rate=$(awk -v r="$runs" -v w="$wall" 'BEGIN { printf "%d", (w > 0 ? r / w : 0) }')
    if [ -f "$build/logs/$t.cpu" ]; then
        cpu=$(awk -v r="$runs" 'NF == 2 && $1 + $2 > 0 { c = r / ($1 + $2) }
            END { if (c) printf ", %d per processor second", c }' "$build/logs/$t.cpu")
    fi
    echo "fuzz_$t: $runs executions, $rate exec/s$cpu; $cov" >"$build/logs/$t.summary"
    if [ "$status" -ne 0 ]; then
        {
            echo "fuzz_$t found a fault (log: $build/logs/$t.log):"
            cat "${logs[@]}" | grep -aE '==ERROR|SUMMARY|runtime error|Test unit written|timeout|out-of-memory' || true
        } >>"$build/logs/$t.summary"
    fi
    return "$status"
}

mkdir -p "$build/findings" "$build/logs" "$build/run"
echo "=== ${#targets[@]} fuzz target(s), ${seconds} s each, $parallel at a time, $workers worker(s) each"
failed=()
running=()
# Waits for the oldest running target and prints its summary.
finish_oldest() {
    local t="${running[0]%%:*}" pid="${running[0]#*:}"
    running=("${running[@]:1}")
    wait "$pid" || failed+=("$t")
    cat "$build/logs/$t.summary"
}
for t in "${targets[@]}"; do
    while [ ${#running[@]} -ge "$parallel" ]; do finish_oldest; done
    [ ${#failed[@]} -gt 0 ] && break
    run_target "$t" &
    running+=("$t:$!")
done
while [ ${#running[@]} -gt 0 ]; do finish_oldest; done
if [ ${#failed[@]} -gt 0 ]; then
    echo "=== findings in: ${failed[*]}" >&2
    exit 1
fi
echo "=== no findings"
