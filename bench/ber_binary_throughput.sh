#!/bin/sh
# Binary BER file throughput: generates files of charging-style records with
# ber_bin_rss, reads them with PrintAllTags (no printing) and reports records
# per second and the peak RSS of a 10,000- and a 100,000-record run; times
# `unber` (Debian asn1c) on the 100,000-record file for comparison.
#
#   bench/ber_binary_throughput.sh [path/to/ber_bin_rss]
#
# The figures are a measurement, not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
TOOL=${1:-}
if [ -z "$TOOL" ]; then
    for candidate in "$ROOT"/build-release/bin/ber_bin_rss "$ROOT"/build/bin/ber_bin_rss; do
        if [ -x "$candidate" ]; then TOOL=$candidate; break; fi
    done
fi
[ -x "$TOOL" ] || { echo "ber_bin_rss not found (give its path as the first argument)" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
now() { date +%s.%N; }

small=$("$TOOL" 10000)
large=$("$TOOL" 100000)
echo "quorvan PrintAllTags, 10,000 records:  $small"
echo "quorvan PrintAllTags, 100,000 records: $large"
rss_small=$(echo "$small" | awk '{print $8}')
rss_large=$(echo "$large" | awk '{print $8}')
echo "peak RSS growth from 10,000 to 100,000 records: $((rss_large - rss_small)) KiB"

if command -v unber >/dev/null 2>&1; then
    "$TOOL" 100000 "$WORK/records.ber"
    start=$(now)
    unber -p "$WORK/records.ber" >/dev/null
    end=$(now)
    awk -v s="$start" -v e="$end" 'BEGIN { t = e - s; printf "unber -p, 100,000 records: %.3f s, %.0f records/s\n", t, 100000 / t }'
else
    echo "unber not installed (Debian asn1c): no comparison"
fi
