#!/usr/bin/env bash
# Executions a second of the fuzz targets, as a Markdown table: each target
# (every fuzz_<name>.cpp of fuzz/, or the names given) runs alone in one
# process, from its start corpus, for <seconds>, with the options of its row
# in fuzz/targets.tsv, the common flags of fuzz/scripts/targets.sh and a
# fixed seed. The programs must be built in
# <build>/bin (`make fuzz` builds them in build-fuzz).
#
# The rate is executions per processor second of the fuzzing after start-up:
# a first run of the target with -runs=0 (start-up and one pass over the
# start corpus) gives the processor time and executions that are not
# fuzzing, which are taken off the timed run's. Processor time, unlike wall
# time, hardly depends on what else the machine runs; the wall rate of the
# whole run is listed beside it. A target meets its bar at 2,000 executions
# a second for text input and 5,000 for octets.
#
# Other work on the machine only ever slows a run down (shared caches, memory
# bandwidth, a neighbour's turbo), and on a shared machine one and the same
# run moves by a third. With RATES_REPEAT above 1 the timed run is made that
# many times, each with the same seed and so the same inputs, and the table
# gives the fastest as the target's rate (the run least disturbed), with
# every run's rate in its last column.
#
# usage: measure_rates.sh <build folder> <seconds> [target ...]
#   RATES_PARALLEL  targets measured at the same time (default 2)
#   RATES_REPEAT    timed runs of each target, the fastest counted (default 1)
#   RATES_OUT       the table's file (default <build>/rates/rates.md)
#   FUZZ_CAPTURES   as for run_fuzz.sh: capture packets join the corpora
#   FUZZ_TIMEOUT    seconds one input may take (default 20)
#
# The table goes to RATES_OUT and to the standard output; the logs of each
# target are in <build>/rates/logs/, the input of a finding in
# <build>/rates/findings/ (the target's row then says so, and the script
# ends non-zero after the table).
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
if [ $# -lt 2 ]; then
    echo "usage: measure_rates.sh <build folder> <seconds> [target ...]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
seconds="$2"
shift 2
# shellcheck source=fuzz/scripts/targets.sh
. "$root/fuzz/scripts/targets.sh"
built_targets "$build" "$@"
parallel="${RATES_PARALLEL:-2}"
repeat="${RATES_REPEAT:-1}"
rates="$build/rates"
out="${RATES_OUT:-$rates/rates.md}"
rm -rf "$rates/logs" "$rates/work" "$rates/run" "$rates/seeds"
mkdir -p "$rates/logs" "$rates/work" "$rates/run" "$rates/findings" "$(dirname "$out")"
captures="${FUZZ_CAPTURES:-${QUORVAN_CORPUS:-$root/../shared/corpus}/captures}"
python3 "$root/fuzz/scripts/make_corpus.py" "$root/fuzz" "$rates/seeds" "$captures" >/dev/null

# The commit measured, and the one that last changed what the targets are
# built from (as run_long.sh counts them); "+" when the worktree differs.
fuzzed=(. ':(exclude)tests' ':(exclude)docs' ':(exclude)bench' ':(exclude).ci' ':(exclude)README.md'
    ':(exclude)fuzz/long-runs.tsv')
head="$(git -C "$root" log -1 --format=%h 2>/dev/null || echo unknown)"
sources="$(git -C "$root" log -1 --format=%h -- "${fuzzed[@]}" 2>/dev/null || echo unknown)"
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no -- "${fuzzed[@]}" 2>/dev/null)" ]; then
    head="$head+"
    sources="$sources+"
fi
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"

stat_of() {
    awk -v f="stat::$1:" '$1 == f { s += $2 } END { print s + 0 }' "$2"
}
cpu_of() {
    awk 'NF == 2 && $1 ~ /^[0-9.]+$/ { c = $1 + $2 } END { print c + 0 }' "$1"
}

# One target: its start-up run, then the timed run(s); the row's figures go to
# <logs>/<target>.row (tab-separated).
measure() {
    local t="$1" logs="$rates/logs"
    local work="$rates/work/$t" cwd="$rates/run/$t"
    rm -rf "$work" "$cwd"
    mkdir -p "$work" "$cwd" "$rates/seeds/$t"
    local dict=()
    [ -f "$root/fuzz/dict/$t.dict" ] && dict=(-dict="$root/fuzz/dict/$t.dict")
    local args=("$build/bin/fuzz_$t" "$work" "$rates/seeds/$t" "${dict[@]}" "${fuzz_common_flags[@]}" -seed=1
        -max_len="$(target_option "$t" max_len)" -timeout="${FUZZ_TIMEOUT:-20}" -rss_limit_mb=4096
        -print_final_stats=1 -artifact_prefix="$rates/findings/$t-")
    local status=0
    (cd "$cwd" && /usr/bin/time -f '%U %S' -o "$logs/$t.startcpu" "${args[@]}" -runs=0 \
        >"$logs/$t.start.log" 2>&1) || status=$?
    local runs0 cpu0
    runs0=$(stat_of number_of_executed_units "$logs/$t.start.log")
    cpu0=$(cpu_of "$logs/$t.startcpu")
    # The timed runs; the fastest one's log and figures stand for the target.
    local r best=-1 all="" start wall runs cpu steady
    for ((r = 1; r <= repeat; r++)); do
        [ "$status" -eq 0 ] || break
        rm -rf "$work" "$cwd"
        mkdir -p "$work" "$cwd"
        start=$(date +%s%N)
        (cd "$cwd" && /usr/bin/time -f '%U %S' -o "$logs/$t.run.cpu" "${args[@]}" -max_total_time="$seconds" \
            >"$logs/$t.run.log" 2>&1) || status=$?
        wall=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN { print (b - a) / 1e9 }')
        runs=$(stat_of number_of_executed_units "$logs/$t.run.log")
        cpu=$(cpu_of "$logs/$t.run.cpu")
        steady=$(awk -v n="$runs" -v n0="$runs0" -v c="$cpu" -v c0="$cpu0" \
            'BEGIN { printf "%d", (c > c0 ? (n - n0) / (c - c0) : 0) }')
        all="${all:+$all }$steady"
        if [ "$steady" -gt "$best" ] || [ "$status" -ne 0 ]; then
            best="$steady"
            mv "$logs/$t.run.log" "$logs/$t.log"
            mv "$logs/$t.run.cpu" "$logs/$t.cpu"
            echo "$wall" >"$logs/$t.wall"
        fi
    done
    rm -rf "$work" "$cwd"
    wall=$(cat "$logs/$t.wall" 2>/dev/null || echo 0)
    local line
    runs=$(stat_of number_of_executed_units "$logs/$t.log" 2>/dev/null || echo 0)
    cpu=$(cpu_of "$logs/$t.cpu" 2>/dev/null || echo 0)
    line=$(grep -aE '#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE)' "$logs/$t.log" 2>/dev/null | tail -1 || true)
    local cov ft
    cov=$(echo "$line" | grep -oE 'cov: [0-9]+' | grep -oE '[0-9]+' || echo 0)
    ft=$(echo "$line" | grep -oE 'ft: [0-9]+' | grep -oE '[0-9]+' || echo 0)
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$t" "$runs0" "$cpu0" "$runs" "$cpu" "$wall" \
        "$cov" "$ft" "$status" "${all:-0}" >"$logs/$t.row"
    return "$status"
}

echo "=== ${#targets[@]} fuzz target(s), ${seconds} s each, $parallel at a time" >&2
running=()
failed=0
finish_oldest() {
    local t="${running[0]%%:*}" pid="${running[0]#*:}"
    running=("${running[@]:1}")
    wait "$pid" || failed=1
    awk -F'\t' '{ steady = ($5 > $3 ? ($4 - $2) / ($5 - $3) : 0)
        printf "%s: %d executions, %d per processor second after start-up, cov %s%s\n",
            $1, $4, steady, $7, ($9 != 0 ? " (finding)" : "") }' "$rates/logs/$t.row" >&2
}
for t in "${targets[@]}"; do
    while [ ${#running[@]} -ge "$parallel" ]; do finish_oldest; done
    measure "$t" &
    running+=("$t:$!")
done
while [ ${#running[@]} -gt 0 ]; do finish_oldest; done

{
    echo "Commit $head (fuzzed sources $sources), $(nproc) cores ($(grep -m1 'model name' /proc/cpuinfo \
        | sed 's/.*: //')), load average $load_before before and $(cut -d' ' -f1-3 /proc/loadavg) after;"
    if [ "$repeat" -gt 1 ]; then
        echo "each target ${seconds} s in one process, $repeat times, $parallel at a time, from its start corpus"
    else
        echo "each target ${seconds} s in one process, $parallel at a time, from its start corpus"
    fi
    echo "(\`-seed=1\`, \`-max_len\` of fuzz/targets.tsv, \`${fuzz_common_flags[*]:-}\`). exec/s: executions per processor second"
    if [ "$repeat" -gt 1 ]; then
        echo "after start-up, of the fastest run (runs: every run's); wall: executions per second of that whole run,"
        echo "start-up included."
    else
        echo "after start-up; wall: executions per second of the whole run, start-up included."
    fi
    echo
    if [ "$repeat" -gt 1 ]; then
        echo "| target | input | max_len | exec/s | wall | bar | met | cov | ft | runs |"
        echo "|---|---|---|---|---|---|---|---|---|---|"
    else
        echo "| target | input | max_len | exec/s | wall | bar | met | cov | ft |"
        echo "|---|---|---|---|---|---|---|---|---|"
    fi
    for t in "${targets[@]}"; do
        kind="$(target_option "$t" input)"
        max="$(target_option "$t" max_len)"
        awk -F'\t' -v kind="${kind:-?}" -v max="$max" -v repeat="$repeat" '
            function group(n,   s) { n = sprintf("%d", n); s = ""
                while (length(n) > 3) { s = "," substr(n, length(n) - 2) s; n = substr(n, 1, length(n) - 3) }
                return n s }
            { steady = ($5 > $3 ? ($4 - $2) / ($5 - $3) : 0)
              wall = ($6 > 0 ? $4 / $6 : 0)
              bar = (kind == "text" ? 2000 : (kind == "octets" ? 5000 : 0))
              met = ($9 != 0 ? "finding" : (bar == 0 ? "?" : (steady >= bar ? "yes" : "no")))
              printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s |", $1, kind, max,
                  group(steady), group(wall), (bar ? group(bar) : "?"), met, $7, $8
              if (repeat > 1) {
                  n = split($10, r, " "); runs = ""
                  for (i = 1; i <= n; i++) runs = runs (i > 1 ? ", " : "") group(r[i])
                  printf " %s |", runs
              }
              printf "\n" }' \
            "$rates/logs/$t.row"
    done
} >"$out"
summary=$(awk -F'|' '$2 ~ /^ [a-z0-9_]+ $/ && $2 != " target " && NF >= 11 { n++; if ($8 == " yes ") y++ }
    END { printf "%d of %d targets meet their bar", y, n }' "$out")
echo >>"$out"
echo "$summary." >>"$out"
cat "$out"
exit "$failed"
