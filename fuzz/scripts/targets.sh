# Sourced by the fuzz scripts (after setting `root`, the repository): the
# libFuzzer flags of every run and the options of a target from
# fuzz/targets.tsv.

# Flags every run of the scripts passes first (FUZZ_FLAGS, given after them,
# overrides them). libFuzzer's entropic schedule keeps a list of "rare"
# features, by default every feature seen fewer than 255 times, and after
# each execution looks every feature the input reached up in that list, one
# by one. Early in a run of a target that reaches many decoders the list
# holds thousands of features and the look-ups took 40 to 50 % of the
# processor time (hub, trace_logs, raw_decode, capture). With a threshold
# of 1 the list keeps the 100 rarest features (libFuzzer's
# -entropic_number_of_rarest_features), which the schedule still favours:
# hub ran three times as many inputs in 20 s and reached more edges.
fuzz_common_flags=(-entropic_feature_frequency_threshold=1)

# target_option <target> input|max_len: the column of the target's row, or
# for a target without a row "" (input) and 4096 (max_len).
target_option() {
    awk -F'\t' -v t="$1" -v c="$2" '
        /^#/ { next }
        $1 == t { v = (c == "input" ? $2 : $3); found = 1; exit }
        END { if (found) print v; else if (c == "max_len") print 4096 }' "$root/fuzz/targets.tsv"
}

# built_targets <build folder> [target ...]: sets `targets` to the targets
# named, or to every fuzz_<name>.cpp of fuzz/; exits (status 2) when one is
# not built in <build>/bin.
built_targets() {
    local build="$1" src name t
    shift
    targets=("$@")
    if [ ${#targets[@]} -eq 0 ]; then
        for src in "$root"/fuzz/fuzz_*.cpp; do
            name="$(basename "$src" .cpp)"
            targets+=("${name#fuzz_}")
        done
    fi
    for t in "${targets[@]}"; do
        if [ ! -x "$build/bin/fuzz_$t" ]; then
            echo "$(basename "$0"): $build/bin/fuzz_$t is not built" >&2
            exit 2
        fi
    done
}
