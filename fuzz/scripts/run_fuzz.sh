#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a set time over its
# start corpus; stops at the first finding (crash, sanitizer report, time-out
# or leak), whose input is left in <build>/findings/.
#
# Prints, per target, the executions, executions per second (of wall time,
# and per second of processor time, which does not depend on the machine's
# load) and the coverage reached.
#
# usage: run_fuzz.sh <build folder> <seconds per target> [target ...]
#   FUZZ_CAPTURES  folder of capture files whose packets join the corpora
#                  (default: captures/ of the test corpus, ../shared/corpus beside
#                  the project or QUORVAN_CORPUS; skipped when absent)
#   FUZZ_JOBS      build jobs (default: number of processors)
#   FUZZ_WORKERS   fuzzing processes per target sharing its corpus (default 1;
#                  more run with -jobs/-workers, each with its own log)
#   FUZZ_KEEP      1 keeps the corpus grown by earlier runs (default: rebuilt)
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
seconds="$2"
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(raw_decode hub capture config_lines user_settings sccp_icf ethernet_icf timestamp asn1_module
             script ber_tag_list ber_bin_file per)
fi
captures="${FUZZ_CAPTURES:-${QUORVAN_CORPUS:-$root/../shared/corpus}/captures}"
jobs="${FUZZ_JOBS:-$(nproc)}"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ "${generator[@]}" >/dev/null
fi
cmake --build "$build" -j "$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

workers="${FUZZ_WORKERS:-1}"
if [ "${FUZZ_KEEP:-0}" != 1 ] || [ ! -d "$build/corpus" ]; then
    python3 "$root/fuzz/scripts/make_corpus.py" "$root/fuzz" "$build/corpus" "$captures"
fi

# Small inputs: a hub message of up to 4095 octets after its two choice
# octets; everything else up to 4 KiB (a few packets, a table piece).
max_len() {
    case "$1" in
        hub) echo 4097 ;;
        *) echo 4096 ;;
    esac
}

# Sum of a final-statistics field over the logs.
stat_sum() {
    local field="$1"
    shift
    cat "$@" 2>/dev/null | awk -v f="stat::$field:" '$1 == f { s += $2 } END { print s + 0 }'
}

mkdir -p "$build/findings" "$build/logs"
for t in "${targets[@]}"; do
    work="$build/work/$t"
    mkdir -p "$work" "$build/corpus/$t"
    dict=()
    [ -f "$root/fuzz/dict/$t.dict" ] && dict=(-dict="$root/fuzz/dict/$t.dict")
    echo "=== fuzz_$t: ${seconds} s, $workers worker(s)"
    status=0
    args=("$build/bin/fuzz_$t" "$work" "$build/corpus/$t" "${dict[@]}"
        -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=20
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/findings/$t-")
    logs=("$build/logs/$t.log")
    rm -f "$build/logs/$t".log "$build/logs/$t"-*.log
    start=$(date +%s%N)
    if [ "$workers" -gt 1 ]; then
        # Each worker writes fuzz-<n>.log into the current folder.
        (cd "$build/logs" && "${args[@]}" -jobs="$workers" -workers="$workers" \
            >"$t.log" 2>&1) || status=$?
        for ((n = 0; n < workers; ++n)); do
            [ -f "$build/logs/fuzz-$n.log" ] && mv "$build/logs/fuzz-$n.log" "$build/logs/$t-$n.log"
            logs+=("$build/logs/$t-$n.log")
        done
    else
        timer=()
        [ -x /usr/bin/time ] && timer=(/usr/bin/time -f '%U %S' -o "$build/logs/$t.cpu")
        rm -f "$build/logs/$t.cpu"
        "${timer[@]}" "${args[@]}" >"$build/logs/$t.log" 2>&1 || status=$?
    fi
    wall=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN { print (b - a) / 1e9 }')
    runs=$(stat_sum number_of_executed_units "${logs[@]}")
    line=$(cat "${logs[@]}" 2>/dev/null | grep -E '#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE)' | tail -1 || true)
    cov=$(echo "$line" | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
    rate=$(awk -v r="$runs" -v w="$wall" 'BEGIN { printf "%d", (w > 0 ? r / w : 0) }')
    cpu=""
    if [ -f "$build/logs/$t.cpu" ] && [ "$workers" -eq 1 ]; then
        cpu=$(awk -v r="$runs" 'NF == 2 && $1 + $2 > 0 { c = r / ($1 + $2) }
            END { if (c) printf ", %d per processor second", c }' "$build/logs/$t.cpu")
    fi
    echo "fuzz_$t: $runs executions, $rate exec/s$cpu; $cov"
    if [ "$status" -ne 0 ]; then
        echo "fuzz_$t found a fault (log: $build/logs/$t.log):" >&2
        cat "${logs[@]}" | grep -E '==ERROR|SUMMARY|runtime error|Test unit written|timeout|out-of-memory' >&2 || true
        exit 1
    fi
done
echo "=== no findings"
