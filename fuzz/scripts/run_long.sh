#!/usr/bin/env bash
# Long fuzzing runs that survive interruption: runs each target until it has
# executed <executions> inputs on the current source, in chunks of
# LONG_CHUNK executions, and keeps a ledger of every finished chunk. A run
# stopped and started again (or started on another day) goes on from the
# ledger and from the corpus the earlier chunks grew; a chunk cut short counts
# nothing. Executions count per source commit: after a commit that changes
# what the targets are built from, the count of a target starts again from
# zero (its corpus is kept).
#
# usage: run_long.sh <build folder> <executions> [target ...]
#   LONG_PARALLEL  targets run at the same time, one process each (default 1)
#   LONG_CHUNK     executions per chunk (default 1000000)
#   LONG_WORKERS   processes sharing each chunk of a target, on its one corpus
#                  (-jobs/-workers; default 1)
#   LONG_LEDGER    the ledger file (default <build>/long/ledger.tsv); a ledger
#                  kept with the sources lets runs of several days add up
#   FUZZ_TIMEOUT   seconds one input may take (default 20)
#   FUZZ_FLAGS     further libFuzzer flags (after the common ones of targets.sh)
#
# Files, under <build>/long/: ledger.tsv (one line a chunk: end time, target,
# commit, executions, processor seconds, cov, ft, status), corpus/<target>,
# findings/ (the input of a finding), logs/<target>.log (the last chunk).
# `run_long.sh <build> <executions> --report` prints the figures per target
# and commit from the ledger without running anything. The first finding stops its
# target (status non-zero in the ledger); the other targets go on.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "$1" && pwd)"
goal="$2"
shift 2
report=0
targets=()
for a in "$@"; do
    if [ "$a" = --report ]; then report=1; else targets+=("$a"); fi
done
if [ ${#targets[@]} -eq 0 ]; then
    for src in "$root"/fuzz/fuzz_*.cpp; do
        name="$(basename "$src" .cpp)"
        targets+=("${name#fuzz_}")
    done
fi
# shellcheck source=fuzz/scripts/targets.sh
. "$root/fuzz/scripts/targets.sh"
long="$build/long"
ledger="${LONG_LEDGER:-$long/ledger.tsv}"
mkdir -p "$(dirname "$ledger")"
mkdir -p "$long/corpus" "$long/findings" "$long/logs" "$long/run"
touch "$ledger"
# The commit that last changed what the targets are built from: commits of
# tests, documents, benchmarks or the ledger itself leave the count running.
fuzzed=(. ':(exclude)tests' ':(exclude)docs' ':(exclude)bench' ':(exclude).ci' ':(exclude)README.md'
    ':(exclude)fuzz/long-runs.tsv')
commit="$(git -C "$root" log -1 --format=%h -- "${fuzzed[@]}" 2>/dev/null || true)"
commit="${commit:-unknown}"
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no -- "${fuzzed[@]}" 2>/dev/null)" ]; then
    commit="$commit+"
fi
chunk="${LONG_CHUNK:-1000000}"
parallel="${LONG_PARALLEL:-1}"
workers="${LONG_WORKERS:-1}"

# Executions of a target on this commit so far (finished chunks only).
done_so_far() {
    awk -F'\t' -v t="$1" -v c="$commit" '$2 == t && $3 == c { s += $4 } END { print s + 0 }' "$ledger"
}

print_report() {
    echo "target	commit	executions	per processor second	cov	ft	findings"
    for t in "${targets[@]}"; do
        awk -F'\t' -v t="$t" '$2 == t {
                if (!($3 in n)) order[++k] = $3
                n[$3] += $4; s[$3] += $5; cov[$3] = $6; ft[$3] = $7; if ($8 != 0) bad[$3]++ }
            END { for (i = 1; i <= k; ++i) { c = order[i]
                printf "%s\t%s\t%d\t%d\t%s\t%s\t%d\n", t, c, n[c], (s[c] > 0 ? n[c] / s[c] : 0),
                    cov[c], ft[c], bad[c] } }' "$ledger"
    done
}

if [ "$report" = 1 ]; then
    print_report
    exit 0
fi
for t in "${targets[@]}"; do
    if [ ! -x "$build/bin/fuzz_$t" ]; then
        echo "run_long.sh: $build/bin/fuzz_$t is not built" >&2
        exit 2
    fi
done
# The seed corpora come from the same place as for run_fuzz.sh.
if [ ! -d "$build/corpus" ]; then
    captures="${FUZZ_CAPTURES:-${QUORVAN_CORPUS:-$root/../shared/corpus}/captures}"
    python3 "$root/fuzz/scripts/make_corpus.py" "$root/fuzz" "$build/corpus" "$captures" >/dev/null
fi

run_one_target() {
    local t="$1" status=0
    local corpus="$long/corpus/$t" cwd="$long/run/$t" log="$long/logs/$t.log"
    if [ ! -d "$corpus" ]; then
        mkdir -p "$corpus"
        [ -d "$build/corpus/$t" ] && cp -r "$build/corpus/$t/." "$corpus/"
    fi
    local dict=()
    [ -f "$root/fuzz/dict/$t.dict" ] && dict=(-dict="$root/fuzz/dict/$t.dict")
    local max
    max="$(target_option "$t" max_len)"
    while :; do
        local have left runs
        have=$(done_so_far "$t")
        left=$((goal - have))
        [ "$left" -le 0 ] && break
        runs=$((left < chunk ? left : chunk))
        rm -rf "$cwd"
        mkdir -p "$cwd"
        # With several workers each runs its share of the chunk.
        local each=$(((runs + workers - 1) / workers))
        local args=("$build/bin/fuzz_$t" "$corpus" "${dict[@]}" "${fuzz_common_flags[@]}" -runs="$each"
            -max_len="$max" -timeout="${FUZZ_TIMEOUT:-20}" -rss_limit_mb=4096
            -print_final_stats=1 -artifact_prefix="$long/findings/$t-")
        # shellcheck disable=SC2206
        if [ -n "${FUZZ_FLAGS:-}" ]; then args+=(${FUZZ_FLAGS}); fi
        status=0
        if [ "$workers" -gt 1 ]; then args+=(-jobs="$workers" -workers="$workers"); fi
        (cd "$cwd" && /usr/bin/time -f '%U %S' -o "$cwd/cpu" "${args[@]}" >"$log" 2>&1) || status=$?
        # The workers' logs are copied into the log as each ends; their
        # statistics add up, and a worker that failed fails the chunk.
        if grep -qaE '^=+ Job [0-9]+ exited with exit code [1-9]' "$log"; then
            [ "$status" -eq 0 ] && status=1
        fi
        local executed cpu cov ft line
        executed=$(awk '$1 == "stat::number_of_executed_units:" { s += $2 } END { print s + 0 }' "$log")
        cpu=$(awk 'NF == 2 { print $1 + $2 }' "$cwd/cpu" 2>/dev/null | tail -1)
        line=$(grep -aE '#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE)' "$log" | tail -1 || true)
        cov=$(echo "$line" | grep -oE 'cov: [0-9]+' | grep -oE '[0-9]+' || echo 0)
        ft=$(echo "$line" | grep -oE 'ft: [0-9]+' | grep -oE '[0-9]+' || echo 0)
        printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$(date -u +%FT%TZ)" "$t" "$commit" \
            "${executed:-0}" "${cpu:-0}" "$cov" "$ft" "$status" >>"$ledger"
        if [ "$status" -ne 0 ]; then
            echo "fuzz_$t found a fault (log: $log)" >&2
            return 1
        fi
    done
    echo "fuzz_$t: $(done_so_far "$t") executions on $commit"
}

running=0
for t in "${targets[@]}"; do
    while [ "$running" -ge "$parallel" ]; do
        wait -n || true
        running=$((running - 1))
    done
    run_one_target "$t" &
    running=$((running + 1))
done
wait
print_report
