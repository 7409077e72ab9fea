#!/bin/sh
# Dorvant decoding-run throughput: a charging file of records of about 300
# octets (unknown block length) through the run driver with dravel_run_rss:
# records per second interpreted against the tagged charging module, MB per
# second of the raw listing beside `unber -p` (Debian asn1c) on the same
# file, and the peak RSS of a 20,000- and a 200,000-record run.
#
#   bench/dravel_run_throughput.sh [path/to/dravel_run_rss]
#
# The figures are a measurement, not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
TOOL=${1:-}
if [ -z "$TOOL" ]; then
    for candidate in "$ROOT"/build-release/bin/dravel_run_rss "$ROOT"/build/bin/dravel_run_rss; do
        if [ -x "$candidate" ]; then TOOL=$candidate; break; fi
    done
fi
[ -x "$TOOL" ] || { echo "dravel_run_rss not found (give its path as the first argument)" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
now() { date +%s.%N; }

small=$("$TOOL" 20000)
large=$("$TOOL" 200000)
echo "interpreted, 20,000 records:  $small"
echo "interpreted, 200,000 records: $large"
rss_small=$(echo "$small" | awk '{print $14}')
rss_large=$(echo "$large" | awk '{print $14}')
echo "peak RSS growth from 20,000 to 200,000 records: $((rss_large - rss_small)) KiB"
raw=$("$TOOL" 200000 raw)
echo "raw listing, 200,000 records: $raw"

if command -v unber >/dev/null 2>&1; then
    "$TOOL" 200000 write "$WORK/records.ber"
    bytes=$(wc -c < "$WORK/records.ber")
    start=$(now)
    unber -p "$WORK/records.ber" > "$WORK/unber.txt"
    end=$(now)
    listing=$(wc -c < "$WORK/unber.txt")
    awk -v s="$start" -v e="$end" -v b="$bytes" -v l="$listing" 'BEGIN { t = e - s;
        printf "unber -p, 200,000 records: %.3f s, %.0f records/s, %.2f MB/s of input, listing %.1f MB\n",
               t, 200000 / t, b / 1e6 / t, l / 1e6 }'
else
    echo "unber not installed (Debian asn1c): no comparison"
fi
