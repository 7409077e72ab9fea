#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a set time over its
# start corpus; stops at the first finding (crash, sanitizer report, time-out
# or leak), whose input is left in <build>/findings/.
#
# usage: run_fuzz.sh <build folder> <seconds per target> [target ...]
#   FUZZ_CAPTURES  folder of capture files whose packets join the corpora
#                  (default: captures/ of the test corpus, ../shared/corpus beside
#                  the project or QUORVAN_CORPUS; skipped when absent)
#   FUZZ_JOBS      build jobs (default: number of processors)
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
seconds="$2"
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(raw_decode hub capture config_lines user_settings sccp_icf ethernet_icf asn1_module
             ber_tag_list ber_bin_file)
fi
captures="${FUZZ_CAPTURES:-${QUORVAN_CORPUS:-$root/../shared/corpus}/captures}"
jobs="${FUZZ_JOBS:-$(nproc)}"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ "${generator[@]}" >/dev/null
fi
cmake --build "$build" -j "$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

python3 "$root/fuzz/scripts/make_corpus.py" "$root/fuzz" "$build/corpus" "$captures"

max_len() {
    case "$1" in
        hub) echo 4097 ;;
        capture | sccp_icf | ber_bin_file) echo 65536 ;;
        raw_decode) echo 16384 ;;
        *) echo 4096 ;;
    esac
}

mkdir -p "$build/findings" "$build/logs"
for t in "${targets[@]}"; do
    work="$build/work/$t"
    mkdir -p "$work" "$build/corpus/$t"
    dict=()
    [ -f "$root/fuzz/dict/$t.dict" ] && dict=(-dict="$root/fuzz/dict/$t.dict")
    echo "=== fuzz_$t: ${seconds} s"
    status=0
    "$build/bin/fuzz_$t" "$work" "$build/corpus/$t" "${dict[@]}" \
        -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=20 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/findings/$t-" \
        >"$build/logs/$t.log" 2>&1 || status=$?
    grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' \
        "$build/logs/$t.log" || true
    grep -E '#[0-9]+ +DONE' "$build/logs/$t.log" | tail -1 || true
    if [ "$status" -ne 0 ]; then
        echo "fuzz_$t found a fault (log: $build/logs/$t.log):" >&2
        grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$build/logs/$t.log" >&2 || true
        exit 1
    fi
done
echo "=== no findings"
