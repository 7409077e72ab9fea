#!/usr/bin/env bash
# The reset of a fuzz target between inputs: runs the target over its
# hand-written seeds, each input twice in a row, with every output laid out.
# The target stops (and this fails) when an input's second output differs
# from its first, that is when the input before it left state behind that
# the reset does not clear. A clock library, when given, is preloaded into
# the target: a wall clock that stands still, so that the date and time in
# the header of an output are the same both times.
#
# usage: check_reset.sh <fuzz target> <seed folder> [clock library]
set -euo pipefail
if [ ! -x "$1" ] || [ ! -d "$2" ]; then
    echo "check_reset.sh: no fuzz target $1 or no seed folder $2" >&2
    exit 1
fi
target="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
seeds="$(cd "$2" && pwd)"
preload=()
if [ $# -ge 3 ]; then
    if [ ! -f "$3" ]; then
        echo "check_reset.sh: no clock library $3" >&2
        exit 1
    fi
    preload=(env "LD_PRELOAD=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")")
fi
inputs=()
while IFS= read -r -d '' f; do
    inputs+=("$f" "$f")
done < <(find "$seeds" -type f -print0 | sort -z)
if [ ${#inputs[@]} -eq 0 ]; then
    echo "check_reset.sh: no seeds in $seeds" >&2
    exit 1
fi
# The target writes into its current folder only by accident; keep that out
# of the build folder.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
QUORVAN_FUZZ_CHECK_RESET=1 "${preload[@]}" "$target" -timeout=120 "${inputs[@]}" >"$work/log" 2>&1 || {
    status=$?
    tail -20 "$work/log" >&2
    echo "check_reset.sh: $(basename "$target") failed (status $status)" >&2
    exit 1
}
echo "$(basename "$target"): $((${#inputs[@]} / 2)) seeds, each twice, same output"
